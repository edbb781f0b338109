#include "core/foundation/mylogrepeats.h"
#include "core/io/myledindicatorio.h"
#include "core/io/qinputio.h"
#include "core/modules/bus/qb1module.h"
#include "core/modules/bus/qb2module.h"
#include "core/modules/bus/qb4module.h"
#include "core/modules/bus/qb6module.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

using Defs = QBaseModuleDefs;
using Event = MyZvEnum::InputPushStatusEvent;

namespace {

quint32 adrOfBacklitPushButtons(int keys)
{
    const quint32 type = keys == 1 ? Defs::XKEP01 : keys == 2 ? Defs::XKEP02 : keys == 4 ? Defs::XKEP04 : Defs::XKEP06;
    return (type << 24) | 0x00ABCD;
}

std::unique_ptr<MyBaseBxModule> makeBacklitPushButtons(int keys, const QVersionNumber& version)
{
    switch (keys) {
    case 1:
        return std::make_unique<QB1Module>(adrOfBacklitPushButtons(keys), version);
    case 2:
        return std::make_unique<QB2Module>(adrOfBacklitPushButtons(keys), version);
    case 4:
        return std::make_unique<QB4Module>(adrOfBacklitPushButtons(keys), version);
    case 6:
        return std::make_unique<QB6Module>(adrOfBacklitPushButtons(keys), version);
    }
    return nullptr;
}

std::unique_ptr<MyBaseBxModule> makeFromRecordBacklitPushButtons(int keys, const TModule* record)
{
    switch (keys) {
    case 1:
        return std::make_unique<QB1Module>(record, nullptr);
    case 2:
        return std::make_unique<QB2Module>(record, nullptr);
    case 4:
        return std::make_unique<QB4Module>(record, nullptr);
    case 6:
        return std::make_unique<QB6Module>(record, nullptr);
    }
    return nullptr;
}

QString menuIcon(int keys, const QVersionNumber& version)
{
    switch (keys) {
    case 1:
        return QB1Module::getMenuIcon(version);
    case 2:
        return QB2Module::getMenuIcon(version);
    case 4:
        return QB4Module::getMenuIcon(version);
    case 6:
        return QB6Module::getMenuIcon(version);
    }
    return QString();
}

QVariant pushEventBacklitPushButtons(MyZvEnum::InputPushStatus status, bool on)
{
    MyZvEnum::registerMetaTypes();
    return QVariant::fromValue(Event(status, on));
}

MyStatusData makePushBacklitPushButtons(quint32 absoluteAdr, QBaseIoDefs::TypeIo type, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData push;
    push.setType(type);
    push.setAdrAbsolue(absoluteAdr);
    push.setIoStatusList(pairs);
    return push;
}

QByteArray qint32sBacklitPushButtons(std::initializer_list<qint32> values)
{
    return TestStreams::written([values](QDataStream& out) {
        for (qint32 value : values)
            out << value;
    });
}

// Base block with parent 0x54000001, no child and built-in set.
const QByteArray BaseBlockBacklitPushButtons = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

} // namespace

