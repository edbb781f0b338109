/*
 * Keeps the program's settings in an ini file under the user's documents folder and works out the
 * folders the program reads and writes. The constructor settles which file is used (the real one,
 * a temporary copy or a view of it) before it loads the values into members. After that, methods
 * open a short-lived QSettings on m_fileName, and changes pass through qinisettingswrite::commit,
 * which syncs them to disk and, when a view is in use, rebuilds the real file named by
 * m_keptFileName. The path getters use none of these members; they rest on the program folder, the
 * documents folder and the test roots.
 */
#include "core/foundation/qinisettings.h"

#include "core/foundation/myatomicfile.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mysettingsfilecheck.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaType>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "core/foundation/utils.h"

namespace {

const QString documentsFolderName = QStringLiteral("Zorvanis2");
const QString settingsFileName = QStringLiteral("qzorvcfg.ini");
// Log numbers run from 1 to this value and then start at 1 again; see getLogFileNumber.
constexpr int logFileNumberMax = 20;

// While a test root is empty, the matching real location is used. setTestRoots fills all three.
QString testDocumentsBase;
QString testProgramDir;
QString testAppConfigDir;

QString joinPath(const QString& folder, const QString& name)
{
    return folder + QDir::separator() + name;
}

// Without a test root this needs a QCoreApplication object to exist, as applicationDirPath depends
// on it.
QString programDir()
{
    if (!testProgramDir.isEmpty())
        return testProgramDir;
    return QCoreApplication::applicationDirPath();
}

QString documentsDir()
{
    const QString base = testDocumentsBase.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : testDocumentsBase;
    return joinPath(base, documentsFolderName);
}

void logLine(const QString& text)
{
    qDebug().noquote() << text;
}

// Creates the folder with its missing parents; failures are logged with the
// prefix of the tree the folder belongs to.
bool ensureFolder(const QString& path, const QString& failurePrefix)
{
    if (QDir(path).exists())
        return true;
    if (QDir().mkpath(path))
        return true;
    logLine(failurePrefix + path);
    return false;
}

// Sets exists on every path, so the overloads without that parameter may pass an uninitialized
// bool. The path is returned even when the folder could not be created; exists is the only sign of
// that.
QString documentsFolder(const QString& path, bool& exists)
{
    exists = ensureFolder(path, QStringLiteral("Unable to create "));
    return path;
}

// A program folder that cannot be created, for instance in a read-only installation, is logged,
// and the path is returned all the same.
QString programFolder(const QString& path)
{
    ensureFolder(path, QStringLiteral("Error with path: "));
    return path;
}

void createLogged(const QString& path)
{
    if (QDir().mkpath(path))
        logLine(path + QStringLiteral(" was created"));
    else
        logLine(QStringLiteral("Unable to create ") + path);
}

// A folder of the documents tree that starts as a copy of the one shipped in
// the program folder, so the user can add to it without touching the program.
QString seededFolder(const QString& destination, const QString& source)
{
    // An existing folder, even an empty one, is never seeded again. The user's changes and
    // deletions survive, but files added later to the program's own folder do not arrive here.
    if (QDir(destination).exists())
        return destination;
    if (QDir(source).exists()) {
        logLine(QStringLiteral("copy ") + source + QStringLiteral(" into ") + destination);
        QDir().mkpath(destination);
        pathCopy(destination, source);
    } else {
        // With nothing to copy from, the folder starts out empty. As it then exists, later calls
        // leave it unseeded.
        createLogged(destination);
    }
    return destination;
}

// The settings file must never hold a password: ports and the last address are
// written with the user name, host, port and query items only.
QString withoutPassword(const QString& text)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isValid())
        return url.toString(QUrl::RemovePassword);
    // Not a URL the framework accepts, but it may still carry "user:password@".
    // Only the authority (after "://", up to the first '/', '?' or '#') holds
    // user information, up to its last '@' (a password may hold '@'); an '@'
    // in the path or the query is text of the address and stays.
    const int schemeEnd = text.indexOf(QLatin1String("://"));
    // Covers both a missing "://" (-1) and one with no scheme before it (0).
    if (schemeEnd <= 0)
        return text;
    // One of these characters before "://" means that it sits inside a path, query or fragment, so
    // what follows is not the authority of this address.
    for (const QChar c : text.leftRef(schemeEnd)) {
        if (c == QLatin1Char(':') || c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#'))
            return text;
    }
    const int start = schemeEnd + 3;
    int end = text.size();
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const int found = text.indexOf(c, start);
        if (found >= 0)
            end = qMin(end, found);
    }
    // The search runs backwards from the last character of the authority and may pass start, which
    // is why the result is compared with start below. In the example it gives 15, the '@' before
    // "host".
    const int at = end > start ? text.lastIndexOf(QLatin1Char('@'), end - 1) : -1;
    if (at < start)
        return text;
    // The first colon ends the user name. A colon after the '@' belongs to the port, as in
    // "me@host:80", and there is then no password to cut.
    const int colon = text.indexOf(QLatin1Char(':'), start);
    if (colon < 0 || colon > at)
        return text;
    return text.left(colon) + text.mid(at);
}

