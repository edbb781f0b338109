#pragma once

#include "core/io/qtorio.h"

// The LED indicator of a push-button or touch-screen module: an on/off output
// that can follow another object on its own and stays off the touch screens.
class MyLedIndicatorIo : public QTorIo
{
public:
    MyLedIndicatorIo(QBaseModule* module, int number);
    ~MyLedIndicatorIo() override;

    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;

    static constexpr qint32 ParamVersion = 1;
};
