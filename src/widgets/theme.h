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
// The brand's filled buttons under the pointer and held down ("Update").
inline QColor brandHover()
{
    return QColor::fromRgba(0xff2d4280);
}
inline QColor brandPressed()
{
    return QColor::fromRgba(0xff1b2a52);
}
// Pale tints of the brand colour: behind the desktop avatar and behind the contact symbols.
inline QColor avatarTint()
{
    return QColor::fromRgba(0xffc5cae0);
}
inline QColor contactTint()
{
    return QColor::fromRgba(0xffe8ebf3);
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
// Full black: the app's default text, and the titles and symbols of the course and blog pages.
inline QColor defaultText()
{
    return QColor::fromRgba(0xff000000);
}
// Black at 87 %: the titles of the course detail pages, exam options and desktop exam questions.
inline QColor strongText()
{
    return QColor::fromRgba(0xde000000);
}
// Black at 45 %: phone exam questions and unmarked drill options.
inline QColor faintText()
{
    return QColor::fromRgba(0x73000000);
}
// The outline and the circle of an exam option that is not chosen (black at 12 %).
inline QColor optionOutline()
{
    return QColor::fromRgba(0x1f000000);
}
// The password-recovery pages' titles and their desktop greeting ("Welcome Back").
inline QColor recoveryTitle()
{
    return QColor::fromRgba(0xff666666);
}
inline QColor recoveryGreeting()
{
    return QColor::fromRgba(0xff34394a);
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
// The warm off-white behind the course detail pages, the phone lists and the notifications page.
inline QColor warmBackground()
{
    return QColor::fromRgba(0xfffcfafa);
}
// The face of plain buttons (the app palette's button colour).
inline QColor buttonFace()
{
    return QColor(0xf5, 0xf5, 0xf5);
}
// A phone home card held down.
inline QColor pressedCard()
{
    return QColor::fromRgba(0xfff2f2f2);
}
// A side-menu row under the pointer: lighter than the highlight, so the row answers before it is tapped.
inline QColor menuHover()
{
    return QColor::fromRgba(0xfff6f6f6);
}
// The grey of a picture that has not arrived, where its page names none.
inline QColor imagePlaceholder()
{
    return QColor::fromRgba(0xffe0e0e0);
}
// The dark bar of the video controls.
inline QColor videoControls()
{
    return QColor(20, 20, 20);
}
// The translucent black washes of flat buttons: under the pointer, and held down (a round symbol
// button, a text button on white); the back arrow's hover; the rule under a white bar; a scroll handle.
inline QColor hoverWash()
{
    return QColor(0, 0, 0, 14);
}
inline QColor pressedWash()
{
    return QColor(0, 0, 0, 30);
}
inline QColor textPressedWash()
{
    return QColor(0, 0, 0, 20);
}
inline QColor backHoverWash()
{
    return QColor(0, 0, 0, 16);
}
inline QColor barRule()
{
    return QColor(0, 0, 0, 24);
}
inline QColor scrollHandle()
{
    return QColor(0, 0, 0, 60);
}
// The dimming behind a side sheet or a dialog, and behind a caption on a video.
inline QColor scrim()
{
    return QColor::fromRgba(0x8a000000);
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
// Field errors and refusals, and the count badge.
inline QColor error()
{
    return QColor::fromRgba(0xfff44336);
}
// The error line under an account form field.
inline QColor fieldError()
{
    return QColor::fromRgba(0xffd32f2f);
}
// The text of a menu entry marked as dangerous.
inline QColor danger()
{
    return QColor::fromRgba(0xffff0000);
}
// The green of a right answer and of a tick.
inline QColor success()
{
    return QColor::fromRgba(0xff4caf50);
}
// The symbols at the start of text fields: the profile sheet's, and the account forms' (with the eye).
inline QColor profileFieldIcon()
{
    return QColor::fromRgba(0xff757575);
}
inline QColor accountFieldIcon()
{
    return QColor::fromRgba(0xff808080);
}
// The blue of the Facebook symbol.
inline QColor facebook()
{
    return QColor::fromRgba(0xff1877f2);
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
