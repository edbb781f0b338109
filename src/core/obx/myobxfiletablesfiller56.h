#pragma once

#include "core/project/masterrecords.h"

class QMemoObj;
class QTextCodec;
class QVarObj;

// Copies between one master-table record and one model object. Each
// fillTable zero-fills the record before writing it; each fillObject sets the
// object through its setters, in the order their checks need. Stateless.
class MyObxFileTablesFiller56
{
public:
    MyObxFileTablesFiller56() = delete;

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
};
