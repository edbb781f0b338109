#include "core/modules/bus/qb1module.h"

#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QPair>

namespace {

// Off and on icons of the keys for a family.
QPair<QString, QString> inputIconsQB1Module(QBaseModuleDefs::ButtonFamily family)
{
    switch (family) {
    case QBaseModuleDefs::FAMILY_XVAKO:
        return {QStringLiteral(":/Icons/Eco1IcoOff"), QStringLiteral(":/Icons/Eco1IcoOn")};
    default:
        return {QStringLiteral(":/Icons/B1IcoOff"), QStringLiteral(":/Icons/B1IcoOn")};
    }
}

QString nodeIconQB1Module(QBaseModuleDefs::ButtonFamily family)
{
    switch (family) {
    case QBaseModuleDefs::FAMILY_XVAKO:
        return QStringLiteral(":/Icons/Eco1IcoOff");
    default:
        return QStringLiteral(":/Icons/B1IcoOff");
    }
}

} // namespace

QB1Module::QB1Module(const TModule* record, const QTextCodec* codec)
    : MyBaseBxModule(QBaseModuleDefs::XKEP01, record, codec)
{
    QB1Module::createIos();
}

QB1Module::QB1Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseBxModule(QBaseModuleDefs::XKEP01, absoluteAdr, version)
{
    QB1Module::createIos();
}

QB1Module::~QB1Module() = default;

void QB1Module::createIos()
{
    m_family = QBaseModuleDefs::xkep0xGetFamily(getVersion());
    const QPair<QString, QString> icons = inputIconsQB1Module(m_family);
    for (int k = 0; k < KeyCount; ++k)
        addInput(tr("Input %1").arg(getRefName()), icons.first, icons.second, 147, 146);
    for (int k = 0; k < KeyCount; ++k)
        addLed(tr("Output %1").arg(getRefName()));
}

QString QB1Module::getNodeIcon() const
{
    return getMenuIcon(getVersion());
}

QString QB1Module::getMenuIcon(QVersionNumber version)
{
    return nodeIconQB1Module(QBaseModuleDefs::xkep0xGetFamily(version));
}

void QB1Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseBxModule::serializeParam(stream);
}

void QB1Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QB1Module"), ParamVersion,
                                     [&]() { MyBaseBxModule::deSerializeParam(stream); });
}
