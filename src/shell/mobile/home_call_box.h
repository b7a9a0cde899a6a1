#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The call-us box at the foot of the phone home: light blue, as wide as the page, 150 high, corners of
// radius 10; its left half holds "Have Queries!", "Speak to our expert's" and the "Call us " button,
// and the book picture, 1/3.5 of the window wide, stands to the right.
class HomeCallBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int boxHeight = 150;

    explicit HomeCallBox(QWidget* parent = nullptr);

    // The picture's width follows the window's.
    void setPictureWidth(int width);
    QPushButton* callButton() const { return m_call; }
    QLabel* picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* m_call;
    QLabel* m_picture;
    QPixmap m_book;
};
