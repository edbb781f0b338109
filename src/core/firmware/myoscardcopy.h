#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Copies the operating-system files onto a memory card so that a failed copy
// leaves the card as it was: every file is first copied beside its
// destination under a temporary name and checked (size and MD5 digest against
// its source); only when all are sound do the old files step aside (put
// back if a copy cannot take its place) and go.
class MyOsCardCopy
{
public:
    // Suffix of the copies being checked.
    static constexpr const char* PartSuffix = ".part";
    // Suffix of the old files while the copies take their place.
    static constexpr const char* OldSuffix = ".old";

    // files: source path and destination path. False, with error naming the
    // file, when a copy could not be made or checked, or could not be put in
    // place; the temporary copies are then removed.
    static bool copyChecked(const QList<QPair<QString, QString>>& files, QString& error);
};
