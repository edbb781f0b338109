#pragma once

#include "core/modules/family/mybasepoluxmodule.h"

// Push-button XPOLU02: two keys, each with an RGB LED.
class QPolu02Module : public MyBasePoluxModule
{
public:
    QPolu02Module(const TModule* record, const QTextCodec* codec);
    QPolu02Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QPolu02Module() override;

    void createIos() override;
    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();

    // What sets the model apart in its family.
    static const MyPushButtonModel Model;
};
