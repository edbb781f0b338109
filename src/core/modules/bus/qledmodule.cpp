#include "core/modules/bus/qledmodule.h"

#include "core/io/qtorio.h"
#include "core/foundation/mybytewriter.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>

QLedModule::QLedModule(const TModule* record, const QTextCodec* codec)
    : MyBaseTorModule(QBaseModuleDefs::XSOLI01, record, codec)
{
    createIos();
}

QLedModule::QLedModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseTorModule(QBaseModuleDefs::XSOLI01, absoluteAdr, version)
{
    createIos();
}

QLedModule::~QLedModule() = default;

void QLedModule::createIos()
{
    m_enableForMemo = true;
    for (int k = 0; k < OutputCount; ++k) {
        QTorIo* output = appendOutput(tr("Led %1").arg(k + 1), 115, 114, QStringLiteral(":/Icons/XsoliIcoOff"),
                                      QStringLiteral(":/Icons/XsoliIcoOn"));
        output->setHiddenScreen(true);
    }
}

QString QLedModule::getNodeIcon() const
{
    return getMenuIcon();
}

QString QLedModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/XsoliIcoOff");
}

void QLedModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseTorModule::serializeParam(stream);
}

void QLedModule::serializeParam(MyByteWriter& out) const
{
    out << ParamVersion;
    serializeFamilyParam(out);
}

void QLedModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QLedModule"), ParamVersion,
                                     [&]() { MyBaseTorModule::deSerializeParam(stream); });
}
