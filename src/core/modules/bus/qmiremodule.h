#pragma once

#include "core/modules/family/mybasetormodule.h"

// The bipolar relay module XMIRE01: eight relay outputs.
class QMireModule : public MyBaseTorModule
{
    Q_DECLARE_TR_FUNCTIONS(QMireModule)

public:
    QMireModule(const TModule* record, const QTextCodec* codec);
    QMireModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QMireModule() override;

    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& stream) override;
    void deSerializeParam(MyByteReader& in) override;

    static QString getMenuIcon();

    static constexpr int OutputCount = 8;
    static constexpr qint32 ParamVersion = 2;

private:
    void createIos();
};
