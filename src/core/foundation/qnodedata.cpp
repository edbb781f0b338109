#include "core/foundation/qnodedata.h"

#include "core/io/qbaseio.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/foundation/mylogrepeats.h"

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

QNodeData::EnumNodeType memoNodeTypeQNodeData(const QMemoObj* memo)
{
    return memo && memo->getMemoType() == QMemoObj::MemoFollow ? QNodeData::NodeFollowMemo : QNodeData::NodeMemo;
}

const QString UnnamedNodeText = QStringLiteral(" ??? ");

} // namespace

QNodeData::QNodeData() = default;

QNodeData::QNodeData(qint32 nodeType, EnumDataType dataType, void* object, EnumExtraDataType extraType)
    : m_nodeType(nodeType)
    , m_dataType(dataType)
    , m_object(object)
{
    createExtra(extraType);
}

QNodeData::QNodeData(QBaseIo* io)
    : m_nodeType(NodeIo)
{
    if (!io)
        return;
    setIo(io);
    if (!io->getModule())
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qnodedata no parent for io") << "no parent for io";
}

QNodeData::QNodeData(QBaseModule* module)
    : m_nodeType(NodeModule)
    , m_dataType(DataModule)
    , m_object(module)
{
    if (module)
        m_moduleAdr = module->getAbsoluteAdr();
}

// Variables and system variables are stored as the I/O they are.
QNodeData::QNodeData(QHorlObj* clock) : QNodeData(NodeClock, DataClock, clock, ExtraNone) {}
QNodeData::QNodeData(QPeriodicObj* periodic) : QNodeData(NodePeriodic, DataPeriodic, periodic, ExtraNone) {}
QNodeData::QNodeData(QVarObj* variable)
    : QNodeData(NodeVariable, DataVariable, static_cast<QBaseIo*>(variable), ExtraNone) {}
QNodeData::QNodeData(QBaseLink* link) : QNodeData(NodeLink, DataLink, link, ExtraNone) {}
QNodeData::QNodeData(QRegulationLink* link) : QNodeData(NodeRegulationLink, DataRegulationLink, link, ExtraNone) {}
QNodeData::QNodeData(QMemoObj* memo) : QNodeData(memoNodeTypeQNodeData(memo), DataMemo, memo, ExtraNone) {}
QNodeData::QNodeData(QAmbScene* scene) : QNodeData(NodeScene, DataScene, scene, ExtraNone) {}
QNodeData::QNodeData(QAmbGroupObj* group) : QNodeData(NodeAmbGroup, DataAmbGroup, group, ExtraNone) {}
QNodeData::QNodeData(QZoneObj* zone) : QNodeData(NodeZone, DataZone, zone, ExtraNone) {}
QNodeData::QNodeData(QCameraObj* camera) : QNodeData(NodeCamera, DataCamera, camera, ExtraNone) {}
QNodeData::QNodeData(QVarSysObj* varSys)
    : QNodeData(NodeSystemVariable, DataSystemVariable, static_cast<QBaseIo*>(varSys), ExtraNone) {}
QNodeData::QNodeData(MyCloudNotificationObj* notification)
    : QNodeData(NodeCloudNotification, DataCloudNotification, notification, ExtraNone) {}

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

