#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myjerv05module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>

// The files an update of a network module needs, for every network module
// class, in one table: category list, version, address or local name.
class TestNeededFileLists : public QObject
{
    Q_OBJECT

private slots:
    void neededFiles_data();
    void neededFiles();
};

void TestNeededFileLists::neededFiles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<QString>("currentIp");
    QTest::addColumn<bool>("useIp");
    QTest::addColumn<QList<int>>("categories");
    // "category|location|file", sorted by category.
    QTest::addColumn<QStringList>("expected");

    const int j02 = QBaseModuleDefs::XJERV02;
    const int j04 = QBaseModuleDefs::XJERV04;
    const int j05 = QBaseModuleDefs::XJERV05;
    const int upok = QBaseModuleDefs::XUPOK02;
    const QString none;
    const QString ip = QStringLiteral("192.168.1.20");
    const QString ws = QStringLiteral("/usr/local/data/ftp/update/zorvapp.obx");

    QTest::newRow("master below 14.0.1: project and md5 by ftp")
        << j04 << QVersionNumber(13, 9, 9) << none << false << QList<int>{0, 1}
        << QStringList{"0|ftp://anonymous@xjerv04-48879.local/public|zorvapp.obx",
                       "1|ftp://anonymous@xjerv04-48879.local/public|zorvapp.obx.md5"};
    QTest::newRow("master version 14 is below 14.0.1")
        << j04 << QVersionNumber(14) << none << false << QList<int>{0, 1}
        << QStringList{"0|ftp://anonymous@xjerv04-48879.local/public|zorvapp.obx",
                       "1|ftp://anonymous@xjerv04-48879.local/public|zorvapp.obx.md5"};
    QTest::newRow("master 14.0.1: project by websocket, no md5")
        << j04 << QVersionNumber(14, 0, 1) << none << false << QList<int>{0, 1}
        << QStringList{"0|ws://xjerv04-48879.local:17484|" + ws};
    QTest::newRow("master 14.0.1 with the address")
        << j02 << QVersionNumber(15) << ip << true << QList<int>{1, 0}
        << QStringList{"0|ws://192.168.1.20:17484|" + ws};
    QTest::newRow("address asked and known")
        << j05 << QVersionNumber(14) << ip << true << QList<int>{2}
        << QStringList{"2|ftp://anonymous@192.168.1.20/public|xjerv05.tar.gpg"};
    QTest::newRow("address known but not asked")
        << j05 << QVersionNumber(14) << ip << false << QList<int>{3}
        << QStringList{"3|ftp://anonymous@xjerv05-48879.local/public|xjerv05.tar.md5"};
    QTest::newRow("address asked, none yet (0.0.0.0)")
        << j05 << QVersionNumber(14) << QStringLiteral("0.0.0.0") << true << QList<int>{2}
        << QStringList{"2|ftp://anonymous@xjerv05-48879.local/public|xjerv05.tar.gpg"};
    QTest::newRow("address asked, null")
        << j04 << QVersionNumber(14) << QStringLiteral("null") << true << QList<int>{2, 3}
        << QStringList{"2|ftp://anonymous@xjerv04-48879.local/public|xjerv04.tar.gpg",
                       "3|ftp://anonymous@xjerv04-48879.local/public|xjerv04.tar.md5"};
    QTest::newRow("category twice, wallpaper ignored")
        << j02 << QVersionNumber(13) << none << false << QList<int>{2, 4, 2}
        << QStringList{"2|ftp://anonymous@xjerv02-48879.local/public|xjerv02.tar.gpg"};
    QTest::newRow("master, empty list") << j02 << QVersionNumber(14) << ip << true << QList<int>{} << QStringList{};

    QTest::newRow("network master with the address")
        << upok << QVersionNumber(3) << ip << true << QList<int>{0}
        << QStringList{"0|ws://192.168.1.20:17484|" + ws};
    QTest::newRow("network master by name")
        << upok << QVersionNumber(3) << ip << false << QList<int>{0}
        << QStringList{"0|ws://xupok02-48879.local:17484|" + ws};
    QTest::newRow("network master, no address yet")
        << upok << QVersionNumber(3) << none << true << QList<int>{0}
        << QStringList{"0|ws://xupok02-48879.local:17484|" + ws};
    QTest::newRow("network master, system files")
        << upok << QVersionNumber(3) << none << false << QList<int>{2, 3}
        << QStringList{"2|ftp://anonymous@xupok02-48879.local/public|xupok02.tar.gpg",
                       "3|ftp://anonymous@xupok02-48879.local/public|xupok02.tar.md5"};
    QTest::newRow("network master, md5 of the project")
        << upok << QVersionNumber(3) << ip << true << QList<int>{1, 4} << QStringList{};
    QTest::newRow("network master, empty list") << upok << QVersionNumber(3) << ip << true << QList<int>{}
                                                << QStringList{};

    // The touch screens: the new one by serial, the older ones by their whole
    // address in hexadecimal.
    const int x02 = QBaseModuleDefs::XOLM02;
    const int x04 = QBaseModuleDefs::XOLM04;
    const int x05 = QBaseModuleDefs::XOLM05;
    const QString x05Ws = QStringLiteral("ws://xolm05-48879.local:17484");
    const QString x05Ftp = QStringLiteral("ftp://anonymous@xolm05-48879.local/public");
    QTest::newRow("XOLM05 by name")
        << x05 << QVersionNumber(2) << ip << false << QList<int>{0, 2, 3, 4}
        << QStringList{"0|" + x05Ws + "|/tmp/zorvapp-update.obx", "2|" + x05Ftp + "|xolm05.tar.gpg",
                       "3|" + x05Ftp + "|xolm05.tar.md5", "4|" + x05Ws + "|/usr/local/data/wallpaper/wallpaper.png"};
    QTest::newRow("XOLM05 with the address")
        << x05 << QVersionNumber(2) << QStringLiteral("10.0.0.5") << true << QList<int>{0}
        << QStringList{"0|ws://10.0.0.5:17484|/tmp/zorvapp-update.obx"};
    QTest::newRow("XOLM05, no address yet") << x05 << QVersionNumber(2) << none << true << QList<int>{4}
                                           << QStringList{"4|" + x05Ws + "|/usr/local/data/wallpaper/wallpaper.png"};
    QTest::newRow("XOLM05, md5 of the project only") << x05 << QVersionNumber(2) << ip << true << QList<int>{1}
                                                    << QStringList{};
    QTest::newRow("XOLM05, empty list") << x05 << QVersionNumber(2) << ip << true << QList<int>{} << QStringList{};
    QTest::newRow("XOLM02 by name")
        << x02 << QVersionNumber(2) << none << false << QList<int>{0, 1, 2, 3, 4}
        << QStringList{"0|ftp://anonymous@xolm02-3200beef.local|zorvapp.obx",
                       "1|ftp://anonymous@xolm02-3200beef.local|zorvapp.obx.md5",
                       "2|ftp://anonymous@xolm02-3200beef.local|XOLM02.tar.bz2",
                       "3|ftp://anonymous@xolm02-3200beef.local|XOLM02.tar.bz2.md5"};
    QTest::newRow("XOLM04 with the address")
        << x04 << QVersionNumber(2) << ip << true << QList<int>{2, 3}
        << QStringList{"2|ftp://anonymous@192.168.1.20|XOLM04.tar.bz2",
                       "3|ftp://anonymous@192.168.1.20|XOLM04.tar.bz2.md5"};
    QTest::newRow("XOLM04, no address yet") << x04 << QVersionNumber(2) << none << true << QList<int>{0}
                                           << QStringList{"0|ftp://anonymous@xolm04-3700beef.local|zorvapp.obx"};
    QTest::newRow("XOLM04, empty list") << x04 << QVersionNumber(2) << ip << true << QList<int>{} << QStringList{};
}

