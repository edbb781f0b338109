#include "core/modules/family/mybasebxmodule.h"

#include "core/io/myledindicatorio.h"
#include "core/io/qinputio.h"
#include "core/modules/family/mypushbuttontools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>

namespace MyBaseBxModuleKeys {

const MyBaseBxModule::KeyIcons& inputIcons(const MyBaseBxModule::KeyModel& model,
                                           QBaseModuleDefs::ButtonFamily family)
{
    if (family == QBaseModuleDefs::FAMILY_XVAKO)
        return model.eco;
    if (family == QBaseModuleDefs::FAMILY_XLERA && model.xlera.off)
        return model.xlera;
    return model.standard;
}

} // namespace MyBaseBxModuleKeys

MyBaseBxModule::MyBaseBxModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                               const QTextCodec* codec, const KeyModel& model)
    : QBaseModule(type, record, codec)
    , m_keyModel(model)
{
    MyBaseBxModule::createIos();
}

MyBaseBxModule::MyBaseBxModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                               const QVersionNumber& version, const KeyModel& model)
    : QBaseModule(type, absoluteAdr, version)
    , m_keyModel(model)
{
    MyBaseBxModule::createIos();
}

void MyBaseBxModule::createIos()
{
    m_family = QBaseModuleDefs::xkep0xGetFamily(getVersion());
    const KeyIcons& icons = MyBaseBxModuleKeys::inputIcons(m_keyModel, m_family);
    const QString iconOff = QString::fromLatin1(icons.off);
    const QString iconOn = QString::fromLatin1(icons.on);
    const bool single = m_keyModel.keyCount == 1;
    for (int k = 0; k < m_keyModel.keyCount; ++k) {
        const QString name = single ? tr("Input %1").arg(getRefName())
                                    : tr("Input %1 %2").arg(getRefName()).arg(k + 1);
        addInput(name, iconOff, iconOn, m_keyModel.image0, m_keyModel.image1);
    }
    for (int k = 0; k < m_keyModel.keyCount; ++k)
        addLed(single ? tr("Output %1").arg(getRefName()) : tr("Output %1 %2").arg(getRefName()).arg(k + 1));
}

QString MyBaseBxModule::keyModelMenuIcon(const KeyModel& model, const QVersionNumber& version)
{
    const QBaseModuleDefs::ButtonFamily family = QBaseModuleDefs::xkep0xGetFamily(version);
    if (family == QBaseModuleDefs::FAMILY_XVAKO && !model.ecoNodeIcon)
        return QString::fromLatin1(model.standard.off);
    return QString::fromLatin1(MyBaseBxModuleKeys::inputIcons(model, family).off);
}

MyBaseBxModule::~MyBaseBxModule()
{
    MyBusModuleTools::deleteIos(m_leds);
    MyBusModuleTools::deleteIos(m_inputs);
}

QInputIo* MyBaseBxModule::addInput(const QString& name, const QString& iconOff, const QString& iconOn,
                                   quint16 image0, quint16 image1)
{
    auto* input = new QInputIo(this, m_inputs.size());
    m_inputs.append(input);
    input->setIoName(name);
    input->setIconOff(iconOff);
    input->setIconOn(iconOn);
    input->setHiddenScreen(true);
    input->setImage(image0, 0);
    input->setImage(image1, 1);
    return input;
}

MyLedIndicatorIo* MyBaseBxModule::addLed(const QString& name)
{
    auto* led = new MyLedIndicatorIo(this, m_inputs.size() + m_leds.size());
    m_leds.append(led);
    led->setIoName(name);
    led->setIconOff(QStringLiteral(":/Icons/LedIcoOff"));
    led->setIconOn(QStringLiteral(":/Icons/LedIcoOn"));
    led->setImage(115, 0);
    led->setImage(114, 1);
    return led;
}

bool MyBaseBxModule::isBaseIpModule() const
{
    return false;
}

// Follows the current version, unlike the input icons.
QString MyBaseBxModule::getNodeIcon() const
{
    return keyModelMenuIcon(m_keyModel, getVersion());
}

QString MyBaseBxModule::getMenuIcon(QVersionNumber version)
{
    Q_UNUSED(version)
    return QString();
}

int MyBaseBxModule::getPbFamilyOffset(QBaseModuleDefs::ButtonFamily family)
{
    // Chosen so that the virtual version decodes back to its family.
    switch (family) {
    case QBaseModuleDefs::FAMILY_XKLOD:
        return 1;
    case QBaseModuleDefs::FAMILY_XOSPE:
        return 2;
    case QBaseModuleDefs::FAMILY_XVAKO:
        return 5;
    case QBaseModuleDefs::FAMILY_XLERA:
        return 3;
    case QBaseModuleDefs::FAMILY_XJUNA:
        return 4;
    case QBaseModuleDefs::FAMILY_XKLAU:
        break;
    }
    return 0;
}

QVersionNumber MyBaseBxModule::getVirtualVersion(const QBaseModuleDefs::ButtonFamily& family)
{
    return QVersionNumber(FirstVirtualVersion + getPbFamilyOffset(family));
}

MyStatusData MyBaseBxModule::updateStatus(MyStatusData status)
{
    return MyPushButtonTools::applyPush(*this, status);
}

MyStatusData MyBaseBxModule::getStatus(const MyZvEnum::StatusType& type) const
{
    return MyPushButtonTools::readOut(*this, type,
                                      {{MyZvEnum::StatusInputs, QBaseIoDefs::TypeInputIo},
                                       {MyZvEnum::StatusOutputs, QBaseIoDefs::TypeLedIo}});
}

QBaseIo* MyBaseBxModule::getInputOfLedFollow(QBaseIo* io) const
{
    return MyPushButtonTools::inputOfLed(io, m_leds, m_inputs, "No output selected");
}

QBaseIo* MyBaseBxModule::getLedIOInput(QBaseIo* io) const
{
    return MyPushButtonTools::ledOfInput(io, m_inputs, m_leds, false);
}

int MyBaseBxModule::getNumberOfIo() const
{
    return m_inputs.size() + m_leds.size();
}

int MyBaseBxModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.size();
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeLedIo:
        return m_leds.size();
    default:
        return 0;
    }
}

QBaseIo* MyBaseBxModule::getIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_inputs, m_leds);
}

QBaseIo* MyBaseBxModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::ioAt(index, m_inputs);
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeLedIo:
        return MyBusModuleTools::ioAt(index, m_leds);
    default:
        return nullptr;
    }
}

QBaseIo* MyBaseBxModule::getInIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_inputs);
}

QBaseIo* MyBaseBxModule::getOutIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_leds);
}

int MyBaseBxModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeInputIo:
        return MyBusModuleTools::indexOfIo(m_inputs, io);
    case QBaseIoDefs::TypeLedIo:
        return MyBusModuleTools::indexOfIo(m_leds, io);
    default:
        return -1;
    }
}

// The model's block wraps the family's.
void MyBaseBxModule::serializeParam(QDataStream& stream) const
{
    stream << m_keyModel.paramVersion;
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void MyBaseBxModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QString::fromLatin1(m_keyModel.blockName), m_keyModel.paramVersion, [&]() {
        MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("MyBxBaseModule"), ParamVersion);
    });
}
