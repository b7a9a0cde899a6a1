#pragma once

#include "drills/page_names.h"
#include "widgets/page.h"

class CardFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The page that closes a daily drill, for both drills and both screen sets: the drill's name on a grey
// band, "Keep trying!" whatever the score, the score as right answers over questions, and " Home ",
// the one way on: the system back action is refused. The "Test Score" badge sits on the card's top
// edge. Everything comes from the three arguments; the page sends nothing.
class VocabularyScoreScreen : public Page {
    Q_OBJECT
public:
    VocabularyScoreScreen(int correctAnswers, int total, const QString& title, QWidget* parent = nullptr);

    QString pageName() const override { return drills::pages::VocabularyScoreScreen; }
    bool handleBackRequest() override { return false; }

    CardFrame* card() const { return m_card; }
    QLabel* badge() const { return m_badge; }
    QPushButton* homeButton() const { return m_home; }
    // The frame's margins round the card, as the window's width gives them.
    QMargins frameMargins() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCard(int correctAnswers, int total, const QString& title);
    QWidget* buildScorePanel(int correctAnswers, int total);
    void followWindow(const QSize& windowSize);
    void placeBadge();

    QVBoxLayout* m_layout = nullptr;
    CardFrame* m_card = nullptr;
    QLabel* m_badge = nullptr;
    QPushButton* m_home = nullptr;
    int m_windowWidth = 0;
};