void TestNeededFileLists::neededFiles()
{
    QFETCH(int, type);
    QFETCH(QVersionNumber, version);
    QFETCH(QString, currentIp);
    QFETCH(bool, useIp);
    QFETCH(QList<int>, categories);
    QFETCH(QStringList, expected);

    const quint32 adr = (quint32(type) << 24) | 0x00BEEF;
    std::unique_ptr<MyBaseIpModule> module;
    switch (type) {
    case QBaseModuleDefs::XJERV02:
        module.reset(new MyJerv02Module(adr, version));
        break;
    case QBaseModuleDefs::XJERV04:
        module.reset(new MyJerv04Module(adr, version));
        break;
    case QBaseModuleDefs::XJERV05:
        module.reset(new MyJerv05Module(adr, version));
        break;
    case QBaseModuleDefs::XOLM02:
    case QBaseModuleDefs::XOLM04:
        module.reset(new QXolm02Module(QBaseModuleDefs::ModuleType(type), adr, version, version));
        break;
    case QBaseModuleDefs::XOLM05:
        module.reset(new MyXolm05Module(adr, version, version));
        break;
    default:
        module.reset(new MyUpok02Module(adr, version));
        break;
    }
    if (!currentIp.isEmpty()) {
        QNetworkAddressEntry entry;
        entry.setIp(currentIp == QLatin1String("null") ? QHostAddress() : QHostAddress(currentIp));
        module->setCurrentIp(entry);
    }

    QList<MyBaseIpModule::FileCategory> asked;
    for (const int category : categories)
        asked.append(MyBaseIpModule::FileCategory(category));
    const MyBaseIpModule::FileLists files = module->getNeededFileLists(useIp, asked);

    QStringList got;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        got.append(QStringLiteral("%1|%2|%3").arg(int(it.key())).arg(it.value().first, it.value().second));
    got.sort();
    QCOMPARE(got, expected);
}

AMBERVAULT_TEST_APPLESS(TestNeededFileLists)
#include "tst_neededfilelists.moc"
