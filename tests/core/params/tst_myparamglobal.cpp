#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mydatetime.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/params/myparamglobal.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Every field a stored version may carry, written by hand in each version's
// layout: the fixtures of the reader and the expected bytes of the writer.
struct GlobalFieldsTstGlobal {
    quint32 city = 0;
    bool rightToLeft = false;
    bool fairshow = false;
    bool dstAuto = true;
    double step = 0.5;
    double heat = 12.0;
    double cool = 30.0;
    double frost = 5.0;
    QByteArray legacyZone;
    MyNtpInfo ntp;
    qint16 codePage = 1252;
    qint32 language = 31;
    MyDynDnsItem dynDns;
    QByteArray uid;
    qint8 cloud = -1;
    QByteArray originalUid;
    QList<QPair<quint8, qint32>> modulePairs;
    qint8 multiMaster = 0;
    qint32 lastSerial = 0;
};

QByteArray writeGlobalTstGlobal(qint32 version, const GlobalFieldsTstGlobal& f)
{
    return TestStreams::written([&](QDataStream& out) {
        out << version;
        if (version < 5)
            out << quint8(f.city);
        else
            out << qint32(f.city);
        out << qint8(f.rightToLeft) << qint8(f.fairshow) << qint8(f.dstAuto) << f.step << f.heat << f.cool
            << f.frost;
        if (version < 3) {
            out << f.legacyZone << QStringLiteral("old 1") << QStringLiteral("old 2") << QStringLiteral("old 3")
                << f.codePage;
            if (version == 2)
                out << f.language;
            return;
        }
        out << f.ntp;
        if (version == 3) {
            out << QStringLiteral("old 1") << QStringLiteral("old 2") << QStringLiteral("old 3") << f.codePage
                << f.language;
            return;
        }
        out << f.codePage << f.language << f.dynDns;
        if (version >= 6)
            out << f.uid;
        if (version >= 7)
            out << f.cloud;
        if (version >= 8)
            out << f.originalUid;
        if (version >= 9) {
            out << qint32(f.modulePairs.size());
            for (const auto& pair : f.modulePairs)
                out << pair.first << pair.second;
        }
        if (version >= 10)
            out << f.multiMaster;
        if (version >= 11)
            out << f.lastSerial;
    });
}

// The fields of a record after clear(), as the writer puts them.
GlobalFieldsTstGlobal clearedFieldsTstGlobal()
{
    GlobalFieldsTstGlobal fields;
    fields.ntp.clear();
    fields.dynDns.clear();
    return fields;
}

// What the fixtures hold, away from every cleared value.
GlobalFieldsTstGlobal storedFieldsTstGlobal(qint32 version)
{
    GlobalFieldsTstGlobal f;
    f.city = version < 5 ? 200 : 70000;
    f.rightToLeft = true;
    f.fairshow = true;
    f.dstAuto = false;
    // Values a float holds exactly, so narrowing loses nothing.
    f.step = 0.25;
    f.heat = 14.5;
    f.cool = 27.0;
    f.frost = 6.5;
    f.legacyZone = "Europe/Paris";
    f.ntp.setEnabled(false);
    f.ntp.setSynchronized(true);
    f.ntp.setServerList({QStringLiteral("a.example"), QStringLiteral("b.example")});
    f.ntp.setDateTime(QDateTime(QDate(2023, 6, 7), QTime(8, 9, 10), QTimeZone("Europe/Paris")));
    f.ntp.setTimeZone("Europe/Paris");
    f.codePage = 1250;
    f.language = 42;
    f.dynDns.setEnabled(true);
    f.dynDns.setService(MyDynDnsItem::ServiceNoIp);
    f.dynDns.setUserName(QStringLiteral("user"));
    f.dynDns.setPassword(QStringLiteral("pw"));
    f.dynDns.setAlias(QStringLiteral("home"));
    f.dynDns.setModuleAbsAdr(0x54000001);
    f.uid = "{0b5d3b6e-1111-5222-8333-444455556666}";
    f.cloud = 1;
    f.originalUid = "{0b5d3b6e-aaaa-5bbb-8ccc-ddddeeeeffff}";
    f.modulePairs = {{quint8(84), 7}};
    f.multiMaster = 1;
    f.lastSerial = 77;
    return f;
}

