#include "core/objects/qmemoobj.h"

#include "core/io/qbaseio.h"
#include "core/io/qnepoio.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

// An I/O whose on/off state the test sets.
class SwitchIoQMemoObj : public QBaseIo
{
public:
    SwitchIoQMemoObj(QBaseIoDefs::TypeIo type, int number, bool on = false)
        : QBaseIo(nullptr, type, number)
        , on(on)
    {
    }

    bool getIconStatus() const override { return on; }
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction&,
                                                 const QVariant&) const override
    {
        return MyCondition::CondNotApplicable;
    }
    void resetStatus() override { on = false; }

    bool on;
};

// Members from a pattern such as "10 1": 1 on, 0 off, blanks ignored.
struct MembersQMemoObj
{
    std::vector<std::unique_ptr<SwitchIoQMemoObj>> ios;

    void fill(QMemoObj& memo, const QString& pattern)
    {
        for (const QChar c : pattern) {
            if (c == QLatin1Char(' '))
                continue;
            ios.push_back(std::make_unique<SwitchIoQMemoObj>(QBaseIoDefs::TypeDimIo, int(ios.size()),
                                                             c == QLatin1Char('1')));
            memo.addIo(ios.back().get());
        }
    }
};

// The ten data bytes of a memo condition: the number of items in byte 1.
QByteArray conditionDataQMemoObj(quint8 items)
{
    QByteArray data(10, '\0');
    data[1] = char(items);
    return data;
}

} // namespace

class TestQMemoObj : public QObject
{
    Q_OBJECT

private slots:
    void typeDefaults_data();
    void typeDefaults();
    void newMemoFields();
    void options();
    void optionStream();
    void addressTexts();
    void imagesAndGraph();
    void conditions_data();
    void conditions();
    void conditionValueMustBeBytes();
    void nodeIcon();
    void shutterIconNeedsAShutter();
    void members();
    void replaceIo();
    void sameModuleAndLedIndicator();
    void setMemoTypeRebuilds();
    void paramBlockRoundTrip();
    void paramBlockRefused_data();
    void paramBlockRefused();
};

void TestQMemoObj::typeDefaults_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("iconOn");
    QTest::addColumn<QString>("iconOff");
    QTest::addColumn<int>("image0");
    QTest::addColumn<int>("image1");
    QTest::addColumn<int>("conditions");
    QTest::addColumn<bool>("directDim");

    QTest::newRow("0 mixed") << 0 << "Mixed group" << ":/Icons/MemoOnIco" << ":/Icons/MemoOffIco" << 94 << 95 << 8
                             << false;
    QTest::newRow("1 shutters") << 1 << "Group of shutters" << ":/Icons/MemoNepoOnIco" << ":/Icons/MemoNepoOffIco"
                                << 0 << 23 << 0 << false;
    QTest::newRow("2 dimmers") << 2 << "Group of dimmers" << ":/Icons/MemoDimOnIco" << ":/Icons/MemoDimOffIco" << 7
                               << 24 << 8 << true;
    QTest::newRow("3 audio") << 3 << "Group of audio outputs" << ":/Icons/MemoSoundOnIco"
                             << ":/Icons/MemoSoundOffIco" << 142 << 143 << 8 << false;
    QTest::newRow("4 xhumo") << 4 << "Group of XHUMO01's" << ":/Icons/MemoOnIco" << ":/Icons/MemoOffIco" << 107
                             << 106 << 8 << false;
    QTest::newRow("5 follower") << 5 << "" << ":/Icons/MemoFollowOnIco" << ":/Icons/MemoFollowOffIco" << 94 << 95
                                << 0 << false;
    QTest::newRow("6 dmx") << 6 << "Group of DMX slaves" << ":/Icons/MemoDMXOnIco" << ":/Icons/MemoDMXOffIco" << 94
                           << 95 << 8 << false;
    QTest::newRow("7") << 7 << "" << ":/Icons/DefaultIco" << ":/Icons/DefaultIco" << 94 << 95 << 0 << false;
    QTest::newRow("8 video") << 8 << "Group of video outputs" << ":/Icons/MemoOnIco" << ":/Icons/MemoOffIco" << 94
                             << 95 << 0 << false;
    QTest::newRow("9 colour LEDs") << 9 << "Group of color LEDs" << ":/Icons/MemoOnIco" << ":/Icons/MemoOffIco"
                                   << 94 << 95 << 8 << false;
    QTest::newRow("10 fans") << 10 << "Group of fan outputs" << ":/Icons/MemoOnIco" << ":/Icons/MemoOffIco" << 107
                             << 106 << 8 << false;
    QTest::newRow("11 dali") << 11 << "Group of DALI slaves" << ":/Icons/MemoDaliOnIco" << ":/Icons/MemoDaliOffIco"
                             << 7 << 24 << 8 << true;
    QTest::newRow("12") << 12 << "" << ":/Icons/DefaultIco" << ":/Icons/DefaultIco" << 94 << 95 << 0 << false;
    QTest::newRow("13 xbvok") << 13 << "Group of XBVOK drivers" << ":/Icons/MemoDaliOnIco"
                              << ":/Icons/MemoDaliOffIco" << 7 << 24 << 8 << false;
    QTest::newRow("14 rgbw") << 14 << "Group of RGBW outputs" << ":/Icons/MemoRGBWOnIco" << ":/Icons/MemoRGBWOffIco"
                             << 94 << 95 << 8 << false;
    QTest::newRow("20 unknown") << 20 << "" << ":/Icons/DefaultIco" << ":/Icons/DefaultIco" << 94 << 95 << 0
                                << false;
}

