#include "core/objects/myobjecteditorchecks.h"

#include "core/io/qtorio.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qzoneobj.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>
#include <vector>

// The editors' checks asked before they write: the zone's sensor count, the
// hidden-mode masks written back and the chain of followers a follower may
// not follow.
class TestMyObjectEditorChecks : public QObject
{
    Q_OBJECT

private slots:
    void zoneSensors_data();
    void zoneSensors();
    void hiddenModeMaskKeepsOtherBits_data();
    void hiddenModeMaskKeepsOtherBits();
    void followerChain();
};

void TestMyObjectEditorChecks::zoneSensors_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("none") << 0 << "You must add at least one item.";
    QTest::newRow("one") << 1 << "";
    QTest::newRow("as many as a zone holds") << QZoneObj::MaxTempIos << "";
    QTest::newRow("one more") << QZoneObj::MaxTempIos + 1
                              << "A zone holds at most 64 temperature sensors: please remove 1 of them.";
    QTest::newRow("three more") << QZoneObj::MaxTempIos + 3
                                << "A zone holds at most 64 temperature sensors: please remove 3 of them.";
}

void TestMyObjectEditorChecks::zoneSensors()
{
    QFETCH(int, count);
    QFETCH(QString, refusal);
    QCOMPARE(MyObjectEditorChecks::zoneSensorsRefusal(count), refusal);
}

void TestMyObjectEditorChecks::hiddenModeMaskKeepsOtherBits_data()
{
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<quint32>("shown");
    QTest::addColumn<quint32>("hidden");
    // Four mode bits (0x0F); the others belong to no mode.
    QTest::newRow("unchanged, bits of no mode kept") << 0xF0000002u << 0x0Du << 0xF0000002u;
    QTest::newRow("one mode hidden more") << 0x00000002u << 0x0Cu << 0x00000003u;
    QTest::newRow("every mode shown") << 0xFFFFFFFFu << 0x0Fu << 0xFFFFFFF0u;
    QTest::newRow("none shown") << 0x00000000u << 0x00u << 0x0000000Fu;
}

void TestMyObjectEditorChecks::hiddenModeMaskKeepsOtherBits()
{
    QFETCH(quint32, stored);
    QFETCH(quint32, shown);
    QFETCH(quint32, hidden);
    QCOMPARE(MyObjectEditorChecks::hiddenModeMask(stored, 0x0F, shown), hidden);
}

void TestMyObjectEditorChecks::followerChain()
{
    std::vector<std::unique_ptr<QTorIo>> relays;
    for (int number = 0; number < 6; ++number)
        relays.push_back(std::make_unique<QTorIo>(nullptr, number));
    QTorIo* a = relays[0].get();
    QTorIo* b = relays[1].get();
    QTorIo* c = relays[2].get();
    QTorIo* d = relays[3].get();
    QTorIo* e = relays[4].get();
    QTorIo* free = relays[5].get();
    // B follows A, a group of C and D follows B, E follows D.
    QMemoObj group(QMemoObj::MemoMixed);
    group.addIo(c);
    group.addIo(d);
    QVERIFY(a->setFollower(b));
    QVERIFY(b->setFollower(&group));
    QVERIFY(d->setFollower(e));

    using Chain = QSet<const QBaseIo*>;
    QCOMPARE(MyObjectEditorChecks::followerChain(a, nullptr), (Chain{a, b, c, d, e}));
    QCOMPARE(MyObjectEditorChecks::followerChain(d, nullptr), (Chain{d, e}));
    QCOMPARE(MyObjectEditorChecks::followerChain(free, nullptr), (Chain{free}));
    // A group as follower: its members and what follows them.
    QCOMPARE(MyObjectEditorChecks::followerChain(nullptr, &group), (Chain{c, d, e}));
    // A loop already in the project ends the walk.
    QVERIFY(e->setFollower(a));
    QCOMPARE(MyObjectEditorChecks::followerChain(b, nullptr), (Chain{a, b, c, d, e}));
}

AMBERVAULT_TEST_APPLESS(TestMyObjectEditorChecks)
#include "tst_myobjecteditorchecks.moc"
