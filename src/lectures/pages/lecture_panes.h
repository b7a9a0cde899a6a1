#pragma once

// The desktop layout's "Learn" pane as the lecture pages see it. The application holds the pane state;
// looked up like Routes, with a pane that never changes when none is provided.
class LecturePanes {
public:
    virtual ~LecturePanes() = default;

    // The pane turns from the lecture lists to the player of the lecture just sent to it.
    virtual void showPlayer() = 0;

    // The lecture panes of the current holder registry.
    static LecturePanes& current();
};
