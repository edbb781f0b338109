#pragma once

#include "core/modules/family/mybasepoluxmodule.h"

// Push-button XPOLU06: six keys, each with an RGB LED.
class QPolu06Module : public MyBasePoluxModule
{
public:
    QPolu06Module(const TModule* record, const QTextCodec* codec);
    QPolu06Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QPolu06Module() override;

    void createIos() override;
    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();

    // What sets the model apart in its family.
    static const MyPushButtonModel Model;
};
