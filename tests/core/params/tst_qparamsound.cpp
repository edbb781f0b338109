/*
 * Checks the sound record, which holds four auxiliary sources at positions 0 to 3, each with a
 * name, an enable flag and an emitter pointer; position 4 stands for the tuner and stores nothing.
 * The tests write at positions inside and outside that range and read back through the getters.
 * They then check the two views built from the sources: the lookup from a name to its position,
 * and the list of enabled names.
 */
#include "core/params/qparamsound.h"

#include "core/io/qfyroio.h"
#include "support/testmain.h"

#include <QtTest>

namespace {

// The text must equal the logged message exactly, as ignoreMessage compares the whole string.
const char* const OutOfRange = "Offset out of range for fyro auxiliary";

} // namespace

class TestQParamSound : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void positions_data();
    void positions();
    void emitters_data();
    void emitters();
    void auxOffset_data();
    void auxOffset();
    void sourceList_data();
    void sourceList();
};

void TestQParamSound::defaults()
{
    const QParamSound param;
    QCOMPARE(param.getParamType(), qint32(0));
    QCOMPARE(param.getVersion(), quint32(0));
    for (int pos = 0; pos < 4; ++pos) {
        // Names count from 1 while positions count from 0: position 0 is "Aux 1", position 3 is
        // "Aux 4".
        QCOMPARE(param.getAuxName(pos), QStringLiteral("Aux %1").arg(pos + 1));
        QCOMPARE(param.getAuxEnable(pos), false);
        QVERIFY(!param.getEmitter(pos));
    }
    QVERIFY(param.getSourceList().isEmpty());
}

void TestQParamSound::positions_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("name");

    // Below the range the name reads as empty, but from 4 upward it reads "Tuner", even right
    // after an attempt to store "CD player" there.
    QTest::newRow("negative") << -1 << false << QString();
    QTest::newRow("first") << 0 << true << "CD player";
    QTest::newRow("last") << 3 << true << "CD player";
    QTest::newRow("tuner") << 4 << false << "Tuner";
    QTest::newRow("above the tuner") << 7 << false << "Tuner";
}

void TestQParamSound::positions()
{
    QFETCH(int, pos);
    QFETCH(bool, stored);
    QFETCH(QString, name);

    QParamSound param;
    param.setAuxEnable(pos, true);
    param.setAuxName(pos, QStringLiteral("CD player"));
    QCOMPARE(param.getAuxEnable(pos), stored);
    QCOMPARE(param.getAuxName(pos), name);
    // A position outside the sources leaves the sources alone.
    QCOMPARE(param.getSourceList().size(), stored ? 1 : 0);
}

void TestQParamSound::emitters_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("stored");

    QTest::newRow("negative") << -1 << false;
    QTest::newRow("first") << 0 << true;
    QTest::newRow("second") << 1 << true;
    QTest::newRow("last") << 3 << true;
    QTest::newRow("tuner") << 4 << false;
    QTest::newRow("far above") << 100 << false;
}

void TestQParamSound::emitters()
{
    QFETCH(int, pos);
    QFETCH(bool, stored);

    // Declared before the record, so it is destroyed after it and the stored pointer stays valid
    // for as long as the record lives.
    QFyroIo emitter(nullptr, 1);
    QParamSound param;
    // Setter and getter each log once for a bad position, so two messages are announced ahead of
    // both calls.
    if (!stored) {
        QTest::ignoreMessage(QtDebugMsg, OutOfRange);
        QTest::ignoreMessage(QtDebugMsg, OutOfRange);
    }
    param.setEmitter(pos, &emitter);
    QCOMPARE(param.getEmitter(pos), stored ? &emitter : nullptr);
    // For a position outside 0 to 3 no slot is skipped, so all four must still be empty; 100 must
    // not wrap into a valid one.
    for (int other = 0; other < 4; ++other) {
        if (other != pos)
            QVERIFY(!param.getEmitter(other));
    }

    // Null is an accepted value that clears the slot again.
    if (stored) {
        param.setEmitter(pos, nullptr);
        QVERIFY(!param.getEmitter(pos));
    }
}

void TestQParamSound::auxOffset_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset");

    // Sources: 0 "Aux 1", 1 "TV", 2 "TV" (disabled), 3 "Radio".
    QTest::newRow("default name") << "Aux 1" << 0;
    // Position 2 carries the same name; the lookup returns the lowest match.
    QTest::newRow("first of two equal names") << "TV" << 1;
    QTest::newRow("last") << "Radio" << 3;
    // Source 1 was renamed to "TV", so its default name is no longer found. The result 4 means not
    // found and is also the tuner's position, so the caller cannot tell "Turntable" from "Tuner".
    QTest::newRow("renamed away") << "Aux 2" << 4;
    QTest::newRow("unknown") << "Turntable" << 4;
    QTest::newRow("case differs") << "radio" << 4;
    QTest::newRow("tuner") << "Tuner" << 4;
    QTest::newRow("empty") << "" << 4;
}

void TestQParamSound::auxOffset()
{
    QFETCH(QString, name);
    QFETCH(int, offset);

    QParamSound param;
    param.setAuxName(1, QStringLiteral("TV"));
    param.setAuxName(2, QStringLiteral("TV"));
    param.setAuxName(3, QStringLiteral("Radio"));
    // Only source 3 is enabled, yet "Aux 1" and "TV" are found too: the enable flag plays no part
    // in the lookup.
    param.setAuxEnable(3, true);
    QCOMPARE(param.getAuxOffset(name), offset);
}

void TestQParamSound::sourceList_data()
{
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<QStringList>("list");

    QTest::newRow("none") << QList<int>() << QStringList();
    QTest::newRow("all") << QList<int>{0, 1, 2, 3} << QStringList{"Aux 1", "TV", "Aux 3", "Radio"};
    // Position 3 is enabled before 1, but the list follows the positions, not the order of the
    // calls.
    QTest::newRow("in position order") << QList<int>{3, 1} << QStringList{"TV", "Radio"};
    // Enabling position 4 is ignored, so only position 2 remains, still under its default name.
    QTest::newRow("tuner is never listed") << QList<int>{4, 2} << QStringList{"Aux 3"};
}

void TestQParamSound::sourceList()
{
    QFETCH(QList<int>, enabled);
    QFETCH(QStringList, list);

    QParamSound param;
    param.setAuxName(1, QStringLiteral("TV"));
    param.setAuxName(3, QStringLiteral("Radio"));
    for (int pos : enabled)
        param.setAuxEnable(pos, true);
    QCOMPARE(param.getSourceList(), list);
}

AMBERVAULT_TEST_APPLESS(TestQParamSound)
#include "tst_qparamsound.moc"
