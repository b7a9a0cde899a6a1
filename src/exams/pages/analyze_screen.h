#pragma once

#include "widgets/page.h"

class ElevatedButtonWidget;

// The analysis notice, the same on both screen sets: test analysis is not available yet, with a button
// back home (the desktop's dashboard in a new layout, or a new phone home). The notice stays beneath.
class AnalyzeScreen : public Page {
    Q_OBJECT
public:
    explicit AnalyzeScreen(QWidget* parent = nullptr);

    ElevatedButtonWidget* homeButton() const { return m_home; }

private:
    ElevatedButtonWidget* m_home = nullptr;
};
