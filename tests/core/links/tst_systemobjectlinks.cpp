/*
 * Checks the links whose output is a system variable or a scene: how the constructor classifies
 * the input, what a copy keeps, when an IO may be replaced, and which texts and icons result. A
 * system variable link is built from an IO only, while a scene link also takes a clock or a
 * periodic object, and its getters and zv2 codes change with that choice. The tests that build
 * links create the project first, so it is destroyed after the links that refer to it. Refusals
 * show up as a null result or an unchanged input, in several cases with a warning that must be
 * announced beforehand.
 */
#include "core/io/mytorbasictempoio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qtorio.h"
#include "core/links/qlinkioambiance.h"
#include "core/links/qlinkiovarsys.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/myobxmanager.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

// The links to a system variable and to a scene.
class TestSystemObjectLinks : public QObject
{
    Q_OBJECT

private slots:
    void varSysLinkFromEachInput_data();
    void varSysLinkFromEachInput();
    void varSysDuplicates();
    void varSysReplaceIo();
    void varSysIconFollowsTheVariable();
    void sceneLinkFromEachInput_data();
    void sceneLinkFromEachInput();
    void sceneClockAndPeriodicInputs();
    void sceneInputTexts();
    void sceneDuplicates();
    void sceneReplaceIo();
    void sceneDescriptionIsTheBase();
    void validateObjectType_data();
    void validateObjectType();
    void refusedWithoutEnds();
};

void TestSystemObjectLinks::varSysLinkFromEachInput_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("inputKind");
    // The first number is the IO type to build, the second the object type the link must report. A
    // push button (2) and a relay (1) both count as a plain IO, code 1, while the two variable
    // rows expect 5 and 8.
    QTest::newRow("push button") << 2 << 1;
    QTest::newRow("relay") << 1 << 1;
    QTest::newRow("user variable") << 16 << 5;
    QTest::newRow("system variable") << 17 << 8;
}

void TestSystemObjectLinks::varSysLinkFromEachInput()
{
    QFETCH(int, input);
    QFETCH(int, inputKind);

    MyObxManager project;
    // The smart pointer owns the input, and the link gets only the raw pointer. It has to stay in
    // scope for as long as the link is used.
    const auto in = TestLinks::ioOfType(input);
    QVarSysObj simulation(QVarSysObj::VarSysSimulation);
    const QLinkIoVarSys link(&project, in.get(), &simulation);
    QCOMPARE(link.getInputObjectType(), inputKind);
    QCOMPARE(link.getOutputObjectType(), qint32(QBaseLink::LinkObjVarSys));
    QCOMPARE(link.getAction(), QBaseLinkDefs::CMDONOFF);
    QCOMPARE(int(link.getTypeAction()), 0);
    // The zv2 input type is 2 in all four rows, even where the object type above is 5 or 8. The
    // two numberings are separate and must not be swapped.
    QCOMPARE(link.zv2_getInputType(), 2);
    QCOMPARE(link.zv2_getOutputType(), 22);
    QVERIFY(link.isValid());
    QCOMPARE(link.getInput(), in.get());
    QCOMPARE(link.getOutputVarSys(), &simulation);
    // A system variable is also a QBaseIo, so the output can be read through both getters.
    // getOutputVariable is for user variables and stays null.
    QCOMPARE(link.getOutputIo(), static_cast<QBaseIo*>(&simulation));
    QCOMPARE(link.getOutputVariable(), nullptr);
    QCOMPARE(link.getInputHorloge(), nullptr);
    QCOMPARE(link.getOutputLinkText(false, false, true), simulation.getName(false));
}

void TestSystemObjectLinks::varSysDuplicates()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QInputIo otherPush(nullptr, 1);
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    QLinkIoVarSys link(&project, &push, &dayNight);
    link.setTimeDelay(12);

    // The cast chooses the IO overload, as clocks and periodic objects have their own. A null IO
    // means "keep the current input", not "no input".
    std::unique_ptr<QBaseLink> same(link.duplicateLink(static_cast<QBaseIo*>(nullptr)));
    QVERIFY(same);
    QCOMPARE(same->getInput(), static_cast<QBaseIo*>(&push));
    QCOMPARE(same->getOutputVarSys(), &dayNight);
    QCOMPARE(same->getTimeDelay(), quint16(12));
    // The address is the one thing the copy must not share with its source, or two links of the
    // project would answer to the same one.
    QVERIFY(same->getAbsAddr() != link.getAbsAddr());
    std::unique_ptr<QBaseLink> moved(link.duplicateLink(&otherPush));
    QCOMPARE(moved->getInput(), static_cast<QBaseIo*>(&otherPush));
    // This link accepts only IO inputs. The clock and periodic overloads return null, so nothing
    // has to be freed, and no warning is expected, unlike in sceneDuplicates.
    QCOMPARE(link.duplicateLink(&clock), nullptr);
    QCOMPARE(link.duplicateLink(&periodic), nullptr);
}

