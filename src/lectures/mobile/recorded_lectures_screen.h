#pragma once

#include "widgets/page.h"

class LoadingStack;
class QVBoxLayout;

// The phone page of one subject's recorded lectures, each a card with "Play", which opens the phone
// player with the lecture's video and title.
class RecordedLecturesScreen : public Page {
    Q_OBJECT
public:
    explicit RecordedLecturesScreen(QWidget* parent = nullptr);

private:
    void refresh();

    LoadingStack* m_loading;
    QVBoxLayout* m_column = nullptr;
};
