#include "app/doorstation/mydoorstationscanform.h"

#include "app/doorstation/mydoorstationbuttonlogindialog.h"
#include "app/doorstation/mydoorstationmanageritemform.h"
#include "app/doorstation/mydoorstationscanitemform.h"
#include "doorstationrig.h"
#include "support/testmain.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestMyDoorStationScanForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_rig.reset(); }
    void listsTheMastersStationsAndIgnoresTheirScanReports();
    void cancelledLoginSendsNothing();
    void loginDialogNeedsBothFields_data();
    void loginDialogNeedsBothFields();
    void addedStationBecomesAModuleOnlyOnAccept_data();
    void addedStationBecomesAModuleOnlyOnAccept();
    void removedModuleLeavesTheProjectOnlyOnAccept_data();
    void removedModuleLeavesTheProjectOnlyOnAccept();
    void unconfirmedRemovalChangesNothing();
    void duplicateMacsAreCleanedUpAtOpening();
    void escapeDoesNotCloseTheEmbeddedPage();
    void scannerReportsShowInTheStatus_data();
    void scannerReportsShowInTheStatus();

private:
    MyDoorStationScanForm* open()
    {
        m_form.reset(new MyDoorStationScanForm(nullptr, *m_rig->project, *m_rig->manager, *m_master, Qt::Widget));
        return m_form.get();
    }
    MyDoorBirdModule* addChild(const QString& mac, quint32 serial)
    {
        MyDoorBirdModule* module = m_rig->addStation(mac, 1, {{"user", "pw"}}, serial);
        m_master->addChildModule(module);
        return module;
    }
    // The Add of the found entry for mac, with the login typed.
    void pressAdd(const QString& mac, const QString& user, const QString& password, bool ok)
    {
        m_rig->answers.setDriver(QStringLiteral("MyDoorStationButtonLoginDialog"), [=](QObject* shown) {
            shown->findChild<QLineEdit*>(QStringLiteral("lineEditUsername"))->setText(user);
            shown->findChild<QLineEdit*>(QStringLiteral("lineEditPassword"))->setText(password);
            auto* box = shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            return qobject_cast<QDialog*>(shown)->result();
        });
        auto* entry = qobject_cast<MyDoorStationScanItemForm*>(m_form->itemWidgets().value(mac));
        QVERIFY(entry);
        QTest::mouseClick(entry->findChild<QPushButton*>(QStringLiteral("pushButtonAdd")), Qt::LeftButton);
    }

    std::unique_ptr<DoorStationRig> m_rig;
    QBaseModule* m_master = nullptr;
    std::unique_ptr<MyDoorStationScanForm> m_form;
};

void TestMyDoorStationScanForm::init()
{
    m_rig = std::make_unique<DoorStationRig>();
    m_master = m_rig->project->CreateModuleItem(QBaseModuleDefs::XUPOK02, 0x30, QVersionNumber(1));
    QVERIFY(m_master);
}

void TestMyDoorStationScanForm::listsTheMastersStationsAndIgnoresTheirScanReports()
{
    MyDoorBirdModule* module = addChild(QStringLiteral("1CCAE3700001"), 1);
    open();
    QVERIFY(!m_form->findChild<QPushButton*>(QStringLiteral("pushButtonScan"))->isEnabled());
    QVERIFY(m_form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->isHidden());
    QCOMPARE(m_form->existingModules().value(QStringLiteral("1CCAE3700001")), static_cast<MyBaseDoorStationModule*>(module));
    QWidget* entry = m_form->itemWidgets().value(QStringLiteral("1CCAE3700001"));
    QVERIFY(qobject_cast<MyDoorStationManagerItemForm*>(entry));
    m_form->cb_myDoorStationScanner_scanDoorStationFound(
        DoorStationRig::station(QStringLiteral("1CCAE3700001"), 1, {}));
    m_form->cb_myDoorStationScanner_scanDoorStationFound(
        DoorStationRig::station(QStringLiteral("1CCAE3700002"), 1, {}));
    QCOMPARE(m_form->itemWidgets().value(QStringLiteral("1CCAE3700001")), entry);
    QCOMPARE(m_form->foundItems().keys(), QStringList{"1CCAE3700002"});
    QVERIFY(qobject_cast<MyDoorStationScanItemForm*>(m_form->itemWidgets().value(QStringLiteral("1CCAE3700002"))));
}

