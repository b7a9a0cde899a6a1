#include "html_view.h"

#include "html_view_document.h"
#include "theme.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <utility>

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
    , m_lines(new HtmlViewDocument(this))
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
    m_heights.clear();
    relayout();
}

std::optional<int> HtmlView::maxLines() const
{
    return m_maxLines ? m_maxLines : HtmlViewDocument::lineLimit(m_rules).first;
}

void HtmlView::flowForShownWidth() const
{
    if (!maxLines() && m_document->textWidth() != m_builtWidth)
        m_document->setTextWidth(m_builtWidth);
}

int HtmlView::visibleLineCount() const
{
    flowForShownWidth();
    return static_cast<const HtmlViewDocument*>(document())->lineCount();
}

bool HtmlView::showsPlainText() const
{
    return m_document->isPlainText();
}

bool HtmlView::ellipsis() const
{
    return HtmlViewDocument::lineLimit(m_rules).second || m_maxLines.has_value();
}

void HtmlView::rebuild()
{
    // The body is read into a document that has no layout yet, so that styling it afterwards lays
    // nothing out; the view shows it from then on.
    auto* built = new HtmlViewDocument(this);
    built->build(m_html, m_rules, font());
    connect(built, &HtmlViewDocument::imageArrived, this, &HtmlView::pictureArrived);
    const std::unique_ptr<HtmlViewDocument> before(std::exchange(m_document, built));
    ++m_builds;
    m_naturalWidth.reset();
    m_heights.clear();
    relayout();
}

void HtmlView::relayout()
{
    m_builtWidth = innerWidth(width());
    const std::optional<int> lines = maxLines();
    HtmlViewDocument* shown = lines ? m_lines : m_document;
    if (lines) {
        m_clamped = m_lines->takeLines(*m_document, m_builtWidth, *lines, ellipsis());
    } else {
        m_clamped = false;
        m_lines->clear();
        m_document->setTextWidth(m_builtWidth);
    }
    if (document() != shown)
        setDocument(shown);
    verticalScrollBar()->setValue(0);
    updateGeometry();
    viewport()->update();
}

// A picture changes the layout, not the text: the read body is laid out again, with the picture.
void HtmlView::pictureArrived()
{
    m_document->markContentsDirty(0, m_document->characterCount());
    m_naturalWidth.reset();
    m_heights.clear();
    relayout();
}

int HtmlView::innerWidth(int width) const
{
    return qMax(1, width - 2 * frameWidth());
}

// The height at another width than the shown one, from the read body laid out for that width.
int HtmlView::measure(int inner) const
{
    if (const std::optional<int> lines = maxLines()) {
        // The read body is not shown: only the lines kept are laid out, into a scratch copy.
        HtmlViewDocument measured;
        measured.takeLines(*m_document, inner, *lines, ellipsis());
        return measured.contentHeight();
    }
    // The shown document flows for the width asked and stays so until it is painted or given another
    // width: a layout asks for the height at the width it is about to give. The text view does not
    // hear of it, or it would lay the document out again for its own width meanwhile.
    const QSignalBlocker quiet(m_document->documentLayout());
    m_document->setTextWidth(inner);
    return m_document->contentHeight();
}

int HtmlView::heightForWidth(int width) const
{
    const int inner = innerWidth(width);
    if (const auto it = m_heights.constFind(inner); it != m_heights.constEnd())
        return *it;
    if (inner == m_builtWidth)
        flowForShownWidth();
    const int height = inner == m_builtWidth
                           ? static_cast<const HtmlViewDocument*>(document())->contentHeight()
                           : measure(inner);
    m_heights.insert(inner, height);
    return height;
}

// The widest line of the read body laid out without a width, up to the cap: often the start of the
// text already holds a line that wide, and the rest need not be laid out.
int HtmlView::naturalWidth() const
{
    if (m_naturalWidth)
        return *m_naturalWidth;
    constexpr int startLength = 4096;
    HtmlViewDocument start;
    start.copyStart(*m_document, startLength);
    start.setTextWidth(-1);
    qreal ideal = start.idealWidth();
    if (ideal < naturalWidthCap && m_document->characterCount() > start.characterCount()) {
        const QSignalBlocker quiet(m_document->documentLayout());
        m_document->setTextWidth(-1); // flows for the shown width again when next needed
        ideal = m_document->idealWidth();
    }
    m_naturalWidth = qBound(1, int(std::ceil(ideal)), naturalWidthCap);
    return *m_naturalWidth;
}

QSize HtmlView::sizeHint() const
{
    const int width = naturalWidth();
    return {width, heightForWidth(width)};
}

QSize HtmlView::minimumSizeHint() const
{
    return {0, 0};
}

void HtmlView::resizeEvent(QResizeEvent* event)
{
    // The text view lays its document out again for every new width, though an uncut one already
    // flows for it when the layout asked for its height at that width: then it is not laid out twice.
    // Skipping the text view's own handler is the point here: it would lay the document out again.
    if (!maxLines() && m_document->textWidth() == viewport()->width())
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        QAbstractScrollArea::resizeEvent(event); // clazy:exclude=skipped-base-method
    else
        QTextBrowser::resizeEvent(event);
    const int inner = innerWidth(width());
    if (inner == m_builtWidth)
        return;
    if (maxLines()) {
        relayout(); // the cut depends on the width
        return;
    }
    // An uncut document only flows again for the new width; the layout around is asked again only
    // when the height it gave does not fit the text at this width.
    m_builtWidth = inner;
    if (m_document->textWidth() != inner) // the text view itself may have done so
        m_document->setTextWidth(inner);
    if (height() != heightForWidth(width()))
        updateGeometry();
    viewport()->update();
}

void HtmlView::paintEvent(QPaintEvent* event)
{
    flowForShownWidth();
    QTextBrowser::paintEvent(event);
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
