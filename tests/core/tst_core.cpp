/*
 * Tests the core services. LogRedaction blanks secret values in form fields and in logged bodies,
 * whether those are JSON, cut-off JSON, form pairs or free text, and withholds a body by its
 * length when no value can be delimited. HolderRegistry creates registered holders on first
 * lookup, lists and visits them in registration order, destroys them in the reverse of that list,
 * and provides services through its current instance. Preferences reads stored text back as bool
 * or int only when the text has that form. Records declared through a fields() table decode JSON
 * with typed errors and write it back in table order. TickSource hands out tickers, real-time ones
 * unless a source is provided in the registry.
 */
#include "core/decode_error.h"
#include "core/holder_registry.h"
#include "core/json_record.h"
#include "core/log_redaction.h"
#include "core/preferences.h"
#include "core/tick_source.h"
#include "core/ticker.h"
#include "core/timer_tick_source.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// A small nested record used as Sample's single tag and as the element of its tag list; both
// members are optional, so missing or null keys leave them empty.
struct Tag {
    std::optional<int> id;
    std::optional<QString> label;

    static constexpr auto fields()
    {
        // Each json::field pairs a JSON key with a member pointer. The tuple order is the order
        // toJson writes keys, as recordToJson shows.
        return std::tuple{json::field("id", &Tag::id), json::field("label", &Tag::label)};
    }
    QUORVIA_JSON_RECORD(Tag)
};

// The table order is not alphabetical, so a writer that sorts keys shows.
struct Sample {
    // Scalars, a nested record and a list of records, all optional, so one Sample covers every
    // kind of value the record code handles.
    std::optional<QString> title;
    std::optional<int> count;
    std::optional<QList<Tag>> tags;
    std::optional<bool> active;
    std::optional<Tag> tag;
    std::optional<double> price;

    static constexpr auto fields()
    {
        return std::tuple{json::field("title", &Sample::title), json::field("count", &Sample::count),
                          json::field("tags", &Sample::tags),   json::field("active", &Sample::active),
                          json::field("tag", &Sample::tag),     json::field("price", &Sample::price)};
    }
    QUORVIA_JSON_RECORD(Sample)
};

Sample parse(const QByteArray& text)
{
    // QJsonDocument::fromJson returns a null document for text that does not parse, and its
    // object() is then empty, so malformed text decodes like {}.
    return Sample::fromJson(QJsonDocument::fromJson(text).object());
}

// Form fields written as literals.
FormFields form(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    // The pairs are appended in the order written and both sides are decoded as UTF-8, so a row's
    // field order is the order LogRedaction sees.
    FormFields fields;
    for (const auto& [name, value] : pairs)
        fields.append({QString::fromUtf8(name), QString::fromUtf8(value)});
    return fields;
}

QVariant asVariant(const auto& optional)
{
    // An empty optional becomes an invalid QVariant, which compares equal to the QVariant() in the
    // data rows. Otherwise the value is wrapped, e.g. optional<int>(42) becomes QVariant(42).
    return optional ? QVariant::fromValue(*optional) : QVariant();
}

// Holders that write their name into a journal when they are destroyed.
class ProbeHolder : public QObject {
public:
    // The journal is borrowed, not owned, so it must outlive the holder; each test declares it
    // before the registry that destroys the holders.
    ProbeHolder(QString name, QStringList* journal)
        : m_name(std::move(name))
        , m_journal(journal)
    {}
    // Appending on destruction makes the journal record the order in which the registry destroys
    // its holders.
    ~ProbeHolder() override { *m_journal << m_name; }

private:
    QString m_name;
    QStringList* m_journal;
};

} // namespace

// Three distinct Q_OBJECT types, so the registry keys them separately and className() gives each
// its own name for createdNames, registeredNames and forEachCreated.
class AlphaHolder : public ProbeHolder {
    Q_OBJECT
public:
    using ProbeHolder::ProbeHolder;
};
class BetaHolder : public ProbeHolder {
    Q_OBJECT
public:
    using ProbeHolder::ProbeHolder;
};
class GammaHolder : public ProbeHolder {
    Q_OBJECT
public:
    using ProbeHolder::ProbeHolder;
};

