#pragma once

#include <QByteArray>

#include <initializer_list>

// Golden master-table records written by hand: a record of zeros with the
// bytes of each patch at its offset.
namespace GoldenRecords {

struct Patch
{
    int offset;
    const char* hex;    // blanks between bytes are ignored
};

inline QByteArray record(int size, std::initializer_list<Patch> patches)
{
    QByteArray bytes(size, '\0');
    for (const Patch& patch : patches) {
        const QByteArray part = QByteArray::fromHex(QByteArray(patch.hex).replace(' ', ""));
        bytes.replace(patch.offset, part.size(), part);
    }
    return bytes;
}

} // namespace GoldenRecords
