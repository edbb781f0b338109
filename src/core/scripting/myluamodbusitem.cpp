#include "core/scripting/myluamodbusitem.h"

#include "core/foundation/mystreamtools.h"
#include "core/foundation/utils.h"
#include "core/status/mymodbusregstatus.h"
#include "core/status/mystatusrecord.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QIODevice>

namespace {

constexpr quint32 LuaItemVersion = 2;

// The least a constant takes on the stream: its value and an empty name.
constexpr qint64 MinConstantSize = 8;

struct RegisterKind
{
    const char* luaName;
    const char* description; // translated with the class as context, unless untranslated below
    int argsCount;
    bool txOnChange;
};

const char* const AllRegistersDescription = "Request all registers at once";

// Indexed by MyZvEnum::EnumThirdPartySensorRegisterType; entry 0 is the unusable kind.
const RegisterKind RegisterKinds[] = {
    {nullptr, nullptr, 0, false},
    {"zv_temperature",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the measured temperature in Celsius degrees in decimal "
                                          "floating-point format (e.g. 3.4)."),
     1, false},
    {"zv_setpoint",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the temperature set-point in Celsius degrees in decimal "
                                          "floating-point format (e.g. 3.4)."),
     1, true},
    {"zv_mode",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the regulation mode in integer format (use provided constants) "
                                          "(e.g. ZV_DRY)."),
     1, true},
    {"zv_error",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds error information. Format: <error level>, <error description>, "
                                          "<manufacturer error code> (e.g. ZV_LVLCRITICAL, \"pump defect\", 65)."),
     3, true},
    {"zv_fanspeed",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the speed of the fan in integer format (provided constants or "
                                          "custom values can be used) (e.g. ZV_AUTO or 3)."),
     1, true},
    {"zv_vanespos",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the position of vanes in integer format (provided constants or "
                                          "custom values can be used) (e.g. ZV_AUTOPOS or 2)."),
     1, true},
    {"zv_elecfreq",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the frequency of the electrical network in Hz unit. In decimal "
                                          "floating-point format (e.g. 50.0 = 50 Hz)."),
     1, false},
    {"zv_elecpfactor1",
     QT_TRANSLATE_NOOP("MyLuaModbusItem",
                       "Holds the power factor of the phase 1. In decimal floating-point format (e.g. 0.95)."),
     1, false},
    {"zv_elecpfactor2",
     QT_TRANSLATE_NOOP("MyLuaModbusItem",
                       "Holds the power factor of the phase 2. In decimal floating-point format (e.g. 0.95)."),
     1, false},
    {"zv_elecpfactor3",
     QT_TRANSLATE_NOOP("MyLuaModbusItem",
                       "Holds the power factor of the phase 3. In decimal floating-point format (e.g. 0.95)."),
     1, false},
    {"zv_elecvolt1",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the voltage of the phase 1 in V unit. In decimal floating-point "
                                          "format (e.g. 248.9 = 248.9 V)."),
     1, false},
    {"zv_elecvolt2",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the voltage of the phase 2 in V unit. In decimal floating-point "
                                          "format (e.g. 248.9 = 248.9 V)."),
     1, false},
    {"zv_elecvolt3",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the voltage of the phase 3 in V unit. In decimal floating-point "
                                          "format (e.g. 248.9 = 238.9 V)."),
     1, false},
    {"zv_eleccurrent1",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the current of the phase 1 in A unit. In decimal floating-point "
                                          "format (e.g. 12.4 = 12.4 A)."),
     1, false},
    {"zv_eleccurrent2",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the current of the phase 2 in A unit. In decimal floating-point "
                                          "format (e.g. 12.4 = 12.4 A)."),
     1, false},
    {"zv_eleccurrent3",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the current of the phase 3 in A unit. In decimal floating-point "
                                          "format (e.g. 12.4 = 12.4 A)."),
     1, false},
    {"zv_elecpower1",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the instantaneous power of the phase 1 in W unit. In integer "
                                          "format (e.g. 12387 = 12.387 kW)."),
     1, false},
    {"zv_elecpower2",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the instantaneous power of the phase 2 in W unit. In integer "
                                          "format (e.g. 12387 = 12.387 kW)."),
     1, false},
    {"zv_elecpower3",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the instantaneous power of the phase 3 in W unit. In integer "
                                          "format (e.g. 12387 = 12.387 kW)."),
     1, false},
    {"zv_elecconsumedpower",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the instantaneous consumed power in W unit. In unsigned integer "
                                          "format (e.g. 12387 = 12.387 kW)."),
     1, false},
    {"zv_elecproducedpower",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the instantaneous produced power in W unit. In unsigned integer "
                                          "format (e.g. 12387 = 12.387 kW)."),
     1, false},
    {"zv_electotalpower",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the instantaneous total power in W unit. In signed integer "
                                          "format (e.g. 12387 = 12.387 kW)."),
     1, false},
    {"zv_elecenergy1",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy of phase 1 in kWh unit. In signed integer format "
                                          "(e.g. 1238 = 1.238 MWh)."),
     1, false},
    {"zv_elecenergy2",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy of phase 2 in kWh unit. In signed integer format "
                                          "(e.g. 1238 = 1.238 MWh)."),
     1, false},
    {"zv_elecenergy3",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy of phase 3 in kWh unit. In signed integer format "
                                          "(e.g. 1238 = 1.238 MWh)."),
     1, false},
    {"zv_elecfwdenergy",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the forward energy in kWh unit. In unsigned integer format "
                                          "(e.g. 1238 = 1.238 MWh)."),
     1, false},
    {"zv_elecrevenergy",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the reversed energy in kWh unit. In unsigned integer format "
                                          "(e.g. 1238 = 1.238 MWh)."),
     1, false},
    {"zv_electotenergy",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the total energy in kWh unit. In signed integer format "
                                          "(e.g. 1238 = 1.238 MWh)."),
     1, false},
    {"zv_electotenergyt1",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy in kWh unit consumed in tariff 1 period. In signed "
                                          "integer format (e.g. 1238 = 1.238 MWh)."),
     1, false},
    {"zv_electotenergyt2",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy in kWh unit consumed in tariff 2 period. In signed "
                                          "integer format (e.g. 1238 = 1.238 MWh)."),
     1, false},
    {"zv_electotenergyt3",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy in kWh unit consumed in tariff 3 period. In signed "
                                          "integer format (e.g. 1238 = 1.238 MWh)."),
     1, false},
    {"zv_electotenergyt4",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the energy in kWh unit consumed in tariff 4 period. In signed "
                                          "integer format (e.g. 1238 = 1.238 MWh)."),
     1, false},
    {"zv_electindicator",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the current active tariff period. In unsigned integer format "
                                          "(e.g. 2 = period 2 tariff)."),
     1, false},
    {"zv_relaystate",
     QT_TRANSLATE_NOOP("MyLuaModbusItem",
                       "Holds the current state of the relay. Use provided constants (e.g. ZV_ON = relay on)."),
     1, true},
    {"zv_version",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the current version of the device. Format <raw string>, "
                                          "<dot-decimal number> (e.g. \"2.1 2024/01/01\", 2.1)."),
     2, true},
    {"zv_percent",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the percentage of an analog input. Integer from 0 to 100 "
                                          "(e.g. 70 = 70%). Constant ZV_ON and ZV_OFF can also be used."),
     1, false},
    {"zv_analog",
     QT_TRANSLATE_NOOP("MyLuaModbusItem", "Holds the value of an analog input. In decimal floating-point format "
                                          "(e.g. 7.39 = 7.39 pH or 7.39 kg)."),
     1, false},
    {"zv_serial",
     QT_TRANSLATE_NOOP("MyLuaModbusItem",
                       "Holds the serial number of the device. In string format (e.g. \"162VX5687T\")."),
     1, true},
    {"zv_all", AllRegistersDescription, 0, false},
    {"zv_allbutautotx", AllRegistersDescription, 0, false},
};

