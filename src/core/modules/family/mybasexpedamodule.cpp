#include "core/modules/family/mybasexpedamodule.h"

#include "core/modules/mybusmoduletools.h"

#include <QDataStream>

MyBaseXpedaModule::MyBaseXpedaModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                     const QTextCodec* codec)
    : MyBaseTorModule(type, record, codec)
{
}

MyBaseXpedaModule::MyBaseXpedaModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                     const QVersionNumber& version)
    : MyBaseTorModule(type, absoluteAdr, version)
{
}

MyBaseXpedaModule::~MyBaseXpedaModule() = default;

QString MyBaseXpedaModule::getNodeIcon() const
{
    return getMenuIcon();
}

QString MyBaseXpedaModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/TorMonOff");
}

bool MyBaseXpedaModule::isStm32Updatable() const
{
    return false;
}

void MyBaseXpedaModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseTorModule::serializeParam(stream);
}

void MyBaseXpedaModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("MyXpedaBaseModule"), ParamVersion,
                                     [&]() { MyBaseTorModule::deSerializeParam(stream); });
}