class TestBacklitPushButtons : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void construction_data();
    void construction();
    void recordConstructor_data();
    void recordConstructor();
    void lookups_data();
    void lookups();
    void familyOffsets_data();
    void familyOffsets();
    void iconsFollowCurrentVersion();
    void updateStatus_data();
    void updateStatus();
    void updateStatusWrongAddress();
    void repeatedPushIsEmpty();
    void getStatus();
    void ledFollow();
    void paramBlockBytes();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestBacklitPushButtons::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestBacklitPushButtons::construction_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("firstInput");
    QTest::addColumn<QString>("lastLed");
    QTest::addColumn<QString>("inputIconOff");
    QTest::addColumn<QString>("inputIconOn");
    QTest::addColumn<QString>("nodeIcon");
    QTest::addColumn<int>("image0");
    QTest::addColumn<int>("image1");

    QTest::newRow("1 key, no version") << 1 << QVersionNumber() << 0 << "Input XKLAU01" << "Output XKLAU01"
                                       << ":/Icons/B1IcoOff" << ":/Icons/B1IcoOn" << ":/Icons/B1IcoOff" << 147 << 146;
    QTest::newRow("2 keys, version 3") << 2 << QVersionNumber(3, 1) << 0 << "Input XKLAU02 1" << "Output XKLAU02 2"
                                       << ":/Icons/B2IcoOff" << ":/Icons/B2IcoOn" << ":/Icons/B2IcoOff" << 149 << 148;
    QTest::newRow("1 key, family 3") << 1 << QVersionNumber(253) << 3 << "Input XVAKO01" << "Output XVAKO01"
                                     << ":/Icons/Eco1IcoOff" << ":/Icons/Eco1IcoOn" << ":/Icons/Eco1IcoOff" << 147
                                     << 146;
    QTest::newRow("2 keys, family 4") << 2 << QVersionNumber(251) << 4 << "Input XLERA02 1" << "Output XLERA02 2"
                                      << ":/Icons/B2IcoOff" << ":/Icons/B2IcoOn" << ":/Icons/B2IcoOff" << 149 << 148;
    QTest::newRow("2 keys, family 3") << 2 << QVersionNumber(21) << 3 << "Input XVAKO02 1" << "Output XVAKO02 2"
                                      << ":/Icons/Eco2IcoOff" << ":/Icons/Eco2IcoOn" << ":/Icons/Eco2IcoOff" << 149
                                      << 148;
    QTest::newRow("4 keys, family 4") << 4 << QVersionNumber(7) << 4 << "Input XLERA04 1" << "Output XLERA04 4"
                                      << ":/Icons/Xlera04IcoOff" << ":/Icons/Xlera04IcoOn" << ":/Icons/Xlera04IcoOff"
                                      << 151 << 150;
    QTest::newRow("4 keys, family 3") << 4 << QVersionNumber(253) << 3 << "Input XVAKO04 1" << "Output XVAKO04 4"
                                      << ":/Icons/Eco4IcoOff" << ":/Icons/Eco4IcoOn" << ":/Icons/Eco4IcoOff" << 151
                                      << 150;
    QTest::newRow("4 keys, family 1") << 4 << QVersionNumber(5) << 1 << "Input XKLOD04 1" << "Output XKLOD04 4"
                                      << ":/Icons/B4IcoOff" << ":/Icons/B4IcoOn" << ":/Icons/B4IcoOff" << 151 << 150;
    QTest::newRow("6 keys, family 3") << 6 << QVersionNumber(21) << 3 << "Input XVAKO06 1" << "Output XVAKO06 6"
                                      << ":/Icons/Eco6IcoOff" << ":/Icons/Eco6IcoOn" << ":/Icons/B6IcoOff" << 153
                                      << 152;
    QTest::newRow("6 keys, family 4") << 6 << QVersionNumber(251) << 4 << "Input XLERA06 1" << "Output XLERA06 6"
                                      << ":/Icons/Xlera06IcoOff" << ":/Icons/Xlera06IcoOn" << ":/Icons/Xlera06IcoOff"
                                      << 153 << 152;
    QTest::newRow("6 keys, family 5") << 6 << QVersionNumber(20) << 5 << "Input XJUNA06 1" << "Output XJUNA06 6"
                                      << ":/Icons/B6IcoOff" << ":/Icons/B6IcoOn" << ":/Icons/B6IcoOff" << 153 << 152;
}

void TestBacklitPushButtons::construction()
{
    QFETCH(int, keys);
    QFETCH(QVersionNumber, version);
    QFETCH(int, family);
    QFETCH(QString, firstInput);
    QFETCH(QString, lastLed);
    QFETCH(QString, inputIconOff);
    QFETCH(QString, inputIconOn);
    QFETCH(QString, nodeIcon);
    QFETCH(int, image0);
    QFETCH(int, image1);

    const auto module = makeBacklitPushButtons(keys, version);
    QCOMPARE(int(module->getFamily()), family);
    QCOMPARE(module->getNodeIcon(), nodeIcon);
    QCOMPARE(menuIcon(keys, version), nodeIcon);
    QVERIFY(!module->isBaseIpModule());
    QVERIFY(!module->isUpdatable());
    QCOMPARE(module->getNumberOfIo(), 2 * keys);
    QCOMPARE(module->getIo(0)->getIoName(), firstInput);
    QCOMPARE(module->getIo(2 * keys - 1)->getIoName(), lastLed);

    for (int k = 0; k < keys; ++k) {
        const QBaseIo* input = module->getIo(QBaseIoDefs::TypeInputIo, k);
        QVERIFY(dynamic_cast<const QInputIo*>(input));
        QCOMPARE(int(input->getIoNum()), k);
        QCOMPARE(input->getIconOff(), inputIconOff);
        QCOMPARE(input->getIconOn(), inputIconOn);
        QVERIFY(input->isHiddenScreen());
        QCOMPARE(int(input->getImage(0)), image0);
        QCOMPARE(int(input->getImage(1)), image1);

        const QBaseIo* led = module->getIo(QBaseIoDefs::TypeLedIo, k);
        QVERIFY(dynamic_cast<const MyLedIndicatorIo*>(led));
        QCOMPARE(int(led->getIoNum()), keys + k);
        QCOMPARE(led->getIconOff(), QStringLiteral(":/Icons/LedIcoOff"));
        QCOMPARE(led->getIconOn(), QStringLiteral(":/Icons/LedIcoOn"));
        QCOMPARE(int(led->getImage(0)), 115);
        QCOMPARE(int(led->getImage(1)), 114);
        if (keys > 1) {
            QVERIFY(input->getIoName().endsWith(QStringLiteral(" %1").arg(k + 1)));
            QVERIFY(led->getIoName().endsWith(QStringLiteral(" %1").arg(k + 1)));
        }
    }
}

