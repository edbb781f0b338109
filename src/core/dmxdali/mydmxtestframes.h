#pragma once

#include <QByteArray>
#include <QList>

class QDmxIo;

// The CODMX payloads the DMX live test exchanges with either DMX module (the
// XLUXA01, type 52, and the XLUXA02, type 74) for one output, and the reading
// of their replies. Frames to a type-74 module number outputs from 1.
class MyDmxTestFrames
{
public:
    // First data bytes of the requests and of the replies awaited.
    enum SubCommand : quint8 {
        Luxa01SetOptions = 0x01,
        Luxa01ReadOptions = 0x02,
        Luxa01SendValues = 0x06,
        Luxa01ReadValues = 0x07,
        ValuesReply = 0x08,
        Luxa02ReadOptions = 0x11,
        Luxa02OptionsReply = 0x12,
        Luxa02ReadValues = 0x17,
        Luxa02ValuesReply = 0x18,
        Luxa02SendValues = 0x24,
    };

    // The values a channel-values reply sets; -1 where it sets none.
    struct ChannelValues
    {
        bool valid = false;
        // From a type-74 module: set with the sliders' signals blocked.
        bool silent = false;
        // The values are the channel table's rows (channel-type outputs).
        bool channelTable = false;
        int red = -1;
        int green = -1;
        int blue = -1;
        int white = -1;
        int intensity = -1;
        QList<quint8> channels;
    };

    // True for an output of a type-74 module.
    static bool isLuxa02(const QDmxIo& io);
    static quint8 outputNumber(const QDmxIo& io);
    // Bit i for every used channel i.
    static quint16 channelMask(const QDmxIo& io);

    static QByteArray optionsQuery(const QDmxIo& io, quint8 random);
    static quint8 optionsReplyCode(const QDmxIo& io);
    static QByteArray copyOptions(const QDmxIo& io);
    static QByteArray channelValuesQuery(const QDmxIo& io);
    static QByteArray valuesFrame(const QDmxIo& io, const QList<quint8>& values, quint8 random);

    // Whether the module holds the output's configuration.
    static bool optionsMatch(const QDmxIo& io, const QByteArray& reply);
    // The values of a channel-values reply; invalid when it changes nothing.
    static ChannelValues decodeChannelValues(const QDmxIo& io, const QByteArray& reply);
};
