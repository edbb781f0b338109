#pragma once

#include "app/mainwindow/mynodeeditors.h"
#include "core/com/myframedec.h"
#include "core/com/mymasteridentification.h"
#include "core/com/myzvcomdevice.h"
#include "core/com/myzvftdi.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/images/mydbutils.h"
#include "core/io/myabstractobject.h"
#include "core/links/qbaselinkdefs.h"
#include "core/modules/qbasemoduledefs.h"
#include "gui/widgets/mydocshelper.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>

#include <functional>
#include <memory>

class MyBaseJervNgModule;
class MyKeyring;
class MyMasterIdentityCheck;
class MySendVokenImageManager;
class ObxDbImagesManager;
class MyHouseLayout;
class MyLuxa02Module;
class MyTreeWidget;
class QAmbScene;
class QDmxIo;
class QHorlObj;
class QMemoObj;
class QMenu;
class QPeriodicObj;
class QTimeZone;
class QVarObj;
class QZoneObj;
class MyMultiMasterWidget;
class MyNetworkPortSearcher;
class MyObxManager;
class MySearchForm;
class myObxConversionInfo;
class MyStatusData;
class QBaseIo;
class QBaseModule;
class QTreeWidget;
class QTreeWidgetItem;
class MyTreatComPc;
class QAction;
class QCloseEvent;
class QShowEvent;
class QBaseLink;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QInputIo;
class QPoint;
class QNodeData;
class QToolBar;
class Ui_MainWindow;

