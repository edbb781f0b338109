#include "core/io/qinputio.h"
#include "core/io/qtorio.h"
#include "core/links/qlinkonchange.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/myobxmanager.h"
#include "support/testlinks.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

class TestQLinkOnChange : public QObject
{
    Q_OBJECT

private slots:
    void ioTargets_data();
    void ioTargets();
    void memoTargets_data();
    void memoTargets();
    void sceneAndNotificationTargets();
    void gettersByTargetKind();
    void inputTypes_data();
    void inputTypes();
    void description();
    void duplicates();
    void replaceIo();
    void refusedWithoutEnds();
};

void TestQLinkOnChange::ioTargets_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("outputKind");
    QTest::addColumn<int>("zv2Output");

    for (int output : {1, 3, 10, 15, 20, 23, 29, 42, 60})
        QTest::addRow("on %d", output) << output << int(QBaseLinkDefs::CMDON) << 1 << 2;
    QTest::newRow("text") << 5 << int(QBaseLinkDefs::CMDSENDSTR) << 1 << 23;
    QTest::newRow("shutter") << 6 << int(QBaseLinkDefs::CMDNEPOUP) << 1 << 2;
    QTest::newRow("low-voltage shutter") << 7 << int(QBaseLinkDefs::CMDNEPOUP) << 1 << 2;
    QTest::newRow("fan regulator") << 12 << int(QBaseLinkDefs::CMDOFF) << 1 << 2;
    QTest::newRow("ventilation") << 13 << int(QBaseLinkDefs::CMDVALDIM) << 1 << 2;
    QTest::newRow("user variable") << 16 << int(QBaseLinkDefs::CMDONOFF) << 5 << 20;
    QTest::newRow("system variable") << 17 << int(QBaseLinkDefs::CMDVALDIM) << 8 << 22;
    QTest::newRow("infrared emitter") << 19 << int(QBaseLinkDefs::CMDIRSENDCODE) << 1 << 2;
    QTest::newRow("video") << 31 << int(QBaseLinkDefs::CMDSTARTCAMERA) << 1 << 2;
    QTest::newRow("basic tempo relay") << 52 << int(QBaseLinkDefs::CMDTEMPO) << 1 << 2;
    QTest::newRow("push button") << 2 << int(QBaseLinkDefs::CMDNOACTION) << 1 << 2;
}

void TestQLinkOnChange::ioTargets()
{
    QFETCH(int, output);
    QFETCH(int, command);
    QFETCH(int, outputKind);
    QFETCH(int, zv2Output);

    MyObxManager project;
    QTorIo relay(nullptr, 0);
    const auto out = TestLinks::ioOfType(output, nullptr, 1);
    if (command == QBaseLinkDefs::CMDNOACTION)
        QTest::ignoreMessage(QtDebugMsg, " no default action for this link");
    const QLinkOnChange link(&project, &relay, out.get());
    QCOMPARE(int(link.getTypeOfLink()), int(QBaseLink::TL_ON_CHANGE));
    QCOMPARE(int(link.getTypeAction()), int(QBaseLink::TA_OUTPUT_SET));
    QCOMPARE(int(link.getAction()), command);
    QCOMPARE(link.getInputObjectType(), qint32(QBaseLink::LinkObjIo));
    QCOMPARE(link.getOutputObjectType(), outputKind);
    QCOMPARE(link.zv2_getInputType(), 2);
    QCOMPARE(link.zv2_getOutputType(), zv2Output);
    QVERIFY(link.isValid());
    QCOMPARE(link.getNodeIcon(false), out->getNodeIcon(false));
}

void TestQLinkOnChange::memoTargets_data()
{
    QTest::addColumn<int>("memoType");
    QTest::addColumn<int>("command");
    for (int type : {0, 2, 9, 11, 13, 14})
        QTest::addRow("on %d", type) << type << int(QBaseLinkDefs::CMDON);
    QTest::newRow("shutters") << 1 << int(QBaseLinkDefs::CMDNEPOUP);
    QTest::newRow("type 12") << 12 << int(QBaseLinkDefs::CMDNEPOUP);
    QTest::newRow("fan-coil") << 4 << int(QBaseLinkDefs::CMDOFF);
    QTest::newRow("video") << 8 << int(QBaseLinkDefs::CMDSTARTCAMERA);
    QTest::newRow("fans") << 10 << int(QBaseLinkDefs::CMDVALDIM);
    for (int type : {3, 5, 6, 7, 15})
        QTest::addRow("none %d", type) << type << int(QBaseLinkDefs::CMDNOACTION);
}

void TestQLinkOnChange::memoTargets()
{
    QFETCH(int, memoType);
    QFETCH(int, command);

    MyObxManager project;
    QTorIo relay(nullptr, 0);
    QMemoObj memo{QMemoObj::EnumMemoType(memoType)};
    if (command == QBaseLinkDefs::CMDNOACTION)
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("No default action for this link on memo  %1").arg(memoType)));
    const QLinkOnChange link(&project, &relay, &memo);
    QCOMPARE(int(link.getAction()), command);
    QCOMPARE(int(link.getTypeAction()), int(QBaseLink::TA_OUTPUT_SET));
    QCOMPARE(link.getOutputObjectType(), qint32(QBaseLink::LinkObjMemo));
    QCOMPARE(link.zv2_getOutputType(), 9);
    QCOMPARE(link.getOutputMemo(), &memo);
    QCOMPARE(link.getNodeIcon(false), memo.getNodeIcon(false));
    QVERIFY(link.isValid());
}

