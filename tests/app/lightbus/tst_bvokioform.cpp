/*
 * Drives the driver settings dialog through its child widgets, found by object name, and checks
 * the driver, the boxes asked and the frames the fake master received. Every test starts from a
 * fresh rig with one driver. Tests without a port cover refusals, display and saving; the others
 * call connectWithDriver() before open(), because the dialog starts reading the version as it
 * opens. Each dialog is a local of its test, so it is gone before cleanup() destroys the rig whose
 * driver and manager it was given.
 */
#include "app/lightbus/bvokioform.h"
#include "core/lightbus/mybvokioexchange.h"
#include "lightbusrig.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace LightBusTest;

namespace BvokIoFormTest {

// The click is delivered synchronously, so boxes raised by the button's handler are answered
// before this returns. Queue their answers first.
void bvokPress(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(which), Qt::LeftButton);
}

// Encodes a number as it travels in a frame, high byte first: 90061 becomes 00 01 5f cd.
QByteArray bvokFormBe32(quint32 value)
{
    uchar bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 4);
}

} // namespace BvokIoFormTest

using namespace BvokIoFormTest;

class TestBvokIoForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void opensOnTheDriver();
    void warningFollowsTheCurrent();
    void changedCurrentIsConfirmedTwice_data();
    void changedCurrentIsConfirmedTwice();
    void unchangedOkWritesEverything();
    void versionReadAtOpening();
    void resetTimeReadsTheCounterAgain();
    void moduleInLoaderIsReported();

private:
    // The dialog is returned without being shown. Tests that look at isVisible() must call show()
    // themselves; the others ask isHidden(), which reflects a widget's own flag even while its
    // window is not on screen.
    std::unique_ptr<BvokIoForm> open(QBaseIo* io)
    {
        return std::make_unique<BvokIoForm>(nullptr, io, m_rig->com.manager.get());
    }
    // Pumps the communication until the dialog's exchange has no task left, and returns false if
    // that does not happen in time. Frame counts and labels are stable only after this.
    bool waitIdle(BvokIoForm& dialog)
    {
        return waitForTreatComPc(
            [&dialog] { return dialog.exchange()->getTaskIndex() == MyBvokIoExchange::TaskIdle; }, 5000);
    }
    void connectWithDriver(quint8 driverVersion);

    std::unique_ptr<LightBusRig> m_rig;
    // Plain pointer to the driver handed to the rig's module; valid only as long as m_rig, hence
    // cleared with it.
    MyBvokIo* m_driver = nullptr;
};

// These values are the baseline the tests compare with: name Spots, 350mA, range 5 to 90, memo
// off. A change here has to be carried over to them. If the module is missing, QtTest skips the
// test function.
void TestBvokIoForm::init()
{
    m_rig = std::make_unique<LightBusRig>();
    QVERIFY(m_rig->module);
    m_driver = m_rig->addDriver(0x1234, QStringLiteral("Spots"));
    m_driver->setSelectedCurrent(MyBvokIo::Current350mA);
    m_driver->setValMin(5);
    m_driver->setValMax(90);
    m_driver->setUseMemo(false);
}

void TestBvokIoForm::cleanup()
{
    m_rig.reset();
    m_driver = nullptr;
}

// Emulates both ends of the path, the module as gateway and the driver under its own address,
// before the port opens. The project's driver has version 4, so passing 4 leaves it unchanged and
// another number shows up as an update.
void TestBvokIoForm::connectWithDriver(quint8 driverVersion)
{
    m_rig->com.master->addLightModule(m_rig->module->getAbsoluteAdr()).gateway = true;
    FakeMaster::EmulatedModule& driver = m_rig->com.master->addLightModule(m_driver->getAddress());
    driver.helloVersion = driverVersion;
    driver.localAddress = 0x5100;
    QVERIFY(m_rig->com.open());
}

void TestBvokIoForm::refusals_data()
{
    QTest::addColumn<int>("kind"); // 0 no manager, 1 not a driver, 2 driver without module
    QTest::addColumn<QString>("text");
    QTest::newRow("no task manager") << 0 << "Please open a communication port.";
    QTest::newRow("not a driver") << 1 << "No XBVOKIO found.";
    QTest::newRow("no module") << 2 << "No XVEDALO01 module found.";
}

void TestBvokIoForm::refusals()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    // A real driver whose module is null: it gets past the driver check and is refused for the
    // module alone.
    MyBvokIo orphan(nullptr, 0);
    QBaseModule* buttons = m_rig->com.project->CreateModuleItem(QBaseModuleDefs::XQUMA08, 12, QVersionNumber(1));
    // Row 0 uses the valid driver, so the absent manager is its only reason for refusal.
    QBaseIo* io = kind == 1 ? buttons->getIo(0) : kind == 2 ? &orphan : m_driver;
    BvokIoForm dialog(nullptr, io, kind == 0 ? nullptr : m_rig->com.manager.get());
    dialog.show();
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_rig->answers.asked.first().text, text);
    // Polled, so the test holds whether the dialog closes inside show() or later from the event
    // loop.
    QVERIFY(TestMain::waitFor([&dialog] { return !dialog.isVisible(); }));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_driver->getIoName(), QStringLiteral("Spots"));
}