void TestQMemoObj::typeDefaults()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, iconOn);
    QFETCH(QString, iconOff);
    QFETCH(int, image0);
    QFETCH(int, image1);
    QFETCH(int, conditions);
    QFETCH(bool, directDim);

    const auto memoType = QMemoObj::EnumMemoType(type);
    const QMemoObj memo(memoType);
    QCOMPARE(QMemoObj::getTypeName(memoType), name);
    QCOMPARE(QMemoObj::getTypeIcon(memoType, true, false), iconOn);
    QCOMPARE(QMemoObj::getTypeIcon(memoType, false, false), iconOff);
    QCOMPARE(int(memo.getImage(0)), image0);
    QCOMPARE(int(memo.getImage(1)), image1);
    QCOMPARE(int(memo.getImage(2)), 0);
    QCOMPARE(int(memo.getImage(3)), 0);
    QCOMPARE(memo.getConditionMap().size(), conditions);
    QCOMPARE(memo.isSupportDirectDimming(), directDim);
    QCOMPARE(QMemoObj::isSupportDirectDimming(memoType), directDim);
}

void TestQMemoObj::newMemoFields()
{
    const QMemoObj memo(QMemoObj::MemoDali);
    QVERIFY(memo.getName().isEmpty());
    QCOMPARE(memo.zv2_getOffset(), 0);
    QCOMPARE(memo.getRoomId(), 0);
    QVERIFY(!memo.isExpand());
    QVERIFY(!memo.isHiddenScreen());
    QVERIFY(!memo.getIsHardwareMemo());
    QCOMPARE(memo.getMemoOptions(), QMemoObj::MemoOptions());
    QVERIFY(memo.getImageXolm05().isEmpty());
    QVERIFY(memo.getHardwareGroup().isEmpty());
    QVERIFY(memo.getDmxGroup().isEmpty());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(memo.getImageDbIdx(i), 0);

    const QHash<QString, MyCondition::EnumConditionAction> map = memo.getConditionMap();
    QCOMPARE(map.value(QStringLiteral("At least on")), MyCondition::CondActMemoAtLeastOn);
    QCOMPARE(map.value(QStringLiteral("At least off")), MyCondition::CondActMemoAtLeastOff);
    QCOMPARE(map.value(QStringLiteral("At most on")), MyCondition::CondActMemoAtMostOn);
    QCOMPARE(map.value(QStringLiteral("At most off")), MyCondition::CondActMemoAtMostOff);
    QCOMPARE(map.value(QStringLiteral("Exactly on")), MyCondition::CondActMemoExactlyOn);
    QCOMPARE(map.value(QStringLiteral("Exactly off")), MyCondition::CondActMemoExactlyOff);
    QCOMPARE(map.value(QStringLiteral("All on")), MyCondition::CondActMemoAllOn);
    QCOMPARE(map.value(QStringLiteral("All off")), MyCondition::CondActMemoAllOff);
    QCOMPARE(QMemoObj::getTypeIcon(QMemoObj::MemoDali, true, true), QStringLiteral(":/Icons/MemoDaliHwOnIco"));
    QCOMPARE(QMemoObj::getTypeIcon(QMemoObj::MemoDali, false, true), QStringLiteral(":/Icons/MemoDaliHwOffIco"));
    // The LED-driver group never shows the hardware variant.
    QCOMPARE(QMemoObj::getTypeIcon(QMemoObj::MemoXbvok, true, true), QStringLiteral(":/Icons/MemoDaliOnIco"));
}

