#include "html_view_document.h"

#include "html_view_bounds.h"
#include "image_loader.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>

namespace {

constexpr QStringView ellipsisText = u"\u2026";

QString cssColor(const QColor& color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4%)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(qRound(color.alphaF() * 100));
}

void addSides(QStringList& out, const QString& property, const HtmlViewStyle::Sides& sides)
{
    const std::pair<const char*, std::optional<int>> named[] = {
        {"left", sides.left}, {"top", sides.top}, {"right", sides.right}, {"bottom", sides.bottom}};
    for (const auto& [side, value] : named)
        if (value)
            out << QStringLiteral("%1-%2: %3px").arg(property, QLatin1String(side)).arg(*value);
}

// A picture that takes no room: what an address we do not fetch (or not yet) shows.
QImage noPicture()
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

HtmlViewDocument::HtmlViewDocument(QObject* parent)
    : QTextDocument(parent)
{
    setDocumentMargin(0);
    setUndoRedoEnabled(false);
}

// "#" styles the whole text. A rule for every element ("*") would make the toolkit's reader match it
// again for every ancestor of every element, a cost that grows with the square of the nesting: the
// text takes its size, weight and colour from the root instead (the default font, applyWholeText()),
// and only the elements that set a weight or a colour of their own, or have block spacing, are named.
QStringList HtmlViewDocument::wholeTextRules(const HtmlViewStyle& style)
{
    QStringList blocks;
    const auto rule = [&blocks](const QString& selectors, const QStringList& declarations) {
        if (!declarations.isEmpty())
            blocks << selectors + QStringLiteral(" { ") + declarations.join(QStringLiteral("; ")) +
                          QStringLiteral(" }");
    };
    if (style.color)
        rule(QStringLiteral("a"), {QStringLiteral("color: %1").arg(cssColor(*style.color))});
    if (style.fontWeight)
        rule(QStringLiteral("b, strong, th, h1, h2, h3, h4, h5, h6"),
             {QStringLiteral("font-weight: %1").arg(*style.fontWeight)});
    QStringList spacing;
    addSides(spacing, QStringLiteral("margin"), style.margin);
    addSides(spacing, QStringLiteral("padding"), style.padding);
    rule(QStringLiteral("p, div, ul, ol, li, dl, dt, dd, blockquote, pre, h1, h2, h3, h4, h5, h6, table, "
                        "tr, td, th"),
         spacing);
    return blocks;
}

QString HtmlViewDocument::styleSheet(const HtmlStyleRules& rules)
{
    QStringList blocks;
    // First, so that a rule naming an element wins over "#", as it would over a rule for every element.
    if (const auto all = rules.find(QStringLiteral("#")); all != rules.end())
        blocks << wholeTextRules(all->second);
    for (const auto& [selector, style] : rules) {
        if (selector == QLatin1String("#"))
            continue;
        QStringList declarations;
        if (style.fontSizePx)
            declarations << QStringLiteral("font-size: %1px").arg(*style.fontSizePx);
        if (style.fontWeight)
            declarations << QStringLiteral("font-weight: %1").arg(*style.fontWeight);
        if (style.color)
            declarations << QStringLiteral("color: %1").arg(cssColor(*style.color));
        // The body's own margins and paddings become the document's outer margins (see build()).
        if (selector != QLatin1String("body")) {
            addSides(declarations, QStringLiteral("margin"), style.margin);
            addSides(declarations, QStringLiteral("padding"), style.padding);
        }
        if (declarations.isEmpty())
            continue;
        blocks << selector + QStringLiteral(" { ") + declarations.join(QStringLiteral("; ")) +
                      QStringLiteral(" }");
    }
    return blocks.join(QLatin1Char('\n'));
}

std::pair<std::optional<int>, bool> HtmlViewDocument::lineLimit(const HtmlStyleRules& rules)
{
    std::optional<int> lines;
    bool ellipsis = false;
    for (const char* selector : {"#", "body", "html"}) {
        const auto it = rules.find(QLatin1String(selector));
        if (it == rules.end())
            continue;
        if (it->second.maxLines && (!lines || *it->second.maxLines < *lines))
            lines = it->second.maxLines;
        ellipsis = ellipsis || it->second.ellipsis;
    }
    return {lines, ellipsis};
}

void HtmlViewDocument::build(const QString& html, const HtmlStyleRules& rules, const QFont& font)
{
    // Text outside any element (a bare string) takes the size and weight of "#" from the default font.
    QFont base = font;
    if (const auto it = rules.find(QStringLiteral("#")); it != rules.end()) {
        if (it->second.fontSizePx)
            base.setPixelSize(*it->second.fontSizePx);
        if (it->second.fontWeight)
            base.setWeight(QFont::Weight(*it->second.fontWeight));
    }
    setDefaultFont(base);
    m_pictures = nullptr;
    m_plainText = !HtmlViewBounds::fits(html);
    if (m_plainText) {
        setDefaultStyleSheet(QString());
        setPlainText(HtmlViewBounds::plainText(html));
    } else {
        setDefaultStyleSheet(styleSheet(rules));
        setHtml(html);
    }
    QTextFrameFormat root = rootFrame()->frameFormat();
    HtmlViewStyle body;
    if (const auto it = rules.find(QStringLiteral("body")); it != rules.end())
        body = it->second;
    root.setPadding(0);
    root.setLeftMargin(body.margin.left.value_or(0) + body.padding.left.value_or(0));
    root.setTopMargin(body.margin.top.value_or(0) + body.padding.top.value_or(0));
    root.setRightMargin(body.margin.right.value_or(0) + body.padding.right.value_or(0));
    root.setBottomMargin(body.margin.bottom.value_or(0) + body.padding.bottom.value_or(0));
    rootFrame()->setFrameFormat(root);
    if (const auto it = rules.find(QStringLiteral("#")); it != rules.end())
        applyWholeText(it->second);
    trimOuterBlockMargins();
}

