#pragma once

#include "core/modules/family/mybasesmartmovmodule.h"

// The smart motion detector XPASO07: a motion sensor, always in smart
// detection, and a luminosity sensor.
class MyPaso07Module : public MyBaseSmartMovModule
{
    Q_DECLARE_TR_FUNCTIONS(MyPaso07Module)

public:
    MyPaso07Module(const TModule* record, const QTextCodec* codec);
    MyPaso07Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyPaso07Module() override;

    void createIos() override;
    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    // Also reads the version 1 block of older programs: the settings alone,
    // without inner versions and without the module base's block.
    void deSerializeParam(QDataStream& stream) override;

    // Removes and deletes the luminosity sensors, then the motion sensors.
    void clearIos();

    static QString getMenuIcon();

    static constexpr qint32 ParamVersion = 2;
    static constexpr qint32 OldParamVersion = 1;
};
