#pragma once

#include "core/foundation/mystreamtools.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVersionNumber>

// The header of one compiled application as a master stores it: name, project
// codec version, date and time it was made, size and MD5 of the application
// file. Held by the project, written in the project file's "SoftVersion"
// section, reported by masters in a stream and kept as a 128-byte raw block.
class MyAppInformation
{
    Q_DECLARE_TR_FUNCTIONS(MyAppInformation)

public:
    MyAppInformation();
    MyAppInformation(const MyAppInformation&) = default;

    // Back to an empty application made now; the MD5 is kept.
    void clear();

    void setAppName(const QString& name) { m_appName = name; }
    QString getAppName() const { return m_appName; }
    // Stored without its milliseconds.
    void setDateTime(const QDateTime& dateTime);
    // Invalid while the date and time are in a zone this computer's zone
    // database lacks: getDateTimeInUnknownZone then holds them as sent.
    QDateTime getDateTime() const { return dateTime(); }
    const MyStreamTools::UnknownZoneDateTime& getDateTimeInUnknownZone() const { return m_dateTimeInUnknownZone; }
    // A null one changes nothing.
    void setDateTimeInUnknownZone(const MyStreamTools::UnknownZoneDateTime& dateTime);
    void setAppVersion(const QVersionNumber& version) { m_appVersion = version; }
    QVersionNumber getAppVersion() const { return m_appVersion; }
    void setMd5(const QByteArray& md5) { m_md5 = md5; }
    QByteArray getMd5() const { return m_md5; }
    void setModified(const bool& modified) { m_modified = modified; }
    bool isModified() const { return m_modified; }
    // rawSize true: size as given; false: size of the application without
    // its header, so the header's 128 bytes are added.
    void setBlobSize(const quint32& size, bool rawSize);
    quint32 getAppRawSize() const { return m_rawSize; }

    // Save counter: wraps at 16 bits; copied, never compared nor written.
    void resetSaveRev() { m_saveRev = 0; }
    void increaseSaveRev() { ++m_saveRev; }
    quint16 getSaveRev() const { return m_saveRev; }

    static int getSVAppRawSize() { return RawSize; }
    static int getSVAppVersion() { return BlockVersion; }

    // Raw 128-byte block; a digest shorter than 16 bytes is padded with zeros.
    void filltoRaw(QByteArray& raw) const;
    bool fillFromRaw(const QByteArray& raw);
    // Appends the six CR LF lines of the "SoftVersion" section.
    void filltoRaw(QList<QString>& lines) const;
    // Entry 0 the section's block version, then the section's lines.
    bool fillFromRaw(const QList<QString>& lines);

    bool operator==(const MyAppInformation& other) const;
    bool operator!=(const MyAppInformation& other) const { return !(*this == other); }
    bool operator==(const MyAppInformation* other) const;
    MyAppInformation& operator=(const MyAppInformation& other) = default;
    MyAppInformation& operator=(const MyAppInformation* other);

    static void registerMetaType();

    static constexpr int RawSize = 128;
    static constexpr int BlockVersion = 4;
    static constexpr qint32 StreamVersion = 1;

private:
    // A stamp as the block writes it; false, with a log line, for anything
    // that is not a real date or time of day.
    static bool readDateText(const QString& text, QDate& date);
    static bool readTimeText(const QString& text, QTime& time);

    QString m_appName;
    // The date and time. A local one, from the instant clear() took or from a
    // stamp read, is made when first asked: it takes a look-up of the time
    // zone, and a file being opened sets the date and time at least twice.
    const QDateTime& dateTime() const;
    // The stored date and time with the date and clock time given, kept local,
    // UTC, at an offset or in a zone as the stored one was.
    void stampDateTime(const QDate& date, const QTime& time);
    enum class Pending : quint8 { Nothing, ClearInstant, LocalStamp };
    mutable QDateTime m_dateTime;
    mutable Pending m_pending = Pending::Nothing;
    qint64 m_clearedAt = 0;
    QDate m_stampDate;
    QTime m_stampTime;
    QVersionNumber m_appVersion;
    bool m_modified = false;
    quint32 m_rawSize = 0;
    quint16 m_saveRev = 0;
    QByteArray m_md5;
    MyStreamTools::UnknownZoneDateTime m_dateTimeInUnknownZone;
};

QDataStream& operator<<(QDataStream& out, const MyAppInformation& info);
QDataStream& operator>>(QDataStream& in, MyAppInformation& info);
QDebug operator<<(QDebug debug, const MyAppInformation& info);

Q_DECLARE_METATYPE(MyAppInformation)
Q_DECLARE_METATYPE(MyAppInformation*)
Q_DECLARE_METATYPE(const MyAppInformation*)
