/*
 * Runs the main window around one current project, held in m_obx: it builds the interface, opens,
 * saves and replaces OBX files, and keeps the title, the Save state and the module tools in step
 * with the project. Opening and New both go through clearObxStuff, which may ask to save and
 * leaves m_obx null, then newCurrentProject, then obxAfterReadStuff to redraw. The project's
 * modified signal comes back through cb_obxModified. Saving compares the file on disk with the
 * stamp taken at the last read or write, so a file changed elsewhere is not replaced unasked. The
 * task managers in m_taskManagers are keyed by module address and are taken down before the
 * project or the window goes.
 */
#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/mainwindow/myglobalobjects.h"
#include "app/master/myregionalsettingsform.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/com/myframedec.h"
#include "core/com/mynetworkportsearcher.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvftdi.h"
#include "core/foundation/globalav.h"
#include "core/foundation/myatomicfile.h"
#include "core/foundation/mykeyring.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystartupnotices.h"
#include "core/foundation/qnodedata.h"
#include "core/foundation/utils.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxfilemigration.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QSslSocket>
#include <QSysInfo>
#include <QVersionNumber>

namespace mainwindow {

// Title-node kinds of the trees (MyTreeWidget::NodeType) and whether each is
// first shown expanded. "Dimmers" (40) and "Masters" (43) have no flag.
constexpr struct
{
    // The key under which the constructor files the flag in m_titleExpanded.
    int kind;
    bool expanded;
} titleExpandDefaults[] = {
    {20, true},  {21, true},  {22, false}, {39, false}, {23, false}, {36, false}, {25, false},
    {24, true},  {27, true},  {28, false}, {30, false}, {31, true},  {32, true},  {33, false},
    {26, true},  {34, false}, {29, false}, {41, true},  {42, false},
};

// Stretch factors for three panes, used until a saved ratio applies. They add up to 100, but only
// their proportion to each other matters.
const QList<int> defaultPanesRatio = {20, 50, 30};

// Standard keys, or the given fallback when the platform defines none.
QList<QKeySequence> keysOr(QKeySequence::StandardKey key, const QKeySequence& fallback)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys.append(fallback);
    return keys;
}

} // namespace mainwindow

