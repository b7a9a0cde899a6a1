#include "secret_files.h"
#include "support/log_capture.h"

#include "platform/keychain_credential_store.h"

#include <QtTest>

// Runs against a real Secret Service: a private D-Bus session with an unlocked keyring.
class TestCredentials : public QObject {
    Q_OBJECT
private slots:
    void writeReadOverwriteDelete();
    void noSecretInPlainFiles();

private:
    KeychainCredentialStore m_store{QStringLiteral("Quorvia Student Tests")};
};

void TestCredentials::writeReadOverwriteDelete()
{
    LogCapture log;
    const QString key = QStringLiteral("pass");
    const QString first = QStringLiteral("pässwörd ₹");
    const QString second = QStringLiteral("zweites ₹ passwort");

    QVERIFY(QCoro::waitFor(m_store.write(key, first)));
    QCOMPARE(QCoro::waitFor(m_store.read(key)), std::optional<QString>(first));

    QVERIFY(QCoro::waitFor(m_store.write(key, second)));
    QCOMPARE(QCoro::waitFor(m_store.read(key)), std::optional<QString>(second));
    // Entries are kept apart by their key.
    QCOMPARE(QCoro::waitFor(m_store.read(QStringLiteral("api_token"))), std::nullopt);

    QVERIFY(QCoro::waitFor(m_store.remove(key)));
    QCOMPARE(QCoro::waitFor(m_store.read(key)), std::nullopt);
    QVERIFY(QCoro::waitFor(m_store.remove(key))); // deleting a missing entry still succeeds

    QVERIFY(!log.joined().contains(first));
    QVERIFY(!log.joined().contains(second));
}

void TestCredentials::noSecretInPlainFiles()
{
    const QString password = QStringLiteral("plain-file-probe-pässwörd-31c7");
    const QString token = QStringLiteral("plain-file-probe-token-8e2d");
    QVERIFY(QCoro::waitFor(m_store.write(QStringLiteral("pass"), password)));
    QVERIFY(QCoro::waitFor(m_store.write(QStringLiteral("api_token"), token)));
    QCOMPARE(QCoro::waitFor(m_store.read(QStringLiteral("api_token"))), std::optional<QString>(token));

    QCOMPARE(filesHoldingSecret(userFolders(), password), QStringList());
    QCOMPARE(filesHoldingSecret(userFolders(), token), QStringList());

    QVERIFY(QCoro::waitFor(m_store.remove(QStringLiteral("pass"))));
    QVERIFY(QCoro::waitFor(m_store.remove(QStringLiteral("api_token"))));
}

QTEST_GUILESS_MAIN(TestCredentials)
#include "tst_credentials.moc"
