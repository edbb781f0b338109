/*
 * Builds a MainWindow for each case and checks its menus, texts, title, splitter, recent list and
 * stored settings through child objects found by name. Before a case runs, init() moves the
 * QIniSettings roots into a fresh temporary directory, so settings and project files start from
 * nothing. Cases that need stored options write them before constructing the window, because that
 * is when it is expected to read them. The results are then read from the live widgets, from the
 * ini file through a separate QSettings, or from both. Most slots pair with a _data() function
 * that supplies the rows.
 */
#include "app/mainwindow/mainwindow.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace MainWindowFixtures {

// Puts every text of the window's context in capitals, so a text that stays
// as it was is one the form never translates.
class ShoutingTranslator : public QTranslator
{
public:
    // A QTranslator with no file loaded reports itself empty by default. This one makes its texts
    // in code, so it has to say that it has some.
    bool isEmpty() const override { return false; }
    // A null string means "not found", so texts of other contexts fall through to the next
    // translator or stay as in the source. Within the window's context "File" becomes "FILE".
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        return QString::fromUtf8(sourceText).toUpper();
    }
};

// Global because a Qt message handler is a plain function pointer and cannot carry a capture.
QStringList g_shownLines;

// While this handler is installed, every message without the wanted prefix is dropped instead of
// being printed.
void keepShownLines(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("Main window shown")))
        g_shownLines.append(message);
}

} // namespace MainWindowFixtures

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startState();
    void shownLoggedOnce();
    void fixedTexts_data();
    void fixedTexts();
    void panesRatio_data();
    void panesRatio();
    void displayOptions_data();
    void displayOptions();
    void title_data();
    void title();
    void saveNeedsAFile();
    void statusBarHidesWhenEmptied();
    void moduleTools_data();
    void moduleTools();
    void recentKeepsTwelveNewestFirst();
    void recentDropsDeletedFiles();
    void closingStoresPanesProportions();

private:
    // Creates an empty file below the temporary root, with its parent folders, and returns the
    // full path.
    QString makeFile(const QString& relative) const;
    // Asks QIniSettings for the folder at each call, so the path follows the roots that init() has
    // set.
    QString settingsFile() const { return QIniSettings::getConfigPath() + "/qzorvcfg.ini"; }

    // Replaced for each test or data row; resetting the pointer deletes the directory and all that
    // was written in it.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestMainWindow::initTestCase()
{
    // Registers the compiled-in resources by hand, which Qt requires when they are linked from a
    // static library. It has to happen before a window asks for its icons.
    Q_INIT_RESOURCE(ambervault);
}

void TestMainWindow::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    // The first root matters to the title tests too: they place projects below "docs" and expect
    // shortened paths.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TestMainWindow::cleanup()
{
    // The roots are replaced while the directory still exists; only then is it deleted.
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

QString TestMainWindow::makeFile(const QString& relative) const
{
    const QString path = m_root->path() + "/" + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Opening for writing is enough to create the file. It stays empty and is closed when the
    // QFile goes out of scope.
    file.open(QIODevice::WriteOnly);
    return path;
}

void TestMainWindow::startState()
{
    MainWindow window;
    QStringList shown;
    QStringList hidden;
    // QAction::isVisible() is the action's own flag, so the menus can be sorted into shown and
    // hidden although the window itself is never shown.
    for (QAction* menu : window.menuBar()->actions())
        (menu->isVisible() ? shown : hidden).append(menu->text());
    QCOMPARE(shown, QStringList({"File", "Project", "Tools", "Display", "Help", "Support"}));
    QCOMPARE(hidden, QStringList({"Wizard", "Debug"}));
    // isVisible() would be false for every child of an unshown window. isVisibleTo() asks whether
    // the bar would appear if the window did.
    QVERIFY(!window.findChild<QStatusBar*>("statusBar")->isVisibleTo(&window));
    QVERIFY(!window.findChild<QAction*>("actionOpen_overview")->isVisible());
    QVERIFY(!window.findChild<QAction*>("actionAssignSerial")->isVisible());
    QVERIFY(window.findChild<QAction*>("actionSearch_for_Ethernet_modules")->isChecked());

    // Constructing the window must give the default ratio in memory and also leave it in the ini
    // file, hence the two checks.
    QCOMPARE(window.getSettings().getPanesRatio(), QList<int>({20, 50, 30}));
    QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("display/panesRatio").value<QList<int>>(),
             QList<int>({20, 50, 30}));

    const QList<QKeySequence> newKeys = window.findChild<QAction*>("actionNew")->shortcuts();
    QCOMPARE(newKeys.size(), 2);
    QCOMPARE(newKeys.at(0), QKeySequence(QKeySequence::New));
    // The order counts: the first shortcut in the list is the primary one, which Qt displays in
    // the menu.
    QCOMPARE(newKeys.at(1), QKeySequence(QKeySequence::Close));
    QCOMPARE(window.findChild<QAction*>("actionRegionalPref")->shortcut(), QKeySequence(Qt::Key_F7));
    QVERIFY(!window.findChild<QAction*>("actionSave_as")->shortcuts().isEmpty());
    QVERIFY(!window.findChild<QAction*>("actionClose")->shortcuts().isEmpty());
    QCOMPARE(window.findChild<QMenu*>("menuRecent_projects")->icon().isNull(), false);
}

