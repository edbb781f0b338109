#pragma once

#include "fuzztargets.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QJsonDocument>

#include <functional>

#if defined(__SANITIZE_ADDRESS__)
#define AMBERVAULT_FUZZ_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AMBERVAULT_FUZZ_LEAK_CHECK 1
#endif
#endif
#ifdef AMBERVAULT_FUZZ_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

// Shared plumbing of the fuzz targets.
namespace FuzzSupport {

// data as the framework's JSON parser reads it. The parser loses the value of
// a duplicate key ({"a":[1],"a":2}) unfreed; its frames have neither symbols
// nor frame pointers, so a stack unwound the fast way never names it and
// tools/lsan.supp cannot match it: the leak check leaves out what the parser
// allocates, and nothing else.
inline QJsonDocument parsedJson(const QByteArray& data)
{
#ifdef AMBERVAULT_FUZZ_LEAK_CHECK
    __lsan_disable();
#endif
    QJsonDocument document = QJsonDocument::fromJson(data);
#ifdef AMBERVAULT_FUZZ_LEAK_CHECK
    __lsan_enable();
#endif
    return document;
}

// The bytes fn writes on a stream set up as the project's records are.
template <typename Fn>
QByteArray written(Fn&& fn)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    fn(out);
    return bytes;
}

// Reads with read into a fresh object from make; when the read succeeds,
// writes the object with write, reads that into another fresh object and
// checks that it reads cleanly and writes the same bytes.
template <typename Make, typename Read, typename Write>
void readWriteRead(const char* target, const QByteArray& data, Make make, Read read, Write write)
{
    auto first = make();
    {
        QDataStream in(data);
        in.setVersion(QDataStream::Qt_5_15);
        read(*first, in);
        if (in.status() != QDataStream::Ok)
            return;
    }
    const QByteArray once = written([&](QDataStream& out) { write(*first, out); });
    auto second = make();
    QDataStream again(once);
    again.setVersion(QDataStream::Qt_5_15);
    read(*second, again);
    if (again.status() != QDataStream::Ok)
        FuzzTargets::fail(target, "what was written cannot be read again");
    if (!again.atEnd())
        FuzzTargets::fail(target, "reading what was written leaves bytes over");
    const QByteArray twice = written([&](QDataStream& out) { write(*second, out); });
    if (twice != once) {
        FuzzTargets::dump("written", once);
        FuzzTargets::dump("written again", twice);
        FuzzTargets::fail(target, "what was read again is written differently");
    }
}

// One entry of a family target: the first input byte picks the entry.
struct Entry
{
    const char* name;
    std::function<void(const QByteArray& data)> run;
    std::function<QList<QByteArray>()> seeds;
};

// Runs the entry the first byte picks on the rest of the input.
void runPicked(const QList<Entry>& entries, const QByteArray& data);
// Each entry's seeds behind its selector byte.
QList<QByteArray> pickedSeeds(const QList<Entry>& entries);

} // namespace FuzzSupport
