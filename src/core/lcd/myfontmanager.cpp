/*
 * Builds font file names from code page, size and module type, reads the files, and plans which
 * flash blocks to erase for them. One table ties together the Windows number, search text and file
 * part of a code page; its index plus one is the FontCodePage value, and the conversions rely on
 * that. prepareFonts draws the rest together: it reads the three sizes in turn, rejects
 * placeholders and compares each font with the run of blocks that starts at its base address.
 */
#include "core/lcd/myfontmanager.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/qinisettings.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// Font code pages 1 to 7: the Windows number, the text the detectors search,
// the file part.
struct FontManagerCodePageRow
{
    int windowsNumber;
    const char* text;
    const char* filePart;
};

// The order must follow FontCodePage, since index 0 stands for value 1. There is no row for 1256,
// so 1257 sits at index 6 and has value 7; a row put in the middle would shift the values after
// it.
const FontManagerCodePageRow fontManagerCodePages[] = {
    {1250, "cp1250", "CP1250-CROATIAN.raw"}, {1251, "cp1251", "CP1251-CYRILLIC.raw"},
    {1252, "cp1252", "CP1252-WESTE.raw"},    {1253, "cp1253", "CP1253-GREEK.raw"},
    {1254, "cp1254", "CP1254-TURKISH.raw"},  {1255, "cp1255", "CP1255-HEBREW.raw"},
    {1257, "cp1257", "CP1257-BALTIC.raw"},
};
constexpr int fontManagerCodePageCount = int(sizeof(fontManagerCodePages) / sizeof(fontManagerCodePages[0]));

// Index in the table of the first text found, or -1.
int fontManagerDetect(const QByteArray& bytes)
{
    // The rows are tried in table order, wherever the texts stand: bytes with cp1257 ahead of
    // cp1250 give index 0.
    for (int i = 0; i < fontManagerCodePageCount; ++i) {
        if (bytes.contains(fontManagerCodePages[i].text))
            return i;
    }
    return -1;
}

} // namespace

QString MyFontManager::getFontFilename(const quint16& codePage, const FontSize& size,
                                       const QBaseModuleDefs::ModuleType& type)
{
    QString name = QIniSettings::getModuleFontPath() + QDir::separator();
    switch (size) {
    case FontNone:
        return QString();
    case FontLittle:
        name += QStringLiteral("S8-");
        break;
    case FontMedium:
        name += QStringLiteral("S7-");
        break;
    case FontBig:
        name += QStringLiteral("S6-");
        break;
    default:
        break;
    }
    // XVOKEN01 adds no part of its own. Little size and code page 3 give S8-CP1252-WESTE.raw for
    // it and S8-XPOLU-CP1252-WESTE.raw for XJALEN02.
    if (type == QBaseModuleDefs::XJALEN02) {
        name += QStringLiteral("XPOLU-");
    } else if (type != QBaseModuleDefs::XVOKEN01) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myfontmanager Invalid module type").noquote()
            << "Invalid module type" << int(type);
        return QString();
    }
    if (codePage == CodePageNone)
        return QString();
    if (codePage <= fontManagerCodePageCount)
        name += QLatin1String(fontManagerCodePages[codePage - 1].filePart);
    return name;
}

// Each address equals the lowest block start that getEraseSectorList gives for the same type and
// size; change both together, because prepareFonts counts the room from here.
int MyFontManager::getFontBaseAddress(const QBaseModuleDefs::ModuleType& type, const FontSize& size)
{
    if (type == QBaseModuleDefs::XVOKEN01) {
        switch (size) {
        case FontLittle:
            return 0x178000;
        case FontMedium:
            return 0x170000;
        case FontBig:
            return 0x160000;
        default:
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myfontmanager Invalid sector type").noquote() << "Invalid sector type";
            return -1;
        }
    }
    if (type == QBaseModuleDefs::XJALEN02) {
        switch (size) {
        case FontLittle:
            return 0x0F0000;
        case FontMedium:
            return 0x0E0000;
        case FontBig:
            return 0x0D0000;
        default:
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myfontmanager Invalid sector type").noquote() << "Invalid sector type";
            return -1;
        }
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myfontmanager Invalid module type").noquote()
        << "Invalid module type" << int(type);
    return -1;
}

// The blocks of one size end where the next size begins: for XVOKEN01, 0x160000 plus 64 KiB is
// 0x170000, and 32 KiB more is 0x178000. Erasing one size therefore leaves the other fonts alone.
QHash<quint32, quint32> MyFontManager::getEraseSectorList(const QBaseModuleDefs::ModuleType& type,
                                                          const FontSize& size)
{
    QHash<quint32, quint32> blocks;
    if (type == QBaseModuleDefs::XVOKEN01) {
        switch (size) {
        case FontLittle:
            blocks.insert(0x178000, 4);
            blocks.insert(0x179000, 4);
            break;
        case FontMedium:
            blocks.insert(0x170000, 32);
            break;
        case FontBig:
            blocks.insert(0x160000, 64);
            break;
        default:
            break;
        }
    } else if (type == QBaseModuleDefs::XJALEN02) {
        switch (size) {
        case FontLittle:
            blocks.insert(0x0F0000, 64);
            break;
        case FontMedium:
            blocks.insert(0x0E0000, 64);
            break;
        case FontBig:
            blocks.insert(0x0D0000, 64);
            break;
        default:
            break;
        }
    }
    return blocks;
}

QByteArray MyFontManager::getFont(const FontCodePage& codePage, const FontSize& size,
                                  const QBaseModuleDefs::ModuleType& type)
{
    const QString name = getFontFilename(quint16(codePage), size, type);
    QFile file(name);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myfontmanager font NotFound").noquote() << "font NotFound" << name;
        return QByteArray();
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myfontmanager Load font").noquote() << "Load font:" << name;
    const QByteArray bytes = file.readAll();
    file.close();
    return bytes;
}

QByteArray MyFontManager::getFont(const quint16& codePageNumber, const FontSize& size,
                                  const QBaseModuleDefs::ModuleType& type)
{
    const FontCodePage codePage = getFontCodePageFromCodePageValue(int(codePageNumber));
    if (codePage == CodePageNone) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myfontmanager Unhandled CP").noquote() << "Unhandled CP" << codePageNumber;
        return QByteArray();
    }
    // A FontCodePage argument selects the other overload, so this is no recursion.
    return getFont(codePage, size, type);
}

