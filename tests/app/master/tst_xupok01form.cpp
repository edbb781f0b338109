/*
 * Checks what xupok01form shows and writes while no connection to the module is open. init()
 * builds a fresh rig, a new network module in its project and scripted answers for message boxes;
 * cleanup() takes them down again. A test stores its starting values in the module first, because
 * the dialog takes them over when makeDialog() builds it. It then works the widgets by object name
 * and compares the module, the dialog's working copy or the project. The dialog is given raw
 * pointers from the rig, so it has to be gone before cleanup() runs; keeping it local to the test
 * does that.
 */
#include "app/master/xupok01form.h"

#include "app/doorstation/mydoorstationscanform.h"
#include "app/mainwindow/editpathrig.h"
#include "gui/status/mycloudstatuswidget2.h"

#include "core/foundation/mydatetime.h"
#include "core/modules/ip/myupok02module.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace tstxupok01form {

// Searches below the dialog at whatever depth the widget sits. The name is logged before null is
// returned because callers use the pointer straight away, so the log tells which widget was not
// there.
template <typename T> T* xuChild(QObject& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

// Goes through the real OK button, so the dialog's own checks run and may refuse to close; the
// callers read the dialog's result to learn which way it went.
void xuClickOk(QDialog& dialog)
{
    QTest::mouseClick(xuChild<QDialogButtonBox>(dialog, "buttonBoxOkCancel")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

} // namespace tstxupok01form

using namespace tstxupok01form;

class TstXupok01Form : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here, with init() and cleanup() around
    // each data row. A slot ending in _data is no test itself: it fills the table for the slot
    // named the same without the suffix.
    void initTestCase();
    void init();
    void cleanup();
    void refusedWithoutArgument_data();
    void refusedWithoutArgument();
    void opensDisconnected();
    void staticIpGetsClassNetmask_data();
    void staticIpGetsClassNetmask();
    void servicesFromFlags();
    void versionGates_data();
    void versionGates();
    void okWritesTheModule_data();
    void okWritesTheModule();
    void okRefusedByMarkedField();
    void cancelWritesNothing();
    void untouchedServicesAndAddressesKept_data();
    void untouchedServicesAndAddressesKept();
    void statusPageDrivesTheTimer();
    void updateStatusAge_data();
    void updateStatusAge();

private:
    std::unique_ptr<xupok01form> makeDialog();

    std::unique_ptr<TestTreatComPcRig> m_rig;
    std::unique_ptr<TestUserQuestion> m_answers;
    // Not owned here. It points to the module made in the rig's project, so it is valid from
    // init() until cleanup() resets the rig.
    MyUpok02Module* m_module = nullptr;
};

void TstXupok01Form::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstXupok01Form::init()
{
    // The scripted answers are in place before the rig exists and go after it in cleanup(), so
    // they cover the rig's whole life.
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_rig = std::make_unique<TestTreatComPcRig>();
    // A failed check returns from init(), and Qt Test then skips the test function, so no test
    // runs on a half-built rig.
    QVERIFY(m_rig->create());
    m_rig->project->getParamGlobal().setCloudAllowed(0);
    // Static, so it goes on counting over the test rows: the first module gets 0x301, the next
    // 0x302, and no serial comes twice in one run.
    static quint32 serial = 0x300;
    m_module = dynamic_cast<MyUpok02Module*>(
        m_rig->project->CreateModuleItem(QBaseModuleDefs::XUPOK02, ++serial, QVersionNumber(17, 8)));
    QVERIFY(m_module);
    // Clears whatever the preparation above left in the flag, so that a later isModified() speaks
    // of the dialog's work and not of creating the module.
    m_rig->project->setModified(false);
}

void TstXupok01Form::cleanup()
{
    m_rig.reset();
    m_answers.reset();
    // The module went with the rig's project; null makes a late use show at once instead of
    // reading freed memory.
    m_module = nullptr;
}

std::unique_ptr<xupok01form> TstXupok01Form::makeDialog()
{
    // manager.get() and project.get() leave the ownership with the rig. The module's values at
    // this moment are the ones the dialog starts from, so tests change them before calling this.
    return std::make_unique<xupok01form>(nullptr, m_module, m_rig->manager.get(), m_rig->project.get(), nullptr);
}

void TstXupok01Form::refusedWithoutArgument_data()
{
    // The number picks which of the three constructor arguments is null; the other two stay valid,
    // so the warning can be matched to one cause.
    QTest::addColumn<int>("missing");
    QTest::addColumn<QString>("warning");
    QTest::newRow("module") << 0 << "No module provided, abort opening";
    QTest::newRow("task manager") << 1 << "No MyTreatComPc provided, abort opening";
    QTest::newRow("project") << 2 << "No MyObxManager provided, abort opening";
}

// A missing argument logs why and closes the dialog as soon as the event loop runs.
void TstXupok01Form::refusedWithoutArgument()
{
    QFETCH(int, missing);
    QFETCH(QString, warning);
    // Has to come before the dialog is built. Qt Test also fails the test when the announced
    // message does not appear, so this line is the check of the warning itself.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    xupok01form dialog(nullptr, missing == 0 ? nullptr : m_module, missing == 1 ? nullptr : m_rig->manager.get(),
                       missing == 2 ? nullptr : m_rig->project.get(), nullptr);
    dialog.open();
    // Runs the event loop while it waits, which the delayed close needs; a plain QVERIFY right
    // after open() would look too early.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!m_rig->project->isModified());
}

