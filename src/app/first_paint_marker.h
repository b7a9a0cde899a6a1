#pragma once

#include <QObject>

#include <functional>

// Watches every event of the application and calls back once, on the first paint event that a widget
// chosen by `match` receives; it stops watching then.
class FirstPaintMarker : public QObject {
public:
    using Match = std::function<bool(const QObject*)>;

    FirstPaintMarker(Match match, std::function<void()> onFirstPaint, QObject* parent = nullptr);
    ~FirstPaintMarker() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Match m_match;
    std::function<void()> m_onFirstPaint;
    bool m_seen = false;
};
