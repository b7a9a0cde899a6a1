#pragma once

#include "shell/records.h"

#include <QWidget>

#include <functional>

class ElevatedButtonWidget;
class WrappedText;

// One upcoming live lecture: the title (bold, wrapped, cut at two lines with an ellipsis) and below it a
// calendar with the date and start time, a "Join" button at the right. On the desktop a thin light grey
// border with corners of radius 2 frames it; on the phone it is a white card with corners of radius 5 and a
// light shadow. Its date and time read as on every lecture row (DateFormats::lectureWhen). The texts are
// painted; only the button is a widget.
class DashboardLectureRow : public QWidget {
    Q_OBJECT
public:
    enum class Style { Desktop, Phone };
    static constexpr int spaceBelow = 10;

    DashboardLectureRow(const shell::Lectures& lecture, std::function<void()> onJoin,
                        QWidget* parent = nullptr);
    DashboardLectureRow(const shell::Lectures& lecture, std::function<void()> onJoin, Style style,
                        QWidget* parent = nullptr);

    // A row for each upcoming lecture of the home reply (none without them); "Join" joins its lecture
    // with the reply's access, on behalf of joinContext while it lives.
    static QList<DashboardLectureRow*> rowsFor(const shell::HomeModel& model, QObject* joinContext,
                                               Style style, QWidget* parent);

    Style style() const { return m_style; }

    const QString& title() const { return m_title; }
    // The beginning of the title that the row shows at its present width.
    QString shownTitle() const;
    const QString& when() const { return m_when; }
    ElevatedButtonWidget* joinButton() const { return m_join; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int textWidth(int width) const;
    WrappedText titleLines(int textWidth) const;
    int titleHeight(int textWidth) const;

    Style m_style;
    QString m_title;
    QString m_when;
    mutable QSize m_heightCache{-1, 0}; // width -> height of the last layout question
    ElevatedButtonWidget* m_join;
};
