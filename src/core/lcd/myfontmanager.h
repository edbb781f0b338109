#pragma once

#include "core/modules/qbasemoduledefs.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// The raw font files of the LCD push-buttons (one per code page and size in
// the program's font folder) and where they go in the modules' flash: file
// names, base addresses, the blocks to erase before writing, the largest
// chunk of one flash write, and code-page conversions. Static members only.
class MyFontManager
{
    Q_DECLARE_TR_FUNCTIONS(MyFontManager)

public:
    enum FontCodePage : quint8 {
        CodePageNone = 0,
        CodePage1250 = 1,
        CodePage1251 = 2,
        CodePage1252 = 3,
        CodePage1253 = 4,
        CodePage1254 = 5,
        CodePage1255 = 6,
        CodePage1257 = 7,
    };

    enum FontSize : quint8 {
        FontNone = 0,
        FontLittle = 1,
        FontMedium = 2,
        FontBig = 3,
    };

    MyFontManager() = delete;

    // Empty for size 0, code page 0 and a module type other than 38 and 41.
    static QString getFontFilename(const quint16& codePage, const FontSize& size,
                                   const QBaseModuleDefs::ModuleType& type);
    // -1 for another module type or size.
    static int getFontBaseAddress(const QBaseModuleDefs::ModuleType& type, const FontSize& size);
    // Block start address to block size in KiB; empty for another module type or size.
    static QHash<quint32, quint32> getEraseSectorList(const QBaseModuleDefs::ModuleType& type,
                                                      const FontSize& size);
    static int getMaxChunkLength() { return MaxChunkLength; }

    // The whole file; empty when it cannot be opened.
    static QByteArray getFont(const FontCodePage& codePage, const FontSize& size,
                              const QBaseModuleDefs::ModuleType& type);
    // The same from a Windows code page (1250-1255, 1257).
    static QByteArray getFont(const quint16& codePageNumber, const FontSize& size,
                              const QBaseModuleDefs::ModuleType& type);

    // The Windows code page named first in the bytes, or -1.
    static int getCodePageFromQByteArray(const QByteArray& bytes);
    // The font code page named first in the bytes, or 0.
    static FontCodePage getFontCodePageFromQByteArray(const QByteArray& bytes);
    static FontCodePage getFontCodePageFromCodePageValue(const int& codePageNumber);

    static FontCodePage validateFontCodePageFromRaw(quint8 value, bool* ok);
    static FontSize validateFontSizeFromRaw(quint8 value, bool* ok);

    static constexpr int MaxChunkLength = 1024;

    // The first bytes of the font files delivered with the program, which hold
    // no glyphs and must never reach a module.
    static constexpr const char* PlaceholderMarker = "AMBERVAULT PLACEHOLDER FONT WITHOUT GLYPHS\n";
    // True for bytes that start with the marker, or that name themselves a
    // placeholder as the files of earlier builds did (read back from a module).
    static bool isPlaceholderFont(const QByteArray& bytes);
    // Why a placeholder is not written, naming the font folder.
    static QString placeholderRefusal();

    // The three fonts of a code page for a module type, each read and fitted
    // to the flash blocks erased for it, so nothing is erased before every
    // font is known to be there and to fit. Stops at the first font that is
    // missing, a placeholder or larger than its blocks.
    enum FontsCheck : quint8 {
        FontsReady = 0,
        FontsMissing = 1,
        FontsPlaceholder = 2,
        FontsTooLarge = 3,
    };
    struct PreparedFonts
    {
        FontsCheck check = FontsReady;
        // The font that stopped the check, its size in bytes and its room.
        FontSize failedSize = FontNone;
        int failedBytes = 0;
        quint32 room = 0;
        // Little, medium and big, when ready.
        QList<QByteArray> fonts;
        // Blocks to erase (start address, KiB), in writing order.
        QList<QPair<quint32, quint8>> erasePlan;
    };
    static PreparedFonts prepareFonts(quint16 codePageNumber, QBaseModuleDefs::ModuleType type);
};
