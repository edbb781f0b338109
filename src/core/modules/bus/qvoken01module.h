#pragma once

#include "core/modules/family/mybasevokenmodule.h"

// LCD push-button XVOKEN01, and XVOKEN02 with a temperature sensor: the same
// module type, the kind told by the parity of the first version number.
class QVoken01Module : public MyBaseVokenModule
{
public:
    QVoken01Module(const TModule* record, const QTextCodec* codec);
    QVoken01Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QVoken01Module() override;

    bool isVoken02Type() const override;
    // Follows the current version, unlike the I/Os.
    QString getNodeIcon() const override;
    bool isUpdatable() const override;
    // Not virtual, and a first version number that is absent, 0 or 81 to 253.
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon(QVersionNumber version);
    // 255 for the kind with sensor, 254 for the plain one.
    static QVersionNumber getVirtualVersion(bool withSensor);

private:
    static bool hasSensor(const QVersionNumber& version);
};