void TestBvokIoForm::opensOnTheDriver()
{
    auto dialog = open(m_driver);
    QCOMPARE(child<QLineEdit>(*dialog, "editName")->text(), QStringLiteral("Spots"));
    // The driver's own type and serial, not those of a module address.
    QCOMPARE(child<QLabel>(*dialog, "labelTypeValue")->text(),
             QBaseModuleDefs::getRefName(m_driver->getAddress(), QVersionNumber(4)));
    QVERIFY(child<QLabel>(*dialog, "labelTypeValue")->text().startsWith(QStringLiteral("XBVOK")));
    // The label shows the serial in decimal without the type byte: address 0x51001234 appears as
    // 4660.
    QCOMPARE(child<QLabel>(*dialog, "labelAddressValue")->text(), QString::number(0x1234));
    QCOMPARE(child<QSpinBox>(*dialog, "sb_minVal")->value(), 5);
    QCOMPARE(child<QSpinBox>(*dialog, "sb_maxVal")->value(), 90);
    QVERIFY(!child<QCheckBox>(*dialog, "cb_useValMemo")->isChecked());
    QCOMPARE(child<QLabel>(*dialog, "lb_lightOnValue")->text(), QStringLiteral("-"));
    auto* currents = child<QComboBox>(*dialog, "cbMaxCurrent");
    QCOMPARE(currents->count(), 3);
    QCOMPARE(currents->currentText(), QStringLiteral("350mA"));
    QVERIFY(child<QLabel>(*dialog, "lbWarn")->isHidden());
    // A manager exists here but its port is closed: the dialog opens, and only the two time
    // buttons are blocked, with the reason in their tooltip.
    for (const char* name : {"pb_updateTime", "pb_reset"}) {
        QVERIFY(!child<QPushButton>(*dialog, name)->isEnabled());
        QCOMPARE(child<QPushButton>(*dialog, name)->toolTip(), QStringLiteral("Please open a communication port."));
    }
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings of Spots"));
    // Opening without a port must not send anything to the master.
    QVERIFY(m_rig->com.master->receivedFrames().isEmpty());
}

void TestBvokIoForm::warningFollowsTheCurrent()
{
    auto dialog = open(m_driver);
    auto* currents = child<QComboBox>(*dialog, "cbMaxCurrent");
    auto* warning = child<QLabel>(*dialog, "lbWarn");
    // Index 2 is the 500mA entry, which differs from the driver's 350mA.
    currents->setCurrentIndex(2);
    QVERIFY(!warning->isHidden());
    currents->setCurrentIndex(1);
    QVERIFY(warning->isHidden());
}

void TestBvokIoForm::changedCurrentIsConfirmedTwice_data()
{
    // Answers are used up in order, and their number is also the expected number of boxes. A row
    // must therefore list exactly the boxes it reaches: No ends after one, Yes leads to the
    // second.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("written");
    QTest::newRow("No in the disclaimer") << QList<int>{MyUserQuestion::No} << false;
    QTest::newRow("Cancel in the confirmation") << QList<int>{MyUserQuestion::Yes, MyUserQuestion::Cancel} << false;
    QTest::newRow("both confirmed") << QList<int>{MyUserQuestion::Yes, MyUserQuestion::Ok} << true;
}

void TestBvokIoForm::changedCurrentIsConfirmedTwice()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, written);
    auto dialog = open(m_driver);
    // Without show(), isVisible() would be false in every row and could not tell a dialog left
    // open from a closed one.
    dialog->show();
    child<QComboBox>(*dialog, "cbMaxCurrent")->setCurrentIndex(2);
    for (int answer : answers)
        m_rig->answers.addAnswer(MyUserQuestion::Button(answer));
    bvokPress(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_rig->answers.asked.size(), answers.size());
    QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Disclaimer"));
    QCOMPARE(m_rig->answers.asked.first().text,
             QStringLiteral("The maximum current does not match parameters of module. This operation may cause damage "
                            "to your lamp!\nConfirm changes?"));
    if (answers.size() > 1)
        QCOMPARE(m_rig->answers.asked.at(1).text,
                 QStringLiteral("The maximum current will be updated to 500mA\nConfirm?"));
    // A refusal at either box leaves the dialog open and the driver at 350mA; only two consents
    // write 500mA.
    QCOMPARE(dialog->isVisible(), !written);
    QCOMPARE(m_driver->getSelectedCurrent(), written ? MyBvokIo::Current500mA : MyBvokIo::Current350mA);
}

