#pragma once

#include <QByteArray>
#include <QString>

namespace TestFiles {

// Writes content to dir/relativePath, creating missing folders; returns the absolute path.
QString write(const QString& dir, const QString& relativePath, const QByteArray& content = QByteArray());

// The whole content of a file, or a null array when it cannot be read.
QByteArray read(const QString& path);

} // namespace TestFiles
