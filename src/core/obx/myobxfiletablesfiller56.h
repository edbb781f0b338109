#pragma once

#include "core/project/masterrecords.h"

class MyBaseVokenModule;
class MyHorlAstroObj;
class QHorlObj;
class QMemoObj;
class QPeriodicObj;
class QString;
class QTextCodec;
class QVarObj;
class QVokenOutIo;

namespace MyObxFileTables56 {
// The LCD push-button module and output layouts of the 52-byte records of
// table 41.
using SParamVOKEN01V4 = SData48V4;
using SParamVOKENOUTV4 = SData48V4;
} // namespace MyObxFileTables56

// Copies between one master-table record and one model object (fillObject,
// fillTable). Every fillTable zero-fills the record before writing it; each
// fillObject sets the object through its setters, in the order their checks
// need; the link-chain heads are left to the link writer. Texts use the
// tables' main codec. Stateless.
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

    // Memos (table 9) and their member records (table 10). The member chain
    // and the room are the reader's and the writer's business.
    static bool fillObject(QMemoObj& memo, const MyObxFileTables56::SMemoV5& record, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SMemoV5& record, const QMemoObj& memo, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SMemoListV2& record, MyObxFileTables56::ZvTable56 table,
                          unsigned short offset);

    // User variables (table 20). The room, the follower fields and the link
    // chain are filled by their own steps.
    static bool fillObject(QVarObj& variable, const MyObxFileTables56::SVarV4& record, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SVarV4& record, const QVarObj& variable, const QTextCodec* codec);

    // LCD push-buttons: the module and output records of table 41, the
    // picture names of table 43 and the picture chain entries of table 42.
    // The picture fields of the two records are the picture writer's; the
    // shown object of an output is the extra-data pass's. All always true.
    static bool fillTable(MyObxFileTables56::SParamVOKEN01V4& record, const MyBaseVokenModule& module);
    static bool fillObject(MyBaseVokenModule& module, const MyObxFileTables56::SParamVOKEN01V4& record);
    static bool fillTable(MyObxFileTables56::SParamVOKENOUTV4& record, const QVokenOutIo& output);
    static bool fillObject(QVokenOutIo& output, const MyObxFileTables56::SParamVOKENOUTV4& record);
    static bool fillTable(MyObxFileTables56::SPicturesV1& record, const QString& name, const QTextCodec* codec);
    static bool fillObject(QString& name, const MyObxFileTables56::SPicturesV1& record, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SPictListV1& record, const int& fatPosition, const int& pictureIndex);
    static bool fillObject(int& fatPosition, int& pictureIndex, const MyObxFileTables56::SPictListV1& record);
};
