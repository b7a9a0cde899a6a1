/*
 * Builds a scrolling dashboard of fixed sample content: a carousel of the sample picture, a
 * practice-test box, two lecture panels in a flow layout, and rows of blog and course cards. The
 * constructor stacks everything into one column and records spacer widgets with their share of the
 * window height. It then calls applyWindowSize once, and again on every window or pane resize, to
 * recompute margins, gap heights, the carousel size and the panel widths from the current window
 * size. A tap on a blog card opens a side sheet that is created once and reused. The month box
 * updates the selected month through chooseMonth.
 */
#include "analyses_screen.h"

#include "analyses_samples.h"

#include "exams/page_names.h"

#include "core/log.h"
#include "exams/pages/exam_panes.h"
#include "widgets/background.h"
#include "widgets/card_frame.h"
#include "widgets/carousel.h"
#include "widgets/elevated_button_widget.h"
#include "widgets/flow_layout.h"
#include "widgets/page.h"
#include "widgets/page_parts.h"
#include "widgets/side_sheet.h"
#include "widgets/theme.h"
#include "widgets/window_size_watch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Counts of carousel slides and of cards in each sideways card list.
constexpr int slides = 5;
constexpr int sampleCards = 5;

// Plain text keeps a value from being read as rich text; the colour goes through the palette's
// WindowText role, not a style sheet.
QLabel* text(const QString& value, int px, QFont::Weight weight, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(value, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme::font(px, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QLabel* heading(const QString& value, QWidget* parent)
{
    return text(value, 25, QFont::Normal, theme::brand(), parent);
}

// A widget that only takes up space; its height follows the window.
QWidget* spacer(QWidget* parent)
{
    // Starts at zero height; applyWindowSize gives it its share of the window once the window is
    // wide enough.
    auto* gap = new QWidget(parent);
    gap->setFixedHeight(0);
    return gap;
}

// A small grey dot that prints its position when tapped.
class Dot : public QWidget {
public:
    Dot(int position, QWidget* parent)
        : QWidget(parent)
        , m_position(position)
    {
        // The 8px circle is drawn at (2,2), so it sits centred in this 12x12 box.
        setFixedSize(12, 12);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme::grey());
        painter.drawEllipse(QRectF(2, 2, 8, 8));
    }
    // Any mouse button release logs this dot's index, e.g. "2" for the third dot.
    void mouseReleaseEvent(QMouseEvent*) override { log(QString::number(m_position)); }

private:
    int m_position;
};

// A slide of the carousel: the sample picture covering it, rounded, with a thin white border.
class Slide : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Inset by one pixel on each side so the 1px white border drawn below stays inside the
        // widget.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        QPainterPath clip;
        clip.addRoundedRect(box, 7, 7);
        // The clip is saved and restored so that only the picture is clipped and the border is
        // drawn afterwards without it.
        painter.save();
        painter.setClipPath(clip);
        const QPixmap picture = AnalysesSamples::picture();
        // Scales to cover the slide, then centres it. A 400x300 picture in a 600x200 slide becomes
        // 600x450 and is drawn at y = (200-450)/2 = -125, so the top and bottom are cropped
        // equally.
        const QSize covered = picture.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        painter.drawPixmap(
            QRect(QPoint((width() - covered.width()) / 2, (height() - covered.height()) / 2), covered),
            picture);
        painter.restore();
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRoundedRect(box, 7, 7);
    }
};

// A horizontal list of sample cards with a scroll bar that is always shown.
QScrollArea* cardList(const std::function<QWidget*(QWidget*)>& make, QWidget* parent)
{
    // The row has no parent here because the scroll area created below takes it over.
    auto* row = new QWidget;
    Background::fill(row);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(12);
    // The make callback gets the row as the parent for each of the five cards; the stretch after
    // them keeps the cards packed to the left.
    for (int i = 0; i < sampleCards; ++i)
        layout->addWidget(make(row));
    layout->addStretch(1);
    QScrollArea* scroll = PageParts::scroll(row, Qt::ScrollBarAlwaysOn, parent);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A zero minimum width lets the list shrink narrower than its cards inside the column; the
    // cards then scroll sideways instead of widening the pane.
    scroll->setMinimumWidth(0);
    // The height is the row's hint plus the scroll bar's hint, so the cards and the always-shown
    // bar fit without any vertical scrolling.
    scroll->setFixedHeight(row->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    return scroll;
}

// A card that reports a tap anywhere on it.
class TapFilter : public QObject {
public:
    // Parented to the watched card, so the filter is deleted along with it.
    TapFilter(QObject* parent, std::function<void()> tap)
        : QObject(parent)
        , m_tap(std::move(tap))
    {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A release of any mouse button counts as a tap. Returning false lets the card still
        // receive the event.
        if (event->type() == QEvent::MouseButtonRelease)
            m_tap();
        return false;
    }

private:
    std::function<void()> m_tap;
};

} // namespace

