#include "core/scripting/myluaengine.h"
#include "core/scripting/myluatestvalues.h"
#include "core/scripting/mymodbusvaluemodel.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>

namespace tstmyluatestvalues {

using Format = MyModbusLuaEnums::DataFormat;

MyModBusModel valueReg(unsigned int address, const QString& name, Format format, int extensions)
{
    MyModBusModel model(address, name, MyModbusRegItem::ModbusRegTypeHolding, MyModbusLuaEnums::RegisterAccessNormal,
                        QString(), 1 + extensions, format);
    for (int k = 1; k <= extensions; ++k)
        model.addExtension(MyModBusModel(address + k, QStringLiteral("%1ext%2").arg(name).arg(k),
                                         MyModbusRegItem::ModbusRegTypeExtension,
                                         MyModbusLuaEnums::RegisterAccessNormal, QString(), k, format));
    return model;
}

// What a script sees of the argument x the engine was given.
QStringList argumentSeen(MyLuaEngine& engine)
{
    QStringList seen;
    for (const QVariant& value : engine.runScript(QStringLiteral("--VESKO\nlocal x = ...\nreturn type(x), x")))
        seen.append(value.toString());
    return seen;
}

} // namespace tstmyluatestvalues

using namespace tstmyluatestvalues;

class TstMyLuaTestValues : public QObject
{
    Q_OBJECT

private slots:
    void sendValue_data();
    void sendValue();
    void registerArgument_data();
    void registerArgument();
    void readResultText_data();
    void readResultText();
    void sendResultText();
    void returnCountText_data();
    void returnCountText();
};

void TstMyLuaTestValues::sendValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasCurrent");
    QTest::addColumn<QString>("itemText");
    QTest::addColumn<QStringList>("seen"); // the value's type and what the script sees; none when nothing is sent

    // A box listing ZV_OFF(0) and ZV_ON(1), ZV_ON chosen.
    QTest::newRow("the chosen constant") << "ZV_ON(1)" << true << "ZV_ON(1)" << QStringList{"int", "number", "1"};
    QTest::newRow("typed over a list") << "0x10" << true << "ZV_ON(1)" << QStringList{"int", "number", "16"};
    QTest::newRow("typed text over a list") << "warm" << true << "ZV_ON(1)" << QStringList{"int", "number", "0"};
    QTest::newRow("emptied list box") << "" << true << "ZV_ON(1)" << QStringList();
    QTest::newRow("integer without a list") << "42" << false << "" << QStringList{"int", "number", "42"};
    QTest::newRow("hexadecimal without a list") << "0x10" << false << "" << QStringList{"int", "number", "16"};
    QTest::newRow("decimal without a list") << "21.5" << false << "" << QStringList{"float", "number", "21.5"};
    QTest::newRow("whole decimal without a list") << "3.0" << false << "" << QStringList{"float", "number", "3"};
    QTest::newRow("nothing typed") << "" << false << "" << QStringList();
}

void TstMyLuaTestValues::sendValue()
{
    QFETCH(QString, text);
    QFETCH(bool, hasCurrent);
    QFETCH(QString, itemText);
    QFETCH(QStringList, seen);
    const QVariant value = MyLuaTestValues::sendValue(text, hasCurrent, itemText, QVariant(1));
    QCOMPARE(value.isValid(), !seen.isEmpty());
    if (!value.isValid())
        return;
    MyLuaEngine engine(nullptr);
    MyLuaTestValues::addSendArgument(engine, "x", value);
    QCOMPARE(QStringList{QString::fromLatin1(value.typeName())} + argumentSeen(engine), seen);
}

void TstMyLuaTestValues::registerArgument_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("extensions");
    QTest::addColumn<QVariantList>("words"); // an invalid one is a word not typed
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("seen");

    using Status = MyLuaTestValues::ArgumentStatus;
    QTest::newRow("16 bits") << int(MyModbusLuaEnums::DataFormat16Bits) << 0 << QVariantList{0xFFFF}
                             << int(Status::Added) << QStringList{"number", "65535"};
    QTest::newRow("4321") << int(MyModbusLuaEnums::DataFormat32Bits4321) << 1 << QVariantList{1, 0x1170}
                          << int(Status::Added) << QStringList{"number", "70000"};
    QTest::newRow("2143") << int(MyModbusLuaEnums::DataFormat32Bits2143) << 1 << QVariantList{0x1170, 1}
                          << int(Status::Added) << QStringList{"number", "70000"};
    QTest::newRow("float") << int(MyModbusLuaEnums::DataFormat32BitsFloatIeee) << 1 << QVariantList{0x41AC, 0}
                           << int(Status::Added) << QStringList{"number", "21.5"};
    // Each word gives its low byte first; the text ends at the first zero.
    QTest::newRow("raw up to the zero") << int(MyModbusLuaEnums::DataFormatRaw) << 1 << QVariantList{0x4241, 0x0043}
                                        << int(Status::Added) << QStringList{"string", "ABC"};
    QTest::newRow("extension not typed") << int(MyModbusLuaEnums::DataFormat32Bits4321) << 1
                                         << QVariantList{1, QVariant()} << int(Status::Missing) << QStringList();
    QTest::newRow("32 bits in one word") << int(MyModbusLuaEnums::DataFormat32Bits4321) << 0 << QVariantList{1}
                                         << int(Status::Unconvertible) << QStringList();
}

