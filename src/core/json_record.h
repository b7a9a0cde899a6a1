#pragma once

#include "decode_error.h"

#include <QByteArray>
#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>

// The declarative record mechanism: a record is a plain struct of std::optional fields with one table
// of (JSON key, member) pairs returned by `static constexpr auto fields()`. The generic reader and
// writer below serve every record from that table. Types are strict: a value of another JSON type than
// its field's throws DecodeError naming the key; a missing key or a JSON null leaves the field absent.
namespace json {

template<class Record, class Member> struct Field {
    const char* key;
    Member Record::*member;
};

template<class Record, class Member>
constexpr Field<Record, Member> field(const char* key, Member Record::*member)
{
    return {key, member};
}

template<class T>
concept Record = requires
{
    T::fields();
};

template<class T> struct IsList : std::false_type {};
template<class T> struct IsList<QList<T>> : std::true_type {};

template<Record R> R fromJson(const QJsonObject& object);

inline bool isJsonInteger(const QJsonValue& v)
{
    return v.isDouble() && QCborValue::fromJsonValue(v).isInteger();
}

template<class T> T readValue(const QJsonValue& v, const char* key)
{
    auto fail = [key](const char* expected) {
        return DecodeError(QStringLiteral("expected %1").arg(QLatin1String(expected)), QLatin1String(key));
    };
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>) {
        if (!isJsonInteger(v))
            throw fail("an integer");
        const qint64 n = v.toInteger();
        if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
            throw fail("an integer in range");
        return static_cast<T>(n);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!v.isDouble())
            throw fail("a number");
        return v.toDouble();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v.isBool())
            throw fail("a boolean");
        return v.toBool();
    } else if constexpr (std::is_same_v<T, QString>) {
        if (!v.isString())
            throw fail("a text");
        return v.toString();
    } else if constexpr (std::is_same_v<T, QJsonValue>) {
        return v;
    } else if constexpr (std::is_same_v<T, QJsonArray>) {
        if (!v.isArray())
            throw fail("a list");
        return v.toArray();
    } else if constexpr (std::is_same_v<T, QJsonObject>) {
        if (!v.isObject())
            throw fail("an object");
        return v.toObject();
    } else if constexpr (Record<T>) {
        if (!v.isObject())
            throw fail("an object");
        return fromJson<T>(v.toObject());
    } else if constexpr (IsList<T>::value) {
        if (!v.isArray())
            throw fail("a list");
        const QJsonArray array = v.toArray();
        T list;
        list.reserve(array.size());
        for (const auto& element : array)
            list.append(readValue<typename T::value_type>(element, key));
        return list;
    } else {
        static_assert(sizeof(T) == 0, "no JSON reader for this field type");
    }
}

// Reads a record from one JSON object; unknown keys are ignored.
template<Record R> R fromJson(const QJsonObject& object)
{
    R record;
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    const QJsonValue v = object.value(QLatin1StringView(f.key));
                    if (v.isUndefined() || v.isNull())
                        return;
                    using Inner = typename std::remove_reference_t<decltype(record.*(f.member))>::value_type;
                    record.*(f.member) = readValue<Inner>(v, f.key);
                }(),
                ...);
        },
        R::fields());
    return record;
}

// Reads a record from any JSON value, which must be an object.
template<Record R> R fromJsonValue(const QJsonValue& value, const char* what = "record")
{
    if (!value.isObject())
        throw DecodeError(QStringLiteral("expected an object"), QLatin1String(what));
    return fromJson<R>(value.toObject());
}

// Reads a bare JSON array of records.
template<Record R> QList<R> listFromJson(const QJsonValue& value, const char* what = "list")
{
    return readValue<QList<R>>(value, what);
}

template<class T> void writeValue(QByteArray& out, const T& value);

inline void writeScalar(QByteArray& out, const QJsonValue& v)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    out += wrapped.mid(1, wrapped.size() - 2);
}

template<Record R> void writeRecord(QByteArray& out, const R& record)
{
    out += '{';
    bool first = true;
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    const auto& member = record.*(f.member);
                    using Inner = typename std::remove_cvref_t<decltype(member)>::value_type;
                    // Lists and nested records are written only when present; other keys always, null
                    // when absent.
                    constexpr bool composite = Record<Inner> || IsList<Inner>::value;
                    if (composite && !member)
                        return;
                    if (!first)
                        out += ',';
                    first = false;
                    writeScalar(out, QJsonValue(QString::fromLatin1(f.key)));
                    out += ':';
                    if (member)
                        writeValue(out, *member);
                    else
                        out += "null";
                }(),
                ...);
        },
        R::fields());
    out += '}';
}

template<class T> void writeValue(QByteArray& out, const T& value)
{
    if constexpr (Record<T>) {
        writeRecord(out, value);
    } else if constexpr (IsList<T>::value) {
        out += '[';
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (i)
                out += ',';
            writeValue(out, value.at(i));
        }
        out += ']';
    } else if constexpr (std::is_same_v<T, QJsonObject>) {
        out += QJsonDocument(value).toJson(QJsonDocument::Compact);
    } else {
        writeScalar(out, QJsonValue(value));
    }
}

// The record as compact JSON text with its keys in table order.
template<Record R> QByteArray toJson(const R& record)
{
    QByteArray out;
    writeRecord(out, record);
    return out;
}

} // namespace json

// Gives a record its fromJson/toJson from its field table.
#define QUORVIA_JSON_RECORD(Type)                                                                            \
    static Type fromJson(const QJsonObject& object)                                                          \
    {                                                                                                        \
        return json::fromJson<Type>(object);                                                                 \
    }                                                                                                        \
    QByteArray toJson() const                                                                                \
    {                                                                                                        \
        return json::toJson(*this);                                                                          \
    }

// The out-of-line fromJson/toJson of a record that declares them, written once in the record's .cpp so
// that the files including the record do not each compile its whole table.
#define QUORVIA_JSON_RECORD_IO(Type)                                                                         \
    Type Type::fromJson(const QJsonObject& object)                                                           \
    {                                                                                                        \
        return json::fromJson<Type>(object);                                                                 \
    }                                                                                                        \
    QByteArray Type::toJson() const                                                                          \
    {                                                                                                        \
        return json::toJson(*this);                                                                          \
    }
