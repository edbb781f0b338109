/*
 * Keeps the light drivers that a module owns in one list and maps pushes, read-outs and lookups
 * onto it. The list starts empty and is filled through setIoList or addBvokIo; the destructor
 * deletes whatever it still holds. updateStatus passes each pushed value to the driver at the
 * position named by the pair, and getStatus collects the drivers' own states under their numbers.
 * A driver's position and its number are separate things and can differ after drivers are added or
 * deleted. The parameter stream gets a version and the base block, so deSerializeParam does not
 * bring drivers back.
 */
#include "core/modules/bus/myvedalo01module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

MyVedalo01Module::MyVedalo01Module(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XVEDALO01, record, codec)
{
    createIos();
}

MyVedalo01Module::MyVedalo01Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XVEDALO01, absoluteAdr, version)
{
    createIos();
}

MyVedalo01Module::~MyVedalo01Module()
{
    while (!m_bvokIos.isEmpty())
        delete m_bvokIos.takeFirst();
}

// No fixed outputs: the drivers come from a bus scan or the project file.
void MyVedalo01Module::createIos()
{
    while (!m_bvokIos.isEmpty())
        delete m_bvokIos.takeFirst();
}

QString MyVedalo01Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/DaliIco");
}

QVersionNumber MyVedalo01Module::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString MyVedalo01Module::getNodeIcon() const
{
    return getMenuIcon();
}

bool MyVedalo01Module::isBaseIpModule() const
{
    return false;
}

void MyVedalo01Module::setIoList(QList<MyBvokIo*> list)
{
    // A null entry would break every getter's promise of a driver.
    list.removeAll(nullptr);
    // The former list is replaced without deleting its drivers, because the new list may hold some
    // of the same pointers.
    m_bvokIos = std::move(list);
    // Numbers follow the positions left once the nulls are gone: a list of A, null, B gives A
    // number 0 and B number 1.
    for (int i = 0; i < m_bvokIos.size(); ++i)
        m_bvokIos.at(i)->setIoNum(quint8(i));
}

void MyVedalo01Module::addBvokIo(MyBvokIo* driver)
{
    // A driver listed twice would be deleted twice by the destructor, so a repeat is ignored just
    // like null.
    if (!driver || m_bvokIos.contains(driver))
        return;
    m_bvokIos.append(driver);
}

void MyVedalo01Module::deleteBvokIo(MyBvokIo* driver)
{
    // removeOne takes the driver out of the list before it is deleted, and its false result leaves
    // alone a driver that this module does not hold. Positions close up afterwards while numbers
    // stay: with 0, 1 and 2 in the list and 1 deleted, the driver numbered 2 sits at position 1.
    if (!driver || !m_bvokIos.removeOne(driver))
        return;
    delete driver;
}

MyBvokIo* MyVedalo01Module::getBvokioByAddress(quint32 address) const
{
    for (MyBvokIo* driver : m_bvokIos) {
        // If two drivers have the same address, the first in the list is returned.
        if (driver->getAddress() == address)
            return driver;
    }
    return nullptr;
}

int MyVedalo01Module::getNextFreeGroup() const
{
    // Group n is bit n - 1 of a driver's mask, and the masks are merged into one. Drivers in
    // groups 1, 2 and 4 give binary 1011: bits 0 and 1 are taken, bit 2 is free, so the result is
    // 3.
    quint64 used = 0;
    for (const MyBvokIo* driver : m_bvokIos)
        used |= quint64(driver->getGroup());
    for (int bit = 0; bit < LastFreeGroup; ++bit) {
        // The 1 must be 64 bits wide, because bit runs up to 62 and shifting a plain int that far
        // is undefined.
        if (!(used & (quint64(1) << bit)))
            return bit + 1;
    }
    return 0;
}

int MyVedalo01Module::getNumberOfIo() const
{
    return m_bvokIos.size();
}

int MyVedalo01Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeBvokIo)
        return getNumberOfIo();
    return 0;
}

int MyVedalo01Module::getMaxNumberOfIo() const
{
    return MaxDriverCount;
}

QBaseIo* MyVedalo01Module::getIo(int index) const
{
    if (index < 0 || index >= m_bvokIos.size())
        return nullptr;
    return m_bvokIos.at(index);
}

QBaseIo* MyVedalo01Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (type != QBaseIoDefs::TypeUnknown && type != QBaseIoDefs::TypeBvokIo)
        return nullptr;
    return getIo(index);
}

QBaseIo* MyVedalo01Module::getOutIo(int index) const
{
    return getIo(index);
}

int MyVedalo01Module::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    if (io->getQBaseIoType() != QBaseIoDefs::TypeBvokIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myvedalo01module Type of Io not handled in")
            << "Type of Io not handled in MyVedalo01Module" << int(io->getQBaseIoType());
        return -1;
    }
    for (int i = 0; i < m_bvokIos.size(); ++i) {
        if (m_bvokIos.at(i) == io)
            return i;
    }
    return -1;
}

bool MyVedalo01Module::isUpdatable() const
{
    return !isVirtualModule();
}

bool MyVedalo01Module::isStm32Updatable() const
{
    return !isVirtualModule();
}

MyStatusData MyVedalo01Module::updateStatus(MyStatusData status)
{
    if (!MyBusModuleTools::acceptPush(*this, status))
        return MyStatusData();

    // Type and address are set as soon as a driver is addressed, so that a
    // push that reached drivers without changing them is told apart from
    // one that reached none.
    MyStatusData result;
    MyStatusData::IoStatusList changed;
    for (const QPair<int, QVariant>& pair : status.getIoStatusList()) {
        // Null covers both a type this module does not have and a position outside the list. Such
        // a pair is skipped and the remaining ones are still handled.
        auto* driver = dynamic_cast<MyBvokIo*>(getIo(status.getType(), pair.first));
        if (!driver || driver->getQBaseIoType() != QBaseIoDefs::TypeBvokIo)
            continue;
        result.setType(status.getType());
        result.setAdrAbsolue(getAbsoluteAdr());
        if (driver->setStatus(pair.second))
            changed.append(qMakePair(int(driver->getIoNum()), pair.second));
    }
    if (!changed.isEmpty())
        result.setIoStatusList(changed);
    return result;
}

MyStatusData MyVedalo01Module::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusOutputs) {
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeBvokIo); ++i) {
            const auto* driver = dynamic_cast<const MyBvokIo*>(getIo(QBaseIoDefs::TypeBvokIo, i));
            if (driver && driver->isInitialStatusReceived())
                pairs.append(qMakePair(int(driver->getIoNum()), QVariant::fromValue(driver->getStatus())));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeBvokIo, getAbsoluteAdr(), pairs);
}

void MyVedalo01Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void MyVedalo01Module::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvedalo01module MyVedalo01Module : Unable to")
            << "MyVedalo01Module : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvedalo01module MyVedalo01Module: Unexpected")
            << "MyVedalo01Module: Unexpected version, unable to read param";
    // Only the version that serializeParam writes gets past this point. Otherwise the base block
    // is not read here, as its layout would be uncertain.
    if (versionRead != MyStreamTools::VersionKnown)
        return;
    QBaseModule::deSerializeParam(stream);
}
