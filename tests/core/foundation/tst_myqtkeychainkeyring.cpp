#include "core/foundation/myqtkeychainkeyring.h"
#include "support/testmain.h"

#include <QtTest>

// The desktop keyring when no keyring can be reached: every call answers
// once, later, from the event loop, with a failure and no secret.
class TestMyQtKeychainKeyring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unreachableKeyring();
    void noSessionBus_data();
    void noSessionBus();
    void keyringGoneAnswersWaitingCalls();
};

void TestMyQtKeychainKeyring::initTestCase()
{
    // A session bus that does not exist: no test ever touches the desktop's keyring.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/ambervault-test-bus");
}

void TestMyQtKeychainKeyring::unreachableKeyring()
{
    MyQtKeychainKeyring keyring;
    QCOMPARE(keyring.getService(), QStringLiteral("Ambervault"));
    QCOMPARE(MyQtKeychainKeyring(QStringLiteral("Other")).getService(), QStringLiteral("Other"));

    QList<MyKeyring::Result> results;
    QString secret = QStringLiteral("untouched");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Keyring: could not store")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Keyring: could not read")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Keyring: could not remove")));
    keyring.writeSecret(QStringLiteral("master-54000001-lan"), QStringLiteral("pw"),
                        [&results](MyKeyring::Result result) { results.append(result); });
    keyring.readSecret(QStringLiteral("master-54000001-lan"), [&](MyKeyring::Result result, const QString& value) {
        results.append(result);
        secret = value;
    });
    keyring.deleteSecret(QStringLiteral("master-54000001-lan"),
                         [&results](MyKeyring::Result result) { results.append(result); });
    QVERIFY(results.isEmpty());
    QTRY_COMPARE(results.size(), 3);
    for (const MyKeyring::Result result : results)
        QVERIFY(result == MyKeyring::ResultFailed || result == MyKeyring::ResultUnavailable);
    QCOMPARE(secret, QString());
    // Each callback came once.
    QTest::qWait(50);
    QCOMPARE(results.size(), 3);
}

void TestMyQtKeychainKeyring::noSessionBus_data()
{
    QTest::addColumn<QString>("first");

    QTest::newRow("store first") << "store";
    QTest::newRow("read first") << "read";
    QTest::newRow("remove first") << "remove";
}

// The usual case on a server: no session bus at all. The keyring service
// answers with an unknown error, which must count as "unavailable" so that
// the caller keeps the secret elsewhere; so do the calls after it.
void TestMyQtKeychainKeyring::noSessionBus()
{
    QFETCH(QString, first);

    const QByteArray kept = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    MyQtKeychainKeyring keyring(QStringLiteral("AmbervaultTestNoBus"));
    QList<MyKeyring::Result> results;
    const auto call = [&](const QString& action) {
        const QString key = QStringLiteral("master-54000001-lan");
        if (action == QLatin1String("store"))
            keyring.writeSecret(key, QStringLiteral("pw"), [&results](MyKeyring::Result result) { results.append(result); });
        else if (action == QLatin1String("read"))
            keyring.readSecret(key, [&results](MyKeyring::Result result, const QString&) { results.append(result); });
        else
            keyring.deleteSecret(key, [&results](MyKeyring::Result result) { results.append(result); });
    };
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Keyring: ")));
    call(first);
    QTRY_COMPARE(results.size(), 1);
    const QStringList later{QStringLiteral("store"), QStringLiteral("read"), QStringLiteral("remove")};
    for (const QString& action : later)
        call(action);
    QTRY_COMPARE(results.size(), 4);
    qputenv("DBUS_SESSION_BUS_ADDRESS", kept);
    QCOMPARE(results, QList<MyKeyring::Result>({MyKeyring::ResultUnavailable, MyKeyring::ResultUnavailable,
                                                MyKeyring::ResultUnavailable, MyKeyring::ResultUnavailable}));
}

void TestMyQtKeychainKeyring::keyringGoneAnswersWaitingCalls()
{
    // Its jobs died with it and their callers waited for ever.
    QList<MyKeyring::Result> results;
    QString secret = QStringLiteral("untouched");
    {
        MyQtKeychainKeyring keyring;
        keyring.writeSecret(QStringLiteral("k"), QStringLiteral("pw"),
                            [&results](MyKeyring::Result result) { results.append(result); });
        keyring.readSecret(QStringLiteral("k"), [&](MyKeyring::Result result, const QString& value) {
            results.append(result);
            secret = value;
        });
        keyring.deleteSecret(QStringLiteral("k"), [&results](MyKeyring::Result result) { results.append(result); });
        QVERIFY(results.isEmpty());
    }
    QCOMPARE(results, QList<MyKeyring::Result>({MyKeyring::ResultUnavailable, MyKeyring::ResultUnavailable,
                                                MyKeyring::ResultUnavailable}));
    QCOMPARE(secret, QString());
    // Once each, never again from the event loop.
    QTest::qWait(50);
    QCOMPARE(results.size(), 3);
}

AMBERVAULT_TEST_GUILESS(TestMyQtKeychainKeyring)
#include "tst_myqtkeychainkeyring.moc"
