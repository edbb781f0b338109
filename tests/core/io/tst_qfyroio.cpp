/*
 * Checks an infrared emitter I/O, QFyroIo, through its public calls: the ordered list of code ids
 * it holds, its defaults and reset, its answer to conditions, and its two storage forms.
 * Parameters are written to and read back from a byte stream, and the master record is filled into
 * a raw TIn struct and loaded into a second object. The tests compare exact bytes, so a change of
 * layout, version or byte order shows up as a failure. The code list is kept outside both forms,
 * and several tests add an id just to prove that it neither leaks into them nor gets lost.
 */
#include "core/io/qfyroio.h"
#include "core/modules/qbasemodule.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QBuffer>
#include <QtTest>

#include <cstring>

namespace {

// Minimal module to hang an I/O on. Only the type, serial and local address carry meaning; the
// overrides answer with empty, zero or null values, and updateStatus hands back its argument. The
// type is repeated in the top byte of the full serial, so serial 5 becomes 0x01000005.
class TestModuleQFyroIo : public QBaseModule
{
public:
    TestModuleQFyroIo(quint32 serial, quint16 localAdr)
        : QBaseModule(QBaseModuleDefs::ModuleType(1), (1u << 24) | serial, QVersionNumber(1, 0))
    {
        setLocalAdr(localAdr);
    }

    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
    int getNumberOfIo() const override { return 0; }
    int getNumberOfIo(const QBaseIoDefs::TypeIo&) const override { return 0; }
    QBaseIo* getIo(int) const override { return nullptr; }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo&, int) const override { return nullptr; }
    int getIoTypeIndex(const QBaseIo*) const override { return 0; }
};

// Stands for a clear of the list inside a sequence of ids to add.
constexpr int Clear = -1000;

QByteArray writeParamsQFyroIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); });
}

// Feeds the bytes to the I/O through a stream with a fixed version, so the decoding does not
// depend on the default of the Qt in use. The caller may pass consumed to learn how far reading
// went, which tells a refusal right after the version from one further on. The stream status is
// the only error result.
QDataStream::Status readParamsQFyroIo(QBaseIo& io, const QByteArray& bytes, qint64* consumed = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    if (consumed)
        *consumed = buffer.pos();
    return in.status();
}

// Walks the list by offset, so comparing the result checks the order of the codes as well as their
// presence.
QList<int> idsOf(const QFyroIo& io)
{
    QList<int> ids;
    for (int offset = 0; offset < io.getIrCodeItemsCount(); ++offset)
        ids.append(io.getItemIdByOffset(offset));
    return ids;
}

// Version 4 base block of a dynamic I/O with default voice control and no image.
const QByteArray DynamicBaseBlockQFyroIo = QByteArray::fromHex("00000004"
                                                        "00000001" "00" "00" "ffffffff"
                                                        "00000000"
                                                        "01"
                                                        "00000000"
                                                        "00000000");

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. Because the Q_OBJECT class lives in a .cpp file, the
// generated .moc file has to be included at the end.
class TestQFyroIo : public QObject
{
    Q_OBJECT

private slots:
    void constructorDefaults();
    void codeList_data();
    void codeList();
    void offsetOutsideList_data();
    void offsetOutsideList();
    void resetKeepsCodes();
    void conditionsNeverApply_data();
    void conditionsNeverApply();
    void paramBlockBytes();
    void paramBlockRoundTrip();
    void paramBlockRefused_data();
    void paramBlockRefused();
    void masterRecordBytes();
};

void TestQFyroIo::constructorDefaults()
{
    TestModuleQFyroIo module(5, 0x0010);
    QFyroIo io(&module, 2);
    QCOMPARE(io.getQBaseIoType(), QBaseIoDefs::TypeFyroIo);
    QCOMPARE(int(io.getIoNum()), 2);
    // No flag of its own: the base's defaults.
    QVERIFY(io.isEnableForScreen());
    QVERIFY(io.isEnableForMemo());
    QVERIFY(io.isEnableForRestore());
    QVERIFY(io.isEnableForSimulation());
    QVERIFY(io.isEnableForCondition());
    QVERIFY(io.isEnableForAmbiance());
    QVERIFY(!io.isHiddenScreen());
    QVERIFY(io.getConditionMap().isEmpty());
    QVERIFY(io.getIoName().isEmpty());
    QCOMPARE(io.getIrCodeItemsCount(), 0);
    QCOMPARE(io.getLabelStatus(), QString());
    QVERIFY(!io.getIconStatus());
}

