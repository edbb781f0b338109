#include "core/firmware/myoscardcopy.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtDebug>

namespace MyOsCardCopyDetail {

QByteArray osCardDigest(const QString& path, qint64& size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    size = file.size();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

void osCardRemoveParts(const QList<QPair<QString, QString>>& files)
{
    for (const auto& file : files)
        QFile::remove(file.second + QLatin1String(MyOsCardCopy::PartSuffix));
}

} // namespace MyOsCardCopyDetail

using namespace MyOsCardCopyDetail;

bool MyOsCardCopy::copyChecked(const QList<QPair<QString, QString>>& files, QString& error)
{
    for (const auto& file : files) {
        const QString part = file.second + QLatin1String(PartSuffix);
        QFile::remove(part);
        qint64 sourceSize = -1;
        qint64 copySize = -2;
        const QByteArray sourceDigest = osCardDigest(file.first, sourceSize);
        if (sourceDigest.isEmpty() || !QFile::copy(file.first, part)
            || osCardDigest(part, copySize) != sourceDigest || copySize != sourceSize) {
            error = QStringLiteral("Unable to copy %1 to %2").arg(file.first, file.second);
            qWarning().noquote() << error;
            osCardRemoveParts(files);
            return false;
        }
    }
    for (const auto& file : files) {
        const QString part = file.second + QLatin1String(PartSuffix);
        if ((QFile::exists(file.second) && !QFile::remove(file.second)) || !QFile::rename(part, file.second)) {
            error = QStringLiteral("Unable to replace %1").arg(file.second);
            qWarning().noquote() << error;
            osCardRemoveParts(files);
            return false;
        }
    }
    return true;
}
