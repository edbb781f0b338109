#include "core/modules/ip/myjerv05module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qinputio.h"
#include "core/io/qnepoio.h"
#include "core/io/qtorio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

// Two relays make one shutter.
int relaysWantedMyJerv05Module(int shutterCount)
{
    if (shutterCount < 0 || shutterCount > MyJerv05Module::MaxShutterCount)
        return 2;
    return MyJerv05Module::getMaxNumberOfRelays() - 2 * shutterCount;
}

int shuttersWantedMyJerv05Module(int shutterCount)
{
    return qBound(0, shutterCount, int(MyJerv05Module::MaxShutterCount));
}

} // namespace

MyJerv05Module::MyJerv05Module(const TModule* record, const QTextCodec* codec)
    : MyBaseJervNgModule(QBaseModuleDefs::XJERV05, record, codec)
    , m_supportIos(this, getBaseIos())
{
    createIos();
}

MyJerv05Module::MyJerv05Module(const unsigned int& absoluteAdr, const QVersionNumber& version)
    : MyBaseJervNgModule(QBaseModuleDefs::XJERV05, absoluteAdr, version)
    , m_supportIos(this, getBaseIos())
{
    createIos();
}

MyJerv05Module::~MyJerv05Module()
{
    MyBusModuleTools::deleteIos(m_inputs);
    MyBusModuleTools::deleteIos(m_relays);
    MyBusModuleTools::deleteIos(m_shutters);
}

void MyJerv05Module::createIos()
{
    for (int i = 0; i < InputCount; ++i) {
        auto* input = new QInputIo(this, i);
        input->setIoName(tr("Input %1", "%1 will be the number of the input").arg(i + 1));
        input->setIconOff(QStringLiteral(":/Icons/Xjerv02QumaOff"));
        input->setIconOn(QStringLiteral(":/Icons/Xjerv02QumaOn"));
        m_inputs.append(input);
    }
    allocateShutterIo();
    m_supportIos.create(getNumberOfIo());
    indexNumbers();
}

QString MyJerv05Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString MyJerv05Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/Xjerv03");
}

int MyJerv05Module::getNumberOfXpedaIoToAllocate() const
{
    return relaysWantedMyJerv05Module(m_shutterCount);
}

int MyJerv05Module::getNumberOfShutterIoToAllocate() const
{
    return shuttersWantedMyJerv05Module(m_shutterCount);
}

void MyJerv05Module::allocateShutterIo()
{
    while (m_relays.size() > getNumberOfXpedaIoToAllocate())
        delete m_relays.takeLast();
    while (m_shutters.size() > getNumberOfShutterIoToAllocate())
        delete m_shutters.takeLast();
    while (m_relays.size() < getNumberOfXpedaIoToAllocate()) {
        const int position = m_relays.size();
        auto* relay = new QTorIo(this, getNumberOfIo());
        relay->setIconOff(QStringLiteral(":/Icons/Xjerv02XpedaOff"));
        relay->setIconOn(QStringLiteral(":/Icons/Xjerv02XpedaOn"));
        relay->setIoName(tr("Relay output %1", "%1 will be the number of the output").arg(position + 1));
        m_relays.append(relay);
    }
    while (m_shutters.size() < getNumberOfShutterIoToAllocate()) {
        const int position = m_shutters.size();
        auto* shutter = new QNepoIo(this, getNumberOfIo());
        shutter->setIconOff(QStringLiteral(":/Icons/Xjerv02NepoDown"));
        shutter->setIconOn(QStringLiteral(":/Icons/Xjerv02NepoUp"));
        shutter->setIoName(tr("Shutter output %1", "%1 will be the number of the output").arg(position + 1));
        m_shutters.append(shutter);
    }
    indexNumbers();
}

void MyJerv05Module::indexNumbers()
{
    m_byNumber.clear();
    // The status I/Os first, so a relay, input or shutter of the same number wins.
    for (int i = 0; i < m_supportIos.count(); ++i) {
        if (QBaseIo* io = m_supportIos.at(i))
            m_byNumber.insert(io->getIoNum(), io);
    }
    for (QBaseIo* io : qAsConst(m_shutters))
        m_byNumber.insert(io->getIoNum(), io);
    for (QBaseIo* io : qAsConst(m_relays))
        m_byNumber.insert(io->getIoNum(), io);
    for (QBaseIo* io : qAsConst(m_inputs))
        m_byNumber.insert(io->getIoNum(), io);
}

QBaseIo* MyJerv05Module::ioByNumber(int number) const
{
    return m_byNumber.value(number, nullptr);
}

QList<QBaseIo*> MyJerv05Module::getIosRemovedBy(unsigned char count) const
{
    QList<QBaseIo*> removed;
    for (int i = relaysWantedMyJerv05Module(shuttersWantedMyJerv05Module(count)); i < m_relays.size(); ++i)
        removed.append(m_relays.at(i));
    for (int i = shuttersWantedMyJerv05Module(count); i < m_shutters.size(); ++i)
        removed.append(m_shutters.at(i));
    return removed;
}

bool MyJerv05Module::holdsLinks(QBaseIo* io) const
{
    return io->getNumberOfLink() > 0 || !searchLinksWithIo(io).isEmpty() || isInCondition(io)
        || isIoInRegulLinks(io) || isInRegulCondition(io);
}

