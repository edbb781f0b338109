/*
 * Checks the label texts and the shown or hidden labels of three status widgets against tables of
 * rows. For the meter, power supply and sound widgets, a row holds the statuses to push, the
 * expected texts written as name=text, and names that must not be on show;
 * StatusWidgetRows::checkRow plays the row for the I/O type it is given. The small builder
 * functions turn plain numbers into the QVariant statuses that the rows carry. Two tests leave
 * this path: availableDataLayout builds the meter widget directly and narrows its measures, and
 * the last one pins the overheating text and its label format.
 */
#include "gui/status/myeleciostatuswidget.h"
#include "gui/status/mysoundiostatuswidget.h"
#include "gui/status/mystatuslistwidget.h"
#include "support/testmain.h"
#include "support/teststatusmaster.h"

#include "gui/status/statuswidgetrows.h"

#include <QLabel>

#include <functional>
#include <QtTest>

// The energy-meter, power-supply and amplifier widgets as the status list
// builds them over the I/O of a real module; values come through the
// project's status dispatch, each push followed by a refresh of the list.
namespace MeterStatusWidgetsTest {

using E = MyElecIoStatus;

// The callback sets just the measures a row is about, and the rest of the status stays as default
// constructed. Rows rely on this to check that a measure missing from a push leaves its label
// alone.
QVariant meterValue(const std::function<void(MyElecIoStatus&)>& fill)
{
    MyElecIoStatus status;
    fill(status);
    return QVariant::fromValue(status);
}

// The update type is an int so that rows can pass plain numbers beside UpdateAllMeasures. Voltage,
// load and temperature are written whatever the type, which lets a row carry values that must not
// appear: supply(5, 9, 0, 0) is expected to change the voltage to 0.9 V and to leave load and
// temperature as they were.
QVariant supply(int updateType, quint8 voltage, quint8 load, quint8 temperature)
{
    MyPowerSupplyIoStatus status;
    status.setUpdateType(MyPowerSupplyIoStatus::UpdateType(updateType));
    // Fixed, since no row looks at a current.
    status.setCurrent(500);
    status.setVoltage(voltage);
    status.setLoad(load);
    status.setTemperature(temperature);
    return QVariant::fromValue(status);
}

// Quality and attenuation come first because most rows vary nothing else. The defaults show as
// source Tuner, 101.70 MHz and a volume of 35%.
QVariant soundValue(quint8 quality, quint8 attenuation, double frequency = 101.7, int source = 4, quint8 power = 35)
{
    MySoundIoStatus status;
    status.setSource(MySoundIoStatus::Sources(source));
    status.setPower(power);
    status.setFrequency(frequency);
    status.setSignalQuality(quality);
    status.setAttenuation(attenuation);
    return QVariant::fromValue(status);
}

// Every label of the phase grid and the two other groups, by object name.
const QStringList phaseLabels = {"lbPhase2", "lbPhase3", "lbVoltageL2Value", "lbVoltageL3Value",
                                 "lbCurrentL2Value", "lbCurrentL3Value", "lbPowerL2Value", "lbPowerL3Value",
                                 "lbPowerFactorL2Value", "lbPowerFactorL3Value", "lbEnergyL2Value",
                                 "lbEnergyL3Value"};

} // namespace MeterStatusWidgetsTest

// Qt Test runs a slot once for each row of the slot with the same name plus _data, so the two
// names of a pair must stay in step. The three checkRow slots differ in nothing but the I/O type.
class TestMeterStatusWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void meter_data();
    void meter() { StatusWidgetRows::checkRow(QBaseIoDefs::TypeElecIo); }
    void powerSupply_data();
    void powerSupply() { StatusWidgetRows::checkRow(QBaseIoDefs::TypePowerSupplyIo); }
    void sound_data();
    void sound() { StatusWidgetRows::checkRow(QBaseIoDefs::TypeSoundIo); }
    void availableDataLayout_data();
    void availableDataLayout();
    void soundProtectionIsRichText();
};

void TestMeterStatusWidgets::initTestCase()
{
    // Runs once ahead of the test slots, so the status type is registered before a row sends one
    // through the project.
    MyStatusData::registerMetaType();
}