void TestBacklitPushButtons::recordConstructor_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("type");
    QTest::newRow("1 key") << 1 << int(Defs::XKEP01);
    QTest::newRow("2 keys") << 2 << int(Defs::XKEP02);
    QTest::newRow("4 keys") << 4 << int(Defs::XKEP04);
    QTest::newRow("6 keys") << 6 << int(Defs::XKEP06);
}

void TestBacklitPushButtons::recordConstructor()
{
    QFETCH(int, keys);
    QFETCH(int, type);

    // The record's own type field is not what makes the class.
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.absoluteAdr = qToLittleEndian(adrOfBacklitPushButtons(keys));
    record.moduleType = qToLittleEndian(quint16(3));
    record.version = qToLittleEndian(quint16(20));
    const auto module = makeFromRecordBacklitPushButtons(keys, &record);

    QCOMPARE(int(module->getModuleType()), type);
    QCOMPARE(module->getVersion(), QVersionNumber(20));
    QCOMPARE(module->getFamily(), Defs::FAMILY_XJUNA);
    QCOMPARE(module->getNumberOfIo(), 2 * keys);
    QVERIFY(module->getIo(0)->getIoName().startsWith(QStringLiteral("Input XJUNA0%1").arg(keys)));
}

void TestBacklitPushButtons::lookups_data()
{
    QTest::addColumn<int>("keys");
    for (int keys : {1, 2, 4, 6})
        QTest::addRow("%d keys", keys) << keys;
}

void TestBacklitPushButtons::lookups()
{
    QFETCH(int, keys);
    const auto module = makeBacklitPushButtons(keys, QVersionNumber(5));

    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeUnknown), 2 * keys);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeInputIo), keys);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeLedIo), keys);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeTorIo), keys);
    QCOMPARE(module->getNumberOfIo(QBaseIoDefs::TypeIo(3)), 0);

    for (auto type : {QBaseIoDefs::TypeInputIo, QBaseIoDefs::TypeLedIo, QBaseIoDefs::TypeTorIo}) {
        QVERIFY(!module->getIo(type, -1));
        QVERIFY(!module->getIo(type, keys));
    }
    QVERIFY(!module->getIo(QBaseIoDefs::TypeIo(3), 0));
    QVERIFY(!module->getIo(-1));
    QVERIFY(!module->getIo(2 * keys));
    QVERIFY(!module->getInIo(keys));
    QVERIFY(!module->getOutIo(-1));
    QVERIFY(!module->getSensorIo(0));

    for (int k = 0; k < keys; ++k) {
        QBaseIo* input = module->getIo(k);
        QBaseIo* led = module->getIo(keys + k);
        QCOMPARE(module->getIo(QBaseIoDefs::TypeUnknown, keys + k), led);
        QCOMPARE(module->getIo(QBaseIoDefs::TypeTorIo, k), led);
        QCOMPARE(module->getInIo(k), input);
        QCOMPARE(module->getOutIo(k), led);
        QCOMPARE(module->getIoTypeIndex(input), k);
        QCOMPARE(module->getIoTypeIndex(led), k);
        QCOMPARE(module->getInputOfLedFollow(led), input);
        QCOMPARE(module->getLedIOInput(input), led);
    }
    QCOMPARE(module->getIoTypeIndex(nullptr), -1);
}

