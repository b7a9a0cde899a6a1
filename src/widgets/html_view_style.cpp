/*
 * Builds course-text style rules: a body flush with its box, plus a clamp used only on a card.
 */
#include "html_view_style.h"

#include "theme.h"

HtmlStyleRules courseTextStyle(bool onCard)
{
    HtmlStyleRules rules;
    HtmlViewStyle body;
    body.margin.left = 0;
    body.padding = HtmlViewStyle::Sides::all(0);
    rules[QStringLiteral("body")] = body;
    if (onCard) {
        HtmlViewStyle text;
        text.maxLines = 2;
        text.ellipsis = true;
        text.color = theme::courseText();
        text.fontSizePx = 14;
        // The empty id selector matches every element without an id, so this styles the whole
        // text.
        rules[QStringLiteral("#")] = text;
    }
    return rules;
}