void TestMyDoorStationScanForm::cancelledLoginSendsNothing()
{
    open();
    m_form->cb_myDoorStationScanner_scanDoorStationFound(
        DoorStationRig::station(QStringLiteral("1CCAE3700002"), 1, {}));
    QSignalSpy logins(m_form.get(), &MyDoorStationScanForm::sendLogins);
    pressAdd(QStringLiteral("1CCAE3700002"), QStringLiteral("user"), QStringLiteral("pw"), false);
    QCOMPARE(logins.count(), 0);
    QVERIFY(!m_form->currentItem());
    pressAdd(QStringLiteral("1CCAE3700002"), QStringLiteral(" user "), QStringLiteral("pw"), true);
    QCOMPARE(logins.count(), 1);
    QCOMPARE(m_form->currentItem()->getListOfUser(), (QList<QPair<QString, QString>>{{"user", "pw"}}));
}

void TestMyDoorStationScanForm::loginDialogNeedsBothFields_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("both") << "user" << "pw" << true;
    QTest::newRow("blank user") << "   " << "pw" << false;
    QTest::newRow("blank password") << "user" << " " << false;
    QTest::newRow("empty") << "" << "" << false;
}

void TestMyDoorStationScanForm::loginDialogNeedsBothFields()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, enabled);
    const auto item = DoorStationRig::station(QStringLiteral("1CCAE3700002"), 1, {{user, password}});
    MyDoorStationButtonLoginDialog dialog(nullptr, item);
    QCOMPARE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled(), enabled);
}

void TestMyDoorStationScanForm::addedStationBecomesAModuleOnlyOnAccept_data()
{
    QTest::addColumn<bool>("moduleDialogOk");
    QTest::addColumn<bool>("pageOk");
    QTest::newRow("module dialog cancelled") << false << true;
    QTest::newRow("page cancelled") << true << false;
    QTest::newRow("page accepted") << true << true;
}

