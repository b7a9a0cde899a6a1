#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

class QVariantAnimation;

// A vertical pager that shows one page at a time, each filling the view, and loops: after the last page
// comes the first again and before the first the last (a single page follows itself). Pages are made by
// a builder when they come into view and dropped when they leave, so a long feed costs one page or two.
// A drag past a fifth of the height, the wheel, or the arrow and page keys move one page on or back
// with a 300 ms "ease" curve; a shorter drag springs back, and a press without a drag is left to the
// page (a tap).
class PageView : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget*(int index)>;
    static constexpr std::chrono::milliseconds animationDuration{300};
    static constexpr qreal dragThreshold = 0.2; // of the height

    // The cubic curve (0.25, 0.1) (0.25, 1.0) that the web's "ease" names.
    static QEasingCurve easeCurve();

    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    // count pages made by builder; the page shown stays when it still exists, else the first shows.
    void setPages(int count, Builder builder);
    int count() const { return m_count; }
    // The page shown, or the one a running move goes to.
    int currentIndex() const { return m_target; }
    QWidget* currentPage() const { return m_current; }
    bool isAnimating() const;

    // Animated moves one page on (down) or back (up).
    void next();
    void previous();

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int wrap(int index) const;
    static void drop(QPointer<QWidget>& page);
    void move(int direction);
    void placePages(qreal offset);
    void finishMove();
    QWidget* build(int index);
    void watchInput(QWidget* page);
    void pressAt(int y);
    void dragTo(int y);
    bool release();

    Builder m_builder;
    int m_count = 0;
    int m_target = 0;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_incoming;
    int m_direction = 0; // +1 while the next page comes in, -1 the one before
    QVariantAnimation* m_animation;
    bool m_pressed = false;
    bool m_dragging = false;
    int m_pressY = 0;
    int m_dragOffset = 0;
};
