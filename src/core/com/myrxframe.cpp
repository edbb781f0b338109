#include "core/com/myrxframe.h"

#include "core/com/myframedec.h"

MyRxFrame::MyRxFrame(RxFrameType type, const QByteArray& data, quint64 number)
    : m_type(type)
    , m_data(data)
    , m_number(number)
{
}

bool MyRxFrame::operator==(const MyRxFrame& other) const
{
    return m_type == other.m_type && m_data == other.m_data && m_number == other.m_number;
}

QByteArray MyRxFrame::toWire(RxFrameType type, const QByteArray& data)
{
    char marker = 0;
    switch (type) {
    case RxFrameZv:
        return data;
    case RxFrameInfo:
        marker = MarkerInfo;
        break;
    case RxFrameQtClass:
        marker = MarkerQtClass;
        break;
    default:
        return QByteArray();
    }
    QByteArray wire;
    wire.reserve(data.size() * 2 + 3);
    wire.append(Stx);
    wire.append(marker);
    wire.append(data.toHex().toUpper());
    wire.append(Etx);
    return wire;
}

bool MyRxFrame::fromWire(const QByteArray& item, RxFrameType& type, QByteArray& data)
{
    const char marker = item.size() > 1 ? item.at(1) : 0;
    if (marker != MarkerInfo && marker != MarkerQtClass) {
        type = RxFrameZv;
        data = item;
        return true;
    }
    // STX, marker, pairs of digits, ETX.
    if (item.size() < 3 || item.at(0) != Stx || item.at(item.size() - 1) != Etx
        || (item.size() - 3) % 2 != 0)
        return false;
    QByteArray bytes;
    bytes.reserve((item.size() - 3) / 2);
    for (int i = 2; i + 1 < item.size() - 1; i += 2) {
        const int high = MyFrameDec::hexDigitValue(item.at(i));
        const int low = MyFrameDec::hexDigitValue(item.at(i + 1));
        if (high < 0 || low < 0)
            return false;
        bytes.append(char(high << 4 | low));
    }
    type = marker == MarkerInfo ? RxFrameInfo : RxFrameQtClass;
    data = bytes;
    return true;
}
