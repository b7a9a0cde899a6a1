/*
 * Sizes a RemoteImage inside a fixed-height box so that the picture overhangs the box's bottom by
 * topRadius.
 */
#include "blog_picture.h"

#include "widgets/remote_image.h"
#include "widgets/theme.h"

BlogPicture::BlogPicture(const QUrl& url, QWidget* parent)
    : QWidget(parent)
    , m_image(new RemoteImage(url, this))
{
    setObjectName(QStringLiteral("picture"));
    m_image->setFit(RemoteImage::Fit::Fill);
    m_image->setCornerRadius(topRadius);
    m_image->setPlaceholderColor(theme::outline());
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void BlogPicture::setPictureHeight(int height)
{
    setFixedHeight(qMax(0, height));
}

void BlogPicture::resizeEvent(QResizeEvent*)
{
    // A 200 px box holds a 215 px image, whose lower 15 px fall outside the box and are clipped.
    m_image->setGeometry(0, 0, width(), height() + topRadius);
}
