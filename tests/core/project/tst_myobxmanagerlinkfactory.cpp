/*
 * Checks the project's link factory: which link class, type, default command and parameter record
 * it gives for a pair of source and target, and when it refuses. Short texts such as "io:2" or
 * "memo:0" name the two ends; a helper builds the real objects from them and calls the matching
 * factory overload. Two large tables of commands, one by target I/O type and one by target memo
 * type, are unfolded into one test row per source and target. Further tests cover the serial drawn
 * for a link, logged messages, null ends and refusals with a reason.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/links/mylinkiocloudnotif.h"
#include "core/links/mylinkiodaliio.h"
#include "core/links/qlinkanalogio.h"
#include "core/links/qlinkanalogoutput.h"
#include "core/links/qlinkclockio.h"
#include "core/links/qlinkclockoutput.h"
#include "core/links/qlinkioambiance.h"
#include "core/links/qlinkioio.h"
#include "core/links/qlinkiomemo.h"
#include "core/links/qlinkiotemperaturezone.h"
#include "core/links/qlinkiovariable.h"
#include "core/links/qlinkiovarsys.h"
#include "core/links/qlinkonchange.h"
#include "core/links/qlinkperiodio.h"
#include "core/links/qlinkperiodoutput.h"
#include "core/links/qlinkstring.h"
#include "core/links/qregulationlink.h"
#include "core/io/qtempio.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/qparamlinkdmx.h"
#include "core/params/qparamlinkir.h"
#include "core/project/myobxmanager.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>

namespace {

// The name of the most derived link class of the factory's output.
QString linkFactoryClassName(const QBaseLink* link)
{
    // A refused link has a name of its own, so the tables can expect a refusal in the same column
    // as a class and the comparison needs no null check before it.
    if (!link)
        return QStringLiteral("null");
    // A dynamic_cast also succeeds for a base class, so the order of these tests matters: a
    // derived link class has to be tried before any class it inherits from, or the base name would
    // be returned for it.
    if (dynamic_cast<const MyLinkIoDaliIo*>(link))
        return QStringLiteral("MyLinkIoDaliIo");
    if (dynamic_cast<const QLinkIoIo*>(link))
        return QStringLiteral("QLinkIoIo");
    if (dynamic_cast<const QLinkOnChange*>(link))
        return QStringLiteral("QLinkOnChange");
    if (dynamic_cast<const QLinkString*>(link))
        return QStringLiteral("QLinkString");
    if (dynamic_cast<const QLinkAnalogIo*>(link))
        return QStringLiteral("QLinkAnalogIo");
    if (dynamic_cast<const QLinkAnalogOutput*>(link))
        return QStringLiteral("QLinkAnalogOutput");
    if (dynamic_cast<const QLinkIoMemo*>(link))
        return QStringLiteral("QLinkIoMemo");
    if (dynamic_cast<const QlinkIoVariable*>(link))
        return QStringLiteral("QlinkIoVariable");
    if (dynamic_cast<const QLinkIoVarSys*>(link))
        return QStringLiteral("QLinkIoVarSys");
    if (dynamic_cast<const QLinkIoAmbiance*>(link))
        return QStringLiteral("QLinkIoAmbiance");
    if (dynamic_cast<const QLinkIoTemperatureZone*>(link))
        return QStringLiteral("QLinkIoTemperatureZone");
    if (dynamic_cast<const MyLinkIoCloudNotif*>(link))
        return QStringLiteral("MyLinkIoCloudNotif");
    if (dynamic_cast<const QLinkClockIo*>(link))
        return QStringLiteral("QLinkClockIo");
    if (dynamic_cast<const QLinkClockOutput*>(link))
        return QStringLiteral("QLinkClockOutput");
    if (dynamic_cast<const QLinkPeriodIo*>(link))
        return QStringLiteral("QLinkPeriodIo");
    if (dynamic_cast<const QLinkPeriodOutput*>(link))
        return QStringLiteral("QLinkPeriodOutput");
    // Reached by a link class that is not in the list above. No row expects this word, so a new
    // class shows up as a failed comparison until it is given a name here.
    return QStringLiteral("other");
}

// The objects one row of the table draws a link between. Sources: "io:<type>",
// "plain:<type>" (an I/O of that type not of its class), "clock", "periodic".
// Targets: "io:<type>", "memo:<type>", "var:<0 boolean, 1 numeric>", "varsys",
// "scene", "zone", "cloud", "none".
struct LinkFactoryEnds
{
    // One of the three source pointers is set, and at most one target. Members are destroyed in
    // reverse order, so targetModule outlives the I/O that hangs on it, and group outlives the
    // scene that was given its address.
    std::unique_ptr<QBaseIo> sourceIo;
    std::unique_ptr<QHorlObj> clock;
    std::unique_ptr<QPeriodicObj> periodic;
    std::unique_ptr<QDummyModule> targetModule;
    std::unique_ptr<QBaseIo> targetIo;
    std::unique_ptr<QMemoObj> memo;
    std::unique_ptr<QVarObj> variable;
    std::unique_ptr<QVarSysObj> varSys;
    QAmbGroupObj group;
    std::unique_ptr<QAmbScene> scene;
    std::unique_ptr<QZoneObj> zone;
    std::unique_ptr<MyCloudNotificationObj> notification;

    // targetModuleType: the module an I/O target hangs on (0: none).
    LinkFactoryEnds(const QString& source, const QString& target, int targetModuleType = 0)
    {
        // A text without a colon gives a list of one part, so at(0) exists for "clock" as well.
        // "io:34" gives "io" and "34", and the number is read with at(1) only in the branches
        // whose form has one.
        const QStringList from = source.split(QLatin1Char(':'));
        if (from.at(0) == QLatin1String("io"))
            sourceIo = TestLinks::ioOfType(from.at(1).toInt(), nullptr, 1);
        else if (from.at(0) == QLatin1String("plain"))
            sourceIo = std::make_unique<TestLinks::PlainIo>(QBaseIoDefs::TypeIo(from.at(1).toInt()), 1);
        else if (from.at(0) == QLatin1String("clock"))
            clock = std::make_unique<QHorlObj>(MyZvEnum::ClockType(0));
        else
            periodic = std::make_unique<QPeriodicObj>();

        // "none" matches no branch below, which leaves every target pointer null; createFrom then
        // ends in its I/O call with a null target.
        const QStringList to = target.split(QLatin1Char(':'));
        if (to.at(0) == QLatin1String("io")) {
            // The module has to exist before the I/O, which receives its raw pointer in the next
            // step. With type 0 that pointer is null and the I/O stands alone.
            if (targetModuleType != 0)
                targetModule = TestLinks::moduleOfType(quint16(targetModuleType));
            targetIo = TestLinks::ioOfType(to.at(1).toInt(), targetModule.get(), 2);
        } else if (to.at(0) == QLatin1String("memo")) {
            memo = std::make_unique<QMemoObj>(QMemoObj::EnumMemoType(to.at(1).toInt()));
        } else if (to.at(0) == QLatin1String("var")) {
            // The variable is made first and then given its type, because the factory picks a
            // different command by type: a push-button gives on/off for 0 and increment for 1.
            variable = std::make_unique<QVarObj>(7u);
            variable->setTypeofVariable(quint8(to.at(1).toInt()));
        } else if (to.at(0) == QLatin1String("varsys")) {
            varSys = std::make_unique<QVarSysObj>(QVarSysObj::VarSysDayNight);
        } else if (to.at(0) == QLatin1String("scene")) {
            scene = std::make_unique<QAmbScene>(&group);
        } else if (to.at(0) == QLatin1String("zone")) {
            zone = std::make_unique<QZoneObj>(0x44000001u);
        } else if (to.at(0) == QLatin1String("cloud")) {
            notification = std::make_unique<MyCloudNotificationObj>();
        }
    }

    // A template, so that the static type of the source reaches overload resolution: an I/O, a
    // clock and a periodic object each have their own set of factory functions. A null source
    // still selects the right overload as long as its pointer has a type.
    template <typename Source>
    QBaseLink* createFrom(MyObxManager& project, Source* from, QString* reason)
    {
        // The first target that is set decides. The constructor fills one at most, so the order of
        // these tests has no effect on the result.
        if (memo)
            return project.CreateNewLinkItem(from, memo.get(), reason);
        if (variable)
            return project.CreateNewLinkItem(from, variable.get(), reason);
        if (varSys)
            return project.CreateNewLinkItem(from, varSys.get(), reason);
        if (scene)
            return project.CreateNewLinkItem(from, scene.get(), reason);
        if (zone)
            return project.CreateNewLinkItem(from, zone.get(), reason);
        if (notification)
            return project.CreateNewLinkItem(from, notification.get(), reason);
        // The I/O target comes last without a test of its own, so a null target also ends up in
        // this call.
        return project.CreateNewLinkItem(from, targetIo.get(), reason);
    }

    // Picks the source that is set and passes the result on unchanged. The caller owns the
    // returned link and the tests put it into a unique_ptr; null means that the factory refused.
    // With neither an I/O nor a clock the periodic pointer is passed, even if it is null.
    QBaseLink* create(MyObxManager& project, QString* reason)
    {
        if (sourceIo)
            return createFrom(project, sourceIo.get(), reason);
        if (clock)
            return createFrom(project, clock.get(), reason);
        return createFrom(project, periodic.get(), reason);
    }
};


// Selects the sources whose links defaultCommandByTargetIo also checks for an input record. The
// 0-10 V input belongs to the group but is expected to have no such record; the five sensors are
// expected to have one.
bool linkFactoryIsAnalogSource(int type)
{
    switch (type) {
    case QBaseIoDefs::TypeIn10VIo:
    case QBaseIoDefs::TypeLuxIo:
    case QBaseIoDefs::TypeHumidityIo:
    case QBaseIoDefs::TypePressureIo:
    case QBaseIoDefs::TypeCo2Io:
    case QBaseIoDefs::TypeWindIo:
        return true;
    default:
        return false;
    }
}

// What the tables give besides the command: class, type of link, type of
// action (-1: not fixed by the tables), input and output object kinds.
struct LinkFactoryShape
{
    // Has to be spelled as linkFactoryClassName returns it, since the two are compared as text.
    const char* linkClass;
    int typeOfLink;
    // With -1 the test skips the comparison for that row; 0 is a real expected value, used for
    // text links and for analogue links without a command.
    int typeOfAction;
    // The kinds used in these tables are 1 for an I/O, 2 for a clock, 3 for a memo, 4 for a scene,
    // 5 for a variable, 6 for a periodic object, 7 for a zone, 8 for a system variable and 9 for a
    // cloud notification.
    int inputKind;
    int outputKind;
};

// Object kind of an I/O taken as a link end: variables 5, system variables 8.
int linkFactoryKindOfIoType(int type)
{
    // Variables and system variables can be reached as I/Os of type 16 and 17, yet a link reports
    // them under their own kind. Any other I/O type gives 1.
    if (type == QBaseIoDefs::TypeVarObj)
        return 5;
    if (type == QBaseIoDefs::TypeVarSysObj)
        return 8;
    return 1;
}

// The commands the default tables name, by their short name ("" is none).
int linkFactoryCommandByName(const QString& name)
{
    static const QHash<QString, int> commands = {
        {QString(), QBaseLinkDefs::CMDNOACTION},
        {QStringLiteral("ONOFF"), QBaseLinkDefs::CMDONOFF},
        {QStringLiteral("ON"), QBaseLinkDefs::CMDON},
        {QStringLiteral("OFF"), QBaseLinkDefs::CMDOFF},
        {QStringLiteral("VALDIM"), QBaseLinkDefs::CMDVALDIM},
        {QStringLiteral("FCTDIM"), QBaseLinkDefs::CMDFCTDIM},
        {QStringLiteral("TEMPO"), QBaseLinkDefs::CMDTEMPO},
        {QStringLiteral("NEPOUP"), QBaseLinkDefs::CMDNEPOUP},
        {QStringLiteral("NEPOFCT"), QBaseLinkDefs::CMDNEPOFCT},
        {QStringLiteral("VALDIMOFF"), QBaseLinkDefs::CMDVALDIMOFF},
        {QStringLiteral("INC"), QBaseLinkDefs::CMDINC},
        {QStringLiteral("SENDSTR"), QBaseLinkDefs::CMDSENDSTR},
        {QStringLiteral("SNDOFF"), QBaseLinkDefs::CMDSNDOFF},
        {QStringLiteral("TEMPOVAL"), QBaseLinkDefs::CMDTEMPOVAL},
        {QStringLiteral("IRSENDCODE"), QBaseLinkDefs::CMDIRSENDCODE},
        {QStringLiteral("DMXONOFF"), QBaseLinkDefs::CMDDMXONOFF},
        {QStringLiteral("DMXON"), QBaseLinkDefs::CMDDMXON},
        {QStringLiteral("DMXVALDIM"), QBaseLinkDefs::CMDDMXVALDIM},
        {QStringLiteral("DMXFCTDIM"), QBaseLinkDefs::CMDDMXFCTDIM},
        {QStringLiteral("DMXTEMPOVAL"), QBaseLinkDefs::CMDDMXTEMPOVAL},
        {QStringLiteral("SNDON"), QBaseLinkDefs::CMDSNDON},
        {QStringLiteral("STARTCAMERA"), QBaseLinkDefs::CMDSTARTCAMERA},
    };
    // QHash::value would quietly return 0 for an unknown name, and a misspelt cell would then be
    // tested as some command. Stopping the whole run makes a typing error in a table visible at
    // once.
    if (!commands.contains(name))
        qFatal("unknown command %s in the default table", qPrintable(name));
    return commands.value(name);
}

// One column of a default table: its name and the sources that draw it.
// "direct:4" builds a QLinkIoMemo from a text input without the factory,
// which sends that pair to a text link.
struct LinkFactoryColumn
{
    // Goes into the label of the test rows only. What the test does follows from the sources and
    // from the position of the column.
    const char* name;
    // Every source listed here is tested against the same cell, so sources may share a column only
    // while the factory treats them alike for all targets of the table.
    QStringList sources;
};

// Default commands by the target I/O type, cell by cell. Columns: I/O link
// from a push-button, from a motion sensor, from an access-control input,
// gesture sensor or basic input; on-change; text; clock; periodic; 0-10 V;
// luminosity; humidity; pressure; air quality and wind.
struct LinkFactoryTableBRow
{
    const char* name;
    // All types in this list share the cells of the row; each of them gets its own test rows.
    QList<int> targetTypes;
    // Needed where the command depends on the module that carries the target. 0 stands for a
    // target without a module.
    int targetModuleType;
    // One command name per column, in the order of the columns. The data function compares the two
    // sizes before it uses a row.
    QStringList cells;
};

// The position of a column carries meaning: defaultCommandByTargetIo_data chooses the link shape
// and the parameter record by column number, with 2 for access, gesture and basic inputs, 3 for
// on-change and 7 upwards for analogue sources. A column inserted or moved here needs the same
// change there.
const QList<LinkFactoryColumn>& linkFactoryTableBColumns()
{
    static const QList<LinkFactoryColumn> columns = {
        {"I/O", {QStringLiteral("io:2")}},
        {"I/O from motion", {QStringLiteral("io:34")}},
        {"I/O from access/gesture/basic", {QStringLiteral("io:40"), QStringLiteral("io:49"), QStringLiteral("io:53")}},
        {"on-change", {QStringLiteral("io:1")}},
        {"text", {QStringLiteral("io:4")}},
        {"clock", {QStringLiteral("clock")}},
        {"periodic", {QStringLiteral("periodic")}},
        {"0-10 V", {QStringLiteral("io:21")}},
        {"luminosity", {QStringLiteral("io:36")}},
        {"humidity", {QStringLiteral("io:37")}},
        {"pressure", {QStringLiteral("io:38")}},
        {"air quality, wind", {QStringLiteral("io:39"), QStringLiteral("io:41")}},
    };
    return columns;
}

QList<LinkFactoryTableBRow> linkFactoryTableB()
{
    // Fills the first three cells of the dimmable targets: the dimming function from a
    // push-button, on from a motion sensor and the dim value with off from an access, gesture or
    // basic input.
    const QString dim3a = QStringLiteral("FCTDIM,ON,VALDIMOFF");
    // The split keeps empty parts, so an empty cell between two commas stays in its place and
    // means no command. Twelve columns need eleven commas: the variable row has three before its
    // one command and eight after it.
    auto cells = [](const QString& joined) { return joined.split(QLatin1Char(',')); };
    // Type 13 has two rows because its command depends on the module it hangs on: from a
    // push-button it is OFF on XKOLA01 but VALDIM on a module of type 22. The row names differ,
    // which keeps the test labels apart.
    return {
        {"relay", {1}, 0, cells("ONOFF,ONOFF,ONOFF,ON,ON,ON,ONOFF,ON,ON,ON,ON,ON")},
        {"dimmable", {3}, 0, cells(dim3a + ",ON,ON,ON,ON,ON,ON,ON,ON,ON")},
        {"output text", {5}, 0, cells("SENDSTR,SENDSTR,SENDSTR,SENDSTR,SENDSTR,SENDSTR,SENDSTR,,,,,")},
        {"shutters", {6, 7}, 0,
         cells("NEPOFCT,NEPOUP,NEPOUP,NEPOUP,NEPOUP,NEPOUP,NEPOUP,NEPOUP,NEPOUP,NEPOUP,NEPOUP,NEPOUP")},
        {"LED indicators", {10, 15, 60}, 0, cells("ONOFF,ONOFF,ONOFF,ON,ON,ON,ONOFF,ON,ON,ON,ON,ON")},
        {"fan regulator", {12}, 0, cells("OFF,OFF,OFF,OFF,OFF,OFF,OFF,OFF,OFF,VALDIM,,")},
        {"ventilation on XKOLA01", {13}, QBaseModuleDefs::XKOLA01,
         cells("OFF,OFF,OFF,VALDIM,VALDIM,VALDIM,VALDIM,OFF,OFF,VALDIM,VALDIM,VALDIM")},
        {"ventilation on another module", {13}, 22,
         cells("VALDIM,VALDIM,VALDIM,VALDIM,VALDIM,VALDIM,VALDIM,VALDIM,VALDIM,VALDIM,VALDIM,VALDIM")},
        {"variable", {16}, 0, cells(",,,ONOFF,,,,,,,,")},
        {"system variable", {17}, 0, cells(",,,VALDIM,,,,,,,,")},
        {"sound output", {18}, 0, cells("SNDON,SNDON,SNDON,,,SNDOFF,SNDOFF,,,,,")},
        {"infrared emitter", {19}, 0,
         cells("IRSENDCODE,IRSENDCODE,IRSENDCODE,IRSENDCODE,IRSENDCODE,IRSENDCODE,IRSENDCODE,,,,,")},
        {"LCD push-button output", {20}, 0, cells("ONOFF,ONOFF,ONOFF,ON,,ON,ONOFF,,,,,")},
        {"0-10 V output", {23}, 0, cells(dim3a + ",ON,,ON,ON,ON,ON,ON,ON,")},
        {"DMX output", {25}, 0, cells("DMXFCTDIM,DMXON,DMXTEMPOVAL,,DMXON,,,DMXON,DMXON,DMXON,DMXON,DMXON")},
        {"DALI output", {29}, 0, cells(dim3a + ",ON,,,,ON,ON,ON,ON,ON")},
        {"video display", {31}, 0,
         cells("STARTCAMERA,STARTCAMERA,STARTCAMERA,STARTCAMERA,STARTCAMERA,STARTCAMERA,STARTCAMERA,,,,,")},
        {"low-voltage dimmable", {42}, 0, cells(dim3a + ",ON,,ON,ON,,,,,")},
        {"RGBW output", {46}, 0, cells("DMXONOFF,DMXON,TEMPOVAL,,,DMXON,,DMXON,DMXON,DMXON,,")},
        {"basic temporised relay", {52}, 0,
         cells("TEMPO,TEMPO,TEMPO,TEMPO,TEMPO,TEMPO,TEMPO,TEMPO,TEMPO,TEMPO,TEMPO,TEMPO")},
    };
}

// Default commands by the target memo type, cell by cell. Columns: memo link
// from a push-button, from a text input, from a motion sensor, from an
// access-control input, gesture sensor or basic input; on-change; text; clock;
// periodic; analogue from 0-10 V; analogue from a sensor.
struct LinkFactoryTableCRow
{
    // Used for the label of the test rows together with the memo type, so rows that hold several
    // types remain distinct.
    const char* name;
    QList<int> memoTypes;
    // Ten names, one per column of linkFactoryTableCColumns, in the same order.
    QStringList cells;
};

// The low-voltage dimmable output, io:42, shares the push-button column here because it gives an
// ordinary memo link. It is absent from the I/O table, since onto a relay it gives an on-change
// link instead. As with the other table, the data function selects the link shape by column
// number.
const QList<LinkFactoryColumn>& linkFactoryTableCColumns()
{
    static const QList<LinkFactoryColumn> columns = {
        {"I/O", {QStringLiteral("io:2"), QStringLiteral("io:42")}},
        {"I/O from text", {QStringLiteral("direct:4")}},
        {"I/O from motion", {QStringLiteral("io:34")}},
        {"I/O from access/gesture/basic", {QStringLiteral("io:40"), QStringLiteral("io:49"), QStringLiteral("io:53")}},
        {"on-change", {QStringLiteral("io:1")}},
        {"text", {QStringLiteral("io:4")}},
        {"clock", {QStringLiteral("clock")}},
        {"periodic", {QStringLiteral("periodic")}},
        {"analog 0-10 V", {QStringLiteral("io:21")}},
        {"analog sensor",
         {QStringLiteral("io:36"), QStringLiteral("io:37"), QStringLiteral("io:38"), QStringLiteral("io:39"),
          QStringLiteral("io:41")}},
    };
    return columns;
}

QList<LinkFactoryTableCRow> linkFactoryTableC()
{
    // Covers the four memo-link columns of the dimming targets: push-button, text input, motion
    // sensor, then access, gesture and basic input. A row that starts with it needs six more
    // cells, as the dimmer row shows with its six ON.
    const QString dim2a = QStringLiteral("FCTDIM,ONOFF,ON,FCTDIM");
    // Keeps empty parts, so a row may end in commas: the audio row has its last two cells empty
    // for the analogue columns and still counts ten.
    auto cells = [](const QString& joined) { return joined.split(QLatin1Char(',')); };
    return {
        {"mixed", {0}, cells("ONOFF,ONOFF,ONOFF,ONOFF,ON,ON,ON,ON,ON,ON")},
        {"shutters", {1}, cells("NEPOFCT,NEPOUP,NEPOUP,NEPOFCT,NEPOUP,NEPOUP,NEPOUP,NEPOUP,NEPOUP,NEPOUP")},
        {"dimmers, DALI slaves", {2, 11}, cells(dim2a + ",ON,ON,ON,ON,ON,ON")},
        {"audio outputs", {3}, cells("SNDOFF,SNDOFF,SNDOFF,SNDOFF,,,SNDOFF,SNDOFF,,")},
        {"fan-coil modules", {4}, cells("OFF,OFF,OFF,OFF,OFF,OFF,OFF,OFF,OFF,OFF")},
        {"follower, 7", {5, 7}, cells("ON,ON,ON,ON,,,ON,,,")},
        {"12", {12}, cells("ON,ON,ON,ON,NEPOUP,,ON,,,")},
        {"DMX slaves", {6}, cells("DMXFCTDIM,DMXONOFF,DMXON,DMXFCTDIM,,DMXVALDIM,DMXON,DMXVALDIM,DMXON,DMXON")},
        {"video outputs", {8},
         cells("STARTCAMERA,STARTCAMERA,STARTCAMERA,STARTCAMERA,STARTCAMERA,STARTCAMERA,STARTCAMERA,STARTCAMERA,"
               "STARTCAMERA,STARTCAMERA")},
        {"colour LEDs", {9}, cells("ONOFF,ONOFF,ONOFF,ONOFF,ON,ON,ON,ON,ON,ON")},
        {"fan outputs", {10}, cells("OFF,OFF,OFF,OFF,VALDIM,VALDIM,VALDIM,VALDIM,ON,VALDIM")},
        {"LED drivers", {13}, cells(dim2a + ",ON,,ON,ON,,")},
        {"RGBW outputs", {14}, cells("DMXONOFF,DMXONOFF,DMXON,TEMPOVAL,ON,,DMXON,,,")},
    };
}

} // namespace

// QtTest calls each _data slot once and then runs its partner once per row. The init slot is not a
// test; it runs ahead of every test function and every data row.
class TestMyObxManagerLinkFactory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void linkByPair_data();
    void linkByPair();
    void defaultCommandByTargetIo_data();
    void defaultCommandByTargetIo();
    void defaultCommandByTargetMemo_data();
    void defaultCommandByTargetMemo();
    void noDefaultCommandIsLogged_data();
    void noDefaultCommandIsLogged();
    void missingEndDrawsNoSerial_data();
    void missingEndDrawsNoSerial();
    void refusedTemporisedRelayOntoZoneGivesReason();
    void sensorWithRegulationLinksRefusesOthers_data();
    void sensorWithRegulationLinksRefusesOthers();
};

// Each case expects its own lines, whatever ran just before it.
void TestMyObxManagerLinkFactory::init()
{
    // Some rows expect the same log line as an earlier row. The state the log keeps about repeated
    // lines is dropped here, so the expected message does not depend on which rows ran before.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMyObxManagerLinkFactory::linkByPair_data()
{
    // The names and types of the columns must match the QFETCH lines in linkByPair, and each row
    // must supply its values in this order. Commands are converted to int because QtTest checks
    // the type of each value against its column and would not accept the enum.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("linkClass");
    QTest::addColumn<int>("typeOfLink");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("inputKind");
    QTest::addColumn<int>("outputKind");
    QTest::addColumn<QString>("param");

    // Stands in the rows that expect "null". The type, command and kinds in those rows are
    // fillers: linkByPair returns after the serial check when there is no link.
    const int none = QBaseLinkDefs::CMDNOACTION;
    // On-change sources.
    QTest::newRow("relay onto relay") << "io:1" << "io:1" << "QLinkOnChange" << 10 << int(QBaseLinkDefs::CMDON) << 1
                                      << 1 << "";
    // The same on-change class serves a memo as well as a relay; the two rows differ in the output
    // kind, 3 instead of 1.
    QTest::newRow("relay onto memo") << "io:1" << "memo:0" << "QLinkOnChange" << 10 << int(QBaseLinkDefs::CMDON) << 1
                                     << 3 << "";
    QTest::newRow("relay onto cloud") << "io:1" << "cloud" << "QLinkOnChange" << 10
                                      << int(QBaseLinkDefs::CMDSENDSTR) << 1 << 9 << "";
    QTest::newRow("variable onto variable") << "io:16" << "var:0" << "QLinkOnChange" << 10
                                            << int(QBaseLinkDefs::CMDONOFF) << 5 << 5 << "";
    // A variable onto a zone keeps the on-change type of link, 10, although its class is the
    // ordinary zone link. From a push-button or a clock the same class has type 9.
    QTest::newRow("variable onto zone") << "io:16" << "zone" << "QLinkIoTemperatureZone" << 10
                                        << int(QBaseLinkDefs::CMDSETORDER) << 5 << 7 << "";
    // The source is a system variable, so the input kind is 8 and not the 1 of an ordinary I/O.
    QTest::newRow("system variable onto scene") << "io:17" << "scene" << "QLinkOnChange" << 10
                                                << int(QBaseLinkDefs::CMDSETAMBIANCE) << 8 << 4 << "";
    // Low-voltage dimmable and RGBW outputs.
    QTest::newRow("bvok onto relay") << "io:42" << "io:1" << "QLinkOnChange" << 10 << int(QBaseLinkDefs::CMDON) << 1
                                     << 1 << "";
    // The same source gives an on-change link onto a relay, as in the row above, but an ordinary
    // memo link of type 0 here. For these outputs the target decides whether a link is an
    // on-change one.
    QTest::newRow("bvok onto memo") << "io:42" << "memo:0" << "QLinkIoMemo" << 0 << int(QBaseLinkDefs::CMDONOFF)
                                    << 1 << 3 << "";
    QTest::newRow("rgbw onto variable") << "io:46" << "var:1" << "QlinkIoVariable" << 0 << int(QBaseLinkDefs::CMDINC)
                                        << 1 << 5 << "";
    QTest::newRow("rgbw onto scene") << "io:46" << "scene" << "QLinkIoAmbiance" << 0
                                     << int(QBaseLinkDefs::CMDSETAMBIANCE) << 1 << 4 << "";
    QTest::newRow("rgbw onto system variable") << "io:46" << "varsys" << "QLinkIoVarSys" << 0
                                               << int(QBaseLinkDefs::CMDONOFF) << 1 << 8 << "";
    QTest::newRow("bvok onto cloud") << "io:42" << "cloud" << "MyLinkIoCloudNotif" << 0
                                     << int(QBaseLinkDefs::CMDSENDSTR) << 1 << 9 << "";
    // Text input.
    QTest::newRow("text onto relay") << "io:4" << "io:1" << "QLinkString" << 7 << int(QBaseLinkDefs::CMDON) << 1 << 1
                                     << "";
    // With "ir" in the last column the test also requires an infrared record on the link. An empty
    // last column means that the record is not looked at in this test, not that there is none.
    QTest::newRow("text onto infrared") << "io:4" << "io:19" << "QLinkString" << 7
                                        << int(QBaseLinkDefs::CMDIRSENDCODE) << 1 << 1 << "ir";
    QTest::newRow("text onto numeric variable") << "io:4" << "var:1" << "QLinkString" << 7
                                                << int(QBaseLinkDefs::CMDINC) << 1 << 5 << "";
    // A text input gives text links onto the relay, emitter and variable above, but a notification
    // takes the cloud link class with type 0.
    QTest::newRow("text onto cloud") << "io:4" << "cloud" << "MyLinkIoCloudNotif" << 0
                                     << int(QBaseLinkDefs::CMDSENDSTR) << 1 << 9 << "";
    // Analogue sources.
    QTest::newRow("0-10 V onto relay") << "io:21" << "io:1" << "QLinkAnalogIo" << 5 << int(QBaseLinkDefs::CMDON) << 1
                                       << 1 << "";
    // Memo type 10 gives ON from the 0-10 V input but VALDIM from the humidity sensor further
    // down, so analogue sources do not all share one default command.
    QTest::newRow("0-10 V onto memo") << "io:21" << "memo:10" << "QLinkAnalogOutput" << 6
                                      << int(QBaseLinkDefs::CMDON) << 1 << 3 << "";
    // The I/O reports the 0-10 V type but is not an object of the matching class. The factory
    // refuses it, while the row above, with a real input, gets its link; the type number alone is
    // not enough for this pair.
    QTest::newRow("plain 0-10 V onto memo") << "plain:21" << "memo:0" << "null" << 0 << none << 0 << 0 << "";
    QTest::newRow("luminosity onto shutter") << "io:36" << "io:6" << "QLinkAnalogIo" << 5
                                             << int(QBaseLinkDefs::CMDNEPOUP) << 1 << 1 << "";
    QTest::newRow("humidity onto fan memo") << "io:37" << "memo:10" << "QLinkAnalogOutput" << 6
                                            << int(QBaseLinkDefs::CMDVALDIM) << 1 << 3 << "";
    // An analogue source keeps its own output link class for a notification and does not use the
    // cloud link that push-button-like sources get; only the command, SENDSTR, is the same.
    QTest::newRow("wind onto cloud") << "io:41" << "cloud" << "QLinkAnalogOutput" << 6
                                     << int(QBaseLinkDefs::CMDSENDSTR) << 1 << 9 << "";
    // The boolean variable gets OFF here, whereas a push-button onto the same variable gives
    // ONOFF.
    QTest::newRow("pressure onto boolean variable") << "io:38" << "var:0" << "QLinkAnalogOutput" << 6
                                                    << int(QBaseLinkDefs::CMDOFF) << 1 << 5 << "";
    // Motion sensor.
    QTest::newRow("motion onto dali") << "io:34" << "io:29" << "QLinkIoIo" << 1 << int(QBaseLinkDefs::CMDON) << 1 << 1
                                      << "";
    // A motion sensor onto a dimmer memo switches it on, while a push-button onto that memo type
    // gets the dimming function in the memo table.
    QTest::newRow("motion onto dimmer memo") << "io:34" << "memo:2" << "QLinkIoMemo" << 0
                                             << int(QBaseLinkDefs::CMDON) << 1 << 3 << "";
    // Basic temporised relay.
    QTest::newRow("basic tempo onto relay") << "io:52" << "io:1" << "null" << 0 << none << 0 << 0 << "";
    // This source is refused for a memo and a notification just as for a relay, so neither row
    // expects a serial to be drawn.
    QTest::newRow("basic tempo onto memo") << "io:52" << "memo:0" << "null" << 0 << none << 0 << 0 << "";
    QTest::newRow("basic tempo onto cloud") << "io:52" << "cloud" << "null" << 0 << none << 0 << 0 << "";
    // Every other source.
    QTest::newRow("push-button onto dali") << "io:2" << "io:29" << "MyLinkIoDaliIo" << 1
                                           << int(QBaseLinkDefs::CMDFCTDIM) << 1 << 1 << "";
    QTest::newRow("push-button onto infrared") << "io:2" << "io:19" << "QLinkIoIo" << 1
                                               << int(QBaseLinkDefs::CMDIRSENDCODE) << 1 << 1 << "ir";
    // The access-control input gives the DMX target a timed value together with a DMX record; the
    // push-button column of the I/O table expects no record for the same target.
    QTest::newRow("access control onto dmx") << "io:40" << "io:25" << "QLinkIoIo" << 1
                                             << int(QBaseLinkDefs::CMDDMXTEMPOVAL) << 1 << 1 << "dmx";
    QTest::newRow("push-button onto boolean variable") << "io:2" << "var:0" << "QlinkIoVariable" << 0
                                                       << int(QBaseLinkDefs::CMDONOFF) << 1 << 5 << "";
    // Only the type of the variable differs from the row above, 1 instead of 0, and it turns the
    // command from ONOFF into INC.
    QTest::newRow("push-button onto numeric variable") << "io:2" << "var:1" << "QlinkIoVariable" << 0
                                                       << int(QBaseLinkDefs::CMDINC) << 1 << 5 << "";
    QTest::newRow("push-button onto zone") << "io:2" << "zone" << "QLinkIoTemperatureZone" << 9
                                           << int(QBaseLinkDefs::CMDSETORDER) << 1 << 7 << "";
    QTest::newRow("push-button onto shutter memo") << "io:2" << "memo:1" << "QLinkIoMemo" << 0
                                                   << int(QBaseLinkDefs::CMDNEPOFCT) << 1 << 3 << "";
    // Clocks.
    QTest::newRow("clock onto relay") << "clock" << "io:1" << "QLinkClockIo" << 0 << int(QBaseLinkDefs::CMDON) << 2
                                      << 1 << "";
    QTest::newRow("clock onto boolean variable") << "clock" << "var:0" << "QLinkClockOutput" << 0
                                                 << int(QBaseLinkDefs::CMDOFF) << 2 << 5 << "";
    // Clock links follow the variable type as well: INC for a numeric one, OFF for a boolean one.
    QTest::newRow("clock onto numeric variable") << "clock" << "var:1" << "QLinkClockOutput" << 0
                                                 << int(QBaseLinkDefs::CMDINC) << 2 << 5 << "";
    QTest::newRow("clock onto dmx memo") << "clock" << "memo:6" << "QLinkClockOutput" << 0
                                         << int(QBaseLinkDefs::CMDDMXON) << 2 << 3 << "";
    QTest::newRow("clock onto system variable") << "clock" << "varsys" << "QLinkClockOutput" << 0
                                                << int(QBaseLinkDefs::CMDOFF) << 2 << 8 << "";
    QTest::newRow("clock onto cloud") << "clock" << "cloud" << "QLinkClockOutput" << 0
                                      << int(QBaseLinkDefs::CMDSENDSTR) << 2 << 9 << "";
    // Scenes and zones have no clock class of their own. The link is told apart from that of a
    // push-button by its input kind, 2 instead of 1.
    QTest::newRow("clock onto scene") << "clock" << "scene" << "QLinkIoAmbiance" << 0
                                      << int(QBaseLinkDefs::CMDSETAMBIANCE) << 2 << 4 << "";
    QTest::newRow("clock onto zone") << "clock" << "zone" << "QLinkIoTemperatureZone" << 9
                                     << int(QBaseLinkDefs::CMDSETORDER) << 2 << 7 << "";
    // Periodic objects.
    QTest::newRow("periodic onto relay") << "periodic" << "io:1" << "QLinkPeriodIo" << 0
                                         << int(QBaseLinkDefs::CMDONOFF) << 6 << 1 << "";
    // The periodic object is the one source that brings a DMX record along for a DMX memo. A clock
    // onto the same memo gets DMXON, and the memo table expects no record there.
    QTest::newRow("periodic onto dmx memo") << "periodic" << "memo:6" << "QLinkPeriodOutput" << 0
                                            << int(QBaseLinkDefs::CMDDMXVALDIM) << 6 << 3 << "dmx";
    QTest::newRow("periodic onto cloud") << "periodic" << "cloud" << "QLinkPeriodOutput" << 0
                                         << int(QBaseLinkDefs::CMDSENDSTR) << 6 << 9 << "";
    // Scene and zone links from a periodic object reuse the same classes as from an I/O or a
    // clock, with input kind 6.
    QTest::newRow("periodic onto scene") << "periodic" << "scene" << "QLinkIoAmbiance" << 0
                                         << int(QBaseLinkDefs::CMDSETAMBIANCE) << 6 << 4 << "";
    QTest::newRow("periodic onto zone") << "periodic" << "zone" << "QLinkIoTemperatureZone" << 9
                                        << int(QBaseLinkDefs::CMDSETORDER) << 6 << 7 << "";
}

void TestMyObxManagerLinkFactory::linkByPair()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, linkClass);
    QFETCH(int, typeOfLink);
    QFETCH(int, command);
    QFETCH(int, inputKind);
    QFETCH(int, outputKind);
    QFETCH(QString, param);

    MyObxManager project;
    LinkFactoryEnds ends(source, target);
    // Taken after the ends are built and right before the factory runs, so the difference measured
    // later belongs to the one call to create.
    const quint32 before = project.getParamGlobalConst().getLastUniqueSerial();
    std::unique_ptr<QBaseLink> link(ends.create(project, nullptr));

    // Compared before the null check on purpose: a refused pair gives "null", which either matches
    // the row or fails here with a readable name.
    QCOMPARE(linkFactoryClassName(link.get()), linkClass);
    const quint32 after = project.getParamGlobalConst().getLastUniqueSerial();
    if (!link) {
        // A refusal must leave the serial counter alone; otherwise each refused attempt would use
        // up a number without any link carrying it.
        QCOMPARE(after, before);
        return;
    }
    // One unique serial per link, and the link carries it.
    QCOMPARE(after, before + 1);
    QCOMPARE(int(link->getTypeOfLink()), typeOfLink);
    QCOMPARE(int(link->getAction()), command);
    QCOMPARE(link->getInputObjectType(), inputKind);
    QCOMPARE(link->getOutputObjectType(), outputKind);
    // Only "ir" and "dmx" are examined. A dynamic_cast on a null record gives null, so a link
    // without a record fails these checks too.
    if (param == QLatin1String("ir"))
        QVERIFY(dynamic_cast<QParamLinkIr*>(link->getParamLink()));
    else if (param == QLatin1String("dmx"))
        QVERIFY(dynamic_cast<QParamLinkDmx*>(link->getParamLink()));
}

// Unfolds the I/O table into one row per cell, target type and source. The twelve columns hold
// fifteen sources, so every target type gives fifteen rows. The expected class, type of link and
// kinds are worked out from the column, the command is read from the cell.
void TestMyObxManagerLinkFactory::defaultCommandByTargetIo_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("targetModuleType");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("param");
    QTest::addColumn<QString>("linkClass");
    QTest::addColumn<int>("typeOfLink");
    QTest::addColumn<int>("typeOfAction");
    QTest::addColumn<int>("inputKind");
    QTest::addColumn<int>("outputKind");

    const QList<LinkFactoryColumn>& columns = linkFactoryTableBColumns();
    for (const LinkFactoryTableBRow& row : linkFactoryTableB()) {
        // Guards the indexing below: a row with a comma too few would otherwise shift its commands
        // or read past the end of the list.
        QCOMPARE(row.cells.size(), columns.size());
        for (int column = 0; column < columns.size(); ++column) {
            const int command = linkFactoryCommandByName(row.cells.at(column));
            for (const int targetType : row.targetTypes) {
                for (const QString& source : columns.at(column).sources) {
                    // Infrared emitters take an infrared record from every link
                    // but the on-change and analogue ones; a DMX output driven by
                    // an access-control, gesture or basic input takes a DMX one.
                    QString param = QStringLiteral("none");
                    // Column 3 is on-change, columns 7 and up are analogue. For an infrared
                    // emitter, column 4 (text) expects "ir", column 3 expects "none" and column 8
                    // leaves the record unchecked. "none" requires that the link has no record,
                    // whereas an empty text makes no demand.
                    if (targetType == QBaseIoDefs::TypeFyroIo && column != 3 && column < 7)
                        param = QStringLiteral("ir");
                    else if (targetType == QBaseIoDefs::TypeDmxIo && column == 2)
                        param = QStringLiteral("dmx");
                    else if (column >= 7)
                        param = QString();
                    // Only the I/O and on-change shapes use this value. The other shapes expect 1
                    // even for a variable: target type 16 gives output kind 5 from a push-button
                    // and 1 from a text input.
                    const int outputKind = linkFactoryKindOfIoType(targetType);
                    // Without a default command the type of action of an on-change link is not
                    // compared, hence -1. An analogue link without one is expected to have 0, so
                    // that case is still checked.
                    const int onChangeAction = command == QBaseLinkDefs::CMDNOACTION ? -1 : 30;
                    const int analogAction = command == QBaseLinkDefs::CMDNOACTION ? 0 : 21;
                    // DALI targets have a link class of their own, but a motion sensor gets the
                    // ordinary I/O link. Column 1 holds that sensor alone, which is why its shape
                    // names QLinkIoIo directly.
                    const bool dali = targetType == QBaseIoDefs::TypeDaliIo && source != QLatin1String("io:34");
                    // An I/O link takes its type of action from its command.
                    const LinkFactoryShape shapes[] = {
                        {dali ? "MyLinkIoDaliIo" : "QLinkIoIo", 1, -1, 1, outputKind},
                        {"QLinkIoIo", 1, -1, 1, outputKind},
                        {dali ? "MyLinkIoDaliIo" : "QLinkIoIo", 1, -1, 1, outputKind},
                        {"QLinkOnChange", 10, onChangeAction, 1, outputKind},
                        {"QLinkString", 7, 0, 1, 1},
                        {"QLinkClockIo", 0, -1, 2, 1},
                        {"QLinkPeriodIo", 0, -1, 6, 1},
                        {"QLinkAnalogIo", 5, analogAction, 1, 1},
                    };
                    // The five analogue columns, 7 to 11, share the last shape. Column 9 is
                    // therefore looked up as 7, and column 6 as itself.
                    const LinkFactoryShape& shape = shapes[qMin(column, 7)];
                    // Builds a label such as "relay 1, I/O from io:2". It contains the row, type,
                    // column and source, so each label occurs once and a failed cell can be found
                    // from it.
                    QTest::addRow("%s %d, %s from %s", row.name, targetType, columns.at(column).name,
                                  qPrintable(source))
                        << source << QStringLiteral("io:%1").arg(targetType) << row.targetModuleType << command
                        << param << QString::fromLatin1(shape.linkClass) << shape.typeOfLink << shape.typeOfAction
                        << shape.inputKind << shape.outputKind;
                }
            }
        }
    }
}

void TestMyObxManagerLinkFactory::defaultCommandByTargetIo()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, targetModuleType);
    QFETCH(int, command);
    QFETCH(QString, param);
    QFETCH(QString, linkClass);
    QFETCH(int, typeOfLink);
    QFETCH(int, typeOfAction);
    QFETCH(int, inputKind);
    QFETCH(int, outputKind);

    MyObxManager project;
    // The module type matters for the ventilation rows, where it alone separates the two sets of
    // commands; the other rows pass 0.
    LinkFactoryEnds ends(source, target, targetModuleType);
    std::unique_ptr<QBaseLink> link(ends.create(project, nullptr));
    // An empty cell does not mean a refusal: the factory still returns a link, and its command is
    // the one for no action.
    QVERIFY(link);
    QCOMPARE(linkFactoryClassName(link.get()), linkClass);
    QCOMPARE(int(link->getAction()), command);
    QCOMPARE(int(link->getTypeOfLink()), typeOfLink);
    // A row with -1 leaves the type of action open because the tables do not fix it for that kind
    // of link.
    if (typeOfAction >= 0)
        QCOMPARE(int(link->getTypeAction()), typeOfAction);
    QCOMPARE(link->getInputObjectType(), inputKind);
    QCOMPARE(link->getOutputObjectType(), outputKind);
    if (param == QLatin1String("ir"))
        QVERIFY(dynamic_cast<QParamLinkIr*>(link->getParamLink()));
    else if (param == QLatin1String("dmx"))
        QVERIFY(dynamic_cast<QParamLinkDmx*>(link->getParamLink()));
    else if (param == QLatin1String("none"))
        QVERIFY(!link->getParamLink());
    if (source.startsWith(QLatin1String("io:"))) {
        // Drops the three characters of "io:" to get the type number; "io:36" gives 36. Clocks and
        // periodic objects are kept out by the test on the prefix.
        const int sourceType = source.mid(3).toInt();
        // The five sensors take an environment record for their thresholds.
        if (linkFactoryIsAnalogSource(sourceType))
            QCOMPARE(link->getParamLinkInput() != nullptr, sourceType != QBaseIoDefs::TypeIn10VIo);
    }
}

// Unfolds the memo table in the same way. The ten columns hold seventeen sources, so every memo
// type gives seventeen rows. The target is always a memo, so the output kind is not a column; the
// test compares it with 3.
void TestMyObxManagerLinkFactory::defaultCommandByTargetMemo_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("dmxRecord");
    QTest::addColumn<QString>("linkClass");
    QTest::addColumn<int>("typeOfLink");
    QTest::addColumn<int>("typeOfAction");
    QTest::addColumn<int>("inputKind");

    const QList<LinkFactoryColumn>& columns = linkFactoryTableCColumns();
    for (const LinkFactoryTableCRow& row : linkFactoryTableC()) {
        // Stops the data function when a row does not have one cell per column, before any cell is
        // read by its position.
        QCOMPARE(row.cells.size(), columns.size());
        for (int column = 0; column < columns.size(); ++column) {
            const int command = linkFactoryCommandByName(row.cells.at(column));
            for (const int memoType : row.memoTypes) {
                for (const QString& source : columns.at(column).sources) {
                    // Only a periodic object onto a DMX memo takes a DMX record.
                    const bool dmxRecord = memoType == QMemoObj::MemoDmx && source == QLatin1String("periodic");
                    // The same rule as in the I/O table: an on-change link without a command has
                    // its type of action left unchecked, an analogue one is expected to have 0.
                    const int onChangeAction = command == QBaseLinkDefs::CMDNOACTION ? -1 : 30;
                    const int analogAction = command == QBaseLinkDefs::CMDNOACTION ? 0 : 21;
                    // Memo, clock and periodic links take their type of action
                    // from their command.
                    const LinkFactoryShape shapes[] = {
                        {"QLinkIoMemo", 0, -1, 1, 3},       {"QLinkIoMemo", 0, -1, 1, 3},
                        {"QLinkIoMemo", 0, -1, 1, 3},       {"QLinkIoMemo", 0, -1, 1, 3},
                        {"QLinkOnChange", 10, onChangeAction, 1, 3},
                        {"QLinkString", 7, 0, 1, 3},        {"QLinkClockOutput", 0, -1, 2, 3},
                        {"QLinkPeriodOutput", 0, -1, 6, 3}, {"QLinkAnalogOutput", 6, analogAction, 1, 3},
                    };
                    // There are nine shapes for ten columns: the 0-10 V column, 8, and the sensor
                    // column, 9, share the last one.
                    const LinkFactoryShape& shape = shapes[qMin(column, 8)];
                    QTest::addRow("%s %d, %s from %s", row.name, memoType, columns.at(column).name,
                                  qPrintable(source))
                        << source << QStringLiteral("memo:%1").arg(memoType) << command << dmxRecord
                        << QString::fromLatin1(shape.linkClass) << shape.typeOfLink << shape.typeOfAction
                        << shape.inputKind;
                }
            }
        }
    }
}

void TestMyObxManagerLinkFactory::defaultCommandByTargetMemo()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, command);
    QFETCH(bool, dmxRecord);
    QFETCH(QString, linkClass);
    QFETCH(int, typeOfLink);
    QFETCH(int, typeOfAction);
    QFETCH(int, inputKind);

    MyObxManager project;
    // Both are filled in one of the two branches below, because a "direct:" source has to be
    // rewritten before the ends can be built from it.
    std::unique_ptr<QBaseLink> link;
    std::unique_ptr<LinkFactoryEnds> ends;
    if (source.startsWith(QLatin1String("direct:"))) {
        // The factory never makes a memo link from a text input; the memo
        // link's own rule for that source is checked on the class.
        ends = std::make_unique<LinkFactoryEnds>(QStringLiteral("io:") + source.mid(7), target);
        link = std::make_unique<QLinkIoMemo>(&project, ends->sourceIo.get(), ends->memo.get());
    } else {
        // All other sources go through the factory, so the class name checked below tells whether
        // the pair was sent to the right kind of link.
        ends = std::make_unique<LinkFactoryEnds>(source, target);
        link.reset(ends->create(project, nullptr));
    }
    QVERIFY(link);
    QCOMPARE(linkFactoryClassName(link.get()), linkClass);
    QCOMPARE(int(link->getAction()), command);
    // Compared in both directions: the record must be there for a periodic object onto a DMX memo,
    // and its presence on any other row is a failure.
    QCOMPARE(dynamic_cast<QParamLinkDmx*>(link->getParamLink()) != nullptr, dmxRecord);
    QCOMPARE(int(link->getTypeOfLink()), typeOfLink);
    if (typeOfAction >= 0)
        QCOMPARE(int(link->getTypeAction()), typeOfAction);
    QCOMPARE(link->getInputObjectType(), inputKind);
    QCOMPARE(link->getOutputObjectType(), 3);
}

// Collects pairs for which the factory has no default rule. The link is still made; the test
// expects the log line and then the command that the link ends up with.
void TestMyObxManagerLinkFactory::noDefaultCommandIsLogged_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("command");

    const int none = QBaseLinkDefs::CMDNOACTION;
    // %1 stands for the target's name.
    QTest::newRow("I/O link onto a variable") << "io:2" << "io:16" << "No action for this link on output \"%1\" 16"
                                              << none;
    QTest::newRow("on-change onto a sound output") << "io:1" << "io:18" << " no default action for this link" << none;
    // The number at the end is the memo type. The two spaces before it belong to the expected
    // text, as it is compared character by character.
    QTest::newRow("on-change onto an audio memo") << "io:1" << "memo:3" << "No default action for this link on memo  3"
                                                  << none;
    // The space at each end is part of the message. Trimming either one would leave the expected
    // line unmatched and fail the row.
    QTest::newRow("text onto an audio memo") << "io:4" << "memo:3" << " default action not handle " << none;
    QTest::newRow("periodic onto a follower") << "periodic" << "memo:5" << " default action not handle " << none;
    QTest::newRow("0-10 V onto an LED-driver memo") << "io:21" << "memo:13" << " default action not handle " << none;
    QTest::newRow("sensor onto an RGBW memo") << "io:37" << "memo:14" << " default action not handle " << none;
    // The one row with a command: the message is logged although the link ends up with ON, so the
    // log line alone does not mean that there is no action.
    QTest::newRow("clock onto memo 12") << "clock" << "memo:12" << "Default action not handle for memo type 12"
                                        << int(QBaseLinkDefs::CMDON);
}

void TestMyObxManagerLinkFactory::noDefaultCommandIsLogged()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, message);
    QFETCH(int, command);

    MyObxManager project;
    LinkFactoryEnds ends(source, target);
    // The name of the target is known only once the object has been built, so the text is
    // completed here, ahead of its registration.
    if (ends.targetIo)
        message = message.arg(ends.targetIo->getIoName());
    // Must be registered before the factory runs. QtTest fails the row when the line does not
    // come, so this statement is itself a check and not just a way to keep the output quiet.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    std::unique_ptr<QBaseLink> link(ends.create(project, nullptr));
    QVERIFY(link);
    QCOMPARE(int(link->getAction()), command);
}

void TestMyObxManagerLinkFactory::missingEndDrawsNoSerial_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("I/O") << "io:1";
    QTest::newRow("memo") << "memo:0";
    QTest::newRow("variable") << "var:0";
    QTest::newRow("system variable") << "varsys";
    QTest::newRow("scene") << "scene";
    QTest::newRow("zone") << "zone";
    QTest::newRow("cloud") << "cloud";
}

// A null source or target must be turned away before a serial is drawn. Each row tries a null
// source against one kind of target, and the second half tries a real source with a null memo.
void TestMyObxManagerLinkFactory::missingEndDrawsNoSerial()
{
    QFETCH(QString, target);
    MyObxManager project;
    LinkFactoryEnds ends(QStringLiteral("io:2"), target);
    // The source is built and then dropped, which leaves a valid target with a null source
    // pointer. The test calls createFrom itself, because create would go on to the periodic
    // pointer and so test another overload.
    ends.sourceIo.reset();
    QTest::ignoreMessage(QtDebugMsg, "input or output missing");
    // The variable gives the null pointer its type, so the template uses the I/O overloads; a bare
    // nullptr could not tell which source is meant.
    QBaseIo* noSource = nullptr;
    QVERIFY(!ends.createFrom(project, noSource, nullptr));
    // The project is new, so a counter of 0 means that no serial has ever been drawn from it.
    QCOMPARE(project.getParamGlobalConst().getLastUniqueSerial(), 0u);

    // A source without a target.
    const auto source = TestLinks::ioOfType(QBaseIoDefs::TypeInputIo);
    // Registered a second time because the first registration was used up by the earlier call.
    QTest::ignoreMessage(QtDebugMsg, "input or output missing");
    // The cast is needed to choose among the overloads, which differ in the type of the target
    // pointer. The reason argument is left at its default.
    QVERIFY(!project.CreateNewLinkItem(source.get(), static_cast<QMemoObj*>(nullptr)));
    QCOMPARE(project.getParamGlobalConst().getLastUniqueSerial(), 0u);
}

// A refusal reaches the caller in two ways, as a warning in the log and as text in the reason
// argument. That argument is optional: linkByPair passes null for it with the same source and only
// compares the result.
void TestMyObxManagerLinkFactory::refusedTemporisedRelayOntoZoneGivesReason()
{
    MyObxManager project;
    LinkFactoryEnds ends(QStringLiteral("io:52"), QStringLiteral("zone"));
    QString reason;
    // Matches a part of the line only, so the rest of the wording may change without breaking the
    // test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("basic temporized relay")));
    QVERIFY(!ends.create(project, &reason));
    QVERIFY(reason.contains(QLatin1String("basic temporized relay")));
}

void TestMyObxManagerLinkFactory::sensorWithRegulationLinksRefusesOthers_data()
{
    // The file keeps one chain per sensor: such links were made, then lost
    // at the next save.
    QTest::addColumn<QString>("target");
    QTest::newRow("relay") << "io:1";
    QTest::newRow("memo") << "memo:0";
    QTest::newRow("variable") << "var:0";
    QTest::newRow("scene") << "scene";
    QTest::newRow("zone") << "zone";
    QTest::newRow("cloud") << "cloud";
}

void TestMyObxManagerLinkFactory::sensorWithRegulationLinksRefusesOthers()
{
    QFETCH(QString, target);
    MyObxManager project;
    LinkFactoryEnds ends(QStringLiteral("io:8"), target);
    // Regulation links are a feature of the temperature class, so the generic I/O pointer is
    // converted; the check below stops the test if type 8 gives any other class.
    auto* sensor = dynamic_cast<QTempIo*>(ends.sourceIo.get());
    QVERIFY(sensor);
    // Without regulation links the sensor links as before.
    std::unique_ptr<QBaseLink> allowed(ends.create(project, nullptr));
    QVERIFY(allowed);
    TestLinks::PlainIo relay(QBaseIoDefs::TypeTorIo, 3);
    // The link is allocated here and kept by the sensor until the last line takes it back and
    // deletes it. It names the local relay, which is destroyed before the sensor in ends.
    sensor->addRegulationLink(new QRegulationLink(&project, sensor, &relay));
    QString reason;
    // Every target kind of the rows must be refused, the zone and the notification included, and
    // each with the same reason.
    QVERIFY(!ends.create(project, &reason));
    // The whole sentence is compared, with the sensor's name put in by the same call that the
    // message is expected to use, so a change of wording has to be made in both places.
    QCOMPARE(reason, QStringLiteral("The temperature sensor %1 has regulation links: it cannot have other links as "
                                    "well.")
                         .arg(sensor->getNameWithAddress(false, true, false)));
    // The regulation link goes before the relay it names.
    qDeleteAll(sensor->takeRegulationLinks());
}

// The moc output is included below because the test class is defined in this source file; its
// slots are found through that meta-object.
AMBERVAULT_TEST_APPLESS(TestMyObxManagerLinkFactory)
#include "tst_myobxmanagerlinkfactory.moc"
