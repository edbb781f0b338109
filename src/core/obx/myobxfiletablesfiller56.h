#pragma once

#include "core/project/masterrecords.h"

class MyHorlAstroObj;
class QHorlObj;
class QPeriodicObj;
class QTextCodec;

// Maps one master-table record to one model object (fillObject) and back
// (fillTable). Every fillTable clears the whole record first; the link-chain
// heads are left to the link writer. Texts use the tables' main codec.
class MyObxFileTablesFiller56
{
public:
    MyObxFileTablesFiller56() = delete;

    // The configuration through the (virtual) setters, then the live status
    // from it. The sunrise/sunset form adds the offset and anticipate flag,
    // which a system clock refuses.
    static bool fillObject(QHorlObj& clock, const MyObxFileTables56::THorlogeV4& record, const QTextCodec* codec);
    static bool fillObject(MyHorlAstroObj& clock, const MyObxFileTables56::THorlogeV4& record,
                           const QTextCodec* codec);
    static bool fillObject(QPeriodicObj& periodic, const MyObxFileTables56::SPeriodV2& record,
                           const QTextCodec* codec);

    static bool fillTable(MyObxFileTables56::THorlogeV4& record, const QHorlObj& clock, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::THorlogeV4& record, const MyHorlAstroObj& clock,
                          const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SPeriodV2& record, const QPeriodicObj& periodic,
                          const QTextCodec* codec);
};
