#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mymodulelistform.h"
#include "app/transfer/mymultimasterwidget.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/qnodedata.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace tstmainwindowtools {

constexpr quint32 ToolsMasterAddress = 0x54000321;
constexpr quint32 ToolsChildAddress = 0x09000501;
constexpr quint32 ToolsAwayChildAddress = 0x09000502;
constexpr int ToolsMarkerRole = Qt::UserRole + 50;

const QStringList ToolsReportFiles = {"module_report.csv", "module_report_for_log.csv", "module_report.txt"};

QStringList writtenReports()
{
    QStringList found;
    for (const QString& name : ToolsReportFiles) {
        if (QFile::exists(QDir(QIniSettings::getTmpPath()).filePath(name)))
            found.append(name);
    }
    return found;
}

QList<quint32> toolsAddresses(const QList<MyReplacedCardInfo>& records)
{
    QList<quint32> result;
    for (const MyReplacedCardInfo& record : records)
        result.append(record.getAbsAddr());
    return result;
}

MyMultiMasterWidget* toolsMastersList(MainWindow& window)
{
    return window.findChild<MyMultiMasterWidget*>("multimasterWidget");
}

QAction* toolsAction(MainWindow& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

} // namespace tstmainwindowtools

using namespace tstmainwindowtools;

class TstMainWindowTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void toolActionsShown();
    void moduleHandlingListsChildrenNotAway_data();
    void moduleHandlingListsChildrenNotAway();
    void moduleHandlingAcceptAppliesAndRedraws();
    void requestWithoutTaskManagerIsIgnored();
    void modulesManagementWithoutModuleAtZero();
    void missingChangelogIsNamed();
    void loginGeneratorRuns();
    void restartModuleUsesTheMastersTaskManager_data();
    void restartModuleUsesTheMastersTaskManager();
    void addNewMainRootNode();
    void audioDialogsOpen_data();
    void audioDialogsOpen();
    void stationControlNeedsATaskManager_data();
    void stationControlNeedsATaskManager();

private:
    // The window on a project whose master has a task manager and, when asked,
    // a child and an away child.
    std::unique_ptr<MainWindow> makeWindow(bool withMaster, bool withChildren);

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestUserQuestion> m_answers;
};

void TstMainWindowTools::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
}

void TstMainWindowTools::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

