#include "core/status/mystatusdata.h"

#include "core/doorstation/mydoorbirditem.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/foundation/myzvenum.h"
#include "core/io/myrgbwio.h"
#include "core/io/qtempio.h"
#include "core/params/mycardaccessitem.h"
#include "core/status/mybvokiostatus.h"
#include "core/status/myclockstatus.h"
#include "core/status/mycloudstatus.h"
#include "core/status/mycpustatus.h"
#include "core/status/mydimiostatus.h"
#include "core/status/mydmxchanneldata.h"
#include "core/status/myeleciostatus.h"
#include "core/status/myemmcstoragestatus.h"
#include "core/status/myeventlogitem.h"
#include "core/status/myluascriptstatus.h"
#include "core/status/mymemstatus.h"
#include "core/status/mymodbusregstatus.h"
#include "core/status/myosupdatestatus.h"
#include "core/status/mypowersupplyiostatus.h"
#include "core/status/mysoundiostatus.h"
#include "core/status/mytempiostatus.h"
#include "core/status/mytoriostatus.h"
#include "core/status/mywindiostatus.h"
#include "core/status/myxhumocomboiostatus.h"
#include "core/status/myxseluiostatus.h"
#include "core/status/myzvbusgwstatus.h"
#include "core/tempprofiles/mytempprofileitem.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QIODevice>
#include <QMetaType>
#include <QTime>
#include <QtEndian>

namespace {

constexpr qint32 kCurrentVersion = 3;

// Smallest pair on the wire: index (4), variant type id (4), null flag (1).
constexpr qint64 kMinPairSize = 9;
// Variant head: type id (4), null flag (1), then for a user type its name.
constexpr int kVariantHeadSize = 5;
constexpr int kUserNameOffset = kVariantHeadSize + 4;
// Registered type names are short; a longer one is damage.
constexpr quint32 kMaxTypeNameSize = 256;

quint32 peekUInt32(const QByteArray& bytes, int offset, QDataStream::ByteOrder order)
{
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData() + offset);
    return order == QDataStream::BigEndian ? qFromBigEndian<quint32>(p)
                                           : qFromLittleEndian<quint32>(p);
}

// The built-in variant types a status value can take: flags, numbers, texts,
// dates. Every other built-in type is refused before the framework reads it:
// its containers reserve memory from a count nobody checked, and its GUI types
// need a GUI application to exist.
bool isPlainValueType(quint32 typeId)
{
    switch (typeId) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::SChar:
    case QMetaType::Nullptr:
        return true;
    default:
        return false;
    }
}

bool fail(QDataStream& in, QDataStream::Status status)
{
    in.setStatus(status);
    return false;
}

// The records a push may carry, each registered with its list form. One table
// serves the registration and the reader's allow-list.
struct CarriedRecord
{
    const char* (*name)();
    void (*registerType)();
};

template <typename T>
const char* carriedName()
{
    return T::metatypeName();
}

template <typename T>
void registerCarried()
{
    T::registerMetaType();
}

template <typename T>
constexpr CarriedRecord carried()
{
    return {&carriedName<T>, &registerCarried<T>};
}

// In the masters' order of registration.
constexpr CarriedRecord kCarriedRecords[] = {
    carried<MyClockStatus>(),        carried<MyCloudStatus>(),         carried<MyCpuStatus>(),
    carried<MyXhumoComboIoStatus>(), carried<MyZvBusGwStatus>(),       carried<MyDimIoStatus>(),
    carried<MyXseluIoStatus>(),      carried<MyElecIoStatus>(),        carried<MyEmmcStorageStatus>(),
    carried<MyBvokIoStatus>(),       carried<MyLuaScriptStatus>(),     carried<MyMemStatus>(),
    carried<MyModbusRegStatus>(),    carried<MyOsUpdateStatus>(),      carried<MyPowerSupplyIoStatus>(),
    carried<MySoundIoStatus>(),      carried<MyTempIoStatus>(),        carried<MyTorIoStatus>(),
    carried<MyWindIoStatus>(),
};

