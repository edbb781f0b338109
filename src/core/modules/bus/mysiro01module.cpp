/*
 * Models a wind sensor on the bus as a module that owns one MyWindIo, kept in a list. Both
 * constructors fill the list through createIos, and the lookups by position, by type and by
 * pointer all read it. A push that acceptPush lets in goes through updateStatus, which hands the
 * readings to the sensor and returns the pairs that changed it. In the other direction, getStatus
 * builds a read-out from what the sensor holds. The parameter block is a version number followed
 * by the block of the base module.
 */
#include "core/modules/bus/mysiro01module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/mywindio.h"
#include "core/modules/mybusmoduletools.h"
#include "core/status/mywindiostatus.h"

#include <QDataStream>
#include <QDebug>

MySiro01Module::MySiro01Module(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XSIRO01, record, codec)
{
    createIos();
}

MySiro01Module::MySiro01Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XSIRO01, absoluteAdr, version)
{
    createIos();
}

MySiro01Module::~MySiro01Module()
{
    clearIos();
}

void MySiro01Module::createIos()
{
    // Pushes carry the reading under its registered name.
    MyWindIoStatus::registerMetaType();

    // The list is still empty on the first call, so the sensor gets number 0, the same as its
    // position. The count has to be taken before the append, since after it the number would be 1.
    auto* wind = new MyWindIo(this, getNumberOfIo());
    m_windIos.append(wind);
    wind->setIoName(tr("Wind %1").arg(getRefName()));
    wind->setIconOff(QStringLiteral(":/Icons/Xsiro01"));
    wind->setIconOn(QStringLiteral(":/Icons/Xsiro01"));
}

void MySiro01Module::clearIos()
{
    // Each pointer leaves the list before its object is deleted, so the list never holds a deleted
    // sensor and a second call finds nothing to do.
    while (!m_windIos.isEmpty())
        delete m_windIos.takeFirst();
}

QString MySiro01Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/Xsiro01");
}

QVersionNumber MySiro01Module::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString MySiro01Module::getNodeIcon() const
{
    return getMenuIcon();
}

bool MySiro01Module::isBaseIpModule() const
{
    return false;
}

bool MySiro01Module::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

bool MySiro01Module::isStm32Updatable() const
{
    return !isVirtualModule();
}

int MySiro01Module::getNumberOfIo() const
{
    return m_windIos.size();
}

int MySiro01Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    return (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeWindIo) ? m_windIos.size() : 0;
}

QBaseIo* MySiro01Module::getIo(int index) const
{
    // value() gives the null default for a negative or too large index, so no range check is
    // needed.
    return m_windIos.value(index, nullptr);
}

QBaseIo* MySiro01Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0)
        return nullptr;
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypeWindIo:
        return m_windIos.value(index, nullptr);
    default:
        return nullptr;
    }
}

int MySiro01Module::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    if (io->getQBaseIoType() != QBaseIoDefs::TypeWindIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mysiro01module Type of Io not handled in")
            << "Type of Io not handled in MySiro01Module" << int(io->getQBaseIoType());
        return -1;
    }
    // The list stores non-const pointers, hence the const_cast; the I/O is only compared by
    // address. A wind sensor that belongs to another module gives -1.
    return m_windIos.indexOf(dynamic_cast<MyWindIo*>(const_cast<QBaseIo*>(io)));
}

MyStatusData MySiro01Module::updateStatus(MyStatusData status)
{
    if (!MyBusModuleTools::acceptPush(*this, status))
        return MyStatusData();

    MyStatusData result;
    // Address and type are filled in before the pairs are looked at, so an accepted push that
    // changes nothing still returns both, without pairs.
    result.setAdrAbsolue(status.getAdrAbsolue());
    result.setType(status.getType());

    QList<QPair<int, QVariant>> changed;
    for (const QPair<int, QVariant>& pair : status.getIoStatusList()) {
        // The sensor is found by position alone, whatever type the push names.
        QBaseIo* io = getIo(pair.first);
        if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeWindIo)
            continue;
        auto* wind = dynamic_cast<MyWindIo*>(io);
        // The type is checked before value(), which would turn a foreign type into a default-built
        // reading and pass that to the sensor as if measured.
        if (!wind || !MyBusModuleTools::holdsType(pair.second, MyWindIoStatus::metatypeName()))
            continue;
        const MyWindIoStatus reading = pair.second.value<MyWindIoStatus>();
        if (wind->setStatus(reading))
            changed.append(pair);
    }
    if (!changed.isEmpty())
        result.setIoStatusList(changed);
    return result;
}

MyStatusData MySiro01Module::getStatus(const MyZvEnum::StatusType& type) const
{
    if (type != MyZvEnum::StatusAll && type != MyZvEnum::StatusInputs)
        return MyStatusData();

    QList<QPair<int, QVariant>> pairs;
    for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeWindIo); ++i) {
        const auto* wind = dynamic_cast<const MyWindIo*>(getIo(QBaseIoDefs::TypeWindIo, i));
        // A sensor that has had no status yet is left out, so its starting values are not reported
        // as a reading.
        if (wind && wind->isInitialStatusReceived())
            pairs.append(qMakePair(i, QVariant::fromValue(wind->getStatus())));
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeWindIo, getAbsoluteAdr(), pairs);
}

void MySiro01Module::serializeParam(QDataStream& stream) const
{
    // The sensor's own settings travel in the I/O's records, not here.
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void MySiro01Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("MySiro01Module"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
