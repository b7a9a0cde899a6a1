#pragma once

#include <QLabel>

// A line of text that acts as a whole on a tap (the links between the account pages, "Keep me logged
// in"). A tap without an action only shows the pointing cursor's feedback.
class AccountTapLine : public QLabel {
    Q_OBJECT
public:
    explicit AccountTapLine(const QString& richText, QWidget* parent = nullptr);

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