// The other values the masters push, each registered by its owner with its
// list form: a DMX output's channel list, a temperature sensor's single
// values, an RGBW output's levels, a door-station camera, an access card, a
// Modbus device's event and a temperature profile.
struct CarriedValue
{
    const char* name;
    void (*registerType)();
};

constexpr CarriedValue kCarriedValues[] = {
    {"MyDmxChannelData", &MyDmxChannelData::registerMetaType},
    {"MyHeatingSetPointType", &QTempIo::registerMetaType},
    {"MyCoolingSetPointType", &QTempIo::registerMetaType},
    {"MyModeTemperatureType", &QTempIo::registerMetaType},
    {"MyModeRegulType", &QTempIo::registerMetaType},
    {"MytemperatureUpdateType", &QTempIo::registerMetaType},
    {"MyTemperatureUpdateRawType", &QTempIo::registerMetaType},
    {"MytemperatureFullUpdateType", &QTempIo::registerMetaType},
    {"MyRgbwUpdateType", &MyRgbwIo::registerMetaType},
    {"MyDoorBirdItem", &MyDoorBirdItem::registerMetaType},
    {"MyCardAccessItem", &MyCardAccessItem::registerMetaType},
    {"MyEventLogItem", &MyEventLogItem::registerMetaType},
    {"MyTempProfileItem", &MyTempProfileItem::registerMetaType},
};

// Adds the ids of name and of its list form, as far as they are registered.
void insertWithListForm(QHash<QByteArray, int>& table, const QByteArray& name)
{
    for (const QByteArray& form : {name, QByteArray("QList<" + name + ">")}) {
        const int id = QMetaType::type(form.constData());
        if (id != QMetaType::UnknownType)
            table.insert(form, id);
    }
}

// The shared enumerations and event pairs the masters push as the values of
// inputs, remote keys, shutters and screens: fixed-size values read through
// their own stream operators.
constexpr const char* kCarriedEnums[] = {
    "MyZvEnum::InputPushStatusEvent", "MyZvEnum::TelecoPushStatusEvent", "MyZvEnum::NepoOutputStatus",
    "MyZvEnum::InputPushStatus",      "MyZvEnum::StatusType",            "MyZvEnum::ModeTemperature",
    "MyZvEnum::ModeRegulation",       "MyZvEnum::GestureType",           "MyZvEnum::DoorStationStatus",
    "MyZvEnum::DoorStationStatuses",  "MyZvEnum::ScreenMenuType",        "MyZvEnum::ScreenMenuTypes",
    "MyZvEnum::ScreenSpecialPopupType", "MyZvEnum::ScreenSpecialPopupTypes", "MyZvEnum::ElecPhaseNumber",
};

// Type id of a carried record or record list by the exact name the bytes
// give; UnknownType for any other name. The names are resolved once, so a
// push of many values asks the type registry nothing.
int carriedTypeId(const QByteArray& name)
{
    static const QHash<QByteArray, int> ids = [] {
        MyStatusData::registerMetaType();
        QHash<QByteArray, int> table;
        for (const CarriedRecord& record : kCarriedRecords)
            insertWithListForm(table, QByteArray(record.name()));
        for (const CarriedValue& value : kCarriedValues)
            insertWithListForm(table, QByteArray(value.name));
        // The masters write the registered name; the event pairs are also
        // written under the framework's own name of the pair.
        for (const char* name : kCarriedEnums) {
            const int id = QMetaType::type(name);
            if (id == QMetaType::UnknownType)
                continue;
            table.insert(QByteArray(name), id);
            table.insert(QByteArray(QMetaType::typeName(id)), id);
        }
        return table;
    }();
    return ids.value(name, QMetaType::UnknownType);
}

