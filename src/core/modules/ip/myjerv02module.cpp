#include "core/modules/ip/myjerv02module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myaccessctrlio.h"
#include "core/io/myledindicatorio.h"
#include "core/io/qinputio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qtorio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

template <class T>
T* createIoMyJerv02Module(QBaseModule* module, int number, const QString& name, const char* iconOff,
                          const char* iconOn)
{
    auto* io = new T(module, number);
    io->setIoName(name);
    io->setIconOff(QLatin1String(iconOff));
    io->setIconOn(QLatin1String(iconOn));
    return io;
}

} // namespace

MyJerv02Module::MyJerv02Module(const TModule* record, const QTextCodec* codec)
    : MyBaseJervNgModule(QBaseModuleDefs::XJERV02, record, codec)
    , m_supportIos(this, getBaseIos())
{
    createIos();
}

MyJerv02Module::MyJerv02Module(const unsigned int& absoluteAdr, const QVersionNumber& version)
    : MyBaseJervNgModule(QBaseModuleDefs::XJERV02, absoluteAdr, version)
    , m_supportIos(this, getBaseIos())
{
    createIos();
}

MyJerv02Module::~MyJerv02Module()
{
    MyBusModuleTools::deleteIos(m_inputs);
    MyBusModuleTools::deleteIos(m_shutters);
    MyBusModuleTools::deleteIos(m_relaysFirst);
    MyBusModuleTools::deleteIos(m_relaysSecond);
    MyBusModuleTools::deleteIos(m_outputs10V);
    MyBusModuleTools::deleteIos(m_accessCtrls);
    MyBusModuleTools::deleteIos(m_accessLeds);
}

void MyJerv02Module::createIos()
{
    int number = 0;
    for (int i = 1; i <= 12; ++i)
        m_inputs.append(createIoMyJerv02Module<QInputIo>(
            this, number++, tr("Input %1", "%1 will be the number of the input").arg(i),
            ":/Icons/Xjerv02QumaOff", ":/Icons/Xjerv02QumaOn"));
    m_shutters.append(createIoMyJerv02Module<QNepoIo>(
        this, number++, tr("Shutter output %1", "%1 will be the number of the output").arg(1),
        ":/Icons/Xjerv02NepoDown", ":/Icons/Xjerv02NepoUp"));
    for (int i = 1; i <= 6; ++i)
        m_relaysFirst.append(createIoMyJerv02Module<QTorIo>(
            this, number++, tr("Relay output %1", "%1 will be the number of the output").arg(i),
            ":/Icons/Xjerv02XpedaOff", ":/Icons/Xjerv02XpedaOn"));
    for (int i = 7; i <= 8; ++i)
        m_relaysSecond.append(createIoMyJerv02Module<QTorIo>(
            this, number++, tr("Relay output %1", "%1 will be the number of the output").arg(i),
            ":/Icons/Xjerv02MireOff", ":/Icons/Xjerv02MireOn"));
    for (int i = 1; i <= 2; ++i) {
        auto* output = createIoMyJerv02Module<QOut10VIo>(
            this, number++, tr("0-10V output %1", "%1 will be the number of the output)").arg(i),
            ":/Icons/Xjerv02Out10v000", ":/Icons/Xjerv02Out10v100");
        output->setIconOnPattern(QStringLiteral(":/Icons/Xjerv02Out10v%1"));
        m_outputs10V.append(output);
    }
    m_accessCtrls.append(createIoMyJerv02Module<MyAccessCtrlIo>(
        this, number++, tr("Access control %1", "%1 will be the number of the input").arg(1),
        ":/Icons/Xjerv02AccessOff", ":/Icons/Xjerv02AccessOn"));
    for (int i = 1; i <= 2; ++i)
        m_accessLeds.append(createIoMyJerv02Module<MyLedIndicatorIo>(
            this, number++, tr("Access control O%1", "%1 will be the number of the output").arg(i),
            ":/Icons/Xjerv02LedOff", ":/Icons/Xjerv02LedOn"));
    m_supportIos.create(SupportFirstNumber);
}

QString MyJerv02Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString MyJerv02Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/Xjerv02");
}

int MyJerv02Module::ownIoCount(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        // Type 0 reaches every I/O of the flat index.
        return m_inputs.size() + m_shutters.size() + m_relaysFirst.size() + m_relaysSecond.size()
            + m_outputs10V.size() + m_accessCtrls.size() + m_accessLeds.size() + m_supportIos.count();
    case QBaseIoDefs::TypeTorIo:
        return m_relaysFirst.size() + m_relaysSecond.size();
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.size();
    case QBaseIoDefs::TypeNepoIo:
        return m_shutters.size();
    case QBaseIoDefs::TypeLedIo:
        return m_accessLeds.size();
    case QBaseIoDefs::TypeOut10VIo:
        return m_outputs10V.size();
    case QBaseIoDefs::TypeAccessCtrlIo:
        return m_accessCtrls.size();
    default:
        return m_supportIos.numberOf(type);
    }
}

