#include "core/modules/bus/myluxa02module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/mydmxmoduletools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

MyLuxa02Module::MyLuxa02Module(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XLUXA02, record, codec)
{
}

MyLuxa02Module::MyLuxa02Module(const quint32& absoluteAddress, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XLUXA02, absoluteAddress, version)
{
}

MyLuxa02Module::~MyLuxa02Module()
{
    while (!m_items.isEmpty())
        delete m_items.takeFirst();
}

QString MyLuxa02Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/DmxModuleIco");
}

QVersionNumber MyLuxa02Module::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString MyLuxa02Module::getNodeIcon() const
{
    return getMenuIcon();
}

bool MyLuxa02Module::isBaseIpModule() const
{
    return false;
}

QDmxIo* MyLuxa02Module::addItem(MyZvEnum::EnumDmxIoType type, quint16 startChannel)
{
    if (m_items.size() >= MaxItems) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myluxa02module max dmxio reached") << "max dmxio reached !!!";
        return nullptr;
    }
    switch (type) {
    case MyZvEnum::DMX_TYPE_RGB:
    case MyZvEnum::DMX_TYPE_RGBI:
    case MyZvEnum::DMX_TYPE_RGBW:
    case MyZvEnum::DMX_TYPE_CHANNEL:
    case MyZvEnum::DMX_TYPE_RGBWI:
        break;
    default:
        return nullptr;
    }
    auto* io = new QDmxIo(this, MyDmxModuleTools::lowestFreeIoNumber(m_items));
    m_items.append(io);
    io->setDmxType(type);
    io->setBaseAdress(startChannel);
    return io;
}

QDmxIo* MyLuxa02Module::additem(quint8 number)
{
    if (m_items.size() >= MaxItems) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myluxa02module max dmxio reached") << "max dmxio reached !!!";
        return nullptr;
    }
    // Two items with one number would share a bus address.
    if (MyDmxModuleTools::holdsIoNumber(m_items, number)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myluxa02module dmxio number already used")
            << "dmxio number already used" << int(number);
        return nullptr;
    }
    auto* io = new QDmxIo(this, number);
    m_items.append(io);
    return io;
}

QDmxIo* MyLuxa02Module::appendIo(TIn* record, const QTextCodec* codec)
{
    QDmxIo* io = MyDmxModuleTools::outputFromRecord(this, m_items, record, codec);
    if (io)
        m_items.append(io);
    return io;
}

bool MyLuxa02Module::dmxAdressFree(MyZvEnum::EnumDmxIoType type, int startChannel, QDmxIo* exclude) const
{
    int end = startChannel;
    switch (type) {
    case MyZvEnum::DMX_TYPE_RGB:
        end = startChannel + 3;
        break;
    case MyZvEnum::DMX_TYPE_RGBI:
    case MyZvEnum::DMX_TYPE_RGBW:
        end = startChannel + 4;
        break;
    case MyZvEnum::DMX_TYPE_CHANNEL:
        break;
    default:
        return false;
    }
    for (const QDmxIo* item : m_items) {
        if (item == exclude)
            continue;
        const int base = item->getBaseAdress();
        const int last = base + item->getNumberOfChannel();
        // Both ranges with inclusive bounds; a candidate that spans the whole
        // item collides as well as one with an end inside it.
        if (startChannel <= last && base <= end)
            return false;
    }
    return true;
}

bool MyLuxa02Module::removeIo(QDmxIo* io)
{
    if (!io) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myluxa02module Qdmxio is null") << "Qdmxio is null";
        return false;
    }
    const int index = m_items.indexOf(io);
    if (index < 0) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myluxa02module Luxa02Io is not in list") << "Luxa02Io is not in list";
        return false;
    }
    delete m_items.takeAt(index);
    return true;
}

int MyLuxa02Module::getNumberOfIo() const
{
    return m_items.size();
}

int MyLuxa02Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeDmxIo)
        return m_items.size();
    return 0;
}

int MyLuxa02Module::getMaxNumberOfIo() const
{
    return MaxItems;
}

QBaseIo* MyLuxa02Module::getIo(int index) const
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.at(index);
}

QBaseIo* MyLuxa02Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || index >= getNumberOfIo(type))
        return nullptr;
    return getIo(index);
}

QBaseIo* MyLuxa02Module::getOutIo(int index) const
{
    return getIo(index);
}

int MyLuxa02Module::getIoTypeIndex(const QBaseIo* io) const
{
    return MyDmxModuleTools::outputIndex(m_items, io);
}

bool MyLuxa02Module::isUpdatable() const
{
    return !isVirtualModule();
}

bool MyLuxa02Module::isStm32Updatable() const
{
    return !isVirtualModule();
}

MyStatusData MyLuxa02Module::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusOutputs) {
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeDmxIo); ++i) {
            const auto* io = dynamic_cast<const QDmxIo*>(getIo(QBaseIoDefs::TypeDmxIo, i));
            if (!io || !io->isInitialStatusReceived())
                continue;
            // Keyed by the item's I/O number, which the master knows it by.
            pairs.append(
                qMakePair(int(quint8(io->getIoNum())), QVariant::fromValue(MyDmxModuleTools::channelStates(*io))));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeDmxIo, getAbsoluteAdr(), pairs);
}

MyStatusData MyLuxa02Module::updateStatus(MyStatusData status)
{
    return MyDmxModuleTools::updateStatus(*this, status, m_items);
}

void MyLuxa02Module::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void MyLuxa02Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("MyLuxa02Module"), ParamVersion);
}
