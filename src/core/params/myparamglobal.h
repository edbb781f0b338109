#pragma once

#include "core/foundation/myzvenum.h"
#include "core/params/mydyndnsitem.h"
#include "core/params/myntpinfo.h"

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QLocale>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QTimeZone>

struct sCity;

// The settings of the installation as a whole, one per project: location,
// temperatures, time and zone, code page and language of the master tables,
// dynamic DNS, the project's identifiers, cloud consent, multi-master, and the
// counter from which the project draws unique serials for the objects that do
// not sit on a module (links, user variables, zones, cloud notifications).
class MyParamGlobal
{
public:
    static constexpr quint16 DefaultCodePage = 1252;
    static constexpr qint8 CloudNotAnswered = -1;

    // A fresh UID, the system's time zone, and the type registered.
    MyParamGlobal();
    MyParamGlobal(const MyParamGlobal& other) = default;

    // Like construction, but the NTP settings' own zone ("Europe/Brussels"),
    // both UIDs empty and the serial counter back to 0.
    void clear();

    // The installation's city as a row number of the city table (QSun).
    quint32 getCityId() const { return m_cityId; }
    void setCityId(const quint32& cityId) { m_cityId = cityId; }
    // The city table's row at the city id; the empty record (valid false)
    // when the id is not a row number.
    sCity getCity() const;
    bool getRightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool rightToLeft) { m_rightToLeft = rightToLeft; }
    bool getFairshowMode() const { return m_fairshowMode; }
    void setFairshowMode(bool fairshow) { m_fairshowMode = fairshow; }
    // Shows the debug user interface; never stored, compared or assigned.
    bool getDebugUiMode() const { return m_debugUiMode; }
    void setDebugUiMode(bool debugUi) { m_debugUiMode = debugUi; }
    bool getDstAuto() const { return m_dstAuto; }
    void setDstAuto(bool dstAuto) { m_dstAuto = dstAuto; }
    bool getMultiMaster() const { return m_multiMaster; }
    void setMultiMaster(bool multiMaster) { m_multiMaster = multiMaster; }
    // 1 allowed, 0 refused, -1 (0xFF) not yet answered.
    qint8 getCloudAllowed() const { return m_cloudAllowed; }
    void setCloudAllowed(qint8 allowed) { m_cloudAllowed = allowed; }

    // Degrees Celsius, stored as given.
    double getDefautIncStep() const { return m_defaultIncStep; }
    void setDefautIncStep(double step) { m_defaultIncStep = step; }
    double getTempAbsenceHeat() const { return m_tempAbsenceHeat; }
    double getTempAbsenceCool() const { return m_tempAbsenceCool; }
    double getTempFrost() const { return m_tempFrost; }
    void setTempAbsenceHeat(const double& temperature) { m_tempAbsenceHeat = temperature; }
    void setTempAbsenceCool(const double& temperature) { m_tempAbsenceCool = temperature; }
    void setTempFrost(const double& temperature) { m_tempFrost = temperature; }
    // The byte pairs of the legacy table: whole + tenths / 10 (tenths unbounded).
    void setTempAbsenceHeat(quint8 whole, quint8 tenths);
    void setTempAbsenceCool(quint8 whole, quint8 tenths);
    void setTempFrost(quint8 whole, quint8 tenths);

    MyNtpInfo getNtpInfo() const { return m_ntpInfo; }
    // A zone id of the wrong shape (an empty one included) becomes
    // "Europe/Brussels"; a well-formed id this computer's zone database lacks
    // is kept, as a newer database may know it.
    void setNtpInfo(const MyNtpInfo& info);
    // Whether the last setNtpInfo replaced a zone id of the wrong shape (a
    // damaged one; an empty id is none): a reader tells it. Not copied by
    // assignment.
    bool isZoneIdReplaced() const { return m_zoneIdReplaced; }
    // Invalid when the zone id is not a known IANA id.
    QTimeZone getTimeZone() const;

    // A stored number beyond the framework's languages reads as AnyLanguage
    // and is kept: getLanguageCode gives it, and setting the language it reads
    // as keeps it.
    QLocale::Language getLanguage() const { return m_language; }
    void setLanguage(const QLocale::Language& language);
    qint32 getLanguageCode() const { return m_languageCode; }
    void setLanguageCode(qint32 code);

    MyDynDnsItem getDynDnsItem() const { return m_dynDns; }
    void setDynDnsItem(const MyDynDnsItem& item) { m_dynDns = item; }

    // Windows code page of the master tables' texts; only 1250 to 1257 are
    // kept, anything else gives 1252.
    quint16 getCharsetRaw() const { return m_codePage; }
    void setCharsetFromRaw(quint16 codePage);
    // "Windows-" and the number: the codec name of the master tables.
    QString getCharset() const;

    QByteArray getUIDArray() const { return m_uid; }
    void setUIDArray(const QByteArray& uid) { m_uid = uid; }
    QByteArray getOriginalUIDArray() const { return m_originalUid; }
    void setOriginalUIDArray(const QByteArray& uid) { m_originalUid = uid; }

    // One more than the last serial handed out; the first is 1.
    quint32 getNextUniqueSerial() { return ++m_lastUniqueSerial; }
    quint32 getLastUniqueSerial() const { return m_lastUniqueSerial; }
    // Raises the counter to a serial already in use (an object read with its
    // serial), so no new object takes it again; never lowers it.
    void reserveUniqueSerial(quint32 serialInUse);
    // Takes back the serial last handed out when its object was never made,
    // so a refused object leaves no gap; any other serial changes nothing.
    void releaseUniqueSerial(quint32 serial);

    bool operator==(const MyParamGlobal& other) const;
    bool operator!=(const MyParamGlobal& other) const { return !(*this == other); }
    bool operator==(const MyParamGlobal* other) const;
    bool operator!=(const MyParamGlobal* other) const { return !(*this == other); }
    // Copies every setting but the debug UI mode. The serial counter is never
    // lowered: it becomes the higher of the two.
    MyParamGlobal& operator=(const MyParamGlobal& other);
    MyParamGlobal& operator=(const MyParamGlobal* other);

    static const char* metatypeName() { return "MyParamGlobal"; }
    static void registerMetaType();

    // A version-5 UUID text with braces, named from the time and system random bits.
    static QByteArray createUuid();
    // The record a default one becomes once the stream is read into it (the
    // stream as operator>> leaves it); the defaults a whole record replaces
    // (a fresh UID, the system's zone) are made only when it does not.
    static MyParamGlobal fromStream(QDataStream& in);
    // Master language numbers 1 to 26 against the framework's languages; 0 for
    // a language the masters do not know, English for a number they do not have.
    static MyZvEnum::Zv2Languages localeToZv2Language(const QLocale::Language& language);
    static QLocale::Language zv2LanguageToLocale(const MyZvEnum::Zv2Languages& language);
    // Whole degrees (truncated, as a byte) and tenths, as the master tables hold them.
    static void setDoubleToInt(double value, quint8& whole, quint8& tenths);