// Start-up ends with this line, which the start-up benchmark waits for.
void TestMainWindow::shownLoggedOnce()
{
    MainWindow window;
    // Cleared after construction, so only lines logged from here on are counted.
    MainWindowFixtures::g_shownLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(MainWindowFixtures::keepShownLines);
    window.resize(640, 480);
    window.show();
    window.hide();
    // The second show must not log again. Comparing with a one-element list checks the count and
    // the wording together.
    window.show();
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the handler in place for later tests.
    qInstallMessageHandler(previous);
    QCOMPARE(MainWindowFixtures::g_shownLines, QStringList({"Main window shown: 0 modules, 640x480"}));
}

void TestMainWindow::fixedTexts_data()
{
    QTest::addColumn<QString>("object");
    // A byte array, because QObject::property() takes the name as a const char pointer.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("expected");

    // Expected values in capitals are texts that must pass through the translator; those in their
    // usual spelling must bypass it.
    QTest::newRow("translated action") << "actionNew" << QByteArray("text") << "NEW";
    QTest::newRow("translated tooltip") << "actionShowLocaleAddress" << QByteArray("toolTip")
                                        << "THIS IS FOR DEBUG PURPOSE ONLY";
    QTest::newRow("translated menu") << "menuFiles" << QByteArray("title") << "FILE";
    QTest::newRow("Multi Master") << "actionMulti_Master" << QByteArray("text") << "Multi Master";
    QTest::newRow("IPC log") << "actionIPC_log" << QByteArray("text") << "IPC log";
    QTest::newRow("IPC log tooltip") << "actionIPC_log" << QByteArray("toolTip")
                                     << "Send Rx/Tx frame directly to QLinetap";
    QTest::newRow("Table of versions") << "actionTableOfVersions" << QByteArray("text") << "Table of versions";
    QTest::newRow("Restart module") << "actionRestartModule" << QByteArray("text") << "Restart module";
    QTest::newRow("Assign serial") << "actionAssignSerial" << QByteArray("text") << "Assign serial";
    QTest::newRow("LOGINPSW generator") << "actionLOGINPSW_generator" << QByteArray("text") << "LOGINPSW generator";
    QTest::newRow("Get log file") << "actionGet_log_file" << QByteArray("text") << "Get log file";
    QTest::newRow("HouseLayoutSwap") << "actionHouseLayoutSwap" << QByteArray("text") << "HouseLayoutSwap";
    QTest::newRow("Scan with networkSearcher") << "actionScanWithNetworkSearcher" << QByteArray("text")
                                               << "Scan with networkSearcher";
    QTest::newRow("TreeWidgetSearch") << "actionTreeWidgetSearch" << QByteArray("text") << "TreeWidgetSearch";
    QTest::newRow("Regenerate image DB text") << "actionRegenerate_image_DB" << QByteArray("text")
                                              << "Regenerate image DB";
    // The same action as in the row before: its text stays fixed while its icon text is
    // translated, so the two have to be set separately.
    QTest::newRow("Regenerate image DB icon text") << "actionRegenerate_image_DB" << QByteArray("iconText")
                                                   << "REGENERATE IMAGE DB";
    QTest::newRow("Debug") << "menuDebug" << QByteArray("title") << "Debug";
    QTest::newRow("Transform shortcut") << "actionTransform_modules" << QByteArray("shortcut")
                                        << "Ctrl+Shift+F6";
}