void TestBacklitPushButtons::familyOffsets_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("virtualVersion");

    QTest::newRow("Dwell") << 0 << 0 << 248;
    QTest::newRow("Zorvanis") << 1 << 1 << 249;
    QTest::newRow("Ardent") << 2 << 2 << 250;
    QTest::newRow("Tundra") << 3 << 5 << 253;
    QTest::newRow("dry contacts") << 4 << 3 << 251;
    QTest::newRow("Marlow") << 5 << 4 << 252;
    QTest::newRow("outside, 6") << 6 << 0 << 248;
    QTest::newRow("outside, large") << 1000 << 0 << 248;
}

void TestBacklitPushButtons::familyOffsets()
{
    QFETCH(int, family);
    QFETCH(int, offset);
    QFETCH(int, virtualVersion);

    const auto f = Defs::ButtonFamily(family);
    QCOMPARE(MyBaseBxModule::getPbFamilyOffset(f), offset);
    const QVersionNumber version = MyBaseBxModule::getVirtualVersion(f);
    QCOMPARE(version, QVersionNumber(virtualVersion));
    if (family <= 5) {
        QCOMPARE(int(Defs::xkep0xGetFamily(version)), family);
        QCOMPARE(int(makeBacklitPushButtons(4, version)->getFamily()), family);
    }
    QCOMPARE(MyBaseBxModule::getMenuIcon(version), QString());
}

// The stored family and the input icons keep the version of construction.
void TestBacklitPushButtons::iconsFollowCurrentVersion()
{
    QB4Module module(adrOfBacklitPushButtons(4), QVersionNumber(7));
    module.setVersion(QVersionNumber(5));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/B4IcoOff"));
    QCOMPARE(int(module.getFamily()), int(Defs::FAMILY_XLERA));
    QCOMPARE(module.getIo(0)->getIconOff(), QStringLiteral(":/Icons/Xlera04IcoOff"));
}

void TestBacklitPushButtons::updateStatus_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<MyStatusData::IoStatusList>("pairs");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QString>("debugLine");
    QTest::addColumn<QList<bool>>("ledsOn");

    MyZvEnum::registerMetaTypes();
    const QVariant longPush = pushEventBacklitPushButtons(MyZvEnum::DEB_LONG, true);

    QTest::newRow("inputs") << 2 << MyStatusData::IoStatusList{{0, longPush}, {1, longPush}} << QList<int>{0, 1}
                            << QString() << QList<bool>{false, false};
    QTest::newRow("LEDs") << 10 << MyStatusData::IoStatusList{{0, true}, {1, false}} << QList<int>{0, 1} << QString()
                          << QList<bool>{true, false};
    QTest::newRow("LEDs as relays") << 1 << MyStatusData::IoStatusList{{1, true}} << QList<int>{1} << QString()
                                    << QList<bool>{false, true};
    QTest::newRow("LED value is an integer")
        << 10 << MyStatusData::IoStatusList{{0, 1}, {1, true}} << QList<int>{1} << "status must be a boolean int"
        << QList<bool>{false, true};
    QTest::newRow("input value is a bool") << 2 << MyStatusData::IoStatusList{{0, true}, {1, longPush}}
                                           << QList<int>{1} << "bad QVariant format bool" << QList<bool>{false, false};
    QTest::newRow("index past the end") << 10 << MyStatusData::IoStatusList{{9, true}, {0, true}} << QList<int>{0}
                                        << "io not found 10 9" << QList<bool>{true, false};
    QTest::newRow("type without I/Os") << 8 << MyStatusData::IoStatusList{{0, true}} << QList<int>{}
                                       << "io not found 8 0" << QList<bool>{false, false};
    QTest::newRow("all types: input position") << 0 << MyStatusData::IoStatusList{{0, longPush}} << QList<int>{0}
                                               << QString() << QList<bool>{false, false};
    QTest::newRow("all types: LED position") << 0 << MyStatusData::IoStatusList{{3, true}} << QList<int>{3}
                                             << QString() << QList<bool>{false, true};
}

void TestBacklitPushButtons::updateStatus()
{
    QFETCH(int, type);
    QFETCH(MyStatusData::IoStatusList, pairs);
    QFETCH(QList<int>, changed);
    QFETCH(QString, debugLine);
    QFETCH(QList<bool>, ledsOn);

    QB2Module module(adrOfBacklitPushButtons(2), QVersionNumber(5));
    module.setAway(true);
    if (!debugLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debugLine));

    const auto ioType = QBaseIoDefs::TypeIo(type);
    const MyStatusData answer = module.updateStatus(makePushBacklitPushButtons(adrOfBacklitPushButtons(2), ioType, pairs));

    QVERIFY(!module.isAway());
    QCOMPARE(answer.getType(), ioType);
    QCOMPARE(answer.getAdrAbsolue(), adrOfBacklitPushButtons(2));
    QList<int> answered;
    for (const auto& pair : answer.getIoStatusList())
        answered.append(pair.first);
    QCOMPARE(answered, changed);
    for (int k = 0; k < 2; ++k)
        QCOMPARE(module.getOutIo(k)->getIconStatus(), ledsOn.at(k));
}

