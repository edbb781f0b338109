/*
 * Checks how QVarSysObj, a boolean system variable, derives its identity from its kind, takes
 * states and stores its parameters. The kind passed to the constructor decides name, addresses,
 * icons, texts and permissions; a state then arrives through setState, or through updateStatus
 * when the address matches. Parameters are written as nested versioned records, and a block that
 * can't be read in full must leave the object as it was. Each test builds its own objects, so no
 * state passes from one to the next.
 */
#include "core/objects/qvarsysobj.h"

#include "support/testmain.h"
#include "support/teststatuslist.h"
#include "support/teststreams.h"

#include <QtTest>

// QtTest runs the private slots as tests and feeds a slot from the one with the same name plus
// _data, so the two names of a pair have to change together.
class TestQVarSysObj : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void conditionMaps();
    void dayNightTexts();
    void kindAndOffsetAreFixed();
    void setState();
    void statusPush();
    void paramBlockRoundTrip();
    void paramBlockRefused_data();
    void paramBlockRefused();
};

void TestQVarSysObj::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("storedKind");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("iconOn");
    QTest::addColumn<QString>("iconOff");
    QTest::addColumn<int>("image0");
    QTest::addColumn<int>("image1");
    QTest::addColumn<bool>("memo");
    QTest::addColumn<bool>("simulation");
    QTest::addColumn<bool>("onChange");

    QTest::newRow("presence simulation") << 0 << "Presence Simulation" << 0 << 0xFD000000u << ":/Icons/SimulOnIco"
                                         << ":/Icons/SimulOffIco" << 34 << 21 << true << false << true;
    QTest::newRow("day/night") << 9 << "Day/Night" << 9 << 0xFD000009u << ":/Icons/SunIco" << ":/Icons/MoonIco"
                               << 36 << 21 << false << false << true;
    // A number without an entry of its own is stored as 255, so its absolute address is 0xFD000000
    // + 0xFF = 0xFD0000FF. Unlike the two known kinds it is open to simulation and has on-change
    // switched off.
    QTest::newRow("kind 5") << 5 << "???" << 255 << 0xFD0000FFu << ":/Icons/VarIcoOn" << ":/Icons/VarIcoOff" << 138
                            << 137 << true << true << false;
}

void TestQVarSysObj::kinds()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(int, storedKind);
    QFETCH(quint32, address);
    QFETCH(QString, iconOn);
    QFETCH(QString, iconOff);
    QFETCH(int, image0);
    QFETCH(int, image1);
    QFETCH(bool, memo);
    QFETCH(bool, simulation);
    QFETCH(bool, onChange);

    // The cast doesn't check the number, so the constructor itself has to cope with 5.
    const QVarSysObj varSys{QVarSysObj::EnumVarSys(kind)};
    QCOMPARE(varSys.getIoName(), name);
    QCOMPARE(int(varSys.getVarSysType()), storedKind);
    QCOMPARE(varSys.zv2_getOffset(), storedKind);
    QCOMPARE(varSys.getAbsoluteAdr(), address);
    QCOMPARE(varSys.getModuleType(), 253u);
    QCOMPARE(varSys.getQBaseIoType(), QBaseIoDefs::TypeVarSysObj);
    // Unlike getAbsoluteAdr, this address keeps the kind as passed in: kind 5 gives 0x11000005
    // although 255 is stored. The low parts of the two addresses can't be assumed equal.
    QCOMPARE(varSys.getAbsAddr(), (quint32(17) << 24) | quint32(kind));
    QCOMPARE(varSys.getIconOn(), iconOn);
    QCOMPARE(varSys.getIconOff(), iconOff);
    QCOMPARE(int(varSys.getImage(0)), image0);
    QCOMPARE(int(varSys.getImage(1)), image1);
    QCOMPARE(varSys.isEnableForMemo(), memo);
    QCOMPARE(varSys.isEnableForSimulation(), simulation);
    // Ambiance has no column of its own; it is expected to follow the simulation permission in
    // each row.
    QCOMPARE(varSys.isEnableForAmbiance(), simulation);
    QCOMPARE(varSys.getOnChangeEnabled(), onChange);
    QVERIFY(varSys.isHiddenScreen());
    QVERIFY(varSys.getIsFollowable());
    QVERIFY(varSys.isEnableForScreen());
    QVERIFY(varSys.isEnableForCondition());
    QVERIFY(varSys.isEnableForRestore());
    QCOMPARE(varSys.getTypeofVariable(), QVarObj::VarBoolean);
    QCOMPARE(int(varSys.getMaxi()), 1);
    // A new object reads 0 before any status has come, so the state alone can't tell off from not
    // yet known; the flag checked next does.
    QCOMPARE(int(varSys.getState()), 0);
    QVERIFY(!varSys.isInitialStatusReceived());
}

