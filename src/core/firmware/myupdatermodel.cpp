#include "core/firmware/myupdatermodel.h"

#include <QCoreApplication>
#include <QJsonObject>

MyUpdaterModel::MyUpdaterModel(const QVersionNumber& currentVersion) : m_currentVersion(currentVersion)
{
}

void MyUpdaterModel::parseJson(const QByteArray& data, const QString& branch, const QString& platform)
{
    m_document = QJsonDocument::fromJson(data);
    const QJsonObject branchEntry = m_document.object().value(branch).toObject();
    const QJsonObject platformEntry = branchEntry.value(platform).toObject();

    m_latestVersion = QVersionNumber::fromString(platformEntry.value(QLatin1String("current")).toString());
    QString url = platformEntry.value(QLatin1String("url")).toString();
    m_latestVersionUrl = QUrl(url.replace(QLatin1String("%%VERSION%%"), m_latestVersion.toString()));
    QString changelog = branchEntry.value(QLatin1String("changelog")).toString();
    m_changelogUrl = QUrl(changelog.replace(QLatin1String("%%BRANCH%%"), branch));

    // QVersionNumber orders segment by segment, the longer of two where one
    // is a prefix of the other being the greater: 21.12 < 21.12.0.
    if (m_currentVersion < m_latestVersion)
        m_extraMessage = QStringLiteral("<font color=green>")
                         + QCoreApplication::translate("MyUpdaterModel", "There is a new version available.")
                         + QStringLiteral("</font>");
    else
        m_extraMessage = QCoreApplication::translate("MyUpdaterModel", "You are running the latest version.");
}