// The order of the steps matters: database, language, form, connections, then the empty project,
// and last the start file, because opening a file uses all of them. With Start::Program the
// start-up boxes are marked as due.
MainWindow::MainWindow(QWidget* parent, Start start)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
    , m_startupBoxesDue(start == Start::Program)
{
    writeVersionBanner();

    qInfo() << "Init DB for main thread";
    // The images manager below works on this connection, and the voken image source holds a
    // reference to that manager, so the three are made in this order.
    ObxDbConnector::getInstance()->connect(QIniSettings::getImagesDatabasePath());
    m_images = std::make_unique<ObxDbImagesManager>();
    m_vokenImageSource = std::make_unique<MySendVokenImageManager>(*m_images);

    // The language must be in place before the form translates its texts.
    GlobalAV::translationsPath = QIniSettings::getTranslationsPath();
    m_locale = m_settings.getLocale();
    Utils::loadLanguage(m_locale);

    ui->setupUi(this);
    ui->statusBar->hide();

    registerResourceFonts();
    buildUserAddModuleMenu();

    // Tests a single bit of the stored port types: a stored 5 (binary 101) checks the action, a
    // stored 3 (binary 011) does not.
    ui->actionSearch_for_Ethernet_modules->setChecked((m_settings.getComSearchPortType() & 4) != 0);
    applyPanesRatio();
    setupPanes();
    setupTreeKeys();
    setupTreeDrags();
    setupLiveRule();
    setupTreeMenuCommands();

    // Copied into a member so that the state of each title can change while the program runs; the
    // table itself stays constant.
    for (const auto& title : mainwindow::titleExpandDefaults)
        m_titleExpanded.insert(title.kind, title.expanded);

    setupShortcuts();
    connect(ui->actionClose, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    connect(ui->actionError_report, &QAction::triggered, this, &MainWindow::cb_actionError_report_triggered);
    // Their dialogs are not part of the program yet. The module tools stay
    // shown: a hidden action is never enabled, and they follow the project.
    // The help documents stay too, so the Help menu is never empty.
    for (QAction* action : {ui->actionIPC_log,
                            ui->actionIcon_selection,
                            ui->actionRegenerate_image_DB,
                            ui->actionSmart_detector, ui->actionXVOKEN_Img_importer})
        action->setVisible(false);
    setupImagesActions();
    // The tool buttons copy the visibility of their actions when they are made, so the actions
    // hidden above must be hidden before the bars are filled.
    fillMainToolBar();
    // The long push of an input held in PC-active mode.
    m_longPushTimer.setSingleShot(true);
    m_longPushTimer.setInterval(s_longPushIntervalMs);
    connect(&m_longPushTimer, &QTimer::timeout, this, &MainWindow::cb_longPushCounter_timeout);
    setupConnections();
    setupReadConnections();
    setupToolsConnections();
    setupDiagnoConnections();
    setupScanConnections();
    connect(ui->multimasterWidget, &MyMultiMasterWidget::requestWrite, this, &MainWindow::cb_multiMaster_requestWrite);

    qWarning().noquote() << "Build" << QSslSocket::sslLibraryBuildVersionString();
    qWarning().noquote() << "Runtime" << QSslSocket::sslLibraryVersionString();

    ui->menuDebug->menuAction()->setVisible(false);
    ui->actionAssignSerial->setVisible(false);
    ui->menuSupport->menuAction()->setVisible(true);

    // Until a project is opened or made, an empty one is current.
    m_obx = newCurrentProject();
    // No file is current yet, so there is nothing Save could write to.
    enableActionSave(false);

    buildRecentObxMenu();
    // Done before a project is loaded, so the first drawing of the trees already follows the
    // restored options.
    restoreDisplayOptions();
    adjustHouseColumnSplitterRatios();
    // Delayed by a timer so that the check starts from the event loop and not inside the
    // constructor.
    if (m_settings.getCheckNewVersion())
        QTimer::singleShot(s_updateCheckDelayMs, this, &MainWindow::on_actionCheck_for_new_version_triggered);

    // A file that cannot be read needs no handling here, because openObxFile itself falls back to
    // a new project. Either way a project is current afterwards. The empty project made above is
    // unmodified, so replacing it raises no question.
    const QString startFile = commandLineFile(QCoreApplication::arguments());
    if (!startFile.isEmpty())
        openObxFile(startFile);
    else
        on_actionNew_triggered();
    setAcceptDrops(true);

    ui->actionOpen_overview->setVisible(false);
    ui->menuWizard->menuAction()->setVisible(false);

    if ((m_settings.getComSearchPortType() & MyZvFtdi::SearchEthernet) != 0)
        m_portSearcher->startSearch(MyZvFtdi::SearchEthernet);
}

// Takes things down in order of dependence: task managers, trees, project, database connection,
// form. The images database closes here, which is why main waits for the thread pool before the
// window is destroyed.
MainWindow::~MainWindow()
{
    // The notice keeper was set on behalf of this window and must not be called once the window is
    // gone.
    if (m_followsNotices)
        MyStartupNotices::setNoticeKept(nullptr);
    // The sizes are read while the splitter still exists; the form is deleted further down.
    if (ui->actionSave_size_of_panes->isChecked())
        m_settings.setPanesRatio(ui->splitter->sizes(), false);

    for (MyTreatComPc* taskManager : qAsConst(m_taskManagers)) {
        // Listeners are told of the closed session while they are still connected; the disconnect
        // that follows cuts every receiver off.
        emit taskManager->connectStateChanged(false, MyZvFtdi::SessionClosed,
                                              QStringLiteral("INFO:DISCONNECT FORCED BY SOFTWARE:INFO"));
        taskManager->disconnect();
        // The images source goes with the window.
        taskManager->setVokenImageSource(nullptr);
        taskManager->deleteLater();
    }
    m_taskManagers.clear();
    // From here on a change in the project no longer reaches cb_obxModified, which would work on
    // trees and a form that are being taken apart.
    m_obx->disconnect(this);

    // The nodes go before the project they were drawn from.
    ui->inputTree->deleteAll();
    ui->outputTree->deleteAll();
    ui->roomTree->deleteAll();

    delete m_obx;
    ObxDbConnector::getInstance()->close();
    delete m_secondToolBar;
    delete ui;
    delete m_copiedNode;
}

void MainWindow::writeVersionBanner() const
{
    // normalized() drops trailing zeros, so a program version of 2.1.0 is logged as 2.1.
    const QString gui = QVersionNumber::fromString(QLatin1String(MyGlobalObjects::programVersion)).normalized().toString();
    qInfo().noquote() << "GUI" << QStringLiteral("%1 (%2)").arg(gui, QLatin1String(MyGlobalObjects::buildDescription));
    qInfo().noquote() << "OBX"
                      << QStringLiteral("%1 (%2)").arg(MyObxManager::getStaticVersion().toString(),
                                                       MyObxManager::getExtraVersion());
    qInfo().noquote() << "COM" << MyZvFtdi::getVersion();
    qInfo().noquote() << "FRAME" << MyFrameDec::getVersion();
    qInfo().noquote() << "Qt"
                      << QStringLiteral("%1 (%2)").arg(QLatin1String(qVersion()),
                                                       QLibraryInfo::isDebugBuild() ? QStringLiteral("debug")
                                                                                    : QStringLiteral("release"));
    qInfo().noquote() << "Arch:" << QSysInfo::buildAbi();
    qInfo() << "Args" << QCoreApplication::arguments();
}

// The fonts are compiled-in resources, so main must have run Q_INIT_RESOURCE before the window is
// made. A font that fails to load is logged and skipped, and the others are still registered.
void MainWindow::registerResourceFonts() const
{
    QDirIterator it(QStringLiteral(":/Fonts"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFontDatabase::addApplicationFont(path) == -1)
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mainwindow Unable to load").noquote() << "Unable to load " + path;
    }
}

// The saved ratio counts only when the option is on and the list has at least one number per pane:
// with three panes a saved list of two is refused, since reading the third would run past its end.
// In the other case the defaults are stored and applied.
void MainWindow::applyPanesRatio()
{
    const QList<int> ratio = m_settings.getPanesRatio();
    const int panes = ui->splitter->count();
    if (m_settings.getSavePanesSize() && !ratio.isEmpty() && ratio.size() >= panes) {
        for (int i = 0; i < panes; ++i)
            ui->splitter->setStretchFactor(i, ratio.at(i));
        return;
    }
    m_settings.setPanesRatio(mainwindow::defaultPanesRatio, true);
    for (int i = 0; i < mainwindow::defaultPanesRatio.size(); ++i)
        ui->splitter->setStretchFactor(i, mainwindow::defaultPanesRatio.at(i));
}

// Runs once, after setupUi: the handle width below is doubled from its current value, so a second
// call would double it again.
void MainWindow::setupPanes()
{
    for (MyTreeWidget* tree : {ui->roomTree, ui->inputTree, ui->outputTree}) {
        tree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        tree->header()->setStretchLastSection(false);
        tree->fitColumnsToContents();
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        tree->setHeaderHidden(true);
    }
    // Without mouse tracking a widget gets move events only while a button is held down.
    ui->inputTree->setMouseTracking(true);
    ui->outputTree->setMouseTracking(true);

    // Shown again when a where-used search opens a tab.
    ui->tabWidgetSearch->hide();
    ui->tabWidgetSearch->setTabsClosable(true);
    ui->tabWidgetSearch->setUsesScrollButtons(true);
    ui->tabWidgetSearch->setElideMode(Qt::ElideNone);

    ui->splitSearch->setHandleWidth(ui->splitSearch->handleWidth() * 2);
    // Neither part can be dragged down to nothing, so the trees and the search results both stay
    // reachable.
    ui->splitSearch->setCollapsible(0, false);
    ui->splitSearch->setCollapsible(1, false);

    ui->inputTree->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->roomTree->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->outputTree->allowMultiSelectionDrag(false);
}

// Uses the platform's own keys where there are some. Quit and Save As go through keysOr because
// not every platform defines them.
void MainWindow::setupShortcuts()
{
    // The Close keys start a new project too.
    ui->actionNew->setShortcuts({QKeySequence(QKeySequence::New), QKeySequence(QKeySequence::Close)});
    ui->actionOuvrir->setShortcuts(QKeySequence::Open);
    ui->actionSave->setShortcuts(QKeySequence::Save);
    ui->actionSave_as->setShortcuts(
        mainwindow::keysOr(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    ui->actionRegionalPref->setShortcut(QKeySequence(Qt::Key_F7));
    ui->actionAbout->setShortcuts(QKeySequence::HelpContents);
    ui->actionClose->setShortcuts(mainwindow::keysOr(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
}

// m_restoringDisplayOptions is set for the whole run so that the toggled slots can tell a restored
// state from a user's click. An option added here belongs between the two assignments of the flag.
void MainWindow::restoreDisplayOptions()
{
    // After the form connected its slots: a state that differs from the form's
    // runs the action's toggled slot, as a click would.
    m_restoringDisplayOptions = true;
    ui->actionHighlight_triggered_inputs->setChecked(m_settings.getHighlightInput());
    ui->actionExclude_movement_detector->setChecked(m_settings.getExcludeDetector());
    ui->actionAllow_link_creation_in_pc_active->setChecked(m_settings.getControlKeyActive());
    ui->actionSortVariables->setChecked(m_settings.getSortVariables());
    ui->actionSortMemos->setChecked(m_settings.getSortMemos());
    ui->actionSerialHexa->setChecked(m_settings.getSerialHexa());
    ui->actionShowLocaleAddress->setChecked(m_settings.getShowLocaleAddress());
    ui->actionSave_size_of_panes->setChecked(m_settings.getSavePanesSize());
    m_restoringDisplayOptions = false;
}

void MainWindow::setWindowName(QString name)
{
    setWindowTitle(name + QLatin1String(" - BETATEST"));
}

// Returns the path relative to the project folder, else relative to the documents folder, else an
// empty string, which callers replace by the full path. The test is made on canonicalDir while the
// cut is made on path. With the folder /home/u/obx (11 characters), /home/u/obx/house.obx is cut
// at 12, past the separator, and gives house.obx.
QString MainWindow::shortenedPath(const QString& path, const QString& canonicalDir) const
{
    // A project without a version of its own uses the folder of the program's OBX version.
    QVersionNumber version = m_obx->getVersion();
    if (version.isNull())
        version = MyObxManager::getStaticVersion();
    const QString obxFolder = QIniSettings::getObxPath(version);
    if (!obxFolder.isEmpty() && canonicalDir.startsWith(obxFolder))
        return path.mid(obxFolder.length() + 1);
    const QString documents = QFileInfo(QIniSettings::getDocumentsPath()).canonicalFilePath();
    if (!documents.isEmpty() && canonicalDir.startsWith(documents))
        return path.mid(documents.length() + 1);
    return QString();
}

// Sets the current file, the title and the recent list together. An empty path means a project
// without a file, shown under its application name. A modified project in the project folder shows
// as "house.obx* - BETATEST". Needs a current project, since the name and the star are read from
// m_obx.
void MainWindow::setCurrentOpenFile(QString path)
{
    m_currentFile = path;
    QString name;
    if (path.isEmpty()) {
        name = m_obx->getAppName();
    } else {
        // The canonical form is taken of the folder and not of the file, because canonicalFilePath
        // is empty for a file that does not exist, and a converted project's file may not be
        // written yet.
        name = shortenedPath(path, QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath());
        if (name.isEmpty())
            name = path;
    }
    setWindowName(QStringLiteral("%1%2").arg(name, m_obx->isModified() ? QStringLiteral("*") : QString()));
    // Runs at each refresh of the title too, so the current file is handed to the recent list
    // again whenever the modified state changes.
    if (!path.isEmpty())
        addRecentObx(path);
}

void MainWindow::enableActionSave(bool enable)
{
    // Save needs a known file: a modified project that has none can be written through Save As.
    const bool on = enable && !m_currentFile.isEmpty();
    ui->actionSave->setEnabled(on);
    // The toolbar's own Save button, an action or a widget.
    if (QObject* button = findChild<QObject*>(QStringLiteral("tbSave")))
        button->setProperty("enabled", on);
}

void MainWindow::addRecentObx(QString path)
{
    m_settings.addRecentObxFile(path);
    updateRecentObxMenu();
}

// Makes the largest number of entries once, all hidden; updateRecentObxMenu later fills and shows
// as many as needed. The window owns the actions, so they live as long as it does.
void MainWindow::buildRecentObxMenu()
{
    for (int i = 0; i < m_settings.getMaxRecentObxFiles(); ++i) {
        auto* action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::cb_startRecentObx);
        // Only digits 1 to 9 make a shortcut: entry 0 gets Ctrl+1, entry 8 gets Ctrl+9, and a
        // tenth entry has none.
        if (i < 9)
            action->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + i)));
        m_recentObxActions.append(action);
        ui->menuRecent_projects->addAction(action);
    }
    updateRecentObxMenu();
}

// Of the list, the setting and the actions made, the smallest count decides. With 3 files and 10
// actions, actions 0 to 2 are filled and shown and 3 to 9 are hidden.
void MainWindow::updateRecentObxMenu()
{
    const QStringList recent = m_settings.getRecentObxList();
    const int shown = qMin(qMin(recent.size(), m_settings.getMaxRecentObxFiles()), m_recentObxActions.size());
    for (int i = 0; i < shown; ++i) {
        const QString& entry = recent.at(i);
        // For a file that no longer exists the canonical path is empty, so the entry falls back to
        // its full path.
        QString text = shortenedPath(entry, QFileInfo(entry).canonicalFilePath());
        if (text.isEmpty())
            text = entry;
        QAction* action = m_recentObxActions.at(i);
        action->setText(text);
        // The text may be shortened, so the full path travels in the action's data, where
        // cb_startRecentObx reads it.
        action->setData(entry);
        action->setVisible(true);
    }
    for (int i = shown; i < m_recentObxActions.size(); ++i)
        m_recentObxActions.at(i)->setVisible(false);
}

// Slot of the project's modified signal, also called directly by openObxFile. A change drops the
// copied node and a pending long push, as both may refer to something the change has removed; a
// return to unmodified, as after a save, leaves them.
void MainWindow::cb_obxModified(bool modified)
{
    if (modified) {
        delete m_copiedNode;
        m_copiedNode = nullptr;
        forgetLongPush();
    }
    // Title and Save follow every change, also of a project holding only
    // masters; the module tools follow the modules there are.
    rerunSearchTabs();
    enableActionSave(modified);
    // m_currentFile is handed over unchanged; the call is made to redraw the title with or without
    // its star.
    setCurrentOpenFile(m_currentFile);

    enableModuleActions();
}

// A tool is enabled when the project holds a module it works on. One XOLM05 enables both the
// camera and the web radio tools, one XOLM04 the camera tool alone. It must run again after
// modules are added or removed.
void MainWindow::enableModuleActions()
{
    const bool screen = m_obx->countModulesOfType(QBaseModuleDefs::XOLM05) > 0;
    const bool camera = screen || m_obx->countModulesOfType(QBaseModuleDefs::XOLM04) > 0;
    const bool station = m_obx->countModulesOfType(QBaseModuleDefs::XSONA01) > 0;
    ui->actionIp_Camera_Management->setEnabled(camera);
    ui->actionWebradio->setEnabled(screen);
    ui->actionStation_management->setEnabled(station);
    ui->actionStation_group->setEnabled(station);
}

void MainWindow::on_statusBar_messageChanged(const QString& message)
{
    // An empty message is what the bar reports when a message times out or is cleared, so the bar
    // takes up room only while it has something to say.
    if (message.isEmpty())
        ui->statusBar->hide();
}

// Overwrites m_obx without freeing what it held, so a former project must have been let go by
// clearObxStuff first. The modified signal is connected before anything fills the project.
MyObxManager* MainWindow::newCurrentProject()
{
    m_obx = new MyObxManager();
    connect(m_obx, &MyObxManager::modified, this, &MainWindow::cb_obxModified);
    return m_obx;
}

// Names the report after the project, or after the opened file when the project has no name. A
// project called "a/b" gives a_b_info.txt in the log folder.
QString MainWindow::infoFilePath(const QString& projectName, const QString& openedPath)
{
    QString name = projectName;
    if (name.isEmpty())
        name = QFileInfo(openedPath).completeBaseName();
    // The name comes from the file: it must not lead out of the log folder.
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            c = QLatin1Char('_');
    }
    // Leading dots are replaced one by one up to the first other character: "..x" becomes "__x",
    // while the dot in "v1.2" stays.
    for (int i = 0; i < name.size() && name.at(i) == QLatin1Char('.'); ++i)
        name[i] = QLatin1Char('_');
    return QIniSettings::getLogPath() + QDir::separator() + name + QLatin1String("_info.txt");
}

