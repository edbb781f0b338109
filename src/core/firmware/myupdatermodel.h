#pragma once

#include <QJsonDocument>
#include <QObject>
#include <QUrl>
#include <QVersionNumber>

// One version document of the program update check: the latest version of a
// release branch on one platform, its download and change-log addresses, and
// the verdict against the running version. Missing keys and values of another
// type read as empty, a document that is not JSON as an empty object.
class MyUpdaterModel : public QObject
{
public:
    explicit MyUpdaterModel(const QVersionNumber& currentVersion);

    void parseJson(const QByteArray& data, const QString& branch, const QString& platform);

    QVersionNumber getCurrentVersionNumber() const { return m_currentVersion; }
    QVersionNumber getLatestVersionNumber() const { return m_latestVersion; }
    QUrl getLatestVersionUrl() const { return m_latestVersionUrl; }
    QUrl getChangelogUrl() const { return m_changelogUrl; }
    QString getExtraMessage() const { return m_extraMessage; }

private:
    QJsonDocument m_document;
    QUrl m_latestVersionUrl;
    QVersionNumber m_currentVersion;
    QVersionNumber m_latestVersion;
    QUrl m_changelogUrl;
    QString m_extraMessage;
};
