#include "core/status/mytempiostatus.h"

#include "core/status/mystatusdata.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

using Flag = MyTempIoStatus::UpdateTempType;

// Every field present and away from its default.
MyTempIoStatus full()
{
    MyTempIoStatus status;
    status.setRawTemp(20.5f);
    status.setFinalTemp(21.0f);
    status.setCurrentHeatSp(20.0f);
    status.setCurrentCoolSp(25.0f);
    status.setProfileHeatSp(19.5f);
    status.setProfileCoolSp(24.5f);
    status.setModeRegul(MyZvEnum::ModeMix);
    status.setModeTemp(MyZvEnum::ModeComfort);
    return status;
}

MyTempIoStatus withFinal(float value)
{
    MyTempIoStatus status;
    status.setFinalTemp(value);
    return status;
}

// A version 1 record: flags, six temperatures, regulation and temperature mode.
QByteArray record(qint16 flags, const QList<double>& temperatures, quint8 modeRegul, quint8 modeTemp)
{
    return TestStreams::written([&](QDataStream& out) {
        out << qint32(1) << flags;
        for (double temperature : temperatures)
            out << temperature;
        out << modeRegul << modeTemp;
    });
}

struct Reader
{
    explicit Reader(const QByteArray& bytes)
        : data(bytes)
        , in(&data, QIODevice::ReadOnly)
    {
        in.setVersion(QDataStream::Qt_5_15);
    }
    QByteArray data;
    QDataStream in;
};

} // namespace

class TestMyTempIoStatus : public QObject
{
    Q_OBJECT

private slots:
    void emptyState();
    void settersMarkTheirField_data();
    void settersMarkTheirField();
    void comparison_data();
    void comparison();
    void pointerForms();
    void variantMadeBeforeRegistrationStillStreams();
    void goldenBytes();
    void readAppliesOnlyPresentTemperaturesAndBothModes();
    void unknownModeIsKept_data();
    void unknownModeIsKept();
    void writtenRecordReadsBack_data();
    void writtenRecordReadsBack();
    void unknownVersionChangesNothing();
    void shortRecordChangesNothing_data();
    void shortRecordChangesNothing();
    void pushCarriesTheRecord_data();
    void pushCarriesTheRecord();
};

void TestMyTempIoStatus::emptyState()
{
    MyTempIoStatus status = full();
    status.clear();
    for (const MyTempIoStatus& empty : {status, MyTempIoStatus()}) {
        QCOMPARE(empty.getUsedData(), MyTempIoStatus::UpdateTempTypes());
        QCOMPARE(empty.getRawTemp(), 0.0f);
        QCOMPARE(empty.getFinalTemp(), 0.0f);
        QCOMPARE(empty.getCurrentHeatSp(), 0.0f);
        QCOMPARE(empty.getCurrentCoolSp(), 0.0f);
        QCOMPARE(empty.getProfileHeatSp(), 0.0f);
        QCOMPARE(empty.getProfileCoolSp(), 0.0f);
        QCOMPARE(empty.getModeRegul(), MyZvEnum::ModeRegulUnkown);
        QCOMPARE(empty.getModeTemp(), MyZvEnum::ModeTempUnknown);
    }
    QCOMPARE(MyTempIoStatus::metatypeName(), "MyTempIoStatus");
}

void TestMyTempIoStatus::settersMarkTheirField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("flag");
    QTest::newRow("raw") << 0 << 1;
    QTest::newRow("final") << 1 << 2;
    QTest::newRow("temperature mode") << 2 << 4;
    QTest::newRow("regulation mode") << 3 << 8;
    QTest::newRow("current heating") << 4 << 16;
    QTest::newRow("current cooling") << 5 << 32;
    QTest::newRow("profile heating") << 6 << 64;
    QTest::newRow("profile cooling") << 7 << 128;
}

