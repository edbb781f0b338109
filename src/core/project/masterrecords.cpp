/*
 * Converts between program values and the packed bytes of master table records: clock times,
 * sunrise and sunset offsets, timer modes, conditions, camera URLs and infrared data. Each
 * function works on the record or byte it is given and shares no state with the others. The clock,
 * offset and timer helpers come as writers and readers that must agree on the bit layout, so a
 * change to one needs the same change in its partner.
 */
#include "core/project/masterrecords.h"

#include "core/project/qobxtools.h"

#include <QByteArray>
#include <QHostAddress>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace MyObxFileTables56 {

const char* tablesNames(const ZvTable56& table)
{
    // The spellings, with their mixed spacing and case, are the section names themselves, so
    // tidying one changes the name of that section.
    switch (table) {
    case TableModules: return "Modules";
    case TableInputs: return "Inputs";
    case TableLink: return "Link";
    case TableCondition: return "Condition";
    case TableHorloge: return "Horloge";
    case TableParametre8: return "Parametre 8";
    case TableMyHouse: return "MyHouse";
    case TableMemo: return "Memo";
    case TableMemoList: return "Memo List";
    case TableAmbiance: return "Ambiance";
    case TableLinkTemperature: return "LinkTemperature";
    case TableParametre16: return "Parametre 16";
    case TableParametreGlobal: return "Parametre Global";
    case TablePlage: return "Plage";
    case TableListePlage: return "ListePlage";
    case TableAmbianceList: return "AmbianceList";
    case TableVariable: return "Variable";
    case TableParametre32: return "Parametre 32";
    case TableVariableSysteme: return "Variable systeme";
    case TableTextesIO: return "TextesIO";
    case TableTextes: return "Textes";
    case TableAmbianceGroup: return "AmbianceGroup";
    case TableAmbianceAct: return "AmbianceAct";
    case TableContact: return "Contact";
    case TableParametre127: return "Parametre 127";
    case TableGsmIo: return "GSM IO";
    case TableScreen: return "Screen";
    case TableScreenDetail: return "ScreenDetail";
    case TablePeriodic: return "Periodic";
    case TableStation: return "Station";
    case TableStationList: return "StationList";
    case TableStationGroup: return "StationGroup";
    case TableCodeIr: return "Code IR";
    case TableJustList: return "Just List";
    case TableDepend: return "Depend";
    case TableZone: return "Zone";
    case TableZoneList: return "Zone List";
    case TableParametre48: return "Parametre 48";
    case TablePictList: return "Pict List";
    case TablePictures: return "Pictures";
    case TableFunctions: return "Functions";
    case TableParamDmxIo: return "Param DmxIO";
    case TableParamLinkDmx: return "Param Link Dmx";
    case TablePictLib: return "Pict Lib";
    case TableXolm02Screen: return "XOLM02 Screen";
    case TableXolm02ScreenDetail: return "XOLM02 ScreenDetail";
    case TableParametre256: return "Parametre 256";
    case TableParamTolm: return "Param TOLM";
    case TableParamGlobalTolm: return "Param global TOLM";
    case TableParamDimmer: return "ParamDimmer";
    case TableCameraList: return "Camera List";
    case TableParamDyn: return "Param Dyn";
    case TableQtData: return "QtData";
    case TableIrData: return "Ir Data";
    case TableVersionFichier: return "Version Fichier";
    case TableSoftVersion: return "SoftVersion";
    }
    return "";
}

void setClockTime(THorlogeV4& record, quint32 timeMs)
{
    // 45296000 ms gives 12, 34 and 56; the milliseconds are dropped. Hours do not wrap at
    // midnight, so 86400000 gives hour 24.
    record.hour = quint8(timeMs / 3600000u);
    record.minute = quint8((timeMs % 3600000u) / 60000u);
    record.second = quint8((timeMs / 1000u) % 60u);
}

qint32 clockTimeMs(const THorlogeV4& record)
{
    // The signed casts turn an hour byte of 0xFF into -1, which alone gives -3600000. Even with
    // 127 in all three bytes the product fits in 32 bits.
    return (qint8(record.hour) * 3600 + qint8(record.minute) * 60 + qint8(record.second)) * 1000;
}

