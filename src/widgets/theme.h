#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The look every page shares: the brand colour, the accent and text colours, the fonts by pixel size and
// weight, and the named corner radii. No page writes a colour, a font or a radius of these by hand.
namespace theme {

// The dark blue of the app's buttons, badges, score panels, selected tabs and chips.
inline QColor brand()
{
    return QColor::fromRgba(0xff233668);
}
// The brand colour as style sheets write it.
inline QString brandName()
{
    return brand().name();
}

// Text on white: the body text, the secondary text and the hint.
inline QColor text()
{
    return QColor::fromRgba(0xdd000000);
}
inline QColor secondaryText()
{
    return QColor::fromRgba(0x8a000000);
}
inline QColor grey()
{
    return QColor::fromRgba(0xff9e9e9e);
}
// The course texts on cards.
inline QColor courseText()
{
    return QColor::fromRgba(0xff575757);
}
// Lines between blocks and the outlines of fields and cards.
inline QColor divider()
{
    return QColor::fromRgba(0xffe0e0e0);
}
inline QColor lightGrey()
{
    return QColor::fromRgba(0xffeeeeee);
}
// The page background behind cards.
inline QColor pageBackground()
{
    return QColor(0xfa, 0xfa, 0xfa);
}
// Links in running text ("Create Account").
inline QColor link()
{
    return QColor::fromRgba(0xff348cb9);
}
// The plain blue of a bare text button on a card ("View All Notification").
inline QColor blue()
{
    return QColor::fromRgba(0xff2196f3);
}
// The outlines of text fields and the grey behind a picture that has not arrived.
inline QColor outline()
{
    return QColor::fromRgba(0xffbdbdbd);
}
// The phone home's call-us box and the ground of a banner that has not arrived.
inline QColor lightBlue()
{
    return QColor::fromRgba(0xffbbdefb);
}
// Filled buttons that are not the brand's ("Call us ").
inline QColor darkGrey()
{
    return QColor::fromRgba(0xff616161);
}
// Field errors and refusals.
inline QColor error()
{
    return QColor::fromRgba(0xfff44336);
}
// The snack bar's two backgrounds.
inline QColor messageBackground()
{
    return QColor::fromRgba(0xFFB6D6F1);
}
inline QColor darkMessageBackground()
{
    return QColor::fromRgba(0xFF2A4255);
}

// A font of the given pixel size and weight (pixel sizes are logical: Qt scales them on high-DPI
// screens).
inline QFont font(int px, QFont::Weight weight = QFont::Normal)
{
    QFont f;
    f.setPixelSize(px);
    f.setWeight(weight);
    return f;
}

// Corner radii.
namespace radius {
inline constexpr int button = 5;     // the filled and the outlined button
inline constexpr int formButton = 3; // the full-width button of a form ("LOGIN", "Update")
inline constexpr int field = 4;      // text fields
inline constexpr int card = 5;       // cards in lists (courses, notifications, blog posts) and chips
inline constexpr int tile = 10;      // raised tiles and panels, and the pictures on cards
inline constexpr int sheet = 10;     // side sheets and dialogs
} // namespace radius

// The exam pages: their accent (header, filled answer button) and the colours of the answer states.
namespace exam {
inline QColor accent()
{
    return QColor::fromRgba(0xff5b86bd);
}
inline QColor answered()
{
    return QColor::fromRgba(0xFF4CAF50);
}
inline QColor marked()
{
    return QColor::fromRgba(0xFF9C27B0);
}
inline QColor attemptedPhone()
{
    return QColor::fromRgba(0xFF009688);
}
inline QColor chosenPhone()
{
    return QColor::fromRgba(0xFF69F0AE);
}
// The clock beside the time a test took on the score page.
inline QColor timeTaken()
{
    return QColor::fromRgba(0xffffc107);
}
} // namespace exam

} // namespace theme
