#include "app/doorstation/mydoorstationmanageritemform.h"

#include "app/doorstation/mydoorstationmanagerform.h"
#include "doorstationrig.h"
#include "core/io/qbaseio.h"
#include "support/testmain.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestMyDoorStationManagerItemForm : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_rig = std::make_unique<DoorStationRig>(); }
    void cleanup() { m_rig.reset(); }
    void showsTheModule();
    void changeMac_data();
    void changeMac();
    void unconfirmedChangeKeepsTheMac();
    void managerFormListsEachModule();

private:
    // Types text into the MAC dialog and presses OK (or Cancel).
    void typeMac(const QString& text, bool ok = true)
    {
        m_rig->answers.setDriver(QStringLiteral("MyDoorStationMacInputDialog"), [text, ok](QObject* shown) {
            auto* dialog = qobject_cast<QInputDialog*>(shown);
            dialog->setTextValue(text);
            return ok ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }

    std::unique_ptr<DoorStationRig> m_rig;
};

void TestMyDoorStationManagerItemForm::showsTheModule()
{
    MyDoorBirdModule* module = m_rig->addStation(QStringLiteral("1CCAE3700001"), 1, {});
    MyDoorStationManagerItemForm form(nullptr, module);
    QCOMPARE(form.findChild<QLabel*>("labelMac")->text(), QStringLiteral("1C-CA-E3-70-00-01"));
    QCOMPARE(form.findChild<QLabel*>("labelIP")->text(), QStringLiteral("192.168.1.60"));
    QCOMPARE(form.findChild<QLabel*>("labelName")->text(), module->getModuleNameWithAdr(false, false));
    QList<MyBaseDoorStationModule*> edits;
    QList<MyBaseDoorStationModule*> removals;
    connect(&form, &MyDoorStationManagerItemForm::editItem, this, [&edits](MyBaseDoorStationModule* m) { edits << m; });
    connect(&form, &MyDoorStationManagerItemForm::removeItem, this,
            [&removals](MyBaseDoorStationModule* m) { removals << m; });
    QTest::mouseClick(form.findChild<QPushButton*>("pushButtonEdit"), Qt::LeftButton);
    QTest::mouseClick(form.findChild<QPushButton*>("pushButtonRemove"), Qt::LeftButton);
    QCOMPARE(edits, QList<MyBaseDoorStationModule*>{module});
    QCOMPARE(removals, QList<MyBaseDoorStationModule*>{module});
    const QList<QAction*> actions = form.findChild<QLabel*>("labelMac")->actions();
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.first()->text(), QStringLiteral("Change MAC address"));
}

void TestMyDoorStationManagerItemForm::changeMac_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("lower case with dashes") << "aa-bb-cc-dd-ee-0f" << "AABBCCDDEE0F";
    QTest::newRow("upper case with colons") << "AA:BB:CC:DD:EE:0F" << "AABBCCDDEE0F";
    QTest::newRow("no separator") << "aabbccddee0f" << "AABBCCDDEE0F";
    QTest::newRow("mixed separators") << "AA-BB:CCDD-EE:0F" << "AABBCCDDEE0F";
    QTest::newRow("same MAC") << "1C-CA-E3-70-00-01" << "1CCAE3700001";
    QTest::newRow("five pairs") << "AA-BB-CC-DD-EE" << "";
    QTest::newRow("doubled separator") << "AA--BB-CC-DD-EE-0F" << "";
}

// A valid MAC replaces the old one in the record, its host name, the module's
// name and the I/O names (case-sensitive), then the owner edits the module.
void TestMyDoorStationManagerItemForm::changeMac()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    MyDoorBirdModule* module = m_rig->addStation(QStringLiteral("1CCAE3700001"), 2, {});
    module->getPbIo(0)->setIoName(QStringLiteral("Bell 1CCAE3700001 / 1ccae3700001"));
    module->getPbIo(1)->setIoName(QStringLiteral("Bell two"));
    const QString oldName = module->getModuleName();
    QVERIFY(oldName.contains(QStringLiteral("1CCAE3700001")));
    MyDoorStationManagerItemForm form(nullptr, module);
    int edits = 0;
    connect(&form, &MyDoorStationManagerItemForm::editItem, this, [&edits] { ++edits; });
    typeMac(typed);
    const bool valid = !stored.isEmpty();
    if (valid) {
        m_rig->answers.addAnswer(MyUserQuestion::Yes);
        m_rig->answers.addAnswer(MyUserQuestion::Ok);
    } else {
        m_rig->answers.addAnswer(MyUserQuestion::Ok);
    }
    form.findChild<QLabel*>("labelMac")->actions().first()->trigger();
    QCOMPARE(m_rig->answers.dialogsRun, QStringList{"MyDoorStationMacInputDialog"});
    const QSharedPointer<MyDoorStationItem> item = module->getDoorStationItem();
    if (!valid) {
        QCOMPARE(m_rig->answers.asked.size(), 1);
        QCOMPARE(m_rig->answers.asked.first().text, QStringLiteral("The MAC address is invalid !"));
        QCOMPARE(item->getMAC(), QStringLiteral("1CCAE3700001"));
        QCOMPARE(edits, 0);
        return;
    }
    QCOMPARE(m_rig->answers.asked.size(), 2);
    QCOMPARE(m_rig->answers.asked.at(0).title, QStringLiteral("Confirmation"));
    QCOMPARE(m_rig->answers.asked.at(1).text, QStringLiteral("Please check credentials associated to each buttons!"));
    QCOMPARE(item->getMAC(), stored);
    QCOMPARE(item->getHostName(), QStringLiteral("bha-") + stored);
    QCOMPARE(module->getModuleName(), QString(oldName).replace(QStringLiteral("1CCAE3700001"), stored));
    QCOMPARE(module->getPbIo(0)->getIoName(), QStringLiteral("Bell %1 / 1ccae3700001").arg(stored));
    QCOMPARE(module->getPbIo(1)->getIoName(), QStringLiteral("Bell two"));
    QCOMPARE(edits, 1);
}

void TestMyDoorStationManagerItemForm::unconfirmedChangeKeepsTheMac()
{
    MyDoorBirdModule* module = m_rig->addStation(QStringLiteral("1CCAE3700001"), 1, {});
    MyDoorStationManagerItemForm form(nullptr, module);
    typeMac(QStringLiteral("AABBCCDDEE0F"));
    m_rig->answers.addAnswer(MyUserQuestion::No);
    form.findChild<QLabel*>("labelMac")->actions().first()->trigger();
    QCOMPARE(module->getDoorStationItem()->getMAC(), QStringLiteral("1CCAE3700001"));
    // Cancelled input: no box at all.
    typeMac(QStringLiteral("AABBCCDDEE0F"), false);
    form.findChild<QLabel*>("labelMac")->actions().first()->trigger();
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(module->getDoorStationItem()->getMAC(), QStringLiteral("1CCAE3700001"));
}

void TestMyDoorStationManagerItemForm::managerFormListsEachModule()
{
    QList<MyBaseDoorStationModule*> modules{m_rig->addStation(QStringLiteral("1CCAE3700001"), 1, {}, 1), nullptr,
                                            m_rig->addStation(QStringLiteral("1CCAE3700002"), 1, {}, 2)};
    MyDoorStationManagerForm dialog(nullptr, modules);
    QCOMPARE(dialog.getItemForms().size(), 2);
    QCOMPARE(dialog.getItemForms().at(1)->getModule(), modules.at(2));
}

AMBERVAULT_TEST_WIDGETS(TestMyDoorStationManagerItemForm)
#include "tst_mydoorstationmanageritemform.moc"
