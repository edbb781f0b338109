#include "app/helpers/myaboutform.h"
#include "app/mainwindow/mainwindow.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/utils.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"
#include "treemenurig.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QCloseEvent>
#include <QtTest>

namespace MainWindowAddModuleTest {

using Defs = QBaseModuleDefs;

QMenu* addModulesMenu(MainWindow& window)
{
    return window.findChild<QMenu*>(QStringLiteral("menuAdd_modules"));
}

QStringList texts(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions())
        result.append(action->text());
    return result;
}

// The entry reached through the submenu titles of path, the entry last.
QAction* menuEntry(MainWindow& window, const QStringList& path)
{
    QMenu* menu = addModulesMenu(window);
    QAction* found = nullptr;
    for (const QString& text : path) {
        if (!menu)
            return nullptr;
        found = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                found = action;
        }
        if (!found)
            return nullptr;
        menu = found->menu();
    }
    return found;
}

// Every model entry (not "Master"), depth first, with its path.
void collectModelEntries(QMenu* menu, const QString& path, QList<QPair<QString, QAction*>>& entries)
{
    for (QAction* action : menu->actions()) {
        if (action->menu())
            collectModelEntries(action->menu(), path + action->text() + "/", entries);
        else if (action->text() != QLatin1String("Master"))
            entries.append({path + action->text(), action});
    }
}

// What the creation dialog showed when it was run.
struct CreateRun
{
    QString moduleText;
    int proposal = 0;
    int parents = 0;
};

// Records the creation dialog, enters serial (unless null) and presses OK.
TestUserQuestion::Driver createDriver(CreateRun& run, QVariant serial = QVariant())
{
    return [&run, serial](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        auto* spin = dialog->findChild<QSpinBox*>(QStringLiteral("spinBoxSerial"));
        run.moduleText = dialog->findChild<QLabel*>(QStringLiteral("labelModuleType"))->text();
        run.proposal = spin->value();
        run.parents = dialog->findChild<QComboBox*>(QStringLiteral("comboBoxParent"))->count();
        if (serial.isValid())
            spin->setValue(serial.toInt());
        dialog->show();
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        return dialog->result();
    };
}

// Fills the port editor with a LAN URL and an address and accepts it.
TestUserQuestion::Driver masterPortDriver(const QString& lan, const QString& address)
{
    return [lan, address](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEditLanUrl"))->setText(lan);
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEditAddress"))->setText(address);
        dialog->accept();
        return dialog->result();
    };
}

MyBaseJervNgModule* addProjectMaster(MainWindow& window, quint32 address)
{
    return dynamic_cast<MyBaseJervNgModule*>(window.getObxManager()->CreateModuleItem(
        Defs::ModuleType(address >> 24), address, QVersionNumber(2)));
}

// Renames the titles the menu takes from the trees and the window.
class MenuTitleTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "MyTreeWidget") == 0 || qstrcmp(context, "MainWindow") == 0)
            return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
        return QString();
    }
};

// Names the inputs of a new XQUMA08 after the locale that is the default
// while they are made.
class InputNamingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "QQuma08Module") == 0 && qstrcmp(source, "Input %1 %2") == 0)
            return QLocale().name() + QStringLiteral(" %1 %2");
        return QString();
    }
};

} // namespace MainWindowAddModuleTest

using namespace MainWindowAddModuleTest;

class TestMainWindowAddModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(ambervault); }
    void init();
    void cleanup();
    void menuLayout();
    void rebuildKeepsOneMenu();
    void emptyProjectAsksForMasterFirst();
    void entries_data();
    void entries();
    void entryData_data();
    void entryData();
    void secondVirtualModuleTakesNextSerial();
    void rejectedCreatesNothing();
    void withoutMasterNoParent();
    void usedSerialIsRefused();
    void titlesFollowLanguage();
    void aboutTradeFairSwitchRebuilds();
    void defaultTextsInInstallationLanguage();
    void masterEntry_data();
    void masterEntry();
    void handAddedFirstMasterAsksOnExit_data();
    void handAddedFirstMasterAsksOnExit();
    void addedModuleDrawsWhatAFullRedrawDraws_data();
    void addedModuleDrawsWhatAFullRedrawDraws();

