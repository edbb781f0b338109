#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Copies the operating-system files onto a memory card so that a failed copy
// leaves the card as it was: every file is first copied beside its
// destination under a temporary name and checked (size and MD5 digest against
// its source); only when all are sound are the old files replaced.
class MyOsCardCopy
{
public:
    // Suffix of the copies being checked.
    static constexpr const char* PartSuffix = ".part";

    // files: source path and destination path. False, with error naming the
    // file, when a copy could not be made or checked, or could not be put in
    // place; the temporary copies are then removed.
    static bool copyChecked(const QList<QPair<QString, QString>>& files, QString& error);
};
