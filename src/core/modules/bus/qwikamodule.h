#pragma once

#include "core/modules/family/mybasetormodule.h"

// The relay module XWIKA01: four relay outputs.
class QWikaModule : public MyBaseTorModule
{
public:
    QWikaModule(const TModule* record, const QTextCodec* codec);
    QWikaModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QWikaModule() override;

    QString getNodeIcon() const override;
    void serializeParam(QDataStream& stream) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();

    static constexpr int OutputCount = 4;
    static constexpr qint32 ParamVersion = 2;

private:
    void createIos();
};
