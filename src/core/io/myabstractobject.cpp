#include "core/io/myabstractobject.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"

#include <QDebug>

namespace {
const QString DefaultIconMyAbstractObject = QStringLiteral(":/Icons/DefaultIco");
const QString UnknownText = QStringLiteral("???");
constexpr quint32 NoAddress = 0xFFFFFFFF;
// Object-kind bytes of the project objects that have no module.
constexpr quint32 RoomKind = 0xF4000000;
constexpr quint32 VarKind = 0xFE000000;
constexpr quint32 VarSysKind = 0xFD000000;
constexpr quint32 MemoKind = 0xFC000000;
constexpr quint32 SceneKind = 0xFB000000;
constexpr quint64 SceneIoType = QBaseIoDefs::TypeSceneObj;

// The index and the layout place are sign-extended before they are combined.
quint64 signExtended(int value)
{
    return quint64(qint64(value));
}
} // namespace

MyAbstractObject::MyAbstractObject(QBaseIo* io)
    : m_type(AbstractIo)
    , m_data(io)
{
}

MyAbstractObject::MyAbstractObject(MyRoomObject* room)
    : m_type(AbstractRoom)
    , m_data(room)
{
}

MyAbstractObject::MyAbstractObject(QVarObj* variable)
    : m_type(AbstractVar)
    , m_data(variable)
{
}

MyAbstractObject::MyAbstractObject(QVarSysObj* varSys)
    : m_type(AbstractVarSys)
    , m_data(varSys)
{
}

MyAbstractObject::MyAbstractObject(QMemoObj* memo)
    : m_type(memoKind(memo))
    , m_data(memo)
{
}

MyAbstractObject::MyAbstractObject(QAmbScene* scene)
    : m_type(AbstractScene)
    , m_data(scene)
{
}

MyAbstractObject::MyAbstractObject(QZoneObj* zone)
    : m_type(AbstractZone)
    , m_data(zone)
{
}

MyAbstractObject::EnumAbstractType MyAbstractObject::memoKind(const QMemoObj* memo)
{
    return memo && memo->getMemoType() == QMemoObj::MemoFollow ? AbstractFollowMemo : AbstractMemo;
}

void MyAbstractObject::setItem(QBaseIo* io)
{
    m_type = AbstractIo;
    m_data = io;
}

void MyAbstractObject::setItem(QVarObj* variable)
{
    m_type = AbstractVar;
    m_data = variable;
}

void MyAbstractObject::setItem(QVarSysObj* varSys)
{
    m_type = AbstractVarSys;
    m_data = varSys;
}

MyAbstractObject::EnumAbstractType MyAbstractObject::setItem(QMemoObj* memo)
{
    m_type = memoKind(memo);
    m_data = memo;
    return m_type;
}

void MyAbstractObject::clearItem()
{
    m_type = AbstractNone;
    m_data = nullptr;
}

QBaseIo* MyAbstractObject::getIoData() const
{
    return m_type == AbstractIo ? static_cast<QBaseIo*>(m_data) : nullptr;
}

MyRoomObject* MyAbstractObject::getRoomData() const
{
    return m_type == AbstractRoom ? static_cast<MyRoomObject*>(m_data) : nullptr;
}

QVarObj* MyAbstractObject::getVarData() const
{
    return m_type == AbstractVar ? static_cast<QVarObj*>(m_data) : nullptr;
}

QVarSysObj* MyAbstractObject::getVarSysData() const
{
    return m_type == AbstractVarSys ? static_cast<QVarSysObj*>(m_data) : nullptr;
}

QMemoObj* MyAbstractObject::getMemoData() const
{
    return m_type == AbstractMemo || m_type == AbstractFollowMemo ? static_cast<QMemoObj*>(m_data) : nullptr;
}

QAmbScene* MyAbstractObject::getAmbData() const
{
    return m_type == AbstractScene ? static_cast<QAmbScene*>(m_data) : nullptr;
}

QZoneObj* MyAbstractObject::getZoneData() const
{
    return m_type == AbstractZone ? static_cast<QZoneObj*>(m_data) : nullptr;
}

int MyAbstractObject::getIoType() const
{
    if (!m_data)
        return 0;
    switch (m_type) {
    case AbstractIo:
        return int(getIoData()->getQBaseIoType());
    case AbstractVar:
        return int(getVarData()->getQBaseIoType());
    case AbstractVarSys:
        return int(getVarSysData()->getQBaseIoType());
    case AbstractScene:
        return int(SceneIoType);
    default:
        return 0;
    }
}