private:
    std::unique_ptr<MainWindow> makeWindow();

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestUserQuestion> m_answers;
};

void TestMainWindowAddModule::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

void TestMainWindowAddModule::cleanup()
{
    m_answers.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

std::unique_ptr<MainWindow> TestMainWindowAddModule::makeWindow()
{
    auto window = std::make_unique<MainWindow>();
    // The About boxes of the start are not the cases' dialogs.
    m_answers->dialogsRun.clear();
    m_answers->asked.clear();
    return window;
}

void TestMainWindowAddModule::menuLayout()
{
    auto window = makeWindow();
    QMenu* root = addModulesMenu(*window);
    QCOMPARE(texts(root), QStringList({"Inputs", "Outputs", "Sensors", "Displays", "Interfaces Outputs",
                                       "Temperature sensors", "XHAVI04", "XHAVI05", "Master"}));
    const struct
    {
        QStringList path;
        QStringList entries;
    } submenus[] = {
        {{"Inputs"},
         {"Spectra line", "Zorvanis line", "Calcite line", "Ardent line", "Dwell line", "Marlow line", "Tundra line",
          "For dry contacts", "XFOSI01", "XPASO01", "XPASO06", "XPASO07"}},
        {{"Inputs", "Spectra line"}, {"XPOLU02", "XPOLU04", "XPOLU06", "XJALEN02", "XPOLUT02", "XPOLUT04", "XPOLUT06"}},
        {{"Inputs", "Zorvanis line"},
         {"XKEMA01", "XKEMA02", "XKEMA04", "XKEMA06", "XKLOD01", "XKLOD02", "XKLOD04", "XKLOD06", "XKLOVEN01",
          "XKLOVEN02"}},
        {{"Inputs", "Calcite line"}, {"XMIRO01", "XMIRO02", "XMIRO04"}},
        {{"Inputs", "Ardent line"}, {"XOSPE01", "XOSPE02", "XOSPE04", "XOSPE06", "XOSPEVEN01", "XOSPEVEN02"}},
        {{"Inputs", "Dwell line"}, {"XKLAU01", "XKLAU02", "XKLAU04", "XKLAU06"}},
        {{"Inputs", "Marlow line"}, {"XJUNA01", "XJUNA02", "XJUNA04", "XJUNA06"}},
        {{"Inputs", "Tundra line"}, {"XLIMO01", "XLIMO02", "XLIMO04"}},
        {{"Inputs", "For dry contacts"}, {"XQUMA04", "XQUMA08", "XQUMA20", "XLERA04", "XLERA06"}},
        {{"Outputs"}, {"XMIRE01", "XPEDA01", "XPEDA02", "XWIKA01", "XSONA01", "XKOLA01", "XSOLI01", "Dimmers", "Shutters"}},
        {{"Outputs", "Dimmers"}, {"XVEDA01", "XEXA02", "XKROMA01"}},
        {{"Outputs", "Shutters"}, {"XNEPO01", "XWIKA02", "RIVIZOZ01"}},
        {{"Sensors"}, {"XUNIBATO01", "XTERNBATO01", "XJENT02", "XPERO01", "XPERO02", "XSIRO01", "XBATO01"}},
        {{"Displays"}, {"XOLM02", "XOLM04", "XOLM05"}},
        {{"Interfaces Outputs"},
         {"XLINO01", "XUPOK02", "XFYRO01", "XLUXA01", "XLUXA02", "XSELU01", "XVEDALO01", "XRAMQ02"}},
        {{"Temperature sensors"}, {"XRULA01", "XHUMO01", "XRULA02", "XPOLUTHERM01"}},
    };
    for (const auto& submenu : submenus) {
        QAction* title = menuEntry(*window, submenu.path);
        QVERIFY2(title && title->menu(), qPrintable(submenu.path.join('/')));
        QCOMPARE(texts(title->menu()), submenu.entries);
        QVERIFY2(!title->icon().pixmap(16).isNull(), qPrintable(submenu.path.join('/')));
    }
    QList<QPair<QString, QAction*>> entries;
    collectModelEntries(root, QString(), entries);
    QCOMPARE(entries.size(), 83);
    for (const auto& entry : entries) {
        QVERIFY2(!entry.second->icon().pixmap(16).isNull(), qPrintable(entry.first));
        QVERIFY2(entry.second->isVisible(), qPrintable(entry.first));
    }
    QVERIFY(!menuEntry(*window, {"Master"})->icon().pixmap(16).isNull());
    // Entries with data carry their type; the dedicated ones carry nothing.
    QCOMPARE(menuEntry(*window, {"Inputs", "For dry contacts", "XQUMA08"})->data().toInt(), 1);
    QCOMPARE(menuEntry(*window, {"Sensors", "XBATO01"})->data().toInt(), 104);
    QVERIFY(!menuEntry(*window, {"Inputs", "Dwell line", "XKLAU04"})->data().isValid());
}

void TestMainWindowAddModule::rebuildKeepsOneMenu()
{
    auto window = makeWindow();
    QMenu* root = addModulesMenu(*window);
    const QStringList before = texts(root);
    const int children = root->findChildren<QMenu*>().size();
    window->buildUserAddModuleMenu();
    window->buildUserAddModuleMenu();
    QCOMPARE(texts(root), before);
    QCOMPARE(root->findChildren<QMenu*>().size(), children);
    QCOMPARE(root->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).size(), 6);
}