constexpr int KindCount = int(sizeof(RegisterKinds) / sizeof(RegisterKinds[0]));
static_assert(KindCount == MyZvEnum::RegisterAllButTxOnChange + 1, "one entry per register kind");

bool isKnownKind(MyZvEnum::EnumThirdPartySensorRegisterType type)
{
    return qint32(type) > 0 && qint32(type) < KindCount;
}

void warnUnknownKind(MyZvEnum::EnumThirdPartySensorRegisterType type)
{
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myluamodbusitem Register kind")
        << "Register kind" << qint32(type) << "is not a known kind of MyLuaModbusItem";
}

bool isUsableKind(MyZvEnum::EnumThirdPartySensorRegisterType type)
{
    if (type == MyZvEnum::RegisterUnknown) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "myluamodbusitem Type MyZvEnum RegisterUnknown can not")
            << "Type MyZvEnum::RegisterUnknown can not be used !";
        return false;
    }
    if (!isKnownKind(type)) {
        warnUnknownKind(type);
        return false;
    }
    return true;
}

void warnRead(const char* step, const QDataStream& in)
{
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myluamodbusitem Unable to perform MyLuaModbusItem operator")
        << "Unable to perform MyLuaModbusItem::operator>>() for" << step << in.status();
}

} // namespace