void TestQVarSysObj::conditionMaps()
{
    const QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    QHash<QString, MyCondition::EnumConditionAction> expected;
    expected.insert(QStringLiteral("True"), MyCondition::CondActOn);
    expected.insert(QStringLiteral("False"), MyCondition::CondActOff);
    expected.insert(QStringLiteral("Day"), MyCondition::CondActOn);
    expected.insert(QStringLiteral("Night"), MyCondition::CondActOff);
    QCOMPARE(dayNight.getConditionMap(), expected);

    const QVarSysObj simulation(QVarSysObj::VarSysSimulation);
    // What is left of the day/night table, True and False, is the whole map of the simulation
    // variable. The comparison is exact, so an additional text would fail too.
    expected.remove(QStringLiteral("Day"));
    expected.remove(QStringLiteral("Night"));
    QCOMPARE(simulation.getConditionMap(), expected);
}

void TestQVarSysObj::dayNightTexts()
{
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    QCOMPARE(dayNight.getLabelStatus(), QStringLiteral("Night"));
    dayNight.setState(1);
    QCOMPARE(dayNight.getLabelStatus(), QStringLiteral("Day"));
    QCOMPARE(dayNight.getName(true), QStringLiteral("Day/Night [Day]"));
    // The argument picks the icon, not the state: the state is still 1 when false returns the
    // moon.
    QCOMPARE(dayNight.getNodeIcon(true), QStringLiteral(":/Icons/SunIco"));
    QCOMPARE(dayNight.getNodeIcon(false), QStringLiteral(":/Icons/MoonIco"));

    QVarSysObj simulation(QVarSysObj::VarSysSimulation);
    QCOMPARE(simulation.getLabelStatus(), QStringLiteral("False"));
    simulation.setState(1);
    QCOMPARE(simulation.getName(true), QStringLiteral("Presence Simulation [True]"));
}

void TestQVarSysObj::kindAndOffsetAreFixed()
{
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    // An expected message has to be registered before the call that prints it, and the test fails
    // if it never comes.
    QTest::ignoreMessage(QtDebugMsg, "VarSys type can not be modified, abort");
    dayNight.setVarSysType(QVarSysObj::VarSysSimulation);
    QCOMPARE(dayNight.getVarSysType(), QVarSysObj::VarSysDayNight);
    QTest::ignoreMessage(QtDebugMsg, "Error offset can not be set for VarSys!");
    dayNight.zv2_setOffset(3);
    QCOMPARE(dayNight.zv2_getOffset(), 9);
    QCOMPARE(dayNight.getAbsoluteAdr(), 0xFD000009u);
}

void TestQVarSysObj::setState()
{
    QVarSysObj varSys(QVarSysObj::VarSysSimulation);
    // Writing the 0 that a new object already holds doesn't count as a received status; the change
    // to 1 does.
    varSys.setState(0);
    QVERIFY(!varSys.isInitialStatusReceived());
    varSys.setState(1);
    QVERIFY(varSys.isInitialStatusReceived());
    // Without this reset, the 1 and the flag left by the call before would satisfy both checks
    // below even if 5 were ignored.
    varSys.resetStatus();
    // A boolean: any other value is on.
    varSys.setState(5);
    QCOMPARE(int(varSys.getState()), 1);
    QVERIFY(varSys.isInitialStatusReceived());
}

