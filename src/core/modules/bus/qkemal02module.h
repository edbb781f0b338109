#pragma once

#include "core/modules/family/mybasekemal0xmodule.h"

// Push-button XKEMA02: two keys with eight-colour LEDs, and a temperature sensor.
class QKemal02Module : public MyBaseKemal0xModule
{
public:
    QKemal02Module(const TModule* record, const QTextCodec* codec);
    QKemal02Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QKemal02Module() override;

    void createIos() override;
    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();

    // What sets the model apart in its family.
    static const MyPushButtonModel Model;
};
