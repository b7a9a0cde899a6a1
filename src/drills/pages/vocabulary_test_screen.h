#pragma once

#include "drill_screen.h"

#include "drills/page_names.h"

class VocabularyTestProvider;

// The vocabulary drill: a meaning on the card, the words to choose from on the tiles, 20 s a
// question. Phones write the meaning and the words with a capital first letter and the rest in lower
// case.
class VocabularyTestScreen : public DrillScreen {
    Q_OBJECT
public:
    explicit VocabularyTestScreen(QWidget* parent = nullptr);

    QString pageName() const override { return drills::pages::VocabularyTestScreen; }

protected:
    QString questionText() const override;
    QString optionText(const QString& option) const override;

private:
    VocabularyTestProvider& m_vocabulary;
};
