#include "core/modules/qbasemodule.h"

#include "core/io/qbaseio.h"
#include "core/project/masterrecords.h"
#include "core/project/qobxtools.h"

#include <QDataStream>
#include <QDebug>
#include <QtEndian>

namespace {

constexpr quint8 GraphAwayBit = 0x40;
constexpr quint8 GraphExpandBit = 0x80;
constexpr quint32 SerialMask = 0x00FFFFFF;
constexpr quint32 TypeByteMask = 0xFF000000;
constexpr qint32 ParamBlockVersion = 1;

// Multi-byte record fields are little-endian whatever the host.
quint32 recordAbsoluteAdr(const TModule* record)
{
    return record ? qFromLittleEndian(quint32(record->absoluteAdr)) : 0;
}

} // namespace

QBaseModule::QBaseModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec)
    : MyZvObject(MyZvObject::ZvObjModule, type, recordAbsoluteAdr(record), QBaseIoDefs::TypeUnknown, 0)
    , m_moduleType(type)
    , m_absoluteAdr(recordAbsoluteAdr(record))
{
    if (!record) {
        qWarning() << "QBaseModule: no module record given, module" << m_absoluteAdr << "left blank";
        m_localAdr = NoLocalAdr;
        return;
    }
    setGraph(record->graph);
    m_localAdr = qFromLittleEndian(quint16(record->localAdr));
    m_version = QVersionNumber(int(qFromLittleEndian(quint16(record->version))));
    m_lastIoSerial = record->lastIoSerial;
    m_moduleName = QObxTools::getQStringFromText(record->name, int(sizeof(record->name)), codec);
}

QBaseModule::QBaseModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                         const QVersionNumber& version)
    : MyZvObject(MyZvObject::ZvObjModule, type, absoluteAdr, QBaseIoDefs::TypeUnknown, 0)
    , m_version(version)
    , m_moduleType(type)
    , m_absoluteAdr(absoluteAdr)
{
    m_moduleName = tr("Module %1").arg(getRefName());
}

QBaseModule::~QBaseModule()
{
    // Each list leaves the map before its I/Os go, so nothing can reach a
    // deleted I/O through the map while they are destroyed.
    while (!m_dynamicIos.isEmpty()) {
        const QList<QBaseIo*> ios = m_dynamicIos.take(m_dynamicIos.firstKey());
        for (QBaseIo* io : ios)
            delete io;
    }
    m_childModules.clear();
}

quint8 QBaseModule::getGraph() const
{
    quint8 graph = 0;
    if (m_away)
        graph |= GraphAwayBit;
    if (m_expand)
        graph |= GraphExpandBit;
    return graph;
}

void QBaseModule::setGraph(quint8 graph)
{
    setAway(graph & GraphAwayBit);
    setExpand(graph & GraphExpandBit);
}

void QBaseModule::setLocalAdr(quint16 localAdr)
{
    m_localAdr = localAdr;
    const int count = getNumberOfIo();
    for (int i = 0; i < count; ++i) {
        if (QBaseIo* io = getIo(i))
            io->setLocalAdr(localAdr);
    }
    // Dynamic I/Os that the class does not present keep their copy in step too.
    for (const QList<QBaseIo*>& ios : qAsConst(m_dynamicIos)) {
        for (QBaseIo* io : ios) {
            if (io)
                io->setLocalAdr(localAdr);
        }
    }
}

QString QBaseModule::getVersionInString() const
{
    if (isVirtualModule())
        return tr("Virtual module");
    return m_version.toString();
}

bool QBaseModule::isVirtualModule() const
{
    return !m_version.isNull() && m_version.majorVersion() > VirtualVersionLimit;
}

void QBaseModule::setParentModule(QBaseModule* parent)
{
    m_parent = ParentLink(parent ? parent->getAbsoluteAdr() : 0, parent);
}

void QBaseModule::addChildModule(QBaseModule* child)
{
    if (!child)
        return;
    m_childModules.insert(child->getAbsoluteAdr(), child);
    child->setParentModule(this);
}

void QBaseModule::addChildModules(const QSet<QBaseModule*>& children)
{
    for (QBaseModule* child : children)
        addChildModule(child);
}

void QBaseModule::setChildModules(const ChildHash& children)
{
    m_childModules = children;
}

void QBaseModule::setChildModules(const QSet<QBaseModule*>& children)
{
    for (QBaseModule* child : children) {
        if (child)
            m_childModules.insert(child->getAbsoluteAdr(), child);
    }
}

void QBaseModule::removeChildModule(const quint32& absoluteAdr)
{
    const auto it = m_childModules.constFind(absoluteAdr);
    if (it == m_childModules.constEnd())
        return;
    if (QBaseModule* child = it.value())
        child->setParentModule(nullptr);
    m_childModules.remove(absoluteAdr);
}

