#include "app/sensors/ternbato01form.h"
#include "core/com/myframedec.h"
#include "core/com/mymoduleexchange.h"
#include "core/com/mytrielecmeterexchange.h"
#include "core/foundation/mydatetime.h"
#include "core/io/qelecio.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "sensorsrig.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QPushButton>
#include <QtEndian>

using namespace SensorsTest;

namespace Ternbato01FormTest {

void ternbatoPress(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBoxOKCancel")->button(which), Qt::LeftButton);
}

QByteArray ternbatoBe16(int value)
{
    uchar bytes[2];
    qToBigEndian(quint16(value), bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 2);
}

QByteArray ternbatoBe64(quint64 value)
{
    uchar bytes[8];
    qToBigEndian(value, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 8);
}

// Live values: phase A 230 V 5.00 A 30.0°, phase B 240 V 1.00 A 0°, phase C off.
QByteArray ternbatoInsta()
{
    QByteArray data = QByteArray::fromHex("2f0600") + QByteArray(2, '\0');
    for (int field : {230, 500, 300, 240, 100, 0, 0, 0, 0})
        data += ternbatoBe16(field);
    return data;
}

// Counters: phase A 3 600 000 000 Ws since the date, the others at zero.
QByteArray ternbatoAbso(quint8 year, quint8 month, quint8 day)
{
    QByteArray data = QByteArray::fromHex("2f0700");
    data.append(char(0)).append(char(year)).append(char(month)).append(char(day));
    data += ternbatoBe64(3600000000ULL) + QByteArray(50 - 4 - 8 + 8, '\0');
    return data;
}

} // namespace Ternbato01FormTest

using namespace Ternbato01FormTest;

class TestTernbato01Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensWithoutReading();
    void wiringShown_data();
    void wiringShown();
    void refusals_data();
    void refusals();
    void okWritesTheSettings();
    void cancelWritesNothing();
    void readAndResetThroughAMaster();
    void resetAnsweredNoSendsNothing();

private:
    QElecIo* meter() const { return ObjectEditorsRig::io<QElecIo>(m_module, QBaseIoDefs::TypeElecIo); }
    std::unique_ptr<ternbato01form> open() { return std::make_unique<ternbato01form>(nullptr, meter(), m_rig->manager.get()); }

    std::unique_ptr<ObjectEditorsRig> m_rig;
    QTriElecModule* m_module = nullptr;
};

void TestTernbato01Form::init()
{
    TestTreatComPcRig::registerTypes();
    m_rig = std::make_unique<ObjectEditorsRig>();
    m_module = dynamic_cast<QTriElecModule*>(addUnderMaster(*m_rig, QBaseModuleDefs::XTERNBATO01));
    QVERIFY(m_module && meter());
}

void TestTernbato01Form::cleanup()
{
    MyDateTime::clearFixed();
    m_rig.reset();
    m_module = nullptr;
}

void TestTernbato01Form::opensWithoutReading()
{
    auto dialog = open();
    QCOMPARE(child<QLineEdit>(*dialog, "lineEditNameA")->text(), QStringLiteral("Polyphase meter"));
    QCOMPARE(child<QLineEdit>(*dialog, "lineEditNameB")->text(), QString());
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxFrequency")->currentText(), QStringLiteral("50Hz"));
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxWiring")->count(), 7);
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxWiring")->currentText(), QStringLiteral("3x single-phase"));
    for (const char* name : {"labelU1", "labelI2", "labelP3", "labelReadingConsumption"})
        QCOMPARE(child<QLabel>(*dialog, name)->text(), QStringLiteral("-"));
    QVERIFY(m_rig->answers.asked.isEmpty());
    QVERIFY(!dialog->findChild<QTabWidget*>());
    QCOMPARE(dialog->getEditLine(3), nullptr);
}

void TestTernbato01Form::wiringShown_data()
{
    QTest::addColumn<int>("config");
    QTest::addColumn<QString>("text");
    QTest::newRow("2") << 2 << "Star/Wye (2 voltage sensors)";
    QTest::newRow("1") << 1 << "Triangle/Delta (3 wires - 2voltage sensors)";
    QTest::newRow("3") << 3 << "Triangle/Delta (2voltage sensors)";
    QTest::newRow("8") << 8 << "2x single-phase";
}

