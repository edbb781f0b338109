#include "app/modbus/mymodbuscomserialwidget.h"
#include "app/modbus/mymodbuscomtcpwidget.h"
#include "core/modbus/mymodbuscomconfigitem.h"
#include "support/testmain.h"
#include "app/modbus/modbustestsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QtTest>

namespace tstmymodbuscomwidgets {

using ComSerial = MyModbusSlaveSerialConfigItem;

QStringList comboTexts(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

QString colored(const QString& color)
{
    return QStringLiteral("QLineEdit {background-color: ") + color + QStringLiteral(";}");
}

const QString EditColor = QStringLiteral("#FFEFD5");
const QString ErrorColor = QStringLiteral("#FFA07A");

QString normalColor()
{
    return QApplication::style()->standardPalette().color(QPalette::Current, QPalette::Base).name();
}

} // namespace tstmymodbuscomwidgets

using namespace tstmymodbuscomwidgets;

class TstMyModbusComWidgets : public QObject
{
    Q_OBJECT

private slots:
    void serialFormAfterConstruction();
    void serialLoadAndSave_data();
    void serialLoadAndSave();
    void serialKeepsBoxesForValuesItLacks();
    void serialIgnoresTcpRecord();
    void serialReadOnlyLeavesSlaveId();
    void serialSlaveId();
    void tcpFormAfterConstruction();
    void tcpLoadAndSave();
    void tcpIgnoresSerialRecord();
    void tcpNullAddressShowsZerosInErrorColour();
    void tcpReadOnly();
    void tcpTypingColours_data();
    void tcpTypingColours();
    void tcpSavesUnparsedTextAsNull();
    void tcpPatternAcceptsQuads_data();
    void tcpPatternAcceptsQuads();
};

void TstMyModbusComWidgets::serialFormAfterConstruction()
{
    MyModbusComSerialWidget widget(nullptr);
    QCOMPARE(widget.objectName(), QStringLiteral("MyModbusComSerialWidget"));
    QCOMPARE(comboTexts(ModbusTestSupport::child<QComboBox>(widget, "comboBoxBaudeRate")),
             QStringList({"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
    QCOMPARE(comboTexts(ModbusTestSupport::child<QComboBox>(widget, "comboBoxData")), QStringList({"7 bits", "8 bits"}));
    QCOMPARE(comboTexts(ModbusTestSupport::child<QComboBox>(widget, "comboBoxParity")), QStringList({"None", "Odd", "Even"}));
    QCOMPARE(comboTexts(ModbusTestSupport::child<QComboBox>(widget, "comboBoxStop")), QStringList({"1 bit", "1.5 bits", "2 bits"}));
    QComboBox* stop = ModbusTestSupport::child<QComboBox>(widget, "comboBoxStop");
    QCOMPARE(stop->itemData(0).value<ComSerial::StopBits>(), ComSerial::Stop1Bit);
    QCOMPARE(stop->itemData(1).value<ComSerial::StopBits>(), ComSerial::Stop15Bits);
    QCOMPARE(stop->itemData(2).value<ComSerial::StopBits>(), ComSerial::Stop2Bits);
    QCOMPARE(int(stop->itemData(1).value<ComSerial::StopBits>()), 3);
    QCOMPARE(stop->itemData(0).userType(), qMetaTypeId<ComSerial::StopBits>());
    QCOMPARE(widget.getBaudRate(), 1200u);
    QCOMPARE(widget.getDataBits(), ComSerial::Data7Bits);
    QCOMPARE(widget.getParity(), ComSerial::ParityNone);
    QCOMPARE(widget.getStopBits(), ComSerial::Stop1Bit);
    QSpinBox* slaveId = ModbusTestSupport::child<QSpinBox>(widget, "spinBoxSlaveId");
    QCOMPARE(slaveId->minimum(), 0);
    QCOMPARE(slaveId->maximum(), 255);
}

void TstMyModbusComWidgets::serialLoadAndSave_data()
{
    QTest::addColumn<quint32>("baud");
    QTest::addColumn<int>("data");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stop");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("4800 8E2") << 4800u << int(ComSerial::Data8Bits) << int(ComSerial::ParityEven) << int(ComSerial::Stop2Bits)
                              << QStringList({"4800", "8 bits", "Even", "2 bits"});
    QTest::newRow("115200 7O1.5") << 115200u << int(ComSerial::Data7Bits) << int(ComSerial::ParityOdd)
                                  << int(ComSerial::Stop15Bits) << QStringList({"115200", "7 bits", "Odd", "1.5 bits"});
    QTest::newRow("9600 8N1") << 9600u << int(ComSerial::Data8Bits) << int(ComSerial::ParityNone) << int(ComSerial::Stop1Bit)
                              << QStringList({"9600", "8 bits", "None", "1 bit"});
    // Values a newer file names, and values the boxes do not offer: shown and saved as loaded.
    QTest::newRow("data bits 4") << 9600u << 4 << int(ComSerial::ParityNone) << int(ComSerial::Stop1Bit)
                                 << QStringList({"9600", "Unknown (4)", "None", "1 bit"});
    QTest::newRow("parity 9") << 9600u << int(ComSerial::Data8Bits) << 9 << int(ComSerial::Stop1Bit)
                              << QStringList({"9600", "8 bits", "Unknown (9)", "1 bit"});
    QTest::newRow("stop bits 0") << 9600u << int(ComSerial::Data8Bits) << int(ComSerial::ParityNone) << 0
                                 << QStringList({"9600", "8 bits", "None", "Unknown (0)"});
    QTest::newRow("250000 9S1") << 250000u << int(ComSerial::Data9Bits) << int(ComSerial::ParitySpace)
                                << int(ComSerial::Stop1Bit) << QStringList({"250000", "9 bits", "Space", "1 bit"});
}

void TstMyModbusComWidgets::serialLoadAndSave()
{
    QFETCH(quint32, baud);
    QFETCH(int, data);
    QFETCH(int, parity);
    QFETCH(int, stop);
    QFETCH(QStringList, shown);
    MyModbusComSerialWidget widget(nullptr);
    const MyModbusComConfigItem record =
        ModbusTestSupport::serialRecord(baud, ComSerial::DataBits(data), ComSerial::ParityBits(parity), ComSerial::StopBits(stop));
    widget.loadComConfig(record);
    QCOMPARE(QStringList({ModbusTestSupport::child<QComboBox>(widget, "comboBoxBaudeRate")->currentText(),
                          ModbusTestSupport::child<QComboBox>(widget, "comboBoxData")->currentText(),
                          ModbusTestSupport::child<QComboBox>(widget, "comboBoxParity")->currentText(),
                          ModbusTestSupport::child<QComboBox>(widget, "comboBoxStop")->currentText()}),
             shown);
    MyModbusComConfigItem saved = ModbusTestSupport::tcpRecord(QHostAddress("10.0.0.1"), 80);
    widget.saveComConfig(saved);
    QCOMPARE(int(saved.getConnectionType()), int(MyModbusComConfigItem::ConnectionSerial));
    QVERIFY(saved == record);
}

void TstMyModbusComWidgets::serialKeepsBoxesForValuesItLacks()
{
    MyModbusComSerialWidget widget(nullptr);
    widget.loadComConfig(ModbusTestSupport::serialRecord(19200, ComSerial::Data8Bits, ComSerial::ParityEven, ComSerial::Stop2Bits));
    const MyModbusComConfigItem lacked =
        ModbusTestSupport::serialRecord(300, ComSerial::Data9Bits, ComSerial::ParityMark, ComSerial::Stop1Bit);
    widget.loadComConfig(lacked);
    // Values the boxes do not offer are shown and kept as loaded.
    QCOMPARE(widget.getBaudRate(), 300u);
    QCOMPARE(widget.getDataBits(), ComSerial::Data9Bits);
    QCOMPARE(widget.getParity(), ComSerial::ParityMark);
    QCOMPARE(widget.getStopBits(), ComSerial::Stop1Bit);
    QCOMPARE(QStringList({ModbusTestSupport::child<QComboBox>(widget, "comboBoxBaudeRate")->currentText(),
                          ModbusTestSupport::child<QComboBox>(widget, "comboBoxData")->currentText(),
                          ModbusTestSupport::child<QComboBox>(widget, "comboBoxParity")->currentText(),
                          ModbusTestSupport::child<QComboBox>(widget, "comboBoxStop")->currentText()}),
             QStringList({"300", "9 bits", "Mark", "1 bit"}));
    MyModbusComConfigItem saved;
    widget.saveComConfig(saved);
    QVERIFY(saved == lacked);
    // A later record offers only the lists' own entries again.
    widget.loadComConfig(ModbusTestSupport::serialRecord(19200, ComSerial::Data8Bits, ComSerial::ParityEven, ComSerial::Stop2Bits));
    QCOMPARE(ModbusTestSupport::child<QComboBox>(widget, "comboBoxData")->count(), 2);
    QCOMPARE(ModbusTestSupport::child<QComboBox>(widget, "comboBoxParity")->count(), 3);
}

void TstMyModbusComWidgets::serialIgnoresTcpRecord()
{
    MyModbusComSerialWidget widget(nullptr);
    widget.loadComConfig(ModbusTestSupport::serialRecord(4800, ComSerial::Data8Bits, ComSerial::ParityOdd, ComSerial::Stop2Bits));
    widget.loadComConfig(ModbusTestSupport::tcpRecord(QHostAddress("192.168.1.20"), 502));
    widget.loadComConfig(MyModbusComConfigItem());
    QCOMPARE(widget.getBaudRate(), 4800u);
    QCOMPARE(widget.getParity(), ComSerial::ParityOdd);
}

void TstMyModbusComWidgets::serialReadOnlyLeavesSlaveId()
{
    MyModbusComSerialWidget widget(nullptr);
    widget.setReadOnly(true);
    for (const char* name : {"comboBoxBaudeRate", "comboBoxData", "comboBoxParity", "comboBoxStop"})
        QVERIFY2(!ModbusTestSupport::child<QWidget>(widget, name)->isEnabled(), name);
    QVERIFY(ModbusTestSupport::child<QSpinBox>(widget, "spinBoxSlaveId")->isEnabled());
    QVERIFY(widget.isEnabled());
    QVERIFY(!widget.getReadOnly());
    widget.setReadOnly(false);
    for (const char* name : {"comboBoxBaudeRate", "comboBoxData", "comboBoxParity", "comboBoxStop"})
        QVERIFY2(ModbusTestSupport::child<QWidget>(widget, name)->isEnabled(), name);
    widget.setEnabled(false);
    QVERIFY(widget.getReadOnly());
}

void TstMyModbusComWidgets::serialSlaveId()
{
    MyModbusComSerialWidget widget(nullptr);
    widget.setSlaveId(247);
    QCOMPARE(ModbusTestSupport::child<QSpinBox>(widget, "spinBoxSlaveId")->value(), 247);
    ModbusTestSupport::child<QSpinBox>(widget, "spinBoxSlaveId")->setValue(12);
    QCOMPARE(widget.getSlaveId(), quint8(12));
}

void TstMyModbusComWidgets::tcpFormAfterConstruction()
{
    MyModbusComTcpWidget widget(nullptr);
    QCOMPARE(widget.objectName(), QStringLiteral("MyModbusComTcpWidget"));
    QSpinBox* port = ModbusTestSupport::child<QSpinBox>(widget, "spinBoxPort");
    QCOMPARE(port->value(), 1);
    QCOMPARE(widget.getHostPort(), 1);
    port->setValue(0);
    QCOMPARE(port->value(), 1);
    port->setValue(70000);
    QCOMPARE(port->value(), 65535);
    QVERIFY(ModbusTestSupport::child<QLineEdit>(widget, "lineEditIp")->text().isEmpty());
    QVERIFY(ModbusTestSupport::child<QLineEdit>(widget, "lineEditIp")->validator());
    QCOMPARE(ModbusTestSupport::child<QLineEdit>(widget, "lineEditIp")->validator()->parent(),
             static_cast<QObject*>(ModbusTestSupport::child<QLineEdit>(widget, "lineEditIp")));
}

void TstMyModbusComWidgets::tcpLoadAndSave()
{
    MyModbusComTcpWidget widget(nullptr);
    widget.loadComConfig(ModbusTestSupport::tcpRecord(QHostAddress("192.168.1.20"), 502));
    QCOMPARE(ModbusTestSupport::child<QLineEdit>(widget, "lineEditIp")->text(), QStringLiteral("192.168.1.20"));
    QCOMPARE(widget.getHostPort(), 502);
    MyModbusComConfigItem saved = ModbusTestSupport::serialRecord(9600, ComSerial::Data8Bits, ComSerial::ParityNone, ComSerial::Stop1Bit);
    widget.saveComConfig(saved);
    QCOMPARE(int(saved.getConnectionType()), int(MyModbusComConfigItem::ConnectionTcp));
    QCOMPARE(saved.getComTcpConfig().getIp(), QHostAddress("192.168.1.20"));
    QCOMPARE(saved.getComTcpConfig().getPort(), quint16(502));
}

void TstMyModbusComWidgets::tcpIgnoresSerialRecord()
{
    MyModbusComTcpWidget widget(nullptr);
    widget.loadComConfig(ModbusTestSupport::tcpRecord(QHostAddress("10.1.2.3"), 1502));
    widget.loadComConfig(ModbusTestSupport::serialRecord(9600, ComSerial::Data8Bits, ComSerial::ParityNone, ComSerial::Stop1Bit));
    QCOMPARE(widget.getHostIp(), QHostAddress("10.1.2.3"));
    QCOMPARE(widget.getHostPort(), 1502);
}

void TstMyModbusComWidgets::tcpNullAddressShowsZerosInErrorColour()
{
    MyModbusComTcpWidget widget(nullptr);
    widget.loadComConfig(ModbusTestSupport::tcpRecord(QHostAddress(), 502));
    QCOMPARE(ModbusTestSupport::child<QLineEdit>(widget, "lineEditIp")->text(), QStringLiteral("0.0.0.0"));
    QCOMPARE(widget.styleSheet(), colored(ErrorColor));
}

void TstMyModbusComWidgets::tcpReadOnly()
{
    MyModbusComTcpWidget widget(nullptr);
    widget.loadComConfig(ModbusTestSupport::tcpRecord(QHostAddress(), 502));
    QVERIFY(!widget.styleSheet().isEmpty());
    widget.setReadOnly(true);
    QVERIFY(!widget.isEnabled());
    QVERIFY(widget.getReadOnly());
    widget.setHostIp(QHostAddress("0.0.0.1"));
    QCOMPARE(widget.styleSheet(), QString());
    widget.setReadOnly(false);
    QVERIFY(!widget.getReadOnly());
}

void TstMyModbusComWidgets::tcpTypingColours_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileTyping");
    QTest::addColumn<QString>("afterEditing");
    QTest::newRow("incomplete") << "192.168.1." << ErrorColor << ErrorColor;
    QTest::newRow("complete") << "192.168.1.20" << EditColor << QStringLiteral("normal");
    QTest::newRow("network address") << "192.168.1.0" << ErrorColor << ErrorColor;
    QTest::newRow("broadcast") << "192.168.1.255" << ErrorColor << ErrorColor;
    QTest::newRow("first part 0") << "0.10.10.10" << ErrorColor << ErrorColor;
    QTest::newRow("first part 255") << "255.1.1.1" << ErrorColor << ErrorColor;
}

void TstMyModbusComWidgets::tcpTypingColours()
{
    QFETCH(QString, typed);
    QFETCH(QString, whileTyping);
    QFETCH(QString, afterEditing);
    QWidget window;
    auto* widget = new MyModbusComTcpWidget(&window);
    QLineEdit* other = new QLineEdit(&window);
    other->move(0, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QLineEdit* edit = ModbusTestSupport::child<QLineEdit>(*widget, "lineEditIp");
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    QCOMPARE(widget->styleSheet(), colored(whileTyping));
    other->setFocus();
    QCOMPARE(widget->styleSheet(), colored(afterEditing == "normal" ? normalColor() : afterEditing));
}

void TstMyModbusComWidgets::tcpSavesUnparsedTextAsNull()
{
    MyModbusComTcpWidget widget(nullptr);
    widget.setHostPort(1502);
    ModbusTestSupport::child<QLineEdit>(widget, "lineEditIp")->setText(QStringLiteral("192.168."));
    MyModbusComConfigItem saved;
    widget.saveComConfig(saved);
    QCOMPARE(int(saved.getConnectionType()), int(MyModbusComConfigItem::ConnectionTcp));
    QVERIFY(saved.getComTcpConfig().getIp().isNull());
    QCOMPARE(saved.getComTcpConfig().getPort(), quint16(1502));
}

void TstMyModbusComWidgets::tcpPatternAcceptsQuads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::newRow("quad") << "192.168.1.20" << int(QValidator::Acceptable);
    QTest::newRow("zeros") << "000.001.010.255" << int(QValidator::Acceptable);
    QTest::newRow("incomplete") << "192.168.1." << int(QValidator::Intermediate);
    QTest::newRow("256") << "256.1.1.1" << int(QValidator::Invalid);
    QTest::newRow("five parts") << "1.2.3.4.5" << int(QValidator::Invalid);
    QTest::newRow("letters") << "a.b.c.d" << int(QValidator::Invalid);
}

void TstMyModbusComWidgets::tcpPatternAcceptsQuads()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    MyModbusComTcpWidget widget(nullptr);
    int position = 0;
    QCOMPARE(int(ModbusTestSupport::child<QLineEdit>(widget, "lineEditIp")->validator()->validate(text, position)), state);
}

AMBERVAULT_TEST_WIDGETS(TstMyModbusComWidgets)
#include "tst_mymodbuscomwidgets.moc"
