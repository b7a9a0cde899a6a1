/*
 * Builds fixed sample widgets: a blog card, a course card and a full article page, all with
 * literal texts and one shared bundled picture. Both cards get their frame and column from the
 * card helper and their picture from PictureBox. The article page takes a close callback for its
 * back button. Nothing here reads data from the holders or the service.
 */
#include "analyses_samples.h"

#include "widgets/card_frame.h"
#include "widgets/icons.h"
#include "widgets/labels.h"
#include "widgets/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Every label wraps, so a long title breaks within the fixed card width instead of widening it.
QLabel* text(const QString& value, int px, QFont::Weight weight, const QColor& colour, QWidget* parent)
{
    QLabel* label = Labels::make(value, theme::font(px, weight), colour, parent);
    label->setWordWrap(true);
    return label;
}

// A 16 px grey icon followed by the text with no spacing; callers put leading spaces into the text
// instead, as in "  New Lecture".
QWidget* iconRow(const QString& icon, const QString& value, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* mark = new QLabel(row);
    mark->setPixmap(Icons::pixmap(icon, 16, theme::grey()));
    layout->addWidget(mark);
    layout->addWidget(text(value, 13, QFont::Normal, theme::secondaryText(), row), 1);
    return row;
}

// The pane's sample picture cropped to cover its box, with rounded top corners.
class PictureBox : public QWidget {
public:
    PictureBox(int width, int height, QWidget* parent)
        : QWidget(parent)
    {
        // The size is fixed here; article() lifts the width limits afterwards so its picture can
        // stretch.
        setFixedSize(width, height);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        // Clipped to a rectangle rounded by the tile radius, so the picture's corners follow the
        // card's.
        clip.addRoundedRect(QRectF(rect()), theme::radius::tile, theme::radius::tile);
        painter.setClipPath(clip);
        // picture() returns the one static pixmap on each paint, so the file is read only once.
        const QPixmap picture = AnalysesSamples::picture();
        // KeepAspectRatioByExpanding scales the picture to cover the box, and the offset centres
        // the overflow. A 400×300 picture in a 200×100 box scales to 200×150 and is drawn at y =
        // -25, so 25 px are cut off the top and the bottom.
        const QSize covered = picture.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        painter.drawPixmap(
            QRect(QPoint((width() - covered.width()) / 2, (height() - covered.height()) / 2), covered),
            picture);
    }
};

QWidget* card(QWidget* parent, QVBoxLayout*& column)
{
    auto* frame = new CardFrame(theme::radius::tile, 3, parent);
    frame->setFixedWidth(AnalysesSamples::cardWidth);
    // column is an out parameter: callers get the frame's layout through it and add their rows to
    // it.
    column = new QVBoxLayout(frame);
    // The inset is 8 px beyond CardFrame::shadowSpace on every side.
    const int inset = CardFrame::shadowSpace + 8;
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(6);
    return frame;
}

} // namespace

QPixmap AnalysesSamples::picture()
{
    // A function-local static, loaded on first use and shared by every picture box after that.
    static const QPixmap picture(QStringLiteral(":/assets/images/download.jpg"));
    return picture;
}

QWidget* AnalysesSamples::pictureBox(int width, int height, QWidget* parent)
{
    return new PictureBox(width, height, parent);
}

QWidget* AnalysesSamples::blogCard(int pictureHeight, QWidget* parent)
{
    QVBoxLayout* column = nullptr;
    QWidget* frame = card(parent, column);
    frame->setObjectName(QStringLiteral("blogCard"));
    // Only the blog card shows a hand cursor; no click handling is attached here.
    frame->setCursor(Qt::PointingHandCursor);
    // The picture width is the card width minus the inset on both sides, so the picture fills the
    // column exactly.
    column->addWidget(pictureBox(cardWidth - 2 * (CardFrame::shadowSpace + 8), pictureHeight, frame));
    column->addWidget(
        text(QStringLiteral("The Best destinations design with you"), 16, QFont::Bold, theme::text(), frame));
    column->addWidget(iconRow(QStringLiteral("note_add"), QStringLiteral("  New Lecture"), frame));
    column->addWidget(
        iconRow(QStringLiteral("calendar_today"), QStringLiteral("  06 , April , 2022"), frame));
    return frame;
}

