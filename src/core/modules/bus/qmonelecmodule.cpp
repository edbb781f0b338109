#include "core/modules/bus/qmonelecmodule.h"

#include "core/io/qelecio.h"
#include "core/modules/mybusmoduletools.h"

namespace {

constexpr quint32 OneLineFlagsQMonElecModule = 0x926;

const MyBaseElecMeterModule::MeterModel MeterQMonElecModule = {"QMonElecModule", QMonElecModule::ParamVersion,
                                                              ":/Icons/MonoElecIco"};

} // namespace

QMonElecModule::QMonElecModule(const TModule* record, const QTextCodec* codec)
    : MyBaseElecMeterModule(QBaseModuleDefs::XUNIBATO01, record, codec, MeterQMonElecModule)
{
    createMeter(tr("Single phase meter", "'Meter' is for 'Energy meter'"), getHandledValuesFlags());
}

QMonElecModule::QMonElecModule(const quint32& absoluteAddress, const QVersionNumber& version)
    : MyBaseElecMeterModule(QBaseModuleDefs::XUNIBATO01, absoluteAddress, version, MeterQMonElecModule)
{
    createMeter(tr("Single phase meter", "'Meter' is for 'Energy meter'"), getHandledValuesFlags());
}

QMonElecModule::~QMonElecModule() = default;

QString QMonElecModule::getMenuIcon()
{
    return QString::fromLatin1(MeterQMonElecModule.menuIcon);
}

int QMonElecModule::getVirtualVersion()
{
    return -1;
}

QFlags<MyElecIoStatus::UpdateElecType> QMonElecModule::getHandledValuesFlags()
{
    return QFlags<MyElecIoStatus::UpdateElecType>(OneLineFlagsQMonElecModule);
}

int QMonElecModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeElecIo)
        return -1;
    for (int i = 0; i < m_elecIos.size(); ++i) {
        if (m_elecIos.at(i) == io)
            return i;
    }
    return -1;
}

MyStatusData QMonElecModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == StatusEnergyMeter) {
        for (const QElecIo* io : m_elecIos) {
            if (io->isInitialStatusReceived())
                pairs.append(qMakePair(int(io->getIoNum()), QVariant::fromValue(io->getStatus())));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}
