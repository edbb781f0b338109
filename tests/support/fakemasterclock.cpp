// The master's clock settings write, from the protocol's layout (not from the
// program's code): the master's type, kind 5, the guard word, the record.

#include "support/fakemaster.h"

#include "core/com/myframedecenum.h"

#include <QDataStream>
#include <QDate>

namespace fakemasterclock {

// Commands and codes travel as single bytes, so quint8 lets them be compared with frame fields and
// cast to char without range checks.
constexpr quint8 coSetData = 31;
constexpr quint8 coNack = 2;
constexpr quint8 clockKind = 5;
constexpr quint8 errFrameNotSecured = 4;
// The type and kind bytes come first, so the guard word fills bytes 2 to 6 and the record starts
// at byte 7.
constexpr int guardOffset = 2;
constexpr int guardLength = 5;

} // namespace fakemasterclock

QByteArray FakeMaster::utcNtpRecord()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const QByteArray zone("UTC");
    // QDataStream writes big-endian by default. The zone's length goes ahead of its raw bytes,
    // which carry no terminating zero.
    out << qint32(2) << quint8(1) << quint32(zone.size());
    out.writeRawData(zone.constData(), zone.size());
    // The time is in milliseconds since midnight: 36000000 is 10:00:00.
    out << quint8(1) << quint32(0) << qint64(QDate(2026, 7, 14).toJulianDay()) << quint32(36000000) << qint8(Qt::UTC);
    return bytes;
}

bool FakeMaster::clockWriteAnswersFor(const FakeMasterFrame& frame, QList<QByteArray>& out)
{
    using namespace fakemasterclock;
    // The size test must come before at(1), which needs at least two bytes.
    if (frame.command != coSetData || frame.rxType == 3 || frame.data.size() < guardOffset
        || quint8(frame.data.at(1)) != clockKind)
        return false;
    // mid() returns fewer bytes when the data ends early, so a truncated guard word is refused
    // here too.
    if (frame.data.mid(guardOffset, guardLength) != MyFrameDecEnum::guardWord()) {
        out.append(replyTo(frame, coNack, QByteArray(1, char(errFrameNotSecured))).toWire());
        return true;
    }
    // The record is kept before the answer is chosen, so writes that are then refused or left
    // unanswered are stored as well.
    m_clockWrites.append(frame.data.mid(guardOffset + guardLength));
    switch (m_clockWriteAnswer) {
    case ClockWriteAck:
        out.append(ackFor(frame).toWire());
        break;
    case ClockWriteNack:
        out.append(replyTo(frame, coNack, QByteArray(1, char(m_clockWriteNackCode))).toWire());
        break;
    // Returning true without an answer still marks the frame as handled.
    case ClockWriteSilent:
        break;
    }
    return true;
}