QString MainWindow::commandLineFile(const QStringList& arguments)
{
    // The first argument is the program's own path, so a list of one names no file. A last
    // argument that is not an existing path, such as a switch, is ignored.
    if (arguments.size() > 1 && QFileInfo::exists(arguments.last()))
        return arguments.last();
    return QString();
}

QString MainWindow::withObxSuffix(const QString& name)
{
    if (name.endsWith(QLatin1String(".obx")))
        return name;
    return name + QLatin1String(".obx");
}

// Does nothing when the user cancels the question about unsaved changes. It is also the way back
// after a failed open, so that the window has a project again.
void MainWindow::on_actionNew_triggered()
{
    // Takes the default locale in force now, to put it back once the project's texts are made.
    // With the interface in English and French set as the language, the clocks and the name are
    // made in French and the interface returns to English.
    const QLocale interfaceLocale;
    if (!clearObxStuff(true))
        return;
    newCurrentProject();
    const QLocale::Language language = m_settings.getLocale().language();
    m_obx->getParamGlobal().setLanguage(language);
    // The clocks and the name are made in the project's language.
    Utils::loadLanguage(QLocale(language, QLocale::AnyCountry));
    m_obx->createSystemClocks(true);
    m_obx->setAppName(tr("New application"));
    Utils::loadLanguage(interfaceLocale);
    obxAfterReadStuff();
    // Filling the project may have marked it as changed. The mark is cleared before the title is
    // set, because the title reads it.
    m_obx->setModified(false);
    setCurrentOpenFile(QString());
}

