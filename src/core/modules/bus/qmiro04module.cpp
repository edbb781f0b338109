#include "core/modules/bus/qmiro04module.h"

#include <QCoreApplication>

const MyPushButtonModel QMiro04Module::Model = {
    "QMiro04Module",
    4,
    QT_TRANSLATE_NOOP("QMiro04Module", "Input %1 %2"),
    QT_TRANSLATE_NOOP("QMiro04Module", "Output %1 %2"),
    nullptr,
    ":/Icons/Miro4Off",
    ":/Icons/Miro4ButOn",
    ":/Icons/Miro4Off",
    ":/Icons/Miro4LedOn",
    ":/Icons/Miro4Off",
    151,
    150,
    false,
};

QMiro04Module::QMiro04Module(const TModule* record, const QTextCodec* codec)
    : MyBaseMiro0xModule(QBaseModuleDefs::XMIRO04, record, codec)
{
    QMiro04Module::createIos();
}

QMiro04Module::QMiro04Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseMiro0xModule(QBaseModuleDefs::XMIRO04, absoluteAdr, version)
{
    QMiro04Module::createIos();
}

QMiro04Module::~QMiro04Module() = default;

void QMiro04Module::createIos()
{
    createModelIos(Model);
}

QString QMiro04Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QMiro04Module::getMenuIcon()
{
    return QString::fromLatin1(Model.nodeIcon);
}

void QMiro04Module::serializeParam(QDataStream& stream) const
{
    serializeModelParam(stream);
}

void QMiro04Module::deSerializeParam(QDataStream& stream)
{
    deSerializeModelParam(stream, Model);
}
