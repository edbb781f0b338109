#include "core/foundation/myatomicfile.h"
#include "core/foundation/mylogrepeats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtDebug>

#include <cerrno>
#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace myatomicfile {

int systemOpen(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

// The file's protection as the kernel applies it to the effective user: root
// may replace a read-only file, an ordinary user may not.
int systemAccess(const char* path, int mode)
{
    return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

const MyAtomicFile::SystemCalls realCalls = {systemOpen, ::write, ::fdatasync, ::close, ::rename, systemAccess};
const MyAtomicFile::SystemCalls* usedCalls = &realCalls;

constexpr int RandomChars = 5;
const char TemporaryMark[] = ".~";

mode_t modeOf(QFileDevice::Permissions permissions)
{
    const unsigned bits = unsigned(permissions);
    return mode_t(((bits >> 12) & 07) << 6 | ((bits >> 4) & 07) << 3 | (bits & 07));
}

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Where the bytes really go: a link is written through, as an editor does.
QString resolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return info.symLinkTarget();
    return info.absoluteFilePath();
}

// The temporary file's name in bytes, without its random characters: the
// target's name, shortened to leave room for the mark and the characters.
QByteArray temporaryNameBytes(const QString& target)
{
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    long nameMax = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (nameMax <= 0)
        nameMax = NAME_MAX;
    const int keep = int(nameMax) - int(sizeof(TemporaryMark) - 1) - RandomChars;
    QByteArray name = QFile::encodeName(info.fileName());
    if (name.size() > keep) {
        int cut = qMax(keep, 0);
        // Not inside a UTF-8 character.
        while (cut > 0 && (uchar(name.at(cut)) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    return name + TemporaryMark;
}

// Gives the new file the old one's owner and group, as far as the user may:
// root gives both, an ordinary user only a group of theirs. False, with errno,
// only when the file system failed.
bool keepOwner(int fd, const struct stat& old)
{
    struct stat made = {};
    if (::fstat(fd, &made) != 0)
        return false;
    if (made.st_uid == old.st_uid && made.st_gid == old.st_gid)
        return true;
    const auto refused = [] { return errno == EPERM || errno == EINVAL; };
    if (::fchown(fd, old.st_uid, old.st_gid) == 0)
        return true;
    if (!refused())
        return false;
    if (made.st_gid == old.st_gid || ::fchown(fd, uid_t(-1), old.st_gid) == 0)
        return true;
    return refused();
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The rename itself reaches the disk; a folder that cannot be synced
    // (some file systems refuse) still holds the synced file.
    if (::fsync(fd) != 0 && errno != EINVAL)
        qWarning().noquote() << "Unable to sync the folder" << folder << ":" << qt_error_string(errno);
    ::close(fd);
}

} // namespace myatomicfile

const MyAtomicFile::SystemCalls& MyAtomicFile::realSystemCalls()
{
    return myatomicfile::realCalls;
}

void MyAtomicFile::setSystemCalls(const SystemCalls* calls)
{
    myatomicfile::usedCalls = calls ? calls : &myatomicfile::realCalls;
}

MyAtomicFile::MyAtomicFile(const QString& path)
    : m_path(path)
{
}

MyAtomicFile::~MyAtomicFile()
{
    if (isOpen() || m_fd >= 0)
        cancel();
}

QString MyAtomicFile::temporaryPrefix(const QString& path)
{
    const QString target = myatomicfile::resolvedTarget(path);
    return QFileInfo(target).absolutePath() + QLatin1Char('/')
           + QFile::decodeName(myatomicfile::temporaryNameBytes(target));
}

void MyAtomicFile::fail(int error, const QString& step)
{
    m_failed = true;
    m_errno = error;
    setErrorString(qt_error_string(error));
    qWarning().noquote() << step << m_path << ":" << errorString() << QStringLiteral("(errno %1)").arg(error);
}

void MyAtomicFile::removeTemporary()
{
    if (!m_tempPath.isEmpty())
        ::unlink(QFile::encodeName(m_tempPath).constData());
    m_tempPath.clear();
}

bool MyAtomicFile::open(OpenMode mode)
{
    using namespace myatomicfile;
    if (isOpen() || (mode & ~(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::Truncate)) != 0
        || !(mode & QIODevice::WriteOnly)) {
        fail(EINVAL, QStringLiteral("Unable to open"));
        return false;
    }
    m_failed = false;
    m_errno = 0;
    const QString target = resolvedTarget(m_path);
    const QByteArray targetBytes = QFile::encodeName(target);
    mode_t fileMode = modeOf(m_newPermissions);
    bool keepMode = false;
    struct stat existing = {};
    if (::stat(targetBytes.constData(), &existing) == 0) {
        // The rename needs only the folder's permission: the file's own is asked here.
        const int refusal = S_ISDIR(existing.st_mode) ? EISDIR : refusalOf(target);
        if (refusal != 0) {
            fail(refusal, QStringLiteral("Unable to open"));
            return false;
        }
        fileMode = existing.st_mode & 07777;
        keepMode = true;
    }
    long nameMax = ::pathconf(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), _PC_NAME_MAX);
    if (nameMax <= 0)
        nameMax = NAME_MAX;
    if (QFile::encodeName(QFileInfo(target).fileName()).size() > nameMax) {
        fail(ENAMETOOLONG, QStringLiteral("Unable to open"));
        return false;
    }

    const QByteArray prefix = QFile::encodeName(QFileInfo(target).absolutePath()) + '/' + temporaryNameBytes(target);
    static const char chars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = prefix;
        for (int i = 0; i < RandomChars; ++i)
            name += chars[QRandomGenerator::global()->bounded(int(sizeof(chars) - 1))];
        // An existing target's mode is set once the file is ours.
        const int fd = usedCalls->open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                       keepMode ? mode_t(0600) : fileMode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            fail(errno, QStringLiteral("Unable to create a temporary file for"));
            return false;
        }
        m_fd = fd;
        m_tempPath = QFile::decodeName(name);
        break;
    }
    if (m_fd < 0) {
        fail(EEXIST, QStringLiteral("Unable to create a temporary file for"));
        return false;
    }
    if (keepMode && !keepOwner(m_fd, existing)) {
        fail(errno, QStringLiteral("Unable to keep the owner of"));
        cancel();
        return false;
    }
    // After the owner: a change of owner clears the set-id bits.
    if (keepMode && ::fchmod(m_fd, fileMode) != 0) {
        fail(errno, QStringLiteral("Unable to keep the mode of"));
        cancel();
        return false;
    }
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 MyAtomicFile::writeData(const char* data, qint64 size)
{
    if (m_failed || m_fd < 0)
        return -1;
    qint64 done = 0;
    while (done < size) {
        // A short write is followed by the next: a full disk or the file size
        // limit answers it with its error.
        const ssize_t n = myatomicfile::usedCalls->write(m_fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(n < 0 ? errno : ENOSPC, QStringLiteral("Unable to write"));
            return -1;
        }
        done += n;
    }
    return size;
}

bool MyAtomicFile::commit()
{
    using namespace myatomicfile;
    if (!isOpen() || m_fd < 0) {
        if (!m_failed)
            fail(EBADF, QStringLiteral("Nothing to commit to"));
        cancel();
        return false;
    }
    if (m_failed) {
        cancel();
        return false;
    }
    int synced;
    do
        synced = usedCalls->fdatasync(m_fd);
    while (synced != 0 && errno == EINTR);
    if (synced != 0) {
        fail(errno, QStringLiteral("Unable to sync"));
        cancel();
        return false;
    }
    const int fd = m_fd;
    m_fd = -1;
    // The descriptor is gone whatever close answers; EINTR loses nothing
    // once the data is synced.
    if (usedCalls->close(fd) != 0 && errno != EINTR) {
        fail(errno, QStringLiteral("Unable to close"));
        cancel();
        return false;
    }
    const QString target = resolvedTarget(m_path);
    if (usedCalls->rename(QFile::encodeName(m_tempPath).constData(), QFile::encodeName(target).constData()) != 0) {
        fail(errno, QStringLiteral("Unable to replace"));
        cancel();
        return false;
    }
    m_tempPath.clear();
    syncFolder(QFileInfo(target).absolutePath());
    QIODevice::close();
    return true;
}

void MyAtomicFile::cancel()
{
    if (m_fd >= 0) {
        myatomicfile::usedCalls->close(m_fd);
        m_fd = -1;
    }
    removeTemporary();
    if (isOpen())
        QIODevice::close();
}

void MyAtomicFile::close()
{
    cancel();
}

int MyAtomicFile::refusalOf(const QString& path)
{
    const QByteArray target = QFile::encodeName(myatomicfile::resolvedTarget(path));
    struct stat existing = {};
    if (::stat(target.constData(), &existing) != 0)
        return 0;
    if (S_ISDIR(existing.st_mode))
        return EISDIR;
    if (myatomicfile::usedCalls->access(target.constData(), W_OK) != 0)
        return errno != 0 ? errno : EACCES;
    return 0;
}

bool MyAtomicFile::writeFile(const QString& path, const QByteArray& bytes, QString* reason,
                             QFileDevice::Permissions newPermissions)
{
    MyAtomicFile file(path);
    file.setNewFilePermissions(newPermissions);
    const bool written = file.open() && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        if (reason)
            *reason = file.reason();
        file.cancel();
    }
    return written;
}

