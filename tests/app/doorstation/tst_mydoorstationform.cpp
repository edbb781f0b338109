#include "app/doorstation/mydoorstationform.h"

#include "app/doorstation/mydoorstationbuttonform.h"
#include "app/doorstation/mydoorstationioform.h"
#include "app/mainwindow/editpathrig.h"
#include "core/modules/family/mybasedoorstationmodule.h"
#include "doorstationrig.h"
#include "core/io/qbaseio.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

QLineEdit* formEdit(QWidget* form, const char* name)
{
    return form->findChild<QLineEdit*>(QLatin1String(name));
}

void formPress(MyDoorStationForm& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which), Qt::LeftButton);
}

const QString FormInvalidText = QStringLiteral(
    "At least one field has not been correctly filled. Please make sure all fields are filled before saving your "
    "changes.");
const QString FormMissingText = QStringLiteral(
    "The configuration of inputs can not be received correctly because credentials (username/password) are missing. "
    "Please fill fields with correct information.");

} // namespace

class TestMyDoorStationForm : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_rig = std::make_unique<DoorStationRig>(); }
    void cleanup() { m_rig.reset(); }
    void opensWithTheStationAndOneFormPerIo();
    void okWritesNamesUsersAndTheParameter();
    void checksOnOk_data();
    void checksOnOk();
    void cancelChangesNothing();
    void userListKeptAsStored_data();
    void userListKeptAsStored();
    void typeTexts_data();
    void typeTexts();

private:
    std::unique_ptr<DoorStationRig> m_rig;
};

