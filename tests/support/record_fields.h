#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One field of every record of a list, in order, to compare a holder's list at a glance.
namespace recordfields {

// The field of each record, or absent where a record has none.
template<class Record, class Value>
QList<Value> of(const QList<Record>& records, std::optional<Value> Record::*field, const Value& absent)
{
    QList<Value> values;
    for (const Record& record : records)
        values << (record.*field).value_or(absent);
    return values;
}

// The text of each record, "<none>" where a record has none.
template<class Record> QStringList texts(const QList<Record>& records, std::optional<QString> Record::*field)
{
    return of(records, field, QStringLiteral("<none>"));
}

} // namespace recordfields
