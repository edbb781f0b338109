#pragma once

#include <QByteArray>
#include <QMetaType>

// One item received from a master's session, waiting in the session's queue.
//
// On the link every item is a run of bytes between STX (0x02) and ETX (0x03):
// a protocol frame is its form 0 (hexadecimal digits). The masters' documents
// give no wire form for the session's information texts and for serialised
// objects, so this program uses one of its own, defined here and nowhere else:
// STX, one marker letter ('I' information text, 'O' serialised object), the
// item's bytes as upper-case hexadecimal digits, ETX. Being hexadecimal too,
// such an item never holds an STX or ETX, so a reader resynchronises on STX
// whatever the kind. Not from the masters' documents: provisional.
class MyRxFrame
{
public:
    enum RxFrameType : int {
        RxFrameNone = 0,     // an empty item
        RxFrameZv = 1,       // a protocol frame, its form-0 bytes STX..ETX included
        RxFrameInfo = 2,     // an information text of the session itself
        RxFrameReserved3 = 3,
        RxFrameReserved4 = 4,
        RxFrameReserved5 = 5,
        RxFrameQtClass = 6,  // a serialised object: the envelope MyQtClassCodec reads
    };

    static constexpr char Stx = 0x02;
    static constexpr char Etx = 0x03;
    static constexpr char MarkerInfo = 'I';
    static constexpr char MarkerQtClass = 'O';

    MyRxFrame() = default;
    MyRxFrame(RxFrameType type, const QByteArray& data, quint64 number = 0);

    RxFrameType getType() const { return m_type; }
    const QByteArray& getDataConst() const { return m_data; }
    QByteArray getData() const { return m_data; }
    // Running number the session gave the item, from 1; 0 when not from a session.
    quint64 getNumber() const { return m_number; }

    bool operator==(const MyRxFrame& other) const;
    bool operator!=(const MyRxFrame& other) const { return !(*this == other); }

    // The bytes one item of the kind takes on the link: a protocol frame is
    // given in form 0 and written as it is; an information text or a
    // serialised object is wrapped as described above. Empty for other kinds.
    static QByteArray toWire(RxFrameType type, const QByteArray& data);
    // Reads one item STX..ETX as the session cut it from the link. False, and
    // the item unchanged, for a marked item whose digits are not hexadecimal
    // pairs; anything not marked is a protocol frame (its decoder judges it).
    static bool fromWire(const QByteArray& item, RxFrameType& type, QByteArray& data);

private:
    RxFrameType m_type = RxFrameNone;
    QByteArray m_data;
    quint64 m_number = 0;
};

Q_DECLARE_METATYPE(MyRxFrame)
