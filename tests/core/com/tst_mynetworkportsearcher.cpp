/*
 * Checks a port search that takes its addresses from the settings and reports them in four
 * signals: found, still present, new and gone. The searcher compares each result with its previous
 * one, so a test that needs a history runs two searches on the same object. The helper search
 * waits for one run to end and turns the four payloads into URL texts. Every test gets its own
 * settings in a temporary folder, made in init and removed in cleanup.
 */
#include "core/com/mynetworkportsearcher.h"
#include "core/foundation/qinisettings.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TstMyNetworkPortSearcher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void resultComesFromTheEventLoop();
    void comparesWithThePreviousResult_data();
    void comparesWithThePreviousResult();
    void searchWithoutEthernetFindsNothing();
    void portKeyIgnoresIdentityAndCredentials();

private:
    // Runs one search and answers the four lists as URL texts.
    QList<QStringList> search(MyNetworkPortSearcher& searcher, MyZvFtdi::SearchFlag flags);

    // Declared before the settings so that it is destroyed after them: the folder has to exist as
    // long as the settings object does. The cleanup slot follows the same order.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QIniSettings> m_settings;
};

namespace tstportsearcher {

QStringList urlsOf(const QVariant& value)
{
    QStringList urls;
    // A variant holding another type converts to an empty list, so a changed signal argument would
    // look here like a search that found nothing.
    for (const MyZvComDevice& device : value.value<QList<MyZvComDevice>>())
        urls.append(device.getUrl(false).toString());
    return urls;
}

QStringList split(const QString& text)
{
    // Splitting an empty text gives a list with one empty string, not an empty list, so "no ports"
    // needs its own case.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char(' '));
}

} // namespace tstportsearcher

void TstMyNetworkPortSearcher::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    // The roots are set before the settings object is made, so that it starts out in the temporary
    // tree.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_settings = std::make_unique<QIniSettings>();
}

void TstMyNetworkPortSearcher::cleanup()
{
    m_settings.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

QList<QStringList> TstMyNetworkPortSearcher::search(MyNetworkPortSearcher& searcher, MyZvFtdi::SearchFlag flags)
{
    // All four spies exist before the search starts, so no signal is missed. The wait is on
    // awayPorts, taken as the last of the four: a signal that came after it would have a count of
    // zero here, and the helper would answer an empty list, as it does on a timeout.
    QSignalSpy scanned(&searcher, &MyNetworkPortSearcher::scannedPorts);
    QSignalSpy present(&searcher, &MyNetworkPortSearcher::presentPorts);
    QSignalSpy added(&searcher, &MyNetworkPortSearcher::newPorts);
    QSignalSpy away(&searcher, &MyNetworkPortSearcher::awayPorts);
    searcher.startSearch(flags);
    if (!away.wait(2000))
        return {};
    QList<QStringList> result;
    for (QSignalSpy* spy : {&scanned, &present, &added, &away}) {
        if (spy->count() != 1)
            return {};
        result.append(tstportsearcher::urlsOf(spy->first().first()));
    }
    return result;
}

void TstMyNetworkPortSearcher::resultComesFromTheEventLoop()
{
    m_settings->addCustomComPort("ws://127.0.0.1:5000");
    MyNetworkPortSearcher searcher(*m_settings);
    QSignalSpy scanned(&searcher, &MyNetworkPortSearcher::scannedPorts);
    searcher.startSearch(MyZvFtdi::SearchEthernet);
    // A second start while the first waits reports once.
    searcher.startSearch(MyZvFtdi::SearchEthernet);
    QVERIFY(searcher.isSearching());
    // Nothing may have been reported yet, although two starts were made: a caller can start a
    // search and connect its slots afterwards. The short wait below gives a second report the
    // chance to show up.
    QCOMPARE(scanned.count(), 0);
    QVERIFY(scanned.wait(2000));
    QTest::qWait(20);
    QCOMPARE(scanned.count(), 1);
    QVERIFY(!searcher.isSearching());
    QCOMPARE(tstportsearcher::urlsOf(scanned.first().first()), QStringList({"ws://127.0.0.1:5000"}));
}

void TstMyNetworkPortSearcher::comparesWithThePreviousResult_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("away");

    QTest::newRow("first search: all new") << "" << "tcp://a:1 ws://b:2" << "" << "tcp://a:1 ws://b:2" << "";
    // Before a and b, after a and c: a is present, c is new, b is gone. The columns hold URLs
    // parted by blanks, so an empty text means an empty list.
    QTest::newRow("one stays, one goes, one comes")
        << "tcp://a:1 ws://b:2" << "tcp://a:1 wss://c:3" << "tcp://a:1" << "wss://c:3" << "ws://b:2";
    QTest::newRow("all gone") << "tcp://a:1" << "" << "" << "" << "tcp://a:1";
    QTest::newRow("a port listed twice is found once") << "" << "tcp://a:1 tcp://a:1" << "" << "tcp://a:1" << "";
}

