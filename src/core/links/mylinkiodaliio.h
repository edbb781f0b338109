#pragma once

#include "core/links/qlinkioio.h"

// A link from an I/O to a DALI output that may act on the output's whole
// module instead (broadcast, bit 0 of data 1).
class MyLinkIoDaliIo : public QLinkIoIo
{
    Q_DECLARE_TR_FUNCTIONS(MyLinkIoDaliIo)

public:
    MyLinkIoDaliIo(MyObxManager* project, QBaseIo* input, QBaseIo* output);
    // A copy for other ends; a null end keeps the source's.
    MyLinkIoDaliIo(const MyLinkIoDaliIo& other, QBaseIo* input, QBaseIo* output);

    // A DALI link again, so the copy keeps showing its broadcast.
    QBaseLink* duplicateLink(QBaseIo* input) const override;
    using QLinkIoIo::duplicateLink;

    bool getBroadcast() const { return (getData1() & BroadcastBit) != 0; }
    // The other bits of data 1 stay as they are.
    void setBroadcast(bool broadcast);

    // A broadcast names the output's module with "Broadcast".
    QString getOutputLinkText(bool hex, bool local, bool withAddress) const override;
    // A broadcast shows its module's icon.
    QString getNodeIcon(bool withStatus) const override;

private:
    static constexpr quint8 BroadcastBit = 0x01;
};
