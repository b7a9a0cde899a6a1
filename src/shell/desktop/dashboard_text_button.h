#pragma once

#include <QAbstractButton>

// The dashboard's text controls: "View Details" (bold brand-coloured text in a 2-pixel border of the same
// colour, corners of radius 5) and the link "View All Notification" (bold blue text, size 16).
class DashboardTextButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Look { Outline, Link };

    DashboardTextButton(const QString& text, Look look, QWidget* parent = nullptr);

    Look look() const { return m_look; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
};
