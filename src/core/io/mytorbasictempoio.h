#pragma once

#include "core/io/qtorio.h"

// A relay the installation only pulses for a fixed time, such as a door
// station's lock relay. Its state is not tracked: pushes are ignored, and the
// On and Off conditions its map offers are answered like any relay's, from the
// constructed (off) state.
class MyTorBasicTempoIo : public QTorIo
{
public:
    MyTorBasicTempoIo(QBaseModule* module, int number, int fixedTempoVal);
    ~MyTorBasicTempoIo() override;

    // Seconds; every link acting on this relay uses it as its timer.
    int getFixedTempoVal() const { return m_fixedTempoVal; }

    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;

    // Never stores anything and never reports a change.
    bool setTorIoStatus(bool value) override;
    bool setTorIoStatus(const MyTorIoStatus& status) override;

    static constexpr qint32 ParamVersion = 1;

private:
    const int m_fixedTempoVal;
};
