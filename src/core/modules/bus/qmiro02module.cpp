#include "core/modules/bus/qmiro02module.h"

#include <QCoreApplication>

const MyPushButtonModel QMiro02Module::Model = {
    "QMiro02Module",
    2,
    QT_TRANSLATE_NOOP("QMiro02Module", "Input %1 %2"),
    QT_TRANSLATE_NOOP("QMiro02Module", "Output %1 %2"),
    nullptr,
    ":/Icons/Miro2Off",
    ":/Icons/Miro2ButOn",
    ":/Icons/Miro2Off",
    ":/Icons/Miro2LedOn",
    ":/Icons/Miro2Off",
    149,
    148,
    false,
};

QMiro02Module::QMiro02Module(const TModule* record, const QTextCodec* codec)
    : MyBaseMiro0xModule(QBaseModuleDefs::XMIRO02, record, codec)
{
    QMiro02Module::createIos();
}

QMiro02Module::QMiro02Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseMiro0xModule(QBaseModuleDefs::XMIRO02, absoluteAdr, version)
{
    QMiro02Module::createIos();
}

QMiro02Module::~QMiro02Module() = default;

void QMiro02Module::createIos()
{
    createModelIos(Model);
}

QString QMiro02Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QMiro02Module::getMenuIcon()
{
    return QString::fromLatin1(Model.nodeIcon);
}

void QMiro02Module::serializeParam(QDataStream& stream) const
{
    serializeModelParam(stream);
}

void QMiro02Module::deSerializeParam(QDataStream& stream)
{
    deSerializeModelParam(stream, Model);
}
