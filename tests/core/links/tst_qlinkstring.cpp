#include "core/io/qdmxio.h"
#include "core/io/qtextinputio.h"
#include "core/io/qtorio.h"
#include "core/links/qlinkstring.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/params/myparamlinktext.h"
#include "core/params/qbaseparam.h"
#include "core/params/qparamlinkdmx.h"
#include "core/project/myobxmanager.h"
#include "core/project/mytextitem.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

class TestQLinkString : public QObject
{
    Q_OBJECT

private slots:
    void ioDefaults_data();
    void ioDefaults();
    void memoDefaults_data();
    void memoDefaults();
    void variableSceneDefaults();
    void refusedForOtherInputs();
    void masterTableCodes();
    void typedGettersSayWhenTheKindDiffers();
    void setInputIo();
    void duplicates();
    void replaceIo();
    void description();
    void channelMaskText();
};

void TestQLinkString::ioDefaults_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("record");
    const int none = QBaseParam::ParamKindNone;
    for (int output : {1, 3, 10, 15, 60})
        QTest::addRow("on %d", output) << output << int(QBaseLinkDefs::CMDON) << none;
    QTest::newRow("text") << 5 << int(QBaseLinkDefs::CMDSENDSTR) << none;
    QTest::newRow("shutter") << 6 << int(QBaseLinkDefs::CMDNEPOUP) << none;
    QTest::newRow("low-voltage shutter") << 7 << int(QBaseLinkDefs::CMDNEPOUP) << none;
    QTest::newRow("fan regulator") << 12 << int(QBaseLinkDefs::CMDOFF) << none;
    QTest::newRow("ventilation") << 13 << int(QBaseLinkDefs::CMDVALDIM) << none;
    QTest::newRow("infrared emitter") << 19 << int(QBaseLinkDefs::CMDIRSENDCODE) << int(QBaseParam::ParamKindLinkIr);
    QTest::newRow("dmx") << 25 << int(QBaseLinkDefs::CMDDMXON) << none;
    QTest::newRow("video") << 31 << int(QBaseLinkDefs::CMDSTARTCAMERA) << none;
    QTest::newRow("basic tempo relay") << 52 << int(QBaseLinkDefs::CMDTEMPO) << none;
    QTest::newRow("rgbw") << 46 << int(QBaseLinkDefs::CMDNOACTION) << none;
    QTest::newRow("dali") << 29 << int(QBaseLinkDefs::CMDNOACTION) << none;
}

void TestQLinkString::ioDefaults()
{
    QFETCH(int, output);
    QFETCH(int, command);
    QFETCH(int, record);

    MyObxManager project;
    QTextInputIo text(nullptr, 0, QStringLiteral("Keypad"));
    const auto out = TestLinks::ioOfType(output, nullptr, 1);
    const QLinkString link(&project, &text, out.get());
    QVERIFY(link.isValid());
    QCOMPARE(int(link.getTypeOfLink()), int(QBaseLink::TL_TEXT));
    QCOMPARE(int(link.getAction()), command);
    QCOMPARE(link.getParamType(), qint32(record));
    QCOMPARE(link.getInputObjectType(), qint32(QBaseLink::LinkObjIo));
    QCOMPARE(link.getOutputObjectType(), qint32(QBaseLink::LinkObjIo));
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&text));
    QCOMPARE(link.getOutputIo(), out.get());
    QCOMPARE(link.getNodeIcon(false), out->getNodeIcon(false));
}

void TestQLinkString::memoDefaults_data()
{
    QTest::addColumn<int>("memoType");
    QTest::addColumn<int>("command");
    for (int type : {0, 2, 9, 11})
        QTest::addRow("on %d", type) << type << int(QBaseLinkDefs::CMDON);
    QTest::newRow("shutters") << 1 << int(QBaseLinkDefs::CMDNEPOUP);
    QTest::newRow("fan-coil") << 4 << int(QBaseLinkDefs::CMDOFF);
    QTest::newRow("dmx") << 6 << int(QBaseLinkDefs::CMDDMXVALDIM);
    QTest::newRow("video") << 8 << int(QBaseLinkDefs::CMDSTARTCAMERA);
    QTest::newRow("fans") << 10 << int(QBaseLinkDefs::CMDVALDIM);
    for (int type : {3, 5, 7, 12, 13, 14})
        QTest::addRow("none %d", type) << type << int(QBaseLinkDefs::CMDNOACTION);
}

