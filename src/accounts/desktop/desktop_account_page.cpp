/*
 * Frames the desktop account pages: a scroll area holding the form panel on the left and, on wide
 * windows, a cropped background picture on the right. place runs at construction and after every
 * resize, so the split follows the window width.
 */
#include "desktop_account_page.h"

#include "widgets/background.h"
#include "widgets/page_parts.h"

#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollArea>

DesktopAccountPage::DesktopAccountPage(QWidget* parent)
    : Page(parent)
    , m_scroll(PageParts::bareScroll(nullptr, Qt::ScrollBarAsNeeded, this))
    , m_form(new QWidget)
    , m_picture(new QLabel(this))
{
    Background::fill(this);
    m_scroll->setWidget(m_form);
    place();
}

bool DesktopAccountPage::showsPicture() const
{
    return width() > 900;
}

int DesktopAccountPage::panelWidth() const
{
    return width() >= 900 ? width() / 2 : width();
}

void DesktopAccountPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    place();
}

void DesktopAccountPage::place()
{
    m_scroll->setGeometry(0, 0, panelWidth(), height());
    m_picture->setVisible(showsPicture());
    if (showsPicture()) {
        // The picture covers its half: scaled to fill, cropped by the label's bounds.
        if (m_source.isNull())
            m_source.load(QStringLiteral(":/assets/images/bg3.jpg"));
        // Example: a 1400×800 window gives a 700-wide panel and a 700×800 picture area. The scaled
        // image is cut to that rectangle from its top-left corner.
        const QSize area(width() - panelWidth(), height());
        m_picture->setPixmap(m_source.scaled(area, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                                 .copy(QRect(QPoint(0, 0), area)));
        m_picture->setGeometry(panelWidth(), 0, area.width(), area.height());
    }
}
