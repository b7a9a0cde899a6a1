#pragma once

#include "catalogue_records.h"

#include <QJsonDocument>
#include <QLatin1String>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The mock-test pages as the navigator and the pane table know them, and what they are opened with.
namespace exams::pages {

inline constexpr QLatin1String TestScreen{"TestScreen"};
inline constexpr QLatin1String AllTestScreen{"AllTestScreen"};
inline constexpr QLatin1String AnalysesScreen{"AnalysesScreen"};
inline constexpr QLatin1String TestCategoryScreen{"TestCategoryScreen"};
inline constexpr QLatin1String TestSeriesScreen{"TestSeriesScreen"};
inline constexpr QLatin1String MobileAllTestScreen{"MobileAllTestScreen"};
inline constexpr QLatin1String InstructionScreen{"InstructionScreen"};
inline constexpr QLatin1String StartExamScreen{"StartExamScreen"};
inline constexpr QLatin1String QuestionsPage{"QuestionsPage"};
inline constexpr QLatin1String TestScoreScreen{"TestScoreScreen"};
inline constexpr QLatin1String AnalyzeScreen{"AnalyzeScreen"};

// TestScoreScreen: the number of questions of the attempt and the test's title (absent when the test
// had none), with the test's total marks and its duration in minutes as text, when the start brought
// them, for the score's maximum and the time taken.
struct ScoreArgs {
    int totalQuestions = 0;
    std::optional<QString> title;
    std::optional<int> totalMarks;
    std::optional<QString> mockDuration;

    QVariantMap toArgs() const
    {
        QVariantMap args{{QStringLiteral("totalQuestions"), totalQuestions},
                         {QStringLiteral("title"), title ? QVariant(*title) : QVariant()}};
        if (totalMarks)
            args.insert(QStringLiteral("totalMarks"), *totalMarks);
        if (mockDuration)
            args.insert(QStringLiteral("mockDuration"), *mockDuration);
        return args;
    }
    static ScoreArgs fromArgs(const QVariantMap& args)
    {
        const QVariant title = args.value(QStringLiteral("title"));
        const QVariant marks = args.value(QStringLiteral("totalMarks"));
        const QVariant duration = args.value(QStringLiteral("mockDuration"));
        return {args.value(QStringLiteral("totalQuestions")).toInt(),
                title.isValid() ? std::optional<QString>(title.toString()) : std::nullopt,
                marks.isValid() ? std::optional<int>(marks.toInt()) : std::nullopt,
                duration.isValid() ? std::optional<QString>(duration.toString()) : std::nullopt};
    }
};

// InstructionScreen: the catalogue record of the test card that opened it.
struct InstructionArgs {
    catalogue::Mocks mock;

    QVariantMap toArgs() const { return {{QStringLiteral("mock"), QString::fromUtf8(mock.toJson())}}; }
    static InstructionArgs fromArgs(const QVariantMap& args)
    {
        const QByteArray json = args.value(QStringLiteral("mock")).toString().toUtf8();
        return {catalogue::Mocks::fromJson(QJsonDocument::fromJson(json).object())};
    }
};

// TestSeriesScreen and MobileAllTestScreen: the app bar's title.
struct ListArgs {
    QString title;

    QVariantMap toArgs() const { return {{QStringLiteral("title"), title}}; }
    static ListArgs fromArgs(const QVariantMap& args)
    {
        return {args.value(QStringLiteral("title")).toString()};
    }
};

} // namespace exams::pages
