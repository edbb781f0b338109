#include "core/modules/bus/qnepomodule.h"

QNepoModule::QNepoModule(const TModule* record, const QTextCodec* codec)
    : MyBaseNepoModule(QBaseModuleDefs::XNEPO01, record, codec, model())
{
}

QNepoModule::QNepoModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseNepoModule(QBaseModuleDefs::XNEPO01, absoluteAdr, version, model())
{
}

QNepoModule::~QNepoModule() = default;

MyBaseNepoModule::Model QNepoModule::model()
{
    // This model has always insisted on the shutter type in the push itself,
    // so a push of type 0 finds the I/O but is refused.
    return {ShutterCount,
            tr("Shutter %1 %2"),
            QStringLiteral("NEPO"),
            QStringLiteral(":/Icons/NepoIcoOff"),
            QStringLiteral(":/Icons/NepoIcoUp"),
            getMenuIcon(),
            false,
            true,
            QStringLiteral("QNepoModule")};
}

QString QNepoModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/NepoIcoUp");
}

QVersionNumber QNepoModule::getVirtualVersion()
{
    return QVersionNumber(255);
}