void TestMainWindowAddModule::emptyProjectAsksForMasterFirst()
{
    auto window = makeWindow();
    QList<QPair<QString, QAction*>> entries;
    collectModelEntries(addModulesMenu(*window), QString(), entries);
    for (const auto& entry : entries) {
        m_answers->asked.clear();
        entry.second->trigger();
        QVERIFY2(m_answers->asked.size() == 1, qPrintable(entry.first));
        QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
        QCOMPARE(m_answers->asked.first().text, QStringLiteral("A master must be added before adding a module."));
        QCOMPARE(int(m_answers->asked.first().icon), int(MyUserQuestion::IconCritical));
    }
    QVERIFY(m_answers->dialogsRun.isEmpty());
    QVERIFY(window->getObxManager()->getModuleList().isEmpty());

    menuEntry(*window, {"Master"})->trigger();
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyCustomPortEditor"}));
    QVERIFY(window->getObxManager()->getModuleList().isEmpty());
}

void TestMainWindowAddModule::entries_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("refName");
    // Whether the trees' texts carry the reference name (the inputs of an
    // XQUMA08 are named "QUMA8").
    QTest::addColumn<bool>("namedInTrees");
    QTest::newRow("XKLOVEN02") << QStringList({"Inputs", "Zorvanis line", "XKLOVEN02"}) << 38 << 255 << "XVOKEN02" << true;
    QTest::newRow("XOSPEVEN02") << QStringList({"Inputs", "Ardent line", "XOSPEVEN02"}) << 38 << 255 << "XVOKEN02" << true;
    QTest::newRow("XKLOVEN01") << QStringList({"Inputs", "Zorvanis line", "XKLOVEN01"}) << 38 << 254 << "XVOKEN01" << true;
    QTest::newRow("XKLAU04") << QStringList({"Inputs", "Dwell line", "XKLAU04"}) << 4 << 248 << "XKLAU04" << true;
    QTest::newRow("XKLOD06") << QStringList({"Inputs", "Zorvanis line", "XKLOD06"}) << 5 << 249 << "XKLOD06" << true;
    QTest::newRow("XOSPE01") << QStringList({"Inputs", "Ardent line", "XOSPE01"}) << 2 << 250 << "XOSPE01" << true;
    QTest::newRow("XLIMO04") << QStringList({"Inputs", "Tundra line", "XLIMO04"}) << 4 << 253 << "XVAKO04" << true;
    QTest::newRow("XLIMO01") << QStringList({"Inputs", "Tundra line", "XLIMO01"}) << 2 << 253 << "XVAKO01" << true;
    QTest::newRow("XLERA04") << QStringList({"Inputs", "For dry contacts", "XLERA04"}) << 4 << 251 << "XLERA04" << true;
    QTest::newRow("XJUNA02") << QStringList({"Inputs", "Marlow line", "XJUNA02"}) << 3 << 252 << "XJUNA02" << true;
    QTest::newRow("XPOLUT02") << QStringList({"Inputs", "Spectra line", "XPOLUT02"}) << 100 << 252 << "XPOLUT02" << true;
    QTest::newRow("XPOLUT06") << QStringList({"Inputs", "Spectra line", "XPOLUT06"}) << 100 << 254 << "XPOLUT06" << true;
    QTest::newRow("XOLM04") << QStringList({"Displays", "XOLM04"}) << 55 << 255 << "XOLM04" << true;
    QTest::newRow("XQUMA08") << QStringList({"Inputs", "For dry contacts", "XQUMA08"}) << 1 << 255 << "XQUMA08" << false;
    QTest::newRow("XBATO01") << QStringList({"Sensors", "XBATO01"}) << 104 << 255 << "XBATO01" << true;
    QTest::newRow("XHAVI05") << QStringList({"XHAVI05"}) << 95 << 255 << "XHAVI05" << true;
}