MyLuaModbusItem::MyLuaModbusItem()
    : m_scriptInErrorStr(QStringLiteral("Script never run"))
    , m_scriptOutErrorStr(QStringLiteral("Script never run"))
{
}

MyLuaModbusItem& MyLuaModbusItem::operator=(const MyLuaModbusItem* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyLuaModbusItem::addZvLuaConstants(const QHash<int, QString>& constants)
{
    for (auto it = constants.constBegin(); it != constants.constEnd(); ++it)
        m_zvLuaConstants.insert(it.key(), it.value());
}

bool MyLuaModbusItem::setModbusRegisterValue(const MyModbusRegItem::EnumModbusRegType& type, quint16 address,
                                             quint16 value, const MyModbusRegItem::ModBusError& error)
{
    return m_modbusZvItem.setRegisterValue(type, address, value, error);
}

bool MyLuaModbusItem::setModbusRegisterValue(const MyModbusRegStatus& status)
{
    return m_modbusZvItem.setRegisterValue(status);
}

bool MyLuaModbusItem::isValid() const
{
    const bool noRegisters = m_modbusZvItem.getModbusRegsConst().isEmpty();
    if (m_scriptInMandatory || !m_scriptIn.isEmpty()) {
        if (m_scriptIn.isEmpty() || noRegisters)
            return false;
    }
    if (m_scriptOutMandatory && m_scriptOut.isEmpty())
        return false;
    if (!m_scriptOut.isEmpty())
        return !noRegisters;
    return true;
}

bool MyLuaModbusItem::operator==(const MyLuaModbusItem& other) const
{
    return m_scriptIn == other.m_scriptIn && m_scriptOut == other.m_scriptOut
           && m_zvLuaConstants == other.m_zvLuaConstants && m_modbusZvItem == other.m_modbusZvItem
           && m_scriptInError == other.m_scriptInError && m_scriptInErrorStr == other.m_scriptInErrorStr
           && m_scriptOutError == other.m_scriptOutError && m_scriptOutErrorStr == other.m_scriptOutErrorStr;
}

bool MyLuaModbusItem::operator==(const MyLuaModbusItem* other) const
{
    return other && *this == *other;
}

QString MyLuaModbusItem::getRegisterName(const MyZvEnum::EnumThirdPartySensorRegisterType& type)
{
    if (!isUsableKind(type))
        return QString();
    return QString::fromLatin1(RegisterKinds[type].luaName);
}

QString MyLuaModbusItem::getRegisterDescription(const MyZvEnum::EnumThirdPartySensorRegisterType& type)
{
    if (!isUsableKind(type))
        return QString();
    if (type == MyZvEnum::RegisterAll || type == MyZvEnum::RegisterAllButTxOnChange)
        return QString::fromLatin1(AllRegistersDescription);
    return tr(RegisterKinds[type].description);
}

int MyLuaModbusItem::getRegisterArgsCount(const MyZvEnum::EnumThirdPartySensorRegisterType& type)
{
    if (type == MyZvEnum::RegisterUnknown)
        return 0;
    if (!isKnownKind(type)) {
        warnUnknownKind(type);
        return 0;
    }
    return RegisterKinds[type].argsCount;
}

bool MyLuaModbusItem::needsTxOnChange(const MyZvEnum::EnumThirdPartySensorRegisterType& type)
{
    if (type == MyZvEnum::RegisterUnknown)
        return false;
    if (!isKnownKind(type)) {
        warnUnknownKind(type);
        return false;
    }
    return RegisterKinds[type].txOnChange;
}

QMap<int, QString> MyLuaModbusItem::getZvRegAndConstLuaList(const MyZvEnum::EnumThirdPartySensorRegisterType& type)
{
    QMap<int, QString> constants;
    switch (type) {
    case MyZvEnum::RegisterTempMode:
        // The same numbers as MyZvEnum::ModeRegulation.
        constants.insert(-1, QStringLiteral("ZV_ERROR"));
        constants.insert(MyZvEnum::ModeOff, QStringLiteral("ZV_OFF"));
        constants.insert(MyZvEnum::ModeHeat, QStringLiteral("ZV_HEAT"));
        constants.insert(MyZvEnum::ModeCool, QStringLiteral("ZV_COOL"));
        constants.insert(MyZvEnum::ModeAutoHvac, QStringLiteral("ZV_AUTO"));
        constants.insert(MyZvEnum::ModeDry, QStringLiteral("ZV_DRY"));
        constants.insert(MyZvEnum::ModeFan, QStringLiteral("ZV_FAN"));
        break;
    case MyZvEnum::RegisterError:
        constants.insert(-1, QStringLiteral("ZV_ERROR"));
        constants.insert(0, QStringLiteral("ZV_LVLNORMAL"));
        constants.insert(1, QStringLiteral("ZV_LVLWARNING"));
        constants.insert(2, QStringLiteral("ZV_LVLCRITICAL"));
        break;
    case MyZvEnum::RegisterFanSpeed:
        constants.insert(-1, QStringLiteral("ZV_ERROR"));
        constants.insert(0, QStringLiteral("ZV_OFF"));
        constants.insert(254, QStringLiteral("ZV_AUTO"));
        break;
    case MyZvEnum::RegisterVanesPosition:
        constants.insert(-1, QStringLiteral("ZV_ERROR"));
        constants.insert(252, QStringLiteral("ZV_AUTOPOS"));
        constants.insert(253, QStringLiteral("ZV_FROZENPOS"));
        constants.insert(254, QStringLiteral("ZV_SWING"));
        break;
    case MyZvEnum::RegisterRelayState:
        constants.insert(-1, QStringLiteral("ZV_ERROR"));
        constants.insert(0, QStringLiteral("ZV_OFF"));
        constants.insert(1, QStringLiteral("ZV_ON"));
        break;
    case MyZvEnum::RegisterPercentInput:
        constants.insert(-1, QStringLiteral("ZV_ERROR"));
        constants.insert(0, QStringLiteral("ZV_OFF"));
        constants.insert(100, QStringLiteral("ZV_ON"));
        break;
    default:
        if (type != MyZvEnum::RegisterUnknown && !isKnownKind(type))
            warnUnknownKind(type);
        break;
    }
    return constants;
}

MyLuaModbusItem::LuaScriptError MyLuaModbusItem::validateLuaScriptError(quint8 value, bool* ok)
{
    const bool valid = value <= LuaScriptErrorNoScript;
    if (ok)
        *ok = valid;
    if (!valid) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myluamodbusitem Bad ScriptError") << "Bad ScriptError" << uint(value);
        return LuaScriptErrorUnknown;
    }
    return LuaScriptError(value);
}

