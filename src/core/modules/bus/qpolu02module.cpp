#include "core/modules/bus/qpolu02module.h"

#include <QCoreApplication>

const MyPushButtonModel QPolu02Module::Model = {
    "QPolu02Module",
    2,
    QT_TRANSLATE_NOOP("QPolu02Module", "Input %1 %2"),
    QT_TRANSLATE_NOOP("QPolu02Module", "Output %1 %2"),
    nullptr,
    ":/Icons/Polu2ButOff",
    ":/Icons/Polu2ButOn",
    ":/Icons/Polu2LedOff",
    ":/Icons/Polu2LedOn",
    ":/Icons/Polu2ButOff",
    178,
    139,
    true,
};

QPolu02Module::QPolu02Module(const TModule* record, const QTextCodec* codec)
    : MyBasePoluxModule(QBaseModuleDefs::XPOLU02, record, codec)
{
    QPolu02Module::createIos();
}

QPolu02Module::QPolu02Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBasePoluxModule(QBaseModuleDefs::XPOLU02, absoluteAdr, version)
{
    QPolu02Module::createIos();
}

QPolu02Module::~QPolu02Module() = default;

void QPolu02Module::createIos()
{
    createModelIos(Model);
}

QString QPolu02Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QPolu02Module::getMenuIcon()
{
    return QString::fromLatin1(Model.nodeIcon);
}

void QPolu02Module::serializeParam(QDataStream& stream) const
{
    serializeModelParam(stream);
}

void QPolu02Module::deSerializeParam(QDataStream& stream)
{
    deSerializeModelParam(stream, Model);
}