class TestCore : public QObject {
    Q_OBJECT

private slots:
    // Only a whole field name that matches a secret, in any letter case, is blanked; otp_sent
    // keeps its value. Every key stays in place and in order, and an empty list prints as "{}".
    void redactFields_data()
    {
        QTest::addColumn<FormFields>("fields");
        QTest::addColumn<QString>("line");
        QTest::newRow("no fields") << FormFields{} << "{}";
        QTest::newRow("plain and secret, order kept")
            << form({{"email", "a@b.c"}, {"password", "pw1"}, {"device_ip", ""}, {"api_token", "tok"}})
            << "{email: a@b.c, password: , device_ip: , api_token: }";
        QTest::newRow("every secret")
            << form({{"otp", "1234"}, {"access_token", "acc"}, {"device_token", "dev"}})
            << "{otp: , access_token: , device_token: }";
        QTest::newRow("similar names kept, letter case ignored")
            << form({{"otp_sent", "yes"}, {"Password", "pw"}, {"API_TOKEN", "tok"}})
            << "{otp_sent: yes, Password: , API_TOKEN: }";
    }
    void redactFields()
    {
        QFETCH(FormFields, fields);
        QFETCH(QString, line);
        QCOMPARE(LogRedaction::fields(fields), line);
    }

    void redactText_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("logged");
        // A body that parses as JSON is written out again compactly with its keys sorted, as
        // QJsonObject keeps them. The object row therefore changes order from success, api_token,
        // message to api_token, message, success.
        QTest::newRow("object") << R"({"success":true,"api_token":"tok","message":"ok"})"
                                << R"({"api_token":"","message":"ok","success":true})";
        QTest::newRow("nested record in a list")
            << R"({"user_data":[{"id":4,"password":"pw","profile":{"otp":1234}}]})"
            << R"({"user_data":[{"id":4,"password":"","profile":{"otp":""}}]})";
        // A secret holding an object or a list is replaced as a whole by an empty string, not
        // blanked member by member.
        QTest::newRow("secret holding an object or a list")
            << R"({"access_token":{"value":"acc"},"device_token":["dev"]})"
            << R"({"access_token":"","device_token":""})";
        QTest::newRow("bare array") << R"([{"otp":"99"},{"name":"x"}])"
                                    << R"([{"otp":""},{"name":"x"}])";
        // Text that does not parse keeps all its surrounding characters; only the value after each
        // secret key is emptied, including an escaped quote inside it and a null or numeric value.
        QTest::newRow("not JSON, JSON-like pairs")
            << "error near \"password\" : \"p\\\"w\", \"otp\":1234, \"api_token\": null, \"name\":\"x\""
            << R"(error near "password" : "", "otp":"", "api_token": "", "name":"x")";
        QTest::newRow("not JSON, cut off") << "{\"device_token\":\"dev-12"
                                           << R"({"device_token":"")";
        QTest::newRow("not JSON, form pairs") << "api_token=tok&name=x otp=12 access_token=a%2Bb"
                                              << "api_token=&name=x otp= access_token=";
        QTest::newRow("not JSON, similar names kept") << "my_otp=1 otp_hint=2"
                                                      << "my_otp=1 otp_hint=2";
        // The body is a JSON string, not an object or array, so it takes the text path, where the
        // value after password= runs to the end, closing quote included.
        QTest::newRow("JSON scalar text") << R"("password=pw")"
                                          << "\"password=";
        QTest::newRow("empty") << ""
                               << "";

