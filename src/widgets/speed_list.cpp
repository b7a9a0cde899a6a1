/*
 * Builds the speed menu as a column of flat buttons, one per speed, each with a tick label and a
 * text label laid over it. Both labels pass mouse events through, so a tap anywhere on a line
 * reaches its button, which emits chosen with that speed. Buttons are named by their index so
 * line() can find them again.
 */
#include "speed_list.h"

#include "icons.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString SpeedList::label(double speed)
{
    // The comparison is exact, so only a value stored as exactly 1.0 reads "Normal".
    if (speed == 1.0)
        return QStringLiteral("Normal");
    // With 15 significant digits 1.5 gives "1.5" and 2 gives "2", which the next step turns into
    // "2.0", so the label reads "2.0x".
    QString text = QString::number(speed, 'g', 15);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text + QLatin1Char('x');
}

SpeedList::SpeedList(const QList<double>& speeds, double selected, QWidget* parent)
    : QWidget(parent)
    , m_speeds(speeds)
    , m_selected(selected)
{
    setObjectName(QStringLiteral("speedList"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 8);
    column->setSpacing(0);
    for (int i = 0; i < speeds.size(); ++i) {
        const double speed = speeds[i];
        // The match is by exact equality. A selected value missing from the list ticks no line,
        // and a value listed twice ticks both lines.
        const bool isSelected = speed == selected;
        auto* line = new QPushButton(this);
        line->setObjectName(QStringLiteral("speed%1").arg(i));
        line->setFlat(true);
        line->setCursor(Qt::PointingHandCursor);
        line->setFixedHeight(44);
        line->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; }"));
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(20, 0, 20, 0);
        row->setSpacing(20);
        auto* tick = new QLabel(line);
        tick->setObjectName(QStringLiteral("tick"));
        tick->setFixedSize(22, 22);
        if (isSelected)
            tick->setPixmap(Icons::pixmap(QStringLiteral("check"), 22, theme::success()));
        auto* text = new QLabel(label(speed), line);
        text->setObjectName(QStringLiteral("speedLabel"));
        text->setFont(theme::font(18));
        // A style sheet, since the line's own style sheet would override a palette.
        text->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }")
                                .arg((isSelected ? theme::text() : theme::grey()).name(QColor::HexArgb)));
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        tick->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(tick);
        row->addWidget(text, 1);
        connect(line, &QPushButton::clicked, this, [this, speed] { emit chosen(speed); });
        column->addWidget(line);
    }
}

QWidget* SpeedList::line(int index) const
{
    // findChild searches by name, and an index outside the list gives null.
    return findChild<QWidget*>(QStringLiteral("speed%1").arg(index));
}
