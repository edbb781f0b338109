#include "core/modules/bus/qb4module.h"

#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QPair>

namespace {

// Off and on icons of the keys for a family.
QPair<QString, QString> inputIconsQB4Module(QBaseModuleDefs::ButtonFamily family)
{
    switch (family) {
    case QBaseModuleDefs::FAMILY_XVAKO:
        return {QStringLiteral(":/Icons/Eco4IcoOff"), QStringLiteral(":/Icons/Eco4IcoOn")};
    case QBaseModuleDefs::FAMILY_XLERA:
        return {QStringLiteral(":/Icons/Xlera04IcoOff"), QStringLiteral(":/Icons/Xlera04IcoOn")};
    default:
        return {QStringLiteral(":/Icons/B4IcoOff"), QStringLiteral(":/Icons/B4IcoOn")};
    }
}

QString nodeIconQB4Module(QBaseModuleDefs::ButtonFamily family)
{
    switch (family) {
    case QBaseModuleDefs::FAMILY_XVAKO:
        return QStringLiteral(":/Icons/Eco4IcoOff");
    case QBaseModuleDefs::FAMILY_XLERA:
        return QStringLiteral(":/Icons/Xlera04IcoOff");
    default:
        return QStringLiteral(":/Icons/B4IcoOff");
    }
}

} // namespace

QB4Module::QB4Module(const TModule* record, const QTextCodec* codec)
    : MyBaseBxModule(QBaseModuleDefs::XKEP04, record, codec)
{
    QB4Module::createIos();
}

QB4Module::QB4Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseBxModule(QBaseModuleDefs::XKEP04, absoluteAdr, version)
{
    QB4Module::createIos();
}

QB4Module::~QB4Module() = default;

void QB4Module::createIos()
{
    m_family = QBaseModuleDefs::xkep0xGetFamily(getVersion());
    const QPair<QString, QString> icons = inputIconsQB4Module(m_family);
    for (int k = 0; k < KeyCount; ++k)
        addInput(tr("Input %1 %2").arg(getRefName()).arg(k + 1), icons.first, icons.second, 151, 150);
    for (int k = 0; k < KeyCount; ++k)
        addLed(tr("Output %1 %2").arg(getRefName()).arg(k + 1));
}

QString QB4Module::getNodeIcon() const
{
    return getMenuIcon(getVersion());
}

QString QB4Module::getMenuIcon(QVersionNumber version)
{
    return nodeIconQB4Module(QBaseModuleDefs::xkep0xGetFamily(version));
}

void QB4Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseBxModule::serializeParam(stream);
}

void QB4Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QB4Module"), ParamVersion,
                                     [&]() { MyBaseBxModule::deSerializeParam(stream); });
}
