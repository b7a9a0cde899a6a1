#pragma once

#include <QWidget>

#include <functional>

// A subject of the recorded lectures: the book picture at 50 by 50, the subject's name and a forward
// arrow at the right end, on a white tile with rounded corners and a soft shadow. A tap anywhere on it
// calls the tap action.
class SubjectTile : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* picture = ":/assets/images/book12.png";

    SubjectTile(const QString& name, std::function<void()> onTap, QWidget* parent = nullptr);

    const QString& name() const { return m_name; }
    QSize sizeHint() const override { return {320, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_name;
    std::function<void()> m_onTap;
};
