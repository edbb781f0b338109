#include "core/modules/bus/qb6module.h"

#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QPair>

namespace {

// Off and on icons of the keys for a family.
QPair<QString, QString> inputIconsQB6Module(QBaseModuleDefs::ButtonFamily family)
{
    switch (family) {
    case QBaseModuleDefs::FAMILY_XVAKO:
        return {QStringLiteral(":/Icons/Eco6IcoOff"), QStringLiteral(":/Icons/Eco6IcoOn")};
    case QBaseModuleDefs::FAMILY_XLERA:
        return {QStringLiteral(":/Icons/Xlera06IcoOff"), QStringLiteral(":/Icons/Xlera06IcoOn")};
    default:
        return {QStringLiteral(":/Icons/B6IcoOff"), QStringLiteral(":/Icons/B6IcoOn")};
    }
}

// The eco family keeps the standard node icon, though its inputs show the eco key.
QString nodeIconQB6Module(QBaseModuleDefs::ButtonFamily family)
{
    switch (family) {
    case QBaseModuleDefs::FAMILY_XLERA:
        return QStringLiteral(":/Icons/Xlera06IcoOff");
    default:
        return QStringLiteral(":/Icons/B6IcoOff");
    }
}

} // namespace

QB6Module::QB6Module(const TModule* record, const QTextCodec* codec)
    : MyBaseBxModule(QBaseModuleDefs::XKEP06, record, codec)
{
    QB6Module::createIos();
}

QB6Module::QB6Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseBxModule(QBaseModuleDefs::XKEP06, absoluteAdr, version)
{
    QB6Module::createIos();
}

QB6Module::~QB6Module() = default;

void QB6Module::createIos()
{
    m_family = QBaseModuleDefs::xkep0xGetFamily(getVersion());
    const QPair<QString, QString> icons = inputIconsQB6Module(m_family);
    for (int k = 0; k < KeyCount; ++k)
        addInput(tr("Input %1 %2").arg(getRefName()).arg(k + 1), icons.first, icons.second, 153, 152);
    for (int k = 0; k < KeyCount; ++k)
        addLed(tr("Output %1 %2").arg(getRefName()).arg(k + 1));
}

QString QB6Module::getNodeIcon() const
{
    return getMenuIcon(getVersion());
}

QString QB6Module::getMenuIcon(QVersionNumber version)
{
    return nodeIconQB6Module(QBaseModuleDefs::xkep0xGetFamily(version));
}

void QB6Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseBxModule::serializeParam(stream);
}

void QB6Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QB6Module"), ParamVersion,
                                     [&]() { MyBaseBxModule::deSerializeParam(stream); });
}
