#include "html_view.h"

#include "html_view_document.h"
#include "theme.h"

#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {

// A view wider than this asks for no more in its size hint; it still takes any width it is given.
constexpr int naturalWidthCap = 480;

} // namespace

HtmlView::HtmlView(QWidget* parent)
    : HtmlView(QString(), {}, parent)
{}

HtmlView::HtmlView(const QString& html, HtmlStyleRules rules, QWidget* parent)
    : QTextBrowser(parent)
    , m_document(new HtmlViewDocument(this))
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setViewportMargins(0, 0, 0, 0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
    QPalette look = palette();
    look.setColor(QPalette::Base, Qt::transparent);
    setPalette(look);
    viewport()->setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setDocument(m_document);
    connect(m_document, &HtmlViewDocument::imageArrived, this, &HtmlView::rebuild);
    // A picture wider than the view is cut at the right; the text never scrolls sideways under it.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value != 0)
            horizontalScrollBar()->setValue(0);
    });
    setContent(html, std::move(rules));
}

HtmlView::~HtmlView() = default;

void HtmlView::setContent(const QString& html, HtmlStyleRules rules)
{
    m_html = html;
    m_rules = std::move(rules);
    // Text outside any element takes the colour of "#" from the palette.
    QPalette look = palette();
    const auto all = m_rules.find(QStringLiteral("#"));
    look.setColor(QPalette::Text,
                  all != m_rules.end() && all->second.color ? *all->second.color : theme::defaultText());
    setPalette(look);
    rebuild();
}

void HtmlView::setMaxLines(std::optional<int> lines)
{
    m_maxLines = lines;
    rebuild();
}

std::optional<int> HtmlView::maxLines() const
{
    return m_maxLines ? m_maxLines : HtmlViewDocument::lineLimit(m_rules).first;
}

int HtmlView::visibleLineCount() const
{
    return m_document->lineCount();
}

void HtmlView::rebuild()
{
    m_heights.clear();
    m_sizeHint = {};
    m_document->build(m_html, m_rules, font());
    const bool ellipsis = HtmlViewDocument::lineLimit(m_rules).second;
    m_builtWidth = innerWidth(width());
    m_clamped = m_document->clamp(m_builtWidth, maxLines(), ellipsis || m_maxLines.has_value());
    verticalScrollBar()->setValue(0);
    updateGeometry();
    viewport()->update();
}

int HtmlView::innerWidth(int width) const
{
    return qMax(1, width - 2 * frameWidth());
}

int HtmlView::heightForWidth(int width) const
{
    const int inner = innerWidth(width);
    if (inner == m_builtWidth)
        return m_document->contentHeight();
    if (const auto it = m_heights.constFind(inner); it != m_heights.constEnd())
        return *it;
    int height = 0;
    if (!maxLines()) {
        // Without a line limit the shown document is never cut: it is laid out for the width asked and
        // then back, which costs far less than reading the HTML again.
        const qreal shown = m_document->textWidth();
        m_document->setTextWidth(inner);
        height = m_document->contentHeight();
        m_document->setTextWidth(shown);
    } else {
        HtmlViewDocument measure;
        measure.build(m_html, m_rules, font());
        const bool ellipsis = HtmlViewDocument::lineLimit(m_rules).second || m_maxLines.has_value();
        measure.clamp(inner, maxLines(), ellipsis);
        height = measure.contentHeight();
    }
    m_heights.insert(inner, height);
    return height;
}

QSize HtmlView::sizeHint() const
{
    if (m_sizeHint.isValid())
        return m_sizeHint;
    qreal ideal = 0;
    if (!maxLines()) {
        const qreal shown = m_document->textWidth();
        m_document->setTextWidth(-1);
        ideal = m_document->idealWidth();
        m_document->setTextWidth(shown);
    } else {
        HtmlViewDocument measure;
        measure.build(m_html, m_rules, font());
        ideal = measure.idealWidth();
    }
    const int width = qBound(1, int(std::ceil(ideal)), naturalWidthCap);
    m_sizeHint = {width, heightForWidth(width)};
    return m_sizeHint;
}

QSize HtmlView::minimumSizeHint() const
{
    return {0, 0};
}

void HtmlView::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    const int inner = innerWidth(width());
    if (inner == m_builtWidth)
        return;
    if (maxLines()) {
        rebuild(); // the cut depends on the width
        return;
    }
    // An uncut document only flows again for the new width; the layout around is asked again only
    // when the height it gave does not fit the text at this width.
    m_builtWidth = inner;
    m_document->setTextWidth(inner);
    if (height() != heightForWidth(width()))
        updateGeometry();
    viewport()->update();
}

void HtmlView::changeEvent(QEvent* event)
{
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        rebuild();
}

void HtmlView::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