void TstMyNetworkPortSearcher::comparesWithThePreviousResult()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, present);
    QFETCH(QString, added);
    QFETCH(QString, away);

    const auto portsOf = [](const QString& urls) {
        QList<MyZvComDevice> devices;
        for (const QString& url : tstportsearcher::split(urls)) {
            MyZvComDevice device;
            device.setUrl(QUrl(url), MyZvComDevice::TargetLan, true);
            devices.append(device);
        }
        return devices;
    };
    MyNetworkPortSearcher searcher(*m_settings);
    m_settings->setCustomComPortList(portsOf(before));
    // This run only gives the searcher its previous result. Four lists show that it finished,
    // which holds for an empty "before" too.
    QCOMPARE(search(searcher, MyZvFtdi::SearchEthernet).size(), 4);
    m_settings->setCustomComPortList(portsOf(after));
    const QList<QStringList> result = search(searcher, MyZvFtdi::SearchEthernet);
    QCOMPARE(result.size(), 4);
    // What is found is expected in the order of the settings, with the second of two equal
    // addresses left out.
    QStringList found = tstportsearcher::split(after);
    found.removeDuplicates();
    QCOMPARE(result.at(0), found);
    QCOMPARE(result.at(1), tstportsearcher::split(present));
    QCOMPARE(result.at(2), tstportsearcher::split(added));
    QCOMPARE(result.at(3), tstportsearcher::split(away));
    QCOMPARE(searcher.getLastPorts().size(), found.size());
}

void TstMyNetworkPortSearcher::searchWithoutEthernetFindsNothing()
{
    m_settings->addCustomComPort("ws://127.0.0.1:5000");
    MyNetworkPortSearcher searcher(*m_settings);
    QCOMPARE(search(searcher, MyZvFtdi::SearchEthernet).at(2), QStringList({"ws://127.0.0.1:5000"}));
    // The settings still hold the address, but with no search flag it is not looked at, so the
    // port known from the first run is reported as gone.
    const QList<QStringList> result = search(searcher, MyZvFtdi::SearchFlag(0));
    QCOMPARE(result.size(), 4);
    QVERIFY(result.at(0).isEmpty());
    QCOMPARE(result.at(3), QStringList({"ws://127.0.0.1:5000"}));
}

void TstMyNetworkPortSearcher::portKeyIgnoresIdentityAndCredentials()
{
    MyZvComDevice plain;
    plain.setUrl(QUrl("ws://10.0.0.1:17481"), MyZvComDevice::TargetLan, true);
    MyZvComDevice dressed;
    dressed.setUrl(QUrl("ws://user:secret@10.0.0.1:17481/?type=xjerv04&serial=0x54000001"), MyZvComDevice::TargetLan,
                   false);
    // User, password, path and query differ, host and port do not. Equal keys keep such a port
    // from being reported as one gone and one new. The password may not show in the key either.
    QCOMPARE(MyNetworkPortSearcher::portKey(dressed), MyNetworkPortSearcher::portKey(plain));
    QVERIFY(!MyNetworkPortSearcher::portKey(dressed).contains("secret"));
}

AMBERVAULT_TEST_GUILESS(TstMyNetworkPortSearcher)
#include "tst_mynetworkportsearcher.moc"
