/*
 * Checks how document ids become file paths and how those paths are opened or reported as missing,
 * using a small docs folder written beside the test program. initTestCase writes that folder with
 * its doclist.ini and routes file URLs to a recorder, so no viewer starts. The openDoc and
 * actionSlot rows look at two results together: the URLs that reached the recorder and the boxes
 * that TestUserQuestion caught. The recorder is shared by the rows, so init empties it before each
 * of them, and cleanupTestCase withdraws the handler and removes the folder.
 */
#include "gui/widgets/mydocshelper.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace DocsHelperTest {

// Stands for the desktop: records the URLs it is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by the name given in initTestCase, so it has to remain a slot
    // called open that takes one QUrl.
    void open(const QUrl& url) { opened << url; }
};

// One box naming the missing document when one is expected, none otherwise.
void checkMissingBox(const TestUserQuestion& boxes, const QString& missing)
{
    if (missing.isEmpty()) {
        QVERIFY(boxes.asked.isEmpty());
        return;
    }
    // The count is compared first because a failure returns here, before first() could read an
    // empty list.
    QCOMPARE(boxes.asked.size(), 1);
    QCOMPARE(boxes.asked.first().title, QStringLiteral("Help"));
    // Only the start of the text and the missing name are fixed, so the wording between and after
    // them may change. On failure the whole text is printed.
    QVERIFY2(boxes.asked.first().text.startsWith(QStringLiteral("The help document \""))
                 && boxes.asked.first().text.contains(missing),
             qPrintable(boxes.asked.first().text));
}

void writeFile(const QString& path, const QByteArray& content)
{
    // The folder must exist already, since QFile creates none. The file is closed when it goes out
    // of scope, so the content is on disk once the function returns.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace DocsHelperTest

// The documents folder is fixed beside the program, so the test fills the one
// beside the test executable and removes it afterwards.
class TestMyDocsHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void validateDocId_data();
    void validateDocId();
    void fileName_data();
    void fileName();
    void openDoc_data();
    void openDoc();
    void actionSlot_data();
    void actionSlot();

private:
    QString docs() const { return MyDocsHelper::getDocsBasePath(); }
    DocsHelperTest::UrlRecorder m_desktop;
    // Becomes true only after the folder was made by this run; the recursive removal at the end
    // depends on it.
    bool m_createdDocs = false;
};

void TestMyDocsHelper::initTestCase()
{
    // A failure leaves the function before m_createdDocs is set, so cleanupTestCase cannot delete
    // a folder that was there before the run.
    QVERIFY2(!QDir(docs()).exists(), "a docs folder already stands beside the test program");
    QVERIFY(QDir().mkpath(docs()));
    m_createdDocs = true;
    // "cloud" names a file that exists, "cloudvoice" one that is missing,
    // "modbuslua" only in another section.
    DocsHelperTest::writeFile(docs() + "/doclist.ini",
                              "taginput=tag.html\ncloud=cloud.pdf\ncloudvoice=missing.pdf\n"
                              "[Other]\nmodbuslua=lua.html\n");
    DocsHelperTest::writeFile(docs() + "/cloud.pdf", "%PDF");
    DocsHelperTest::writeFile(docs() + "/tag.html", "<p>tag</p>");
    // From here on a file URL goes to m_desktop.open() and no program is started for it.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
}

void TestMyDocsHelper::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    if (m_createdDocs)
        QDir(docs()).removeRecursively();
}

void TestMyDocsHelper::init()
{
    m_desktop.opened.clear();
}

void TestMyDocsHelper::validateDocId_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("valid");
    // The rows stand on both sides of each bound: 1 and 14 are the outermost valid ids, 0 and 15
    // their invalid neighbours, 255 the largest value an unsigned char holds.
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("14") << 14 << true;
    QTest::newRow("15") << 15 << false;
    QTest::newRow("255") << 255 << false;
}

void TestMyDocsHelper::validateDocId()
{
    QFETCH(int, id);
    QFETCH(bool, valid);
    // Starts as the opposite of the expected answer, so the test passes only if the call writes
    // the flag: for 14 it starts false and must come back true.
    bool ok = !valid;
    // A valid id comes back unchanged and an invalid one as 0, so 15 gives 0.
    QCOMPARE(int(MyDocsHelper::validateDocId(static_cast<unsigned char>(id), &ok)), valid ? id : 0);
    QCOMPARE(ok, valid);
    // The flag may be left out; the returned id must be the same.
    QCOMPARE(int(MyDocsHelper::validateDocId(static_cast<unsigned char>(id))), valid ? id : 0);
}

