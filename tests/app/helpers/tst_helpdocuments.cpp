#include "app/mainwindow/mainwindow.h"
#include "core/com/mynetworkportsearcher.h"
#include "core/com/myzvftdi.h"
#include "core/foundation/qinisettings.h"
#include "core/io/myanaloginputio.h"
#include "core/io/mypercentinputio.h"
#include "core/links/mylinkeditorchecks.h"
#include "gui/links/myconditionitemdata.h"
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
#include <QDoubleSpinBox>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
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

QString fileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString overviewText()
{
    return fileText(QDir(MyDocsHelper::getDocsBasePath()).filePath(QStringLiteral("ambervault.md")));
}

// The README's list of what the program does not do, up to the next heading.
QString notDoneText()
{
    const QString text = fileText(QStringLiteral(AMBERVAULT_README_PATH));
    const int start = text.indexOf(QLatin1String("## What it does not do yet"));
    if (start < 0)
        return QString();
    const int end = text.indexOf(QLatin1String("\n## "), start + 1);
    return text.mid(start, end < 0 ? -1 : end - start);
}

// The ports the start-up search of a window reports, with the Ethernet
// search on and the given custom ports in the settings.
QList<MyZvComDevice> portsFoundAtStart(const QStringList& customPorts)
{
    QTemporaryDir root;
    QIniSettings::setTestRoots(root.path() + "/docs", QString(), root.path() + "/config");
    {
        QIniSettings settings;
        settings.setComSearchPortType(QFlags<MyZvFtdi::SearchFlag>(QFlag(MyZvFtdi::SearchEthernet)));
        for (const QString& port : customPorts)
            settings.addCustomComPort(port);
    }
    TestUserQuestion answers;
    answers.install();
    QList<MyZvComDevice> found;
    {
        MainWindow window;
        QSignalSpy scanned(window.getPortSearcher(), &MyNetworkPortSearcher::scannedPorts);
        if (scanned.wait(5000))
            found = window.getLastScannedPorts();
        else
            found.append(MyZvComDevice());
    }
    QIniSettings::setTestRoots(QString(), QString());
    return found;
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
    void documentsSayWhatTheProgramDoes_data();
    void documentsSayWhatTheProgramDoes();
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

void TestHelpDocuments::documentsSayWhatTheProgramDoes_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("unsaid");
    QTest::addColumn<QString>("fact");

    QTest::newRow("help: search on start")
        << "help"
        << "**Tools > Search for Ethernet modules on start**, when ticked, runs a port search each time the program "
           "starts. The program does not browse the network: the search reports the custom ports of the program's "
           "settings"
        << "looks for masters on the network" << "search";
    QTest::newRow("README: no network browsing")
        << "readme"
        << "The program does not browse the network for masters (no UDP, SSDP or DNS-SD discovery): a port search "
           "reports the custom ports of the settings as found."
        << QString() << "search";
    QTest::newRow("README: the log entries")
        << "readme" << "Tools > Temperature logs and Simulation logs answer that the function is not available"
        << QString() << "logs";
    QTest::newRow("README: VNC session")
        << "readme" << "Support > VNC session opens on a single disabled entry, \"Not available\"." << QString()
        << "vnc";
    QTest::newRow("README: condition value editors")
        << "readme"
        << "The condition editor has no value editors for 0-100 % and analogue inputs: a new condition on such an "
           "input is refused at OK, a stored one is kept as it is."
        << QString() << "conditions";
}

// What the overview and the README's list of what is not done say of an
// entry is what the program does.
void TestHelpDocuments::documentsSayWhatTheProgramDoes()
{
    QFETCH(QString, document);
    QFETCH(QString, said);
    QFETCH(QString, unsaid);
    QFETCH(QString, fact);
    const QString text =
        (document == QLatin1String("help") ? HelpDocumentsTest::overviewText() : HelpDocumentsTest::notDoneText())
            .simplified();
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.contains(said), qPrintable(said));
    if (!unsaid.isEmpty())
        QVERIFY2(!text.contains(unsaid), qPrintable(unsaid));

    if (fact == QLatin1String("search")) {
        // Only the settings' ports are reported; none when the settings hold none.
        const QList<MyZvComDevice> found = HelpDocumentsTest::portsFoundAtStart({QStringLiteral("ws://10.0.0.3:17481")});
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().getUrl(false), QUrl(QStringLiteral("ws://10.0.0.3:17481")));
        QVERIFY(HelpDocumentsTest::portsFoundAtStart({}).isEmpty());
        return;
    }
    if (fact == QLatin1String("conditions")) {
        MyPercentInputIo percent(nullptr, 1);
        MyAnalogInputIo analogue(nullptr, 2);
        for (QBaseIo* io : {static_cast<QBaseIo*>(&percent), static_cast<QBaseIo*>(&analogue)}) {
            MyConditionItemData row(nullptr, io, 0);
            QVERIFY(row.getSettingsWidget()->findChildren<QSpinBox*>().isEmpty());
            QVERIFY(row.getSettingsWidget()->findChildren<QDoubleSpinBox*>().isEmpty());
            const MyCondition* written = row.getConditionItem();
            QVERIFY(written);
            QVERIFY(!MyLinkEditorChecks::conditionRefusal(*written).isEmpty());
        }
        return;
    }
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    answers.asked.clear();
    if (fact == QLatin1String("logs")) {
        for (const char* name : {"actionTemplog", "actionSimulationlog"}) {
            answers.asked.clear();
            window.findChild<QAction*>(name)->trigger();
            QCOMPARE(answers.asked.size(), 1);
            QCOMPARE(answers.asked.first().text, QStringLiteral("Function not yet available !"));
        }
        return;
    }
    QAction* vnc = HelpDocumentsTest::menuEntry(*window.menuBar(), QStringLiteral("Support > VNC session"), true);
    QVERIFY(vnc && vnc->menu());
    QVERIFY(QMetaObject::invokeMethod(vnc->menu(), "aboutToShow"));
    const QList<QAction*> entries = vnc->menu()->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(HelpDocumentsTest::plain(entries.first()), QStringLiteral("Not available"));
    QVERIFY(!entries.first()->isEnabled());
    QVERIFY(answers.asked.isEmpty());
}

AMBERVAULT_TEST_WIDGETS(TestHelpDocuments)
#include "tst_helpdocuments.moc"
