#include "core/foundation/qnodedata.h"

#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>

namespace {

QNodeData::EnumDataType dataTypeOfIo(const QBaseIo* io)
{
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeVarObj:
        return QNodeData::DataVariable;
    case QBaseIoDefs::TypeVarSysObj:
        return QNodeData::DataSystemVariable;
    default:
        return QNodeData::DataIo;
    }
}

bool isIoDataType(QNodeData::EnumDataType type)
{
    return type == QNodeData::DataIo || type == QNodeData::DataVariable || type == QNodeData::DataSystemVariable;
}

} // namespace

QNodeData::QNodeData() = default;

QNodeData::QNodeData(QBaseIo* io)
    : m_nodeType(NodeIo)
{
    if (!io)
        return;
    setIo(io);
    if (!io->getModule())
        qWarning() << "no parent for io";
}

QNodeData::QNodeData(QBaseModule* module)
    : m_nodeType(NodeModule)
    , m_dataType(DataModule)
    , m_object(module)
{
    if (module)
        m_moduleAdr = module->getAbsoluteAdr();
}

QNodeData::QNodeData(qint32 nodeType, QBaseIo* io, EnumExtraDataType extraType)
    : m_nodeType(nodeType)
{
    if (io)
        setIo(io);
    createExtra(extraType);
}

QNodeData::QNodeData(qint32 nodeType, QBaseModule* module, EnumExtraDataType extraType)
    : QNodeData(module)
{
    m_nodeType = nodeType;
    createExtra(extraType);
}

QNodeData::QNodeData(QHorlObj* clock)
    : m_nodeType(NodeClock)
    , m_dataType(DataClock)
    , m_object(clock)
{
}

QNodeData::QNodeData(QPeriodicObj* periodic)
    : m_nodeType(NodePeriodic)
    , m_dataType(DataPeriodic)
    , m_object(periodic)
{
}

QNodeData::QNodeData(qint32 nodeType, QHorlObj* clock, EnumExtraDataType extraType)
    : QNodeData(clock)
{
    m_nodeType = nodeType;
    createExtra(extraType);
}

QNodeData::QNodeData(qint32 nodeType, QPeriodicObj* periodic, EnumExtraDataType extraType)
    : QNodeData(periodic)
{
    m_nodeType = nodeType;
    createExtra(extraType);
}

QNodeData::QNodeData(qint32 nodeType, EnumExtraDataType extraType)
    : m_nodeType(nodeType)
{
    createExtra(extraType);
}

QNodeData::QNodeData(qint32 nodeType, const QNodeData& other)
    : QNodeData(other)
{
    m_nodeType = nodeType;
}

QNodeData::QNodeData(const QNodeData& other)
    : m_nodeType(other.m_nodeType)
    , m_dataType(other.m_dataType)
    , m_object(other.m_object)
    , m_extra(other.m_extra)
    , m_extraType(other.m_extraType)
    , m_moduleAdr(other.m_moduleAdr)
    , m_ownsExtra(false)
{
}

QNodeData& QNodeData::operator=(const QNodeData& other)
{
    if (this == &other)
        return *this;
    releaseExtra();
    m_nodeType = other.m_nodeType;
    m_dataType = other.m_dataType;
    m_object = other.m_object;
    m_extra = other.m_extra;
    m_extraType = other.m_extraType;
    m_moduleAdr = other.m_moduleAdr;
    m_ownsExtra = false;
    return *this;
}

QNodeData::~QNodeData()
{
    releaseExtra();
}

void QNodeData::setIo(QBaseIo* io)
{
    m_dataType = dataTypeOfIo(io);
    m_object = io;
    if (io->getModule())
        m_moduleAdr = io->getModule()->getAbsoluteAdr();
}

bool QNodeData::getData(QBaseIo** out) const
{
    if (!out || !m_object || !isIoDataType(m_dataType))
        return false;
    *out = static_cast<QBaseIo*>(m_object);
    return true;
}

