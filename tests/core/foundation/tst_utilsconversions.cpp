/*
 * Checks the conversion helpers in Utils: MAC address texts, classful subnet masks, Lua constant
 * scripts, byte readers and the mapping between two Modbus enum families. Qt Test pairs each
 * X_data() with X(): the first fills a table, and the second runs once per row, reading the
 * columns by name with QFETCH. Column names and types in both must therefore agree. The byte
 * reader rows go through one template, which turns the width in the table into a C++ type. The
 * rows share no state, so they can be reordered or run singly.
 */
#include "support/testmain.h"

#include <QtTest>

#include <QMetaEnum>

#include <climits>

#include "core/foundation/utils.h"

namespace {
// Start of the warning text. QTest::ignoreMessage() compares the whole message with this text plus
// the quoted name, so a change of a single character here or in the warning fails the rows with
// rejected names.
const char* const kSkipped = "Lua constant skipped, its name is not a Lua identifier: ";
// Marks a target that a refused read must leave alone. Narrower types keep only its low bytes,
// 0xBEEF for 16 bits and 0xEF for 8, and the rows for refused reads expect exactly these.
constexpr quint32 kUntouched = 0xDEADBEEF;

using IntMap = QMap<int, QString>;

// Reads one value of width T and widens it to quint32, so that one table column can hold the
// results of all widths. The reader is given a T, not a quint32, because the type of its second
// argument tells it how many bytes to take.
template <typename T>
int readWith(bool msbFirst, const QByteArray& bytes, int index, quint32& value)
{
    // Seeding before the call makes an unwanted write visible: after a refused read the seed must
    // come back unchanged.
    T typed = static_cast<T>(kUntouched);
    const int next = msbFirst ? getValueFromArrayMsbFirst(bytes, typed, index)
                              : getValueFromArrayLsbFirst(bytes, typed, index);
    value = typed;
    return next;
}
} // namespace

// The alias is needed because the comma in QMap<int, QString> would split the macro argument in
// two. The declaration lets QVariant, and with it addColumn() and QFETCH, carry the map.
Q_DECLARE_METATYPE(IntMap)

class TestUtilsConversions : public QObject
{
    Q_OBJECT

private slots:
    void rawMacAddress_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("expected");

