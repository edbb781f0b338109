/*
 * Checks how MyZvComDevice takes in and gives out its data: through setters, through a URL query
 * carrying type, alias and serial, and through a binary QDataStream record. setUrl() lifts the
 * identity out of the query and getUrl(true) puts it back, so several tests feed one into the
 * other. The stream tests write a good record, cut it or change bytes at known offsets, and check
 * that the stream status tells good from bad. Each test builds its own devices, so their order
 * does not matter.
 */
#include "core/com/myzvcomdevice.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QDataStream>
#include <QUrlQuery>
#include <QtTest>

class TstMyZvComDevice : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setUrlTakesIdentityFromQuery_data();
    void setUrlTakesIdentityFromQuery();
    void setUrlKeepIdentity();
    void setUrlInvalidChangesNothing();
    void getUrlWithQuery();
    void aliasSurvivesQueryRoundTrip_data();
    void aliasSurvivesQueryRoundTrip();
    void targets();
    void streamRoundTrip();
    void streamLayout();
    void streamRejectsUnknownVersion();
    void streamShortRecordLeavesDeviceUnchanged_data();
    void streamShortRecordLeavesDeviceUnchanged();
    void streamRejectsUnknownTarget();
    void streamRefusesVersionCountBeyondData_data();
    void streamRefusesVersionCountBeyondData();
};

namespace {

MyZvComDevice sampleDevice()
{
    MyZvComDevice device;
    // With true as the last argument the identity is not taken from the URL; serial, type and
    // alias come from the setters below. The two targets differ in host and port, so a mix-up
    // between them shows.
    device.setUrl(QUrl(QStringLiteral("tcp://admin:pw@192.168.1.10:6000")), MyZvComDevice::TargetLan, true);
    device.setUrl(QUrl(QStringLiteral("tcp://admin:pw@home.example.org:16000")), MyZvComDevice::TargetWan, true);
    device.setCurrentTargetUrl(MyZvComDevice::TargetWan);
    device.setSerial(0x54000123);
    device.setModType(MyZvComDevice::MODXJERV04);
    device.setAlias(QStringLiteral("Garage"));
    device.setBookmarked(true);
    device.setVersion(QVersionNumber(3, 2, 1));
    device.setCacheCredentials(true);
    device.setSaveCredentials(false);
    device.setAutoReconnect(true);
    return device;
}

QByteArray streamed(const MyZvComDevice& device)
{
    return TestStreams::streamed(device);
}

} // namespace

void TstMyZvComDevice::defaults()
{
    const MyZvComDevice device;
    QCOMPARE(device.getModType(), MyZvComDevice::MODUNKNOWN);
    // The number itself matters, as the stream record holds the type in a single byte.
    QCOMPARE(int(device.getModType()), 255);
    QCOMPARE(device.getSerial(), 0u);
    QCOMPARE(device.getCurrentTargetUrl(), MyZvComDevice::TargetLan);
    QVERIFY(device.getUrl(false).isEmpty());
    QVERIFY(!device.getBookmarked());
    QVERIFY(device.getAlias().isEmpty());
}

void TstMyZvComDevice::setUrlTakesIdentityFromQuery_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("modType");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<quint32>("serial");
    QTest::addColumn<QString>("storedUrl");

    // The three identity items are lifted out of the query, and the stored URL is left without any
    // query at all.
    QTest::newRow("all items") << "tcp://host:6000?type=xjerv04&alias=Home&serial=0x5400007b"
                               << 84 << "Home" << 0x5400007bu << "tcp://host:6000";
    // Type names are matched without regard to case. An unknown name, as in the next row, gives
    // 255 and not an error.
    QTest::newRow("type in capitals") << "tcp://host?type=XJERV05" << 103 << "" << 0u << "tcp://host";
    QTest::newRow("unknown type") << "tcp://host?type=toaster" << 255 << "" << 0u << "tcp://host";
    QTest::newRow("decimal serial") << "tcp://host?serial=123" << 255 << "" << 123u << "tcp://host";
    // 0xZZ is no number, so the serial of this new device stays 0, but the item still disappears
    // from the stored URL.
    QTest::newRow("bad serial kept") << "tcp://host?serial=0xZZ" << 255 << "" << 0u << "tcp://host";
    // Only identity items are removed; timeout=5 does not belong to them and stays in place.
    QTest::newRow("other items stay") << "tcp://host?timeout=5&type=xjerv02" << 82 << "" << 0u
                                      << "tcp://host?timeout=5";
    QTest::newRow("no query") << "udp://10.0.0.1:5000" << 255 << "" << 0u << "udp://10.0.0.1:5000";
}