void TestMainWindow::fixedTexts()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QString, expected);

    MainWindowFixtures::ShoutingTranslator translator;
    // The translator must be in place before the constructor runs, since the form fetches its
    // texts there. It is taken out before the first check, so an early return cannot skip the
    // removal.
    QCoreApplication::installTranslator(&translator);
    MainWindow window;
    QCoreApplication::removeTranslator(&translator);
    QObject* found = window.findChild<QObject*>(object);
    QVERIFY(found);
    const QVariant value = found->property(property.constData());
    // Strings convert to QKeySequence as well, so the property name is tested too; otherwise "NEW"
    // would be parsed as a key. A real shortcut is turned into Qt's portable form, such as
    // "Ctrl+Shift+F6", which is the same on each platform.
    QCOMPARE(value.canConvert<QKeySequence>() && property == "shortcut" ? value.value<QKeySequence>().toString()
                                                                          : value.toString(),
             expected);
}

void TestMainWindow::panesRatio_data()
{
    QTest::addColumn<bool>("savePanes");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("applied");
    QTest::addColumn<QList<int>>("storedAfter");

    // With the option off the stored 10, 20, 70 is ignored, and the defaults 20, 50, 30 are both
    // applied and written back.
    QTest::newRow("option off") << false << QList<int>({10, 20, 70}) << QList<int>({20, 50, 30})
                                << QList<int>({20, 50, 30});
    // Two numbers are too few for three panes, so the whole list gives way to the defaults, in the
    // file too.
    QTest::newRow("two entries") << true << QList<int>({40, 60}) << QList<int>({20, 50, 30})
                                 << QList<int>({20, 50, 30});
    // Extra numbers do no harm: the first three go to the panes and the file keeps all four.
    QTest::newRow("four entries") << true << QList<int>({10, 20, 30, 40}) << QList<int>({10, 20, 30})
                                  << QList<int>({10, 20, 30, 40});
}

void TestMainWindow::panesRatio()
{
    QFETCH(bool, savePanes);
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, applied);
    QFETCH(QList<int>, storedAfter);
    {
        // The block ends this object's life before the window is built, so the two never work on
        // the settings at the same time.
        QIniSettings settings;
        settings.setSavePanesSize(savePanes);
        settings.setPanesRatio(stored, true);
    }
    MainWindow window;
    auto* splitter = window.findChild<QSplitter*>("splitter");
    // An unshown splitter has no useful sizes yet. QSplitter keeps a pane's stretch factor in its
    // size policy, so the applied ratio can be read from there.
    QList<int> stretch;
    for (int i = 0; i < splitter->count(); ++i)
        stretch.append(splitter->widget(i)->sizePolicy().horizontalStretch());
    QCOMPARE(stretch, applied);
    QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("display/panesRatio").value<QList<int>>(),
             storedAfter);
}

void TestMainWindow::displayOptions_data()
{
    // Because a row differs from the default, a window that ignored the file fails it. For
    // "sortMemos" the file says false, and an action still checked would reveal that the key was
    // not read.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("value");

    // Each row stores the value other than the default.
    QTest::newRow("highlight") << "actionHighlight_triggered_inputs" << "highlightInputs" << true;
    QTest::newRow("exclude detector") << "actionExclude_movement_detector" << "excludeDetector" << false;
    QTest::newRow("ctrl key") << "actionAllow_link_creation_in_pc_active" << "ctrlkey" << false;
    QTest::newRow("sort variables") << "actionSortVariables" << "sortVariables" << false;
    QTest::newRow("sort memos") << "actionSortMemos" << "sortMemos" << false;
    QTest::newRow("serial hexa") << "actionSerialHexa" << "serialHexa" << true;
    QTest::newRow("locale address") << "actionShowLocaleAddress" << "localeAddress" << true;
    QTest::newRow("save panes") << "actionSave_size_of_panes" << "savePanesSize" << true;
}

void TestMainWindow::displayOptions()
{
    QFETCH(QString, action);
    QFETCH(QString, key);
    QFETCH(bool, value);
    {
        QIniSettings settings; // writes the file with every default
    }
    // The temporary QSettings is destroyed at the end of this statement, which writes the value
    // out before the window is constructed. The key has to be set after the block above, or the
    // defaults would replace it.
    QSettings(settingsFile(), QSettings::IniFormat).setValue("display/" + key, value);

    MainWindow window;
    QCOMPARE(window.findChild<QAction*>(action)->isChecked(), value);
}