        QTest::newRow("mixed separators") << "00-1a:2B-3c:4d-5e" << "001A2B3C4D5E";
        // Dashes and colons are dropped, but a space is kept, so the result is not sure to be
        // twelve digits long.
        QTest::newRow("spaces stay") << "00 1a 2b" << "00 1A 2B";
        QTest::newRow("already raw") << "001A2B3C4D5E" << "001A2B3C4D5E";
        QTest::newRow("empty") << "" << "";
    }

    void rawMacAddress()
    {
        QFETCH(QString, mac);
        QFETCH(QString, expected);

        QCOMPARE(Utils::getRawMacAddress(mac), expected);
    }

    void formattedMacAddress_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("expected"); // null: refused

        QTest::newRow("twelve digits") << "001a2b3c4d5e" << "00-1A-2B-3C-4D-5E";
        QTest::newRow("upper case") << "AABBCCDDEEFF" << "AA-BB-CC-DD-EE-FF";
        QTest::newRow("already formatted") << "00-1A-2B-3C-4D-5E" << QString();
        QTest::newRow("eleven digits") << "001a2b3c4d5" << QString();
        QTest::newRow("thirteen digits") << "001a2b3c4d5e6" << QString();
        QTest::newRow("not hexadecimal") << "001a2b3c4d5g" << QString();
        // In many regular expressions $ also matches just before a final line feed. This row
        // demands that such a text is refused although its first twelve characters are valid.
        QTest::newRow("trailing line feed") << "001a2b3c4d5e\n" << QString();
        QTest::newRow("empty") << "" << QString();
    }

    void formattedMacAddress()
    {
        QFETCH(QString, mac);
        QFETCH(QString, expected);

        const QString result = Utils::getFormattedMacAddress(mac);
        QCOMPARE(result, expected);
        // QCOMPARE treats a null and an empty QString as equal, so the refusal, a null string,
        // needs its own check.
        QCOMPARE(result.isNull(), expected.isNull());
    }

    void subnetMask_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected"); // empty: the null address

        QTest::newRow("0.0.0.0") << "0.0.0.0" << "255.0.0.0";
        QTest::newRow("10.1.2.3") << "10.1.2.3" << "255.0.0.0";
        QTest::newRow("127.255.255.255") << "127.255.255.255" << "255.0.0.0";
        QTest::newRow("128.0.0.0") << "128.0.0.0" << "255.255.0.0";
        QTest::newRow("172.16.0.1") << "172.16.0.1" << "255.255.0.0";
        QTest::newRow("191.255.255.255") << "191.255.255.255" << "255.255.0.0";
        QTest::newRow("192.0.0.0") << "192.0.0.0" << "255.255.255.0";
        QTest::newRow("192.168.1.10") << "192.168.1.10" << "255.255.255.0";
        QTest::newRow("223.255.255.255") << "223.255.255.255" << "255.255.255.0";
        QTest::newRow("224.0.0.1") << "224.0.0.1" << "";
        QTest::newRow("255.255.255.255") << "255.255.255.255" << "";
        QTest::newRow("IPv6 loopback") << "::1" << "";
        QTest::newRow("IPv6 link-local") << "fe80::1" << "";
        QTest::newRow("null address") << "" << "";
    }

    void subnetMask()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);

        const QHostAddress mask = Utils::getSubnetMask(QHostAddress(address));
        QCOMPARE(mask.isNull(), expected.isEmpty());
        QCOMPARE(mask, expected.isEmpty() ? QHostAddress() : QHostAddress(expected));
    }

    void luaConstants_data()
    {
        QTest::addColumn<IntMap>("constants");
        QTest::addColumn<QStringList>("rejected");
        QTest::addColumn<QString>("expected");

        QTest::newRow("two constants") << IntMap{{0, "OFF"}, {1, "ON"}} << QStringList{}
                                       << "local OFF = 0\nlocal ON = 1\n";
        // QMap iterates by ascending key, so the script lists -3, 0, 5 whatever the order in the
        // initializer.
        QTest::newRow("value order, negative") << IntMap{{5, "B"}, {-3, "A"}, {0, "_zero"}} << QStringList{}
                                               << "local A = -3\nlocal _zero = 0\nlocal B = 5\n";
        QTest::newRow("empty") << IntMap{} << QStringList{} << "";
        // "end" has the form of an identifier but is a reserved word in Lua, so a check of the
        // characters alone would let it through.
        QTest::newRow("keyword") << IntMap{{1, "end"}, {2, "Mode_2"}} << QStringList{"end"} << "local Mode_2 = 2\n";
        // Names go into the script unquoted, so this one would become a running statement if it
        // were not skipped. The valid constant beside it must still be written.
        QTest::newRow("code injection")
            << IntMap{{1, "x = os.execute('rm -rf ~') --"}, {2, "OK"}} << QStringList{"x = os.execute('rm -rf ~') --"}
            << "local OK = 2\n";
        // The expected warning holds a backslash and an n, two characters, where the name holds a
        // real line feed: the message shows the name escaped.
        QTest::newRow("line feed") << IntMap{{1, "A\nos.exit()"}} << QStringList{"A\\nos.exit()"} << "";
        QTest::newRow("leading digit, space, empty")
            << IntMap{{1, "1abc"}, {2, "a b"}, {3, ""}, {4, "abc1"}} << QStringList{"1abc", "a b", ""}
            << "local abc1 = 4\n";
    }

    void luaConstants()
    {
        QFETCH(IntMap, constants);
        QFETCH(QStringList, rejected);
        QFETCH(QString, expected);

        // Announced messages must arrive during the test or it fails, so this also proves that
        // each rejected name is reported. The inner parentheses matter: kSkipped + '"' alone would
        // add a number to a pointer instead of joining texts.
        for (const QString& name : rejected)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(kSkipped + ('"' + name + '"')));
        QCOMPARE(Utils::getLuaConstantScriptString(constants), expected);
    }

    void byteReaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("msbFirst");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("next");
        QTest::addColumn<quint32>("value");

        const QByteArray five = QByteArray::fromHex("0102030405");
        const QByteArray high = QByteArray::fromHex("fffe80");

        QTest::newRow("32 lsb at 0") << five << 4 << false << 0 << 4 << quint32(0x04030201);
        // Index 1 is the last start with four bytes left: 02 03 04 05 read with the lowest byte
        // first give 0x05040302, and the next index is 5, the array size.
        QTest::newRow("32 lsb at size-4") << five << 4 << false << 1 << 5 << quint32(0x05040302);
        QTest::newRow("32 msb at size-4") << five << 4 << true << 1 << 5 << quint32(0x02030405);
        // From index 2 only three bytes remain. A refused read returns 0 as the next index and
        // leaves the value as it was.
        QTest::newRow("32 lsb at size-3") << five << 4 << false << 2 << 0 << kUntouched;
        QTest::newRow("32 msb at size-3") << five << 4 << true << 2 << 0 << kUntouched;
        QTest::newRow("16 lsb at size-2") << five << 2 << false << 3 << 5 << quint32(0x0504);
        QTest::newRow("16 msb at size-2") << five << 2 << true << 3 << 5 << quint32(0x0405);
        QTest::newRow("16 at size-1") << five << 2 << false << 4 << 0 << quint32(0xBEEF);
        QTest::newRow("8 lsb at size-1") << five << 1 << false << 4 << 5 << quint32(0x05);
        QTest::newRow("8 msb at size-1") << five << 1 << true << 4 << 5 << quint32(0x05);
        QTest::newRow("8 at size") << five << 1 << true << 5 << 0 << quint32(0xEF);
        QTest::newRow("negative index") << five << 1 << false << -1 << 0 << quint32(0xEF);
        // INT_MAX - 1 + 4 does not fit an int, so a bounds check that adds the width to the index
        // would overflow here.
        QTest::newRow("index near int max") << five << 4 << false << INT_MAX - 1 << 0 << kUntouched;
        QTest::newRow("empty array") << QByteArray() << 1 << false << 0 << 0 << quint32(0xEF);
        // With bytes taken as signed, 0xFF would become -1 and its sign bits would fill the upper
        // byte, giving 0xFFFF instead of 0xFEFF.
        QTest::newRow("bytes are unsigned lsb") << high << 2 << false << 0 << 2 << quint32(0xFEFF);
        QTest::newRow("bytes are unsigned msb") << high << 2 << true << 1 << 3 << quint32(0xFE80);
        QTest::newRow("byte is unsigned") << high << 1 << false << 2 << 3 << quint32(0x80);
    }

    void byteReaders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, width);
        QFETCH(bool, msbFirst);
        QFETCH(int, index);
        QFETCH(int, next);
        QFETCH(quint32, value);

        quint32 read = 0;
        int result = 0;
        // The type must be known at compile time, so the width from the table picks one of three
        // instantiations. A width other than 4 or 2 is read as one byte.
        if (width == 4)
            result = readWith<quint32>(msbFirst, bytes, index, read);
        else if (width == 2)
            result = readWith<quint16>(msbFirst, bytes, index, read);
        else
            result = readWith<quint8>(msbFirst, bytes, index, read);
        QCOMPARE(result, next);
        QCOMPARE(read, value);
    }

    void modbusConverters_data()
    {
        QTest::addColumn<int>("raw");

        for (int raw = 0; raw <= 255; ++raw)
            QTest::addRow("%d", raw) << raw;
    }

    void modbusConverters()
    {
        QFETCH(int, raw);

        // The expected fallbacks differ: an unknown access becomes 0, an unknown format becomes 1.
        // So raw 2 stays 2 in both, while raw 6 gives access 0 and format 1.
        const int access = (raw == 1 || raw == 2) ? raw : 0;
        const int format = raw <= 5 ? raw : 1;
        const auto luaAccess = static_cast<MyModbusLuaEnums::RegisterAccess>(raw);
        const auto itemAccess = static_cast<MyModbusRegItem::RegisterAccess>(raw);
        const auto luaFormat = static_cast<MyModbusLuaEnums::DataFormat>(raw);
        const auto itemFormat = static_cast<MyModbusRegItem::DataFormat>(raw);

        QCOMPARE(int(Utils::convertMyModbusLuaEnumsRegAccessToMyModbusItemEnum(luaAccess)), access);
        QCOMPARE(int(Utils::convertMyModbusItemEnumRegAccessToMyModbusLuaEnums(itemAccess)), access);
        QCOMPARE(int(Utils::convertMyModbusLuaEnumsDataFormatToMyModbusItemEnum(luaFormat)), format);
        QCOMPARE(int(Utils::convertMyModbusItemEnumDataFormatToMyModbusLuaEnums(itemFormat)), format);
    }

    void luaEnumKeysAreKnownByName()
    {
        // Looks the enumerators up by their text, as a caller that knows only names would.
        // Renaming, renumbering or adding one fails here even where the converters still agree.
        const QMetaEnum access = QMetaEnum::fromType<MyModbusLuaEnums::RegisterAccess>();
        QCOMPARE(access.keyCount(), 3);
        QCOMPARE(access.keyToValue("RegisterAccessWriteOnly"), 2);
        const QMetaEnum format = QMetaEnum::fromType<MyModbusLuaEnums::DataFormat>();
        QCOMPARE(format.keyCount(), 6);
        QCOMPARE(QByteArray(format.valueToKey(4)), QByteArray("DataFormat32BitsFloatIeee"));
        QCOMPARE(format.keyToValue("DataFormatRaw"), 5);
    }
};

// The moc output included below defines the meta-object of a class declared in this .cpp file, so
// it has to come after the class.
AMBERVAULT_TEST_APPLESS(TestUtilsConversions)
#include "tst_utilsconversions.moc"