void TestQFyroIo::codeList_data()
{
    QTest::addColumn<QList<int>>("added");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("in order of adding") << QList<int>{12, 3, 40} << QList<int>{12, 3, 40};
    QTest::newRow("same id twice kept once") << QList<int>{7, 7} << QList<int>{7};
    // The second 5 adds nothing and moves nothing, so 11 lands at offset 2, not 3.
    QTest::newRow("repeat keeps its offset") << QList<int>{5, 9, 5, 11} << QList<int>{5, 9, 11};
    // Ids are not limited to positive numbers: 0 and -4 are stored like others, and the repeated 0
    // is dropped.
    QTest::newRow("zero and negative ids") << QList<int>{0, -4, 0} << QList<int>{0, -4};
    // Clearing also forgets which ids were seen: 3 and 1 are accepted again and take offsets 0 and
    // 1 in their new order.
    QTest::newRow("cleared then new order") << QList<int>{1, 2, 3, Clear, 3, 1} << QList<int>{3, 1};
    QTest::newRow("cleared only") << QList<int>{1, 2, Clear} << QList<int>{};
}

void TestQFyroIo::codeList()
{
    QFETCH(QList<int>, added);
    QFETCH(QList<int>, expected);

    QFyroIo io(nullptr, 1);
    // Clear is a marker, so a row cannot use -1000 as a real id.
    for (const int id : added) {
        if (id == Clear)
            io.clearIrList();
        else
            io.addIrcodeIo(id);
    }
    QCOMPARE(io.getIrCodeItemsCount(), expected.size());
    QCOMPARE(idsOf(io), expected);
}

void TestQFyroIo::offsetOutsideList_data()
{
    QTest::addColumn<int>("offset");

    QTest::newRow("negative") << -1;
    // The test holds two codes at offsets 0 and 1, so 2 is the first offset past the end.
    QTest::newRow("equal to the count") << 2;
    QTest::newRow("far past the end") << 1000;
}

void TestQFyroIo::offsetOutsideList()
{
    QFETCH(int, offset);

    QFyroIo io(nullptr, 1);
    // The same offset is tried on the empty list first and again with two codes stored; both must
    // give -1 instead of reading outside the list.
    QCOMPARE(io.getItemIdByOffset(offset), -1);
    io.addIrcodeIo(21);
    io.addIrcodeIo(22);
    QCOMPARE(io.getItemIdByOffset(offset), -1);
}

void TestQFyroIo::resetKeepsCodes()
{
    QFyroIo io(nullptr, 1);
    io.setIoName(QStringLiteral("Ir emitter 1"));
    io.addIrcodeIo(4);
    // Set beforehand so that resetStatus has a received status to clear; otherwise the check below
    // would pass without the reset doing anything.
    io.setInitialStatus(true);
    io.resetStatus();
    QVERIFY(!io.isInitialStatusReceived());
    QCOMPARE(idsOf(io), QList<int>{4});
    QCOMPARE(io.getLabelStatus(), QString());
    QVERIFY(!io.getIconStatus());
    QCOMPARE(io.getIoName(true), QStringLiteral("Ir emitter 1"));
}

void TestQFyroIo::conditionsNeverApply_data()
{
    QTest::addColumn<int>("kind");

    QTest::newRow("none") << 0;
    QTest::newRow("on") << 1;
    QTest::newRow("off") << 2;
    QTest::newRow("higher than") << 5;
    QTest::newRow("invalid") << 255;
}

void TestQFyroIo::conditionsNeverApply()
{
    QFETCH(int, kind);

    QFyroIo io(nullptr, 1);
    io.addIrcodeIo(1);
    // With a code stored and an initial status received, the refusal cannot be put down to an
    // empty or uninitialised emitter.
    io.setInitialStatus(true);
    QCOMPARE(io.isStatusMatches(MyCondition::EnumConditionAction(kind), QVariant(1)), MyCondition::CondNotApplicable);
}

void TestQFyroIo::paramBlockBytes()
{
    QFyroIo io(nullptr, 1);
    io.setIsDynamicIo(true);
    // The code list travels in the project's infrared tables, not here.
    io.addIrcodeIo(77);
    // The record is a four-byte big-endian version, here 1, followed directly by the base block.
    // Id 77 must leave no trace. Comparing as hex keeps a failure readable.
    QCOMPARE(writeParamsQFyroIo(io).toHex(), (QByteArray::fromHex("00000001") + DynamicBaseBlockQFyroIo).toHex());
}

