/*
 * Gives the start-test records their JSON reading and writing, and provides helpers that interpret
 * an answer record's answer id and a question's option text.
 */
#include "exam_records.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace exam {

QUORVIA_JSON_RECORD_IO(Test)
QUORVIA_JSON_RECORD_IO(Result)
QUORVIA_JSON_RECORD_IO(QuestionList)
QUORVIA_JSON_RECORD_IO(AnswerListModel)

bool isNoAnswer(const std::optional<QString>& answerId)
{
    if (!answerId)
        return true;
    const QString& text = *answerId;
    // The comparison is exact, so " 0" or "NULL" counts as an answer.
    return text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("null") ||
           text == QLatin1String("Null");
}

QString recordedAnswer(const AnswerListModel& answer)
{
    return isNoAnswer(answer.answerId) ? QString() : *answer.answerId;
}

int chosenOption(const AnswerListModel& answer)
{
    if (isNoAnswer(answer.answerId))
        return 0;
    bool ok = false;
    // A typed one-liner answer such as "abc" fails toInt and reads as option 0, the same as no
    // choice.
    const int number = answer.answerId->toInt(&ok);
    return ok ? number : 0;
}

std::optional<QStringList> optionTexts(const QuestionList& question)
{
    if (!question.options)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(question.options->toUtf8(), &error);
    // A parse error, or a document that is an object rather than an array, gives nothing rather
    // than an empty list.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QStringList texts;
    const QJsonArray elements = document.array();
    for (const auto& element : elements) {
        // A single element that is not a string rejects the whole array, so ["a", 2] gives
        // nothing.
        if (!element.isString())
            return std::nullopt;
        texts << element.toString();
    }
    return texts;
}

} // namespace exam
