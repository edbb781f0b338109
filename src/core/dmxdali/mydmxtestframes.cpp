#include "core/dmxdali/mydmxtestframes.h"

#include "core/foundation/myzvenum.h"
#include "core/io/qdmxio.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>

namespace mydmxtestframes {

quint8 byteAt(const QByteArray& data, int index)
{
    return quint8(data.at(index));
}

} // namespace mydmxtestframes

bool MyDmxTestFrames::isLuxa02(const QDmxIo& io)
{
    return io.getTypeModuleOfParent() == QBaseModuleDefs::XLUXA02;
}

quint8 MyDmxTestFrames::outputNumber(const QDmxIo& io)
{
    return isLuxa02(io) ? quint8(io.getIoNum() + 1) : io.getIoNum();
}

quint16 MyDmxTestFrames::channelMask(const QDmxIo& io)
{
    quint16 mask = 0;
    const int count = qMin(io.getNumberOfChannel(), 16);
    for (int i = 0; i < count; ++i)
        mask |= quint16(1u << i);
    return mask;
}

QByteArray MyDmxTestFrames::optionsQuery(const QDmxIo& io, quint8 random)
{
    QByteArray data;
    if (isLuxa02(io))
        data.append(char(Luxa02ReadOptions)).append(char(random));
    else
        data.append(char(Luxa01ReadOptions));
    data.append(char(outputNumber(io)));
    return data;
}

quint8 MyDmxTestFrames::optionsReplyCode(const QDmxIo& io)
{
    return isLuxa02(io) ? Luxa02OptionsReply : Luxa01SetOptions;
}

QByteArray MyDmxTestFrames::copyOptions(const QDmxIo& io)
{
    const int count = io.getNumberOfChannel();
    QByteArray data;
    data.append(char(Luxa01SetOptions));
    data.append(char(io.getIoNum()));
    data.append(char(io.getBaseAdress() >> 8)).append(char(io.getBaseAdress() & 0xFF));
    data.append(char(count));
    for (int i = 0; i < count; ++i)
        data.append(char(io.getChannelMinValue(i))).append(char(io.getChannelMaxValue(i)));
    return data;
}

QByteArray MyDmxTestFrames::channelValuesQuery(const QDmxIo& io)
{
    QByteArray data;
    data.append(char(isLuxa02(io) ? Luxa02ReadValues : Luxa01ReadValues));
    data.append(char(outputNumber(io)));
    return data;
}

QByteArray MyDmxTestFrames::valuesFrame(const QDmxIo& io, const QList<quint8>& values, quint8 random)
{
    const quint16 mask = channelMask(io);
    QByteArray data;
    if (isLuxa02(io)) {
        data.append(char(Luxa02SendValues)).append(char(random)).append(char(outputNumber(io)));
        data.append(char(mask & 0xFF)).append(char(0x00)).append(char(0x01));
    } else {
        data.append(char(Luxa01SendValues)).append(char(random)).append(char(outputNumber(io)));
        data.append(char(mask >> 8)).append(char(mask & 0xFF)).append(char(0x00)).append(char(0x00));
    }
    for (quint8 value : values)
        data.append(char(value));
    return data;
}

bool MyDmxTestFrames::optionsMatch(const QDmxIo& io, const QByteArray& reply)
{
    using mydmxtestframes::byteAt;
    const quint16 base = io.getBaseAdress();
    if (isLuxa02(io)) {
        // Bytes 4 to 6: base address, then the DMX type.
        if (reply.size() < 7) {
            MY_LOG_REPEATS(QtDebugMsg, "mydmxtestframes frame to short", QStringLiteral("frame to short "));
            return false;
        }
        return byteAt(reply, 6) == quint8(io.getDmxType()) && byteAt(reply, 4) == quint8(base >> 8)
            && byteAt(reply, 5) == quint8(base & 0xFF);
    }
    const int count = io.getNumberOfChannel();
    if (reply.size() < 5 + 2 * count) {
        MY_LOG_REPEATS(QtDebugMsg, "mydmxtestframes frame to short 2", QStringLiteral("frame to short "));
        return false;
    }
    if (byteAt(reply, 2) != quint8(base >> 8) || byteAt(reply, 3) != quint8(base & 0xFF)
        || byteAt(reply, 4) != quint8(count))
        return false;
    for (int i = 0; i < count; ++i) {
        if (byteAt(reply, 5 + 2 * i) != io.getChannelMinValue(i)
            || byteAt(reply, 6 + 2 * i) != io.getChannelMaxValue(i))
            return false;
    }
    return true;
}

