/*
 * Checks how a JSON list of registers becomes MyJsonModbusReg records, and how the texts for type,
 * access and format become numbers. The rows for extract() give a small document, the expected
 * result, the caller's error text, the logged warning and the list afterwards, which
 * describedJsonRegs() turns into one comparable text. Other cases start from a list that already
 * has an entry, read the log, or call the text validators with and without a flag.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/scripting/myjsonmodbusregparser.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

using RpReg = MyJsonModbusReg;

// The registers as "type@address=value[first-second]", one text for a row.
QString describedJsonRegs(const QList<RpReg>& regs)
{
    QStringList texts;
    for (const RpReg& reg : regs) {
        // Name and description stand in front of the type: T1, Temp, type 1 and address 100 with
        // default value and range give "T1:Temp:1@100=0[0-65535]". Two empty texts leave a leading
        // "::".
        texts << QStringLiteral("%1:%2:%3@%4=%5[%6-%7]")
                     .arg(reg.getName(), reg.getDescription())
                     .arg(reg.getType())
                     .arg(reg.getAddress())
                     .arg(reg.getValue())
                     .arg(reg.getRange().first)
                     .arg(reg.getRange().second);
    }
    // Registers are separated by one blank, and an empty list gives an empty text, which the rows
    // use for "nothing read".
    return texts.join(QLatin1Char(' '));
}

} // namespace

class TestMyJsonModbusRegParser : public QObject
{
    Q_OBJECT

private slots:
    // Each case meets its lines' whole burst, whatever case ran before.
    void init() { MyLogRepeats::forgetBudgetsForTest(); }
    void extract_data();
    void extract();
    void appendsToTheList();
    void logsEachRegisterAndTheList();
    void validators_data();
    void validators();
};

void TestMyJsonModbusRegParser::extract_data()
{
    // json: a document whose "regs" member is read (absent when missing).
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    // The text handed back to the caller, compared exactly. It can differ from the logged one, see
    // "range [10]".
    QTest::addColumn<QString>("error");
    // A regular expression for the logged warning; empty where no warning is expected.
    QTest::addColumn<QString>("warning");
    // The list after the call, which may hold registers even where the result is false.
    QTest::addColumn<QString>("regs");

    // Wraps the elements into a document, so list("5") gives {"regs":[5]} and list("") gives an
    // empty array.
    const auto list = [](const QString& elements) { return QStringLiteral("{\"regs\":[%1]}").arg(elements).toUtf8(); };
    const QString t1 = R"({"name":"T1","description":"Temp","type":"HoldingReg","address":100})";

    // An absent key arrives as an undefined value and counts as an empty list. The script parser
    // is the one that reports a missing modbusRegs.
    QTest::newRow("absent") << QByteArray("{}") << true << "" << "" << "";
    QTest::newRow("null") << QByteArray(R"({"regs":null})") << true << "" << "" << "";
    // A value that is no array is not searched for registers and is no fault either.
    QTest::newRow("object") << QByteArray(R"({"regs":{"name":"x"}})") << true << "" << "" << "";
    QTest::newRow("empty array") << list("") << true << "" << "" << "";
    QTest::newRow("one register") << list(t1) << true << "" << "" << "T1:Temp:1@100=0[0-65535]";
    // Name and description must be present but need not be texts: null and 3 are read as empty.
    // The unknown member x is ignored, and 65535 is the highest address accepted.
    QTest::newRow("all members")
        << list(R"({"name":null,"description":3,"type":"ExtensionReg","address":65535,"range":[100,200],"value":7,"x":1})")
        << true << "" << "" << "::5@65535=7[100-200]";
    // A number has no members, so the fault reported is the first key looked for, the name.
    QTest::newRow("element not an object") << list("5") << false << "name key not found !" << "^name +not found ! "
                                           << "";
    QTest::newRow("no description") << list(R"({"name":"a","type":"CoilReg","address":1})") << false
                                    << "description key not found !" << "^description +not found ! " << "";
    QTest::newRow("no address") << list(R"({"name":"a","description":"","type":"CoilReg"})") << false
                                << "address key not found !" << "^address +not found ! " << "";
    // Type names are case-sensitive.
    QTest::newRow("type holdingreg") << list(R"({"name":"a","description":"","type":"holdingreg","address":1})")
                                     << false << "type is not an expected value !"
                                     << "^type is not an expected value ! " << "";
    QTest::newRow("range [10]") << list(R"({"name":"a","description":"","type":"InputReg","address":1,"range":[10]})")
                                << false << "range key has not 2 items !" << "^range +array has not 2 items ! " << "";
    QTest::newRow("range a number") << list(R"({"name":"a","description":"","type":"InputReg","address":1,"range":10})")
                                    << false << "range key not an array !" << "^range +not an array ! " << "";
    // The upper end exceeds 65535. The caller's text repeats the range, which the warning pattern
    // leaves unchecked.
    QTest::newRow("range beyond 16 bits")
        << list(R"({"name":"a","description":"","type":"InputReg","address":1,"range":[10,70000]})") << false
        << "range is not an expected value ! [10,70000]" << "^range +is not an expected value ! " << "";
    // The first number beyond 16 bits. Cut to 16 bits it would become 0, and 65537 in the next row
    // 1, both of which look like usable addresses.
    QTest::newRow("address 65536") << list(R"({"name":"a","description":"","type":"InputReg","address":65536})")
                                   << false << "address is not an expected value ! 65536"
                                   << "^address +is not an expected value ! " << "";
    QTest::newRow("address 65537") << list(R"({"name":"a","description":"","type":"InputReg","address":65537})")
                                   << false << "address is not an expected value ! 65537"
                                   << "^address +is not an expected value ! " << "";
    // A text is not converted, even if it holds a valid number.
    QTest::newRow("address as text") << list(R"({"name":"a","description":"","type":"InputReg","address":"12"})")
                                     << false << "address is not an expected value ! 12"
                                     << "^address +is not an expected value ! " << "";
    // Must be refused and not wrap around to 65535.
    QTest::newRow("value negative") << list(R"({"name":"a","description":"","type":"InputReg","address":1,"value":-1})")
                                    << false << "value is not an expected value ! -1"
                                    << "^value +is not an expected value ! " << "";
    // Reading stops at the first fault: the register before it stays in the list, and the valid
    // one after it is not added.
    QTest::newRow("second element fails") << list(t1 + R"(,{"name":"b","description":"","type":"RW","address":1},)" + t1)
                                          << false << "type is not an expected value !"
                                          << "^type is not an expected value ! " << "T1:Temp:1@100=0[0-65535]";
}

void TestMyJsonModbusRegParser::extract()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QString, warning);
    QFETCH(QString, regs);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    QCOMPARE(parseError.error, QJsonParseError::NoError);
    // The warning has to be announced before the call that logs it. If it then does not arrive,
    // the test fails.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

    QList<RpReg> list;
    // Starts with a text, so the rows expecting an empty error prove that a successful call clears
    // it.
    QString text = QStringLiteral("earlier message");
    QCOMPARE(MyJsonModbusRegParser::extractFromJson(document.object().value(QStringLiteral("regs")), list, text), ok);
    QCOMPARE(text, error);
    QCOMPARE(describedJsonRegs(list), regs);
}

void TestMyJsonModbusRegParser::appendsToTheList()
{
    const QJsonDocument document = QJsonDocument::fromJson(
        R"([{"name":"b","description":"","type":"InputReg","address":2},
            {"name":"c","description":"","type":"CoilReg","address":3}])");
    RpReg first;
    first.setName(QStringLiteral("a"));
    // The list already holds a register, which must stay in front and unchanged: a comes first,
    // then b and c in the order of the array.
    QList<RpReg> list{first};
    QString text;
    QVERIFY(MyJsonModbusRegParser::extractFromJson(document.array(), list, text));
    QCOMPARE(describedJsonRegs(list), QStringLiteral("a::0@0=0[0-65535] b::2@2=0[0-65535] c::3@3=0[0-65535]"));
    // Only what a plain list says is read: format, access and count stay.
    QCOMPARE(list.at(1).getDataFormat(), RpReg::DataFormatS16);
    // These two and the format above keep the defaults of a new register.
    QCOMPARE(list.at(1).getRegAccess(), RpReg::RegisterAccessReadWrite);
    QCOMPARE(list.at(1).getNbrData(), quint16(1));
}

void TestMyJsonModbusRegParser::logsEachRegisterAndTheList()
{
    const QJsonDocument document =
        QJsonDocument::fromJson(R"([{"name":"T1","description":"Temp","type":"HoldingReg","address":100},
                                    {"name":"T2","description":"","type":"CoilReg","address":7,"range":[1,2]}])");
    QList<RpReg> list;
    QString text;
    // Created before the call, so the lines of the whole extraction can be read from it.
    const TestLog::Lines log;
    QVERIFY(MyJsonModbusRegParser::extractFromJson(document.array(), list, text));
    const QStringList lines = log.lines();
    // One line for each of the two registers.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^JSON reg: "))).size(), 2);
    // The line for the complete list comes after those of the single registers. It shows types as
    // numbers, 3 for CoilReg, and the second register has its own range in place of the default.
    QCOMPARE(lines.last(), QStringLiteral("ModBus RegList: ((Name:T1, Type:1, Addr.:100, Desc.:Temp, Value:0, "
                                          "Range:QPair(0,65535)), (Name:T2, Type:3, Addr.:7, Desc.:, Value:0, "
                                          "Range:QPair(1,2)))"));
}

// A refused text gives 0 for type and access and 1 for format, together with a cleared flag.
void TestMyJsonModbusRegParser::validators_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("value");
    QTest::addColumn<bool>("ok");

    QTest::newRow("HoldingReg") << "type" << "HoldingReg" << 1u << true;
    QTest::newRow("InputReg") << "type" << "InputReg" << 2u << true;
    QTest::newRow("CoilReg") << "type" << "CoilReg" << 3u << true;
    QTest::newRow("DiscreteReg") << "type" << "DiscreteReg" << 4u << true;
    QTest::newRow("ExtensionReg") << "type" << "ExtensionReg" << 5u << true;
    // No accepted type name gives 0, so for types the number alone already shows the refusal.
    QTest::newRow("holdingreg") << "type" << "holdingreg" << 0u << false;
    QTest::newRow("empty type") << "type" << "" << 0u << false;
    QTest::newRow("rw") << "access" << "rw" << 0u << true;
    QTest::newRow("ro") << "access" << "ro" << 1u << true;
    QTest::newRow("wo") << "access" << "wo" << 2u << true;
    // 0 is also the number of "rw", so a refused access reads as read-write unless the flag is
    // checked.
    QTest::newRow("RW") << "access" << "RW" << 0u << false;
    // The text is compared as it stands; a trailing blank is not trimmed.
    QTest::newRow("wo, blank") << "access" << "wo " << 0u << false;
    QTest::newRow("1bit") << "format" << "1bit" << 0u << true;
    QTest::newRow("S16") << "format" << "S16" << 1u << true;
    QTest::newRow("S32-4321") << "format" << "S32-4321" << 2u << true;
    QTest::newRow("S32-2143") << "format" << "S32-2143" << 3u << true;
    QTest::newRow("F32-IEEE") << "format" << "F32-IEEE" << 4u << true;
    QTest::newRow("raw") << "format" << "raw" << 5u << true;
    // The fallback 1 equals the number of "S16", so again only the flag shows the refusal.
    QTest::newRow("s16") << "format" << "s16" << 1u << false;
    QTest::newRow("Raw") << "format" << "Raw" << 1u << false;
}

void TestMyJsonModbusRegParser::validators()
{
    QFETCH(QString, validator);
    QFETCH(QString, text);
    QFETCH(uint, value);
    QFETCH(bool, ok);

    const auto validate = [&](bool* flag) -> uint {
        if (validator == QLatin1String("type"))
            return MyJsonModbusRegParser::validateRegTypeStr(text, flag);
        if (validator == QLatin1String("access"))
            return MyJsonModbusRegParser::validateRegAccessStr(text, flag);
        // Reached for each validator name other than "type" and "access", so a misspelt name in a
        // row would test the format.
        return MyJsonModbusRegParser::validateDataFormatStr(text, flag);
    };
    // The opposite of the expected value, so a validator that leaves the flag alone is noticed.
    bool flag = !ok;
    QCOMPARE(validate(&flag), value);
    QCOMPARE(flag, ok);
    // Without a flag the number must be the same, for refused texts as well.
    QCOMPARE(validate(nullptr), value);
}

AMBERVAULT_TEST_APPLESS(TestMyJsonModbusRegParser)
#include "tst_myjsonmodbusregparser.moc"