// Starts in the folder last used, else in the project folder. A cancelled dialog opens nothing,
// but the pass over the task managers below still runs, on the project that stayed open.
void MainWindow::on_actionOuvrir_triggered()
{
    QString start = m_lastUsedPath;
    if (start.isEmpty())
        start = QIniSettings::getObxPath(m_obx->getVersion());
    MyUserQuestion::FileQuestion question;
    question.title = tr("Open File");
    question.directory = start;
    question.filter = QStringLiteral("Obx Files (*.obx) ;;All files (*.*) ");
    const QString path = MyMessageBoxQuestion::current().getOpenFileName(question);
    if (!path.isEmpty())
        openObxFile(path);

    // A task manager whose address has no module in the project is removed; for the others the
    // module takes over the version its device reported. The removal returns the next iterator, so
    // it is advanced by hand only when nothing is removed.
    for (auto it = m_taskManagers.begin(); it != m_taskManagers.end();) {
        QBaseModule* module = m_obx->getModuleFromAddress(it.key());
        if (!module) {
            it = delComPortsFromIterator(it);
            continue;
        }
        module->setOsVersion(it.value()->getComDeviceVersion());
        ++it;
    }
}

void MainWindow::cb_startRecentObx()
{
    // The cast gives null when the slot was not started by an action, for instance by a direct
    // call.
    if (auto* action = qobject_cast<QAction*>(sender()))
        openObxFile(action->data().toString());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first of several dropped files is opened. A link that is not a local file gives an
    // empty path, which openObxFile refuses before it touches the current project.
    if (!urls.isEmpty())
        openObxFile(urls.first().toLocalFile());
}

// Replaces the current project by the file's. False means an empty path, a cancelled question,
// with the old project kept, or a failed read, after which a new project is current.
bool MainWindow::openObxFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!clearObxStuff(true))
        return false;
    newCurrentProject();
    m_lastUsedPath = QFileInfo(path).absoluteFilePath();

    MyObxFileReader reader(*m_obx);
    reader.setKeyring(&keyring(), MyObxFileReader::CredentialsDone());
    // The first try keeps all modules. Only when the tables report an error and the user agrees is
    // the file read again with true, to leave out the module that cannot be handled.
    bool read = reader.openObx(path, false);
    const myObxConversionInfo& report = m_obx->getConversionInfoConst();
    if (!read && report.hasError()) {
        QString title = tr("Open OBX file");
        // A module the program cannot handle is reported with the tables' code.
        if (report.containsError(myObxConversionInfo::ErrTables)) {
            title = tr("Unhandled module");
            MyUserQuestion::Question question;
            question.icon = MyUserQuestion::IconWarning;
            question.title = title;
            question.text = report.getAllInfo() + QLatin1Char('\n')
                            + tr("Do you want to remove this module from your application ?");
            question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
            if (MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes)
                read = reader.openObx(path, true);
        }
        if (!read)
            // The name the reader found: a failed read never reaches the project.
            reportConversion(title, tr("Warnings while the opening of the OBX file!"),
                             infoFilePath(reader.getAppInformation().getAppName(), path));
    }
    if (!read) {
        on_actionNew_triggered();
        return false;
    }
    // Remembered before the trees are drawn, because drawing may mark the project as modified; it
    // is put back at the end.
    const bool changedByReading = m_obx->isModified();
    // What a killed save of this file left beside it.
    MyAtomicFile::removeLeftovers(path);

    obxAfterReadStuff();
    // The stamp is the file read: a converted project is written elsewhere,
    // where this window read nothing.
    m_stampedFile = path;
    m_currentFileStamp = MyAtomicFile::fileStamp(path);
    if (m_obx->isConverted())
        setCurrentOpenFile(QIniSettings::getObxPath(m_obx->getVersion()) + QDir::separator()
                           + QFileInfo(path).fileName());
    else
        setCurrentOpenFile(path);
    // Only what the reader changed, and reported, waits to be saved: showing
    // the project is no change.
    m_obx->setModified(changedByReading);
    // Called directly so that the title, Save and the module tools are brought up to date whether
    // or not setModified sent its signal.
    cb_obxModified(m_obx->isModified());
    return true;
}

