#include "gui/trees/treedisplayutils.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myzvioobject.h"
#include "core/io/qbaseio.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/qhorlobj.h"
#include "core/status/myclockstatus.h"

#include <QDate>
#include <QDebug>
#include <QLocale>
#include <QStringList>
#include <QTime>
#include <QVersionNumber>

#include <initializer_list>
#include <utility>

namespace TreeDisplayUtilsTables {

using IconRow = std::pair<int, const char*>;

QHash<int, QString> iconTable(std::initializer_list<IconRow> rows)
{
    QHash<int, QString> table;
    table.reserve(int(rows.size()));
    for (const IconRow& row : rows)
        table.insert(row.first, QString::fromLatin1(row.second));
    return table;
}

const QHash<int, QString>& ioTypeIcons()
{
    static const QHash<int, QString> table = iconTable({
        {0, ":/Icons/InterroAway"},        {1, ":/Icons/TorBipOff"},          {2, ":/Icons/Quma04IcoOff"},
        {3, ":/Icons/DimIco000"},          {4, ":/Icons/TextInIco"},          {5, ":/Icons/TextOutIco"},
        {6, ":/Icons/NepoIcoOff"},         {7, ":/Icons/NepobtIcoDown"},      {8, ":/Icons/T1Ico"},
        {9, ":/Icons/IrIcoOff"},           {10, ":/Icons/XsoliIcoOff"},       {11, ":/Icons/InterroAway"},
        {13, ":/Icons/FanOff"},            {14, ":/Icons/Xtiro"},             {15, ":/Icons/Miro1Off"},
        {16, ":/Icons/VarIcoOff"},         {17, ":/Icons/VarIcoOn"},          {18, ":/Icons/AmpliIcoOff"},
        {19, ":/Icons/Fyro"},              {20, ":/Icons/JalenOutOff"},       {21, ":/Icons/In10VIco"},
        {23, ":/Icons/Out10VIco000"},      {24, ":/Icons/MonoElecIco"},       {25, ":/Icons/DmxOffIco"},
        {26, ":/Icons/PulseIco"},          {27, ":/Icons/PulseIco"},          {29, ":/Icons/DaliIco"},
        {31, ":/Icons/XolmVidOutput"},     {34, ":/Icons/MovIcoOff"},         {36, ":/Icons/XperoLux"},
        {37, ":/Icons/XperoHum"},          {38, ":/Icons/XperoPre"},          {39, ":/Icons/Xpero02Co2"},
        {40, ":/Icons/Xjerv02AccessOff"},  {41, ":/Icons/Xsiro01"},           {42, ":/Icons/Xbvok01Dim000"},
        {44, ":/Icons/SceneIco"},          {45, ":/Icons/HorlIco"},           {46, ":/Icons/RgbwOutOnIco"},
        {49, ":/Icons/Xolm05GestureIco"},  {51, ":/Icons/Xhavi0xIco"},        {52, ":/Icons/TorMonTempoOff"},
        {53, ":/Icons/Quma04IcoOff"},      {54, ":/Icons/RtdDeflecteurIco"},  {55, ":/Icons/SettingsVertIco"},
        {56, ":/Icons/InPercentIco"},      {57, ":/Icons/InAnalogIco"},       {60, ":/Icons/Polu2LedOff"},
        {61, ":/Icons/NotifIco"},          {62, ":/PrgIcons/EarthTangoIco"},  {63, ":/PrgIcons/Rj45BasicIco"},
        {64, ":/PrgIcons/RamIco"},         {65, ":/PrgIcons/SdCard"},         {66, ":/PrgIcons/CpuIco"},
        {67, ":/PrgIcons/BusScanIco"},
    });
    return table;
}

// Every module type but the push-buttons (2 to 5), whose look depends on their
// family, the touch push-buttons (100) and XVOKEN (38), which go by variant.
const QHash<int, QString>& moduleTypeIcons()
{
    static const QHash<int, QString> table = iconTable({
        {0, ":/Icons/DefaultIco"},          {1, ":/Icons/Quma08Off"},           {6, ":/Icons/TorBipOff"},
        {7, ":/Icons/NepoIcoUp"},           {8, ":/Icons/WikaIcoOff"},          {9, ":/Icons/DimIco000"},
        {10, ":/Icons/T1Ico"},              {11, ":/Icons/T2Ico"},              {12, ":/Icons/Neka02Ico"},
        {13, ":/Icons/IrIcoOff"},           {14, ":/Icons/XsoliIcoOff"},        {15, ":/Icons/Quma04IcoOff"},
        {17, ":/Icons/Olm01Ico"},           {19, ":/Icons/ModemOffIco"},        {20, ":/Icons/GsmIn"},
        {21, ":/Icons/Nib01Ico"},           {22, ":/Icons/RSBusIco"},           {23, ":/Icons/FanOff"},
        {24, ":/Icons/MovIcoOff"},          {25, ":/Icons/SomfyIco"},           {27, ":/Icons/DcfIco"},
        {28, ":/Icons/Linq02Ico"},          {30, ":/Icons/NepobtIcoUp"},        {31, ":/Icons/In10VIco"},
        {33, ":/Icons/Neka03Ico"},          {34, ":/Icons/WikavIcoUp"},         {35, ":/Icons/AmpliIcoOn"},
        {36, ":/Icons/Out10VIco000"},       {37, ":/Icons/Fyro"},               {39, ":/Icons/XhumoOff"},
        {40, ":/Icons/TorMonOff"},          {41, ":/Icons/JalenTemp"},          {42, ":/Icons/Polu2ButOff"},
        {43, ":/Icons/Aku02Ico"},           {44, ":/Icons/Aku03Ico"},           {45, ":/Icons/Aku04Ico"},
        {46, ":/Icons/MonoElecIco"},        {47, ":/Icons/TriElecAIco"},        {49, ":/Icons/Aku07Ico"},
        {50, ":/Icons/XOLM0xInputIco"},     {52, ":/Icons/DmxModuleIco"},       {53, ":/Icons/ModBusIco"},
        {55, ":/Icons/XOLM0xInputIco"},     {58, ":/Icons/Xtiro"},              {59, ":/Icons/Xhavi0xIco"},
        {60, ":/Icons/Polu4ButOff"},        {61, ":/Icons/PulseIco"},           {62, ":/Icons/Xtiro"},
        {63, ":/Icons/DaliIco"},            {65, ":/Icons/Miro1Off"},           {66, ":/Icons/Miro2Off"},
        {67, ":/Icons/Miro4Off"},           {69, ":/Icons/Polu6ButOff"},        {70, ":/Icons/Quma20IcoOff"},
        {71, ":/Icons/RtdModuleIco"},       {72, ":/Icons/Upok01IcoOn"},        {73, ":/Icons/Xsiro01"},
        {74, ":/Icons/DmxModuleIco"},       {75, ":/Icons/Xlune01"},            {76, ":/Icons/Xkema01InOff"},
        {77, ":/Icons/Xkema02InOff"},       {78, ":/Icons/Xkema04InOff"},       {79, ":/Icons/Xkema06InOff"},
        {81, ":/Icons/Xbvok01Dim000"},      {82, ":/Icons/Xjerv02"},            {83, ":/Icons/Xjerv03"},
        {84, ":/Icons/Xjerv04"},            {85, ":/Icons/XOLM0xInputIco"},     {86, ":/Icons/Xpero01"},
        {87, ":/Icons/Xpero02"},            {88, ":/Icons/XpasoLux"},           {90, ":/Icons/DaliIco"},
        {92, ":/Icons/RgbwModuleOnIco"},    {93, ":/Icons/Upok01IcoOn"},        {94, ":/Icons/Xhavi0xIco"},
        {95, ":/Icons/Xhavi0xIco"},         {97, ":/Icons/ModBus3Ico"},         {101, ":/Icons/XpasoLux"},
        {102, ":/Icons/Ridevodaza01"},      {103, ":/Icons/Xjerv03"},           {104, ":/Icons/MonoElecIco"},
        {106, ":/Icons/TorMonOff"},         {241, ":/Icons/InterfaceModbusIco"}, {242, ":/Icons/InterfaceModBusIco"},
        {243, ":/Icons/CoolMaster"},        {244, ":/Icons/PieceIco"},          {245, ":/Icons/Xtiro"},
        {246, ":/Icons/TempSensorTitleIco"}, {247, ":/Icons/ZoneIco"},          {248, ":/Icons/HorlIco"},
        {251, ":/Icons/SceneIco"},          {252, ":/Icons/MemoOffIco"},        {253, ":/Icons/VarSysIco"},
        {254, ":/Icons/VarIcoOff"},
    });
    return table;
}

// Backlit push-buttons: one row per key count (types 2 to 5), one column per
// family (XKLAU, XKLOD, XOSPE, XVAKO, XLERA, XJUNA); null has no icon.
constexpr const char* PushButtonIcons[4][6] = {
    {":/Icons/B1IcoOff", ":/Icons/B1IcoOff", ":/Icons/B1IcoOff", ":/Icons/Eco1IcoOff", nullptr, nullptr},
    {":/Icons/B2IcoOff", ":/Icons/B2IcoOff", ":/Icons/B2IcoOff", ":/Icons/Eco2IcoOff", nullptr, nullptr},
    {":/Icons/B4IcoOff", ":/Icons/B4IcoOff", ":/Icons/B4IcoOff", ":/Icons/Eco4IcoOff", ":/Icons/Xlera04IcoOff",
     ":/Icons/B4IcoOff"},
    {":/Icons/B6IcoOff", ":/Icons/B6IcoOff", ":/Icons/B6IcoOff", nullptr, ":/Icons/Xlera06IcoOff", nullptr},
};

QString pushButtonIcon(quint32 type, unsigned char variant)
{
    const quint32 family = QBaseModuleDefs::xkep0xGetFamily(QVersionNumber(variant));
    if (family > 5)
        return QString();
    const char* path = PushButtonIcons[type - QBaseModuleDefs::XKEP01][family];
    return path ? QString::fromLatin1(path) : QString();
}

QString touchPushButtonIcon(unsigned char variant)
{
    switch (QBaseModuleDefs::xpolut0xGetFace(QVersionNumber(variant, 0, 0))) {
    case QBaseModuleDefs::FACES_02:
        return QStringLiteral(":/Icons/Polut2ButOff");
    case QBaseModuleDefs::FACES_04:
        return QStringLiteral(":/Icons/Polut4ButOff");
    case QBaseModuleDefs::FACES_06:
        return QStringLiteral(":/Icons/Polut6ButOff");
    default:
        return QString();
    }
}

// Day names of the system locale: the dates from Sunday 5 July 2015 on, one per
// mask bit.
QString weekDayString(unsigned char mask, const QString& format)
{
    const unsigned char days = mask & QHorlObj::WeekDayAllDays;
    QString text;
    if (days == 0 || days == QHorlObj::WeekDayAllDays)
        text = TreeDisplayUtils::tr("Everyday");
    else if (days == 0x3E)
        text = TreeDisplayUtils::tr("Weekdays");
    else if (days == 0x41)
        text = TreeDisplayUtils::tr("Weekend");
    else {
        const QLocale locale = QLocale::system();
        const QDate firstSunday(2015, 7, 5);
        QStringList names;
        for (int bit = 0; bit < 7; ++bit) {
            if (days & (1 << bit))
                names.append(locale.toString(firstSunday.addDays(bit), format));
        }
        text = names.join(QLatin1Char(' '));
    }
    return QStringLiteral(" [%1]").arg(text);
}

// Module types whose outputs a group of each type gathers; a memo type
// without an entry has no rule. RGBW controllers (92) gather dimmers or one
// RGBW output by their operating mode, so they are matched apart.
const QHash<int, QList<quint32>>& memoModuleRules()
{
    static const QHash<int, QList<quint32>> rules = {
        {QMemoObj::MemoShutter, {7, 30, 34, 82}},
        {QMemoObj::MemoDimmer, {9, 36, 82}},
        {QMemoObj::MemoSound, {35}},
        {QMemoObj::MemoXhumo, {39}},
        {QMemoObj::MemoDmx, {52, 74}},
        {QMemoObj::MemoVideo, {55, 85}},
        {QMemoObj::MemoColorLed, {42, 60, 65, 66, 67, 68, 69}},
        {QMemoObj::MemoFan, {23}},
        {QMemoObj::MemoDali, {63}},
        {QMemoObj::MemoXbvok, {90}},
        {QMemoObj::MemoRgbw, {}},
    };
    return rules;
}

bool moduleMatchesMemoType(const QBaseModule& module, QMemoObj::EnumMemoType type)
{
    if (module.getModuleType() == QBaseModuleDefs::XKROMA01) {
        const auto* controller = dynamic_cast<const MyXkroma01Module*>(&module);
        if (!controller)
            return false;
        return (type == QMemoObj::MemoDimmer && controller->getCurrentMode() == MyXkroma01Module::Classic4Channel)
               || (type == QMemoObj::MemoRgbw && controller->getCurrentMode() == MyXkroma01Module::RgbwOutput);
    }
    return memoModuleRules().value(type).contains(quint32(module.getModuleType()));
}

} // namespace TreeDisplayUtilsTables

