#include "core/modules/bus/qquma04module.h"

#include "core/foundation/mybytewriter.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>

QQuma04Module::QQuma04Module(const TModule* record, const QTextCodec* codec)
    : MyBasequma0xModule(QBaseModuleDefs::XQUMA04, record, codec)
{
    createIos();
}

QQuma04Module::QQuma04Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBasequma0xModule(QBaseModuleDefs::XQUMA04, absoluteAdr, version)
{
    createIos();
}

QQuma04Module::~QQuma04Module() = default;

void QQuma04Module::createIos()
{
    m_enableForMemo = false;
    // The model's fixed text, not its reference name.
    const QStringList names = MyBusModuleTools::numberedIoNames(
        "QQuma04Module", QT_TRANSLATE_NOOP("QQuma04Module", "Input %1 %2"), QStringLiteral("QUMA4"), InputCount);
    reserveInputs(InputCount);
    for (int k = 0; k < InputCount; ++k)
        appendInput(names.at(k),
                    QStringLiteral(":/Icons/Quma04IcoOff"), QStringLiteral(":/Icons/Quma04IcoOn"));
}

QString QQuma04Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QQuma04Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/Quma04IcoOff");
}

void QQuma04Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBasequma0xModule::serializeParam(stream);
}

void QQuma04Module::serializeParam(MyByteWriter& out) const
{
    out << ParamVersion;
    serializeFamilyParam(out);
}

void QQuma04Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QQuma04Module"), ParamVersion,
                                     [&]() { MyBasequma0xModule::deSerializeParam(stream); });
}

void QQuma04Module::deSerializeParam(MyByteReader& in)
{
    if (MyBusModuleTools::beginModelBlock(in, QStringLiteral("QQuma04Module"), ParamVersion))
        MyBasequma0xModule::deSerializeFamilyParam(in);
}