void TestMeterStatusWidgets::meter_data()
{
    using namespace MeterStatusWidgetsTest;
    // The columns must exist before the first newRow, and each row then streams its three values
    // in the same order: pushes, expected texts, names not shown.
    StatusWidgetRows::addColumns();
    // A single-phase meter handles 0x926: frequency and phase 1's power factor,
    // voltage, current and power.
    const QStringList notHandled = phaseLabels + QStringList{"lbEnergy", "lbEnergyL1Value", "gbPower", "gbEnergy"};
    // With no push the labels hold placeholders. The frequency keeps its unit, "- Hz", while the
    // phase values are a bare "-".
    QTest::newRow("before the first status")
        << QVariantList()
        << QStringList{"lbFrequencyValue=- Hz", "lbPhase1=Phase 1", "lbVoltage=Voltage", "lbVoltageL1Value=-",
                       "lbCurrent=Current", "lbCurrentL1Value=-", "lbPower=Active power", "lbPowerL1Value=-",
                       "lbPowerFactor=Power factor", "lbPowerFactorL1Value=-"}
        << notHandled;
    // Covers rounding and scaling: 49.96 becomes 50.0 with one decimal, 0.987 becomes 0.99 with
    // two, and 1500 W becomes 1.50 kW. 500 mA stays below the step to amperes and has no decimals.
    QTest::newRow("the measures of one phase")
        << QVariantList{meterValue([](E& s) {
               s.setFrequency(49.96f);
               s.setVoltage(MyZvEnum::ElecPhaseL1, 230);
               s.setCurrent(MyZvEnum::ElecPhaseL1, 500);
               s.setPower(MyZvEnum::ElecPhaseL1, 1500);
               s.setPowerFactor(MyZvEnum::ElecPhaseL1, 0.987f);
           })}
        << QStringList{"lbFrequencyValue=50.0 Hz", "lbVoltageL1Value=230 V", "lbCurrentL1Value=500 mA",
                       "lbPowerL1Value=1.50 kW", "lbPowerFactorL1Value=0.99"}
        << notHandled;
    // From 1000 up the unit changes and three significant digits remain, so 1234 mA reads 1.23 A.
    // A negative power keeps its sign, and the voltage, absent from this status, still shows "-"
    // and not 0.
    QTest::newRow("1234 mA, a negative power")
        << QVariantList{meterValue([](E& s) {
               s.setCurrent(MyZvEnum::ElecPhaseL1, 1234);
               s.setPower(MyZvEnum::ElecPhaseL1, -250);
           })}
        << QStringList{"lbCurrentL1Value=1.23 A", "lbPowerL1Value=-250 W", "lbVoltageL1Value=-"} << notHandled;
    // The second push carries a voltage and no energy, yet the energy row must stay with its 12.5
    // kWh. The list of names not shown is therefore rebuilt from phaseLabels, without lbEnergy and
    // lbEnergyL1Value.
    QTest::newRow("a received energy L1 adds its row for good")
        << QVariantList{meterValue([](E& s) { s.setEnergy(MyZvEnum::ElecPhaseL1, 12500); }),
                        meterValue([](E& s) { s.setVoltage(MyZvEnum::ElecPhaseL1, 231); })}
        << QStringList{"lbEnergy=Energy", "lbEnergyL1Value=12.5 kWh", "lbVoltageL1Value=231 V"}
        << phaseLabels + QStringList{"gbPower", "gbEnergy"};
    // Tariffs count from 1. The mid() call drops the last name of notHandled, gbEnergy, because
    // the tariff rows bring that group on show; this works as long as gbEnergy stays last in that
    // list. The labels of tariffs 1 and 2 must not come along with 3 and 4.
    QTest::newRow("tariffs 3 and 4 on their own rows")
        << QVariantList{meterValue([](E& s) {
               s.setTotalEnergyTariff(3, 3000);
               s.setTotalEnergyTariff(4, 4);
           })}
        << QStringList{"lbTotalEnergyT3=Total energy Tariff 3", "lbTotalEnergyT3Value=3.00 kWh",
                       "lbTotalEnergyT4=Total energy Tariff 4", "lbTotalEnergyT4Value=4.00 Wh"}
        << notHandled.mid(0, notHandled.size() - 1)
               + QStringList{"lbTotalEnergyT1", "lbTotalEnergyT1Value", "lbTotalEnergyT2", "lbTotalEnergyT2Value",
                             "lbTotalEnergy", "lbForwardEnergy", "lbReverseEnergy", "lbTariffIndicator"};
    // Phases 2 and 3 get different values and different sets of measures, so a mix-up of labels
    // shows at once: 232 V belongs to L2 and 229 V to L3, and a current arrives for L3 alone,
    // which leaves lbCurrentL2Value out. Phase 1 keeps its "-" as it received nothing.
    QTest::newRow("phases 2 and 3, tariffs 1 and 2, each on its own label")
        << QVariantList{meterValue([](E& s) {
               s.setVoltage(MyZvEnum::ElecPhaseL2, 232);
               s.setVoltage(MyZvEnum::ElecPhaseL3, 229);
               s.setCurrent(MyZvEnum::ElecPhaseL3, 2000);
               s.setPower(MyZvEnum::ElecPhaseL2, 20);
               s.setEnergy(MyZvEnum::ElecPhaseL3, 7);
               s.setPowerFactor(MyZvEnum::ElecPhaseL2, 0.5f);
               s.setTotalEnergyTariff(1, 1000);
               s.setTotalEnergyTariff(2, 2000);
           })}
        << QStringList{"lbPhase2=Phase 2", "lbPhase3=Phase 3", "lbVoltageL1Value=-", "lbVoltageL2Value=232 V",
                       "lbVoltageL3Value=229 V", "lbCurrentL3Value=2.00 A", "lbPowerL2Value=20.0 W",
                       "lbEnergyL3Value=7.00 Wh", "lbPowerFactorL2Value=0.50", "lbTotalEnergyT1Value=1.00 kWh",
                       "lbTotalEnergyT2Value=2.00 kWh"}
        << QStringList{"lbCurrentL2Value", "lbPowerL3Value", "lbEnergyL2Value", "lbPowerFactorL3Value",
                       "lbTotalEnergyT3", "lbTotalEnergyT3Value", "gbPower"};
    // Total power and total energy can be negative and keep their sign. The consumed power and
    // forward energy lie above 2147483647, the largest signed 32-bit value, so a signed conversion
    // on the way would show up here; 3000000000 W must read 3.00 GW.
    QTest::newRow("powers and energy counters")
        << QVariantList{meterValue([](E& s) {
               s.setTotalPower(-1200);
               s.setConsumedPower(3000000000u);
               s.setProducedPower(1200);
               s.setTotalEnergy(-5);
               s.setForwardEnergy(4000000000u);
               // Zero is a received value: it reads "0 Wh" without decimals, not "-".
               s.setReverseEnergy(0);
               s.setTariffIndicator(2);
           })}
        << QStringList{"lbTotalPowerValue=-1.20 kW", "lbConsumedPowerValue=3.00 GW", "lbProducedPowerValue=1.20 kW",
                       "lbTotalEnergyValue=-5.00 Wh", "lbForwardEnergyValue=4.00 GWh", "lbReverseEnergyValue=0 Wh",
                       "lbTariffIndicator=Tariff Indicator", "lbTariffIndicatorValue=2"}
        << QStringList{"lbTotalEnergyT1", "lbTotalEnergyT1Value"};
}