void TestQMemoObj::options()
{
    QMemoObj memo(QMemoObj::MemoDali);
    memo.setMemoOptions(QMemoObj::AvoidAsHwGroup | QMemoObj::PriorAsHwGroup | QMemoObj::DirectDim);
    QCOMPARE(memo.getMemoOptions(), QMemoObj::MemoOptions(QMemoObj::DirectDim));

    memo.setMemoOptionFlag(QMemoObj::PriorAsHwGroup, true);
    QCOMPARE(memo.getMemoOptions(), QMemoObj::PriorAsHwGroup | QMemoObj::DirectDim);
    // Adding the opposite preference leaves neither.
    memo.setMemoOptionFlag(QMemoObj::AvoidAsHwGroup, true);
    QCOMPARE(memo.getMemoOptions(), QMemoObj::MemoOptions(QMemoObj::DirectDim));
    memo.setMemoOptionFlag(QMemoObj::AvoidAsHwGroup, true);
    memo.setMemoOptionFlag(QMemoObj::DirectDim, false);
    QCOMPARE(memo.getMemoOptions(), QMemoObj::MemoOptions(QMemoObj::AvoidAsHwGroup));
}

void TestQMemoObj::optionStream()
{
    QCOMPARE(TestStreams::streamed(QMemoObj::DirectDim), QByteArray::fromHex("04"));
    QDataStream::Status status = QDataStream::Ok;
    QCOMPARE(TestStreams::readInto(QByteArray::fromHex("02"), QMemoObj::None, status), QMemoObj::PriorAsHwGroup);
    QCOMPARE(status, QDataStream::Ok);
    // A signed byte read back without its sign.
    QCOMPARE(int(TestStreams::readInto(QByteArray::fromHex("82"), QMemoObj::None, status)), 0x82);
    QCOMPARE(TestStreams::readInto(QByteArray(), QMemoObj::DirectDim, status), QMemoObj::DirectDim);
    QCOMPARE(status, QDataStream::ReadPastEnd);
}

void TestQMemoObj::addressTexts()
{
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.setName(QStringLiteral("Hall"));
    memo.zv2_setOffset(26);
    QCOMPARE(memo.getAbsoluteAdr(), 0xFC00001Au);
    QCOMPARE(memo.getAbsoluteAdrInString(true), QStringLiteral("0x00001a"));
    QCOMPARE(memo.getAbsoluteAdrInString(false), QStringLiteral("26"));
    QCOMPARE(memo.getLocaleAdrInString(true), QStringLiteral("0x00001a"));
    QCOMPARE(memo.getLocaleAdrInString(false), QStringLiteral("26"));
    QCOMPARE(memo.getNameWithAddress(false, false, false), QStringLiteral("Hall [26]"));
    QCOMPARE(memo.getNameWithAddress(true, true, true), QStringLiteral("Hall [0x00001a]"));
    memo.setName(QStringLiteral("%1 hall"));
    QCOMPARE(memo.getNameWithAddress(false, false, false), QStringLiteral("%1 hall [26]"));
}

