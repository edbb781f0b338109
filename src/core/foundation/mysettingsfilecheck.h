#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Finds the values of an INI settings file that the framework would decode
// from a data stream ("@Variant(...)", "@DateTime(...)") and that cannot be
// read safely: a count larger than the bytes that follow, a type the program
// never stores, nesting past a small depth, a date-time the framework could
// not write again (a time spec it does not write, a zone the system does not
// know). Reading such a value can exhaust memory before any window is shown,
// writing it again can crash, so the lines holding one are dropped and each
// of those keys reads as its default. Every value is judged as the framework
// will read it: its escapes and continued lines undone, its text decoded as
// the file's byte-order mark says.
//
// A date-time in a zone whose id is well formed but that this computer's
// zone database lacks is no damage: its line is kept in the file as it is.
// The framework could not write it again, so the program's own settings
// object reads a view of the file without such lines and puts them back
// after each of its writes.
class MySettingsFileCheck
{
public:
    // A kept line: its section ("" for the general one), its key and its
    // bytes as they stand in the file, line end included.
    struct CarriedLine
    {
        QString section;
        QString key;
        QByteArray bytes;
    };

    // The data without the lines that hold an unreadable value; the keys of
    // those lines ("section/key") in *dropped. With carried, the lines the
    // file keeps but the framework could not write again are left out too,
    // and given there.
    static QByteArray withoutUnreadableValues(const QByteArray& data, QStringList* dropped,
                                              QList<CarriedLine>* carried = nullptr);
    // Checks the file and, when a value cannot be read, keeps the file as it
    // was under "<fileName>.damaged" and writes it back without that value.
    // Logs each dropped key with the file's path. False when nothing could be
    // written back (the damaged values are then still there).
    static bool repair(const QString& fileName);
    // One value as it follows the '=' of its line, escapes undone: true when
    // the framework can decode it without risk (plain texts always can).
    static bool isReadable(const QString& value);
    // Whether a readable value is one the file keeps but the framework could
    // not write again (a date-time in a well-formed zone unknown here).
    static bool isCarried(const QString& value);
    // data with each carried line put back under its section (the section
    // appended when data lacks it), unless data now holds its key itself.
    static QByteArray withCarriedLines(const QByteArray& data, const QList<CarriedLine>& carried);
};
