#include "app/firmware/myupdaterwindow.h"

#include "ui_myupdaterwindow.h"

#include "core/firmware/myupdatermodel.h"
#include "gui/widgets/mymarkdownviewer.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>
#include <QtDebug>

namespace myupdaterwindow {

constexpr char platform[] = "linux";

// The address as an attribute value: percent-encoded, so a document cannot
// end the attribute or add markup.
QString anchorTarget(const QUrl& url)
{
    return QString::fromLatin1(url.toEncoded()).toHtmlEscaped();
}

} // namespace myupdaterwindow

MyUpdaterWindow::MyUpdaterWindow(QWidget* parent, const QVersionNumber& currentVersion, const QString& branch,
                                 bool automatic)
    : QDialog(parent)
    , m_versionDocumentUrl(getVersionDocumentUrl())
    , ui(new Ui::MyUpdaterWindow)
    , m_currentVersion(currentVersion)
    , m_branch(branch)
    , m_automatic(automatic)
{
    ui->setupUi(this);
    setSizeGripEnabled(false);
    setWindowTitle(tr("Search for update"));
    // Links of the version labels come back to the dialog instead of the browser.
    for (QLabel* label : {ui->labelCurrentVersion, ui->labelLatestVersion}) {
        label->setTextFormat(Qt::RichText);
        label->setOpenExternalLinks(false);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                       | Qt::LinksAccessibleByKeyboard);
    }
    ui->labelDownload->setTextFormat(Qt::RichText);
    ui->labelDownload->setOpenExternalLinks(true);

    m_networkManager = new QNetworkAccessManager(this);
    connect(m_networkManager, &QNetworkAccessManager::finished, this,
            &MyUpdaterWindow::cb_MyUpdateNetworkManager_finished);
    m_versionReply = fetch(m_versionDocumentUrl);
}

bool MyUpdaterWindow::isTrusted(const QUrl& url) const
{
    return url.isValid() && !url.isLocalFile() && !url.host().isEmpty()
        && url.scheme() == m_versionDocumentUrl.scheme()
        && url.host().compare(m_versionDocumentUrl.host(), Qt::CaseInsensitive) == 0
        && url.port(-1) == m_versionDocumentUrl.port(-1) && url.userInfo().isEmpty();
}