void logNotWritable(const QString& fileName)
{
    logLine(fileName + QStringLiteral(" settings.isWritable() == false"));
}

// The version only labels the message. In loadSettings this runs before the version is read, so
// the label is the value the member held until then.
void logStatus(const QSettings& settings, int iniFileVersion)
{
    switch (settings.status()) {
    case QSettings::AccessError:
        logLine(QStringLiteral("ini %1 AccessError").arg(iniFileVersion));
        break;
    case QSettings::FormatError:
        logLine(QStringLiteral("ini %1 FormatError").arg(iniFileVersion));
        break;
    case QSettings::NoError:
        break;
    }
}

// Gives the full key of a dialog, or an empty string for a value outside the switch, which callers
// take as "nothing stored". The texts are what existing files hold: changing one makes a dialog
// the user dismissed appear again.
QString dontShowKey(QIniSettings::DialogType dialog)
{
    switch (dialog) {
    case QIniSettings::DialogWelcome:
        return QStringLiteral("dontshow/DialogWelcome");
    case QIniSettings::DialogPcActive:
        return QStringLiteral("dontshow/DialogPcActive");
    case QIniSettings::GplShown:
        return QStringLiteral("dontshow/GplShown");
    }
    return QString();
}

const QString keyCustomCom = QStringLiteral("communication/customCom");
const QString keyRecentFiles = QStringLiteral("history/recentFiles");
// Relative to the "communication" group, so it is valid only between beginGroup and endGroup;
// setComSearchPortType spells out the full path. The two keys above carry their group, and the one
// below lies outside any group.
const QString keySearchFlags = QStringLiteral("searchFlags");
const QString keyFrameLogMaxSize = QStringLiteral("frameLogMaxSize");

} // namespace

QIniSettings::QIniSettings()
    : QObject(nullptr)
{
    // QSettings stores a QList<int> as a serialized QVariant, which is read back through the
    // registered type. This has to come before loadSettings reads panesRatio.
    MyMetaType::registerType<QList<int>, MyMetaType::ValueForms>("QList<int>");

    const QString configPath = getConfigPath();
    // Stays the folder path if the folder cannot be created; the file name is added only once the
    // folder is there.
    m_fileName = configPath;
    if (!QDir().mkpath(configPath)) {
        logLine(QStringLiteral("Unable to create path ") + configPath);
    } else {
        m_fileName = joinPath(configPath, settingsFileName);
        if (!QFile::exists(m_fileName))
            logLine(QStringLiteral("default config file not found: ") + m_fileName);
    }

    // Make the folders exist, and the seeded ones seeded, from the first start on.
    getFirmwarePath();
    getModuleImagePath();
    getModuleFontPath();
    getLogPath();
    getIrDbPath();

    // A value the framework cannot decode safely would stop the program at
    // its first read: it goes before any read, and its key reads as default.
    if (!MySettingsFileCheck::repair(m_fileName)) {
        // Not writable: this run reads a copy without those values.
        QFile original(m_fileName);
        // Automatic removal is turned off because the file must outlive this local object: later
        // QSettings objects open it by name. Leaving the block closes the file and flushes the
        // written bytes, in time for loadSettings.
        QTemporaryFile copy(joinPath(QDir::tempPath(), QStringLiteral("ambervault-XXXXXX.ini")));
        copy.setAutoRemove(false);
        QList<MySettingsFileCheck::CarriedLine> carried;
        const bool copied
            = original.open(QIODevice::ReadOnly) && copy.open()
              && copy.write(MySettingsFileCheck::withoutUnreadableValues(original.readAll(), nullptr, &carried)) >= 0;
        // m_keptFileName is not set on this path, so changes made during the run end in the
        // temporary file and the original stays as it was. If the copy failed, the fallback name
        // need not exist: QSettings treats a missing file as empty and the defaults apply.
        m_fileName = copied ? copy.fileName() : joinPath(QDir::tempPath(), QStringLiteral("ambervault-none.ini"));
        logLine(QStringLiteral("The settings are read from ") + m_fileName);
    } else {
        openCarriedView();
    }

    // Has to come last: m_fileName may have been switched to a copy or a view just above.
    loadSettings();
}

