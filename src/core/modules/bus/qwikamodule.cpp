#include "core/modules/bus/qwikamodule.h"

#include "core/foundation/mybytewriter.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>

QWikaModule::QWikaModule(const TModule* record, const QTextCodec* codec)
    : MyBaseTorModule(QBaseModuleDefs::XWIKA01, record, codec)
{
    createIos();
}

QWikaModule::QWikaModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseTorModule(QBaseModuleDefs::XWIKA01, absoluteAdr, version)
{
    createIos();
}

QWikaModule::~QWikaModule() = default;

void QWikaModule::createIos()
{
    // The model's output names are not translated.
    for (int k = 0; k < OutputCount; ++k)
        appendOutput(QStringLiteral("WIKA ") + QString::number(k + 1), 145, 144, QStringLiteral(":/Icons/WikaIcoOff"),
                     QStringLiteral(":/Icons/WikaIcoOn"));
}

QString QWikaModule::getNodeIcon() const
{
    return getMenuIcon();
}

QString QWikaModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/WikaIcoOff");
}

void QWikaModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseTorModule::serializeParam(stream);
}

void QWikaModule::serializeParam(MyByteWriter& out) const
{
    out << ParamVersion;
    serializeFamilyParam(out);
}

void QWikaModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QWikaModule"), ParamVersion,
                                     [&]() { MyBaseTorModule::deSerializeParam(stream); });
}
