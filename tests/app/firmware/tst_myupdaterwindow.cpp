/*
 * Runs the update dialog against a small HTTP server on the loopback address and compares its
 * labels, signal and result with expected texts. One server lives for the whole run; the version
 * address and the time limits belong to the dialog's class rather than to one dialog, so a test
 * that changes them has to see them put back. A typical test sets the server's reply, builds a
 * dialog for version 21.12.0 of the branch "newgen", and hands it to runUpdaterDialog with a
 * condition that tells when the check has ended. The last constructor argument selects a manual
 * check (false) or an automatic one (true), which closes unless there is a newer version.
 */
#include "app/firmware/myupdaterwindow.h"

#include "support/testmain.h"
#include "support/testports.h"
#include "support/testupdatecheck.h"
#include "support/testuserquestion.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QScopeGuard>
#include <QtTest>

namespace MyUpdaterWindowTest {

// JSON written with single quotes, so the tests read without escapes.
QByteArray json(const char* text)
{
    // Every single quote is replaced, so a value cannot hold an apostrophe. A quote inside a value
    // is written \\' in the source: the compiler leaves \', the replacement makes it \", and the
    // JSON parser reads one double quote. The row "hostile addresses" relies on this to get "><b>x
    // into an address, which is expected back as %22%3E%3Cb%3Ex.
    return QByteArray(text).replace('\'', '"');
}

// The label must exist: findChild gives null for an unknown object name and the result is used
// unchecked, so renaming a label in the dialog crashes the tests instead of failing a comparison.
QString text(const QDialog& dialog, const char* label)
{
    return dialog.findChild<QLabel*>(label)->text();
}

// A loopback address where nothing listens.
QUrl closedPortUrl()
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(testReservedLoopbackPort()).arg(TestUpdateServer::versionPath));
}

} // namespace MyUpdaterWindowTest

// Qt Test calls the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row, with init() and cleanup()
// around every row.
class TestMyUpdaterWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void form();
    void manual_data();
    void manual();
    void serverErrorInManualMode_data();
    void serverErrorInManualMode();
    void automatic_data();
    void automatic();
    void links_data();
    void links();
    void untrustedLinksNotFollowed();
    void hostileServer_data();
    void hostileServer();
    void automaticCheckPastItsDeadlineCloses();

private:
    // Shared by all tests, so its list of requests keeps growing; tests look at the last request
    // or at the difference from an earlier count.
    std::unique_ptr<TestUpdateServer> m_server;
    // Made anew for every test and data row, because it holds the driver that stands in for the
    // user in front of the Markdown viewer.
    std::unique_ptr<TestUserQuestion> m_answers;
    // Text of each Markdown viewer run, in order.
    QStringList m_viewed;
};

// The server has to exist before the first _data function runs, as those build their expected
// addresses from its port. That rules out init(), which Qt Test calls only after the table is
// filled.
void TestMyUpdaterWindow::initTestCase()
{
    m_server = std::make_unique<TestUpdateServer>();
    // QSignalSpy can record the argument of QNetworkAccessManager::finished only if its pointer
    // type is known to the meta-type system; links() depends on it.
    qRegisterMetaType<QNetworkReply*>();
}

void TestMyUpdaterWindow::cleanupTestCase()
{
    m_server.reset();
}

void TestMyUpdaterWindow::init()
{
    // Set again each time, since the closed-port and missing-document tests point this class-wide
    // address elsewhere and do not put it back themselves.
    MyUpdaterWindow::setVersionDocumentUrl(QUrl(m_server->url(TestUpdateServer::versionPath)));
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_viewed.clear();
    // The driver notes the rendered plain text, so a test can tell both whether a viewer came up
    // and what it showed. It appends to m_viewed, which is why the list is emptied for each row
    // first.
    m_answers->setDriver("MyMarkdownViewer", [this](QObject* viewer) {
        m_viewed << viewer->findChild<QTextEdit*>("textEdit")->toPlainText().trimmed();
        return 1;
    });
}

