#pragma once

#include <QByteArray>

class QBaseModule;

// The pictures of an LCD push-button's flash: for now its area addresses and
// the checksums a module returns for an area. The picture lists and the
// conversion of the pictures into area bytes come with the images database.
class MySendVokenImageManager
{
public:
    // Base of the image area: 0x100000 for type 38, 0 for type 41, else -1.
    static int getImageBaseAdress(const QBaseModule* module);
    // Base of the screensaver area: 0x150000 for type 38, 0x0A0000 for type 41, else -1.
    static int getScreenSaverBaseAdress(const QBaseModule* module);
    // Whether the checksum a module returned (2 bytes: folded sum, 4 bytes:
    // CRC-32, most significant byte first) is the one of bytes.
    static bool veriFyCrc(QByteArray checksum, QByteArray bytes);
    // The 16-bit folded byte sum; 0 for no bytes.
    static quint16 calCrc16(QByteArray bytes);

    static constexpr int ScreenSaverAreaSize = 0x10000;
};