// After the login, the station's information makes a module shown in the
// module dialog; it joins the project under the master on accept() only.
void TestMyDoorStationScanForm::addedStationBecomesAModuleOnlyOnAccept()
{
    QFETCH(bool, moduleDialogOk);
    QFETCH(bool, pageOk);
    open();
    const QString mac = QStringLiteral("1CCAE3700002");
    m_form->cb_myDoorStationScanner_scanDoorStationFound(DoorStationRig::station(mac, 2, {}));
    pressAdd(mac, QStringLiteral("user"), QStringLiteral("pw"), true);
    QSignalSpy modified(m_rig->project.get(), &MyObxManager::modified);
    m_rig->answers.setDriver(QStringLiteral("MyDoorStationForm"), [moduleDialogOk](QObject* shown) {
        for (const char* name : {"lineEditUserName", "lineEditPassword"}) {
            for (QLineEdit* edit : shown->findChildren<QLineEdit*>(QLatin1String(name)))
                edit->setText(QStringLiteral("x"));
        }
        shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(moduleDialogOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
        return qobject_cast<QDialog*>(shown)->result();
    });
    m_form->cb_myDoorStationScanner_scanDoorStationInfo({DoorStationRig::station(mac, 2, {{"user", "pw"}})});
    QCOMPARE(m_rig->answers.dialogsRun.last(), QStringLiteral("MyDoorStationForm"));
    const int modules = m_rig->project->getModuleList().size();
    if (!moduleDialogOk) {
        QVERIFY(m_form->addedModules().isEmpty());
        QVERIFY(qobject_cast<MyDoorStationScanItemForm*>(m_form->itemWidgets().value(mac)));
    } else {
        QVERIFY(m_form->addedModules().contains(mac));
        QVERIFY(qobject_cast<MyDoorStationManagerItemForm*>(m_form->itemWidgets().value(mac)));
    }
    QCOMPARE(m_rig->project->getModuleList().size(), modules);
    if (pageOk)
        m_form->accept();
    else
        m_form->reject();
    const bool added = moduleDialogOk && pageOk;
    QCOMPARE(m_rig->project->getModuleList().size(), modules + (added ? 1 : 0));
    QCOMPARE(m_master->getChildModules().size(), added ? 1 : 0);
    QCOMPARE(modified.count(), added ? 1 : 0);
}

void TestMyDoorStationScanForm::removedModuleLeavesTheProjectOnlyOnAccept_data()
{
    QTest::addColumn<bool>("pageOk");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestMyDoorStationScanForm::removedModuleLeavesTheProjectOnlyOnAccept()
{
    QFETCH(bool, pageOk);
    MyDoorBirdModule* module = addChild(QStringLiteral("1CCAE3700001"), 1);
    const quint32 address = module->getAbsoluteAdr();
    open();
    QSignalSpy modified(m_rig->project.get(), &MyObxManager::modified);
    m_rig->answers.addAnswer(MyUserQuestion::Yes);
    auto* entry = qobject_cast<MyDoorStationManagerItemForm*>(m_form->itemWidgets().value(QStringLiteral("1CCAE3700001")));
    QVERIFY(entry);
    QTest::mouseClick(entry->findChild<QPushButton*>(QStringLiteral("pushButtonRemove")), Qt::LeftButton);
    QCOMPARE(m_rig->answers.asked.first().text,
             QStringLiteral("Do you really want to remove module '%1' ?").arg(module->getModuleNameWithAdr(false, false)));
    QVERIFY(m_form->removedModules().contains(QStringLiteral("1CCAE3700001")));
    QVERIFY(m_rig->project->getModuleFromAddress(address));
    if (pageOk)
        m_form->accept();
    else
        m_form->reject();
    QCOMPARE(m_rig->project->getModuleFromAddress(address) != nullptr, !pageOk);
    QCOMPARE(modified.count(), pageOk ? 1 : 0);
}

void TestMyDoorStationScanForm::unconfirmedRemovalChangesNothing()
{
    // Accepting without a change emits nothing either.
    addChild(QStringLiteral("1CCAE3700001"), 1);
    open();
    QSignalSpy modified(m_rig->project.get(), &MyObxManager::modified);
    m_rig->answers.addAnswer(MyUserQuestion::No);
    auto* entry = qobject_cast<MyDoorStationManagerItemForm*>(m_form->itemWidgets().value(QStringLiteral("1CCAE3700001")));
    QTest::mouseClick(entry->findChild<QPushButton*>(QStringLiteral("pushButtonRemove")), Qt::LeftButton);
    QVERIFY(m_form->removedModules().isEmpty());
    m_form->accept();
    QCOMPARE(modified.count(), 0);
}

void TestMyDoorStationScanForm::duplicateMacsAreCleanedUpAtOpening()
{
    addChild(QStringLiteral("1CCAE3700001"), 1);
    addChild(QStringLiteral("1CCAE3700001"), 2);
    const int modules = m_rig->project->getModuleList().size();
    m_rig->answers.addAnswer(MyUserQuestion::Ok);
    open();
    QCOMPARE(m_rig->project->getModuleList().size(), modules - 1);
    QCOMPARE(m_master->getChildModules().size(), 1);
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QVERIFY(m_rig->answers.asked.first().text.contains(QStringLiteral("has been removed from the application!")));
    QVERIFY(!m_form->isEnabled());
    QVERIFY(m_rig->project->isModified());
}

void TestMyDoorStationScanForm::escapeDoesNotCloseTheEmbeddedPage()
{
    QWidget page;
    auto* form = new MyDoorStationScanForm(&page, *m_rig->project, *m_rig->manager, *m_master, Qt::Widget);
    page.show();
    QSignalSpy rejected(form, &QDialog::rejected);
    QTest::keyClick(form, Qt::Key_Escape);
    QCOMPARE(rejected.count(), 0);
}

void TestMyDoorStationScanForm::scannerReportsShowInTheStatus_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("listEnabled");
    QTest::addColumn<QStringList>("dialogs");
    QTest::newRow("error") << 0 << "Wrong username/password!" << true << QStringList{"MyDoorStationScanErrorMessage"};
    QTest::newRow("timeout") << 1 << "Request timed out." << true << QStringList();
    QTest::newRow("login sent") << 2 << "Login sent. Click once again on 'add' button." << true << QStringList();
    QTest::newRow("scan ended") << 3 << "Scan completed!" << true << QStringList();
    QTest::newRow("sending login") << 4 << "Sending login..." << false << QStringList();
    QTest::newRow("cancelled") << 5 << "Scan cancelled." << false << QStringList();
}

// The scanner's reports set the status and the state of the list.
void TestMyDoorStationScanForm::scannerReportsShowInTheStatus()
{
    QFETCH(int, report);
    QFETCH(QString, status);
    QFETCH(bool, listEnabled);
    QFETCH(QStringList, dialogs);
    open();
    m_form->disableFormWhileScan(true);
    MyDoorstationScanner& scanner = m_form->scanner();
    switch (report) {
    case 0:
        emit scanner.scanError(QStringLiteral("Wrong username/password!"));
        break;
    case 1:
        emit scanner.timeout();
        break;
    case 2:
        emit scanner.pbSendLoginEnd();
        break;
    case 3:
        emit scanner.scanDoorStationEnded();
        break;
    case 4:
        emit scanner.pbSendLoginStart();
        break;
    default:
        scanner.cancelScan();
        break;
    }
    QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("labelStatus"))->text(), status);
    QCOMPARE(m_form->findChild<QWidget*>(QStringLiteral("widgetStationsList"))->isEnabled(), listEnabled);
    QCOMPARE(m_rig->answers.dialogsRun, dialogs);
}

AMBERVAULT_TEST_WIDGETS(TestMyDoorStationScanForm)
#include "tst_mydoorstationscanform.moc"