// Each row gives a mask of available measures and the names of widgets expected shown and hidden.
// The names carry no "=text" part, as visibility alone is checked.
void TestMeterStatusWidgets::availableDataLayout_data()
{
    using E = MyElecIoStatus;
    QTest::addColumn<quint32>("available");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    // The three group boxes of the widget. With an empty mask each of them has to be hidden.
    const QStringList groups = {"gbPhases", "gbPower", "gbEnergy"};
    QTest::newRow("nothing") << quint32(0) << QStringList() << groups;
    QTest::newRow("frequency alone")
        << quint32(E::UpdateElecFrequency) << QStringList{"gbPhases", "lbFrequencyValue"}
        << QStringList{"lbPhase1", "lbVoltage", "gbPower", "gbEnergy"};
    // 0xE0 is 0x20, 0x40 and 0x80 together, one bit for the voltage of each phase. The phase
    // titles and the voltage row must appear, while the frequency and the current row go.
    QTest::newRow("three phases of voltage")
        << quint32(0xE0) << QStringList{"lbPhase1", "lbPhase2", "lbPhase3", "lbVoltage", "lbVoltageL3Value"}
        << QStringList{"lbFrequencyValue", "lbCurrent", "lbCurrentL3Value", "gbPower"};
    // A phase title follows the measures of its own phase: phase 3 can be on show while 1 and 2
    // are hidden.
    QTest::newRow("phase 3 energy alone")
        << quint32(E::UpdateElecEnergyL3) << QStringList{"lbPhase3", "lbEnergy", "lbEnergyL3Value"}
        << QStringList{"lbPhase1", "lbPhase2", "lbEnergyL1Value"};
    QTest::newRow("phase 2 power factor alone")
        << quint32(E::UpdateElecPowerFactorL2) << QStringList{"lbPhase2", "lbPowerFactor", "lbPowerFactorL2Value"}
        << QStringList{"lbPhase1", "lbPhase3"};
    // A single power opens its group without opening the neighbouring groups or the other powers
    // inside it.
    QTest::newRow("produced power alone")
        << quint32(E::UpdateElecProducedPower) << QStringList{"gbPower", "lbProducedPower", "lbProducedPowerValue"}
        << QStringList{"gbPhases", "gbEnergy", "lbTotalPower", "lbConsumedPowerValue"};
    QTest::newRow("tariff indicator alone")
        << quint32(E::UpdateElecTariffIndicator) << QStringList{"gbEnergy", "lbTariffIndicatorValue"}
        << QStringList{"gbPhases", "gbPower", "lbTotalEnergy"};
    // The full mask must leave no group and no phase label hidden, so the hidden list is empty.
    QTest::newRow("everything") << quint32(E::UpdateElecAll) << groups + MeterStatusWidgetsTest::phaseLabels
                                << QStringList();
}

