#pragma once

#include "shell/records.h"

#include <QWidget>

#include <functional>
#include <optional>

class TextButton;
class HtmlView;
class RemoteImage;

// One course offer: a 100 x 100 picture with rounded corners at the left; at the right the course name
// (bold, one line, cut with an ellipsis), the subtitle as rich text in at most two lines, and a row with
// the full price and "View Details". White, corners of radius 5, a soft shadow. The name and the price
// are painted; a tap outside the button does nothing. The rich text is made when the card is first
// painted (a long list makes only the ones scrolled into view); its two lines are reserved before.
class DashboardCourseCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int spaceBelow = 10;
    static constexpr int pictureSize = 100;

    DashboardCourseCard(const shell::Courses& course, std::function<void()> onViewDetails,
                        QWidget* parent = nullptr);

    const QString& courseName() const { return m_name; }
    const QString& priceText() const { return m_price; }
    RemoteImage* picture() const { return m_picture; }
    bool hasSubtitle() const { return m_subtitleHtml.has_value(); }
    // The rich text of the subtitle; absent before the card is painted, and for a course without one.
    HtmlView* subtitle() const { return m_subtitle; }
    HtmlView* ensureSubtitle();
    TextButton* viewDetailsButton() const { return m_viewDetails; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Geometry {
        QRect card;
        QRect picture;
        QRect name;
        QRect subtitle;
        QRect price;
        QRect button;
    };
    Geometry geometryFor(int width) const;

    int subtitleHeight(int width) const;

    QString m_name;
    QString m_price;
    std::optional<QString> m_subtitleHtml;
    bool m_subtitleAsked = false;
    RemoteImage* m_picture;
    HtmlView* m_subtitle = nullptr;
    TextButton* m_viewDetails;
};
