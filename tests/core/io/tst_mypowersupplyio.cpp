/*
 * Checks how a power supply I/O turns incoming status reports into values, a label and an alarm
 * icon, and what it saves. report builds a status of a given update type, and setStatus on the I/O
 * takes only the fields of that type and returns whether something visible or measured changed.
 * Measured values, nominal values and the alarm follow separate rules: only measured values turn
 * the dashes in the label into numbers, and resetStatus treats the three groups differently. The
 * saved record holds configuration alone, compared byte by byte with GoldenParams and reloaded
 * both intact and with bad versions.
 */
#include "core/io/mypowersupplyio.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QBuffer>
#include <QtTest>

namespace {

using StatusMyPowerSupplyIo = MyPowerSupplyIoStatus;

// Builds one incoming status. The type and alarm are plain ints converted here, so a data row can
// pass a bare number such as 8. Fields left out are 0, with no alarm.
StatusMyPowerSupplyIo report(int type, quint16 current = 0, quint8 voltage = 0, quint8 temperature = 0, quint8 load = 0,
              int alarm = StatusMyPowerSupplyIo::AlarmNone)
{
    StatusMyPowerSupplyIo status;
    status.setUpdateType(StatusMyPowerSupplyIo::UpdateType(type));
    status.setCurrent(current);
    status.setVoltage(voltage);
    status.setTemperature(temperature);
    status.setLoad(load);
    status.setAlarmCode(StatusMyPowerSupplyIo::PowerSupplyAlarmCode(alarm));
    return status;
}

// The common starting point of the tests: current 120, voltage 161, temperature 41, load 35.
// Voltage is in tenths of a volt, so 161 shows as 16.1, and the current does not appear in the
// label at all.
const StatusMyPowerSupplyIo Measures = report(StatusMyPowerSupplyIo::UpdateAllMeasures, 120, 161, 41, 35);
const QString NoStatusLabel = QString::fromUtf8("Load: - % | Voltage: - V | Temperature: - °C");

// Takes the voltage as ready text, so the expected label does not repeat the division by ten that
// is being tested. The bare percent sign survives arg() because no digit follows it.
QString label(int load, const char* voltage, int temperature)
{
    return QString::fromUtf8("Load: %1 % | Voltage: %2 V | Temperature: %3 °C")
        .arg(load)
        .arg(QLatin1String(voltage))
        .arg(temperature);
}

QByteArray writeParamsMyPowerSupplyIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); });
}

// Loads from a QBuffer so that its position tells how many bytes the reader took. That lets the
// tests check both that a good record is used up and that a bad one is abandoned early. consumed
// must not be null.
QDataStream::Status readParamsMyPowerSupplyIo(QBaseIo& io, const QByteArray& bytes, qint64* consumed)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    *consumed = buffer.pos();
    return in.status();
}

// Version 1, then the base block of version 4 (no voice control, no image,
// not dynamic, standard subtype).
const QByteArray GoldenParams = QByteArray::fromHex("00000001"
                                                    "00000004"
                                                    "00000001" "00" "00" "ffffffff"
                                                    "00000000" "00" "00000000" "00000000");

} // namespace

class TestMyPowerSupplyIo : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void setStatus_data();
    void setStatus();
    void valuesTakenByKind();
    void resetKeepsTemperatureNominalsAndAlarm();
    void voltageLabel_data();
    void voltageLabel();
    void conditionsNeverApply();
    void paramRecord();
    void paramRecordBadVersions();
};