void TestMainWindowAddModule::entries()
{
    QFETCH(QStringList, path);
    QFETCH(int, type);
    QFETCH(int, version);
    QFETCH(QString, refName);
    QFETCH(bool, namedInTrees);
    auto window = makeWindow();
    MyBaseJervNgModule* master = addProjectMaster(*window, 0x54000101);
    QVERIFY(master);
    window->getObxManager()->setModified(false);
    CreateRun run;
    m_answers->setDriver("MyCreateModuleForm", createDriver(run));
    QAction* entry = menuEntry(*window, path);
    QVERIFY(entry);
    entry->trigger();

    QCOMPARE(m_answers->dialogsRun, QStringList({"MyCreateModuleForm"}));
    QCOMPARE(run.moduleText, refName);
    QCOMPARE(run.proposal, -1);
    QCOMPARE(run.parents, 1);
    const quint32 address = (quint32(type) << 24) | 0xFFFFFF;
    QBaseModule* module = window->getObxManager()->getModuleFromAddress(address);
    QVERIFY(module);
    QCOMPARE(module->getVersion(), QVersionNumber(version));
    QCOMPARE(module->getRefName(), refName);
    QCOMPARE(module->getParentModule().second, master);
    QCOMPARE(master->getChildModules().value(address), module);
    QVERIFY(window->getObxManager()->isModified());
    QVERIFY(m_answers->asked.isEmpty());
    // The trees were redrawn and name the module by its reference name.
    int named = 0;
    for (const char* tree : {"inputTree", "outputTree"})
        named += window->findChild<QTreeWidget*>(QLatin1String(tree))
                     ->findItems(refName, Qt::MatchContains | Qt::MatchRecursive)
                     .size();
    if (namedInTrees)
        QVERIFY(named > 0);
}

void TestMainWindowAddModule::entryData_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("moduleText");
    QTest::addColumn<int>("type");
    QTest::newRow("integer") << QVariant(6) << "XMIRE01" << 6;
    QTest::newRow("module type") << QVariant::fromValue(Defs::XWIKA01) << "XWIKA01" << 8;
}

void TestMainWindowAddModule::entryData()
{
    QFETCH(QVariant, data);
    QFETCH(QString, moduleText);
    QFETCH(int, type);
    auto window = makeWindow();
    QVERIFY(addProjectMaster(*window, 0x54000101));
    QTest::ignoreMessage(QtWarningMsg, "cb_addModuleFromQAction Sender is not a QAction");
    window->cb_addModuleFromQAction();
    QVERIFY(m_answers->dialogsRun.isEmpty());

    CreateRun run;
    m_answers->setDriver("MyCreateModuleForm", createDriver(run));
    QAction entry(moduleText, nullptr);
    entry.setData(data);
    QObject::connect(&entry, &QAction::triggered, window.get(), &MainWindow::cb_addModuleFromQAction);
    entry.trigger();
    QCOMPARE(run.moduleText, moduleText);
    const quint32 address = (quint32(type) << 24) | 0xFFFFFF;
    QBaseModule* module = window->getObxManager()->getModuleFromAddress(address);
    QVERIFY(module);
    QCOMPARE(module->getVersion(), QVersionNumber(255));
}