int MyAtomicFile::removeLeftovers(const QString& path)
{
    using namespace myatomicfile;
    const QString target = resolvedTarget(path);
    const QFileInfo info(target);
    const QByteArray prefix = temporaryNameBytes(target);
    const QDir folder = info.absoluteDir();
    int removed = 0;
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& entry : entries) {
        const QByteArray name = QFile::encodeName(entry);
        if (name.size() != prefix.size() + RandomChars || !name.startsWith(prefix))
            continue;
        bool own = true;
        for (int i = prefix.size(); i < name.size() && own; ++i)
            own = isNameChar(name.at(i));
        if (!own || entry == info.fileName())
            continue;
        if (QFile::remove(folder.filePath(entry))) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myatomicfile Removed the temporary file").noquote()
                << "Removed the temporary file" << folder.filePath(entry) << "a save left";
            ++removed;
        }
    }
    return removed;
}

QByteArray MyAtomicFile::fileStamp(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QByteArray();
    return QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino)) + ':'
           + QByteArray::number(qint64(info.st_size)) + ':' + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.'
           + QByteArray::number(qint64(info.st_mtim.tv_nsec));
}

bool MyAtomicFile::isSameFile(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return first.isEmpty() && second.isEmpty();
    struct stat firstInfo = {};
    struct stat secondInfo = {};
    const bool firstThere = ::stat(QFile::encodeName(first).constData(), &firstInfo) == 0;
    const bool secondThere = ::stat(QFile::encodeName(second).constData(), &secondInfo) == 0;
    if (firstThere && secondThere)
        return firstInfo.st_dev == secondInfo.st_dev && firstInfo.st_ino == secondInfo.st_ino;
    if (firstThere != secondThere)
        return false;
    // Neither is there yet: their folders may still be one folder.
    const QFileInfo firstFile(first);
    const QFileInfo secondFile(second);
    if (firstFile.fileName() != secondFile.fileName())
        return false;
    const QString firstFolder = QFileInfo(firstFile.absolutePath()).canonicalFilePath();
    const QString secondFolder = QFileInfo(secondFile.absolutePath()).canonicalFilePath();
    if (!firstFolder.isEmpty() && !secondFolder.isEmpty())
        return firstFolder == secondFolder;
    return QDir::cleanPath(firstFile.absoluteFilePath()) == QDir::cleanPath(secondFile.absoluteFilePath());
}

bool MyAtomicFile::syncFile(const QString& path, QString* reason)
{
    const MyAtomicFile::SystemCalls& calls = *myatomicfile::usedCalls;
    const int fd = calls.open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC, 0);
    // Nothing written, nothing to sync.
    if (fd < 0 && errno == ENOENT)
        return true;
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (calls.fdatasync(fd) != 0)
            error = errno;
        if (calls.close(fd) != 0 && error == 0 && errno != EINTR)
            error = errno;
    }
    if (error != 0) {
        if (reason)
            *reason = qt_error_string(error);
        return false;
    }
    myatomicfile::syncFolder(QFileInfo(path).absolutePath());
    return true;
}
