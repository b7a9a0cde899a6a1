#pragma once

#include <QWidget>

// One row of the dashboard's notification card, painted without child widgets so that long lists stay
// cheap: a grey bell, the message in medium weight (wrapped, never cut off) and below it a small
// calendar with the time of the notification.
class DashboardNotificationRow : public QWidget {
    Q_OBJECT
public:
    DashboardNotificationRow(QString message, QString date, QWidget* parent = nullptr);

    const QString& message() const { return m_message; }
    const QString& date() const { return m_date; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int messageHeight(int textWidth) const;

    QString m_message;
    QString m_date;
    mutable QSize m_heightCache{-1, 0}; // width -> height of the last layout question
};