void TestMainWindowAddModule::secondVirtualModuleTakesNextSerial()
{
    auto window = makeWindow();
    QVERIFY(addProjectMaster(*window, 0x54000101));
    QVERIFY(window->getObxManager()->CreateModuleItem(Defs::XQUMA08, 0xFFFFFF, QVersionNumber(255)));
    CreateRun run;
    m_answers->setDriver("MyCreateModuleForm", createDriver(run));
    menuEntry(*window, {"Inputs", "For dry contacts", "XQUMA08"})->trigger();
    QCOMPARE(run.proposal, -2);
    QVERIFY(window->getObxManager()->getModuleFromAddress(quint32(0x01FFFFFE)));
    QCOMPARE(window->getObxManager()->getModuleListByModType(Defs::XQUMA08).size(), 2);

    // A positive number is the serial itself.
    m_answers->setDriver("MyCreateModuleForm", createDriver(run, 4660));
    menuEntry(*window, {"Outputs", "XMIRE01"})->trigger();
    QVERIFY(window->getObxManager()->getModuleFromAddress(quint32(0x06001234)));
}

void TestMainWindowAddModule::rejectedCreatesNothing()
{
    auto window = makeWindow();
    QVERIFY(addProjectMaster(*window, 0x54000101));
    window->getObxManager()->setModified(false);
    const int modules = window->getObxManager()->getModuleList().size();
    m_answers->addAnswer(MyUserQuestion::Yes);
    m_answers->setDriver("MyCreateModuleForm", [](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        dialog->show();
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
        return dialog->result();
    });
    QTest::ignoreMessage(QtInfoMsg, "Module creation rejected by user");
    menuEntry(*window, {"Outputs", "XMIRE01"})->trigger();
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(window->getObxManager()->getModuleList().size(), modules);
    QVERIFY(!window->getObxManager()->isModified());
}

void TestMainWindowAddModule::withoutMasterNoParent()
{
    auto window = makeWindow();
    // Modules but no master: the dialog has no parent to offer.
    QVERIFY(window->getObxManager()->CreateModuleItem(Defs::XMIRE01, 0x10, QVersionNumber(3)));
    CreateRun run;
    m_answers->setDriver("MyCreateModuleForm", createDriver(run));
    const QLocale before;
    QTest::ignoreMessage(QtDebugMsg, "selected parent is nullptr");
    menuEntry(*window, {"Outputs", "XWIKA01"})->trigger();
    QCOMPARE(run.parents, 0);
    QBaseModule* module = window->getObxManager()->getModuleFromAddress(quint32(0x08FFFFFF));
    QVERIFY(module);
    QVERIFY(!module->getParentModule().second);
    QCOMPARE(QLocale(), before);
}

void TestMainWindowAddModule::usedSerialIsRefused()
{
    auto window = makeWindow();
    MyBaseJervNgModule* master = addProjectMaster(*window, 0x54000101);
    QBaseModule* existing = window->getObxManager()->CreateModuleItem(Defs::XMIRE01, 0x000042, QVersionNumber(3));
    QVERIFY(master && existing);
    master->addChildModule(existing);
    const int modules = window->getObxManager()->getModuleList().size();
    CreateRun run;
    m_answers->setDriver("MyCreateModuleForm", createDriver(run, 0x42));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Module creation refused: address 6000042 is used by"));
    menuEntry(*window, {"Outputs", "XMIRE01"})->trigger();
    QCOMPARE(window->getObxManager()->getModuleList().size(), modules);
    QCOMPARE(window->getObxManager()->getModuleFromAddress(quint32(0x06000042)), existing);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    QVERIFY(m_answers->asked.first().text.contains(existing->getModuleNameWithAdr(false, false)));
}

void TestMainWindowAddModule::titlesFollowLanguage()
{
    auto window = makeWindow();
    MenuTitleTranslator translator;
    QCoreApplication::installTranslator(&translator);
    window->retranslateUi();
    QCoreApplication::removeTranslator(&translator);
    QMenu* root = addModulesMenu(*window);
    QCOMPARE(texts(root), QStringList({"<Inputs>", "<Outputs>", "<Sensors>", "<Displays>", "<Interfaces Outputs>",
                                       "<Temperature sensors>", "XHAVI04", "XHAVI05", "<Master>"}));
    QCOMPARE(texts(menuEntry(*window, {"<Inputs>", "<Spectra line>"})->menu()),
             QStringList({"XPOLU02", "XPOLU04", "XPOLU06", "XJALEN02", "XPOLUT02", "XPOLUT04", "XPOLUT06"}));
    QVERIFY(menuEntry(*window, {"<Outputs>", "<Dimmers>", "XKROMA01"}));
    QVERIFY(menuEntry(*window, {"<Inputs>", "<For dry contacts>", "XLERA06"}));

    window->retranslateUi();
    QCOMPARE(texts(root).first(), QStringLiteral("Inputs"));
}