void TestBacklitPushButtons::updateStatusWrongAddress()
{
    QB1Module module(adrOfBacklitPushButtons(1), QVersionNumber());
    QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
    const MyStatusData answer =
        module.updateStatus(makePushBacklitPushButtons(adrOfBacklitPushButtons(2), QBaseIoDefs::TypeLedIo, MyStatusData::IoStatusList{{0, true}}));
    QVERIFY(answer.getIoStatusList().isEmpty());
    QVERIFY(!module.getOutIo(0)->getIconStatus());
    QVERIFY(!module.getOutIo(0)->isInitialStatusReceived());
}

void TestBacklitPushButtons::repeatedPushIsEmpty()
{
    QB1Module module(adrOfBacklitPushButtons(1), QVersionNumber());
    const MyStatusData::IoStatusList pairs{{0, true}};
    QCOMPARE(module.updateStatus(makePushBacklitPushButtons(adrOfBacklitPushButtons(1), QBaseIoDefs::TypeLedIo, pairs)).getIoStatusList(), pairs);
    const MyStatusData again = module.updateStatus(makePushBacklitPushButtons(adrOfBacklitPushButtons(1), QBaseIoDefs::TypeLedIo, pairs));
    QCOMPARE(again.getAdrAbsolue(), adrOfBacklitPushButtons(1));
    QVERIFY(again.getIoStatusList().isEmpty());
}

void TestBacklitPushButtons::getStatus()
{
    QB2Module module(adrOfBacklitPushButtons(2), QVersionNumber(5));
    for (int kind : {0, 1, 2, 3})
        QCOMPARE(module.getStatus(MyZvEnum::StatusType(kind)), MyStatusData());

    module.updateStatus(makePushBacklitPushButtons(adrOfBacklitPushButtons(2), QBaseIoDefs::TypeInputIo,
                                 MyStatusData::IoStatusList{{1, pushEventBacklitPushButtons(MyZvEnum::DEB_LONG, true)}}));
    module.updateStatus(makePushBacklitPushButtons(adrOfBacklitPushButtons(2), QBaseIoDefs::TypeLedIo, MyStatusData::IoStatusList{{0, true}}));

    const auto* input = static_cast<const QInputIo*>(module.getInIo(1));
    const MyStatusData all = module.getStatus(MyZvEnum::StatusAll);
    QCOMPARE(all.getType(), QBaseIoDefs::TypeUnknown);
    QCOMPARE(all.getAdrAbsolue(), adrOfBacklitPushButtons(2));
    QCOMPARE(all.getIoStatusList().size(), 2);
    QCOMPARE(all.getIoStatusList().at(0).first, 1);
    QCOMPARE(all.getIoStatusList().at(0).second.value<Event>(), Event(MyZvEnum::DEB_LONG, input->getIconStatus()));
    QCOMPARE(all.getIoStatusList().at(1), qMakePair(2, QVariant(true)));

    const MyStatusData inputs = module.getStatus(MyZvEnum::StatusInputs);
    QCOMPARE(inputs.getType(), QBaseIoDefs::TypeInputIo);
    QCOMPARE(inputs.getIoStatusList().size(), 1);
    const MyStatusData outputs = module.getStatus(MyZvEnum::StatusOutputs);
    // A record of the LED type keys its values as a push of that type does:
    // by the index among the LEDs, so it can be pushed back as it is.
    QCOMPARE(outputs.getType(), QBaseIoDefs::TypeLedIo);
    QCOMPARE(outputs.getIoStatusList(), (MyStatusData::IoStatusList{qMakePair(0, QVariant(true))}));
    QVERIFY(module.updateStatus(outputs).getIoStatusList().isEmpty());
    QB2Module fresh(adrOfBacklitPushButtons(2), QVersionNumber(5));
    QCOMPARE(fresh.updateStatus(outputs).getIoStatusList(), outputs.getIoStatusList());
    QVERIFY(fresh.getOutIo(0)->getIconStatus());
    QCOMPARE(module.getStatus(MyZvEnum::StatusType(3)), MyStatusData());
}

