#include "core/scripting/mymodbusnamevalidator.h"
#include "core/scripting/myquintvalidator.h"
#include "support/testmain.h"

#include <QtTest>

class TestMyModbusValidators : public QObject
{
    Q_OBJECT

private slots:
    void name_data();
    void name();
    void unsignedNumber_data();
    void unsignedNumber();
    void copyKeepsSettingsAndParent();
};

void TestMyModbusValidators::name_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");

    const int intermediate = QValidator::Intermediate;
    const int acceptable = QValidator::Acceptable;
    const int invalid = QValidator::Invalid;
    QTest::newRow("empty") << "" << intermediate;
    QTest::newRow("mb_") << "mb_" << intermediate;
    QTest::newRow("xyz") << "xyz" << intermediate;
    QTest::newRow("mb_a") << "mb_a" << acceptable;
    QTest::newRow("mb_temp_1") << "mb_temp_1" << acceptable;
    QTest::newRow("mb_aB9") << "mb_aB9" << acceptable;
    QTest::newRow("mb_A1") << "mb_A1" << invalid;
    QTest::newRow("mb_1a") << "mb_1a" << invalid;
    QTest::newRow("MB_a") << "MB_a" << invalid;
    QTest::newRow("mb_a-b") << "mb_a-b" << invalid;
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("mb_aé") << invalid;
    QTest::newRow("non-ASCII first letter") << QString::fromUtf8("mb_éa") << invalid;
    QTest::newRow("trailing line feed") << "mb_a\n" << invalid;
    QTest::newRow("blank") << "mb_a b" << invalid;
}

void TestMyModbusValidators::name()
{
    QFETCH(QString, input);
    QFETCH(int, state);
    MyModBusNameValidator validator(nullptr);
    int pos = 0;
    QCOMPARE(int(validator.validate(input, pos)), state);
}

void TestMyModbusValidators::unsignedNumber_data()
{
    QTest::addColumn<uint>("bottom");
    QTest::addColumn<uint>("top");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");

    const int intermediate = QValidator::Intermediate;
    const int acceptable = QValidator::Acceptable;
    const int invalid = QValidator::Invalid;
    QTest::newRow("base 0, empty") << 0u << 65535u << 0 << "" << intermediate;
    QTest::newRow("base 0, bare prefix") << 0u << 65535u << 0 << "0x" << acceptable;
    QTest::newRow("base 0, bare prefix upper case") << 0u << 65535u << 0 << "0X" << acceptable;
    QTest::newRow("base 0, 0x1F") << 0u << 65535u << 0 << "0x1F" << acceptable;
    QTest::newRow("base 0, octal") << 0u << 65535u << 0 << "017" << acceptable;
    QTest::newRow("base 0, 65535") << 0u << 65535u << 0 << "65535" << acceptable;
    QTest::newRow("base 0, 65536") << 0u << 65535u << 0 << "65536" << invalid;
    QTest::newRow("base 0, 12a") << 0u << 65535u << 0 << "12a" << invalid;
    QTest::newRow("base 0, negative") << 0u << 65535u << 0 << "-1" << invalid;
    QTest::newRow("base 0, above 32 bits") << 0u << 0xFFFFFFFFu << 0 << "4294967296" << invalid;
    QTest::newRow("bottom 10, 5") << 10u << 65535u << 0 << "5" << intermediate;
    QTest::newRow("bottom 10, bare prefix") << 10u << 65535u << 0 << "0x" << intermediate;
    QTest::newRow("bottom 10, 10") << 10u << 65535u << 0 << "10" << acceptable;
    QTest::newRow("base 16, bare prefix") << 0u << 65535u << 16 << "0x" << acceptable;
    QTest::newRow("base 16, ff") << 0u << 65535u << 16 << "ff" << acceptable;
    QTest::newRow("base 10, bare prefix") << 0u << 65535u << 10 << "0x" << invalid;
    QTest::newRow("base 10, hexadecimal") << 0u << 65535u << 10 << "0x1F" << invalid;
    QTest::newRow("base 10, 4294967295") << 0u << 0xFFFFFFFFu << 10 << "4294967295" << acceptable;
}

void TestMyModbusValidators::unsignedNumber()
{
    QFETCH(uint, bottom);
    QFETCH(uint, top);
    QFETCH(int, base);
    QFETCH(QString, input);
    QFETCH(int, state);
    MyQUIntValidator validator(bottom, top, nullptr, base);
    int pos = 0;
    QCOMPARE(int(validator.validate(input, pos)), state);
}

void TestMyModbusValidators::copyKeepsSettingsAndParent()
{
    QObject owner;
    MyQUIntValidator validator(5, 50, &owner, 16);
    const MyQUIntValidator copy(validator);
    QCOMPARE(copy.bottom(), 5u);
    QCOMPARE(copy.top(), 50u);
    QCOMPARE(copy.base(), 16);
    QCOMPARE(copy.parent(), &owner);

    const MyQUIntValidator whole(nullptr);
    QCOMPARE(whole.bottom(), 0u);
    QCOMPARE(whole.top(), 0xFFFFFFFFu);
    QCOMPARE(whole.base(), 10);
}

AMBERVAULT_TEST_APPLESS(TestMyModbusValidators)
#include "tst_mymodbusvalidators.moc"
