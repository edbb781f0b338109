#include "app/mainwindow/mainwindow.h"
#include "gui/widgets/mydocshelper.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextEdit>
#include <QtTest>

namespace HelpDocumentsTest {

// What a Markdown viewer run through the seam showed.
struct Shown
{
    QString title;
    QString text;
};

// Records every Markdown viewer the seam runs, then closes it.
void recordViewers(TestUserQuestion& answers, QList<Shown>& shown)
{
    answers.setDriver(QStringLiteral("MyMarkdownViewer"), [&shown](QObject* object) {
        auto* viewer = qobject_cast<QDialog*>(object);
        shown.append({viewer->windowTitle(), viewer->findChild<QTextEdit*>("textEdit")->toPlainText()});
        return int(QDialog::Accepted);
    });
}

QString changelogPath()
{
    return QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("readme.md");
}

} // namespace HelpDocumentsTest

// Runs beside the program, so the documents are the ones the build installs.
class TestHelpDocuments : public QObject
{
    Q_OBJECT

private slots:
    void documentIds_data();
    void documentIds();
    void listNamesOnlyShippedDocuments();
    void changelog();
    void missingChangelogIsNamed();
};

void TestHelpDocuments::documentIds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heading");
    QTest::newRow("tag inputs") << 1 << "tag-inputs.md" << "Tagging triggered inputs";
    QTest::newRow("IP camera") << 2 << "cameras.md" << "IP cameras";
    QTest::newRow("webradio") << 3 << "webradio.md" << "Webradios";
    QTest::newRow("DALI group") << 4 << "dali.md" << "DALI groups and commissioning";
    QTest::newRow("cloud") << 5 << "cloud.md" << "Cloud access";
    QTest::newRow("notification") << 6 << "notifications.md" << "Notifications";
    QTest::newRow("voice assistant") << 7 << "voice-assistant.md" << "Voice assistants";
    QTest::newRow("door station") << 8 << "door-stations.md" << "Door stations";
    QTest::newRow("RS-232 module") << 9 << "rs232.md" << "RS-232 module";
    QTest::newRow("Modbus test") << 10 << "modbus.md" << "Modbus devices";
    QTest::newRow("Modbus device") << 11 << "modbus.md" << "Modbus devices";
    QTest::newRow("Modbus JSON") << 12 << "modbus-json.md" << "JSON device definitions";
    QTest::newRow("Modbus Lua") << 13 << "modbus-lua.md" << "Lua scripts for Modbus devices";
    QTest::newRow("DALI commit") << 14 << "dali.md" << "DALI groups and commissioning";
}

// Each id opens its document in the viewer, both as a help button does and
// as a menu's Help entry does, and no box is asked.
void TestHelpDocuments::documentIds()
{
    QFETCH(int, id);
    QFETCH(QString, file);
    QFETCH(QString, heading);
    const MyDocsHelper::DocId docId = MyDocsHelper::validateDocId(static_cast<unsigned char>(id));
    QCOMPARE(QFileInfo(MyDocsHelper::getDocsFileName(docId)).fileName(), file);

    TestUserQuestion answers;
    answers.install();
    QList<HelpDocumentsTest::Shown> shown;
    HelpDocumentsTest::recordViewers(answers, shown);

    MyDocsHelper::openDoc(docId);
    MyDocsHelper helper;
    QAction entry;
    entry.setData(uint(id));
    connect(&entry, &QAction::triggered, &helper, &MyDocsHelper::cb_requestDoc_actionTriggered);
    entry.trigger();

    QCOMPARE(answers.dialogsRun, QStringList({"MyMarkdownViewer", "MyMarkdownViewer"}));
    QVERIFY(answers.asked.isEmpty());
    for (const HelpDocumentsTest::Shown& view : shown) {
        QCOMPARE(view.title, QStringLiteral("Help"));
        QVERIFY2(view.text.startsWith(heading), qPrintable(view.text.left(80)));
        // Rendered, not shown as source.
        QVERIFY(!view.text.contains(QLatin1String("# ")));
    }
}

// Every file the list names is shipped, and every shipped document is listed.
void TestHelpDocuments::listNamesOnlyShippedDocuments()
{
    const QDir docs(MyDocsHelper::getDocsBasePath());
    const QSettings list(docs.filePath(QStringLiteral("doclist.ini")), QSettings::IniFormat);
    QVERIFY(!list.allKeys().isEmpty());
    QStringList listed;
    for (const QString& key : list.allKeys()) {
        const QString name = list.value(key).toString();
        QVERIFY2(QFileInfo(docs.filePath(name)).isFile(), qPrintable(key + "=" + name));
        listed.append(name);
    }
    for (const QString& name : docs.entryList({QStringLiteral("*.md")}, QDir::Files))
        QVERIFY2(listed.contains(name), qPrintable(name));
}

void TestHelpDocuments::changelog()
{
    TestUserQuestion answers;
    answers.install();
    QList<HelpDocumentsTest::Shown> shown;
    HelpDocumentsTest::recordViewers(answers, shown);
    MainWindow window;
    shown.clear();
    answers.dialogsRun.clear();
    answers.asked.clear();

    window.findChild<QAction*>("actionChangelog")->trigger();
    QCOMPARE(answers.dialogsRun, QStringList{"MyMarkdownViewer"});
    QVERIFY(answers.asked.isEmpty());
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("Changelog"));
    QVERIFY2(shown.first().text.startsWith(QStringLiteral("Ambervault changelog")),
             qPrintable(shown.first().text.left(80)));
}

// The changelog is moved aside for the case and put back whatever happens.
void TestHelpDocuments::missingChangelogIsNamed()
{
    const QString path = HelpDocumentsTest::changelogPath();
    const QString aside = path + QStringLiteral(".aside");
    QFile::remove(aside);
    QVERIFY(QFile::rename(path, aside));
    struct Restore
    {
        QString from, to;
        ~Restore() { QFile::rename(from, to); }
    } restore{aside, path};

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    answers.dialogsRun.clear();
    answers.asked.clear();

    window.findChild<QAction*>("actionChangelog")->trigger();
    QVERIFY(answers.dialogsRun.isEmpty());
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.first().title, QStringLiteral("Help"));
    QCOMPARE(answers.asked.first().text,
             QStringLiteral("The help document \"%1\" is missing.").arg(QDir::toNativeSeparators(path)));
}

AMBERVAULT_TEST_WIDGETS(TestHelpDocuments)
#include "tst_helpdocuments.moc"