// The module's wiring is shown, and survives an unchanged OK.
void TestTernbato01Form::wiringShown()
{
    QFETCH(int, config);
    QFETCH(QString, text);
    m_module->setWiringConfig(QTriElecModule::EnumWiringConfig(config));
    auto dialog = open();
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxWiring")->currentText(), text);
    ternbatoPress(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(int(m_module->getWiringConfig()), config);
}

void TestTernbato01Form::refusals_data()
{
    QTest::addColumn<bool>("withManager");
    QTest::addColumn<bool>("withIo");
    QTest::addColumn<QString>("text");
    QTest::newRow("no task manager, checked first") << false << false << "Please open a communication port.";
    QTest::newRow("no I/O") << true << false << "Invalid Io.";
}

void TestTernbato01Form::refusals()
{
    QFETCH(bool, withManager);
    QFETCH(bool, withIo);
    QFETCH(QString, text);
    ternbato01form dialog(nullptr, withIo ? meter() : nullptr, withManager ? m_rig->manager.get() : nullptr);
    dialog.show();
    QVERIFY(refusedWith(*m_rig, dialog, QStringLiteral("Error"), text));
}

// Only phase A's edit is the meter I/O's name; B and C are not stored.
void TestTernbato01Form::okWritesTheSettings()
{
    auto dialog = open();
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Workshop"));
    typeInto(child<QLineEdit>(*dialog, "lineEditNameA"), QStringLiteral("Main meter"));
    typeInto(child<QLineEdit>(*dialog, "lineEditNameB"), QStringLiteral("Ignored"));
    child<QComboBox>(*dialog, "comboBoxFrequency")->setCurrentIndex(1);
    child<QComboBox>(*dialog, "comboBoxWiring")->setCurrentIndex(4);
    ternbatoPress(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_module->getModuleName(), QStringLiteral("Workshop"));
    QCOMPARE(meter()->getIoName(), QStringLiteral("Main meter"));
    QCOMPARE(m_module->getFrequency(), MyZvEnum::Freq60Hz);
    QCOMPARE(m_module->getWiringConfig(), QTriElecModule::WiringSinglePhase1);
}

void TestTernbato01Form::cancelWritesNothing()
{
    const QString name = m_module->getModuleName();
    auto dialog = open();
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Other"));
    typeInto(child<QLineEdit>(*dialog, "lineEditNameA"), QStringLiteral("Other"));
    child<QComboBox>(*dialog, "comboBoxWiring")->setCurrentIndex(0);
    ternbatoPress(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_module->getModuleName(), name);
    QCOMPARE(meter()->getIoName(), QStringLiteral("Polyphase meter"));
    QCOMPARE(m_module->getWiringConfig(), QTriElecModule::WiringSinglePhase3);
}

// Opening while connected reads version, live values and counters; Reset
// sends today's date with a counting sequence and reads everything again.
void TestTernbato01Form::readAndResetThroughAMaster()
{
    TestTreatComPcRig com;
    QVERIFY(com.create(true));
    auto* module = dynamic_cast<QTriElecModule*>(
        com.project->CreateModuleItem(QBaseModuleDefs::XTERNBATO01, 0x66, QVersionNumber(3)));
    QVERIFY(module);
    com.master->addLightModule(module->getAbsoluteAdr()).helloVersion = 4;
    QVERIFY(com.open());
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.rxType = 3;
    request.rxAddr = module->getAbsoluteAdr();
    request.txType = quint8(com.manager->getPcComType());
    com.master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("2f06"),
                             {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODATA, ternbatoInsta()).toWire()});
    com.master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("2f07"),
                             {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::CODATA, ternbatoAbso(26, 1, 2)).toWire()});
    com.master->setScriptFor(MyFrameDecEnum::COSETDATA, QByteArray::fromHex("2f07"),
                             {FakeMaster::moduleReplyTo(request, MyFrameDecEnum::COACKN, QByteArray()).toWire()});
    ternbato01form dialog(nullptr, ObjectEditorsRig::io<QElecIo>(module, QBaseIoDefs::TypeElecIo), com.manager.get());
    const auto ended = [&dialog] { return dialog.getTaskStep() == MyTriElecMeterExchange::StepEnded; };
    QVERIFY(waitForTreatComPc(ended, 5000));
    QCOMPARE(module->getVersion(), QVersionNumber(4));
    QCOMPARE(child<QLabel>(dialog, "labelU1")->text(), QStringLiteral("230 V"));
    QCOMPARE(child<QLabel>(dialog, "labelI1")->text(), QStringLiteral("5 A"));
    QCOMPARE(child<QLabel>(dialog, "labelP1")->text(), QStringLiteral("995.929 W (PF = 0.87 / 30.0°)"));
    QCOMPARE(child<QLabel>(dialog, "labelU2")->text(), QStringLiteral("240 V"));
    QCOMPARE(child<QLabel>(dialog, "labelP2")->text(), QStringLiteral("240 W (PF = 1.00 / 0.0°)"));
    QCOMPARE(child<QLabel>(dialog, "labelReadingConsumption")->text(),
             QStringLiteral("1 MWh since %1").arg(QLocale::system().toString(QDate(2026, 1, 2), QLocale::ShortFormat)));

    MyDateTime::setFixed(QDateTime(QDate(2027, 11, 5), QTime(10, 0)));
    for (int round = 0; round < 2; ++round) {
        m_rig->answers.addAnswer(MyUserQuestion::Yes);
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonReset"), Qt::LeftButton);
        QVERIFY(waitForTreatComPc(ended, 5000));
    }
    QCOMPARE(m_rig->answers.asked.size(), 2);
    QCOMPARE(m_rig->answers.asked.first().text, QStringLiteral("Do you really want to reset counters ?"));
    QList<QByteArray> records;
    int counterReads = 0;
    for (const FakeMasterFrame& frame : com.master->receivedFrames()) {
        if (frame.rxAddr != module->getAbsoluteAdr())
            continue;
        if (frame.command == MyFrameDecEnum::COSETDATA)
            records.append(frame.data);
        if (frame.command == MyFrameDecEnum::COASKDATA && frame.data.startsWith(QByteArray::fromHex("2f07")))
            ++counterReads;
    }
    const QByteArray tail = QByteArray::fromHex("041b0b05") + QByteArray(16, '\0');
    QCOMPARE(records, QList<QByteArray>({QByteArray::fromHex("2f0700") + MyModuleExchange::meterResetGuardWord() + tail,
                                         QByteArray::fromHex("2f0701") + MyModuleExchange::meterResetGuardWord() + tail}));
    QCOMPARE(counterReads, 3);
}

void TestTernbato01Form::resetAnsweredNoSendsNothing()
{
    auto dialog = open();
    m_rig->answers.addAnswer(MyUserQuestion::No);
    QTest::mouseClick(child<QPushButton>(*dialog, "pushButtonReset"), Qt::LeftButton);
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Reset counters"));
    QCOMPARE(dialog->exchange()->getResetSequence(), quint8(0));
    QCOMPARE(dialog->getTaskStep(), int(MyTriElecMeterExchange::StepHello));
}

AMBERVAULT_TEST_WIDGETS(TestTernbato01Form)
#include "tst_ternbato01form.moc"