void TstMyZvComDevice::setUrlTakesIdentityFromQuery()
{
    QFETCH(QString, url);
    QFETCH(int, modType);
    QFETCH(QString, alias);
    QFETCH(quint32, serial);
    QFETCH(QString, storedUrl);

    MyZvComDevice device;
    device.setUrl(QUrl(url), MyZvComDevice::TargetLan, false);
    QCOMPARE(int(device.getModType()), modType);
    QCOMPARE(device.getAlias(), alias);
    QCOMPARE(device.getSerial(), serial);
    QCOMPARE(device.getUrl(false).toString(), storedUrl);
}

void TstMyZvComDevice::setUrlKeepIdentity()
{
    MyZvComDevice device;
    device.setSerial(7);
    // Keeping the identity means that the query is ignored, not that it is stored: the type stays
    // unknown and the serial stays 7, while the stored URL still loses both items.
    device.setUrl(QUrl(QStringLiteral("tcp://host?type=xjerv04&serial=0x00000001")), MyZvComDevice::TargetLan, true);
    QCOMPARE(device.getModType(), MyZvComDevice::MODUNKNOWN);
    QCOMPARE(device.getSerial(), 7u);
    QCOMPARE(device.getUrl(false).toString(), QStringLiteral("tcp://host"));
}

void TstMyZvComDevice::setUrlInvalidChangesNothing()
{
    MyZvComDevice device = sampleDevice();
    // A full copy is compared afterwards, so a change to any field that the comparison covers
    // would be noticed, not just one to the URL.
    const MyZvComDevice before = device;
    QTest::ignoreMessage(QtDebugMsg, "Invalid URL");
    // The port is not a number, which makes the QUrl invalid. The query names a type other than
    // the sample's, so taking the identity before checking the URL would show up here.
    device.setUrl(QUrl(QStringLiteral("http://host:port?type=xjerv02")), MyZvComDevice::TargetLan, false);
    QVERIFY(device == before);
}

void TstMyZvComDevice::getUrlWithQuery()
{
    MyZvComDevice device;
    device.setUrl(QUrl(QStringLiteral("tcp://user@host:6000")), MyZvComDevice::TargetLan, false);
    device.setModType(MyZvComDevice::MODXJERV04);
    device.setAlias(QStringLiteral("Home"));
    device.setSerial(0x5400007b);

    // The serial is written in hexadecimal with eight digits, and the user name stays in the URL
    // with or without the query.
    QCOMPARE(device.getUrl(true).toString(),
             QStringLiteral("tcp://user@host:6000?type=xjerv04&alias=Home&serial=0x5400007b"));
    QCOMPARE(device.getUrl(false).toString(), QStringLiteral("tcp://user@host:6000"));

    // Reading the URL back gives the same identity, without duplicated items.
    MyZvComDevice copy;
    copy.setUrl(device.getUrl(true), MyZvComDevice::TargetLan, false);
    QCOMPARE(copy.getUrl(true), device.getUrl(true));

    // A URL made from a device of unknown type must also clear a type set earlier: custom starts
    // as MODXJERV02 and ends as MODUNKNOWN.
    device.setModType(MyZvComDevice::MODUNKNOWN);
    MyZvComDevice custom;
    custom.setModType(MyZvComDevice::MODXJERV02);
    custom.setUrl(device.getUrl(true), MyZvComDevice::TargetLan, false);
    QCOMPARE(custom.getModType(), MyZvComDevice::MODUNKNOWN);
}

void TstMyZvComDevice::aliasSurvivesQueryRoundTrip_data()
{
    QTest::addColumn<QString>("alias");
    QTest::newRow("space") << "My house";
    // Unescaped, the ampersand would start a new item and the hash sign would end the query, so
    // the alias would come back cut short.
    QTest::newRow("separators") << "a&b=c#d?e";
    // The plus sign must come back as itself and not as a space, and the lone percent sign must
    // not be taken for the start of an escape.
    QTest::newRow("plus and percent") << "1+1 100%";
    QTest::newRow("accents") << QString::fromUtf8("Salle \xc3\xa0 manger");
    QTest::newRow("empty") << "";
}