void TestQLinkOnChange::sceneAndNotificationTargets()
{
    MyObxManager project;
    QTorIo relay(nullptr, 0);
    QAmbScene scene(nullptr);
    MyCloudNotificationObj notification;

    const QLinkOnChange toScene(&project, &relay, &scene);
    QCOMPARE(toScene.getAction(), QBaseLinkDefs::CMDSETAMBIANCE);
    QCOMPARE(int(toScene.getTypeAction()), int(QBaseLink::TA_OUTPUT_SET));
    QCOMPARE(toScene.zv2_getOutputType(), 11);
    QCOMPARE(toScene.getNodeIcon(false), scene.getNodeIcon(false));
    QCOMPARE(toScene.getOutputAmbScene(), &scene);

    const QLinkOnChange toNotification(&project, &relay, &notification);
    QCOMPARE(toNotification.getAction(), QBaseLinkDefs::CMDSENDSTR);
    QCOMPARE(int(toNotification.getTypeAction()), 0);
    QCOMPARE(toNotification.zv2_getOutputType(), 239);
    QCOMPARE(toNotification.getCloudNotifOutput(), &notification);
    QCOMPARE(toNotification.getNodeIcon(false), notification.getNodeIcon());
    QVERIFY(toNotification.isValid());
}

void TestQLinkOnChange::gettersByTargetKind()
{
    MyObxManager project;
    QTorIo relay(nullptr, 0);
    QVarObj variable(1);
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);

    const QLinkOnChange toVariable(&project, &relay, &variable);
    QCOMPARE(toVariable.getOutputIo(), nullptr);
    QCOMPARE(toVariable.getOutputVariable(), &variable);
    QCOMPARE(toVariable.getOutputVarSys(), nullptr);
    QCOMPARE(toVariable.getOutputMemo(), nullptr);

    const QLinkOnChange toVarSys(&project, &relay, &dayNight);
    QCOMPARE(toVarSys.getOutputVarSys(), &dayNight);
    QCOMPARE(toVarSys.getOutputVariable(), nullptr);
    QCOMPARE(toVarSys.getAction(), QBaseLinkDefs::CMDVALDIM);

    QTorIo other(nullptr, 1);
    const QLinkOnChange toRelay(&project, &relay, &other);
    QCOMPARE(toRelay.getOutputIo(), static_cast<QBaseIo*>(&other));
    QCOMPARE(toRelay.getOutputVariable(), nullptr);
    QCOMPARE(toRelay.getInput(), static_cast<QBaseIo*>(&relay));
}

void TestQLinkOnChange::inputTypes_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("inputKind");
    QTest::addColumn<int>("zv2Input");
    QTest::addColumn<bool>("logged");
    for (int input : {1, 3, 6, 7, 10, 13, 15, 23, 25, 29, 42, 46, 60})
        QTest::addRow("%d", input) << input << 1 << 2 << false;
    QTest::newRow("user variable") << 16 << 5 << 20 << false;
    QTest::newRow("system variable") << 17 << 8 << 22 << false;
    QTest::newRow("basic tempo relay") << 52 << 1 << -1 << false;
    QTest::newRow("push button") << 2 << 1 << -1 << true;
}

void TestQLinkOnChange::inputTypes()
{
    QFETCH(int, input);
    QFETCH(int, inputKind);
    QFETCH(int, zv2Input);
    QFETCH(bool, logged);

    MyObxManager project;
    const auto in = TestLinks::ioOfType(input);
    QTorIo relay(nullptr, 1);
    const QLinkOnChange link(&project, in.get(), &relay);
    QCOMPARE(link.getInputObjectType(), inputKind);
    QCOMPARE(link.getInput(), in.get());
    if (logged)
        QTest::ignoreMessage(QtDebugMsg, "unexpected type of input in on change link");
    QCOMPARE(link.zv2_getInputType(), zv2Input);
}

