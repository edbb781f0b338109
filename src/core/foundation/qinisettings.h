#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVersionNumber>

#include "core/com/myzvcomdevice.h"
#include "core/com/myzvftdi.h"

// The user's preferences, kept in one INI file, and every folder the program
// reads or writes. The main window owns the one instance; the folder getters
// are static because start-up needs some of them before that instance exists.
//
// Each operation opens its own QSettings on the file and lets it go: the
// members cache what was read at start, the on-demand keys are never cached.
class QIniSettings : public QObject
{
    Q_OBJECT

public:
    // Boxes shown until the user ticks "Don't show this dialog again".
    enum DialogType {
        DialogWelcome = 0,
        DialogPcActive = 1,
        GplShown = 2,
    };
    Q_ENUM(DialogType)

    QIniSettings();
    ~QIniSettings() override;

    void loadSettings();
    void saveSettings();

    bool getDisplayRoomFloor() const { return m_displayRoomFloor; }
    bool getDisplayModuleType() const { return m_displayModuleType; }
    bool getDisplaySerial() const { return m_displaySerial; }
    bool getSavePanesSize() const { return m_savePanesSize; }
    bool getHighlightInput() const { return m_highlightInput; }
    bool getExcludeDetector() const { return m_excludeDetector; }
    bool getSortVariables() const { return m_sortVariables; }
    bool getSortMemos() const { return m_sortMemos; }
    bool getSerialHexa() const { return m_serialHexa; }
    bool getShowLocaleAddress() const { return m_showLocaleAddress; }
    bool getControlKeyActive() const { return m_controlKeyActive; }
    QString getContinent() const { return m_continent; }
    QString getCountry() const { return m_country; }
    QString getCity() const { return m_city; }
    QString getComUri() const { return m_comUri; }
    int getTimeZone() const { return m_timeZone; }
    bool getDst() const { return m_dst; }
    QLocale getLocale() const { return m_locale; }
    int getComSearchPortType() const { return m_searchPortType; }
    QList<int> getPanesRatio() const { return m_panesRatio; }
    int getMaxRecentObxFiles() const { return m_maxRecentObxFiles; }

    // Immediate setters: the member changes and its key is written at once.
    void setDisplayRoomFloor(bool value);
    void setDisplayModuleType(bool value);
    void setDisplaySerial(bool value);
    void setSavePanesSize(bool value);
    void setHighlightInput(bool value);
    void setExcludeDetector(bool value);
    void setSortVariables(bool value);
    void setSortMemos(bool value);
    void setSerialHexa(bool value);
    void setShowLocaleAddress(bool value);
    void setControlKeyActive(bool value);
    void setContinent(const QString& value);
    void setCountry(const QString& value);
    void setCity(const QString& value);
    void setTimeZone(int value);
    void setDst(bool value);
    void setLocale(const QLocale& locale);
    void setComSearchPortType(QFlags<MyZvFtdi::SearchFlag> flags);
    // An empty text changes nothing. A password in the URL is never written.
    void setComUri(QString uri);

    // asIs false: the sizes become percentages of their sum.
    void setPanesRatio(QList<int> sizes, bool asIs);

    void setCheckNewVersion(bool check);
    bool getCheckNewVersion() const;

    void setDontShow(DialogType dialog, bool dontShow);
    bool getDontShow(DialogType dialog) const;

    // Returns the number of the next frame-log file and advances it (1 to 20).
    int getLogFileNumber();

    // Size in bytes at which a frame-log file stops growing; a missing, unreadable
    // or non-positive value gives the default.
    static constexpr qint64 FrameLogMaxSizeDefault = 10 * 1024 * 1024;
    qint64 getFrameLogMaxSize() const;
    void setFrameLogMaxSize(qint64 bytes);

    void addRecentObxFile(QString path);
    QStringList getRecentObxList();

    // User-defined master ports. Passwords in their URLs are never written.
    bool addCustomComPort(QString url);
    void setCustomComPortList(const QList<MyZvComDevice>& devices);
    QList<MyZvComDevice> getCustomComPortList() const;

    static QString getDocumentsPath();
    static QString getDocumentsPath(bool& exists);
    static QString getConfigPath();
    static QString getConfigPath(bool& exists);
    static QString getLogPath();
    static QString getLogPath(bool& exists);
    static QString getObxPath(const QVersionNumber& version);
    static QString getObxPath(const QVersionNumber& version, bool& exists);
    static QString getTmpPath();
    static QString getTmpPath(bool& exists);
    static QString getUserImagesPath();
    static QString getModuleImagePath();
    static QString getIrDbPath();
    static QString getFirmwarePath();
    static QString getModuleFontPath();
    static QString getTranslationsPath();
    static QString getSystemImagesPath();
    static QString getTolmImagePath();
    static QString getDocsPath();
    static QString getVncIni();
    static QString getImagesDatabaseDir();
    static QString getImagesDatabasePath();

    // Replaces the platform's documents folder, the program folder and the
    // per-application configuration folder, so tests never touch the real
    // ones. An empty text restores the platform's folder.
    static void setTestRoots(const QString& documentsBase, const QString& programDir,
                             const QString& appConfigDir = QString());

private:
    bool isFileWritable() const;
    void logFileStatus() const;
    void writeValue(const QString& key, const QVariant& value);
    // When the file keeps lines the framework could not write again, reads
    // and writes go through a view without them (m_fileName) and each write
    // is put back into the file (m_keptFileName) with those lines.
    void openCarriedView();

    QString m_fileName;
    QString m_keptFileName;
    int m_iniFileVersion = 0;
    int m_logFileNumber = 0;
    bool m_displayRoomFloor = false;
    bool m_displayModuleType = false;
    bool m_displaySerial = false;
    bool m_highlightInput = false;
    bool m_excludeDetector = false;
    bool m_sortVariables = false;
    bool m_sortMemos = false;
    bool m_serialHexa = false;
    bool m_showLocaleAddress = false;
    bool m_savePanesSize = false;
    bool m_controlKeyActive = false;
    QList<int> m_panesRatio;
    QString m_continent;
    QString m_country;
    QString m_city;
    int m_timeZone = 0;
    bool m_dst = false;
    QLocale m_locale;
    QString m_comUri;
    int m_searchPortType = 0;
    int m_maxRecentObxFiles = 12;
};
