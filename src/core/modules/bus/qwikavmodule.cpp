#include "core/modules/bus/qwikavmodule.h"

QWikavModule::QWikavModule(const TModule* record, const QTextCodec* codec)
    : MyBaseNepoModule(QBaseModuleDefs::XWIKA02, record, codec, model())
{
}

QWikavModule::QWikavModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseNepoModule(QBaseModuleDefs::XWIKA02, absoluteAdr, version, model())
{
}

QWikavModule::~QWikavModule() = default;

MyBaseNepoModule::Model QWikavModule::model()
{
    // The found I/O decides, so pushes of type 0 reach the shutters too.
    return {ShutterCount,
            tr("Shutter %1 %2"),
            QStringLiteral("WIKAV"),
            QStringLiteral(":/Icons/WikavIcoUp"),
            QStringLiteral(":/Icons/WikavIcoDown"),
            getMenuIcon(),
            true,
            false,
            QStringLiteral("QWikavModule")};
}

QString QWikavModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/WikavIcoUp");
}

QVersionNumber QWikavModule::getVirtualVersion()
{
    return QVersionNumber(255);
}
