#include "core/foundation/qinisettings.h"

#include "support/testfailingdisk.h"
#include "support/testfileuser.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <functional>

#include <memory>

class TstQIniSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartCreatesFoldersAndDefaults();
    void saveWritesDefaults_data();
    void saveWritesDefaults();
    void settersWriteTheirKeyAtOnce_data();
    void settersWriteTheirKeyAtOnce();
    void settersReadBackAfterRestart();
    void failedSyncIsLogged_data();
    void failedSyncIsLogged();
    void everyWriteKeepsTheOwner_data();
    void everyWriteKeepsTheOwner();
    void iniFileVersionAtLeastOne_data();
    void iniFileVersionAtLeastOne();
    void logFileNumberFromStoredValue_data();
    void logFileNumberFromStoredValue();
    void logFileNumberWraps();
    void recentFilesKeepTwelve();
    void recentFileMovesToHead();
    void recentFileDeletedIsPruned();
    void panesRatio_data();
    void panesRatio();
    void panesRatioNotAListReadsEmpty();
    void unreadableValuesReadAsDefaults_data();
    void unreadableValuesReadAsDefaults();
    void unreadableValueCannotStopTheStart();
    void unknownZoneDateTimeKept_data();
    void unknownZoneDateTimeKept();
    void searchFlagsSaveRule_data();
    void searchFlagsSaveRule();
    void comUri();
    void comUriKeepsAtSignsOutsideUserInfo_data();
    void comUriKeepsAtSignsOutsideUserInfo();
    void addCustomComPortRejects_data();
    void addCustomComPortRejects();
    void addCustomComPortMovesToHead();
    void customPortsNeverStorePasswords();
    void customPortListReadsDevices();
    void setCustomComPortList();
    void unwritableFile();
    void dontShow_data();
    void dontShow();
    void checkNewVersion();
    void seededFoldersCopyProgramContent();
    void seededFolderAlreadyPresentIsKept();
    void getObxPath_data();
    void getObxPath();
    void getVncIni();
    void getTolmImagePath();
    void otherFolders();
    void documentsFolderCannotBeCreated();
    void programFolderCannotBeCreated();

private:
    QString documentsPath() const { return m_root->path() + "/docs/Zorvanis2"; }
    QString programPath() const { return m_root->path() + "/prog"; }
    QString iniPath() const { return documentsPath() + "/cfg/qzorvcfg.ini"; }
    QVariant rawValue(const QString& key) const;
    void setRawValue(const QString& key, const QVariant& value) const;
    void removeRawValue(const QString& key) const;
    QByteArray rawText() const { return TestFiles::read(iniPath()); }
    std::unique_ptr<QIniSettings> makeSettings() const;
    QString touch(const QString& name) const;

    std::unique_ptr<QTemporaryDir> m_root;
};

void TstQIniSettings::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TstQIniSettings::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QDir().mkpath(programPath());
    QIniSettings::setTestRoots(m_root->path() + "/docs", programPath(), m_root->path() + "/config");
}

void TstQIniSettings::cleanup()
{
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

QVariant TstQIniSettings::rawValue(const QString& key) const
{
    return QSettings(iniPath(), QSettings::IniFormat).value(key);
}

void TstQIniSettings::setRawValue(const QString& key, const QVariant& value) const
{
    QSettings settings(iniPath(), QSettings::IniFormat);
    settings.setValue(key, value);
}

void TstQIniSettings::removeRawValue(const QString& key) const
{
    QSettings settings(iniPath(), QSettings::IniFormat);
    settings.remove(key);
}

// Expects the lines a start logs for what is still missing under the roots.
std::unique_ptr<QIniSettings> TstQIniSettings::makeSettings() const
{
    if (!QFileInfo::exists(iniPath()))
        QTest::ignoreMessage(QtDebugMsg, qPrintable("default config file not found: " + iniPath()));
    if (!QFileInfo::exists(documentsPath() + "/Img") && !QFileInfo::exists(programPath() + "/Img"))
        QTest::ignoreMessage(QtDebugMsg, qPrintable(documentsPath() + "/Img was created"));
    if (!QFileInfo::exists(documentsPath() + "/Ir_database") && !QFileInfo::exists(programPath() + "/Ir database"))
        QTest::ignoreMessage(QtDebugMsg, qPrintable(documentsPath() + "/Ir_database was created"));
    return std::make_unique<QIniSettings>();
}

QString TstQIniSettings::touch(const QString& name) const
{
    return TestFiles::write(m_root->path(), "projects/" + name, "obx");
}

void TstQIniSettings::firstStartCreatesFoldersAndDefaults()
{
    QTest::ignoreMessage(QtDebugMsg, qPrintable("default config file not found: " + iniPath()));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(documentsPath() + "/Img was created"));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(documentsPath() + "/Ir_database was created"));
    auto settings = std::make_unique<QIniSettings>();

    for (const QString& folder : {QString(), QString("cfg"), QString("Log"), QString("Img"), QString("Ir_database")})
        QVERIFY2(QFileInfo(documentsPath() + "/" + folder).isDir(), qPrintable(folder));
    QVERIFY(QFileInfo(programPath() + "/firmware").isDir());
    QVERIFY(QFileInfo(programPath() + "/font").isDir());
    QVERIFY(!QFileInfo::exists(iniPath()));

    QCOMPARE(settings->getDisplayRoomFloor(), false);
    QCOMPARE(settings->getDisplayModuleType(), false);
    QCOMPARE(settings->getDisplaySerial(), true);
    QCOMPARE(settings->getHighlightInput(), false);
    QCOMPARE(settings->getExcludeDetector(), true);
    QCOMPARE(settings->getSortVariables(), true);
    QCOMPARE(settings->getSortMemos(), true);
    QCOMPARE(settings->getSerialHexa(), false);
    QCOMPARE(settings->getShowLocaleAddress(), false);
    QCOMPARE(settings->getSavePanesSize(), false);
    QCOMPARE(settings->getControlKeyActive(), true);
    QCOMPARE(settings->getPanesRatio(), QList<int>());
    QCOMPARE(settings->getContinent(), QString("EUROPE"));
    QCOMPARE(settings->getCountry(), QString("BELGIUM"));
    QCOMPARE(settings->getCity(), QString("BRUSSELS"));
    QCOMPARE(settings->getTimeZone(), -4);
    QCOMPARE(settings->getDst(), true);
    QCOMPARE(settings->getLocale().name(), QLocale(QLocale::system().name()).name());
    QCOMPARE(settings->getComUri(), QString());
    QCOMPARE(settings->getComSearchPortType(), 4);
    QCOMPARE(settings->getMaxRecentObxFiles(), 12);
    QCOMPARE(settings->getCheckNewVersion(), false);
    QCOMPARE(settings->getRecentObxList(), QStringList());
    QVERIFY(settings->getCustomComPortList().isEmpty());
}