void TestMyPowerSupplyIo::construction()
{
    // Before any report the getters give 0 but the label shows dashes, so a missing status can be
    // told from a measured zero. The alarm code starts at 160, which leaves the icon off.
    MyPowerSupplyIo io(nullptr, 0);
    QCOMPARE(io.getQBaseIoType(), QBaseIoDefs::TypePowerSupplyIo);
    QVERIFY(io.isEnableForScreen());
    QVERIFY(io.isEnableForCondition());
    QVERIFY(!io.isEnableForMemo());
    QVERIFY(!io.isEnableForRestore());
    QVERIFY(!io.isEnableForSimulation());
    QVERIFY(!io.isEnableForAmbiance());
    QVERIFY(io.isHiddenScreen());
    QVERIFY(io.getConditionMap().isEmpty());
    QCOMPARE(io.getIoName(), QString());

    QCOMPARE(io.getCurrent(), quint16(0));
    QCOMPARE(io.getVoltage(), quint8(0));
    QCOMPARE(io.getConsumption(), quint8(0));
    QCOMPARE(io.getTemperature(), quint8(0));
    QCOMPARE(io.getMaxCurrent(), quint16(0));
    QCOMPARE(io.getNominalVoltage(), quint8(0));
    QCOMPARE(io.getNominalPower(), quint8(0));
    QCOMPARE(io.getAlarmCode(), 160);
    QVERIFY(!io.isInitialStatusReceived());
    QCOMPARE(io.getLabelStatus(), NoStatusLabel);
    QVERIFY(!io.getIconStatus());
}

void TestMyPowerSupplyIo::setStatus_data()
{
    // The before reports are applied first and their results dropped; reported is the expected
    // return value for incoming alone.
    QTest::addColumn<QList<StatusMyPowerSupplyIo>>("before");
    QTest::addColumn<StatusMyPowerSupplyIo>("incoming");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("icon");

    const QList<StatusMyPowerSupplyIo> none;
    const QList<StatusMyPowerSupplyIo> measured{Measures};
    const QString measuredLabel = label(35, "16.1", 41);

    QTest::newRow("measures first") << none << Measures << true << measuredLabel << false;
    // All values equal the initial zeros, yet the report counts, because the first measured report
    // also marks the status as received.
    QTest::newRow("zero measures first") << none << report(StatusMyPowerSupplyIo::UpdateAllMeasures) << true << label(0, "0.0", 0)
                                         << false;
    QTest::newRow("same measures") << measured << Measures << false << measuredLabel << false;
    QTest::newRow("only the temperature changed")
        << measured << report(StatusMyPowerSupplyIo::UpdateAllMeasures, 120, 161, 42, 35) << true << label(35, "16.1", 42) << false;
    // The label stays the same but the change is still reported, so the decision must compare the
    // values and not just the text.
    QTest::newRow("only the current changed")
        << measured << report(StatusMyPowerSupplyIo::UpdateAllMeasures, 121, 161, 41, 35) << true << measuredLabel << false;

    // One measured value is enough to replace all the dashes; the values not yet received show as
    // 0.
    QTest::newRow("current alone first") << none << report(StatusMyPowerSupplyIo::UpdateCurrent, 0) << true << label(0, "0.0", 0)
                                         << false;
    QTest::newRow("same current") << measured << report(StatusMyPowerSupplyIo::UpdateCurrent, 120) << false << measuredLabel << false;
    QTest::newRow("new current") << measured << report(StatusMyPowerSupplyIo::UpdateCurrent, 7) << true << measuredLabel << false;
    QTest::newRow("new temperature") << measured << report(StatusMyPowerSupplyIo::UpdateTemperature, 0, 0, 50) << true
                                     << label(35, "16.1", 50) << false;
    QTest::newRow("same temperature") << measured << report(StatusMyPowerSupplyIo::UpdateTemperature, 0, 0, 41) << false
                                      << measuredLabel << false;
    QTest::newRow("new voltage") << measured << report(StatusMyPowerSupplyIo::UpdateVoltage, 0, 240) << true << label(35, "24.0", 41)
                                 << false;
    QTest::newRow("same voltage") << measured << report(StatusMyPowerSupplyIo::UpdateVoltage, 0, 161) << false << measuredLabel
                                  << false;
    // The same holds for each single-value type: only its own field is compared and taken, so the
    // zeros in the other fields do not disturb 16.1 V and 41 degrees.
    QTest::newRow("new load") << measured << report(StatusMyPowerSupplyIo::UpdateLoad, 0, 0, 0, 99) << true << label(99, "16.1", 41)
                              << false;
    QTest::newRow("same load") << measured << report(StatusMyPowerSupplyIo::UpdateLoad, 0, 0, 0, 35) << false << measuredLabel
                               << false;

    // Nominal values are no status of their own.
    QTest::newRow("nominal values first") << none << report(StatusMyPowerSupplyIo::UpdateNominal, 500, 240, 0, 100) << false
                                          << NoStatusLabel << false;
    QTest::newRow("nominal values later") << measured << report(StatusMyPowerSupplyIo::UpdateNominal, 500, 240, 0, 100) << false
                                          << measuredLabel << false;

    // The alarm shows only through the icon, so an icon change is reported.
    QTest::newRow("alarm raised") << none << report(StatusMyPowerSupplyIo::UpdateAlarmCode, 0, 0, 0, 0, 161) << true
                                  << NoStatusLabel << true;
    QTest::newRow("alarm raised after measures")
        << measured << report(StatusMyPowerSupplyIo::UpdateAlarmCode, 0, 0, 0, 0, 164) << true << measuredLabel << true;
    // Going from 161 to 162 leaves the icon on, so nothing is reported, although the code differs.
    QTest::newRow("another alarm code") << QList<StatusMyPowerSupplyIo>{report(StatusMyPowerSupplyIo::UpdateAlarmCode, 0, 0, 0, 0, 161)}
                                        << report(StatusMyPowerSupplyIo::UpdateAlarmCode, 0, 0, 0, 0, 162) << false << NoStatusLabel
                                        << true;
    // Clearing the alarm turns the icon off and is reported. The label keeps its dashes
    // throughout, since an alarm does not count as a measured status.
    QTest::newRow("alarm cleared") << QList<StatusMyPowerSupplyIo>{report(StatusMyPowerSupplyIo::UpdateAlarmCode, 0, 0, 0, 0, 161)}
                                   << report(StatusMyPowerSupplyIo::UpdateAlarmCode) << true << NoStatusLabel << false;
    QTest::newRow("still no alarm") << none << report(StatusMyPowerSupplyIo::UpdateAlarmCode) << false << NoStatusLabel << false;

    // These two types carry values and an alarm code in every field, and none of them may be
    // taken.
    QTest::newRow("kind 0") << none << report(StatusMyPowerSupplyIo::UpdateNone, 1, 2, 3, 4, 161) << false << NoStatusLabel << false;
    QTest::newRow("kind 8") << measured << report(8, 1, 2, 3, 4, 161) << false << measuredLabel << false;
}

