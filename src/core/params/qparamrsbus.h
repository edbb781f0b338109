/*
 * Holds the line settings as plain values; a new record means 9600 baud, 8 data bits, no parity
 * and 1 stop bit. The setters store what they are given without a range check. The two static
 * validators are what turns a raw number into a declared enumerator, and they touch no record, so
 * their result still has to be passed to the matching setter.
 */
#pragma once

#include "core/params/qbaseparam.h"

// Serial line settings of the RS-232 interface module.
class QParamRsBus : public QBaseParam
{
public:
    enum EnumMode : qint32 {
        Mode0 = 0,
        Mode1 = 1,
    };

    enum EnumParity : qint32 {
        ParityNone = 0,
        ParityOdd = 1,
        ParityEven = 2,
    };

    QParamRsBus();

    void setBaudRate(const quint32& baudRate) { m_baudRate = baudRate; }
    // The getters return references into the record: a held reference shows the value of a later
    // setter call and must not outlive the object.
    const quint32& getBaudRate() const { return m_baudRate; }
    void setNumberOfBits(const quint8& bits) { m_numberOfBits = bits; }
    const quint8& getNumberOfBits() const { return m_numberOfBits; }
    void setMode(const EnumMode& mode) { m_mode = mode; }
    const EnumMode& getMode() const { return m_mode; }
    void setParity(const EnumParity& parity) { m_parity = parity; }
    const EnumParity& getParity() const { return m_parity; }
    void setStopBits(const quint8& stopBits) { m_stopBits = stopBits; }
    const quint8& getStopBits() const { return m_stopBits; }
    void setExtendedMode(const bool& extended) { m_extendedMode = extended; }
    const bool& getExtendedMode() const { return m_extendedMode; }

    // Raw numbers from the master tables: an unknown parity falls back to
    // none, an unknown mode to 1.
    static bool validateParity(const int& raw, EnumParity& out);
    static bool validateMode(const int& raw, EnumMode& out);

private:
    quint32 m_baudRate = 9600;
    quint8 m_numberOfBits = 8;
    EnumMode m_mode = Mode1;
    EnumParity m_parity = ParityNone;
    quint8 m_stopBits = 1;
    bool m_extendedMode = false;
};