void TestMainWindow::title_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("expected");

    // Taken from the program's own version, so the folder name in the row below keeps matching
    // when the major version changes.
    const QString version = QString::number(MyObxManager::getStaticVersion().majorVersion());
    QTest::newRow("no file") << QString() << false << "House - BETATEST";
    QTest::newRow("no file, modified") << QString() << true << "House* - BETATEST";
    // A project in the current version's folder is shown relative to that folder; one elsewhere
    // below Zorvanis2 is shown relative to Zorvanis2.
    QTest::newRow("in the version folder") << "docs/Zorvanis2/V" + version + "/sub/a.obx" << false
                                           << "sub/a.obx - BETATEST";
    QTest::newRow("elsewhere in documents") << "docs/Zorvanis2/mine/b.obx" << true << "mine/b.obx* - BETATEST";
    // Qt Test calls the data function before init(), when no temporary directory exists yet. The
    // marker stands in for its path and title() fills it in.
    QTest::newRow("outside") << "outside/c.obx" << false << "<root>/outside/c.obx - BETATEST";
}

void TestMainWindow::title()
{
    QFETCH(QString, file);
    QFETCH(bool, modified);
    QFETCH(QString, expected);

    MainWindow window;
    window.getObxManager()->setAppName("House");
    // Name and flag are set before setCurrentOpenFile(), and the title must reflect both
    // afterwards: the star follows the name, as in "House* - BETATEST".
    window.getObxManager()->setModified(modified);
    const QString path = file.isEmpty() ? QString() : makeFile(file);
    window.setCurrentOpenFile(path);
    QCOMPARE(window.windowTitle(), QString(expected).replace("<root>", m_root->path()));
    // Setting a file must also put it first in the recent list. value(0) gives an empty string on
    // an empty list, so a missing entry fails the comparison instead of asserting.
    if (!path.isEmpty())
        QCOMPARE(window.getSettings().getRecentObxList().value(0), path);
}

void TestMainWindow::saveNeedsAFile()
{
    MainWindow window;
    auto* save = window.findChild<QAction*>("actionSave");
    // Without a current file the request to enable is refused.
    window.enableActionSave(true);
    QVERIFY(!save->isEnabled());
    window.setCurrentOpenFile(makeFile("p.obx"));
    // Asked for again, because the earlier refused request is not expected to be remembered.
    window.enableActionSave(true);
    QVERIFY(save->isEnabled());
    window.enableActionSave(false);
    QVERIFY(!save->isEnabled());
}

void TestMainWindow::statusBarHidesWhenEmptied()
{
    MainWindow window;
    auto* bar = window.findChild<QStatusBar*>("statusBar");
    // The bar starts hidden, so it is shown by hand to make the hiding below observable.
    bar->show();
    bar->showMessage("Connecting");
    QVERIFY(bar->isVisibleTo(&window));
    // Clearing the message must hide the bar without a further call.
    bar->clearMessage();
    QVERIFY(!bar->isVisibleTo(&window));
}

void TestMainWindow::moduleTools_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QStringList>("enabled");

    const QStringList none;
    QTest::newRow("empty project, modified") << QList<int>() << true << none;
    // Type 84 leads each row that has modules; this row proves that it enables none of the four
    // tools by itself.
    QTest::newRow("master only") << QList<int>({84}) << false << none;
    QTest::newRow("XOLM05") << QList<int>({84, 85}) << true
                            << QStringList({"actionWebradio", "actionIp_Camera_Management"});
    QTest::newRow("XOLM04") << QList<int>({84, 55}) << true << QStringList({"actionIp_Camera_Management"});
    QTest::newRow("XSONA01") << QList<int>({84, 35}) << false
                             << QStringList({"actionStation_management", "actionStation_group"});
}

void TestMainWindow::moduleTools()
{
    QFETCH(QList<int>, types);
    QFETCH(bool, modified);
    QFETCH(QStringList, enabled);

    MainWindow window;
    MyObxManager& project = *window.getObxManager();
    // Counts up so that no two modules of a row share a serial: 0x100, then 0x101.
    quint32 serial = 0x100;
    for (int type : types)
        QVERIFY(project.CreateModuleItem(QBaseModuleDefs::ModuleType(type), serial++, QVersionNumber(2)));
    // Set after the modules are created, so the row's value is the last one applied whatever
    // creation did to the flag.
    project.setModified(modified);

    QStringList seen;
    for (const char* name :
         {"actionStation_management", "actionStation_group", "actionWebradio", "actionIp_Camera_Management"}) {
        if (window.findChild<QAction*>(name)->isEnabled())
            seen.append(name);
    }
    // Both lists are sorted because only the set of enabled tools matters, not the order of the
    // names.
    enabled.sort();
    seen.sort();
    QCOMPARE(seen, enabled);
    // The title follows the flag, also for a project without modules.
    QCOMPARE(window.windowTitle().contains("*"), modified);
}