void TestQMemoObj::imagesAndGraph()
{
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.setImage(300, 3);
    memo.setImage(301, 4);
    memo.setImage(302, -1);
    QCOMPARE(int(memo.getImage(3)), 300);
    QCOMPARE(int(memo.getImage(4)), 0);
    QCOMPARE(int(memo.getImage(-1)), 0);
    memo.setImageDbIdx(-7, 2);
    memo.setImageDbIdx(5, 4);
    QCOMPARE(memo.getImageDbIdx(2), -7);
    QCOMPARE(memo.getImageDbIdx(4), 0);

    memo.setGraph(0xFF);
    QVERIFY(memo.isExpand());
    QVERIFY(memo.isHiddenScreen());
    QCOMPARE(int(memo.getGraph()), 0x84);
    memo.setGraph(0x7B);
    QVERIFY(!memo.isExpand());
    QVERIFY(!memo.isHiddenScreen());
    QCOMPARE(int(memo.getGraph()), 0);
    memo.setExpand(true);
    QCOMPARE(int(memo.getGraph()), 0x80);
}

void TestQMemoObj::conditions_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("result");

    const int no = MyCondition::CondNotMet;
    const int yes = MyCondition::CondMet;
    QTest::newRow("empty: all on") << "" << 41 << 0 << yes;
    QTest::newRow("empty: all off") << "" << 42 << 0 << yes;
    QTest::newRow("empty: at most on 3") << "" << 37 << 3 << yes;
    QTest::newRow("empty: at most off 0") << "" << 38 << 0 << yes;
    QTest::newRow("empty: exactly on 0") << "" << 39 << 0 << yes;
    QTest::newRow("empty: exactly off 1") << "" << 40 << 1 << no;
    QTest::newRow("empty: at least on 0") << "" << 12 << 0 << no;
    QTest::newRow("empty: at least off 0") << "" << 13 << 0 << no;
    QTest::newRow("none on: at least on 0") << "000" << 12 << 0 << no;
    QTest::newRow("one on: at least on 0") << "001" << 12 << 0 << yes;
    QTest::newRow("two of three on: at most on 1") << "110" << 37 << 1 << no;
    QTest::newRow("two of three on: at most on 2") << "101" << 37 << 2 << yes;
    QTest::newRow("two of three on: exactly on 2") << "110" << 39 << 2 << yes;
    QTest::newRow("two of three on: exactly on 1") << "110" << 39 << 1 << no;
    QTest::newRow("two of three on: exactly off 1") << "011" << 40 << 1 << yes;
    QTest::newRow("two of three on: at least off 1") << "110" << 13 << 1 << yes;
    QTest::newRow("two of three on: at least off 2") << "110" << 13 << 2 << no;
    QTest::newRow("two of three on: at least on 2") << "011" << 12 << 2 << yes;
    QTest::newRow("two of three on: at most off 0") << "110" << 38 << 0 << no;
    QTest::newRow("all on: all on") << "111" << 41 << 0 << yes;
    QTest::newRow("one off: all on") << "101" << 41 << 0 << no;
    QTest::newRow("one on: all off") << "010" << 42 << 0 << no;
    QTest::newRow("all off: all off") << "000" << 42 << 0 << yes;
    QTest::newRow("old equal reads exactly on") << "110" << 16 << 2 << yes;
    QTest::newRow("plain on reads all on") << "11" << 1 << 0 << yes;
    QTest::newRow("plain off reads all off") << "10" << 2 << 0 << no;
}