void TestMyUpdaterWindow::cleanup()
{
    m_answers.reset();
}

// Checks the dialog as built, without running it: the four labels must still be empty at this
// point.
void TestMyUpdaterWindow::form()
{
    m_server->serveDocument("21.12.1");
    MyUpdaterWindow dialog(nullptr, QVersionNumber(21, 12, 0), "newgen", false);
    QCOMPARE(dialog.objectName(), QStringLiteral("MyUpdaterWindow"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Search for update"));
    QCOMPARE(dialog.size(), QSize(380, 200));
    QVERIFY(!dialog.isSizeGripEnabled());
    for (const char* name : {"labelCurrentVersion", "labelLatestVersion", "labelNotification", "labelDownload"})
        QVERIFY2(MyUpdaterWindowTest::text(dialog, name).isEmpty(), name);
    for (const char* name : {"labelCurrentVersion", "labelLatestVersion"}) {
        auto* label = dialog.findChild<QLabel*>(name);
        QCOMPARE(label->textFormat(), Qt::RichText);
        // QLabel emits linkActivated only while it does not open links itself. The two version
        // labels need that signal, because the dialog decides which addresses it follows.
        QVERIFY(!label->openExternalLinks());
        QCOMPARE(label->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                                    | Qt::LinksAccessibleByKeyboard);
    }
    // This label does hand its link straight to the desktop, with no step in between to refuse it.
    // An address must therefore be checked before it is put into the text, which the foreign-link
    // rows of manual_data() cover.
    QVERIFY(dialog.findChild<QLabel*>("labelDownload")->openExternalLinks());
    QCOMPARE(dialog.findChild<QDialogButtonBox*>("buttonBox")->standardButtons(), QDialogButtonBox::Ok);
    QCOMPARE(dialog.findChild<QCheckBox*>("checkBox")->text(), QStringLiteral("Check for new version when starts"));
    // Both directions are tried, so the result does not depend on the state the check box starts
    // in.
    dialog.setAutoCheckUpdate(true);
    QVERIFY(dialog.getAutoCheckUpdate());
    QVERIFY(dialog.findChild<QCheckBox*>("checkBox")->isChecked());
    dialog.setAutoCheckUpdate(false);
    QVERIFY(!dialog.getAutoCheckUpdate());
}

void TestMyUpdaterWindow::manual_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<QString>("notification");
    // Just the address; manual() puts the sentence around it. Empty means the label has to stay
    // empty.
    QTest::addColumn<QString>("download");

    const QString log = m_server->url("/share/soft-ambervault/changelog-newgen.md");
    // The %1 stays in the string and is filled per row with the version served.
    const QString deb = m_server->url("/share/soft-ambervault/ambervault-%1.deb");
    QTest::newRow("newer") << m_server->document("21.12.1")
                           << QStringLiteral("<font color=green>21.12.1 <a href=\"%1\">(View changelog)</a></font>").arg(log)
                           << "<font color=green>There is a new version available.</font>" << deb.arg("21.12.1");
    QTest::newRow("same") << m_server->document("21.12.0")
                          << QStringLiteral("21.12.0 <a href=\"%1\">(View changelog)</a>").arg(log)
                          << "You are running the latest version." << deb.arg("21.12.0");
    // 21.11.5 is lower than 21.12.0 because the second number decides, although its last number is
    // higher. The offered package is still the one from the server.
    QTest::newRow("older") << m_server->document("21.11.5")
                           << QStringLiteral("21.11.5 <a href=\"%1\">(View changelog)</a>").arg(log)
                           << "You are running the latest version." << deb.arg("21.11.5");
    // The server's base address without a path, which replaces %1 in the rows below. QString::arg
    // fills all occurrences of the lowest-numbered marker and no others, so one call serves both
    // addresses of a document, and the %22 and %3E in an expected text survive although they look
    // like markers too.
    const QString station = m_server->url(QString());
    // Without a change log address the version stands alone, with no link. The space in the
    // package name must come out as %20.
    QTest::newRow("no changelog")
        << QString::fromUtf8(MyUpdaterWindowTest::json("{'newgen': {'linux': {'current': '21.12.1', 'url': '%1/share/a b.deb'}}}")).arg(station).toUtf8()
        << "<font color=green>21.12.1</font>"
        << "<font color=green>There is a new version available.</font>" << station + "/share/a%20b.deb";
    // The document is valid but has no entry for "newgen". That counts as nothing newer rather
    // than as an error, and leaves both the version and the download label empty.
    QTest::newRow("no branch") << QByteArray(MyUpdaterWindowTest::json("{'stable': {}}")) << QString() << "You are running the latest version."
                               << QString();
    // Quotes and markup in the addresses stay inside the attribute.
    QTest::newRow("hostile addresses")
        << QString::fromUtf8(MyUpdaterWindowTest::json("{'newgen': {'changelog': '%1/\\'><b>x', 'linux': {'current': '22', 'url': '%1/\\'><i>'}}}"))
               .arg(station).toUtf8()
        << QStringLiteral("<font color=green>22 <a href=\"%1/%22%3E%3Cb%3Ex\">(View changelog)</a></font>").arg(station)
        << "<font color=green>There is a new version available.</font>" << station + "/%22%3E%3Ci%3E";
    // Links elsewhere than on the update server are neither shown nor offered.
    QTest::newRow("foreign links")
        << QString::fromUtf8(MyUpdaterWindowTest::json("{'newgen': {'changelog': 'https://evil.example/log.md', 'linux': {'current': '22', 'url': 'file:///etc/passwd'}}}"))
               .toUtf8()
        << "<font color=green>22</font>" << "<font color=green>There is a new version available.</font>" << QString();
    // A matching host name is not enough: the first address has another port, the second another
    // scheme and no port. Both links are dropped, while the version number itself is still taken
    // from the document.
    QTest::newRow("another port of the same host")
        << QString::fromUtf8(MyUpdaterWindowTest::json("{'newgen': {'changelog': 'http://127.0.0.1:1/log.md', 'linux': {'current': '22', 'url': 'https://%1/a.deb'}}}"))
               .arg(TestHttpStation::host()).toUtf8()
        << "<font color=green>22</font>" << "<font color=green>There is a new version available.</font>" << QString();
}

void TestMyUpdaterWindow::manual()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, latest);
    QFETCH(QString, notification);
    QFETCH(QString, download);
    // Set before the dialog is built, so that the reply is in place whenever the request arrives.
    m_server->station.setReply(TestUpdateServer::versionPath, 200, document);

    MyUpdaterWindow dialog(nullptr, QVersionNumber(21, 12, 0), "newgen", false);
    QSignalSpy summaries(&dialog, &MyUpdaterWindow::newSummarizedInfo);
    // The notification is empty until the check has ended, so its first text marks the moment when
    // the other labels can be compared.
    const bool stayedOpen = runUpdaterDialog(dialog, [&]() { return !MyUpdaterWindowTest::text(dialog, "labelNotification").isEmpty(); });
    QVERIFY(stayedOpen);
    QCOMPARE(MyUpdaterWindowTest::text(dialog, "labelCurrentVersion"), QStringLiteral("21.12.0"));
    QCOMPARE(MyUpdaterWindowTest::text(dialog, "labelLatestVersion"), latest);
    QCOMPARE(MyUpdaterWindowTest::text(dialog, "labelNotification"), notification);
    QCOMPARE(MyUpdaterWindowTest::text(dialog, "labelDownload"),
             download.isEmpty() ? QString()
                                : QStringLiteral("You can download the latest version <a href=\"%1\">Here</a>").arg(download));
    // A manual check sends exactly one summary in every row, including those without a newer
    // version. An automatic check differs: see automatic().
    QCOMPARE(summaries.count(), 1);
    QVERIFY(summaries.at(0).at(0).toString().startsWith(QStringLiteral("A new version (")));
    // The version document is also the last thing asked for; showing a change log or package link
    // must not fetch it.
    QCOMPARE(m_server->station.requests().last().target, QByteArray(TestUpdateServer::versionPath));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestMyUpdaterWindow::serverErrorInManualMode_data()
{
    QTest::addColumn<bool>("unreachable");
    QTest::addColumn<QString>("error");
    // The texts are fragments of the network error, matched with contains() because the full
    // message may also carry the address.
    QTest::newRow("unreachable") << true << "Connection refused";
    QTest::newRow("not found") << false << "server replied: X";
}