void TstMyLuaTestValues::registerArgument()
{
    QFETCH(int, format);
    QFETCH(int, extensions);
    QFETCH(QVariantList, words);
    QFETCH(int, status);
    QFETCH(QStringList, seen);
    MyModBusValueModel record(valueReg(1, QStringLiteral("x"), Format(format), extensions));
    for (int i = 0; i < words.size(); ++i)
        record.setValue(i, words.at(i));
    MyLuaEngine engine(nullptr);
    QCOMPARE(int(MyLuaTestValues::addRegisterArgument(engine, record)), status);
    if (status == int(MyLuaTestValues::ArgumentStatus::Added))
        QCOMPARE(argumentSeen(engine), seen);
}

void TstMyLuaTestValues::readResultText_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("lineEnd");
    QTest::addColumn<QString>("text");

    QTest::newRow("constants by name") << QVariantList{1.0, -1.0, 7.0} << "\n" << "ZV_ON(1)\nZV_ERROR(-1)\n7\n";
    QTest::newRow("rich text") << QVariantList{0.0, 2.5} << "<br>" << "ZV_OFF(0)<br>2.5<br>";
    // A value is a key when it rounds to one.
    QTest::newRow("rounded to a key") << QVariantList{0.6} << "\n" << "ZV_ON(0.6)\n";
    QTest::newRow("text") << QVariantList{QStringLiteral("warm")} << "\n" << "ZV_OFF(warm)\n";
    QTest::newRow("beyond the integers") << QVariantList{1e12} << "\n" << QVariant(1e12).toString() + "\n";
    QTest::newRow("none") << QVariantList() << "\n" << "";
}

void TstMyLuaTestValues::readResultText()
{
    QFETCH(QVariantList, values);
    QFETCH(QString, lineEnd);
    QFETCH(QString, text);
    const QMap<int, QString> constants{{-1, "ZV_ERROR"}, {0, "ZV_OFF"}, {1, "ZV_ON"}};
    QCOMPARE(MyLuaTestValues::readResultText(values, constants, lineEnd), text);
}

void TstMyLuaTestValues::sendResultText()
{
    std::unique_ptr<MyModBusValueModel> a(
        new MyModBusValueModel(valueReg(1, "mb_a", MyModbusLuaEnums::DataFormat16Bits, 0)));
    std::unique_ptr<MyModBusValueModel> b(
        new MyModBusValueModel(valueReg(2, "mb_b", MyModbusLuaEnums::DataFormat32Bits4321, 1)));
    const QList<MyModBusValueModel*> records{a.get(), b.get()};
    QCOMPARE(MyLuaTestValues::sendResultText(records, {42.0, 70000.0}, false),
             QStringLiteral("mb_a [H0001] = 0x002a (42)\nmb_b [H0002] = 0x0001 (70000)\nmb_bext1 [E0003] = 0x1170\n"));
    QCOMPARE(MyLuaTestValues::sendResultText(records, {-1.0}, true),
             QStringLiteral("mb_a [<b>H0001</b>] = 0xffff (<b>65535 | -1</b>)<br>"));
    // A value beyond the last register gives no line.
    QCOMPARE(MyLuaTestValues::sendResultText({a.get()}, {1.0, 2.0}, false),
             QStringLiteral("mb_a [H0001] = 0x0001 (1)\n"));
    QCOMPARE(MyLuaTestValues::sendResultText({}, {1.0}, false), QString());
}

void TstMyLuaTestValues::returnCountText_data()
{
    QTest::addColumn<int>("returned");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("text");

    QTest::newRow("as expected") << 2 << 2 << "";
    QTest::newRow("too few") << 1 << 2
                             << "<font color=red>The Lua script does not return enough values! Please, check your "
                                "return statements! This means for example that the script contains 'return x' while "
                                "'retrun x, y' should be used.</font><br>";
    QTest::newRow("too many") << 3 << 2
                              << "<font color=red>The Lua script returns too much values! Please, check your return "
                                 "statements! This means for example that the script contains 'return x, y' while "
                                 "'retrun x' should be used.</font><br>";
}

void TstMyLuaTestValues::returnCountText()
{
    QFETCH(int, returned);
    QFETCH(int, expected);
    QFETCH(QString, text);
    QCOMPARE(MyLuaTestValues::returnCountText(returned, expected), text);
}

AMBERVAULT_TEST_APPLESS(TstMyLuaTestValues)
#include "tst_myluatestvalues.moc"