// The program's single top-level window: the project trees, the masters list,
// the search tabs, the menus and toolbars of the current project.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // How the boxes of the start come. Program: the window is shown first, then
    // finishStartup asks them over it one after the other, and a box that comes
    // before (the load report of the file named on the command line, the
    // connection help after the port search) waits for them. Plain: every box
    // is asked when it comes, and the About boxes of the start are not shown.
    enum class Start : quint8 {
        Plain = 0,
        Program = 1,
    };

    explicit MainWindow(QWidget* parent = nullptr, Start start = Start::Plain);
    ~MainWindow() override;

    // Once the window is shown (Program start, once): the images checks, the
    // boxes held while the window was built, the About box on its licence at
    // the first start, then on its beta-test notice, then the boxes held
    // meanwhile. Later boxes are asked when they come.
    void finishStartup();
    // A notice of the start (a damaged images database set aside, no keyring
    // service): each is shown once, all in one box when the window has been
    // shown, or at once when that box is past.
    void addStartupNotice(const QString& notice);
    // From now on until the window goes, a repair kept later in the run
    // (MyStartupNotices) is told as a notice too, once.
    void followLaterNotices();

    QIniSettings& getSettings() { return m_settings; }
    // Never null once the window is built.
    MyObxManager* getObxManager() const { return m_obx; }
    // Connection lines wait to be told together in one box.
    bool sessionErrorBoxDue() const { return m_sessionErrorBoxDue; }
    const QString& getCurrentOpenFile() const { return m_currentFile; }

    // The title is name + " - BETATEST".
    void setWindowName(QString name);
    // Records the current file, rebuilds the title and puts a non-empty path
    // first in the recent projects.
    void setCurrentOpenFile(QString path);
    // Save is offered only for a project that has a file.
    void enableActionSave(bool enable);
    void addRecentObx(QString path);
    void buildRecentObxMenu();
    void updateRecentObxMenu();

    // Replaces the current project by the one read from path; false when it
    // could not be read (a new project is then current) or the user kept the
    // current one.
    bool openObxFile(const QString& path);
    // Writes the project to the current file; false when nothing was written.
    bool save();
    // Asks for a file name and writes the project there.
    bool saveAs(bool stampDate, bool rebuildTables);
    // Ends the current project after offering to save its changes; false when
    // the user cancelled. removeTaskManagers also drops the masters' sessions.
    bool clearObxStuff(bool removeTaskManagers);
    // Completes and shows a project that has just become current.
    void obxAfterReadStuff();
    // Numbers the LCD push-buttons' pictures and writes image numbers back
    // before the project is written; always true.
    bool prepareObxBeforeCreate();
    // Builds the main toolbar and the second one, "toolbarQuit".
    void fillMainToolBar();
    // Re-applies the form's texts after a language change.
    void retranslateUi();
    // Colours the regional-preferences button when the project's cloud choice
    // or identity needs attention.
    void warningRegionalPref();
    // The action's tooltip, with " (shortcut)" when it has one.
    static QString toolTipWithShortcut(const QAction* action);

    // The load report's file in the log folder: the project name with the
    // characters that would leave that folder replaced, or the opened file's
    // base name for a nameless project.
    static QString infoFilePath(const QString& projectName, const QString& openedPath);
    // The project file named on the command line (the last of more than one
    // argument, when it exists); empty for a new project.
    static QString commandLineFile(const QStringList& arguments);
    // The name with ".obx" appended unless it already ends so (case matters).
    static QString withObxSuffix(const QString& name);

    // ---- Project trees ----
    // Rebuilds the input and output trees from the current project; the
    // arguments are unused, every call is a full rebuild.
    void drawTrees(int unused, qintptr unusedId);
    // The titles of one kind of object, each holding nothing else, drawn again
    // alone (an add costs what that kind holds, not the whole project); the
    // nodes come out as a full redraw makes them.
    enum class TreeSection : quint8 {
        Groups = 0,
        Zones = 1,
        Variables = 2,
        Clocks = 3,
        Periodics = 4,
        Atmospheres = 5,
        Notifications = 6,
        FollowerGroups = 7,
        Followers = 8,
    };
    void drawTreeSection(TreeSection section);
    // A group whose type changed between follower and other groups moved to
    // its place in the other title; the nodes of the I/O following it drawn
    // again. Nothing else of the trees changes.
    void drawRetypedMemo(QMemoObj* memo);
    // The nodes showing these I/Os drawn again from them (a group or zone
    // added changes its members' nodes, nothing else of their titles).
    void redrawNodesOf(const QList<QBaseIo*>& ios);
    // The nodes of a module just added to a drawn project, placed where a
    // full redraw places them; the rest of the trees stays as it is.
    void drawAddedModule(QBaseModule* module);
    // The nodes of a module drawn again after a change of its own I/Os, in
    // their place; the rest of the trees stays as it is.
    void drawModuleAgain(QBaseModule* module);
    // The on-change node of io under title (the "On-change events" title);
    // roomIds is the room filter's id list.
    void displayOnChangeIo(QTreeWidgetItem* title, QBaseIo* io, QList<int> roomIds);
    // A new module record (the caller owns it) for the module of the I/O of an
    // I/O record; null for any other record.
    QNodeData* getModuleNodeData(const QNodeData& data);
    static bool sortByModTypeLessThan(QBaseModule* first, QBaseModule* second);
    // Texts and icons of every node from their objects, without a rebuild.
    void refreshTrees();
    // The subtree under item, each child's subtree before the item itself.
    void refreshTreeItems(QTreeWidgetItem* item);
    // Red text and the reasons as tooltip for a group or temperature sensor
    // whose configuration is inconsistent; default colour and no tooltip otherwise.
    void checkNodeWarning(QTreeWidgetItem* item);
    // The floor or room whose objects the trees show; 0 shows everything.
    // The room tree's selection sets it before a redraw.
    void setRoomFilter(quint32 roomId) { m_roomFilter = roomId; }
    quint32 getRoomFilter() const { return m_roomFilter; }

    // ---- Panes and house layout ----
    // Applies and stores the default column proportions 20, 50, 30.
    QList<int> resetPanesRatios();
    // Shares the house column's height between the room tree and the search
    // tabs as 40 to 60; the masters list keeps its minimum.
    QList<int> adjustHouseColumnSplitterRatios();
    // Rebuilds the room tree: the house, its floors, their rooms.
    void drawHouseLayout();

    // ---- Master connections (mainwindowconnect.cpp) ----
    // The new task manager of master; null, nothing changed, when it has one.
    MyTreatComPc* addComPorts(const MyBaseJervNgModule& master);
    void updateComPorts(const QHash<quint32, MyBaseJervNgModule*>& masters);
    void delComPortsFromSerial(const quint32& key);
    void connectToPort(MyTreatComPc* taskManager);
    void connectToPort(const quint32& key);
    void connectToPorts();
    void disconnectFromPort(MyTreatComPc* taskManager);
    void disconnectFromPort(const quint32& key);
    void refreshConnectionIcons(MyTreatComPc* taskManager);
    // Edits the port of the master at key; key becomes the edited address.
    void performXjervReplacement(quint32& key, MyMultiMasterWidget* list);
    void performEraseApplication(const quint32& key);
    // The task manager of the master at key; null when it has none.
    MyTreatComPc* getTaskManager(quint32 key) const { return m_taskManagers.value(key, nullptr); }
    const QHash<quint32, MyTreatComPc*>& getTaskManagers() const { return m_taskManagers; }
    MyNetworkPortSearcher* getPortSearcher() const { return m_portSearcher; }
    const QList<MyZvComDevice>& getLastScannedPorts() const { return m_lastScannedPorts; }
    // COSETDATA's data erasing the application of the master at address: its
    // type byte, 3, the guard word.
    static QByteArray eraseApplicationPayload(quint32 masterAddress);

    // ---- Reading the application back (mainwindowread.cpp) ----
    // Runs the read dialog for the master at address and makes the project
    // read back current; nothing when the master has no task manager.
    void performReadApplication(const unsigned int& address);

    // ---- Application send and master log (mainwindowtransfer.cpp) ----
    // Makes sure the project is saved, then sends its file to the masters.
    void performWriteApplication();

    // ---- Tree menus and the commands they run (mainwindowmenus.cpp,
    // mainwindowadd.cpp, mainwindowdelete.cpp) ----
    // The object editors the add commands open, modal with this window as
    // parent; each answers true when accepted. An unset editor hides the menu
    // entries that would open it. An editor given no object creates it and
    // adds it to the project on acceptance, handing it back through edited.
    struct TreeEditors
    {
        std::function<bool(QHorlObj* clock, MyTreatComPc* taskManager, const QString& city,
                           const QTimeZone& timeZone)>
            clock;
        std::function<bool(QPeriodicObj* periodic)> periodic;
        // memo is null for a group made from a title; type is a QMemoObj::EnumMemoType.
        std::function<bool(QMemoObj* memo, int type, QMemoObj** edited)> memo;
        std::function<bool()> atmosphere;
        std::function<bool(QAmbScene* scene)> scene;
        std::function<bool(QVarObj** edited)> variable;
        std::function<bool(QZoneObj** edited)> zone;
        std::function<bool()> notification;
        std::function<bool(MyHouseLayout& layout)> houseLayout;
        std::function<bool(QDmxIo* output, MyTreatComPc* taskManager)> dmxOutput;
        // Adds the module's new DMX item itself.
        std::function<bool(MyLuxa02Module* module, MyTreatComPc* taskManager)> luxa02Output;
    };
    TreeEditors& getTreeEditors() { return m_treeEditors; }
    // Menu entries whose windows other parts of the window provide; each gets
    // the node its entry carries. An unset command hides its entries.
    struct TreeCommands
    {
        std::function<void(QNodeData* node)> edit;
        std::function<void(QNodeData* node)> editModuleSettings;
        std::function<void(QNodeData* node)> search;
        std::function<void(QNodeData* node)> searchModule;
        std::function<void(QNodeData* node)> jumpToNode;
        std::function<void(QNodeData* node)> dmxTestMode;
        std::function<void(QNodeData* node)> modbusTestMode;
        std::function<void(QNodeData* node)> screenLayout;
    };
    TreeCommands& getTreeCommands() { return m_treeCommands; }
    // Runs a tree menu at a global position and gives the chosen entry (whose
    // command has run by then); null when nothing was chosen.
    using TreeMenuRunner = std::function<QAction*(QMenu* menu, const QPoint& globalPos)>;
    void setTreeMenuRunner(TreeMenuRunner runner) { m_runTreeMenu = std::move(runner); }
    // Opens the where-used search tab of a node; unset, a refused deletion
    // shows its box only.
    void setWhereUsedTab(std::function<void(const QNodeData& node)> show) { m_whereUsedTab = std::move(show); }

    bool deleteTreeItem(MyTreeWidget* tree, QTreeWidgetItem* item);
    bool deleteLink(QNodeData* node);
    bool deleteRegulationLink(QNodeData* node);
    // The Delete key: the tree's current item through deleteTreeItem.
    bool deleteCurrentNode(MyTreeWidget* tree);
    // Takes a DMX slave output (an output node of an XLUXA01 or XLUXA02) out
    // of its module once deleteTreeItem allows it, then redraws the trees:
    // "Remove" and the Delete key on such a node.
    void removeOutputNode(const QNodeData* node);
    // The node is an output of an XLUXA01 or XLUXA02.
    static bool isDmxSlaveOutput(const QNodeData* node);
    void renameNode(QNodeData* node);
    // The F2 key: renameNode on the tree's current item.
    void renameCurrentNode(MyTreeWidget* tree);
    // "Add a DMX slave" of an XLUXA01 or XLUXA02 module.
    void addDmxSlave(QBaseModule* module);
    // ---- Node editing (mainwindowedit.cpp) ----
    // Opens the editor of the node's object, modally; an accepted edit marks
    // the project and brings the trees up to date. A node without an editor
    // is refused with a debug line. The record is not kept.
    void editNodeIo(QNodeData* node);
    // Edits the module of a special input node through a temporary input copy.
    void editNodeBaseIoFromSpecialIo(QNodeData* node);
    // The editor dialogs the dispatch opens; tests put their own factories in.
    MyNodeEditorRegistry& getNodeEditors() { return m_nodeEditors; }
    // ---- Copy and paste of links (mainwindowclipboard.cpp) ----
    // Puts the item's text on the clipboard; a link or regulation link node is
    // also kept for pasteItem until the project next changes.
    void copyItem(QTreeWidgetItem* item);
    // Duplicates the kept link onto the item's object through its editor.
    void pasteItem(QTreeWidgetItem* item);
    bool hasCopiedNode() const { return m_copiedNode != nullptr; }
    // ---- Where-used search tabs (mainwindowsearch.cpp) ----
    // Opens the search tab of node, or of its I/O's module when moduleOfNode;
    // re-selects the tab already open on an equal record. A kind of node the
    // search does not handle opens nothing.
    void showSearchWidgetForData(QNodeData* node, bool moduleOfNode);
    // The tab of the links that run command, opened or re-selected.
    void showSearchWidgetForCommand(QBaseLinkDefs::EnumCommand command);
    // The tree keys' search: the node of item (its module's when
    // moduleOfNode); false, nothing done, without an item or a record.
    bool searchItemNode(QTreeWidgetItem* item, bool moduleOfNode);
    // ---- Master tools (mainwindowtools.cpp) ----
    // The module list of the master at address, compared with its children
    // not away; nothing when no module has that address. The module report is
    // written into the temporary folder whatever the answer.
    void showModuleHandlerDialog(unsigned int const& address);
    // A new top-level item of tree showing text, holding node (still the
    // caller's) in the record role.
    QTreeWidgetItem* addNewMainRootNode(QTreeWidget* tree, QNodeData* node, QString text);
    // ---- Diagnosis of a master (mainwindowdiagno.cpp) ----
    // The firmware tool of one master as the window runs it: shown modally,
    // then asked whether its update altered the project file.
    class DiagnoTool
    {
    public:
        virtual ~DiagnoTool() = default;
        virtual void show() = 0;
        virtual bool getReloadObxFile() const = 0;
    };
    using DiagnoToolFactory = std::function<std::unique_ptr<DiagnoTool>(QWidget* parent, MyTreatComPc* taskManager)>;
    // Unset: the program's firmware tool. Tests put a recording stand-in here.
    void setDiagnoToolFactory(DiagnoToolFactory factory) { m_diagnoTool = std::move(factory); }

    // ---- Add-module menu and virtual modules (mainwindowaddmodule.cpp) ----
    // Empties "Add modules" and fills it again in the current language.
    void buildUserAddModuleMenu();
    // Asks serial and parent master, then creates the module with its default
    // texts in the installation's language.
    void addVirtualModule(QBaseModuleDefs::ModuleType type, QVersionNumber version);
    // ---- Drag and drop in the trees (mainwindowdrag.cpp, mainwindowreorder.cpp) ----
    // The widget a drag comes from. The framework knows it only while a drag
    // runs, so tests stand in with the tree their events come from.
    using DragSourceReader = std::function<QObject*(const QDropEvent* event)>;
    void setDragSourceReader(DragSourceReader reader) { m_dragSource = std::move(reader); }

    // ---- PC-active mode (mainwindowpcactive.cpp) and the trees' commands in
    // it (mainwindowpccommands.cpp) ----
    bool isPcActive() const { return m_pcActive; }
    // Routes the project's status pushes to the trees, or stops routing them.
    void connectAllObjPcActive(bool on);
    // The PC-active action and button from the mode and the masters'
    // connections, and the trees' gestures from the mode.
    void refreshPcActiveIcon();
    // Clears every I/O's tag and redraws the input tree's nodes.
    void resetAllIoHoldLastAction();
    // How long an input must be held for its long push; tests shorten it.
    static int getLongPushIntervalMs() { return s_longPushIntervalMs; }
    static void setLongPushIntervalMs(int ms) { s_longPushIntervalMs = ms; }
    // Session failures told within this time of the first share one box.
    static int getSessionErrorGatherMs();
    // Delay from construction to the automatic update check; tests shorten it.
    static int getUpdateCheckDelayMs() { return s_updateCheckDelayMs; }
    static void setUpdateCheckDelayMs(int ms) { s_updateCheckDelayMs = ms; }

