#pragma once

#include <QStackedWidget>

class ProgressRing;
class QPushButton;

// The wide button of an account form, filled with the brand colour, and the spinner that takes its place
// while the form's request runs.
class BusyButton : public QStackedWidget {
    Q_OBJECT
public:
    BusyButton(const QString& label, int cornerRadius, QWidget* parent = nullptr);

    QPushButton* button() const { return m_button; }
    ProgressRing* spinner() const { return m_spinner; }
    void setBusy(bool busy);
    bool isBusy() const;

signals:
    void tapped();

private:
    QPushButton* m_button;
    ProgressRing* m_spinner;
};