void TestMeterStatusWidgets::availableDataLayout()
{
    using E = MyElecIoStatus;
    QFETCH(quint32, available);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    // Declared before the widget and so destroyed after it, which keeps the project alive for as
    // long as the widget uses the I/O.
    MyObxManager project;
    MyZvIoObject* io = TestStatusMaster::addObject(project, QBaseIoDefs::TypeElecIo);
    // Built with everything, then narrowed: setAvailableData both shows and hides.
    MyElecIoStatusWidget widget(nullptr, io, QFlags<E::UpdateElecType>(E::UpdateElecAll), false, false);
    widget.setAvailableData(QFlags<E::UpdateElecType>(available));
    // isHidden() asks for the child's own state. isVisible() would be of no use, because the
    // widget is never shown on screen and each child would report false.
    for (const QString& name : shown) {
        const auto* child = widget.findChild<QWidget*>(name);
        // The null test comes first, so a name that matches no child fails with that name in the
        // message and is not dereferenced.
        QVERIFY2(child && !child->isHidden(), qPrintable(name));
    }
    // A hidden name must still exist as a child: a label missing from the widget fails here too.
    for (const QString& name : hidden) {
        const auto* child = widget.findChild<QWidget*>(name);
        QVERIFY2(child && child->isHidden(), qPrintable(name));
    }
}

void TestMeterStatusWidgets::powerSupply_data()
{
    using namespace MeterStatusWidgetsTest;
    StatusWidgetRows::addColumns();
    // Unlike the phase values of the meter, these placeholders keep their units.
    QTest::newRow("before the first status")
        << QVariantList() << QStringList{"lbLoadValue=-%", "lbVoltageValue=- V", "lbTemperatureValue=-°C"}
        << QStringList();
    // The voltage is sent in tenths of a volt, so 245 reads 24.5 V. Load 0 is a real measure and
    // must read 0%, not the dash.
    QTest::newRow("245 tenths, load 0")
        << QVariantList{supply(MyPowerSupplyIoStatus::UpdateAllMeasures, 245, 0, 38)}
        << QStringList{"lbLoadValue=0%", "lbVoltageValue=24.5 V", "lbTemperatureValue=38°C"} << QStringList();
    // The second push has update type 1 and carries 255, 100 and 99; none of them may replace the
    // values of the first.
    QTest::newRow("nominal ratings change nothing shown")
        << QVariantList{supply(MyPowerSupplyIoStatus::UpdateAllMeasures, 240, 50, 30), supply(1, 255, 100, 99)}
        << QStringList{"lbLoadValue=50%", "lbVoltageValue=24.0 V", "lbTemperatureValue=30°C"} << QStringList();
    // The same push without a full one before it must leave the dashes in place.
    QTest::newRow("nominal ratings alone are no first status")
        << QVariantList{supply(1, 255, 100, 99)}
        << QStringList{"lbLoadValue=-%", "lbVoltageValue=- V", "lbTemperatureValue=-°C"} << QStringList();
    // Update type 5 changes the voltage alone: 9 tenths read 0.9 V, and the zeros for load and
    // temperature in the same status are ignored.
    QTest::newRow("one value at a time")
        << QVariantList{supply(MyPowerSupplyIoStatus::UpdateAllMeasures, 240, 50, 30), supply(5, 9, 0, 0)}
        << QStringList{"lbLoadValue=50%", "lbVoltageValue=0.9 V", "lbTemperatureValue=30°C"} << QStringList();
}