void TestSystemObjectLinks::varSysReplaceIo()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QInputIo otherPush(nullptr, 1);
    QInputIo thirdPush(nullptr, 2);
    QTorIo relay(nullptr, 3);
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    QLinkIoVarSys link(&project, &push, &dayNight);

    // The pattern checks the order of the message: the current input comes first with its type 2,
    // then the refused replacement with type 1 at the very end.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\\(2\\) does not have the same type as .*\\(1\\)$"));
    link.replaceIo(&push, &relay);
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&push));
    // The first argument must be the link's present input. otherPush is not, so the call does
    // nothing, which lets a caller offer the same replacement to many links.
    link.replaceIo(&otherPush, &thirdPush);
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&push));
    link.replaceIo(&push, nullptr);
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&push));
    link.replaceIo(&push, &otherPush);
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&otherPush));
    // Changing the input must not disturb the other end of the link.
    QCOMPARE(link.getOutputVarSys(), &dayNight);
}

void TestSystemObjectLinks::varSysIconFollowsTheVariable()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    const QLinkIoVarSys link(&project, &push, &dayNight);
    dayNight.setState(0);
    const QString offIcon = link.getNodeIcon(true);
    QCOMPARE(offIcon, dayNight.getNodeIcon(true));
    // The link is not told about the change. Its icon follows because it asks the variable on each
    // call instead of keeping the icon from when it was built.
    dayNight.setState(1);
    QCOMPARE(link.getNodeIcon(true), dayNight.getNodeIcon(true));
    QCOMPARE(link.getNodeIcon(true), dayNight.getIconOn());
    // The state is still 1 here, yet false gives the off icon. The flag decides whether the
    // current state is looked at.
    QCOMPARE(link.getNodeIcon(false), dayNight.getIconOff());
}

void TestSystemObjectLinks::sceneLinkFromEachInput_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("inputKind");
    QTest::addColumn<int>("gesture");
    QTest::newRow("push button") << 2 << 1 << 0;
    QTest::newRow("user variable") << 16 << 5 << 0;
    QTest::newRow("system variable") << 17 << 8 << 0;
    // Only IO type 49 expects a gesture; the other rows expect 0, meaning none.
    QTest::newRow("gesture") << 49 << 1 << 4;
}

void TestSystemObjectLinks::sceneLinkFromEachInput()
{
    QFETCH(int, input);
    QFETCH(int, inputKind);
    QFETCH(int, gesture);

    MyObxManager project;
    const auto in = TestLinks::ioOfType(input);
    QAmbScene scene(nullptr);
    const QLinkIoAmbiance link(&project, in.get(), &scene);
    QCOMPARE(link.getInputObjectType(), inputKind);
    // The input kind says only which sort of pointer the link holds, so it is InputIo for
    // variables too. getInputObjectType above is what tells them apart.
    QCOMPARE(int(link.getInputKind()), int(QLinkIoAmbiance::InputIo));
    QCOMPARE(link.getOutputObjectType(), qint32(QBaseLink::LinkObjScene));
    QCOMPARE(link.getAction(), QBaseLinkDefs::CMDSETAMBIANCE);
    // No gesture is set by the test, so the constructor has to pick it from the input's type: 4
    // for type 49, else 0. sceneInputTexts shows the same default displayed as "Up".
    QCOMPARE(int(link.getGesture()), gesture);
    QVERIFY(link.isValid());
    QCOMPARE(link.zv2_getInputType(), 2);
    QCOMPARE(link.zv2_getOutputType(), 11);
    QCOMPARE(link.getInput(), in.get());
    QCOMPARE(link.getInputHorloge(), nullptr);
    QCOMPARE(link.getInputPeriodic(), nullptr);
    QCOMPARE(link.getOutputAmbScene(), &scene);
    QCOMPARE(link.getNodeIcon(false), scene.getNodeIcon(false));
}