// Looks at the head of the next variant without consuming it and refuses what
// the framework's reader cannot be trusted with on damaged bytes. For a carried
// record, gives its type id and the size of the head up to its value.
bool acceptVariantHead(QDataStream& in, int& carriedId, int& headSize)
{
    carriedId = QMetaType::UnknownType;
    QIODevice* device = in.device();
    const QByteArray head = device->peek(kUserNameOffset);
    if (head.size() < kVariantHeadSize)
        return fail(in, QDataStream::ReadPastEnd);

    const quint32 typeId = peekUInt32(head, 0, in.byteOrder());
    if (isPlainValueType(typeId))
        return true;
    if (typeId != QMetaType::User)
        return fail(in, QDataStream::ReadCorruptData);

    if (head.size() < kUserNameOffset)
        return fail(in, QDataStream::ReadPastEnd);
    const quint32 nameSize = peekUInt32(head, kVariantHeadSize, in.byteOrder());
    if (nameSize == 0 || nameSize > kMaxTypeNameSize) // includes the null array 0xffffffff
        return fail(in, QDataStream::ReadCorruptData);

    const int countOffset = kUserNameOffset + int(nameSize);
    const QByteArray withName = device->peek(countOffset + 4);
    if (withName.size() < countOffset)
        return fail(in, QDataStream::ReadPastEnd);
    // The name is written with its terminating zero.
    QByteArray name = withName.mid(kUserNameOffset, int(nameSize));
    const int zero = name.indexOf('\0');
    if (zero >= 0)
        name.truncate(zero);

    // Only the records a push may carry, and their lists, under the names the
    // masters write; any other registered type (an application record, a push
    // inside a push) is refused before a reader is chosen.
    carriedId = carriedTypeId(name);
    if (carriedId == QMetaType::UnknownType)
        return fail(in, QDataStream::ReadCorruptData);
    headSize = countOffset;

    // The framework's list reader reserves room for the announced count first.
    if (name.startsWith("QList<")) {
        if (withName.size() < countOffset + 4)
            return fail(in, QDataStream::ReadPastEnd);
        const quint32 count = peekUInt32(withName, countOffset, in.byteOrder());
        if (qint64(count) > device->bytesAvailable() - (countOffset + 4))
            return fail(in, QDataStream::ReadPastEnd);
    }
    return true;
}

// Whether the next variant is a value of a registered type this program does
// not carry, named as the framework names one: a user type id and a name of
// printable characters ended by its NUL.
bool isUnknownNamedValue(QDataStream& in)
{
    QIODevice* device = in.device();
    const QByteArray head = device->peek(kUserNameOffset);
    if (head.size() < kUserNameOffset || peekUInt32(head, 0, in.byteOrder()) != QMetaType::User
        || quint8(head.at(4)) > 1)
        return false;
    const quint32 nameSize = peekUInt32(head, kVariantHeadSize, in.byteOrder());
    if (nameSize < 2 || nameSize > kMaxTypeNameSize)
        return false;
    const QByteArray withName = device->peek(kUserNameOffset + int(nameSize));
    if (withName.size() < kUserNameOffset + int(nameSize) || withName.at(withName.size() - 1) != '\0')
        return false;
    const QByteArray name = withName.mid(kUserNameOffset, int(nameSize) - 1);
    for (const char c : name) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return carriedTypeId(name) == QMetaType::UnknownType;
}

