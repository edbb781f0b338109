#pragma once

#include "core/modules/family/mybasemiro0xmodule.h"

// Push-button XMIRO01: one key with an eight-colour LED.
class QMiro01Module : public MyBaseMiro0xModule
{
public:
    QMiro01Module(const TModule* record, const QTextCodec* codec);
    QMiro01Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QMiro01Module() override;

    void createIos() override;
    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();

    // What sets the model apart in its family.
    static const MyPushButtonModel Model;
};
