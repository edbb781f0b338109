#include "core/modules/family/mybasetormodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qtorio.h"
#include "core/modules/mybusmoduletools.h"
#include "core/status/mytoriostatus.h"

#include <QDataStream>
#include <QDebug>

MyBaseTorModule::MyBaseTorModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                 const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
}

MyBaseTorModule::MyBaseTorModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                 const QVersionNumber& version)
    : QBaseModule(type, absoluteAdr, version)
{
}

MyBaseTorModule::~MyBaseTorModule()
{
    while (!m_outputs.isEmpty())
        delete m_outputs.takeFirst();
}

QTorIo* MyBaseTorModule::appendOutput(const QString& name, quint16 image0, quint16 image1, const QString& iconOff,
                                      const QString& iconOn)
{
    auto* output = new QTorIo(this, m_outputs.size());
    m_outputs.append(output);
    output->setIoName(name);
    output->setImage(image0, 0);
    output->setImage(image1, 1);
    output->setIconOff(iconOff);
    output->setIconOn(iconOn);
    return output;
}

QString MyBaseTorModule::getNodeIcon() const
{
    return getMenuIcon();
}

QString MyBaseTorModule::getMenuIcon()
{
    return QString();
}

QVersionNumber MyBaseTorModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

bool MyBaseTorModule::isBaseIpModule() const
{
    return false;
}

bool MyBaseTorModule::isStm32Updatable() const
{
    return false;
}

int MyBaseTorModule::getNumberOfIo() const
{
    return m_outputs.size();
}

int MyBaseTorModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeTorIo)
        return getNumberOfIo();
    return 0;
}

QBaseIo* MyBaseTorModule::getIo(int index) const
{
    if (index < 0 || index >= m_outputs.size())
        return nullptr;
    return m_outputs.at(index);
}

QBaseIo* MyBaseTorModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || quint32(type) > QBaseIoDefs::TypeTorIo)
        return nullptr;
    return getIo(index);
}

QBaseIo* MyBaseTorModule::getOutIo(int index) const
{
    return getIo(index);
}

int MyBaseTorModule::getIoTypeIndex(const QBaseIo* io) const
{
    const auto* output = dynamic_cast<const QTorIo*>(io);
    if (!output)
        return -1;
    return m_outputs.indexOf(const_cast<QTorIo*>(output));
}

MyStatusData MyBaseTorModule::updateStatus(MyStatusData status)
{
    return MyBusModuleTools::applyStatusPush(*this, status, [](QBaseIo* io, const QPair<int, QVariant>& pair) {
        auto* output = dynamic_cast<QTorIo*>(io);
        if (!output)
            return false;
        const QVariant& value = pair.second;
        if (value.userType() == QMetaType::Bool)
            return output->setTorIoStatus(value.toBool());
        if (MyBusModuleTools::holdsType(value, MyTorIoStatus::metatypeName())) {
            // A record that cannot be taken out counts as a default one.
            const MyTorIoStatus record = value.canConvert<MyTorIoStatus>() ? value.value<MyTorIoStatus>()
                                                                           : MyTorIoStatus();
            return output->setTorIoStatus(record);
        }
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasetormodule status must be a boolean or a").noquote()
            << "status must be a boolean or a MyTorIoStatus" << MyBusModuleTools::typeNameOf(value);
        return false;
    });
}

MyStatusData MyBaseTorModule::getStatus(const MyZvEnum::StatusType& type) const
{
    if (type != MyZvEnum::StatusAll && type != MyZvEnum::StatusOutputs)
        return MyStatusData();

    QList<QPair<int, QVariant>> pairs;
    for (int i = 0; i < getNumberOfIo(); ++i) {
        const auto* output = dynamic_cast<const QTorIo*>(getIo(i));
        if (!output || !output->isInitialStatusReceived())
            continue;
        pairs.append(qMakePair(i, QVariant::fromValue(output->getTorIoStatus())));
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

void MyBaseTorModule::serializeParam(QDataStream& stream) const
{
    serializeFamilyParam(stream);
}

void MyBaseTorModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("MyTorBaseModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}

void MyBaseTorModule::deSerializeFamilyParam(MyByteReader& in)
{
    if (MyBusModuleTools::beginModelBlock(in, QStringLiteral("MyTorBaseModule"), ParamVersion))
        QBaseModule::deSerializeBaseParam(in);
}