void TestMyUpdaterWindow::serverErrorInManualMode()
{
    QFETCH(bool, unreachable);
    QFETCH(QString, error);
    // The second address is on the running server, at a path for which this test sets no reply.
    MyUpdaterWindow::setVersionDocumentUrl(unreachable ? MyUpdaterWindowTest::closedPortUrl()
                                                       : QUrl(m_server->url("/share/none/ambervault-version.json")));

    MyUpdaterWindow dialog(nullptr, QVersionNumber(21, 12, 0), "newgen", false);
    QVERIFY(runUpdaterDialog(dialog, [&]() { return !MyUpdaterWindowTest::text(dialog, "labelNotification").isEmpty(); }));
    const QString notification = MyUpdaterWindowTest::text(dialog, "labelNotification");
    QVERIFY2(notification.startsWith("<font color=red>") && notification.endsWith("</font>"), qPrintable(notification));
    QVERIFY2(notification.contains(error), qPrintable(notification));
    QCOMPARE(MyUpdaterWindowTest::text(dialog, "labelCurrentVersion"), QStringLiteral("21.12.0"));
    // A failed check must not leave a version or a download link beside the red message. The
    // current version is shown all the same, as it does not come from the server.
    QCOMPARE(MyUpdaterWindowTest::text(dialog, "labelLatestVersion"), QString());
    QCOMPARE(MyUpdaterWindowTest::text(dialog, "labelDownload"), QString());
}