void TestMyPowerSupplyIo::setStatus()
{
    QFETCH(QList<StatusMyPowerSupplyIo>, before);
    QFETCH(StatusMyPowerSupplyIo, incoming);
    QFETCH(bool, reported);
    // This local hides the label() helper for the rest of the function.
    QFETCH(QString, label);
    QFETCH(bool, icon);

    MyPowerSupplyIo io(nullptr, 0);
    for (const StatusMyPowerSupplyIo& status : before)
        io.setStatus(status);
    QCOMPARE(io.setStatus(incoming), reported);
    QCOMPARE(io.getLabelStatus(), label);
    QCOMPARE(io.getIconStatus(), icon);
}

void TestMyPowerSupplyIo::valuesTakenByKind()
{
    MyPowerSupplyIo io(nullptr, 0);
    // A nominal report reuses the ordinary fields: current 500 becomes the maximum current,
    // voltage 240 the nominal voltage and load 100 the nominal power. The live current stays 0 and
    // the temperature of 77 is ignored.
    io.setStatus(report(StatusMyPowerSupplyIo::UpdateNominal, 500, 240, 77, 100));
    QCOMPARE(io.getMaxCurrent(), quint16(500));
    QCOMPARE(io.getNominalVoltage(), quint8(240));
    QCOMPARE(io.getNominalPower(), quint8(100));
    QCOMPARE(io.getCurrent(), quint16(0));
    QCOMPARE(io.getTemperature(), quint8(0));
    QVERIFY(!io.isInitialStatusReceived());

    io.setStatus(Measures);
    QCOMPARE(io.getCurrent(), quint16(120));
    QCOMPARE(io.getVoltage(), quint8(161));
    QCOMPARE(io.getTemperature(), quint8(41));
    QCOMPARE(io.getConsumption(), quint8(35));
    // The measured current of 120 must not overwrite the maximum of 500 taken earlier.
    QCOMPARE(io.getMaxCurrent(), quint16(500));

    // A single-value report takes only its own field.
    io.setStatus(report(StatusMyPowerSupplyIo::UpdateVoltage, 9, 230, 9, 9, 163));
    QCOMPARE(io.getVoltage(), quint8(230));
    QCOMPARE(io.getCurrent(), quint16(120));
    QCOMPARE(io.getTemperature(), quint8(41));
    QCOMPARE(io.getConsumption(), quint8(35));
    QCOMPARE(io.getAlarmCode(), 160);

    // The reverse case: an alarm report takes the code 163 and leaves the measured values alone,
    // although its other fields all hold 9.
    io.setStatus(report(StatusMyPowerSupplyIo::UpdateAlarmCode, 9, 9, 9, 9, 163));
    QCOMPARE(io.getAlarmCode(), 163);
    QCOMPARE(io.getCurrent(), quint16(120));
    QCOMPARE(io.getVoltage(), quint8(230));
}

