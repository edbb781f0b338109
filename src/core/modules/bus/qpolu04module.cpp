#include "core/modules/bus/qpolu04module.h"

#include <QCoreApplication>

const MyPushButtonModel QPolu04Module::Model = {
    "QPolu04Module",
    4,
    QT_TRANSLATE_NOOP("QPolu04Module", "Input %1 %2"),
    QT_TRANSLATE_NOOP("QPolu04Module", "Output %1 %2"),
    nullptr,
    ":/Icons/Polu4ButOff",
    ":/Icons/Polu4ButOn",
    ":/Icons/Polu4LedOff",
    ":/Icons/Polu4LedOn",
    ":/Icons/Polu4ButOff",
    178,
    139,
    true,
};

QPolu04Module::QPolu04Module(const TModule* record, const QTextCodec* codec)
    : MyBasePoluxModule(QBaseModuleDefs::XPOLU04, record, codec)
{
    QPolu04Module::createIos();
}

QPolu04Module::QPolu04Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBasePoluxModule(QBaseModuleDefs::XPOLU04, absoluteAdr, version)
{
    QPolu04Module::createIos();
}

QPolu04Module::~QPolu04Module() = default;

void QPolu04Module::createIos()
{
    createModelIos(Model);
}

QString QPolu04Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QPolu04Module::getMenuIcon()
{
    return QString::fromLatin1(Model.nodeIcon);
}

void QPolu04Module::serializeParam(QDataStream& stream) const
{
    serializeModelParam(stream);
}

void QPolu04Module::deSerializeParam(QDataStream& stream)
{
    deSerializeModelParam(stream, Model);
}
