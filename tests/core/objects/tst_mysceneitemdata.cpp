/*
 * Checks that a MySceneItemData stores plain values without judging them and shares its text
 * object between copies. The operand bytes form two small arrays reached by position, four
 * parameters and three data bytes, and a position outside them is refused. The text is held
 * through a reference-counted pointer, so the tests compare addresses and read the count directly
 * to see who holds it. The DMX bytes behave as a value of their own in each item.
 */
#include "core/objects/mysceneitemdata.h"

#include "support/testmain.h"

#include <QtTest>

namespace {

QExplicitlySharedDataPointer<MyTextItem> textMySceneItemData(const QString& text)
{
    // A new MyTextItem starts with a count of zero and this pointer raises it to one, so the
    // caller receives the sole reference.
    QExplicitlySharedDataPointer<MyTextItem> item(new MyTextItem);
    item->setCurrentText(text);
    return item;
}

} // namespace

class TestMySceneItemData : public QObject
{
    Q_OBJECT

private slots:
    void newItem();
    void operandBytes_data();
    void operandBytes();
    void valuesAreStoredUnchanged();
    void copiesShareTheText();
    void settingTheSameTextKeepsIt();
};

void TestMySceneItemData::newItem()
{
    const MySceneItemData item;
    QCOMPARE(int(item.getAction()), 0);
    // The loop bounds here and below are the two array sizes: four parameters, three data bytes.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(item.getParam(i)), 0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(int(item.getData(i)), 0);
    QCOMPARE(int(item.getTempo()), 0);
    QCOMPARE(int(item.getDelay()), 0);
    QCOMPARE(int(item.getModeDelay()), 0);
    QCOMPARE(int(item.getModeTempo()), 0);
    QVERIFY(item.getDmxValue().isEmpty());
    QCOMPARE(int(item.getDmxMask()), 0);
    QVERIFY(!item.getText());
    QCOMPARE(item.getIdStation(), 0);
    QVERIFY(!item.getScene());
}

void TestMySceneItemData::operandBytes_data()
{
    QTest::addColumn<bool>("param");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("stored");
    QTest::newRow("param 0") << true << 0 << true;
    QTest::newRow("param 3") << true << 3 << true;
    QTest::newRow("param 4") << true << 4 << false;
    QTest::newRow("param -1") << true << -1 << false;
    QTest::newRow("data 0") << false << 0 << true;
    QTest::newRow("data 2") << false << 2 << true;
    // Position 3 is valid for a parameter but already one past the end for a data byte.
    QTest::newRow("data 3 (three data bytes, not four)") << false << 3 << false;
    QTest::newRow("data -1") << false << -1 << false;
}

void TestMySceneItemData::operandBytes()
{
    QFETCH(bool, param);
    QFETCH(int, position);
    QFETCH(bool, stored);

    MySceneItemData item;
    // A refused write reports itself by this debug message, which must be registered before the
    // setter runs.
    if (!stored)
        QTest::ignoreMessage(QtDebugMsg, "offset out of range");
    if (param)
        item.setParam(7, position);
    else
        item.setData(9, position);

    // A refused position also reads back as 0. For example, param 3 gives 7, while data 3 gives 0
    // and leaves the total below at 0.
    const int expected = stored ? (param ? 7 : 9) : 0;
    QCOMPARE(int(param ? item.getParam(position) : item.getData(position)), expected);
    // Nothing spilled into a neighbour.
    int total = 0;
    for (int i = 0; i < 4; ++i)
        total += item.getParam(i);
    for (int i = 0; i < 3; ++i)
        total += item.getData(i);
    QCOMPARE(total, expected);
    // The getters with a number in their name must read the same bytes as the getter with a
    // position.
    if (param && stored && position == 3)
        QCOMPARE(int(item.getParam3()), 7);
    if (param && stored && position == 0)
        QCOMPARE(int(item.getParam0()), 7);
}