// A stored version applied over a cleared record: what the writer then gives.
GlobalFieldsTstGlobal expectedFieldsTstGlobal(qint32 version)
{
    const GlobalFieldsTstGlobal stored = storedFieldsTstGlobal(version);
    GlobalFieldsTstGlobal e = clearedFieldsTstGlobal();
    e.city = stored.city;
    e.rightToLeft = stored.rightToLeft;
    e.fairshow = stored.fairshow;
    e.dstAuto = stored.dstAuto;
    e.step = stored.step;
    e.heat = stored.heat;
    e.cool = stored.cool;
    e.frost = stored.frost;
    if (version < 3) {
        e.ntp.setTimeZone(stored.legacyZone);
    } else {
        e.ntp = stored.ntp;
    }
    e.codePage = stored.codePage;
    if (version >= 2)
        e.language = stored.language;
    if (version >= 4)
        e.dynDns = stored.dynDns;
    if (version >= 6)
        e.uid = e.originalUid = stored.uid;
    if (version >= 7)
        e.cloud = stored.cloud;
    if (version >= 8)
        e.originalUid = stored.originalUid;
    if (version >= 10)
        e.multiMaster = stored.multiMaster;
    if (version >= 11)
        e.lastSerial = stored.lastSerial;
    return e;
}

MyParamGlobal clearedGlobalTstGlobal()
{
    MyParamGlobal param;
    param.clear();
    return param;
}

// A link drawing its identity from the installation-wide parameters.
class SerialLinkTstGlobal : public QBaseLink
{
public:
    explicit SerialLinkTstGlobal(MyParamGlobal& global)
        : QBaseLink(nullptr, global)
    {
    }

    QBaseLink* duplicateLink(QBaseIo*) const override { return nullptr; }
    QBaseLink* duplicateLink(QHorlObj*) const override { return nullptr; }
    QBaseLink* duplicateLink(QPeriodicObj*) const override { return nullptr; }
};

// The log lines a read leaves, in order.
QStringList *loggedTstGlobal = nullptr;

void collectLogTstGlobal(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (loggedTstGlobal)
        loggedTstGlobal->append(message);
}

// A default record read from the bytes as operator>> reads it, or by
// fromStream: the record, the stream's status and position, and the log.
struct ReadTstGlobal
{
    MyParamGlobal param;
    int status = QDataStream::Ok;
    qint64 position = 0;
    QStringList log;
};

ReadTstGlobal readDefaultTstGlobal(const QByteArray& bytes, bool fromStream)
{
    QStringList log;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    loggedTstGlobal = &log;
    const QtMessageHandler previous = qInstallMessageHandler(collectLogTstGlobal);
    MyParamGlobal param = fromStream ? MyParamGlobal::fromStream(in) : MyParamGlobal();
    if (!fromStream)
        in >> param;
    qInstallMessageHandler(previous);
    loggedTstGlobal = nullptr;
    return ReadTstGlobal {param, int(in.status()), in.device()->pos(), log};
}

} // namespace

class TestMyParamGlobal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void cleanupTestCase();
    void constructionAgainstClear();
    void createUuidForm();
    void codePageMapping_data();
    void codePageMapping();
    void languageMapping_data();
    void languageMapping();
    void localeOutsideTheTable_data();
    void localeOutsideTheTable();
    void setDoubleToInt_data();
    void setDoubleToInt();
    void bytePairSetters();
    void timeZoneMapping_data();
    void timeZoneMapping();
    void comparison_data();
    void comparison();
    void assignmentKeepsDebugModeAndRaisesCounter();
    void pointerForms();
    void uniqueSerials();
    void linkTakesTheNextUniqueSerial();
    void readsEveryVersion_data();
    void readsEveryVersion();
    void languageOutsideTheFrameworkIsNone_data();
    void languageOutsideTheFrameworkIsNone();
    void writesAndReadsBackEqual();
    void failureInsideAVersionChangesNothing_data();
    void failureInsideAVersionChangesNothing();
    void invalidModuleTypeIsReportedAndReadOn_data();
    void invalidModuleTypeIsReportedAndReadOn();
    void unknownVersionChangesNothing_data();
    void unknownVersionChangesNothing();
    void variantMadeBeforeRegistrationStillStreams();
    void fromStreamAsDefaultRead_data();
    void fromStreamAsDefaultRead();
};

