#pragma once

#include "core/modules/family/mybasetormodule.h"

// Base of the mono relay modules: their icon and a versioned block of their
// own in front of the relay family's block.
class MyBaseXpedaModule : public MyBaseTorModule
{
public:
    ~MyBaseXpedaModule() override;

    QString getNodeIcon() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();

    static constexpr qint32 ParamVersion = 2;

protected:
    MyBaseXpedaModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBaseXpedaModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                      const QVersionNumber& version);
};
