/*
 * Builds the phone course details page from one course record: a titled bar, a scrolling card with
 * picture, name, price and the HTML parts, and a fixed foot holding the enrol button. The picture
 * reports a height for each width, so the layout gives it the arrived image's proportions, and the
 * layout asks again whenever the picture's state changes. The window size only sets the small gap
 * above the card.
 */
#include "course_details.h"

#include "courses/course_texts.h"
#include "courses/pages/course_page_parts.h"

#include "widgets/background.h"
#include "widgets/html_view.h"
#include "widgets/image_loader.h"
#include "widgets/labels.h"
#include "widgets/page_app_bar.h"
#include "widgets/page_parts.h"
#include "widgets/remote_image.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The picture's height for a width before it has arrived (a grey box of a usual course picture).
constexpr qreal placeholderAspect = 0.5;

// Keeps the picture's height at the arrived picture's proportions for the width it gets.
class AspectPicture : public RemoteImage {
public:
    using RemoteImage::RemoteImage;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // The 16 pixels are the 8-pixel contents margins on both sides set in buildBody, taken off
        // before scaling and added back after.
        const int inner = width - 16;
        // Only an image already in the loader's cache counts; a null image or zero width falls
        // back to the placeholder ratio, which also keeps the division off zero. Example: width
        // 416 and a 1200×900 image give 400×900/1200+16 = 316.
        if (const std::optional<QImage> image = ImageLoader::current().cached(url());
            image && !image->isNull() && image->width() > 0)
            return inner * image->height() / image->width() + 16;
        // Without an image, width 416 gives int(400×0.5)+16 = 216.
        return int(inner * placeholderAspect) + 16;
    }
};

} // namespace

CourseDetails::CourseDetails(const std::optional<QString>& courseName, courses::CoursesListModel course,
                             QWidget* parent)
    : Page(parent)
    , m_course(std::move(course))
{
    PageAppBar* bar = CoursePageParts::titledPage(courseName.value_or(QString()), this);
    m_back = bar->backButton();
    m_title = bar->title();
    m_scroll = PageParts::scrollArea(theme::warmBackground(), this);
    m_scroll->setObjectName(QStringLiteral("detailsScroll"));
    m_scroll->setWidget(buildBody());

    m_enroll = CoursePageParts::enrollButton(theme::radius::formButton, this);
    // The click reads the id from the page's own copy of the course record.
    connect(m_enroll, &QPushButton::clicked, this, [this] { CoursePageParts::enrol(m_course.id); });
    auto* foot = new QWidget(this);
    auto* footLayout = new QVBoxLayout(foot);
    footLayout->setContentsMargins(30, 5, 30, 5);
    footLayout->addWidget(m_enroll);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(foot);

    new WindowSizeWatch(this, [this](const QSize& window) { applyWindowSize(window); });
}

QAbstractButton* CourseDetails::backControl() const
{
    return m_back;
}

QWidget* CourseDetails::buildBody()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_topGap = new QWidget(body);
    column->addWidget(m_topGap);

    auto* card = new QWidget(body);
    card->setObjectName(QStringLiteral("courseCard"));
    Background::fill(card);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(0);
    m_picture = new AspectPicture(CourseTexts::mediaUrl(m_course.image), card);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setContentsMargins(8, 8, 8, 8);
    m_picture->setFit(RemoteImage::Fit::Fill);
    m_picture->setPlaceholderColor(theme::outline());
    // The layout consults heightForWidth only when the size policy says so, which is why the
    // policy is set alongside the override.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    m_picture->setSizePolicy(policy);
    // updateGeometry makes the layout ask heightForWidth again, so the height moves from the
    // placeholder ratio to the image's once it arrives.
    connect(m_picture, &RemoteImage::stateChanged, m_picture, [this] { m_picture->updateGeometry(); });
    cardColumn->addWidget(m_picture);
    PageParts::gap(cardColumn, 20);

    auto* texts = new QWidget(card);
    auto* textColumn = new QVBoxLayout(texts);
    textColumn->setContentsMargins(8, 0, 8, 0);
    textColumn->setSpacing(0);
    QLabel* name = Labels::wrapped(m_course.courseName.value_or(QString()), theme::font(20, QFont::Bold),
                                   theme::brand(), texts);
    name->setObjectName(QStringLiteral("courseName"));
    textColumn->addWidget(name);
    PageParts::gap(textColumn, 5);
    QLabel* price = Labels::make(CourseTexts::money(m_course.fullPrice), theme::font(18, QFont::Bold),
                                 theme::defaultText(), texts);
    price->setObjectName(QStringLiteral("price"));
    textColumn->addWidget(price);
    PageParts::gap(textColumn, 10);
    // The helper adds the subtitle, features and description views to the column and returns them
    // for the accessors.
    m_html = CoursePageParts::addCourseHtml(textColumn, m_course, texts);
    PageParts::gap(textColumn, 15);
    cardColumn->addWidget(texts);
    column->addWidget(card);
    column->addStretch(1);
    return body;
}

void CourseDetails::applyWindowSize(const QSize& window)
{
    // One percent of the window height, truncated: a 600-pixel window gives a 6-pixel gap.
    m_topGap->setFixedHeight(int(window.height() * 0.01));
}