QIniSettings::~QIniSettings()
{
    // Writes the members back, so the keys listed in saveSettings take this object's values even
    // if no setter was called.
    saveSettings();
}

namespace qinisettingsview {

// The view of a settings file that keeps lines the framework could not write
// again, one per file for the whole run, shared by every settings object so
// the framework's own merging of their writes holds.
struct View
{
    // Shared ownership lets View be copied inside the hash, which a QTemporaryFile does not allow
    // by itself. The file is deleted when its last owner goes.
    std::shared_ptr<QTemporaryFile> file;
    // The lines left out of the view, which commit puts back when it rebuilds the real file.
    QList<MySettingsFileCheck::CarriedLine> carried;
};

// Keyed by the path of the real settings file, not of the view; commit looks entries up by the
// same path. The hash lives until the program ends, and its temporary files with it.
QHash<QString, View>& views()
{
    static QHash<QString, View> all;
    return all;
}

} // namespace qinisettingsview

// Switches this object to a view when the file holds lines that must be carried. On any early
// return both names stay unchanged, so the object works on the real file directly.
void QIniSettings::openCarriedView()
{
    QFile original(m_fileName);
    if (!original.open(QIODevice::ReadOnly))
        return;
    QList<MySettingsFileCheck::CarriedLine> carried;
    const QByteArray view = MySettingsFileCheck::withoutUnreadableValues(original.readAll(), nullptr, &carried);
    original.close();
    if (carried.isEmpty())
        return;
    // The file on disk is what every write leaves: the view is made again
    // from it for each settings object.
    qinisettingsview::View& shared = qinisettingsview::views()[m_fileName];
    // Only the first object for this path creates the temporary file. Later ones reuse its name,
    // so that their QSettings objects refer to the same file.
    if (!shared.file) {
        shared.file = std::make_shared<QTemporaryFile>(joinPath(QDir::tempPath(), QStringLiteral("ambervault-XXXXXX.ini")));
        if (!shared.file->open()) {
            logLine(QStringLiteral("Unable to create a view of the settings: ") + shared.file->errorString());
            // Takes out the empty entry that operator[] has just inserted, so the next settings
            // object tries again. The reference shared is dangling from here on, hence the return.
            qinisettingsview::views().remove(m_fileName);
            return;
        }
        // Only the name is needed from here on. Closing does not delete the file; that happens
        // when the QTemporaryFile object is destroyed.
        shared.file->close();
    }
    QString reason;
    if (!MyAtomicFile::writeFile(shared.file->fileName(), view, &reason)) {
        logLine(QStringLiteral("Unable to write a view of the settings: ") + reason);
        return;
    }
    shared.carried = carried;
    // Runs only after the view has been written. The real path must be saved before m_fileName is
    // overwritten, as commit needs it to write the changes back.
    m_keptFileName = m_fileName;
    m_fileName = shared.file->fileName();
}

namespace qinisettingswrite {

// QSettings replaces the file through a rename, but never checks that the
// bytes reached the disk: they are synced here, a failure logged with its reason.
// The new file is the writer's own: it gets the old one's owner and group
// back where the user may give them (root writing a user's settings).
void commit(QSettings& settings, const QString& keptFile)
{
    // The plain stat and chown calls take a path in the file system's own encoding, not a QString.
    const QByteArray path = QFile::encodeName(settings.fileName());
    struct stat before = {};
    // Must run before sync, which may put a new file under this path; afterwards the old owner
    // could no longer be read. If there was no file before, there is no owner to restore.
    const bool existed = ::stat(path.constData(), &before) == 0;
    settings.sync();
    struct stat after = {};
    if (existed && ::stat(path.constData(), &after) == 0
        && (after.st_uid != before.st_uid || after.st_gid != before.st_gid)
        && ::chown(path.constData(), before.st_uid, before.st_gid) != 0 && errno != EPERM)
        qWarning().noquote() << "Unable to keep the owner of" << settings.fileName() << ":" << qt_error_string(errno);
    QString reason;
    if (settings.status() == QSettings::AccessError)
        qWarning().noquote() << "Settings not saved to" << settings.fileName();
    else if (!MyAtomicFile::syncFile(settings.fileName(), &reason))
        qWarning().noquote() << "Settings not synced to" << settings.fileName() << ":" << reason;
    // An empty keptFile means that settings already works on the real file. After an access error
    // the view may lack the new values, so it must not be used to rebuild the real file.
    if (keptFile.isEmpty() || settings.status() == QSettings::AccessError)
        return;
    // The file itself: what was written, with the lines it keeps put back.
    QFile view(settings.fileName());
    if (!view.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Settings not saved to" << keptFile << ":" << view.errorString();
        return;
    }
    // constFind, unlike operator[], adds no entry when the path is unknown; the bytes then go out
    // with an empty list of carried lines.
    const auto found = qinisettingsview::views().constFind(keptFile);
    const QByteArray bytes = MySettingsFileCheck::withCarriedLines(
        view.readAll(), found == qinisettingsview::views().constEnd() ? QList<MySettingsFileCheck::CarriedLine>()
                                                                        : found->carried);
    if (!MyAtomicFile::writeFile(keptFile, bytes, &reason))
        qWarning().noquote() << "Settings not saved to" << keptFile << ":" << reason;
}

} // namespace qinisettingswrite

