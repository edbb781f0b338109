#pragma once

#include "core/io/qbaseiodefs.h"
#include "core/status/mystatusdata.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

class MyByteReader;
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
        // Version 0 or 1 (or up to the given last old version): an older program
        // wrote only the base block, whose own version stands here. The stream is
        // back before the version: read the base block.
        ParamBlockBaseOnly = 1,
        // A version of this class: read its own fields, then the base block.
        ParamBlockOwn = 2,
        // Any other version: logged, the stream marked corrupt, read nothing more.
        ParamBlockUnknown = 3,
    };

    // Reads a class version inside a stream transaction. logName is the name
    // the class uses in its log lines. version, when given, receives the
    // version read (for ParamBlockOwn and ParamBlockUnknown).
    static ParamBlock beginParamBlock(QDataStream& stream, const QString& logName,
                                      const QList<qint32>& ownVersions, qint32* version = nullptr);
    static ParamBlock beginParamBlock(QDataStream& stream, const QString& logName, qint32 ownVersion,
                                      qint32* version = nullptr);
    // The same where versions up to lastOldVersion (unsigned) are the start of
    // the base block: a class that got its own block after its base had
    // already reached that version.
    static ParamBlock beginParamBlock(QDataStream& stream, const QString& logName,
                                      const QList<qint32>& ownVersions, quint32 lastOldVersion,
                                      qint32* version = nullptr);

    // The parameter block of a class with no field of its own: its version,
    // then the QBaseModule block.
    static void serializeBaseOnly(QDataStream& stream, const QBaseModule& module, qint32 version);
    // Reads that block; a version of 0 or 1 is the start of the base block.
    static void deSerializeBaseOnly(QDataStream& stream, QBaseModule& module, const QString& logName,
                                    qint32 version);

    // A class's block in front of its family's: its qint32 version, then the
    // family block. Reading falls back to the family reader for a leading
    // value up to lastOldVersion; another version is logged, the stream
    // marked corrupt and nothing more is read.
    static void writeModelBlock(QDataStream& stream, qint32 version, const std::function<void()>& writeFamily);
    static void readModelBlock(QDataStream& stream, const QString& logName, qint32 version,
                               const std::function<void()>& readFamily, quint32 lastOldVersion = 1);
    // The head of that block straight from its bytes, with the same reading,
    // statuses and log lines: true when the family block follows.
    static bool beginModelBlock(MyByteReader& in, const QString& logName, qint32 version,
                                quint32 lastOldVersion = 1);

    // The default I/O names pattern.arg(model, k + 1) for k from 0: at least
    // count of them. Each series is formatted once per translated pattern and
    // model and shared after, so a module built for a file that renames its
    // I/Os costs no formatting.
    static QStringList numberedIoNames(const QString& pattern, const QString& model, int count);
    // The same with the pattern translated in its class's context. While a
    // NamesScope is held on the thread, each pattern is translated once and
    // its series found once for a model text.
    static QStringList numberedIoNames(const char* context, const char* pattern, const QString& model, int count);

    // Held while many modules are built under one language (a project being
    // opened). Scopes nest; the innermost's end keeps the outer's names.
    class NamesScope
    {
    public:
        NamesScope();
        ~NamesScope();
        NamesScope(const NamesScope&) = delete;
        NamesScope& operator=(const NamesScope&) = delete;
    };

    // The one address check of every module's status update, run before
    // anything else. A push for this module marks it present and gives true.
    // A push for another address is logged ("Wrong absolute address, abort")
    // and gives false: it must change nothing at all, the away flag included,
    // and the module answers it with the empty record, MyStatusData().
    static bool acceptPush(QBaseModule& module, const MyStatusData& push);
    // The same address check without marking the module present, for the
    // modules a push never shows present (the project pseudo-module, the
    // Modbus interface).
    static bool isPushForModule(const QBaseModule& module, const MyStatusData& push);

    // Handles one pushed pair; io is what getIo(push type, index) gave, possibly
    // null. Returns true when the pair changed something to report.
    using StatusPairHandler = std::function<bool(QBaseIo* io, const QPair<int, QVariant>& pair)>;

    // After acceptPush (a refused push gives the empty record): hands each pair, in order, with its I/O to the
    // handler. The answer carries the push's I/O type, the module's absolute
    // address and the pairs the handler reported.
    static MyStatusData applyStatusPush(QBaseModule& module, const MyStatusData& push,
                                        const StatusPairHandler& handler);

    // As applyStatusPush; pairs whose I/O the push does not find are skipped.
    static MyStatusData applyAddressedPush(QBaseModule& module, const MyStatusData& push,
                                           const StatusPairHandler& handler);

    // A status record of the pairs; the empty record (type 0, address 0) when
    // there are none, which means nothing to report.
    static MyStatusData makeStatus(const QBaseIoDefs::TypeIo& type, quint32 absoluteAdr,
                                   const QList<QPair<int, QVariant>>& pairs);

    // Whether a pushed value holds the type registered under that name.
    static bool holdsType(const QVariant& value, const char* typeName);
    // The registered type name of a value, for log lines.
    static QString typeNameOf(const QVariant& value);

    // The element at index of the module's dynamic I/O list of that type;
    // null when there is no such list or the index is out of it.
    static QBaseIo* dynamicIoAt(const QBaseModule& module, const QBaseIoDefs::TypeIo& type, int index);
    // The position of io in the module's dynamic I/O list of its own type;
    // -1 for null or an I/O the module does not hold there.
    static int dynamicIoIndex(const QBaseModule& module, const QBaseIo* io);

    // The I/O at a module-wide position over I/O lists laid end to end in
    // that order; null out of range.
    template <class T, class... Rest>
    static QBaseIo* ioAt(int index, const QList<T*>& first, const Rest&... rest)
    {
        if (index < 0)
            return nullptr;
        if (index < first.size())
            return first.at(index);
        if constexpr (sizeof...(rest) == 0)
            return nullptr;
        else
            return ioAt(index - first.size(), rest...);
    }

    // The position of io in the list; -1 when it is not there.
    template <class T>
    static int indexOfIo(const QList<T*>& ios, const QBaseIo* io)
    {
        return ios.indexOf(dynamic_cast<T*>(const_cast<QBaseIo*>(io)));
    }

    // Deletes the I/Os in list order, each taken out of the list first.
    template <class T>
    static void deleteIos(QList<T*>& ios)
    {
        while (!ios.isEmpty())
            delete ios.takeFirst();
    }
};
