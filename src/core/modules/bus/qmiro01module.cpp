#include "core/modules/bus/qmiro01module.h"

#include <QCoreApplication>

const MyPushButtonModel QMiro01Module::Model = {
    "QMiro01Module",
    1,
    QT_TRANSLATE_NOOP("QMiro01Module", "Input %1 %2"),
    QT_TRANSLATE_NOOP("QMiro01Module", "Output %1 %2"),
    nullptr,
    ":/Icons/Miro1Off",
    ":/Icons/Miro1ButOn",
    ":/Icons/Miro1Off",
    ":/Icons/Miro1LedOn",
    ":/Icons/Miro1Off",
    147,
    146,
    true,
};

QMiro01Module::QMiro01Module(const TModule* record, const QTextCodec* codec)
    : MyBaseMiro0xModule(QBaseModuleDefs::XMIRO01, record, codec)
{
    QMiro01Module::createIos();
}

QMiro01Module::QMiro01Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseMiro0xModule(QBaseModuleDefs::XMIRO01, absoluteAdr, version)
{
    QMiro01Module::createIos();
}

QMiro01Module::~QMiro01Module() = default;

void QMiro01Module::createIos()
{
    createModelIos(Model);
}

QString QMiro01Module::getNodeIcon() const
{
    return getMenuIcon();
}

QString QMiro01Module::getMenuIcon()
{
    return QString::fromLatin1(Model.nodeIcon);
}

void QMiro01Module::serializeParam(QDataStream& stream) const
{
    serializeModelParam(stream);
}

void QMiro01Module::deSerializeParam(QDataStream& stream)
{
    deSerializeModelParam(stream, Model);
}
