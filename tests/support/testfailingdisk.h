#pragma once

#include "core/foundation/myatomicfile.h"

#include <QString>

#include <cerrno>

// A disk that fails on demand under MyAtomicFile, for as long as it lives:
// one step answers with an error number, or the writes stop taking bytes at
// a chosen offset of the file (a full disk: the write that crosses it is cut
// short, the next one fails).
class TestFailingDisk
{
public:
    enum Step { None, Open, Write, Sync, Close, Rename };

    TestFailingDisk(Step step, int error, qint64 writeLimit = -1)
    {
        s_step = step;
        s_error = error;
        s_limit = writeLimit;
        s_written = 0;
        s_calls = {open, write, sync, close, rename, real().access};
        MyAtomicFile::setSystemCalls(&s_calls);
    }
    ~TestFailingDisk() { MyAtomicFile::setSystemCalls(nullptr); }
    TestFailingDisk(const TestFailingDisk&) = delete;
    TestFailingDisk& operator=(const TestFailingDisk&) = delete;

    static Step stepNamed(const QString& name)
    {
        const char* const names[] = {"none", "open", "write", "sync", "close", "rename"};
        for (int i = 0; i <= Rename; ++i) {
            if (name == QLatin1String(names[i]))
                return Step(i);
        }
        return None;
    }

private:
    static const MyAtomicFile::SystemCalls& real() { return MyAtomicFile::realSystemCalls(); }
    static bool fails(Step step)
    {
        if (s_step != step)
            return false;
        errno = s_error;
        return true;
    }
    static int open(const char* path, int flags, mode_t mode)
    {
        return fails(Open) ? -1 : real().open(path, flags, mode);
    }
    static ssize_t write(int fd, const void* data, size_t size)
    {
        if (fails(Write))
            return -1;
        if (s_limit >= 0 && s_written + qint64(size) > s_limit) {
            if (s_written >= s_limit) {
                errno = s_error;
                return -1;
            }
            size = size_t(s_limit - s_written);
        }
        const ssize_t n = real().write(fd, data, size);
        if (n > 0)
            s_written += n;
        return n;
    }
    static int sync(int fd)
    {
        // The real call runs too: the fault is what the disk answered.
        const int synced = real().fdatasync(fd);
        return fails(Sync) ? -1 : synced;
    }
    static int close(int fd)
    {
        const int closed = real().close(fd);
        return fails(Close) ? -1 : closed;
    }
    static int rename(const char* from, const char* to) { return fails(Rename) ? -1 : real().rename(from, to); }

    static inline Step s_step = None;
    static inline int s_error = 0;
    static inline qint64 s_limit = -1;
    static inline qint64 s_written = 0;
    static inline MyAtomicFile::SystemCalls s_calls = {};
};
