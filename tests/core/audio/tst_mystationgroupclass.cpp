/*
 * Checks that a MyStationGroupClass starts with zeros and empty members, and that a copy keeps its
 * values and its station order.
 */
#include "core/audio/mystationgroupclass.h"
#include "support/testmain.h"

#include <QtTest>

class TestMyStationGroupClass : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void copyKeepsStationOrder();
};

void TestMyStationGroupClass::defaults()
{
    const MyStationGroupClass group;
    QCOMPARE(group.zv2Offset, 0);
    QCOMPARE(group.id, 0);
    QVERIFY(group.getName().isEmpty());
    QVERIFY(group.stationIds.isEmpty());
}

void TestMyStationGroupClass::copyKeepsStationOrder()
{
    MyStationGroupClass group;
    group.zv2Offset = 4;
    group.name = QStringLiteral("Morning");
    group.id = 7;
    group.stationIds = {12, 3, 8};

    MyStationGroupClass copy;
    copy = group;
    // Changes the source after the copy: the copy must keep its three ids, in the order given and
    // not sorted.
    group.stationIds.append(1);
    QCOMPARE(copy.zv2Offset, 4);
    QCOMPARE(copy.getName(), QStringLiteral("Morning"));
    QCOMPARE(copy.id, 7);
    QCOMPARE(copy.stationIds, QList<int>({12, 3, 8}));
}

AMBERVAULT_TEST_APPLESS(TestMyStationGroupClass)
#include "tst_mystationgroupclass.moc"