int MyFontManager::getCodePageFromQByteArray(const QByteArray& bytes)
{
    const int index = fontManagerDetect(bytes);
    return index < 0 ? -1 : fontManagerCodePages[index].windowsNumber;
}

MyFontManager::FontCodePage MyFontManager::getFontCodePageFromQByteArray(const QByteArray& bytes)
{
    const int index = fontManagerDetect(bytes);
    return index < 0 ? CodePageNone : FontCodePage(index + 1);
}

MyFontManager::FontCodePage MyFontManager::getFontCodePageFromCodePageValue(const int& codePageNumber)
{
    for (int i = 0; i < fontManagerCodePageCount; ++i) {
        if (fontManagerCodePages[i].windowsNumber == codePageNumber)
            return FontCodePage(i + 1);
    }
    return CodePageNone;
}

// Zero passes as valid, so ok tells a raw 0 from a rejected value: 7 gives CodePage1257 and true,
// 8 gives CodePageNone and false. A null ok is allowed.
MyFontManager::FontCodePage MyFontManager::validateFontCodePageFromRaw(quint8 value, bool* ok)
{
    const bool valid = value <= CodePage1257;
    if (ok)
        *ok = valid;
    return valid ? FontCodePage(value) : CodePageNone;
}

MyFontManager::FontSize MyFontManager::validateFontSizeFromRaw(quint8 value, bool* ok)
{
    const bool valid = value <= FontBig;
    if (ok)
        *ok = valid;
    return valid ? FontSize(value) : FontNone;
}

bool MyFontManager::isPlaceholderFont(const QByteArray& bytes)
{
    // The second text is sought only in the first 256 bytes, so the same words further in do not
    // count.
    return bytes.startsWith(PlaceholderMarker) || bytes.left(256).contains("placeholder font without glyphs");
}

QString MyFontManager::placeholderRefusal()
{
    return tr("The font files delivered with this program hold no glyphs; put the module's font files into %1")
        .arg(QDir::toNativeSeparators(QIniSettings::getModuleFontPath()));
}

// On failure the lists are not cleared: fonts and erasePlan still hold the sizes that passed, and
// for FontsTooLarge the plan also has blocks of the failed size. Look at check before using them.
// An unknown code page or module type ends as FontsMissing, because getFont returns nothing.
MyFontManager::PreparedFonts MyFontManager::prepareFonts(quint16 codePageNumber, QBaseModuleDefs::ModuleType type)
{
    PreparedFonts prepared;
    for (const FontSize size : {FontLittle, FontMedium, FontBig}) {
        const QByteArray font = getFont(codePageNumber, size, type);
        // Set before the tests, so each early return already names its size; it is reset after the
        // loop.
        prepared.failedSize = size;
        if (font.isEmpty()) {
            prepared.check = FontsMissing;
            return prepared;
        }
        if (isPlaceholderFont(font)) {
            prepared.check = FontsPlaceholder;
            return prepared;
        }
        const QHash<quint32, quint32> sectors = getEraseSectorList(type, size);
        // QHash gives its keys in no fixed order, and both the run below and the writing order
        // need rising addresses.
        QList<quint32> starts = sectors.keys();
        std::sort(starts.begin(), starts.end());
        // The blocks run on from the font's base; the font must end within them.
        const quint32 base = quint32(getFontBaseAddress(type, size));
        quint32 end = base;
        for (quint32 start : starts) {
            // A gap ends the run, and later blocks count neither as room nor in the plan. For the
            // little XVOKEN01 font, end goes from 0x178000 to 0x179000 to 0x17A000: 8192 bytes of
            // room, so a font of 8193 bytes is refused.
            if (start != end)
                break;
            end += sectors.value(start) * 1024;
            prepared.erasePlan.append(qMakePair(start, quint8(sectors.value(start))));
        }
        if (quint32(font.size()) > end - base) {
            prepared.check = FontsTooLarge;
            prepared.failedBytes = font.size();
            prepared.room = end - base;
            return prepared;
        }
        prepared.fonts.append(font);
    }
    prepared.failedSize = FontNone;
    return prepared;
}
