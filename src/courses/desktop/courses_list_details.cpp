/*
 * Builds the desktop course details page: a titled bar stacked over a scroll area whose body holds
 * the picture block and the text block in one flow. The builders store the picture, the enroll
 * button and the block flow in members. applyWindowSize resizes these, so the builders must run
 * before the window watch is made. Enroll passes the course id to CoursePageParts::enrol.
 */
#include "courses_list_details.h"

#include "courses/course_texts.h"
#include "courses/pages/course_page_parts.h"

#include "widgets/background.h"
#include "widgets/flow_layout.h"
#include "widgets/html_view.h"
#include "widgets/labels.h"
#include "widgets/page_app_bar.h"
#include "widgets/page_parts.h"
#include "widgets/remote_image.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

CoursesListDetails::CoursesListDetails(const std::optional<QString>& courseName,
                                       courses::CoursesListModel course, QWidget* parent)
    : Page(parent)
    , m_course(std::move(course))
{
    // The bar title comes from the courseName argument and is empty when that is absent. The name
    // inside the page comes from the course record instead.
    PageAppBar* bar = CoursePageParts::titledPage(courseName.value_or(QString()), this);
    m_back = bar->backButton();
    m_title = bar->title();

    QScrollArea* scroll = PageParts::scrollArea(theme::warmBackground(), this);
    scroll->setObjectName(QStringLiteral("detailsScroll"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(3, 3, 3, 3);
    column->setSpacing(0);
    PageParts::gap(column, 30);
    QWidget* pictureBlock = buildPictureBlock();
    m_blocks = CoursePageParts::blockFlow(pictureBlock, buildTextBlock(), body);
    column->addWidget(m_blocks->parentWidget());
    column->addStretch(1);
    scroll->setWidget(body);

    PageParts::stackBarOverScroll(this, bar, scroll);

    new WindowSizeWatch(this, [this](const QSize& window) { applyWindowSize(window); });
}

QAbstractButton* CoursesListDetails::backControl() const
{
    return m_back;
}

QWidget* CoursesListDetails::buildPictureBlock()
{
    m_pictureBlock = new QWidget;
    m_pictureBlock->setObjectName(QStringLiteral("pictureBlock"));
    Background::fill(m_pictureBlock);
    // The picture fills the width its block gives it; its height is fixed later in
    // applyWindowSize.
    m_picture = new RemoteImage(CourseTexts::mediaUrl(m_course.image), m_pictureBlock);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setCornerRadius(theme::radius::tile);
    m_picture->setFit(RemoteImage::Fit::Fill);
    m_picture->setPlaceholderColor(theme::outline());
    auto* layout = new QVBoxLayout(m_pictureBlock);
    layout->setContentsMargins(50, 0, 30, 0);
    layout->addWidget(m_picture);
    return m_pictureBlock;
}

QWidget* CoursesListDetails::buildTextBlock()
{
    m_textBlock = new QWidget;
    m_textBlock->setObjectName(QStringLiteral("textBlock"));
    auto* column = new QVBoxLayout(m_textBlock);
    column->setContentsMargins(8, 0, 8, 0);
    column->setSpacing(0);
    QLabel* name = Labels::make(m_course.courseName.value_or(QString()), theme::font(25, QFont::Bold),
                                theme::brand(), m_textBlock);
    name->setObjectName(QStringLiteral("courseName"));
    name->setWordWrap(true);
    column->addWidget(name);
    PageParts::gap(column, 15);
    auto* rule = new QFrame(m_textBlock);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: %1;").arg(theme::divider().name()));
    column->addWidget(rule);
    PageParts::gap(column, 15);
    QLabel* price = Labels::make(CourseTexts::money(m_course.fullPrice) + QStringLiteral("/-"),
                                 theme::font(20, QFont::Bold), theme::brand(), m_textBlock);
    price->setObjectName(QStringLiteral("price"));
    column->addWidget(price);
    PageParts::gap(column, 10);
    m_html = CoursePageParts::addCourseHtml(column, m_course, m_textBlock);
    PageParts::gap(column, 15);
    m_enroll = CoursePageParts::enrollButton(15, m_textBlock);
    // Reads m_course.id at click time, from the page's own copy of the course.
    connect(m_enroll, &QPushButton::clicked, this, [this] { CoursePageParts::enrol(m_course.id); });
    column->addWidget(m_enroll, 0, Qt::AlignHCenter);
    // This replaces the margins set above, leaving 8 on each side and 5 at the bottom. The two
    // side margins make up the 16 subtracted in applyWindowSize.
    column->setContentsMargins(8, 0, 8, 5);
    return m_textBlock;
}

void CoursesListDetails::applyWindowSize(const QSize& window)
{
    const int w = window.width();
    const bool sideBySide = w >= sideBySideFrom;
    // At 1200 wide this gives two blocks of int(1200 / 2.3) = 521 each. At 800 wide the blocks
    // stack, 800 wide each.
    const int blockWidth = sideBySide ? int(w / 2.3) : w;
    m_blocks->setItemWidth(0, blockWidth);
    m_blocks->setItemWidth(1, blockWidth);
    // A 900-high window gives a 600-high picture. The enroll width is a quarter of the window side
    // by side and half otherwise. It is capped at the block width less 76 and is never below 0. At
    // 1200 wide that is min(300, 445) = 300, and at 100 wide min(50, 24) = 24.
    m_picture->setFixedHeight(int(window.height() / 1.5));
    // The button's outer margins of 30 keep it inside a narrow block.
    m_enroll->setFixedWidth(qMax(0, qMin(sideBySide ? w / 4 : w / 2, blockWidth - 16 - 60)));
}