// Each case expects its own lines, whatever ran just before it.
void TestMyParamGlobal::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMyParamGlobal::initTestCase()
{
    MyDateTime::setFixed(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
}

void TestMyParamGlobal::cleanupTestCase()
{
    MyDateTime::clearFixed();
}

void TestMyParamGlobal::constructionAgainstClear()
{
    MyParamGlobal fresh;
    QCOMPARE(fresh.getUIDArray().size(), 38);
    QCOMPARE(fresh.getOriginalUIDArray(), fresh.getUIDArray());
    QCOMPARE(fresh.getNtpInfo().getTimeZone(), QTimeZone::systemTimeZoneId());
    QCOMPARE(fresh.getCloudAllowed(), qint8(-1));
    QCOMPARE(fresh.getCharsetRaw(), quint16(1252));
    QCOMPARE(int(fresh.getLanguage()), 31);
    QCOMPARE(fresh.getDstAuto(), true);
    QCOMPARE(fresh.getDefautIncStep(), 0.5);
    QCOMPARE(fresh.getTempAbsenceHeat(), 12.0);
    QCOMPARE(fresh.getTempAbsenceCool(), 30.0);
    QCOMPARE(fresh.getTempFrost(), 5.0);
    QCOMPARE(fresh.getLastUniqueSerial(), quint32(0));
    QCOMPARE(fresh.getDynDnsItem(), MyDynDnsItem());
    QVERIFY(QMetaType::type("MyParamGlobal") != QMetaType::UnknownType);

    fresh.setMultiMaster(true);
    fresh.setDebugUiMode(true);
    fresh.getNextUniqueSerial();
    fresh.clear();
    QVERIFY(fresh.getUIDArray().isEmpty());
    QVERIFY(fresh.getOriginalUIDArray().isEmpty());
    QCOMPARE(fresh.getNtpInfo().getTimeZone(), QByteArray("Europe/Brussels"));
    QCOMPARE(fresh.getDefautIncStep(), 0.5);
    QCOMPARE(fresh.getMultiMaster(), false);
    QCOMPARE(fresh.getDebugUiMode(), false);
    QCOMPARE(fresh.getLastUniqueSerial(), quint32(0));
    QCOMPARE(fresh.getCloudAllowed(), qint8(-1));
}

void TestMyParamGlobal::createUuidForm()
{
    const QRegularExpression form(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-5[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\}$"));
    const QByteArray first = MyParamGlobal::createUuid();
    const QByteArray second = MyParamGlobal::createUuid();
    QVERIFY2(form.match(QString::fromLatin1(first)).hasMatch(), first.constData());
    // Same fixed clock, so only the random bits tell them apart.
    QVERIFY(first != second);
    QVERIFY(MyParamGlobal().getUIDArray() != MyParamGlobal().getUIDArray());
}

void TestMyParamGlobal::codePageMapping_data()
{
    QTest::addColumn<quint16>("given");
    QTest::addColumn<quint16>("stored");

    QTest::newRow("0") << quint16(0) << quint16(1252);
    QTest::newRow("1249, just below") << quint16(1249) << quint16(1252);
    for (quint16 page = 1250; page <= 1257; ++page)
        QTest::newRow(qPrintable(QString::number(page))) << page << page;
    QTest::newRow("1258, just above") << quint16(1258) << quint16(1252);
    QTest::newRow("65001") << quint16(65001) << quint16(1252);
}

void TestMyParamGlobal::codePageMapping()
{
    QFETCH(quint16, given);
    QFETCH(quint16, stored);

    MyParamGlobal param;
    param.setCharsetFromRaw(given);
    QCOMPARE(param.getCharsetRaw(), stored);
    QCOMPARE(param.getCharset(), QStringLiteral("Windows-%1").arg(stored));
}

void TestMyParamGlobal::languageMapping_data()
{
    QTest::addColumn<int>("master");
    QTest::addColumn<int>("locale");

    // The fixed table: master number against QLocale::Language.
    const int table[][2] = {{1, 37},  {2, 30},  {3, 58},  {4, 111}, {5, 24},  {6, 91},  {7, 114},
                            {8, 43},  {9, 48},  {10, 27}, {11, 33}, {12, 50}, {13, 109}, {14, 129},
                            {15, 96}, {16, 42}, {17, 108}, {18, 28}, {19, 125}, {20, 73}, {21, 95},
                            {22, 90}, {23, 63}, {24, 74}, {25, 71}, {26, 8}};
    for (const auto& row : table)
        QTest::newRow(qPrintable(QString::number(row[0]))) << row[0] << row[1];
}

void TestMyParamGlobal::languageMapping()
{
    QFETCH(int, master);
    QFETCH(int, locale);

    QCOMPARE(int(MyParamGlobal::zv2LanguageToLocale(MyZvEnum::Zv2Languages(master))), locale);
    QCOMPARE(int(MyParamGlobal::localeToZv2Language(QLocale::Language(locale))), master);
}

void TestMyParamGlobal::localeOutsideTheTable_data()
{
    QTest::addColumn<int>("master");
    QTest::addColumn<int>("localeOfMaster");
    QTest::addColumn<int>("locale");
    QTest::addColumn<int>("masterOfLocale");

    QTest::newRow("master 0, English 31") << 0 << 31 << 31 << 0;
    QTest::newRow("master 27, locale 130") << 27 << 31 << 130 << 0;
    QTest::newRow("master 255, locale 0") << 255 << 31 << 0 << 0;
}

void TestMyParamGlobal::localeOutsideTheTable()
{
    QFETCH(int, master);
    QFETCH(int, localeOfMaster);
    QFETCH(int, locale);
    QFETCH(int, masterOfLocale);

    QCOMPARE(int(MyParamGlobal::zv2LanguageToLocale(MyZvEnum::Zv2Languages(master))), localeOfMaster);
    QCOMPARE(int(MyParamGlobal::localeToZv2Language(QLocale::Language(locale))), masterOfLocale);
}

void TestMyParamGlobal::setDoubleToInt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("tenths");

    QTest::newRow("21.5") << 21.5 << 21 << 5;
    QTest::newRow("12.0") << 12.0 << 12 << 0;
    QTest::newRow("5.3") << 5.3 << 5 << 3;
    QTest::newRow("0.7") << 0.7 << 0 << 7;
    QTest::newRow("30.09 keeps whole tenths") << 30.09 << 30 << 0;
    QTest::newRow("127.9") << 127.9 << 127 << 9;
}

void TestMyParamGlobal::setDoubleToInt()
{
    QFETCH(double, value);
    QFETCH(int, whole);
    QFETCH(int, tenths);

    quint8 wholeOut = 0xAA;
    quint8 tenthsOut = 0xAA;
    MyParamGlobal::setDoubleToInt(value, wholeOut, tenthsOut);
    QCOMPARE(int(wholeOut), whole);
    QCOMPARE(int(tenthsOut), tenths);
}

void TestMyParamGlobal::bytePairSetters()
{
    MyParamGlobal param;
    param.setTempAbsenceHeat(quint8(14), quint8(5));
    param.setTempAbsenceCool(quint8(27), quint8(0));
    // Tenths are not limited to 0 to 9.
    param.setTempFrost(quint8(4), quint8(15));
    QCOMPARE(param.getTempAbsenceHeat(), 14.5);
    QCOMPARE(param.getTempAbsenceCool(), 27.0);
    QCOMPARE(param.getTempFrost(), 5.5);
}

void TestMyParamGlobal::timeZoneMapping_data()
{
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("Europe/Brussels") << QByteArray("Europe/Brussels") << QByteArray("Europe/Brussels") << false;
    QTest::newRow("Asia/Tokyo") << QByteArray("Asia/Tokyo") << QByteArray("Asia/Tokyo") << false;
    QTest::newRow("UTC") << QByteArray("UTC") << QByteArray("UTC") << false;
    // A newer zone database may know it: kept.
    QTest::newRow("zone unknown here") << QByteArray("Mars/Olympus") << QByteArray("Mars/Olympus") << false;
    QTest::newRow("id of another shape") << QByteArray("Mars/../Olympus") << QByteArray("Europe/Brussels") << true;
    QTest::newRow("id with a zero") << QByteArray("UTC\0", 4) << QByteArray("Europe/Brussels") << true;
    QTest::newRow("empty") << QByteArray() << QByteArray("Europe/Brussels") << true;
}

void TestMyParamGlobal::timeZoneMapping()
{
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, stored);
    QFETCH(bool, replaced);

    MyNtpInfo info;
    info.setEnabled(false);
    info.setServerList({QStringLiteral("time.example")});
    info.setTimeZone(given);
    if (replaced)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Invalid TZ ID .* Default to \"Europe/Brussels\"$")));
    MyParamGlobal param;
    param.setNtpInfo(info);
    QCOMPARE(param.getNtpInfo().getTimeZone(), stored);
    QCOMPARE(param.getNtpInfo().getEnabled(), false);
    QCOMPARE(param.getNtpInfo().getServerList(), QList<QString>{QStringLiteral("time.example")});
    QCOMPARE(param.getTimeZone(), QTimeZone(stored));
    QCOMPARE(param.getTimeZone().isValid(), QTimeZone::isTimeZoneIdAvailable(stored));
}