void TestMeterStatusWidgets::sound_data()
{
    using namespace MeterStatusWidgetsTest;
    StatusWidgetRows::addColumns();
    // The normal state is a picture, so the expected label text is built from the icon's resource
    // path.
    const QString tick = StatusWidgetRows::picture(":/Icons/YesVGreen");
    QTest::newRow("before the first status")
        << QVariantList()
        << QStringList{"lbVolumeValue=-", "lbSourceValue=-", "lbFrequencyValue=-", "lbSignalQualityValue=-",
                       "lbStateValue=-"}
        << QStringList();
    // The quality rows from here on sit at the edges of the wording: 9 is very good, 8 and 6 good,
    // 5 and 3 bad, 2 very bad.
    QTest::newRow("quality 9, attenuation 0")
        << QVariantList{soundValue(9, 0)}
        << QStringList{"lbVolumeValue=35%", "lbSourceValue=Tuner", "lbFrequencyValue=101.70 MHz",
                       "lbSignalQualityValue=9 (Very good)", "lbStateValue=" + tick}
        << QStringList();
    QTest::newRow("quality 8") << QVariantList{soundValue(8, 0)} << QStringList{"lbSignalQualityValue=8 (Good)"}
                               << QStringList();
    QTest::newRow("quality 6") << QVariantList{soundValue(6, 0)} << QStringList{"lbSignalQualityValue=6 (Good)"}
                               << QStringList();
    QTest::newRow("quality 5") << QVariantList{soundValue(5, 0)} << QStringList{"lbSignalQualityValue=5 (Bad)"}
                               << QStringList();
    QTest::newRow("quality 3") << QVariantList{soundValue(3, 0)} << QStringList{"lbSignalQualityValue=3 (Bad)"}
                               << QStringList();
    QTest::newRow("quality 2") << QVariantList{soundValue(2, 0)} << QStringList{"lbSignalQualityValue=2 (Very bad)"}
                               << QStringList();
    // The largest quint8 value must fall in the top class and print in full.
    QTest::newRow("quality 255") << QVariantList{soundValue(255, 0)}
                                 << QStringList{"lbSignalQualityValue=255 (Very good)"} << QStringList();
    // The smallest attenuation above 0 is enough to replace the tick with the warning.
    QTest::newRow("attenuation 1")
        << QVariantList{soundValue(9, 1)} << QStringList{"lbStateValue=" + MySoundIoStatusWidget::protectionText()}
        << QStringList();
    // The warning must not stick: a later status with attenuation 0 restores the tick.
    QTest::newRow("attenuation back to 0 brings the tick")
        << QVariantList{soundValue(9, 1), soundValue(9, 0)} << QStringList{"lbStateValue=" + tick} << QStringList();
    // Source 1 reads Aux. 2, volume 0 is shown as a value, and 87.5 is padded to two decimals.
    QTest::newRow("aux. 2, volume 0")
        << QVariantList{soundValue(9, 0, 87.5, 1, 0)}
        << QStringList{"lbVolumeValue=0%", "lbSourceValue=Aux. 2", "lbFrequencyValue=87.50 MHz"} << QStringList();
}

// Compares the text word for word, so a change to the wording must be made here as well, then
// checks the label that displays it.
void TestMeterStatusWidgets::soundProtectionIsRichText()
{
    const QString text = MySoundIoStatusWidget::protectionText();
    QCOMPARE(text,
             QStringLiteral("<font color=red>The protection against the overheating has been enabled!</font><br>"
                            "&nbsp;&nbsp;&nbsp;&nbsp;- Check the wiring of the loudspeaker.<br>"
                            "&nbsp;&nbsp;&nbsp;&nbsp;- Check if the power and the impedance of the loudspeaker is "
                            "compatible with the specifications of the XSONA01.<br>"
                            "&nbsp;&nbsp;&nbsp;&nbsp;- Check the ventilation of the XSONA01.<br>"
                            "&nbsp;&nbsp;&nbsp;&nbsp;- Check that the XSON01 is not exposed to an external heat "
                            "source."));
    StatusWidgetRows::ListFixture fixture(QBaseIoDefs::TypeSoundIo, {MeterStatusWidgetsTest::soundValue(9, 1)});
    const auto* label = fixture.list->findChild<QLabel*>(QStringLiteral("lbStateValue"));
    // The warning uses font and br tags, which a label in plain text format would print literally.
    // The source label must stay plain, so the format is not simply switched for the whole widget.
    QCOMPARE(label->textFormat(), Qt::RichText);
    QCOMPARE(label->text(), text);
    QCOMPARE(fixture.list->findChild<QLabel*>(QStringLiteral("lbSourceValue"))->textFormat(), Qt::PlainText);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it;
// without that its meta-object code would be missing at link time.
AMBERVAULT_TEST_WIDGETS(TestMeterStatusWidgets)
#include "tst_meterstatuswidgets.moc"
