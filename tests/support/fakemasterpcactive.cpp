// The frames the program sends to drive the installation in PC-active mode.

#include "support/fakemaster.h"

QList<QByteArray> FakeMaster::pcActiveCommands(quint8 command) const
{
    QList<QByteArray> data;
    for (const Received& received : m_received) {
        if (received.valid && received.frame.command == command)
            data.append(received.frame.data);
    }
    return data;
}
