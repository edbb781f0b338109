#pragma once

#include "core/modules/family/mybaseenvsensormodule.h"

// The environment sensor XPERO01: temperature, humidity, pressure and
// luminosity, one I/O of each in a list per kind. Module-wide positions and
// I/O numbers follow that order.
class MyPero01Module : public MyBaseEnvSensorModule
{
    Q_DECLARE_TR_FUNCTIONS(MyPero01Module)

public:
    MyPero01Module(const TModule* record, const QTextCodec* codec);
    MyPero01Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyPero01Module() override;

    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    void createIos();
};
