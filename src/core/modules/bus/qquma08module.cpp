#include "core/modules/bus/qquma08module.h"

#include "core/foundation/mybytewriter.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>

QQuma08Module::QQuma08Module(const TModule* record, const QTextCodec* codec)
    : MyBasequma0xModule(QBaseModuleDefs::XQUMA08, record, codec)
{
    createIos();
}

QQuma08Module::QQuma08Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBasequma0xModule(QBaseModuleDefs::XQUMA08, absoluteAdr, version)
{
    createIos();
}

QQuma08Module::~QQuma08Module() = default;

void QQuma08Module::createIos()
{
    m_enableForMemo = false;
    // The model's fixed text, not its reference name.
    const QStringList names = MyBusModuleTools::numberedIoNames(
        "QQuma08Module", QT_TRANSLATE_NOOP("QQuma08Module", "Input %1 %2"), QStringLiteral("QUMA8"), InputCount);
    reserveInputs(InputCount);
    for (int k = 0; k < InputCount; ++k)
        appendInput(names.at(k),
                    QStringLiteral(":/Icons/Quma08Off"), QStringLiteral(":/Icons/Quma08On"));
}

QString QQuma08Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QQuma08Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/Quma08Off");
}

void QQuma08Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBasequma0xModule::serializeParam(stream);
}

void QQuma08Module::serializeParam(MyByteWriter& out) const
{
    out << ParamVersion;
    serializeFamilyParam(out);
}

void QQuma08Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QQuma08Module"), ParamVersion,
                                     [&]() { MyBasequma0xModule::deSerializeParam(stream); });
}

void QQuma08Module::deSerializeParam(MyByteReader& in)
{
    if (MyBusModuleTools::beginModelBlock(in, QStringLiteral("QQuma08Module"), ParamVersion))
        MyBasequma0xModule::deSerializeFamilyParam(in);
}
