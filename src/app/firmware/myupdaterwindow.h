#pragma once

#include <QDialog>
#include <QUrl>
#include <QVersionNumber>

class MyUpdaterModel;
class QNetworkAccessManager;
class QNetworkReply;

namespace Ui {
class MyUpdaterWindow;
}

// Asks the maker's web server for the version document of the program's
// release branch and shows the running and latest versions, a download link
// and the verdict. In automatic mode (the check at start-up) the dialog
// closes itself unless a newer version exists.
class MyUpdaterWindow : public QDialog
{
    Q_OBJECT

public:
    // Where the version document is published.
    static constexpr char versionDocumentAddress[] =
        "https://downloads.zorvanis.com/share/soft-ambervault/ambervault-version.json";

    MyUpdaterWindow(QWidget* parent, const QVersionNumber& currentVersion, const QString& branch, bool automatic);
    ~MyUpdaterWindow() override;

    void setAutoCheckUpdate(bool check);
    bool getAutoCheckUpdate() const;

    void setCurrentVersionNumber(const QVersionNumber& version, const QUrl& url);
    void setLatestVersionNumber(const QVersionNumber& version, const QUrl& url);
    void setNotificationMessage(const QString& message);
    void setDownloadLink(const QUrl& url);

    // The address new dialogs ask; tests point it at a local server. An
    // empty address restores the published one.
    static QUrl getVersionDocumentUrl();
    static void setVersionDocumentUrl(const QUrl& url) { s_versionDocumentUrl = url; }

    // A reply may hold this many bytes; a larger one is cut off as an error.
    static constexpr qint64 MaxReplyBytes = 512 * 1024;
    static constexpr int DefaultTransferTimeoutMs = 30000;
    // Time a request may go without receiving anything; tests shorten it.
    static int transferTimeoutMs() { return s_transferTimeoutMs; }
    static void setTransferTimeoutMs(int ms) { s_transferTimeoutMs = qMax(1, ms); }
    // Time a request may take in all, however its bytes trickle in; past it
    // the request is stopped and the check ends with a message. Tests shorten it.
    static constexpr int DefaultCheckDeadlineMs = 60000;
    static int checkDeadlineMs() { return s_checkDeadlineMs; }
    static void setCheckDeadlineMs(int ms) { s_checkDeadlineMs = qMax(1, ms); }

    // Only links to the server of the version document (same scheme, host
    // and port: https on the maker's download host) are fetched or offered.
    bool isTrusted(const QUrl& url) const;

signals:
    void newSummarizedInfo(QString info);

private slots:
    void on_buttonBox_accepted();
    void on_labelLatestVersion_linkActivated(QString link);
    void on_labelCurrentVersion_linkActivated(QString link);
    void cb_MyUpdateNetworkManager_finished(QNetworkReply* reply);

private:
    void handleLink(const QString& link);
    QNetworkReply* fetch(const QUrl& url);
    void showVersionDocument(const QByteArray& data);
    void showMarkdownReply(const QByteArray& data);
    void showMarkdownFile(const QString& fileName);
    // The caller's modal run ends as soon as it starts.
    void closeQueued();
    static QString versionText(const QVersionNumber& version, const QUrl& url, const QString& linkText);

    const QUrl m_versionDocumentUrl;
    Ui::MyUpdaterWindow* ui;
    const QVersionNumber m_currentVersion;
    const QString m_branch;
    const bool m_automatic;
    MyUpdaterModel* m_model = nullptr;
    QNetworkAccessManager* m_networkManager;
    // The request of the version document: no other reply is read as one.
    QNetworkReply* m_versionReply = nullptr;

    static inline QUrl s_versionDocumentUrl;
    static inline int s_transferTimeoutMs = DefaultTransferTimeoutMs;
    static inline int s_checkDeadlineMs = DefaultCheckDeadlineMs;
};
