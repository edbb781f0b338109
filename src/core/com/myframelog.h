#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;
class QIniSettings;

// The frame log of one task manager: the bytes of every frame it sends and of
// every item it receives, as they travel, in "logfile_<n>.log" of the
// program's log folder (n from the settings, 1 to 20 in turn). The file is
// readable by its owner only, stops growing at the size the settings give, and
// never holds a secret (see isSecret).
class MyFrameLog
{
public:
    explicit MyFrameLog(QIniSettings& settings);
    ~MyFrameLog();

    MyFrameLog(const MyFrameLog&) = delete;
    MyFrameLog& operator=(const MyFrameLog&) = delete;

    // Takes the next file number, then creates or empties that file.
    void startLog();
    // Appends the bytes while the file is open and below its size cap.
    void dataLog(QByteArray bytes);
    void stopLog();
    QString getLogFilename() const { return m_fileName; }

    // Stands in for each secret data byte.
    static constexpr char MaskByte = '*';
    // Whether a frame's data is secret (passwords, account blocks, card ids and
    // card lists): one rule for the frame log and the program log.
    static bool isSecret(quint8 command, const QByteArray& data);
    // An STX..ETX item whose frame carries a secret, directly or relayed in a
    // COFRAMECOPY, comes back in the same form and length with the secret
    // blanked and its sums recomputed; a serialised object naming a secret
    // type comes back blanked whole; any other bytes come back unchanged.
    // While a card log is asked, every CODATA is taken for its reply: only
    // its type, sub-command and I/O type stay readable.
    static QByteArray maskSecrets(const QByteArray& bytes, bool cardLogAsked = false);

    // Each frame the task manager sends: a card-log request makes every
    // CODATA secret until another request leaves (acknowledgements aside),
    // since a reply to it carries card ids whatever its header says.
    void noteSent(quint8 command, const QByteArray& data);
    bool cardLogAsked() const { return m_cardLogAsked; }
    // isSecret, and every CODATA while a card log is asked.
    bool isSecretReply(quint8 command, const QByteArray& data) const;

private:
    QIniSettings& m_settings;
    std::unique_ptr<QFile> m_logFile;
    QString m_fileName;
    qint64 m_maxSize = 0;
    qint64 m_written = 0;
    bool m_capReached = false;
    bool m_cardLogAsked = false;
};
