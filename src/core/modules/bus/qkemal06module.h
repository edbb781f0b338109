#pragma once

#include "core/modules/family/mybasekemal0xmodule.h"

// Push-button XKEMA06: six keys with eight-colour LEDs, and a temperature sensor.
class QKemal06Module : public MyBaseKemal0xModule
{
public:
    QKemal06Module(const TModule* record, const QTextCodec* codec);
    QKemal06Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QKemal06Module() override;

    void createIos() override;
    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();

    // What sets the model apart in its family.
    static const MyPushButtonModel Model;
};
