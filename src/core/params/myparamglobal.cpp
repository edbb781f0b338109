#include "core/params/myparamglobal.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qsun.h"
#include "core/params/myrecordlists.h"
#include "core/status/mystatusrecord.h"

#include <QRandomGenerator>
#include <QUuid>

#include <limits>

namespace {

constexpr qint32 GlobalVersion = 11;
// First version with a 32-bit city id, then the first of each later field.
constexpr qint32 GlobalVersionCity32 = 5;
constexpr qint32 GlobalVersionNtpRecord = 3;
constexpr qint32 GlobalVersionLanguage = 2;
constexpr qint32 GlobalVersionDynDns = 4;
constexpr qint32 GlobalVersionUid = 6;
constexpr qint32 GlobalVersionCloud = 7;
constexpr qint32 GlobalVersionOriginalUid = 8;
constexpr qint32 GlobalVersionModuleList = 9;
constexpr qint32 GlobalVersionMultiMaster = 10;
constexpr qint32 GlobalVersionLastSerial = 11;
// The three texts of versions 1 to 3 that nothing uses any more.
constexpr int LegacyTextCountMyParamGlobal = 3;
// An entry of the old (module type, value) list.
constexpr qint64 ModulePairSizeMyParamGlobal = 1 + 4;
// Version and the shortest prefix (byte city id, three flags, four floats).
constexpr qint64 MinRecordSizeMyParamGlobal = 4 + 1 + 3 + 4 * 4;
// Temperatures that differ by no more than this are the same.
constexpr double TemperatureToleranceMyParamGlobal = double(0.1f);
constexpr quint16 FirstCodePage = 1250;
constexpr quint16 LastCodePage = 1257;

struct LanguagePairMyParamGlobal {
    MyZvEnum::Zv2Languages zv2;
    QLocale::Language locale;
};

constexpr LanguagePairMyParamGlobal LanguagesMyParamGlobal[] = {
    {MyZvEnum::LangFrench, QLocale::French},         {MyZvEnum::LangDutch, QLocale::Dutch},
    {MyZvEnum::LangItalian, QLocale::Italian},       {MyZvEnum::LangSpanish, QLocale::Spanish},
    {MyZvEnum::LangCatalan, QLocale::Catalan},       {MyZvEnum::LangPortuguese, QLocale::Portuguese},
    {MyZvEnum::LangSwedish, QLocale::Swedish},       {MyZvEnum::LangGreek, QLocale::Greek},
    {MyZvEnum::LangHebrew, QLocale::Hebrew},         {MyZvEnum::LangCroatian, QLocale::Croatian},
    {MyZvEnum::LangEstonian, QLocale::Estonian},     {MyZvEnum::LangHungarian, QLocale::Hungarian},
    {MyZvEnum::LangSlovenian, QLocale::Slovenian},   {MyZvEnum::LangUkrainian, QLocale::Ukrainian},
    {MyZvEnum::LangRussian, QLocale::Russian},       {MyZvEnum::LangGerman, QLocale::German},
    {MyZvEnum::LangSlovak, QLocale::Slovak},         {MyZvEnum::LangCzech, QLocale::Czech},
    {MyZvEnum::LangTurkish, QLocale::Turkish},       {MyZvEnum::LangLithuanian, QLocale::Lithuanian},
    {MyZvEnum::LangRomanian, QLocale::Romanian},     {MyZvEnum::LangPolish, QLocale::Polish},
    {MyZvEnum::LangKazakh, QLocale::Kazakh},         {MyZvEnum::LangMacedonian, QLocale::Macedonian},
    {MyZvEnum::LangLatvian, QLocale::Latvian},       {MyZvEnum::LangArabic, QLocale::Arabic},
};

// What one stored version carries, read before anything is applied.
struct StoredGlobalMyParamGlobal {
    quint32 cityId = 0;
    qint8 rightToLeft = 0;
    qint8 fairshow = 0;
    qint8 dstAuto = 0;
    float step = 0;
    float absenceHeat = 0;
    float absenceCool = 0;
    float frost = 0;
    MyNtpInfo ntp;
    qint16 codePage = 0;
    qint32 language = 0;
    MyDynDnsItem dynDns;
    QByteArray uid;
    qint8 cloud = 0;
    QByteArray originalUid;
    qint8 multiMaster = 0;
    qint32 lastSerial = 0;
};

bool skipLegacyTextsMyParamGlobal(QDataStream& in)
{
    QString ignored;
    for (int i = 0; i < LegacyTextCountMyParamGlobal; ++i) {
        if (!MyStreamTools::readQStringField(in, ignored, "former installation text"))
            return false;
    }
    return true;
}

// The old per-module list is read past and dropped. A module type this
// program does not know is reported; the entries keep their fixed size, so
// reading goes on.
bool skipModuleListMyParamGlobal(QDataStream& in, qint32 version)
{
    quint32 count = 0;
    if (!MyStreamTools::readCount(in, count, ModulePairSizeMyParamGlobal))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        quint8 type = 0;
        qint32 value = 0;
        in >> type >> value;
        if (in.status() != QDataStream::Ok)
            return false;
        QBaseModuleDefs::ModuleType checked = QBaseModuleDefs::NO_MODULE_TYPE;
        if (!QBaseModuleDefs::validateModuleType(type, checked)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparamglobal Unable to validate").noquote()
                << QStringLiteral("Unable to validate QBaseModuleDefs::ModuleType in MyParamGlobal v%1").arg(version);
        }
    }
    return true;
}

