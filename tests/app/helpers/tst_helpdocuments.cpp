/*
 * Checks the installed help pages, changelog and README against the running program, so that a
 * menu entry, folder, button or message named in a document is the one the program has. Helpers in
 * HelpDocumentsTest cut phrases out of the Markdown source and read the matching texts from menus,
 * toolbars, trees and dialogs; the test slots then compare the two sides. Dialogs are caught by a
 * TestUserQuestion, which must be installed, with its drivers and answers in place, before the
 * action that opens them. The settings folders are redirected for the whole process, so each
 * redirection is undone when its user ends.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/modbus/modbustestsupport.h"
#include "app/sensors/linq01form.h"
#include "app/audio/mywebradioeditorform.h"
#include "app/doorstation/myipcameraform.h"
#include "app/dali/xseluform.h"
#include "core/modules/bus/qselumodule.h"
#include "core/modules/bus/qlino_01module.h"
#include "app/modbus/mymodbusmodulelistwidget.h"
#include "app/modbus/mymodbustestdialog.h"
#include "app/modbus/mytormodbusiowidget.h"
#include "core/io/mytormodbusio.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "app/scripting/mymodbusluaeditordialog.h"
#include "app/master/myregionalsettingsform.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/virtual/mybasemodbusmodule.h"
#include "core/objects/qvarobj.h"
#include "core/project/myobxmanager.h"
#include "core/scripting/myluarunner.h"
#include "gui/trees/mytreewidget.h"
#include "support/dialogsweeprig.h"
#include "support/testobxproject.h"
#include "support/testtreatcompc.h"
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

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidgetItemIterator>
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

#include <memory>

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
    // The driver keeps a reference to the list, so the list must still exist whenever a viewer is
    // run through these answers. The string is also the name that later appears in dialogsRun.
    answers.setDriver(QStringLiteral("MyMarkdownViewer"), [&shown](QObject* object) {
        auto* viewer = qobject_cast<QDialog*>(object);
        // Title and text are copied while the viewer exists. toPlainText gives the rendered text
        // without the Markdown marks, which is what lets documentIds treat a remaining "# " as a
        // page shown in source form.
        shown.append({viewer->windowTitle(), viewer->findChild<QTextEdit*>("textEdit")->toPlainText()});
        return int(QDialog::Accepted);
    });
}

QString changelogPath()
{
    // The changelog lies beside the test executable. missingChangelogIsNamed renames this very
    // file, so both the normal case and the missing case depend on this path being the one the
    // program opens.
    return QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("readme.md");
}

QString fileText(const QString& path)
{
    // A file that can't be opened gives a null string, the same to callers as an empty file, so
    // they check isEmpty before comparing. Without the Text flag line endings stay as stored,
    // which matters to patterns that contain "\n".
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
    // AMBERVAULT_README_PATH must expand to a string literal, because QStringLiteral joins a
    // prefix to it at compile time.
    const QString text = fileText(QStringLiteral(AMBERVAULT_README_PATH));
    const int start = text.indexOf(QLatin1String("## What it does not do yet"));
    if (start < 0)
        return QString();
    // The section's own heading stays in the result and the next "## " heading does not. If this
    // is the last section, end is -1 and mid takes everything to the end of the file.
    const int end = text.indexOf(QLatin1String("\n## "), start + 1);
    return text.mid(start, end < 0 ? -1 : end - start);
}

// The ports the start-up search of a window reports, with the Ethernet
// search on and the given custom ports in the settings.
QList<MyZvComDevice> portsFoundAtStart(const QStringList& customPorts)
{
    // The folder is temporary, so the settings written below are the only ones the window finds
    // and the result doesn't depend on the machine's own configuration.
    QTemporaryDir root;
    QIniSettings::setTestRoots(root.path() + "/docs", QString(), root.path() + "/config");
    {
        // The block ends the settings object before the window is built, so the flag and the ports
        // are written by the time the window reads them.
        QIniSettings settings;
        settings.setComSearchPortType(QFlags<MyZvFtdi::SearchFlag>(QFlag(MyZvFtdi::SearchEthernet)));
        for (const QString& port : customPorts)
            settings.addCustomComPort(port);
    }
    TestUserQuestion answers;
    answers.install();
    QList<MyZvComDevice> found;
    {
        // The window lives in its own block so that it is gone before the roots are reset;
        // otherwise its closing could touch the real settings folders.
        MainWindow window;
        // The spy can only be attached once the window exists, so this relies on the search
        // reporting from the event loop, after the constructor has returned.
        QSignalSpy scanned(window.getPortSearcher(), &MyNetworkPortSearcher::scannedPorts);
        // A search that stays silent for five seconds yields one default device instead of an
        // empty list. An empty list is the expected result when no custom ports are set, so
        // returning it on a timeout would let a search that never ran pass.
        if (scanned.wait(5000))
            found = window.getLastScannedPorts();
        else
            found.append(MyZvComDevice());
    }
    // Reached on each path, since nothing above returns early. The temporary folder itself is
    // deleted after this, when root goes out of scope.
    QIniSettings::setTestRoots(QString(), QString());
    return found;
}

// The texts between the markers, with line breaks and runs of spaces made one.
QStringList marked(const QString& text, const QString& pattern)
{
    // The pattern must have one capture group, whose content is collected. Matches keep their
    // order and duplicates stay in, which the tree comparison relies on. A phrase wrapped in the
    // source, such as "Add a" and "master" on two lines, comes out as "Add a master".
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(1).simplified());
    return found;
}

QString plain(const QAction* action)
{
    // text() returns a copy, so the action keeps its mnemonic: "&Tools" is compared as "Tools"
    // while the menu stays as it was.
    return action->text().remove(QLatin1Char('&'));
}

// The entry a path such as "Tools > Add modules > Master" names in the menu
// bar, or null; every menu on the way must be shown when visibleOnly is set.
QAction* menuEntry(QMenuBar& bar, const QString& path, bool visibleOnly)
{
    // For "Tools > Add modules > Master" the search goes through the bar's actions, then those of
    // the Tools menu, then those of Add modules, and returns the action of the last part.
    QList<QAction*> entries = bar.actions();
    QAction* found = nullptr;
    for (const QString& part : path.split(QStringLiteral(" > "))) {
        found = nullptr;
        for (QAction* entry : entries) {
            // The first match at a level wins, and with visibleOnly a hidden entry is passed over
            // rather than ending the search. isVisible is the action's own property, so it can be
            // tested before the window has been shown.
            if (!entry->isSeparator() && plain(entry) == part && (!visibleOnly || entry->isVisible())) {
                found = entry;
                break;
            }
        }
        if (!found)
            return nullptr;
        // An entry without a submenu leaves an empty list, so a path that goes on below it ends in
        // null at the next part.
        entries = found->menu() ? found->menu()->actions() : QList<QAction*>();
    }
    return found;
}

QString pageText(const QString& name)
{
    // A page that is missing gives an empty string, which the tests turn into a failure before
    // they look for anything in it.
    return fileText(QDir(MyDocsHelper::getDocsBasePath()).filePath(name));
}

// The part of the text from the first marker to the next one (or the end).
QString between(const QString& text, const QString& from, const QString& to)
{
    // The result begins with the first marker itself and stops before the second, so a caller that
    // wants only the content has to cut the marker off. No first marker gives a null string.
    const int start = text.indexOf(from);
    if (start < 0)
        return QString();
    // The second marker is looked for after the first one has ended, so characters of the first
    // can't count as the second. An empty or absent second marker means the rest of the text.
    const int end = to.isEmpty() ? -1 : text.indexOf(to, start + from.size());
    return text.mid(start, end < 0 ? -1 : end - start);
}

// Every text a window shows on its controls: buttons, tabs, group titles,
// labels, actions, with the mnemonics' ampersands left out.
QStringList shownTexts(const QWidget& root)
{
    // findChildren goes through all levels and includes hidden widgets, so texts on tabs that
    // aren't in front are collected too. Duplicates do no harm, as callers ask only whether a text
    // is contained.
    QStringList texts;
    // The text is taken by value because remove changes it. It is simplified in the same way as in
    // marked(), so a label broken over lines still equals the phrase quoted in a page.
    const auto add = [&texts](QString text) {
        text.remove(QLatin1Char('&'));
        if (!text.isEmpty())
            texts << text.simplified();
    };
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>())
        add(button->text());
    for (const QTabWidget* tabs : root.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            add(tabs->tabText(i));
    }
    for (const QGroupBox* box : root.findChildren<QGroupBox*>())
        add(box->title());
    for (const QLabel* label : root.findChildren<QLabel*>())
        add(label->text());
    for (const QAction* action : root.findChildren<QAction*>())
        add(action->text());
    add(root.windowTitle());
    return texts;
}

// The entries of a tree's context menu on the item, as the window builds it.
QStringList treeMenuEntries(MainWindow& window, MyTreeWidget& tree, QTreeWidgetItem* item)
{
    // An item below a collapsed parent has no rectangle, so its ancestors are opened and it is
    // scrolled into view before its position is taken. The window must have been shown and laid
    // out by then.
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    tree.scrollToItem(item);
    // visualItemRect is in viewport coordinates, the same as those a scroll area passes with
    // customContextMenuRequested, so the point can go to the slot unconverted.
    const QPoint pos = tree.visualItemRect(item).center();
    QStringList entries;
    // The runner receives the finished menu in place of showing it, so the test doesn't block on a
    // popup. Returning null means that no entry was chosen, and the commands are listed without
    // being carried out.
    window.setTreeMenuRunner([&entries](QMenu* menu, const QPoint&) -> QAction* {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries << plain(action);
        }
        return nullptr;
    });
    // The slot is called directly, chosen by object name. A tree with any other name than
    // outputTree is handled as the input tree.
    if (tree.objectName() == QLatin1String("outputTree"))
        window.on_outputTree_customContextMenuRequested(pos);
    else
        window.on_inputTree_customContextMenuRequested(pos);
    // The runner refers to the local list, so it must be taken out again before this function
    // returns.
    window.setTreeMenuRunner(nullptr);
    return entries;
}

QNodeData* nodeOf(const QTreeWidgetItem* item)
{
    // Null comes back both for a null item and for an item that holds no record, so one check at
    // the caller covers both.
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

// The first item of the tree whose record is of that node type.
QTreeWidgetItem* firstItemOfType(MyTreeWidget& tree, int type)
{
    // The iterator goes through the tree depth first, from top to bottom, and gives null after the
    // last item. "First" therefore means the topmost in the tree, whether or not its parents are
    // expanded.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        if (const QNodeData* node = nodeOf(*it); node && node->getNodeType() == type)
            return *it;
    }
    return nullptr;
}

// The top-level titles of a tree, as it shows them.
QStringList titlesOf(const MyTreeWidget& tree)
{
    QStringList titles;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        titles << tree.topLevelItem(i)->text(0);
    return titles;
}

// A path below the root, with forward slashes.
QString relativeTo(const QString& root, const QString& path)
{
    // cleanPath drops a trailing slash and doubled separators, so with root "/t/docs" the path
    // "/t/docs/logs/" becomes "logs", the form in which a folder can be written in the overview.
    return QDir::fromNativeSeparators(QDir(root).relativeFilePath(QDir::cleanPath(path)));
}

} // namespace HelpDocumentsTest

// Runs beside the program, so the documents are the ones the build installs.
class TestHelpDocuments : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a data slot with its test by name, test name plus "_data", so the two must be
    // renamed together. Slots run in the order in which they are declared here.
    void documentIds_data();
    void documentIds();
    void listNamesOnlyShippedDocuments();
    void changelog();
    void missingChangelogIsNamed();
    void overviewNamesWhatTheWindowHas();
    void documentsSayWhatTheProgramDoes_data();
    void documentsSayWhatTheProgramDoes();
    void overviewTreesAreWhereAndWhatItSays();
    void deleteRemovesWhatTheOverviewSays();
    void multiMasterModeIsSwitchedOnAsTheOverviewSays();
    void foldersAreTheProgramsOwn();
    void helpButtonsOpenTheirPage_data();
    void helpButtonsOpenTheirPage();
    void quotedTextsAreTheProgramsOwn_data();
    void quotedTextsAreTheProgramsOwn();
    void jsonExampleImports();
    void luaTestRunsInTheScriptRunner();
};

void TestHelpDocuments::documentIds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heading");
    // The ids are written as numbers, so a renumbered document id fails here instead of quietly
    // opening another page. Ids may share a page: 4 and 14 both lead to dali.md, 10 and 11 to
    // modbus.md.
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
    // The number goes through the same byte conversion as an id from outside, and the file name is
    // compared first, so a wrong mapping is reported by name before a viewer is run.
    const MyDocsHelper::DocId docId = MyDocsHelper::validateDocId(static_cast<unsigned char>(id));
    QCOMPARE(QFileInfo(MyDocsHelper::getDocsFileName(docId)).fileName(), file);

    TestUserQuestion answers;
    answers.install();
    QList<HelpDocumentsTest::Shown> shown;
    // The recorder must be in place before either of the two ways of opening a document is tried.
    HelpDocumentsTest::recordViewers(answers, shown);

    MyDocsHelper::openDoc(docId);
    MyDocsHelper helper;
    QAction entry;
    // A menu's Help entry carries its document id in the action's data, and the slot has nothing
    // else to tell it which page is wanted.
    entry.setData(uint(id));
    connect(&entry, &QAction::triggered, &helper, &MyDocsHelper::cb_requestDoc_actionTriggered);
    entry.trigger();

    // Both ways run in the same thread, so two viewers have been recorded by now. Exactly two
    // entries also shows that neither way opened anything else.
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
    // QSettings reports no error for a missing file, it just has no keys. Without this check the
    // loop below would have nothing to test and would pass.
    QVERIFY(!list.allKeys().isEmpty());
    QStringList listed;
    for (const QString& key : list.allKeys()) {
        const QString name = list.value(key).toString();
        QVERIFY2(QFileInfo(docs.filePath(name)).isFile(), qPrintable(key + "=" + name));
        listed.append(name);
    }
    // The opposite direction: a page added to the folder but not to doclist.ini fails here. The
    // filter covers *.md directly in the folder, so doclist.ini itself isn't expected in the list.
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
    // Whatever ran while the window was being built is dropped, so the counts below belong to the
    // triggered action alone.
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
    // QFile::rename refuses to overwrite an existing file, so a copy left by an interrupted run
    // would make the next line fail.
    QFile::remove(aside);
    QVERIFY(QFile::rename(path, aside));
    // A failing QVERIFY or QCOMPARE returns from the function, so putting the file back at the end
    // would be skipped. The destructor runs on each return. It is created after the rename has
    // succeeded, so it has something to move back.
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
    // With the file gone the viewer must not open at all, not even empty; a single box naming the
    // full path takes its place.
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
    // Bold text is also used for words that aren't menu paths, such as **Delete**. Only those
    // containing " > " are taken as paths.
    QStringList paths;
    for (const QString& bold : marked(text, QStringLiteral("\\*\\*([^*]+)\\*\\*"))) {
        if (bold.contains(QLatin1String(" > ")))
            paths.append(bold);
    }
    // If the overview's markup changed and the pattern found little or nothing, the loop below
    // would pass without testing much. The lower limit turns that into a failure.
    QVERIFY2(paths.size() >= 30, qPrintable(paths.join('|')));
    for (const QString& path : qAsConst(paths)) {
        // Such an entry must exist but be hidden at start, and the overview must say so directly
        // after the name: "Project > Multi Master** appears when multi-master mode is switched
        // on". The stars are part of the comparison, as the Markdown source is searched.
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
    // Matches text in single stars: *Add a master* gives "Add a master", while **Delete** gives
    // nothing, because no star may stand next to the opening or closing one. Each such phrase is
    // then taken as a toolbar command, so italics used in the overview for mere emphasis fail this
    // test.
    const QStringList named = marked(text, QStringLiteral("(?<![*\\w])\\*([^*\\s][^*]*[^*\\s])\\*(?![*\\w])"));
    QVERIFY2(named.size() >= 10, qPrintable(named.join('|')));
    for (const QString& command : named)
        QVERIFY2(commands.contains(command), qPrintable(command + " is not a command of the masters toolbar"));
}

void TestHelpDocuments::documentsSayWhatTheProgramDoes_data()
{
    // The phrases in said and unsaid are compared with the Markdown source after its white space
    // is collapsed, so they keep their stars and have single spaces where the file breaks a line.
    // An empty unsaid means nothing is forbidden. The fact column selects which behaviour of the
    // program is tried out.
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
    // Any document name other than "help" means the README's section. If its heading has been
    // changed the text is empty, and the row fails at the next check.
    const QString text =
        (document == QLatin1String("help") ? HelpDocumentsTest::overviewText() : HelpDocumentsTest::notDoneText())
            .simplified();
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.contains(said), qPrintable(said));
    // contains() is true for an empty string, so without this condition each row that forbids
    // nothing would fail.
    if (!unsaid.isEmpty())
        QVERIFY2(!text.contains(unsaid), qPrintable(unsaid));

    // Handled before the common window below is built, because portsFoundAtStart sets up its own
    // folders, answers and window, and does so twice here.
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
        // The casts give both elements the same type, without which the braced list couldn't be
        // deduced.
        for (QBaseIo* io : {static_cast<QBaseIo*>(&percent), static_cast<QBaseIo*>(&analogue)}) {
            MyConditionItemData row(nullptr, io, 0);
            // The row stands for a new condition on that input. Having neither kind of spin box is
            // what "no value editors" means in the README.
            QVERIFY(row.getSettingsWidget()->findChildren<QSpinBox*>().isEmpty());
            QVERIFY(row.getSettingsWidget()->findChildren<QDoubleSpinBox*>().isEmpty());
            // The row does hand over a condition; it is the editor's check that turns it down,
            // with a non-empty text as the reason. So the refusal comes from the check and not
            // from a missing condition.
            const MyCondition* written = row.getConditionItem();
            QVERIFY(written);
            QVERIFY(!MyLinkEditorChecks::conditionRefusal(*written).isEmpty());
        }
        return;
    }
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    // Questions asked during start-up don't count for the facts tested below.
    answers.asked.clear();
    if (fact == QLatin1String("logs")) {
        for (const char* name : {"actionTemplog", "actionSimulationlog"}) {
            // Emptied for each action, so that one box per entry is proved and not two boxes from
            // one of them.
            answers.asked.clear();
            window.findChild<QAction*>(name)->trigger();
            QCOMPARE(answers.asked.size(), 1);
            QCOMPARE(answers.asked.first().text, QStringLiteral("Function not yet available !"));
        }
        return;
    }
    // The "vnc" fact has no test of its own name: it is what remains once the other three have
    // returned. A new fact needs its own branch above this line.
    QAction* vnc = HelpDocumentsTest::menuEntry(*window.menuBar(), QStringLiteral("Support > VNC session"), true);
    QVERIFY(vnc && vnc->menu());
    // The menu isn't opened on the screen, so the signal that announces its opening is sent by
    // name. Entries filled in on that signal are then present when they are read.
    QVERIFY(QMetaObject::invokeMethod(vnc->menu(), "aboutToShow"));
    const QList<QAction*> entries = vnc->menu()->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(HelpDocumentsTest::plain(entries.first()), QStringLiteral("Not available"));
    QVERIFY(!entries.first()->isEnabled());
    QVERIFY(answers.asked.isEmpty());
}

namespace HelpDocumentsTest {

// The window on the generated full project, shown so that its trees lay out.
std::unique_ptr<DialogSweep::Rig> fullProjectWindow()
{
    // The callback fills the project with the generated content. Callers must have set up Roots
    // and installed their answers first, and must check the result, because it is null when the
    // rig isn't ready.
    auto rig = std::make_unique<DialogSweep::Rig>(
        [](MyObxManager& project) { TestObxProject::addEverything(project, true); });
    if (!rig->isReady())
        return nullptr;
    MainWindow& window = rig->window();
    // With this attribute show() lays the widgets out without a window appearing. Size, show and
    // processEvents are all needed before treeMenuEntries can rely on item rectangles.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1400, 1000);
    window.show();
    QCoreApplication::processEvents();
    return rig;
}

// Roots of the test's folders, as setTestRoots is given them.
struct Roots
{
    // The roots are shared by the whole process, so an instance must not overlap with another one
    // or with portsFoundAtStart: whichever ends first resets the folders for both.
    QTemporaryDir dir;
    Roots() { QIniSettings::setTestRoots(dir.path() + "/docs", dir.path() + "/prog", dir.path() + "/config"); }
    // The destructor body runs before the members are destroyed, so the program stops using the
    // folder before it is deleted.
    ~Roots() { QIniSettings::setTestRoots(QString(), QString()); }
    QString documents() const { return dir.path() + "/docs"; }
    QString program() const { return dir.path() + "/prog"; }
};

} // namespace HelpDocumentsTest

// The columns and the titles under each tree are those the overview names.
void TestHelpDocuments::overviewTreesAreWhereAndWhatItSays()
{
    using namespace HelpDocumentsTest;
    const QString text = overviewText();
    // Each tree's part runs from the sentence that introduces it to the start of the next part.
    // Rewording one of these sentences in the overview leaves a part empty or too long and fails
    // the test.
    const QString inputs = between(text, QStringLiteral("The input tree is in the middle"),
                                   QStringLiteral("The output tree is on the right"));
    const QString outputs = between(text, QStringLiteral("The output tree is on the right"),
                                    QStringLiteral("- **Editing**"));
    QVERIFY(!inputs.isEmpty() && !outputs.isEmpty());
    QVERIFY(text.simplified().contains(QStringLiteral("The left one holds the masters list, the room tree")));

    // Locals are destroyed in reverse order, so the window goes first, while its folders and the
    // recorded answers still exist. Keep the rig declared last.
    Roots roots;
    TestUserQuestion answers;
    answers.install();
    auto rig = fullProjectWindow();
    QVERIFY(rig);
    MainWindow& window = rig->window();
    auto* splitter = window.findChild<QSplitter*>(QStringLiteral("splitter"));
    QVERIFY(splitter && splitter->count() == 3);
    // The left column is checked by what lies somewhere inside it, whereas the middle and right
    // columns are the trees themselves.
    QVERIFY(splitter->widget(0)->findChild<QWidget*>(QStringLiteral("multimasterWidget")));
    QVERIFY(splitter->widget(0)->findChild<QWidget*>(QStringLiteral("roomTree")));
    QVERIFY(splitter->widget(0)->findChild<QWidget*>(QStringLiteral("tabWidgetSearch")));
    QCOMPARE(splitter->widget(1)->objectName(), QStringLiteral("inputTree"));
    QCOMPARE(splitter->widget(2)->objectName(), QStringLiteral("outputTree"));

    const QList<QPair<QString, QString>> trees = {{inputs, QStringLiteral("inputTree")},
                                                 {outputs, QStringLiteral("outputTree")}};
    for (const auto& tree : trees) {
        // The tree titles stand in backticks, and the whole lists are compared. Any other word in
        // backticks in these parts of the overview would count as a title and fail.
        const QStringList named = marked(tree.first, QStringLiteral("`([^`]+)`"));
        const QStringList shown = titlesOf(*window.findChild<MyTreeWidget*>(tree.second));
        // Every title the tree shows is named, in the tree's order.
        QCOMPARE(named, shown);
    }
}

// Delete leaves a module, and an output of a module, as the overview says,
// and no context menu offers to remove a module; an unused variable goes.
void TestHelpDocuments::deleteRemovesWhatTheOverviewSays()
{
    using namespace HelpDocumentsTest;
    const QString text = overviewText().simplified();
    QVERIFY(text.contains(QStringLiteral("Delete does not remove modules, masters or the inputs and outputs of a "
                                         "module: no command removes a bus module from a project.")));
    QVERIFY(text.contains(QStringLiteral("- **Delete** removes the selected link or regulation link, group, scene, "
                                         "atmosphere without scenes, variable,")));

    Roots roots;
    TestUserQuestion answers;
    answers.install();
    auto rig = fullProjectWindow();
    QVERIFY(rig);
    MainWindow& window = rig->window();
    MyObxManager& project = rig->project();
    for (const char* name : {"inputTree", "outputTree"}) {
        auto* tree = window.findChild<MyTreeWidget*>(QLatin1String(name));
        for (const int type : {int(QNodeData::NodeModule), int(QNodeData::NodeOutput), int(QNodeData::NodeInput)}) {
            // Not each tree has an item of each type, so a missing one is skipped rather than
            // reported.
            QTreeWidgetItem* item = firstItemOfType(*tree, type);
            if (!item)
                continue;
            const int modules = project.getModuleList().size();
            // A copy is taken because Delete might destroy the record. The copy is still usable
            // for looking the item up afterwards.
            const QNodeData record = *nodeOf(item);
            QBaseIo* io = nullptr;
            // Inputs and outputs of these two module types are excluded from the Delete test
            // below. The order of the conditions matters: io is read only after getData has
            // reported success and the pointer is known not to be null.
            const bool dmx = record.getData(&io) && io && io->getModule()
                             && (io->getModule()->getModuleType() == QBaseModuleDefs::XLUXA01
                                 || io->getModule()->getModuleType() == QBaseModuleDefs::XLUXA02);
            if (type == int(QNodeData::NodeModule)) {
                for (const QString& entry : treeMenuEntries(window, *tree, item))
                    QVERIFY2(!entry.startsWith(QLatin1String("Delete")) && !entry.startsWith(QLatin1String("Remove")),
                             qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), entry)));
            }
            if (dmx)
                continue;
            // The key acts on the current item of the tree that has the focus, so both are set
            // before it is pressed.
            tree->setCurrentItem(item);
            tree->setFocus();
            QTest::keyClick(tree, Qt::Key_Delete);
            QCOMPARE(project.getModuleList().size(), modules);
            // The item is searched for again by its record instead of through the old pointer,
            // which would no longer be valid if the tree had been rebuilt.
            QVERIFY2(tree->findItemWithQNodeData(&record), qPrintable(QStringLiteral("%1 type %2").arg(QLatin1String(name)).arg(type)));
        }
    }
    // A link is removed.
    auto* inputs = window.findChild<MyTreeWidget*>(QStringLiteral("inputTree"));
    // The counterpart to the loop above: it shows that the key press really reaches the tree, so
    // items that stayed did so because Delete leaves them alone.
    QTreeWidgetItem* link = firstItemOfType(*inputs, int(QNodeData::NodeLink));
    QVERIFY(link);
    const QNodeData record = *nodeOf(link);
    inputs->setCurrentItem(link);
    inputs->setFocus();
    // The confirmation is answered while the key press is being handled, so the answer has to be
    // queued beforehand.
    answers.addAnswer(MyUserQuestion::Yes);
    QTest::keyClick(inputs, Qt::Key_Delete);
    QVERIFY(!inputs->findItemWithQNodeData(&record));
    rig->restore();
}

// The About window takes the code the overview gives and the project is then
// in Multi Master mode, with the entries the overview names.
void TestHelpDocuments::multiMasterModeIsSwitchedOnAsTheOverviewSays()
{
    using namespace HelpDocumentsTest;
    const QString text = overviewText().simplified();
    QVERIFY(text.contains(QStringLiteral("open **Help > About**, type PLENAXJVRUS on the keyboard while the About "
                                         "window is shown")));
    Roots roots;
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QString status;
    // The driver takes the place of the user: it shows the About window, types the code and reads
    // the status line while the window exists. The text goes into a local that is compared once
    // the dialog has ended.
    answers.setDriver(QStringLiteral("myAboutForm"), [&status](QObject* object) {
        auto* about = qobject_cast<QDialog*>(object);
        about->show();
        QTest::keyClicks(about, QStringLiteral("PLENAXJVRUS"));
        status = about->findChild<QLabel*>(QStringLiteral("labelStatus"))->text();
        return int(QDialog::Accepted);
    });
    QAction* multiMaster = window.findChild<QAction*>(QStringLiteral("actionMulti_Master"));
    // Establishes the starting state; otherwise an entry that was visible all along would pass the
    // checks after the code is typed.
    QVERIFY(!multiMaster->isVisible());
    menuEntry(*window.menuBar(), QStringLiteral("Help > About"), true)->trigger();
    // The expected sentence is built from what the window displayed, so a change of the wording on
    // either side alone is noticed.
    QVERIFY(text.contains(QStringLiteral("the window then says \"%1\"").arg(status)));
    // Looked up with visibleOnly set, the same lookup that must give null at start in
    // overviewNamesWhatTheWindowHas.
    QVERIFY(menuEntry(*window.menuBar(), QStringLiteral("Project > Multi Master"), true));
    QVERIFY(multiMaster->isChecked());
    QVERIFY(window.getObxManager()->getParamGlobalConst().getMultiMaster());
    auto* masters = window.findChild<QToolBar*>(QStringLiteral("toolBarMasters"));
    for (const QString& command : {QStringLiteral("Add a master"), QStringLiteral("Edit the port"),
                                   QStringLiteral("Delete the master")}) {
        // The command must appear in italics in the overview and also be an action of the toolbar.
        QVERIFY(text.contains(QStringLiteral("*%1*").arg(command)));
        bool found = false;
        for (const QAction* action : masters->actions())
            found = found || plain(action) == command;
        QVERIFY2(found, qPrintable(command));
    }
}

// Each folder the overview names is one the program uses, and the folders of
// the projects, the logs and the firmware are named.
void TestHelpDocuments::foldersAreTheProgramsOwn()
{
    using namespace HelpDocumentsTest;
    const QString section = between(overviewText(), QStringLiteral("## Where the program keeps its files"),
                                    QStringLiteral("\n## "));
    QVERIFY(!section.isEmpty());
    Roots roots;
    // The project folder depends on the project's version, so a fresh project supplies the one to
    // ask for.
    MyObxManager project;
    const QString documents = roots.documents();
    // The getters are called while the test roots are in force, so each path lies below the
    // temporary folder and can be shortened to the form the overview uses. The first two entries
    // are picked by position further down, so new folders belong at the end.
    const QStringList inDocuments = {
        relativeTo(documents, QIniSettings::getObxPath(project.getVersion())),
        relativeTo(documents, QIniSettings::getLogPath()),
        relativeTo(documents, QIniSettings::getConfigPath()),
        relativeTo(documents, QIniSettings::getUserImagesPath()),
        relativeTo(documents, QIniSettings::getModuleImagePath()),
        relativeTo(documents, QIniSettings::getIrDbPath()),
        relativeTo(documents, QIniSettings::getTmpPath()),
        relativeTo(documents, QIniSettings::getDocumentsPath()),
    };
    const QStringList besideProgram = {relativeTo(roots.program(), QIniSettings::getFirmwarePath()),
                                       relativeTo(roots.program(), QIniSettings::getModuleFontPath())};
    const QStringList named = marked(section, QStringLiteral("`([^`]+)`"));
    for (const QString& folder : named) {
        // Names of files are in backticks as well; they aren't folders, and the two that matter
        // are checked by name below.
        if (folder.endsWith(QLatin1String(".txt")) || folder.endsWith(QLatin1String(".ini")))
            continue;
        QVERIFY2(inDocuments.contains(folder) || besideProgram.contains(folder),
                 qPrintable(folder + " | " + inDocuments.join(',') + " | " + besideProgram.join(',')));
    }
    // The loop above only rejects wrong names, so an overview naming no folder at all would pass
    // it. These three, for projects, logs and firmware, have to be there.
    for (const QString& needed : {inDocuments.at(0), inDocuments.at(1), besideProgram.at(0)})
        QVERIFY2(named.contains(needed), qPrintable(needed));
    // The settings file, in the settings folder.
    QVERIFY(named.contains(QStringLiteral("qzorvcfg.ini")));
    {
        // The setting is inverted rather than set to a fixed value, so there is a real change to
        // store. Ending the block closes the settings before the file is looked for.
        QIniSettings settings;
        settings.setCheckNewVersion(!settings.getCheckNewVersion());
    }
    QVERIFY(QFileInfo::exists(QIniSettings::getConfigPath() + QStringLiteral("/qzorvcfg.ini")));
    // The load report's name.
    QVERIFY(named.contains(QStringLiteral("_info.txt")));
}

namespace HelpDocumentsTest {

// The windows the pages describe, built on a project with a Modbus interface.
class DescribedWindows
{
public:
    // withDali adds the DALI interface's dialog, which asks its module on opening.
    explicit DescribedWindows(bool withDali = false)
    {
        // Each early return below leaves m_ready false and some or all of the windows null, so
        // isReady must be checked before a window or all() is used.
        TestTreatComPcRig::registerTypes();
        if (!m_com.create())
            return;
        auto* interface = new MyRamq02Module(0x61000001, QVersionNumber(1));
        if (!m_com.project->addModule(interface))
            return;
        const MyModbusComConfigItem serial = ModbusTestSupport::serialRecord(
            19200, MyModbusSlaveSerialConfigItem::Data8Bits, MyModbusSlaveSerialConfigItem::ParityEven,
            MyModbusSlaveSerialConfigItem::Stop1Bit);
        list = std::make_unique<MyModbusModuleListWidget>(nullptr, interface, serial, QList<QBaseModule*>(),
                                                          *m_com.manager);
        test = std::make_unique<MyModbusTestDialog>(nullptr, *m_com.manager, *interface, serial, 1);
        editor = std::make_unique<MyModBusLuaEditorDialog>(nullptr, QStringLiteral("zv_x"), QStringLiteral("X"), 1,
                                                           QMap<int, QString>(), QList<MyModBusModel>(), QString(),
                                                           QString(), QString(), QString(), false, false);
        relayWidget = std::make_unique<MyTorModbusIoWidget>(nullptr, &m_relay);
        regional = std::make_unique<MyRegionalSettingsForm>(nullptr, m_com.project->getParamGlobal(), *m_com.settings,
                                                            *m_com.project);
        rs232 = std::make_unique<linq01form>(nullptr, m_rs232);
        webradios = std::make_unique<MyWebradioEditorForm>(nullptr, m_com.project.get());
        cameras = std::make_unique<MyIpCameraForm>(nullptr, m_com.project.get());
        // Set before the optional part, so that without the DALI dialog the windows built so far
        // are enough. With it, the result of adding that module decides.
        m_ready = true;
        if (!withDali)
            return;
        // The type code goes into the top byte of the 32-bit id and the number 1 into the rest.
        // The code is made unsigned before the shift, as a value of 0x80 or more would not fit a
        // signed int after moving up 24 bits.
        auto* dali = new QSeluModule((quint32(QBaseModuleDefs::XSELU01) << 24) | 1, QVersionNumber(1));
        m_ready = m_com.project->addModule(dali);
        daliInterface = std::make_unique<XseluForm>(nullptr, dali, m_com.manager.get(), m_com.project.get());
    }

    bool isReady() const { return m_ready; }
    QList<QWidget*> all() const
    {
        // The pointers are borrowed: the windows remain owned by this object and must not be used
        // after it. The DALI dialog is added only if it was built, so a ready object gives a list
        // without null entries.
        QList<QWidget*> windows = {list.get(),  test.get(),      editor.get(),  relayWidget.get(),
                                   regional.get(), rs232.get(), webradios.get(), cameras.get()};
        if (daliInterface)
            windows << daliInterface.get();
        return windows;
    }

private:
    // Members are destroyed in reverse order of declaration. The project, modules and relay stand
    // before the windows so that the windows, which refer to them, go first. Within this group the
    // relay must follow the device whose address it takes.
    TestTreatComPcRig m_com;
    MyGenModbusModule m_device{0xF1000010, QVersionNumber(1)};
    MyTorModbusIo m_relay{&m_device, 1};
    QLino_01Module m_rs232{0x16000001, QVersionNumber(5)};
    bool m_ready = false;

public:
    std::unique_ptr<MyModbusModuleListWidget> list;
    std::unique_ptr<MyModbusTestDialog> test;
    std::unique_ptr<MyModBusLuaEditorDialog> editor;
    std::unique_ptr<MyTorModbusIoWidget> relayWidget;
    std::unique_ptr<MyRegionalSettingsForm> regional;
    std::unique_ptr<linq01form> rs232;
    std::unique_ptr<MyWebradioEditorForm> webradios;
    std::unique_ptr<MyIpCameraForm> cameras;
    std::unique_ptr<XseluForm> daliInterface;
};

} // namespace HelpDocumentsTest

void TestHelpDocuments::helpButtonsOpenTheirPage_data()
{
    // The window column must be a key of the byName table in the test. An empty buttons column
    // accepts any button box; the device list has two with a Help button, so its rows name the one
    // they mean.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("heading");
    QTest::newRow("regional preferences, cloud page") << "regional" << "buttonBoxCloud" << "Cloud access";
    QTest::newRow("webradio editor") << "webradios" << "" << "Webradios";
    QTest::newRow("IP camera editor") << "cameras" << "" << "IP cameras";
    QTest::newRow("RS-232 module") << "rs232" << "" << "RS-232 module";
    QTest::newRow("Modbus device list, JSON") << "list" << "btnboxHelpJson" << "JSON device definitions";
    QTest::newRow("Modbus device list, devices") << "list" << "btnboxHelpModbusDev" << "Modbus devices";
    QTest::newRow("Modbus test tool") << "test" << "" << "Modbus devices";
}

// Each Help button opens the page of what its window does.
void TestHelpDocuments::helpButtonsOpenTheirPage()
{
    using namespace HelpDocumentsTest;
    QFETCH(QString, window);
    QFETCH(QString, buttons);
    QFETCH(QString, heading);
    TestUserQuestion answers;
    answers.install();
    QList<Shown> shown;
    recordViewers(answers, shown);
    DescribedWindows windows;
    QVERIFY(windows.isReady());
    // A name that isn't in this table gives a null pointer, which the check on root reports
    // instead of the test crashing.
    const QHash<QString, QWidget*> byName = {
        {QStringLiteral("regional"), windows.regional.get()}, {QStringLiteral("webradios"), windows.webradios.get()},
        {QStringLiteral("cameras"), windows.cameras.get()},   {QStringLiteral("rs232"), windows.rs232.get()},
        {QStringLiteral("list"), windows.list.get()},         {QStringLiteral("test"), windows.test.get()}};
    QWidget* root = byName.value(window);
    QVERIFY(root);
    QAbstractButton* help = nullptr;
    // button() gives null for a box without a Help button, so such boxes are passed over. The loop
    // doesn't stop at a match: with no box name given, the last suitable one is used.
    for (QDialogButtonBox* box : root->findChildren<QDialogButtonBox*>()) {
        if ((buttons.isEmpty() || box->objectName() == buttons) && box->button(QDialogButtonBox::Help))
            help = box->button(QDialogButtonBox::Help);
    }
    QVERIFY2(help, qPrintable(window + " has no Help button " + buttons));
    // Only dialogs run by the click are to be counted. The recorded texts aren't cleared, which is
    // why the last one is read below.
    answers.dialogsRun.clear();
    QTest::mouseClick(help, Qt::LeftButton);
    QCOMPARE(answers.dialogsRun, QStringList{"MyMarkdownViewer"});
    QVERIFY2(shown.last().text.startsWith(heading), qPrintable(shown.last().text.left(60)));
}

void TestHelpDocuments::quotedTextsAreTheProgramsOwn_data()
{
    // A page can be listed here only if what it puts in double quotes is shown by DescribedWindows
    // or by the menu on the Notifications title. Quotes used for anything else would fail.
    QTest::addColumn<QString>("page");
    QTest::newRow("Modbus devices") << "modbus.md";
    QTest::newRow("JSON device definitions") << "modbus-json.md";
    QTest::newRow("Lua scripts") << "modbus-lua.md";
    QTest::newRow("notifications") << "notifications.md";
    QTest::newRow("cloud") << "cloud.md";
    QTest::newRow("RS-232 module") << "rs232.md";
    QTest::newRow("webradios") << "webradio.md";
    QTest::newRow("IP cameras") << "cameras.md";
    QTest::newRow("DALI") << "dali.md";
}

// Every text a page quotes ("...") is shown by the windows it describes.
void TestHelpDocuments::quotedTextsAreTheProgramsOwn()
{
    using namespace HelpDocumentsTest;
    QFETCH(QString, page);
    const QString text = pageText(page);
    QVERIFY(!text.isEmpty());
    // Quotes outside the examples (code blocks).
    const QString prose = QString(text).remove(
        QRegularExpression(QStringLiteral("```.*?```"), QRegularExpression::DotMatchesEverythingOption));
    // Code blocks have been removed from a copy one at a time: the shortest match keeps the prose
    // between two blocks, which the longest would swallow. A quote must open and close on one
    // source line, as the pattern doesn't cross a line break.
    const QStringList quoted = marked(prose, QStringLiteral("\"([^\"\\n]+)\""));
    QVERIFY2(!quoted.isEmpty(), qPrintable(page));

    TestUserQuestion answers;
    answers.install();
    HelpDocumentsTest::DescribedWindows windows(page == QLatin1String("dali.md"));
    QVERIFY(windows.isReady());
    QStringList shown;
    // The texts of all windows go into one list, so a quote passes if any of them shows it. The
    // test doesn't tie a page to its particular window.
    for (const QWidget* described : windows.all())
        shown << shownTexts(*described);
    // The output tree's menu on its Notifications title.
    MainWindow window;
    // treeMenuEntries needs item positions, so this window too has to be sized, shown and given
    // its pending events, though it stays off the screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1400, 1000);
    window.show();
    QCoreApplication::processEvents();
    auto* outputs = window.findChild<MyTreeWidget*>(QStringLiteral("outputTree"));
    for (int i = 0; i < outputs->topLevelItemCount(); ++i) {
        if (outputs->topLevelItem(i)->text(0) == QLatin1String("Notifications"))
            shown << treeMenuEntries(window, *outputs, outputs->topLevelItem(i));
    }
    // The whole text has to be equal, not just a part: a page that quotes "Test" isn't satisfied
    // by a label that reads "Test again".
    for (const QString& text : quoted) {
        QVERIFY2(shown.contains(text), qPrintable(page + ": \"" + text + "\" is not shown"));
    }
}

// The page's example is a device file the import takes whole: one device,
// named as the file names it, with the relay it describes, and no box.
void TestHelpDocuments::jsonExampleImports()
{
    using namespace HelpDocumentsTest;
    const QString text = pageText(QStringLiteral("modbus-json.md"));
    // between() leaves the opening marker in the result. It is eight characters long, three
    // backticks, "json" and the line break, and mid(8) removes it. If the block isn't found the
    // string stays empty and the next check fails.
    const QString example = between(text, QStringLiteral("```json\n"), QStringLiteral("```\n")).mid(8);
    QVERIFY(!example.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pump.json"));
    {
        // The block closes the file, so its content is complete on disk before the import reads
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(example.toUtf8());
    }
    TestTreatComPcRig::registerTypes();
    TestTreatComPcRig com;
    QVERIFY(com.create());
    TestUserQuestion answers;
    answers.install();
    auto* interface = new MyRamq02Module(0x61000001, QVersionNumber(1));
    QVERIFY(com.project->addModule(interface));
    const MyModbusComConfigItem serial = ModbusTestSupport::serialRecord(
        19200, MyModbusSlaveSerialConfigItem::Data8Bits, MyModbusSlaveSerialConfigItem::ParityEven,
        MyModbusSlaveSerialConfigItem::Stop1Bit);
    MyModbusModuleListWidget list(nullptr, interface, serial, {}, *com.manager);
    // The file dialog is answered from this queue during the click, so the path must be queued
    // first.
    answers.addFileName(path);
    QTest::mouseClick(list.findChild<QPushButton*>(QStringLiteral("pbImportJson")), Qt::LeftButton);
    // The texts of the boxes are collected so that a refused example reports why the import turned
    // it down, not merely that a box appeared.
    QStringList boxes;
    for (const MyUserQuestion::Question& question : answers.asked)
        boxes << question.text;
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
    QCOMPARE(list.getAddedSlaves().size(), 1);
    // Name, id and number of relays are those written in the page's example, so editing the
    // example means changing these three expectations as well.
    QBaseModule* slave = list.getAddedSlaves().first();
    QCOMPARE(slave->getModuleName(), QStringLiteral("Pump relay"));
    QCOMPARE(dynamic_cast<MyBaseModbusModule*>(slave)->getSlaveId(), quint16(4));
    QCOMPARE(slave->getFlattenedDynamicIos().size(), 1);
    list.reject();
}

// The Lua page names the runner the Test button runs.
void TestHelpDocuments::luaTestRunsInTheScriptRunner()
{
    using namespace HelpDocumentsTest;
    const QString text = pageText(QStringLiteral("modbus-lua.md")).simplified();
    // The program name comes from the constant the runner itself uses, so renaming the runner
    // without updating the page fails here.
    QVERIFY(text.contains(QStringLiteral("runs in the separate script runner installed beside the program (`%1`)")
                              .arg(QLatin1String(MyLuaRunner::ProgramName))));
    QVERIFY(!text.contains(QStringLiteral("interpreter of the program's own")));
    for (const QString& page : {QStringLiteral("modbus.md"), QStringLiteral("modbus-json.md")}) {
        const QString described = pageText(page).simplified();
        // The program has no Modbus TCP: no page says it reaches a device over it.
        QVERIFY2(!described.contains(QStringLiteral("over Modbus TCP")), qPrintable(page));
        QVERIFY2(!described.contains(QStringLiteral("Modbus TCP address")), qPrintable(page));
    }
    // The other half of the rule: the pages above must not promise Modbus TCP, and the README must
    // state openly that it is absent.
    QVERIFY(notDoneText().contains(QStringLiteral("The program has no Modbus TCP client")));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// meta-object code must be included below the class, where the definition is visible.
AMBERVAULT_TEST_WIDGETS(TestHelpDocuments)
#include "tst_helpdocuments.moc"
