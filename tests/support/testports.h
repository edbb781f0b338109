#pragma once

#include <QtGlobal>

// A loopback port free now that no other socket is likely to take before the
// caller listens on it: picked below the kernel's ephemeral range, which every
// port-0 listener and every outgoing connection of the parallel tests draws
// from. 0 when none is found.
quint16 testReservedLoopbackPort();

// Two such ports in a row: the first, whose next port is free too. 0 when
// none is found.
quint16 testReservedLoopbackPortPair();
