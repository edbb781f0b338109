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
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTextEdit>
#include <QToolBar>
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

QString overviewText()
{
    QFile file(QDir(MyDocsHelper::getDocsBasePath()).filePath(QStringLiteral("ambervault.md")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The texts between the markers, with line breaks and runs of spaces made one.
QStringList marked(const QString& text, const QString& pattern)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(1).simplified());
    return found;
}

QString plain(const QAction* action)
{
    return action->text().remove(QLatin1Char('&'));
}

// The entry a path such as "Tools > Add modules > Master" names in the menu
// bar, or null; every menu on the way must be shown when visibleOnly is set.
QAction* menuEntry(QMenuBar& bar, const QString& path, bool visibleOnly)
{
    QList<QAction*> entries = bar.actions();
    QAction* found = nullptr;
    for (const QString& part : path.split(QStringLiteral(" > "))) {
        found = nullptr;
        for (QAction* entry : entries) {
            if (!entry->isSeparator() && plain(entry) == part && (!visibleOnly || entry->isVisible())) {
                found = entry;
                break;
            }
        }
        if (!found)
            return nullptr;
        entries = found->menu() ? found->menu()->actions() : QList<QAction*>();
    }
    return found;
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
    void overviewNamesWhatTheWindowHas();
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

// The overview names menu entries as **Menu > Entry** and the masters
// toolbar's commands in italics: each must be there, shown, as written.
void TestHelpDocuments::overviewNamesWhatTheWindowHas()
{
    using namespace HelpDocumentsTest;
    const QString text = overviewText();
    QVERIFY(!text.isEmpty());
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QMenuBar& bar = *window.menuBar();

    // Entries the window shows only in a mode the overview names beside them.
    const QHash<QString, QString> shownLater{
        {QStringLiteral("Project > Multi Master"), QStringLiteral("appears when multi-master mode is switched on")},
    };
    QStringList paths;
    for (const QString& bold : marked(text, QStringLiteral("\\*\\*([^*]+)\\*\\*"))) {
        if (bold.contains(QLatin1String(" > ")))
            paths.append(bold);
    }
    QVERIFY2(paths.size() >= 30, qPrintable(paths.join('|')));
    for (const QString& path : qAsConst(paths)) {
        if (shownLater.contains(path)) {
            QVERIFY2(menuEntry(bar, path, false), qPrintable(path));
            QVERIFY2(!menuEntry(bar, path, true), qPrintable(path + " is shown at start"));
            QVERIFY2(text.simplified().contains(path + QStringLiteral("** ") + shownLater.value(path)),
                     qPrintable(path));
        } else {
            QVERIFY2(menuEntry(bar, path, true), qPrintable(path + " is not in the menus"));
        }
    }

    auto* masters = window.findChild<QToolBar*>(QStringLiteral("toolBarMasters"));
    QVERIFY(masters);
    QStringList commands;
    for (const QAction* action : masters->actions())
        commands.append(plain(action));
    const QStringList named = marked(text, QStringLiteral("(?<![*\\w])\\*([^*\\s][^*]*[^*\\s])\\*(?![*\\w])"));
    QVERIFY2(named.size() >= 10, qPrintable(named.join('|')));
    for (const QString& command : named)
        QVERIFY2(commands.contains(command), qPrintable(command + " is not a command of the masters toolbar"));
}

AMBERVAULT_TEST_WIDGETS(TestHelpDocuments)
#include "tst_helpdocuments.moc"
