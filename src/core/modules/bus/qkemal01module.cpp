#include "core/modules/bus/qkemal01module.h"

#include <QCoreApplication>

const MyPushButtonModel QKemal01Module::Model = {
    "QKemal01Module",
    1,
    QT_TRANSLATE_NOOP("QKemal01Module", "Input %1 %2"),
    QT_TRANSLATE_NOOP("QKemal01Module", "Output %1 %2"),
    QT_TRANSLATE_NOOP("QKemal01Module", "Sensor %1"),
    ":/Icons/Xkema01InOff",
    ":/Icons/Xkema01InOn",
    ":/Icons/LedIcoOff",
    ":/Icons/LedIcoOn",
    ":/Icons/Xkema01InOff",
    147,
    146,
    true,
};

QKemal01Module::QKemal01Module(const TModule* record, const QTextCodec* codec)
    : MyBaseKemal0xModule(QBaseModuleDefs::XKEMA01, record, codec)
{
    QKemal01Module::createIos();
}

QKemal01Module::QKemal01Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseKemal0xModule(QBaseModuleDefs::XKEMA01, absoluteAdr, version)
{
    QKemal01Module::createIos();
}

QKemal01Module::~QKemal01Module() = default;

void QKemal01Module::createIos()
{
    createModelIos(Model);
}

QString QKemal01Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QKemal01Module::getMenuIcon()
{
    return QString::fromLatin1(Model.nodeIcon);
}

void QKemal01Module::serializeParam(QDataStream& stream) const
{
    serializeModelParam(stream);
}

void QKemal01Module::deSerializeParam(QDataStream& stream)
{
    deSerializeModelParam(stream, Model);
}