void TestBvokIoForm::unchangedOkWritesEverything()
{
    auto dialog = open(m_driver);
    child<QLineEdit>(*dialog, "editName")->setText(QStringLiteral("Ceiling"));
    child<QSpinBox>(*dialog, "sb_minVal")->setValue(12);
    child<QSpinBox>(*dialog, "sb_maxVal")->setValue(80);
    // init() turned the memo off, so one click turns it on.
    QTest::mouseClick(child<QCheckBox>(*dialog, "cb_useValMemo"), Qt::LeftButton);
    bvokPress(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The current was left alone, so neither box may appear.
    QVERIFY(m_rig->answers.asked.isEmpty());
    QCOMPARE(m_driver->getIoName(), QStringLiteral("Ceiling"));
    QCOMPARE(int(m_driver->getValMin()), 12);
    QCOMPARE(int(m_driver->getValMax()), 80);
    QVERIFY(m_driver->getUseMemo());
    QCOMPARE(m_driver->getSelectedCurrent(), MyBvokIo::Current350mA);
}

// Opening while connected: the module's hello, then the driver's through a
// frame copy; the box shows the driver's version.
void TestBvokIoForm::versionReadAtOpening()
{
    connectWithDriver(7);
    auto dialog = open(m_driver);
    // The project starts at version 4, so 7 can only come from the emulated driver. Waiting for
    // idle afterwards lets the exchange finish before the frames are counted.
    QVERIFY(waitForTreatComPc([&] { return m_driver->getVersion() == QVersionNumber(7); }, 5000));
    QVERIFY(waitIdle(*dialog));
    QCOMPARE(m_rig->com.master->receivedFrames(MyFrameDecEnum::COREADLOCALADR).size(), 1);
    QCOMPARE(m_rig->com.master->receivedFrames(MyFrameDecEnum::COFRAMECOPY).size(), 1);
    QCOMPARE(child<QLabel>(*dialog, "labelVersionValue")->text(), QStringLiteral("7"));
    QVERIFY(m_rig->answers.asked.isEmpty());
    QVERIFY(child<QPushButton>(*dialog, "pb_updateTime")->isEnabled());
}

void TestBvokIoForm::resetTimeReadsTheCounterAgain()
{
    connectWithDriver(4);
    auto dialog = open(m_driver);
    // The driver reports the version it already has, so the version cannot signal progress here.
    // The copied frame does, and idle then marks the end of the opening read.
    QVERIFY(waitForTreatComPc([&] { return m_rig->com.master->receivedFrames(MyFrameDecEnum::COFRAMECOPY).size() == 1; },
                              5000));
    QVERIFY(waitIdle(*dialog));
    const FakeMasterFrame request = m_rig->requestToModule();
    // Scripts are matched by the start of the frame data: 5a05 is acknowledged, 5a04 is answered
    // with the command, the driver's address and the counter in seconds.
    m_rig->com.master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("5a05"),
                                    {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COACKN, QByteArray()).toWire()});
    m_rig->com.master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("5a04"),
                                    {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODATA,
                                                               QByteArray::fromHex("5a04")
                                                                   + bvokFormBe32(m_driver->getAddress())
                                                                   + bvokFormBe32(90061))
                                         .toWire()});
    QTest::mouseClick(child<QPushButton>(*dialog, "pb_reset"), Qt::LeftButton);
    QVERIFY(waitIdle(*dialog));
    // 90061 = 86400 + 3600 + 60 + 1, which is one day, one hour, one minute and one second.
    QCOMPARE(child<QLabel>(*dialog, "lb_lightOnValue")->text(), QStringLiteral("1 days 01:01:01"));
    QStringList asked;
    for (const FakeMasterFrame& frame : m_rig->com.master->receivedFrames(MyFrameDecEnum::COASKDATA))
        asked.append(QString::fromLatin1(frame.data.toHex()));
    // Order matters: the reset goes out first and the counter is read after it, each command
    // followed by the driver's address. Since the list covers the whole connection, it also shows
    // that opening sent no such request.
    QCOMPARE(asked, QStringList({"5a0551001234", "5a0451001234"}));
}

void TestBvokIoForm::moduleInLoaderIsReported()
{
    connectWithDriver(4);
    // Set before the dialog opens, because the module is questioned right then.
    m_rig->com.master->emulatedModule(m_rig->module->getAbsoluteAdr())->loaderMode = true;
    auto dialog = open(m_driver);
    QVERIFY(waitForTreatComPc([&] { return !m_rig->answers.asked.isEmpty(); }, 5000));
    QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Settings of Spots"));
    QCOMPARE(m_rig->answers.asked.first().text, QStringLiteral("Error: XVEDALO is in loader mode"));
    QCOMPARE(m_driver->getVersion(), QVersionNumber(4));
    // The emulated driver would report version 4 as well, so it is this zero that shows the dialog
    // stopped at the module and did not go on to the driver.
    QCOMPARE(m_rig->com.master->receivedFrames(MyFrameDecEnum::COFRAMECOPY).size(), 0);
}

// The test class is declared in a source file, so its moc output is included below, after the
// class definition.
AMBERVAULT_TEST_WIDGETS(TestBvokIoForm)
#include "tst_bvokioform.moc"