// Not connected: the pages without sound devices and ModBus, the red line, the
// accounts page locked, the door-station panel embedded.
void TstXupok01Form::opensDisconnected()
{
    auto dialog = makeDialog();
    dialog->show();
    auto* tabs = xuChild<QTabWidget>(*dialog, "tabWidget");
    QStringList pages;
    // Reads the pages from the tab widget in their order, so the comparison covers which pages are
    // present as well as their sequence. Other tests rely on this order: index 0 is the status
    // page and index 1 the IP page.
    for (int i = 0; i < tabs->count(); ++i)
        pages << tabs->widget(i)->objectName();
    QCOMPARE(pages, QStringList({"tab", "tabIpCfg", "tabPasswords", "tabDoorstation"}));
    QCOMPARE(tabs->currentIndex(), 0);
    auto* error = xuChild<QLabel>(*dialog, "lbConnectError");
    // isVisible() is true only when the parents are visible too, which is why the dialog was shown
    // and the first page has to be current.
    QVERIFY(error->isVisible());
    QVERIFY(error->text().contains("Ambervault is not connected to your installation."));
    QVERIFY(!xuChild<QScrollArea>(*dialog, "scrollAreaPasswords")->isEnabled());
    QCOMPARE(xuChild<QWidget>(*dialog, "tabPasswords")->toolTip(), QStringLiteral("Not connected"));
    QVERIFY(dialog->doorStationForm());
    QCOMPARE(dialog->doorStationForm()->parentWidget(), xuChild<QWidget>(*dialog, "tabDoorstation"));
    QVERIFY(dialog->minimumWidth() >= dialog->doorStationForm()->sizeHint().width());
    QCOMPARE(dialog->windowTitle(), m_module->getModuleName());
    QCOMPARE(dialog->currentStep(), 0);
}

// The class follows from the first number of the address: 10 lies below 128 and gives 8 mask bits,
// 172 lies in 128 to 191 and gives 16, 192 lies in 192 to 223 and gives 24.
void TstXupok01Form::staticIpGetsClassNetmask_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("netmask");
    QTest::newRow("class A") << "10.1.2.3" << "255.0.0.0";
    QTest::newRow("class B") << "172.16.4.5" << "255.255.0.0";
    QTest::newRow("class C") << "192.168.1.20" << "255.255.255.0";
}

