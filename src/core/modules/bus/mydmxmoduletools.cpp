#include "core/modules/bus/mydmxmoduletools.h"

#include "core/modules/mybusmoduletools.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>

namespace {

bool applyDmxPair(QBaseIo* io, const QPair<int, QVariant>& pair, const QList<QDmxIo*>& outputs)
{
    if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeDmxIo)
        return false;
    if (!MyBusModuleTools::holdsType(pair.second, "QList<MyDmxChannelData>")) {
        qDebug().noquote() << "bad QVariant format" << MyBusModuleTools::typeNameOf(pair.second);
        return false;
    }
    const QList<MyDmxChannelData> channels = pair.second.value<QList<MyDmxChannelData>>();
    if (channels.isEmpty() || pair.first < 0 || pair.first >= outputs.size())
        return false;
    return outputs.at(pair.first)->SetDmxIoStatus(channels);
}

} // namespace

QList<MyDmxChannelData> MyDmxModuleTools::channelStates(const QDmxIo& io)
{
    QList<MyDmxChannelData> channels;
    for (int c = 0; c < io.getNumberOfChannel(); ++c) {
        MyDmxChannelData data;
        data.setOffset(quint8(c));
        data.setValue(io.getChannelValue(c));
        data.setStates(io.getChanneldmxstate(c));
        channels.append(data);
    }
    return channels;
}

int MyDmxModuleTools::outputIndex(const QList<QDmxIo*>& outputs, const QBaseIo* io)
{
    if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeDmxIo)
        return -1;
    for (int i = 0; i < outputs.size(); ++i) {
        if (outputs.at(i) == io)
            return i;
    }
    return -1;
}

MyStatusData MyDmxModuleTools::updateStatus(QBaseModule& module, const MyStatusData& status,
                                            const QList<QDmxIo*>& outputs)
{
    MyDmxChannelData::registerMetaType();
    module.setAway(false);
    // A push meant for another module must not land on these outputs.
    if (status.getAdrAbsolue() != module.getAbsoluteAdr()) {
        qWarning() << "Wrong absolute address, abort";
        return MyStatusData();
    }

    const MyStatusData applied = MyBusModuleTools::applyStatusPush(
        module, status,
        [&outputs](QBaseIo* io, const QPair<int, QVariant>& pair) { return applyDmxPair(io, pair, outputs); });
    return MyBusModuleTools::makeStatus(status.getType(), module.getAbsoluteAdr(), applied.getIoStatusList());
}
