#pragma once

#include "core/modules/family/mybasequma0xmodule.h"

// The input module XQUMA08: 8 push-button inputs.
class QQuma08Module : public MyBasequma0xModule
{
    Q_DECLARE_TR_FUNCTIONS(QQuma08Module)

public:
    QQuma08Module(const TModule* record, const QTextCodec* codec);
    QQuma08Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QQuma08Module() override;

    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& stream) override;
    void deSerializeParam(MyByteReader& in) override;

    static QString getMenuIcon();

    static constexpr int InputCount = 8;
    static constexpr qint32 ParamVersion = 2;

private:
    void createIos();
};