void TestMyTempIoStatus::settersMarkTheirField()
{
    QFETCH(int, field);
    QFETCH(int, flag);
    MyTempIoStatus status;
    status.setUsedData(Flag::UpdateTempAll);
    status.setUsedData(MyTempIoStatus::UpdateTempTypes());
    switch (field) {
    case 0: status.setRawTemp(1.0f); QCOMPARE(status.getRawTemp(), 1.0f); break;
    case 1: status.setFinalTemp(1.0f); QCOMPARE(status.getFinalTemp(), 1.0f); break;
    case 2: status.setModeTemp(MyZvEnum::ModeFrost); QCOMPARE(status.getModeTemp(), MyZvEnum::ModeFrost); break;
    case 3: status.setModeRegul(MyZvEnum::ModeCool); QCOMPARE(status.getModeRegul(), MyZvEnum::ModeCool); break;
    case 4: status.setCurrentHeatSp(1.0f); QCOMPARE(status.getCurrentHeatSp(), 1.0f); break;
    case 5: status.setCurrentCoolSp(1.0f); QCOMPARE(status.getCurrentCoolSp(), 1.0f); break;
    case 6: status.setProfileHeatSp(1.0f); QCOMPARE(status.getProfileHeatSp(), 1.0f); break;
    case 7: status.setProfileCoolSp(1.0f); QCOMPARE(status.getProfileCoolSp(), 1.0f); break;
    }
    QCOMPARE(int(status.getUsedData()), flag);
}

void TestMyTempIoStatus::comparison_data()
{
    QTest::addColumn<MyTempIoStatus>("a");
    QTest::addColumn<MyTempIoStatus>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("within 0.1") << withFinal(20.0f) << withFinal(20.05f) << true;
    QTest::newRow("beyond 0.1") << withFinal(20.0f) << withFinal(20.2f) << false;

    QTest::newRow("same values, other flags") << withFinal(20.0f) << [] {
        MyTempIoStatus s = withFinal(20.0f);
        s.setRawTemp(0.0f);
        return s;
    }() << false;

    MyTempIoStatus absentDiffers = withFinal(20.0f);
    absentDiffers.setUsedData(Flag::UpdateTempValue);
    MyTempIoStatus other = absentDiffers;
    other.setCurrentHeatSp(30.0f);
    other.setUsedData(Flag::UpdateTempValue);
    QTest::newRow("absent field ignored") << absentDiffers << other << true;

    MyTempIoStatus modes = full();
    MyTempIoStatus regul = modes;
    regul.setModeRegul(MyZvEnum::ModeHeat);
    QTest::newRow("regulation mode") << modes << regul << false;
    MyTempIoStatus temp = modes;
    temp.setModeTemp(MyZvEnum::ModeAuto);
    QTest::newRow("temperature mode") << modes << temp << false;

    MyTempIoStatus hidden = modes;
    hidden.setUsedData(Flag::UpdateTempValue);
    MyTempIoStatus hiddenOther = temp;
    hiddenOther.setModeRegul(MyZvEnum::ModeOff);
    hiddenOther.setUsedData(Flag::UpdateTempValue);
    QTest::newRow("modes without flags ignored") << hidden << hiddenOther << true;
    QTest::newRow("full copy") << full() << full() << true;
}

