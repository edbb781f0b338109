#pragma once

#include "core/modules/family/mybaseenvsensormodule.h"

// The environment sensor XPERO02: air quality, temperature and humidity, one
// I/O of each in a list per kind. Module-wide positions and I/O numbers
// follow that order.
class MyPero02Module : public MyBaseEnvSensorModule
{
    Q_DECLARE_TR_FUNCTIONS(MyPero02Module)

public:
    MyPero02Module(const TModule* record, const QTextCodec* codec);
    MyPero02Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyPero02Module() override;

    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    void createIos();
};
