/*
 * Paints a rounded button in the brand colour with its label in white, sized to the label plus
 * fixed insets, and runs the optional action on each click.
 */
#include "elevated_button_widget.h"

#include "theme.h"

#include <QPainter>

namespace {

constexpr int horizontalSpace = 10;
constexpr int verticalSpace = 5;
// The tap feedback: the box is drawn this much darker while it is held down.
constexpr int pressedDarkness = 125;

} // namespace

QColor ElevatedButtonWidget::fill()
{
    return theme::brand();
}

ElevatedButtonWidget::ElevatedButtonWidget(const QString& label, std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent)
    , m_onTap(std::move(onTap))
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Only QAbstractButton's clicked runs the action, so a press released off the button does
    // nothing.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onTap)
            m_onTap();
    });
}

QSize ElevatedButtonWidget::sizeHint() const
{
    const QFontMetrics metrics(font());
    // For example, a label 60 px wide in a font 17 px high gives 80 × 27.
    return {metrics.horizontalAdvance(text()) + 2 * horizontalSpace, metrics.height() + 2 * verticalSpace};
}

void ElevatedButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // isDown() holds only while the button is pressed, so the fill darkens for that time only.
    painter.setBrush(isDown() ? fill().darker(pressedDarkness) : fill());
    painter.drawRoundedRect(QRectF(rect()), theme::radius::button, theme::radius::button);
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect().adjusted(horizontalSpace, verticalSpace, -horizontalSpace, -verticalSpace),
                     Qt::AlignCenter | Qt::TextSingleLine, text());
}