void MainWindow::reportConversion(const QString& title, const QString& headline, const QString& infoPath)
{
    reportConversion(m_obx->getConversionInfoConst(), title, headline, infoPath);
}

// Writes the report to infoPath and then, if tellUser is true, shows it. A failed write does not
// stop the box: it then gives the reason in place of the file's location, with the full text still
// in the details.
void MainWindow::reportConversion(const myObxConversionInfo& report, const QString& title, const QString& headline,
                                  const QString& infoPath, bool tellUser)
{
    // The box names the file only once it holds the report.
    QByteArray lines;
    for (int i = 0; i < report.getNumberofInfo(); ++i)
        lines += report.getInfoDescription(i).toUtf8() + "\r\n";
    // A first report may come before anything else made the log folder.
    QDir().mkpath(QFileInfo(infoPath).absolutePath());
    QString reason;
    const bool written = MyAtomicFile::writeFile(infoPath, lines, &reason);
    if (!tellUser)
        return;

    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconWarning;
    question.title = title;
    //: %1 will be replace by the location of file
    question.text = headline + QLatin1Char('\n')
                    + (written ? tr("Information are saved in %1").arg(infoPath)
                               : tr("The information could not be saved in %1:").arg(infoPath) + QLatin1Char('\n')
                                     + reason);
    question.informativeText = tr("Please check your configuration!");
    question.detailedText = report.getAllInfo();
    question.buttons = MyUserQuestion::Ok;
    // Takes the question by value, since a held box is shown after this function has returned.
    // holdBox returning false means the box was not held and must be asked at once.
    const auto ask = [question] { MyMessageBoxQuestion::current().ask(question); };
    if (!holdBox(Held::BeforeAbout, QString(), ask))
        ask();
}

// Shared by a new project and one just read: pictures, reported warnings, tools, trees, then the
// ports of the master modules. The project must be complete when this is called, as everything is
// drawn from it.
void MainWindow::obxAfterReadStuff()
{
    obxAfterReadPictures();
    if (m_obx->getConversionInfoConst().hasError())
        reportConversion(tr("Open OBX file"), tr("Warnings while opening the OBX file!"),
                         infoFilePath(m_obx->getAppName(), m_lastUsedPath));

    enableModuleActions();

    const bool multiMaster = m_obx->getParamGlobalConst().getMultiMaster();
    ui->actionMulti_Master->setChecked(multiMaster);
    showMultiMasterWidgets(multiMaster);

    drawTrees(0, 0);
    drawHouseLayout();
    // The flag marks the selection as the program's own, so that the slots it runs can tell it
    // from a click on a room.
    m_selectingDrawnRoom = true;
    ui->roomTree->setCurrentItem(ui->roomTree->topLevelItem(0));
    m_selectingDrawnRoom = false;
    updateComPorts(m_obx->getMasterModuleList());
    warningRegionalPref();
}

void MainWindow::showMultiMasterWidgets(bool show)
{
    ui->actionMulti_Master->setVisible(show);
    ui->multimasterWidget->setMultiMasterMode(show);
}

// Writes the project and tells the user what went wrong. saveElsewhere is both a wish and an
// answer: when it is null a failed write is only reported, otherwise the user is offered another
// name and the answer is returned in it.
bool MainWindow::saveToFile(const QString& path, bool stampDate, bool rebuildTables, bool* saveElsewhere)
{
    if (saveElsewhere)
        *saveElsewhere = false;
    // A file always holds a master; the check before the file dialog leaves
    // it to the write, so a cancelled save changes nothing.
    bool modified = false;
    MyObxFileMigration::patchMissingXjerv(*m_obx, modified);
    prepareObxBeforeCreate();
    MyObxFileWriter writer(*m_obx);
    writer.setKeyring(&keyring());
    const bool written = writer.saveObxToDisk(path, stampDate, rebuildTables, true);
    const myObxConversionInfo& report = writer.getSaveReport();
    if (written) {
        // Saved, but without what the file cannot hold: the user must know.
        m_stampedFile = path;
        // The stamp is taken after the write; with the older one the next save would mistake this
        // window's own write for a change made elsewhere.
        m_currentFileStamp = MyAtomicFile::fileStamp(path);
        if (report.hasError())
            reportConversion(report, tr("Save OBX file"), tr("Warnings while saving the OBX file!"),
                             infoFilePath(m_obx->getAppName(), path));
        return true;
    }
    QStringList reasons;
    // Warnings do not explain a refused save, so only entries of the error level are collected.
    // When there are none, the failure lies with the file and not with the project.
    for (const myObxConversionInfo::ErrorItem& entry : report.getErrors()) {
        if (entry.level == myObxConversionInfo::LevelError)
            reasons.append(entry.description);
    }
    if (reasons.isEmpty()) {
        // The disk refused the file: another name may do.
        const bool elsewhere = tellFailedSave(path, writer.getFileError(), saveElsewhere != nullptr);
        if (saveElsewhere)
            *saveElsewhere = elsewhere;
        return false;
    }
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconCritical;
    question.title = tr("Save OBX file");
    question.text = reasons.join(QLatin1Char('\n'));
    question.buttons = MyUserQuestion::Ok;
    MyMessageBoxQuestion::current().ask(question);
    return false;
}

// Returns true only when another name was offered and the user chose Yes; the caller then goes on
// to Save As.
bool MainWindow::tellFailedSave(const QString& path, const QString& reason, bool offerSaveAs)
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconCritical;
    question.title = tr("Save OBX file");
    question.text = tr("Unable to create %1").arg(path);
    // Why, in the system's words, on a line of its own.
    if (!reason.isEmpty())
        question.text += QLatin1Char('\n') + reason;
    if (!offerSaveAs) {
        question.buttons = MyUserQuestion::Ok;
        MyMessageBoxQuestion::current().ask(question);
        return false;
    }
    question.informativeText = tr("Do you want to save the project under another name?");
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    question.defaultButton = MyUserQuestion::Yes;
    return MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes;
}

