#pragma once

#include "core/modules/family/mybasemiro0xmodule.h"

// Push-button XMIRO02: two keys, each with an eight-colour LED.
class QMiro02Module : public MyBaseMiro0xModule
{
public:
    QMiro02Module(const TModule* record, const QTextCodec* codec);
    QMiro02Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QMiro02Module() override;

    void createIos() override;
    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();

    // What sets the model apart in its family.
    static const MyPushButtonModel Model;
};
