#pragma once

#include <QStackedWidget>

class ProgressRing;

// The place of a button that starts a request: the button, or a centred spinner while the request runs.
class AccountBusySlot : public QStackedWidget {
    Q_OBJECT
public:
    // Takes ownership of the button; the spinner is named spinnerName for the tests.
    AccountBusySlot(QWidget* button, const QString& spinnerName, QWidget* parent = nullptr);

    void setBusy(bool busy);
    bool isBusy() const;
    ProgressRing* spinner() const { return m_spinner; }

private:
    QWidget* m_button;
    ProgressRing* m_spinner;
};