void setAstroOffset(THorlogeV4& record, quint16 offset, bool anticipate)
{
    record.astroOffsetLow = quint8(offset & 0xFF);
    // Offset 300 is 0x012C: the low byte gets 0x2C and this one 0x01, or 0x81 with anticipate.
    // Masking with 0x7F keeps a large offset from setting the flag bit.
    record.astroOffsetHigh = quint8((offset >> 8) & 0x7F);
    if (anticipate)
        record.astroOffsetHigh |= 0x80;
}

quint16 astroOffset(const THorlogeV4& record)
{
    return quint16(((record.astroOffsetHigh & 0x7F) << 8) | record.astroOffsetLow);
}

bool astroAnticipate(const THorlogeV4& record)
{
    return (record.astroOffsetHigh & 0x80) != 0;
}

quint8 linkTimerModeByte(quint8 mode, bool inverted)
{
    // Bit 1 of mode is cleared first, so that inverted alone decides it: mode 0x05 gives 0x05 when
    // inverted and 0x07 when not.
    return quint8((mode & ~LinkTimerNotInverted) | (inverted ? 0 : LinkTimerNotInverted));
}

quint8 linkTimerMode(quint8 timerModeByte)
{
    return quint8(timerModeByte & ~LinkTimerNotInverted);
}

bool linkTimerInverted(quint8 timerModeByte)
{
    // The bit has negative sense, so a zeroed byte reads as an inverted timer.
    return (timerModeByte & LinkTimerNotInverted) == 0;
}

bool rewriteVariableCondition(TConditionV2& record, quint8 variableType)
{
    // The record does not carry the variable's type, so the caller has to supply it.
    const bool onVariable = record.inTable == TableVariable || record.inTable == TableVariableSysteme;
    if (!onVariable || variableType != 1 || (record.action != 1 && record.action != 2))
        return false;
    // The value must be taken from action before action is overwritten. A second call changes
    // nothing, because action 11 no longer passes the test above.
    record.values[1] = record.action == 1 ? 1 : 0;
    record.action = 11;
    return true;
}

void setCameraUrl(SCameraV2& record, const QUrl& url, const QTextCodec* codec)
{
    // This decides the port alone; the other fields are filled from whatever parts the URL has.
    const bool usable = url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty();
    quint16 port = 80;
    // QUrl::port() returns -1 when the URL names no port; the scheme's default port is not filled
    // in.
    if (usable)
        port = url.port() < 0 ? 0xFFFF : quint16(url.port());
    record.port = qToLittleEndian(port);
    const QHostAddress host(url.host());
    // A host given by name does not parse as an address and is stored as 0; no name lookup takes
    // place.
    const quint32 ipv4 = host.protocol() == QAbstractSocket::IPv4Protocol ? host.toIPv4Address() : 0;
    record.ipv4 = qToLittleEndian(ipv4);
    // Clearing the whole fields first keeps bytes of an earlier, longer text from remaining behind
    // a shorter one.
    std::memset(record.path, 0, sizeof(record.path));
    std::memset(record.user, 0, sizeof(record.user));
    std::memset(record.password, 0, sizeof(record.password));
    std::memset(record.scheme, 0, sizeof(record.scheme));
    QString path = url.path();
    if (url.hasQuery())
        path += QLatin1Char('?') + url.query();
    QObxTools::setTextFromQstring(path, record.path, int(sizeof(record.path)), codec);
    QObxTools::setTextFromQstring(url.userName(), record.user, int(sizeof(record.user)), codec);
    QObxTools::setTextFromQstring(url.password(), record.password, int(sizeof(record.password)), codec);
    QObxTools::setTextFromQstring(url.scheme(), record.scheme, int(sizeof(record.scheme)), codec);
}

void setIrCodeData(SIRDataV1& record, const QByteArray& data, int lengthInWords)
{
    std::memset(record.data, 0, sizeof(record.data));
    // A negative count is treated as 0, and widening to 64 bits before doubling keeps a huge word
    // count from overflowing.
    const qint64 wanted = qint64(qMax(lengthInWords, 0)) * 2;
    // The smallest limit wins: 300 words ask for 600 bytes, and with 1000 bytes of data the
    // field's 512 are copied. If data is shorter than asked, the remainder stays zero.
    const int count = int(std::min<qint64>({wanted, qint64(data.size()), qint64(sizeof(record.data))}));
    if (count > 0)
        std::memcpy(record.data, data.constData(), size_t(count));
}

} // namespace MyObxFileTables56