void TestMyUpdaterWindow::automatic_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("newer stays") << 200 << m_server->document("21.12.1") << true;
    QTest::newRow("same closes") << 200 << m_server->document("21.12.0") << false;
    QTest::newRow("older closes") << 200 << m_server->document("21.11.5") << false;
    // QVersionNumber ranks 21.12 below 21.12.0, since a missing number is not the same as a zero.
    // Either way it is not newer, so the dialog closes.
    QTest::newRow("shorter closes") << 200 << m_server->document("21.12") << false;
    QTest::newRow("not JSON closes") << 200 << QByteArray("<html></html>") << false;
    // The body names a newer version on purpose: the HTTP status has to win over a readable
    // document.
    QTest::newRow("HTTP error closes") << 500 << m_server->document("22.0.0") << false;
    // Status 0 is no HTTP status but the mark by which automatic() picks the closed port.
    QTest::newRow("unreachable closes") << 0 << QByteArray() << false;
}

void TestMyUpdaterWindow::automatic()
{
    QFETCH(int, status);
    QFETCH(QByteArray, document);
    QFETCH(bool, staysOpen);
    if (status == 0)
        MyUpdaterWindow::setVersionDocumentUrl(MyUpdaterWindowTest::closedPortUrl());
    else
        m_server->station.setReply(TestUpdateServer::versionPath, status, document);

    MyUpdaterWindow dialog(nullptr, QVersionNumber(21, 12, 0), "newgen", true);
    QSignalSpy summaries(&dialog, &MyUpdaterWindow::newSummarizedInfo);
    // Closing by itself must not take the safety time-out: the wait, one
    // only a hang reaches, stays below the transfer time-out.
    QElapsedTimer clock;
    clock.start();
    // The product is taken before the division: a time-out of 3000 ms gives a wait of 2000 ms,
    // while 2 / 3 in integers would give 0.
    const bool stayedOpen = runUpdaterDialog(
        dialog, [&]() { return !MyUpdaterWindowTest::text(dialog, "labelNotification").isEmpty(); }, {},
        MyUpdaterWindow::transferTimeoutMs() * 2 / 3);
    QCOMPARE(stayedOpen, staysOpen);
    // The signal tells the rest of the program about an update, so a check that closes by itself
    // must not send it, not even after an error.
    QCOMPARE(summaries.count(), staysOpen ? 1 : 0);
    if (staysOpen) {
        QCOMPARE(summaries.at(0).at(0).toString(),
                 QStringLiteral("A new version (21.12.1) is available here (%1).")
                     .arg(m_server->url("/share/soft-ambervault/ambervault-21.12.1.deb")));
        // The space after the number matters: without it 21.12.10 would match as well.
        QVERIFY(MyUpdaterWindowTest::text(dialog, "labelLatestVersion").startsWith("<font color=green>21.12.1 "));
    } else {
        // Shows that the dialog closed on the reply or error itself and did not sit out the
        // transfer time-out. The empty labels and the Rejected result then show that it left
        // without a message.
        QVERIFY2(clock.elapsed() < TestMain::scaledMs(MyUpdaterWindow::transferTimeoutMs()),
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(MyUpdaterWindowTest::text(dialog, "labelNotification"), QString());
        QCOMPARE(MyUpdaterWindowTest::text(dialog, "labelDownload"), QString());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
}

void TestMyUpdaterWindow::links_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    // One entry per viewer expected. The text is the rendered one: "# Changes" and "- faster
    // *scan*" lose their marks and become the two lines "Changes" and "faster scan".
    QTest::addColumn<QStringList>("viewed");
    QTest::addColumn<QString>("latest");

    const QString log = m_server->url("/share/soft-ambervault/changelog-newgen.md");
    const QString shown = QStringLiteral("<font color=green>21.12.1 <a href=\"%1\">(View changelog)</a></font>").arg(log);
    QTest::newRow("markdown change log") << "/share/soft-ambervault/changelog-newgen.md"
                                         << QByteArray("# Changes\n\n- faster *scan*\n") << QStringList{"Changes\nfaster scan"}
                                         << shown;
    // A link never replaces the verdict, even to another version document.
    QTest::newRow("another version document")
        << "/share/other.json" << QByteArray(MyUpdaterWindowTest::json("{'newgen': {'linux': {'current': '21.12.5'}}}")) << QStringList()
        << shown;
    // The body would pass as Markdown, so it is the address without the .md ending that keeps the
    // viewer away.
    QTest::newRow("other file shows nothing") << "/share/notes.txt" << QByteArray("# not shown") << QStringList() << shown;
    QTest::newRow("missing markdown shows nothing") << "/share/missing.md" << QByteArray() << QStringList() << shown;
}

void TestMyUpdaterWindow::links()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, viewed);
    QFETCH(QString, latest);
    m_server->serveDocument("21.12.1");
    // An empty body stands for a missing file: no reply is set and the request ends in an error.
    if (!body.isEmpty())
        m_server->station.setReply(path.toUtf8(), 200, body);

    MyUpdaterWindow dialog(nullptr, QVersionNumber(21, 12, 0), "newgen", false);
    // Counts the replies that reach the dialog's own network manager: the first is the version
    // document, the second the link. The spy must be attached before the dialog runs, or the first
    // could be missed.
    QSignalSpy replies(dialog.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished);
    QVERIFY(runUpdaterDialog(dialog, [&]() { return replies.count() == 1; }, [&]() {
        // Emitting the signal takes the place of a mouse click. The wait for the second reply
        // belongs inside this callback, while the dialog is still running. A QVERIFY that fails
        // here leaves only the lambda; the failure is recorded, but the comparisons below still
        // run.
        emit dialog.findChild<QLabel*>("labelLatestVersion")->linkActivated(m_server->url(path));
        QVERIFY(TestMain::waitFor([&]() { return replies.count() == 2; }, TestMain::scaledMs(20000)));
    }));
    QCOMPARE(m_viewed, viewed);
    QCOMPARE(MyUpdaterWindowTest::text(dialog, "labelLatestVersion"), latest);
}

