#include "core/modules/bus/qquma20module.h"

#include "core/foundation/mybytewriter.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>

QQuma20Module::QQuma20Module(const TModule* record, const QTextCodec* codec)
    : MyBasequma0xModule(QBaseModuleDefs::XQUMA20, record, codec)
{
    createIos();
}

QQuma20Module::QQuma20Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBasequma0xModule(QBaseModuleDefs::XQUMA20, absoluteAdr, version)
{
    createIos();
}

QQuma20Module::~QQuma20Module() = default;

void QQuma20Module::createIos()
{
    m_enableForMemo = false;
    // The model's fixed text, not its reference name.
    const QStringList names = MyBusModuleTools::numberedIoNames(
        "QQuma20Module", QT_TRANSLATE_NOOP("QQuma20Module", "Input %1 %2"), QStringLiteral("QUMA20"), InputCount);
    reserveInputs(InputCount);
    for (int k = 0; k < InputCount; ++k)
        appendInput(names.at(k),
                    QStringLiteral(":/Icons/Quma20IcoOff"), QStringLiteral(":/Icons/Quma20IcoOn"));
}

QString QQuma20Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QQuma20Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/Quma20IcoOff");
}

void QQuma20Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBasequma0xModule::serializeParam(stream);
}

void QQuma20Module::serializeParam(MyByteWriter& out) const
{
    out << ParamVersion;
    serializeFamilyParam(out);
}

void QQuma20Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QQuma20Module"), ParamVersion,
                                     [&]() { MyBasequma0xModule::deSerializeParam(stream); });
}

void QQuma20Module::deSerializeParam(MyByteReader& in)
{
    if (MyBusModuleTools::beginModelBlock(in, QStringLiteral("QQuma20Module"), ParamVersion))
        MyBasequma0xModule::deSerializeFamilyParam(in);
}
