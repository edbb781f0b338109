#include "core/firmware/myoscardcopy.h"

#include "core/foundation/myatomicfile.h"
#include "core/foundation/mylogrepeats.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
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
        // On the card itself before anything is replaced: a card pulled out
        // after the copy holds whole files.
        QString reason;
        if (sourceDigest.isEmpty() || !QFile::copy(file.first, part) || !MyAtomicFile::syncFile(part, &reason)
            || osCardDigest(part, copySize) != sourceDigest || copySize != sourceSize) {
            error = QStringLiteral("Unable to copy %1 to %2").arg(file.first, file.second);
            if (!reason.isEmpty())
                error += QLatin1Char('\n') + reason;
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myoscardcopy line 50").noquote() << error;
            osCardRemoveParts(files);
            return false;
        }
    }
    // The old files step aside first, so that a failure can put them back.
    QStringList asides;
    QStringList placed;
    const auto undo = [&]() {
        for (const QString& dest : qAsConst(placed))
            QFile::remove(dest);
        for (const QString& dest : qAsConst(asides))
            QFile::rename(dest + QLatin1String(OldSuffix), dest);
        osCardRemoveParts(files);
    };
    for (const auto& file : files) {
        const QString aside = file.second + QLatin1String(OldSuffix);
        QFile::remove(aside);
        if (QFile::exists(file.second)) {
            if (!QFile::rename(file.second, aside)) {
                error = QStringLiteral("Unable to replace %1").arg(file.second);
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myoscardcopy line 71").noquote() << error;
                undo();
                return false;
            }
            asides.append(file.second);
        }
    }
    for (const auto& file : files) {
        if (!QFile::rename(file.second + QLatin1String(PartSuffix), file.second)) {
            error = QStringLiteral("Unable to replace %1").arg(file.second);
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myoscardcopy line 81").noquote() << error;
            undo();
            return false;
        }
        placed.append(file.second);
    }
    for (const QString& dest : qAsConst(asides))
        QFile::remove(dest + QLatin1String(OldSuffix));
    // The renames reach the card too.
    for (const QString& dest : qAsConst(placed)) {
        QString reason;
        if (!MyAtomicFile::syncFile(dest, &reason))
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myoscardcopy Unable to sync").noquote()
                << "Unable to sync" << dest << ":" << reason;
    }
    return true;
}
