/*
 * Takes an in-memory keyring through writes, reads and deletes and checks the result each callback
 * reports. The results are looked at right after each call with no event loop in between, so the
 * tests rely on callbacks running before the call returns. One test leads a single key through
 * missing, stored, overwritten and deleted; the other makes the keyring unavailable and checks
 * that refused calls left its content alone.
 */
#include "core/foundation/mymemorykeyring.h"
#include "support/testmain.h"

#include <QtTest>

// The keyring kept in memory: what the tests of the credential handling
// stand on, so it must answer as the desktop keyring does.
class TestMyMemoryKeyring : public QObject
{
    Q_OBJECT

private slots:
    void writeReadDelete();
    void unavailableChangesNothing();
};

void TestMyMemoryKeyring::writeReadDelete()
{
    MyMemoryKeyring keyring;
    QList<MyKeyring::Result> results;
    // Starts non-empty, so the later comparison with an empty string shows that a failed read
    // hands over an empty value.
    QString secret = QStringLiteral("untouched");
    const auto read = [&](const QString& key) {
        keyring.readSecret(key, [&](MyKeyring::Result result, const QString& value) {
            results.append(result);
            secret = value;
        });
    };

    read(QStringLiteral("a"));
    // Taking the result out empties the list after each step, so the isEmpty check at the end also
    // catches a callback that ran twice.
    QCOMPARE(results.takeLast(), MyKeyring::ResultNotFound);
    QCOMPARE(secret, QString());

    keyring.writeSecret(QStringLiteral("a"), QStringLiteral("p@ss:w/rd"),
                        [&](MyKeyring::Result result) { results.append(result); });
    QCOMPARE(results.takeLast(), MyKeyring::ResultOk);
    // No callback is passed here: it is optional. The value is replaced under the same key, hence
    // a count of 1 below.
    keyring.writeSecret(QStringLiteral("a"), QStringLiteral("second"));
    read(QStringLiteral("a"));
    QCOMPARE(results.takeLast(), MyKeyring::ResultOk);
    QCOMPARE(secret, QStringLiteral("second"));
    QCOMPARE(keyring.count(), 1);

    keyring.deleteSecret(QStringLiteral("a"), [&](MyKeyring::Result result) { results.append(result); });
    QCOMPARE(results.takeLast(), MyKeyring::ResultOk);
    // Removing again is no error.
    keyring.deleteSecret(QStringLiteral("a"), [&](MyKeyring::Result result) { results.append(result); });
    QCOMPARE(results.takeLast(), MyKeyring::ResultOk);
    read(QStringLiteral("a"));
    QCOMPARE(results.takeLast(), MyKeyring::ResultNotFound);
    QVERIFY(results.isEmpty());
}

void TestMyMemoryKeyring::unavailableChangesNothing()
{
    MyMemoryKeyring keyring;
    keyring.writeSecret(QStringLiteral("kept"), QStringLiteral("secret"));
    keyring.setAvailable(false);

    QList<MyKeyring::Result> results;
    keyring.writeSecret(QStringLiteral("new"), QStringLiteral("x"),
                        [&](MyKeyring::Result result) { results.append(result); });
    keyring.deleteSecret(QStringLiteral("kept"), [&](MyKeyring::Result result) { results.append(result); });
    QString secret = QStringLiteral("untouched");
    keyring.readSecret(QStringLiteral("kept"), [&](MyKeyring::Result result, const QString& value) {
        results.append(result);
        secret = value;
    });
    QCOMPARE(results, (QList<MyKeyring::Result>{MyKeyring::ResultUnavailable, MyKeyring::ResultUnavailable,
                                                MyKeyring::ResultUnavailable}));
    QCOMPARE(secret, QString());

    // Made available again first, so that the content is looked at in the normal state.
    keyring.setAvailable(true);
    QVERIFY(keyring.contains(QStringLiteral("kept")));
    QVERIFY(!keyring.contains(QStringLiteral("new")));
}

AMBERVAULT_TEST_APPLESS(TestMyMemoryKeyring)
#include "tst_mymemorykeyring.moc"
