#include "core/page_args.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QTest>

#include <optional>

namespace {

// A record as the pages carry one (a course, a test card): it travels whole, as itself.
struct Topic {
    std::optional<int> id;
    std::optional<QString> name;

    static constexpr auto fields()
    {
        return std::tuple{json::field("id", &Topic::id), json::field("name", &Topic::name)};
    }
    bool operator==(const Topic&) const = default;
};

// An argument struct with one member of each kind the pages use.
struct ProbeArgs {
    int count = 0;
    bool flag = false;
    QString title;
    std::optional<int> number;
    std::optional<QString> note;
    Topic topic;
    QJsonValue code;

    static constexpr auto fields()
    {
        using M = ProbeArgs;
        return std::tuple{json::field("count", &M::count), json::field("flag", &M::flag),
                          json::field("title", &M::title), json::field("number", &M::number),
                          json::field("note", &M::note),   json::field("topic", &M::topic),
                          json::field("code", &M::code)};
    }
    bool operator==(const ProbeArgs&) const = default;
};

// A member whose own default is not the empty value of its type.
struct DefaultedArgs {
    int mode = 7;
    QString title = QStringLiteral("Mock");

    static constexpr auto fields()
    {
        return std::tuple{json::field("mode", &DefaultedArgs::mode),
                          json::field("title", &DefaultedArgs::title)};
    }
};

// A value no member type converts to.
struct Unrelated {
    int n = 0;
};

ProbeArgs everyMemberSet()
{
    return {3,
            true,
            QStringLiteral("Ratios"),
            42,
            QStringLiteral("ünïcode ₹"),
            {9, QStringLiteral("Quant")},
            QJsonValue(QStringLiteral("0042"))};
}

QVariant arg(const QVariantMap& map, const char* key)
{
    return map.value(QString::fromLatin1(key));
}

int typeOf(const QVariantMap& map, const char* key)
{
    return arg(map, key).metaType().id();
}

} // namespace

class TestPageArgs : public QObject {
    Q_OBJECT

private slots:
    // Each member travels under its key as a value of its own type.
    void membersTravelAsThemselves()
    {
        const QVariantMap map = page_args::toArgs(everyMemberSet());
        QCOMPARE(map.keys(),
                 (QStringList{QStringLiteral("code"), QStringLiteral("count"), QStringLiteral("flag"),
                              QStringLiteral("note"), QStringLiteral("number"), QStringLiteral("title"),
                              QStringLiteral("topic")}));
        QCOMPARE(typeOf(map, "count"), QMetaType::fromType<int>().id());
        QCOMPARE(arg(map, "count").toInt(), 3);
        QCOMPARE(typeOf(map, "flag"), QMetaType::fromType<bool>().id());
        QCOMPARE(arg(map, "flag").toBool(), true);
        QCOMPARE(typeOf(map, "title"), QMetaType::fromType<QString>().id());
        QCOMPARE(arg(map, "title").toString(), QStringLiteral("Ratios"));
        // An optional travels as the value it holds.
        QCOMPARE(typeOf(map, "number"), QMetaType::fromType<int>().id());
        QCOMPARE(arg(map, "number").toInt(), 42);
        QCOMPARE(typeOf(map, "note"), QMetaType::fromType<QString>().id());
        QCOMPARE(arg(map, "note").toString(), QStringLiteral("ünïcode ₹"));
        QCOMPARE(typeOf(map, "topic"), QMetaType::fromType<Topic>().id());
        QVERIFY(arg(map, "topic").value<Topic>() == (Topic{9, QStringLiteral("Quant")}));
        // A JSON value is held without conversion: a code as text stays text, its zeros kept.
        QCOMPARE(typeOf(map, "code"), QMetaType::fromType<QJsonValue>().id());
        QCOMPARE(arg(map, "code").value<QJsonValue>(), QJsonValue(QStringLiteral("0042")));
    }

    void roundTrip_data()
    {
        QTest::addColumn<ProbeArgs>("args");
        QTest::newRow("every member set") << everyMemberSet();
        QTest::newRow("all empty") << ProbeArgs{};
        ProbeArgs zeros;
        zeros.number = 0;
        zeros.note = QString();
        QTest::newRow("present optionals holding empty values") << zeros;
        ProbeArgs numberCode = everyMemberSet();
        numberCode.code = QJsonValue(583201);
        numberCode.topic = Topic{};
        QTest::newRow("a number code, a record of absent fields") << numberCode;
    }
    void roundTrip()
    {
        QFETCH(ProbeArgs, args);
        const ProbeArgs back = page_args::fromArgs<ProbeArgs>(page_args::toArgs(args));
        QCOMPARE(back.count, args.count);
        QCOMPARE(back.flag, args.flag);
        QCOMPARE(back.title, args.title);
        QCOMPARE(back.number, args.number);
        QCOMPARE(back.note, args.note);
        QVERIFY(back.topic == args.topic);
        QCOMPARE(back.code, args.code);
    }

    // An absent optional leaves its key out, so the page reads it as absent; a present one, even empty,
    // keeps it.
    void absentOptionalsLeaveTheirKeysOut()
    {
        ProbeArgs args;
        QVERIFY(!page_args::toArgs(args).contains(QStringLiteral("number")));
        QVERIFY(!page_args::toArgs(args).contains(QStringLiteral("note")));
        args.number = 0;
        args.note = QString();
        const QVariantMap map = page_args::toArgs(args);
        QVERIFY(map.contains(QStringLiteral("number")));
        QVERIFY(map.contains(QStringLiteral("note")));
    }

    // A key that is missing reads as absent, or as the member's own default.
    void missingKeysReadAsDefaults()
    {
        const ProbeArgs empty = page_args::fromArgs<ProbeArgs>({});
        QVERIFY(empty == ProbeArgs{});
        const DefaultedArgs defaulted = page_args::fromArgs<DefaultedArgs>({});
        QCOMPARE(defaulted.mode, 7);
        QCOMPARE(defaulted.title, QStringLiteral("Mock"));
        // Keys no member names are ignored.
        const ProbeArgs other = page_args::fromArgs<ProbeArgs>({{QStringLiteral("Count"), 5}});
        QCOMPARE(other.count, 0);
    }

    // A value of a type that does not convert to its member's reads as the empty value of that type;
    // the other members are read as given.
    void wrongTypesReadAsEmpty_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("int") << QStringLiteral("count");
        QTest::newRow("bool") << QStringLiteral("flag");
        QTest::newRow("text") << QStringLiteral("title");
        QTest::newRow("record") << QStringLiteral("topic");
        QTest::newRow("JSON value") << QStringLiteral("code");
    }
    void wrongTypesReadAsEmpty()
    {
        QFETCH(QString, key);
        QVariantMap map = page_args::toArgs(everyMemberSet());
        map.insert(key, QVariant::fromValue(Unrelated{5}));
        const ProbeArgs read = page_args::fromArgs<ProbeArgs>(map);
        ProbeArgs expected = everyMemberSet();
        if (key == QLatin1String("count"))
            expected.count = 0;
        else if (key == QLatin1String("flag"))
            expected.flag = false;
        else if (key == QLatin1String("title"))
            expected.title = QString();
        else if (key == QLatin1String("topic"))
            expected.topic = Topic{};
        else
            expected.code = QJsonValue();
        QVERIFY(read == expected);
    }
};

QTEST_GUILESS_MAIN(TestPageArgs)
#include "tst_page_args.moc"