void TstMyZvComDevice::aliasSurvivesQueryRoundTrip()
{
    QFETCH(QString, alias);
    MyZvComDevice device;
    device.setUrl(QUrl(QStringLiteral("tcp://host")), MyZvComDevice::TargetLan, false);
    device.setAlias(alias);
    device.setSerial(42);

    MyZvComDevice copy;
    // Passes through plain text and a tolerant parse, as a URL that is copied and pasted would,
    // instead of handing over the QUrl itself.
    copy.setUrl(QUrl(device.getUrl(true).toString(), QUrl::TolerantMode), MyZvComDevice::TargetLan, false);
    QCOMPARE(copy.getAlias(), alias);
    // The serial follows the alias in the query, so an alias that spilled over its item could
    // damage it.
    QCOMPARE(copy.getSerial(), 42u);
    QCOMPARE(copy.getUrl(false).toString(), QStringLiteral("tcp://host"));
}

void TstMyZvComDevice::targets()
{
    MyZvComDevice device = sampleDevice();
    // The sample has WAN as current target, which getUrl() uses when no target is named. Naming a
    // target reads that URL without switching.
    QCOMPARE(device.getUrl(false).host(), QStringLiteral("home.example.org"));
    QCOMPARE(device.getUrl(MyZvComDevice::TargetLan, false).host(), QStringLiteral("192.168.1.10"));
    device.setCurrentTargetUrl(MyZvComDevice::TargetLan);
    QCOMPARE(device.getUrl(false).host(), QStringLiteral("192.168.1.10"));
    // 5 is no known target; the current one must still be LAN afterwards.
    device.setCurrentTargetUrl(static_cast<MyZvComDevice::TargetUrl>(5));
    QCOMPARE(device.getCurrentTargetUrl(), MyZvComDevice::TargetLan);
}

void TstMyZvComDevice::streamRoundTrip()
{
    const MyZvComDevice device = sampleDevice();
    QByteArray bytes = streamed(device);

    MyZvComDevice read;
    QDataStream in(&bytes, QIODevice::ReadOnly);
    // The encoding of Qt types depends on the stream version, so it is fixed here instead of
    // following the Qt in use.
    in.setVersion(QDataStream::Qt_5_15);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Nothing may be left over: an unread byte would shift whatever follows this record in a
    // longer stream.
    QVERIFY(in.atEnd());
    QVERIFY(read == device);
    // Both operators are called, since one could be wrong while the other is right.
    QVERIFY(!(read != device));
    QCOMPARE(read.getUrl(true), device.getUrl(true));
    QCOMPARE(read.getVersion(), QVersionNumber(3, 2, 1));
}

void TstMyZvComDevice::streamLayout()
{
    const QByteArray bytes = streamed(sampleDevice());
    // Version 2 then the valid flag (one byte) then the LAN URL.
    QCOMPARE(bytes.left(5).toHex(), QByteArray("0000000200"));

    QByteArray copy(bytes);
    QDataStream in(&copy, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_5_15);
    // The width of each variable is part of the layout: a wrong one would shift all the fields
    // read after it.
    qint32 version;
    quint8 valid;
    QUrl lan, wan;
    qint32 target;
    quint32 serial;
    quint8 modType;
    QString alias;
    in >> version >> valid >> lan >> wan >> target >> serial >> modType >> alias;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(lan.host(), QStringLiteral("192.168.1.10"));
    QCOMPARE(wan.host(), QStringLiteral("home.example.org"));
    // 1 is the stored number for the WAN target, chosen as the current one by sampleDevice().
    QCOMPARE(target, 1);
    QCOMPARE(serial, 0x54000123u);
    QCOMPARE(modType, quint8(84));
    QCOMPARE(alias, QStringLiteral("Garage"));
}

void TstMyZvComDevice::streamRejectsUnknownVersion()
{
    QByteArray bytes = streamed(sampleDevice());
    // QDataStream writes big-endian by default, so byte 3 is the low byte of the version and
    // 00000002 becomes 00000003.
    bytes[3] = 3;
    MyZvComDevice read;
    read.setSerial(99);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_5_15);
    QTest::ignoreMessage(QtWarningMsg, "!! version of MyZvComDevice not handled 3");
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    // The 99 set beforehand must survive, so a rejected record leaves the serial alone.
    QCOMPARE(read.getSerial(), 99u);
}

