#include "core/modules/family/mybasebxmodule.h"

#include "core/io/myledindicatorio.h"
#include "core/io/qinputio.h"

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

const MyPushButtonFamily MyBaseBxModule::Family = {
    QBaseIoDefs::TypeLedIo, QBaseIoDefs::TypeTorIo, nullptr, 0, false, "No output selected", false, nullptr,
    "MyBxBaseModule"};

MyBaseBxModule::MyBaseBxModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                               const QTextCodec* codec, const KeyModel& model)
    : MyBacklitPushButtonModule(type, record, codec)
    , m_keyModel(model)
{
    MyBaseBxModule::createIos();
}

MyBaseBxModule::MyBaseBxModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                               const QVersionNumber& version, const KeyModel& model)
    : MyBacklitPushButtonModule(type, absoluteAdr, version)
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

void MyBaseBxModule::serializeParam(QDataStream& stream) const
{
    serializeModelParam(stream, m_keyModel.paramVersion);
}

void MyBaseBxModule::deSerializeParam(QDataStream& stream)
{
    deSerializeModelParam(stream, QString::fromLatin1(m_keyModel.blockName), m_keyModel.paramVersion);
}