void TestSystemObjectLinks::sceneClockAndPeriodicInputs()
{
    MyObxManager project;
    QAmbScene scene(nullptr);
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    // The type of the second argument alone selects the constructor, and with it the input kind
    // and the zv2 input type: 5 for the clock, 32 for the periodic object.
    const QLinkIoAmbiance clockLink(&project, &clock, &scene);
    const QLinkIoAmbiance periodicLink(&project, &periodic, &scene);

    QCOMPARE(clockLink.getInputObjectType(), qint32(QBaseLink::LinkObjClock));
    QCOMPARE(int(clockLink.getInputKind()), int(QLinkIoAmbiance::InputClock));
    QCOMPARE(clockLink.zv2_getInputType(), 5);
    // A clock is not an IO, so getInput is null on a perfectly valid link. Code that handles scene
    // links must check the input kind before using this pointer.
    QCOMPARE(clockLink.getInput(), nullptr);
    QCOMPARE(clockLink.getInputHorloge(), &clock);
    QCOMPARE(clockLink.getAction(), QBaseLinkDefs::CMDSETAMBIANCE);
    QVERIFY(clockLink.isValid());

    QCOMPARE(periodicLink.getInputObjectType(), qint32(QBaseLink::LinkObjPeriodic));
    QCOMPARE(int(periodicLink.getInputKind()), int(QLinkIoAmbiance::InputPeriodic));
    QCOMPARE(periodicLink.zv2_getInputType(), 32);
    QCOMPARE(periodicLink.getInputPeriodic(), &periodic);
    QCOMPARE(periodicLink.getInputHorloge(), nullptr);
    QVERIFY(periodicLink.isValid());
}

void TestSystemObjectLinks::sceneInputTexts()
{
    MyObxManager project;
    QAmbScene scene(nullptr);
    QIrIo infrared(nullptr, 0);
    QLinkIoAmbiance infraredLink(&project, &infrared, &scene);
    infraredLink.setTouche(3);
    // The trailing space is part of the result. The full description puts the scene's name
    // straight after it, as in "Key 2 Evening".
    QCOMPARE(infraredLink.getInputLinkText(), QStringLiteral("Key 3 "));

    const auto gesture = TestLinks::ioOfType(49);
    const QLinkIoAmbiance gestureLink(&project, gesture.get(), &scene);
    QCOMPARE(gestureLink.getInputLinkText(), QStringLiteral("Gesture Up "));

    QInputIo push(nullptr, 1);
    // A plain push button has neither key nor gesture to show, so its prefix is empty and the
    // description starts with the scene.
    QCOMPARE(QLinkIoAmbiance(&project, &push, &scene).getInputLinkText(), QString());

    QHorlObj clock(MyZvEnum::ClockStandard);
    const QLinkIoAmbiance clockLink(&project, &clock, &scene);
    // The text is built from the IO input, which a clock link doesn't have. The call warns and
    // returns an empty string instead of using the null pointer.
    QTest::ignoreMessage(QtWarningMsg, "Input is null");
    QCOMPARE(clockLink.getInputLinkText(), QString());
}

void TestSystemObjectLinks::sceneDuplicates()
{
    MyObxManager project;
    QAmbScene scene(nullptr);
    QHorlObj clock(MyZvEnum::ClockStandard);
    QHorlObj otherClock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    QPeriodicObj otherPeriodic;
    QInputIo push(nullptr, 0);
    QInputIo otherPush(nullptr, 1);

    QLinkIoAmbiance clockLink(&project, &clock, &scene);
    clockLink.setTimeDelay(5);
    // A copy may get another input of the same kind only: clock for clock, periodic for periodic,
    // IO for IO. The delay and the scene come from the source.
    std::unique_ptr<QBaseLink> clockCopy(clockLink.duplicateLink(&otherClock));
    QVERIFY(clockCopy && clockCopy->isValid());
    QCOMPARE(clockCopy->getInputHorloge(), &otherClock);
    QCOMPARE(clockCopy->zv2_getInputType(), 5);
    QCOMPARE(clockCopy->getOutputAmbScene(), &scene);
    QCOMPARE(clockCopy->getTimeDelay(), quint16(5));
    QTest::ignoreMessage(QtWarningMsg, "Unhandled output");
    QCOMPARE(clockLink.duplicateLink(&push), nullptr);
    // One registration covers one message, so it is repeated for each refused call.
    QTest::ignoreMessage(QtWarningMsg, "Unhandled output");
    QCOMPARE(clockLink.duplicateLink(&periodic), nullptr);

    QLinkIoAmbiance periodicLink(&project, &periodic, &scene);
    std::unique_ptr<QBaseLink> periodicCopy(periodicLink.duplicateLink(&otherPeriodic));
    QCOMPARE(periodicCopy->getInputPeriodic(), &otherPeriodic);
    // The copy comes back as a QBaseLink, and the cast is needed to read its input kind. It would
    // also give null if the copy were of another class.
    QCOMPARE(int(dynamic_cast<QLinkIoAmbiance*>(periodicCopy.get())->getInputKind()),
             int(QLinkIoAmbiance::InputPeriodic));
    QCOMPARE(periodicCopy->zv2_getInputType(), 32);

    QLinkIoAmbiance ioLink(&project, &push, &scene);
    std::unique_ptr<QBaseLink> ioCopy(ioLink.duplicateLink(&otherPush));
    QCOMPARE(ioCopy->getInput(), static_cast<QBaseIo*>(&otherPush));
    QTest::ignoreMessage(QtWarningMsg, "Unhandled output");
    // The refusal works in both directions: a clock link takes no IO, and an IO link takes no
    // clock.
    QCOMPARE(ioLink.duplicateLink(&clock), nullptr);
}

