#pragma once

#include <QColor>
#include <QString>

#include <map>
#include <optional>

// One style rule of the HTML view. Unset fields leave the view's defaults (the widget's font, black
// text, no margins or paddings, no line limit). Lengths are logical pixels.
struct HtmlViewStyle {
    struct Sides {
        std::optional<int> left, top, right, bottom;
        static Sides all(int px) { return {px, px, px, px}; }
    };

    std::optional<int> fontSizePx;
    std::optional<int> fontWeight; // CSS weight: 400 normal, 500 medium, 600 semi-bold, 700 bold
    std::optional<QColor> color;   // may be translucent (black at 87 %: 0xde000000)
    Sides margin;
    Sides padding;
    std::optional<int> maxLines;
    bool ellipsis = false; // the last visible line ends in "…" when text is cut
};

// Selector text to style. "#" (an id selector with an empty name) matches every element without an id,
// so it styles the whole text; "body" sets the outer margins and paddings; other selectors ("p", "b",
// "h1", "a", ...) style those elements.
using HtmlStyleRules = std::map<QString, HtmlViewStyle>;

// The rules of every course text ("subtitle", "features", "description"): a body flush with its box;
// on a card of a list also at most two lines ending in an ellipsis, grey 0xff575757, 14 px.
HtmlStyleRules courseTextStyle(bool onCard);
