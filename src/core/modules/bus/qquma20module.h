#pragma once

#include "core/modules/family/mybasequma0xmodule.h"

// The input module XQUMA20: 20 push-button inputs.
class QQuma20Module : public MyBasequma0xModule
{
    Q_DECLARE_TR_FUNCTIONS(QQuma20Module)

public:
    QQuma20Module(const TModule* record, const QTextCodec* codec);
    QQuma20Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QQuma20Module() override;

    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& stream) override;
    void deSerializeParam(MyByteReader& in) override;

    static QString getMenuIcon();

    static constexpr int InputCount = 20;
    static constexpr qint32 ParamVersion = 2;

private:
    void createIos();
};