void TestSystemObjectLinks::sceneReplaceIo()
{
    MyObxManager project;
    QAmbScene scene(nullptr);
    QInputIo push(nullptr, 0);
    QInputIo otherPush(nullptr, 1);
    QInputIo thirdPush(nullptr, 2);
    QTorIo relay(nullptr, 3);
    QLinkIoAmbiance link(&project, &push, &scene);

    // The same rules as for the system variable link: another type is refused with a warning, an
    // IO that is not the input is ignored, and an IO of the same type is accepted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\\) does not have the same type as"));
    link.replaceIo(&push, &relay);
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&push));
    link.replaceIo(&otherPush, &thirdPush);
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&push));
    link.replaceIo(&push, &otherPush);
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&otherPush));
    QCOMPARE(link.getOutputAmbScene(), &scene);
}

void TestSystemObjectLinks::sceneDescriptionIsTheBase()
{
    MyObxManager project;
    QAmbScene scene(nullptr);
    scene.setName(QStringLiteral("Evening"));
    QIrIo infrared(nullptr, 0);
    QLinkIoAmbiance link(&project, &infrared, &scene);
    link.setTouche(2);
    link.setTimeDelay(90);
    // The parts come in a fixed order: key, scene name, action in brackets, delay in brackets. The
    // 90 seconds are shown as hours, minutes and seconds, 00:01:30. The action text is looked up,
    // so its wording is not fixed by this test.
    QCOMPARE(link.getDescription(false, false),
             QStringLiteral("Key 2 Evening [%1] [delay 00:01:30]")
                 .arg(QBaseLinkDefs::getActionTextGeneric(QBaseLinkDefs::CMDSETAMBIANCE)));
}

void TestSystemObjectLinks::validateObjectType_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("ok");
    // Values 0 to 9 are accepted, ends included, and anything outside becomes 0. The result alone
    // can't tell a real 0 from a refused value: rows "0" and "-1" both return 0, and only the flag
    // differs.
    QTest::newRow("0") << 0 << 0 << true;
    QTest::newRow("4") << 4 << 4 << true;
    QTest::newRow("9") << 9 << 9 << true;
    QTest::newRow("10") << 10 << 0 << false;
    QTest::newRow("-1") << -1 << 0 << false;
}

void TestSystemObjectLinks::validateObjectType()
{
    QFETCH(int, value);
    QFETCH(int, result);
    QFETCH(bool, ok);
    // The flag starts as the opposite of what is expected, so the test fails if the function
    // forgets to write it. In row "4" it starts false and must become true.
    bool accepted = !ok;
    QCOMPARE(QLinkIoAmbiance::validateObjectType(value, &accepted), result);
    QCOMPARE(accepted, ok);
    // The flag is optional: with a null pointer the function must return the same value and write
    // nothing.
    QCOMPARE(QLinkIoAmbiance::validateObjectType(value, nullptr), result);
}

void TestSystemObjectLinks::refusedWithoutEnds()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QAmbScene scene(nullptr);
    QTest::ignoreMessage(QtWarningMsg, "QLinkIoVarSys: link built without its input or its system variable, refused");
    // createValidLink hands back null in place of a link that lacks an end. The casts are needed
    // because the arguments pass through a template, where a bare nullptr would not say which kind
    // of object is missing.
    QCOMPARE(QBaseLink::createValidLink<QLinkIoVarSys>(nullptr, &project, static_cast<QBaseIo*>(&push),
                                                       static_cast<QVarSysObj*>(nullptr)),
             nullptr);
    QTest::ignoreMessage(QtWarningMsg, "QLinkIoAmbiance: link built without its input or its scene, refused");
    // The first case lacks the output and this one the input, so both ends are covered. The null
    // is typed as a clock, which sends it through the scene link's clock constructor.
    QCOMPARE(QBaseLink::createValidLink<QLinkIoAmbiance>(nullptr, &project, static_cast<QHorlObj*>(nullptr), &scene),
             nullptr);
}

// As the class is declared in this .cpp file with Q_OBJECT, its moc code is included below, once
// the class is complete.
AMBERVAULT_TEST_APPLESS(TestSystemObjectLinks)
#include "tst_systemobjectlinks.moc"
