#include "core/firmware/myfirmwareupdaterules.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/bus/mybato01module.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/qxolm02module.h"
#include "support/testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Rules = MyFirmwareUpdateRules;

class TestMyFirmwareUpdateRules : public QObject
{
    Q_OBJECT

private slots:
    void compareVersion_data()
    {
        QTest::addColumn<QVersionNumber>("a");
        QTest::addColumn<QVersionNumber>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("b newer") << QVersionNumber(1, 2, 3) << QVersionNumber(1, 3) << 1;
        QTest::newRow("b older") << QVersionNumber(2) << QVersionNumber(1, 9, 9) << -1;
        QTest::newRow("missing counts as 0") << QVersionNumber(1, 2) << QVersionNumber(1, 2, 0) << 0;
        QTest::newRow("fourth number ignored") << QVersionNumber({1, 2, 3, 4}) << QVersionNumber({1, 2, 3, 9}) << 0;
        QTest::newRow("empty against 0.0.1") << QVersionNumber() << QVersionNumber(0, 0, 1) << 1;
    }

    void compareVersion()
    {
        QFETCH(QVersionNumber, a);
        QFETCH(QVersionNumber, b);
        QFETCH(int, expected);
        QCOMPARE(Rules::compareVersion(a, b), expected);
        QCOMPARE(Rules::fileIsNewerVersion(a, b), expected > 0);
        QCOMPARE(Rules::fileIsOlderVersion(a, b), expected < 0);
    }

