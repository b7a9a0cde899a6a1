#include "html_view_document.h"

#include "image_loader.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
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

QString HtmlViewDocument::styleSheet(const HtmlStyleRules& rules)
{
    QStringList blocks;
    for (const auto& [selector, style] : rules) {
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
        const QString css = selector == QLatin1String("#") ? QStringLiteral("*") : selector;
        blocks << css + QStringLiteral(" { ") + declarations.join(QStringLiteral("; ")) +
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
    setDefaultStyleSheet(styleSheet(rules));
    setHtml(html);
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
    if (const auto it = rules.find(QStringLiteral("#")); it != rules.end() && it->second.fontSizePx)
        applyTextSize(*it->second.fontSizePx);
    trimOuterBlockMargins();
}

// Headings carry a relative size that wins over the style sheet; "#" sizes them like the rest. Text
// with a size of its own (an inline style) keeps it.
void HtmlViewDocument::applyTextSize(int pixels)
{
    struct Span {
        int from, to;
        QTextCharFormat format;
    };
    QList<Span> spans;
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            const bool heading = format.hasProperty(QTextFormat::FontSizeAdjustment);
            const bool ownSize = format.hasProperty(QTextFormat::FontPixelSize) ||
                                 format.hasProperty(QTextFormat::FontPointSize);
            if (ownSize && !heading)
                continue;
            format.clearProperty(QTextFormat::FontSizeAdjustment);
            if (!ownSize)
                format.setProperty(QTextFormat::FontPixelSize, pixels);
            spans.append({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    QTextCursor cursor(this);
    for (const Span& span : spans) {
        cursor.setPosition(span.from);
        cursor.setPosition(span.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(span.format);
    }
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

bool HtmlViewDocument::clamp(qreal width, std::optional<int> maxLines, bool ellipsis)
{
    setTextWidth(width);
    if (!maxLines || *maxLines < 1 || lineCount() <= *maxLines)
        return false;
    // Where the last line we keep ends.
    int kept = 0;
    int cut = -1;
    for (QTextBlock block = begin(); block.isValid() && cut < 0; block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!block.isVisible() || !layout)
            continue;
        if (kept + layout->lineCount() >= *maxLines) {
            const QTextLine line = layout->lineAt(*maxLines - kept - 1);
            cut = block.position() + line.textStart() + line.textLength();
        }
        kept += layout->lineCount();
    }
    if (cut < 0)
        return false;
    QTextCursor cursor(this);
    cursor.setPosition(cut);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (!ellipsis)
        return true;
    // Drop trailing blanks, then characters, until the line with its ellipsis fits.
    cursor.movePosition(QTextCursor::End);
    const int blockStart = cursor.block().position();
    while (cursor.position() > blockStart && characterAt(cursor.position() - 1).isSpace())
        cursor.deletePreviousChar();
    cursor.insertText(ellipsisText.toString());
    while (lineCount() > *maxLines) {
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, int(ellipsisText.size()));
        if (cursor.position() <= blockStart)
            break;
        cursor.deletePreviousChar();
        while (cursor.position() > blockStart && characterAt(cursor.position() - 1).isSpace())
            cursor.deletePreviousChar();
    }
    return true;
}

QVariant HtmlViewDocument::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource)
        return QString(); // no style sheets or other files from anywhere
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