void TestQVarSysObj::statusPush()
{
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    MyStatusData push = TestStatus::push(QBaseIoDefs::TypeVarSysObj, 0xFD000009, {{0, true}});
    const MyStatusData answer = dayNight.updateStatus(push);
    QCOMPARE(int(dayNight.getState()), 1);
    QCOMPARE(answer.getType(), QBaseIoDefs::TypeVarSysObj);
    QCOMPARE(answer.getAdrAbsolue(), 0xFD000009u);
    QCOMPARE(answer.getIoStatusList(), (MyStatusData::IoStatusList{qMakePair(0, QVariant(1))}));
    QCOMPARE(dayNight.getStatus(MyZvEnum::StatusAll).getIoStatusList(), answer.getIoStatusList());

    // The push for the other system variable is not for this one.
    push.setAdrAbsolue(0xFD000000);
    QTest::ignoreMessage(QtDebugMsg, "Type of status not handled 17");
    // A refused push is recognised by TypeUnknown in the answer, not by an error code.
    QCOMPARE(dayNight.updateStatus(push).getType(), QBaseIoDefs::TypeUnknown);
}

void TestQVarSysObj::paramBlockRoundTrip()
{
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    dayNight.setImageXolm05(QStringLiteral("sun.png"), QBaseIo::ImageXolm05);
    const QByteArray block = TestStreams::paramBlock(dayNight);
    // Two versions of 4 bytes each open the block, first that of QVarSysObj, then that of QVarObj.
    // The refusal rows below splice at offsets 4 and 8, so a change to this prefix has to be
    // carried over there.
    QVERIFY(block.startsWith(TestStreams::int32Bytes(1) + TestStreams::int32Bytes(1)));

    QVarSysObj copy(QVarSysObj::VarSysDayNight);
    QDataStream in(block);
    copy.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(copy.getImageXolm05(QBaseIo::ImageXolm05), QStringLiteral("sun.png"));
    // Writing the copy out again also covers stored fields that have no check of their own here.
    QCOMPARE(TestStreams::paramBlock(copy), block);
}

void TestQVarSysObj::paramBlockRefused_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("status");

    QVarSysObj source(QVarSysObj::VarSysDayNight);
    source.setImageXolm05(QStringLiteral("new.png"), QBaseIo::ImageXolm05);
    const QByteArray good = TestStreams::paramBlock(source);

    QTest::newRow("no version") << QByteArray() << "Unable to extract version of QVarSysObj \"Day/Night\" parameters !!"
                                << int(QDataStream::ReadPastEnd);
    // Dropping 4 bytes removes just the valid version, so the 3 put in front is the sole reason
    // for the refusal.
    QTest::newRow("version 3") << QByteArray(TestStreams::int32Bytes(3) + good.mid(4))
                               << "Version 3 of QVarSysObj \"Day/Night\" parameters not handled !!"
                               << int(QDataStream::ReadCorruptData);
    // The outer version 1 is accepted here and the inner one refused, which is why the warning
    // names QVarObj.
    QTest::newRow("user variable version 2")
        << QByteArray(TestStreams::int32Bytes(1) + TestStreams::int32Bytes(2) + good.mid(8))
                                             << "Version 2 of QVarObj \"Day/Night\" parameters not handled !!"
                                             << int(QDataStream::ReadCorruptData);
    // One missing byte is enough to refuse the block, although both versions have been read and
    // accepted by then.
    QTest::newRow("base record cut") << good.left(good.size() - 1)
                                     << "Unable to extract QBaseIo \"Day/Night\" parameters in version 4 !!"
                                     << int(QDataStream::ReadPastEnd);
}

void TestQVarSysObj::paramBlockRefused()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, warning);
    QFETCH(int, status);

    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    dayNight.setImageXolm05(QStringLiteral("old.png"), QBaseIo::ImageXolm05);
    // Taken once old.png is set, so a new.png applied before the read failed would show up as a
    // difference in the bytes.
    const QByteArray before = TestStreams::paramBlock(dayNight);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    dayNight.deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(TestStreams::paramBlock(dayNight), before);
}

AMBERVAULT_TEST_APPLESS(TestQVarSysObj)
#include "tst_qvarsysobj.moc"