void TestMainWindowAddModule::aboutTradeFairSwitchRebuilds()
{
    auto window = makeWindow();
    QPointer<QAction> before = menuEntry(*window, {"Inputs", "Spectra line", "XPOLU02"});
    QVERIFY(before);
    // Unchanged switches leave the menu as it is.
    m_answers->setDriver("myAboutForm", [](QObject*) { return int(QDialog::Accepted); });
    window->findChild<QAction*>(QStringLiteral("actionAbout"))->trigger();
    QVERIFY(before);

    m_answers->setDriver("myAboutForm", [](QObject* object) {
        qobject_cast<MyAboutForm*>(object)->setFairshowModeOn(true);
        return int(QDialog::Accepted);
    });
    window->findChild<QAction*>(QStringLiteral("actionAbout"))->trigger();
    QVERIFY(!before);
    QVERIFY(menuEntry(*window, {"Inputs", "Spectra line", "XPOLU02"}));
}

void TestMainWindowAddModule::defaultTextsInInstallationLanguage()
{
    auto window = makeWindow();
    QVERIFY(addProjectMaster(*window, 0x54000101));
    window->getObxManager()->getParamGlobal().setLanguage(QLocale::French);
    const QLocale initial;
    Utils::loadLanguage(QLocale(QLocale::English, QLocale::UnitedKingdom));
    InputNamingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    CreateRun run;
    m_answers->setDriver("MyCreateModuleForm", createDriver(run));
    menuEntry(*window, {"Inputs", "For dry contacts", "XQUMA08"})->trigger();
    QCoreApplication::removeTranslator(&translator);
    const QString userLocale = QLocale().name();
    Utils::loadLanguage(initial);

    QBaseModule* module = window->getObxManager()->getModuleFromAddress(quint32(0x01FFFFFF));
    QVERIFY(module);
    QCOMPARE(module->getIo(0)->getIoName(), QStringLiteral("fr_FR QUMA8 1"));
    QCOMPARE(userLocale, QStringLiteral("en_GB"));
}

void TestMainWindowAddModule::masterEntry_data()
{
    QTest::addColumn<bool>("hasTaskManager");
    QTest::newRow("new port") << false;
    QTest::newRow("port with a task manager") << true;
}

void TestMainWindowAddModule::masterEntry()
{
    QFETCH(bool, hasTaskManager);
    const quint32 address = 0x54000009;
    auto window = makeWindow();
    MyTreatComPc* existing = nullptr;
    MyJerv04Module held(address, QVersionNumber(2));
    if (hasTaskManager) {
        existing = window->addComPorts(held);
        QVERIFY(existing);
        existing->unlinkObx();
    }
    m_answers->setDriver("MyCustomPortEditor",
                         masterPortDriver(QStringLiteral("ws://127.0.0.1:17481"), "54000009"));
    menuEntry(*window, {"Master"})->trigger();

    QCOMPARE(m_answers->dialogsRun, QStringList({"MyCustomPortEditor"}));
    auto* master = dynamic_cast<MyBaseJervNgModule*>(window->getObxManager()->getModuleFromAddress(address));
    QVERIFY(master);
    QCOMPARE(master->getAssociatedPort().getSerial(), address);
    QCOMPARE(master->getAssociatedPort().getUrl(false).host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(window->getTaskManagers().size(), 1);
    MyTreatComPc* taskManager = window->getTaskManager(address);
    QVERIFY(taskManager);
    if (hasTaskManager)
        QCOMPARE(taskManager, existing);
    QCOMPARE(taskManager->getLinkedObx(), window->getObxManager());

    // The same port again adds no second master.
    QTest::ignoreMessage(QtWarningMsg, "Master 54000009 is already in the project, not added");
    menuEntry(*window, {"Master"})->trigger();
    QCOMPARE(window->getObxManager()->getMasterModuleList().size(), 1);
    QCOMPARE(window->getTaskManagers().size(), 1);
}

void TestMainWindowAddModule::handAddedFirstMasterAsksOnExit_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("new project") << false;
    QTest::newRow("saved project") << true;
}

