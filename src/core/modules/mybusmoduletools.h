#pragma once

#include "core/io/qbaseiodefs.h"
#include "core/status/mystatusdata.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

class QBaseIo;
class QBaseModule;
class QDataStream;

// The frame every bus module class follows for its parameter block and its
// status handling, shared so each class only states what is its own.
class MyBusModuleTools
{
public:
    MyBusModuleTools() = delete;

    // What a class level does after reading the version at the head of its block.
    enum ParamBlock {
        // The version could not be read: the stream is marked corrupt, read nothing more.
        ParamBlockUnreadable = 0,
        // Version 0 or 1: an older program wrote only the base block, whose own
        // version stands here. The stream is back before the version: read the base block.
        ParamBlockBaseOnly = 1,
        // A version of this class: read its own fields, then the base block.
        ParamBlockOwn = 2,
        // Any other version: logged, read nothing more.
        ParamBlockUnknown = 3,
    };

    // Reads a class version inside a stream transaction. logName is the name
    // the class uses in its log lines. version, when given, receives the
    // version read (for ParamBlockOwn and ParamBlockUnknown).
    static ParamBlock beginParamBlock(QDataStream& stream, const QString& logName,
                                      const QList<qint32>& ownVersions, qint32* version = nullptr);
    static ParamBlock beginParamBlock(QDataStream& stream, const QString& logName, qint32 ownVersion,
                                      qint32* version = nullptr);

    // Handles one pushed pair; io is what getIo(push type, index) gave, possibly
    // null. Returns true when the pair changed something to report.
    using StatusPairHandler = std::function<bool(QBaseIo* io, const QPair<int, QVariant>& pair)>;

    // Marks the module present, then hands each pair, in order, with its I/O
    // to the handler. The answer carries the push's I/O type, the module's
    // absolute address and the pairs the handler reported.
    static MyStatusData applyStatusPush(QBaseModule& module, const MyStatusData& push,
                                        const StatusPairHandler& handler);

    // A status record of the pairs; the empty record (type 0, address 0) when
    // there are none, which means nothing to report.
    static MyStatusData makeStatus(const QBaseIoDefs::TypeIo& type, quint32 absoluteAdr,
                                   const QList<QPair<int, QVariant>>& pairs);

    // Whether a pushed value holds the type registered under that name.
    static bool holdsType(const QVariant& value, const char* typeName);
    // The registered type name of a value, for log lines.
    static QString typeNameOf(const QVariant& value);
};
