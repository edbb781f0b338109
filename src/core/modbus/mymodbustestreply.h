#pragma once

#include "core/modbus/mymodbusregitem.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What the Modbus test tool shows of the interface's answers: a register
// reply decoded into its records, a rejection's text, and the read display
// (texts and coil bits) built from the records of a read.
class MyModbusTestReply
{
public:
    static constexpr quint8 ReplyKind = 6; // second byte of a register reply

    // What the reply was taken for.
    enum Outcome : qint32 {
        NotOurs = 0,       // header of another module type, kind or slave: nothing changes
        OtherAddress = 1,  // first record of another type's address: results cleared, nothing shown
        Decoded = 2,       // records read to the end (or to a record that ends the list)
        Malformed = 3,     // cut short: error text
        WriteRefused = 4,  // a write record with a Modbus error: error text
    };

    // What the reply must match, and how it is read.
    struct Expected
    {
        quint8 moduleType = 0;
        quint8 slaveId = 0;
        MyModbusRegItem::EnumModbusRegType regType = MyModbusRegItem::ModbusRegTypeNone;
        quint16 address = 0;
        bool addressOk = false;
        bool read = true;      // a read keeps the records, a write checks their errors
        QString moduleName;    // named in the malformed-frame text
    };

    struct Decoding
    {
        Outcome outcome = NotOurs;
        // The records of a read, as far as they were decoded.
        QList<MyModbusRegItem> results;
        QString errorText;
    };

    static Decoding decode(const QByteArray& data, const Expected& expected);

    // "The command was rejected..." with the NACK code when the reply has one.
    static QString nackText(const QByteArray& data);

    // The read display of a read's records.
    struct ReadDisplay
    {
        bool shown = false;
        QString errorText;     // why nothing is shown
        bool coils = false;    // coil bits rather than a text
        QList<quint16> words;  // the coil words, one per 16 coils
        QString text;          // the text of a register read, trimmed
    };

    static ReadDisplay readDisplay(const QList<MyModbusRegItem>& results,
                                   MyModbusRegItem::EnumModbusRegType selected);
};