void TestQLinkString::memoDefaults()
{
    QFETCH(int, memoType);
    QFETCH(int, command);

    MyObxManager project;
    QTextInputIo text(nullptr, 0, QStringLiteral("Keypad"));
    QMemoObj memo{QMemoObj::EnumMemoType(memoType)};
    if (command == QBaseLinkDefs::CMDNOACTION)
        QTest::ignoreMessage(QtDebugMsg, " default action not handle ");
    const QLinkString link(&project, &text, &memo);
    QVERIFY(link.isValid());
    QCOMPARE(int(link.getAction()), command);
    QCOMPARE(link.getOutputObjectType(), qint32(QBaseLink::LinkObjMemo));
    QCOMPARE(link.getOutputMemo(), &memo);
    QCOMPARE(link.getNodeIcon(false), memo.getNodeIcon(false));
}

void TestQLinkString::variableSceneDefaults()
{
    MyObxManager project;
    QTextInputIo text(nullptr, 0, QStringLiteral("Keypad"));
    QVarObj numeric(1);
    numeric.setTypeofVariable(QVarObj::VarNumeric);
    QVarObj boolean(2);
    boolean.setTypeofVariable(QVarObj::VarBoolean);
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    QAmbScene scene(nullptr);

    QCOMPARE(QLinkString(&project, &text, &numeric).getAction(), QBaseLinkDefs::CMDINC);
    QCOMPARE(QLinkString(&project, &text, &boolean).getAction(), QBaseLinkDefs::CMDOFF);
    const QLinkString toVarSys(&project, &text, &dayNight);
    QCOMPARE(toVarSys.getAction(), dayNight.getTypeofVariable() == QVarObj::VarNumeric ? QBaseLinkDefs::CMDINC
                                                                                         : QBaseLinkDefs::CMDOFF);
    QCOMPARE(toVarSys.getOutputObjectType(), qint32(QBaseLink::LinkObjVarSys));
    QCOMPARE(toVarSys.getNodeIcon(false), dayNight.getNodeIcon(false));
    const QLinkString toScene(&project, &text, &scene);
    QCOMPARE(toScene.getAction(), QBaseLinkDefs::CMDSETAMBIANCE);
    QCOMPARE(toScene.getOutputObjectType(), qint32(QBaseLink::LinkObjScene));
    QCOMPARE(toScene.getNodeIcon(false), scene.getNodeIcon(false));
}

void TestQLinkString::refusedForOtherInputs()
{
    MyObxManager project;
    QTorIo relay(nullptr, 0);
    QTorIo output(nullptr, 1);
    QTest::ignoreMessage(QtDebugMsg, "Input is not a StringIo can't create a QLinkString");
    const QLinkString link(&project, &relay, &output);
    QVERIFY(!link.isValid());
    QCOMPARE(int(link.getTypeOfLink()), int(QBaseLink::TL_NONE));
    QCOMPARE(link.getInput(), nullptr);
    QCOMPARE(link.getOutputIo(), nullptr);
    QCOMPARE(link.getAction(), QBaseLinkDefs::CMDNOACTION);
    QVERIFY(!link.getRefusalReason().isEmpty());

    // Of the text-input type but not a text input.
    TestLinks::PlainIo impostor(QBaseIoDefs::TypeStringInputIo, 2);
    QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseIo to QTextInputIo");
    QString reason;
    QCOMPARE(QBaseLink::createValidLink<QLinkString>(&reason, &project, static_cast<QBaseIo*>(&impostor),
                                                     static_cast<QBaseIo*>(&output)),
             nullptr);
    QCOMPARE(reason, QStringLiteral("QLinkString: the input is not a text input, link refused"));
}

