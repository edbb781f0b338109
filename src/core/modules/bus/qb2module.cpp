#include "core/modules/bus/qb2module.h"

#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QPair>

namespace {

// Off and on icons of the keys for a family.
QPair<QString, QString> inputIconsQB2Module(QBaseModuleDefs::ButtonFamily family)
{
    switch (family) {
    case QBaseModuleDefs::FAMILY_XVAKO:
        return {QStringLiteral(":/Icons/Eco2IcoOff"), QStringLiteral(":/Icons/Eco2IcoOn")};
    default:
        return {QStringLiteral(":/Icons/B2IcoOff"), QStringLiteral(":/Icons/B2IcoOn")};
    }
}

QString nodeIconQB2Module(QBaseModuleDefs::ButtonFamily family)
{
    switch (family) {
    case QBaseModuleDefs::FAMILY_XVAKO:
        return QStringLiteral(":/Icons/Eco2IcoOff");
    default:
        return QStringLiteral(":/Icons/B2IcoOff");
    }
}

} // namespace

QB2Module::QB2Module(const TModule* record, const QTextCodec* codec)
    : MyBaseBxModule(QBaseModuleDefs::XKEP02, record, codec)
{
    QB2Module::createIos();
}

QB2Module::QB2Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseBxModule(QBaseModuleDefs::XKEP02, absoluteAdr, version)
{
    QB2Module::createIos();
}

QB2Module::~QB2Module() = default;

void QB2Module::createIos()
{
    m_family = QBaseModuleDefs::xkep0xGetFamily(getVersion());
    const QPair<QString, QString> icons = inputIconsQB2Module(m_family);
    for (int k = 0; k < KeyCount; ++k)
        addInput(tr("Input %1 %2").arg(getRefName()).arg(k + 1), icons.first, icons.second, 149, 148);
    for (int k = 0; k < KeyCount; ++k)
        addLed(tr("Output %1 %2").arg(getRefName()).arg(k + 1));
}

QString QB2Module::getNodeIcon() const
{
    return getMenuIcon(getVersion());
}

QString QB2Module::getMenuIcon(QVersionNumber version)
{
    return nodeIconQB2Module(QBaseModuleDefs::xkep0xGetFamily(version));
}

void QB2Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseBxModule::serializeParam(stream);
}

void QB2Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QB2Module"), ParamVersion,
                                     [&]() { MyBaseBxModule::deSerializeParam(stream); });
}