void TestMyParamGlobal::comparison_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("equal");

    // 0 debug UI, 1 multi-master, 2 original UID, 3 counter, 4 heat +0.1,
    // 5 heat +0.2, 6 step +0.2, 7 frost -0.2, 8 cool +0.2, 9 city, 10 cloud,
    // 11 UID, 12 code page, 13 language, 14 NTP, 15 DynDNS, 16 DST, 17 rtl, 18 fairshow
    QTest::newRow("debug UI mode") << 0 << true;
    QTest::newRow("multi-master") << 1 << true;
    QTest::newRow("original UID") << 2 << true;
    QTest::newRow("serial counter") << 3 << true;
    QTest::newRow("temperature +0.1") << 4 << true;
    QTest::newRow("temperature +0.2") << 5 << false;
    QTest::newRow("step +0.2") << 6 << false;
    QTest::newRow("frost -0.2") << 7 << false;
    QTest::newRow("cooling +0.2") << 8 << false;
    QTest::newRow("city") << 9 << false;
    QTest::newRow("cloud") << 10 << false;
    QTest::newRow("UID") << 11 << false;
    QTest::newRow("code page") << 12 << false;
    QTest::newRow("language") << 13 << false;
    QTest::newRow("NTP") << 14 << false;
    QTest::newRow("DynDNS") << 15 << false;
    QTest::newRow("DST") << 16 << false;
    QTest::newRow("right to left") << 17 << false;
    QTest::newRow("fairshow") << 18 << false;
}