// "#" reaches the text from the root: every piece of text without a size or a colour of its own takes
// the rule's. Headings carry a relative size that would win over it; "#" sizes them like the rest.
void HtmlViewDocument::applyWholeText(const HtmlViewStyle& style)
{
    if (!style.fontSizePx && !style.color)
        return;
    struct Span {
        int from, to;
        QTextCharFormat format;
    };
    QList<Span> spans;
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            bool changed = false;
            if (style.fontSizePx) {
                changed = format.hasProperty(QTextFormat::FontSizeAdjustment);
                format.clearProperty(QTextFormat::FontSizeAdjustment);
                if (!format.hasProperty(QTextFormat::FontPixelSize) &&
                    !format.hasProperty(QTextFormat::FontPointSize)) {
                    format.setProperty(QTextFormat::FontPixelSize, *style.fontSizePx);
                    changed = true;
                }
            }
            if (style.color && !format.hasProperty(QTextFormat::ForegroundBrush)) {
                format.setForeground(*style.color);
                changed = true;
            }
            if (changed)
                spans.append({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    QTextCursor cursor(this);
    cursor.beginEditBlock(); // one change for the layout, not one per span
    for (const Span& span : spans) {
        cursor.setPosition(span.from);
        cursor.setPosition(span.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(span.format);
    }
    cursor.endEditBlock();
}

// The text sits flush in its box: the first block's space above and the last one's below go, the
// space between blocks stays.
void HtmlViewDocument::trimOuterBlockMargins()
{
    QTextCursor cursor(this);
    QTextBlockFormat first = begin().blockFormat();
    first.setTopMargin(0);
    cursor.setBlockFormat(first);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat last = cursor.blockFormat();
    last.setBottomMargin(0);
    cursor.setBlockFormat(last);
}

int HtmlViewDocument::lineCount() const
{
    documentLayout()->documentSize(); // finishes a lazy layout
    int lines = 0;
    for (QTextBlock block = begin(); block.isValid(); block = block.next())
        if (block.isVisible() && block.layout())
            lines += block.layout()->lineCount();
    return lines;
}

int HtmlViewDocument::contentHeight() const
{
    return int(std::ceil(documentLayout()->documentSize().height()));
}

std::optional<int> HtmlViewDocument::cutPosition(int maxLines) const
{
    int kept = 0;
    std::optional<int> cut;
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        documentLayout()->blockBoundingRect(block); // lays the text out up to this block
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            continue;
        if (cut)
            return cut; // more text follows the last line kept
        const int lines = layout->lineCount();
        if (kept + lines >= maxLines) {
            const QTextLine line = layout->lineAt(maxLines - kept - 1);
            cut = block.position() + line.textStart() + line.textLength();
            if (maxLines - kept < lines)
                return cut;
        }
        kept += lines;
    }
    return std::nullopt;
}

void HtmlViewDocument::copyStart(HtmlViewDocument& source, int length)
{
    clear();
    m_pictures = &source;
    m_plainText = source.m_plainText;
    setDefaultFont(source.defaultFont());
    rootFrame()->setFrameFormat(source.rootFrame()->frameFormat());
    QTextCursor from(&source);
    from.setPosition(qBound(0, length, source.characterCount() - 1), QTextCursor::KeepAnchor);
    QTextCursor(this).insertFragment(QTextDocumentFragment(from));
}

bool HtmlViewDocument::takeLines(HtmlViewDocument& source, qreal width, int maxLines, bool ellipsis)
{
    // The first lines of a text depend only on the text up to their end: a copy of its start is laid
    // out, a longer one each time, until it holds more than maxLines lines or the whole text.
    constexpr int firstTake = 2048;
    const int length = source.characterCount() - 1;
    for (int taken = firstTake;; taken *= 4) {
        copyStart(source, taken);
        setTextWidth(width);
        if (const std::optional<int> cut = maxLines >= 1 ? cutPosition(maxLines) : std::nullopt) {
            QTextCursor cursor(this);
            cursor.setPosition(*cut);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            if (ellipsis)
                endWithEllipsis(maxLines);
            return true;
        }
        if (taken >= length)
            return false;
    }
}

// Drops trailing blanks, then characters, until the last line with its ellipsis fits.
void HtmlViewDocument::endWithEllipsis(int maxLines)
{
    QTextCursor cursor(this);
    cursor.movePosition(QTextCursor::End);
    const int blockStart = cursor.block().position();
    while (cursor.position() > blockStart && characterAt(cursor.position() - 1).isSpace())
        cursor.deletePreviousChar();
    cursor.insertText(ellipsisText.toString());
    while (lineCount() > maxLines) {
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, int(ellipsisText.size()));
        if (cursor.position() <= blockStart)
            break;
        cursor.deletePreviousChar();
        while (cursor.position() > blockStart && characterAt(cursor.position() - 1).isSpace())
            cursor.deletePreviousChar();
    }
}

QVariant HtmlViewDocument::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource)
        return QString(); // no style sheets or other files from anywhere
    if (m_pictures)
        return m_pictures->resource(type, name);
    if (!ImageLoader::isFetchable(name))
        return noPicture();
    ImageLoader& loader = ImageLoader::current();
    if (std::optional<QImage> image = loader.cached(name))
        return *image;
    if (!m_asked.contains(name)) {
        m_asked.insert(name);
        loader.load(name, this, [this, name](const std::optional<QImage>& image) {
            if (!image)
                return;
            addResource(QTextDocument::ImageResource, name, *image);
            emit imageArrived();
        });
    }
    return noPicture();
}
