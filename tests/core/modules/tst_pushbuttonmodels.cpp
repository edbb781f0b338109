/*
 * Runs the push-button models and a thermostat through the same checks, driven by one table of
 * expected values. A table row holds a factory and what its module must show: runs of I/Os by
 * position, key and LED pairs, and the bytes of its parameter block. The data slots pass only a
 * row's index; each test looks the row up again and builds new modules from it. The checks go from
 * the static layout through writing, reading and refusing parameter blocks to pushes and
 * read-outs, with whole-state snapshots to prove that nothing else moved.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/myridevodazamodule.h"
#include "core/modules/bus/mypolutxmodule.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qkemal01module.h"
#include "core/modules/bus/qkemal02module.h"
#include "core/modules/bus/qkemal04module.h"
#include "core/modules/bus/qkemal06module.h"
#include "core/modules/bus/qmiro01module.h"
#include "core/modules/bus/qmiro02module.h"
#include "core/modules/bus/qmiro04module.h"
#include "core/modules/bus/qpolu02module.h"
#include "core/modules/bus/qpolu04module.h"
#include "core/modules/bus/qpolu06module.h"
#include "core/modules/bus/qvoken01module.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "testmodule.h"

#include <QDataStream>
#include <QtTest>

#include <functional>
#include <memory>

// Every push-button model of the coloured, sensor, touch, LCD and thermostat
// families, read from one table: its I/Os, the pairing of keys and LEDs, its
// parameter block with the nested family blocks, and the status exchange.
struct TstPushButtonModels : TestModules::ModuleTestSupport
{
    using Defs = QBaseModuleDefs;
    using Io = QBaseIoDefs;
    using ModulePtr = std::unique_ptr<QBaseModule>;
    using Pairs = MyStatusData::IoStatusList;

    // A run of I/Os numbered first, first + 1, ...; the name pattern's %1 is the
    // 1-based place in the run.
    struct IoRun
    {
        Io::TypeIo type;
        // Module-wide position of the run's first I/O, which is also its I/O number.
        int first;
        int count;
        QString name;
        QString iconOff;
        QString iconOn;
        QList<int> images;  // slots 0, 1, 2 as far as given
        // Expected result of isHiddenScreen for each I/O in the run.
        bool hidden;
    };

    struct ModelRow
    {
        // Used as the data tag of the row. It may carry extra words, such as ", six keys", so the
        // class for the log lines is kept apart in modelClass.
        const char* name;
        // Takes the address, so a test can build a second module of the same model next to the
        // first.
        std::function<ModulePtr(quint32)> make;
        Defs::ModuleType type;
        QString nodeIcon;
        // In order of position and without gaps: ios() adds up the counts and expects the module's
        // total number of I/Os.
        QList<IoRun> runs;
        // (input number, LED number) of each key.
        QList<QPair<int, int>> keys;
        // LED-like I/O type pushed as a bool; 0 when none.
        Io::TypeIo ledType;
        // Decides whether the sensor parts of the status tests run.
        bool hasSensor;
        // The model's block in front of the family's (its version and fields),
        // the family block's version and fields, in the bytes a new module writes.
        QByteArray modelHead;
        // Empty for a model without a family layer; the base block then follows modelHead
        // directly.
        QByteArray familyHead;
        QString modelClass;   // names the model's log lines; empty: no model layer
        QString familyClass;  // names the family's log lines
        // The version the family writes now. One more than this serves as the unknown version in
        // the refusal test.
        qint32 familyVersion;
    };

    // Type in the top byte, one fixed serial below it. Models of the same type therefore share an
    // address, which does no harm as they are not used together.
    static quint32 adr(Defs::ModuleType type)
    {
        return (quint32(type) << 24) | 0x00C0DE;
    }

    template <class M>
    static std::function<ModulePtr(quint32)> maker(const QVersionNumber& version)
    {
        // The version is captured by copy because the argument is usually a temporary, gone long
        // before the function is called.
        return [version](quint32 absoluteAdr) { return ModulePtr(new M(absoluteAdr, version)); };
    }

    // A four-byte length and then the bytes: "Eggplant" gives 00 00 00 08 and eight letters. An
    // empty theme is written with length 0, not with the FFFFFFFF that QDataStream uses for a null
    // byte array.
    static QByteArray themeBytes(const QByteArray& utf8)
    {
        return qint32Bytes({qint32(utf8.size())}) + utf8;
    }

    // The bytes come from streaming a QParamBx itself. The table thus fixes where this part stands
    // in the block and which beep it holds, not how it is laid out inside.
    static QByteArray paramBxBytes(QParamBx::BeepMode beep)
    {
        QParamBx param;
        param.setBeepValue(beep);
        return TestStreams::streamed(param);
    }

    static QList<int> images(std::initializer_list<int> values)
    {
        return QList<int>(values);
    }

    // The keys and LEDs of an n-key model numbered inputs first.
    static QList<QPair<int, int>> keyPairs(int keys, int ledFirst)
    {
        // Pairs are key number and LED number: keyPairs(2, 2) gives (0, 2) and (1, 3), and
        // keyPairs(6, 7) runs from (0, 7) to (5, 12), where one position lies between keys and
        // LEDs.
        QList<QPair<int, int>> pairs;
        for (int k = 0; k < keys; ++k)
            pairs.append(qMakePair(k, ledFirst + k));
        return pairs;
    }

    // Builds the two runs that the key families share: keys at 0 to keys - 1 and LEDs directly
    // behind them, up to 2 * keys - 1. The hidden argument applies to the keys; for the LEDs it is
    // worked out from their type.
    static QList<IoRun> keyRuns(int keys, const QString& ref, Io::TypeIo ledType, const QString& inOff,
                                const QString& inOn, const QString& ledOff, const QString& ledOn, int image0,
                                int image1, bool hidden)
    {
        // The second %1 is added after arg() has run, since arg() would replace both marks at
        // once. "XMIRO02" thus gives "Input XMIRO02 %1", and ios() fills in the place to get
        // "Input XMIRO02 1".
        return {
            {Io::TypeInputIo, 0, keys, QStringLiteral("Input %1 ").arg(ref) + QStringLiteral("%1"), inOff, inOn,
             images({image0, image1}), hidden},
            // The RGB LED alone starts shown on the touch screens.
            {ledType, keys, keys, QStringLiteral("Output %1 ").arg(ref) + QStringLiteral("%1"), ledOff, ledOn,
             images({115, 114}), ledType != Io::TypePoluIo},
        };
    }

    // A run of one. Its name has no %1 left, so ios() compares it as it stands, and the same icon
    // serves for on and off.
    static IoRun sensorRun(int number, const QString& ref, const QString& icon)
    {
        return {Io::TypeTempIo, number, 1, QStringLiteral("Sensor %1").arg(ref), icon, icon, images({32, 165, 164}),
                false};
    }

    // Image slot 0 of a key depends on the number of keys: 147, 149, 151 and 153 for one, two,
    // four and six. Callers give slot 1 the number just below, so a two-key model has 149 and 148.
    static int inputImage0(int keys)
    {
        return keys == 1 ? 147 : keys == 2 ? 149 : keys == 4 ? 151 : 153;
    }

    // A model of a key family: its own block and its family's are a bare version 2 each.
    static ModelRow keyFamilyRow(const char* name, std::function<ModulePtr(quint32)> make, Defs::ModuleType type,
                                 const QString& nodeIcon, int keys, Io::TypeIo ledType, bool sensor,
                                 const char* family)
    {
        // The runs stay empty here and are filled in by the caller. The row's name doubles as the
        // class in the model's log lines, so callers must pass the bare class name.
        return {name, std::move(make), type, nodeIcon, {}, keyPairs(keys, keys), ledType, sensor,
                qint32Bytes({2}), qint32Bytes({2}), QString::fromLatin1(name), QString::fromLatin1(family), 2};
    }

    // The same "Off" icon is used for the module's node, its keys and its LEDs; only the "on"
    // icons of keys and LEDs differ.
    static ModelRow miroRow(const char* name, std::function<ModulePtr(quint32)> make, Defs::ModuleType type, int keys)
    {
        const QString ref = QStringLiteral("XMIRO0%1").arg(keys);
        const QString off = QStringLiteral(":/Icons/Miro%1Off").arg(keys);
        ModelRow row = keyFamilyRow(name, std::move(make), type, off, keys, Io::TypeOutputC8Io, false, "MyMiro0xBaseModule");
        row.runs = keyRuns(keys, ref, Io::TypeOutputC8Io, off, QStringLiteral(":/Icons/Miro%1ButOn").arg(keys), off,
                           QStringLiteral(":/Icons/Miro%1LedOn").arg(keys), inputImage0(keys), inputImage0(keys) - 1,
                           true);
        return row;
    }

    // Adds a sensor behind the keys and LEDs, and the LED icons do not depend on the number of
    // keys.
    static ModelRow kemalRow(const char* name, std::function<ModulePtr(quint32)> make, Defs::ModuleType type, int keys)
    {
        const QString ref = QStringLiteral("XKEMA0%1").arg(keys);
        const QString off = QStringLiteral(":/Icons/Xkema0%1InOff").arg(keys);
        ModelRow row = keyFamilyRow(name, std::move(make), type, off, keys, Io::TypeOutputC8Io, true, "MyKemal0xBaseModule");
        row.runs = keyRuns(keys, ref, Io::TypeOutputC8Io, off, QStringLiteral(":/Icons/Xkema0%1InOn").arg(keys),
                           QStringLiteral(":/Icons/LedIcoOff"), QStringLiteral(":/Icons/LedIcoOn"), inputImage0(keys),
                           inputImage0(keys) - 1, true);
        // With two keys the sensor is at position 4 and the module has five I/Os.
        row.runs.append(sensorRun(2 * keys, ref, QStringLiteral(":/Icons/XkemaTemp")));
        return row;
    }

    // Both image numbers are the same for each key count, unlike those of the two-colour models.
    static ModelRow poluRow(const char* name, std::function<ModulePtr(quint32)> make, Defs::ModuleType type, int keys)
    {
        const QString ref = QStringLiteral("XPOLU0%1").arg(keys);
        const QString stem = QStringLiteral(":/Icons/Polu%1").arg(keys);
        ModelRow row = keyFamilyRow(name, std::move(make), type, stem + "ButOff", keys, Io::TypePoluIo, false, "MyBasePoluxModule");
        row.runs = keyRuns(keys, ref, Io::TypePoluIo, stem + "ButOff", stem + "ButOn", stem + "LedOff", stem + "LedOn",
                           178, 139, true);
        return row;
    }

    // One class and one module type cover the three faces. The face goes into the version, and
    // from that version the module takes its number of keys, so the version passed to maker
    // decides which row it fits.
    static ModelRow polutxRow(const char* name, int face, int keys)
    {
        const QString ref = QStringLiteral("XPOLUT0%1").arg(keys);
        const QString stem = QStringLiteral(":/Icons/Polut%1").arg(keys);
        // Filled in field by field in the order of ModelRow. The model's part is longer than a
        // bare version here: two bytes and a beep setting follow it. The class name is given
        // separately because the row's name carries the key count.
        ModelRow row{name,
                     maker<MyPolutxModule>(MyPolutxModule::getVirtualVersion(Defs::XpolutFaces(face))),
                     Defs::XPOLUT0X,
                     stem + "ButOff",
                     {},
                     keyPairs(keys, keys),
                     Io::TypePoluIo,
                     true,
                     qint32Bytes({2}) + QByteArray::fromHex("0270") + paramBxBytes(QParamBx::Tick),
                     qint32Bytes({2}),
                     QStringLiteral("MyPolutxModule"),
                     QStringLiteral("MyBasePoluxModule"),
                     2};
        row.runs = keyRuns(keys, ref, Io::TypePoluIo, stem + "ButOff", stem + "ButOn", stem + "LedOff", stem + "LedOn",
                           178, 139, true);
        row.runs.append(sensorRun(2 * keys, ref, QStringLiteral(":/Icons/PolutTemp")));
        return row;
    }

    // These models have fourteen fixed positions: keys at 0 to 5, a sensor or a dummy at 6, LEDs
    // at 7 to 12 and a dummy at 13. The dummy holds the sensor's place, so the LEDs keep their
    // numbers with or without one.
    static ModelRow vokenRow(const char* name, std::function<ModulePtr(quint32)> make, Defs::ModuleType type,
                             const QString& ref, bool colour, bool sensor, const QByteArray& theme)
    {
        const QString in = colour ? QStringLiteral(":/Icons/JalenIn") : QStringLiteral(":/Icons/VokenIco");
        const QString out = colour ? QStringLiteral(":/Icons/JalenOut") : QStringLiteral(":/Icons/VokenIco");
        const QString temp = colour ? QStringLiteral(":/Icons/JalenTemp") : QStringLiteral(":/Icons/VokenTemp");
        // The colour model shows the temperature icon in any case, the other one only when it has
        // a sensor.
        const QString nodeIcon = colour ? temp : (sensor ? temp : QStringLiteral(":/Icons/VokenIcoOff"));
        // The family block is at version 3 here and carries the theme behind it, where the key
        // families write a bare version 2.
        ModelRow row{name, std::move(make), type, nodeIcon, {}, keyPairs(6, 7), Io::TypeVokenOutIo, sensor,
                     qint32Bytes({2}), qint32Bytes({3}) + themeBytes(theme),
                     colour ? QStringLiteral("QJalen02Module") : QStringLiteral("QVoken01Module"),
                     QStringLiteral("MyBaseVokenModule"), 3};
        row.runs = {
            {Io::TypeInputIo, 0, 6, QStringLiteral("Input %1 ").arg(ref) + QStringLiteral("%1"), in + "Off", in + "On",
             images({155, 154}), true},
            sensor ? sensorRun(6, ref, temp)
                   : IoRun{Io::TypeDummyIo, 6, 1, QStringLiteral("sensor (dummy) %1 7").arg(ref), temp, temp,
                           images({0, 0}), false},
            {Io::TypeVokenOutIo, 7, 6, QStringLiteral("Output %1 ").arg(ref) + QStringLiteral("%1"), out + "Off",
             out + "On", images({115, 114}), true},
            // No icon of its own: the I/O default.
            {Io::TypeDummyIo, 13, 1, QStringLiteral("backlight (dummy) %1 14").arg(ref),
             QStringLiteral(":/Icons/DefaultIco"), QStringLiteral(":/Icons/DefaultIco"), images({0, 0}), false},
        };
        return row;
    }

    // No keys and no LEDs, just a sensor at position 0. With no keys the key loops have nothing to
    // do, and an empty modelClass keeps the row out of the refusal test.
    static ModelRow thermostatRow()
    {
        // Everything this model writes before the base block: version 3, then its own fields with
        // the beep setting among them. There is no family part, so familyHead is empty.
        const QByteArray head = qint32Bytes({3}) + QByteArray::fromHex("012C" "0000" "00" "00" "01" "00") +
                                paramBxBytes(QParamBx::Tick) + QByteArray::fromHex("0170");
        return {"MyRidevodazaModule",
                maker<MyRidevodazaModule>(QVersionNumber(60)),
                Defs::XPOLUTHERM01,
                QStringLiteral(":/Icons/Ridevodaza01"),
                {sensorRun(0, QStringLiteral("XPOLUTHERM01"), QStringLiteral(":/Icons/Ridevodaza01"))},
                {},
                Io::TypeUnknown,
                true,
                head,
                QByteArray(),
                QString(),
                QString(),
                0};
    }

    // Built on the first call and kept until the program ends, so the tests can hold a reference
    // to a row. The index of a row is what the data slots hand over.
    static const QList<ModelRow>& rows()
    {
        static const QList<ModelRow> table{
            miroRow("QMiro01Module", maker<QMiro01Module>(QVersionNumber(255)), Defs::XMIRO01, 1),
            miroRow("QMiro02Module", maker<QMiro02Module>(QVersionNumber(255)), Defs::XMIRO02, 2),
            miroRow("QMiro04Module", maker<QMiro04Module>(QVersionNumber(255)), Defs::XMIRO04, 4),
            kemalRow("QKemal01Module", maker<QKemal01Module>(QVersionNumber(255)), Defs::XKEMA01, 1),
            kemalRow("QKemal02Module", maker<QKemal02Module>(QVersionNumber(255)), Defs::XKEMA02, 2),
            kemalRow("QKemal04Module", maker<QKemal04Module>(QVersionNumber(255)), Defs::XKEMA04, 4),
            kemalRow("QKemal06Module", maker<QKemal06Module>(QVersionNumber(255)), Defs::XKEMA06, 6),
            poluRow("QPolu02Module", maker<QPolu02Module>(QVersionNumber(255)), Defs::XPOLU02, 2),
            poluRow("QPolu04Module", maker<QPolu04Module>(QVersionNumber(255)), Defs::XPOLU04, 4),
            poluRow("QPolu06Module", maker<QPolu06Module>(QVersionNumber(255)), Defs::XPOLU06, 6),
            polutxRow("MyPolutxModule, two keys", 2, 2),
            polutxRow("MyPolutxModule, four keys", 3, 4),
            polutxRow("MyPolutxModule, six keys", 4, 6),
            vokenRow("QVoken01Module", maker<QVoken01Module>(QVoken01Module::getVirtualVersion(false)), Defs::XVOKEN01,
                     QStringLiteral("XVOKEN01"), false, false, QByteArray()),
            vokenRow("QVoken01Module, with sensor", maker<QVoken01Module>(QVoken01Module::getVirtualVersion(true)),
                     Defs::XVOKEN01, QStringLiteral("XVOKEN02"), false, true, QByteArray()),
            vokenRow("QJalen02Module", maker<QJalen02Module>(QVersionNumber(255)), Defs::XJALEN02,
                     QStringLiteral("XJALEN02"), true, true, QByteArray("Eggplant")),
            thermostatRow(),
        };
        return table;
    }

    // An input takes this pair of push status and flag; pushUpdatesTheRightIos shows that a bare
    // bool is refused.
    static QVariant keyEvent(MyZvEnum::InputPushStatus status, bool on)
    {
        return QVariant::fromValue(MyZvEnum::InputPushStatusEvent(status, on));
    }

    // A full temperature update whose profile set points are those a sensor
    // without week profiles works out in automatic mode, so a read-out gives it back.
    static QVariant temperature(double value)
    {
        // The set points, and the temperatures 21.5 and 22.0 used below, are exact as floats as
        // well, so storing them as float loses nothing.
        MytemperatureFullUpdateType update;
        update.finalTemperature = value;
        update.currentHeatingSetPoint = 19.5;
        update.currentCoolingSetPoint = 24.5;
        update.profileHeatingSetPoint = 0.0;
        update.profileCoolingSetPoint = 0.0;
        update.modeTemperature = MyZvEnum::ModeAuto;
        update.modeRegulation = MyZvEnum::ModeHeat;
        return QVariant::fromValue(update);
    }

    // A status record as text, each value by its kind, for comparisons that do
    // not rest on how a variant compares its bytes.
    static QString statusText(const MyStatusData& status)
    {
        QString text = QStringLiteral("type %1 adr %2:").arg(int(status.getType())).arg(status.getAdrAbsolue(), 0, 16);
        for (const auto& pair : status.getIoStatusList()) {
            const QVariant& value = pair.second;
            QString shown;
            // Known record types are recognised by their meta type and written out field by field.
            // Anything else gets its type name in front, so a bool true and an int 1 give
            // different texts.
            if (value.userType() == qMetaTypeId<MyZvEnum::InputPushStatusEvent>()) {
                const auto event = value.value<MyZvEnum::InputPushStatusEvent>();
                shown = QStringLiteral("event %1/%2").arg(int(event.first)).arg(event.second);
            } else if (value.userType() == qMetaTypeId<MytemperatureFullUpdateType>()) {
                const auto update = value.value<MytemperatureFullUpdateType>();
                shown = QStringLiteral("temperature %1 %2 %3 %4 %5 %6 %7")
                            .arg(update.finalTemperature)
                            .arg(update.currentHeatingSetPoint)
                            .arg(update.currentCoolingSetPoint)
                            .arg(update.profileHeatingSetPoint)
                            .arg(update.profileCoolingSetPoint)
                            .arg(update.modeTemperature)
                            .arg(update.modeRegulation);
            } else {
                shown = QString::fromLatin1(value.typeName()) + QLatin1Char(' ') + value.toString();
            }
            // The shown text goes in last, so a percent mark inside it is not taken for a place to
            // fill.
            text += QStringLiteral(" (%1, %2)").arg(pair.first).arg(shown);
        }
        return text;
    }

    // Everything the status exchange can touch: the shown state of each I/O and
    // every read-out.
    static QList<QVariant> shownState(const QBaseModule& module)
    {
        // The list depends on the module's layout, so two snapshots compare only between modules
        // of the same model. Inputs and sensors add entries of their own to the three common ones.
        QList<QVariant> state;
        for (int p = 0; p < module.getNumberOfIo(); ++p) {
            const QBaseIo* io = module.getIo(p);
            state << io->isInitialStatusReceived() << io->getIconStatus() << io->getLabelStatus();
            if (const auto* input = dynamic_cast<const QInputIo*>(io))
                state << int(input->getPushStatus());
            if (const auto* sensor = dynamic_cast<const QTempIo*>(io))
                state << sensor->getStatusTemp() << int(sensor->getCurrentModeTemp());
        }
        // The read-outs are stored as text, so that comparing two snapshots does not depend on how
        // QVariant compares custom types.
        for (auto kind : {MyZvEnum::StatusAll, MyZvEnum::StatusInputs, MyZvEnum::StatusOutputs,
                          MyZvEnum::StatusTempSensors})
            state << statusText(module.getStatus(kind));
        return state;
    }

    // The full parameter block as the module would store it now: model, family and base parts in
    // one array.
    static QByteArray block(const QBaseModule& module)
    {
        return TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });
    }

    // Reads bytes into the module; the stream's status after it.
    static QDataStream::Status readBlock(QBaseModule& module, const QByteArray& bytes, bool* atEnd = nullptr)
    {
        QDataStream in(bytes);
        // Fixed, so that the byte layout does not change with the Qt the tests are built with.
        in.setVersion(QDataStream::Qt_5_15);
        module.deSerializeParam(in);
        // A status of Ok alone does not show that the whole block was used; a caller that cares
        // passes atEnd.
        if (atEnd)
            *atEnd = in.atEnd();
        return in.status();
    }
};

// The private base lets the slots use the table and helpers unqualified. Nearly all slots are
// driven by the table, so a new row there is picked up without a new slot.
class TestPushButtonModels : public QObject, private TstPushButtonModels
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void ios_data();
    void ios();
    void keyLedPairs_data();
    void keyLedPairs();
    void paramBlockRoundTrip_data();
    void paramBlockRoundTrip();
    void unknownVersionChangesNothing_data();
    void unknownVersionChangesNothing();
    void pushUpdatesTheRightIos_data();
    void pushUpdatesTheRightIos();
    void readOutFedBackChangesNothing_data();
    void readOutFedBackChangesNothing();
};

// Each case expects its own lines, whatever ran just before it.
void TestPushButtonModels::init()
{
    // QtTest calls this before each row too, so a line announced by one model does not depend on
    // what the models before it logged.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestPushButtonModels::initTestCase()
{
    // Done once before the first row: the pushes and text snapshots depend on these types inside
    // QVariants.
    MyZvEnum::registerMetaTypes();
    MyStatusData::registerMetaType();
    QTempIo::registerMetaType();
}

// Hands over the index, which spares ModelRow from being a meta type. Four other data slots call
// this function, so they run over the same rows.
void TestPushButtonModels::ios_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < TstPushButtonModels::rows().size(); ++i)
        QTest::newRow(TstPushButtonModels::rows().at(i).name) << i;
}

// Walks the runs of the table and checks each position from two sides: by its module-wide number
// and by its index within its type.
void TestPushButtonModels::ios()
{
    QFETCH(int, row);
    const ModelRow& model = rows().at(row);
    const ModulePtr module = model.make(adr(model.type));

    QCOMPARE(module->getModuleType(), model.type);
    QCOMPARE(module->getNodeIcon(), model.nodeIcon);
    QVERIFY(!module->isBaseIpModule());
    // The runs must cover the module completely. For a six-key model with fourteen positions the
    // sum is 6 + 1 + 6 + 1.
    int count = 0;
    for (const IoRun& run : model.runs)
        count += run.count;
    QCOMPARE(module->getNumberOfIo(), count);
    // Type 0 stands for no filter, so it counts the same as the call without a type.
    QCOMPARE(module->getNumberOfIo(Io::TypeUnknown), count);
    QVERIFY(!module->getIo(-1));
    QVERIFY(!module->getIo(Io::TypeUnknown, -1));

    for (const IoRun& run : model.runs) {
        for (int k = 0; k < run.count; ++k) {
            const int number = run.first + k;
            // The module-wide position of every I/O is its number.
            const QBaseIo* io = module->getIo(number);
            // The message names the position, which the loop would otherwise hide in a failure.
            QVERIFY2(io, qPrintable(QStringLiteral("I/O %1").arg(number)));
            QCOMPARE(io->getModule(), module.get());
            QCOMPARE(io->getQBaseIoType(), run.type);
            QCOMPARE(int(io->getIoNum()), number);
            // The place is counted from 1 within the run. An LED at position 7, the first of a run
            // starting there, is therefore called "... 1".
            QCOMPARE(io->getIoName(), run.name.contains(QLatin1String("%1")) ? run.name.arg(k + 1) : run.name);
            QCOMPARE(io->getIconOff(), run.iconOff);
            QCOMPARE(io->getIconOn(), run.iconOn);
            QCOMPARE(io->isHiddenScreen(), run.hidden);
            for (int slot = 0; slot < run.images.size(); ++slot)
                QCOMPARE(int(io->getImage(slot)), run.images.at(slot));
            // A dummy holds a position and a number, but has no index within a type and answers
            // -1.
            if (run.type != Io::TypeDummyIo) {
                QCOMPARE(module->getIo(run.type, k), io);
                QCOMPARE(module->getIoTypeIndex(io), k);
            } else {
                QCOMPARE(module->getIoTypeIndex(io), -1);
            }
        }
        // One past the run must be empty. This works because a model has no more than one run of
        // each type apart from dummies.
        if (run.type != Io::TypeDummyIo)
            QVERIFY(!module->getIo(run.type, run.count));
    }
    if (model.hasSensor)
        QVERIFY(module->getSensorIo(0));
    // No model here has a second sensor, and without a first one index 1 is empty as well.
    QVERIFY(!module->getSensorIo(1));
    QCOMPARE(module->getIoTypeIndex(nullptr), -1);
}

void TestPushButtonModels::keyLedPairs_data()
{
    ios_data();
}

void TestPushButtonModels::keyLedPairs()
{
    QFETCH(int, row);
    const ModelRow& model = rows().at(row);
    const ModulePtr module = model.make(adr(model.type));
    // The same model at the next address, so positions, types and numbers are identical and only
    // the owner differs.
    const ModulePtr other = model.make(adr(model.type) + 1);

    for (int k = 0; k < model.keys.size(); ++k) {
        QBaseIo* input = module->getIo(model.keys.at(k).first);
        QBaseIo* led = module->getIo(model.keys.at(k).second);
        QCOMPARE(module->getInIo(k), input);
        QCOMPARE(module->getOutIo(k), led);
        // The pairing must hold in both directions; for a two-key model, key 1 leads to LED 3 and
        // LED 3 back to key 1.
        QCOMPARE(module->getLedIOInput(input), led);
        QCOMPARE(module->getInputOfLedFollow(led), input);
        // Another module's keys and LEDs are not paired here.
        QVERIFY(!module->getInputOfLedFollow(other->getIo(model.keys.at(k).second)));
        QVERIFY(!module->getLedIOInput(other->getIo(model.keys.at(k).first)));
    }
    // The first index past the last key. A model without keys skips the loop, and here index 0
    // must already give nothing.
    QVERIFY(!module->getInIo(model.keys.size()));
    QVERIFY(!module->getOutIo(model.keys.size()));
    QVERIFY(!module->getOutIo(-1));
}

void TestPushButtonModels::paramBlockRoundTrip_data()
{
    ios_data();
}

// Three steps: the bytes of a new module, a stored block read into it and written again, and that
// result read by a second module.
void TestPushButtonModels::paramBlockRoundTrip()
{
    QFETCH(int, row);
    const ModelRow& model = rows().at(row);

    // A new module: its own block, the family's, then the base's.
    const ModulePtr module = model.make(adr(model.type));
    const QByteArray written = model.modelHead + model.familyHead + newBaseBlock();
    // Compared as hex, so that a failure shows readable bytes.
    QCOMPARE(block(*module).toHex(), written.toHex());

    // Read back byte for byte, nested blocks included, into a module that
    // held other base values.
    const QByteArray stored = model.modelHead + model.familyHead + storedBaseBlock();
    // The stored block differs from the one above in the base part only, so the base values
    // checked below must have come from this read.
    bool atEnd = false;
    QCOMPARE(readBlock(*module, stored, &atEnd), QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(module->getBuiltIn(), true);
    QCOMPARE(module->getParentModule().first, 0x54000001u);
    QCOMPARE(block(*module).toHex(), stored.toHex());

    // Starts from a new module again, so the block alone must be enough to bring a second module
    // to the same content.
    const ModulePtr copy = model.make(adr(model.type));
    QCOMPARE(readBlock(*copy, block(*module), &atEnd), QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(block(*copy), block(*module));
}

// Three rows per model, each with one wrong version in an otherwise complete block. The base part
// has built-in set, so a read that went on in spite of the version would show.
void TestPushButtonModels::unknownVersionChangesNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");

    for (int i = 0; i < rows().size(); ++i) {
        const ModelRow& model = rows().at(i);
        // The row without a model class has no expected log line to compare with and is left out.
        if (model.modelClass.isEmpty())
            continue;
        // mid(4) cuts off the four version bytes and keeps the fields after them; where the head
        // is a bare version, nothing remains.
        const QByteArray rest = model.modelHead.mid(4) + model.familyHead + storedBaseBlock();
        QTest::addRow("%s, model version 3", model.name)
            << i << qint32Bytes({3}) + rest << model.modelClass + ": Unexpected version, unable to read param";
        // A negative version must count as unknown, not as an old one that leads to a rollback.
        QTest::addRow("%s, model version -1", model.name)
            << i << qint32Bytes({-1}) + rest << model.modelClass + ": Unexpected version, unable to read param";
        const QByteArray family = model.familyHead.mid(4) + storedBaseBlock();
        // The model's part is valid here, so the read passes it and stops at the family: 3 for
        // most families, 4 where the current version is 3.
        QTest::addRow("%s, family version %d", model.name, model.familyVersion + 1)
            << i << model.modelHead + qint32Bytes({model.familyVersion + 1}) + family
            << model.familyClass + ": Unexpected version, unable to read param";
    }
}

void TestPushButtonModels::unknownVersionChangesNothing()
{
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);
    const ModelRow& model = rows().at(row);

    const ModulePtr module = model.make(adr(model.type));
    // Taken before the read. Comparing with the module's own earlier bytes and state needs no
    // further expected values in the table.
    const QByteArray before = block(*module);
    const QList<QVariant> shown = shownState(*module);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // The corrupt status is how the caller learns that the block was refused; the module just
    // stays as it was.
    QCOMPARE(readBlock(*module, bytes), QDataStream::ReadCorruptData);
    QCOMPARE(block(*module), before);
    QCOMPARE(shownState(*module), shown);
    // The stored base block would have set this flag, so the base part was not reached.
    QVERIFY(!module->getBuiltIn());
}

void TestPushButtonModels::pushUpdatesTheRightIos_data()
{
    ios_data();
}

// Each push is followed by the answer, which lists only what changed, and by a look at the I/Os.
// The steps build on each other: later pushes are worked out from the state the earlier ones left.
void TestPushButtonModels::pushUpdatesTheRightIos()
{
    QFETCH(int, row);
    const ModelRow& model = rows().at(row);
    const quint32 address = adr(model.type);
    const ModulePtr module = model.make(address);
    // Lets the first push show that any status from the module ends its away state.
    module->setAway(true);
    const int keys = model.keys.size();

    if (keys > 0) {
        // LEDs by their index within the type; a first state is always news.
        const Pairs leds = keys > 1 ? Pairs{{keys - 1, true}, {0, false}} : Pairs{{0, true}};
        MyStatusData answer = module->updateStatus(statusPush(address, model.ledType, leds));
        QVERIFY(!module->isAway());
        QCOMPARE(answer.getType(), model.ledType);
        QCOMPARE(answer.getAdrAbsolue(), address);
        QCOMPARE(answer.getIoStatusList(), leds);
        // With six keys, LED 5 is on and LED 0 off, both now with a status, while 1 to 4 must
        // still be without one.
        for (int k = 0; k < keys; ++k) {
            const QBaseIo* led = module->getIo(model.keys.at(k).second);
            QCOMPARE(led->isInitialStatusReceived(), k == 0 || k == keys - 1);
            QCOMPARE(led->getIconStatus(), k == keys - 1);
        }
        // The same push again brings no change, so the answer is empty.
        QVERIFY(module->updateStatus(statusPush(address, model.ledType, leds)).getIoStatusList().isEmpty());

        // A key event by index within the inputs.
        const Pairs press{{keys - 1, keyEvent(MyZvEnum::DEB_LONG, true)}};
        // The text form is compared because both sides hold key events inside QVariants.
        QCOMPARE(statusText(module->updateStatus(statusPush(address, Io::TypeInputIo, press))),
                 statusText(statusPush(address, Io::TypeInputIo, press)));
        const auto* input = dynamic_cast<const QInputIo*>(module->getIo(model.keys.at(keys - 1).first));
        QCOMPARE(input->getPushStatus(), MyZvEnum::DEB_LONG);
        QVERIFY(module->updateStatus(statusPush(address, Io::TypeInputIo, press)).getIoStatusList().isEmpty());

        // A record of type 0 keys by module-wide position, the I/O number.
        QBaseIo* firstLed = module->getIo(model.keys.at(0).second);
        // Taken from the current state, so the push is a real change on one-key and larger models
        // alike.
        const bool toggled = !firstLed->getIconStatus();
        // In a four-key model the first LED is 0 within its type but 4 within the module; here the
        // 4 is needed.
        const Pairs byPosition{{model.keys.at(0).second, toggled}};
        QCOMPARE(module->updateStatus(statusPush(address, Io::TypeUnknown, byPosition)).getIoStatusList(), byPosition);
        QCOMPARE(firstLed->getIconStatus(), toggled);

        // A wrong value kind is refused, the rest of the push still applies.
        QBaseIo* lastLed = module->getIo(model.keys.at(keys - 1).second);
        // The int 1 is refused although it could pass for true. The second pair flips the last LED
        // and must be applied, so the answer equals the list without its first entry.
        const Pairs mixed{{0, 1}, {keys - 1, !lastLed->getIconStatus()}};
        QTest::ignoreMessage(QtDebugMsg, "status must be a boolean int");
        QCOMPARE(module->updateStatus(statusPush(address, model.ledType, mixed)).getIoStatusList(), mixed.mid(1));
        // With one key the first LED is also the last and has just been flipped, so this holds
        // only for larger models.
        if (keys > 1)
            QCOMPARE(firstLed->getIconStatus(), toggled);
        // An input needs a key event. A bare bool is logged and dropped, and the answer stays
        // empty.
        QTest::ignoreMessage(QtDebugMsg, "bad QVariant format bool");
        QVERIFY(
            module->updateStatus(statusPush(address, Io::TypeInputIo, Pairs{{0, true}})).getIoStatusList().isEmpty());
    }

    if (model.hasSensor) {
        // Sensor index 0 is meant within the type; the sensor's position in the module may be 0, 4
        // or another.
        const Pairs sensor{{0, temperature(21.5)}};
        const MyStatusData answer = module->updateStatus(statusPush(address, Io::TypeTempIo, sensor));
        QCOMPARE(answer.getIoStatusList().size(), 1);
        QCOMPARE(answer.getIoStatusList().at(0).first, 0);
        const auto* temp = dynamic_cast<const QTempIo*>(module->getSensorIo(0));
        QCOMPARE(temp->getStatusTemp(), 21.5f);
        QCOMPARE(temp->getCurrentModeTemp(), MyZvEnum::ModeAuto);
    }
}

void TestPushButtonModels::readOutFedBackChangesNothing_data()
{
    ios_data();
}

// Reads each kind of status and pushes it back twice: into the same module, where nothing may
// change, and into a new one, which must then give the same read-out. Together this shows that
// getStatus and updateStatus number the I/Os alike.
void TestPushButtonModels::readOutFedBackChangesNothing()
{
    QFETCH(int, row);
    const ModelRow& model = rows().at(row);
    const quint32 address = adr(model.type);
    const ModulePtr module = model.make(address);
    const int keys = model.keys.size();

    if (keys > 0) {
        // Two pairs, so that a model with several keys has one LED on and one off while the rest
        // have had no status.
        module->updateStatus(statusPush(address, model.ledType, Pairs{{keys - 1, true}, {0, false}}));
        module->updateStatus(
            statusPush(address, Io::TypeInputIo, Pairs{{keys - 1, keyEvent(MyZvEnum::DEB_LONG, true)}}));
    }
    if (model.hasSensor)
        module->updateStatus(statusPush(address, Io::TypeTempIo, Pairs{{0, temperature(22.0)}}));

    for (auto kind : {MyZvEnum::StatusAll, MyZvEnum::StatusInputs, MyZvEnum::StatusOutputs,
                      MyZvEnum::StatusTempSensors}) {
        const MyStatusData readOut = module->getStatus(kind);
        // Models lack some kinds, such as outputs on the thermostat, and an empty read-out has
        // nothing to push back.
        if (readOut.getIoStatusList().isEmpty())
            continue;
        QCOMPARE(readOut.getAdrAbsolue(), address);

        // Pushed back into the module itself: nothing moves.
        const QList<QVariant> before = shownState(*module);
        // The read-out's own type goes along, because it decides how the keys are counted: by
        // position for type 0, within the type otherwise.
        const MyStatusData answer =
            module->updateStatus(statusPush(address, readOut.getType(), readOut.getIoStatusList()));
        QCOMPARE(before, shownState(*module));
        QVERIFY(answer.getIoStatusList().isEmpty());

        // Pushed into a new module: it reaches the same I/Os there.
        const ModulePtr fresh = model.make(address);
        // A module that had no status before has to reach the right I/Os from the read-out alone.
        fresh->updateStatus(statusPush(address, readOut.getType(), readOut.getIoStatusList()));
        QCOMPARE(statusText(fresh->getStatus(kind)), statusText(readOut));
    }
    // Guards the loop above: if each read-out were empty, it would skip everything and prove
    // nothing. Each model has keys or a sensor, so there must be something to read.
    QVERIFY(!module->getStatus(MyZvEnum::StatusAll).getIoStatusList().isEmpty());
}

// Stands after the class because the moc output below needs its full definition.
AMBERVAULT_TEST_APPLESS(TestPushButtonModels)
#include "tst_pushbuttonmodels.moc"
