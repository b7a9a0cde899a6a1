#pragma once

#include "overlay.h"

// A modal sheet that slides up from the bottom of its host over a dimmed scrim: white, with rounded top
// corners, as high as its content asks (or a fixed height). A tap on the scrim dismisses it; a sheet
// opened over another closes before it (Escape and the back button close the topmost first).
class BottomSheet : public Overlay {
    Q_OBJECT
public:
    static constexpr int slideMs = 200;

    // height 0: the content's own height.
    explicit BottomSheet(QWidget* host, int height = 0);

    // The sheet takes ownership.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    QWidget* panel() const { return m_panel; }
    int panelHeight() const;

protected:
    void placePanel() override;
    QWidget* focusTarget() override { return m_panel; }

private:
    int m_height;
    QWidget* m_panel;
    QWidget* m_content = nullptr;
};
