// The settings file as a fuzz target. Input: the file's bytes. The start-up
// check drops what cannot be read; whatever it keeps must read through the
// framework's own INI reader and be written again by its writer, and the
// file so written must pass the check whole and write the same bytes again.

#include "fuzzsupport.h"

#include "core/foundation/mymetatype.h"
#include "core/foundation/mysettingsfilecheck.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariant>

namespace FuzzSettings {

namespace {

// The framework keeps a cache of the files it has read: every run takes new names.
QString freshNameFuzzSettings()
{
    // In memory where the system has it: the framework syncs every file it writes.
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/ambervault-fuzz-settings-XXXXXX")
                                    : QString());
    static quint64 runs = 0;
    return folder.path() + QStringLiteral("/settings-%1.ini").arg(++runs);
}

QByteArray readFileFuzzSettings(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every value of the file at from, read by the framework, written into a new
// file by it; the new file's bytes.
QByteArray rewrittenFuzzSettings(const QString& from)
{
    const QString to = freshNameFuzzSettings();
    {
        const QSettings in(from, QSettings::IniFormat);
        QSettings out(to, QSettings::IniFormat);
        for (const QString& key : in.allKeys()) {
            // A key of slashes only ("//") is written as the empty key, which
            // the framework never reads back; the program has none.
            if (!QString(key).remove(QLatin1Char('/')).isEmpty())
                out.setValue(key, in.value(key));
        }
        out.sync();
    }
    const QByteArray bytes = readFileFuzzSettings(to);
    QFile::remove(to);
    return bytes;
}

void runFuzzSettings(const QByteArray& data)
{
    QStringList dropped;
    const QByteArray kept = MySettingsFileCheck::withoutUnreadableValues(data, &dropped);
    const QString name = freshNameFuzzSettings();
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(kept) != kept.size())
            FuzzTargets::fail("settings", "the kept file cannot be written");
    }
    const QByteArray once = rewrittenFuzzSettings(name);
    QFile::remove(name);

    QStringList droppedAgain;
    MySettingsFileCheck::withoutUnreadableValues(once, &droppedAgain);
    if (!droppedAgain.isEmpty()) {
        FuzzTargets::dump("written", once);
        FuzzTargets::fail("settings", "the check drops a value the framework wrote");
    }
    const QString again = freshNameFuzzSettings();
    {
        QFile file(again);
        if (!file.open(QIODevice::WriteOnly) || file.write(once) != once.size())
            FuzzTargets::fail("settings", "the written file cannot be written again");
    }
    const QByteArray twice = rewrittenFuzzSettings(again);
    QFile::remove(again);
    if (twice != once) {
        FuzzTargets::dump("once", once);
        FuzzTargets::dump("twice", twice);
        FuzzTargets::fail("settings", "settings read again are written differently");
    }
}

QByteArray escapedFuzzSettings(const QByteArray& bytes)
{
    QByteArray text;
    for (const char c : bytes)
        text += "\\x" + QByteArray::number(uchar(c), 16);
    return text;
}

QByteArray streamFuzzSettings(QDataStream::Version version, const QVariant& value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    out << value;
    return bytes;
}

// Files as the program writes them, with each kind of value it stores.
QList<QByteArray> seedsFuzzSettings()
{
    const QList<int> panes {120, 480, 200};
    const QByteArray ratio = streamFuzzSettings(QDataStream::Qt_4_0, QVariant::fromValue(panes));
    const QByteArray recent
        = streamFuzzSettings(QDataStream::Qt_4_0, QStringList {QStringLiteral("/home/a/villa.obx"), QStringLiteral("/b.obx")});
    const QByteArray utc = streamFuzzSettings(
        QDataStream::Qt_5_6, QDateTime(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC));
    const QByteArray zoned = streamFuzzSettings(
        QDataStream::Qt_5_6, QDateTime(QDate(2026, 7, 1), QTime(12, 0), QTimeZone("Europe/Brussels")));
    const QByteArray offset = streamFuzzSettings(
        QDataStream::Qt_5_6, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, 3600));
    return {
        QByteArray("[General]\niniFileVersion=3\n[display]\ndisplaySerial=false\npanesRatio=@Variant(")
            + escapedFuzzSettings(ratio) + ")\n[history]\nrecentFiles=@Variant(" + escapedFuzzSettings(recent)
            + ")\n",
        QByteArray("[update]\nlastCheck=@DateTime(") + escapedFuzzSettings(utc) + ")\nzoned=@DateTime("
            + escapedFuzzSettings(zoned) + ")\noffset=@DateTime(" + escapedFuzzSettings(offset) + ")\n",
        QByteArray("[communication]\ncustomCom=tcp://a:1, \"tcp://b:2\", @Variant(") + escapedFuzzSettings(recent)
            + ")\n[locale]\ncity=GHENT\ncontinent=EUROPE\n",
        QByteArray("\xef\xbb\xbf[display]\nname=\xc3\xa9t\xc3\xa9\nratio=@Vari\\\nant(") + escapedFuzzSettings(ratio)
            + ")\n",
    };
}

} // namespace

QList<FuzzTargets::Target> targets()
{
    // The program's own stored types, as the settings register them.
    MyMetaType::registerType<QList<int>, MyMetaType::ValueForms>("QList<int>");
    return {{"settings", runFuzzSettings, seedsFuzzSettings}};
}

} // namespace FuzzSettings
