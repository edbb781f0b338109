/*
 * Extends the plain I/O link with a broadcast flag kept in data 1; text and icon then come from
 * the output's module instead of the output, and from QLinkIoIo where the module or output needed
 * is absent.
 */
#include "core/links/mylinkiodaliio.h"

#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"

MyLinkIoDaliIo::MyLinkIoDaliIo(MyObxManager* project, QBaseIo* input, QBaseIo* output)
    : QLinkIoIo(project, input, output)
{
}

MyLinkIoDaliIo::MyLinkIoDaliIo(const MyLinkIoDaliIo& other, QBaseIo* input, QBaseIo* output)
    : QLinkIoIo(other, input, output)
{
}

QBaseLink* MyLinkIoDaliIo::duplicateLink(QBaseIo* input) const
{
    return new MyLinkIoDaliIo(*this, input, nullptr);
}

void MyLinkIoDaliIo::setBroadcast(bool broadcast)
{
    // Clears the bit first, then sets it if asked: 0x06 becomes 0x07 with true, and 0x07 becomes
    // 0x06 with false. The complement is an int, hence the cast back to quint8.
    setData1(quint8((getData1() & ~BroadcastBit) | (broadcast ? BroadcastBit : 0)));
}

QString MyLinkIoDaliIo::getOutputLinkText(bool hex, bool local, bool withAddress) const
{
    const QBaseIo* output = getOutputIo();
    const QBaseModule* module = output ? output->getModule() : nullptr;
    // The flag alone is not enough: without an I/O as output, or without its module, there is no
    // module name to show.
    if (m_outputObjectType != LinkObjIo || !getBroadcast() || !module)
        return QLinkIoIo::getOutputLinkText(hex, local, withAddress);
    const QString moduleText = withAddress ? module->getModuleNameWithAdr(hex, local) : module->getModuleName();
    return QStringLiteral("%1 [%2]").arg(moduleText, tr("Broadcast"));
}

QString MyLinkIoDaliIo::getNodeIcon(bool withStatus) const
{
    const QBaseIo* output = getOutputIo();
    if (!output)
        return QLinkIoIo::getNodeIcon(withStatus);
    if (getBroadcast() && output->getModule())
        return output->getModule()->getNodeIcon();
    return output->getNodeIcon(withStatus);
}