void TstQIniSettings::saveWritesDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("iniFileVersion") << "iniFileVersion" << QVariant("1");
    QTest::newRow("logFileNumber") << "logFileNumber" << QVariant("1");
    QTest::newRow("displayRoomFloor") << "display/displayRoomFloor" << QVariant("false");
    QTest::newRow("displayModuleType") << "display/displayModuleType" << QVariant("false");
    QTest::newRow("displaySerial") << "display/displaySerial" << QVariant("true");
    QTest::newRow("highlightInputs") << "display/highlightInputs" << QVariant("false");
    QTest::newRow("excludeDetector") << "display/excludeDetector" << QVariant("true");
    QTest::newRow("ctrlkey") << "display/ctrlkey" << QVariant("true");
    QTest::newRow("continent") << "locale/continent" << QVariant("EUROPE");
    QTest::newRow("country") << "locale/country" << QVariant("BELGIUM");
    QTest::newRow("city") << "locale/city" << QVariant("BRUSSELS");
    QTest::newRow("timeZone") << "locale/timeZone" << QVariant("-4");
    QTest::newRow("dst") << "locale/dst" << QVariant("true");
    QTest::newRow("searchFlags") << "communication/searchFlags" << QVariant("4");
    // Written by their setters only.
    QTest::newRow("sortVariables") << "display/sortVariables" << QVariant();
    QTest::newRow("sortMemos") << "display/sortMemos" << QVariant();
    QTest::newRow("serialHexa") << "display/serialHexa" << QVariant();
    QTest::newRow("localeAddress") << "display/localeAddress" << QVariant();
    QTest::newRow("savePanesSize") << "display/savePanesSize" << QVariant();
    QTest::newRow("panesRatio") << "display/panesRatio" << QVariant();
    QTest::newRow("URI") << "communication/URI" << QVariant();
    QTest::newRow("checkupdate") << "communication/checkupdate" << QVariant();
}

void TstQIniSettings::saveWritesDefaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    makeSettings().reset();
    QCOMPARE(rawValue(key), expected);
}

void TstQIniSettings::settersWriteTheirKeyAtOnce_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("displayRoomFloor") << "display/displayRoomFloor" << QVariant("true");
    QTest::newRow("displayModuleType") << "display/displayModuleType" << QVariant("true");
    QTest::newRow("displaySerial") << "display/displaySerial" << QVariant("false");
    QTest::newRow("highlightInputs") << "display/highlightInputs" << QVariant("true");
    QTest::newRow("excludeDetector") << "display/excludeDetector" << QVariant("false");
    QTest::newRow("sortVariables") << "display/sortVariables" << QVariant("false");
    QTest::newRow("sortMemos") << "display/sortMemos" << QVariant("false");
    QTest::newRow("serialHexa") << "display/serialHexa" << QVariant("true");
    QTest::newRow("localeAddress") << "display/localeAddress" << QVariant("true");
    QTest::newRow("savePanesSize") << "display/savePanesSize" << QVariant("true");
    QTest::newRow("ctrlkey") << "display/ctrlkey" << QVariant("false");
    QTest::newRow("continent") << "locale/continent" << QVariant("AMERICA");
    QTest::newRow("country") << "locale/country" << QVariant("CANADA");
    QTest::newRow("city") << "locale/city" << QVariant("MONTREAL");
    QTest::newRow("timeZone") << "locale/timeZone" << QVariant("7");
    QTest::newRow("dst") << "locale/dst" << QVariant("false");
    QTest::newRow("language") << "locale/language" << QVariant("fr_CA");
    QTest::newRow("searchFlags") << "communication/searchFlags" << QVariant("5");
}

namespace {

void applyNonDefaults(QIniSettings& settings)
{
    settings.setDisplayRoomFloor(true);
    settings.setDisplayModuleType(true);
    settings.setDisplaySerial(false);
    settings.setHighlightInput(true);
    settings.setExcludeDetector(false);
    settings.setSortVariables(false);
    settings.setSortMemos(false);
    settings.setSerialHexa(true);
    settings.setShowLocaleAddress(true);
    settings.setSavePanesSize(true);
    settings.setControlKeyActive(false);
    settings.setContinent("AMERICA");
    settings.setCountry("CANADA");
    settings.setCity("MONTREAL");
    settings.setTimeZone(7);
    settings.setDst(false);
    settings.setLocale(QLocale(QLocale::French, QLocale::Canada));
    settings.setComSearchPortType(MyZvFtdi::SearchEthernet | MyZvFtdi::SearchFlag(1));
}

} // namespace

void TstQIniSettings::settersWriteTheirKeyAtOnce()
{
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    auto settings = makeSettings();
    applyNonDefaults(*settings);
    // Checked while the object lives: nothing waits for the destructor's save.
    QCOMPARE(rawValue(key), expected);
}

void TstQIniSettings::failedSyncIsLogged_data()
{
    QTest::addColumn<QString>("write");
    QTest::newRow("a setter") << "setter";
    QTest::newRow("saving") << "save";
    QTest::newRow("a box not shown again") << "dontShow";
    QTest::newRow("a recent file") << "recent";
    QTest::newRow("a custom port") << "customPort";
    QTest::newRow("the custom ports") << "customPorts";
    QTest::newRow("the custom ports emptied") << "noCustomPorts";
}