void TestMainWindow::recentKeepsTwelveNewestFirst()
{
    MainWindow window;
    QStringList files;
    for (int i = 0; i < 13; ++i) {
        // Prepending keeps the newest first: after 13 rounds p12 is at index 0 and p0 at index 12,
        // so p0 is the one that must drop out.
        files.prepend(makeFile(QStringLiteral("outside/p%1.obx").arg(i)));
        window.addRecentObx(files.first());
    }
    QList<QAction*> shown;
    for (QAction* action : window.findChild<QMenu*>("menuRecent_projects")->actions()) {
        // Only visible entries count, so the menu is free to keep unused actions hidden.
        if (action->isVisible())
            shown.append(action);
    }
    QCOMPARE(shown.size(), 12);
    // The action's data holds the full path, which identifies the file even where the displayed
    // text is shortened.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(shown.at(i)->data().toString(), files.at(i));
    QCOMPARE(shown.at(0)->shortcut(), QKeySequence("Ctrl+1"));
    QCOMPARE(shown.at(8)->shortcut(), QKeySequence("Ctrl+9"));
    // Digits 1 to 9 serve the first nine entries; the tenth, at index 9, gets no shortcut.
    QVERIFY(shown.at(9)->shortcut().isEmpty());
}

void TestMainWindow::recentDropsDeletedFiles()
{
    MainWindow window;
    const QString kept = makeFile("docs/Zorvanis2/kept.obx");
    const QString gone = makeFile("outside/gone.obx");
    window.addRecentObx(kept);
    window.addRecentObx(gone);
    // Deleted after it was added, so the entry was valid once and has to be dropped when the menu
    // is rebuilt.
    QFile::remove(gone);
    window.updateRecentObxMenu();

    QStringList texts;
    for (QAction* action : window.findChild<QMenu*>("menuRecent_projects")->actions()) {
        if (action->isVisible())
            texts.append(action->text());
    }
    // The kept file lies directly in Zorvanis2, so its text is just the file name, while the
    // stored list below holds the full path.
    QCOMPARE(texts, QStringList({"kept.obx"}));
    QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("history/recentFiles").toStringList(),
             QStringList({kept}));
}

void TestMainWindow::closingStoresPanesProportions()
{
    // The port search at start offers its help box while the window is shown.
    TestUserQuestion answers;
    // Declared outside the window's block, so the answers stay installed until the window is gone.
    answers.install();
    {
        MainWindow window;
        window.findChild<QAction*>("actionSave_size_of_panes")->setChecked(true);
        window.show();
        // Real pane sizes exist only after layout, so the window must actually be on screen here.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* splitter = window.findChild<QSplitter*>("splitter");
        // Three panes have two handles between them. Adding both handle widths leaves exactly 1000
        // pixels for the panes, which makes the percentages whole numbers.
        const int wanted = 1000 + 2 * splitter->handleWidth();
        // Grows or shrinks the window by what the splitter lacks. With 5 pixel handles the target
        // is 1010; a splitter of 780 in a window of 800 gives a new width of 1030.
        window.resize(window.width() + wanted - splitter->width(), window.height());
        // The window system may apply the new size later, so the check is retried while events are
        // processed.
        QTRY_COMPARE(splitter->width(), wanted);
        splitter->setSizes({250, 500, 250});
        // Confirms that no minimum width altered the sizes; otherwise the stored ratio would
        // differ for an unrelated reason.
        QCOMPARE(splitter->sizes(), QList<int>({250, 500, 250}));
    }
    // Read after the block has destroyed the window. 250 of 1000 pixels is stored as 25, and 500
    // as 50.
    QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("display/panesRatio").value<QList<int>>(),
             QList<int>({25, 50, 25}));
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it.
AMBERVAULT_TEST_WIDGETS(TestMainWindow)
#include "tst_mainwindow.moc"