QString TreeDisplayUtils::getIconName(const QBaseIoDefs::TypeIo& type)
{
    return TreeDisplayUtilsTables::ioTypeIcons().value(type);
}

QString TreeDisplayUtils::getIconName(const QBaseModuleDefs::ModuleType& type, const unsigned char& variant)
{
    switch (type) {
    case QBaseModuleDefs::XKEP01:
    case QBaseModuleDefs::XKEP02:
    case QBaseModuleDefs::XKEP04:
    case QBaseModuleDefs::XKEP06:
        return TreeDisplayUtilsTables::pushButtonIcon(type, variant);
    case QBaseModuleDefs::XPOLUT0X:
        return TreeDisplayUtilsTables::touchPushButtonIcon(variant);
    case QBaseModuleDefs::XVOKEN01:
        return (variant & 1) ? QStringLiteral(":/Icons/VokenTemp") : QStringLiteral(":/Icons/VokenIcoOff");
    default:
        return type > 255 ? QString() : TreeDisplayUtilsTables::moduleTypeIcons().value(int(type));
    }
}

QString TreeDisplayUtils::getDaliIconPath(const MyZvEnum::DaliType& type)
{
    if (type >= 0 && type <= 8)
        return QStringLiteral(":/PrgIcons/DaliDt%1Ico").arg(int(type));
    return QStringLiteral(":/PrgIcons/DaliUnknownIco");
}