void TestMyPowerSupplyIo::resetKeepsTemperatureNominalsAndAlarm()
{
    MyPowerSupplyIo io(nullptr, 0);
    io.setStatus(report(StatusMyPowerSupplyIo::UpdateNominal, 500, 240, 0, 100));
    io.setStatus(Measures);
    io.setStatus(report(StatusMyPowerSupplyIo::UpdateAlarmCode, 0, 0, 0, 0, 161));

    // The reset clears current, voltage and load and forgets that a status was received.
    // Temperature, nominal values and alarm stay, so the icon is still on, while the label goes
    // back to dashes despite the temperature of 41 still being held.
    io.resetStatus();
    QVERIFY(!io.isInitialStatusReceived());
    QCOMPARE(io.getLabelStatus(), NoStatusLabel);
    QCOMPARE(io.getCurrent(), quint16(0));
    QCOMPARE(io.getVoltage(), quint8(0));
    QCOMPARE(io.getConsumption(), quint8(0));
    QCOMPARE(io.getTemperature(), quint8(41));
    QCOMPARE(io.getMaxCurrent(), quint16(500));
    QCOMPARE(io.getNominalVoltage(), quint8(240));
    QCOMPARE(io.getNominalPower(), quint8(100));
    QCOMPARE(io.getAlarmCode(), 161);
    QVERIFY(io.getIconStatus());

    // The first report after the reset counts again, even with equal values.
    QVERIFY(io.setStatus(Measures));
    // With the status received again, the same values are no longer news.
    QVERIFY(!io.setStatus(Measures));
    io.resetStatus();
    // The temperature survived the reset as 41, so this report changes no value; it counts only
    // because it is the first since the reset.
    QVERIFY(io.setStatus(report(StatusMyPowerSupplyIo::UpdateTemperature, 0, 0, 41)));
}

void TestMyPowerSupplyIo::voltageLabel_data()
{
    QTest::addColumn<int>("voltage");
    QTest::addColumn<QString>("text");

    // The text keeps one decimal even for whole or small values: 0 gives 0.0 and 5 gives 0.5. 255
    // is the largest value a quint8 can hold.
    QTest::newRow("0") << 0 << "0.0";
    QTest::newRow("5") << 5 << "0.5";
    QTest::newRow("245") << 245 << "24.5";
    QTest::newRow("255") << 255 << "25.5";
}

void TestMyPowerSupplyIo::voltageLabel()
{
    QFETCH(int, voltage);
    QFETCH(QString, text);

    MyPowerSupplyIo io(nullptr, 0);
    io.setStatus(report(StatusMyPowerSupplyIo::UpdateAllMeasures, 0, quint8(voltage), 255, 100));
    QCOMPARE(io.getLabelStatus(), label(100, qPrintable(text), 255));
}

