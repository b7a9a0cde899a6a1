#pragma once

#include "widgets/page.h"

#include <QPixmap>

class QLabel;
class QScrollArea;

// The frame of every desktop account page: the form stands on a panel half the window wide when the
// window is 900 or more wide, else the full width, and the picture "assets/images/bg3.jpg" stands beside
// it when the window is wider than 900. Pages put their form into formPanel().
class DesktopAccountPage : public Page {
    Q_OBJECT
public:
    explicit DesktopAccountPage(QWidget* parent = nullptr);

    QWidget* formPanel() const { return m_form; }
    bool showsPicture() const;
    int panelWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QScrollArea* m_scroll;
    QWidget* m_form;
    QLabel* m_picture;
    QPixmap m_source;
};