QString TreeDisplayUtils::getClockIconPathFromType(MyZvEnum::ClockType type)
{
    switch (type) {
    case MyZvEnum::ClockSunrise:
        return QStringLiteral(":/Icons/SunRiseIco");
    case MyZvEnum::ClockSunset:
        return QStringLiteral(":/Icons/SunSetIco");
    case MyZvEnum::ClockStartup:
        return QStringLiteral(":/Icons/StartupHorlIco");
    default:
        return QStringLiteral(":/Icons/HorlIco");
    }
}

QString TreeDisplayUtils::getWeekDayShortString(unsigned char mask)
{
    return TreeDisplayUtilsTables::weekDayString(mask, QStringLiteral("ddd"));
}

QString TreeDisplayUtils::getWeekDayLongString(unsigned char mask)
{
    return TreeDisplayUtilsTables::weekDayString(mask, QStringLiteral("dddd"));
}

QString TreeDisplayUtils::getNodeName(const QHorlObj* clock, bool live)
{
    if (!clock)
        return QString();
    const MyZvEnum::ClockType type = clock->getType();
    const bool astronomical = type == MyZvEnum::ClockSunrise || type == MyZvEnum::ClockSunset;
    // Sunrise and sunset times are computed, so their stored status is always the one to show.
    const MyClockStatus status = (live || astronomical) ? clock->getClockStatus() : clock->getClockStatusFromConfig();
    const QString timeText = QTime(0, 0).addMSecs(int(status.getTime())).toString(QStringLiteral("HH:mm:ss"));

    QString text;
    if (type == MyZvEnum::ClockStartup) {
        text = QStringLiteral("%1 [%2]").arg(clock->getName(), tr("Startup"));
    } else if (astronomical) {
        QString offsetText;
        if (status.getOffset() != 0) {
            const QTime offset = QTime(0, 0).addSecs(status.getOffset());
            offsetText = tr(" %1%2h%3")
                             .arg(status.getAnticipate() ? QStringLiteral("-") : QStringLiteral("+"),
                                  offset.toString(QStringLiteral("HH")), offset.toString(QStringLiteral("mm")));
        }
        const QString word = type == MyZvEnum::ClockSunrise ? tr("Sunrise") : tr("Sunset");
        // With the installation's zone unknown here the clock holds no time:
        // saying so, not 00:00:00.
        const auto* astro = dynamic_cast<const MyHorlAstroObj*>(clock);
        const QString when = astro && !astro->isZoneKnown() ? tr("unknown zone") : timeText;
        text = QStringLiteral("%1 [%2 %3%4]%5")
                   .arg(clock->getName(), word, when, offsetText, getWeekDayShortString(status.getWeekDayMask()));
    } else {
        text = QStringLiteral("%1 [%2]%3").arg(clock->getName(), timeText,
                                                getWeekDayShortString(status.getWeekDayMask()));
    }
    if (clock->isSystem())
        text += QStringLiteral(" [%1]").arg(tr("System"));
    if (live)
        text += QStringLiteral(" [%1]").arg(status.getEnable() ? tr("Enabled") : tr("Disabled"));
    return text;
}

QString TreeDisplayUtils::getNodeName(const MyZvIoObject& object, bool live)
{
    const QBaseIoDefs::TypeIo type = object.getZvIoObjType();
    if (type == QBaseIoDefs::TypeHorlObj) {
        if (const auto* clock = dynamic_cast<const QHorlObj*>(&object))
            return getNodeName(clock, live);
    } else if (const auto* io = dynamic_cast<const QBaseIo*>(&object)) {
        return io->getNameWithAddress(false, false, false);
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "treedisplayutils Unable to cast IO type")
        << "Unable to cast IO type" << int(type) << "to its object";
    return QString::number(object.getExtendedAddr(), 16);
}

bool TreeDisplayUtils::canCreateMemo(QMemoObj::EnumMemoType type, const QHash<unsigned int, QBaseModule*>& modules)
{
    if (modules.isEmpty())
        return false;
    if (!TreeDisplayUtilsTables::memoModuleRules().contains(type)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "treedisplayutils EnumMemoType not handled")
            << "EnumMemoType not handled" << int(type);
        return false;
    }
    for (const QBaseModule* module : modules) {
        if (module && TreeDisplayUtilsTables::moduleMatchesMemoType(*module, type))
            return true;
    }
    return false;
}