public slots:
    // Runs the firmware tool of a master; a project the update altered is
    // saved (asked again until it is) and reopened.
    void showDiagnoDialog(MyTreatComPc* taskManager);
    // Scans the master's bus, then compares the modules found with the
    // project's in the module list (mainwindowscan.cpp).
    void showScanDialog(MyTreatComPc* taskManager);

public slots:
    void on_actionPC_Active_toggled(bool checked);
    void on_actionHow_to_use_PC_active_triggered();
    void on_actionAllow_link_creation_in_pc_active_toggled(bool checked);
    void on_actionReset_tag_on_triggered_inputs_triggered();
    void cb_longPushCounter_timeout();
    void on_outputTree_mousePressed(QMouseEvent* event);
    void on_inputTree_mousePressed(QMouseEvent* event);
    void on_inputTree_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_inputTree_tooltipRequested(const QPoint& pos, QTreeWidgetItem* item);
    void on_outputTree_tooltipRequested(const QPoint& pos, QTreeWidgetItem* item);

public slots:
    void cb_obxModified(bool modified);
    void on_actionNew_triggered();
    void on_actionOuvrir_triggered();
    void on_actionSave_triggered();
    void on_actionSave_as_triggered();
    void cb_startRecentObx();
    void cb_actionError_report_triggered();
    void on_actionTemplog_triggered();
    void on_actionSimulationlog_triggered();
    void on_menuVNC_session_aboutToShow();
    void on_actionRegionalPref_triggered();
    // The About box with the project's hidden modes in and out (mainwindowabout.cpp).
    void on_actionAbout_triggered();
    void on_actionTableOfVersions_triggered();
    // The voice-assistant settings of the whole project (mainwindowvoice.cpp).
    void on_actionVoice_assistant_triggered();
    // The station groups, the webradio list and the tuner's station control
    // (mainwindowaudio.cpp).
    void on_actionStation_group_triggered();
    void on_actionWebradio_triggered();
    void on_actionStation_management_triggered();
    // The project's IP cameras (mainwindowcamera.cpp).
    void on_actionIp_Camera_Management_triggered();
    // The program update check (mainwindowupdatecheck.cpp): automatic when
    // not started from the menu action, as by the start-up timer.
    void on_actionCheck_for_new_version_triggered();
    // Refresh of the first item of an object in the output, input and room trees.
    void cb_refreshNode(QNodeData::EnumDataType dataType, qintptr id);
    // Refresh of every item of an I/O (0), variable (2) or system variable (3).
    void cb_refreshNode(MyAbstractObject::EnumAbstractType kind, qintptr id);
    // A master's status push, already stored in the model: refreshes the items
    // of the objects it names (connected while the PC-active mode is on).
    void cb_refreshNode(QSharedPointer<MyStatusData> status, bool ignoreLedFollower);
    void on_actionSave_size_of_panes_triggered(bool checked);
    void on_actionReset_size_of_panes_triggered();
    void on_actionHouseLayoutSwap_triggered();

    // Master connections, port search and multi-master (mainwindowconnect.cpp).
    void cb_connectStatusChanged(bool connected, MyZvFtdi::SessionState state, QString message);
    void cb_eraseApplication(MyFrameDec frame);
    void cb_com_credentialRequired();
    void cb_portSearcher_scannedPorts(QList<MyZvComDevice> ports);
    void cb_portSearcher_presentPorts(QList<MyZvComDevice> ports);
    void cb_portSearcher_newPorts(QList<MyZvComDevice> ports);
    void cb_portSearcher_awayPorts(QList<MyZvComDevice> ports);
    void on_actionScanWithNetworkSearcher_triggered();
    void on_actionSearch_for_Ethernet_modules_toggled(bool checked);
    void on_actionHow_to_connect_triggered();
    void on_actionMulti_Master_triggered();
    void cb_multiMaster_requestConnect(unsigned int serial, bool connect);
    void cb_multiMaster_requestConnectMode(MyZvComDevice::TargetUrl target);
    void cb_multiMaster_requestAddXjerv();
    void cb_multiMaster_requestDelXjerv(unsigned int serial);
    void cb_multiMaster_requestReplaceXjerv(unsigned int serial);
    void cb_multiMaster_requestErase(unsigned int serial);
    void cb_multiMaster_requestHouseLayoutRedraw();
    void cb_multiMaster_requestRead(unsigned int serial);
    void cb_multiMaster_requestWrite();
    void on_actionGet_log_file_triggered();
    // Power-failure restore and presence simulation of the whole project (mainwindoweditors.cpp).
    void on_actionRestoreSimulation_triggered();
    // Master tools (mainwindowtools.cpp).
    void cb_multiMaster_requestModuleHandler(unsigned int address);
    // Diagnosis of a master (mainwindowdiagno.cpp).
    void cb_multiMaster_requestDiagno(unsigned int address);
    // Bus scan of a master (mainwindowscan.cpp).
    void cb_multiMaster_requestScan(unsigned int address);
    void on_actionModules_management_triggered();
    void on_actionChangelog_triggered();
    void on_actionLOGINPSW_generator_triggered();
    void on_actionRestartModule_triggered();
    // Replacing modules by modules of another model (mainwindowtransform.cpp).
    void on_actionTransform_modules_triggered();

    // Tree menus (mainwindowmenus.cpp) and their commands (mainwindowadd.cpp,
    // mainwindowdelete.cpp); the commands read their node from the sending entry.
    void on_outputTree_customContextMenuRequested(const QPoint& pos);
    void on_inputTree_customContextMenuRequested(const QPoint& pos);
    void on_roomTree_customContextMenuRequested(const QPoint& pos);
    void cb_renameNode();
    void cb_popupAddClassicClock();
    void cb_popupAddSunriseClock();
    void cb_popupAddSunsetClock();
    void cb_popupAddStartupClock();
    void cb_addPeriodicItem();
    void cb_createFollower();
    void cb_AddMemoItem();
    void cb_AddMemoListItem();
    void cb_AddAmbianceGroupItem();
    void cb_addNewScene();
    void cb_AddVariableItem();
    void cb_AddZoneItem();
    void cb_AddNotificationItem();
    void cb_editRoomStage();
    void cb_convertMemoFollowToMixedNode();
    void cb_popupDeleteLink();
    void cb_deleteScene();
    void cb_deleteAmbGroup();
    void cb_deleteVariableItem();
    void cb_deleteZone();
    void cb_deleteCloudNotif();
    void cb_deleteFollower();
    void cb_removeNode();
    // Node editing and the trees' keys (mainwindowedit.cpp).
    void cb_qaction_editNodeIo_requested();
    void cb_editNodeIo_invoked(QNodeData* node);
    void cb_qaction_editNodeBaseIoFromTempIo_requested();
    void on_outputTree_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void cb_myTreeWidgetKeyPress(QKeyEvent* event, QTreeWidgetItem* item);

    // Tree view commands (mainwindowexpand.cpp).
    void on_actionExpand_all_nodes_triggered();
    void on_actionCollapse_all_nodes_triggered();
    void on_actionExpand_useful_nodes_triggered();
    void on_inputTree_itemExpanded(QTreeWidgetItem* item);
    void on_inputTree_itemCollapsed(QTreeWidgetItem* item);
    void on_outputTree_itemExpanded(QTreeWidgetItem* item);
    void on_outputTree_itemCollapsed(QTreeWidgetItem* item);
    void on_roomTree_itemSelectionChanged();
    void on_actionSortVariables_toggled(bool checked);
    void on_actionSortMemos_toggled(bool checked);
    void on_actionSerialHexa_toggled(bool checked);
    void on_actionShowLocaleAddress_toggled(bool checked);
    // Where-used search tabs, tag mode and triggered-input display (mainwindowsearch.cpp).
    void cb_searchNode();
    void cb_searchNodeModule();
    void on_tabWidgetSearch_tabCloseRequested(int index);
    // Selects the node's object in the input or output tree, clearing the room
    // filter when it hides the object.
    void cb_highlightItemInTree(QNodeData* node);
    void cb_action_jumpToNode();
    void on_actionTag_triggered_inputs_toggled(bool on);
    void cb_actionTag_triggered_inputs_customContextMenuRequested(const QPoint& pos);
    void on_actionHighlight_triggered_inputs_toggled(bool on);
    void on_actionExclude_movement_detector_toggled(bool on);
    void on_actionTreeWidgetSearch_triggered();
    // The add-module menu (mainwindowaddmodule.cpp): entries carrying a module
    // type, "Master", and one slot per model the type alone does not name.
    void cb_addModuleFromQAction();
    void cb_addMasterFromQAction();
    void cb_addModule_XKLAU01();
    void cb_addModule_XKLAU02();
    void cb_addModule_XKLAU04();
    void cb_addModule_XKLAU06();
    void cb_addModule_XKLOD01();
    void cb_addModule_XKLOD02();
    void cb_addModule_XKLOD04();
    void cb_addModule_XKLOD06();
    void cb_addModule_XOSPE01();
    void cb_addModule_XOSPE02();
    void cb_addModule_XOSPE04();
    void cb_addModule_XOSPE06();
    void cb_addModule_XLIMO01();
    void cb_addModule_XLIMO02();
    void cb_addModule_XLIMO04();
    void cb_addModule_XLERA04();
    void cb_addModule_XLERA06();
    void cb_addModule_XJUNA01();
    void cb_addModule_XJUNA02();
    void cb_addModule_XJUNA04();
    void cb_addModule_XJUNA06();
    void cb_addModule_XOLM02();
    void cb_addModule_XOLM04();
    void cb_addModule_XVOKEN01();
    void cb_addModule_XVOKEN02();
    void cb_addModule_XPOLUT02();
    void cb_addModule_XPOLUT04();
    void cb_addModule_XPOLUT06();
    // Links, followers and on-change sources made by dragging output-tree
    // nodes onto the input tree (mainwindowdrag.cpp); reordering inside the
    // input tree and room assignment (mainwindowreorder.cpp).
    void cb_inputTreeEnterDrag(QDragEnterEvent* event);
    void cb_inputTreeMoveDrag(QTreeWidgetItem* item, QDragMoveEvent* event);
    void cb_inputTreeDropDrag(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void cb_outputTreeEnterDrag(QDragEnterEvent* event);
    void cb_outputTreeMoveDrag(QTreeWidgetItem* item, QDragMoveEvent* event);
    void cb_outputTreeDropDrag(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    void cb_roomTreeEnterDrag(QDragEnterEvent* event);
    void cb_roomTreeMoveDrag(QTreeWidgetItem* item, QDragMoveEvent* event);
    void cb_roomTreeDropDrag(QDropEvent* event, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem);
    // Results of the editors a drop opens without blocking.
    void cb_linkAccept();
    void cb_linkRejected();
    void cb_regulLinkAccept();
    void cb_regulLinkRejected();

    // Images (mainwindowimages.cpp).
    void on_actionIcon_selection_triggered();
    void on_actionXVOKEN_Img_importer_triggered();
    void on_actionRegenerate_image_DB_triggered();
    // Asks which side of the user images is right after the start-up check
    // found them different; the answer goes out through the signal below.
    void handleUserImagesSynchronizerAction(QString message);
    // Checks the images database folders and file and the user images
    // behind the start-up tasks' progress dialog.
    void synchronize();
    // A start-up check failed for good: tells the user and ends the program.
    void abort(QString message);

signals:
    // The user's choice (UserImagesSynchronizer::Action), for the task.
    void onUserImagesSynchronizerActionDone(int action);

public slots:

public:
    // Puts the default pictures back on temperature sensors; reports those
    // whose pictures were not an older default.
    void checkTempIodefaultImage();
    // Starts the program's next instance once the images database is removed;
    // tests record the call instead.
    using InstanceStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
    void setInstanceStarter(InstanceStarter starter) { m_instanceStarter = std::move(starter); }
    // The keyring open and save keep the masters' passwords in; null for the
    // desktop's. Tests give one held in memory. Not owned.
    void setDesktopKeyring(MyKeyring* keyring);

protected:
    // Shift+Alt+P released: a picture of the widget under the mouse in the log folder.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The first show: the house column has its height, the masters list its
    // rows, and "Main window shown" is logged once (start-up ends there).
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void on_statusBar_messageChanged(const QString& message);

private:
    void writeVersionBanner() const;
    // The About box at start: once on its GPL statement at the first start,
    // then on its beta-test notice at every start.
    void showStartupAbout();
    void showNotices(const QStringList& notices);
    // While the boxes of the start are due, keeps box for finishStartup and
    // gives true; a box whose non-empty key is already held is kept once. The
    // reports of what the window did come before the About boxes, the results
    // of its background work (port search, update check) after them.
    enum class Held : quint8 {
        BeforeAbout = 0,
        AfterAbout = 1,
    };
    bool holdBox(Held when, const QString& key, std::function<void()> box);
    void registerResourceFonts() const;
    void applyPanesRatio();
    void setupPanes();
    void setupShortcuts();
    void restoreDisplayOptions();
    // The trees drawn again after a display option changed.
    void redrawForDisplayOption();
    // The room filter of a room-tree selection, and the trees drawn with it.
    void applyRoomFilter(quint32 filter);
    // Makes a fresh project current, connected to the window.
    MyObxManager* newCurrentProject();
    // Shows the load report box and writes the report file, one line per entry.
    void reportConversion(const QString& title, const QString& headline, const QString& infoPath);
    // tellUser false: the file is written, the box not shown (another box told it).
    void reportConversion(const myObxConversionInfo& report, const QString& title, const QString& headline,
                          const QString& infoPath, bool tellUser = true);
    // The masters list's read request (mainwindowread.cpp).
    void setupReadConnections();
    // The masters list's module-handling request (mainwindowtools.cpp).
    void setupToolsConnections();
    // The masters list's diagnosis request (mainwindowdiagno.cpp).
    void setupDiagnoConnections();
    // The masters list's scan request (mainwindowscan.cpp).
    void setupScanConnections();
    // Makes an empty project current after a read that left none.
    void newEmptyProjectAfterRead();
    // When saveElsewhere is given, a file the disk refuses offers Save as; it
    // tells whether the user took it.
    bool saveToFile(const QString& path, bool stampDate, bool rebuildTables, bool* saveElsewhere = nullptr);
    // "Unable to create" path with the reason; with offerSaveAs it asks
    // whether to save under another name instead and gives the answer.
    bool tellFailedSave(const QString& path, const QString& reason, bool offerSaveAs);
    // Asks whether an existing file may be replaced.
    bool confirmOverwrite(const QString& path);
    // The current file changed on disk since it was opened or saved here, or
    // is a file this window never read (wasRead false): Yes overwrites it, No
    // keeps it and saves elsewhere, Cancel stops.
    enum class ChangedOnDisk { Overwrite, SaveElsewhere, Stop };
    ChangedOnDisk askChangedOnDisk(const QString& path, bool wasRead);
    // Theme names of the colour LCD push-buttons, their picture ids and the
    // images-database keys of the objects' image numbers.
    void obxAfterReadPictures();
    // Yes saves (false when that fails), No goes on, anything else stops.
    bool offerToSave(const QString& title);
    QHash<quint32, MyTreatComPc*>::iterator delComPortsFromIterator(const QHash<quint32, MyTreatComPc*>::iterator& it);
    void clearComPorts();
    void disconnectFromPorts();
    void showMultiMasterWidgets(bool show);
    // Connections of the port searcher and the masters list, made once.
    void setupConnections();
    // "Multi Master" can be switched only while fewer than two masters are configured.
    void applyMultiMasterRule();
    // The key of taskManager in the table; 0 when it is not there.
    quint32 keyOfTaskManager(const MyTreatComPc* taskManager) const;
    // The task manager's identification (its core object) from the identity question.
    void startIdentification(MyTreatComPc* taskManager);
    void stopIdentification(MyTreatComPc* taskManager);
    // The verdict on the address the master of a new session gave (0: none):
    // refused, asked to the user ("Serial numbers mismatch"), or matched.
    MyMasterIdentification::Verdict judgeMasterIdentity(MyTreatComPc* taskManager, quint32 address);
    // The session of key reaches the master that answered, not key's: it is
    // used for nothing, and a box names both.
    void refuseSession(MyTreatComPc* taskManager, quint32 key, quint32 answered);
    // The project's name of a master, with its address.
    QString masterNameWithAddress(quint32 address) const;
    // One "Connection" box for the masters whose sessions ended with an
    // error, or were refused, together; shown shortly after the first.
    void tellSessionError(quint32 key, MyZvFtdi::SessionState state, bool wasOpen, const QString& message);
    // owner: the session whose loss the line tells, which a flow may have told already.
    void queueConnectionLine(const QString& line, MyTreatComPc* owner = nullptr);
    void showSessionErrors();
    // The masters list's port editor for a refused session's master, from
    // its refusal: the corrected port is stored and the session reopened on it.
    void editRefusedMasterAddress(MyTreatComPc* taskManager);
    // What the status bar says of an open session: connected only once its
    // master said it is the one the project names.
    void showSessionIdentity(MyTreatComPc* taskManager);
    // Erases the masters check asked, in its order, when each is the one
    // the project names; otherwise erases none and names them.
    void eraseCheckedMasters(MyMasterIdentityCheck* check);
    class QToolButton* addToolButton(QToolBar* bar, QAction* action, const QString& name);
    void showNotAvailable();
    // The tools that need a module of a given type.
    void enableModuleActions();
    // The path relative to the project folder of the current project's version,
    // else to the documents folder, tested on canonicalDir; empty when neither.
    QString shortenedPath(const QString& path, const QString& canonicalDir) const;
    // Numbers an input seen active in PC-active mode with the tag mode on.
    void tagTriggeredInput(QBaseIo* io);
    bool isHighlightedType(const QBaseIo& io) const;
    // Makes the input tree's item current and centred when its I/O qualifies.
    void jumpToTriggeredInput(QTreeWidgetItem* item);
    void refreshItems(const QList<QTreeWidgetItem*>& items);
    // Search tabs (mainwindowsearch.cpp): the record the page's form searched
    // (null for a command page), the page's icon and texts from it, the new
    // page of a valid form (an invalid one is deleted later; false), whether
    // the searched object is still in the project, and the re-run of every
    // page after a change.
    QNodeData* searchedNodeAt(int index) const;
    void labelSearchTab(int index, const QNodeData& node);
    bool addSearchTab(MySearchForm* form);
    bool searchedObjectExists(const QNodeData& node);
    void rerunSearchTabs();

    // Tree menus and commands.
    QAction* runTreeMenu(QMenu* menu, const QPoint& globalPos);
    void addClock(int clockType);
    // Under the installation's language the default names are made in.
    template<typename Build> void inInstallationLanguage(Build build);
    // Database keys for the pictures of what one command made or edited.
    void indexNewImages(const myDbUtils::Objects& objects);
    // After an add of memo: its section and its members' nodes.
    void drawAddedMemo(QMemoObj* memo);
    // The "Delete Impossible" box, then the node's where-used tab when asked.
    void refuseInUse(const QString& text, const QNodeData& node, bool searchTab);
    // The item made current, then deleted with its record; marks the project modified.
    void removeNode(MyTreeWidget* tree, QTreeWidgetItem* item);
    void makeCurrent(MyTreeWidget* tree, qint32 nodeType, long long id);
    bool deleteFromOutputTree(qint32 nodeType);
    // Node editing (mainwindowedit.cpp).
    // The trees' keys go to cb_myTreeWidgetKeyPress.
    void setupTreeKeys();
    // The tree menus' editors and commands of the program (mainwindoweditors.cpp).
    void setupTreeMenuCommands();
    // The task manager of the module's master; null without one.
    MyTreatComPc* taskManagerOfModule(const QBaseModule* module) const;
    void editModuleNode(QNodeData* node);
    void editIoNode(QNodeData* node);
    // A module whose I/Os have no dialog says so in the status bar.
    static constexpr int NoEditorMessageMs = 5000;
    void showNoEditorMessage(const QBaseModule* module);
    void editObjectNode(QNodeData* node);
    // Runs the row's dialog (the face's with FaceSwitch) and does the row's
    // work after it; false when the registry lacks the dialog.
    bool runNodeEditor(const MyNodeEditorRow& row, const QString& dialog, const MyNodeEditContext& context,
                       const QList<long long>& ioIds);
    void afterNodeEdit(const MyNodeEditorRow& row, const MyNodeEditContext& context, const QList<long long>& ioIds,
                       const QNodeData& record);
    // Edits the node, or for a group or zone member the record of the parent.
    bool editNodeOrParent(QTreeWidgetItem* item, QNodeData* node);
    // Runs a pasted link's editor from the registry; Rejected without one.
    int runPastedLinkEditor(const QString& dialog, const MyNodeEditContext& context);
    // After an accepted paste: redraw, expand the target, make the new link current.
    void showPastedLink(qint32 targetType, long long targetId, qint32 linkType, long long linkId);
    // Escape: closes the current where-used page, hiding the tabs after the last.
    void closeCurrentSearchPage();
    // Tree view commands (mainwindowexpand.cpp): keeps a node's expansion for
    // the next redraw.
    void recordTreeExpansion(QTreeWidgetItem* item, bool expanded, bool inputTree);
    // Add-module menu (mainwindowaddmodule.cpp): an entry with its module type
    // as data (fixedText replaces the model code), an entry of a dedicated
    // slot, and the model a dedicated slot adds.
    void addModuleEntry(QMenu* menu, quint32 type, const QString& icon, const char* fixedText = nullptr);
    void addDedicatedEntry(QMenu* menu, const char* text, void (MainWindow::*slot)());
    void addDedicatedModel(void (MainWindow::*slot)());
    // Drag and drop (mainwindowdrag.cpp, mainwindowreorder.cpp).
    void setupTreeDrags();
    MyTreeWidget* dragSourceTree(const QDropEvent* event) const;
    bool acceptOutputDrag(const QNodeData& dragged, const QNodeData& target) const;
    void dropFromOutputTree(QDropEvent* event, const QNodeData& dragged, const QNodeData& target);
    void dropOnFollowers(const QNodeData& dragged);
    // Runs the follower dialog of an output or a group; makes follow the
    // chosen object on acceptance.
    template<typename Follower> void chooseFollowed(Follower* follower);
    void dropOnOnChangeTitle(const QNodeData& dragged);
    void dropOnOnChangeEvent(QDropEvent* event, const QNodeData& dragged, const QNodeData& target);
    void dropOnTempSensor(QDropEvent* event, const QNodeData& dragged, const QNodeData& target);
    void openLinkEditor(QBaseLink* link, QDropEvent* event);
    // The "Error" box of a refused drop.
    void refuseDrop(const QString& text);
    bool acceptReorder(const QTreeWidgetItem* sourceItem, const QTreeWidgetItem* targetItem) const;
    void dropReorder(QDropEvent* event, QTreeWidgetItem* sourceItem, const QNodeData& dragged,
                     const QNodeData& target);
    // Moves the dragged item's object inside its parent's list; false when a
    // lookup failed and nothing moved.
    bool moveInParent(QDropEvent* event, const QNodeData& parent, const QNodeData& dragged, const QNodeData& target,
                      bool onParent);
    // Places the dragged node's object in room R; false when nothing was to be done.
    bool placeInRoom(const QNodeData& dragged, int room);
    // Removes every item of the object from the tree (the trees are filtered on a room).
    static void removeObjectItems(MyTreeWidget* tree, QNodeData::EnumDataType dataType, long long id);
    // PC-active mode: the trees' gestures, the pressed input forgotten, one
    // frame to a master's task manager (nothing without one), the tooltip of
    // a tree's item.
    void applyPcActiveTreeModes();
    // A master's nodes show live values only while its session is open and
    // known to reach it: the trees ask each node's master.
    void setupLiveRule();
    bool showsLiveValues(const QNodeData& record) const;
    static bool isMasterLive(const MyTreatComPc* taskManager);
    // Whether the master that pushed the clock's live status is live.
    bool isClockLive(const QHorlObj& clock) const;
    // Whether the master a module belongs to is live; true for none.
    bool isModuleMasterLive(const QBaseModule* module) const;
    // On a master's loss or return: what was read from it is forgotten on
    // loss, and its own nodes are redrawn (nothing else in the trees).
    void followMasterLiveness(MyTreatComPc* taskManager);
    // Switches the mode as the action does; the help box comes only when the user switched it on.
    void switchPcActive(bool checked, bool byUser);
    // The masters list's connect button, which the help boxes highlight; null when hidden.
    QWidget* connectButtonWidget() const;
    void forgetLongPush();
    // payload is given the task manager's next frame counter.
    void sendPcActiveFrame(MyTreatComPc* taskManager, int command, const std::function<QByteArray(qint8)>& payload);
    // The task manager of the module's master; without one, null and the warning.
    MyTreatComPc* pcActiveTaskManagerOf(const QBaseModule* module) const;
    void outputTreeCommand(const QNodeData& node, Qt::KeyboardModifiers modifiers);
    void inputTreeSimulation(const QNodeData& node, Qt::KeyboardModifiers modifiers);
    void showTreeTooltip(const QPoint& pos, QTreeWidgetItem* item, bool inputTree);

    QIniSettings m_settings;
    // Handed to the software-update dialog.
    const QString m_updateKey = QStringLiteral("xthszi");
    Ui_MainWindow* ui;
    QToolBar* m_secondToolBar = nullptr;
    MyObxManager* m_obx = nullptr;
    // Title-node kind of the trees -> whether the title is drawn expanded.
    QHash<int, bool> m_titleExpanded;
    quint32 m_roomFilter = 0;
    // The file Save writes.
    QString m_currentFile;
    // The file this window last read or wrote, and its MyAtomicFile::fileStamp
    // then: another writer since gives another stamp. A converted project's
    // current file is not the file read, and has no stamp.
    QString m_stampedFile;
    QByteArray m_currentFileStamp;
    QString m_lastUsedPath;
    bool m_pcActive = false;
    QList<QAction*> m_recentObxActions;
    QList<MyZvComDevice> m_lastScannedPorts;
    bool m_shownOnce = false;
    // While the constructor restores the display options: the trees are drawn
    // once the start project is opened or made, not at each option.
    bool m_restoringDisplayOptions = false;
    // While the room tree's first item is selected right after the trees were
    // drawn: a selection that keeps the room filter draws nothing new.
    bool m_selectingDrawnRoom = false;
    // The boxes of a Program start wait until the window is shown.
    bool m_startupBoxesDue = false;
    // Every notice given, shown or held for finishStartup.
    QStringList m_startupNotices;
    bool m_startupNoticesShown = false;
    bool m_followsNotices = false;
    QList<QPair<QString, std::function<void()>>> m_heldBoxes[2];
    MyNetworkPortSearcher* m_portSearcher = nullptr;
    QLocale m_locale;
    // Master's 32-bit absolute address -> its task manager.
    QHash<quint32, MyTreatComPc*> m_taskManagers;
    // A clock's address -> the key of the master whose session pushed its
    // live status last; a clock not listed shows no live value.
    QHash<quint32, quint32> m_clockSources;
    // The masters an erase asks who they are, while they answer; a child.
    MyMasterIdentityCheck* m_eraseCheck = nullptr;
    // Lines of the "Connection" box to come, and whether one is being shown.
    QStringList m_sessionErrorLines;
    QHash<QString, QPointer<MyTreatComPc>> m_sessionLossOwners;
    bool m_sessionErrorBoxDue = false;
    bool m_sessionErrorBoxOpen = false;
    // Boxes taken from those lines so far.
    int m_sessionErrorBoxesShown = 0;
    QTimer m_longPushTimer;
    // The link or regulation link node kept by copyItem.
    QNodeData* m_copiedNode = nullptr;
    // The long push: the input pressed in PC-active mode, its first link
    // while a long push is pending, and whether its start was sent.
    QInputIo* m_longPushIo = nullptr;
    QBaseLink* m_longPushLink = nullptr;
    bool m_longPushReached = false;
    static inline int s_longPushIntervalMs = 400;
    static inline int s_updateCheckDelayMs = 1000;
    bool m_tagMode = false;
    int m_tagCounter = 0;
    QString m_regionalTooltip;
    // Opens the help documents of the menus.
    MyDocsHelper m_docsHelper;
    // The masters' kept passwords (mainwindowkeyring.cpp): the desktop keyring
    // given, or the one made here, behind the session fallback.
    MyKeyring& keyring();
    MyKeyring* m_desktopKeyring = nullptr;
    std::unique_ptr<MyKeyring> m_ownKeyring;
    std::unique_ptr<MyKeyring> m_keyring;
    // The one source of LCD push-button images of the program, over the
    // images database: every task manager's image transfer takes it.
    std::unique_ptr<ObxDbImagesManager> m_images;
    std::unique_ptr<MySendVokenImageManager> m_vokenImageSource;

    // Tree menus and commands.
    TreeEditors m_treeEditors;
    TreeCommands m_treeCommands;
    TreeMenuRunner m_runTreeMenu;
    std::function<void(const QNodeData& node)> m_whereUsedTab;
    MyNodeEditorRegistry m_nodeEditors = MyNodeEditorRegistry::programEditors();
    DragSourceReader m_dragSource;
    DiagnoToolFactory m_diagnoTool;
    // Images (mainwindowimages.cpp).
    void setupImagesActions();
    InstanceStarter m_instanceStarter;
};
