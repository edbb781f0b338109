#pragma once

#include "core/foundation/myatomicfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

// The writer's permission check answered as the kernel answers an ordinary
// user, while the tests may run as root: for as long as it lives, each access
// check of MyAtomicFile runs with the calling thread's file-system ids set to
// that user's (which drops root's override for that call only). Run as
// another user, the check is that user's anyway.
class TestFileUser
{
public:
    static constexpr uid_t Nobody = 65534;
    static constexpr gid_t NoGroup = 65534;

    explicit TestFileUser(uid_t uid = Nobody, gid_t gid = NoGroup)
    {
        s_uid = uid;
        s_gid = gid;
        s_calls = MyAtomicFile::realSystemCalls();
        s_calls.access = access;
        MyAtomicFile::setSystemCalls(&s_calls);
    }
    ~TestFileUser() { MyAtomicFile::setSystemCalls(nullptr); }
    TestFileUser(const TestFileUser&) = delete;
    TestFileUser& operator=(const TestFileUser&) = delete;

    static bool isRoot() { return ::geteuid() == 0; }
    // Gives path to the user (root only); true when it is theirs.
    static bool giveTo(const QString& path, uid_t uid = Nobody, gid_t gid = NoGroup)
    {
        return ::chown(QFile::encodeName(path).constData(), uid, gid) == 0;
    }
    static struct stat statOf(const QString& path)
    {
        struct stat info = {};
        ::stat(QFile::encodeName(path).constData(), &info);
        return info;
    }

private:
    static int access(const char* path, int mode)
    {
        if (!isRoot())
            return MyAtomicFile::realSystemCalls().access(path, mode);
        const gid_t gid = gid_t(::setfsgid(s_gid));
        const uid_t uid = uid_t(::setfsuid(s_uid));
        const int result = MyAtomicFile::realSystemCalls().access(path, mode);
        const int error = errno;
        ::setfsuid(uid);
        ::setfsgid(gid);
        errno = error;
        return result;
    }

    static inline uid_t s_uid = Nobody;
    static inline gid_t s_gid = NoGroup;
    static inline MyAtomicFile::SystemCalls s_calls = {};
};
