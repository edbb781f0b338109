// Markers: a point in what the program read, and its acknowledge the same
// point in what it wrote.

#include "support/fakemaster.h"

namespace fakemastermarker {

constexpr quint32 FirstMarkerAddress = 0x7e0000a5;
constexpr quint8 HelloCommand = 50;
constexpr quint8 AckCommand = 1;
constexpr quint8 ModuleType = 3;

} // namespace fakemastermarker

int FakeMaster::sendMarker()
{
    using namespace fakemastermarker;
    const int marker = m_markersSent++;
    FakeMasterFrame frame =
        fromBusAddress(FirstMarkerAddress + quint32(marker), HelloCommand, helloData(0x7e, 1));
    // The program acknowledges only frames sent to its own type of link.
    frame.rxType = m_programType;
    frame.ackRequested = true;
    sendFrameToAll(frame);
    return marker;
}

bool FakeMaster::noteMarkerAcknowledge(const FakeMasterFrame& frame)
{
    using namespace fakemastermarker;
    if (frame.command != AckCommand || frame.rxType != ModuleType || frame.rxAddr < FirstMarkerAddress
        || frame.rxAddr - FirstMarkerAddress >= quint32(m_markersSent))
        return false;
    m_markersAcknowledged.insert(int(frame.rxAddr - FirstMarkerAddress));
    return true;
}