        // Keys in another letter case, or escaped, are the same keys.
        QTest::newRow("keys in other letter cases")
            << R"({"Password":"pw","API_TOKEN":"tok","Otp":[1,2],"name":"x"})"
            << R"({"API_TOKEN":"","Otp":"","Password":"","name":"x"})";
        QTest::newRow("escaped key") << R"({"\u0070assword":"pw","acc\u0065ss_token":{"v":"a"}})"
                                     << R"({"access_token":"","password":""})";
        // Escaped keys are decoded before matching on the text path too, yet the key keeps its
        // original escaped spelling in the output.
        QTest::newRow("not JSON, escaped key") << R"({"\u0070assword":"pw","name":"x")"
                                               << R"({"\u0070assword":"","name":"x")";
        QTest::newRow("not JSON, other letter case") << R"(<b>"Api_Token" : "tok"</b> OTP=12)"
                                                     << R"(<b>"Api_Token" : ""</b> OTP=)";
        // A secret's value is blanked whatever its type, also when the body does not parse.
        QTest::newRow("not JSON, secret holding an object or a list")
            << "{\"access_token\":{\"value\":\"acc\",\"n\":[1,\"}\"]},\"otp\":[1,[2]],\"name\":\"x\""
            << R"({"access_token":"","otp":"","name":"x")";
        QTest::newRow("not JSON, cut inside a secret object")
            << "{\"user\":{\"device_token\":{\"value\":\"dev-12"
            << R"({"user":{"device_token":"")";
        // A form body is split into its pairs; keys are decoded before they are compared.
        QTest::newRow("form body") << "email=a%40b.c&Password=pw&OTP=12&name=x"
                                   << "email=a%40b.c&Password=&OTP=&name=x";
        QTest::newRow("form body, escaped key") << "pass%77ord=pw&x=1&api%5Ftoken=t"
                                                << "pass%77ord=&x=1&api%5Ftoken=";
        QTest::newRow("form body, a secret word in a value") << "message=Wrong+password&otp=1"
                                                             << "message=Wrong+password&otp=";
        QTest::newRow("not JSON, quoted form value") << R"(<p>password="pw 1" ok</p>)"
                                                     << R"(<p>password= ok</p>)";
        // A secret name whose value no rule can delimit: the body is logged by its length alone.
        QTest::newRow("name and colon") << "password: hunter2" << LogRedaction::withheld(17);
        QTest::newRow("html attribute")
            << R"(<input name="password" value="hunter2">)" << LogRedaction::withheld(39);
        QTest::newRow("single quotes") << "{'otp': '1234'}" << LogRedaction::withheld(15);
        QTest::newRow("in a sentence") << "Wrong Password for asha" << LogRedaction::withheld(23);
    }
    void redactText()
    {
        QFETCH(QString, body);
        QFETCH(QString, logged);
        QCOMPARE(LogRedaction::text(body), logged);
    }

    // A secret value of any length is blanked, in one pass: a pattern engine gives up on long values
    // and would have left the body whole.
    void longSecretValuesAreBlanked_data()
    {
        // The value is 6 characters repeated 40000 times, 240000 in all. The escapes string is
        // 200000 characters of backslash and quote pairs, which tests a scan over escapes inside a
        // cut-off secret.
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("logged");
        const QString value = QStringLiteral("s3cr3t").repeated(40000);
        const QString escapes = QStringLiteral("\\\"").repeated(100000);
        QTest::newRow("JSON") << QStringLiteral("{\"api_token\":\"") + value + QStringLiteral("\",\"id\":1}")
                              << R"({"api_token":"","id":1})";
        QTest::newRow("cut-off JSON")
            << QStringLiteral("{\"id\":1,\"api_token\":\"") + value << R"({"id":1,"api_token":"")";
        QTest::newRow("cut-off JSON, escaped quotes")
            << QStringLiteral("{\"id\":1,\"otp\":\"") + escapes + value << R"({"id":1,"otp":"")";
        QTest::newRow("cut-off JSON, a long list")
            << QStringLiteral("{\"otp\":[\"") + value + QStringLiteral("\",") << R"({"otp":"")";
        QTest::newRow("form body") << QStringLiteral("password=") + value + QStringLiteral("&id=1")
                                   << "password=&id=1";
        QTest::newRow("text") << QStringLiteral("<p>access_token=") + value + QStringLiteral(" end</p>")
                              << "<p>access_token= end</p>";
        // Escapes with no secret key near them must come back unchanged, so the long scan must not
        // blank text it was not asked to.
        QTest::newRow("text of escaped quotes") << QStringLiteral("<p>") + escapes + QStringLiteral("</p>")
                                                << QStringLiteral("<p>") + escapes + QStringLiteral("</p>");
    }
    void longSecretValuesAreBlanked()
    {
        QFETCH(QString, body);
        QFETCH(QString, logged);
        // The 2000 ms bound catches a scan that slows badly on long input; the elapsed time is
        // printed on failure.
        QElapsedTimer clock;
        clock.start();
        const QString redacted = LogRedaction::text(body);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // Checked before the exact comparison, so a failure shows that a piece of the secret
        // survived, not just that the output differs.
        QVERIFY(!redacted.contains(QLatin1String("s3cr3t")));
        QCOMPARE(redacted, logged);
    }

    void holdersAreCreatedOnFirstLookup()
    {
        QStringList journal;
        int alphaMade = 0;
        HolderRegistry registry;
        // The counter shows when the factory runs: zero after add, one after two lookups.
        registry.add<AlphaHolder>([&] {
            ++alphaMade;
            return std::make_unique<AlphaHolder>(QStringLiteral("Alpha"), &journal);
        });
        registry.add<BetaHolder>(
            [&] { return std::make_unique<BetaHolder>(QStringLiteral("Beta"), &journal); });

        QCOMPARE(alphaMade, 0);
        QVERIFY(!registry.isCreated<AlphaHolder>());
        // The two lookups must return the same address, so the registry creates a holder once and
        // then keeps it.
        AlphaHolder* first = &registry.get<AlphaHolder>();
        AlphaHolder* second = &registry.get<AlphaHolder>();

        QCOMPARE(first, second);
        QCOMPARE(alphaMade, 1);
        QVERIFY(registry.isCreated<AlphaHolder>());
        QVERIFY(!registry.isCreated<BetaHolder>());
        // BetaHolder's factory never runs, so only AlphaHolder appears among the created names.
        QCOMPARE(registry.createdNames(), QStringList{QStringLiteral("AlphaHolder")});
    }

    void registrationOrderIsKept()
    {
        QStringList journal;
        auto registry = std::make_unique<HolderRegistry>();
        registry->add<GammaHolder>(
            [&] { return std::make_unique<GammaHolder>(QStringLiteral("Gamma"), &journal); });
        registry->add<AlphaHolder>(
            [&] { return std::make_unique<AlphaHolder>(QStringLiteral("Alpha"), &journal); });
        registry->add<BetaHolder>(
            [&] { return std::make_unique<BetaHolder>(QStringLiteral("Beta"), &journal); });

        // Beta is looked up before Gamma, yet createdNames and forEachCreated list Gamma first, so
        // they follow registration order, not creation order.
        registry->get<BetaHolder>();
        registry->get<GammaHolder>();
        QStringList visited;
        registry->forEachCreated(
            [&](QObject* holder) { visited << QString::fromLatin1(holder->metaObject()->className()); });

        QCOMPARE(registry->registeredNames(),
                 (QStringList{QStringLiteral("GammaHolder"), QStringLiteral("AlphaHolder"),
                              QStringLiteral("BetaHolder")}));
        QCOMPARE(registry->createdNames(),
                 (QStringList{QStringLiteral("GammaHolder"), QStringLiteral("BetaHolder")}));
        QCOMPARE(visited, (QStringList{QStringLiteral("GammaHolder"), QStringLiteral("BetaHolder")}));
        // Resetting the unique_ptr destroys the registry while the journal is still in scope. The
        // journal then reads Beta, Gamma, the reverse of the created list, and Alpha never
        // appears.
        registry.reset();
        QCOMPARE(journal, (QStringList{QStringLiteral("Beta"), QStringLiteral("Gamma")}));
    }

    void registryProvidesServicesAndBecomesCurrent()
    {
        int service = 5;
        auto registry = std::make_unique<HolderRegistry>();
        // provide keeps a pointer to the service, and service<T> looks it up by type, returning
        // nullptr for a type that was never provided.
        registry->provide<int>(&service);
        HolderRegistry::setCurrent(registry.get());

        QCOMPARE(holders().service<int>(), &service);
        QCOMPARE(holders().service<double>(), nullptr);
        // Destroying the registry that is current clears current(), so holders() no longer refers
        // to a dead registry.
        registry.reset();
        QCOMPARE(HolderRegistry::current(), nullptr);
    }

    void mistypedPreferencesReadAsMissing_data()
    {
        // The stored text is the same for every read. boolValue accepts only "true" and "false",
        // intValue only whole integer text such as "42" or "-3", and "1.5" is neither.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("asBool");
        QTest::addColumn<QVariant>("asInt");
        QTest::newRow("yes") << "yes" << QVariant() << QVariant();
        QTest::newRow("abc") << "abc" << QVariant() << QVariant();
        QTest::newRow("true") << "true" << QVariant(true) << QVariant();
        QTest::newRow("false") << "false" << QVariant(false) << QVariant();
        QTest::newRow("42") << "42" << QVariant() << QVariant(42);
        QTest::newRow("-3") << "-3" << QVariant() << QVariant(-3);
        QTest::newRow("1.5") << "1.5" << QVariant() << QVariant();
    }
    void mistypedPreferencesReadAsMissing()
    {
        QFETCH(QString, stored);
        QFETCH(QVariant, asBool);
        QFETCH(QVariant, asInt);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.ini"));
        {
            // The writer lives in an inner scope, so it is synced and destroyed before the reader
            // opens the same file.
            Preferences writer(path);
            writer.setValue(QStringLiteral("entry"), stored);
            writer.sync();
        }
        // A new store reads the file back as text, as the next start of the client does.
        const Preferences reader(path);
        QCOMPARE(asVariant(reader.boolValue(QStringLiteral("entry"))), asBool);
        QCOMPARE(asVariant(reader.intValue(QStringLiteral("entry"))), asInt);
        // textValue returns the stored text whatever it looks like, while a missing key yields an
        // empty optional from every reader.
        QCOMPARE(reader.textValue(QStringLiteral("entry")), std::optional<QString>(stored));
        QVERIFY(!reader.contains(QStringLiteral("missing")));
        QVERIFY(!reader.boolValue(QStringLiteral("missing")));
        QVERIFY(!reader.intValue(QStringLiteral("missing")));
        QVERIFY(!reader.textValue(QStringLiteral("missing")));
    }

    void preferencesRoundTripAndClear()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.ini"));
        // The name mixes non-ASCII characters with =, ;, a comma and quotes, characters an ini
        // file gives meaning to, so the round trip shows they are stored and read back unchanged.
        const QString name = QStringLiteral("José ₹ = a;b, \"c\"");
        {
            Preferences writer(path);
            writer.setValue(QStringLiteral("LoginUser"), true);
            writer.setValue(QStringLiteral("speed_score"), 7);
            writer.setValue(QStringLiteral("name"), name);
            writer.sync();
        }
        Preferences reader(path);
        QCOMPARE(reader.boolValue(QStringLiteral("LoginUser")), std::optional<bool>(true));
        QCOMPARE(reader.intValue(QStringLiteral("speed_score")), std::optional<int>(7));
        QCOMPARE(reader.textValue(QStringLiteral("name")), std::optional<QString>(name));

        // After clear, the file must be absent or empty, and a new Preferences on the same path
        // must find no key.
        reader.clear();

        QFile file(path);
        QVERIFY(!file.exists() || file.size() == 0);
        QVERIFY(!Preferences(path).contains(QStringLiteral("LoginUser")));
    }

    void recordReadsEveryType()
    {
        // The unknown key is ignored. The second listed Tag has a null id and no label, so both
        // its members stay empty while the list still holds two entries.
        const Sample s = parse(R"({"title":"Mock 1","count":3,"active":false,"price":9.5,"unknown":[1],)"
                               R"("tag":{"id":2,"label":"b"},"tags":[{"id":1,"label":"a"},{"id":null}]})");

        QCOMPARE(s.title, std::optional<QString>(QStringLiteral("Mock 1")));
        QCOMPARE(s.count, std::optional<int>(3));
        QCOMPARE(s.active, std::optional<bool>(false));
        QCOMPARE(s.price, std::optional<double>(9.5));
        QVERIFY(s.tag);
        QCOMPARE(s.tag->label, std::optional<QString>(QStringLiteral("b")));
        QVERIFY(s.tags);
        QCOMPARE(s.tags->size(), 2);
        QCOMPARE(s.tags->at(0).id, std::optional<int>(1));
        QVERIFY(!s.tags->at(1).id);
        QVERIFY(!s.tags->at(1).label);
    }

    void recordNullOrMissingIsAbsent_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("missing") << QByteArray("{}");
        QTest::newRow("null") << QByteArray(
            R"({"title":null,"count":null,"tags":null,"active":null,"tag":null,"price":null})");
    }
    // Missing and null must give the same result: every optional member empty, composites
    // included.
    void recordNullOrMissingIsAbsent()
    {
        QFETCH(QByteArray, text);
        const Sample s = parse(text);
        QVERIFY(!s.title && !s.count && !s.tags && !s.active && !s.tag && !s.price);
    }

    void recordEmptyListIsPresent()
    {
        // An empty array is present but empty, which keeps it apart from a missing or null list.
        const Sample s = parse(R"({"tags":[]})");
        QVERIFY(s.tags);
        QVERIFY(s.tags->isEmpty());
    }

    void recordIntegerForms_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("plain") << QByteArray(R"({"count":7})") << 7;
        QTest::newRow("negative") << QByteArray(R"({"count":-2})") << -2;
        // A JSON number with no fractional part is accepted as an int, so 1.0 reads as 1 and 1e3
        // as 1000.
        QTest::newRow("written as 1.0") << QByteArray(R"({"count":1.0})") << 1;
        QTest::newRow("exponent") << QByteArray(R"({"count":1e3})") << 1000;
    }
    void recordIntegerForms()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, count);
        QCOMPARE(parse(text).count, std::optional<int>(count));
    }

    void recordWrongTypeNamesTheKey_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("fraction for an integer") << QByteArray(R"({"count":1.5})") << "count";
        QTest::newRow("text for an integer") << QByteArray(R"({"count":"1"})") << "count";
        // 3000000000 is above the int maximum of 2147483647, so it fails like a fraction does.
        QTest::newRow("integer out of range") << QByteArray(R"({"count":3000000000})") << "count";
        QTest::newRow("number for a boolean") << QByteArray(R"({"active":0})") << "active";
        QTest::newRow("text for a boolean") << QByteArray(R"({"active":"true"})") << "active";
        QTest::newRow("number for a text") << QByteArray(R"({"title":5})") << "title";
        QTest::newRow("text for a number") << QByteArray(R"({"price":"9.5"})") << "price";
        QTest::newRow("list for a record") << QByteArray(R"({"tag":[]})") << "tag";
        // The error names the innermost offending key: id inside tag. A scalar element in a list
        // of records names the list key, tags, because the element itself has no key.
        QTest::newRow("wrong type inside a record") << QByteArray(R"({"tag":{"id":"2"}})") << "id";
        QTest::newRow("object for a list") << QByteArray(R"({"tags":{}})") << "tags";
        QTest::newRow("scalar in a list of records") << QByteArray(R"({"tags":[{"id":1},5]})") << "tags";
        QTest::newRow("wrong type in a listed record")
            << QByteArray(R"({"tags":[{"label":true}]})") << "label";
    }
    void recordWrongTypeNamesTheKey()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        // parse must throw DecodeError. Reaching QFAIL means it returned normally, and any other
        // exception type escapes the catch.
        try {
            parse(text);
            QFAIL("no DecodeError");
        } catch (const DecodeError& error) {
            QCOMPARE(error.key(), key);
        }
    }

    void recordListFromJson()
    {
        const QJsonValue array = QJsonDocument::fromJson(R"([{"id":1},{"id":2,"label":"b"}])").array();
        const QList<Tag> tags = json::listFromJson<Tag>(array);
        QCOMPARE(tags.size(), 2);
        QCOMPARE(tags.at(1).label, std::optional<QString>(QStringLiteral("b")));
        // listFromJson requires an array and fromJsonValue requires an object; each given the
        // other kind throws DecodeError.
        QVERIFY_THROWS_EXCEPTION(DecodeError, json::listFromJson<Tag>(QJsonValue(QJsonObject())));
        QVERIFY_THROWS_EXCEPTION(DecodeError, json::fromJsonValue<Tag>(QJsonValue(QJsonArray())));
    }

    void recordToJson_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        // Absent scalars are written as null, while absent composites (tags and tag) are left out
        // entirely. Keys follow the fields() order, not the input order or alphabetical order.
        QTest::newRow("all absent: composites left out, other keys null")
            << QByteArray("{}") << QByteArray(R"({"title":null,"count":null,"active":null,"price":null})");
        QTest::newRow("all present, table order")
            << QByteArray(R"({"price":9.5,"tag":{"label":"b","id":2},"active":true,"tags":[{"id":1},{}],)"
                          R"("count":3,"title":"José"})")
            << QByteArray(
                   R"({"title":"José","count":3,"tags":[{"id":1,"label":null},{"id":null,"label":null}],)"
                   R"("active":true,"tag":{"id":2,"label":"b"},"price":9.5})");
        QTest::newRow("empty list is written")
            << QByteArray(R"({"tags":[]})")
            << QByteArray(R"({"title":null,"count":null,"tags":[],"active":null,"price":null})");
    }
    void recordToJson()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        const QByteArray written = parse(input).toJson();
        QCOMPARE(written, output);
        // Parsing the written text and writing it again must give the same bytes, so the output is
        // stable under a round trip.
        QCOMPARE(parse(written).toJson(), output);
    }

    // Holders take real-time tickers when no source is provided, and the provided one otherwise.
    void tickersTickAfterOneIntervalUntilStopped()
    {
        HolderRegistry registry;
        HolderRegistry::setCurrent(&registry);
        QObject owner;
        // No TickSource has been provided to the new registry yet, so this is the real-time
        // source. The ticker is parented to owner and stays inactive until started.
        Ticker* ticker = TickSource::current().createTicker(&owner);
        QCOMPARE(ticker->parent(), &owner);
        QVERIFY(!ticker->isActive());
        int ticks = 0;
        // The handler stops the ticker from inside its third tick.
        connect(ticker, &Ticker::ticked, this, [&] {
            if (++ticks == 3)
                ticker->stop();
        });
        QElapsedTimer clock;
        clock.start();
        ticker->start(std::chrono::milliseconds(20));
        QCOMPARE(ticker->interval(), std::chrono::milliseconds(20));
        QTRY_COMPARE(ticks, 3);
        // Three 20 ms intervals take 60 ms; the bound of 55 allows some timer slack while ruling
        // out a first tick at start.
        QVERIFY(clock.elapsed() >= 55);
        QVERIFY(!ticker->isActive());
        // Waiting three more intervals after stop shows that no further tick arrives.
        QTest::qWait(60);
        QCOMPARE(ticks, 3);

        TimerTickSource provided;
        // Once a source is provided, current() returns that instance rather than the real-time
        // default.
        registry.provide<TickSource>(&provided);
        QCOMPARE(&TickSource::current(), static_cast<TickSource*>(&provided));
        // Clears the current registry before the local one goes out of scope.
        HolderRegistry::setCurrent(nullptr);
    }
};

// QTEST_GUILESS_MAIN creates a core application without a GUI; the event loop still runs the
// timers the ticker test waits on.
QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
