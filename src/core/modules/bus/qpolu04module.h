#pragma once

#include "core/modules/family/mybasepoluxmodule.h"

// Push-button XPOLU04: four keys, each with an RGB LED.
class QPolu04Module : public MyBasePoluxModule
{
public:
    QPolu04Module(const TModule* record, const QTextCodec* codec);
    QPolu04Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QPolu04Module() override;

    void createIos() override;
    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();

    // What sets the model apart in its family.
    static const MyPushButtonModel Model;
};
