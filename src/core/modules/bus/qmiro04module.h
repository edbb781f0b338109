#pragma once

#include "core/modules/family/mybasemiro0xmodule.h"

// Push-button XMIRO04: four keys, each with an eight-colour LED.
class QMiro04Module : public MyBaseMiro0xModule
{
public:
    QMiro04Module(const TModule* record, const QTextCodec* codec);
    QMiro04Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QMiro04Module() override;

    void createIos() override;
    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();

    // What sets the model apart in its family.
    static const MyPushButtonModel Model;
};
