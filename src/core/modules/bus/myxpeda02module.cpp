#include "core/modules/bus/myxpeda02module.h"

#include "core/modules/mybusmoduletools.h"

#include <QDataStream>

MyXpeda02Module::MyXpeda02Module(const TModule* record, const QTextCodec* codec)
    : MyBaseXpedaModule(QBaseModuleDefs::XPEDA02, record, codec)
{
    createIos();
}

MyXpeda02Module::MyXpeda02Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseXpedaModule(QBaseModuleDefs::XPEDA02, absoluteAdr, version)
{
    createIos();
}

MyXpeda02Module::~MyXpeda02Module() = default;

void MyXpeda02Module::createIos()
{
    // The model's output names are not translated.
    for (int k = 0; k < OutputCount; ++k)
        appendOutput(QStringLiteral("XPEDA02 ") + QString::number(k + 1), 69, 68, QStringLiteral(":/Icons/TorMonOff"),
                     QStringLiteral(":/Icons/TorMonOn"));
}

bool MyXpeda02Module::isStm32Updatable() const
{
    return true;
}

void MyXpeda02Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    MyBaseXpedaModule::serializeParam(stream);
}

void MyXpeda02Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("MyXpeda02Module"), ParamVersion,
                                     [&]() { MyBaseXpedaModule::deSerializeParam(stream); });
}
