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
