#pragma once

#include "core/io/qinputio.h"

#include <array>

// Infrared receiver: the keys 1 to 33 of a remote control, each with its own
// long push, and the last remote event with the key it came from.
class QIrIo : public QInputIo
{
public:
    QIrIo(QBaseModule* module, int number);
    ~QIrIo() override;

    using QInputIo::getLongPush;
    using QInputIo::isLongPushForced;
    using QInputIo::setLongPush;

    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    // Keys outside 1..33 are logged and ignored.
    void setLongPush(int key, bool on) override;
    quint8 getLongPush(int key) const;
    // As the input-wide rule, among the links of one remote key.
    bool isLongPushForced(QBaseLink* except, quint8 key) override;

    MyZvEnum::TelecoPushStatusEvent getTelecoPushStatus() const { return m_telecoPushStatus; }
    // True when the event or its key differs from the last one, or is the
    // first since creation or the last reset. Leaves the initial-status flag
    // untouched.
    bool setTelecoPushStatus(const MyZvEnum::TelecoPushStatusEvent& event);

    static constexpr int KeyCount = 33;

private:
    static bool isKeyInRange(int key);

    std::array<quint8, KeyCount> m_keyLongPush{};
    MyZvEnum::TelecoPushStatusEvent m_telecoPushStatus{MyZvEnum::NO_ACTION, 0};
    // Whether an event came since creation or the last reset.
    bool m_telecoEventReceived = false;
};