bool readStoredGlobalMyParamGlobal(QDataStream& in, qint32 version, StoredGlobalMyParamGlobal& stored)
{
    if (version < GlobalVersionCity32) {
        quint8 city = 0;
        in >> city;
        stored.cityId = city;
    } else {
        qint32 city = 0;
        in >> city;
        stored.cityId = quint32(city);
    }
    // Single precision: a double written by the writer is read and narrowed.
    in >> stored.rightToLeft >> stored.fairshow >> stored.dstAuto >> stored.step >> stored.absenceHeat
        >> stored.absenceCool >> stored.frost;
    if (in.status() != QDataStream::Ok)
        return false;

    if (version < GlobalVersionNtpRecord) {
        QByteArray zoneId;
        in >> zoneId;
        if (in.status() != QDataStream::Ok || !skipLegacyTextsMyParamGlobal(in))
            return false;
        stored.ntp.setTimeZone(zoneId);
        in >> stored.codePage;
        if (version >= GlobalVersionLanguage)
            in >> stored.language;
    } else {
        // A damaged zone id costs the zone alone: setNtpInfo replaces it.
        MyNtpInfo::readInstallationRecord(in, stored.ntp);
        if (in.status() != QDataStream::Ok)
            return false;
        if (version < GlobalVersionDynDns && !skipLegacyTextsMyParamGlobal(in))
            return false;
        in >> stored.codePage >> stored.language;
        if (version >= GlobalVersionDynDns)
            in >> stored.dynDns;
    }
    if (version >= GlobalVersionUid)
        in >> stored.uid;
    if (version >= GlobalVersionCloud)
        in >> stored.cloud;
    if (version >= GlobalVersionOriginalUid)
        in >> stored.originalUid;
    if (in.status() != QDataStream::Ok)
        return false;
    if (version >= GlobalVersionModuleList && !skipModuleListMyParamGlobal(in, version))
        return false;
    if (version >= GlobalVersionMultiMaster)
        in >> stored.multiMaster;
    if (version >= GlobalVersionLastSerial)
        in >> stored.lastSerial;
    return in.status() == QDataStream::Ok;
}

