#pragma once

#include <QAbstractButton>

#include <functional>

// The app's filled button: the label in white on the brand colour, corners of radius 5, 10 px of space
// left and right and 5 px above and below. Without an action a tap shows its feedback and does nothing.
class ElevatedButtonWidget : public QAbstractButton {
    Q_OBJECT
public:
    static QColor fill();

    explicit ElevatedButtonWidget(const QString& label, std::function<void()> onTap = {},
                                  QWidget* parent = nullptr);

    QString label() const { return text(); }
    bool hasAction() const { return bool(m_onTap); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> m_onTap;
};
