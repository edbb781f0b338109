#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>

class QHostAddress;
class QIODevice;
class QNetworkAddressEntry;
class QTextCodec;
class QTime;

// Conversions between the project model and the master-table records, in their
// record and hex-text forms. Stateless: every member is static.
class QObxTools
{
public:
    QObxTools() = delete;

    // The code page of master-table texts when the project names none.
    static QTextCodec* defaultCodec();

    // Writes text into a fixed field of len bytes (63 when len is 0), always
    // ending with a NUL: at most len - 1 bytes of text, never cut inside a
    // character. Bytes after the NUL are left as they were.
    static void setTextFromQstring(const QString& text, char* field, int len, const QTextCodec* codec);

    // The longest start of text, in whole characters, whose encoding in codec
    // (the default code page for none) takes at most maxBytes: what a field
    // of maxBytes + 1 bytes keeps of it.
    static QString textFitting(const QString& text, int maxBytes, const QTextCodec* codec);

    // Reads a fixed field of len bytes up to its first NUL, never past the field.
    static QString getQStringFromText(const char* field, int len, const QTextCodec* codec);
    // text = getQStringFromText(field, len, codec), leaving text as it is
    // (and shared) when it already holds that value.
    static void setQStringFromText(QString& text, const char* field, int len, const QTextCodec* codec);

    // Hex fields of the table lines: the first 2, 4 or 8 characters of source
    // (by the value's width) parsed as hexadecimal. An empty source gives 0 and
    // false and stays as it is; a failed conversion stores 0. With consume the
    // characters are taken off the source whether they parsed or not.
    static bool asciiHexToVal(QString& source, unsigned char& value, bool consume);
    static bool asciiHexToVal(QString& source, char& value, bool consume);
    static bool asciiHexToVal(QString& source, signed char& value, bool consume);
    static bool asciiHexToVal(QString& source, unsigned short& value, bool consume);
    static bool asciiHexToVal(QString& source, short& value, bool consume);
    static bool asciiHexToVal(QString& source, unsigned int& value, bool consume);
    static bool asciiHexToVal(QString& source, int& value, bool consume);
    static bool asciiHexToVal(QByteArray& source, unsigned char& value, bool consume);
    static bool asciiHexToVal(QByteArray& source, char& value, bool consume);
    static bool asciiHexToVal(QByteArray& source, signed char& value, bool consume);
    // Blanks among the four characters count as the digit 0 (the table lines
    // write a blank for a leading zero).
    static bool asciiHexToVal(QByteArray& source, unsigned short& value, bool consume);
    static bool asciiHexToVal(QByteArray& source, short& value, bool consume);
    static bool asciiHexToVal(QByteArray& source, unsigned int& value, bool consume);
    static bool asciiHexToVal(QByteArray& source, int& value, bool consume);

    // The text before the first '|' (from bytes: UTF-8 up to the first NUL);
    // with consume the source loses it and the pipe. False, text unchanged,
    // when the source is empty or holds no pipe.
    static bool getPipeText(QString& source, QString& text, bool consume);
    static bool getPipeText(QByteArray& source, QString& text, bool consume);

    // Radio frequencies: whole MHz in a byte, the fraction in 1/10000 MHz
    // stored to 0.01 MHz.
    static double zvFreqToDouble(const uchar& whole, const ushort& fraction);
    // (0, 0) for a value that is not finite or has no integer part in 64 bits.
    static QPair<quint8, quint16> doubleToZvFreq(const double& mhz);
    // 0 when closer than 0.01 MHz, else -1 or 1 as a < b or a > b.
    static int compareFrequencies(const double& a, const double& b);

    // Temperatures: bit 7 of degrees is the sign, bits 0-6 the whole degrees,
    // then tenths; -127 to 127 degrees.
    static double zvTempToDouble(uchar degrees, uchar tenths);
    static float zvTempToFloat(uchar degrees, uchar tenths);
    // (degrees, tenths); out of range or not finite gives (0, 0), a warning
    // and ok false.
    static QPair<quint8, quint8> doubleToZvTemp(const double& value, bool* ok = nullptr);
    static QPair<quint8, quint8> floatToZvTemp(const float& value, bool* ok = nullptr);

    // Times of day as milliseconds since midnight; an invalid time is 0, a
    // count of a whole day or more an invalid time.
    static quint32 qtimeToZvTimeMs(const QTime& time);
    static QTime zvTimeMsToQtime(const quint32& ms);

    // The raw 16-byte MD5 of what the device delivers from its position to its
    // end, read in bounded chunks; empty without an open, readable device or
    // when a read fails.
    static QByteArray generateMd5(QIODevice* device);
    // The md5sum line of a file: 32 hex digits, two blanks, the file name, LF;
    // empty when the file cannot be read. The first form also hands back the
    // raw digest (empty on failure).
    static QByteArray generateDecoratedMd5(const QString& path, QByteArray& rawMd5);
    static QByteArray generateDecoratedMd5(const QString& path);

    // IPv4 rules of the network settings; anything but IPv4 counts as 0.0.0.0.
    static bool isValidHostIp(const QHostAddress& address);
    static bool isValidNetmaskIp(const QHostAddress& netmask);
    static bool isValidGwIp(const QNetworkAddressEntry& interfaceEntry, const QHostAddress& gateway);
};