MyDmxTestFrames::ChannelValues MyDmxTestFrames::decodeChannelValues(const QDmxIo& io, const QByteArray& reply)
{
    using mydmxtestframes::byteAt;
    ChannelValues values;
    const QBaseModule* module = io.getModule();
    if (!module)
        return values;
    if (reply.size() <= 3) {
        MY_LOG_REPEATS(QtDebugMsg, "mydmxtestframes frame too short", QStringLiteral("frame too short"));
        return values;
    }
    const MyZvEnum::EnumDmxIoType type = io.getDmxType();
    if (module->getModuleType() == QBaseModuleDefs::XLUXA02) {
        if (byteAt(reply, 0) != Luxa02ValuesReply)
            return values;
        if (byteAt(reply, 2) != outputNumber(io)) {
            MY_LOG_REPEATS(QtDebugMsg, "mydmxtestframes receveived staus from another Io",
                QStringLiteral(" receveived staus from another Io"));
            return values;
        }
        const int count = byteAt(reply, 3);
        if (reply.size() < 4 + count) {
            MY_LOG_REPEATS(QtDebugMsg, "mydmxtestframes frame too short for CODMX luxa2",
                QStringLiteral("frame too short for CODMX luxa2 status"));
            return values;
        }
        if (count < 3 || count > 5) {
            MY_LOG_REPEATS(QtDebugMsg, "mydmxtestframes number of channelnot treated for luxa2",
                QStringLiteral("number of channelnot treated for luxa2 modules"));
            return values;
        }
        values.valid = true;
        values.silent = true;
        values.red = byteAt(reply, 4);
        values.green = byteAt(reply, 5);
        values.blue = byteAt(reply, 6);
        if (count == 4) {
            if (type == MyZvEnum::DMX_TYPE_RGBI)
                values.intensity = byteAt(reply, 7);
            else if (type == MyZvEnum::DMX_TYPE_RGBW)
                values.white = byteAt(reply, 7);
        } else if (count == 5) {
            values.white = byteAt(reply, 7);
            values.intensity = byteAt(reply, 8);
        }
        return values;
    }
    switch (type) {
    case MyZvEnum::DMX_TYPE_CHANNEL:
    case MyZvEnum::DMX_TYPE_MULTICHANNEL: {
        const int count = byteAt(reply, 3);
        // The values stand from byte 10 on; a reply cut short of them is refused whole.
        if (reply.size() < 10 + count) {
            MY_LOG_REPEATS(QtDebugMsg, "mydmxtestframes frame too short 2", QStringLiteral("frame too short"));
            return values;
        }
        values.valid = true;
        values.channelTable = true;
        for (int i = 0; i < count; ++i)
            values.channels.append(byteAt(reply, 10 + i));
        return values;
    }
    case MyZvEnum::DMX_TYPE_RGB:
    case MyZvEnum::DMX_TYPE_RGBI:
    case MyZvEnum::DMX_TYPE_RGBW:
    case MyZvEnum::DMX_TYPE_RGBWI: {
        const int least = type == MyZvEnum::DMX_TYPE_RGB ? 13 : type == MyZvEnum::DMX_TYPE_RGBWI ? 15 : 14;
        if (reply.size() < least) {
            MY_LOG_REPEATS(QtDebugMsg, "mydmxtestframes frame too short 3", QStringLiteral("frame too short"));
            return values;
        }
        values.valid = true;
        values.red = byteAt(reply, 10);
        values.green = byteAt(reply, 11);
        values.blue = byteAt(reply, 12);
        if (type == MyZvEnum::DMX_TYPE_RGBI)
            values.intensity = byteAt(reply, 13);
        else if (type == MyZvEnum::DMX_TYPE_RGBW || type == MyZvEnum::DMX_TYPE_RGBWI)
            values.white = byteAt(reply, 13);
        if (type == MyZvEnum::DMX_TYPE_RGBWI)
            values.intensity = byteAt(reply, 14);
        return values;
    }
    default:
        return values;
    }
}