void QIniSettings::logFileStatus() const
{
    // Opened anew, so the status describes the file as it is now and not as it was at start-up.
    const QSettings settings(m_fileName, QSettings::IniFormat);
    logStatus(settings, m_iniFileVersion);
}

bool QIniSettings::isFileWritable() const
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    if (settings.isWritable())
        return true;
    logNotWritable(m_fileName);
    return false;
}

// Stores one value under its full key, such as "display/sortMemos". It does not ask first whether
// the file is writable: a failed save is logged by commit and not reported to the caller.
void QIniSettings::writeValue(const QString& key, const QVariant& value)
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    settings.setValue(key, value);
    qinisettingswrite::commit(settings, m_keptFileName);
}

void QIniSettings::loadSettings()
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    // A file that cannot be read or parsed leaves the defaults in force.
    logStatus(settings, m_iniFileVersion);

    m_iniFileVersion = settings.value(QStringLiteral("iniFileVersion"), 1).toInt();
    m_logFileNumber = settings.value(QStringLiteral("logFileNumber"), 1).toInt();

    settings.beginGroup(QStringLiteral("display"));
    m_displayRoomFloor = settings.value(QStringLiteral("displayRoomFloor"), false).toBool();
    m_displayModuleType = settings.value(QStringLiteral("displayModuleType"), false).toBool();
    m_displaySerial = settings.value(QStringLiteral("displaySerial"), true).toBool();
    m_highlightInput = settings.value(QStringLiteral("highlightInputs"), false).toBool();
    m_excludeDetector = settings.value(QStringLiteral("excludeDetector"), true).toBool();
    m_sortVariables = settings.value(QStringLiteral("sortVariables"), true).toBool();
    m_sortMemos = settings.value(QStringLiteral("sortMemos"), true).toBool();
    m_serialHexa = settings.value(QStringLiteral("serialHexa"), false).toBool();
    m_showLocaleAddress = settings.value(QStringLiteral("localeAddress"), false).toBool();
    m_savePanesSize = settings.value(QStringLiteral("savePanesSize"), false).toBool();
    // The type is checked before conversion: a missing value, or one stored in another form such
    // as plain text, gives an empty list.
    const QVariant panes = settings.value(QStringLiteral("panesRatio"));
    m_panesRatio = panes.userType() == qMetaTypeId<QList<int>>() ? panes.value<QList<int>>()
                                                                  : QList<int>();
    m_controlKeyActive = settings.value(QStringLiteral("ctrlkey"), true).toBool();
    settings.endGroup();

    settings.beginGroup(QStringLiteral("locale"));
    m_continent = settings.value(QStringLiteral("continent"), QStringLiteral("EUROPE")).toString();
    m_country = settings.value(QStringLiteral("country"), QStringLiteral("BELGIUM")).toString();
    m_city = settings.value(QStringLiteral("city"), QStringLiteral("BRUSSELS")).toString();
    m_timeZone = settings.value(QStringLiteral("timeZone"), -4).toInt();
    // The default of 1 reads as true.
    m_dst = settings.value(QStringLiteral("dst"), 1).toBool();
    // Without a stored language the name of the system locale is used, and saveSettings later
    // writes that name into the file.
    m_locale = QLocale(settings.value(QStringLiteral("language"), QLocale::system().name()).toString());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("communication"));
    m_comUri = settings.value(QStringLiteral("URI"), QString()).toString();
    m_searchPortType = settings.value(keySearchFlags, 4).toInt();
    settings.endGroup();
}