AnalysesScreen::AnalysesScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(exams::pages::AnalysesScreen);
    Background::fill(this);
    // The window height is floored at 600; it sets the card picture height only here, so later
    // resizes do not change the cards.
    const int windowHeight = std::max(window()->height(), 600);

    auto* content = new QWidget;
    Background::fill(content);
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(10);
    // Each gap adds a zero-height spacer to the column and records its share, e.g. 0.03 of an
    // 800px window gives 24px once applyWindowSize runs.
    const auto gap = [&](double share) {
        QWidget* g = spacer(content);
        m_gaps.append({g, share});
        m_column->addWidget(g);
    };

    gap(0.03);
    gap(0.022);
    auto* carousel = new Carousel(content);
    carousel->setObjectName(QStringLiteral("carousel"));
    for (int i = 0; i < slides; ++i)
        carousel->addSlide(new Slide);
    m_carousel = carousel;
    m_column->addWidget(carousel, 0, Qt::AlignHCenter);
    gap(0.03);
    auto* dots = new QHBoxLayout;
    dots->addStretch(1);
    for (int i = 0; i < 4; ++i)
        dots->addWidget(new Dot(i, content));
    dots->addStretch(1);
    m_column->addLayout(dots);

    m_column->addWidget(heading(QStringLiteral("Today's Practice Test"), content));
    gap(0.03);
    m_column->addWidget(buildPracticeTest(content));

    gap(0.035);
    m_column->addWidget(heading(QStringLiteral("Upcoming Lectures"), content));
    auto* panels = new QWidget(content);
    m_panels = new FlowLayout(panels);
    m_panels->setContentsMargins(0, 0, 0, 0);
    m_panels->setArrangement(FlowLayout::Arrangement::Start);
    m_panels->setSpacing(16);
    m_panels->setRunSpacing(16);
    m_panels->addWidget(buildLecturePanel(panels));
    m_panels->addWidget(buildTabPanel(panels));
    m_column->addWidget(panels);

    gap(0.035);
    m_column->addWidget(buildHeadingRow(
        QStringLiteral("Blog"), [] { ExamPanes::current().showBlog(); }, content));
    // With the 600px floor, pictures are at least int(600*0.3) = 180px tall.
    const int pictureHeight = int(windowHeight * 0.3);
    m_column->addWidget(cardList(
        [this, pictureHeight](QWidget* row) {
            QWidget* card = AnalysesSamples::blogCard(pictureHeight, row);
            // A tap anywhere on a blog card opens the shared side sheet.
            card->installEventFilter(new TapFilter(card, [this] { openBlog(); }));
            return card;
        },
        content));

    gap(0.035);
    m_column->addWidget(buildHeadingRow(
        QStringLiteral("Popular Course"), [] { ExamPanes::current().showPopularCourses(); }, content));
    m_column->addWidget(cardList(
        [pictureHeight](QWidget* row) { return AnalysesSamples::courseCard(pictureHeight, row); }, content));
    gap(0.04);
    m_column->addStretch(1);

    // The card lists scroll sideways on their own; the pane scrolls only down.
    PageParts::fillWithScroll(this, PageParts::scroll(content, Qt::ScrollBarAlwaysOff, this));
    // Runs only after m_column, m_carousel, m_panels and m_months exist, because it sizes all of
    // them.
    applyWindowSize();
    // The watch covers window resizes, and resizeEvent covers the pane's own resizes; the carousel
    // width depends on both.
    new WindowSizeWatch(this, [this](const QSize&) { applyWindowSize(); });
}

QWidget* AnalysesScreen::buildPracticeTest(QWidget* parent)
{
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("practiceTest"));
    // The selector is scoped to the object name so the border and radius do not cascade to the
    // labels inside the box.
    box->setStyleSheet(QStringLiteral("#practiceTest { border: 1px solid %1; border-radius: %2px; }")
                           .arg(theme::grey().name())
                           .arg(theme::radius::button));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(16, 12, 16, 12);
    auto* column = new QVBoxLayout;
    column->addWidget(text(QStringLiteral("Logical Reasoning"), 18, QFont::Bold, theme::text(), box));
    column->addWidget(text(QStringLiteral("20 Mins  |  20 Questions  |  20 Marks "), 14, QFont::Normal,
                           theme::grey(), box));
    row->addLayout(column, 1);
    row->addWidget(new ElevatedButtonWidget(QStringLiteral("Start Exam"), {}, box));
    return box;
}