QNetworkReply* MyUpdaterWindow::fetch(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(s_transferTimeoutMs);
    QNetworkReply* reply = m_networkManager->get(request);
    // The reply is read once finished: a bounded buffer keeps a fast server
    // from pouring its output in before the cap is seen, and each arrival is
    // measured (progress reports are spaced out, and stop with a full buffer).
    reply->setReadBufferSize(2 * MaxReplyBytes);
    const auto cap = [reply](qint64 received, qint64 total) {
        if (reply->isRunning() && (received > MaxReplyBytes || total > MaxReplyBytes)) {
            reply->setProperty("tooLarge", true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::downloadProgress, reply, cap);
    connect(reply, &QIODevice::readyRead, reply, [reply, cap] { cap(reply->bytesAvailable(), -1); });
    // The transfer time-out only catches silence: a server that sends a byte
    // now and then would keep the check open for ever.
    QTimer::singleShot(s_checkDeadlineMs, reply, [reply] {
        if (reply->isRunning()) {
            reply->setProperty("pastDeadline", true);
            reply->abort();
        }
    });
    return reply;
}

MyUpdaterWindow::~MyUpdaterWindow()
{
    delete m_model;
    delete ui;
}

QUrl MyUpdaterWindow::getVersionDocumentUrl()
{
    return s_versionDocumentUrl.isEmpty() ? QUrl(QLatin1String(versionDocumentAddress)) : s_versionDocumentUrl;
}

void MyUpdaterWindow::setAutoCheckUpdate(bool check)
{
    ui->checkBox->setChecked(check);
}

bool MyUpdaterWindow::getAutoCheckUpdate() const
{
    return ui->checkBox->isChecked();
}

QString MyUpdaterWindow::versionText(const QVersionNumber& version, const QUrl& url, const QString& linkText)
{
    if (url.isEmpty())
        return version.toString();
    return QStringLiteral("%1 <a href=\"%2\">(%3)</a>")
        .arg(version.toString(), myupdaterwindow::anchorTarget(url), linkText);
}

void MyUpdaterWindow::setCurrentVersionNumber(const QVersionNumber& version, const QUrl& url)
{
    ui->labelCurrentVersion->setText(versionText(version, url, tr("View readme")));
}

void MyUpdaterWindow::setLatestVersionNumber(const QVersionNumber& version, const QUrl& url)
{
    ui->labelLatestVersion->setText(versionText(version, url, tr("View changelog")));
}

void MyUpdaterWindow::setNotificationMessage(const QString& message)
{
    ui->labelNotification->setText(message);
}

void MyUpdaterWindow::setDownloadLink(const QUrl& url)
{
    ui->labelDownload->setText(tr("You can download the latest version %1Here%2")
                                   .arg(QStringLiteral("<a href=\"%1\">").arg(myupdaterwindow::anchorTarget(url)),
                                        QStringLiteral("</a>")));
}

void MyUpdaterWindow::on_buttonBox_accepted()
{
    accept();
}

void MyUpdaterWindow::on_labelLatestVersion_linkActivated(QString link)
{
    handleLink(link);
}

void MyUpdaterWindow::on_labelCurrentVersion_linkActivated(QString link)
{
    handleLink(link);
}

void MyUpdaterWindow::handleLink(const QString& link)
{
    // A link comes from the downloaded document: a local file or another
    // server is never opened.
    const QUrl url(link, QUrl::StrictMode);
    if (!isTrusted(url)) {
        qWarning().noquote() << "Update check: link not followed:" << url.toDisplayString();
        return;
    }
    fetch(url);
}

void MyUpdaterWindow::closeQueued()
{
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

void MyUpdaterWindow::cb_MyUpdateNetworkManager_finished(QNetworkReply* reply)
{
    const bool versionDocument = reply == m_versionReply;
    if (versionDocument)
        m_versionReply = nullptr;
    const bool tooLarge = reply->property("tooLarge").toBool();
    const bool pastDeadline = reply->property("pastDeadline").toBool();
    const QByteArray data = tooLarge || pastDeadline ? QByteArray() : reply->read(MaxReplyBytes + 1);
    if (reply->error() != QNetworkReply::NoError || tooLarge || pastDeadline || data.size() > MaxReplyBytes) {
        if (m_automatic) {
            closeQueued();
        } else {
            const QString error = pastDeadline
                ? tr("The update server did not send its reply within %1 seconds.")
                      .arg(QString::number(s_checkDeadlineMs / 1000.0))
                : reply->error() == QNetworkReply::NoError || tooLarge
                ? tr("The reply of the update server is larger than %1 bytes.").arg(MaxReplyBytes)
                : reply->errorString();
            setCurrentVersionNumber(m_currentVersion, QUrl());
            setNotificationMessage(QStringLiteral("<font color=red>%1</font>").arg(error.toHtmlEscaped()));
        }
    } else {
        // Only the version document gives the verdict: a link the document
        // offers is shown when it is Markdown, and never replaces it.
        const QString path = reply->request().url().path();
        if (versionDocument && path.endsWith(QLatin1String(".json")))
            showVersionDocument(data);
        else if (!versionDocument && path.endsWith(QLatin1String(".md")))
            showMarkdownReply(data);
    }
    reply->close();
    reply->deleteLater();
}

void MyUpdaterWindow::showVersionDocument(const QByteArray& data)
{
    delete m_model;
    m_model = new MyUpdaterModel(m_currentVersion);
    m_model->parseJson(data, m_branch, QLatin1String(myupdaterwindow::platform));

    const QUrl changelog = isTrusted(m_model->getChangelogUrl()) ? m_model->getChangelogUrl() : QUrl();
    const QUrl download = isTrusted(m_model->getLatestVersionUrl()) ? m_model->getLatestVersionUrl() : QUrl();
    setCurrentVersionNumber(m_model->getCurrentVersionNumber(), QUrl());
    setLatestVersionNumber(m_model->getLatestVersionNumber(), changelog);
    if (m_model->getCurrentVersionNumber() < m_model->getLatestVersionNumber()) {
        ui->labelLatestVersion->setText(QStringLiteral("<font color=green>") + ui->labelLatestVersion->text()
                                        + QStringLiteral("</font>"));
    } else if (m_automatic) {
        closeQueued();
        return;
    }
    // A download elsewhere than on the update server is not offered.
    if (download.isEmpty())
        ui->labelDownload->clear();
    else
        setDownloadLink(download);
    setNotificationMessage(m_model->getExtraMessage());
    emit newSummarizedInfo(QStringLiteral("A new version (%1) is available here (%2).")
                               .arg(m_model->getLatestVersionNumber().toString(), download.toString()));
}

void MyUpdaterWindow::showMarkdownReply(const QByteArray& data)
{
    QTemporaryFile file;
    if (!file.open())
        return;
    file.write(data);
    file.close();
    showMarkdownFile(file.fileName());
}

void MyUpdaterWindow::showMarkdownFile(const QString& fileName)
{
    MyMarkdownViewer viewer(this, Qt::Dialog, QString(), QString(), fileName);
    MyMessageBoxQuestion::current().exec(&viewer);
}