// Every write of the settings file reaches the disk, or the log says why not.
void TstQIniSettings::failedSyncIsLogged()
{
    QFETCH(QString, write);
    auto settings = makeSettings();
    settings->addCustomComPort("ws://192.168.1.20:17483");
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Settings not synced to .*qzorvcfg\\.ini : Input/output error$"));
    TestFailingDisk disk(TestFailingDisk::Sync, EIO);
    if (write == "setter")
        settings->setDisplaySerial(false);
    else if (write == "save")
        settings->saveSettings();
    else if (write == "dontShow")
        settings->setDontShow(QIniSettings::DialogType(0), true);
    else if (write == "recent")
        settings->addRecentObxFile(m_root->path() + "/villa.obx");
    else if (write == "customPort")
        settings->addCustomComPort("ws://192.168.1.21:17483");
    else if (write == "customPorts")
        settings->setCustomComPortList(settings->getCustomComPortList());
    else
        settings->setCustomComPortList({});
}

void TstQIniSettings::everyWriteKeepsTheOwner_data()
{
    failedSyncIsLogged_data();
}

// Root writing a user's settings (a program started with sudo) leaves the
// file theirs, with its mode, at every write.
void TstQIniSettings::everyWriteKeepsTheOwner()
{
    QFETCH(QString, write);
    if (!TestFileUser::isRoot())
        QSKIP("Giving a file to another user needs root");
    auto settings = makeSettings();
    settings->addCustomComPort("ws://192.168.1.20:17483");
    settings->addCustomComPort("ws://192.168.1.22:17483");
    QVERIFY(TestFileUser::giveTo(iniPath()));
    QCOMPARE(::chmod(QFile::encodeName(iniPath()).constData(), 0600), 0);
    const struct stat before = TestFileUser::statOf(iniPath());
    if (write == "setter")
        settings->setDisplaySerial(false);
    else if (write == "save")
        settings->saveSettings();
    else if (write == "dontShow")
        settings->setDontShow(QIniSettings::DialogType(0), true);
    else if (write == "recent")
        settings->addRecentObxFile(touch("villa.obx"));
    else if (write == "customPort")
        settings->addCustomComPort("ws://192.168.1.21:17483");
    else if (write == "customPorts")
        settings->setCustomComPortList(settings->getCustomComPortList().mid(0, 1));
    else
        settings->setCustomComPortList({});
    const struct stat after = TestFileUser::statOf(iniPath());
    // Written anew, by root.
    QVERIFY(after.st_ino != before.st_ino);
    QCOMPARE(after.st_uid, TestFileUser::Nobody);
    QCOMPARE(after.st_gid, TestFileUser::NoGroup);
    QCOMPARE(int(after.st_mode & 07777), 0600);
}

void TstQIniSettings::settersReadBackAfterRestart()
{
    {
        auto settings = makeSettings();
        applyNonDefaults(*settings);
    }
    auto settings = makeSettings();
    QCOMPARE(settings->getDisplayRoomFloor(), true);
    QCOMPARE(settings->getDisplayModuleType(), true);
    QCOMPARE(settings->getDisplaySerial(), false);
    QCOMPARE(settings->getHighlightInput(), true);
    QCOMPARE(settings->getExcludeDetector(), false);
    QCOMPARE(settings->getSortVariables(), false);
    QCOMPARE(settings->getSortMemos(), false);
    QCOMPARE(settings->getSerialHexa(), true);
    QCOMPARE(settings->getShowLocaleAddress(), true);
    QCOMPARE(settings->getSavePanesSize(), true);
    QCOMPARE(settings->getControlKeyActive(), false);
    QCOMPARE(settings->getContinent(), QString("AMERICA"));
    QCOMPARE(settings->getCountry(), QString("CANADA"));
    QCOMPARE(settings->getCity(), QString("MONTREAL"));
    QCOMPARE(settings->getTimeZone(), 7);
    QCOMPARE(settings->getDst(), false);
    QCOMPARE(settings->getLocale(), QLocale(QLocale::French, QLocale::Canada));
    QCOMPARE(settings->getComSearchPortType(), 5);
}

void TstQIniSettings::iniFileVersionAtLeastOne_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("saved");
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -3 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("newer") << 5 << 5;
}

void TstQIniSettings::iniFileVersionAtLeastOne()
{
    QFETCH(int, stored);
    QFETCH(int, saved);
    setRawValue("iniFileVersion", stored);
    makeSettings()->saveSettings();
    QCOMPARE(rawValue("iniFileVersion").toInt(), saved);
}

void TstQIniSettings::logFileNumberFromStoredValue_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("returned");
    QTest::addColumn<int>("next");
    QTest::newRow("last") << 20 << 20 << 1;
    QTest::newRow("middle") << 7 << 7 << 8;
    QTest::newRow("first") << 1 << 1 << 2;
    QTest::newRow("above range") << 35 << 35 << 1;
    QTest::newRow("below range") << 0 << 0 << 1;
    QTest::newRow("largest int") << INT_MAX << INT_MAX << 1;
}

void TstQIniSettings::logFileNumberFromStoredValue()
{
    QFETCH(int, stored);
    QFETCH(int, returned);
    QFETCH(int, next);
    setRawValue("logFileNumber", stored);
    auto settings = makeSettings();
    QCOMPARE(settings->getLogFileNumber(), returned);
    QCOMPARE(rawValue("logFileNumber").toInt(), next);
    QCOMPARE(settings->getLogFileNumber(), next);
}

void TstQIniSettings::logFileNumberWraps()
{
    auto settings = makeSettings();
    QList<int> numbers;
    for (int i = 0; i < 22; ++i)
        numbers.append(settings->getLogFileNumber());
    QCOMPARE(numbers, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1, 2}));
    QCOMPARE(rawValue("logFileNumber").toInt(), 3);
}

void TstQIniSettings::recentFilesKeepTwelve()
{
    auto settings = makeSettings();
    QStringList added;
    for (int i = 1; i <= 13; ++i) {
        added.prepend(touch(QString("p%1.obx").arg(i)));
        settings->addRecentObxFile(added.first());
    }
    const QStringList expected = added.mid(0, 12);
    QCOMPARE(settings->getRecentObxList(), expected);
    QVERIFY(!settings->getRecentObxList().contains(touch("p1.obx")));
    QCOMPARE(rawValue("history/recentFiles").toStringList(), expected);

    settings->addRecentObxFile(QString());
    QCOMPARE(settings->getRecentObxList(), expected);
}

