#pragma once

#include "core/modules/family/mybasexpedamodule.h"

// The second-generation mono relay module XPEDA02: eight relay outputs, its
// firmware updated over the bus by the STM32 loader.
class MyXpeda02Module : public MyBaseXpedaModule
{
public:
    MyXpeda02Module(const TModule* record, const QTextCodec* codec);
    MyXpeda02Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyXpeda02Module() override;

    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static constexpr int OutputCount = 8;
    static constexpr qint32 ParamVersion = 2;

private:
    void createIos();
};