void QBaseModule::assignNewParentModule(QBaseModule* parent)
{
    if (m_parent.second)
        m_parent.second->removeChildModule(m_absoluteAdr);
    if (parent)
        parent->addChildModule(this);
    setParentModule(parent);
}

bool QBaseModule::hasChildModTypes(const QBaseModuleDefs::ModuleType& type) const
{
    for (auto it = m_childModules.constKeyValueBegin(); it != m_childModules.constKeyValueEnd(); ++it) {
        if (((*it).first >> 24) == quint32(type))
            return true;
    }
    return false;
}

void QBaseModule::setModuleAdress(quint32 absoluteAdr)
{
    const quint32 oldAdr = m_absoluteAdr;
    m_absoluteAdr = absoluteAdr;
    updateModuleSerial(absoluteAdr);

    // Walk a snapshot: built-in children are re-keyed while we go.
    const ChildHash children = m_childModules;
    for (auto it = children.constBegin(); it != children.constEnd(); ++it) {
        QBaseModule* child = it.value();
        if (!child)
            continue;
        if (child->getBuiltIn()) {
            m_childModules.remove(it.key());
            child->setModuleAdress((child->getAbsoluteAdr() & TypeByteMask) | (absoluteAdr & SerialMask));
            addChildModule(child);
        } else {
            child->setParentModule(this);
        }
    }

    if (QBaseModule* parent = m_parent.second) {
        parent->removeChildModule(oldAdr);
        assignNewParentModule(parent);
    }
}

quint32 QBaseModule::getNextIoSerial()
{
    return ++m_lastIoSerial;
}

quint8 QBaseModule::getNewFrameCounterTx()
{
    return ++m_frameCounterTx;
}

void QBaseModule::setFrameCounterRx(const quint8& counter)
{
    m_frameCounterRx = counter;
    m_firstFrameReceive = true;
}

bool QBaseModule::operator==(const QBaseModule& other) const
{
    return m_absoluteAdr == other.m_absoluteAdr && MyZvObject::operator==(other);
}

bool QBaseModule::operator!=(const QBaseModule& other) const
{
    return !(*this == other);
}

bool QBaseModule::operator<(const QBaseModule& other) const
{
    return m_absoluteAdr < other.m_absoluteAdr;
}

void QBaseModule::registerMetaType()
{
    qRegisterMetaType<QBaseModule*>("QBaseModule*");
    qRegisterMetaType<QSharedPointer<QBaseModule>>("QSharedPointer<QBaseModule>");
    qRegisterMetaType<const QBaseModule*>("const QBaseModule*");
    qRegisterMetaType<QList<QBaseModule*>>("QList<QBaseModule*>");
    qRegisterMetaType<QList<QSharedPointer<QBaseModule>>>("QList<QSharedPointer<QBaseModule>>");
    qRegisterMetaType<QBaseModuleDefs::ModuleType>("QBaseModuleDefs::ModuleType");
}

void QBaseModule::addDynamicIo(QBaseIo* io)
{
    if (!io) {
        qWarning() << "Given IO is nullptr";
        return;
    }
    qDebug() << "Want add dyna" << io->getQBaseIoType() << io->getIoName();
    QList<QBaseIo*>& ios = m_dynamicIos[io->getQBaseIoType()];
    if (!ios.contains(io)) {
        ios.append(io);
        qDebug() << "Add dyna" << io->getIoName();
    }
    io->setIsDynamicIo(true);
    const quint32 ioNumber = quint32(io->getExtendedAddr() & SerialMask);
    if (ioNumber > m_lastIoSerial)
        m_lastIoSerial = ioNumber;
}

void QBaseModule::addDynamicIo(const QList<QBaseIo*>& ios)
{
    for (QBaseIo* io : ios)
        addDynamicIo(io);
}

QBaseIo* QBaseModule::takeDynamicIo(QBaseIo* io)
{
    if (!io) {
        qWarning() << "Given IO is nullptr";
        return nullptr;
    }
    const auto it = m_dynamicIos.find(io->getQBaseIoType());
    if (it == m_dynamicIos.end())
        return io;
    it.value().removeOne(io);
    io->setIsDynamicIo(false);
    return io;
}

QList<QBaseIo*> QBaseModule::takeDynamicIo(const QList<QBaseIo*>& ios)
{
    QList<QBaseIo*> taken;
    for (QBaseIo* io : ios) {
        if (QBaseIo* out = takeDynamicIo(io))
            taken.append(out);
    }
    return taken;
}

