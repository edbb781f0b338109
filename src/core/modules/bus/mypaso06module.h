#pragma once

#include "core/modules/family/mybasesmartmovmodule.h"

// The smart motion detector XPASO06: a motion sensor and a luminosity
// sensor. Its firmware handles the smart detection from version 8 on.
class MyPaso06Module : public MyBaseSmartMovModule
{
    Q_DECLARE_TR_FUNCTIONS(MyPaso06Module)

public:
    MyPaso06Module(const TModule* record, const QTextCodec* codec);
    MyPaso06Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyPaso06Module() override;

    // Stores the version, then switches the motion sensors to smart
    // detection when the firmware has it.
    void setVersion(QVersionNumber version) override;
    void createIos() override;
    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    // Removes and deletes the luminosity sensors, then the motion sensors.
    void clearIos();
    QBaseModuleDefs::ModuleType getPolymorphModType() const;

    static QString getMenuIcon();
    // First firmware version with smart detection.
    static QVersionNumber smartDetectorVersion();

    static constexpr qint32 ParamVersion = 1;

private:
    void applySmartDetectorRule(QMovIo* sensor) const;
};
