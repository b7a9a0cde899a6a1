#pragma once

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>

// A desktop pane in a shown window of the given size, as the layout's content pane holds it: no
// margins around it, nothing else beside it.
template<class P> struct PaneWindow {
    explicit PaneWindow(int width, int height = 800)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        pane = new P;
        layout->addWidget(pane);
        window.resize(width, height);
        window.show();
        QCoreApplication::processEvents();
    }
    QWidget window;
    P* pane = nullptr;
};
