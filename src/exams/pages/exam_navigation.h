#pragma once

#include "exams/catalogue_records.h"

#include <QString>
#include <QVariantMap>

// How the mock-test pages open one another: by name on the one navigation stack.
class ExamNavigation {
public:
    static void open(const QString& page, const QVariantMap& args = {});
    // A test card's "Start" and "Continue": the instruction page of its test.
    static void openInstructions(const catalogue::Mocks& mock);
    // "Analyse" and "View Solution": the analysis notice.
    static void openAnalysis();
};