// Writes only some of the members. Others, such as the sort options, the pane ratios and the last
// address, reach the file only through their setters.
void QIniSettings::saveSettings()
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    if (!settings.isWritable()) {
        logNotWritable(m_fileName);
        return;
    }

    // Text that is no number reads as 0 in loadSettings, and is stored as 1 here.
    if (m_iniFileVersion <= 0)
        m_iniFileVersion = 1;
    settings.setValue(QStringLiteral("iniFileVersion"), m_iniFileVersion);
    settings.setValue(QStringLiteral("logFileNumber"), m_logFileNumber);

    settings.beginGroup(QStringLiteral("display"));
    settings.setValue(QStringLiteral("displayRoomFloor"), m_displayRoomFloor);
    settings.setValue(QStringLiteral("displayModuleType"), m_displayModuleType);
    settings.setValue(QStringLiteral("displaySerial"), m_displaySerial);
    settings.setValue(QStringLiteral("highlightInputs"), m_highlightInput);
    settings.setValue(QStringLiteral("excludeDetector"), m_excludeDetector);
    settings.setValue(QStringLiteral("ctrlkey"), m_controlKeyActive);
    settings.endGroup();

    settings.beginGroup(QStringLiteral("locale"));
    settings.setValue(QStringLiteral("continent"), m_continent);
    settings.setValue(QStringLiteral("country"), m_country);
    settings.setValue(QStringLiteral("city"), m_city);
    settings.setValue(QStringLiteral("timeZone"), m_timeZone);
    settings.setValue(QStringLiteral("dst"), m_dst);
    settings.setValue(QStringLiteral("language"), m_locale.name());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("communication"));
    // The default flags never overwrite a value the file already holds.
    const bool defaultFlags = m_searchPortType == 0 || m_searchPortType == MyZvFtdi::SearchEthernet;
    // Writes the flags if they differ from the defaults or the file has none yet. With 3 in the
    // file and 0 in the member, the 3 stays. A default picked through setComSearchPortType still
    // gets in, as that setter writes directly.
    if (!(defaultFlags && !settings.value(keySearchFlags).isNull()))
        settings.setValue(keySearchFlags, m_searchPortType);
    settings.endGroup();

    qinisettingswrite::commit(settings, m_keptFileName);
    // Comes after commit, because the sync in there is what brings a write error into the status.
    logStatus(settings, m_iniFileVersion);
}

// Like the setters below, updates the member first and then writes its one key. The new value
// holds for this run even if the file cannot be written. The key must match the group and name
// used in loadSettings, or the value is lost on restart.
void QIniSettings::setDisplayRoomFloor(bool value)
{
    m_displayRoomFloor = value;
    writeValue(QStringLiteral("display/displayRoomFloor"), value);
}

void QIniSettings::setDisplayModuleType(bool value)
{
    m_displayModuleType = value;
    writeValue(QStringLiteral("display/displayModuleType"), value);
}

void QIniSettings::setDisplaySerial(bool value)
{
    m_displaySerial = value;
    writeValue(QStringLiteral("display/displaySerial"), value);
}

void QIniSettings::setSavePanesSize(bool value)
{
    m_savePanesSize = value;
    writeValue(QStringLiteral("display/savePanesSize"), value);
}

void QIniSettings::setHighlightInput(bool value)
{
    m_highlightInput = value;
    writeValue(QStringLiteral("display/highlightInputs"), value);
}

void QIniSettings::setExcludeDetector(bool value)
{
    m_excludeDetector = value;
    writeValue(QStringLiteral("display/excludeDetector"), value);
}

void QIniSettings::setSortVariables(bool value)
{
    m_sortVariables = value;
    writeValue(QStringLiteral("display/sortVariables"), value);
}

void QIniSettings::setSortMemos(bool value)
{
    m_sortMemos = value;
    writeValue(QStringLiteral("display/sortMemos"), value);
}

void QIniSettings::setSerialHexa(bool value)
{
    m_serialHexa = value;
    writeValue(QStringLiteral("display/serialHexa"), value);
}

void QIniSettings::setShowLocaleAddress(bool value)
{
    m_showLocaleAddress = value;
    writeValue(QStringLiteral("display/localeAddress"), value);
}

void QIniSettings::setControlKeyActive(bool value)
{
    m_controlKeyActive = value;
    writeValue(QStringLiteral("display/ctrlkey"), value);
}

void QIniSettings::setContinent(const QString& value)
{
    m_continent = value;
    writeValue(QStringLiteral("locale/continent"), value);
}