void TestMyDoorStationForm::opensWithTheStationAndOneFormPerIo()
{
    MyDoorBirdModule* module = m_rig->addStation(QStringLiteral("0a1b2c3d4e5f"), 3,
                                                 {{"user1", "pw1"}, {"user2", "pw2"}}, 7);
    MyDoorStationForm dialog(nullptr, module, *m_rig->project);
    QCOMPARE(dialog.findChild<QLabel*>("labelMacValue")->text(), QStringLiteral("0A-1B-2C-3D-4E-5F"));
    QCOMPARE(dialog.findChild<QLabel*>("labelIpValue")->text(), QStringLiteral("192.168.1.60"));
    QCOMPARE(dialog.findChild<QLabel*>("labelTypeValue")->text(), QStringLiteral("DoorBird"));
    QCOMPARE(dialog.findChild<QLabel*>("labelModelValue")->text(), QStringLiteral("D2103BV"));
    QCOMPARE(dialog.findChild<QLabel*>("labelAddressValue")->text(), QStringLiteral("7"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings of %1").arg(module->getRefName()));
    QCOMPARE(formEdit(&dialog, "lineEditModuleName")->text(), module->getModuleName());
    QCOMPARE(dialog.getButtonForms().size(), module->getPbIoCount());
    QCOMPARE(dialog.getInputForms().size(), module->getUnlockIoCount() + module->getMovIoCount());
    QCOMPARE(dialog.getOutputForms().size(), module->getRelayIoCount());
    // More buttons than users: the last one opens without credentials.
    QList<QPair<QString, QString>> shown;
    for (MyDoorStationButtonForm* form : dialog.getButtonForms())
        shown << qMakePair(form->getUserName(), form->getPassword());
    QCOMPARE(shown, (QList<QPair<QString, QString>>{{"user1", "pw1"}, {"user2", "pw2"}, {"", ""}}));
    MyDoorStationIoForm* relay = dialog.getOutputForms().first();
    QCOMPARE(relay->findChild<QLabel*>("labelInputName")->text(),
             QStringLiteral("%1 [%2]").arg(QBaseIoDefs::getHumanName(relay->getIoType())).arg(relay->getIoNum() + 1));
}

void TestMyDoorStationForm::okWritesNamesUsersAndTheParameter()
{
    MyDoorBirdModule* module = m_rig->addStation(QStringLiteral("1CCAE3700001"), 1,
                                                 {{"user1", "pw1"}, {"extra", "gone"}});
    MyDoorStationForm dialog(nullptr, module, *m_rig->project);
    formEdit(&dialog, "lineEditModuleName")->setText(QStringLiteral("  Front door "));
    dialog.findChild<QCheckBox*>("cbAllowAbortCall")->setChecked(true);
    MyDoorStationButtonForm* button = dialog.getButtonForms().first();
    formEdit(button, "lineEditInputName")->setText(QStringLiteral(" Bell "));
    formEdit(button, "lineEditUserName")->setText(QStringLiteral(" ghjk0001 "));
    MyDoorStationIoForm* relay = dialog.getOutputForms().first();
    formEdit(relay, "lineEditInputName")->setText(QStringLiteral("Gate"));
    formPress(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_rig->answers.asked.size(), 0);
    QCOMPARE(module->getModuleName(), QStringLiteral("  Front door "));
    QVERIFY(module->getParamDoorStation().getAllowCallerStopCall());
    QCOMPARE(module->getIo(button->getIoNum())->getIoName(), QStringLiteral("Bell"));
    QCOMPARE(module->getIo(relay->getIoNum())->getIoName(), QStringLiteral("Gate"));
    // Users beyond the buttons are kept.
    QCOMPARE(module->getDoorStationItem()->getListOfUser(),
             (QList<QPair<QString, QString>>{{"ghjk0001", "pw1"}, {"extra", "gone"}}));
}

void TestMyDoorStationForm::checksOnOk_data()
{
    QTest::addColumn<QString>("moduleName");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("relayName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("all filled") << "Door" << "Bell" << "Gate" << "pw" << QStringList() << true;
    QTest::newRow("module name of blanks") << "   " << "Bell" << "Gate" << "pw" << QStringList{FormInvalidText} << false;
    QTest::newRow("relay name of blanks") << "Door" << "Bell" << "  " << "pw" << QStringList{FormInvalidText} << false;
    QTest::newRow("button name of blanks passes") << "Door" << "  " << "Gate" << "pw" << QStringList() << true;
    QTest::newRow("empty button name") << "Door" << "" << "Gate" << "pw" << QStringList{FormInvalidText} << false;
    QTest::newRow("missing password warns") << "Door" << "Bell" << "Gate" << "" << QStringList{FormMissingText}
                                            << true;
    QTest::newRow("invalid and missing") << "" << "Bell" << "Gate" << "" << QStringList{FormInvalidText} << false;
}

void TestMyDoorStationForm::checksOnOk()
{
    QFETCH(QString, moduleName);
    QFETCH(QString, buttonName);
    QFETCH(QString, relayName);
    QFETCH(QString, password);
    QFETCH(QStringList, boxes);
    QFETCH(bool, accepted);
    MyDoorBirdModule* module = m_rig->addStation(QStringLiteral("1CCAE3700001"), 1, {{"user1", "pw1"}});
    const QString oldName = module->getModuleName();
    MyDoorStationForm dialog(nullptr, module, *m_rig->project);
    formEdit(&dialog, "lineEditModuleName")->setText(moduleName);
    MyDoorStationButtonForm* button = dialog.getButtonForms().first();
    formEdit(button, "lineEditInputName")->setText(buttonName);
    formEdit(button, "lineEditPassword")->setText(password);
    formEdit(dialog.getOutputForms().first(), "lineEditInputName")->setText(relayName);
    formPress(dialog, QDialogButtonBox::Ok);
    QStringList asked;
    for (const MyUserQuestion::Question& question : m_rig->answers.asked)
        asked << question.text;
    QCOMPARE(asked, boxes);
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(module->getModuleName(), accepted ? moduleName : oldName);
    if (accepted)
        QCOMPARE(module->getIo(button->getIoNum())->getIoName(), buttonName.trimmed());
}

void TestMyDoorStationForm::cancelChangesNothing()
{
    MyDoorBirdModule* module = m_rig->addStation(QStringLiteral("1CCAE3700001"), 2, {{"user1", "pw1"}});
    const QString name = module->getModuleName();
    const QString ioName = module->getPbIo(0)->getIoName();
    MyDoorStationForm dialog(nullptr, module, *m_rig->project);
    formEdit(&dialog, "lineEditModuleName")->setText(QStringLiteral("Other"));
    formEdit(dialog.getButtonForms().first(), "lineEditInputName")->setText(QStringLiteral("Other"));
    formEdit(dialog.getButtonForms().first(), "lineEditUserName")->setText(QStringLiteral("other"));
    dialog.findChild<QCheckBox*>("cbAllowAbortCall")->setChecked(true);
    formPress(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(module->getModuleName(), name);
    QCOMPARE(module->getPbIo(0)->getIoName(), ioName);
    QCOMPARE(module->getDoorStationItem()->getListOfUser(), (QList<QPair<QString, QString>>{{"user1", "pw1"}}));
    QVERIFY(!module->getParamDoorStation().getAllowCallerStopCall());
    QVERIFY(!m_rig->project->isModified());
}

namespace DoorStationUsersTest {

// Pairs written "user|password".
QList<QPair<QString, QString>> pairs(const QStringList& texts)
{
    QList<QPair<QString, QString>> list;
    for (const QString& text : texts)
        list << qMakePair(text.section(QLatin1Char('|'), 0, 0), text.section(QLatin1Char('|'), 1));
    return list;
}

} // namespace DoorStationUsersTest

void TestMyDoorStationForm::userListKeptAsStored_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<int>("warnings");
    const QStringList generated{"ghjk0002|Secret-Word"};
    QTest::newRow("generated, untouched") << generated << -1 << "" << "" << generated << 0;
    QTest::newRow("no user, untouched") << QStringList() << -1 << "" << "" << QStringList() << 0;
    QTest::newRow("more users than buttons, untouched")
        << QStringList{"a|1", "b|2", "c|3"} << -1 << "" << "" << QStringList{"a|1", "b|2", "c|3"} << 0;
    QTest::newRow("user with blanks, untouched") << QStringList{" a |1"} << -1 << "" << "" << QStringList{" a |1"} << 0;
    QTest::newRow("second button filled") << generated << 1 << "ghjk0003" << "pw3"
                                          << QStringList{"ghjk0002|Secret-Word", "ghjk0003|pw3"} << 0;
    QTest::newRow("second button filled, no user before")
        << QStringList() << 1 << "ghjk0003" << "pw3" << QStringList{"|", "ghjk0003|pw3"} << 0;
    QTest::newRow("first button's password cleared")
        << QStringList{"a|1", "b|2", "c|3"} << 0 << "a" << "" << QStringList{"a|", "b|2", "c|3"} << 1;
}

// The generated project's door station opened through the window's edit
// path: the user list is kept as stored, with every other byte, except the
// pairs the user typed; only an edited button without credentials warns.
void TestMyDoorStationForm::userListKeptAsStored()
{
    using namespace DoorStationUsersTest;
    QFETCH(QStringList, stored);
    QFETCH(int, button);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QStringList, written);
    QFETCH(int, warnings);
    EditPathRig path;
    auto* module = path.firstModule<MyBaseDoorStationModule>();
    QVERIFY(module && module->getDoorStationItem());
    QVERIFY(module->getPbIoCount() >= 2);
    module->getDoorStationItem()->setListOfUser(pairs(stored));
    const QByteArray before = path.bytes();
    const int result = path.edit(QNodeData(module), QStringLiteral("MyDoorStationForm"), [&](QDialog& dialog) {
        auto* form = qobject_cast<MyDoorStationForm*>(&dialog);
        QVERIFY(form);
        if (button >= 0) {
            MyDoorStationButtonForm* row = form->getButtonForms().at(button);
            formEdit(row, "lineEditUserName")->setText(user);
            formEdit(row, "lineEditPassword")->setText(password);
        }
        formPress(*form, QDialogButtonBox::Ok);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(module->getDoorStationItem()->getListOfUser(), pairs(written));
    QStringList expected;
    for (int i = 0; i < warnings; ++i)
        expected << FormMissingText;
    QCOMPARE(path.boxes(), expected);
    if (button < 0)
        QVERIFY(path.bytes() == before);
}

void TestMyDoorStationForm::typeTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown") << 0 << "Unknown";
    QTest::newRow("DoorBird") << 1 << "DoorBird";
    QTest::newRow("other") << 2 << "";
}

void TestMyDoorStationForm::typeTexts()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(MyDoorStationForm::translateDoorstationType(MyDoorStationItem::DoorStationType(type)), text);
}

AMBERVAULT_TEST_WIDGETS(TestMyDoorStationForm)
#include "tst_mydoorstationform.moc"
