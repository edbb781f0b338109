#include "core/modules/bus/qxpedamodule.h"

#include "core/modules/mybusmoduletools.h"

#include <QDataStream>

QXpedaModule::QXpedaModule(const TModule* record, const QTextCodec* codec)
    : MyBaseXpedaModule(QBaseModuleDefs::XPEDA01, record, codec)
{
    createIos();
}

QXpedaModule::QXpedaModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseXpedaModule(QBaseModuleDefs::XPEDA01, absoluteAdr, version)
{
    createIos();
}

QXpedaModule::~QXpedaModule() = default;

void QXpedaModule::createIos()
{
    // The model's output names are not translated.
    for (int k = 0; k < OutputCount; ++k)
        appendOutput(QStringLiteral("XPEDA ") + QString::number(k + 1), 69, 68, QStringLiteral(":/Icons/TorMonOff"),
                     QStringLiteral(":/Icons/TorMonOn"));
}

void QXpedaModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseXpedaModule::serializeParam(stream);
}

void QXpedaModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QXpedaModule"), ParamVersion,
                                     [&]() { MyBaseXpedaModule::deSerializeParam(stream); });
}