QNodeData::QNodeData(qint32 nodeType, QMemoObj* memo, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataMemo, memo, extraType) {}
QNodeData::QNodeData(qint32 nodeType, QVarObj* variable, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataVariable, static_cast<QBaseIo*>(variable), extraType) {}
QNodeData::QNodeData(qint32 nodeType, QVarSysObj* varSys, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataSystemVariable, static_cast<QBaseIo*>(varSys), extraType) {}
QNodeData::QNodeData(qint32 nodeType, QHorlObj* clock, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataClock, clock, extraType) {}
QNodeData::QNodeData(qint32 nodeType, QAmbGroupObj* group, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataAmbGroup, group, extraType) {}
QNodeData::QNodeData(qint32 nodeType, QAmbScene* scene, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataScene, scene, extraType) {}
QNodeData::QNodeData(qint32 nodeType, QBaseLink* link, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataLink, link, extraType) {}
QNodeData::QNodeData(qint32 nodeType, QRegulationLink* link, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataRegulationLink, link, extraType) {}
QNodeData::QNodeData(qint32 nodeType, MyRoomObject* room, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataRoom, room, extraType) {}
QNodeData::QNodeData(qint32 nodeType, QPeriodicObj* periodic, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataPeriodic, periodic, extraType) {}
QNodeData::QNodeData(qint32 nodeType, QZoneObj* zone, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataZone, zone, extraType) {}
QNodeData::QNodeData(qint32 nodeType, MyCondition* condition, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataCondition, condition, extraType) {}
QNodeData::QNodeData(qint32 nodeType, MyCloudNotificationObj* notification, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataCloudNotification, notification, extraType) {}

QNodeData::QNodeData(qint32 nodeType, EnumExtraDataType extraType)
    : QNodeData(nodeType, DataNone, nullptr, extraType) {}

QNodeData::QNodeData(qint32 nodeType, const QNodeData& other)
    : QNodeData(other)
{
    m_nodeType = nodeType;
}

QNodeData::~QNodeData() = default;

void QNodeData::setIo(QBaseIo* io)
{
    m_dataType = dataTypeOfIo(io);
    m_object = io;
    if (io->getModule())
        m_moduleAdr = io->getModule()->getAbsoluteAdr();
}

template<typename T>
bool QNodeData::readObject(EnumDataType type, T** out) const
{
    if (!out || !m_object || m_dataType != type)
        return false;
    *out = static_cast<T*>(m_object);
    return true;
}

bool QNodeData::getData(QBaseIo** out) const
{
    if (!out || !m_object || !isIoDataType(m_dataType))
        return false;
    *out = static_cast<QBaseIo*>(m_object);
    return true;
}

bool QNodeData::getData(QBaseModule** out) const { return readObject(DataModule, out); }
bool QNodeData::getData(QHorlObj** out) const { return readObject(DataClock, out); }
bool QNodeData::getData(QPeriodicObj** out) const { return readObject(DataPeriodic, out); }
bool QNodeData::getData(QMemoObj** out) const { return readObject(DataMemo, out); }
bool QNodeData::getData(QAmbGroupObj** out) const { return readObject(DataAmbGroup, out); }
bool QNodeData::getData(QAmbScene** out) const { return readObject(DataScene, out); }
bool QNodeData::getData(QBaseLink** out) const { return readObject(DataLink, out); }
bool QNodeData::getData(QRegulationLink** out) const { return readObject(DataRegulationLink, out); }
bool QNodeData::getData(MyRoomObject** out) const { return readObject(DataRoom, out); }
bool QNodeData::getData(QZoneObj** out) const { return readObject(DataZone, out); }
bool QNodeData::getData(MyCondition** out) const { return readObject(DataCondition, out); }
bool QNodeData::getData(QCameraObj** out) const { return readObject(DataCamera, out); }

bool QNodeData::getData(QVarObj** out) const
{
    if (m_dataType != DataVariable) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qnodedata Unhandled dataType for a QVarObj")
            << "Unhandled dataType for a QVarObj" << int(m_dataType);
        return false;
    }
    if (!out || !m_object)
        return false;
    *out = static_cast<QVarObj*>(static_cast<QBaseIo*>(m_object));
    return true;
}

bool QNodeData::getData(QVarSysObj** out) const
{
    if (m_dataType != DataSystemVariable) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qnodedata Unhandled dataType for a QVarSysObj")
            << "Unhandled dataType for a QVarSysObj" << int(m_dataType);
        return false;
    }
    if (!out || !m_object)
        return false;
    *out = static_cast<QVarSysObj*>(static_cast<QBaseIo*>(m_object));
    return true;
}

