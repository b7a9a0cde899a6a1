#include "side_sheet.h"

#include "background.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

bool isInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::FocusIn:
        return true;
    default:
        return false;
    }
}

bool isEscape(const QEvent* event)
{
    return (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
           static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

} // namespace

SideSheet::SideSheet(QWidget* host, qreal widthFraction)
    : Overlay(host)
    , m_host(host)
    , m_fraction(widthFraction)
    , m_panel(new QWidget(this))
    , m_scroll(new QScrollArea(m_panel))
{
    m_panel->setObjectName(QStringLiteral("sideSheetPanel"));
    Background::fill(m_panel);

    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    m_slide.setDuration(slideMs);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_shown = value.toReal();
        place();
        update();
    });
    connect(&m_slide, &QVariantAnimation::finished, this, &SideSheet::slid);

    if (host)
        host->installEventFilter(this);
    hide();
}

SideSheet::~SideSheet()
{
    watchInput(false);
}

void SideSheet::setContent(QWidget* content)
{
    m_scroll->setWidget(content);
    if (content)
        content->setAutoFillBackground(false);
}

QWidget* SideSheet::content() const
{
    return m_scroll->widget();
}

int SideSheet::panelWidth() const
{
    return m_host ? int(std::lround(m_host->width() * m_fraction)) : 0;
}

void SideSheet::open()
{
    if (m_open)
        return;
    m_open = true;
    place();
    show();
    raise();
    watchInput(true);
    // Whatever had the keyboard below the sheet loses it to the sheet.
    m_panel->setFocusPolicy(Qt::StrongFocus);
    m_panel->setFocus(Qt::PopupFocusReason);
    slideTo(1);
    emit opened();
}

bool SideSheet::dismiss()
{
    if (!m_open)
        return false;
    m_open = false;
    watchInput(false);
    slideTo(0);
    return true;
}

void SideSheet::slideTo(qreal end)
{
    m_slide.stop();
    m_slide.setStartValue(m_shown);
    m_slide.setEndValue(end);
    m_slide.start();
}

void SideSheet::slid()
{
    if (m_open || m_shown > 0)
        return;
    hide();
    emit closed();
}

void SideSheet::place()
{
    if (!m_host)
        return;
    setGeometry(m_host->rect());
    const int panel = panelWidth();
    const int x = width() - int(std::lround(panel * m_shown));
    m_panel->setGeometry(x, 0, panel, height());
}

void SideSheet::mousePressEvent(QMouseEvent* event)
{
    // Only the scrim reaches here: the panel and its children take their own presses.
    if (event->button() == Qt::LeftButton)
        dismiss();
    event->accept();
}

void SideSheet::paintEvent(QPaintEvent*)
{
    QColor scrim = scrimColor();
    scrim.setAlphaF(scrim.alphaF() * m_shown);
    QPainter painter(this);
    painter.fillRect(rect(), scrim);
}

bool SideSheet::isBelowSheet(QObject* object) const
{
    if (!m_host || !object->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(object);
    return (widget == m_host || m_host->isAncestorOf(widget)) && widget != this && !isAncestorOf(widget);
}

void SideSheet::watchInput(bool on)
{
    if (on == m_watching || !qApp)
        return;
    m_watching = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool SideSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host && event->type() == QEvent::Resize) {
        place();
        return false;
    }
    if (!m_watching || !isInputEvent(event->type()) || !isBelowSheet(watched))
        return false;
    // The page's own back handling still sees Escape; everything else below the sheet is dropped, and
    // the keyboard goes back to the sheet.
    if (isEscape(event))
        return false;
    if (event->type() == QEvent::FocusIn)
        m_panel->setFocus(Qt::OtherFocusReason);
    return true;
}
