#pragma once

#include "core/modules/family/mybasekemal0xmodule.h"

// Push-button XKEMA01: one key with an eight-colour LED, and a temperature sensor.
class QKemal01Module : public MyBaseKemal0xModule
{
public:
    QKemal01Module(const TModule* record, const QTextCodec* codec);
    QKemal01Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QKemal01Module() override;

    void createIos() override;
    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();

    // What sets the model apart in its family.
    static const MyPushButtonModel Model;
};
