#include "core/objects/mycodeirclass.h"

#include "support/testmain.h"

#include <QtTest>

#include <array>

namespace {

// A code whose first count words are 1, 2, 3, ...
MyCodeIrClass countingCodeMyCodeIrClass(int count)
{
    std::array<quint16, MyCodeIrClass::MaxDataWords> words {};
    for (int i = 0; i < count; ++i)
        words[size_t(i)] = quint16(i + 1);
    MyCodeIrClass code;
    code.setIrData(words.data(), count);
    return code;
}

} // namespace

class TestMyCodeIrClass : public QObject
{
    Q_OBJECT

private slots:
    void newCode();
    void codeAction_data();
    void codeAction();
    void screenNames_data();
    void screenNames();
    void dataFromBytes_data();
    void dataFromBytes();
    void dataFromWords();
    void settingDataClearsTheRest();
    void checksumWraps();
    void comparisonAndCopy();
    void pointerForms();
};

void TestMyCodeIrClass::newCode()
{
    const MyCodeIrClass code;
    QCOMPARE(int(code.getCodeAction()), 37);
    QCOMPARE(MyCodeIrClass::getIrCodeScreenName(code.getCodeAction()), QStringLiteral("Not defined"));
    QCOMPARE(code.getDataLength(), 0);
    QCOMPARE(code.getIrChecksum(), quint16(0));
    QCOMPARE(code.getDataByteArray(), QByteArray(512, '\0'));
    QCOMPARE(code.getOffset(), 0);
    QCOMPARE(code.getId(), 0);
    QCOMPARE(code.getDeviceType(), quint8(0));
    QCOMPARE(code.getTimeout(), quint8(0));
    QCOMPARE(code.getRepeat(), quint8(0));
    QCOMPARE(code.getImageOffset(), quint16(0));
    QVERIFY(code.getName().isEmpty());
    for (int i = 0; i < MyCodeIrClass::MaxDataWords; ++i)
        QCOMPARE(code.getDataPtr()[i], quint16(0));
}

void TestMyCodeIrClass::codeAction_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("play") << 1 << 1;
    QTest::newRow("pause") << 2 << 2;
    QTest::newRow("3 is not an action") << 3 << 37;
    QTest::newRow("next") << 6 << 6;
    QTest::newRow("previous") << 7 << 7;
    QTest::newRow("not defined") << 37 << 37;
    QTest::newRow("0") << 0 << 37;
    QTest::newRow("above one byte") << 0x0106 << 37;
}

void TestMyCodeIrClass::codeAction()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    MyCodeIrClass code;
    code.setCodeAction(2); // an invalid value does not keep what was there
    code.setCodeAction(quint16(value));
    QCOMPARE(int(code.getCodeAction()), stored);
}

void TestMyCodeIrClass::screenNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "Play";
    QTest::newRow("2") << 2 << "Pause";
    QTest::newRow("6") << 6 << "Next";
    QTest::newRow("7") << 7 << "Previous";
    QTest::newRow("37") << 37 << "Not defined";
    QTest::newRow("5") << 5 << "Not defined";
}

void TestMyCodeIrClass::screenNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(MyCodeIrClass::getIrCodeScreenName(MyCodeIrClass::EnumCodeIrType(type)), name);
}

void TestMyCodeIrClass::dataFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("word0");
    QTest::addColumn<int>("word1");
    QTest::addColumn<int>("checksum");
    QTest::newRow("odd last byte ignored") << QByteArray::fromHex("0102030405") << 2 << 0x0201 << 0x0403 << 0x0604;
    QTest::newRow("one byte") << QByteArray::fromHex("ff") << 0 << 0 << 0 << 0;
    QTest::newRow("empty") << QByteArray() << 0 << 0 << 0 << 0;
    QTest::newRow("600 bytes cut at 256 words") << QByteArray(600, '\x01') << 256 << 0x0101 << 0x0101
                                                << ((256 * 0x0101) & 0xFFFF);
}

void TestMyCodeIrClass::dataFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, length);
    QFETCH(int, word0);
    QFETCH(int, word1);
    QFETCH(int, checksum);

    MyCodeIrClass code;
    code.setIrData(bytes);
    QCOMPARE(code.getDataLength(), length);
    QCOMPARE(int(code.getDataPtr()[0]), word0);
    QCOMPARE(int(code.getDataPtr()[1]), word1);
    QCOMPARE(int(code.getIrChecksum()), checksum);
    // The byte form is always 512 bytes: the meaningful words, then zeros.
    const QByteArray form = code.getDataByteArray();
    QCOMPARE(form.size(), 512);
    QCOMPARE(form.left(2 * length), bytes.left(2 * length));
    QCOMPARE(form.mid(2 * length), QByteArray(512 - 2 * length, '\0'));
}