QList<QBaseIo*> MyJerv05Module::getLinkedIosRemovedBy(unsigned char count) const
{
    QList<QBaseIo*> linked;
    const QList<QBaseIo*> removed = getIosRemovedBy(count);
    for (QBaseIo* io : removed) {
        if (holdsLinks(io))
            linked.append(io);
    }
    return linked;
}

bool MyJerv05Module::setNumberOfShutterIo(unsigned char count, const ConfirmRemoval& confirm)
{
    const quint8 wanted = quint8(shuttersWantedMyJerv05Module(count));
    const QList<QBaseIo*> linked = getLinkedIosRemovedBy(wanted);
    if (!linked.isEmpty() && !(confirm && confirm(linked))) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myjerv05module MyJerv05Module: shutter count")
            << "MyJerv05Module: shutter count not changed, outputs to delete hold links";
        return false;
    }
    m_shutterCount = wanted;
    allocateShutterIo();
    return true;
}

int MyJerv05Module::ownIoCount(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return m_inputs.size() + m_relays.size() + m_shutters.size() + m_supportIos.count();
    case QBaseIoDefs::TypeTorIo:
        return m_relays.size();
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.size();
    case QBaseIoDefs::TypeNepoIo:
        return m_shutters.size();
    default:
        return m_supportIos.numberOf(type);
    }
}

QBaseIo* MyJerv05Module::ownIoAt(const QBaseIoDefs::TypeIo& type, int index) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        if (QBaseIo* io = MyBusModuleTools::ioAt(index, m_inputs, m_relays, m_shutters))
            return io;
        return m_supportIos.at(index - (m_inputs.size() + m_relays.size() + m_shutters.size()));
    case QBaseIoDefs::TypeTorIo:
        return MyBusModuleTools::ioAt(index, m_relays);
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::ioAt(index, m_inputs);
    case QBaseIoDefs::TypeNepoIo:
        return MyBusModuleTools::ioAt(index, m_shutters);
    default:
        return m_supportIos.get(type, index);
    }
}

int MyJerv05Module::ownIoIndex(const QBaseIo* io) const
{
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo:
        return MyBusModuleTools::indexOfIo(m_relays, io);
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::indexOfIo(m_inputs, io);
    case QBaseIoDefs::TypeNepoIo:
        return MyBusModuleTools::indexOfIo(m_shutters, io);
    default:
        if (MyMasterSupportIos::isSupportType(io->getQBaseIoType()))
            return m_supportIos.typeIndexOf(io);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjerv05module Type of Io not handled in")
            << "Type of Io not handled in MyJerv05Module";
        return -1;
    }
}

QBaseIo* MyJerv05Module::getInIo(int index) const
{
    return getIo(index);
}

QBaseIo* MyJerv05Module::getOutIo(int index) const
{
    return getIo(index);
}


MyStatusData MyJerv05Module::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusOutputs) {
        for (const QTorIo* relay : m_relays) {
            if (relay->isInitialStatusReceived())
                pairs.append(qMakePair(int(relay->getIoNum()), QVariant(relay->getIconStatus())));
        }
        for (const QNepoIo* shutter : m_shutters) {
            if (shutter->isInitialStatusReceived())
                pairs.append(qMakePair(int(shutter->getIoNum()), QVariant(int(shutter->getNepoIoStatus()))));
        }
    }
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusInputs) {
        for (const QInputIo* input : m_inputs) {
            if (input->isInitialStatusReceived())
                pairs.append(qMakePair(int(input->getIoNum()), QVariant::fromValue(MyZvEnum::InputPushStatusEvent(
                                                                   input->getPushStatus(), false))));
        }
    }
    const QBaseIo* cloud = m_supportIos.at(0);
    m_supportIos.appendStatus(type, cloud ? int(cloud->getIoNum()) : getNumberOfIo(), pairs);
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

MyStatusData MyJerv05Module::updateStatus(MyStatusData status)
{
    const bool byNumber = status.getType() == QBaseIoDefs::TypeUnknown;
    return MyBusModuleTools::applyStatusPush(
        *this, status, [this, byNumber](QBaseIo* io, const QPair<int, QVariant>& pair) {
            if (MyMasterSupportIos::isModuleLevelIndex(pair.first))
                return m_supportIos.applyModuleLevel(pair.second, QStringLiteral("MyJerv05Module"));
            return applyIoStatus(byNumber ? ioByNumber(pair.first) : io, pair.second);
        });
}

void MyJerv05Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    stream << qint8(m_shutterCount);
    MyBaseJervNgModule::serializeParam(stream);
}

void MyJerv05Module::deSerializeParam(QDataStream& stream)
{
    switch (MyBusModuleTools::beginParamBlock(stream, QStringLiteral("MyJerv05Module"), {2, ParamVersion})) {
    case MyBusModuleTools::ParamBlockBaseOnly:
        MyBaseJervNgModule::deSerializeParam(stream);
        break;
    case MyBusModuleTools::ParamBlockOwn: {
        qint8 count = 0;
        stream >> count;
        if (stream.status() != QDataStream::Ok) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myjerv05module MyJerv05Module : Unable to")
                << "MyJerv05Module : Unable to deSerializeParam data";
            return;
        }
        setNumberOfShutterIo(quint8(count));
        MyBaseJervNgModule::deSerializeParam(stream);
        break;
    }
    case MyBusModuleTools::ParamBlockUnreadable:
    case MyBusModuleTools::ParamBlockUnknown:
        break;
    }
}