void TstMainWindowTools::cleanup()
{
    m_answers.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

std::unique_ptr<MainWindow> TstMainWindowTools::makeWindow(bool withMaster, bool withChildren)
{
    auto window = std::make_unique<MainWindow>();
    MyObxManager* project = window->getObxManager();
    if (withMaster) {
        QBaseModule* master = project->CreateModuleItem(QBaseModuleDefs::XJERV04, ToolsMasterAddress, QVersionNumber(2));
        if (withChildren) {
            for (quint32 address : {ToolsChildAddress, ToolsAwayChildAddress}) {
                QBaseModule* child = project->CreateModuleItem(QBaseModuleDefs::XVEDA01, address, QVersionNumber(1));
                child->assignNewParentModule(master);
                child->setAway(address == ToolsAwayChildAddress);
            }
        }
    }
    window->obxAfterReadStuff();
    project->setModified(false);
    m_answers->asked.clear();
    // The About boxes of the start are not the cases' dialogs.
    m_answers->dialogsRun.clear();
    return window;
}

void TstMainWindowTools::toolActionsShown()
{
    auto window = makeWindow(true, false);
    for (const char* name : {"actionModules_management", "actionChangelog", "actionLOGINPSW_generator",
                             "actionRestartModule"})
        QVERIFY2(toolsAction(*window, name)->isVisible(), name);
    // The masters list shows its tools once the event loop has run.
    QCoreApplication::processEvents();
    MyMultiMasterWidget* list = toolsMastersList(*window);
    const auto tool = [list](const char* name) {
        auto* action = list->getToolbar()->findChild<QAction*>(QLatin1String(name));
        return action ? action : list->findChild<QAction*>(QLatin1String(name));
    };
    QVERIFY(tool("actionModuleHandler")->isVisible());
    QVERIFY(tool("actionDiagno")->isVisible());
    QVERIFY(tool("actionScan")->isVisible());
}

void TstMainWindowTools::moduleHandlingListsChildrenNotAway_data()
{
    QTest::addColumn<bool>("withChildren");
    QTest::addColumn<QList<quint32>>("present");
    QTest::addColumn<QList<quint32>>("away");
    QTest::newRow("children") << true << QList<quint32>({ToolsChildAddress}) << QList<quint32>({ToolsAwayChildAddress});
    QTest::newRow("no children") << false << QList<quint32>() << QList<quint32>();
}

void TstMainWindowTools::moduleHandlingListsChildrenNotAway()
{
    QFETCH(bool, withChildren);
    QFETCH(QList<quint32>, present);
    QFETCH(QList<quint32>, away);
    auto window = makeWindow(true, withChildren);
    QList<quint32> shownPresent;
    QList<quint32> shownAway;
    QList<quint32> shownNew;
    m_answers->setDriver("MyModuleListForm", [&](QObject* object) {
        auto* form = qobject_cast<MyModuleListForm*>(object);
        shownPresent = toolsAddresses(form->getPresentModules());
        shownAway = toolsAddresses(form->getAwayModules());
        shownNew = toolsAddresses(form->getNewModules());
        return int(QDialog::Rejected);
    });
    QVERIFY(writtenReports().isEmpty());
    emit toolsMastersList(*window)->requestModuleHandler(ToolsMasterAddress);
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyModuleListForm"}));
    QCOMPARE(shownPresent, present);
    QCOMPARE(shownAway, away);
    QVERIFY(shownNew.isEmpty());
    // Cancelled: the project is untouched, the report written all the same.
    QVERIFY(!window->getObxManager()->isModified());
    QCOMPARE(writtenReports(), ToolsReportFiles);
}

void TstMainWindowTools::moduleHandlingAcceptAppliesAndRedraws()
{
    auto window = makeWindow(true, true);
    QBaseModule* away = window->getObxManager()->getModuleFromAddress(ToolsAwayChildAddress);
    auto* tree = window->findChild<QTreeWidget*>("outputTree");
    QVERIFY(tree->topLevelItemCount() > 0);
    tree->topLevelItem(0)->setData(0, ToolsMarkerRole, true);
    m_answers->setDriver("MyReplaceForm", [](QObject* object) {
        auto* form = qobject_cast<QDialog*>(object);
        form->findChild<QSpinBox*>("spinBoxReplace")->setValue(0x777);
        form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        return form->result();
    });
    m_answers->setDriver("MyModuleListForm", [](QObject* object) {
        auto* form = qobject_cast<MyModuleListForm*>(object);
        form->replaceAbsAdr(ToolsAwayChildAddress);
        return int(QDialog::Accepted);
    });
    emit toolsMastersList(*window)->requestModuleHandler(ToolsMasterAddress);
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyModuleListForm", "MyReplaceForm"}));
    QCOMPARE(away->getAbsoluteAdr(), 0x09000777u);
    QVERIFY(away->isAway());
    QCOMPARE(window->getObxManager()->getModuleFromAddress(quint32(0x09000777)), away);
    QVERIFY(window->getObxManager()->isModified());
    QVERIFY(!tree->topLevelItem(0)->data(0, ToolsMarkerRole).isValid());
    QFile report(QDir(QIniSettings::getTmpPath()).filePath("module_report.csv"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    QVERIFY(report.readAll().contains("09000777"));
}

void TstMainWindowTools::requestWithoutTaskManagerIsIgnored()
{
    auto window = makeWindow(true, true);
    emit toolsMastersList(*window)->requestModuleHandler(0x54000999);
    QVERIFY(m_answers->dialogsRun.isEmpty());
    QVERIFY(writtenReports().isEmpty());
}

void TstMainWindowTools::modulesManagementWithoutModuleAtZero()
{
    auto window = makeWindow(true, true);
    toolsAction(*window, "actionModules_management")->trigger();
    QVERIFY(m_answers->dialogsRun.isEmpty());
    QVERIFY(writtenReports().isEmpty());
}

void TstMainWindowTools::missingChangelogIsNamed()
{
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/readme.md"));
    auto window = makeWindow(false, false);
    toolsAction(*window, "actionChangelog")->trigger();
    // No empty viewer: a box names the missing changelog.
    QVERIFY(m_answers->dialogsRun.isEmpty());
    QCOMPARE(m_answers->asked.size(), 1);
    QVERIFY2(m_answers->asked.first().text.contains(QStringLiteral("readme.md")),
             qPrintable(m_answers->asked.first().text));
}

void TstMainWindowTools::loginGeneratorRuns()
{
    auto window = makeWindow(false, false);
    QObject* parent = nullptr;
    m_answers->setDriver("MyLoginPswGeneratorForm", [&parent](QObject* object) {
        parent = object->parent();
        return int(QDialog::Rejected);
    });
    toolsAction(*window, "actionLOGINPSW_generator")->trigger();
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyLoginPswGeneratorForm"}));
    QCOMPARE(parent, static_cast<QObject*>(window.get()));
}

void TstMainWindowTools::restartModuleUsesTheMastersTaskManager_data()
{
    QTest::addColumn<bool>("withMaster");
    QTest::newRow("master") << true;
    QTest::newRow("no master") << false;
}

void TstMainWindowTools::restartModuleUsesTheMastersTaskManager()
{
    QFETCH(bool, withMaster);
    auto window = makeWindow(withMaster, withMaster);
    bool applyEnabled = !withMaster;
    m_answers->setDriver("MyResetModuleForm", [&applyEnabled](QObject* object) {
        auto* box = object->findChild<QDialogButtonBox*>("buttonBox");
        applyEnabled = box->button(QDialogButtonBox::Apply)->isEnabled();
        return int(QDialog::Rejected);
    });
    toolsAction(*window, "actionRestartModule")->trigger();
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyResetModuleForm"}));
    QCOMPARE(applyEnabled, withMaster);
}

void TstMainWindowTools::addNewMainRootNode()
{
    auto window = makeWindow(false, false);
    QTreeWidget tree;
    QNodeData node;
    QTreeWidgetItem* item = window->addNewMainRootNode(&tree, &node, QStringLiteral("Inputs"));
    QCOMPARE(tree.topLevelItemCount(), 1);
    QCOMPARE(tree.topLevelItem(0), item);
    QCOMPARE(item->text(0), QString("Inputs"));
    QCOMPARE(item->data(0, 257).value<QNodeData*>(), &node);
    QVERIFY(QMetaType::type("QNodeData *") != QMetaType::UnknownType);
    // The record stays the caller's.
    delete tree.takeTopLevelItem(0);
}

void TstMainWindowTools::audioDialogsOpen_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("windowParent");
    QTest::addColumn<bool>("modified");
    QTest::newRow("station group accepted")
        << "actionStation_group" << "MyStationGroupDialog" << int(QDialog::Accepted) << true << true;
    QTest::newRow("station group cancelled")
        << "actionStation_group" << "MyStationGroupDialog" << int(QDialog::Rejected) << true << false;
    // The editor marks the project itself when it saves or removes.
    QTest::newRow("webradio editor")
        << "actionWebradio" << "MyWebradioEditorForm" << int(QDialog::Accepted) << false << false;
}

void TstMainWindowTools::audioDialogsOpen()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(int, result);
    QFETCH(bool, windowParent);
    QFETCH(bool, modified);
    auto window = makeWindow(false, false);
    MyObxManager* project = window->getObxManager();
    project->CreateModuleItem(QBaseModuleDefs::XSONA01, 5, QVersionNumber(1));
    project->CreateModuleItem(QBaseModuleDefs::XOLM05, 6, QVersionNumber(1));
    window->obxAfterReadStuff();
    project->setModified(false);
    m_answers->dialogsRun.clear();
    QObject* parent = window.get();
    m_answers->setDriver(dialog, [&parent, result](QObject* object) {
        parent = object->parent();
        return result;
    });
    QAction* entry = toolsAction(*window, action.toLatin1().constData());
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QCOMPARE(m_answers->dialogsRun, QStringList{dialog});
    QCOMPARE(parent == window.get(), windowParent);
    QCOMPARE(project->isModified(), modified);
}

void TstMainWindowTools::stationControlNeedsATaskManager_data()
{
    QTest::addColumn<bool>("withMaster");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("modified");
    QTest::newRow("accepted") << true << int(QDialog::Accepted) << true;
    QTest::newRow("cancelled") << true << int(QDialog::Rejected) << false;
    QTest::newRow("no task manager") << false << int(QDialog::Accepted) << false;
}

// "Station control" runs on the first master's task manager; without one
// it does nothing.
void TstMainWindowTools::stationControlNeedsATaskManager()
{
    QFETCH(bool, withMaster);
    QFETCH(int, result);
    QFETCH(bool, modified);
    auto window = makeWindow(withMaster, false);
    MyObxManager* project = window->getObxManager();
    project->CreateModuleItem(QBaseModuleDefs::XSONA01, 5, QVersionNumber(1));
    window->obxAfterReadStuff();
    project->setModified(false);
    m_answers->dialogsRun.clear();
    QCOMPARE(window->getTaskManagers().isEmpty(), !withMaster);
    QObject* parent = nullptr;
    m_answers->setDriver("MyStationManagementDialog", [&parent, result](QObject* object) {
        parent = object->parent();
        return result;
    });
    QAction* entry = toolsAction(*window, "actionStation_management");
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QCOMPARE(m_answers->dialogsRun, withMaster ? QStringList{"MyStationManagementDialog"} : QStringList());
    QCOMPARE(parent, withMaster ? static_cast<QObject*>(window.get()) : nullptr);
    QCOMPARE(project->isModified(), modified);
}

AMBERVAULT_TEST_WIDGETS(TstMainWindowTools)
#include "tst_mainwindowtools.moc"
