#pragma once

#include <QWidget>

// The sample cards of the analysis pane: the picture of the pane's samples, a blog card, a course
// card, and the sample article that a blog card opens.
class AnalysesSamples {
public:
    static constexpr int cardWidth = 300;

    static QPixmap picture();
    // A picture label of the given height, cropped to cover its width.
    static QWidget* pictureBox(int width, int height, QWidget* parent);
    static QWidget* blogCard(int pictureHeight, QWidget* parent);
    static QWidget* courseCard(int pictureHeight, QWidget* parent);
    // The side sheet's article, with a back arrow that calls close.
    static QWidget* article(const std::function<void()>& close);
};