void TstQIniSettings::recentFileMovesToHead()
{
    auto settings = makeSettings();
    const QString a = touch("a.obx");
    const QString b = touch("b.obx");
    const QString c = touch("c.obx");
    settings->addRecentObxFile(a);
    settings->addRecentObxFile(b);
    settings->addRecentObxFile(c);
    settings->addRecentObxFile(a);
    QCOMPARE(settings->getRecentObxList(), QStringList({a, c, b}));
}

void TstQIniSettings::recentFileDeletedIsPruned()
{
    auto settings = makeSettings();
    const QString a = touch("a.obx");
    const QString b = touch("b.obx");
    const QString c = touch("c.obx");
    settings->addRecentObxFile(a);
    settings->addRecentObxFile(b);
    settings->addRecentObxFile(c);
    QVERIFY(QFile::remove(b));
    QCOMPARE(settings->getRecentObxList(), QStringList({c, a}));
    QCOMPARE(rawValue("history/recentFiles").toStringList(), QStringList({c, a}));

    QVERIFY(QFile::remove(a));
    QVERIFY(QFile::remove(c));
    QCOMPARE(settings->getRecentObxList(), QStringList());
    QCOMPARE(rawValue("history/recentFiles").toStringList(), QStringList());
}

void TstQIniSettings::panesRatio_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<bool>("asIs");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("two panes") << QList<int>{300, 700} << false << QList<int>{30, 70};
    QTest::newRow("quarter") << QList<int>{200, 600} << false << QList<int>{25, 75};
    QTest::newRow("truncated") << QList<int>{1, 1, 1} << false << QList<int>{33, 33, 33};
    QTest::newRow("large sizes") << QList<int>{2000000000, 2000000000} << false << QList<int>{50, 50};
    QTest::newRow("as passed") << QList<int>{3, 4} << true << QList<int>{3, 4};
    QTest::newRow("empty") << QList<int>() << false << QList<int>();
    QTest::newRow("empty as passed") << QList<int>() << true << QList<int>();
    // All panes collapsed: no ratio can be computed, the previous one stays.
    QTest::newRow("all zero keeps previous") << QList<int>{0, 0} << false << QList<int>{10, 90};
}

void TstQIniSettings::panesRatio()
{
    QFETCH(QList<int>, sizes);
    QFETCH(bool, asIs);
    QFETCH(QList<int>, expected);
    {
        auto settings = makeSettings();
        settings->setPanesRatio({10, 90}, true);
        settings->setPanesRatio(sizes, asIs);
        QCOMPARE(settings->getPanesRatio(), expected);
    }
    QCOMPARE(makeSettings()->getPanesRatio(), expected);
}

void TstQIniSettings::panesRatioNotAListReadsEmpty()
{
    setRawValue("display/panesRatio", "wide");
    QCOMPARE(makeSettings()->getPanesRatio(), QList<int>());
}

namespace TstQIniSettingsDetail {

// A value as the framework writes a decoded one: every byte escaped.
QByteArray streamValue(const char* prefix, const QByteArray& bytes)
{
    QByteArray text(prefix);
    for (const char c : bytes)
        text += "\\x" + QByteArray::number(uchar(c), 16);
    return text + ')';
}

QByteArray variantBytes(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    write(out);
    return bytes;
}

// A list of numbers saying it holds count of them, followed by two.
QByteArray numbers(quint32 count)
{
    return variantBytes([count](QDataStream& out) {
        out << quint32(127) << "QList<int>" << count << qint32(1) << qint32(2);
    });
}

QByteArray nestedLists(int depth)
{
    return variantBytes([depth](QDataStream& out) {
        for (int i = 0; i < depth; ++i)
            out << quint32(9) << quint32(1);
        out << quint32(2) << qint32(7);
    });
}

} // namespace TstQIniSettingsDetail

void TstQIniSettings::unreadableValuesReadAsDefaults_data()
{
    using namespace TstQIniSettingsDetail;
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("dropped");   // empty: the file is read as it is

    const QByteArray strings = variantBytes([](QDataStream& out) {
        out << quint32(11) << quint32(0x7fffffff) << QString("/a.obx");
    });
    const QByteArray polygon = variantBytes([](QDataStream& out) { out << quint32(71) << quint32(0x7fffffff); });
    QTest::newRow("the program's own list of numbers")
        << "[display]\npanesRatio=" + streamValue("@Variant(", numbers(2)) << QString();
    QTest::newRow("list of numbers longer than its data")
        << "[display]\npanesRatio=" + streamValue("@Variant(", numbers(0x7fffffff)) << "display/panesRatio";
    QTest::newRow("recent files longer than their data")
        << "[history]\nrecentFiles=" + streamValue("@Variant(", strings) << "history/recentFiles";
    QTest::newRow("in a list of values")
        << "[communication]\ncustomCom=tcp://a:1, " + streamValue("@Variant(", strings) + ", tcp://b:2"
        << "communication/customCom";
    QTest::newRow("quoted over two lines")
        << "[display]\npanesRatio=\"x\n" + streamValue("@Variant(", numbers(0x7fffffff)) + "\"" << QString();
    QTest::newRow("nested past any depth the program writes")
        << "[display]\npanesRatio=" + streamValue("@Variant(", nestedLists(40)) << "display/panesRatio";
    QTest::newRow("nested lists within the depth")
        << "[display]\npanesRatio=" + streamValue("@Variant(", nestedLists(3)) << QString();
    QTest::newRow("a type the program never stores")
        << "[display]\npanesRatio=" + streamValue("@Variant(", polygon) << "display/panesRatio";
    QTest::newRow("in the general section") << "[General]\nratio=" + streamValue("@Variant(", numbers(0x7fffffff)) << "ratio";
    QTest::newRow("a text that only looks like a value") << QByteArray("[display]\nnote=@@Variant(\\x7f)")
                                                          << QString();
}