void TestQMemoObj::conditions()
{
    QFETCH(QString, members);
    QFETCH(int, action);
    QFETCH(int, items);
    QFETCH(int, result);

    QMemoObj memo(QMemoObj::MemoDimmer);
    MembersQMemoObj ios;
    ios.fill(memo, members);
    QCOMPARE(int(memo.isStatusMatches(MyCondition::EnumConditionAction(action),
                                      QVariant(conditionDataQMemoObj(quint8(items))))),
             result);
}

void TestQMemoObj::conditionValueMustBeBytes()
{
    QMemoObj memo(QMemoObj::MemoMixed);
    MembersQMemoObj ios;
    ios.fill(memo, QStringLiteral("1"));
    QCOMPARE(memo.isStatusMatches(MyCondition::CondActMemoAllOn, QVariant(QStringLiteral("0001"))),
             MyCondition::CondNotApplicable);
    QCOMPARE(memo.isStatusMatches(MyCondition::CondActMemoAtLeastOn, QVariant(1)), MyCondition::CondNotApplicable);
    QTest::ignoreMessage(QtDebugMsg, "Condition not handled 10");
    QCOMPARE(memo.isStatusMatches(MyCondition::CondActVarHigher, QVariant(conditionDataQMemoObj(0))),
             MyCondition::CondNotMet);
}

void TestQMemoObj::nodeIcon()
{
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.setName(QStringLiteral("Hall"));
    QTest::ignoreMessage(QtWarningMsg, "Memo is empty \"Hall\"");
    QCOMPARE(memo.getNodeIcon(true), QStringLiteral(":/Icons/MemoOffIco"));

    // The first member decides for the whole group.
    MembersQMemoObj ios;
    ios.fill(memo, QStringLiteral("011"));
    QCOMPARE(memo.getNodeIcon(true), QStringLiteral(":/Icons/MemoOffIco"));
    ios.ios.front()->on = true;
    QCOMPARE(memo.getNodeIcon(true), QStringLiteral(":/Icons/MemoOnIco"));
    QCOMPARE(memo.getNodeIcon(false), QStringLiteral(":/Icons/MemoOffIco"));

    QMemoObj dali(QMemoObj::MemoDali);
    dali.addIo(ios.ios.front().get());
    dali.setIsHardwareMemo(true);
    QCOMPARE(dali.getNodeIcon(true), QStringLiteral(":/Icons/MemoDaliHwOnIco"));
    // An empty memo never shows the hardware variant.
    dali.clear();
    dali.setName(QStringLiteral("D"));
    QTest::ignoreMessage(QtWarningMsg, "Memo is empty \"D\"");
    QCOMPARE(dali.getNodeIcon(true), QStringLiteral(":/Icons/MemoDaliOffIco"));

    QMemoObj other(QMemoObj::MemoType12);
    other.addIo(ios.ios.front().get());
    QCOMPARE(other.getNodeIcon(true), QStringLiteral(":/Icons/DefaultIco"));
}

void TestQMemoObj::shutterIconNeedsAShutter()
{
    QNepoIo shutter(nullptr, 0);
    SwitchIoQMemoObj relay(QBaseIoDefs::TypeTorIo, 1, true);
    QMemoObj memo(QMemoObj::MemoShutter);
    memo.addIo(&relay);
    memo.addIo(&shutter);
    QCOMPARE(memo.getNodeIcon(true), QStringLiteral(":/Icons/MemoNepoOffIco"));
    QVERIFY(memo.deleteIo(&relay));
    QCOMPARE(memo.getNodeIcon(true), QStringLiteral(":/Icons/MemoNepoOnIco"));
    QCOMPARE(memo.getNodeIcon(false), QStringLiteral(":/Icons/MemoNepoOffIco"));
}

