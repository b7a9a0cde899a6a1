#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class ElevatedButtonWidget;
class QLabel;

// One lecture of a list: the title in bold, below it a calendar with the date and start time, and the
// row's button ("Join" or "Play") at the right end. A tap anywhere but on the button does nothing. On
// the desktop the row is a box with a thin border, on the phone a white card with a soft shadow.
class LectureRow : public QWidget {
    Q_OBJECT
public:
    enum class Look { Desktop, Phone };

    LectureRow(const QString& title, const QString& when, const QString& button, std::function<void()> onTap,
               Look look, QWidget* parent = nullptr);

    // The date and start time as every lecture row shows them (DateFormats::lectureWhen).
    static QString whenText(const std::optional<QString>& createdAt, const std::optional<QString>& startTime);

    ElevatedButtonWidget* button() const { return m_button; }
    QString title() const;
    QString when() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
    QLabel* m_title;
    QLabel* m_when;
    ElevatedButtonWidget* m_button;
};