// A settings file whose value cannot be decoded safely: the program starts,
// that key reads as its default, every other key keeps its value, the damaged
// file is kept beside, and the log names the key and the file.
void TstQIniSettings::unreadableValuesReadAsDefaults()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, dropped);
    QDir().mkpath(QFileInfo(iniPath()).absolutePath());
    const QByteArray text = "[display]\ndisplaySerial=false\n" + lines + "\n[locale]\ncity=GHENT\n";
    QVERIFY(TestFiles::write(QFileInfo(iniPath()).absolutePath(), "qzorvcfg.ini", text).size() > 0);
    if (!dropped.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("The settings value %1 of %2 cannot be read: its "
                                                              "default is used")
                                                          .arg(dropped, iniPath())));
    const std::unique_ptr<QIniSettings> settings = makeSettings();
    QVERIFY(!settings->getDisplaySerial());
    QCOMPARE(rawValue("locale/city").toString(), QString("GHENT"));
    QCOMPARE(QFileInfo::exists(iniPath() + ".damaged"), !dropped.isEmpty());
    if (dropped.isEmpty()) {
        QCOMPARE(rawText(), text);
        return;
    }
    QCOMPARE(TestFiles::read(iniPath() + ".damaged"), text);
    QVERIFY(!rawText().contains("@Variant("));
    QVERIFY(!QSettings(iniPath(), QSettings::IniFormat).contains(dropped));
    if (dropped == "display/panesRatio")
        QCOMPARE(settings->getPanesRatio(), QList<int>());
}

namespace TstQIniSettingsDetail {

// A "@DateTime(" value in the named zone, as the framework writes one.
QByteArray zonedDateTime(const QString& zone)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << quint32(QMetaType::QDateTime) << qint8(0) << qint64(QDate(2026, 3, 1).toJulianDay())
        << quint32(8 * 3600 * 1000) << qint8(Qt::TimeZone) << zone;
    return streamValue("@DateTime(", bytes);
}

} // namespace TstQIniSettingsDetail

void TstQIniSettings::unknownZoneDateTimeKept_data()
{
    using namespace TstQIniSettingsDetail;
    QTest::addColumn<QByteArray>("lines");
    // The lines the file keeps through every write, as they stand.
    QTest::addColumn<QList<QByteArray>>("kept");

    const QByteArray olympus = "lastCheck=" + zonedDateTime("Mars/Olympus") + "\n";
    QTest::newRow("a zone this computer lacks") << "[update]\n" + olympus << QList<QByteArray>{olympus};
    const QByteArray stamp = "stamp=" + zonedDateTime("America/Nowhere_Town") + "\n";
    QTest::newRow("in the general section") << "[General]\n" + stamp << QList<QByteArray>{stamp};
    const QByteArray crlf = "lastCheck=" + zonedDateTime("Europe/Kyiv_New") + "\r\n";
    QTest::newRow("a line ended by CR LF, beside a known zone")
        << "[update]\n" + crlf + "known=" + zonedDateTime("Europe/Paris") + "\n" << QList<QByteArray>{crlf};
    const QByteArray second = "seen=" + zonedDateTime("Asia/Far_Away") + "\n";
    QTest::newRow("two sections") << "[update]\n" + olympus + "[history]\n" + second
                                  << QList<QByteArray>{olympus, second};
}

// A date-time in a zone whose id is well formed but unknown here is no damage:
// nothing is dropped, no damaged copy is made, the file stays as it is, and
// every later write keeps its line as it came (the framework itself could not
// write it again).
void TstQIniSettings::unknownZoneDateTimeKept()
{
    QFETCH(QByteArray, lines);
    QFETCH(QList<QByteArray>, kept);
    QDir().mkpath(QFileInfo(iniPath()).absolutePath());
    const QByteArray text = "[display]\ndisplaySerial=false\n" + lines + "[locale]\ncity=GHENT\n";
    QVERIFY(TestFiles::write(QFileInfo(iniPath()).absolutePath(), "qzorvcfg.ini", text).size() > 0);
    {
        const std::unique_ptr<QIniSettings> settings = makeSettings();
        QVERIFY(!QFileInfo::exists(iniPath() + ".damaged"));
        QVERIFY(!settings->getDisplaySerial());
        QCOMPARE(settings->getCity(), QStringLiteral("GHENT"));
        settings->setDontShow(QIniSettings::GplShown, true);
        for (const QByteArray& line : kept)
            QCOMPARE(rawText().count(line), 1);
        QCOMPARE(rawValue("dontshow/GplShown").toString(), QStringLiteral("true"));
        // A second settings object on the same file sees the first one's write.
        const std::unique_ptr<QIniSettings> other = makeSettings();
        QVERIFY(other->getDontShow(QIniSettings::GplShown));
        other->setDontShow(QIniSettings::DialogWelcome, true);
        QVERIFY(settings->getDontShow(QIniSettings::DialogWelcome));
    }
    // Both saved all their settings when they ended.
    for (const QByteArray& line : kept)
        QCOMPARE(rawText().count(line), 1);
    QCOMPARE(rawValue("locale/city").toString(), QStringLiteral("GHENT"));
    QVERIFY(!QFileInfo::exists(iniPath() + ".damaged"));
}

// The same damage in a process that cannot take the memory such a count asks
// for: without the check the start ends in an allocation failure.
void TstQIniSettings::unreadableValueCannotStopTheStart()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's own memory needs no limit on the address space");
#else
    using namespace TstQIniSettingsDetail;
    QDir().mkpath(QFileInfo(iniPath()).absolutePath());
    const QByteArray text = "[display]\npanesRatio=" + streamValue("@Variant(", numbers(0x7fffffff)) + "\n";
    TestFiles::write(QFileInfo(iniPath()).absolutePath(), "qzorvcfg.ini", text);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        rlimit limit {};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = rlim_t(4) << 30;
        setrlimit(RLIMIT_AS, &limit);
        QIniSettings settings;
        _exit(settings.getPanesRatio().isEmpty() ? 0 : 3);
    }
    int status = 0;
    for (int waited = 0; waited < 200 && waitpid(child, &status, WNOHANG) == 0; ++waited)
        QTest::qSleep(50);
    if (!WIFEXITED(status) && !WIFSIGNALED(status)) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        QFAIL("the start did not end");
    }
    QVERIFY2(WIFEXITED(status), "the start was ended by a signal");
    QCOMPARE(WEXITSTATUS(status), 0);
