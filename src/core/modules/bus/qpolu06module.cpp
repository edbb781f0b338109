#include "core/modules/bus/qpolu06module.h"

#include <QCoreApplication>

const MyPushButtonModel QPolu06Module::Model = {
    "QPolu06Module",
    6,
    QT_TRANSLATE_NOOP("QPolu06Module", "Input %1 %2"),
    QT_TRANSLATE_NOOP("QPolu06Module", "Output %1 %2"),
    nullptr,
    ":/Icons/Polu6ButOff",
    ":/Icons/Polu6ButOn",
    ":/Icons/Polu6LedOff",
    ":/Icons/Polu6LedOn",
    ":/Icons/Polu6ButOff",
    178,
    139,
    true,
};

QPolu06Module::QPolu06Module(const TModule* record, const QTextCodec* codec)
    : MyBasePoluxModule(QBaseModuleDefs::XPOLU06, record, codec)
{
    QPolu06Module::createIos();
}

QPolu06Module::QPolu06Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBasePoluxModule(QBaseModuleDefs::XPOLU06, absoluteAdr, version)
{
    QPolu06Module::createIos();
}

QPolu06Module::~QPolu06Module() = default;

void QPolu06Module::createIos()
{
    createModelIos(Model);
}

QString QPolu06Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QPolu06Module::getMenuIcon()
{
    return QString::fromLatin1(Model.nodeIcon);
}

void QPolu06Module::serializeParam(QDataStream& stream) const
{
    serializeModelParam(stream);
}

void QPolu06Module::deSerializeParam(QDataStream& stream)
{
    deSerializeModelParam(stream, Model);
}