void TestQFyroIo::paramBlockRoundTrip()
{
    QFyroIo source(nullptr, 1);
    source.setIsDynamicIo(true);
    source.setSubTypeIo(QBaseIoDefs::SubTypeReserved3);
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setVoiceAssistantType(MyZvEnum::VA_OUTLET);
    voice.setFriendlyName(QStringLiteral("TV"));
    source.setParamVoiceControl(voice);
    const QByteArray bytes = writeParamsQFyroIo(source);

    QFyroIo target(nullptr, 1);
    target.addIrcodeIo(3);
    qint64 consumed = 0;
    QCOMPARE(readParamsQFyroIo(target, bytes, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(bytes.size()));
    // Writing the target again compares the whole record at once, including values that have no
    // check of their own below.
    QCOMPARE(writeParamsQFyroIo(target), bytes);
    QCOMPARE(target.getSubTypeIo(), QBaseIoDefs::SubTypeReserved3);
    QCOMPARE(target.getParamVoiceControl().getFriendlyName(), QStringLiteral("TV"));
    // Reading the record leaves the code list alone.
    QCOMPARE(idsOf(target), QList<int>{3});
}

void TestQFyroIo::paramBlockRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");

    QTest::newRow("version 0") << QByteArray::fromHex("00000000") + DynamicBaseBlockQFyroIo
                               << "Version 0 of QFyroIo \"Ir emitter 2\" parameters not handled !!"
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 2") << QByteArray::fromHex("00000002") + DynamicBaseBlockQFyroIo
                               << "Version 2 of QFyroIo \"Ir emitter 2\" parameters not handled !!"
                               << int(QDataStream::ReadCorruptData);
    // The version is read as a signed 32-bit number, so ffffffff is reported as -1.
    QTest::newRow("negative version") << QByteArray::fromHex("ffffffff") + DynamicBaseBlockQFyroIo
                                      << "Version -1 of QFyroIo \"Ir emitter 2\" parameters not handled !!"
                                      << int(QDataStream::ReadCorruptData);
    // Three bytes cannot fill the four-byte version, so the stream itself reports the end of data
    // and a different warning is expected.
    QTest::newRow("version cut short") << QByteArray::fromHex("000000")
                                       << "Unable to extract version of QFyroIo \"Ir emitter 2\" parameters !!"
                                       << int(QDataStream::ReadPastEnd);
}

void TestQFyroIo::paramBlockRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, status);

    QFyroIo io(nullptr, 1);
    io.setIoName(QStringLiteral("Ir emitter 2"));
    io.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    const QByteArray before = writeParamsQFyroIo(io);

    // Has to be announced before the read. QtTest then swallows the warning, and fails the test if
    // it does not arrive.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    qint64 consumed = 0;
    QCOMPARE(int(readParamsQFyroIo(io, bytes, &consumed)), status);
    // A refused record stops after its version: 4 bytes are taken even though a base block
    // follows, or 3 in the short row.
    QCOMPARE(consumed, qint64(qMin(bytes.size(), 4)));
    // A refused read must leave the object as it was, including the subtype set above.
    QCOMPARE(writeParamsQFyroIo(io), before);
}

void TestQFyroIo::masterRecordBytes()
{
    TestModuleQFyroIo module(0x42, 0x0304);
    QFyroIo io(&module, 1);
    io.setIoName(QStringLiteral("Ir emitter 2"));
    io.setSimulation(true);
    io.setRestored(true);
    io.setConso(0x0150);
    io.addIrcodeIo(9);

    TIn record;
    // The filler makes untouched bytes visible. The expected array starts from the same 0xAA, so a
    // write outside the listed fields fails the comparison.
    std::memset(&record, 0xAA, sizeof(record));
    io.fillStructFromObject(&record, nullptr);
    const QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));

    // Simulated and restored, both allowed on an emitter; the code list is
    // not in this record.
    QByteArray expected(int(sizeof(TIn)), '\xAA');
    // The address 0x0304 is stored low byte first as 04 03, and the I/O number 1 as 01 00. In the
    // second byte, 0a carries the two flags set above.
    expected.replace(0, 6, QByteArray::fromHex("010a04030100"));
    expected.replace(12, 8, QByteArray(8, '\0'));
    expected.replace(30, 2, QByteArray::fromHex("5001"));
    // The name takes 12 characters plus a terminating zero, 13 bytes in all; what lies behind the
    // zero keeps its filler.
    expected.replace(36, 13, QByteArray("Ir emitter 2") + '\0');
    QCOMPARE(bytes.toHex(), expected.toHex());

    QFyroIo copy(&module, 1);
    QVERIFY(copy.setDataFromStruct(&record, nullptr));
    QCOMPARE(copy.getIoName(), QStringLiteral("Ir emitter 2"));
    QVERIFY(copy.isSimulation());
    QVERIFY(copy.isRestored());
    QCOMPARE(copy.getConso(), quint16(0x0150));
    // Id 9 was added to the source only, and loading the record brings no code into the copy.
    QCOMPARE(copy.getIrCodeItemsCount(), 0);
}

AMBERVAULT_TEST_APPLESS(TestQFyroIo)
#include "tst_qfyroio.moc"
