#pragma once

#include "widgets/remote_image.h"

#include <QSize>
#include <QUrl>
#include <QWidget>

#include <optional>

class HtmlView;
class QPainter;
class TextButton;

// One course on a card of a list (the catalogue, the orders, an order's course): a picture with rounded
// corners on a grey ground at the left, and beside it the course name (bold, on one line cut with an
// ellipsis, or wrapped onto as many lines as it needs), the HTML subtitle in at most two lines and the price,
// with "View Details" at the price's right or a forward arrow at the card's right. White, corners of radius
// 5, a soft shadow. The texts are painted and the rich text is made when the card is first painted, so a long
// list stays cheap.
class CourseCard : public QWidget {
    Q_OBJECT
public:
    enum class Action {
        ViewDetails, // the outlined button beside the price
        Arrow,       // a forward arrow at the right; a tap anywhere on the card
        None,        // a tap changes nothing
    };
    struct Look {
        QSize picture{100, 100};
        RemoteImage::Fit pictureFit = RemoteImage::Fit::Fill;
        int padding = 8; // inside the card, around the picture and the texts
        int pictureGap = 10;
        int nameGap = 4;   // below the name
        int priceGap = 10; // above the price row
        Action action = Action::ViewDetails;
        QSize buttonPadding{10, 5}; // of "View Details"
        qreal columnOfWindow = 0;   // the text column's share of the window width; 0 takes the rest
        int spaceBelow = 10;
        bool wrapName = false; // the name on as many lines as it needs instead of one cut line
    };
    struct Content {
        QString name;
        std::optional<QString> subtitleHtml;
        QUrl picture;
        QString price;
    };

    CourseCard(Content content, Look look, QWidget* parent = nullptr);

    // The pieces other course rows are painted with, so that their texts look the same.
    // The bold 16 of the name and the price.
    static const QFont& lineFont();
    // One line of the bold text in the rectangle, cut with an ellipsis.
    static void paintLine(QPainter& painter, const QRect& rect, const QString& text);
    // The bold text wrapped to the width, broken inside a word only where the word alone is too long:
    // the height it takes, and painting it from the rectangle's top.
    static int wrappedHeight(const QString& text, int width);
    static void paintWrapped(QPainter& painter, const QRect& rect, const QString& text);
    // Two lines of the 14 px text are kept free, so a card keeps its height when the rich text is
    // made; a text that needs more (larger inline fonts) makes the card grow.
    static int subtitleHeight(const HtmlView* subtitle, int width);
    // The rich text of a subtitle on a card, which leaves the taps to the card.
    static HtmlView* makeSubtitle(const QString& html, QWidget* card);

    const QString& courseName() const { return m_content.name; }
    const QString& priceText() const { return m_content.price; }
    bool hasSubtitle() const { return m_content.subtitleHtml.has_value(); }
    RemoteImage* picture() const { return m_picture; }
    // Made on the first paint; absent before, and for a course without a subtitle.
    HtmlView* subtitle() const { return m_subtitle; }
    HtmlView* ensureSubtitle();
    TextButton* viewDetailsButton() const { return m_viewDetails; }
    // The column beside the picture, and the name's part of it, as laid out for the card's width.
    QRect textColumn() const;
    QRect nameBox() const;
    QRect priceBox() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void viewDetails();
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Geometry {
        QRect card;
        QRect picture;
        QRect name;
        QRect subtitle;
        QRect price;
        QRect button;
        QRect arrow;
    };
    Geometry geometryFor(int width) const;
    int nameHeight(int width) const;

    Content m_content;
    Look m_look;
    bool m_subtitleAsked = false;
    mutable int m_nameLayoutWidth = -1;
    mutable int m_nameLayoutHeight = 0;
    RemoteImage* m_picture;
    HtmlView* m_subtitle = nullptr;
    TextButton* m_viewDetails = nullptr;
};