    void mustNotBeUpdated_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVersionNumber>("version");
        QTest::addColumn<bool>("expected");
        QTest::newRow("XOLM02 1.24.9") << 50 << QVersionNumber(1, 24, 9) << true;
        QTest::newRow("XOLM04 1.25 (two numbers, Qt order)") << 55 << QVersionNumber(1, 25) << true;
        QTest::newRow("XOLM02 1.25.0") << 50 << QVersionNumber(1, 25, 0) << false;
        QTest::newRow("XOLM02 0.0.0") << 50 << QVersionNumber(0, 0, 0) << false;
        QTest::newRow("XOLM02 0.0") << 50 << QVersionNumber(0, 0) << false;
        QTest::newRow("XOLM05 1.0.0") << 85 << QVersionNumber(1, 0, 0) << false;
    }

    void mustNotBeUpdated()
    {
        QFETCH(int, type);
        QFETCH(QVersionNumber, version);
        QFETCH(bool, expected);
        QCOMPARE(Rules::moduleMustNotBeUpdated(type, version), expected);
    }

    void typeLists()
    {
        for (int type : {50, 55})
            QVERIFY(Rules::isNotDowngradable(type));
        for (int type : {82, 83, 84, 93, 103})
            QVERIFY(Rules::isNotUpdadable(type) && !Rules::isNotDowngradable(type));
        QVERIFY(!Rules::isNotUpdadable(85) && !Rules::isNotDowngradable(85));
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("osVersion");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("away");
        QTest::addColumn<int>("lastStep");
        QTest::addColumn<bool>("updateAll");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("label");

        const int running = MyFlasherEnums::ModuleStateRunning;
        const int updating = MyFlasherEnums::ModuleStateUpdating;
        QTest::newRow("offline: up to date") << "xolm02" << "1.0.0" << "2.0.0" << false << false << running << false
                                             << int(Rules::OutcomeUpToDate) << false << "1.0.0";
        QTest::newRow("away") << "xolm02" << "1.0.0" << "2.0.0" << true << true << running << false
                              << int(Rules::OutcomeAway) << false << "Away";
        QTest::newRow("XOLM02 1.24.9, newer file: too old") << "xolm02" << "1.24.9" << "2.0.0" << true << false << running
                                                           << false << int(Rules::OutcomeTooOld) << false
                                                           << "Version : 1.24.9";
        QTest::newRow("XOLM02 0.0.0, newer file: needs update") << "xolm02" << "0.0.0" << "2.0.0" << true << false
                                                               << running << false << int(Rules::OutcomeNeedsUpdate)
                                                               << true << "0.0.0";
        QTest::newRow("XOLM02 1.25, newer file: too old") << "xolm02" << "1.25" << "2.0.0" << true << false << running
                                                         << false << int(Rules::OutcomeTooOld) << false << "Version : 1.25";
        QTest::newRow("XOLM02, older file: incompatible") << "xolm02" << "3.0.0" << "2.0.0" << true << false << running
                                                         << false << int(Rules::OutcomeIncompatible) << false
                                                         << "Version : 3.0.0";
        QTest::newRow("XJERV04, older file: up to date") << "xjerv04" << "3.0.0" << "2.0.0" << true << false << running
                                                        << false << int(Rules::OutcomeUpToDate) << false << "3.0.0";
        QTest::newRow("XBATO01 (ESP), older file: up to date") << "xbato01" << "3.0.0" << "2.0.0" << true << false
                                                              << running << false << int(Rules::OutcomeUpToDate) << false
                                                              << "3.0.0";
        QTest::newRow("XOLM02 equal in three numbers") << "xolm02" << "2.0.0.7" << "2.0.0" << true << false << running
                                                      << false << int(Rules::OutcomeUpToDate) << false << "2.0.0.7";
        QTest::newRow("XOLM02 last seen updating") << "xolm02" << "1.30.0" << "2.0.0" << true << false << updating
                                                  << false << int(Rules::OutcomeUpdating) << false << "Updating to 1.30.0";
        QTest::newRow("update-all mode: not sent") << "xolm02" << "1.30.0" << "2.0.0" << true << false << running << true
                                                  << int(Rules::OutcomeNeedsUpdate) << false << "1.30.0";
        QTest::newRow("no file: up to date") << "xolm02" << "1.30.0" << "" << true << false << running << false
                                            << int(Rules::OutcomeUpToDate) << false << "1.30.0";
        QTest::newRow("ESP newer file") << "xbato01" << "1.0.0" << "1.0.1" << true << false << running << false
                                       << int(Rules::OutcomeNeedsUpdate) << true << "1.0.0";
        QTest::newRow("STM32 newer image") << "jalen" << "1" << "v5" << true << false << running << false
                                          << int(Rules::OutcomeNeedsUpdate) << true << "1";
        QTest::newRow("STM32 offline") << "jalen" << "1" << "v5" << false << false << running << false
                                      << int(Rules::OutcomeUpToDate) << false << "1";
    }

    void outcomes()
    {
        QFETCH(QString, module);
        QFETCH(QString, osVersion);
        QFETCH(QString, file);
        QFETCH(bool, connected);
        QFETCH(bool, away);
        QFETCH(int, lastStep);
        QFETCH(bool, updateAll);
        QFETCH(int, outcome);
        QFETCH(bool, added);
        QFETCH(QString, label);
        QTemporaryDir folder;
        std::unique_ptr<QBaseModule> subject;
        const QVersionNumber version = QVersionNumber::fromString(osVersion);
        if (module == "xolm02")
            subject = std::make_unique<QXolm02Module>(QBaseModuleDefs::XOLM02, 0x32000001, QVersionNumber(1), version);
        else if (module == "xjerv04")
            subject = std::make_unique<MyJerv04Module>(0x54000001, QVersionNumber(1));
        else if (module == "xbato01")
            subject = std::make_unique<MyBato01Module>(0x68000001, version);
        else
            subject = std::make_unique<QJalen02Module>(0x29000001, version);
        subject->setOsVersion(version);
        subject->setAway(away);
        const QString refName = subject->getRefName();
        if (file.startsWith('v'))
            QFile(folder.filePath(refName + "-OS-STM32-" + file + "-a.bin")).open(QIODevice::WriteOnly);
        else if (!file.isEmpty())
            QFile(folder.filePath(refName + "-" + file + ".bin")).open(QIODevice::WriteOnly);

        Rules::Inputs inputs;
        inputs.connected = connected;
        inputs.firmwareFolder = folder.path();
        inputs.updateAll = updateAll;
        MyModuleInfoModel seen(subject.get());
        seen.setLastStatusStep(MyFlasherEnums::EnumModuleState(lastStep));
        inputs.lastStatuses = {seen};
        const Rules::Verdict verdict = Rules::judge(subject.get(), inputs);
        QCOMPARE(int(verdict.outcome), outcome);
        QCOMPARE(verdict.addToUpdateList, added);
        const bool plain = verdict.label == Rules::LabelPlain || verdict.label == Rules::LabelVersionOnly
                        || verdict.label == Rules::LabelUpdating;
        QCOMPARE(plain ? verdict.labelText : verdict.currentVersion, label);
        switch (verdict.outcome) {
        case Rules::OutcomeAway:
        case Rules::OutcomeTooOld:
        case Rules::OutcomeIncompatible:
            QCOMPARE(verdict.group, Rules::GroupUnreachable);
            break;
        case Rules::OutcomeUpToDate:
            QCOMPARE(verdict.group, Rules::GroupUpToDate);
            QVERIFY(!verdict.clearsUpToDate);
            break;
        default:
            QCOMPARE(verdict.group, Rules::GroupUpdateRequired);
            QCOMPARE(verdict.foreground, Rules::ForegroundRed);
            QVERIFY(verdict.clearsUpToDate);
        }
        QCOMPARE(verdict.expanded, verdict.message.isEmpty());
        if (verdict.outcome == Rules::OutcomeTooOld)
            QCOMPARE(verdict.message, QString("Module is too old to be updated. Please contact technical support at %1")
                                          .arg(Rules::SupportEmail));
        if (verdict.outcome == Rules::OutcomeIncompatible)
            QCOMPARE(verdict.message, QString("Module not compatible with this version. Please use a newer version of "
                                              "Ambervault"));
    }

    void oldMaster_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("foreground");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("offline") << false << "Master-v01_02_00.mhx" << int(Rules::OutcomeUpToDate)
                                 << int(Rules::ForegroundUnchanged) << "";
        QTest::newRow("no file") << true << "" << int(Rules::OutcomeUpToDate) << int(Rules::ForegroundOrange)
                                 << "Firmware file not found !";
        QTest::newRow("older file") << true << "Master-v01_01_00.mhx" << int(Rules::OutcomeNeedsUpdate)
                                    << int(Rules::ForegroundRed) << "";
        QTest::newRow("newer file") << true << "Master-v01_03_00.mhx" << int(Rules::OutcomeNeedsUpdate)
                                    << int(Rules::ForegroundRed) << "";
        QTest::newRow("equal") << true << "Master-v01_02_00.mhx" << int(Rules::OutcomeUpToDate)
                               << int(Rules::ForegroundWindowText) << "";
    }

    // The old master is judged by its project's major version; it is never shown as away.
    void oldMaster()
    {
        QFETCH(bool, connected);
        QFETCH(QString, file);
        QFETCH(int, outcome);
        QFETCH(int, foreground);
        QFETCH(QString, toolTip);
        QTemporaryDir folder;
        if (!file.isEmpty())
            QFile(folder.filePath(file)).open(QIODevice::WriteOnly);
        QJalen02Module master(0x29000001, QVersionNumber(1, 2, 0));
        master.setAway(true);
        Rules::Inputs inputs;
        inputs.connected = connected;
        inputs.firmwareFolder = folder.path();
        inputs.projectVersion = QVersionNumber(1, 7);
        const Rules::Verdict verdict = Rules::xjerv01Widget(&master, inputs);
        QCOMPARE(int(verdict.outcome), outcome);
        QCOMPARE(int(verdict.foreground), foreground);
        QCOMPARE(verdict.toolTip, toolTip);
        QVERIFY(verdict.expanded);
        QCOMPARE(verdict.group, outcome == Rules::OutcomeNeedsUpdate ? Rules::GroupUpdateRequired : Rules::GroupUpToDate);
    }
};

AMBERVAULT_TEST_GUILESS(TestMyFirmwareUpdateRules)
#include "tst_myfirmwareupdaterules.moc"