void QIniSettings::setCountry(const QString& value)
{
    m_country = value;
    writeValue(QStringLiteral("locale/country"), value);
}

void QIniSettings::setCity(const QString& value)
{
    m_city = value;
    writeValue(QStringLiteral("locale/city"), value);
}

void QIniSettings::setTimeZone(int value)
{
    m_timeZone = value;
    writeValue(QStringLiteral("locale/timeZone"), value);
}

void QIniSettings::setDst(bool value)
{
    m_dst = value;
    writeValue(QStringLiteral("locale/dst"), value);
}

// Only the name, such as "fr_BE", is stored. Other changes made to the QLocale object, such as
// number options, last until the program ends.
void QIniSettings::setLocale(const QLocale& locale)
{
    m_locale = locale;
    writeValue(QStringLiteral("locale/language"), locale.name());
}

void QIniSettings::setComSearchPortType(QFlags<MyZvFtdi::SearchFlag> flags)
{
    m_searchPortType = int(flags);
    writeValue(QStringLiteral("communication/searchFlags"), m_searchPortType);
}

void QIniSettings::setComUri(QString uri)
{
    // An empty address is ignored, so the last one used cannot be cleared this way.
    if (uri.isEmpty())
        return;
    // The member keeps the text as written, so it reads the same after a restart.
    m_comUri = withoutPassword(uri);
    writeValue(QStringLiteral("communication/URI"), m_comUri);
}

// Turns sizes into whole percentages of their sum, or stores them untouched if asIs is set. {300,
// 100} becomes {75, 25}. Fractions are cut off, so {1, 1, 1} becomes {33, 33, 33} and the total
// may fall short of 100.
void QIniSettings::setPanesRatio(QList<int> sizes, bool asIs)
{
    if (!asIs) {
        // 64 bits, because the sum of several int sizes, or a size times 100, may not fit an int.
        // An empty list leaves the sum at 0 but is no problem: the loop that divides has no
        // element to visit, and the empty list is stored.
        qint64 sum = 0;
        for (int size : qAsConst(sizes))
            sum += size;
        // Sizes summing to zero (a collapsed window) give no ratio: keep the previous one.
        if (!sizes.isEmpty() && sum == 0)
            return;
        for (int& size : sizes)
            size = int(qint64(size) * 100 / sum);
    }
    m_panesRatio = sizes;
    writeValue(QStringLiteral("display/panesRatio"), QVariant::fromValue(m_panesRatio));
}

void QIniSettings::setCheckNewVersion(bool check)
{
    writeValue(QStringLiteral("communication/checkupdate"), check);
}

// Has no member behind it: each call reads the file, and a missing key counts as false.
bool QIniSettings::getCheckNewVersion() const
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    return settings.value(QStringLiteral("communication/checkupdate"), false).toBool();
}

void QIniSettings::setDontShow(DialogType dialog, bool dontShow)
{
    const QString key = dontShowKey(dialog);
    // A dialog without a key is dropped here; an empty key must not reach setValue.
    if (key.isEmpty())
        return;
    QSettings settings(m_fileName, QSettings::IniFormat);
    if (!settings.isWritable()) {
        logNotWritable(m_fileName);
        return;
    }
    settings.setValue(key, dontShow);
    qinisettingswrite::commit(settings, m_keptFileName);
}

bool QIniSettings::getDontShow(DialogType dialog) const
{
    logFileStatus();
    const QString key = dontShowKey(dialog);
    if (key.isEmpty())
        return false;
    QSettings settings(m_fileName, QSettings::IniFormat);
    return settings.value(key, false).toBool();
}

// Hands out the current number and stores the next one, so every call uses up a number. 19 is
// followed by 20, and 20 by 1. A stored number above the limit is returned once as it is, and the
// next is 1.
int QIniSettings::getLogFileNumber()
{
    const int number = m_logFileNumber;
    // Compare before adding so a stored INT_MAX does not overflow.
    m_logFileNumber = number >= logFileNumberMax ? 1 : number + 1;
    // Saved before the number is returned, so the next start does not hand out the same one. This
    // writes the other members of saveSettings too.
    saveSettings();
    return number;
}

qint64 QIniSettings::getFrameLogMaxSize() const
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    bool ok = false;
    const qint64 bytes = settings.value(keyFrameLogMaxSize, FrameLogMaxSizeDefault).toLongLong(&ok);
    // Text that is no number, zero and negative sizes all give the default, so callers always get
    // a positive limit as long as the default is one.
    return ok && bytes > 0 ? bytes : FrameLogMaxSizeDefault;
}

