/*
 * Checks the record kept of a module's version and update status, with and without a module behind
 * it. Records are built empty or from a module on the stack, then read back through their getters.
 * The time of a status follows MyDateTime, whose clock the tests fix so that times compare
 * exactly. That clock is shared between tests and is released after each one.
 */
#include "core/firmware/mymoduleinfomodel.h"
#include "core/foundation/mydatetime.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "support/testmain.h"

#include <QtTest>

class TestMyModuleInfoModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, even a failed one; without it a fixed time would
    // leak into the next test.
    void cleanup() { MyDateTime::clearFixed(); }

    void defaultRecordHasNoModule()
    {
        const MyModuleInfoModel record;
        QVERIFY(!record.getModule());
        QCOMPARE(record.getLastStatusStep(), MyFlasherEnums::ModuleStateRunning);
        QCOMPARE(record.getUpgradedVersionState(), MyFlasherEnums::VersionStateWaiting);
        QCOMPARE(record.getLastError(), MyTreatComPc::ComSuccess);
        QVERIFY(record.getCurrentVersion().isNull());
        QVERIFY(record.getLastIsRunning().isNull());
    }

    void recordedVersionByPath()
    {
        MyXolm05Module screen(0x55000031, QVersionNumber(3), QVersionNumber(1, 2, 3));
        QJalen02Module bus(0x29000011, QVersionNumber(4, 1));
        QCOMPARE(MyModuleInfoModel(&screen).getCurrentVersion(), screen.getOsVersion());
        QCOMPARE(MyModuleInfoModel(&bus).getCurrentVersion(), QVersionNumber(4, 1));
        QCOMPARE(MyModuleInfoModel(&bus).getModule(), &bus);
    }

    void networkModuleStatus()
    {
        MyXolm05Module screen(0x55000031, QVersionNumber(3), QVersionNumber(1, 2, 3));
        QVERIFY(MyModuleInfoModel(&screen).getLastUpdateString().isNull());
        const QDateTime at = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
        MyDateTime::setFixed(at);
        // The length 15 takes in the NUL and "junk" (10 + 1 + 4 bytes), which a plain C string
        // would drop. The record must end the text at the NUL.
        screen.setUpdateStatus(QByteArray("Installing\0junk", 15));
        const MyModuleInfoModel record(&screen);
        QCOMPARE(record.getLastUpdateString(), QString("Installing"));
        QCOMPARE(record.getLastUpdateTime().toMSecsSinceEpoch(), at.toMSecsSinceEpoch());
    }

    void sameTextKeepsItsTime()
    {
        MyModuleInfoModel record;
        const QDateTime first = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
        MyDateTime::setFixed(first);
        record.setLastStatusString("Uncompressing");
        // The clock moves on 30 seconds, yet an equal text keeps 10:00:00. The later text differs
        // only in the case of its first letter, counts as new and takes 10:00:30.
        MyDateTime::setFixed(first.addSecs(30));
        record.setLastStatusString("Uncompressing");
        QCOMPARE(record.getLastUpdateTime(), first);
        record.setLastStatusString("uncompressing");
        QCOMPARE(record.getLastUpdateTime(), first.addSecs(30));
        // Copies are independent values.
        MyModuleInfoModel copy = record;
        copy.setLastStatusString("other");
        QCOMPARE(record.getLastUpdateString(), QString("uncompressing"));
    }
};

AMBERVAULT_TEST_GUILESS(TestMyModuleInfoModel)
#include "tst_mymoduleinfomodel.moc"
