#include "core/modules/bus/qkemal04module.h"

#include <QCoreApplication>

const MyPushButtonModel QKemal04Module::Model = {
    "QKemal04Module",
    4,
    QT_TRANSLATE_NOOP("QKemal04Module", "Input %1 %2"),
    QT_TRANSLATE_NOOP("QKemal04Module", "Output %1 %2"),
    QT_TRANSLATE_NOOP("QKemal04Module", "Sensor %1"),
    ":/Icons/Xkema04InOff",
    ":/Icons/Xkema04InOn",
    ":/Icons/LedIcoOff",
    ":/Icons/LedIcoOn",
    ":/Icons/Xkema04InOff",
    151,
    150,
    true,
};

QKemal04Module::QKemal04Module(const TModule* record, const QTextCodec* codec)
    : MyBaseKemal0xModule(QBaseModuleDefs::XKEMA04, record, codec)
{
    QKemal04Module::createIos();
}

QKemal04Module::QKemal04Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseKemal0xModule(QBaseModuleDefs::XKEMA04, absoluteAdr, version)
{
    QKemal04Module::createIos();
}

QKemal04Module::~QKemal04Module() = default;

void QKemal04Module::createIos()
{
    createModelIos(Model);
}

QString QKemal04Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QKemal04Module::getMenuIcon()
{
    return QString::fromLatin1(Model.nodeIcon);
}

void QKemal04Module::serializeParam(QDataStream& stream) const
{
    serializeModelParam(stream);
}

void QKemal04Module::deSerializeParam(QDataStream& stream)
{
    deSerializeModelParam(stream, Model);
}
