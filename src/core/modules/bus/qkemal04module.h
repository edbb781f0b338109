#pragma once

#include "core/modules/family/mybasekemal0xmodule.h"

// Push-button XKEMA04: four keys with eight-colour LEDs, and a temperature sensor.
class QKemal04Module : public MyBaseKemal0xModule
{
public:
    QKemal04Module(const TModule* record, const QTextCodec* codec);
    QKemal04Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QKemal04Module() override;

    void createIos() override;
    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();

    // What sets the model apart in its family.
    static const MyPushButtonModel Model;
};
