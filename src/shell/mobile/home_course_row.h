#pragma once

#include "shell/records.h"

#include <QWidget>

#include <functional>
#include <optional>

class HtmlView;
class RemoteImage;

// One course offer of the phone home: a white card as wide as the page (corners of radius 5, a light
// shadow) with the course picture (125 x 115) at the left, beside it a column 1/2.3 of the window
// wide with the name, the subtitle (HTML, at most two lines) and "Rs. " + the full price, and a forward
// arrow at the right end. The whole row is the tap target.
class HomeCourseRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int pictureWidth = 125;
    static constexpr int pictureHeight = 115;
    static constexpr int spaceBelow = 10;

    HomeCourseRow(const shell::Courses& course, std::function<void()> onOpen, QWidget* parent = nullptr);

    // The text column's width: 1/2.3 of the window's width.
    void setColumnWidth(int width);
    int columnWidth() const { return m_columnWidth; }
    const QString& name() const { return m_name; }
    const QString& price() const { return m_price; }
    bool hasSubtitle() const { return m_subtitleHtml.has_value(); }
    RemoteImage* picture() const { return m_picture; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Geometry {
        QRect card, picture, name, subtitle, price, arrow;
    };
    Geometry geometryFor(int width) const;
    HtmlView* ensureSubtitle();

    QString m_name;
    QString m_price;
    std::optional<QString> m_subtitleHtml;
    std::function<void()> m_onOpen;
    RemoteImage* m_picture;
    HtmlView* m_subtitle = nullptr;
    bool m_subtitleAsked = false;
    bool m_pressed = false;
    int m_columnWidth = 180;
};