QWidget* AnalysesSamples::courseCard(int pictureHeight, QWidget* parent)
{
    QVBoxLayout* column = nullptr;
    QWidget* frame = card(parent, column);
    frame->setObjectName(QStringLiteral("courseCard"));
    column->addWidget(pictureBox(cardWidth - 2 * (CardFrame::shadowSpace + 8), pictureHeight, frame));
    column->addWidget(text(QStringLiteral("Photography"), 13, QFont::Normal, theme::secondaryText(), frame));
    column->addWidget(text(QStringLiteral("The Complete financial Analyst course 2020"), 16, QFont::Bold,
                           theme::text(), frame));
    column->addWidget(
        text(QStringLiteral("Test  |  Videos  |  Exams"), 13, QFont::Normal, theme::grey(), frame));
    column->addWidget(iconRow(QStringLiteral("person"), QStringLiteral("  5 Lessons"), frame));
    // A nested row lets the duration take the spare width while the price keeps its natural size
    // on the right.
    auto* last = new QHBoxLayout;
    last->addWidget(iconRow(QStringLiteral("schedule"), QStringLiteral("  8h  10m"), frame), 1);
    last->addWidget(text(QStringLiteral("  ₹ 450.99"), 15, QFont::Bold, theme::brand(), frame));
    column->addLayout(last);
    return frame;
}

QWidget* AnalysesSamples::article(const std::function<void()>& close)
{
    // The page has no parent, so whoever calls this must parent it or delete it.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("blogArticle"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 12, 20, 20);
    column->setSpacing(10);
    auto* back = new QToolButton(page);
    back->setObjectName(QStringLiteral("sheetBack"));
    back->setAutoRaise(true);
    back->setIconSize({24, 24});
    back->setIcon(Icons::icon(QStringLiteral("arrow_back"), 24, theme::text()));
    // The page is the connection's context object, so the connection ends when the page is
    // deleted.
    QObject::connect(back, &QToolButton::clicked, page, close);
    column->addWidget(back);
    // Starts as a fixed 10×200 box. The width limits are then lifted and the policy set to
    // Expanding, so it spans the column while the height stays at 200.
    auto* picture = new PictureBox(10, 200, page);
    picture->setMinimumWidth(0);
    picture->setMaximumWidth(QWIDGETSIZE_MAX);
    picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(picture);
    column->addWidget(text(QStringLiteral("Photography"), 22, QFont::Bold, theme::text(), page));
    column->addWidget(text(QStringLiteral("May 24, 2023"), 14, QFont::Normal, theme::grey(), page));
    column->addWidget(text(QStringLiteral("Interface Design from Sketch to Screen"), 18, QFont::Bold,
                           theme::brand(), page));
    column->addWidget(
        text(QStringLiteral("A hands-on course that takes an interface from a first sketch to a finished, "
                            "tested screen."),
             15, QFont::Normal, theme::text(), page));
    column->addWidget(text(QStringLiteral("Description "), 18, QFont::Bold, theme::text(), page));
    column->addWidget(
        text(QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod "
                            "tempor incididunt ut labore et dolore magna aliqua. Ut enim ad minim "
                            "veniam, quis nostrud exercitation ullamco laboris."),
             15, QFont::Normal, theme::secondaryText(), page));
    column->addWidget(
        text(QStringLiteral("Duis aute irure dolor in reprehenderit in voluptate velit esse cillum "
                            "dolore eu fugiat nulla pariatur. Excepteur sint occaecat cupidatat non "
                            "proident, sunt in culpa qui officia deserunt mollit anim."),
             15, QFont::Normal, theme::secondaryText(), page));
    column->addWidget(text(QStringLiteral("Whte you'll Learn"), 18, QFont::Bold, theme::text(), page));
    // Each line becomes a check-marked row, its text read as UTF-8 and led by two spaces like the
    // other iconRow texts.
    for (const char* line : {"Become a UI/UX designer.", "You will be able to start earning money skills.",
                             "Build a UI project from beginning to end.", "Work with colors & fonts."})
        column->addWidget(
            iconRow(QStringLiteral("check"), QStringLiteral("  ") + QString::fromUtf8(line), page));
    column->addWidget(text(QStringLiteral("Latest News"), 18, QFont::Bold, theme::text(), page));
    column->addWidget(text(QStringLiteral("Discover Your Perfect Program In Our Courses."), 15, QFont::Normal,
                           theme::secondaryText(), page));
    // The stretch keeps the rows at the top when the page is taller than its content.
    column->addStretch(1);
    return page;
}
