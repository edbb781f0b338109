/*
 * Writes and reads whole files for the tests; a failed write ends the program, so callers need not
 * check for it.
 */
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TestFiles {

QString write(const QString& dir, const QString& relativePath, const QByteArray& content)
{
    // If relativePath is already absolute, absoluteFilePath returns it as it is and dir has no
    // effect.
    const QString path = QDir(dir).absoluteFilePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write test file %s", qPrintable(path));
    return path;
}

QByteArray read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace TestFiles