// The targets really exist, a local file and a document on the server, so a link followed by
// mistake would have something to show or would add a request.
void TestMyUpdaterWindow::untrustedLinksNotFollowed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("readme.md");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# Read me\n\nlocal *notes*\n");
    file.close();
    m_server->serveDocument("21.12.1");
    m_server->station.setReply("/share/notes.md", 200, "# Notes\n");
    // Earlier tests have already left requests on the shared server, so only the growth from here
    // on counts.
    const int requests = m_server->station.requests().size();

    MyUpdaterWindow dialog(nullptr, QVersionNumber(21, 12, 0), "newgen", false);
    // A bare path, a file address, a foreign host, and three that lead to the test server's own
    // port but differ from its address in the scheme, the user name or the spelling of the host.
    const QStringList links{path,
                            QUrl::fromLocalFile(path).toString(),
                            QStringLiteral("https://evil.example/changelog.md"),
                            QStringLiteral("ftp://%1:%2/share/notes.md").arg(TestHttpStation::host()).arg(m_server->station.port()),
                            QStringLiteral("http://user@%1:%2/share/notes.md").arg(TestHttpStation::host()).arg(m_server->station.port()),
                            QStringLiteral("http://localhost:%1/share/notes.md").arg(m_server->station.port())};
    // One expected warning per link, six in all. Qt Test fails the test if an announced message
    // does not come, so this also proves that each link was refused and not silently lost.
    for (int i = 0; i < links.size(); ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Update check: link not followed: "));
    runUpdaterDialog(dialog, [&]() { return !MyUpdaterWindowTest::text(dialog, "labelNotification").isEmpty(); }, [&]() {
        // Uses the label of the current version, whereas links() uses the one of the latest
        // version, so both are shown to be connected.
        for (const QString& link : links)
            emit dialog.findChild<QLabel*>("labelCurrentVersion")->linkActivated(link);
    });
    QVERIFY(m_viewed.isEmpty());
    // Only the version document was asked for.
    QCOMPARE(m_server->station.requests().size(), requests + 1);
}