// Checks in order: a known file, its existence, the right to write it, its state on disk, the
// project's errors. Each of the first checks can turn into Save As, so true means the project was
// written, though perhaps under another name.
bool MainWindow::save()
{
    if (m_currentFile.isEmpty())
        return false;
    // A file that has been moved or deleted is not silently made again; the user chooses where the
    // project goes.
    if (!QFileInfo::exists(m_currentFile))
        return saveAs(true, true);
    // A folder, or a file the user may not write, is refused before anything is asked.
    if (const int refusal = MyAtomicFile::refusalOf(m_currentFile)) {
        qWarning().noquote() << "Unable to save to" << m_currentFile << ":" << qt_error_string(refusal);
        return tellFailedSave(m_currentFile, qt_error_string(refusal), true) && saveAs(true, true);
    }
    // Another copy of the program, or another program, wrote the file since;
    // or it is not the file this window read.
    // One file, however each path spells it.
    const bool wasRead = MyAtomicFile::isSameFile(m_stampedFile, m_currentFile);
    // The stamp says something only about the file it was taken from, so a different file leads to
    // the question without a look at its stamp.
    if (!wasRead || MyAtomicFile::fileStamp(m_currentFile) != m_currentFileStamp) {
        switch (askChangedOnDisk(m_currentFile, wasRead)) {
        case ChangedOnDisk::Overwrite:
            break;
        case ChangedOnDisk::SaveElsewhere:
            return saveAs(true, true);
        case ChangedOnDisk::Stop:
            return false;
        }
    }
    // True means that errors were found which stop the save.
    if (Utils::checkObxForErrors(*m_obx, MyMessageBoxQuestion::current()))
        return false;
    bool saveElsewhere = false;
    if (saveToFile(m_currentFile, true, true, &saveElsewhere))
        return true;
    // saveElsewhere stays false after an error in the project itself, since another name would not
    // cure it.
    return saveElsewhere && saveAs(true, true);
}

void MainWindow::on_actionSave_triggered()
{
    save();
}

// Returns false, with the current file unchanged, when the user cancels, refuses to replace a file
// or the write fails. The current file changes only after a successful write.
bool MainWindow::saveAs(bool stampDate, bool rebuildTables)
{
    if (Utils::checkObxForErrors(*m_obx, MyMessageBoxQuestion::current()))
        return false;
    const QString obxFolder = QIniSettings::getObxPath(m_obx->getVersion()) + QDir::separator();
    QString proposed = m_currentFile.isEmpty() ? obxFolder : m_currentFile;
    // A project read back from a master has a name but no folder.
    if (QFileInfo(proposed).fileName() == proposed)
        proposed.prepend(obxFolder);

    MyUserQuestion::FileQuestion question;
    question.title = tr("Save file");
    question.directory = proposed;
    question.filter = QStringLiteral("Obx Files (*.obx)");
    question.defaultSuffix = QStringLiteral("obx");
    const QString chosen = MyMessageBoxQuestion::current().getSaveFileName(question);
    if (chosen.isEmpty())
        return false;
    qWarning().noquote() << chosen;
    const QString name = withObxSuffix(chosen);
    // The dialog asked about the name it returned, not about the one the suffix makes.
    if (name != chosen && QFileInfo::exists(name) && !confirmOverwrite(name))
        return false;
    m_lastUsedPath = QFileInfo(name).absoluteFilePath();
    // No saveElsewhere is passed, so a failed write is reported without offering another name from
    // within Save As.
    if (!saveToFile(name, stampDate, rebuildTables))
        return false;
    setCurrentOpenFile(name);
    return true;
}

bool MainWindow::confirmOverwrite(const QString& path)
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconWarning;
    question.title = tr("Save file");
    question.text = tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    question.defaultButton = MyUserQuestion::No;
    return MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes;
}

// Yes overwrites and No saves elsewhere; Cancel, or another answer the box may return, stops the
// save. No is the default, so a hasty Enter keeps the file on disk.
MainWindow::ChangedOnDisk MainWindow::askChangedOnDisk(const QString& path, bool wasRead)
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconWarning;
    question.title = tr("Save file");
    question.text = wasRead ? tr("%1 has been changed on disk since it was opened or last saved here, perhaps by "
                                 "another copy of the program.\nDo you want to overwrite it?")
                                  .arg(path)
                            : tr("%1 is another file than the one this project was opened from.\nDo you want to "
                                 "overwrite it?")
                                  .arg(path);
    question.informativeText =
        tr("Yes replaces the file on disk with this project. No keeps the file on disk and saves this project under "
           "another name.");
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No | MyUserQuestion::Cancel;
    question.defaultButton = MyUserQuestion::No;
    switch (MyMessageBoxQuestion::current().ask(question)) {
    case MyUserQuestion::Yes:
        return ChangedOnDisk::Overwrite;
    case MyUserQuestion::No:
        return ChangedOnDisk::SaveElsewhere;
    default:
        return ChangedOnDisk::Stop;
    }
}

void MainWindow::on_actionSave_as_triggered()
{
    saveAs(true, true);
}

// True means the caller may go on and drop the project: it was saved, or the user gave up the
// changes. A save that fails or is cancelled after Yes counts as a refusal, so nothing is lost.
bool MainWindow::offerToSave(const QString& title)
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconQuestion;
    question.title = title;
    question.text = tr("Some modifications in the application are not saved. Do you want to save them to the OBX file?");
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No | MyUserQuestion::Cancel;
    question.defaultButton = MyUserQuestion::Cancel;
    switch (MyMessageBoxQuestion::current().ask(question)) {
    case MyUserQuestion::Yes:
        // save() returns false at once without a current file, so a project that has none goes
        // straight to Save As.
        return m_currentFile.isEmpty() ? saveAs(true, true) : save();
    case MyUserQuestion::No:
        return true;
    default:
        return false;
    }
}