void QBaseModule::setAway(bool away)
{
    if (m_away == away)
        return;
    m_away = away;
    // A network module and a second-generation Modbus interface take their
    // children with them: those are reached only through them.
    if (m_moduleType != QBaseModuleDefs::XUPOK02 && m_moduleType != QBaseModuleDefs::XRAMQ02)
        return;
    for (QBaseModule* child : qAsConst(m_childModules)) {
        if (child)
            child->setAway(away);
    }
}

void QBaseModule::setVersion(QVersionNumber version)
{
    m_version = std::move(version);
}

QVersionNumber QBaseModule::getOsVersion() const
{
    return QVersionNumber(0, 0, 0);
}

void QBaseModule::setOsVersion(const QVersionNumber& version)
{
    Q_UNUSED(version)
}

QString QBaseModule::getRefName() const
{
    return QBaseModuleDefs::getRefName(m_absoluteAdr, m_version);
}

bool QBaseModule::isIoTypeDynamic(const QBaseIoDefs::TypeIo& type) const
{
    Q_UNUSED(type)
    return false;
}

QString QBaseModule::getAbsoluteAdrInString(bool hex) const
{
    const quint32 serial = m_absoluteAdr & SerialMask;
    if (serial > VirtualSerialLimit)
        return tr("Virtual-%1").arg(SerialMask - serial);
    if (hex)
        return QStringLiteral("0x%1").arg(serial, 6, 16, QLatin1Char('0'));
    return QString::number(serial);
}

QString QBaseModule::getLocaleAdrInString(bool hex) const
{
    if (hex)
        return QStringLiteral("0x%1").arg(m_localAdr, 4, 16, QLatin1Char('0'));
    return QString::number(m_localAdr);
}

QBaseModule* QBaseModule::searchIoInModuleParameter(QBaseIo* io)
{
    Q_UNUSED(io)
    return nullptr;
}

bool QBaseModule::isIoInModuleParameter(const QBaseIo* io) const
{
    Q_UNUSED(io)
    return false;
}

QBaseIo* QBaseModule::getInputOfLedFollow(QBaseIo* io) const
{
    Q_UNUSED(io)
    qDebug() << "ERROR module don't handle auto follower " << m_moduleName;
    return nullptr;
}

QBaseIo* QBaseModule::getLedIOInput(QBaseIo* io) const
{
    Q_UNUSED(io)
    qDebug() << "ERROR module don't have led io " << m_moduleName;
    return nullptr;
}

int QBaseModule::getMaxNumberOfIo() const
{
    return getNumberOfIo();
}

int QBaseModule::getMaxNumberOfChildren() const
{
    return -1;
}

QBaseIo* QBaseModule::getInIo(int index) const
{
    Q_UNUSED(index)
    return nullptr;
}

QBaseIo* QBaseModule::getOutIo(int index) const
{
    Q_UNUSED(index)
    return nullptr;
}

QBaseIo* QBaseModule::getSensorIo(int index) const
{
    Q_UNUSED(index)
    return nullptr;
}

QString QBaseModule::getModuleNameWithAdr(bool hex, bool local) const
{
    const QString address = local ? getLocaleAdrInString(hex) : getAbsoluteAdrInString(hex);
    return m_moduleName + QLatin1String(" [") + address + QLatin1Char(']');
}

bool QBaseModule::isUpdatable() const
{
    return false;
}

bool QBaseModule::isStm32Updatable() const
{
    return false;
}

bool QBaseModule::isFtpUpdatable() const
{
    return false;
}

bool QBaseModule::isTcpUpdatable() const
{
    return false;
}

void QBaseModule::serializeParam(QDataStream& stream) const
{
    stream << qint32(ParamBlockVersion);
    stream << quint32(m_parent.first);
    stream << qint32(m_childModules.size());
    for (auto it = m_childModules.constBegin(); it != m_childModules.constEnd(); ++it)
        stream << quint32(it.key());
    stream << qint8(m_builtIn ? 1 : 0);
}

void QBaseModule::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok || version == 0)
        return;
    if (version != ParamBlockVersion) {
        qDebug() << "!! version of QBaseModule not handled" << version;
        return;
    }

    quint32 parentAdr = 0;
    qint32 childCount = 0;
    stream >> parentAdr >> childCount;
    if (stream.status() != QDataStream::Ok)
        return;
    m_parent = ParentLink(parentAdr, nullptr);
    m_childModules.clear();
    // The count is untrusted: read one address at a time, never reserve.
    for (qint32 i = 0; i < childCount; ++i) {
        quint32 childAdr = 0;
        stream >> childAdr;
        if (stream.status() != QDataStream::Ok)
            return;
        m_childModules.insert(childAdr, nullptr);
    }
    qint8 builtIn = 0;
    stream >> builtIn;
    if (stream.status() == QDataStream::Ok)
        m_builtIn = builtIn != 0;
}