void applyStoredGlobalMyParamGlobal(MyParamGlobal& param, qint32 version, const StoredGlobalMyParamGlobal& stored)
{
    param.setCityId(stored.cityId);
    param.setRightToLeft(stored.rightToLeft != 0);
    param.setFairshowMode(stored.fairshow != 0);
    param.setDstAuto(stored.dstAuto != 0);
    param.setDefautIncStep(double(stored.step));
    param.setTempAbsenceHeat(double(stored.absenceHeat));
    param.setTempAbsenceCool(double(stored.absenceCool));
    param.setTempFrost(double(stored.frost));
    param.setNtpInfo(stored.ntp);
    param.setCharsetFromRaw(quint16(stored.codePage));
    if (version >= GlobalVersionLanguage)
        param.setLanguageCode(stored.language);
    if (version >= GlobalVersionDynDns)
        param.setDynDnsItem(stored.dynDns);
    if (version >= GlobalVersionUid)
        param.setUIDArray(stored.uid);
    if (version >= GlobalVersionCloud)
        param.setCloudAllowed(stored.cloud);
    if (version >= GlobalVersionOriginalUid)
        param.setOriginalUIDArray(stored.originalUid);
    else if (version >= GlobalVersionUid)
        param.setOriginalUIDArray(stored.uid);
    if (version >= GlobalVersionMultiMaster)
        param.setMultiMaster(stored.multiMaster != 0);
    // The stored counter is kept, so objects made after loading never take a
    // serial that objects of the project already hold.
    if (version >= GlobalVersionLastSerial)
        param.reserveUniqueSerial(quint32(stored.lastSerial));
}

// The record's stored version read and applied: the version applied, 0 when
// nothing was.
qint32 readMyParamGlobal(QDataStream& in, MyParamGlobal& param)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, GlobalVersion},
                                           "MyParamGlobal"))
        return 0;
    StoredGlobalMyParamGlobal stored;
    if (!readStoredGlobalMyParamGlobal(in, version, stored)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparamglobal Unable to deserialize").noquote()
            << QStringLiteral("Unable to deserialize MyParamGlobal v%1").arg(version);
        return 0;
    }
    applyStoredGlobalMyParamGlobal(param, version, stored);
    return version;
}

} // namespace

MyParamGlobal::MyParamGlobal()
{
    m_ntpInfo.setTimeZone(MyDateTime::systemTimeZoneId());
    m_dynDns.clear();
    m_uid = createUuid();
    m_originalUid = m_uid;
    registerMetaType();
}

MyParamGlobal::MyParamGlobal(Unfilled)
{
    m_dynDns.clear();
    registerMetaType();
}

MyParamGlobal MyParamGlobal::fromStream(QDataStream& in)
{
    MyParamGlobal param {Unfilled()};
    const qint32 applied = readMyParamGlobal(in, param);
    if (applied == 0)
        return MyParamGlobal();
    // Every version applied sets the NTP settings whole; the UIDs came with
    // version 6.
    if (applied < GlobalVersionUid) {
        param.m_uid = createUuid();
        param.m_originalUid = param.m_uid;
    }
    return param;
}

void MyParamGlobal::clear()
{
    m_rightToLeft = false;
    m_fairshowMode = false;
    m_debugUiMode = false;
    m_dstAuto = true;
    m_multiMaster = false;
    m_cloudAllowed = CloudNotAnswered;
    m_codePage = DefaultCodePage;
    m_cityId = 0;
    m_ntpInfo.clear();
    m_language = QLocale::English;
    m_languageCode = QLocale::English;
    m_defaultIncStep = 0.5;
    m_tempAbsenceHeat = 12.0;
    m_tempAbsenceCool = 30.0;
    m_tempFrost = 5.0;
    m_dynDns.clear();
    m_uid.clear();
    m_originalUid.clear();
    m_lastUniqueSerial = 0;
}

void MyParamGlobal::setTempAbsenceHeat(quint8 whole, quint8 tenths)
{
    m_tempAbsenceHeat = whole + tenths / 10.0;
}

void MyParamGlobal::setTempAbsenceCool(quint8 whole, quint8 tenths)
{
    m_tempAbsenceCool = whole + tenths / 10.0;
}

void MyParamGlobal::setTempFrost(quint8 whole, quint8 tenths)
{
    m_tempFrost = whole + tenths / 10.0;
}

void MyParamGlobal::setLanguage(const QLocale::Language& language)
{
    // What a window shows an unknown language as keeps its number.
    if (language == m_language)
        return;
    m_language = language;
    m_languageCode = qint32(language);
}

