// A receiver whose acknowledges come late: the first frame of a command is
// answered only once it was sent again, and the resend's acknowledge reaches
// the program only after the program's next frame.

#include "support/fakemaster.h"

namespace fakemasterlateack {

constexpr quint8 LateAckAcknowledge = 1;

// The answers among items ask the program for an acknowledge, whose frame
// then tells the fake that the program has read them.
QList<QByteArray> askingAcknowledge(const QList<QByteArray>& items)
{
    QList<QByteArray> out;
    for (const QByteArray& item : items) {
        FakeMasterFrame frame;
        if (FakeMasterFrame::fromWire(item, frame) && frame.command != LateAckAcknowledge) {
            frame.ackRequested = true;
            out.append(frame.toWire());
        } else {
            out.append(item);
        }
    }
    return out;
}

} // namespace fakemasterlateack

void FakeMaster::setLateAcknowledge(quint8 command)
{
    m_lateAckCommand = command;
    m_lateAckSeen = 0;
    m_lateAckHeld.clear();
}

bool FakeMaster::lateAcknowledgeHolds(const FakeMasterFrame& frame, QList<QByteArray>& out)
{
    if (m_lateAckCommand == 0)
        return false;
    if (frame.command == m_lateAckCommand) {
        ++m_lateAckSeen;
        if (m_lateAckSeen == 1) {
            m_lateAckHeld = fakemasterlateack::askingAcknowledge(out);
            return true;
        }
        if (m_lateAckSeen == 2) {
            // The first send's acknowledge and answers leave now; the resend's wait.
            qSwap(out, m_lateAckHeld);
            return false;
        }
        m_lateAckHeld.append(out);
        return true;
    }
    if (m_lateAckSeen < 2)
        return false;
    // The program's next frame, were it its acknowledge of the first answer:
    // whatever it sent with it left before what is held now arrives.
    out = m_lateAckHeld + out;
    m_lateAckHeld.clear();
    m_lateAckCommand = 0;
    return false;
}