// Takes any number as it is. Zero or less is stored but read back as the default by
// getFrameLogMaxSize.
void QIniSettings::setFrameLogMaxSize(qint64 bytes)
{
    writeValue(keyFrameLogMaxSize, bytes);
}

void QIniSettings::addRecentObxFile(QString path)
{
    if (path.isEmpty())
        return;
    QSettings settings(m_fileName, QSettings::IniFormat);
    if (!settings.isWritable()) {
        logNotWritable(m_fileName);
        return;
    }
    QStringList files = settings.value(keyRecentFiles).toStringList();
    // The same file under another spelling is one entry, the newest.
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&path](const QString& file) {
                                   // Identical text settles the match at once; isSameFile is asked
                                   // only when the spelling differs.
                                   return file == path || MyAtomicFile::isSameFile(file, path);
                               }),
                files.end());
    files.prepend(path);
    // The newest entry is at the front, so the oldest ones drop off the end. This also shortens a
    // longer list found in the file.
    while (files.size() > m_maxRecentObxFiles)
        files.removeLast();
    settings.setValue(keyRecentFiles, files);
    qinisettingswrite::commit(settings, m_keptFileName);
}

// Returns the stored files that still exist and removes the rest from the settings. A file on a
// drive that is not mounted at the moment is therefore forgotten for good.
QStringList QIniSettings::getRecentObxList()
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    const QStringList stored = settings.value(keyRecentFiles).toStringList();
    QStringList kept;
    for (const QString& file : stored) {
        if (QFileInfo(file).isFile())
            kept.append(file);
    }
    // Writes only if an entry was dropped, so opening the list does not normally touch the file.
    if (kept != stored) {
        settings.setValue(keyRecentFiles, kept);
        qinisettingswrite::commit(settings, m_keptFileName);
    }
    return kept;
}

// Puts a port at the front of the stored list. False means that nothing was stored: the file is
// not writable, or the address is empty or not a valid URL.
bool QIniSettings::addCustomComPort(QString url)
{
    if (!isFileWritable())
        return false;
    if (url.isEmpty())
        return false;
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid())
        return false;

    // Duplicates are found by comparing this text, so it must have the same form as the stored
    // entries. Adding B to {A, B} gives {B, A}.
    const QString text = parsed.toString(QUrl::RemovePassword);
    QSettings settings(m_fileName, QSettings::IniFormat);
    QStringList ports = settings.value(keyCustomCom).toStringList();
    ports.removeAll(text);
    ports.prepend(text);
    settings.setValue(keyCustomCom, ports);
    qinisettingswrite::commit(settings, m_keptFileName);
    return true;
}

// Replaces the whole stored list, in the order given. Passwords are left out, so they are missing
// from what getCustomComPortList returns later.
void QIniSettings::setCustomComPortList(const QList<MyZvComDevice>& devices)
{
    if (!isFileWritable())
        return;
    QSettings settings(m_fileName, QSettings::IniFormat);
    if (devices.isEmpty()) {
        // Removes the key instead of storing an empty list; getCustomComPortList reads both as no
        // ports.
        settings.remove(keyCustomCom);
        qinisettingswrite::commit(settings, m_keptFileName);
        return;
    }
    QStringList ports;
    for (const MyZvComDevice& device : devices)
        ports.append(device.getUrl(true).toString(QUrl::RemovePassword));
    settings.setValue(keyCustomCom, ports);
    qinisettingswrite::commit(settings, m_keptFileName);
}

QList<MyZvComDevice> QIniSettings::getCustomComPortList() const
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    const QStringList ports = settings.value(keyCustomCom).toStringList();
    QList<MyZvComDevice> devices;
    for (const QString& port : ports) {
        MyZvComDevice device;
        device.setModType(MyZvComDevice::MODUNKNOWN);
        device.setUrl(QUrl(port, QUrl::TolerantMode), MyZvComDevice::TargetLan, false);
        device.setBookmarked(true);
        // The scheme is read back from the device, so this has to follow setUrl. QUrl gives it in
        // lower case, which is why plain comparisons are enough.
        const QString scheme = device.getUrl(false).scheme();
        if (scheme == QLatin1String("usb") || scheme == QLatin1String("udp")
            || scheme == QLatin1String("serial"))
            device.setModType(MyZvComDevice::MODXJERV01);
        devices.append(device);
    }
    return devices;
}

QString QIniSettings::getDocumentsPath()
{
    bool exists;
    return getDocumentsPath(exists);
}

QString QIniSettings::getDocumentsPath(bool& exists)
{
    return documentsFolder(documentsDir(), exists);
}