// A static address stored without netmask shows, and keeps, its class mask.
void TstXupok01Form::staticIpGetsClassNetmask()
{
    QFETCH(QString, ip);
    QFETCH(QString, netmask);
    MyParamXupok param = m_module->getXupokParam();
    MyEthCfg cfg = param.getEthCfg();
    cfg.setDhcpEnabled(false);
    QNetworkAddressEntry entry;
    // The address goes in before the netmask: Qt discards a netmask whose protocol differs from
    // that of the entry's address, and an entry without address has none.
    entry.setIp(QHostAddress(ip));
    entry.setNetmask(QHostAddress(QStringLiteral("0.0.0.0")));
    cfg.setIpAddress(entry);
    cfg.setGateway(QHostAddress(QStringLiteral("0.0.0.0")));
    param.setEthCfg(cfg);
    // param and cfg are local copies, so the change reaches the module only through setEthCfg()
    // and then this call, and it must do so before makeDialog().
    m_module->setXupokParam(param);
    auto dialog = makeDialog();
    QVERIFY(!xuChild<QCheckBox>(*dialog, "cbUseDHCP")->isChecked());
    QCOMPARE(xuChild<QLineEdit>(*dialog, "lineEditIP")->text(), ip);
    QCOMPARE(xuChild<QLineEdit>(*dialog, "lineEditNetmask")->text(), netmask);
    // The mask is in the dialog's working record as well as in the line edit, so a later OK would
    // store it.
    QCOMPARE(dialog->workingCopy().getEthCfg().getIpAddress().netmask().toString(), netmask);
    QVERIFY(xuChild<QLineEdit>(*dialog, "lineEditGateway")->text().isEmpty());
    QVERIFY(!xuChild<QCheckBox>(*dialog, "cbManualGw")->isChecked());
}

// Flags 1 + 4 check the two PlainWire services; the Ambervault row never shows, whatever 16 and 32 hold.
void TstXupok01Form::servicesFromFlags()
{
    MyParamXupok param = m_module->getXupokParam();
    param.setServiceOptions(MyParamXupok::ServiceOptions(1 | 4 | 16 | 32));
    m_module->setXupokParam(param);
    auto dialog = makeDialog();
    dialog->show();
    QVERIFY(xuChild<QCheckBox>(*dialog, "cbAku02Udp")->isChecked());
    QVERIFY(xuChild<QCheckBox>(*dialog, "cbAku02Wss")->isChecked());
    for (const char* name : {"cbAku03Wss", "cbAku03WssUpnp"}) {
        QVERIFY(!xuChild<QCheckBox>(*dialog, name)->isChecked());
        // isHidden() asks for the widget's own hidden state. The boxes are not on the current
        // page, so isVisible() would be false for them in either case and prove nothing.
        QVERIFY(xuChild<QCheckBox>(*dialog, name)->isHidden());
    }
    QVERIFY(xuChild<QLabel>(*dialog, "lbCfgAmbervault")->isHidden());
    QVERIFY(xuChild<QLabel>(*dialog, "labelXaku03Cfg")->isHidden());
    QVERIFY(xuChild<QWidget>(*dialog, "groupBox_3")->isHidden());
}

// The rows sit just below and exactly on the two limits. QVersionNumber compares part by part, so
// 15.0.9 is below 15.1 and 17.7.9 below 17.8.
void TstXupok01Form::versionGates_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("accountEdits");
    QTest::addColumn<bool>("cloudPanel");
    QTest::newRow("15.0.9") << "15.0.9" << false << false;
    QTest::newRow("15.1") << "15.1" << false << true;
    QTest::newRow("17.7.9") << "17.7.9" << false << true;
    QTest::newRow("17.8") << "17.8" << true << true;
}