void TestQMemoObj::members()
{
    SwitchIoQMemoObj a(QBaseIoDefs::TypeTorIo, 0);
    SwitchIoQMemoObj b(QBaseIoDefs::TypeTorIo, 1);
    SwitchIoQMemoObj c(QBaseIoDefs::TypeTorIo, 2);
    QMemoObj memo(QMemoObj::MemoMixed);
    QVERIFY(memo.addIo(QList<QBaseIo*>{&a, &b, &a}));
    QCOMPARE(memo.getItemCount(), 3);
    QCOMPARE(memo.getItem(2), &a);
    QCOMPARE(memo.getItem(3), static_cast<QBaseIo*>(nullptr));
    QCOMPARE(memo.getItem(-1), static_cast<QBaseIo*>(nullptr));
    QVERIFY(memo.isInMemo(&b));
    QVERIFY(memo.isIoInList(&b));
    QVERIFY(!memo.isInMemo(&c));

    QVERIFY(!memo.deleteIo(nullptr));
    QVERIFY(!memo.deleteIo(&c));
    // Only the first occurrence goes.
    QVERIFY(memo.deleteIo(&a));
    QCOMPARE(memo.getItems(), (QList<QBaseIo*>{&b, &a}));
    QVERIFY(memo.deleteIo());
    QCOMPARE(memo.getItemCount(), 0);

    memo.addIo(&c);
    QVERIFY(memo.clear());
    QVERIFY(memo.getItems().isEmpty());
}

void TestQMemoObj::replaceIo()
{
    SwitchIoQMemoObj a(QBaseIoDefs::TypeTorIo, 0);
    SwitchIoQMemoObj b(QBaseIoDefs::TypeTorIo, 1);
    SwitchIoQMemoObj c(QBaseIoDefs::TypeTorIo, 2);
    SwitchIoQMemoObj dimmer(QBaseIoDefs::TypeDimIo, 3);
    a.setIoName(QStringLiteral("A"));
    c.setIoName(QStringLiteral("C"));
    dimmer.setIoName(QStringLiteral("Dim"));
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.setName(QStringLiteral("Hall"));
    memo.addIo(QList<QBaseIo*>{&a, &b});

    memo.replaceIo(&a, &c);
    QCOMPARE(memo.getItems(), (QList<QBaseIo*>{&c, &b}));
    memo.replaceIo(nullptr, &a);
    memo.replaceIo(&c, nullptr);
    QCOMPARE(memo.getItems(), (QList<QBaseIo*>{&c, &b}));

    QTest::ignoreMessage(QtWarningMsg, "\"C\" ( 1 ) does not have the same type as \"Dim\" ( 3 )");
    memo.replaceIo(&c, &dimmer);
    QTest::ignoreMessage(QtWarningMsg, "\"A\" does not belong to \"Hall\"");
    memo.replaceIo(&a, &c);
    QCOMPARE(memo.getItems(), (QList<QBaseIo*>{&c, &b}));
}

void TestQMemoObj::sameModuleAndLedIndicator()
{
    QMemoObj memo(QMemoObj::MemoMixed);
    QVERIFY(!memo.isAllIosFromSameModule());
    QVERIFY(!memo.hasLedIndicator());
    SwitchIoQMemoObj relay(QBaseIoDefs::TypeTorIo, 0);
    SwitchIoQMemoObj relay2(QBaseIoDefs::TypeTorIo, 1);
    memo.addIo(QList<QBaseIo*>{&relay, &relay2});
    // Neither has a module: they share the same none.
    QVERIFY(memo.isAllIosFromSameModule());
    memo.addIo(nullptr);
    QVERIFY(!memo.isAllIosFromSameModule());
    QVERIFY(!memo.hasLedIndicator());

    for (const auto type : {QBaseIoDefs::TypeLedIo, QBaseIoDefs::TypeOutputC8Io, QBaseIoDefs::TypePoluIo}) {
        SwitchIoQMemoObj led(type, 5);
        QMemoObj withLed(QMemoObj::MemoFollow);
        withLed.addIo(QList<QBaseIo*>{&relay, &led});
        QVERIFY(withLed.hasLedIndicator());
    }
}

