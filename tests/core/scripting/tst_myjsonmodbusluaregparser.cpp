/*
 * Checks the parser that turns the register list of a Lua script's JSON node into MyJsonModbusReg
 * objects. Each row of the main test gives a small JSON text, and the registers read from it are
 * written out as one line of text to compare, next to the return value and the error message. Two
 * further tests watch the log: a refusal has to give a warning, and a successful read has to log
 * its steps in a fixed order.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/scripting/myjsonmodbusluaregparser.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

namespace TstLuaRegParser {

// "name|description|type@address|access|format|count" for each register.
QString described(const QList<MyJsonModbusReg>& regs)
{
    QStringList texts;
    for (const MyJsonModbusReg& reg : regs) {
        // Enum values appear as their numbers. "r||1@7|0|1|1" is a register r without description,
        // type 1 at address 7, access 0, format 1 and one datum.
        texts << QStringLiteral("%1|%2|%3@%4|%5|%6|%7")
                     .arg(reg.getName(), reg.getDescription())
                     .arg(reg.getType())
                     .arg(reg.getAddress())
                     .arg(reg.getRegAccess())
                     .arg(reg.getDataFormat())
                     .arg(reg.getNbrData());
    }
    return texts.join(QLatin1Char(' '));
}

// The "regs" member of a document; absent when the document has none.
QJsonValue nodeOf(const QByteArray& json)
{
    // Text that is not valid JSON also ends up as an absent member, so a typing error in a row
    // makes it behave like the row "absent" and not fail on its own.
    return QJsonDocument::fromJson(json).object().value(QStringLiteral("regs"));
}

} // namespace TstLuaRegParser

class TestMyJsonModbusLuaRegParser : public QObject
{
    Q_OBJECT

private slots:
    // Each case meets its lines' whole burst, whatever case ran before.
    void init() { MyLogRepeats::forgetBudgetsForTest(); }
    void extract_data();
    void extract();
    void refusalLogsAWarning_data();
    void refusalLogsAWarning();
    void logsEachKeyAndTheList();
};

void TestMyJsonModbusLuaRegParser::extract_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    // Appended to "before\n" on refusal; the text is emptied on success.
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("regs");

    // Puts the elements into the array of a complete document, since nodeOf looks for "regs" in an
    // object.
    const auto list = [](const char* elements) { return QByteArray("{\"regs\":[") + elements + "]}"; };
    // Supplies the name, so a row lists only the members it is about. The temporary text lives
    // until list() has returned its own copy.
    const auto one = [&list](const char* members) {
        return list((QByteArray("{\"name\":\"r\",") + members + "}").constData());
    };

    QTest::newRow("empty array") << list("") << true << "" << "";
    QTest::newRow("null") << QByteArray(R"({"regs":null})") << true << "" << "";
    // Only an array is read. Any other node counts as an empty list and not as an error, even an
    // object that looks like a register.
    QTest::newRow("object") << QByteArray(R"({"regs":{"name":"r"}})") << true << "" << "";
    QTest::newRow("string") << QByteArray(R"({"regs":"r"})") << true << "" << "";
    QTest::newRow("absent") << QByteArray("{}") << true << "" << "";

    // Without the optional members a holding register gets access 0 for read and write, format 1
    // for S16 and a count of 1.
    QTest::newRow("HoldingReg defaults") << one(R"("type":"HoldingReg","address":7)") << true << ""
                                         << "r||1@7|0|1|1";
    // The default access depends on the type: input and discrete registers are read-only, 1 in the
    // text. The next row shows that a given access wins over it.
    QTest::newRow("InputReg is read-only") << one(R"("type":"InputReg","address":7)") << true << ""
                                           << "r||2@7|1|1|1";
    QTest::newRow("InputReg rw given") << one(R"("type":"InputReg","address":7,"access":"rw")") << true << ""
                                       << "r||2@7|0|1|1";
    QTest::newRow("DiscreteReg read-only bit") << one(R"("type":"DiscreteReg","address":7)") << true << ""
                                               << "r||4@7|1|0|1";
    // Coils and discrete registers default to format 0, a single bit, instead of S16. As the next
    // row shows, a given format is kept here too.
    QTest::newRow("CoilReg bit") << one(R"("type":"CoilReg","address":7)") << true << "" << "r||3@7|0|0|1";
    QTest::newRow("CoilReg S16 given") << one(R"("type":"CoilReg","address":7,"format":"S16")") << true << ""
                                       << "r||3@7|0|1|1";
    QTest::newRow("ExtensionReg") << one(R"("type":"ExtensionReg","address":7,"format":"raw","access":"wo")")
                                  << true << "" << "r||5@7|2|5|1";
    // 65535 is the highest address accepted, and the unknown member "x" is ignored.
    QTest::newRow("every member")
        << one(R"("type":"HoldingReg","address":65535,"access":"ro","format":"F32-IEEE","nbrItem":2,"description":"d","x":1)")
        << true << "" << "r|d|1@65535|1|4|2";
    // A count of 0 is taken as given; it is neither refused nor replaced by the default of 1.
    QTest::newRow("nbrItem 0") << one(R"("type":"HoldingReg","address":1,"nbrItem":0)") << true << ""
                               << "r||1@1|0|1|0";
    // The name only has to be present. A value that is not a string is read as an empty text, and
    // the same goes for the description.
    QTest::newRow("name and description not strings")
        << list(R"({"name":5,"type":"HoldingReg","address":1,"description":null})") << true << "" << "||1@1|0|1|1";
    QTest::newRow("two registers") << list(R"({"name":"a","type":"InputReg","address":1},
                                              {"name":"b","type":"CoilReg","address":2,"nbrItem":8})")
                                   << true << "" << "a||2@1|1|1|1 b||3@2|0|0|8";

    // The number 5 has no members, so the first key looked for, the name, is the one reported.
    QTest::newRow("element not an object") << list("5") << false << "name key not found !\n" << "";
    QTest::newRow("no name") << list(R"({"type":"HoldingReg","address":1})") << false << "name key not found !\n"
                             << "";
    QTest::newRow("no type") << one(R"("address":1)") << false << "type key not found !\n" << "";
    QTest::newRow("no address") << one(R"("type":"HoldingReg")") << false << "address key not found !\n" << "";
    // Type names have to match exactly; a shortened name or other letter case is refused.
    QTest::newRow("type Holding") << one(R"("type":"Holding","address":1)") << false
                                  << "type is not an expected value (Holding) !\n" << "";
    QTest::newRow("type holdingreg") << one(R"("type":"holdingreg","address":1)") << false
                                     << "type is not an expected value (holdingreg) !\n" << "";
    // A value that is not a string leaves the parentheses of the message empty.
    QTest::newRow("type a number") << one(R"("type":1,"address":1)") << false
                                   << "type is not an expected value () !\n" << "";
    QTest::newRow("access RW") << one(R"("type":"HoldingReg","address":1,"access":"RW")") << false
                               << "access is not an expected value (RW) !\n" << "";
    // The default is for an absent member only. A member that is present but null is refused.
    QTest::newRow("access null") << one(R"("type":"HoldingReg","address":1,"access":null)") << false
                                 << "access is not an expected value () !\n" << "";
    QTest::newRow("format s16") << one(R"("type":"HoldingReg","address":1,"format":"s16")") << false
                                << "format is not an expected value (s16) !\n" << "";
    // Numbers are whole and within 16 bits, never cut to their low bits.
    QTest::newRow("address 70000") << one(R"("type":"HoldingReg","address":70000)") << false
                                   << "address is not an expected value (70000) !\n" << "";
    // A number written as a string is refused, though the message shows it without its quotation
    // marks.
    QTest::newRow("address \"12\"") << one(R"("type":"HoldingReg","address":"12")") << false
                                    << "address is not an expected value (12) !\n" << "";
    QTest::newRow("address 1.5") << one(R"("type":"HoldingReg","address":1.5)") << false
                                 << "address is not an expected value (1.5) !\n" << "";
    QTest::newRow("address -1") << one(R"("type":"HoldingReg","address":-1)") << false
                                << "address is not an expected value (-1) !\n" << "";
    QTest::newRow("nbrItem 65536") << one(R"("type":"HoldingReg","address":1,"nbrItem":65536)") << false
                                   << "nbrItem is not an expected value (65536) !\n" << "";
    // Unlike the access member, a null number is named as "null" in the message.
    QTest::newRow("nbrItem null") << one(R"("type":"HoldingReg","address":1,"nbrItem":null)") << false
                                  << "nbrItem is not an expected value (null) !\n" << "";
    // The entries before the refused one stay in the list.
    QTest::newRow("third entry refused")
        << list(R"({"name":"a","type":"InputReg","address":1},{"name":"b","type":"InputReg","address":2},
                   {"name":"c","type":"Input","address":3})")
        << false << "type is not an expected value (Input) !\n" << "a||2@1|1|1|1 b||2@2|1|1|1";
}

void TestMyJsonModbusLuaRegParser::extract()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QString, regs);

    QList<MyJsonModbusReg> read;
    // Starting with a text shows both behaviours at once: a refusal keeps it and appends, a
    // success clears it.
    QString message = QStringLiteral("before\n");
    QCOMPARE(MyJsonModbusLuaRegParser::extractFromJson(TstLuaRegParser::nodeOf(json), read, message), ok);
    QCOMPARE(message, ok ? QString() : QStringLiteral("before\n") + error);
    // QCOMPARE treats a null and an empty string as equal, so the stricter demand for a null text
    // on success needs a check of its own.
    QVERIFY(!ok || message.isNull());
    // The list is compared after refusals as well, because the registers read before the refused
    // one remain in it.
    QCOMPARE(TstLuaRegParser::described(read), regs);
}

void TestMyJsonModbusLuaRegParser::refusalLogsAWarning_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("warning");

    // Address is missing here too, but only the name is reported. The pattern allows several
    // spaces after the key, and the logged wording differs from the error message of extract_data.
    QTest::newRow("no name") << QByteArray(R"({"regs":[{"type":"HoldingReg"}]})") << "^name +not found ! ";
    QTest::newRow("bad type") << QByteArray(R"({"regs":[{"name":"r","type":"x","address":1}]})")
                              << "^type is not an expected value ! ";
    QTest::newRow("wide address") << QByteArray(R"({"regs":[{"name":"r","type":"InputReg","address":70000}]})")
                                  << "^address is not an expected value ! ";
}

void TestMyJsonModbusLuaRegParser::refusalLogsAWarning()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, warning);
    // Has to stand before the call. QtTest fails the test when no matching warning arrives, so
    // this is the actual check of the log.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QList<MyJsonModbusReg> read;
    QString message;
    QVERIFY(!MyJsonModbusLuaRegParser::extractFromJson(TstLuaRegParser::nodeOf(json), read, message));
}

void TestMyJsonModbusLuaRegParser::logsEachKeyAndTheList()
{
    QList<MyJsonModbusReg> read;
    QString message;
    // The capture has to exist before the parser runs, or the first lines would be missed.
    const TestLog::Lines log;
    QVERIFY(MyJsonModbusLuaRegParser::extractFromJson(
        TstLuaRegParser::nodeOf(R"({"regs":[{"name":"T1","type":"CoilReg","address":7}]})"), read, message));
    QStringList heads;
    for (const QString& line : log.lines())
        heads << line.section(QLatin1Char(' '), 0, 0);
    // Whether the node is an array, the element, each key in reading order,
    // then the list.
    QCOMPARE(heads, (QStringList{"true", "JSON", "\"name\"", "\"type\"", "\"address\"", "\"access\"",
                                 "\"format\"", "\"nbrItem\"", "\"description\"", "ModBus"}));
    QVERIFY(log.lines().at(1).startsWith(QLatin1String("JSON reg: ")));
    // The last line is compared in full. Value and range are not in the JSON, so they show what a
    // new register holds: 0 and 0 to 65535.
    QCOMPARE(log.lines().last(), QStringLiteral("ModBus Lua RegList: ((Name:T1, Type:3, Addr.:7, Desc.:, Value:0, "
                                                "Range:QPair(0,65535)))"));
}

AMBERVAULT_TEST_APPLESS(TestMyJsonModbusLuaRegParser)
#include "tst_myjsonmodbusluaregparser.moc"