void MyParamGlobal::setLanguageCode(qint32 code)
{
    // A number beyond the framework's languages names none of them: the
    // framework must never be handed it.
    m_language = code >= 0 && code <= int(QLocale::LastLanguage) ? QLocale::Language(code) : QLocale::AnyLanguage;
    m_languageCode = code;
}

void MyParamGlobal::setNtpInfo(const MyNtpInfo& info)
{
    m_ntpInfo = info;
    // The framework reads an empty id as the system's zone; it names none. A
    // well-formed id this computer's zone database lacks (a zone named after
    // it was built) is kept: the project and its masters may know it.
    const QByteArray zoneId = m_ntpInfo.getTimeZone();
    m_zoneIdReplaced = false;
    if (MyDateTime::isWellFormedZoneId(zoneId))
        return;
    m_zoneIdReplaced = !zoneId.isEmpty();
    m_ntpInfo.setTimeZone(MyNtpInfo::DefaultTimeZone);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myparamglobal Invalid TZ ID")
        << "Invalid TZ ID" << info << "Default to" << m_ntpInfo.getTimeZone();
}

sCity MyParamGlobal::getCity() const
{
    const QSun sun{QString(), QTimeZone()};
    return m_cityId <= quint32(std::numeric_limits<int>::max()) ? sun.getCity(int(m_cityId)) : sCity();
}

QTimeZone MyParamGlobal::getTimeZone() const
{
    return MyDateTime::timeZone(m_ntpInfo.getTimeZone());
}

void MyParamGlobal::setCharsetFromRaw(quint16 codePage)
{
    m_codePage = (codePage >= FirstCodePage && codePage <= LastCodePage) ? codePage : DefaultCodePage;
}

QString MyParamGlobal::getCharset() const
{
    return QStringLiteral("Windows-%1").arg(m_codePage);
}

void MyParamGlobal::reserveUniqueSerial(quint32 serialInUse)
{
    m_lastUniqueSerial = qMax(m_lastUniqueSerial, serialInUse);
}

void MyParamGlobal::releaseUniqueSerial(quint32 serial)
{
    if (serial != 0 && serial == m_lastUniqueSerial)
        --m_lastUniqueSerial;
}

bool MyParamGlobal::operator==(const MyParamGlobal& other) const
{
    const auto near = [](double a, double b) {
        return MyStatusRecord::fuzzyEqual(a, b, TemperatureToleranceMyParamGlobal);
    };
    return m_cityId == other.m_cityId && m_rightToLeft == other.m_rightToLeft
        && m_fairshowMode == other.m_fairshowMode && m_dstAuto == other.m_dstAuto
        && near(m_defaultIncStep, other.m_defaultIncStep) && near(m_tempAbsenceHeat, other.m_tempAbsenceHeat)
        && near(m_tempAbsenceCool, other.m_tempAbsenceCool) && near(m_tempFrost, other.m_tempFrost)
        && m_ntpInfo == other.m_ntpInfo && m_language == other.m_language
        && m_languageCode == other.m_languageCode && m_dynDns == other.m_dynDns
        && getCharset() == other.getCharset() && m_codePage == other.m_codePage && m_uid == other.m_uid
        && m_cloudAllowed == other.m_cloudAllowed;
}

bool MyParamGlobal::operator==(const MyParamGlobal* other) const
{
    return other && *this == *other;
}

MyParamGlobal& MyParamGlobal::operator=(const MyParamGlobal& other)
{
    if (&other == this)
        return *this;
    m_cityId = other.m_cityId;
    m_rightToLeft = other.m_rightToLeft;
    m_fairshowMode = other.m_fairshowMode;
    m_dstAuto = other.m_dstAuto;
    m_ntpInfo = other.m_ntpInfo;
    m_language = other.m_language;
    m_languageCode = other.m_languageCode;
    m_tempAbsenceHeat = other.m_tempAbsenceHeat;
    m_tempAbsenceCool = other.m_tempAbsenceCool;
    m_tempFrost = other.m_tempFrost;
    m_defaultIncStep = other.m_defaultIncStep;
    m_dynDns = other.m_dynDns;
    m_codePage = other.m_codePage;
    m_uid = other.m_uid;
    m_originalUid = other.m_originalUid;
    m_cloudAllowed = other.m_cloudAllowed;
    m_multiMaster = other.m_multiMaster;
    // A loaded record installed over the project's keeps the higher counter.
    reserveUniqueSerial(other.m_lastUniqueSerial);
    return *this;
}

