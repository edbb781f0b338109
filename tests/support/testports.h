#pragma once

#include <QtGlobal>

// A loopback port free now that no other socket is likely to take before the
// caller listens on it: picked below the kernel's ephemeral range, which every
// port-0 listener and every outgoing connection of the parallel tests draws
// from. 0 when none is found.
quint16 testReservedLoopbackPort();
// The same, drawn from [low, high), never one of the program's own fixed
// ports (17480 to 17490); when none is found, a port the system chooses if
// anyWhenNone, else 0.
quint16 testReservedLoopbackPortIn(int low, int high, bool anyWhenNone);

// Two such ports in a row: the first, whose next port is free too. 0 when
// none is found.
quint16 testReservedLoopbackPortPair();
// The same, drawn from [low, high): never one of the program's own fixed
// ports (17480 to 17490), nor the port below one; 0 when none is found.
quint16 testReservedLoopbackPortPairIn(int low, int high);

// Moves the program's fixed file-server port (17484, the port of read back,
// log download and wallpaper, and of an application send to a session URL
// without port) to a free loopback port for its lifetime, so that tests
// running side by side never compete for 17484. The port below it is free
// too: a fake master takes its session there, as a master at 17483 whose
// file server is at 17484. Restores the port it replaced when it goes.
class TestFixedServerPort
{
public:
    TestFixedServerPort();
    ~TestFixedServerPort();
    TestFixedServerPort(const TestFixedServerPort&) = delete;
    TestFixedServerPort& operator=(const TestFixedServerPort&) = delete;

    // 0 when no free pair was found (the port is then left at 17484).
    quint16 port() const { return m_port; }

private:
    quint16 m_port = 0;
    quint16 m_previous = 0;
};