void TstMyZvComDevice::streamShortRecordLeavesDeviceUnchanged_data()
{
    const int fullSize = streamed(sampleDevice()).size();
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << 0;
    QTest::newRow("half the version") << 2;
    QTest::newRow("version and flag") << 5;
    // Five bytes of version and flag and four of URL length leave 11 bytes of the URL's 32, so the
    // cut falls inside its text.
    QTest::newRow("inside the LAN URL") << 20;
    // Cutting a single byte shows that even the last field is needed before anything is taken
    // over.
    QTest::newRow("last flag missing") << fullSize - 1;
}

void TstMyZvComDevice::streamShortRecordLeavesDeviceUnchanged()
{
    QFETCH(int, length);
    QByteArray bytes = streamed(sampleDevice()).left(length);
    MyZvComDevice read;
    read.setSerial(99);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_5_15);
    in >> read;
    QVERIFY(in.status() != QDataStream::Ok);
    // Serial and URL are both checked because the URL is read early: fields read before the end of
    // the data must not reach the device.
    QCOMPARE(read.getSerial(), 99u);
    QVERIFY(read.getUrl(false).isEmpty());
}

void TstMyZvComDevice::streamRejectsUnknownTarget()
{
    MyZvComDevice device;
    QByteArray bytes = streamed(device);
    // Version, valid flag, two empty URLs (each an empty string: 4 bytes of 0xff).
    const int targetOffset = 4 + 1 + 4 + 4;
    QCOMPARE(bytes.mid(targetOffset, 4).toHex(), QByteArray("00000000"));
    // The target starts at 4 + 1 + 4 + 4 = 13 and is big-endian, so its low byte is at 16 and the
    // value becomes 7.
    bytes[targetOffset + 3] = 7;
    MyZvComDevice read;
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_5_15);
    QTest::ignoreMessage(QtWarningMsg, "MyZvComDevice: unknown target 7");
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
}

void TstMyZvComDevice::streamRefusesVersionCountBeyondData_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("status");
    // The firmware version's segment count comes right after the bookmark flag.
    QTest::newRow("all ones, the 32-byte record") << QByteArray::fromHex("ffffffff" "00") << int(QDataStream::ReadPastEnd);
    // A count of 0x10000000 is 268435456 segments of four bytes, 1 GiB in all, while only three
    // bytes follow it.
    QTest::newRow("large, 35 bytes") << QByteArray::fromHex("10000000" "000000") << int(QDataStream::ReadPastEnd);
    // Two segments need eight bytes and only seven follow the count: one segment and three flag
    // bytes.
    QTest::newRow("one more than there is") << QByteArray::fromHex("00000002" "00000001" "000000")
                                            << int(QDataStream::ReadPastEnd);
    // The complete case: segments 1 and 4 give version 1.4, and three flag bytes end the record.
    QTest::newRow("two segments, flags") << QByteArray::fromHex("00000002" "00000001" "00000004" "010001")
                                         << int(QDataStream::Ok);
}

void TstMyZvComDevice::streamRefusesVersionCountBeyondData()
{
    QFETCH(QByteArray, tail);
    QFETCH(int, status);
    // Version, valid flag, two null URLs, target, serial, module type, null alias, bookmark flag.
    const QByteArray head = streamed(MyZvComDevice()).left(27);
    QCOMPARE(head.right(1).toHex(), QByteArray("00"));
    QByteArray bytes = head + tail;
    MyZvComDevice read;
    read.setSerial(99);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_5_15);
    in >> read;
    QCOMPARE(int(in.status()), status);
    if (status == QDataStream::Ok) {
        QCOMPARE(read.getVersion(), QVersionNumber(1, 4));
        // The accepted record comes from a default device, so its serial 0 replaces the 99. A
        // refused record leaves the 99 in place.
        QCOMPARE(read.getSerial(), 0u);
    } else {
        QCOMPARE(read.getSerial(), 99u);
    }
}

AMBERVAULT_TEST_APPLESS(TstMyZvComDevice)
#include "tst_myzvcomdevice.moc"