// The title, Save and Exit agree on a project that holds only a master.
void TestMainWindowAddModule::handAddedFirstMasterAsksOnExit()
{
    QFETCH(bool, withFile);
    auto window = makeWindow();
    auto* save = window->findChild<QAction*>("actionSave");
    if (withFile) {
        const QString path = m_root->path() + "/house.obx";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        window->setCurrentOpenFile(path);
    }
    QVERIFY(!window->getObxManager()->isModified());
    QVERIFY(!window->windowTitle().contains('*'));
    QVERIFY(!save->isEnabled());
    // The port editor cancelled adds nothing and marks nothing.
    menuEntry(*window, {"Master"})->trigger();
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyCustomPortEditor"}));
    QVERIFY(window->getObxManager()->getModuleList().isEmpty());
    QVERIFY(window->getTaskManagers().isEmpty());
    QVERIFY(!window->getObxManager()->isModified());

    m_answers->setDriver("MyCustomPortEditor",
                         masterPortDriver(QStringLiteral("ws://127.0.0.1:17481"), "54000009"));
    menuEntry(*window, {"Master"})->trigger();
    QCOMPARE(window->getObxManager()->getMasterModuleList().size(), 1);
    QVERIFY(window->getObxManager()->isModified());
    QVERIFY2(window->windowTitle().contains(QStringLiteral("* - ")), qPrintable(window->windowTitle()));
    // Save needs a file: Save as saves a new project.
    QCOMPARE(save->isEnabled(), withFile);

    m_answers->addAnswer(MyUserQuestion::Cancel);
    QCloseEvent event;
    QCoreApplication::sendEvent(window.get(), &event);
    QVERIFY(!event.isAccepted());
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Exit application"));
    QCOMPARE(window->getObxManager()->getMasterModuleList().size(), 1);
}

void TestMainWindowAddModule::addedModuleDrawsWhatAFullRedrawDraws_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<int>("serial");
    QTest::addColumn<bool>("filtered");
    const QStringList relays {"Outputs", "XMIRE01"};
    const QStringList inputs {"Inputs", "For dry contacts", "XQUMA08"};
    QTest::newRow("relays, last of their kind") << relays << 0x40 << false;
    QTest::newRow("relays, between two of their kind") << relays << 0x20 << false;
    QTest::newRow("relays, first of their kind") << relays << 0x01 << false;
    QTest::newRow("relays, room filter") << relays << 0x20 << true;
    QTest::newRow("dry-contact inputs, between two") << inputs << 0x20 << false;
    QTest::newRow("a sensor module") << QStringList {"Sensors", "XBATO01"} << 0x20 << false;
    QTest::newRow("a display") << QStringList {"Displays", "XOLM04"} << 0x20 << false;
    QTest::newRow("a power supply") << QStringList {"XHAVI05"} << 0x20 << false;
    QTest::newRow("push buttons") << QStringList {"Inputs", "Spectra line", "XPOLUT06"} << 0x20 << false;
    const QString interfaces = MyTreeWidget::getTitleText(MyTreeWidget::NodeTypeTitleInterfaceOutputs);
    const QString temperatures = MyTreeWidget::getTitleText(MyTreeWidget::NodeTypeTitleTempSensors);
    QTest::newRow("a temperature module") << QStringList {temperatures, "XRULA01"} << 0x20 << false;
    QTest::newRow("a scene module and its outputs") << QStringList {interfaces, "XSELU01"} << 0x20 << false;
    QTest::newRow("a light-bus interface") << QStringList {interfaces, "XVEDALO01"} << 0x20 << false;
    QTest::newRow("a DMX interface") << QStringList {interfaces, "XLUXA01"} << 0x20 << false;
    QTest::newRow("a text interface") << QStringList {interfaces, "XLINO01"} << 0x20 << false;
    QTest::newRow("a network master") << QStringList {interfaces, "XUPOK02"} << 0x20 << false;
    // A master is named by its whole address in the port editor.
    QTest::newRow("a second master, before the first") << QStringList {"Master"} << 0x54000020 << false;
    QTest::newRow("a second master, after the first") << QStringList {"Master"} << 0x54000301 << false;
}