void TestMyParamGlobal::comparison()
{
    QFETCH(int, change);
    QFETCH(bool, equal);

    const MyParamGlobal base = clearedGlobalTstGlobal();
    MyParamGlobal other = base;
    MyNtpInfo ntp = other.getNtpInfo();
    MyDynDnsItem dyn = other.getDynDnsItem();
    switch (change) {
    case 0: other.setDebugUiMode(true); break;
    case 1: other.setMultiMaster(true); break;
    case 2: other.setOriginalUIDArray("{other}"); break;
    case 3: other.getNextUniqueSerial(); break;
    case 4: other.setTempAbsenceHeat(12.1); break;
    case 5: other.setTempAbsenceHeat(12.2); break;
    case 6: other.setDefautIncStep(0.7); break;
    case 7: other.setTempFrost(4.8); break;
    case 8: other.setTempAbsenceCool(30.2); break;
    case 9: other.setCityId(3); break;
    case 10: other.setCloudAllowed(1); break;
    case 11: other.setUIDArray("{uid}"); break;
    case 12: other.setCharsetFromRaw(1250); break;
    case 13: other.setLanguage(QLocale::French); break;
    case 14: ntp.setSynchronized(true); other.setNtpInfo(ntp); break;
    case 15: dyn.setAlias(QStringLiteral("x")); other.setDynDnsItem(dyn); break;
    case 16: other.setDstAuto(false); break;
    case 17: other.setRightToLeft(true); break;
    case 18: other.setFairshowMode(true); break;
    }
    QCOMPARE(other == base, equal);
    QCOMPARE(other != base, !equal);
}

void TestMyParamGlobal::assignmentKeepsDebugModeAndRaisesCounter()
{
    MyParamGlobal source = clearedGlobalTstGlobal();
    source.setCityId(12);
    source.setMultiMaster(true);
    source.setOriginalUIDArray("{original}");
    source.setUIDArray("{project}");
    source.setDebugUiMode(true);
    source.reserveUniqueSerial(40);

    MyParamGlobal target;
    target.setDebugUiMode(false);
    target.reserveUniqueSerial(10);
    target = source;
    QVERIFY(target == source);
    QCOMPARE(target.getMultiMaster(), true);
    QCOMPARE(target.getOriginalUIDArray(), QByteArray("{original}"));
    QCOMPARE(target.getDebugUiMode(), false);
    // A loaded record's counter is kept...
    QCOMPARE(target.getLastUniqueSerial(), quint32(40));

    // ...but never lowers the counter of the project it is installed over.
    MyParamGlobal busy;
    busy.reserveUniqueSerial(90);
    busy = source;
    QCOMPARE(busy.getLastUniqueSerial(), quint32(90));
    QCOMPARE(busy.getNextUniqueSerial(), quint32(91));
}

void TestMyParamGlobal::pointerForms()
{
    MyParamGlobal other = clearedGlobalTstGlobal();
    other.setCityId(44);
    other.setUIDArray("{p}");
    TestRecords::checkPointerForms(other);
}

