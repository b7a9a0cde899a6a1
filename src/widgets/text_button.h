#pragma once

#include <QAbstractButton>

// A button that is its bold label: in a 2-pixel rounded outline of the brand colour ("View Details"), or
// bare in link blue at size 16 ("View All Notification").
class TextButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Look { Outline, Link };

    TextButton(const QString& text, Look look, QWidget* parent = nullptr);

    Look look() const { return m_look; }
    // The space between an outline and its label, left and right, and above and below.
    void setPadding(int horizontal, int vertical);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour() const;

    Look m_look;
    int m_paddingX = 12;
    int m_paddingY = 6;
};
