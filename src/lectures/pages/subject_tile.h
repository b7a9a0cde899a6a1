#pragma once

#include <QWidget>

#include <functional>

class WrappedText;

// A subject of the recorded lectures: the book picture at 50 by 50, the subject's name and a forward
// arrow at the right end, on a white tile with rounded corners and a soft shadow. A tap anywhere on it
// calls the tap action.
class SubjectTile : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* picture = ":/assets/images/book12.png";

    SubjectTile(const QString& name, std::function<void()> onTap, QWidget* parent = nullptr);

    const QString& name() const { return m_name; }
    // The beginning of the name that the tile shows at its present size: the lines it holds, the last
    // ending with an ellipsis when the name needs more.
    QString shownName() const;
    QSize sizeHint() const override { return {320, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static const QFont& nameFont();
    QRect innerRect() const;
    QRect nameRect() const;
    WrappedText shownLines() const;

    QString m_name;
    std::function<void()> m_onTap;
};
