/*
 * Provides the JSON reading and writing of each catalogue record through one macro line per
 * record, plus the rules a test card uses for its question count and its button. questionCount
 * parses the stored question id text on demand. cardAction maps the reply's two flags to a button,
 * and cardActionText gives that button its label.
 */
#include "catalogue_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace catalogue {

QUORVIA_JSON_RECORD_IO(TestSeriesModel)
QUORVIA_JSON_RECORD_IO(Mocks)
QUORVIA_JSON_RECORD_IO(MockTest)
QUORVIA_JSON_RECORD_IO(AttemptedTests)
QUORVIA_JSON_RECORD_IO(Series)

int questionCount(const Mocks& test)
{
    if (!test.questionIds || *test.questionIds == QLatin1String("NULL"))
        return 0;
    QJsonParseError error;
    // The text "[3,7,9]" gives 3; "{}" or "3,7" gives 0.
    const QJsonDocument document = QJsonDocument::fromJson(test.questionIds->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return 0;
    return int(document.array().size());
}

CardAction cardAction(const QJsonValue& result, const QJsonValue& pause)
{
    auto is = [](const QJsonValue& value, double number) {
        // Exact comparison works for these whole-number flags; the string "1" is not a double and
        // so never matches.
        return value.isDouble() && value.toDouble() == number;
    };
    if (is(result, 1) && is(pause, 0))
        return CardAction::Analyse;
    if (is(result, 0) && is(pause, 1))
        return CardAction::Continue;
    return CardAction::Start;
}

QString cardActionText(CardAction action)
{
    switch (action) {
    case CardAction::Analyse:
        return QStringLiteral("Analyse");
    case CardAction::Continue:
        return QStringLiteral("Continue");
    case CardAction::Start:
        // Start breaks out to the shared return below, which also covers any value outside the
        // enum.
        break;
    }
    return QStringLiteral("Start");
}

} // namespace catalogue