void TestMyParamGlobal::uniqueSerials()
{
    MyParamGlobal param;
    QCOMPARE(param.getNextUniqueSerial(), quint32(1));
    QCOMPARE(param.getNextUniqueSerial(), quint32(2));
    QCOMPARE(param.getLastUniqueSerial(), quint32(2));

    param.reserveUniqueSerial(1);
    QCOMPARE(param.getLastUniqueSerial(), quint32(2));
    param.reserveUniqueSerial(500);
    QCOMPARE(param.getNextUniqueSerial(), quint32(501));

    param.clear();
    QCOMPARE(param.getNextUniqueSerial(), quint32(1));
}

void TestMyParamGlobal::linkTakesTheNextUniqueSerial()
{
    MyParamGlobal global;
    global.reserveUniqueSerial(0x41);
    SerialLinkTstGlobal first(global);
    SerialLinkTstGlobal second(global);
    QCOMPARE(first.getAbsAddr(), (quint32(QBaseIoDefs::TypeLinkObj) << 24) | 0x42u);
    QCOMPARE(second.getAbsAddr(), (quint32(QBaseIoDefs::TypeLinkObj) << 24) | 0x43u);
    QCOMPARE(global.getLastUniqueSerial(), quint32(0x43));
}

void TestMyParamGlobal::readsEveryVersion_data()
{
    QTest::addColumn<int>("version");
    for (int version = 1; version <= 11; ++version)
        QTest::newRow(qPrintable(QStringLiteral("v%1").arg(version))) << version;
}

void TestMyParamGlobal::languageOutsideTheFrameworkIsNone_data()
{
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("French") << qint32(QLocale::French) << int(QLocale::French);
    QTest::newRow("last") << qint32(QLocale::LastLanguage) << int(QLocale::LastLanguage);
    QTest::newRow("beyond the last") << qint32(QLocale::LastLanguage) + 1 << int(QLocale::AnyLanguage);
    QTest::newRow("4111") << qint32(4111) << int(QLocale::AnyLanguage);
    QTest::newRow("negative") << qint32(-5) << int(QLocale::AnyLanguage);
}