QString MyLuaModbusItem::stringize(const LuaScriptError& error)
{
    switch (error) {
    case LuaScriptErrorUnknown:
        return QStringLiteral("Unknown state");
    case LuaScriptErrorNone:
        return QStringLiteral("No error");
    case LuaScriptErrorInvalid:
        return QStringLiteral("Invalid script");
    case LuaScriptErrorBadReturn:
        return QStringLiteral("Unexpected returned values");
    case LuaScriptErrorNoScript:
        return QStringLiteral("No script set");
    }
    return QString::number(uint(error));
}

void MyLuaModbusItem::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyLuaModbusItem>();
    MyMetaType::registerAs<LuaScriptError>("MyLuaModbusItem::LuaScriptError");
}

QDataStream& operator<<(QDataStream& out, const MyLuaModbusItem& item)
{
    out << LuaItemVersion << item.getModbusZvItemConst();
    MyStreamTools::writeUtf8Text(out, item.getScriptIn());
    MyStreamTools::writeUtf8Text(out, item.getScriptOut());
    const QMap<int, QString>& constants = item.getZvLuaConstants();
    out << quint32(constants.size());
    for (auto it = constants.constBegin(); it != constants.constEnd(); ++it) {
        out << qint32(it.key());
        MyStreamTools::writeUtf8Text(out, it.value());
    }
    out << qint8(item.getScriptInMandatory() ? 1 : 0) << qint8(item.getScriptOutMandatory() ? 1 : 0)
        << qint8(item.getScriptInError()) << qint8(item.getScriptOutError());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyLuaModbusItem& item)
{
    quint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {1, 2});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myluamodbusitem Unable to extract version for")
            << "Unable to extract version for MyLuaModbusItem::operator>>()" << in.status();
        return in;
    }
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myluamodbusitem version of MyLuaModbusItem not handled")
            << "!! version of MyLuaModbusItem not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    // Everything is read into locals and applied only once the whole record is in.
    MyModbusZvItem zvItem;
    in >> zvItem;
    if (in.status() != QDataStream::Ok) {
        warnRead("setModbusZvItem", in);
        return in;
    }

    QString scriptIn;
    if (!MyStreamTools::readUtf8Text(in, scriptIn)) {
        warnRead("setScriptIn", in);
        return in;
    }
    QString scriptOut;
    if (!MyStreamTools::readUtf8Text(in, scriptOut)) {
        warnRead("setScriptOut", in);
        return in;
    }

    quint32 count = 0;
    in >> count;
    if (in.status() == QDataStream::Ok && qint64(count) * MinConstantSize > MyStreamTools::bytesLeft(in))
        MyStreamTools::fail(in, QDataStream::ReadPastEnd);
    if (in.status() != QDataStream::Ok) {
        warnRead("setZvLuaConstants", in);
        return in;
    }
    QMap<int, QString> constants;
    for (quint32 i = 0; i < count; ++i) {
        qint32 value = 0;
        in >> value;
        QString name;
        if (in.status() != QDataStream::Ok || !MyStreamTools::readUtf8Text(in, name)) {
            warnRead("setZvLuaConstants", in);
            return in;
        }
        // The names become "local" declarations in front of the scripts.
        if (!Utils::isLuaIdentifier(name)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myluamodbusitem Lua constant dropped from MyLuaModbusItem")
                << "Lua constant dropped from MyLuaModbusItem, its name is not a Lua identifier:" << name;
            continue;
        }
        constants.insert(value, name);
    }

    qint8 inMandatory = 0;
    qint8 outMandatory = 0;
    in >> inMandatory >> outMandatory;
    if (in.status() != QDataStream::Ok) {
        warnRead("setLuaMandat", in);
        return in;
    }

    if (version == 2) {
        // The states are live values: stored, but never applied from a file.
        qint8 inError = 0;
        qint8 outError = 0;
        in >> inError >> outError;
        if (in.status() != QDataStream::Ok) {
            warnRead("setLuaMandat", in);
            return in;
        }
    }

    item.setModbusZvItem(zvItem);
    item.setScriptIn(scriptIn);
    item.setScriptOut(scriptOut);
    item.setZvLuaConstants(constants);
    item.setScriptInMandatory(inMandatory != 0);
    item.setScriptOutMandatory(outMandatory != 0);
    return in;
}