void TestMyCodeIrClass::dataFromWords()
{
    std::array<quint16, 300> words {};
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = quint16(0x1000 + i);

    MyCodeIrClass all;
    all.setIrData(words.data(), 256);
    QCOMPARE(all.getDataLength(), 256);
    QCOMPARE(all.getDataPtr()[255], quint16(0x1000 + 255));
    QCOMPARE(all.getDataByteArray().mid(510).toHex(), QByteArray("ff10"));

    // A longer count copies the same 256 words.
    MyCodeIrClass cut;
    cut.setIrData(words.data(), 300);
    QCOMPARE(cut.getDataLength(), 256);
    QVERIFY(cut == all);
    QCOMPARE(cut.getDataByteArray(), all.getDataByteArray());

    MyCodeIrClass none;
    none.setIrData(words.data(), 0);
    QCOMPARE(none.getDataLength(), 0);
    QCOMPARE(none.getIrChecksum(), quint16(0));
}

void TestMyCodeIrClass::settingDataClearsTheRest()
{
    MyCodeIrClass code = countingCodeMyCodeIrClass(200);
    code.setIrData(QByteArray::fromHex("0a00"));
    QCOMPARE(code.getDataLength(), 1);
    QCOMPARE(code.getDataPtr()[0], quint16(10));
    for (int i = 1; i < MyCodeIrClass::MaxDataWords; ++i)
        QCOMPARE(code.getDataPtr()[i], quint16(0));

    code = countingCodeMyCodeIrClass(200);
    const quint16 words[] = {7, 8};
    code.setIrData(words, 2);
    QCOMPARE(code.getDataPtr()[2], quint16(0));
    QCOMPARE(code.getDataPtr()[199], quint16(0));
}

void TestMyCodeIrClass::checksumWraps()
{
    const quint16 words[] = {0xFFFF, 0x0002};
    MyCodeIrClass code;
    code.setIrData(words, 2);
    QCOMPARE(code.getIrChecksum(), quint16(0x0001));
    // Only the meaningful words count.
    const quint16 longer[] = {0xFFFF, 0x0002, 0x0100};
    code.setIrData(longer, 2);
    QCOMPARE(code.getIrChecksum(), quint16(0x0001));
}

void TestMyCodeIrClass::comparisonAndCopy()
{
    MyCodeIrClass source = countingCodeMyCodeIrClass(200);
    source.setCodeAction(6);
    source.setDeviceType(3);
    source.setTimeout(4);
    source.setRepeat(5);
    source.setImageOffset(12);
    source.setName(QStringLiteral("TV on"));
    source.setOffset(9);
    source.setId(21);

    MyCodeIrClass target;
    target = source;
    QVERIFY(target == source);
    QVERIFY(!(target != source));
    QCOMPARE(target.getDataByteArray(), source.getDataByteArray());
    QCOMPARE(target.getOffset(), 9);
    QCOMPARE(target.getId(), 21);
    QCOMPARE(target.getName(), QStringLiteral("TV on"));

    // Offset and id take no part: a code equals its copy in the global list.
    target.setId(99);
    target.setOffset(1);
    QVERIFY(target == source);

    const MyCodeIrClass copied(source);
    QVERIFY(copied == source);
    QCOMPARE(copied.getId(), 21);

    // Every other field does.
    MyCodeIrClass other = source;
    other.setRepeat(6);
    QVERIFY(other != source);
    other = source;
    other.setImageOffset(13);
    QVERIFY(other != source);
    other = source;
    other.setName(QStringLiteral("TV off"));
    QVERIFY(other != source);
    other = source;
    const QByteArray changed = QByteArray(source.getDataByteArray()).replace(398, 1, "\x55");
    other.setIrData(changed.left(400));
    QVERIFY(other != source);

    other = source;
    const auto& itself = other;
    other = itself;
    QVERIFY(other == source);
}

void TestMyCodeIrClass::pointerForms()
{
    MyCodeIrClass a = countingCodeMyCodeIrClass(3);
    MyCodeIrClass b = a;
    QVERIFY(a == &b);
    QVERIFY(a != &b); // another object, though equal
    QVERIFY(!(a != &a));
    QVERIFY(!(a == static_cast<const MyCodeIrClass*>(nullptr)));

    MyCodeIrClass c;
    c = &a;
    QVERIFY(c == a);
    c = static_cast<const MyCodeIrClass*>(nullptr);
    QVERIFY(c == a);
}

AMBERVAULT_TEST_APPLESS(TestMyCodeIrClass)
#include "tst_mycodeirclass.moc"