// Adding and editing accounts need 17.8, the cloud panel 15.1; removing stays possible.
void TstXupok01Form::versionGates()
{
    QFETCH(QString, version);
    QFETCH(bool, accountEdits);
    QFETCH(bool, cloudPanel);
    // Replaces the 17.8 given by init(); it has to happen before the dialog is built.
    m_module->setVersion(QVersionNumber::fromString(version));
    auto dialog = makeDialog();
    dialog->show();
    // Not connected, the whole page is locked: the buttons' own state is what the version sets.
    QWidget* page = xuChild<QWidget>(*dialog, "scrollAreaPasswords");
    QCOMPARE(xuChild<QPushButton>(*dialog, "pbAddAccount")->isEnabledTo(page), accountEdits);
    QCOMPARE(xuChild<QPushButton>(*dialog, "pbEditAccount")->isEnabledTo(page), accountEdits);
    // The tooltip explains why the button is off, so it is empty exactly when editing accounts is
    // allowed.
    QCOMPARE(xuChild<QPushButton>(*dialog, "pbAddAccount")->toolTip().isEmpty(), accountEdits);
    QVERIFY(xuChild<QPushButton>(*dialog, "pbRemoveAccount")->isEnabledTo(page));
    QCOMPARE(!dialog->cloudStatusWidget()->isHidden(), cloudPanel);
}

void TstXupok01Form::okWritesTheModule_data()
{
    QTest::addColumn<bool>("dhcp");
    QTest::newRow("DHCP") << true;
    QTest::newRow("static") << false;
}