void TestMyUpdaterWindow::hostileServer_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("transferTimeoutMs");
    // Limit for the whole check, however steadily bytes arrive. The message gives it in seconds,
    // so 1000 ms reads as "1 seconds".
    QTest::addColumn<int>("deadlineMs");
    QTest::addColumn<QString>("notification"); // empty: any red text
    // The bytes the server may have handed over when the check ended; 0: no bound.
    QTest::addColumn<qint64>("pouredBound");
    const QString tooLarge = QStringLiteral("<font color=red>The reply of the update server is larger than %1 bytes.</font>")
                                 .arg(MyUpdaterWindow::MaxReplyBytes);
    // An endless reply is cut at the cap, long before a transfer time-out
    // that only a missing cap reaches (a busy machine may pause the reads
    // for some hundred milliseconds), and before the server's endless output
    // is read far past the cap (what the sockets' buffers hold aside); a
    // silent server at the transfer time-out.
    QTest::newRow("endless reply") << int(TestHttpStation::EndlessBody) << 5000 << 8000 << tooLarge
                                   << qint64(32 * MyUpdaterWindow::MaxReplyBytes);
    // The 300 ms without any data run out long before the 8000 ms deadline, so the transfer
    // time-out is what ends this row. Its wording is left open.
    QTest::newRow("silent server") << int(TestHttpStation::Silent) << 300 << 8000 << QString() << qint64(0);
    // A byte every 50 ms is never silent for 2 s: only the deadline ends it.
    QTest::newRow("trickling server")
        << int(TestHttpStation::Trickle) << 2000 << 1000
        << QStringLiteral("<font color=red>The update server did not send its reply within 1 seconds.</font>")
        << qint64(0);
}

