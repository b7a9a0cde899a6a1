#pragma once

#include <QWidget>

class ProgressRing;
class QStackedLayout;

// Shows the progress ring centred while a load runs, otherwise its content widget.
class LoadingStack : public QWidget {
    Q_OBJECT
public:
    // Takes the content as its child; it shows the content until told that a load runs.
    explicit LoadingStack(QWidget* content, QWidget* parent = nullptr);

    void setLoading(bool loading);
    bool isLoading() const;
    ProgressRing* ring() const { return m_ring; }
    QWidget* content() const { return m_content; }

private:
    QStackedLayout* m_stack;
    QWidget* m_ringPane;
    ProgressRing* m_ring;
    QWidget* m_content;
};
