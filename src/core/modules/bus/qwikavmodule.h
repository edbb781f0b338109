#pragma once

#include "core/modules/bus/mybasenepomodule.h"

#include <QVersionNumber>

// The two-channel shutter module XWIKA02: each output drives one roller
// shutter motor up, down or to a stop.
class QWikavModule : public MyBaseNepoModule
{
    Q_DECLARE_TR_FUNCTIONS(QWikavModule)

public:
    QWikavModule(const TModule* record, const QTextCodec* codec);
    QWikavModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QWikavModule() override;

    static constexpr int ShutterCount = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

private:
    static Model model();
};
