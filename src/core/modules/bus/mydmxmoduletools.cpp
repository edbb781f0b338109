#include "core/modules/bus/mydmxmoduletools.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/mybusmoduletools.h"
#include "core/modules/qbasemodule.h"

#include "core/project/masterrecords.h"

#include <QBitArray>
#include <QDebug>
#include <QtEndian>

namespace {

bool applyDmxPair(QBaseIo* io, const QPair<int, QVariant>& pair, const QList<QDmxIo*>& outputs)
{
    if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeDmxIo)
        return false;
    if (!MyBusModuleTools::holdsType(pair.second, "QList<MyDmxChannelData>")) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mydmxmoduletools bad QVariant format").noquote()
            << "bad QVariant format" << MyBusModuleTools::typeNameOf(pair.second);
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

bool MyDmxModuleTools::holdsIoNumber(const QList<QDmxIo*>& outputs, int number)
{
    for (const QDmxIo* output : outputs) {
        if (output && int(output->getIoNum()) == number)
            return true;
    }
    return false;
}

int MyDmxModuleTools::lowestFreeIoNumber(const QList<QDmxIo*>& outputs)
{
    constexpr int NumberCount = 256;
    QBitArray held(NumberCount);
    for (const QDmxIo* output : outputs) {
        if (output)
            held.setBit(output->getIoNum());
    }
    for (int number = 0; number < NumberCount; ++number) {
        if (!held.testBit(number))
            return number;
    }
    return -1;
}

QDmxIo* MyDmxModuleTools::outputFromRecord(QBaseModule* module, const QList<QDmxIo*>& outputs, TIn* record,
                                           const QTextCodec* codec)
{
    if (!record)
        return nullptr;
    const quint16 recorded = qFromLittleEndian<quint16>(record->ioNum);
    int number = recorded;
    if (recorded > 0xFF || holdsIoNumber(outputs, recorded))
        number = lowestFreeIoNumber(outputs);
    if (number < 0) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydmxmoduletools No free DMX output number left,")
            << "No free DMX output number left, record not read";
        return nullptr;
    }
    auto* io = new QDmxIo(module, number);
    io->setDataFromStruct(record, codec);
    return io;
}

MyStatusData MyDmxModuleTools::updateStatus(QBaseModule& module, const MyStatusData& status,
                                            const QList<QDmxIo*>& outputs)
{
    MyDmxChannelData::registerMetaType();
    const MyStatusData applied = MyBusModuleTools::applyStatusPush(
        module, status,
        [&outputs](QBaseIo* io, const QPair<int, QVariant>& pair) { return applyDmxPair(io, pair, outputs); });
    return MyBusModuleTools::makeStatus(status.getType(), module.getAbsoluteAdr(), applied.getIoStatusList());
}
