#include "core/params/myparamlinktext.h"
#include "support/testmain.h"

#include <QtTest>

class TestMyParamLinkText : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void copiesShareTheItem();
    void equality_data();
    void equality();
    void setSameItem();
};

namespace {
QExplicitlySharedDataPointer<MyTextItem> linkTextItem(const QString& text)
{
    QExplicitlySharedDataPointer<MyTextItem> item(new MyTextItem);
    item->setCurrentText(text);
    return item;
}
} // namespace

void TestMyParamLinkText::defaults()
{
    const MyParamLinkText record;
    QCOMPARE(record.getParamType(), qint32(QBaseParam::ParamKindLinkText));
    QVERIFY(!record.itemText());
    QVERIFY(record.getText().isEmpty());
}

void TestMyParamLinkText::copiesShareTheItem()
{
    MyParamLinkText record;
    record.setItemText(linkTextItem(QStringLiteral("Welcome")));
    MyParamLinkText assigned;
    assigned = record;
    const MyParamLinkText copied(record);

    record.itemText()->setCurrentText(QStringLiteral("Goodbye"));
    QCOMPARE(assigned.getText(), QStringLiteral("Goodbye"));
    QCOMPARE(copied.getText(), QStringLiteral("Goodbye"));
    QCOMPARE(assigned.itemText().data(), record.itemText().data());
    // The record, its copy, its assigned twin and the pointer the getter hands out.
    QCOMPARE(int(record.itemText()->ref.loadRelaxed()), 4);
}

void TestMyParamLinkText::equality_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sameItem");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same item") << QStringLiteral("Hall") << true << true;
    QTest::newRow("other item, same text") << QStringLiteral("Hall") << false << true;
    QTest::newRow("other text") << QStringLiteral("Hallway") << false << false;
    QTest::newRow("no item against a text") << QString() << false << false;
}

void TestMyParamLinkText::equality()
{
    QFETCH(QString, text);
    QFETCH(bool, sameItem);
    QFETCH(bool, equal);

    MyParamLinkText reference;
    reference.setItemText(linkTextItem(QStringLiteral("Hall")));
    MyParamLinkText other;
    if (sameItem)
        other.setItemText(reference.itemText());
    else if (!text.isNull())
        other.setItemText(linkTextItem(text));
    QCOMPARE(reference == other, equal);
    QCOMPARE(reference != other, !equal);
    QCOMPARE(reference == &other, equal);
}

void TestMyParamLinkText::setSameItem()
{
    MyParamLinkText record;
    const QExplicitlySharedDataPointer<MyTextItem> item = linkTextItem(QStringLiteral("Hall"));
    record.setItemText(item);
    record.setItemText(item);
    QCOMPARE(int(item->ref.loadRelaxed()), 2);
    record.setItemText({});
    QVERIFY(record.getText().isEmpty());
    QCOMPARE(int(item->ref.loadRelaxed()), 1);
}

AMBERVAULT_TEST_APPLESS(TestMyParamLinkText)
#include "tst_myparamlinktext.moc"
