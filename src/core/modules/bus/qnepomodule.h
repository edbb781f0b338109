#pragma once

#include "core/modules/bus/mybasenepomodule.h"

#include <QVersionNumber>

// The four-channel shutter module XNEPO01: each output drives one roller
// shutter motor up, down or to a stop.
class QNepoModule : public MyBaseNepoModule
{
    Q_DECLARE_TR_FUNCTIONS(QNepoModule)

public:
    QNepoModule(const TModule* record, const QTextCodec* codec);
    QNepoModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QNepoModule() override;

    static constexpr int ShutterCount = 4;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

private:
    static Model model();
};
