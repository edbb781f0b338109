#include "core/modules/family/mybaseelecmetermodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qelecio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

MyBaseElecMeterModule::MyBaseElecMeterModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                             const QTextCodec* codec, const MeterModel& model)
    : QBaseModule(type, record, codec)
    , m_meterModel(model)
{
}

MyBaseElecMeterModule::MyBaseElecMeterModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAddress,
                                             const QVersionNumber& version, const MeterModel& model)
    : QBaseModule(type, absoluteAddress, version)
    , m_meterModel(model)
{
}

MyBaseElecMeterModule::~MyBaseElecMeterModule()
{
    while (!m_elecIos.isEmpty())
        delete m_elecIos.takeFirst();
}

void MyBaseElecMeterModule::createMeter(const QString& name, QFlags<MyElecIoStatus::UpdateElecType> handledValues)
{
    m_frequency = MyZvEnum::Freq50Hz;

    auto* io = new QElecIo(this, 0);
    io->setIoName(name);
    io->setIconOff(QStringLiteral(":/Icons/MonoElecIco"));
    io->setIconOn(QStringLiteral(":/Icons/MonoElecIco"));
    io->setHandledValuesFlags(handledValues);
    m_elecIos.append(io);
}

QString MyBaseElecMeterModule::getNodeIcon() const
{
    return QString::fromLatin1(m_meterModel.menuIcon);
}

bool MyBaseElecMeterModule::isBaseIpModule() const
{
    return false;
}

int MyBaseElecMeterModule::getNumberOfIo() const
{
    return m_elecIos.size();
}

int MyBaseElecMeterModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeElecIo)
        return getNumberOfIo();
    return 0;
}

QBaseIo* MyBaseElecMeterModule::getIo(int index) const
{
    return index == 0 ? m_elecIos.value(0) : nullptr;
}

QBaseIo* MyBaseElecMeterModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (type != QBaseIoDefs::TypeUnknown && type != QBaseIoDefs::TypeElecIo)
        return nullptr;
    return getIo(index);
}

QBaseIo* MyBaseElecMeterModule::getInIo(int index) const
{
    return getIo(index);
}

bool MyBaseElecMeterModule::isUpdatable() const
{
    return !isVirtualModule();
}

bool MyBaseElecMeterModule::isStm32Updatable() const
{
    return !isVirtualModule();
}

MyStatusData MyBaseElecMeterModule::updateStatus(MyStatusData status)
{
    if (!MyBusModuleTools::acceptPush(*this, status))
        return MyStatusData();

    MyStatusData result;
    result.setAdrAbsolue(status.getAdrAbsolue());
    result.setType(status.getType());

    QList<QPair<int, QVariant>> changed;
    const QList<QPair<int, QVariant>> pairs = status.getIoStatusList();
    for (const QPair<int, QVariant>& pair : pairs) {
        if (!pair.second.canConvert<MyElecIoStatus>()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybaseelecmetermodule only handles MyElecIoStatus.").noquote()
                << QLatin1String(m_meterModel.className) + QStringLiteral(" only handles MyElecIoStatus. Received: ")
                    + MyBusModuleTools::typeNameOf(pair.second);
            continue;
        }
        auto* meter = dynamic_cast<QElecIo*>(getIo(status.getType(), pair.first));
        if (meter && meter->updateStatus(pair.second.value<MyElecIoStatus>()))
            changed.append(pair);
    }
    if (!changed.isEmpty())
        result.setIoStatusList(changed);
    return result;
}

void MyBaseElecMeterModule::serializeParam(QDataStream& stream) const
{
    stream << m_meterModel.paramVersion;
    QBaseModule::serializeParam(stream);
}

void MyBaseElecMeterModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QString::fromLatin1(m_meterModel.className), m_meterModel.paramVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
