/*
 * Draws one answer option of the current question: a checkable marker button and a wrapping label
 * inside a tile whose frame differs by screen set. The tile owns the selected state. A tap on the
 * marker only emits chosen with the option's number, and the marker is put back to the tile's
 * state. The marker's look changes only when the owner calls setSelected, which restyles the
 * marker and the text and repaints the frame.
 */
#include "exam_option_tile.h"

#include "widgets/card_frame.h"
#include "widgets/icons.h"
#include "widgets/theme.h"
#include "widgets/wrapping_label.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int checkSize = 24;
constexpr int circleSize = 20;
// The opacity of the marker, and of the desktop frame, while disabled.
constexpr qreal disabledOpacity = 0.4;

} // namespace

ExamOptionMarker::ExamOptionMarker(ExamSet set, QWidget* parent)
    : QAbstractButton(parent)
    , m_set(set)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // The qualified call uses this class's size (24 on the desktop, 20 on the phone). The
    // initialiser list has already set m_set.
    setFixedSize(ExamOptionMarker::sizeHint());
}

QSize ExamOptionMarker::sizeHint() const
{
    const int size = m_set == ExamSet::Desktop ? checkSize : circleSize;
    return {size, size};
}

void ExamOptionMarker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(disabledOpacity); // the attempt takes no answer now
    if (m_set == ExamSet::Desktop) {
        const QColor colour = isChecked() ? theme::exam::accent() : theme::optionOutline();
        painter.drawPixmap(rect(), Icons::pixmap(QStringLiteral("check"), checkSize, colour));
        return;
    }
    // An outline 2 wide round a disc: green accent when chosen, grey round white otherwise.
    const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(isChecked() ? theme::exam::chosenPhone() : theme::grey(), 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(ring);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::exam::chosenPhone());
        // The disc sits 3 inside the ring on each side: on the phone's 20 square the ring is 18
        // across and the disc 12.
        painter.drawEllipse(ring.adjusted(3, 3, -3, -3));
    }
}

ExamOptionTile::ExamOptionTile(int number, const QString& text, ExamSet set, QWidget* parent)
    : QWidget(parent)
    , m_number(number)
    , m_set(set)
    , m_marker(new ExamOptionMarker(set, this))
    , m_text(new WrappingLabel(text, this))
{
    setObjectName(QStringLiteral("option%1").arg(number));
    m_marker->setObjectName(QStringLiteral("optionMarker%1").arg(number));
    m_text->setObjectName(QStringLiteral("optionText"));
    m_text->setFont(theme::font(14));
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* layout = new QHBoxLayout(this);
    // On the phone the margins leave room for the card's shadow, which paintEvent draws inside the
    // same inset. 10 is the space around the marker and the text.
    const int inset = set == ExamSet::Phone ? CardFrame::shadowSpace : 0;
    layout->setContentsMargins(10 + inset, 10 + inset, 10 + inset, 10 + inset);
    layout->setSpacing(10);
    layout->addWidget(m_marker, 0, Qt::AlignVCenter);
    layout->addWidget(m_text, 1);
    // The marker keeps its own checked look in step with the tile; a tap only asks for the choice.
    connect(m_marker, &QAbstractButton::clicked, this, [this] {
        // A checkable button has already toggled itself by the time clicked arrives; this line
        // undoes that.
        m_marker->setChecked(m_selected);
        emit chosen(m_number);
    });
    // Applies the unselected look once, since setSelected(false) would return early on the
    // unchanged value.
    restyle();
}

QString ExamOptionTile::text() const
{
    return m_text->text();
}

void ExamOptionTile::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    restyle();
    update();
}

void ExamOptionTile::restyle()
{
    m_marker->setChecked(m_selected);
    QPalette colours = m_text->palette();
    // The phone's option text keeps its colour with the choice; on both sets it greys while the attempt
    // takes no answer.
    if (m_set == ExamSet::Desktop)
        colours.setColor(QPalette::WindowText, m_selected ? theme::exam::accent() : theme::strongText());
    // The disabled colour is set on both sets, so a disabled label greys whatever its active
    // colour is.
    colours.setColor(QPalette::Disabled, QPalette::WindowText, theme::grey());
    m_text->setPalette(colours);
}

void ExamOptionTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_set == ExamSet::Phone) {
        // The phone card is painted inside the shadow margin and stays at full opacity when
        // disabled; only its marker and text grey.
        const QRectF box = QRectF(rect()).adjusted(CardFrame::shadowSpace, CardFrame::shadowSpace,
                                                   -CardFrame::shadowSpace, -CardFrame::shadowSpace);
        CardFrame::paint(painter, box, theme::radius::button, 1);
        return;
    }
    if (!isEnabled())
        painter.setOpacity(disabledOpacity);
    painter.setPen(QPen(m_selected ? theme::exam::accent() : theme::optionOutline(), 1));
    painter.setBrush(Qt::white);
    // The half-pixel inset puts the 1-wide outline on whole pixels, so it is crisp and not cut at
    // the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), theme::radius::button,
                            theme::radius::button);
}