void TestQLinkString::masterTableCodes()
{
    MyObxManager project;
    QTextInputIo text(nullptr, 0, QStringLiteral("Keypad"));
    const auto textOutput = TestLinks::ioOfType(5, nullptr, 1);
    QTorIo relay(nullptr, 2);
    QMemoObj memo(QMemoObj::MemoMixed);
    QVarObj variable(1);
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    QAmbScene scene(nullptr);

    QCOMPARE(QLinkString(&project, &text, textOutput.get()).zv2_getOutputType(), 23);
    QCOMPARE(QLinkString(&project, &text, &relay).zv2_getOutputType(), 2);
    QCOMPARE(QLinkString(&project, &text, &memo).zv2_getOutputType(), 9);
    QCOMPARE(QLinkString(&project, &text, &scene).zv2_getOutputType(), 11);
    QCOMPARE(QLinkString(&project, &text, &variable).zv2_getOutputType(), 20);
    QCOMPARE(QLinkString(&project, &text, &dayNight).zv2_getOutputType(), 22);
    QCOMPARE(QLinkString(&project, &text, &relay).zv2_getInputType(), 23);
}

void TestQLinkString::typedGettersSayWhenTheKindDiffers()
{
    MyObxManager project;
    QTextInputIo text(nullptr, 0, QStringLiteral("Keypad"));
    QAmbScene scene(nullptr);
    const QLinkString link(&project, &text, &scene);
    QTest::ignoreMessage(QtDebugMsg, "Error output is not a memo ");
    QCOMPARE(link.getOutputMemo(), nullptr);
    QTest::ignoreMessage(QtDebugMsg, "Error output is not a Variable ");
    QCOMPARE(link.getOutputVariable(), nullptr);
    QTest::ignoreMessage(QtDebugMsg, "Error output is not a VarSys");
    QCOMPARE(link.getOutputVarSys(), nullptr);
    QCOMPARE(link.getOutputAmbScene(), &scene);
    QCOMPARE(link.getOutputIo(), nullptr);

    QMemoObj memo(QMemoObj::MemoMixed);
    const QLinkString toMemo(&project, &text, &memo);
    QTest::ignoreMessage(QtDebugMsg, "Error output is not a Scene ");
    QCOMPARE(toMemo.getOutputAmbScene(), nullptr);
}

void TestQLinkString::setInputIo()
{
    MyObxManager project;
    QTextInputIo text(nullptr, 0, QStringLiteral("Keypad"));
    QTextInputIo other(nullptr, 1, QStringLiteral("Reader"));
    QTorIo relay(nullptr, 2);
    QLinkString link(&project, &text, &relay);
    QVERIFY(link.setInputIo(&other));
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&other));
    QTest::ignoreMessage(QtDebugMsg, "Error input is not a stringinput , can't change input");
    QVERIFY(!link.setInputIo(&relay));
    TestLinks::PlainIo impostor(QBaseIoDefs::TypeStringInputIo, 3);
    QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseIo to QTextInputIo");
    QVERIFY(!link.setInputIo(&impostor));
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&other));
}

void TestQLinkString::duplicates()
{
    MyObxManager project;
    QTextInputIo text(nullptr, 0, QStringLiteral("Keypad"));
    QTextInputIo other(nullptr, 1, QStringLiteral("Reader"));
    QTorIo relay(nullptr, 2);
    QVarObj variable(1);
    QHorlObj clock(MyZvEnum::ClockStandard);

    QLinkString link(&project, &text, &relay);
    link.setTimeDelay(7);
    std::unique_ptr<QBaseLink> onRelay(link.duplicateLink(&relay));
    QCOMPARE(onRelay->getInput(), static_cast<QBaseIo*>(&text));
    QCOMPARE(onRelay->getOutputIo(), static_cast<QBaseIo*>(&relay));
    QCOMPARE(onRelay->getTimeDelay(), quint16(7));
    std::unique_ptr<QBaseLink> onOther(link.duplicateLink(&other));
    QCOMPARE(onOther->getInput(), static_cast<QBaseIo*>(&other));
    QCOMPARE(link.duplicateLink(&clock), nullptr);
    QCOMPARE(link.duplicateLink(static_cast<QPeriodicObj*>(nullptr)), nullptr);

    const QLinkString toVariable(&project, &text, &variable);
    std::unique_ptr<QBaseLink> variableCopy(toVariable.duplicateLink(&other));
    QCOMPARE(variableCopy->getOutputVariable(), &variable);

    QTorIo relayInput(nullptr, 4);
    QTest::ignoreMessage(QtDebugMsg, "Input is not a StringIo can't create a QLinkString");
    const QLinkString empty(&project, &relayInput, &relay);
    QTest::ignoreMessage(QtWarningMsg, "Unhandled output");
    QCOMPARE(empty.duplicateLink(&text), nullptr);
}