// Not connected, OK writes the record and the name into the module and closes at once, asking nothing.
void TstXupok01Form::okWritesTheModule()
{
    QFETCH(bool, dhcp);
    MyParamXupok param = m_module->getXupokParam();
    MyEthCfg cfg = param.getEthCfg();
    // Both rows start from a static address, so the DHCP row really changes something with its
    // click.
    cfg.setDhcpEnabled(false);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.1.20")));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    cfg.setIpAddress(entry);
    param.setEthCfg(cfg);
    // Starts with no service at all, so the value 1 at the end can come only from the click on the
    // UDP box.
    param.setServiceOptions(MyParamXupok::ServiceOptions());
    m_module->setXupokParam(param);
    auto dialog = makeDialog();
    dialog->show();
    // The IP page has to be current, as mouse events are meant for widgets that are on screen.
    xuChild<QTabWidget>(*dialog, "tabWidget")->setCurrentIndex(1);
    if (dhcp)
        QTest::mouseClick(xuChild<QCheckBox>(*dialog, "cbUseDHCP"), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(xuChild<QCheckBox>(*dialog, "cbAku02Udp"), Qt::LeftButton);
    xuClickOk(*dialog);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(m_answers->asked.isEmpty());
    const MyEthCfg written = m_module->getXupokParam().getEthCfg();
    QCOMPARE(written.isDhcpEnabled(), dhcp);
    // With DHCP on the stored address is null, with DHCP off it is not, so one comparison covers
    // both rows.
    QCOMPARE(written.getIpAddress().ip().isNull(), dhcp);
    if (!dhcp)
        QCOMPARE(written.getIpAddress().ip().toString(), QStringLiteral("192.168.1.20"));
    QCOMPARE(int(m_module->getXupokParam().getServiceOptions()), 1);
}

// A field marked invalid keeps the dialog open on the IP page and writes nothing.
void TstXupok01Form::okRefusedByMarkedField()
{
    MyParamXupok param = m_module->getXupokParam();
    MyEthCfg cfg = param.getEthCfg();
    cfg.setDhcpEnabled(false);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.168.1.20")));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    cfg.setIpAddress(entry);
    param.setEthCfg(cfg);
    m_module->setXupokParam(param);
    const MyParamXupok before = m_module->getXupokParam();
    auto dialog = makeDialog();
    dialog->show();
    auto* tabs = xuChild<QTabWidget>(*dialog, "tabWidget");
    tabs->setCurrentIndex(1);
    auto* ip = xuChild<QLineEdit>(*dialog, "lineEditIP");
    ip->setFocus();
    ip->selectAll();
    // Two of the four numbers make an incomplete address, which is what gets the field marked.
    QTest::keyClicks(ip, QStringLiteral("192.168"));
    // Leaves the IP page on purpose: the dialog itself must bring it back to show the marked
    // field.
    tabs->setCurrentIndex(0);
    xuClickOk(*dialog);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabIpCfg"));
    QCOMPARE(m_module->getXupokParam().getEthCfg(), before.getEthCfg());
}

// Cancel after edits on every page leaves the module and the project as they were.
void TstXupok01Form::cancelWritesNothing()
{
    const MyParamXupok before = m_module->getXupokParam();
    const QString name = m_module->getModuleName();
    // Connected before the dialog is built, so a modification signalled during its opening would
    // count too.
    QSignalSpy modified(m_rig->project.get(), &MyObxManager::modified);
    auto dialog = makeDialog();
    dialog->show();
    xuChild<QTabWidget>(*dialog, "tabWidget")->setCurrentIndex(1);
    QTest::mouseClick(xuChild<QCheckBox>(*dialog, "cbUseDHCP"), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(xuChild<QCheckBox>(*dialog, "cbAku02Udp"), Qt::LeftButton);
    QTest::mouseClick(xuChild<QDialogButtonBox>(*dialog, "buttonBoxOkCancel")->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_module->getXupokParam().getEthCfg(), before.getEthCfg());
    QCOMPARE(int(m_module->getXupokParam().getServiceOptions()), int(before.getServiceOptions()));
    QCOMPARE(m_module->getModuleName(), name);
    QCOMPARE(modified.count(), 0);
}

void TstXupok01Form::untouchedServicesAndAddressesKept_data()
{
    QTest::addColumn<int>("services");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<int>("written");
    // Flags: 1 UDP, 2 its UPnP, 4 WSS, 8 its UPnP, 16 configuration, 32 its UPnP, 64 DHCP server.
    QTest::newRow("generated, unset addresses") << 0x14 << "" << "" << 0x14;
    QTest::newRow("addresses 0.0.0.0") << 0x14 << "0.0.0.0" << "" << 0x14;
    QTest::newRow("every flag") << 0x7f << "" << "" << 0x7f;
    QTest::newRow("DHCP server and UPnP, no configuration") << 0x4f << "" << "" << 0x4f;
    // 0x14 is 16 + 4; ticking UDP adds 1 and gives 0x15, while configuration and WSS stay as
    // stored.
    QTest::newRow("UDP ticked") << 0x14 << "" << "cbAku02Udp" << 0x15;
    // 0x3c is 32 + 16 + 8 + 4. Unticking WSS removes 4 and the 8 that depends on it, leaving 0x30.
    QTest::newRow("WSS unticked, its UPnP goes") << 0x3c << "" << "cbAku02Wss" << 0x30;
}

// The generated project's network master opened through the window's edit
// path: the services the page does not offer, a service left as it was and
// an unset gateway or DNS are kept, with every other byte of the project.
void TstXupok01Form::untouchedServicesAndAddressesKept()
{
    QFETCH(int, services);
    QFETCH(QString, address);
    QFETCH(QString, clicked);
    QFETCH(int, written);
    // Brings its own project; the module under test comes from there and not from init().
    EditPathRig path;
    auto* module = path.firstModule<MyUpok02Module>();
    QVERIFY(module);
    MyParamXupok param = module->getXupokParam();
    param.setServiceOptions(MyParamXupok::ServiceOptions(services));
    MyEthCfg cfg = param.getEthCfg();
    // An empty string stands for a null address, which differs from 0.0.0.0. Both forms must come
    // back as they were stored.
    cfg.setGateway(address.isEmpty() ? QHostAddress() : QHostAddress(address));
    cfg.setDns(address.isEmpty() ? QHostAddress() : QHostAddress(address));
    param.setEthCfg(cfg);
    module->setXupokParam(param);
    // Taken after the row's values are in the module, so that a difference later on comes from the
    // dialog.
    const QByteArray before = path.bytes();
    // The function passed in plays the user while the dialog is open; edit() hands back the
    // dialog's result once it has closed.
    const int result = path.edit(QNodeData(module), QStringLiteral("xupok01form"), [&](QDialog& dialog) {
        if (!clicked.isEmpty()) {
            xuChild<QTabWidget>(dialog, "tabWidget")->setCurrentWidget(xuChild<QWidget>(dialog, "tabIpCfg"));
            QTest::mouseClick(xuChild<QCheckBox>(dialog, qPrintable(clicked)), Qt::LeftButton);
        }
        xuClickOk(dialog);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(int(module->getXupokParam().getServiceOptions()), written);
    QCOMPARE(module->getXupokParam().getEthCfg().getGateway(), cfg.getGateway());
    QCOMPARE(module->getXupokParam().getEthCfg().getDns(), cfg.getDns());
    QCOMPARE(module->getXupokParam().getEthCfg().getGateway().isNull(), address.isEmpty());
    if (clicked.isEmpty())
        QVERIFY(path.bytes() == before);
}

// Leaving the status page stops the refresh; coming back starts it again.
void TstXupok01Form::statusPageDrivesTheTimer()
{
    auto dialog = makeDialog();
    dialog->show();
    QVERIFY(dialog->refreshTimer().isActive());
    // The interval is in milliseconds, so the page refreshes every 10 seconds.
    QCOMPARE(dialog->refreshTimer().interval(), 10000);
    auto* tabs = xuChild<QTabWidget>(*dialog, "tabWidget");
    tabs->setCurrentIndex(1);
    QVERIFY(!dialog->refreshTimer().isActive());
    tabs->setCurrentIndex(0);
    QVERIFY(dialog->refreshTimer().isActive());
}

void TstXupok01Form::updateStatusAge_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<int>("secondsAgo");
    QTest::addColumn<QString>("shown");
    // The 16 bytes are 11 letters, a zero byte and 4 more letters; the text shown ends at the zero
    // byte. 65 seconds make 1:05.
    QTest::newRow("65 s") << QByteArray("Downloading\0junk", 16) << 65
                          << "<font color=blue>Downloading (1:05 ago)</font>";
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hour is left out, so 2:05 is shown.
    QTest::newRow("3725 s") << QByteArray("Installing") << 3725 << "<font color=blue>Installing (2:05 ago)</font>";
    QTest::newRow("none") << QByteArray() << 0 << QString();
}

// The module's update status shows with its age, minutes within the hour; an empty one hides the line.
void TstXupok01Form::updateStatusAge()
{
    QFETCH(QByteArray, status);
    QFETCH(int, secondsAgo);
    QFETCH(QString, shown);
    const QDateTime now(QDate(2026, 12, 15), QTime(13, 0), Qt::UTC);
    // Holds the time still, so that the age is exactly secondsAgo however long the dialog takes to
    // open. The setting is static and lasts until clearFixed().
    MyDateTime::setFixed(now);
    m_module->setUpdateStatus(status);
    m_module->setUpdateStatusTime(now.addSecs(-secondsAgo));
    auto dialog = makeDialog();
    dialog->show();
    auto* label = xuChild<QLabel>(*dialog, "lbStatus");
    QCOMPARE(label->isVisible(), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(label->text(), shown);
    // A new status from the module shows at once.
    m_module->setUpdateStatus("Rebooting");
    // The age is 0:00 although the status time was set secondsAgo back: a new status takes the
    // current time with it.
    QCOMPARE(label->text(), QStringLiteral("<font color=blue>Rebooting (0:00 ago)</font>"));
    QVERIFY(label->isVisible());
    MyDateTime::clearFixed();
}

AMBERVAULT_TEST_WIDGETS(TstXupok01Form)
#include "tst_xupok01form.moc"