bool QNodeData::getData(QBaseModule** out) const
{
    if (!out || !m_object || m_dataType != DataModule)
        return false;
    *out = static_cast<QBaseModule*>(m_object);
    return true;
}

bool QNodeData::getData(QHorlObj** out) const
{
    if (!out || !m_object || m_dataType != DataClock)
        return false;
    *out = static_cast<QHorlObj*>(m_object);
    return true;
}

bool QNodeData::getData(QPeriodicObj** out) const
{
    if (!out || !m_object || m_dataType != DataPeriodic)
        return false;
    *out = static_cast<QPeriodicObj*>(m_object);
    return true;
}

bool QNodeData::getData(long long* out) const
{
    if (!out)
        return false;
    *out = static_cast<long long>(reinterpret_cast<quintptr>(m_object));
    return true;
}

// ---- Extra value --------------------------------------------------------------

void QNodeData::createExtra(EnumExtraDataType type)
{
    releaseExtra();
    m_extraType = type;
    switch (type) {
    case ExtraBool:
        m_extra = new bool(false);
        break;
    case ExtraChar:
        m_extra = new signed char(0);
        break;
    case ExtraInt:
        m_extra = new int(0);
        break;
    case ExtraTranslateRoomId:
        m_extra = new structTranslateRoomId();
        break;
    case ExtraString:
        m_extra = new QString();
        break;
    default:
        m_extra = nullptr;
        break;
    }
    m_ownsExtra = m_extra != nullptr;
}

void QNodeData::releaseExtra()
{
    if (m_ownsExtra) {
        switch (m_extraType) {
        case ExtraBool:
            delete static_cast<bool*>(m_extra);
            break;
        case ExtraChar:
            delete static_cast<signed char*>(m_extra);
            break;
        case ExtraInt:
            delete static_cast<int*>(m_extra);
            break;
        case ExtraTranslateRoomId:
            delete static_cast<structTranslateRoomId*>(m_extra);
            break;
        case ExtraString:
            delete static_cast<QString*>(m_extra);
            break;
        default:
            break;
        }
    }
    m_extra = nullptr;
    m_ownsExtra = false;
}

void* QNodeData::copyInnerExtraData() const
{
    if (!m_extra)
        return nullptr;
    switch (m_extraType) {
    case ExtraBool:
        return new bool(*static_cast<const bool*>(m_extra));
    case ExtraChar:
        return new signed char(*static_cast<const signed char*>(m_extra));
    case ExtraInt:
        return new int(*static_cast<const int*>(m_extra));
    case ExtraTranslateRoomId:
        return new structTranslateRoomId(*static_cast<const structTranslateRoomId*>(m_extra));
    case ExtraString:
        return new QString(*static_cast<const QString*>(m_extra));
    default:
        return nullptr;
    }
}

template<typename T>
bool QNodeData::storeExtra(EnumExtraDataType type, const T& value)
{
    if (m_extraType != type || !m_extra)
        return false;
    *static_cast<T*>(m_extra) = value;
    return true;
}

template<typename T>
bool QNodeData::readExtra(EnumExtraDataType type, T& value) const
{
    if (m_extraType != type || !m_extra)
        return false;
    value = *static_cast<const T*>(m_extra);
    return true;
}

bool QNodeData::setExtraData(bool value) { return storeExtra(ExtraBool, value); }
bool QNodeData::setExtraData(signed char value) { return storeExtra(ExtraChar, value); }
bool QNodeData::setExtraData(int value) { return storeExtra(ExtraInt, value); }
bool QNodeData::setExtraData(const QString& value) { return storeExtra(ExtraString, value); }

bool QNodeData::setExtraData(const structTranslateRoomId& value)
{
    if (m_extraType != ExtraTranslateRoomId)
        qDebug() << "ERROR bad type of qNode extradata structTranslateRoomId expected)";
    return storeExtra(ExtraTranslateRoomId, value);
}

