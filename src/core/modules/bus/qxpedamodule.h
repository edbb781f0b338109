#pragma once

#include "core/modules/family/mybasexpedamodule.h"

// The mono relay module XPEDA01: five relay outputs; the mono relay base gives its icon.
class QXpedaModule : public MyBaseXpedaModule
{
public:
    QXpedaModule(const TModule* record, const QTextCodec* codec);
    QXpedaModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~QXpedaModule() override;

    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static constexpr int OutputCount = 5;
    static constexpr qint32 ParamVersion = 2;

private:
    void createIos();
};