void TestQLinkOnChange::description()
{
    MyObxManager project;
    QTorIo relay(nullptr, 0);
    QMemoObj memo(QMemoObj::MemoShutter);
    memo.setName(QStringLiteral("Blinds"));
    QLinkOnChange link(&project, &relay, &memo);
    const QString action = QStringLiteral("Blinds [%1]").arg(link.getActionText());

    QCOMPARE(link.getDescription(false, false), action + QStringLiteral(" [Parent -> On]"));
    QVERIFY(link.setTypeAction(QBaseLink::TA_OUTPUT_RESET));
    QCOMPARE(link.getDescription(false, false), action + QStringLiteral(" [Parent -> Off]"));
    QVERIFY(link.setTypeAction(QBaseLink::TA_OUTPUT_CHANGE));
    QCOMPARE(link.getDescription(false, false), action + QStringLiteral(" [On every parent changes]"));

    link.setTimeDelay(3661);
    link.addToCondition(MyCondition());
    link.addToCondition(MyCondition());
    QCOMPARE(link.getDescription(false, false),
             action + QStringLiteral(" [delay 01:01:01] [On every parent changes] [2 conditions]"));

    MyCloudNotificationObj notification;
    notification.setName(QStringLiteral("Alarm"));
    notification.setTitle(QStringLiteral("Door"));
    const QLinkOnChange toNotification(&project, &relay, &notification);
    QTest::ignoreMessage(QtDebugMsg, "unexpected type action for on-change events 0");
    QCOMPARE(toNotification.getDescription(false, false),
             QStringLiteral("Alarm Door [%1] [???]").arg(toNotification.getActionText()));
}

void TestQLinkOnChange::duplicates()
{
    MyObxManager project;
    QTorIo relay(nullptr, 0);
    QTorIo otherRelay(nullptr, 1);
    QTorIo output(nullptr, 2);
    QMemoObj memo(QMemoObj::MemoMixed);
    QAmbScene scene(nullptr);
    MyCloudNotificationObj notification;
    QHorlObj* noClock = nullptr;

    QLinkOnChange toOutput(&project, &relay, &output);
    toOutput.setTypeAction(QBaseLink::TA_OUTPUT_RESET);
    std::unique_ptr<QBaseLink> copy(toOutput.duplicateLink(&otherRelay));
    QCOMPARE(copy->getInput(), static_cast<QBaseIo*>(&otherRelay));
    QCOMPARE(copy->getOutputIo(), static_cast<QBaseIo*>(&output));
    QCOMPARE(int(copy->getTypeAction()), int(QBaseLink::TA_OUTPUT_RESET));
    QCOMPARE(int(copy->getTypeOfLink()), int(QBaseLink::TL_ON_CHANGE));

    std::unique_ptr<QBaseLink> memoCopy(QLinkOnChange(&project, &relay, &memo).duplicateLink(&otherRelay));
    QCOMPARE(memoCopy->getOutputMemo(), &memo);
    std::unique_ptr<QBaseLink> sceneCopy(QLinkOnChange(&project, &relay, &scene).duplicateLink(&otherRelay));
    QCOMPARE(sceneCopy->getOutputAmbScene(), &scene);

    const QLinkOnChange toNotification(&project, &relay, &notification);
    QTest::ignoreMessage(QtWarningMsg, "Unhandled output");
    QCOMPARE(toNotification.duplicateLink(&otherRelay), nullptr);

    // A maintain command brings its own type of action; the copy keeps it, silently.
    QLinkOnChange maintained(&project, &relay, &output);
    maintained.setAction(QBaseLinkDefs::CMDMAINT);
    QCOMPARE(int(maintained.getTypeAction()), int(QBaseLink::TA_MAINTAIN));
    std::unique_ptr<QBaseLink> maintainedCopy;
    {
        const TestLog::Lines log;
        maintainedCopy.reset(maintained.duplicateLink(&otherRelay));
        QCOMPARE(log.lines(), QStringList());
    }
    QCOMPARE(int(maintainedCopy->getTypeAction()), int(QBaseLink::TA_MAINTAIN));
    QCOMPARE(maintainedCopy->getAction(), QBaseLinkDefs::CMDMAINT);
    QCOMPARE(toOutput.duplicateLink(noClock), nullptr);
    QCOMPARE(toOutput.duplicateLink(static_cast<QPeriodicObj*>(nullptr)), nullptr);
}

void TestQLinkOnChange::replaceIo()
{
    MyObxManager project;
    QTorIo relay(nullptr, 0);
    QTorIo other(nullptr, 1);
    QInputIo push(nullptr, 2);
    QLinkOnChange loop(&project, &relay, &relay);
    loop.replaceIo(&relay, &other);
    QCOMPARE(loop.getInput(), static_cast<QBaseIo*>(&other));
    QCOMPARE(loop.getOutputIo(), static_cast<QBaseIo*>(&other));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\\) does not have the same type as"));
    loop.replaceIo(&other, &push);
    QCOMPARE(loop.getInput(), static_cast<QBaseIo*>(&other));
    loop.replaceIo(nullptr, &relay);
    QCOMPARE(loop.getInput(), static_cast<QBaseIo*>(&other));
}

void TestQLinkOnChange::refusedWithoutEnds()
{
    MyObxManager project;
    QTorIo relay(nullptr, 0);
    QString reason;
    QTest::ignoreMessage(QtWarningMsg, "QLinkOnChange: link built without its parent or its target, refused");
    QCOMPARE(QBaseLink::createValidLink<QLinkOnChange>(&reason, &project, static_cast<QBaseIo*>(&relay),
                                                       static_cast<QMemoObj*>(nullptr)),
             nullptr);
    QVERIFY(!reason.isEmpty());
}

AMBERVAULT_TEST_APPLESS(TestQLinkOnChange)
#include "tst_qlinkonchange.moc"
