#pragma once

#include "core/modules/family/mybasequma0xmodule.h"

// The input module XQUMA04: 4 push-button inputs.
class QQuma04Module : public MyBasequma0xModule
{
    Q_DECLARE_TR_FUNCTIONS(QQuma04Module)

public:
    QQuma04Module(const TModule* record, const QTextCodec* codec);
    QQuma04Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QQuma04Module() override;

    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& stream) override;
    void deSerializeParam(MyByteReader& in) override;

    static QString getMenuIcon();

    static constexpr int InputCount = 4;
    static constexpr qint32 ParamVersion = 2;

private:
    void createIos();
};