// Returns false with everything untouched when the user cancels. On true m_obx is null, so the
// caller must make a new project before anything reads it.
bool MainWindow::clearObxStuff(bool removeTaskManagers)
{
    // Asked before anything is cleared: a cancelled close leaves the project whole.
    if (m_obx && m_obx->isModified() && !offerToSave(tr("Closing application")))
        return false;

    // Unchecked while the project still exists, because the action's toggled slot runs during this
    // call.
    if (ui->actionPC_Active->isChecked())
        ui->actionPC_Active->setChecked(false);
    m_pcActive = false;
    delete m_copiedNode;
    m_copiedNode = nullptr;
    forgetLongPush();

    while (ui->tabWidgetSearch->count() > 0) {
        delete ui->tabWidgetSearch->widget(0);
        ui->tabWidgetSearch->removeTab(0);
    }
    ui->tabWidgetSearch->hide();

    // The task managers must let go of the project before it is deleted; those that are kept would
    // otherwise go on pointing to it.
    for (MyTreatComPc* taskManager : qAsConst(m_taskManagers))
        taskManager->unlinkObx();

    if (m_obx) {
        // Cuts off all receivers first. The object then lives on until control is back in the
        // event loop, so a caller further up the stack does not lose it in mid-call.
        m_obx->disconnect();
        m_obx->deleteLater();
        m_obx = nullptr;
    }
    m_clockSources.clear();

    ui->outputTree->deleteAll();
    ui->inputTree->deleteAll();
    ui->roomTree->deleteAll();

    if (auto* regional = findChild<QWidget*>(QStringLiteral("tbRegionalPref")))
        regional->setStyleSheet(QString());

    m_roomFilter = 0;
    m_tagCounter = 0;
    // The path and the stamp belong together: a stamp left over from the closed project would
    // describe a file the next one was not read from.
    m_currentFile.clear();
    m_stampedFile.clear();
    m_currentFileStamp.clear();

    // m_obx is already null here, so slots and rules that run while the ports close must do
    // without a project.
    if (removeTaskManagers)
        clearComPorts();
    showMultiMasterWidgets(false);
    // What it said of the closed project's masters, their sessions' ends
    // included, is no longer true.
    ui->statusBar->clearMessage();
    return true;
}

// Removes one task manager and returns the iterator after it, for use in a loop; the iterator
// passed in is no longer valid afterwards.
QHash<quint32, MyTreatComPc*>::iterator
MainWindow::delComPortsFromIterator(const QHash<quint32, MyTreatComPc*>::iterator& it)
{
    ui->multimasterWidget->delXjerv(it.key());
    MyTreatComPc* taskManager = it.value();
    // The port is closed while the signals are still connected, so the window hears of the end of
    // the session; only then are the receivers cut off.
    taskManager->disconnectPort(QString());
    taskManager->disconnect();
    // It may be inside one of its own signals.
    taskManager->deleteLater();
    const auto next = m_taskManagers.erase(it);
    applyMultiMasterRule();
    return next;
}

void MainWindow::clearComPorts()
{
    for (auto it = m_taskManagers.begin(); it != m_taskManagers.end();)
        it = delComPortsFromIterator(it);
    applyMultiMasterRule();
}

// Closes the open connections to master modules but keeps the task managers in the table. An
// address whose module is missing or of another type is passed over, as dynamic_cast gives null
// for both.
void MainWindow::disconnectFromPorts()
{
    for (auto it = m_taskManagers.cbegin(); it != m_taskManagers.cend(); ++it) {
        if (dynamic_cast<MyBaseJervNgModule*>(m_obx->getModuleFromAddress(it.key())) && it.value()->isConnected())
            it.value()->disconnectPort(QString());
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_obx->isModified() && !offerToSave(tr("Exit application"))) {
        event->ignore();
        return;
    }
    // Only a close that goes ahead leaves the masters.
    disconnectFromPorts();
    event->accept();
}

// For an action with the tooltip "Save" and Ctrl+S this gives "Save (Ctrl+S)". Only the first
// shortcut of an action is shown.
QString MainWindow::toolTipWithShortcut(const QAction* action)
{
    if (action->shortcut().isEmpty())
        return action->toolTip();
    return action->toolTip() + QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::PortableText));
}

// The button copies the icon and the text but is not tied to the action: the caller connects the
// click, and a later change of the action does not reach the button. The object name is what
// findChild looks for elsewhere, so the two must match.
QToolButton* MainWindow::addToolButton(QToolBar* bar, QAction* action, const QString& name)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setIcon(action->icon());
    button->setToolTip(toolTipWithShortcut(action));
    // A widget in a tool bar is shown or hidden through the action that addWidget returns; hiding
    // the button itself has no lasting effect.
    bar->addWidget(button)->setVisible(action->isVisible());
    return button;
}