private:
    // Every default but the UIDs and the zone of the NTP settings, for a
    // record about to be read.
    struct Unfilled
    {
    };
    explicit MyParamGlobal(Unfilled);

    bool m_rightToLeft = false;
    bool m_fairshowMode = false;
    bool m_debugUiMode = false;
    bool m_dstAuto = true;
    bool m_multiMaster = false;
    bool m_zoneIdReplaced = false;
    qint8 m_cloudAllowed = CloudNotAnswered;
    quint16 m_codePage = DefaultCodePage;
    quint32 m_cityId = 0;
    MyNtpInfo m_ntpInfo;
    QLocale::Language m_language = QLocale::English;
    qint32 m_languageCode = QLocale::English;
    double m_defaultIncStep = 0.5;
    double m_tempAbsenceHeat = 12.0;
    double m_tempAbsenceCool = 30.0;
    double m_tempFrost = 5.0;
    MyDynDnsItem m_dynDns;
    QByteArray m_uid;
    QByteArray m_originalUid;
    quint32 m_lastUniqueSerial = 0;
};

QDataStream& operator<<(QDataStream& out, const MyParamGlobal& param);
// Versions 1 to 11, read into locals and applied only when the whole record
// was read; an unknown version marks the stream corrupt.
QDataStream& operator>>(QDataStream& in, MyParamGlobal& param);
QDataStream& operator<<(QDataStream& out, const QList<MyParamGlobal>& list);
QDataStream& operator>>(QDataStream& in, QList<MyParamGlobal>& list);
QDebug operator<<(QDebug debug, const MyParamGlobal& param);

Q_DECLARE_METATYPE(MyParamGlobal)
Q_DECLARE_METATYPE(MyParamGlobal*)
Q_DECLARE_METATYPE(const MyParamGlobal*)
Q_DECLARE_METATYPE(QSharedPointer<MyParamGlobal>)
