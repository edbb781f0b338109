#pragma once

#include <QPair>
#include <QString>

class QTextCodec;

// Conversions between the project model and the master-table records.
class QObxTools
{
public:
    QObxTools() = delete;

    // The code page of master-table texts when the project names none.
    static const QTextCodec* defaultCodec();

    // Writes text into a fixed field of len bytes (63 when len is 0), always
    // ending with a NUL: at most len - 1 bytes of text, never cut inside a
    // character. Bytes after the NUL are left as they were.
    static void setTextFromQstring(const QString& text, char* field, int len, const QTextCodec* codec);

    // Reads a fixed field of len bytes up to its first NUL, never past the field.
    static QString getQStringFromText(const char* field, int len, const QTextCodec* codec);

    // Radio frequencies: whole MHz in a byte, the rest in 1/10000 MHz.
    static double zvFreqToDouble(const uchar& whole, const ushort& fraction);
    // The fraction keeps 0.01 MHz: 87.5 gives (87, 5000), 107.999 (107, 10000).
    static QPair<uchar, ushort> doubleToZvFreq(const double& mhz);

    // Temperatures: sign in bit 7 over whole degrees, then a byte of tenths.
    static double zvTempToDouble(uchar degrees, uchar tenths);
};
