/*
 * Compares three push-button families, each through one or two of its models, at the points where
 * their answers differ. The lookups convert between module-wide positions and indexes within a
 * type, and the log lines tell why a lookup failed. Status pushes go in through updateStatus and
 * are read again with getStatus, including the sensor's full temperature record and the RGB LEDs,
 * whose colours a push must leave alone. Parameter blocks are nested as model, family and base,
 * and the read cases follow how a version that does not fit is handled at each level.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/io/qinputio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qpoluio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/qb1module.h"
#include "core/modules/bus/qkemal02module.h"
#include "core/modules/bus/qmiro01module.h"
#include "core/modules/bus/qmiro04module.h"
#include "core/modules/bus/qpolu02module.h"
#include "core/modules/bus/qpolu04module.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "testmodule.h"

#include <QDataStream>
#include <QtTest>

#include <functional>
#include <memory>

// What the two-colour, sensor and RGB push-button families do apart from one
// another: their lookups and log lines, the sensor's read-out, the RGB
// family's parameters, and the reading of model and family blocks.
struct TstPushButtonFamilies : TestModules::ModuleTestSupport
{
    using Io = QBaseIoDefs;
    using Pairs = MyStatusData::IoStatusList;

    // The type goes into the top byte and the serial into the low 24 bits. Two modules of one type
    // therefore need different serials to have different addresses.
    static quint32 adr(QBaseModuleDefs::ModuleType type, quint32 serial = 0x001234)
    {
        return (quint32(type) << 24) | serial;
    }

    // The set points differ from each other, so a read-out that mixed up heating and cooling could
    // be told apart.
    static QVariant temperature(double value)
    {
        MytemperatureFullUpdateType update;
        update.finalTemperature = value;
        update.currentHeatingSetPoint = 20.0;
        update.currentCoolingSetPoint = 25.0;
        update.modeTemperature = MyZvEnum::ModeComfort;
        update.modeRegulation = MyZvEnum::ModeCool;
        return QVariant::fromValue(update);
    }

    // Each family through one of its models.
    static std::unique_ptr<QBaseModule> makeFamilyModel(const QString& family)
    {
        // The names tested here have to match those in modelOfFamily. A name that is neither of
        // the two falls through to the RGB model, which paramBlockRead_data relies on for its
        // third family.
        if (family == QLatin1String("MyMiro0xBaseModule"))
            return std::make_unique<QMiro04Module>(adr(QBaseModuleDefs::XMIRO04), QVersionNumber(255));
        if (family == QLatin1String("MyKemal0xBaseModule"))
            return std::make_unique<QKemal02Module>(adr(QBaseModuleDefs::XKEMA02), QVersionNumber(255));
        return std::make_unique<QPolu04Module>(adr(QBaseModuleDefs::XPOLU04), QVersionNumber(255));
    }

    // Gives the class whose name opens the model-level warnings; it must name the class that
    // makeFamilyModel builds for the same family.
    static QString modelOfFamily(const QString& family)
    {
        if (family == QLatin1String("MyMiro0xBaseModule"))
            return QStringLiteral("QMiro04Module");
        if (family == QLatin1String("MyKemal0xBaseModule"))
            return QStringLiteral("QKemal02Module");
        return QStringLiteral("QPolu04Module");
    }
};

// The helpers come in through a private base, so the slots use adr, temperature, Io and Pairs
// without qualification.
class TestPushButtonFamilies : public QObject, private TstPushButtonFamilies
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void twoColourLookups();
    void twoColourLedFollow();
    void sensorLookups();
    void sensorReadOut();
    void sensorRefusedValueIsNotEchoed();
    void rgbDefaultsAndLookups();
    void rgbPushKeepsColours();
    void virtualVersions();
    void paramBlockRead_data();
    void paramBlockRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestPushButtonFamilies::init()
{
    // QtTest calls init before each slot and each data row. A log line held back because an
    // earlier case had already written it would fail the case that announced it with
    // ignoreMessage.
    MyLogRepeats::forgetBudgetsForTest();
}

// Runs once before the first case, whatever its place among the slots, so the types are registered
// before a push carries them in a QVariant.
void TestPushButtonFamilies::initTestCase()
{
    MyZvEnum::registerMetaTypes();
    QTempIo::registerMetaType();
}

// A four-key model has its keys at positions 0 to 3 and its LEDs at 4 to 7. In this family
// TypeLedIo and TypeOutputC8Io name the same LEDs.
void TestPushButtonFamilies::twoColourLookups()
{
    QMiro04Module module(adr(QBaseModuleDefs::XMIRO04), QVersionNumber(255));
    QKemal02Module sensorModule(adr(QBaseModuleDefs::XKEMA02), QVersionNumber(255));

    QCOMPARE(module.getNumberOfIo(Io::TypeLedIo), 4);
    QCOMPARE(module.getNumberOfIo(Io::TypeOutputC8Io), 4);
    QCOMPARE(module.getNumberOfIo(Io::TypeTorIo), 0);
    // LED index 3 comes after four keys: position 4 + 3 = 7.
    QCOMPARE(module.getIo(Io::TypeLedIo, 3), module.getIo(7));
    QVERIFY(!module.getSensorIo(0));

    // The number in the line is what is left of the position once the list before the last one is
    // taken off: 8 - 4 keys = 4.
    QTest::ignoreMessage(QtDebugMsg, "Io not found, offset out of range 4");
    QVERIFY(!module.getIo(8));
    QVERIFY(!module.getIo(-1));
    // The 8 in the line is the sensor's I/O type, which this family does not have.
    QTest::ignoreMessage(QtDebugMsg, "Type of Io not handled in MyMiro0xBaseModule 8");
    QCOMPARE(module.getIoTypeIndex(sensorModule.getSensorIo(0)), -1);

    // The read-out of the LEDs is a record of their own type.
    module.updateStatus(statusPush(module.getAbsoluteAdr(), Io::TypeOutputC8Io, Pairs{{2, true}}));
    // The key is again the index among the LEDs, 2, and not the module-wide position 6.
    const MyStatusData outputs = module.getStatus(MyZvEnum::StatusOutputs);
    QCOMPARE(outputs.getType(), Io::TypeOutputC8Io);
    QCOMPARE(outputs.getIoStatusList(), (Pairs{{2, true}}));
    // The read-out holds what the module already shows, so pushing it back changes nothing and the
    // answer is empty.
    QVERIFY(module.updateStatus(outputs).getIoStatusList().isEmpty());
    // Without a sensor, the temperature read-out is a default record rather than an empty list
    // under the sensor's type.
    QCOMPARE(module.getStatus(MyZvEnum::StatusTempSensors), MyStatusData());
}

// Follows the pairing both ways: getInputOfLedFollow goes from an LED to its key, getLedIOInput
// from a key to its LED. The first logs why it fails, with different lines for an I/O of the wrong
// class and for an LED that is not found here.
void TestPushButtonFamilies::twoColourLedFollow()
{
    QMiro01Module module(adr(QBaseModuleDefs::XMIRO01), QVersionNumber(255));
    // Same model with another serial: its LED and key have the same numbers and classes, so only
    // the owner tells them apart.
    QMiro01Module other(adr(QBaseModuleDefs::XMIRO01, 0x4321), QVersionNumber(255));

    QCOMPARE(module.getInputOfLedFollow(module.getOutIo(0)), module.getInIo(0));
    QTest::ignoreMessage(QtDebugMsg, "output is not a QOutputC8Io *");
    QVERIFY(!module.getInputOfLedFollow(module.getInIo(0)));
    // A null pointer fails the same class check as a key does, hence the same line.
    QTest::ignoreMessage(QtDebugMsg, "output is not a QOutputC8Io *");
    QVERIFY(!module.getInputOfLedFollow(nullptr));
    // Here the class is right and the search itself comes up empty, as the LED belongs to the
    // other module.
    QTest::ignoreMessage(QtDebugMsg, "Input not found;");
    QVERIFY(!module.getInputOfLedFollow(other.getOutIo(0)));

    // From a key to its LED, silently, as the sensor family answers.
    QCOMPARE(module.getLedIOInput(module.getInIo(0)), module.getOutIo(0));
    QVERIFY(!module.getLedIOInput(nullptr));
    QVERIFY(!module.getLedIOInput(other.getInIo(0)));
    QVERIFY(!module.getLedIOInput(module.getOutIo(0)));
}

// A two-key model has keys at 0 and 1, LEDs at 2 and 3 and the sensor at 4.
void TestPushButtonFamilies::sensorLookups()
{
    QKemal02Module module(adr(QBaseModuleDefs::XKEMA02), QVersionNumber(255));
    QMiro01Module other(adr(QBaseModuleDefs::XMIRO01), QVersionNumber(255));
    QB1Module backlit(adr(QBaseModuleDefs::XKEP01), QVersionNumber(255));

    // Unlike the two-colour family, this one does not treat TypeLedIo as another name for its
    // LEDs: it counts 0 of them and finds none, while TypeOutputC8Io gives the two.
    QCOMPARE(module.getNumberOfIo(Io::TypeLedIo), 0);
    QCOMPARE(module.getNumberOfIo(Io::TypeOutputC8Io), 2);
    QCOMPARE(module.getNumberOfIo(Io::TypeTempIo), 1);
    QVERIFY(!module.getIo(Io::TypeLedIo, 0));
    QCOMPARE(module.getIo(4), module.getSensorIo(0));
    QCOMPARE(module.getIo(Io::TypeTempIo, 0), module.getSensorIo(0));
    // Position 5 less two keys and two LEDs leaves 1, one past the only sensor.
    QTest::ignoreMessage(QtDebugMsg, "Io not found, offset out of range 1");
    QVERIFY(!module.getIo(5));
    QVERIFY(!module.getSensorIo(-1));

    // The index is counted within the sensor's own type, so position 4 answers 0.
    QCOMPARE(module.getIoTypeIndex(module.getSensorIo(0)), 0);
    // An LED of type 10 is a kind this family does not handle, which is logged. The two-colour LED
    // further down is of a handled type but of another module, and also gives -1.
    QTest::ignoreMessage(QtDebugMsg, "Type of Io not handled in MyKemal0xBaseModule 10");
    QCOMPARE(module.getIoTypeIndex(backlit.getOutIo(0)), -1);
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);
    QCOMPARE(module.getIoTypeIndex(other.getOutIo(0)), -1);
    QVERIFY(!module.getLedIOInput(nullptr));
    QCOMPARE(module.getLedIOInput(module.getInIo(1)), module.getOutIo(1));
}

// One sensor value goes in and comes back as a full record under index 0; then an LED and a key
// are added to see how the read-out of everything numbers them.
void TestPushButtonFamilies::sensorReadOut()
{
    QKemal02Module module(adr(QBaseModuleDefs::XKEMA02), QVersionNumber(255));
    const quint32 address = module.getAbsoluteAdr();

    module.updateStatus(statusPush(address, Io::TypeTempIo, Pairs{{0, temperature(23.4)}}));
    const MyStatusData sensors = module.getStatus(MyZvEnum::StatusTempSensors);
    QCOMPARE(sensors.getType(), Io::TypeTempIo);
    QCOMPARE(sensors.getAdrAbsolue(), address);
    QCOMPARE(sensors.getIoStatusList().size(), 1);
    QCOMPARE(sensors.getIoStatusList().at(0).first, 0);
    const QVariant value = sensors.getIoStatusList().at(0).second;
    // The read-out must carry the whole temperature record, not a bare number.
    QCOMPARE(value.typeName(), "MytemperatureFullUpdateType");
    const auto update = value.value<MytemperatureFullUpdateType>();
    // The value passes through a float on its way, so it returns as the double nearest to 23.4f,
    // about 23.3999996. That is too far from 23.4 for QCOMPARE, whereas 25.0 is exact in both
    // types.
    QCOMPARE(update.finalTemperature, double(23.4f));
    QCOMPARE(update.currentCoolingSetPoint, 25.0);
    QCOMPARE(update.modeTemperature, MyZvEnum::ModeComfort);
    QCOMPARE(update.modeRegulation, MyZvEnum::ModeCool);
    QCOMPARE(module.getStatus(MyZvEnum::StatusType(3)), MyStatusData());

    // Every list in order: inputs, LEDs, then the sensor, each by I/O number.
    module.updateStatus(statusPush(address, Io::TypeOutputC8Io, Pairs{{1, true}}));
    module.updateStatus(
        statusPush(address, Io::TypeInputIo,
                   Pairs{{0, QVariant::fromValue(MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_LONG, true))}}));
    // This read-out has type 0 and uses module-wide positions as keys: key 0 stays 0, LED index 1
    // becomes 2 + 1 = 3 and the sensor becomes 4. Key 1 and LED 0 have had no status yet and are
    // left out.
    const MyStatusData all = module.getStatus(MyZvEnum::StatusAll);
    QCOMPARE(all.getType(), Io::TypeUnknown);
    QList<int> keys;
    for (const auto& pair : all.getIoStatusList())
        keys.append(pair.first);
    QCOMPARE(keys, (QList<int>{0, 3, 4}));
}

// Both pairs must be dropped: the first has a bool where a temperature record is needed, the
// second names sensor 1 where the only index is 0. Neither may show in the answer or count as a
// first status.
void TestPushButtonFamilies::sensorRefusedValueIsNotEchoed()
{
    QKemal02Module module(adr(QBaseModuleDefs::XKEMA02), QVersionNumber(255));
    const MyStatusData answer = module.updateStatus(
        statusPush(module.getAbsoluteAdr(), Io::TypeTempIo, Pairs{{0, true}, {1, temperature(20.0)}}));
    QVERIFY(answer.getIoStatusList().isEmpty());
    QVERIFY(!module.getSensorIo(0)->isInitialStatusReceived());
}

void TestPushButtonFamilies::rgbDefaultsAndLookups()
{
    QPolu02Module module(adr(QBaseModuleDefs::XPOLU02), QVersionNumber(255));
    QMiro01Module other(adr(QBaseModuleDefs::XMIRO01), QVersionNumber(255));

    // Both constructors, from an address and from a stored record, have to set the same default
    // beep.
    QCOMPARE(module.getParamRef().getBeepValue(), QParamBx::Tick);
    const QParamBacklight& backlight = module.getParamConst();
    QCOMPARE(backlight, QParamBacklight());
    const QTextCodec* codec = nullptr;
    const TModule record = TestModules::moduleRecord(adr(QBaseModuleDefs::XPOLU02), 7, 3, "keys");
    QCOMPARE(QPolu02Module(&record, codec).getParamRef().getBeepValue(), QParamBx::Tick);

    // For a type it does not handle, this family returns -1 where the other two return 0, so a
    // count can be negative here.
    QCOMPARE(module.getNumberOfIo(Io::TypeOutputC8Io), -1);
    QCOMPARE(module.getNumberOfIo(Io::TypeTempIo), -1);
    // Both type names lead to the same two RGB LEDs, which follow the two keys; LED 1 is at
    // position 3.
    QCOMPARE(module.getNumberOfIo(Io::TypeLedIo), 2);
    QCOMPARE(module.getNumberOfIo(Io::TypePoluIo), 2);
    QCOMPARE(module.getIo(Io::TypeLedIo, 1), module.getIo(3));
    QVERIFY(!module.getIo(4));
    // The LED of a two-colour module is type 15, unknown to this family.
    QTest::ignoreMessage(QtDebugMsg, "Type of Io not handled in MyBasePuloxModule 15");
    QCOMPARE(module.getIoTypeIndex(other.getOutIo(0)), -1);

    QTest::ignoreMessage(QtDebugMsg, "No output selected");
    QVERIFY(!module.getInputOfLedFollow(module.getInIo(0)));
    // An LED passed where a key is needed is logged here, while the two-colour family answers the
    // same mistake with a plain null.
    QTest::ignoreMessage(QtDebugMsg, "No input selected");
    QVERIFY(!module.getLedIOInput(module.getOutIo(0)));
}

void TestPushButtonFamilies::rgbPushKeepsColours()
{
    QPolu04Module module(adr(QBaseModuleDefs::XPOLU04), QVersionNumber(255));
    auto* led = dynamic_cast<QPoluIo*>(module.getOutIo(2));
    QVERIFY(led);
    // A colour set by hand makes it visible if the push put a default back.
    led->getLedParamRef()->setOnColor(QColor(1, 2, 3));
    // Copies taken before the push, so the comparisons below do not read the same object twice.
    const QColor on = led->getLedParamConst()->getOnColor();
    const QColor off = led->getLedParamConst()->getOffColor();
    const Pairs pairs{{2, true}};
    // The push carries only on or off. As the LED's first status it counts as a change, so the
    // answer repeats the pair.
    QCOMPARE(module.updateStatus(statusPush(module.getAbsoluteAdr(), Io::TypePoluIo, pairs)).getIoStatusList(), pairs);
    QVERIFY(led->getIconStatus());
    QCOMPARE(led->getLedParamConst()->getOnColor(), on);
    QCOMPARE(led->getLedParamConst()->getOffColor(), off);
    // The read-out leaves the colours out.
    QCOMPARE(module.getStatus(MyZvEnum::StatusOutputs).getIoStatusList(), pairs);
}

// The family class has an empty menu icon and each model supplies its own. These are static
// functions, so the class named in the call decides which one runs.
void TestPushButtonFamilies::virtualVersions()
{
    QCOMPARE(MyBaseMiro0xModule::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(MyBaseKemal0xModule::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(MyBasePoluxModule::getVirtualVersion(), QVersionNumber(255));
    QCOMPARE(MyBaseMiro0xModule::getMenuIcon(), QString());
    QCOMPARE(QMiro04Module::getMenuIcon(), QStringLiteral(":/Icons/Miro4Off"));
    QCOMPARE(QKemal02Module::getMenuIcon(), QStringLiteral(":/Icons/Xkema02InOff"));
    QCOMPARE(QPolu04Module::getMenuIcon(), QStringLiteral(":/Icons/Polu4ButOff"));
    // The version plays no part in these models' icons.
    QCOMPARE(QPolu04Module(TstPushButtonFamilies::adr(QBaseModuleDefs::XPOLU04), QVersionNumber(3)).getNodeIcon(),
             QStringLiteral(":/Icons/Polu4ButOff"));
}

// A block is the model's version, the family's version and then the base block. When a level meets
// an older version it warns, goes back and leaves the bytes to the next level; a version it does
// not know, or cannot read, stops the whole read and marks the stream corrupt.
void TestPushButtonFamilies::paramBlockRead_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    const int corrupt = QDataStream::ReadCorruptData;
    for (const char* familyName : {"MyMiro0xBaseModule", "MyKemal0xBaseModule", "MyBasePoluxModule"}) {
        const QString family = QString::fromLatin1(familyName);
        const QString model = modelOfFamily(family);
        const QString familyOld = family + "::deSerializeParam : unhandled old version. Rollback.";
        QTest::addRow("%s, versions 2 and 2", familyName)
            << family << qint32Bytes({2, 2}) + storedBaseBlock() << QStringList() << true << ok;
        // The model and the family each read the start of the base block as their version, find it
        // old and step back, so there are two warnings before the base class reads it.
        QTest::addRow("%s, base block only", familyName)
            << family << storedBaseBlock()
            << QStringList{model + "::deSerializeParam : unhandled old version. Rollback.", familyOld} << true << ok;
        // The single 2 is taken by the model as its own version. The family then meets the base
        // block, warns and steps back, and the result is still complete.
        QTest::addRow("%s, family block without model version", familyName)
            << family << qint32Bytes({2}) + storedBaseBlock() << QStringList{familyOld} << true << ok;
        // A negative version is not treated as an old one: it is refused, and the base block
        // behind it stays unread.
        QTest::addRow("%s, family version -1", familyName)
            << family << qint32Bytes({2, -1}) + storedBaseBlock()
            << QStringList{family + ": Unexpected version, unable to read param"} << false
            << int(QDataStream::ReadCorruptData);
        // Two bytes cannot hold the family's four-byte version; the model's part in front of them
        // is intact.
        QTest::addRow("%s, family version unreadable", familyName)
            << family << qint32Bytes({2}) + QByteArray("\x00\x02", 2)
            << QStringList{family + " : Unable to deSerializeParam version"} << false << corrupt;
        QTest::addRow("%s, empty", familyName)
            << family << QByteArray() << QStringList{model + " : Unable to deSerializeParam version"} << false
            << corrupt;
    }
}

void TestPushButtonFamilies::paramBlockRead()
{
    QFETCH(QString, family);
    QFETCH(QByteArray, block);
    QFETCH(QStringList, warnings);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    const auto module = makeFamilyModel(family);
    // The warnings must be announced before the read; one that fails to appear fails the row.
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module->deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    // 0x54000001 and the built-in flag come from the stored base block, so they show whether the
    // read got as far as the base class.
    QCOMPARE(module->getParentModule().first, baseRead ? 0x54000001u : 0u);
    QCOMPARE(module->getBuiltIn(), baseRead);
    if (status == QDataStream::Ok && !warnings.filter(QStringLiteral("Unexpected")).isEmpty())
        QCOMPARE(in.device()->pos(), qint64(8));
    else if (baseRead)
        QVERIFY(in.atEnd());
}

// The class has to be complete before the moc output that follows, since it is defined in this
// source file.
AMBERVAULT_TEST_APPLESS(TestPushButtonFamilies)
#include "tst_pushbuttonfamilies.moc"