void TestMyUpdaterWindow::hostileServer()
{
    QFETCH(int, behaviour);
    QFETCH(int, transferTimeoutMs);
    QFETCH(int, deadlineMs);
    QFETCH(QString, notification);
    QFETCH(qint64, pouredBound);
    // Both limits are class-wide and are set before the dialog is built.
    MyUpdaterWindow::setTransferTimeoutMs(transferTimeoutMs);
    MyUpdaterWindow::setCheckDeadlineMs(deadlineMs);
    m_server->station.setTricklePeriodMs(50);
    m_server->station.setBehaviour(TestUpdateServer::versionPath, TestHttpStation::Behaviour(behaviour));
    // Runs on every way out, also when a QVERIFY returns early; otherwise the short limits and the
    // odd server behaviour would leak into later tests. The dialog is declared after the guard and
    // so is destroyed before the values are restored.
    const auto restore = qScopeGuard([this] {
        MyUpdaterWindow::setTransferTimeoutMs(MyUpdaterWindow::DefaultTransferTimeoutMs);
        MyUpdaterWindow::setCheckDeadlineMs(MyUpdaterWindow::DefaultCheckDeadlineMs);
        m_server->station.setBehaviour(TestUpdateServer::versionPath, TestHttpStation::Answer);
    });
    MyUpdaterWindow dialog(nullptr, QVersionNumber(21, 12, 0), "newgen", false);
    // The wait of 10000 ms is longer than the largest deadline in the table, 8000 ms, so the
    // dialog's own limits get to act first.
    const bool stayedOpen = runUpdaterDialog(
        dialog, [&]() { return !MyUpdaterWindowTest::text(dialog, "labelNotification").isEmpty(); }, {}, 10000);
    QVERIFY(stayedOpen);
    const QString shown = MyUpdaterWindowTest::text(dialog, "labelNotification");
    QVERIFY2(shown.startsWith("<font color=red>"), qPrintable(shown));
    // Whatever part of a reply came in before the cut must not be shown as a version.
    QVERIFY(MyUpdaterWindowTest::text(dialog, "labelLatestVersion").isEmpty());
    if (!notification.isEmpty())
        QCOMPARE(shown, notification);
    if (pouredBound > 0)
        QVERIFY2(m_server->station.bytesSent() < pouredBound, qPrintable(QString::number(m_server->station.bytesSent())));
}

// A check at start-up that passes its deadline closes without a word.
void TestMyUpdaterWindow::automaticCheckPastItsDeadlineCloses()
{
    // With a byte every 50 ms the 2000 ms without data never pass, so the 500 ms deadline is the
    // limit that ends the check.
    MyUpdaterWindow::setTransferTimeoutMs(2000);
    MyUpdaterWindow::setCheckDeadlineMs(500);
    m_server->station.setTricklePeriodMs(50);
    m_server->station.setBehaviour(TestUpdateServer::versionPath, TestHttpStation::Trickle);
    const auto restore = qScopeGuard([this] {
        MyUpdaterWindow::setTransferTimeoutMs(MyUpdaterWindow::DefaultTransferTimeoutMs);
        MyUpdaterWindow::setCheckDeadlineMs(MyUpdaterWindow::DefaultCheckDeadlineMs);
        m_server->station.setBehaviour(TestUpdateServer::versionPath, TestHttpStation::Answer);
    });
    MyUpdaterWindow dialog(nullptr, QVersionNumber(21, 12, 0), "newgen", true);
    QSignalSpy summaries(&dialog, &MyUpdaterWindow::newSummarizedInfo);
    // The condition never holds, so nothing here reports the check as ended and closing is left to
    // the dialog. The wait of 8000 ms is sixteen times the deadline.
    QVERIFY(!runUpdaterDialog(dialog, [] { return false; }, {}, 8000));
    QCOMPARE(summaries.count(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The moc output has to be included below because the Q_OBJECT class is defined in a source file,
// not in a header.
AMBERVAULT_TEST_WIDGETS(TestMyUpdaterWindow)
#include "tst_myupdaterwindow.moc"
