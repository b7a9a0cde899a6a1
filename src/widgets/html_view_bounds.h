#pragma once

#include <QString>
#include <QStringView>

// What a rich-text body from the service may hold before the HTML view shows it as plain text. The
// toolkit's HTML reader costs time for every element times its depth, a long list costs it more per
// item, and a table inside a table doubles the layout cost per level: a body past these bounds would
// hold the window for seconds.
class HtmlViewBounds {
public:
    static constexpr qsizetype maxCharacters = qsizetype{128} * 1024;
    static constexpr int maxElements = 3000;
    static constexpr int maxDepth = 32;
    static constexpr int maxTableDepth = 3;
    // The fallback text is cut here, with an ellipsis.
    static constexpr qsizetype maxPlainCharacters = qsizetype{16} * 1024;

    // Whether html stays within every bound: its length, the number of its elements, how deep its
    // elements nest and how deep its tables do. One pass over the text.
    static bool fits(QStringView html);
    // What a body past the bounds shows: its text without tags, comments, scripts and style sheets,
    // character references read, every run of blanks and line breaks one blank, at most
    // maxPlainCharacters long and then "…".
    static QString plainText(QStringView html);
};
