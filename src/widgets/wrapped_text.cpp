#include "wrapped_text.h"

#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// The text as Qt lays it out when it paints: a "\n" ends a line like a line separator.
QString withSeparators(QString text)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// The text as one line shows it: every line break a blank.
QString oneLine(QString text)
{
    for (QChar& c : text)
        if (isLineBreak(c))
            c = QLatin1Char(' ');
    return text;
}

// Where each line of the text ends at the width, a word broken only where it is longer than a line.
QList<int> lineEnds(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<int> ends;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ends << line.textStart() + line.textLength();
    }
    layout.endLayout();
    return ends;
}

} // namespace

WrappedText::WrappedText(const QString& text, const QFont& font, int width, int lineLimit)
    : m_font(font)
    , m_width(qMax(1, width))
{
    const QString laidOut = withSeparators(text);
    const QList<int> ends = lineEnds(laidOut, font, m_width);
    const bool limited = lineLimit > 0 && ends.size() > lineLimit;
    const qsizetype whole = limited ? lineLimit - 1 : ends.size(); // the lines shown as laid out
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, laidOut);
    int from = 0;
    for (qsizetype i = 0; i < whole; ++i) {
        const int end = ends.at(i);
        const QString line = text.mid(from, end - from);
        m_text += line;
        m_shown += line;
        breaks.setPosition(end);
        // Qt wraps only between words, so a line that ends inside a word gets its break written out;
        // above a cut last line every line does (the shortened line could otherwise join it).
        if (end < text.size() && !isLineBreak(text.at(end - 1)) && (limited || !breaks.isAtBoundary()))
            m_text += QChar::LineSeparator;
        from = end;
    }
    if (limited) {
        const QString rest = oneLine(text.mid(from));
        const QString last = QFontMetrics(font).elidedText(rest, Qt::ElideRight, m_width);
        m_cut = last != rest;
        m_text += last;
        m_shown += last;
    }
}

int WrappedText::height() const
{
    return QFontMetrics(m_font)
        .boundingRect(QRect(0, 0, m_width, 1 << 20), Qt::TextWordWrap, m_text)
        .height();
}

void WrappedText::paint(QPainter& painter, const QRect& rect, Qt::Alignment alignment) const
{
    painter.setFont(m_font);
    painter.drawText(rect, int(alignment) | Qt::TextWordWrap, m_text);
}

int WrappedText::linesIn(const QFont& font, int height)
{
    const QFontMetrics metrics(font);
    return qMax(1, (height + metrics.leading()) / qMax(1, metrics.lineSpacing()));
}
