/*
 * Vocabulary drill page: a DrillScreen on the shared VocabularyTestProvider with 20 seconds a
 * question. The card shows the first record's meaning, and off desktop both it and the option
 * texts go through drills::look::capitalised.
 */
#include "vocabulary_test_screen.h"

#include "drill_look.h"

#include "core/holder_registry.h"
#include "core/session.h"
#include "drills/vocabulary_test_provider.h"

VocabularyTestScreen::VocabularyTestScreen(QWidget* parent)
    : DrillScreen(holders().get<VocabularyTestProvider>(), 20, parent)
    , m_vocabulary(holders().get<VocabularyTestProvider>())
{
    refresh();
}

QString VocabularyTestScreen::questionText() const
{
    const auto& records = m_vocabulary.model().randomRecord;
    // No record list, an empty one, or a first record without a meaning each yield an empty card
    // text.
    const QString meaning =
        records && !records->isEmpty() ? records->first().meaning.value_or(QString()) : QString();
    return session().isDesktop() ? meaning : drills::look::capitalised(meaning);
}

QString VocabularyTestScreen::optionText(const QString& option) const
{
    return session().isDesktop() ? option : drills::look::capitalised(option);
}
