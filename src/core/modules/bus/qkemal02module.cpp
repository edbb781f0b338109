#include "core/modules/bus/qkemal02module.h"

#include <QCoreApplication>

const MyPushButtonModel QKemal02Module::Model = {
    "QKemal02Module",
    2,
    QT_TRANSLATE_NOOP("QKemal02Module", "Input %1 %2"),
    QT_TRANSLATE_NOOP("QKemal02Module", "Output %1 %2"),
    QT_TRANSLATE_NOOP("QKemal02Module", "Sensor %1"),
    ":/Icons/Xkema02InOff",
    ":/Icons/Xkema02InOn",
    ":/Icons/LedIcoOff",
    ":/Icons/LedIcoOn",
    ":/Icons/Xkema02InOff",
    149,
    148,
    true,
};

QKemal02Module::QKemal02Module(const TModule* record, const QTextCodec* codec)
    : MyBaseKemal0xModule(QBaseModuleDefs::XKEMA02, record, codec)
{
    QKemal02Module::createIos();
}

QKemal02Module::QKemal02Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseKemal0xModule(QBaseModuleDefs::XKEMA02, absoluteAdr, version)
{
    QKemal02Module::createIos();
}

QKemal02Module::~QKemal02Module() = default;

void QKemal02Module::createIos()
{
    createModelIos(Model);
}

QString QKemal02Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QKemal02Module::getMenuIcon()
{
    return QString::fromLatin1(Model.nodeIcon);
}

void QKemal02Module::serializeParam(QDataStream& stream) const
{
    serializeModelParam(stream);
}

void QKemal02Module::deSerializeParam(QDataStream& stream)
{
    deSerializeModelParam(stream, Model);
}
