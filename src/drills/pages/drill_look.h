#pragma once

#include "widgets/theme.h"

#include <QColor>
#include <QString>

// The drills' own looks beside the shared theme: the green and red of the answer marks, the grey of an
// open question, the option tiles' text and hairline, and the sizes the drill pages are drawn to.
namespace drills::look {

inline QColor green()
{
    return theme::success();
}
inline QColor red()
{
    return theme::error();
}
// A question not answered yet, or timed out, in the status bar and the dots.
inline QColor open()
{
    return theme::grey();
}
// The text of a tile that carries no mark: black at 45 % opacity.
inline QColor tileText()
{
    return theme::faintText();
}
inline QColor tileHairline()
{
    return theme::courseText();
}
// The light grey of the result page's title band (grey shade 200).
inline QColor band()
{
    return theme::lightGrey();
}

inline constexpr int questionCardRadius = 15;
inline constexpr int tileRadius = 8;
inline constexpr int tileHeight = 120;
inline constexpr int homeButtonRadius = 15;

// Side margins of the desktop pages: wide windows get the wide margin.
inline constexpr int wideWindow = 850;

// The phone vocabulary page's way of writing a text: its first character in upper case and the rest
// in lower case; an empty text stays empty.
inline QString capitalised(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1).toLower();
}

} // namespace drills::look
