#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QStackedWidget>

#include <optional>

class ProgressRing;
class QAbstractButton;

// The place of a button that starts a request: the button, or a centred progress ring in its place
// while the request runs. The button keeps its own object name and the ring gets the one given, so
// tests find either.
class BusyButton : public QStackedWidget {
    Q_OBJECT
public:
    // Takes ownership of the button.
    BusyButton(QAbstractButton* button, const QString& ringName, QWidget* parent = nullptr);

    QAbstractButton* button() const { return m_button; }
    ProgressRing* ring() const { return m_ring; }
    void setBusy(bool busy);
    bool isBusy() const;

    // Shows the ring while task runs and the button again once it has ended. The result, or nothing when
    // the button (and so its page) is gone by then: a late result is for nobody.
    template<class T> QCoro::Task<std::optional<T>> whileBusy(QCoro::Task<T> task);
    // The same for a task without a result: whether the button is still there.
    QCoro::Task<bool> whileBusy(QCoro::Task<> task);

signals:
    // The button was clicked.
    void tapped();

private:
    QAbstractButton* m_button;
    ProgressRing* m_ring;
};

template<class T> QCoro::Task<std::optional<T>> BusyButton::whileBusy(QCoro::Task<T> task)
{
    const QPointer<BusyButton> self(this);
    setBusy(true);
    T result = co_await std::move(task);
    if (!self)
        co_return std::nullopt;
    setBusy(false);
    co_return std::optional<T>(std::move(result));
}
