/*
 * Turns touch-screen layouts and installation settings into fixed-size record bytes and back.
 * Encoders fill a zeroed struct, convert its multi-byte numbers to little-endian and hand it to
 * tolmRecordBytes. Decoders start with tolmRecordFrom, which refuses any other size; the
 * touch-screen ones then also check the content. Texts pass through QObxTools with the caller's
 * codec, or the default one when it is null. No state is kept between calls.
 */
#include "core/project/mytolmrecord.h"

#include "core/params/mydyndnsitem.h"
#include "core/params/myparamglobal.h"
#include "core/params/qparamxolm.h"
#include "core/project/qobxtools.h"

#include <QHostAddress>
#include <QtEndian>

#include <cstring>

namespace MyTolmRecord {

namespace {

template<typename Record>
QByteArray tolmRecordBytes(const Record& record)
{
    // The array gets its own copy of the whole struct, padding included, so Record must be
    // trivially copyable and its numbers already little-endian.
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(Record)));
}

// Copies a record of exactly the struct's size; false for any other size.
template<typename Record>
bool tolmRecordFrom(const QByteArray& bytes, Record& record)
{
    if (bytes.size() != int(sizeof(Record)))
        return false;
    // Copying instead of casting the pointer makes the alignment of the array's data irrelevant.
    std::memcpy(&record, bytes.constData(), sizeof(Record));
    return true;
}

const QTextCodec* tolmCodecOr(const QTextCodec* codec)
{
    return codec ? codec : QObxTools::defaultCodec();
}

} // namespace

LayoutOffsets defaultLayoutOffsets()
{
    // The values follow the declaration order of the struct, so reordering its fields would
    // silently swap the offsets.
    return LayoutOffsets{1, 1, 2};
}

bool usesDefaultLayout(const LayoutOffsets& offsets)
{
    // Only display is examined: {0, 7, 9} counts as the default whatever its page offsets, {2, 1,
    // 2} does not.
    return offsets.display < 2;
}

QByteArray encodeTolmParam(const QParamXolm& param, const LayoutOffsets& offsets)
{
    // Zero-initialising gives every byte not set below a fixed value.
    MyObxFileTables56::STOLM_ParamV3 r{};
    r.used = 1;
    r.screenTable = MyObxFileTables56::TableXolm02Screen;
    r.tempPageTable = MyObxFileTables56::TableXolm02ScreenDetail;
    r.clockPageTable = MyObxFileTables56::TableXolm02ScreenDetail;
    r.dhcp = param.getUseDhcp() ? 1 : 0;
    r.displayOffset = qToLittleEndian(offsets.display);
    r.tempPageOffset = qToLittleEndian(offsets.tempPage);
    r.clockPageOffset = qToLittleEndian(offsets.clockPage);
    const QHostAddress host = param.getHostAdress();
    // Anything but an IPv4 address, a null one included, is stored as 0. toIPv4Address gives host
    // byte order, hence the conversion that follows.
    const quint32 ipv4 = host.protocol() == QAbstractSocket::IPv4Protocol ? host.toIPv4Address() : 0;
    r.ipv4 = qToLittleEndian(ipv4);
    // The value is capped first, then padded so that the memcpy finds four bytes to read: code 42
    // becomes "0042".
    const QByteArray code =
        QByteArray::number(qMin<quint16>(param.getAccessCode(), QParamXolm::AccessCodeMax)).rightJustified(4, '0');
    std::memcpy(r.accessCode, code.constData(), 4);
    r.speakerVolume = param.getSpeakerVolume();
    r.marker201 = 0x2A;
    return tolmRecordBytes(r);
}

bool decodeTolmParam(const QByteArray& record, QParamXolm& param, LayoutOffsets& offsets)
{
    MyObxFileTables56::STOLM_ParamV3 r;
    if (!tolmRecordFrom(record, r))
        return false;
    // qstrnlen stops at the end of the field, so a code without a NUL is not read past it.
    const int codeLength = int(qstrnlen(r.accessCode, sizeof(r.accessCode)));
    if (codeLength < 1 || codeLength > 4)
        return false;
    quint16 code = 0;
    for (int i = 0; i < codeLength; ++i) {
        const char digit = r.accessCode[i];
        if (digit < '0' || digit > '9')
            return false;
        // With at most four digits the result cannot exceed 9999 and fits quint16; "0042" runs
        // through 0, 0, 4 and 42.
        code = quint16(code * 10 + (digit - '0'));
    }
    const quint32 ipv4 = qFromLittleEndian(r.ipv4);
    // Starting from a copy of param keeps the settings that this record does not carry.
    QParamXolm read(param);
    read.setUseDhcp(r.dhcp != 0);
    // With DHCP on, a stored 0 becomes the IPv4 address zero, which is not a null QHostAddress.
    read.setHostAdress(r.dhcp == 0 && ipv4 == 0 ? QHostAddress() : QHostAddress(ipv4));
    read.setAccesCode(code);
    read.setSpeakerVolume(r.speakerVolume);
    param = read;
    offsets = LayoutOffsets{qFromLittleEndian(r.displayOffset), qFromLittleEndian(r.tempPageOffset),
                            qFromLittleEndian(r.clockPageOffset)};
    return true;
}

QString displayScreenName(const QString& moduleName)
{
    return QStringLiteral("Display ") + moduleName;
}

QString defaultDisplayScreenName()
{
    // The trailing space is part of the name, so text compared with it must keep it.
    return QStringLiteral("Default display ");
}

