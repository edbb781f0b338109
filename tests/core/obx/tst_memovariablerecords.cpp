/*
 * Checks how fillTable turns memo and variable objects into fixed-size file records and how
 * fillObject reads them back. The byte-exact tests start from a block of 0xA5 and compare the
 * whole record with a hex image, which pins offsets, byte order and zeroed gaps together. The memo
 * round trip goes object, record, object; the variable one goes record, object, record, since
 * out-of-range values are corrected while loading. A null codec is accepted, and the names tested
 * that way are written one byte per character.
 */
#include "core/obx/myobxfiletablesfiller56.h"

#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "support/testmain.h"

#include <QTextCodec>
#include <QtTest>

#include <cstring>

namespace {

// Takes the record's raw memory, including padding if there is any, so a change of layout shows up
// in the comparison as much as a wrong value does.
template <typename Record>
QByteArray recordBytesFiller56(const Record& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
}

// A record of garbage, so a filler that leaves a byte unwritten shows it.
template <typename Record>
Record dirtyRecordFiller56()
{
    Record record;
    std::memset(&record, 0xA5, sizeof(record));
    return record;
}

// Pads a name to the 64 bytes of the record's field: "Level" gets 59 zeros. The text must not
// exceed 64 bytes, because a negative count appends nothing and the result would stay too long.
QByteArray nameFieldFiller56(const QByteArray& text)
{
    QByteArray field = text;
    field.append(QByteArray(64 - text.size(), '\0'));
    return field;
}

} // namespace

class TestMemoVariableRecords : public QObject
{
    Q_OBJECT

private slots:
    void memoRecord();
    void memoRecordRoundTrip();
    void memoListRecord();
    void variableRecord();
    void variableRecordRoundTrip_data();
    void variableRecordRoundTrip();
    void longNames();
};

void TestMemoVariableRecords::memoRecord()
{
    QMemoObj memo(QMemoObj::MemoDali);
    memo.setName(QStringLiteral("S\u00e9jour"));
    memo.setMemoOptions(QMemoObj::PriorAsHwGroup | QMemoObj::DirectDim);
    memo.setExpand(true);
    memo.setHiddenScreen(true);
    memo.setImage(0x0123, 0);
    memo.setImage(0x0456, 1);
    // The expected bytes hold images 0 and 1 but not this third one. Images are stored low byte
    // first, so 0x0123 becomes 23 01.
    memo.setImage(0x0789, 2);
    memo.setRoomId(7);
    auto record = dirtyRecordFiller56<MyObxFileTables56::SMemoV5>();
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, memo, nullptr));

    // Member chain and room are left to the writer's own steps.
    const QByteArray expected = QByteArray::fromHex("01 00 0000 0000 84 00 0b 06 2301 5604 000000000000")
                                + nameFieldFiller56(QByteArray("S\xe9jour"));
    QCOMPARE(recordBytesFiller56(record), expected);
}

void TestMemoVariableRecords::memoRecordRoundTrip()
{
    QTextCodec* codec = QTextCodec::codecForName("Windows-1252");
    QMemoObj memo(QMemoObj::MemoXbvok);
    // The euro sign has no Latin-1 code but is 0x80 in Windows-1252, so the name comparison below
    // fails if either direction falls back to Latin-1.
    memo.setName(QStringLiteral("Caf\u00e9 \u20ac"));
    memo.setMemoOptions(QMemoObj::AvoidAsHwGroup);
    memo.setHiddenScreen(true);
    memo.setImage(300, 0);
    memo.setImage(301, 1);
    MyObxFileTables56::SMemoV5 record;
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, memo, codec));

    // The type is a constructor argument, so the copy is built from the record's own type byte
    // before fillObject supplies the rest.
    QMemoObj copy{QMemoObj::EnumMemoType(record.memoType)};
    QVERIFY(MyObxFileTablesFiller56::fillObject(copy, record, codec));
    QCOMPARE(copy.getMemoType(), QMemoObj::MemoXbvok);
    QCOMPARE(copy.getName(), memo.getName());
    QCOMPARE(copy.getMemoOptions(), QMemoObj::MemoOptions(QMemoObj::AvoidAsHwGroup));
    QVERIFY(copy.isHiddenScreen());
    QVERIFY(!copy.isExpand());
    QCOMPARE(int(copy.getImage(0)), 300);
    QCOMPARE(int(copy.getImage(1)), 301);

    // A record holding both preferences gives a memo with neither.
    record.memoOptions = 0x07;
    // 0x80 is the expand bit and 0x04 the hidden-screen bit. The copy was hidden after the first
    // load, so this second load also proves that flags are replaced and not merged with the old
    // ones.
    record.graph = 0x80;
    QVERIFY(MyObxFileTablesFiller56::fillObject(copy, record, codec));
    QCOMPARE(copy.getMemoOptions(), QMemoObj::MemoOptions(QMemoObj::DirectDim));
    QVERIFY(copy.isExpand());
    QVERIFY(!copy.isHiddenScreen());
}

