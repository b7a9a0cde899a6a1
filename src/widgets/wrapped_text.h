#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QRect;

// Plain text laid out in lines of one width: broken at blanks and line breaks, and inside a word only
// where the word is longer than the line, so that no line is wider than the width. With a line limit, a
// text that needs more lines is cut: its last shown line ends with an ellipsis.
//
// text() is what to paint with Qt::TextWordWrap: the text itself when it fits the lines as Qt wraps it
// (so an ordinary text is painted exactly as a word-wrapped label paints it), else the shown part with a
// line separator wherever a line ends inside a word.
class WrappedText {
public:
    static constexpr int noLimit = 0;

    WrappedText(const QString& text, const QFont& font, int width, int lineLimit = noLimit);

    const QString& text() const { return m_text; }
    // The beginning of the text that is shown, ending with the ellipsis when the text is cut.
    const QString& shown() const { return m_shown; }
    bool isCut() const { return m_cut; }
    // The height of the lines, spaced as a word-wrapped label spaces them.
    int height() const;
    // Paints the lines in the rectangle with the painter's pen, placed by the alignment.
    void paint(QPainter& painter, const QRect& rect, Qt::Alignment alignment) const;

    // How many lines of the font fit in a height (at least one).
    static int linesIn(const QFont& font, int height);

private:
    QFont m_font;
    int m_width;
    QString m_text;
    QString m_shown;
    bool m_cut = false;
};
