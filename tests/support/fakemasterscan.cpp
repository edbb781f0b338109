// What a master tells the firmware tool's scan: its application header, time
// server, cloud state, clock and address, written from the protocol's
// layouts (not from the program's code).

#include "support/fakemaster.h"

namespace {

enum FakeScanCommand : quint8 {
    ScanCoAskData = 29,
    ScanCoData = 30,
    ScanCoTime = 32,
    ScanCoAskTime = 33,
    ScanCoAskVersion = 34,
    ScanCoVersion = 35,
    ScanCoHello = 50,
    ScanCoEth = 151,
};

// COASKDATA kinds and the kinds of their CODATA answers.
constexpr quint8 ScanAskHeader = 1;
constexpr quint8 ScanHeader = 2;
constexpr quint8 ScanAskNtp = 5;
constexpr quint8 ScanNtp = 6;
constexpr quint8 ScanAskCloud = 19;
constexpr quint8 ScanCloud = 21;
constexpr quint8 ScanEthAskAddress = 4;

} // namespace

bool FakeMaster::scanAnswersFor(const FakeMasterFrame& frame, QList<QByteArray>& out) const
{
    // An answer the test has not set is no answer: other tests count on that.
    const bool asModule = frame.rxType == 3;
    const auto reply = [&](quint8 command, const QByteArray& data) {
        out.append((asModule ? moduleReplyTo(frame, command, data) : replyTo(frame, command, data)).toWire());
        return true;
    };
    const QByteArray& data = frame.data;
    switch (frame.command) {
    case ScanCoAskData: {
        if (data.size() != 2)
            return false;
        const QByteArray type = data.left(1);
        switch (quint8(data.at(1))) {
        case ScanAskHeader:
            return !m_appHeader.isEmpty() && reply(ScanCoData, type + char(ScanHeader) + m_appHeader);
        case ScanAskNtp:
            return !m_ntpRecord.isEmpty() && reply(ScanCoData, type + char(ScanNtp) + m_ntpRecord);
        case ScanAskCloud:
            return !m_cloudRecord.isEmpty() && reply(ScanCoData, type + char(ScanCloud) + m_cloudRecord);
        default:
            return false;
        }
    }
    case ScanCoAskTime:
        return !m_timeText.isEmpty() && reply(ScanCoTime, m_timeText);
    case ScanCoEth:
        return data == QByteArray(1, char(ScanEthAskAddress)) && !m_ethAddressAnswer.isEmpty()
            && reply(ScanCoEth, m_ethAddressAnswer);
    case ScanCoAskVersion:
        if (asModule)
            return reply(ScanCoVersion, m_versionText);
        if (m_busHellos.isEmpty())
            return false;
        reply(ScanCoVersion, m_versionText);
        for (const auto& busHello : m_busHellos) {
            // As if the module itself had been asked.
            FakeMasterFrame asked = frame;
            asked.rxAddr = busHello.first;
            out.append(moduleReplyTo(asked, ScanCoHello, busHello.second).toWire());
        }
        return true;
    default:
        return false;
    }
}

void FakeMaster::addBusHello(quint32 absoluteAddress, const QByteArray& data, int repeats)
{
    for (int i = 0; i < qMax(1, repeats); ++i)
        m_busHellos.append(qMakePair(absoluteAddress, data));
}

QByteArray FakeMaster::helloData(quint16 localAddress, quint8 version, bool loader)
{
    // Local address (big-endian), a byte nobody reads, the version; "LDR" from the loader.
    QByteArray data;
    data.append(char(localAddress >> 8)).append(char(localAddress)).append('\0').append(char(version));
    if (loader)
        data.append("LDR");
    return data;
}
