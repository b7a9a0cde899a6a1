/*
 * Builds a modal card over the Overlay's scrim and keeps it centred. The constructor fills the
 * card with a plain-text title, a body in the secondary text colour and a right-aligned row of
 * flat buttons, each of which emits chosen with its own index. placePanel sizes and centres the
 * card for the host's current size.
 */
#include "dialog.h"

#include "card_frame.h"
#include "theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int outerMargin = 24;
constexpr int padding = 24;

QPushButton* textButton(const QString& label, QWidget* parent)
{
    auto* button = new QPushButton(label, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(theme::font(14, QFont::Medium));
    // The label takes the colour from theme::brandName(), and a press shades the button with the
    // theme's light grey.
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 8px 12px; }"
                                         "QPushButton:pressed { background: %2; }")
                              .arg(theme::brandName(), theme::lightGrey().name()));
    return button;
}

} // namespace

Dialog::Dialog(QWidget* host, const QString& title, const QString& text, const QStringList& buttons)
    : Overlay(host, fadeMs)
    , m_card(new CardFrame(theme::radius::sheet, 3, this))
    , m_title(new QLabel(title, m_card))
    , m_text(new QLabel(text, m_card))
{
    m_card->setObjectName(QStringLiteral("dialogCard"));
    m_title->setObjectName(QStringLiteral("dialogTitle"));
    m_title->setFont(theme::font(20, QFont::Medium));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_text->setObjectName(QStringLiteral("dialogText"));
    m_text->setFont(theme::font(16));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    QPalette colours = m_text->palette();
    colours.setColor(QPalette::WindowText, theme::secondaryText());
    m_text->setPalette(colours);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton* button = textButton(buttons.at(i), m_card);
        button->setObjectName(QStringLiteral("dialogButton%1").arg(i));
        // Each lambda keeps its own copy of i, so the first button emits chosen(0); the dialog
        // does not close itself here.
        connect(button, &QPushButton::clicked, this, [this, i] { emit chosen(i); });
        m_buttons << button;
        row->addWidget(button);
    }
    auto* layout = new QVBoxLayout(m_card);
    // The right and bottom margins are half the others, so the buttons, which have their own
    // padding, sit nearer the corner.
    layout->setContentsMargins(padding, padding, padding / 2, padding / 2);
    layout->setSpacing(16);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    layout->addLayout(row);
}

void Dialog::placePanel()
{
    // For example, a host 360 wide gives min(320, 312) = 312, and a host 40 wide gives 0.
    const int width = std::min(cardWidth, std::max(0, this->width() - 2 * outerMargin));
    // Word-wrapped labels make the height depend on the width, so the height is asked at the width
    // just chosen.
    const int height = m_card->layout()->hasHeightForWidth() ? m_card->layout()->heightForWidth(width)
                                                             : m_card->sizeHint().height();
    m_card->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
}