#endif
}

void TstQIniSettings::searchFlagsSaveRule_data()
{
    QTest::addColumn<int>("member");
    QTest::addColumn<QVariant>("inFile");
    QTest::addColumn<int>("saved");
    QTest::newRow("4 keeps stored value") << 4 << QVariant(7) << 7;
    QTest::newRow("0 keeps stored value") << 0 << QVariant(4) << 4;
    QTest::newRow("0 written when absent") << 0 << QVariant() << 0;
    QTest::newRow("4 written when absent") << 4 << QVariant() << 4;
    QTest::newRow("other flags overwrite") << 1 << QVariant(7) << 1;
}

void TstQIniSettings::searchFlagsSaveRule()
{
    QFETCH(int, member);
    QFETCH(QVariant, inFile);
    QFETCH(int, saved);
    auto settings = makeSettings();
    settings->setComSearchPortType(MyZvFtdi::SearchFlags(member));
    if (inFile.isValid())
        setRawValue("communication/searchFlags", inFile);
    else
        removeRawValue("communication/searchFlags");
    settings->saveSettings();
    QCOMPARE(rawValue("communication/searchFlags"), QVariant(QString::number(saved)));
}

void TstQIniSettings::comUri()
{
    auto settings = makeSettings();
    settings->setComUri("tcp://admin@192.168.1.10:6000?type=xjerv04&alias=Home&serial=0x5400007b");
    const QByteArray before = rawText();

    settings->setComUri(QString());
    QCOMPARE(settings->getComUri(), QString("tcp://admin@192.168.1.10:6000?type=xjerv04&alias=Home&serial=0x5400007b"));
    QCOMPARE(rawText(), before);

    settings->setComUri("tcp://admin:s3cret@192.168.1.10:6000?serial=0x5400007b");
    QCOMPARE(settings->getComUri(), QString("tcp://admin@192.168.1.10:6000?serial=0x5400007b"));
    QCOMPARE(rawValue("communication/URI").toString(), QString("tcp://admin@192.168.1.10:6000?serial=0x5400007b"));
    QVERIFY(!rawText().contains("s3cret"));

    // Text the URL parser refuses still loses its password.
    settings->setComUri("tcp://admin:s3cret@host:port/");
    QVERIFY(!rawText().contains("s3cret"));
    QCOMPARE(settings->getComUri(), QString("tcp://admin@host:port/"));
    settings->setComUri("tcp://admin:s3@c@ret@host:port/");
    QVERIFY(!rawText().contains("s3"));
    QCOMPARE(settings->getComUri(), QString("tcp://admin@host:port/"));
}

void TstQIniSettings::comUriKeepsAtSignsOutsideUserInfo_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("stored");

    // The parser refuses these (the port is no number): the fallback strips.
    QTest::newRow("@ in the path") << "tcp://host:port/box@home" << "tcp://host:port/box@home";
    QTest::newRow("@ in the query") << "tcp://host:port?mail=a@b.c" << "tcp://host:port?mail=a@b.c";
    QTest::newRow("@ in the fragment") << "tcp://host:port#a@b" << "tcp://host:port#a@b";
    QTest::newRow("password, then @ in path and query")
        << "tcp://admin:s3cret@host:port/box@home?mail=a@b.c" << "tcp://admin@host:port/box@home?mail=a@b.c";
    QTest::newRow("user without password") << "tcp://admin@host:port/a@b" << "tcp://admin@host:port/a@b";
    // Addresses the parser accepts lose only their password too.
    QTest::newRow("valid, @ in the path") << "tcp://10.0.0.1:6000/box@home" << "tcp://10.0.0.1:6000/box@home";
    QTest::newRow("valid, password and @ in the query")
        << "tcp://admin:s3cret@10.0.0.1:6000?mail=a@b.c" << "tcp://admin@10.0.0.1:6000?mail=a@b.c";
}

void TstQIniSettings::comUriKeepsAtSignsOutsideUserInfo()
{
    QFETCH(QString, uri);
    QFETCH(QString, stored);

    auto settings = makeSettings();
    settings->setComUri(uri);
    QCOMPARE(settings->getComUri(), stored);
    QVERIFY(!rawText().contains("s3cret"));
}

void TstQIniSettings::addCustomComPortRejects_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("empty") << "";
    QTest::newRow("bad port") << "tcp://host:port";
    QTest::newRow("open bracket") << "tcp://[::1";
}

void TstQIniSettings::addCustomComPortRejects()
{
    QFETCH(QString, url);
    auto settings = makeSettings();
    QVERIFY(settings->addCustomComPort("tcp://10.0.0.1:6000"));
    QVERIFY(!settings->addCustomComPort(url));
    QCOMPARE(rawValue("communication/customCom").toStringList(), QStringList({"tcp://10.0.0.1:6000"}));
}

void TstQIniSettings::addCustomComPortMovesToHead()
{
    auto settings = makeSettings();
    QVERIFY(settings->addCustomComPort("tcp://10.0.0.1:6000"));
    QVERIFY(settings->addCustomComPort("tcp://10.0.0.2:6000"));
    QVERIFY(settings->addCustomComPort("tcp://10.0.0.1:6000"));
    QCOMPARE(rawValue("communication/customCom").toStringList(),
             QStringList({"tcp://10.0.0.1:6000", "tcp://10.0.0.2:6000"}));
}

