/*
 * Takes each data row through one cycle: build a project whose interface and slave share a serial
 * line, save it to memory, open one of two dialogs, press OK untouched, and save again. The two
 * byte arrays must be equal. A row names the dialog, the single setting that gets the stored
 * number, and the text its list must show. Small helpers turn that setting into a serial line, a
 * set of range kinds and the combo box to look at, so they have to agree on the order of the
 * setting values.
 */
#include "app/modbus/myanaloginioextrawidget.h"
#include "app/modbus/mymodbusmoduleform.h"
#include "app/modbus/mypercentinioextrawidget.h"
#include "app/modbus/ramq02form.h"
#include "app/objects/objecteditorsrig.h"
#include "core/foundation/mydatetime.h"
#include "core/io/myanaloginputio.h"
#include "core/io/mypercentinputio.h"
#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/myparambasemodbusmodule.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include <memory>

// Every dialog whose list shows a stored setting a newer file can name, or
// one the list does not offer: the list shows it, and an untouched OK saves
// the project as it was.
class TestCarriedChoices : public QObject
{
    Q_OBJECT

private slots:
    void untouchedOkKeepsTheStoredChoice_data();
    void untouchedOkKeepsTheStoredChoice();
};

namespace TstCarriedChoices {

using Serial = MyModbusSlaveSerialConfigItem;

// Passes through the data table as an int. The test opens the slave form for anything other than
// InterfaceDialog.
enum Dialog {
    InterfaceDialog, // Ramq02Form over the interface's serial line
    SlaveDialog,     // MyModbusModuleForm over a serial slave
};

// The order carries meaning. kindsWith subtracts the first value of a group to get an index from 0
// to 2, and shownList tests by range, so each group stays together as low, middle, high, with the
// analog group last.
enum Setting {
    SerialBaud,
    SerialData,
    SerialParity,
    SerialStop,
    PercentLow,
    PercentMiddle,
    PercentHigh,
    AnalogLow,
    AnalogMiddle,
    AnalogHigh,
};

QByteArray choicesSavedBytes(MyObxManager& project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Both saves run under the same fixed clock, so the passing of time between them cannot make
    // equal projects differ in their bytes.
    MyDateTime::setFixed(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    const bool saved =
        MyObxFileWriter(project).saveObxToDisk(buffer, QStringLiteral("compare.obx"), false, true, false);
    // The real clock is restored whether or not the save worked, before the dialog runs.
    MyDateTime::clearFixed();
    // A failed save gives an empty array. The test rejects that for the first save, and a failed
    // second save then differs from the first.
    return saved ? buffer.data() : QByteArray();
}

// Starts from a plain line of 19200 baud, 8 data bits, even parity and 1 stop bit, and replaces
// one field. The casts let numbers without a named enumerator through, such as parity 9. Range
// settings reach the default case and leave the line plain.
Serial serialWith(Setting setting, int value)
{
    Serial serial;
    serial.setBaudRate(19200);
    serial.setDataBits(Serial::Data8Bits);
    serial.setParityBits(Serial::ParityEven);
    serial.setStopBits(Serial::Stop1Bit);
    switch (setting) {
    case SerialBaud: serial.setBaudRate(quint32(value)); break;
    case SerialData: serial.setDataBits(Serial::DataBits(value)); break;
    case SerialParity: serial.setParityBits(Serial::ParityBits(value)); break;
    case SerialStop: serial.setStopBits(Serial::StopBits(value)); break;
    default: break;
    }
    return serial;
}

// The three range kinds of a scale, the one the setting names given value.
std::array<MyZvEnum::ScreenScaleRangeType, 3> kindsWith(Setting setting, int first, int value)
{
    std::array<MyZvEnum::ScreenScaleRangeType, 3> kinds{MyZvEnum::ScaleRangeNormal, MyZvEnum::ScaleRangeWarning,
                                                        MyZvEnum::ScaleRangeCritical};
    // Only a setting of the asked group lands on an index from 0 to 2. With first at PercentLow
    // (4), PercentHigh (6) gives 2, while AnalogLow (7) gives 3 and SerialStop (3) gives -1, so
    // both of those keep the three defaults.
    const int at = int(setting) - first;
    if (at >= 0 && at < 3)
        kinds[size_t(at)] = MyZvEnum::ScreenScaleRangeType(value);
    return kinds;
}

// The percent and analog lists share the same three names, so a name alone does not tell them
// apart. shownList first picks the widget to search in.
const char* comboName(Setting setting)
{
    switch (setting) {
    case SerialBaud: return "comboBoxBaudeRate";
    case SerialData: return "comboBoxData";
    case SerialParity: return "comboBoxParity";
    case SerialStop: return "comboBoxStop";
    case PercentLow:
    case AnalogLow: return "cbLow";
    case PercentMiddle:
    case AnalogMiddle: return "cbMiddle";
    case PercentHigh:
    case AnalogHigh: return "cbHigh";
    }
    return "";
}

QComboBox* shownList(QDialog& dialog, Setting setting)
{
    // Serial lists are looked up in the whole dialog, range lists only inside the extra widget of
    // their I/O type. If that widget is absent the result is null, which the test reports as a
    // failure.
    QWidget* holder = &dialog;
    if (setting >= PercentLow && setting <= PercentHigh)
        holder = dialog.findChild<MyPercentInIoExtraWidget*>();
    else if (setting >= AnalogLow)
        holder = dialog.findChild<MyAnalogInIoExtraWidget*>();
    return holder ? holder->findChild<QComboBox*>(QLatin1String(comboName(setting))) : nullptr;
}

} // namespace TstCarriedChoices

void TestCarriedChoices::untouchedOkKeepsTheStoredChoice_data()
{
    using namespace TstCarriedChoices;
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("stored");
    // An empty text means the dialog has no such list to read: the test skips the lookup and
    // checks only that the stored number survives OK.
    QTest::addColumn<QString>("shown");
    QTest::newRow("interface: parity 9") << int(InterfaceDialog) << int(SerialParity) << 9 << "Unknown (9)";
    QTest::newRow("interface: parity 255") << int(InterfaceDialog) << int(SerialParity) << 255 << "Unknown (255)";
    QTest::newRow("interface: mark parity") << int(InterfaceDialog) << int(SerialParity) << int(Serial::ParityMark)
                                            << "Mark";
    QTest::newRow("interface: stop bits 0") << int(InterfaceDialog) << int(SerialStop) << 0 << "Unknown (0)";
    // A baud rate outside the usual choices is expected as its bare number, unlike the other
    // settings, where a number without a name reads "Unknown (n)".
    QTest::newRow("interface: 300 baud") << int(InterfaceDialog) << int(SerialBaud) << 300 << "300";
    QTest::newRow("interface: seven data bits, not shown") << int(InterfaceDialog) << int(SerialData)
                                                           << int(Serial::Data7Bits) << "";
    QTest::newRow("interface: data bits 4, not shown") << int(InterfaceDialog) << int(SerialData) << 4 << "";
    QTest::newRow("slave: data bits 4") << int(SlaveDialog) << int(SerialData) << 4 << "Unknown (4)";
    QTest::newRow("slave: nine data bits") << int(SlaveDialog) << int(SerialData) << int(Serial::Data9Bits)
                                           << "9 bits";
    QTest::newRow("slave: parity 9") << int(SlaveDialog) << int(SerialParity) << 9 << "Unknown (9)";
    QTest::newRow("slave: space parity") << int(SlaveDialog) << int(SerialParity) << int(Serial::ParitySpace)
                                         << "Space";
    QTest::newRow("slave: stop bits 7") << int(SlaveDialog) << int(SerialStop) << 7 << "Unknown (7)";
    QTest::newRow("slave: 250000 baud") << int(SlaveDialog) << int(SerialBaud) << 250000 << "250000";
    QTest::newRow("percent input: low range kind 4") << int(SlaveDialog) << int(PercentLow) << 4 << "Unknown (4)";
    QTest::newRow("percent input: middle range kind 255") << int(SlaveDialog) << int(PercentMiddle) << 255
                                                          << "Unknown (255)";
    QTest::newRow("percent input: high range kind 9") << int(SlaveDialog) << int(PercentHigh) << 9 << "Unknown (9)";
    QTest::newRow("analogue input: low range kind 4") << int(SlaveDialog) << int(AnalogLow) << 4 << "Unknown (4)";
    QTest::newRow("analogue input: middle range kind 200") << int(SlaveDialog) << int(AnalogMiddle) << 200
                                                           << "Unknown (200)";
    QTest::newRow("analogue input: high range kind 255") << int(SlaveDialog) << int(AnalogHigh) << 255
                                                         << "Unknown (255)";
}

void TestCarriedChoices::untouchedOkKeepsTheStoredChoice()
{
    using namespace TstCarriedChoices;
    QFETCH(int, dialog);
    QFETCH(int, setting);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    const auto which = Setting(setting);
    ObjectEditorsRig rig;
    auto* ramq = new MyRamq02Module(0x61000001, QVersionNumber(5));
    ramq->setModuleName(QStringLiteral("Modbus line"));
    // The slave shares its interface's line, or the interface would impose
    // its own on OK.
    const Serial line = serialWith(which, stored);
    ramq->getParam().setSerialCfg(line);
    ramq->getParam().setPollingPeriod10ms(20);
    QVERIFY(rig.project->addModule(ramq));

    auto* slave = new MyGenModbusModule(0x71000002, QVersionNumber(1));
    slave->setModuleName(QStringLiteral("Meter"));
    slave->setSlaveId(3);
    MyModbusComConfigItem config;
    config.setComConfig(line);
    slave->getParam()->setComCfg(config);
    QVERIFY(rig.project->addModule(slave));
    ramq->addChildModule(slave);
    // The cast gives null if the created I/O is of another type, and the check below stops the row
    // before either pointer is used.
    auto* percent = dynamic_cast<MyPercentInputIo*>(slave->createDynamicIo(QBaseIoDefs::TypePercentInputIo,
                                                                            slave->getNextIoSerial()));
    auto* analog = dynamic_cast<MyAnalogInputIo*>(slave->createDynamicIo(QBaseIoDefs::TypeAnalogInputIo,
                                                                          slave->getNextIoSerial()));
    QVERIFY(percent && analog);
    // Both inputs exist in each row, but at most one carries the stored number. For PercentLow
    // with 4, the percent input gets 4, Warning, Critical, and the analog input keeps Normal,
    // Warning, Critical.
    const auto percentKinds = kindsWith(which, PercentLow, stored);
    percent->setLevels(20, 80, percentKinds[0], percentKinds[1], percentKinds[2]);
    // The analog input needs a real span around its levels of 20 and 80. With minimum equal to
    // maximum its widget saves the range kinds as None, and the bytes would change.
    analog->setMin(0);
    analog->setMax(100);
    const auto analogKinds = kindsWith(which, AnalogLow, stored);
    analog->setLevels(20, 80, analogKinds[0], analogKinds[1], analogKinds[2]);
    // Taken before the dialog is built, so a change made while loading the form is caught as well
    // as one made by OK.
    const QByteArray before = choicesSavedBytes(*rig.project);
    QVERIFY(!before.isEmpty());

    // Declared after the rig, so the dialog is destroyed before the project and manager it was
    // given.
    std::unique_ptr<QDialog> opened;
    QDialogButtonBox* buttons = nullptr;
    if (dialog == InterfaceDialog) {
        opened = std::make_unique<Ramq02Form>(nullptr, *rig.manager, ramq);
        buttons = opened->findChild<QDialogButtonBox*>(QStringLiteral("buttonBoxOkCancel"));
    } else {
        opened = std::make_unique<MyModbusModuleForm>(nullptr, slave, rig.manager.get(), nullptr);
        buttons = opened->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    }
    opened->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened.get()));
    QVERIFY(buttons);
    if (!shown.isEmpty()) {
        QComboBox* list = shownList(*opened, which);
        QVERIFY(list);
        QCOMPARE(list->currentText(), shown);
    }
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // Waits with events running until the dialog hides. Cancelling would hide it too, so the
    // result code is checked separately.
    QTRY_VERIFY(!opened->isVisible());
    QCOMPARE(opened->result(), int(QDialog::Accepted));
    // A question put to the user counts as a failure, since an untouched OK has nothing to ask.
    // The message may be evaluated even when the check holds, so the condition inside it keeps
    // first() off an empty list.
    QVERIFY2(rig.answers.asked.isEmpty(), rig.answers.asked.isEmpty() ? "" : qPrintable(rig.answers.asked.first().title + QLatin1Char(':') + rig.answers.asked.first().text));
    QCOMPARE(choicesSavedBytes(*rig.project), before);
}

AMBERVAULT_TEST_WIDGETS(TestCarriedChoices)
#include "tst_carriedchoices.moc"