void TestQLinkString::replaceIo()
{
    MyObxManager project;
    QTextInputIo text(nullptr, 0, QStringLiteral("Keypad"));
    QTextInputIo other(nullptr, 1, QStringLiteral("Reader"));
    QTorIo relay(nullptr, 2);
    QTorIo otherRelay(nullptr, 3);
    QLinkString link(&project, &text, &relay);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Keypad.*\\(4\\) does not have the same type as .*\\(1\\)$"));
    link.replaceIo(&text, &relay);
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&text));
    link.replaceIo(&text, &other);
    QCOMPARE(link.getInput(), static_cast<QBaseIo*>(&other));
    link.replaceIo(&relay, &otherRelay);
    QCOMPARE(link.getOutputIo(), static_cast<QBaseIo*>(&otherRelay));
}

void TestQLinkString::description()
{
    MyObxManager project;
    QTextInputIo text(nullptr, 0, QStringLiteral("Keypad"));
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.setName(QStringLiteral("Hall"));
    QLinkString link(&project, &text, &memo);
    const QString action = link.getActionText();
    QCOMPARE(link.getDescription(false, false), QStringLiteral("no text selected Hall [%1]").arg(action));

    auto* record = new MyParamLinkText();
    QExplicitlySharedDataPointer<MyTextItem> item(new MyTextItem());
    item->setCurrentText(QStringLiteral("hello"));
    record->setItemText(item);
    QVERIFY(link.setParamLinkInput(record));
    link.setTimeDelay(90);
    link.addToCondition(MyCondition());
    link.addToCondition(MyCondition());
    QCOMPARE(link.getDescription(false, false),
             QStringLiteral("[hello] Hall [%1] [delay 00:01:30] [2 conditions]").arg(action));
}

void TestQLinkString::channelMaskText()
{
    MyObxManager project;
    QTextInputIo text(nullptr, 0, QStringLiteral("Keypad"));
    QDmxIo single(nullptr, 1);
    single.setChannels({TestLinks::dmxChannel(QDmxIo::DMX_CH_INTENSITY)});
    QLinkString toSingle(&project, &text, &single);
    toSingle.setDmxMask(0x07);
    QCOMPARE(toSingle.getDmxChannelMaskText(), QStringLiteral("channel:I"));

    QDmxIo rgbi(nullptr, 2);
    rgbi.setChannels({TestLinks::dmxChannel(QDmxIo::DMX_CH_RED), TestLinks::dmxChannel(QDmxIo::DMX_CH_GREEN),
                      TestLinks::dmxChannel(QDmxIo::DMX_CH_BLUE), TestLinks::dmxChannel(QDmxIo::DMX_CH_INTENSITY)});
    QLinkString toRgbi(&project, &text, &rgbi);
    auto* record = new QParamLinkDmx();
    record->setDmxMask(0x0F);
    QVERIFY(toRgbi.setParamLink(record));
    QCOMPARE(toRgbi.getDmxChannelMaskText(), QStringLiteral("channels:RGB-I"));

    QMemoObj emptyGroup(QMemoObj::MemoDmx);
    QCOMPARE(QLinkString(&project, &text, &emptyGroup).getDmxChannelMaskText(), QString());

    QAmbScene scene(nullptr);
    QTest::ignoreMessage(QtDebugMsg, "output is not a dmxio or memo dmx");
    QCOMPARE(QLinkString(&project, &text, &scene).getDmxChannelMaskText(), QString());
}

AMBERVAULT_TEST_APPLESS(TestQLinkString)
#include "tst_qlinkstring.moc"
