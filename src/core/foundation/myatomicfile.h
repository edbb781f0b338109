#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <sys/types.h>

// A file that replaces its predecessor only whole and only once it is on the
// disk: the bytes go to a temporary file in the same folder, are synced
// (fdatasync) and closed, each step checked, and only then is the temporary
// file renamed over the target. Any failure removes the temporary file and
// leaves the target as it was; errorNumber() keeps the system's error number
// and reason() its text ("No space left on device").
//
// The temporary name is the target's name followed by ".~" and five letters
// or digits; a name too long for that is shortened first, so every name the
// folder accepts can be written again. A writer killed before its rename
// leaves such a file: removeLeftovers() takes it away.
class MyAtomicFile : public QIODevice
{
public:
    // The system calls the file makes; tests replace them to make the disk fail.
    struct SystemCalls
    {
        int (*open)(const char* path, int flags, mode_t mode);
        ssize_t (*write)(int fd, const void* data, size_t size);
        int (*fdatasync)(int fd);
        int (*close)(int fd);
        int (*rename)(const char* from, const char* to);
        // Whether the effective user may use path so (faccessat with AT_EACCESS).
        int (*access)(const char* path, int mode);
    };
    static const SystemCalls& realSystemCalls();
    // Null goes back to the real calls.
    static void setSystemCalls(const SystemCalls* calls);

    explicit MyAtomicFile(const QString& path);
    ~MyAtomicFile() override;
    MyAtomicFile(const MyAtomicFile&) = delete;
    MyAtomicFile& operator=(const MyAtomicFile&) = delete;

    // Mode of a target that does not exist yet (umask applied); an existing
    // target's owner and group (where the user may give them) and mode are
    // kept. Read and write for everyone by default.
    void setNewFilePermissions(QFileDevice::Permissions permissions) { m_newPermissions = permissions; }

    // Creates the temporary file; only WriteOnly is offered.
    bool open(OpenMode mode = QIODevice::WriteOnly) override;
    // Syncs, closes and renames; true only when the target holds every byte
    // written and the data is on the disk.
    bool commit();
    // Removes the temporary file; the target stays as it was.
    void cancel();
    // Without commit() nothing replaces the target.
    void close() override;

    QString fileName() const { return m_path; }
    QString temporaryFileName() const { return m_tempPath; }
    // 0 while nothing failed.
    int errorNumber() const { return m_errno; }
    QString reason() const { return errorString(); }

    // Why no writer may replace what is at path, as an error number: a folder
    // (EISDIR), a file the user may not write (EACCES, EROFS, EPERM); 0 when
    // nothing is there or the user may write it. open() refuses the same.
    static int refusalOf(const QString& path);

    // Writes bytes as the whole content of path; reason, when given, receives
    // why it failed.
    static bool writeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr,
                          QFileDevice::Permissions newPermissions = defaultPermissions());
    // Syncs a file another writer put in place (and its folder's entry);
    // false, with the reason, when the disk did not take it.
    static bool syncFile(const QString& path, QString* reason = nullptr);
    // Removes the temporary files that writers of path left behind (killed
    // before their rename); never another file. Gives how many went.
    static int removeLeftovers(const QString& path);
    // What tells one content of path from the next (device, inode, size and
    // modification time): a file replaced or written since gives another
    // stamp. Empty when nothing is there.
    static QByteArray fileStamp(const QString& path);
    // Whether two spellings of a path (relative, through a symbolic link,
    // with "." or ".." segments, or a hard link) name one file: the same
    // device and inode when both exist, else the same cleaned absolute path.
    static bool isSameFile(const QString& first, const QString& second);
    // The temporary name a writer of path uses, without its five characters.
    static QString temporaryPrefix(const QString& path);

    static QFileDevice::Permissions defaultPermissions()
    {
        return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
               | QFileDevice::ReadOther | QFileDevice::WriteOther;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void fail(int error, const QString& step);
    void removeTemporary();

    QString m_path;
    QString m_tempPath;
    QFileDevice::Permissions m_newPermissions = defaultPermissions();
    int m_fd = -1;
    int m_errno = 0;
    bool m_failed = false;
};
