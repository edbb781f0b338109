#include "core/project/myobxconversioninfo.h"
#include "support/testmain.h"

#include <QtTest>

class TestMyObxConversionInfo : public QObject
{
    Q_OBJECT

private slots:
    void codesAndLevels();
    void addErrorStoresEntry();
    void queries_data();
    void queries();
};

void TestMyObxConversionInfo::codesAndLevels()
{
    // Stored as bytes by the callers: the numbers are part of the report.
    QCOMPARE(sizeof(myObxConversionInfo::ConversionError), size_t(1));
    QCOMPARE(sizeof(myObxConversionInfo::EventLevel), size_t(1));
    QCOMPARE(int(myObxConversionInfo::ErrLink), 1);
    QCOMPARE(int(myObxConversionInfo::ErrModule), 2);
    QCOMPARE(int(myObxConversionInfo::ErrAmbiance), 3);
    QCOMPARE(int(myObxConversionInfo::ErrFileVersion), 4);
    QCOMPARE(int(myObxConversionInfo::ErrMasterReplaced), 5);
    QCOMPARE(int(myObxConversionInfo::ErrNewerSoftware), 6);
    QCOMPARE(int(myObxConversionInfo::ErrTables), 7);
    QCOMPARE(int(myObxConversionInfo::ErrDefaultChanged), 8);
    QCOMPARE(int(myObxConversionInfo::ErrTempProfile), 9);
    QCOMPARE(int(myObxConversionInfo::ErrParameters), 10);
    QCOMPARE(int(myObxConversionInfo::ErrCloud), 11);
    QCOMPARE(int(myObxConversionInfo::ErrLuaConstants), 12);
    QCOMPARE(int(myObxConversionInfo::ErrGateway), 13);
    QCOMPARE(int(myObxConversionInfo::ErrDns), 14);
    QCOMPARE(int(myObxConversionInfo::ErrParentModule), 15);
    QCOMPARE(int(myObxConversionInfo::ErrModbusRegister), 16);
    QCOMPARE(int(myObxConversionInfo::ErrZoneRegulMode), 17);
    QCOMPARE(int(myObxConversionInfo::ErrMemoDmx), 18);
    QCOMPARE(int(myObxConversionInfo::LevelInfo), 1);
    QCOMPARE(int(myObxConversionInfo::LevelWarning), 2);
    QCOMPARE(int(myObxConversionInfo::LevelError), 3);
}

void TestMyObxConversionInfo::addErrorStoresEntry()
{
    myObxConversionInfo info;
    info.addError(myObxConversionInfo::ErrGateway, myObxConversionInfo::LevelWarning, "No gateway",
                  QByteArray("\x01\x02", 2), 0x5400000100000000UL, true);
    info.addError(myObxConversionInfo::ErrTables, myObxConversionInfo::LevelError, "Tables", QByteArray(), 0, false);

    QCOMPARE(info.getErrors().size(), 2);
    const myObxConversionInfo::ErrorItem& first = info.getErrors().at(0);
    QCOMPARE(first.code, myObxConversionInfo::ErrGateway);
    QCOMPARE(first.level, myObxConversionInfo::LevelWarning);
    QCOMPARE(first.description, QString("No gateway"));
    QCOMPARE(first.data, QByteArray("\x01\x02", 2));
    QCOMPARE(first.object, Q_UINT64_C(0x5400000100000000));
    QCOMPARE(first.flag1, false); // the last argument is not stored
    QCOMPARE(first.flag2, false);
    QCOMPARE(info.getErrors().at(1).code, myObxConversionInfo::ErrTables);

    const myObxConversionInfo copy = info; // a plain value
    info.clearInfo();
    QCOMPARE(copy.getNumberofInfo(), 2);
}

void TestMyObxConversionInfo::queries_data()
{
    using Info = myObxConversionInfo;
    QTest::addColumn<QList<int>>("codes");       // one entry per code, described "A", "B", ...
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<bool>("clearFirst");        // clearInfo() after adding
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("hasError");
    QTest::addColumn<bool>("containsTables");    // containsError(ErrTables)
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("first");          // getInfoDescription(0)

    QTest::newRow("empty") << QList<int>{} << QList<int>{} << false << 0 << false << false << "" << "";
    QTest::newRow("A and B in order") << QList<int>{Info::ErrLink, Info::ErrModule}
                                      << QList<int>{Info::LevelWarning, Info::LevelError} << false << 2 << true
                                      << false << "* A\n* B\n" << "A";
    QTest::newRow("info level alone is an error") << QList<int>{Info::ErrParentModule} << QList<int>{Info::LevelInfo}
                                                  << false << 1 << true << false << "* A\n" << "A";
    QTest::newRow("tables reported") << QList<int>{Info::ErrCloud, Info::ErrTables}
                                     << QList<int>{Info::LevelWarning, Info::LevelError} << false << 2 << true << true
                                     << "* A\n* B\n" << "A";
    QTest::newRow("tables cleared") << QList<int>{Info::ErrTables} << QList<int>{Info::LevelError} << true << 0
                                    << false << false << "" << "";
}

void TestMyObxConversionInfo::queries()
{
    QFETCH(QList<int>, codes);
    QFETCH(QList<int>, levels);
    QFETCH(bool, clearFirst);
    QFETCH(int, count);
    QFETCH(bool, hasError);
    QFETCH(bool, containsTables);
    QFETCH(QString, all);
    QFETCH(QString, first);

    myObxConversionInfo info;
    for (int i = 0; i < codes.size(); ++i) {
        info.addError(myObxConversionInfo::ConversionError(codes.at(i)), myObxConversionInfo::EventLevel(levels.at(i)),
                      QString(QChar('A' + i)), QByteArray(), 0, false);
    }
    if (clearFirst)
        info.clearInfo();

    QCOMPARE(info.getNumberofInfo(), count);
    QCOMPARE(info.hasError(), hasError);
    QCOMPARE(info.containsError(myObxConversionInfo::ErrTables), containsTables);
    QCOMPARE(info.getAllInfo(), all);
    QCOMPARE(info.getInfoDescription(0), first);
    QCOMPARE(info.getInfoDescription(-1), QString());
    QCOMPARE(info.getInfoDescription(count), QString());
}

AMBERVAULT_TEST_APPLESS(TestMyObxConversionInfo)
#include "tst_myobxconversioninfo.moc"