void TestMemoVariableRecords::memoListRecord()
{
    auto record = dirtyRecordFiller56<MyObxFileTables56::SMemoListV2>();
    // The table's number becomes the second byte, 0x16, and 0x1234 follows low byte first as 34
    // 12.
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, MyObxFileTables56::TableVariableSysteme, 0x1234));
    QCOMPARE(recordBytesFiller56(record), QByteArray::fromHex("0116341200000000"));
}

void TestMemoVariableRecords::variableRecord()
{
    QVarObj variable(3u);
    variable.setTypeofVariable(QVarObj::VarNumeric);
    variable.setMaxi(50);
    variable.setDefaultValue(20);
    variable.setLoop(1);
    variable.setMasterOnly(1);
    variable.setHiddenScreen(true);
    variable.setExpand(true);
    // Gives the four slots 0x0101, 0x0202, 0x0303 and 0x0404, so a skipped or exchanged slot
    // changes the bytes.
    for (int i = 0; i < 4; ++i)
        variable.setImage(quint16(0x0101 * (i + 1)), i);
    variable.setIoName(QStringLiteral("Level"));
    variable.setRoomId(4);
    auto record = dirtyRecordFiller56<MyObxFileTables56::SVarV4>();
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, variable, nullptr));

    // Default 20 is 0x14, maximum 50 is 0x32, and 0x84 joins the expand and hidden-screen bits. Id
    // 3 and room 4 are not in the record; 0303 and 0404 are images.
    const QByteArray expected =
        QByteArray::fromHex("01 01 14 000000 32 00 01 84 0101 0202 0303 0404 0000 000000 00 0000 0000 01 00 0000")
        + nameFieldFiller56("Level");
    QCOMPARE(recordBytesFiller56(record), expected);
}

void TestMemoVariableRecords::variableRecordRoundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("expectedType");
    QTest::addColumn<int>("expectedMaximum");
    QTest::addColumn<int>("expectedDefault");
    QTest::addColumn<QString>("message");

    QTest::newRow("numeric") << 1 << 50 << 20 << 1 << 50 << 20 << QString();
    // A boolean's maximum becomes 1 whatever was stored. An empty message means that none is
    // demanded; a stray one would not fail the row.
    QTest::newRow("boolean stored with maximum 50") << 0 << 50 << 1 << 0 << 1 << 1 << QString();
    QTest::newRow("numeric stored with maximum 150") << 1 << 150 << 7 << 1 << 100 << 7
                                                     << "[WARNING]maxi value too high (max 100) 150";
    // The default is limited by the record's own maximum, so 30 with a maximum of 10 loads as 10.
    QTest::newRow("default above the maximum") << 1 << 10 << 30 << 1 << 10 << 10
                                               << "Default value too high (max  10 ) 30";
    QTest::newRow("unknown type") << 7 << 60 << 5 << 1 << 60 << 5 << QString();
}