void TstQIniSettings::customPortsNeverStorePasswords()
{
    auto settings = makeSettings();
    QVERIFY(settings->addCustomComPort("tcp://installer:Pa55word@10.0.0.1:6000?type=xjerv04&alias=Shop"));
    // The same port typed again with another password is the same entry.
    QVERIFY(settings->addCustomComPort("tcp://installer:Other@10.0.0.1:6000?type=xjerv04&alias=Shop"));

    const QByteArray text = rawText();
    QVERIFY(!text.contains("Pa55word"));
    QVERIFY(!text.contains("Other"));
    QVERIFY(text.contains("installer@10.0.0.1:6000"));

    const QList<MyZvComDevice> devices = settings->getCustomComPortList();
    QCOMPARE(devices.size(), 1);
    const QUrl url = devices.first().getUrl(false);
    QCOMPARE(url.userName(), QString("installer"));
    QCOMPARE(url.password(), QString());
    QCOMPARE(url.host(), QString("10.0.0.1"));
    QCOMPARE(url.port(), 6000);
    QCOMPARE(devices.first().getAlias(), QString("Shop"));

    MyZvComDevice device;
    device.setUrl(QUrl("tcp://installer:Pa55word@10.0.0.9:6000"), MyZvComDevice::TargetLan, false);
    settings->setCustomComPortList({device});
    QVERIFY(!rawText().contains("Pa55word"));
    QVERIFY(rawText().contains("installer@10.0.0.9:6000"));
}

void TstQIniSettings::customPortListReadsDevices()
{
    auto settings = makeSettings();
    setRawValue("communication/customCom", QStringList({
        "tcp://10.0.0.1:6000?type=xjerv04&alias=Home&serial=0x5400007b",
        "tcp://10.0.0.2:6000",
        "usb://ttyUSB0?type=xjerv04",
        "serial://ttyS0",
    }));
    const QList<MyZvComDevice> devices = settings->getCustomComPortList();
    QCOMPARE(devices.size(), 4);

    QCOMPARE(devices[0].getModType(), MyZvComDevice::MODXJERV04);
    QCOMPARE(devices[0].getAlias(), QString("Home"));
    QCOMPARE(devices[0].getSerial(), 0x5400007bu);
    QCOMPARE(devices[0].getUrl(false).toString(), QString("tcp://10.0.0.1:6000"));
    QVERIFY(devices[0].getBookmarked());

    QCOMPARE(devices[1].getModType(), MyZvComDevice::MODUNKNOWN);
    QCOMPARE(devices[1].getSerial(), 0u);
    QVERIFY(devices[1].getBookmarked());

    QCOMPARE(int(devices[2].getModType()), 0);
    QCOMPARE(int(devices[3].getModType()), 0);
}

void TstQIniSettings::setCustomComPortList()
{
    auto settings = makeSettings();
    MyZvComDevice first;
    first.setUrl(QUrl("tcp://10.0.0.1:6000"), MyZvComDevice::TargetLan, false);
    first.setUrl(QUrl("tcp://far.example.org:16000"), MyZvComDevice::TargetWan, false);
    first.setCurrentTargetUrl(MyZvComDevice::TargetWan);
    first.setModType(MyZvComDevice::MODXJERV05);
    first.setAlias("Home");
    first.setSerial(0x6700002a);
    MyZvComDevice second;
    second.setUrl(QUrl("tcp://10.0.0.2:6000"), MyZvComDevice::TargetLan, false);

    settings->setCustomComPortList({first, second});
    QCOMPARE(rawValue("communication/customCom").toStringList(), QStringList({
        "tcp://far.example.org:16000?type=xjerv05&alias=Home&serial=0x6700002a",
        "tcp://10.0.0.2:6000?type=unknown&alias=&serial=0x00000000",
    }));

    const QList<MyZvComDevice> devices = settings->getCustomComPortList();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices[0].getModType(), MyZvComDevice::MODXJERV05);
    QCOMPARE(devices[0].getSerial(), 0x6700002au);
    QCOMPARE(devices[0].getUrl(false).host(), QString("far.example.org"));

    settings->setCustomComPortList({});
    QVERIFY(!QSettings(iniPath(), QSettings::IniFormat).contains("communication/customCom"));
}

void TstQIniSettings::unwritableFile()
{
    // A folder where the file should be: it can be neither read nor written.
    QVERIFY(QDir().mkpath(iniPath()));
    const QByteArray notWritable = (iniPath() + " settings.isWritable() == false").toUtf8();

    QTest::ignoreMessage(QtDebugMsg, "ini 0 AccessError");
    auto settings = makeSettings();
    QCOMPARE(settings->getDisplaySerial(), true);
    QCOMPARE(settings->getTimeZone(), -4);

    QTest::ignoreMessage(QtDebugMsg, notWritable.constData());
    QVERIFY(!settings->addCustomComPort("tcp://10.0.0.1:6000"));

    QTest::ignoreMessage(QtDebugMsg, notWritable.constData());
    settings->saveSettings();

    QTest::ignoreMessage(QtDebugMsg, notWritable.constData());
    settings->addRecentObxFile(touch("a.obx"));
    QCOMPARE(settings->getRecentObxList(), QStringList());

    QTest::ignoreMessage(QtDebugMsg, "ini 1 AccessError");
    QCOMPARE(settings->getDontShow(QIniSettings::GplShown), false);

    QTest::ignoreMessage(QtDebugMsg, notWritable.constData());
    settings.reset();
}

void TstQIniSettings::dontShow_data()
{
    QTest::addColumn<QIniSettings::DialogType>("dialog");
    QTest::addColumn<QString>("key");
    QTest::newRow("welcome") << QIniSettings::DialogWelcome << "dontshow/DialogWelcome";
    QTest::newRow("pc active") << QIniSettings::DialogPcActive << "dontshow/DialogPcActive";
    QTest::newRow("about") << QIniSettings::GplShown << "dontshow/GplShown";
}

void TstQIniSettings::dontShow()
{
    QFETCH(QIniSettings::DialogType, dialog);
    QFETCH(QString, key);
    auto settings = makeSettings();
    QCOMPARE(settings->getDontShow(dialog), false);
    settings->setDontShow(dialog, true);
    QCOMPARE(rawValue(key).toString(), QString("true"));
    QCOMPARE(settings->getDontShow(dialog), true);
    // Written by hand meanwhile: the getter reads the file, not a cache.
    setRawValue(key, false);
    QCOMPARE(settings->getDontShow(dialog), false);
}