void TestMyDocsHelper::fileName_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("file");
    QTest::newRow("listed") << 5 << "cloud.pdf";
    // The path is made from the list alone: missing.pdf was never written, yet id 7 still gives
    // its path. Whether the file exists matters only in openDoc.
    QTest::newRow("listed, file missing") << 7 << "missing.pdf";
    QTest::newRow("key only in another section") << 13 << "";
    QTest::newRow("key absent") << 2 << "";
    QTest::newRow("id 0") << 0 << "";
    QTest::newRow("id 15") << 15 << "";
}

void TestMyDocsHelper::fileName()
{
    QFETCH(int, id);
    QFETCH(QString, file);
    // Paths are compared as text, so the separator must be the platform's own and not a fixed
    // slash. An empty cell means that no path is expected.
    const QString expected = file.isEmpty() ? QString() : docs() + QDir::separator() + file;
    QCOMPARE(MyDocsHelper::getDocsFileName(MyDocsHelper::DocId(id)), expected);
}

void TestMyDocsHelper::openDoc_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("missing");
    QTest::newRow("existing file") << 5 << "cloud.pdf" << "";
    QTest::newRow("listed but missing") << 7 << "" << "missing.pdf";
    // There is no file name to show for an unlisted id, so the box has to name its key instead.
    QTest::newRow("not listed") << 2 << "" << "cameraip";
    QTest::newRow("id 0") << 0 << "" << "";
}

void TestMyDocsHelper::openDoc()
{
    QFETCH(int, id);
    QFETCH(QString, opened);
    QFETCH(QString, missing);
    TestUserQuestion boxes;
    // Must come before openDoc, which may ask its question during the call.
    boxes.install();
    MyDocsHelper::openDoc(MyDocsHelper::DocId(id));
    DocsHelperTest::checkMissingBox(boxes, missing);
    if (opened.isEmpty()) {
        QVERIFY(m_desktop.opened.isEmpty());
    } else {
        QCOMPARE(m_desktop.opened.size(), 1);
        QCOMPARE(m_desktop.opened.first(),
                 QUrl::fromLocalFile(docs() + QDir::separator() + opened));
    }
}

void TestMyDocsHelper::actionSlot_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("missing");
    QTest::newRow("tag document") << QVariant(1u) << "tag.html" << "";
    // A listed file that is missing is named in a box, not handed to the desktop.
    QTest::newRow("listed but missing") << QVariant(7u) << "" << "missing.pdf";
    // The text is a key of doclist.ini, but the action's data must be a number, so nothing opens
    // and no box appears.
    QTest::newRow("not a number") << QVariant(QStringLiteral("cloud")) << "" << "";
    // 261 is 256 + 5. Cut down to eight bits it would become id 5 and open cloud.pdf, so the range
    // has to be checked on the whole number.
    QTest::newRow("above the ids") << QVariant(261u) << "" << "";
}

void TestMyDocsHelper::actionSlot()
{
    QFETCH(QVariant, data);
    QFETCH(QString, opened);
    QFETCH(QString, missing);
    TestUserQuestion boxes;
    boxes.install();
    MyDocsHelper helper;
    QAction action;
    action.setData(data);
    // The slot has no parameter and finds the document through the action that sent the signal, so
    // the test needs a real connection and a real trigger.
    connect(&action, &QAction::triggered, &helper, &MyDocsHelper::cb_requestDoc_actionTriggered);
    action.trigger();
    // Called directly, without an action as sender, it opens nothing.
    helper.cb_requestDoc_actionTriggered();
    DocsHelperTest::checkMissingBox(boxes, missing);
    if (opened.isEmpty()) {
        QVERIFY(m_desktop.opened.isEmpty());
    } else {
        // Both calls have run by now, so a URL opened by the direct one would show up here as a
        // second entry.
        QCOMPARE(m_desktop.opened,
                 QList<QUrl>{QUrl::fromLocalFile(docs() + QDir::separator() + opened)});
    }
}

AMBERVAULT_TEST_WIDGETS(TestMyDocsHelper)
#include "tst_mydocshelper.moc"