QString QIniSettings::getConfigPath()
{
    bool exists;
    return getConfigPath(exists);
}

QString QIniSettings::getConfigPath(bool& exists)
{
    return documentsFolder(joinPath(documentsDir(), QStringLiteral("cfg")), exists);
}

QString QIniSettings::getLogPath()
{
    bool exists;
    return getLogPath(exists);
}

QString QIniSettings::getLogPath(bool& exists)
{
    return documentsFolder(joinPath(documentsDir(), QStringLiteral("Log")), exists);
}

QString QIniSettings::getObxPath(const QVersionNumber& version)
{
    bool exists;
    return getObxPath(version, exists);
}

// Only the major number counts: 3.1 and 3.5.2 share the folder "V3".
QString QIniSettings::getObxPath(const QVersionNumber& version, bool& exists)
{
    const QString folder = QStringLiteral("V%1").arg(version.majorVersion());
    return documentsFolder(joinPath(documentsDir(), folder), exists);
}

QString QIniSettings::getTmpPath()
{
    bool exists;
    return getTmpPath(exists);
}

QString QIniSettings::getTmpPath(bool& exists)
{
    return documentsFolder(joinPath(documentsDir(), QStringLiteral("tmp")), exists);
}

QString QIniSettings::getUserImagesPath()
{
    bool exists;
    const QString path = joinPath(joinPath(documentsDir(), QStringLiteral("Lib")), QStringLiteral("Images"));
    // The trailing separator is part of the result, so a file name can be appended directly.
    return documentsFolder(path + QDir::separator(), exists);
}

QString QIniSettings::getModuleImagePath()
{
    return seededFolder(joinPath(documentsDir(), QStringLiteral("Img")),
                        joinPath(programDir(), QStringLiteral("Img")));
}

QString QIniSettings::getIrDbPath()
{
    // The two names differ on purpose of the lookup: an underscore in the documents tree, a space
    // in the program folder. Making them equal would miss one of the existing folders.
    return seededFolder(joinPath(documentsDir(), QStringLiteral("Ir_database")),
                        joinPath(programDir(), QStringLiteral("Ir database")));
}

QString QIniSettings::getFirmwarePath()
{
    return programFolder(joinPath(programDir(), QStringLiteral("firmware")));
}

QString QIniSettings::getModuleFontPath()
{
    return programFolder(joinPath(programDir(), QStringLiteral("font")));
}

QString QIniSettings::getTranslationsPath()
{
    return programFolder(joinPath(programDir(), QStringLiteral("translations")));
}

// The original images in the program folder, whereas getModuleImagePath gives the user's copy. It
// ends in a separator, and the folder is neither checked nor created.
QString QIniSettings::getSystemImagesPath()
{
    return joinPath(programDir(), QStringLiteral("Img")) + QDir::separator();
}

QString QIniSettings::getTolmImagePath()
{
    const QString path = joinPath(joinPath(joinPath(programDir(), QStringLiteral("Img")),
                                           QStringLiteral("xolm0x")),
                                  QStringLiteral("default"));
    // The path is returned only if the folder was already there. A call that has to create it
    // returns an empty string, and callers must be ready for that.
    if (QDir(path).exists())
        return path;
    createLogged(path);
    logLine(QStringLiteral("directory doesn't exists ") + path);
    return QString();
}

QString QIniSettings::getDocsPath()
{
    return joinPath(programDir(), QStringLiteral("docs"));
}

QString QIniSettings::getVncIni()
{
    const QString path = joinPath(joinPath(programDir(), QStringLiteral("vnc")), QStringLiteral("vnc.ini"));
    // An empty string tells the caller that there is no such file; a folder of that name counts as
    // none.
    return QFileInfo(path).isFile() ? path : QString();
}

// Lies outside the documents tree and is not created here, so whoever opens the database must make
// sure the folder exists.
QString QIniSettings::getImagesDatabaseDir()
{
    if (!testAppConfigDir.isEmpty())
        return testAppConfigDir;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString QIniSettings::getImagesDatabasePath()
{
    return joinPath(getImagesDatabaseDir(), QStringLiteral("obxDbImages.db3"));
}

// Must be called before a QIniSettings is built, because the constructor creates folders and fixes
// m_fileName from these roots. An empty argument brings back the real location for that root.
void QIniSettings::setTestRoots(const QString& documentsBase, const QString& programDir,
                                const QString& appConfigDir)
{
    testDocumentsBase = documentsBase;
    testProgramDir = programDir;
    testAppConfigDir = appConfigDir;
}
