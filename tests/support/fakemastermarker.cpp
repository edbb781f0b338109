// Markers: a point in what the program read, and its acknowledge the same
// point in what it wrote.

#include "support/fakemaster.h"

namespace fakemastermarker {

constexpr quint32 FirstMarkerAddress = 0x7e0000a5;
constexpr quint8 HelloCommand = 50;
constexpr quint8 AckCommand = 1;
constexpr quint8 ModuleType = 3;

} // namespace fakemastermarker

quint32 FakeMaster::markerAddress(int marker)
{
    return fakemastermarker::FirstMarkerAddress + quint32(marker);
}

int FakeMaster::sendMarker()
{
    using namespace fakemastermarker;
    const int marker = m_markersSent++;
    FakeMasterFrame frame = fromBusAddress(markerAddress(marker), HelloCommand, helloData(0x7e, 1));
    // The program acknowledges only frames sent to its own type of link.
    frame.rxType = m_programType;
    frame.ackRequested = true;
    sendFrameToAll(frame);
    return marker;
}

bool FakeMaster::markerAcknowledged(int marker) const
{
    using namespace fakemastermarker;
    const quint32 address = markerAddress(marker);
    for (const Received& item : m_received) {
        if (item.valid && item.frame.command == AckCommand && item.frame.rxType == ModuleType
            && item.frame.rxAddr == address)
            return true;
    }
    return false;
}
