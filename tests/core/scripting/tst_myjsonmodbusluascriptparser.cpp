/*
 * Feeds JSON script nodes to the Lua script parser and reads back what reached the device record.
 * The table rows go through extract(), which gives each row a new device with one relay, parses
 * the node into it and compares the return value, the message, the register count and the stored
 * texts of both directions. The helpers read under the key (relay, 0, relay state), so extract()
 * has to parse under that same key. Further cases check a different key, a device without the IO,
 * and the logged lines.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/scripting/myjsonmodbusluascriptparser.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

namespace TstLuaScriptParser {

using Dev = MyJsonModbusDev;

// What the record holds under (relay, 0, relay state) for one direction:
// script, constants and return information joined by " | ", line feeds
// written as "/".
QString direction(const QByteArray& script, const QByteArray& constants, const QByteArray& retInfo)
{
    // The replacement runs on the joined text, so line feeds in all three parts turn into "/".
    // Script "--VESKO\nl1" with constants "c1" and no return information gives "--VESKO/l1 | c1 |
    // ".
    return QString::fromUtf8(script + " | " + constants + " | " + retInfo).replace(QLatin1Char('\n'), QLatin1Char('/'));
}

QString fromDevice(const Dev& dev)
{
    return direction(dev.getLuaMb2zvScript(Dev::IoRelay, 0, Dev::LuaScriptRelayState),
                     dev.getLuaMb2zvVars(Dev::IoRelay, 0, Dev::LuaScriptRelayState),
                     dev.getLuaMb2zvRetinfo(Dev::IoRelay, 0, Dev::LuaScriptRelayState));
}

// Reads through the zv2mb getters only, so a text stored in the wrong direction shows up as a
// mismatch in both columns.
QString toDevice(const Dev& dev)
{
    return direction(dev.getLuaZv2mbScript(Dev::IoRelay, 0, Dev::LuaScriptRelayState),
                     dev.getLuaZv2mbVars(Dev::IoRelay, 0, Dev::LuaScriptRelayState),
                     dev.getLuaZv2mbRetinfo(Dev::IoRelay, 0, Dev::LuaScriptRelayState));
}

// What direction() gives for three empty parts: the two separators meet and leave two blanks
// between the bars. It stands for "nothing stored", which differs from an empty script array,
// stored as "--VESKO |  | ".
const char* const empty = " |  | ";

} // namespace TstLuaScriptParser

class TestMyJsonModbusLuaScriptParser : public QObject
{
    Q_OBJECT

private slots:
    // Each case meets its lines' whole burst, whatever case ran before.
    void init() { MyLogRepeats::forgetBudgetsForTest(); }
    void extract_data();
    void extract();
    void storesUnderItsOwnKey();
    void nodeOfAnIoNotAddedStoresNothing();
    void informationLines();
};

// The rows follow the node's parts: registers, then modbus2zv, then zv2modbus. Column names and
// types must match the QFETCH lines in extract().
void TestMyJsonModbusLuaScriptParser::extract_data()
{
    // node: the members of the script node after "modbusRegs": [one register]
    // (or the whole node when it starts with "!").
    QTest::addColumn<QByteArray>("node");
    // The expected return value. It can be true although a message is expected, see the row
    // "zv2modbus without return information".
    QTest::addColumn<bool>("ok");
    // The whole message, compared exactly: each entry ends with a line feed, and a fault in a
    // register puts two entries in it.
    QTest::addColumn<QString>("message");
    // Registers stored in the device, not those written in the node: "third register refused"
    // lists three and expects 0.
    QTest::addColumn<int>("regs");
    QTest::addColumn<QString>("mb2zv");
    QTest::addColumn<QString>("zv2mb");

    using TstLuaScriptParser::empty;
    // With no script key the script stays empty; not even the header is stored. The one register
    // comes from extract().
    QTest::newRow("only registers") << QByteArray("") << true << "" << 1 << empty << empty;
    QTest::newRow("registers empty") << QByteArray(R"(!{"modbusRegs":[]})") << true << "" << 0 << empty << empty;
    // A value that is no array counts as a list without registers, and so does the null below.
    // Only an absent key is a fault.
    QTest::newRow("registers an object") << QByteArray(R"(!{"modbusRegs":{"name":"r"}})") << true << "" << 0 << empty
                                         << empty;
    QTest::newRow("registers null") << QByteArray(R"(!{"modbusRegs":null})") << true << "" << 0 << empty << empty;
    QTest::newRow("no registers") << QByteArray(R"(!{"modbus2zv":[],"modbus2zvConst":[]})") << false
                                  << "Missing modbusRegs node !\n" << 0 << empty << empty;
    // One bad element discards the two good registers before it, and the valid modbus2zv part is
    // not stored either. The message about the element comes first, then the one about the node.
    QTest::newRow("third register refused")
        << QByteArray(R"(!{"modbusRegs":[{"name":"a","type":"InputReg","address":1},
                                          {"name":"b","type":"InputReg","address":2},{"name":"c"}],
                           "modbus2zv":["l1"],"modbus2zvConst":[]})")
        << false << "type key not found !\nUnable to extract modbusRegs node !\n" << 0 << empty << empty;

    // The header and the constants go in front of a script without header.
    QTest::newRow("header added") << QByteArray(R"("modbus2zv":["l1","l2"],"modbus2zvConst":["c1"])") << true << ""
                                  << 1 << "--VESKO/c1/l1/l2 | c1 | " << empty;
    // The first line already starts with the header, so neither header nor constants are inserted.
    // The constants are still stored in their own field.
    QTest::newRow("header given") << QByteArray(R"("modbus2zv":["--VESKO","l1"],"modbus2zvConst":["c1"])") << true
                                  << "" << 1 << "--VESKO/l1 | c1 | " << empty;
    // Only the start of the first line is compared, so text after "--VESKO" does not bring in a
    // second header.
    QTest::newRow("header is a prefix") << QByteArray(R"("modbus2zv":["--VESKO v2","l1"],"modbus2zvConst":["c1"])")
                                        << true << "" << 1 << "--VESKO v2/l1 | c1 | " << empty;
    // The leading blank makes the comparison fail. Header and constants go in front, and the given
    // line stays, blank included, as ordinary script text.
    QTest::newRow("blank before header") << QByteArray(R"("modbus2zv":[" --VESKO","l1"],"modbus2zvConst":["c1"])")
                                         << true << "" << 1 << "--VESKO/c1/ --VESKO/l1 | c1 | " << empty;
    // The comparison is case-sensitive. Empty constants add no blank line between the header and
    // the script.
    QTest::newRow("header in other case") << QByteArray(R"("modbus2zv":["--vesko"],"modbus2zvConst":[])") << true
                                          << "" << 1 << "--VESKO/--vesko |  | " << empty;
    // An empty array is still a script and is stored as the bare header, unlike a node without the
    // key.
    QTest::newRow("empty script") << QByteArray(R"("modbus2zv":[],"modbus2zvConst":[])") << true << "" << 1
                                  << "--VESKO |  | " << empty;
    // The number becomes an empty line rather than being dropped. As the first line is then no
    // header, the result is header, c1, an empty line and l1.
    QTest::newRow("non-string first line") << QByteArray(R"("modbus2zv":[5,"l1"],"modbus2zvConst":["c1"])") << true
                                           << "" << 1 << "--VESKO/c1//l1 | c1 | " << empty;
    // Trimming takes empty lines off the ends only.
    QTest::newRow("non-string lines") << QByteArray(R"("modbus2zv":["a",5,{},"b",null],"modbus2zvConst":[1,"c",[]])")
                                      << true << "" << 1 << "--VESKO//c//a///b | c | " << empty;
    // Only the ends of the finished text are trimmed: the blanks before l1 stand after the header
    // and stay, those after it go together with the blank last line. Constants and return
    // information are trimmed in the same way.
    QTest::newRow("blanks trimmed") << QByteArray(R"("modbus2zv":["--VESKO","  l1  "," \t "],"modbus2zvConst":[" c1 "],
                                                    "modbus2zvRetInfo":["\tr1"])")
                                    << true << "" << 1 << "--VESKO/  l1 | c1 | r1" << empty;
    // The constants key has to be present, but a value that is no array passes and yields no
    // lines. Null in the next row behaves alike.
    QTest::newRow("constants a string") << QByteArray(R"("modbus2zv":["l1"],"modbus2zvConst":"c1")") << true << ""
                                        << 1 << "--VESKO/l1 |  | " << empty;
    QTest::newRow("constants null") << QByteArray(R"("modbus2zv":["l1"],"modbus2zvConst":null)") << true << "" << 1
                                    << "--VESKO/l1 |  | " << empty;
    QTest::newRow("return information")
        << QByteArray(R"("modbus2zv":["--VESKO"],"modbus2zvConst":[],"modbus2zvRetInfo":["r1","r2"])") << true << ""
        << 1 << "--VESKO |  | r1/r2" << empty;
    // Return information that is no array is dropped without a message.
    QTest::newRow("return information a string")
        << QByteArray(R"("modbus2zv":["--VESKO"],"modbus2zvConst":[],"modbus2zvRetInfo":"r1")") << true << "" << 1
        << "--VESKO |  | " << empty;
    // The register from extract() is valid, yet 0 are expected: a fault in modbus2zv keeps the
    // registers from being stored too.
    QTest::newRow("modbus2zv not an array") << QByteArray(R"("modbus2zv":"l1","modbus2zvConst":[])") << false
                                            << "Missing modbus2zv node is not an array !\n" << 0 << empty << empty;
    // Null is refused here, whereas null registers or constants pass as empty.
    QTest::newRow("modbus2zv null") << QByteArray(R"("modbus2zv":null,"modbus2zvConst":[])") << false
                                    << "Missing modbus2zv node is not an array !\n" << 0 << empty << empty;
    // Missing constants fail the node, while missing return information in the rows above does not
    // even leave a message.
    QTest::newRow("modbus2zv without constants") << QByteArray(R"("modbus2zv":["l1"],"modbus2zvRetInfo":["r"])")
                                                 << false << "Missing modbus2zvConst node !\n" << 0 << empty << empty;
    // Only modbus2zv's constants key counts for modbus2zv.
    QTest::newRow("constants of the other direction")
        << QByteArray(R"("modbus2zv":["l1"],"zv2modbusConst":[])") << false << "Missing modbus2zvConst node !\n" << 0
        << empty << empty;

    // Each direction is judged by its own first line: "--VESKO" is there for modbus2zv, so k is
    // not inserted, while b has no header and gets both header and m.
    QTest::newRow("both directions")
        << QByteArray(R"("modbus2zv":["--VESKO","a"],"modbus2zvConst":["k"],"modbus2zvRetInfo":["ra"],
                        "zv2modbus":["b"],"zv2modbusConst":["m"],"zv2modbusRetInfo":["rb"])")
        << true << "" << 1 << "--VESKO/a | k | ra" << "--VESKO/m/b | m | rb";
    // Absent return information leaves a message for this direction, but the result stays true and
    // the script is stored.
    QTest::newRow("zv2modbus without return information")
        << QByteArray(R"("zv2modbus":["b"],"zv2modbusConst":[])") << true << "Missing zv2modbusRetInfo node !\n" << 1
        << empty << "--VESKO/b |  | ";
    // A fault in zv2modbus leaves the registers and modbus2zv stored.
    QTest::newRow("zv2modbus not an array")
        << QByteArray(R"("modbus2zv":["a"],"modbus2zvConst":[],"zv2modbus":{},"zv2modbusConst":[])") << false
        << "Missing zv2modbus node is not an array !\n" << 1 << "--VESKO/a |  | " << empty;
    QTest::newRow("zv2modbus without constants")
        << QByteArray(R"("modbus2zv":["a"],"modbus2zvConst":[],"zv2modbus":["b"],"zv2modbusRetInfo":["r"])") << false
        << "Missing zv2modbusConst node !\n" << 1 << "--VESKO/a |  | " << empty;
}

void TestMyJsonModbusLuaScriptParser::extract()
{
    QFETCH(QByteArray, node);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(int, regs);
    QFETCH(QString, mb2zv);
    QFETCH(QString, zv2mb);

    // A leading "!" is cut off and the rest is the whole node. Otherwise the row's members follow
    // the one register: "modbus2zv":[] becomes {"modbusRegs":[...],"modbus2zv":[]}. An empty row
    // gets no comma, since JSON does not allow a trailing one.
    const QByteArray json = node.startsWith('!')
                                ? node.mid(1)
                                : R"({"modbusRegs":[{"name":"r","type":"HoldingReg","address":3}])" +
                                      (node.isEmpty() ? QByteArray() : "," + node) + "}";
    QJsonParseError parse;
    const QJsonObject object = QJsonDocument::fromJson(json, &parse).object();
    // A typing error in a row would otherwise give an empty object and look like a node without
    // modbusRegs.
    QCOMPARE(parse.error, QJsonParseError::NoError);

    MyJsonModbusDev dev;
    // The IO has to exist before the parser stores anything for it, see
    // nodeOfAnIoNotAddedStoresNothing().
    dev.addIo(MyJsonModbusDev::IoRelay);
    QString text;
    QCOMPARE(MyJsonModbusLuaScriptParser::extractFromJson(object, MyJsonModbusDev::LuaScriptRelayState, dev,
                                                          MyJsonModbusDev::IoRelay, 0, text),
             ok);
    QCOMPARE(text, message);
    // The stored state is compared for failing rows as well, which shows how much remains after a
    // fault.
    QCOMPARE(dev.getLuaMbRegs(MyJsonModbusDev::IoRelay, 0, MyJsonModbusDev::LuaScriptRelayState).size(), regs);
    QCOMPARE(TstLuaScriptParser::fromDevice(dev), mb2zv);
    QCOMPARE(TstLuaScriptParser::toDevice(dev), zv2mb);
}

// Uses another IO type, index and script than the table, so a parser that ignored one of these
// arguments would fail here.
void TestMyJsonModbusLuaScriptParser::storesUnderItsOwnKey()
{
    const QJsonObject node = QJsonDocument::fromJson(R"({"modbusRegs":[{"name":"r","type":"CoilReg","address":9}],
        "modbus2zv":["--VESKO","x"],"modbus2zvConst":[]})")
                                 .object();
    MyJsonModbusDev dev;
    dev.addIo(MyJsonModbusDev::IoElec);
    // The second IO makes index 1 valid; the first one stays as the neighbour that must not
    // receive anything.
    dev.addIo(MyJsonModbusDev::IoElec);
    QString text;
    QVERIFY(MyJsonModbusLuaScriptParser::extractFromJson(node, MyJsonModbusDev::LuaScriptElecTariffIndic, dev,
                                                         MyJsonModbusDev::IoElec, 1, text));
    const QList<MyJsonModbusReg> regs =
        dev.getLuaMbRegs(MyJsonModbusDev::IoElec, 1, MyJsonModbusDev::LuaScriptElecTariffIndic);
    // QCOMPARE leaves the function when it fails, so first() below is not reached with an empty
    // list.
    QCOMPARE(regs.size(), 1);
    QCOMPARE(regs.first().getAddress(), quint16(9));
    QCOMPARE(dev.getLuaMb2zvScript(MyJsonModbusDev::IoElec, 1, MyJsonModbusDev::LuaScriptElecTariffIndic),
             QByteArray("--VESKO\nx"));
    // One neighbour differs in the index, the next in the script; both must have stayed empty.
    QVERIFY(dev.getLuaMbRegs(MyJsonModbusDev::IoElec, 0, MyJsonModbusDev::LuaScriptElecTariffIndic).isEmpty());
    QVERIFY(dev.getLuaMbRegs(MyJsonModbusDev::IoElec, 1, MyJsonModbusDev::LuaScriptElecFrequency).isEmpty());
}

void TestMyJsonModbusLuaScriptParser::nodeOfAnIoNotAddedStoresNothing()
{
    const QJsonObject node = QJsonDocument::fromJson(R"({"modbusRegs":[{"name":"r","type":"CoilReg","address":9}]})")
                                 .object();
    MyJsonModbusDev dev;
    QString text;
    // Seven setters, seven warnings.
    for (int i = 0; i < 7; ++i)
        QTest::ignoreMessage(QtWarningMsg, "addIo() must be called prior to a data for a new IO");
    // The node itself is valid, so the result is true although the device refuses the data. All
    // seven warnings are due even though the node holds registers only, and an announced message
    // that does not arrive fails the test.
    QVERIFY(MyJsonModbusLuaScriptParser::extractFromJson(node, MyJsonModbusDev::LuaScriptRelayState, dev,
                                                         MyJsonModbusDev::IoRelay, 0, text));
    QVERIFY(dev.getLuaMbRegs(MyJsonModbusDev::IoRelay, 0, MyJsonModbusDev::LuaScriptRelayState).isEmpty());
}

void TestMyJsonModbusLuaScriptParser::informationLines()
{
    // modbus2zv has no return information here, yet its line is expected with nothing after
    // "extracted". The constants are logged with their closing line feed, which the stored text no
    // longer has.
    const QJsonObject node = QJsonDocument::fromJson(R"({"modbusRegs":[],"modbus2zv":["a"],"modbus2zvConst":["c"],
        "zv2modbus":["b"],"zv2modbusConst":["d"],"zv2modbusRetInfo":["r"]})")
                                 .object();
    MyJsonModbusDev dev;
    dev.addIo(MyJsonModbusDev::IoRelay);
    QString text;
    QStringList lines;
    {
        const TestLog::Lines log;
        QVERIFY(MyJsonModbusLuaScriptParser::extractFromJson(node, MyJsonModbusDev::LuaScriptRelayState, dev,
                                                             MyJsonModbusDev::IoRelay, 0, text));
        // filter() keeps the order, so the comparison below covers the sequence and the number of
        // these lines, not just their presence.
        lines = log.lines().filter(QRegularExpression(QStringLiteral("extracted")));
    }
    // Only modbus2zv reports its return information.
    QCOMPARE(lines, (QStringList{"modbusRegs  extracted ()", "modbus2zv Const  script extracted c\n",
                                 "modbus2zv RetInfo  script extracted ", "zv2modbus Const  script extracted d\n"}));
}

AMBERVAULT_TEST_APPLESS(TestMyJsonModbusLuaScriptParser)
#include "tst_myjsonmodbusluascriptparser.moc"