MyParamGlobal& MyParamGlobal::operator=(const MyParamGlobal* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyParamGlobal::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyParamGlobal>();
}

QByteArray MyParamGlobal::createUuid()
{
    QByteArray name = QByteArray::number(MyDateTime::currentDateTimeUtc().toMSecsSinceEpoch(), 16);
    // 128 bits of the system's random source, so no two projects share a UID.
    for (int i = 0; i < 4; ++i)
        name += QByteArray::number(QRandomGenerator::system()->generate(), 16);
    return QUuid::createUuidV5(QUuid(), name).toByteArray();
}

MyZvEnum::Zv2Languages MyParamGlobal::localeToZv2Language(const QLocale::Language& language)
{
    for (const LanguagePairMyParamGlobal& pair : LanguagesMyParamGlobal) {
        if (pair.locale == language)
            return pair.zv2;
    }
    return MyZvEnum::LangEnglish;
}

QLocale::Language MyParamGlobal::zv2LanguageToLocale(const MyZvEnum::Zv2Languages& language)
{
    for (const LanguagePairMyParamGlobal& pair : LanguagesMyParamGlobal) {
        if (pair.zv2 == language)
            return pair.locale;
    }
    return QLocale::English;
}

void MyParamGlobal::setDoubleToInt(double value, quint8& whole, quint8& tenths)
{
    whole = quint8(qint64(value));
    tenths = quint8(quint16(qint64(value * 10)) % 10);
}

QDataStream& operator<<(QDataStream& out, const MyParamGlobal& param)
{
    out << GlobalVersion << qint32(param.getCityId()) << qint8(param.getRightToLeft())
        << qint8(param.getFairshowMode()) << qint8(param.getDstAuto()) << param.getDefautIncStep()
        << param.getTempAbsenceHeat() << param.getTempAbsenceCool() << param.getTempFrost() << param.getNtpInfo()
        << qint16(param.getCharsetRaw()) << param.getLanguageCode() << param.getDynDnsItem()
        << param.getUIDArray() << param.getCloudAllowed() << param.getOriginalUIDArray()
        // The old per-module list, always empty.
        << qint32(0) << qint8(param.getMultiMaster()) << qint32(param.getLastUniqueSerial());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyParamGlobal& param)
{
    readMyParamGlobal(in, param);
    return in;
}

QDataStream& operator<<(QDataStream& out, const QList<MyParamGlobal>& list)
{
    MyRecordLists::write(out, list);
    return out;
}

QDataStream& operator>>(QDataStream& in, QList<MyParamGlobal>& list)
{
    MyRecordLists::read(in, list, MinRecordSizeMyParamGlobal);
    return in;
}

QDebug operator<<(QDebug debug, const MyParamGlobal& param)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MyParamGlobal(city: " << param.getCityId() << ", rtl: " << param.getRightToLeft()
                    << ", fairshow: " << param.getFairshowMode() << ", DST auto: " << param.getDstAuto()
                    << ", step: " << param.getDefautIncStep() << ", absence heat: " << param.getTempAbsenceHeat()
                    << ", absence cool: " << param.getTempAbsenceCool() << ", frost: " << param.getTempFrost()
                    << ", NTP: " << param.getNtpInfo() << ", code page: " << param.getCharsetRaw()
                    << ", language: " << int(param.getLanguage()) << ", DynDNS: (" << param.getDynDnsItem()
                    << "), UID: " << param.getUIDArray().constData()
                    << ", original UID: " << param.getOriginalUIDArray().constData()
                    << ", cloud: " << param.getCloudAllowed() << ", multi-master: " << param.getMultiMaster()
                    << ", last serial: " << param.getLastUniqueSerial() << ')';
    return debug;
}