// A module added by hand draws its own nodes only (every node drawn before
// is kept), where a full redraw of the project puts them.
void TestMainWindowAddModule::addedModuleDrawsWhatAFullRedrawDraws()
{
    using namespace TreeMenuRig;
    QFETCH(QStringList, path);
    QFETCH(int, serial);
    QFETCH(bool, filtered);
    auto window = makeWindow();
    MyObxManager& project = *window->getObxManager();
    MyBaseJervNgModule* master = addProjectMaster(*window, 0x54000101);
    QVERIFY(master);
    MyRoomObject* floor = project.getHouseLayoutRef().addnewFloor(QStringLiteral("Ground"));
    // Modules of several kinds on both sides of the new one's serial.
    for (const Defs::ModuleType type : {Defs::XMIRE01, Defs::XQUMA08, Defs::XBATO01, Defs::XOLM04, Defs::XRULA01,
                                        Defs::XPOLUT0X, Defs::XHAVI05, Defs::XSELU01, Defs::XVEDALO01,
                                        Defs::XLUXA01, Defs::XLINO01, Defs::XUPOK02}) {
        for (const quint32 at : {0x10u, 0x30u}) {
            QBaseModule* module = project.CreateModuleItem(type, at, QVersionNumber(2));
            QVERIFY(module);
            module->assignNewParentModule(master);
            module->setExpand(at == 0x10u);
            if (module->getNumberOfIo() > 0 && module->getIo(0))
                module->getIo(0)->setRoomId(floor->getRoomId());
        }
    }
    if (filtered)
        window->setRoomFilter(quint32(floor->getRoomId()));
    window->drawTrees(0, 0);
    const QList<MyTreeWidget*> trees {window->findChild<MyTreeWidget*>(QStringLiteral("inputTree")),
                                      window->findChild<MyTreeWidget*>(QStringLiteral("outputTree"))};
    // Every title open, some nodes open: what a redraw would reopen shows.
    for (MyTreeWidget* tree : trees)
        tree->expandAll();
    window->drawTrees(0, 0);
    const int marked = markTitleChildren(trees);
    QVERIFY(marked > (filtered ? 5 : 20));

    const int modules = project.getModuleList().size();
    const int nodesBefore = describeTree(trees.at(0)).size() + describeTree(trees.at(1)).size();
    CreateRun run;
    const bool addsMaster = path == QStringList {"Master"};
    if (addsMaster)
        m_answers->setDriver("MyCustomPortEditor",
                             masterPortDriver(QStringLiteral("ws://127.0.0.1:17481"), QString::number(serial, 16)));
    else
        m_answers->setDriver("MyCreateModuleForm", createDriver(run, serial));
    QAction* entry = menuEntry(*window, path);
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(project.getModuleList().size(), modules + 1);
    QBaseModule* added = nullptr;
    for (QBaseModule* module : project.getModuleList()) {
        if (addsMaster ? module->getAbsoluteAdr() == quint32(serial)
                       : (module->getAbsoluteAdr() & 0xFFFFFF) == quint32(serial)
                             && module->getParentModule().second == master)
            added = module;
    }
    QVERIFY(added);
    // The new module shows, unless the room filter hides it.
    const int shown = describeTree(trees.at(0)).size() + describeTree(trees.at(1)).size();
    QVERIFY(filtered ? shown == nodesBefore : shown > nodesBefore);
    QCOMPARE(markedTitleChildren(trees), marked);

    const QStringList inputsShown = describeTree(trees.at(0));
    const QStringList outputsShown = describeTree(trees.at(1));
    const QStringList inputIndex = describeIndex(trees.at(0));
    const QStringList outputIndex = describeIndex(trees.at(1));
    window->drawTrees(0, 0);
    QCOMPARE(inputsShown, describeTree(trees.at(0)));
    QCOMPARE(outputsShown, describeTree(trees.at(1)));
    QCOMPARE(inputIndex, describeIndex(trees.at(0)));
    QCOMPARE(outputIndex, describeIndex(trees.at(1)));
}

AMBERVAULT_TEST_WIDGETS(TestMainWindowAddModule)
#include "tst_mainwindowaddmodule.moc"