bool QNodeData::getData(MyCloudNotificationObj** out) const
{
    if (m_dataType != DataCloudNotification) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qnodedata Unhandled dataType for a MyCloudNotificationObj")
            << "Unhandled dataType for a MyCloudNotificationObj" << int(m_dataType);
        return false;
    }
    return readObject(DataCloudNotification, out);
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
    m_extraType = type;
    switch (type) {
    case ExtraBool:
        m_extra = std::make_shared<bool>(false);
        break;
    case ExtraChar:
        m_extra = std::make_shared<signed char>(0);
        break;
    case ExtraInt:
        m_extra = std::make_shared<int>(0);
        break;
    case ExtraTranslateRoomId:
        m_extra = std::make_shared<structTranslateRoomId>();
        break;
    case ExtraString:
        m_extra = std::make_shared<QString>();
        break;
    default:
        m_extra.reset();
        break;
    }
}

std::shared_ptr<void> QNodeData::copyInnerExtraData() const
{
    if (!m_extra)
        return nullptr;
    switch (m_extraType) {
    case ExtraBool:
        return std::make_shared<bool>(*static_cast<const bool*>(m_extra.get()));
    case ExtraChar:
        return std::make_shared<signed char>(*static_cast<const signed char*>(m_extra.get()));
    case ExtraInt:
        return std::make_shared<int>(*static_cast<const int*>(m_extra.get()));
    case ExtraTranslateRoomId:
        return std::make_shared<structTranslateRoomId>(*static_cast<const structTranslateRoomId*>(m_extra.get()));
    case ExtraString:
        return std::make_shared<QString>(*static_cast<const QString*>(m_extra.get()));
    default:
        return nullptr;
    }
}

template<typename T>
bool QNodeData::storeExtra(EnumExtraDataType type, const T& value)
{
    if (m_extraType != type || !m_extra)
        return false;
    *static_cast<T*>(m_extra.get()) = value;
    return true;
}

template<typename T>
bool QNodeData::readExtra(EnumExtraDataType type, T& value) const
{
    if (m_extraType != type || !m_extra)
        return false;
    value = *static_cast<const T*>(m_extra.get());
    return true;
}

bool QNodeData::setExtraData(bool value) { return storeExtra(ExtraBool, value); }
bool QNodeData::setExtraData(signed char value) { return storeExtra(ExtraChar, value); }
bool QNodeData::setExtraData(int value) { return storeExtra(ExtraInt, value); }
bool QNodeData::setExtraData(const QString& value) { return storeExtra(ExtraString, value); }

bool QNodeData::setExtraData(const structTranslateRoomId& value)
{
    if (m_extraType != ExtraTranslateRoomId)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qnodedata ERROR bad type of qNode")
            << "ERROR bad type of qNode extradata structTranslateRoomId expected)";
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
    value = static_cast<long long>(reinterpret_cast<quintptr>(m_extra.get()));
    return true;
}

// ---- Comparison and copy ------------------------------------------------------

bool QNodeData::operator==(const QNodeData& other) const
{
    return m_nodeType == other.m_nodeType && m_dataType == other.m_dataType && m_object == other.m_object
           && m_extraType == other.m_extraType && m_extra.get() == other.m_extra.get();
}