void TestMyParamGlobal::languageOutsideTheFrameworkIsNone()
{
    QFETCH(qint32, stored);
    QFETCH(int, expected);
    GlobalFieldsTstGlobal fields = storedFieldsTstGlobal(10);
    fields.language = stored;
    QDataStream::Status status = QDataStream::Ok;
    const MyParamGlobal read =
        TestStreams::readInto(writeGlobalTstGlobal(10, fields), clearedGlobalTstGlobal(), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(int(read.getLanguage()), expected);
    // The stored number is kept, written back, and survives a window setting
    // the language it reads as.
    QCOMPARE(read.getLanguageCode(), stored);
    MyParamGlobal shown = read;
    shown.setLanguage(read.getLanguage());
    QCOMPARE(shown.getLanguageCode(), stored);
    const MyParamGlobal again = TestStreams::readInto(TestStreams::streamed(shown), clearedGlobalTstGlobal(), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(again.getLanguageCode(), stored);
    QVERIFY(again == read);
}

void TestMyParamGlobal::readsEveryVersion()
{
    QFETCH(int, version);

    const QByteArray fixture = writeGlobalTstGlobal(version, storedFieldsTstGlobal(version));
    QDataStream::Status status = QDataStream::Ok;
    const MyParamGlobal read = TestStreams::readInto(fixture, clearedGlobalTstGlobal(), status);
    QCOMPARE(status, QDataStream::Ok);

    const GlobalFieldsTstGlobal expected = expectedFieldsTstGlobal(version);
    QCOMPARE(read.getCityId(), expected.city);
    QCOMPARE(read.getRightToLeft(), expected.rightToLeft);
    QCOMPARE(read.getDstAuto(), expected.dstAuto);
    QCOMPARE(read.getNtpInfo(), expected.ntp);
    QCOMPARE(int(read.getLanguage()), expected.language);
    QCOMPARE(read.getDynDnsItem(), expected.dynDns);
    QCOMPARE(read.getUIDArray(), expected.uid);
    QCOMPARE(read.getOriginalUIDArray(), expected.originalUid);
    QCOMPARE(read.getCloudAllowed(), expected.cloud);
    QCOMPARE(read.getMultiMaster(), expected.multiMaster != 0);
    QCOMPARE(read.getLastUniqueSerial(), quint32(expected.lastSerial));

    // Byte for byte: the writer gives the current version of what was read,
    // and reading that back writes the same bytes again.
    const QByteArray written = TestStreams::streamed(read);
    QCOMPARE(written.toHex(), writeGlobalTstGlobal(11, expected).toHex());
    const MyParamGlobal again = TestStreams::readInto(written, clearedGlobalTstGlobal(), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(TestStreams::streamed(again).toHex(), written.toHex());
}

void TestMyParamGlobal::writesAndReadsBackEqual()
{
    MyParamGlobal param;
    param.setTempAbsenceHeat(12.3);
    param.setDefautIncStep(0.1);
    param.setMultiMaster(true);
    param.setCityId(321);
    param.getNextUniqueSerial();
    param.getNextUniqueSerial();

    QDataStream::Status status = QDataStream::Ok;
    MyParamGlobal target = clearedGlobalTstGlobal();
    target = TestStreams::readInto(TestStreams::streamed(param), target, status);
    QCOMPARE(status, QDataStream::Ok);
    // Narrowed to single precision, still equal within the tolerance.
    QVERIFY(target.getTempAbsenceHeat() != 12.3);
    QVERIFY(target == param);
    QCOMPARE(target.getMultiMaster(), true);
    QCOMPARE(target.getOriginalUIDArray(), param.getOriginalUIDArray());
    QCOMPARE(target.getLastUniqueSerial(), quint32(2));
}

void TestMyParamGlobal::failureInsideAVersionChangesNothing_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("cut");

    QTest::newRow("v1 in the legacy texts") << 1 << 6;
    QTest::newRow("v4 in the DynDNS record") << 4 << 10;
    QTest::newRow("v9 inside the module pair") << 9 << 2;
    QTest::newRow("v9 in the count") << 9 << 7;
    QTest::newRow("v10 at the multi-master flag") << 10 << 1;
    QTest::newRow("v11 in the serial") << 11 << 3;
}

void TestMyParamGlobal::failureInsideAVersionChangesNothing()
{
    QFETCH(int, version);
    QFETCH(int, cut);

    QByteArray fixture = writeGlobalTstGlobal(version, storedFieldsTstGlobal(version));
    fixture.chop(cut);
    const MyParamGlobal before = clearedGlobalTstGlobal();
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unable to deserialize MyParamGlobal v%1").arg(version)));
    QDataStream::Status status = QDataStream::Ok;
    const MyParamGlobal after = TestStreams::readInto(fixture, before, status);
    QCOMPARE(status, QDataStream::ReadPastEnd);
    QCOMPARE(TestStreams::streamed(after).toHex(), TestStreams::streamed(before).toHex());
}

void TestMyParamGlobal::invalidModuleTypeIsReportedAndReadOn_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("v9") << 9;
    QTest::newRow("v10") << 10;
    QTest::newRow("v11") << 11;
}

void TestMyParamGlobal::invalidModuleTypeIsReportedAndReadOn()
{
    QFETCH(int, version);

    QBaseModuleDefs::ModuleType checked = QBaseModuleDefs::NO_MODULE_TYPE;
    QVERIFY(!QBaseModuleDefs::validateModuleType(200, checked));
    GlobalFieldsTstGlobal stored = storedFieldsTstGlobal(version);
    stored.modulePairs = {{quint8(84), 1}, {quint8(200), 2}, {quint8(97), 3}};
    const QByteArray fixture = writeGlobalTstGlobal(version, stored);

    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Unable to validate QBaseModuleDefs::ModuleType in MyParamGlobal v%1")
                                        .arg(version)));
    QDataStream in(fixture);
    in.setVersion(QDataStream::Qt_5_15);
    MyParamGlobal read = clearedGlobalTstGlobal();
    in >> read;
    // The pairs are dropped whatever they hold; the stream stays on the
    // record's end and the fields after the list are applied.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(TestStreams::streamed(read).toHex(), writeGlobalTstGlobal(11, expectedFieldsTstGlobal(version)).toHex());
}

void TestMyParamGlobal::unknownVersionChangesNothing_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("0") << 0;
    QTest::newRow("12") << 12;
    QTest::newRow("-1") << -1;
}