void TestMySceneItemData::valuesAreStoredUnchanged()
{
    // No field is checked against another: any combination is kept.
    MySceneItemData item;
    item.setAction(71);
    // 65535 is the largest 16-bit value, and 43201 on the next line is above the signed 16-bit
    // limit of 32767, so neither may pass through a signed 16-bit type.
    item.setTempo(65535);
    item.setDelay(43201);
    item.setModeDelay(9);
    item.setModeTempo(250);
    item.setIdStation(-3);
    item.setDmxValue(QByteArray::fromHex("00ff7f"));
    item.setDmxMask(0x05);
    // The value comes first and the position second: this stores 24 at position 0. Swapped
    // arguments would still compile.
    item.setParam(24, 0);
    item.setParam(1, 1);
    item.setParam(2, 2);
    item.setData(46, 0);
    QCOMPARE(int(item.getAction()), 71);
    QCOMPARE(int(item.getTempo()), 65535);
    QCOMPARE(int(item.getDelay()), 43201);
    QCOMPARE(int(item.getModeDelay()), 9);
    QCOMPARE(int(item.getModeTempo()), 250);
    QCOMPARE(item.getIdStation(), -3);
    QCOMPARE(item.getDmxValue().toHex(), QByteArray("00ff7f"));
    QCOMPARE(int(item.getDmxMask()), 5);
    QCOMPARE(int(item.getParam1()), 1);
    QCOMPARE(int(item.getParam2()), 2);
    QCOMPARE(int(item.getData(0)), 46);

    // The DMX bytes are returned as a copy.
    QByteArray values = item.getDmxValue();
    // Writing to the returned array detaches it from the item's own data, so the item keeps 00 as
    // its first byte.
    values[0] = 'x';
    QCOMPARE(item.getDmxValue().toHex(), QByteArray("00ff7f"));
}

void TestMySceneItemData::copiesShareTheText()
{
    MySceneItemData first;
    first.setText(textMySceneItemData(QStringLiteral("Welcome")));
    first.setDmxValue(QByteArray::fromHex("0102"));

    MySceneItemData copy = first;
    // This compares addresses, not wording: both items point to one MyTextItem, so an edit made
    // through either pointer is seen by both.
    QCOMPARE(copy.getText().data(), first.getText().data());
    QCOMPARE(int(first.getText()->ref.loadRelaxed()), 3); // two items and the temporary above

    // Setting a new text replaces the pointer in this item alone. The old object lives on because
    // the first item still holds it.
    copy.setText(textMySceneItemData(QStringLiteral("Goodbye")));
    copy.setDmxValue(QByteArray::fromHex("03"));
    QCOMPARE(first.getText()->getCurrentText(), QStringLiteral("Welcome"));
    QCOMPARE(copy.getText()->getCurrentText(), QStringLiteral("Goodbye"));
    QCOMPARE(first.getDmxValue().toHex(), QByteArray("0102"));

    // Assignment also shares.
    MySceneItemData assigned;
    assigned = first;
    QCOMPARE(assigned.getText().data(), first.getText().data());
}

void TestMySceneItemData::settingTheSameTextKeepsIt()
{
    QExplicitlySharedDataPointer<MyTextItem> text = textMySceneItemData(QStringLiteral("Hall"));
    MySceneItemData item;
    item.setText(text);
    // The two references are the local pointer and the item.
    QCOMPARE(int(text->ref.loadRelaxed()), 2);
    item.setText(text);
    // Setting the same text again must neither add a reference, which would leak the object, nor
    // drop one, which would free it too early.
    QCOMPARE(int(text->ref.loadRelaxed()), 2);

    // A null text releases the one held.
    item.setText(QExplicitlySharedDataPointer<MyTextItem>());
    QVERIFY(!item.getText());
    // What remains is the local pointer's reference.
    QCOMPARE(int(text->ref.loadRelaxed()), 1);
}

AMBERVAULT_TEST_APPLESS(TestMySceneItemData)
#include "tst_mysceneitemdata.moc"
