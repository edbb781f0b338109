#include "core/modules/bus/qkemal06module.h"

#include <QCoreApplication>

const MyPushButtonModel QKemal06Module::Model = {
    "QKemal06Module",
    6,
    QT_TRANSLATE_NOOP("QKemal06Module", "Input %1 %2"),
    QT_TRANSLATE_NOOP("QKemal06Module", "Output %1 %2"),
    QT_TRANSLATE_NOOP("QKemal06Module", "Sensor %1"),
    ":/Icons/Xkema06InOff",
    ":/Icons/Xkema06InOn",
    ":/Icons/LedIcoOff",
    ":/Icons/LedIcoOn",
    ":/Icons/Xkema06InOff",
    153,
    152,
    true,
};

QKemal06Module::QKemal06Module(const TModule* record, const QTextCodec* codec)
    : MyBaseKemal0xModule(QBaseModuleDefs::XKEMA06, record, codec)
{
    QKemal06Module::createIos();
}

QKemal06Module::QKemal06Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseKemal0xModule(QBaseModuleDefs::XKEMA06, absoluteAdr, version)
{
    QKemal06Module::createIos();
}

QKemal06Module::~QKemal06Module() = default;

void QKemal06Module::createIos()
{
    createModelIos(Model);
}

QString QKemal06Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QKemal06Module::getMenuIcon()
{
    return QString::fromLatin1(Model.nodeIcon);
}

void QKemal06Module::serializeParam(QDataStream& stream) const
{
    serializeModelParam(stream);
}

void QKemal06Module::deSerializeParam(QDataStream& stream)
{
    deSerializeModelParam(stream, Model);
}