QWidget* AnalysesScreen::buildLecturePanel(QWidget* parent)
{
    auto* panel = new CardFrame(theme::radius::tile, 3, parent);
    panel->setObjectName(QStringLiteral("lecturePanel"));
    auto* column = new QVBoxLayout(panel);
    // The inset adds the card's shadow space so the content clears the drawn shadow.
    const int inset = CardFrame::shadowSpace + 12;
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(12);
    for (int i = 0; i < 3; ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* picture = new QLabel(panel);
        picture->setPixmap(QPixmap(QStringLiteral(":/assets/images/image1.png"))
                               .scaled(90, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        picture->setFixedSize(90, 90);
        row->addWidget(picture);
        auto* texts = new QVBoxLayout;
        texts->addStretch(1);
        texts->addWidget(text(QStringLiteral("Logical Reasoning"), 17, QFont::Bold, theme::brand(), panel));
        texts->addWidget(
            text(QStringLiteral("20 May 2023 , 10 AM"), 14, QFont::Normal, theme::grey(), panel));
        texts->addStretch(1);
        row->addLayout(texts, 1);
        row->addWidget(text(QStringLiteral("Join"), 15, QFont::Bold, theme::brand(), panel));
        column->addLayout(row);
    }
    return panel;
}

QWidget* AnalysesScreen::buildTabPanel(QWidget* parent)
{
    auto* panel = new CardFrame(theme::radius::tile, 3, parent);
    panel->setObjectName(QStringLiteral("tabPanel"));
    auto* column = new QVBoxLayout(panel);
    const int inset = CardFrame::shadowSpace + 12;
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(10);

    auto* tabRow = new QHBoxLayout;
    const QStringList names{QStringLiteral("Notifications"), QStringLiteral("Calender")};
    for (int i = 0; i < names.size(); ++i) {
        auto* tab = new QPushButton(names.at(i), panel);
        tab->setObjectName(QStringLiteral("tab%1").arg(i));
        tab->setCursor(Qt::PointingHandCursor);
        tab->setFont(theme::font(15, QFont::Medium));
        // Each button captures its own index; button i must match page i of m_tabs, which is why
        // the notes page is added before the calendar page.
        connect(tab, &QPushButton::clicked, this, [this, i] { selectTab(i); });
        tabRow->addWidget(tab);
        m_tabButtons.append(tab);
    }
    tabRow->addStretch(1);
    column->addLayout(tabRow);

    m_tabs = new QStackedWidget(panel);
    m_tabs->setFixedHeight(250);
    auto* notes = new QWidget;
    auto* noteColumn = new QVBoxLayout(notes);
    noteColumn->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* row = new QHBoxLayout;
        row->addWidget(text(QStringLiteral("●"), 10, QFont::Normal, theme::grey(), notes));
        row->addWidget(text(QStringLiteral("Enables you to improve the UX of your"), 14, QFont::Normal,
                            theme::text(), notes),
                       1);
        noteColumn->addLayout(row);
    }
    noteColumn->addStretch(1);
    QLabel* all = text(QStringLiteral("View All Notification"), 14, QFont::Medium, theme::brand(), notes);
    all->setAlignment(Qt::AlignCenter);
    all->setStyleSheet(QStringLiteral("border: 1px solid %1; border-radius: %2px; padding: 8px;")
                           .arg(theme::divider().name())
                           .arg(theme::radius::button));
    noteColumn->addWidget(all);
    m_tabs->addWidget(notes);

    auto* calendar = new QWidget;
    auto* calendarColumn = new QVBoxLayout(calendar);
    calendarColumn->setContentsMargins(0, 0, 0, 0);
    m_months = new QComboBox(calendar);
    m_months->setObjectName(QStringLiteral("monthBox"));
    // The items are added before the connect, so the combo's first current-text change does not
    // reach chooseMonth; m_month already starts as the first entry.
    m_months->addItems(m_monthList);
    connect(m_months, &QComboBox::currentTextChanged, this, &AnalysesScreen::chooseMonth);
    calendarColumn->addWidget(m_months);
    QLabel* none = text(QStringLiteral("No event Shedueled For the Selected Month"), 14, QFont::Normal,
                        theme::grey(), calendar);
    none->setObjectName(QStringLiteral("noEvent"));
    calendarColumn->addWidget(none);
    calendarColumn->addStretch(1);
    m_tabs->addWidget(calendar);
    column->addWidget(m_tabs);
    // Called after both pages exist so the index is valid and the first button gets the selected
    // style.
    selectTab(0);
    return panel;
}

QWidget* AnalysesScreen::buildHeadingRow(const QString& title, const std::function<void()>& viewMore,
                                         QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading(title, row), 1);
    // It loads nothing: the pane shows what that page's holder holds.
    auto* more = new ElevatedButtonWidget(QStringLiteral("View More"), viewMore, row);
    // Any title other than "Blog" gets the course name.
    more->setObjectName(title == QLatin1String("Blog") ? QStringLiteral("blogMore")
                                                       : QStringLiteral("courseMore"));
    layout->addWidget(more);
    return row;
}

