#include "core/project/qobxtools.h"

#include <QByteArray>
#include <QTextCodec>

#include <cmath>
#include <cstring>

namespace {

const QTextCodec* codecOrDefault(const QTextCodec* codec)
{
    return codec ? codec : QObxTools::defaultCodec();
}

// Longest prefix of text, in whole characters, whose encoding fits in maxBytes.
QByteArray encodeFitting(const QString& text, int maxBytes, const QTextCodec* codec)
{
    QByteArray encoded = codec->fromUnicode(text);
    if (encoded.size() <= maxBytes)
        return encoded;
    int low = 0;
    int high = text.size();
    QByteArray best;
    while (low < high) {
        int mid = (low + high + 1) / 2;
        if (mid < text.size() && text.at(mid).isLowSurrogate())
            --mid; // never split a surrogate pair
        if (mid <= low) {
            high = low;
            break;
        }
        const QByteArray candidate = codec->fromUnicode(text.left(mid));
        if (candidate.size() <= maxBytes) {
            low = mid;
            best = candidate;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

} // namespace

const QTextCodec* QObxTools::defaultCodec()
{
    static const QTextCodec* codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

void QObxTools::setTextFromQstring(const QString& text, char* field, int len, const QTextCodec* codec)
{
    if (!field || len < 0)
        return;
    const int limit = len == 0 ? 63 : len;
    QByteArray encoded = encodeFitting(text, limit - 1, codecOrDefault(codec));
    const int nul = encoded.indexOf('\0');
    if (nul >= 0)
        encoded.truncate(nul);
    std::memcpy(field, encoded.constData(), size_t(encoded.size()));
    field[encoded.size()] = '\0';
}

QString QObxTools::getQStringFromText(const char* field, int len, const QTextCodec* codec)
{
    if (!field || len <= 0)
        return QString();
    const void* nul = std::memchr(field, '\0', size_t(len));
    const int size = nul ? int(static_cast<const char*>(nul) - field) : len;
    return codecOrDefault(codec)->toUnicode(field, size);
}

double QObxTools::zvFreqToDouble(const uchar& whole, const ushort& fraction)
{
    return whole + fraction / 10000.0;
}

QPair<uchar, ushort> QObxTools::doubleToZvFreq(const double& mhz)
{
    // Out-of-range and non-finite inputs would make the conversions undefined.
    if (!std::isfinite(mhz) || std::fabs(mhz) >= 2147483647.0)
        return qMakePair(uchar(0), ushort(0));
    const int truncated = int(mhz);
    const uchar whole = uchar(truncated & 0xFF);
    // std::round takes halves away from zero.
    const long hundredths = std::lround((mhz - whole) * 100.0);
    return qMakePair(whole, ushort((hundredths * 100) & 0xFFFF));
}

double QObxTools::zvTempToDouble(uchar degrees, uchar tenths)
{
    const double fraction = tenths / 10.0;
    if (degrees & 0x80)
        return -double(degrees & 0x7F) - fraction;
    return double(degrees) + fraction;
}