void TestQMemoObj::setMemoTypeRebuilds()
{
    QMemoObj memo(QMemoObj::MemoShutter);
    QVERIFY(memo.getConditionMap().isEmpty());
    memo.setMemoType(QMemoObj::MemoDimmer);
    QCOMPARE(memo.getMemoType(), QMemoObj::MemoDimmer);
    QCOMPARE(memo.getConditionMap().size(), 8);
    QCOMPARE(int(memo.getImage(0)), 7);
    QCOMPARE(int(memo.getImage(1)), 24);

    memo.setMemoType(QMemoObj::MemoVideo);
    QVERIFY(memo.getConditionMap().isEmpty());
    QCOMPARE(int(memo.getImage(0)), 94);
    QCOMPARE(int(memo.getImage(1)), 95);

    // The follower group turned into a mixed group.
    QMemoObj follower(QMemoObj::MemoFollow);
    follower.setImage(5, 2);
    follower.setMemoType(QMemoObj::MemoMixed);
    QCOMPARE(follower.getConditionMap().size(), 8);
    QCOMPARE(int(follower.getImage(2)), 5);

    // The same type again keeps the images the user chose.
    follower.setImage(400, 0);
    follower.setMemoType(QMemoObj::MemoMixed);
    QCOMPARE(int(follower.getImage(0)), 400);
}

void TestQMemoObj::paramBlockRoundTrip()
{
    QMemoObj memo(QMemoObj::MemoMixed);
    memo.setImageXolm05(QStringLiteral("salle \u00e0 manger.png"));
    const QByteArray block = TestStreams::paramBlock(memo);
    const QByteArray utf8 = QStringLiteral("salle \u00e0 manger.png").toUtf8();
    QCOMPARE(block, TestStreams::int32Bytes(1) + TestStreams::int32Bytes(utf8.size()) + utf8);

    QMemoObj copy(QMemoObj::MemoMixed);
    QDataStream in(block);
    copy.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(copy.getImageXolm05(), memo.getImageXolm05());
}

void TestQMemoObj::paramBlockRefused_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");

    QTest::newRow("no version") << QByteArray::fromHex("0000")
                                << "deSerializeParam Unable to extract version of memo param NG"
                                << int(QDataStream::ReadPastEnd);
    QTest::newRow("version 2") << QByteArray(TestStreams::int32Bytes(2) + TestStreams::int32Bytes(1) + "x")
                               << "Version of memo param NG not handled for \"Hall\""
                               << int(QDataStream::ReadCorruptData);
    QTest::newRow("no length") << QByteArray(TestStreams::int32Bytes(1) + QByteArray::fromHex("00"))
                               << "deSerializeParam Unable to extract memo param NG" << int(QDataStream::ReadPastEnd);
    QTest::newRow("name cut") << QByteArray(TestStreams::int32Bytes(1) + TestStreams::int32Bytes(10) + "abc")
                              << "deSerializeParam Unable to extract memo param NG" << int(QDataStream::ReadPastEnd);
    QTest::newRow("length beyond any block")
        << QByteArray(TestStreams::int32Bytes(1) + TestStreams::int32Bytes(0x7FFFFFFF) + "abc")
        << "deSerializeParam Unable to extract memo param NG" << int(QDataStream::ReadPastEnd);
    QTest::newRow("negative length") << QByteArray(TestStreams::int32Bytes(1) + TestStreams::int32Bytes(-3) + "abc")
                                     << "deSerializeParam Unable to extract memo param NG"
                                     << int(QDataStream::ReadCorruptData);
}

void TestQMemoObj::paramBlockRefused()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, message);
    QFETCH(int, status);

    QMemoObj memo(QMemoObj::MemoMixed);
    memo.setName(QStringLiteral("Hall"));
    memo.setImageXolm05(QStringLiteral("old.png"));
    QDataStream in(block);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    memo.deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(memo.getImageXolm05(), QStringLiteral("old.png"));
}

AMBERVAULT_TEST_APPLESS(TestQMemoObj)
#include "tst_qmemoobj.moc"