bool QNodeData::compareInnerExtraData(const QNodeData& other) const
{
    if (m_extraType != other.m_extraType || !m_extra || !other.m_extra)
        return false;
    switch (m_extraType) {
    case ExtraBool:
        return *static_cast<const bool*>(m_extra.get()) == *static_cast<const bool*>(other.m_extra.get());
    case ExtraChar:
        return *static_cast<const signed char*>(m_extra.get()) == *static_cast<const signed char*>(other.m_extra.get());
    case ExtraInt:
        return *static_cast<const int*>(m_extra.get()) == *static_cast<const int*>(other.m_extra.get());
    case ExtraTranslateRoomId:
        return *static_cast<const structTranslateRoomId*>(m_extra.get())
               == *static_cast<const structTranslateRoomId*>(other.m_extra.get());
    case ExtraString:
        return *static_cast<const QString*>(m_extra.get()) == *static_cast<const QString*>(other.m_extra.get());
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
    m_extraType = other.m_extraType;
    m_extra = other.copyInnerExtraData();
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

void QNodeData::addItemInList(QList<QNodeData*>& list, QBaseLink* link)
{
    list.append(new QNodeData(NodeLink, link, ExtraNone));
}

void QNodeData::addItemInList(QList<QNodeData*>& list, QAmbGroupObj* group)
{
    list.append(new QNodeData(NodeAmbGroup, group, ExtraNone));
}

void QNodeData::addItemInList(QList<QNodeData*>& list, QMemoObj* memo)
{
    list.append(new QNodeData(memoNodeTypeQNodeData(memo), memo, ExtraNone));
}

void QNodeData::addItemInList(QList<QNodeData*>& list, MyCondition* condition)
{
    list.append(new QNodeData(NodeCondition, condition, ExtraNone));
}

// ---- Text -----------------------------------------------------------------------

QString QNodeData::getNodeText(bool hex, bool local, bool clockFlag) const
{
    Q_UNUSED(clockFlag)
    switch (m_nodeType) {
    case NodeModule: {
        QBaseModule* module = nullptr;
        if (!getData(&module))
            break;
        return QStringLiteral("%1 [%2]").arg(module->getModuleName(), local ? module->getLocaleAdrInString(hex)
                                                                            : module->getAbsoluteAdrInString(hex));
    }
    case NodeInput:
    case NodeOutput:
    case NodeTempSensor:
    case NodeIrInput:
    case NodeIo: {
        QBaseIo* io = nullptr;
        if (!getData(&io))
            break;
        return QStringLiteral("%1 [%2]").arg(io->getIoName(), local ? io->getLocaleAdrInString(hex)
                                                                    : io->getAbsoluteAdrInString(hex));
    }
    case NodeMemo:
    case NodeFollowMemo: {
        QMemoObj* memo = nullptr;
        if (!getData(&memo))
            break;
        return memo->getName();
    }
    case NodeIoName7:
    case NodeIoName8:
    case NodeIoName21: {
        QBaseIo* io = nullptr;
        if (!getData(&io))
            break;
        return io->getIoName();
    }
    case NodeScene: {
        QAmbScene* scene = nullptr;
        if (!getData(&scene))
            break;
        return scene->getName();
    }
    case NodeAmbGroup: {
        QAmbGroupObj* group = nullptr;
        if (!getData(&group))
            break;
        return group->getName();
    }
    case NodeVariable: {
        if (m_dataType != DataVariable)
            break;
        QVarObj* variable = nullptr;
        if (!getData(&variable))
            break;
        return QStringLiteral("%1 [%2]").arg(variable->getName(false), local ? variable->getLocaleAdrInString(hex)
                                                                              : variable->getAbsoluteAdrInString(hex));
    }
    case NodeLink: {
        QBaseLink* link = nullptr;
        if (!getData(&link))
            break;
        return link->getDescription(hex, local);
    }
    case NodePeriodic: {
        QPeriodicObj* periodic = nullptr;
        if (!getData(&periodic))
            break;
        return periodic->getNodeDescription();
    }
    case NodeZone: {
        QZoneObj* zone = nullptr;
        if (!getData(&zone))
            break;
        return zone->getName();
    }
    case NodeSystemVariable: {
        if (m_dataType != DataSystemVariable)
            break;
        QVarSysObj* varSys = nullptr;
        if (!getData(&varSys))
            break;
        return varSys->getName(false);
    }
    case NodeCloudNotification: {
        if (m_dataType != DataCloudNotification)
            break;
        MyCloudNotificationObj* notification = nullptr;
        if (!getData(&notification))
            break;
        return notification->getName();
    }
    default:
        break;
    }
    return UnnamedNodeText;
}