// Can be run again at any time, as after a change of language: it takes the old contents away
// first and reads checked and enabled states from the actions, so the new buttons start out right.
void MainWindow::fillMainToolBar()
{
    ui->mainToolBar->disconnect();
    ui->mainToolBar->clear();
    if (m_secondToolBar) {
        // removeToolBar only takes the bar out of the layout and hides it, so the bar still has to
        // be deleted.
        removeToolBar(m_secondToolBar);
        m_secondToolBar->disconnect();
        m_secondToolBar->deleteLater();
        m_secondToolBar = nullptr;
    }
    removeToolBar(ui->multimasterWidget->getToolbar());

    ui->mainToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    ui->mainToolBar->setMovable(false);
    connect(addToolButton(ui->mainToolBar, ui->actionNew, QStringLiteral("tbNew")), &QToolButton::clicked, this,
            &MainWindow::on_actionNew_triggered);
    QToolButton* open = addToolButton(ui->mainToolBar, ui->actionOuvrir, QStringLiteral("tbOpen"));
    open->setPopupMode(QToolButton::MenuButtonPopup);
    open->setMenu(ui->menuRecent_projects);
    connect(open, &QToolButton::clicked, this, &MainWindow::on_actionOuvrir_triggered);
    ui->mainToolBar->addSeparator();
    QToolButton* save = addToolButton(ui->mainToolBar, ui->actionSave, QStringLiteral("tbSave"));
    save->setEnabled(ui->actionSave->isEnabled());
    connect(save, &QToolButton::clicked, this, &MainWindow::on_actionSave_triggered);
    connect(addToolButton(ui->mainToolBar, ui->actionSave_as, QStringLiteral("tbSaveAs")), &QToolButton::clicked,
            this, &MainWindow::on_actionSave_as_triggered);
    ui->mainToolBar->addSeparator();

    addToolBar(toolBarArea(ui->mainToolBar), ui->multimasterWidget->getToolbar());
    ui->multimasterWidget->getToolbar()->show();

    m_secondToolBar = new QToolBar(this);
    m_secondToolBar->setObjectName(QStringLiteral("toolbarQuit"));
    m_secondToolBar->setMovable(false);
    addToolBar(m_secondToolBar);
    m_secondToolBar->addSeparator();

    QToolButton* pcActive = addToolButton(m_secondToolBar, ui->actionPC_Active, QStringLiteral("tbPcActive"));
    pcActive->setCheckable(true);
    pcActive->setChecked(ui->actionPC_Active->isChecked());
    // Button and action drive each other. This does not run in circles, because setChecked sends
    // toggled only when the state really changes.
    connect(pcActive, &QToolButton::toggled, ui->actionPC_Active, &QAction::setChecked);
    // The action's state once its slot ran: a refused switch unchecks it again.
    connect(ui->actionPC_Active, &QAction::toggled, pcActive,
            [pcActive, this]() { pcActive->setChecked(ui->actionPC_Active->isChecked()); });

    QToolButton* hold = addToolButton(m_secondToolBar, ui->actionTag_triggered_inputs, QStringLiteral("tbHoldLastAction"));
    hold->setCheckable(true);
    hold->setChecked(ui->actionTag_triggered_inputs->isChecked());
    hold->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(hold, &QToolButton::toggled, ui->actionTag_triggered_inputs, &QAction::setChecked);
    connect(ui->actionTag_triggered_inputs, &QAction::toggled, hold, &QToolButton::setChecked);
    connect(hold, &QToolButton::customContextMenuRequested, this,
            &MainWindow::cb_actionTag_triggered_inputs_customContextMenuRequested);
    m_secondToolBar->addSeparator();

    // Kept as the plain text, to which warningRegionalPref adds its warnings afresh; adding to the
    // button's own tooltip would pile them up.
    m_regionalTooltip = toolTipWithShortcut(ui->actionRegionalPref);
    connect(addToolButton(m_secondToolBar, ui->actionRegionalPref, QStringLiteral("tbRegionalPref")),
            &QToolButton::clicked, this, &MainWindow::on_actionRegionalPref_triggered);
    connect(addToolButton(m_secondToolBar, ui->actionRestoreSimulation, QString()), &QToolButton::clicked, this,
            &MainWindow::on_actionRestoreSimulation_triggered);
    m_secondToolBar->addSeparator();
    // The expanding empty widget pushes the Close button to the far end of the bar.
    auto* spacer = new QWidget(m_secondToolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_secondToolBar->addWidget(spacer);
    connect(addToolButton(m_secondToolBar, ui->actionClose, QString()), &QToolButton::clicked, this,
            &QWidget::close);

    // The new buttons show the connection state as it is.
    refreshConnectionIcons(m_taskManagers.isEmpty() ? nullptr : m_taskManagers.cbegin().value());
}

// Setting the form's texts is not enough: tree titles, the module menu and the tool buttons hold
// copies made in the former language, so they are built again. The new regional button has no
// colour yet, hence the last call.
void MainWindow::retranslateUi()
{
    ui->retranslateUi(this);
    drawTrees(0, 0);
    buildUserAddModuleMenu();
    fillMainToolBar();
    warningRegionalPref();
}

void MainWindow::on_actionRegionalPref_triggered()
{
    if (!m_obx)
        return;
    auto* dialog = new MyRegionalSettingsForm(this, m_obx->getParamGlobal(), m_settings, *m_obx);
    dialog->setModal(true);
    if (MyMessageBoxQuestion::current().exec(dialog) == QDialog::Accepted) {
        // m_locale is the language the interface shows now, so the costly rebuild runs only when
        // the dialog chose another one.
        if (m_settings.getLocale() != m_locale) {
            Utils::loadLanguage(m_settings.getLocale());
            retranslateUi();
            m_locale = m_settings.getLocale();
        }
        // Accepting counts as a change, whatever was edited, except in an empty project, which
        // would otherwise ask to be saved on closing.
        if (!m_obx->isEmpty(false))
            m_obx->setModified(true);
    }
    delete dialog;
    warningRegionalPref();
}

// Colours the regional settings button: salmon while the cloud choice is unset, gold when the
// cloud is allowed but the UID differs from the original, plain otherwise. It must run again when
// these settings change or the bar is rebuilt.
void MainWindow::warningRegionalPref()
{
    if (!m_secondToolBar)
        return;
    auto* button = m_secondToolBar->findChild<QToolButton*>(QStringLiteral("tbRegionalPref"));
    if (!button)
        return;
    const MyParamGlobal& global = m_obx->getParamGlobalConst();
    // Narrowed to an unsigned byte, so a choice held as -1 reads as 255 as well.
    const quint8 cloud = quint8(global.getCloudAllowed());
    if (cloud == 255) {
        button->setStyleSheet(QStringLiteral("QToolButton { background: 'Light Salmon'; }"));
        button->setToolTip(m_regionalTooltip + QLatin1String("\n\n/!\\ ")
                           + tr("You do not explicitly setup Zorvanis cloud !") + QLatin1String(" /!\\"));
    } else if (cloud == 1 && global.getUIDArray() != global.getOriginalUIDArray()) {
        button->setStyleSheet(QStringLiteral("QToolButton { background: 'Gold'; }"));
        button->setToolTip(m_regionalTooltip
                           + QLatin1String("\n\n/!\\ OBX UID has been altered ! DO NOT USE THIS OBX anymore on "
                                           "ORIGINAL INSTALLATION ! /!\\"));
    } else {
        button->setStyleSheet(QString());
        button->setToolTip(m_regionalTooltip);
    }
}

// Shows again what was reported on the current project's conversion, with the full text in the
// details. A new project has its own, fresh report.
void MainWindow::cb_actionError_report_triggered()
{
    const myObxConversionInfo& report = m_obx->getConversionInfoConst();
    MyUserQuestion::Question question;
    question.title = tr("Error report");
    question.buttons = MyUserQuestion::Ok;
    if (report.getNumberofInfo() > 0) {
        question.icon = MyUserQuestion::IconWarning;
        question.text = tr("Warnings while opening the OBX file!");
        question.informativeText = tr("Please check your configuration!");
        question.detailedText = report.getAllInfo();
    } else {
        question.icon = MyUserQuestion::IconInformation;
        question.text = tr("No errors found in the OBX file");
    }
    MyMessageBoxQuestion::current().ask(question);
}

void MainWindow::showNotAvailable()
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconCritical;
    question.title = tr("Error");
    question.text = tr("Function not yet available !");
    question.buttons = MyUserQuestion::Ok;
    MyMessageBoxQuestion::current().ask(question);
}

void MainWindow::on_actionTemplog_triggered()
{
    showNotAvailable();
}

void MainWindow::on_actionSimulationlog_triggered()
{
    showNotAvailable();
}

void MainWindow::on_menuVNC_session_aboutToShow()
{
    // The menu is filled each time it opens, so the old entry is removed first or the entries
    // would add up.
    ui->menuVNC_session->clear();
    ui->menuVNC_session->addAction(tr("Not available"))->setEnabled(false);
}
