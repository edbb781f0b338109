#include "core/modules/bus/qmiremodule.h"

#include "core/foundation/mybytewriter.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>

QMireModule::QMireModule(const TModule* record, const QTextCodec* codec)
    : MyBaseTorModule(QBaseModuleDefs::XMIRE01, record, codec)
{
    createIos();
}

QMireModule::QMireModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseTorModule(QBaseModuleDefs::XMIRE01, absoluteAdr, version)
{
    createIos();
}

QMireModule::~QMireModule() = default;

void QMireModule::createIos()
{
    const QStringList names = MyBusModuleTools::numberedIoNames(
        "QMireModule", QT_TRANSLATE_NOOP("QMireModule", "Output %1 %2"), QStringLiteral("MIRE"), OutputCount);
    reserveOutputs(OutputCount);
    for (int k = 0; k < OutputCount; ++k)
        appendOutput(names.at(k), 69, 68,
                     QStringLiteral(":/Icons/TorBipOff"), QStringLiteral(":/Icons/TorBipOn"));
}

QString QMireModule::getNodeIcon() const
{
    return getMenuIcon();
}

QString QMireModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/TorBipOff");
}

void QMireModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseTorModule::serializeParam(stream);
}

void QMireModule::serializeParam(MyByteWriter& out) const
{
    out << ParamVersion;
    serializeFamilyParam(out);
}

void QMireModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QMireModule"), ParamVersion,
                                     [&]() { MyBaseTorModule::deSerializeParam(stream); });
}

void QMireModule::deSerializeParam(MyByteReader& in)
{
    if (MyBusModuleTools::beginModelBlock(in, QStringLiteral("QMireModule"), ParamVersion))
        MyBaseTorModule::deSerializeFamilyParam(in);
}