void TestMyParamGlobal::unknownVersionChangesNothing()
{
    QFETCH(int, version);

    QByteArray fixture = writeGlobalTstGlobal(11, storedFieldsTstGlobal(11));
    QDataStream patch(&fixture, QIODevice::ReadWrite);
    patch << qint32(version);
    const MyParamGlobal before = clearedGlobalTstGlobal();
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("!! version of MyParamGlobal not handled %1").arg(version)));
    QDataStream::Status status = QDataStream::Ok;
    const MyParamGlobal after = TestStreams::readInto(fixture, before, status);
    QCOMPARE(status, QDataStream::ReadCorruptData);
    QCOMPARE(TestStreams::streamed(after).toHex(), TestStreams::streamed(before).toHex());
}

void TestMyParamGlobal::variantMadeBeforeRegistrationStillStreams()
{
    MyParamGlobal param = clearedGlobalTstGlobal();
    param.setCityId(9);
    param.setUIDArray("{variant}");
    TestRecords::checkStreamsWhenNameKnownEarly(param, "MyParamGlobal");
}

void TestMyParamGlobal::fromStreamAsDefaultRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("uidRead");

    for (int version = 1; version <= 11; ++version) {
        const QByteArray whole = writeGlobalTstGlobal(version, storedFieldsTstGlobal(version));
        QTest::newRow(qPrintable(QStringLiteral("v%1").arg(version))) << whole << (version >= 6);
        for (int length = 0; length < whole.size(); ++length)
            QTest::newRow(qPrintable(QStringLiteral("v%1 cut at %2").arg(version).arg(length)))
                << whole.left(length) << false;
    }
    GlobalFieldsTstGlobal badModule = storedFieldsTstGlobal(11);
    badModule.modulePairs = {{quint8(84), 1}, {quint8(200), 2}};
    QTest::newRow("unknown module type") << writeGlobalTstGlobal(11, badModule) << true;
    GlobalFieldsTstGlobal emptyUid = storedFieldsTstGlobal(11);
    emptyUid.uid.clear();
    emptyUid.originalUid.clear();
    QTest::newRow("empty UIDs") << writeGlobalTstGlobal(11, emptyUid) << true;
    GlobalFieldsTstGlobal badZone = storedFieldsTstGlobal(5);
    badZone.ntp.setTimeZone("Nowhere/Land");
    QTest::newRow("unknown zone") << writeGlobalTstGlobal(5, badZone) << false;
    for (const qint32 version : {0, 12, -1}) {
        QByteArray unknown = writeGlobalTstGlobal(11, storedFieldsTstGlobal(11));
        QDataStream patch(&unknown, QIODevice::ReadWrite);
        patch << version;
        QTest::newRow(qPrintable(QStringLiteral("version %1").arg(version))) << unknown << false;
    }
    QTest::newRow("trailing bytes") << writeGlobalTstGlobal(11, storedFieldsTstGlobal(11)) + QByteArray(3, 'x')
                                    << true;
}

// fromStream gives what reading into a default record gives, for every
// version, cut and damaged record; only a UID the bytes do not hold is drawn
// afresh either way.
void TestMyParamGlobal::fromStreamAsDefaultRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, uidRead);

    const ReadTstGlobal old = readDefaultTstGlobal(bytes, false);
    const ReadTstGlobal now = readDefaultTstGlobal(bytes, true);
    QCOMPARE(now.status, old.status);
    QCOMPARE(now.position, old.position);
    QCOMPARE(now.log, old.log);

    MyParamGlobal got(now.param);
    if (uidRead) {
        QCOMPARE(got.getUIDArray(), old.param.getUIDArray());
        QCOMPARE(got.getOriginalUIDArray(), old.param.getOriginalUIDArray());
    } else {
        QCOMPARE(got.getUIDArray().size(), 38);
        QVERIFY(got.getUIDArray() != old.param.getUIDArray());
        QCOMPARE(got.getOriginalUIDArray(), got.getUIDArray());
        QCOMPARE(old.param.getOriginalUIDArray(), old.param.getUIDArray());
        got.setUIDArray(old.param.getUIDArray());
        got.setOriginalUIDArray(old.param.getOriginalUIDArray());
    }
    QVERIFY(got == old.param);
    QCOMPARE(got.getNtpInfo(), old.param.getNtpInfo());
    QCOMPARE(got.getMultiMaster(), old.param.getMultiMaster());
    QCOMPARE(got.getLastUniqueSerial(), old.param.getLastUniqueSerial());
    QCOMPARE(got.getDebugUiMode(), old.param.getDebugUiMode());
    QCOMPARE(TestStreams::streamed(got).toHex(), TestStreams::streamed(old.param).toHex());
}

AMBERVAULT_TEST_APPLESS(TestMyParamGlobal)
#include "tst_myparamglobal.moc"