void AnalysesScreen::selectTab(int index)
{
    m_tabs->setCurrentIndex(index);
    for (int i = 0; i < m_tabButtons.size(); ++i) {
        const bool selected = i == index;
        // Only the selected button gets the filled brand background with white text; the others
        // turn transparent with brand-coloured text.
        m_tabButtons.at(i)->setStyleSheet(
            selected ? QStringLiteral(
                           "QPushButton { background: %1; color: white; border: none; border-radius: %2px; "
                           "padding: 6px 14px; }")
                           .arg(theme::brandName())
                           .arg(theme::radius::button)
                     : QStringLiteral(
                           "QPushButton { background: transparent; color: %1; border: none; padding: 6px "
                           "14px; }")
                           .arg(theme::brandName()));
    }
}

void AnalysesScreen::chooseMonth(const QString& month)
{
    // Names outside m_monthList are ignored and leave the selection as it is.
    if (!m_monthList.contains(month))
        return;
    m_month = month;
    log(month);
    // Setting the text emits currentTextChanged, which calls this method again; on that call the
    // texts are equal, so it stops there.
    if (m_months->currentText() != month)
        m_months->setCurrentText(month);
}

void AnalysesScreen::openBlog()
{
    // The sheet is created on the first call only; later calls reopen the same one.
    if (!m_sheet) {
        QWidget* host = window();
        // The host is the nearest Page ancestor, or the top window when there is none.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (qobject_cast<Page*>(w)) {
                host = w;
                break;
            }
        m_sheet = new SideSheet(host, 0.5);
        // The back arrow holds a QPointer, so if the sheet has already been deleted the arrow does
        // nothing.
        m_sheet->setContent(AnalysesSamples::article([sheet = QPointer<SideSheet>(m_sheet)] {
            if (sheet)
                sheet->dismiss();
        }));
        // The sheet lives on the page, not the pane: the pane drops it when it goes.
        connect(this, &QObject::destroyed, m_sheet, &QObject::deleteLater);
    }
    m_sheet->open();
}

SideSheet* AnalysesScreen::blogSheet() const
{
    return m_sheet;
}

int AnalysesScreen::sideMargin() const
{
    // applyWindowSize sets the left and right margins to the same value, so the left one stands
    // for both.
    return m_column->contentsMargins().left();
}

int AnalysesScreen::panelWidth() const
{
    const int width = window()->width();
    // Below 1250px each panel takes the full width and they stack; from 1250px each gets a third
    // of the window, e.g. 1500 gives 500.
    return width < sideBySideFrom ? FlowLayout::FullWidth : width / 3;
}

void AnalysesScreen::applyWindowSize()
{
    const QSize window = this->window()->size();
    // Wider than 800px gives 50px side margins, otherwise 10px.
    const int side = window.width() > wideMarginAbove ? 50 : 10;
    m_column->setContentsMargins(side, 0, side, 0);
    for (const auto& [gap, share] : std::as_const(m_gaps))
        gap->setFixedHeight(window.width() >= gapsFrom ? int(window.height() * share) : 0);
    // Four fifths of the window, within what the pane beside the side menu leaves.
    m_carousel->setFixedSize(std::min(int(window.width() * 0.8), std::max(200, width() - 2 * side)),
                             window.height() / 4);
    for (int i = 0; i < m_panels->count(); ++i)
        m_panels->setItemWidth(i, panelWidth());
    if (m_months)
        m_months->setFixedHeight(std::max(28, int(window.height() * 0.08)));
}

void AnalysesScreen::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first, then the sizes are recomputed for the new pane
    // width.
    QWidget::resizeEvent(event);
    applyWindowSize();
}
