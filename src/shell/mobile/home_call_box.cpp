/*
 * The call-us box at the foot of the phone home. It paints its own light-blue rounded background
 * and lays out a text column with the call button on the left and a picture label on the right.
 * The book pixmap is loaded once from resources in the constructor. setPictureWidth sizes the
 * label and rescales the pixmap each time the window width changes, and until the first call the
 * label is empty. The button forwards to HomeActions::callUs.
 */
#include "home_call_box.h"

#include "home_actions.h"

#include "widgets/labels.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

HomeCallBox::HomeCallBox(QWidget* parent)
    : QWidget(parent)
    , m_call(new QPushButton(QStringLiteral("Call us "), this))
    , m_picture(new QLabel(this))
    , m_book(QStringLiteral(":/assets/images/book2.png"))
{
    setObjectName(QStringLiteral("callUsBox"));
    setFixedHeight(boxHeight);
    m_call->setObjectName(QStringLiteral("callUs"));
    m_call->setCursor(Qt::PointingHandCursor);
    m_call->setFont(theme::font(14, QFont::Medium));
    // The pressed state is the same grey darkened by a factor of 130.
    m_call->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: none;"
                                         " border-radius: %2px; padding: 6px 14px; }"
                                         "QPushButton:pressed { background: %3; }")
                              .arg(theme::darkGrey().name(), QString::number(theme::radius::formButton),
                                   theme::darkGrey().darker(130).name()));
    connect(m_call, &QPushButton::clicked, this, [] { HomeActions::callUs(); });
    m_picture->setObjectName(QStringLiteral("bookPicture"));
    m_picture->setAlignment(Qt::AlignCenter);

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    // The stretches above and below centre the text and the button vertically in the 150 px box.
    left->addStretch(1);
    left->addWidget(
        Labels::make(QStringLiteral("Have Queries!"), theme::font(18, QFont::Bold), theme::text(), this));
    left->addWidget(Labels::make(QStringLiteral("Speak to our expert's"), theme::font(14, QFont::Bold),
                                 theme::grey(), this));
    left->addSpacing(6);
    left->addWidget(m_call, 0, Qt::AlignLeft);
    left->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    // The margins are 16 on the left and 12 on the right, with none at the top or bottom.
    layout->setContentsMargins(16, 0, 12, 0);
    layout->addLayout(left, 1);
    layout->addWidget(m_picture, 0, Qt::AlignVCenter | Qt::AlignRight);
}

void HomeCallBox::setPictureWidth(int width)
{
    // The label is fixed to width × 130 (the box height less 20). For example, a width of 103
    // gives a 103 × 130 label, and the pixmap is scaled to fit inside it while keeping its aspect
    // ratio. If the resource failed to load, the label still gets its size but no picture.
    m_picture->setFixedSize(width, boxHeight - 20);
    if (!m_book.isNull())
        m_picture->setPixmap(
            m_book.scaled(width, boxHeight - 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void HomeCallBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Antialiasing smooths the rounded corners. NoPen leaves the rectangle without an outline.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::lightBlue());
    // The whole widget is filled with corners of the tile radius, so the box has no child frame of
    // its own.
    painter.drawRoundedRect(QRectF(rect()), theme::radius::tile, theme::radius::tile);
}