void TestMyPowerSupplyIo::conditionsNeverApply()
{
    MyPowerSupplyIo io(nullptr, 0);
    io.setStatus(Measures);
    // Walks the actions by number, both ends included, so it relies on the enumerators being
    // consecutive. An action numbered after CondActRegulModeIsNot would not be covered.
    for (int action = MyCondition::CondActNone; action <= MyCondition::CondActRegulModeIsNot; ++action) {
        // 35 is the load in Measures and \x23 is the same number as a byte, so even a value that
        // equals the live one must not match.
        for (const QVariant& value : {QVariant(0), QVariant(35), QVariant(QByteArray(10, '\x23'))})
            QCOMPARE(io.isStatusMatches(MyCondition::EnumConditionAction(action), value),
                     MyCondition::CondNotApplicable);
    }
}

void TestMyPowerSupplyIo::paramRecord()
{
    MyPowerSupplyIo io(nullptr, 0);
    // Live values never reach the record.
    io.setStatus(report(StatusMyPowerSupplyIo::UpdateNominal, 500, 240, 0, 100));
    io.setStatus(Measures);
    io.setStatus(report(StatusMyPowerSupplyIo::UpdateAlarmCode, 0, 0, 0, 0, 161));
    QCOMPARE(writeParamsMyPowerSupplyIo(io), GoldenParams);

    // The dynamic flag is off in GoldenParams, so switching it on gives a record that a new object
    // can only reproduce by really reading it.
    MyPowerSupplyIo dynamicIo(nullptr, 0);
    dynamicIo.setIsDynamicIo(true);
    const QByteArray record = writeParamsMyPowerSupplyIo(dynamicIo);
    MyPowerSupplyIo copy(nullptr, 0);
    qint64 consumed = 0;
    QCOMPARE(readParamsMyPowerSupplyIo(copy, record, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(record.size()));
    QVERIFY(copy.isDynamicIo());
    QCOMPARE(writeParamsMyPowerSupplyIo(copy), record);
}

void TestMyPowerSupplyIo::paramRecordBadVersions()
{
    // Own version, base version, voice-control record, image length, then the dynamic byte.
    QByteArray dynamicRecord = GoldenParams;
    // The offset adds up to 22, the byte that holds the dynamic flag. It must move if a field
    // before it changes size.
    dynamicRecord[4 + 4 + 10 + 4] = '\x01';

    MyPowerSupplyIo io(nullptr, 0);
    // The name is quoted in the warnings expected below.
    io.setIoName(QStringLiteral("XHAVI 1"));
    qint64 consumed = 0;
    for (const QByteArray& version : {QByteArray::fromHex("00000002"), QByteArray::fromHex("00000000")}) {
        // The version is big-endian, so its last byte holds the whole number for values this
        // small.
        const int number = version.at(3);
        const QString message =
            QStringLiteral("Version %1 of MyPowerSupplyIo \"XHAVI 1\" parameters not handled !!").arg(number);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        QCOMPARE(readParamsMyPowerSupplyIo(io, version + dynamicRecord.mid(4), &consumed),
                                                                           QDataStream::ReadCorruptData);
        // Only the four version bytes are read. The rest of the record has the dynamic flag set,
        // so a load that carried on would show in the next check.
        QCOMPARE(consumed, qint64(4));
        QVERIFY(!io.isDynamicIo());
    }

    QTest::ignoreMessage(QtWarningMsg, "Unable to extract version of MyPowerSupplyIo \"XHAVI 1\" parameters !!");
    // Three bytes are one short of a version number, so the stream itself reports the end and the
    // warning is a different one.
    QCOMPARE(readParamsMyPowerSupplyIo(io, QByteArray::fromHex("000000"), &consumed), QDataStream::ReadPastEnd);
    QVERIFY(!io.isDynamicIo());

    // The right version with the dynamic byte set does change the object.
    QCOMPARE(readParamsMyPowerSupplyIo(io, dynamicRecord, &consumed), QDataStream::Ok);
    QVERIFY(io.isDynamicIo());
}

AMBERVAULT_TEST_APPLESS(TestMyPowerSupplyIo)
#include "tst_mypowersupplyio.moc"