void TestMemoVariableRecords::variableRecordRoundTrip()
{
    QFETCH(int, type);
    QFETCH(int, maximum);
    QFETCH(int, defaultValue);
    QFETCH(int, expectedType);
    QFETCH(int, expectedMaximum);
    QFETCH(int, expectedDefault);
    QFETCH(QString, message);

    MyObxFileTables56::SVarV4 record;
    // Zeroing first matters for the name: five bytes are copied below without a terminator, and
    // the zero after them comes from here.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.variableType = quint8(type);
    record.maximum = quint8(maximum);
    record.defaultValue = quint8(defaultValue);
    record.loop = 1;
    record.masterOnly = 1;
    record.graph = 0x84;
    record.images[3] = qToLittleEndian(quint16(0x0203));
    std::memcpy(record.name, "Level", 5);

    QVarObj variable(9u);
    // ignoreMessage has to be registered before the load, and the test fails if the announced
    // message does not arrive. Type 7 takes this branch and loads as type 1.
    if (type > 1)
        QTest::ignoreMessage(QtDebugMsg, "Variable type not handled, set to default 1");
    if (!message.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    QVERIFY(MyObxFileTablesFiller56::fillObject(variable, record, nullptr));
    QCOMPARE(int(variable.getTypeofVariable()), expectedType);
    QCOMPARE(int(variable.getMaxi()), expectedMaximum);
    QCOMPARE(int(variable.getDefaultValue()), expectedDefault);
    // A loaded variable shows its start-up value.
    QCOMPARE(int(variable.getState()), expectedDefault);
    QVERIFY(variable.isInitialStatusReceived());
    QCOMPARE(int(variable.getLoop()), 1);
    QCOMPARE(int(variable.getMasterOnly()), 1);
    QVERIFY(variable.isHiddenScreen());
    QVERIFY(variable.isExpand());
    QCOMPARE(int(variable.getImage(3)), 0x0203);
    QCOMPARE(variable.getIoName(), QStringLiteral("Level"));

    // Written back, the record carries what the variable holds.
    MyObxFileTables56::SVarV4 back;
    QVERIFY(MyObxFileTablesFiller56::fillTable(back, variable, nullptr));
    // The second record gets the corrected values, not the ones first stored: a maximum of 150
    // comes back as 100.
    QCOMPARE(int(back.variableType), expectedType);
    QCOMPARE(int(back.maximum), expectedMaximum);
    QCOMPARE(int(back.defaultValue), expectedDefault);
    QCOMPARE(int(back.graph), 0x84);
    QCOMPARE(back.images[3], record.images[3]);
    QCOMPARE(QByteArray(back.name), QByteArray("Level"));
}

void TestMemoVariableRecords::longNames()
{
    // Written: at most 63 bytes and a zero.
    QMemoObj memo(QMemoObj::MemoMixed);
    // The record below starts uninitialised, so reading its name as a C string gives 63 characters
    // only if the filler wrote the closing zero itself.
    memo.setName(QString(80, QLatin1Char('m')));
    MyObxFileTables56::SMemoV5 memoRecord;
    MyObxFileTablesFiller56::fillTable(memoRecord, memo, nullptr);
    QCOMPARE(QByteArray(memoRecord.name), QByteArray(63, 'm'));

    QVarObj variable(1u);
    variable.setIoName(QString(80, QLatin1Char('v')));
    MyObxFileTables56::SVarV4 varRecord;
    MyObxFileTablesFiller56::fillTable(varRecord, variable, nullptr);
    QCOMPARE(QByteArray(varRecord.name), QByteArray(63, 'v'));

    // Read: a field without its zero gives 63 bytes, never more.
    std::memset(memoRecord.name, 'n', sizeof(memoRecord.name));
    std::memset(varRecord.name, 'w', sizeof(varRecord.name));
    MyObxFileTablesFiller56::fillObject(memo, memoRecord, nullptr);
    MyObxFileTablesFiller56::fillObject(variable, varRecord, nullptr);
    QCOMPARE(memo.getName(), QString(63, QLatin1Char('n')));
    QCOMPARE(variable.getIoName(), QString(63, QLatin1Char('w')));
}

AMBERVAULT_TEST_APPLESS(TestMemoVariableRecords)
#include "tst_memovariablerecords.moc"
