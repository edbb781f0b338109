/*
 * Feeds update documents to the model and checks the version, the two addresses and the message it
 * draws from them. A document maps a branch to a changelog address and to one entry per platform,
 * each with its current version and download address. The model is built with the running version,
 * then parseJson picks the entry by branch and platform and fills the placeholders in the
 * addresses. Missing, mistyped or broken input must leave the fields empty and report the running
 * version as the latest.
 */
#include "core/firmware/myupdatermodel.h"
#include "support/testmain.h"

#include <QtTest>

namespace MyUpdaterModelTest {

// JSON written with single quotes, so the tests read without escapes.
QByteArray json(const char* text)
{
    // Replaces every single quote, so a text passed here cannot hold an apostrophe of its own.
    return QByteArray(text).replace('\'', '"');
}

const QString newer = QStringLiteral("<font color=green>There is a new version available.</font>");
const QString latest = QStringLiteral("You are running the latest version.");

// Three entries with different versions: newgen/linux takes the arguments, newgen/windows has
// 99.0.0 and stable/linux has 30.1. A wrong choice of branch or platform therefore shows in the
// version. The addresses are added as they stand, without the exchange of quotes.
QByteArray document(const QByteArray& current, const QByteArray& url = "https://dl.example/av-%%VERSION%%.deb",
                    const QByteArray& changelog = "https://dl.example/%%BRANCH%%/changelog.md")
{
    return json("{'newgen': {'changelog': '") + changelog + json("', 'linux': {'current': '") + current
           + json("', 'url': '") + url + json("'}, 'windows': {'current': '99.0.0'}}, 'stable': {'linux': {'current': '30.1'}}}");
}

} // namespace MyUpdaterModelTest

class TestMyUpdaterModel : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        using MyUpdaterModelTest::document;
        using MyUpdaterModelTest::latest;
        using MyUpdaterModelTest::newer;
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("latestVersion");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("changelog");
        QTest::addColumn<QString>("message");

        const QString log = QStringLiteral("https://dl.example/newgen/changelog.md");
        // The rows are measured against the running version 21.12.0, which parse() gives the
        // model.
        QTest::newRow("newer patch") << document("21.12.1") << "21.12.1" << "https://dl.example/av-21.12.1.deb" << log
                                     << newer;
        QTest::newRow("same") << document("21.12.0") << "21.12.0" << "https://dl.example/av-21.12.0.deb" << log
                              << latest;
        QTest::newRow("older") << document("21.11.5") << "21.11.5" << "https://dl.example/av-21.11.5.deb" << log
                               << latest;
        // QVersionNumber orders 21.12 before 21.12.0, as the shorter of two versions with equal
        // leading parts is the lesser.
        QTest::newRow("prefix is older") << document("21.12") << "21.12" << "https://dl.example/av-21.12.deb" << log
                                         << latest;
        QTest::newRow("newer major") << document("22") << "22" << "https://dl.example/av-22.deb" << log << newer;
        // As text "21.100.0" sorts before "21.12.0"; as numbers 100 is greater than 12, so this is
        // an update.
        QTest::newRow("numbers not text") << document("21.100.0") << "21.100.0" << "https://dl.example/av-21.100.0.deb"
                                          << log << newer;
        // The suffix "-rc2" is dropped, and the address is filled with the parsed 21.12.1, not
        // with the text of the document.
        QTest::newRow("only leading numbers count")
            << document("21.12.1-rc2") << "21.12.1" << "https://dl.example/av-21.12.1.deb" << log << newer;
        QTest::newRow("placeholders twice")
            << document("21.12.1", "https://dl.example/%%VERSION%%/av-%%VERSION%%.deb",
                        "https://dl.example/%%BRANCH%%/log-%%BRANCH%%.md")
            << "21.12.1" << "https://dl.example/21.12.1/av-21.12.1.deb" << "https://dl.example/newgen/log-newgen.md"
            << newer;
        QTest::newRow("no changelog")
            << QByteArray(MyUpdaterModelTest::json("{'newgen': {'linux': {'current': '21.12.1', 'url': 'https://dl.example/a'}}}")) << "21.12.1"
            << "https://dl.example/a" << QString() << newer;
        // With no version found there is nothing newer, so the message is the same as for an
        // up-to-date program.
        QTest::newRow("no branch") << QByteArray(MyUpdaterModelTest::json("{'stable': {'linux': {'current': '30.1'}}}")) << QString()
                                   << QString() << QString() << latest;
        // The changelog belongs to the branch, so it is read even when the platform has no entry.
        QTest::newRow("no platform")
            << QByteArray(MyUpdaterModelTest::json("{'newgen': {'changelog': 'https://dl.example/c.md', 'windows': {'current': '30.1'}}}"))
            << QString() << QString() << "https://dl.example/c.md" << latest;
        // A value of another type counts as missing: the number 22.1 is not turned into a version,
        // although it would be newer.
        QTest::newRow("values of other types")
            << QByteArray(MyUpdaterModelTest::json("{'newgen': {'changelog': 7, 'linux': {'current': 22.1, 'url': ['x']}}}")) << QString()
            << QString() << QString() << latest;
        QTest::newRow("branch not an object") << QByteArray(MyUpdaterModelTest::json("{'newgen': '21.12.1'}")) << QString() << QString()
                                              << QString() << latest;
        QTest::newRow("root an array") << QByteArray(MyUpdaterModelTest::json("[{'newgen': {}}]")) << QString() << QString() << QString()
                                       << latest;
        QTest::newRow("invalid JSON") << QByteArray("<html>502 Bad Gateway</html>") << QString() << QString()
                                      << QString() << latest;
        QTest::newRow("empty") << QByteArray() << QString() << QString() << QString() << latest;
    }

    void parse()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, latestVersion);
        QFETCH(QString, url);
        QFETCH(QString, changelog);
        QFETCH(QString, message);

        MyUpdaterModel model(QVersionNumber(21, 12, 0));
        model.parseJson(json, QStringLiteral("newgen"), QStringLiteral("linux"));
        QCOMPARE(model.getCurrentVersionNumber(), QVersionNumber(21, 12, 0));
        // A null version gives an empty text, which QCOMPARE takes as equal to the null QString of
        // the failing rows.
        QCOMPARE(model.getLatestVersionNumber().toString(), latestVersion);
        QCOMPARE(model.getLatestVersionUrl().toString(), url);
        QCOMPARE(model.getChangelogUrl().toString(), changelog);
        QCOMPARE(model.getExtraMessage(), message);
    }

    void branchAndPlatformChooseTheEntry()
    {
        MyUpdaterModel model(QVersionNumber(21, 12, 0));
        model.parseJson(MyUpdaterModelTest::document("21.12.1"), QStringLiteral("stable"), QStringLiteral("linux"));
        QCOMPARE(model.getLatestVersionNumber(), QVersionNumber(30, 1));
        // The same model is parsed again, so the second result must replace the 30.1 of the first.
        // This platform has no address of its own, but the changelog of its branch is still filled
        // in.
        model.parseJson(MyUpdaterModelTest::document("21.12.1"), QStringLiteral("newgen"), QStringLiteral("windows"));
        QCOMPARE(model.getLatestVersionNumber(), QVersionNumber(99, 0, 0));
        QCOMPARE(model.getChangelogUrl().toString(), QStringLiteral("https://dl.example/newgen/changelog.md"));
    }
};

AMBERVAULT_TEST_APPLESS(TestMyUpdaterModel)
#include "tst_myupdatermodel.moc"