quint32 MyAbstractObject::getAbsoluteAddr() const
{
    if (!m_data)
        return NoAddress;
    switch (m_type) {
    case AbstractIo: {
        // The module's address, not the I/O's own.
        const QBaseModule* module = getIoData()->getModule();
        return module ? module->getAbsoluteAdr() : NoAddress;
    }
    case AbstractRoom:
        return RoomKind | quint32(getRoomData()->getZv2_offset());
    case AbstractVar:
        return VarKind | quint32(getVarData()->zv2_getOffset());
    case AbstractVarSys:
        return VarSysKind | quint32(getVarSysData()->zv2_getOffset());
    case AbstractMemo:
    case AbstractFollowMemo:
        return MemoKind | quint32(getMemoData()->zv2_getOffset());
    case AbstractScene:
        return SceneKind | quint32(getAmbData()->zv2_getOffset());
    case AbstractZone:
        return getZoneData()->getAbsAddr();
    default:
        return NoAddress;
    }
}

qint64 MyAbstractObject::getExtendendAbsAddr(bool packed) const
{
    if (!m_data || m_type > AbstractZone || m_type < AbstractIo)
        return -1;
    const quint32 address = getAbsoluteAddr();
    if (m_type == AbstractIo && address == NoAddress)
        return -1;
    const quint64 a = address;
    switch (m_type) {
    case AbstractIo: {
        const QBaseIo* io = getIoData();
        const quint64 type = quint64(io->getQBaseIoType());
        const quint64 index = signExtended(io->getModule()->getIoTypeIndex(io));
        if (packed)
            return qint64((type << 48) | (a << 16) | index);
        return qint64((a << 32) | (type << 16) | index);
    }
    case AbstractRoom:
        return qint64((a << 32) | signExtended(getRoomData()->getLayoutPlace()));
    case AbstractVar:
    case AbstractVarSys: {
        const QVarObj* variable = m_type == AbstractVar ? getVarData() : getVarSysData();
        const quint64 varType = quint64(variable->getTypeofVariable());
        if (packed)
            return qint64((quint64(variable->getQBaseIoType()) << 48) | (a << 16) | varType);
        return qint64((a << 32) | (varType << 16));
    }
    case AbstractMemo:
    case AbstractFollowMemo:
        return qint64((a << 32) | (quint64(getMemoData()->getMemoType()) << 16));
    case AbstractScene:
        if (packed)
            return qint64((SceneIoType << 48) | (a << 16));
        return qint64(a << 32);
    case AbstractZone:
        return qint64(a << 32);
    default:
        return -1;
    }
}

QString MyAbstractObject::getNodeText() const
{
    if (m_type > AbstractNone || m_type < AbstractIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myabstractobject myAbstractObject type not")
            << "myAbstractObject type not handled" << int(m_type);
        return UnknownText;
    }
    if (!m_data)
        return UnknownText;
    switch (m_type) {
    case AbstractIo:
        return getIoData()->getNameWithAddress(false, false, false);
    case AbstractRoom:
        return getRoomData()->getName();
    case AbstractVar:
        return getVarData()->getName(false);
    case AbstractVarSys:
        return getVarSysData()->getName(false);
    case AbstractMemo:
    case AbstractFollowMemo:
        return getMemoData()->getName();
    case AbstractScene:
        return getAmbData()->getName();
    case AbstractZone:
        return getZoneData()->getName();
    default:
        return UnknownText;
    }
}

QString MyAbstractObject::getNodeIcon() const
{
    if (m_type > AbstractNone || m_type < AbstractIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myabstractobject myAbstractObject type not")
            << "myAbstractObject type not handled" << int(m_type);
        return DefaultIconMyAbstractObject;
    }
    if (!m_data)
        return DefaultIconMyAbstractObject;
    switch (m_type) {
    case AbstractIo:
        return getIoData()->getNodeIcon(false);
    case AbstractRoom:
        return getRoomData()->getIcon(false);
    case AbstractVar:
        return getVarData()->getNodeIcon(false);
    case AbstractVarSys:
        return getVarSysData()->getNodeIcon(false);
    case AbstractMemo:
    case AbstractFollowMemo:
        return getMemoData()->getNodeIcon(false);
    case AbstractScene:
        return getAmbData()->getNodeIcon(false);
    case AbstractZone:
        return getZoneData()->getNodeIcon(false);
    default:
        return DefaultIconMyAbstractObject;
    }
}

bool MyAbstractObject::isInList(QBaseIo* io, const QList<MyAbstractObject*>& list)
{
    for (const MyAbstractObject* item : list) {
        if (item && item->m_type == AbstractIo && item->m_data == io)
            return true;
    }
    return false;
}

bool MyAbstractObject::isInList(QZoneObj* zone, const QList<MyAbstractObject*>& list)
{
    for (const MyAbstractObject* item : list) {
        if (item && item->m_type == AbstractZone && item->m_data == zone)
            return true;
    }
    return false;
}