// Dates and times are read with the shared readers, which refuse a time spec
// or a zone the framework could not write again; the variant's null flag says
// nothing the value does not say itself.
bool readDateTimeVariant(QDataStream& in, QVariant& value)
{
    const QByteArray head = in.device()->peek(kVariantHeadSize);
    if (head.size() < kVariantHeadSize)
        return fail(in, QDataStream::ReadPastEnd);
    const quint32 typeId = peekUInt32(head, 0, in.byteOrder());
    if (typeId != QMetaType::QDate && typeId != QMetaType::QTime && typeId != QMetaType::QDateTime)
        return false;
    in.skipRawData(kVariantHeadSize);
    if (typeId == QMetaType::QDate) {
        QDate date;
        if (MyStreamTools::readDate(in, date))
            value = QVariant(date);
    } else if (typeId == QMetaType::QTime) {
        QTime time;
        if (MyStreamTools::readTime(in, time))
            value = QVariant(time);
    } else {
        // One in a zone this computer's zone database lacks is carried as
        // stored: the push keeps every other value.
        QDateTime dateTime;
        MyStreamTools::UnknownZoneDateTime unknown;
        if (MyStreamTools::readDateTime(in, dateTime, unknown))
            value = unknown.isNull() ? QVariant(dateTime) : QVariant::fromValue(unknown);
    }
    return true;
}

// The framework's list form, with a carried date-time written back in the
// form it came in.
void writeIoStatusListMyStatusData(QDataStream& out, const MyStatusData::IoStatusList& list, quint32 carriedCount,
                                   const QByteArray& carried)
{
    out << quint32(quint32(list.size()) + carriedCount);
    for (const QPair<int, QVariant>& item : list) {
        out << qint32(item.first);
        if (item.second.userType() == qMetaTypeId<MyStreamTools::UnknownZoneDateTime>()) {
            out << quint32(QMetaType::QDateTime) << qint8(0);
            MyStreamTools::writeDateTime(out, item.second.value<MyStreamTools::UnknownZoneDateTime>());
        } else {
            out << item.second;
        }
    }
    out.writeRawData(carried.constData(), carried.size());
}

// Same result as the framework's list reader, with the count and every value
// checked against what is left before anything is allocated or read.
bool readIoStatusList(QDataStream& in, MyStatusData::IoStatusList& list, quint32& carriedCount, QByteArray& carried)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    if (qint64(count) > in.device()->bytesAvailable() / kMinPairSize)
        return fail(in, QDataStream::ReadPastEnd);

    list.reserve(int(count));
    QIODevice* device = in.device();
    // This pair and the rest of the push, kept as they came: a value gives
    // no length of its own, so nothing after one that is not read is found.
    const auto keepTheRest = [&](qint64 pairStart, quint32 i) {
        in.resetStatus();
        if (!device->seek(pairStart))
            return fail(in, QDataStream::ReadCorruptData);
        carried = device->readAll();
        carriedCount = count - i;
        return true;
    };
    for (quint32 i = 0; i < count; ++i) {
        const qint64 pairStart = device->pos();
        qint32 index = 0;
        in >> index;
        if (in.status() == QDataStream::Ok && !device->isSequential() && isUnknownNamedValue(in))
            return keepTheRest(pairStart, i);
        int carriedId = QMetaType::UnknownType;
        int headSize = 0;
        if (in.status() != QDataStream::Ok || !acceptVariantHead(in, carriedId, headSize))
            return false;
        QVariant value;
        if (carriedId != QMetaType::UnknownType) {
            // The name is known already: read the record by its cached id.
            in.skipRawData(headSize);
            value = QVariant(carriedId, nullptr);
            const quint64 newerBefore = MyStreamTools::newerVersionsRefused();
            if (!QMetaType::load(in, carriedId, value.data()) && in.status() == QDataStream::Ok)
                in.setStatus(QDataStream::ReadCorruptData);
            // A record, or a record inside it, of a version newer than its
            // reader knows is no damage: it is kept unread with the rest.
            if (in.status() == QDataStream::ReadCorruptData && !device->isSequential()
                && MyStreamTools::newerVersionsRefused() != newerBefore)
                return keepTheRest(pairStart, i);
        } else if (!readDateTimeVariant(in, value) && in.status() == QDataStream::Ok) {
            in >> value;
        }
        if (in.status() != QDataStream::Ok)
            return false;
        list.append(qMakePair(int(index), value));
    }
    return true;
}

} // namespace

