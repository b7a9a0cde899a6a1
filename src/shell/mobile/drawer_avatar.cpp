/*
 * Paints a fixed-size circle in the brand colour with the first user-perceived character of the
 * name centred in bold white. The character is cut once, at construction.
 */
#include "drawer_avatar.h"

#include "widgets/theme.h"

#include <QPainter>
#include <QTextBoundaryFinder>

DrawerAvatar::DrawerAvatar(const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_letter(firstGrapheme(name))
{
    setObjectName(QStringLiteral("drawerAvatar"));
    setFixedSize(diameter, diameter);
}

QString DrawerAvatar::firstGrapheme(const QString& text)
{
    if (text.isEmpty())
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(0);
    // A character such as an accented letter built from two code points spans several code units,
    // so the grapheme boundary keeps it whole; a boundary of 0 or −1 falls back to one code unit.
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? text.left(end) : text.left(1);
}

void DrawerAvatar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::brand());
    painter.drawEllipse(QRectF(rect()));
    // An empty name leaves the plain circle.
    if (m_letter.isEmpty())
        return;
    painter.setFont(theme::font(letterPixels, QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, m_letter);
}
