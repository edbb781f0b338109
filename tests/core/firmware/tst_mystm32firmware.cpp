/*
 * Checks how the newest STM32 firmware file for a module is found by file name alone. The version
 * is read out of a name, the highest one among the files of the module's model wins, and the
 * result is compared with the version the module runs. The files made here are empty, since only
 * their names matter. The last test fixes what the lookups return when the folder or the module is
 * missing.
 */
#include "core/firmware/mystm32firmware.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/mypolutxmodule.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestMyStm32Firmware : public QObject
{
    Q_OBJECT

private slots:
    void versionFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("version");
        // Two kinds of bad name are kept apart: -1 for a name of the wrong shape, matched with
        // regard to case, and 0 for a good shape whose "v" is followed by no number.
        QTest::newRow("v12") << "XJALEN02-OS-STM32-v12-a.bin" << 12;
        QTest::newRow("capital V") << "XJALEN02-OS-STM32-V12-a.bin" << -1;
        QTest::newRow("v and letters") << "XJALEN02-OS-STM32-vab-a.bin" << 0;
        QTest::newRow("no OS") << "XJALEN02-STM32-v12-a.bin" << -1;
        QTest::newRow("os in lower case") << "XJALEN02-os-STM32-v12-a.bin" << -1;
        QTest::newRow("no STM32") << "XJALEN02-OS-v12-a.bin" << -1;
        QTest::newRow("one hyphen") << "XJALEN02_OS_STM32-v12.bin" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void versionFromName()
    {
        QFETCH(QString, name);
        QFETCH(int, version);
        // A name of the wrong shape is also logged. The empty name gives the same -1, but no
        // message is waited for.
        if (version == -1 && !name.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, "bad STM32 filename format");
        QCOMPARE(MyStm32Firmware::extractVersionFromFileName(name), version);
    }

    void newestFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("version");
        // Versions compare as numbers: as text, "v3" would come after "v12" and win.
        QTest::newRow("highest version") << QStringList{"XJALEN02-OS-STM32-v3-a.bin", "XJALEN02-OS-STM32-v12-a.bin"}
                                         << "XJALEN02-OS-STM32-v12-a.bin" << 12;
        // "a" comes before "b" and "X" before "x", so the expected file is first whether or not
        // the order regards case.
        QTest::newRow("equal versions: first by name") << QStringList{"xjalen02-OS-STM32-v5-b.bin", "XJALEN02-OS-STM32-v5-a.bin"}
                                                       << "XJALEN02-OS-STM32-v5-a.bin" << 5;
        // A file of version 0 is never chosen, so the result is the same as for a folder with no
        // matching file.
        QTest::newRow("only unversioned") << QStringList{"XJALEN02-OS-STM32-vx-a.bin", "XJALEN02-readme.txt"} << "" << 0;
        QTest::newRow("another model") << QStringList{"XOTHER-OS-STM32-v9-a.bin"} << "" << 0;
    }

    void newestFile()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QFETCH(int, version);
        QTemporaryDir dir;
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QJalen02Module module(0x29000011, QVersionNumber(1, 0));
        // The rows rely on this name: it is the start a file name needs to belong to the module.
        QCOMPARE(module.getRefName(), QString("XJALEN02"));
        const MyStm32Firmware firmware(dir.path());
        QCOMPARE(firmware.getStm32LastFileName(&module), expected);
        QCOMPARE(firmware.getLastVersion(&module), QVersionNumber(version));
        QCOMPARE(firmware.getStm32LastFullFileName(&module),
                 expected.isEmpty() ? QString() : dir.path() + QDir::separator() + expected);
        // Starts as the opposite of the expected value, so the call itself must set it. The module
        // runs 1.0: version 12 makes it out of date, while 0, no file found, leaves it up to date
        // and still updatable.
        bool updatable = false;
        QCOMPARE(firmware.isUpToDate(&module, updatable), version <= 1);
        QVERIFY(updatable);
    }

    void touchPushButtonsUseTheFamilyName()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("XPOLUT0X-OS-STM32-v4-a.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        MyPolutxModule module(0x64000011, QVersionNumber(3));
        QCOMPARE(MyStm32Firmware(dir.path()).getStm32LastFileName(&module), QString("XPOLUT0X-OS-STM32-v4-a.bin"));
    }

    void missingFolderAndModule()
    {
        QJalen02Module module(0x29000011, QVersionNumber(1, 0));
        const MyStm32Firmware missing("/nonexistent/firmware");
        // A folder that does not exist still counts as valid. Its lookup gives an empty but
        // non-null name, while a null module or a null folder name gives a null one; callers can
        // tell the two apart.
        QVERIFY(missing.isValid());
        QVERIFY(missing.getStm32LastFileName(&module).isEmpty());
        QVERIFY(!missing.getStm32LastFileName(&module).isNull());
        QVERIFY(missing.getStm32LastFileName(nullptr).isNull());
        QVERIFY(MyStm32Firmware(QString()).getStm32LastFileName(&module).isNull());
        QCOMPARE(missing.getLastVersion(&module), QVersionNumber(0));
        // Without a module the answer is "up to date", and the flag, set to true here, must be
        // cleared.
        bool updatable = true;
        QVERIFY(missing.isUpToDate(nullptr, updatable));
        QVERIFY(!updatable);
    }
};

AMBERVAULT_TEST_GUILESS(TestMyStm32Firmware)
#include "tst_mystm32firmware.moc"