MyStatusData::MyStatusData(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in >> *this;
}

MyStatusData::MyStatusData(const MyStatusData* other)
{
    if (other)
        *this = *other;
}

MyStatusData& MyStatusData::operator=(const MyStatusData* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyStatusData::setIoStatusList(const IoStatusList& ioStatusList)
{
    if (m_ioStatusList.isSharedWith(ioStatusList))
        return;
    m_ioStatusList = ioStatusList;
    m_carriedPairCount = 0;
    m_carriedPairs.clear();
}

void MyStatusData::appendStatusItem(const QPair<int, QVariant>& item)
{
    m_ioStatusList.append(item);
}

void MyStatusData::registerMetaType()
{
    if (!MyStatusRecord::registerMetaType<MyStatusData>())
        return;
    // The values inside a push are found by their registered names, so every
    // record a push may carry is registered with it.
    for (const CarriedRecord& record : kCarriedRecords)
        record.registerType();
    for (const CarriedValue& value : kCarriedValues)
        value.registerType();
    MyZvEnum::registerMetaTypes();
    qRegisterMetaType<MyStreamTools::UnknownZoneDateTime>();
    QMetaType::registerEqualsComparator<MyStreamTools::UnknownZoneDateTime>();
}

bool MyStatusData::operator==(const MyStatusData& other) const
{
    if (m_adrAbsolue != other.m_adrAbsolue || m_frameCounter != other.m_frameCounter
        || m_type != other.m_type || m_ioStatusList.size() != other.m_ioStatusList.size()
        || m_carriedPairCount != other.m_carriedPairCount || m_carriedPairs != other.m_carriedPairs)
        return false;
    for (int i = 0; i < m_ioStatusList.size(); ++i) {
        const QPair<int, QVariant>& mine = m_ioStatusList.at(i);
        const QPair<int, QVariant>& theirs = other.m_ioStatusList.at(i);
        if (mine.first != theirs.first || mine.second != theirs.second)
            return false;
    }
    return true;
}

bool MyStatusData::operator==(const MyStatusData* other) const
{
    return other && *this == *other;
}

QDataStream& operator<<(QDataStream& out, const MyStatusData& data)
{
    out << kCurrentVersion << quint8(data.m_frameCounter) << qint32(data.m_type) << data.m_adrAbsolue;
    writeIoStatusListMyStatusData(out, data.m_ioStatusList, data.m_carriedPairCount, data.m_carriedPairs);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyStatusData& data)
{
    if (!in.device())
        return in;

    qint32 version = 0;
    if (MyStreamTools::readVersion(in, version, {2, 3}) == MyStreamTools::VersionUnknown) {
        if (version == 1)
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mystatusdata Version 1 of MyStatusData is")
                << "Version 1 of MyStatusData is broken and not handled";
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mystatusdata Version of MyStatusData not")
                << "Version of MyStatusData not handled" << quint32(version);
    }
    if (in.status() != QDataStream::Ok)
        return in;

    // Version 2 has no frame counter: the record keeps its own.
    quint8 frameCounter = data.m_frameCounter;
    if (version == 3)
        in >> frameCounter;
    qint32 type = 0;
    quint32 adrAbsolue = 0;
    in >> type >> adrAbsolue;
    if (in.status() != QDataStream::Ok)
        return in;

    MyStatusData::IoStatusList list;
    quint32 carriedCount = 0;
    QByteArray carried;
    if (!readIoStatusList(in, list, carriedCount, carried))
        return in;

    data.m_frameCounter = frameCounter;
    data.m_type = static_cast<QBaseIoDefs::TypeIo>(type);
    data.m_adrAbsolue = adrAbsolue;
    data.m_ioStatusList = list;
    data.m_carriedPairCount = carriedCount;
    data.m_carriedPairs = carried;
    return in;
}