QBaseIo* MyJerv02Module::ownIoAt(const QBaseIoDefs::TypeIo& type, int index) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        if (QBaseIo* io = MyBusModuleTools::ioAt(index, m_inputs, m_shutters, m_relaysFirst, m_relaysSecond,
                                                 m_outputs10V, m_accessCtrls, m_accessLeds))
            return io;
        return m_supportIos.at(index - SupportFirstNumber);
    case QBaseIoDefs::TypeTorIo:
        return MyBusModuleTools::ioAt(index, m_relaysFirst, m_relaysSecond);
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::ioAt(index, m_inputs);
    case QBaseIoDefs::TypeNepoIo:
        return MyBusModuleTools::ioAt(index, m_shutters);
    case QBaseIoDefs::TypeLedIo:
        return MyBusModuleTools::ioAt(index, m_accessLeds);
    case QBaseIoDefs::TypeOut10VIo:
        return MyBusModuleTools::ioAt(index, m_outputs10V);
    case QBaseIoDefs::TypeAccessCtrlIo:
        return MyBusModuleTools::ioAt(index, m_accessCtrls);
    default:
        return m_supportIos.get(type, index);
    }
}

int MyJerv02Module::ownIoIndex(const QBaseIo* io) const
{
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo: {
        const int first = MyBusModuleTools::indexOfIo(m_relaysFirst, io);
        if (first >= 0)
            return first;
        const int second = MyBusModuleTools::indexOfIo(m_relaysSecond, io);
        return second < 0 ? -1 : m_relaysFirst.size() + second;
    }
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::indexOfIo(m_inputs, io);
    case QBaseIoDefs::TypeNepoIo:
        return MyBusModuleTools::indexOfIo(m_shutters, io);
    case QBaseIoDefs::TypeLedIo:
        return MyBusModuleTools::indexOfIo(m_accessLeds, io);
    case QBaseIoDefs::TypeOut10VIo:
        return MyBusModuleTools::indexOfIo(m_outputs10V, io);
    case QBaseIoDefs::TypeAccessCtrlIo:
        return MyBusModuleTools::indexOfIo(m_accessCtrls, io);
    default:
        if (MyMasterSupportIos::isSupportType(io->getQBaseIoType()))
            return m_supportIos.typeIndexOf(io);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjerv02module Type of Io not handled in")
            << "Type of Io not handled in MyJerv02Module";
        return -1;
    }
}

QBaseIo* MyJerv02Module::getInIo(int index) const
{
    return getIo(index);
}

QBaseIo* MyJerv02Module::getOutIo(int index) const
{
    return getIo(index);
}


MyStatusData MyJerv02Module::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    const auto add = [&pairs](const QBaseIo* io, const QVariant& value) {
        pairs.append(qMakePair(int(io->getIoNum()), value));
    };
    const auto each = [this](QBaseIoDefs::TypeIo ioType, const auto& visit) {
        for (int i = 0; i < getNumberOfIo(ioType); ++i) {
            const QBaseIo* io = getIo(ioType, i);
            if (io && io->isInitialStatusReceived())
                visit(io);
        }
    };

    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusOutputs) {
        each(QBaseIoDefs::TypeTorIo, [&add](const QBaseIo* io) { add(io, io->getIconStatus()); });
        each(QBaseIoDefs::TypeNepoIo, [&add](const QBaseIo* io) {
            if (const auto* shutter = dynamic_cast<const QNepoIo*>(io))
                add(io, int(shutter->getNepoIoStatus()));
        });
        each(QBaseIoDefs::TypeOut10VIo, [&add](const QBaseIo* io) {
            if (const auto* output = dynamic_cast<const QOut10VIo*>(io))
                add(io, QVariant::fromValue(output->getDimStatus()));
        });
        each(QBaseIoDefs::TypeLedIo, [&add](const QBaseIo* io) { add(io, io->getIconStatus()); });
    }
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusInputs) {
        each(QBaseIoDefs::TypeInputIo, [&add](const QBaseIo* io) {
            if (const auto* input = dynamic_cast<const QInputIo*>(io))
                add(io, QVariant::fromValue(
                            MyZvEnum::InputPushStatusEvent(input->getPushStatus(), input->getIconStatus())));
        });
        each(QBaseIoDefs::TypeAccessCtrlIo, [&add](const QBaseIo* io) {
            if (const auto* access = dynamic_cast<const MyAccessCtrlIo*>(io))
                add(io, QVariant::fromValue(access->getCardAccessItem()));
        });
    }
    m_supportIos.appendStatus(type, SupportFirstNumber, pairs);
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

MyStatusData MyJerv02Module::updateStatus(MyStatusData status)
{
    return MyBusModuleTools::applyStatusPush(*this, status, [this](QBaseIo* io, const QPair<int, QVariant>& pair) {
        if (MyMasterSupportIos::isModuleLevelIndex(pair.first))
            return m_supportIos.applyModuleLevel(pair.second, QStringLiteral("MyJerv02Module"));
        return applyIoStatus(io, pair.second);
    });
}

void MyJerv02Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseJervNgModule::serializeParam(stream);
}

void MyJerv02Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("MyJerv02Module"), ParamVersion,
                                     [&]() { MyBaseJervNgModule::deSerializeParam(stream); });
}

void MyJerv02Module::deSerializeParam(MyByteReader& in)
{
    if (MyBusModuleTools::beginModelBlock(in, QStringLiteral("MyJerv02Module"), ParamVersion))
        MyBaseJervNgModule::deSerializeJervNgParam(in);
}