void TstQIniSettings::checkNewVersion()
{
    auto settings = makeSettings();
    QCOMPARE(settings->getCheckNewVersion(), false);
    settings->setCheckNewVersion(true);
    QCOMPARE(rawValue("communication/checkupdate").toString(), QString("true"));
    QCOMPARE(settings->getCheckNewVersion(), true);
    setRawValue("communication/checkupdate", false);
    QCOMPARE(settings->getCheckNewVersion(), false);
}

void TstQIniSettings::seededFoldersCopyProgramContent()
{
    TestFiles::write(programPath(), "Img/xolm0x/default/bg.png", "png");
    TestFiles::write(programPath(), "Img/module.png", "module");
    TestFiles::write(programPath(), "Ir database/tv/brand.ir", "ir");

    QTest::ignoreMessage(QtDebugMsg, qPrintable("copy " + programPath() + "/Img into " + documentsPath() + "/Img"));
    QTest::ignoreMessage(QtDebugMsg,
                         qPrintable("copy " + programPath() + "/Ir database into " + documentsPath() + "/Ir_database"));
    QTest::ignoreMessage(QtDebugMsg, qPrintable("default config file not found: " + iniPath()));
    auto settings = std::make_unique<QIniSettings>();

    QCOMPARE(TestFiles::read(documentsPath() + "/Img/module.png"), QByteArray("module"));
    QCOMPARE(TestFiles::read(documentsPath() + "/Img/xolm0x/default/bg.png"), QByteArray("png"));
    QCOMPARE(TestFiles::read(documentsPath() + "/Ir_database/tv/brand.ir"), QByteArray("ir"));
    QCOMPARE(QIniSettings::getModuleImagePath(), documentsPath() + "/Img");
    QCOMPARE(QIniSettings::getIrDbPath(), documentsPath() + "/Ir_database");
}

void TstQIniSettings::seededFolderAlreadyPresentIsKept()
{
    TestFiles::write(documentsPath(), "Img/mine.png", "mine");
    TestFiles::write(programPath(), "Img/module.png", "module");
    QCOMPARE(QIniSettings::getModuleImagePath(), documentsPath() + "/Img");
    QVERIFY(!QFileInfo::exists(documentsPath() + "/Img/module.png"));
    QCOMPARE(TestFiles::read(documentsPath() + "/Img/mine.png"), QByteArray("mine"));
}

void TstQIniSettings::getObxPath_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<QString>("folder");
    QTest::newRow("21.12.0") << QVersionNumber(21, 12, 0) << "V21";
    QTest::newRow("major only") << QVersionNumber(3) << "V3";
    QTest::newRow("no number") << QVersionNumber() << "V0";
}

void TstQIniSettings::getObxPath()
{
    QFETCH(QVersionNumber, version);
    QFETCH(QString, folder);
    bool exists = false;
    QCOMPARE(QIniSettings::getObxPath(version, exists), documentsPath() + "/" + folder);
    QVERIFY(exists);
    QVERIFY(QFileInfo(documentsPath() + "/" + folder).isDir());
}

void TstQIniSettings::getVncIni()
{
    QCOMPARE(QIniSettings::getVncIni(), QString());
    QDir().mkpath(programPath() + "/vnc/vnc.ini");
    QCOMPARE(QIniSettings::getVncIni(), QString());
    QDir().rmdir(programPath() + "/vnc/vnc.ini");
    const QString path = TestFiles::write(programPath(), "vnc/vnc.ini", "[vnc]");
    QCOMPARE(QIniSettings::getVncIni(), programPath() + "/vnc/vnc.ini");
    QCOMPARE(QIniSettings::getVncIni(), path);
}

void TstQIniSettings::getTolmImagePath()
{
    const QString path = programPath() + "/Img/xolm0x/default";
    QTest::ignoreMessage(QtDebugMsg, qPrintable(path + " was created"));
    QTest::ignoreMessage(QtDebugMsg, qPrintable("directory doesn't exists " + path));
    QCOMPARE(QIniSettings::getTolmImagePath(), QString());
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(QIniSettings::getTolmImagePath(), path);
}

void TstQIniSettings::otherFolders()
{
    bool exists = false;
    QCOMPARE(QIniSettings::getTmpPath(exists), documentsPath() + "/tmp");
    QVERIFY(exists);
    QVERIFY(QFileInfo(documentsPath() + "/tmp").isDir());

    QCOMPARE(QIniSettings::getUserImagesPath(), documentsPath() + "/Lib/Images/");
    QVERIFY(QFileInfo(documentsPath() + "/Lib/Images").isDir());

    QCOMPARE(QIniSettings::getTranslationsPath(), programPath() + "/translations");
    QVERIFY(QFileInfo(programPath() + "/translations").isDir());

    QCOMPARE(QIniSettings::getSystemImagesPath(), programPath() + "/Img/");
    QCOMPARE(QIniSettings::getDocsPath(), programPath() + "/docs");
    QVERIFY(!QFileInfo::exists(programPath() + "/Img"));
    QVERIFY(!QFileInfo::exists(programPath() + "/docs"));

    QCOMPARE(QIniSettings::getImagesDatabasePath(), m_root->path() + "/config/obxDbImages.db3");
    QVERIFY(!QFileInfo::exists(m_root->path() + "/config"));
}

void TstQIniSettings::documentsFolderCannotBeCreated()
{
    TestFiles::write(m_root->path(), "docs/Zorvanis2", "a file in the way");
    const QString log = documentsPath() + "/Log";
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Unable to create " + log));
    bool exists = true;
    QCOMPARE(QIniSettings::getLogPath(exists), log);
    QVERIFY(!exists);

    QTest::ignoreMessage(QtDebugMsg, qPrintable("Unable to create " + documentsPath()));
    QCOMPARE(QIniSettings::getDocumentsPath(exists), documentsPath());
    QVERIFY(!exists);
}

void TstQIniSettings::programFolderCannotBeCreated()
{
    TestFiles::write(programPath(), "firmware", "a file in the way");
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Error with path: " + programPath() + "/firmware"));
    QCOMPARE(QIniSettings::getFirmwarePath(), programPath() + "/firmware");
}

AMBERVAULT_TEST_GUILESS(TstQIniSettings)
#include "tst_qinisettings.moc"
