#pragma once

#include <QWidget>

// One group of the phone's "Choose Test": a white card with a soft shadow, the test picture and the
// group's name on the left, a forward arrow on the right; it is a quarter of its width (over 4.4) high.
class CategoryEntry : public QWidget {
    Q_OBJECT
public:
    static constexpr double widthPerHeight = 4.4;

    explicit CategoryEntry(const QString& text, QWidget* parent = nullptr);

    // The height that belongs to a width.
    static int heightFor(int width);

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