void TestMyTempIoStatus::comparison()
{
    QFETCH(MyTempIoStatus, a);
    QFETCH(MyTempIoStatus, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
}

void TestMyTempIoStatus::pointerForms()
{
    TestRecords::checkPointerForms(full());
}

void TestMyTempIoStatus::variantMadeBeforeRegistrationStillStreams()
{
    TestRecords::checkStreamsWhenNameKnownEarly(full(), "MyTempIoStatus");
}

void TestMyTempIoStatus::goldenBytes()
{
    MyTempIoStatus status;
    status.setFinalTemp(21.5f);
    status.setCurrentHeatSp(20.0f);
    status.setModeRegul(MyZvEnum::ModeHeat);
    status.setModeTemp(MyZvEnum::ModeAuto);
    const QByteArray expected = QByteArray::fromHex("00000001"
                                                    "001e"
                                                    "0000000000000000"
                                                    "4035800000000000"
                                                    "4034000000000000"
                                                    "0000000000000000"
                                                    "0000000000000000"
                                                    "0000000000000000"
                                                    "01"
                                                    "02");
    QCOMPARE(TestStreams::streamed(status).toHex(), expected.toHex());

    Reader reader(expected);
    MyTempIoStatus back;
    reader.in >> back;
    QCOMPARE(reader.in.status(), QDataStream::Ok);
    QVERIFY(back == status);
    QCOMPARE(back.getFinalTemp(), 21.5f);
    QCOMPARE(back.getCurrentHeatSp(), 20.0f);
    QVERIFY(reader.in.atEnd());
}

void TestMyTempIoStatus::readAppliesOnlyPresentTemperaturesAndBothModes()
{
    Reader reader(record(Flag::UpdateTempValue, {1.0, 21.0, 3.0, 4.0, 5.0, 6.0}, 1, 5));
    MyTempIoStatus status;
    reader.in >> status;
    QCOMPARE(reader.in.status(), QDataStream::Ok);
    QCOMPARE(int(status.getUsedData()), 14);
    QCOMPARE(status.getFinalTemp(), 21.0f);
    QCOMPARE(status.getRawTemp(), 0.0f);
    QCOMPARE(status.getCurrentHeatSp(), 0.0f);
    QCOMPARE(status.getModeRegul(), MyZvEnum::ModeHeat);
    QCOMPARE(status.getModeTemp(), MyZvEnum::ModeComfort);

    // The read flags add to those the record had.
    MyTempIoStatus previous;
    previous.setProfileCoolSp(24.0f);
    Reader again(record(Flag::UpdateTempRaw | Flag::UpdateTempHeatSp, {18.0, 0, 19.0, 0, 0, 0}, 0, 6));
    again.in >> previous;
    QCOMPARE(int(previous.getUsedData()), 1 | 4 | 8 | 16 | 128);
    QCOMPARE(previous.getRawTemp(), 18.0f);
    QCOMPARE(previous.getCurrentHeatSp(), 19.0f);
    QCOMPARE(previous.getProfileCoolSp(), 24.0f);
}

void TestMyTempIoStatus::unknownModeIsKept_data()
{
    QTest::addColumn<quint8>("modeRegul");
    QTest::addColumn<quint8>("modeTemp");
    QTest::newRow("regulation 8") << quint8(8) << quint8(2);
    QTest::newRow("regulation 255") << quint8(255) << quint8(2);
    QTest::newRow("temperature 3") << quint8(1) << quint8(3);
    QTest::newRow("temperature 4") << quint8(1) << quint8(4);
    QTest::newRow("regulation never set, temperature 3") << quint8(MyZvEnum::ModeRegulUnkown) << quint8(3);
}

void TestMyTempIoStatus::unknownModeIsKept()
{
    QFETCH(quint8, modeRegul);
    QFETCH(quint8, modeTemp);
    MyTempIoStatus status;
    status.setModeRegul(MyZvEnum::ModeCool);
    Reader reader(record(Flag::UpdateTempValue, {0, 22.0, 0, 0, 0, 0}, modeRegul, modeTemp));
    reader.in >> status;
    // A mode a newer master names is kept as it came.
    QCOMPARE(reader.in.status(), QDataStream::Ok);
    QCOMPARE(status.getFinalTemp(), 22.0f);
    // The unknown regulation mode, without its flag, leaves the mode as it was.
    const bool regulNeverSet = modeRegul == quint8(MyZvEnum::ModeRegulUnkown);
    QCOMPARE(int(status.getModeRegul()), regulNeverSet ? int(MyZvEnum::ModeCool) : int(modeRegul));
    QCOMPARE(int(status.getModeTemp()), int(modeTemp));
}

void TestMyTempIoStatus::writtenRecordReadsBack_data()
{
    QTest::addColumn<MyTempIoStatus>("written");
    MyTempIoStatus unset;
    unset.setFinalTemp(21.5f);
    QTest::newRow("empty") << MyTempIoStatus();
    QTest::newRow("temperature, modes never set") << unset;
    MyTempIoStatus regulUnknown = unset;
    regulUnknown.setModeRegul(MyZvEnum::ModeRegulUnkown);
    regulUnknown.setModeTemp(MyZvEnum::ModeFrost);
    QTest::newRow("regulation set unknown") << regulUnknown;
    MyTempIoStatus tempUnknown = unset;
    tempUnknown.setModeRegul(MyZvEnum::ModeCool);
    tempUnknown.setModeTemp(MyZvEnum::ModeTempUnknown);
    QTest::newRow("temperature mode set unknown") << tempUnknown;
    MyTempIoStatus onlyRegul = unset;
    onlyRegul.setModeRegul(MyZvEnum::ModeDry);
    QTest::newRow("regulation only") << onlyRegul;
    QTest::newRow("every field") << full();
}

// What the writer writes, a fresh record reads back: the same flags, values and modes.
void TestMyTempIoStatus::writtenRecordReadsBack()
{
    QFETCH(MyTempIoStatus, written);
    Reader reader(TestStreams::streamed(written));
    MyTempIoStatus back;
    reader.in >> back;
    QCOMPARE(reader.in.status(), QDataStream::Ok);
    QVERIFY(reader.in.atEnd());
    QCOMPARE(int(back.getUsedData()), int(written.getUsedData()));
    QCOMPARE(back.getModeRegul(), written.getModeRegul());
    QCOMPARE(back.getModeTemp(), written.getModeTemp());
    QCOMPARE(back.getFinalTemp(), written.getFinalTemp());
    QVERIFY(back == written);
}

void TestMyTempIoStatus::unknownVersionChangesNothing()
{
    const MyTempIoStatus before = full();
    MyTempIoStatus status = before;
    Reader reader(TestStreams::written([](QDataStream& out) { out << qint32(7) << qint16(2) << 30.0; }));
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyTempIoStatus not handled 7");
    reader.in >> status;
    QCOMPARE(reader.in.status(), QDataStream::ReadCorruptData);
    QVERIFY(status == before);
    QCOMPARE(status.getFinalTemp(), before.getFinalTemp());
}

void TestMyTempIoStatus::shortRecordChangesNothing_data()
{
    QTest::addColumn<int>("length");
    const int size = record(0, {0, 0, 0, 0, 0, 0}, 1, 2).size();
    QTest::newRow("version only") << 4;
    QTest::newRow("within the temperatures") << 30;
    QTest::newRow("without the modes") << size - 2;
    QTest::newRow("one byte short") << size - 1;
}

void TestMyTempIoStatus::shortRecordChangesNothing()
{
    QFETCH(int, length);
    const QByteArray bytes = record(Flag::UpdateTempAll, {1, 2, 3, 4, 5, 6}, 1, 2).left(length);
    MyTempIoStatus status = full();
    Reader reader(bytes);
    reader.in >> status;
    QCOMPARE(reader.in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(status.getRawTemp(), full().getRawTemp());
    QCOMPARE(status.getFinalTemp(), full().getFinalTemp());
    QCOMPARE(status.getModeRegul(), full().getModeRegul());
    QCOMPARE(status.getUsedData(), full().getUsedData());
}

void TestMyTempIoStatus::pushCarriesTheRecord_data()
{
    QTest::addColumn<quint8>("modeRegul");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("valid modes") << quint8(MyZvEnum::ModeMix) << true;
    QTest::newRow("regulation mode unknown") << quint8(MyZvEnum::ModeRegulUnkown) << true;
    QTest::newRow("regulation mode 8, kept") << quint8(8) << true;
}

void TestMyTempIoStatus::pushCarriesTheRecord()
{
    QFETCH(quint8, modeRegul);
    QFETCH(bool, delivered);
    MyStatusData::registerMetaType();
    MyTempIoStatus::registerMetaType();

    MyStatusData push;
    push.setType(QBaseIoDefs::TypeTempIo);
    push.appendStatusItem(qMakePair(0, QVariant::fromValue(full())));
    QByteArray bytes = TestStreams::streamed(push);

    // The regulation mode is the second last byte of the record.
    const QByteArray recordBytes = TestStreams::streamed(full());
    const int at = bytes.indexOf(recordBytes);
    QVERIFY(at > 0);
    bytes[at + recordBytes.size() - 2] = char(modeRegul);

    const MyStatusData read(bytes);
    QCOMPARE(read.getIoStatusList().size(), delivered ? 1 : 0);
    if (delivered) {
        const QVariant value = read.getIoStatusList().first().second;
        QCOMPARE(QByteArray(value.typeName()), QByteArray("MyTempIoStatus"));
        const MyTempIoStatus pushed = value.value<MyTempIoStatus>();
        QCOMPARE(pushed.getModeRegul(), MyZvEnum::ModeRegulation(modeRegul));
        QCOMPARE(pushed.getFinalTemp(), full().getFinalTemp());
        QCOMPARE(pushed.getUsedData(), full().getUsedData());
    }
}

AMBERVAULT_TEST_APPLESS(TestMyTempIoStatus)
#include "tst_mytempiostatus.moc"
