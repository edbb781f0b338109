#include "core/modules/bus/qdmxmodule.h"

#include "core/modules/bus/mydmxmoduletools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

QDmxModule::QDmxModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XLUXA01, record, codec)
{
}

QDmxModule::QDmxModule(const quint32& absoluteAddress, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XLUXA01, absoluteAddress, version)
{
}

QDmxModule::~QDmxModule()
{
    while (!m_outputs.isEmpty())
        delete m_outputs.takeFirst();
}

QString QDmxModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/DmxModuleIco");
}

QVersionNumber QDmxModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString QDmxModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QDmxModule::isBaseIpModule() const
{
    return false;
}

int QDmxModule::appendIo(QDmxIo* io)
{
    // Holding a pointer twice would delete it twice; another module's output
    // stays with its module.
    if (!io || io->getModule() != this || m_outputs.contains(io) || m_outputs.size() >= MaxOutputs)
        return -1;
    // Made with the count as its number, which an output still holds after a
    // removal: it takes the lowest number no output holds.
    const int number = MyDmxModuleTools::lowestFreeIoNumber(m_outputs);
    if (number != int(io->getIoNum())) {
        if (io->getIoName() == QDmxIo::tr("DMX output %1").arg(int(io->getIoNum()) + 1))
            io->setIoName(QDmxIo::tr("DMX output %1").arg(number + 1));
        io->setIoNum(quint8(number));
    }
    m_outputs.append(io);
    return m_outputs.size() - 1;
}

QDmxIo* QDmxModule::appendIo(TIn* record, const QTextCodec* codec)
{
    QDmxIo* io = MyDmxModuleTools::outputFromRecord(this, m_outputs, record, codec);
    if (io)
        m_outputs.append(io);
    return io;
}

bool QDmxModule::removeIoAt(const int& index)
{
    if (index < 0 || index >= m_outputs.size())
        return false;
    delete m_outputs.takeAt(index);
    return true;
}

bool QDmxModule::removeIo(QDmxIo* io)
{
    return removeIoAt(m_outputs.indexOf(io));
}

int QDmxModule::getNumberOfIo() const
{
    return m_outputs.size();
}

int QDmxModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeDmxIo)
        return m_outputs.size();
    return 0;
}

int QDmxModule::getMaxNumberOfIo() const
{
    return MaxOutputs;
}

QBaseIo* QDmxModule::getIo(int index) const
{
    if (index < 0 || index >= m_outputs.size())
        return nullptr;
    return m_outputs.at(index);
}

QBaseIo* QDmxModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || index >= getNumberOfIo(type))
        return nullptr;
    return getIo(index);
}

QBaseIo* QDmxModule::getOutIo(int index) const
{
    return getIo(index);
}

int QDmxModule::getIoTypeIndex(const QBaseIo* io) const
{
    return MyDmxModuleTools::outputIndex(m_outputs, io);
}

MyStatusData QDmxModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusOutputs) {
        for (int i = 0; i < getNumberOfIo(); ++i) {
            const auto* io = dynamic_cast<const QDmxIo*>(getIo(i));
            if (!io || !io->isInitialStatusReceived())
                continue;
            pairs.append(qMakePair(i, QVariant::fromValue(MyDmxModuleTools::channelStates(*io))));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

MyStatusData QDmxModule::updateStatus(MyStatusData status)
{
    return MyDmxModuleTools::updateStatus(*this, status, m_outputs);
}

void QDmxModule::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void QDmxModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("QDmxModule"), ParamVersion);
}
