#pragma once

#include "core/modules/family/mybasetormodule.h"

// The LED output module XSOLI01: four LED outputs, kept off the touch screens.
class QLedModule : public MyBaseTorModule
{
    Q_DECLARE_TR_FUNCTIONS(QLedModule)

public:
    QLedModule(const TModule* record, const QTextCodec* codec);
    QLedModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QLedModule() override;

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
