#include "core/links/mycondition.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "objectlinks.h"
#include "support/testmain.h"

#include <QtTest>

class TestQPeriodicObj : public QObject
{
    Q_OBJECT

private slots:
    void newObject();
    void nodeText_data();
    void nodeText();
    void links();
    void moveLink();
    void deleteLinks();
    void searches();
};

void TestQPeriodicObj::newObject()
{
    const QPeriodicObj periodic;
    QCOMPARE(periodic.getName(), QStringLiteral("Periodic event"));
    QCOMPARE(periodic.getPeriod(), 60);
    QVERIFY(periodic.getExpand());
    QCOMPARE(periodic.zv2_getOffset(), 0);
    QCOMPARE(periodic.getLinkCount(), 0);
    QCOMPARE(periodic.getNodeDescription(), QStringLiteral("Periodic event [Period: 1m00]"));
    QCOMPARE(periodic.getNodeIcon(true), QStringLiteral(":/Icons/PeriodicIcoOn"));
    QCOMPARE(periodic.getNodeIcon(false), QStringLiteral(":/Icons/PeriodicIcoOn"));
}

void TestQPeriodicObj::nodeText_data()
{
    QTest::addColumn<uint>("period");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero is one") << 0u << QStringLiteral("Pump [Period: 1s]");
    QTest::newRow("seconds") << 9u << QStringLiteral("Pump [Period: 9s]");
    QTest::newRow("minutes") << 125u << QStringLiteral("Pump [Period: 2m05]");
    QTest::newRow("hours") << 3725u << QStringLiteral("Pump [Period: 1h02m05]");
    QTest::newRow("one hour") << 3600u << QStringLiteral("Pump [Period: 1h00m00]");
    QTest::newRow("longest") << 86399u << QStringLiteral("Pump [Period: 23h59m59]");
}

void TestQPeriodicObj::nodeText()
{
    QFETCH(uint, period);
    QPeriodicObj periodic;
    periodic.setName(QStringLiteral("Pump"));
    periodic.setPeriod(period);
    QCOMPARE(periodic.getPeriod(), qint32(period == 0 ? 1 : period));
    QTEST(periodic.getNodeDescription(), "text");

    // A name holding a marker is shown as typed.
    periodic.setName(QStringLiteral("%2 pump"));
    QVERIFY(periodic.getNodeDescription().startsWith(QStringLiteral("%2 pump [Period: ")));
}

void TestQPeriodicObj::links()
{
    QPeriodicObj periodic;
    periodic.addLink(nullptr);
    QCOMPARE(periodic.getLinkCount(), 0);
    auto* link = new TestLinkBase(1);
    periodic.addLink(link);
    periodic.addLink(link);
    QCOMPARE(periodic.getLinkCount(), 1);
    QCOMPARE(periodic.getLink(0), static_cast<QBaseLink*>(link));
    QCOMPARE(periodic.getLink(1), static_cast<QBaseLink*>(nullptr));
    QCOMPARE(periodic.getLinks(), QList<QBaseLink*>({link}));
}

void TestQPeriodicObj::moveLink()
{
    QPeriodicObj periodic;
    auto* a = new TestLinkBase(1);
    auto* b = new TestLinkBase(2);
    auto* c = new TestLinkBase(3);
    TestLinkBase stranger(4);
    periodic.addLink(a);
    QVERIFY(periodic.moveLink(a, nullptr));
    periodic.addLink(b);
    periodic.addLink(c);

    QVERIFY(!periodic.moveLink(a, &stranger));
    QCOMPARE(periodic.getLinks(), QList<QBaseLink*>({a, b, c}));
    QVERIFY(periodic.moveLink(c, a));
    QCOMPARE(periodic.getLinks(), QList<QBaseLink*>({c, a, b}));
    QVERIFY(periodic.moveLink(b, nullptr));
    QCOMPARE(periodic.getLinks(), QList<QBaseLink*>({b, c, a}));
}

void TestQPeriodicObj::deleteLinks()
{
    QPeriodicObj periodic;
    auto* first = new TestLinkBase(1);
    periodic.addLink(first);
    periodic.addLink(new TestLinkBase(2));
    QTest::ignoreMessage(QtWarningMsg, "No link at specified offset 2 (max 2)");
    QVERIFY(!periodic.deleteLink(periodic.getLinkCount()));
    TestLinkBase stranger(3);
    QVERIFY(!periodic.deleteLink(&stranger));
    QVERIFY(periodic.deleteLink(first));
    QCOMPARE(periodic.getLinkCount(), 1);
    QVERIFY(periodic.deleteLink(0));
    QCOMPARE(periodic.getLinkCount(), 0);
}

void TestQPeriodicObj::searches()
{
    QMemoObj memo(QMemoObj::EnumMemoType(0));
    QPeriodicObj periodic;
    auto* toMemo = new TestObjectLink(1, nullptr, &memo);
    toMemo->addToCondition(MyCondition(&memo));
    toMemo->addToCondition(MyCondition(&memo));
    auto* other = new TestObjectLink(2);
    periodic.addLink(toMemo);
    periodic.addLink(other);

    QCOMPARE(periodic.searchLinksInPeriodWithMemo(&memo), QList<QBaseLink*>({toMemo}));
    QVERIFY(periodic.searchLinksInPeriodWithMemo(nullptr).isEmpty());
    QCOMPARE(periodic.searchCondition(&memo), QList<QBaseLink*>({toMemo, toMemo}));
    QVERIFY(periodic.isInCondition(static_cast<const QMemoObj*>(&memo)));
    QCOMPARE(periodic.searchLinksInPeriodWithAction(other->getAction()).size(), 2);
}

AMBERVAULT_TEST_APPLESS(TestQPeriodicObj)
#include "tst_qperiodicobj.moc"