bool QNodeData::getExtraData(bool& value) const { return readExtra(ExtraBool, value); }
bool QNodeData::getExtraData(signed char& value) const { return readExtra(ExtraChar, value); }
bool QNodeData::getExtraData(int& value) const { return readExtra(ExtraInt, value); }
bool QNodeData::getExtraData(QString& value) const { return readExtra(ExtraString, value); }
bool QNodeData::getExtraData(structTranslateRoomId& value) const { return readExtra(ExtraTranslateRoomId, value); }

bool QNodeData::getExtraData(long long& value) const
{
    if (!m_extra)
        return false;
    value = static_cast<long long>(reinterpret_cast<quintptr>(m_extra));
    return true;
}

// ---- Comparison and copy ------------------------------------------------------

bool QNodeData::operator==(const QNodeData& other) const
{
    return m_nodeType == other.m_nodeType && m_dataType == other.m_dataType && m_object == other.m_object
           && m_extraType == other.m_extraType && m_extra == other.m_extra;
}

bool QNodeData::compareInnerExtraData(const QNodeData& other) const
{
    if (m_extraType != other.m_extraType || !m_extra || !other.m_extra)
        return false;
    switch (m_extraType) {
    case ExtraBool:
        return *static_cast<const bool*>(m_extra) == *static_cast<const bool*>(other.m_extra);
    case ExtraChar:
        return *static_cast<const signed char*>(m_extra) == *static_cast<const signed char*>(other.m_extra);
    case ExtraInt:
        return *static_cast<const int*>(m_extra) == *static_cast<const int*>(other.m_extra);
    case ExtraTranslateRoomId:
        return *static_cast<const structTranslateRoomId*>(m_extra)
               == *static_cast<const structTranslateRoomId*>(other.m_extra);
    case ExtraString:
        return *static_cast<const QString*>(m_extra) == *static_cast<const QString*>(other.m_extra);
    default:
        return false;
    }
}

bool QNodeData::deepCompare(const QNodeData& other) const
{
    if (this == &other)
        return true;
    return m_nodeType == other.m_nodeType && m_dataType == other.m_dataType && m_object == other.m_object
           && m_extraType == other.m_extraType && compareInnerExtraData(other) && m_moduleAdr == other.m_moduleAdr;
}

void QNodeData::deepCopy(const QNodeData& other)
{
    if (this == &other)
        return;
    m_nodeType = other.m_nodeType;
    m_dataType = other.m_dataType;
    m_object = other.m_object;
    m_moduleAdr = other.m_moduleAdr;
    releaseExtra();
    m_extraType = other.m_extraType;
    m_extra = other.copyInnerExtraData();
    m_ownsExtra = m_extra != nullptr;
}

// ---- Node types ---------------------------------------------------------------

qint32 QNodeData::getNodeTypeFromIoType(const QBaseIoDefs::TypeIo& type)
{
    switch (type) {
    case 2: case 4: case 21: case 24: case 26: case 27: case 34: case 36: case 37: case 38:
    case 39: case 40: case 41: case 49: case 51: case 53: case 56: case 57:
        return NodeInput;
    case 1: case 3: case 5: case 6: case 7: case 10: case 12: case 13: case 15: case 18: case 19:
    case 20: case 23: case 25: case 29: case 31: case 42: case 46: case 52: case 54: case 60:
        return NodeOutput;
    case 8:
        return NodeTempSensor;
    case 9:
        return NodeIrInput;
    case 44:
        return NodeScene;
    case 16:
        return NodeVariable;
    case 45:
        return NodeClock;
    case 14:
        return NodeCamera;
    case 17:
        return NodeSystemVariable;
    case 61:
        return NodeCloudNotification;
    case 55:
        return NodeDeviceStatus;
    default:
        return NodeNone;
    }
}

void QNodeData::addItemInList(QList<QNodeData*>& list, QBaseIo* io)
{
    list.append(new QNodeData(io));
}