QByteArray encodeScreen(const ScreenValues& values, const QTextCodec* codec)
{
    MyObxFileTables56::STOLM_Screen r{};
    r.used = 1;
    r.detailTable = MyObxFileTables56::TableXolm02ScreenDetail;
    r.firstDetail = qToLittleEndian(values.firstDetail);
    r.detailCount = qToLittleEndian(values.detailCount);
    r.parent = qToLittleEndian(values.parent);
    r.picture = qToLittleEndian(values.picture);
    // The name is cut to whole characters that fit in one byte less than the field, leaving room
    // for the terminating zero.
    QObxTools::setTextFromQstring(values.name, r.name, int(sizeof(r.name)), tolmCodecOr(codec));
    return tolmRecordBytes(r);
}

bool decodeScreen(const QByteArray& record, ScreenValues& values, const QTextCodec* codec)
{
    MyObxFileTables56::STOLM_Screen r;
    if (!tolmRecordFrom(record, r))
        return false;
    // Table 0 is accepted too, so a zeroed record decodes to a screen without details; the used
    // byte is not consulted.
    if (r.detailTable != MyObxFileTables56::TableXolm02ScreenDetail && r.detailTable != 0)
        return false;
    ScreenValues read;
    read.name = QObxTools::getQStringFromText(r.name, int(sizeof(r.name)), tolmCodecOr(codec));
    read.picture = qFromLittleEndian(r.picture);
    read.parent = qFromLittleEndian(r.parent);
    read.firstDetail = qFromLittleEndian(r.firstDetail);
    read.detailCount = qFromLittleEndian(r.detailCount);
    values = read;
    return true;
}

bool isScreenDetailTable(quint8 table)
{
    // Both directions rely on this list: a table added here becomes writable by encodeScreenDetail
    // and readable by decodeScreenDetail at once.
    switch (table) {
    case MyObxFileTables56::TableInputs:
    case MyObxFileTables56::TableHorloge:
    case MyObxFileTables56::TableMemo:
    case MyObxFileTables56::TableAmbiance:
    case MyObxFileTables56::TableVariable:
    case MyObxFileTables56::TableVariableSysteme:
    case MyObxFileTables56::TableZone:
    case MyObxFileTables56::TableXolm02Screen:
        return true;
    default:
        return false;
    }
}

QByteArray encodeScreenDetail(const ScreenDetailValues& values)
{
    // The empty array is the only sign of refusal, so callers have to test for it before storing
    // the record.
    if (!isScreenDetailTable(values.objectTable))
        return QByteArray();
    MyObxFileTables56::STOLM_ScreenData r{};
    r.used = 1;
    r.objectTable = values.objectTable;
    r.objectOffset = qToLittleEndian(values.objectOffset);
    r.next = qToLittleEndian(values.next);
    return tolmRecordBytes(r);
}

bool decodeScreenDetail(const QByteArray& record, ScreenDetailValues& values)
{
    MyObxFileTables56::STOLM_ScreenData r;
    // The size check must come first: r is uninitialised until tolmRecordFrom succeeds.
    if (!tolmRecordFrom(record, r) || !isScreenDetailTable(r.objectTable))
        return false;
    values = ScreenDetailValues{r.objectTable, qFromLittleEndian(r.objectOffset), qFromLittleEndian(r.next)};
    return true;
}

bool decodeParamGlobal(const QByteArray& record, MyParamGlobal& param, const QTextCodec* codec)
{
    MyObxFileTables56::SParamGlobalV10 r;
    if (!tolmRecordFrom(record, r))
        return false;
    // The texts below use this codec, not the code page held in the same record, which is only
    // passed on to read.
    const QTextCodec* textCodec = tolmCodecOr(codec);
    MyParamGlobal read(param);
    read.setCityId(r.cityId);
    read.setLanguage(MyParamGlobal::zv2LanguageToLocale(MyZvEnum::Zv2Languages(r.language)));
    read.setRightToLeft(r.rightToLeft != 0);
    // The stored flag has the opposite sense: 0 means automatic.
    read.setDstAuto(r.dstManual == 0);
    // Dividing by 10.0 keeps the fraction: whole 1 and tenths 5 give 1.5.
    read.setDefautIncStep(r.incWhole + r.incTenths / 10.0);
    read.setFairshowMode(r.fairshow != 0);
    read.setCharsetFromRaw(qFromLittleEndian(r.codePage));
    // dynDns is a local copy, so its new texts reach read only through setDynDnsItem.
    MyDynDnsItem dynDns = read.getDynDnsItem();
    dynDns.setUserName(QObxTools::getQStringFromText(r.dynDnsUser, int(sizeof(r.dynDnsUser)), textCodec));
    dynDns.setPassword(QObxTools::getQStringFromText(r.dynDnsPassword, int(sizeof(r.dynDnsPassword)), textCodec));
    dynDns.setAlias(QObxTools::getQStringFromText(r.dynDnsAlias, int(sizeof(r.dynDnsAlias)), textCodec));
    read.setDynDnsItem(dynDns);
    // Both bytes of each temperature go to the setters as stored, without conversion here.
    read.setTempAbsenceHeat(r.absenceHeat[0], r.absenceHeat[1]);
    read.setTempAbsenceCool(r.absenceCool[0], r.absenceCool[1]);
    read.setTempFrost(r.frost[0], r.frost[1]);
    param = read;
    return true;
}

} // namespace MyTolmRecord
