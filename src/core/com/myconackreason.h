#pragma once

#include <QString>

// What a device means by the error code of its CONACK, as a user reads it:
// the meaning, then the code ("the data format is wrong (CONACK 12)"). A
// code this program does not list is told by its number alone.
class MyConackReason
{
public:
    static QString text(int code);
    // The reason of a CONACK carrying data (the code first); a CONACK
    // without data carries no code.
    static QString ofData(const QByteArray& data);
};