void TestBacklitPushButtons::ledFollow()
{
    QB2Module module(adrOfBacklitPushButtons(2), QVersionNumber());
    QB2Module other(adrOfBacklitPushButtons(2) + 1, QVersionNumber());

    QTest::ignoreMessage(QtDebugMsg, "No output selected");
    QVERIFY(!module.getInputOfLedFollow(module.getInIo(0)));
    QTest::ignoreMessage(QtDebugMsg, "No output selected");
    QVERIFY(!module.getInputOfLedFollow(nullptr));
    QTest::ignoreMessage(QtDebugMsg, "Input not found;");
    QVERIFY(!module.getInputOfLedFollow(other.getOutIo(0)));

    QTest::ignoreMessage(QtDebugMsg, "No input selected");
    QVERIFY(!module.getLedIOInput(module.getOutIo(0)));
    QTest::ignoreMessage(QtDebugMsg, "No input selected");
    QVERIFY(!module.getLedIOInput(nullptr));
    QTest::ignoreMessage(QtDebugMsg, "Input not found;");
    QVERIFY(!module.getLedIOInput(other.getInIo(1)));
}

void TestBacklitPushButtons::paramBlockBytes()
{
    QB6Module module(adrOfBacklitPushButtons(6), QVersionNumber(21));
    // The backlight settings are kept in the master tables.
    module.getParamRef() = QParamBacklight();
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }).toHex(),
             QByteArray("00000002" "00000002" "00000001" "00000000" "00000000" "00"));

    QDataStream in(BaseBlockBacklitPushButtons);
    in.setVersion(QDataStream::Qt_5_15);
    module.QBaseModule::deSerializeParam(in);
    QCOMPARE(TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); }),
             qint32sBacklitPushButtons({2, 2}) + BaseBlockBacklitPushButtons);
}

void TestBacklitPushButtons::paramBlockRead_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    const QString familyOld = "MyBxBaseModule::deSerializeParam : unhandled old version. Rollback.";
    QTest::newRow("1 key, versions 2 and 2") << 1 << qint32sBacklitPushButtons({2, 2}) + BaseBlockBacklitPushButtons << QStringList() << true << ok;
    QTest::newRow("6 keys, versions 2 and 2") << 6 << qint32sBacklitPushButtons({2, 2}) + BaseBlockBacklitPushButtons << QStringList() << true << ok;
    QTest::newRow("2 keys, base block only")
        << 2 << BaseBlockBacklitPushButtons
        << QStringList{"QB2Module::deSerializeParam : unhandled old version. Rollback.", familyOld} << true << ok;
    QTest::newRow("4 keys, version 0")
        << 4 << qint32sBacklitPushButtons({0}) + BaseBlockBacklitPushButtons
        << QStringList{"QB4Module::deSerializeParam : unhandled old version. Rollback.", familyOld} << false << ok;
    QTest::newRow("4 keys, family block without model version")
        << 4 << qint32sBacklitPushButtons({2}) + BaseBlockBacklitPushButtons << QStringList{familyOld} << true << ok;
    QTest::newRow("6 keys, version 3") << 6 << qint32sBacklitPushButtons({3, 2}) + BaseBlockBacklitPushButtons
                                       << QStringList{"QB6Module: Unexpected version, unable to read param"} << false
                                       << int(QDataStream::ReadCorruptData);
    QTest::newRow("1 key, family version 3")
        << 1 << qint32sBacklitPushButtons({2, 3}) + BaseBlockBacklitPushButtons << QStringList{"MyBxBaseModule: Unexpected version, unable to read param"}
        << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("2 keys, family version unreadable")
        << 2 << qint32sBacklitPushButtons({2}) + QByteArray("\x00\x02", 2)
        << QStringList{"MyBxBaseModule : Unable to deSerializeParam version"} << false
        << int(QDataStream::ReadCorruptData);
    QTest::newRow("1 key, version unreadable") << 1 << QByteArray("\x00\x00\x02", 3)
                                               << QStringList{"QB1Module : Unable to deSerializeParam version"}
                                               << false << int(QDataStream::ReadCorruptData);
}

void TestBacklitPushButtons::paramBlockRead()
{
    QFETCH(int, keys);
    QFETCH(QByteArray, block);
    QFETCH(QStringList, warnings);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    const auto module = makeBacklitPushButtons(keys, QVersionNumber(5));
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(module->getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module->getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());
    QCOMPARE(module->getNumberOfIo(), 2 * keys);
}

AMBERVAULT_TEST_APPLESS(TestBacklitPushButtons)
#include "tst_backlitpushbuttons.moc"
