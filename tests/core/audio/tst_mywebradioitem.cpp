/*
 * Checks MyWebradioItem as a value: how it stores its cover, when two items are equal, and how it
 * is written to and read from a QDataStream. The helpers build a fully filled item and its bytes,
 * which the stream tests read back whole, cut short, with another version, inside a QVariant and
 * in a QList. Together they fix the stored byte form and require that a failed read leaves the
 * target as it was.
 */
#include "core/audio/mywebradioitem.h"

#include "support/testmain.h"

#include <QBuffer>
#include <QtTest>

namespace {

// The stream version is pinned because streamForm compares these bytes with a literal.
QByteArray webradioBytes(const MyWebradioItem& item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << item;
    return bytes;
}

// Fills the name, URL, cover and cache name, so that losing any of them in a copy or a stream
// shows up as inequality.
MyWebradioItem fullWebradio()
{
    MyWebradioItem item;
    item.setName(QStringLiteral("Radio \u00c9t\u00e9"));
    item.setUrl(QUrl(QStringLiteral("https://stream.example/live?x=1")));
    item.setPngArtCover(QByteArray("\x89PNG\r\n\x1a\n cover bytes", 20), false);
    item.setArtCoverCacheFileName(QUrl(QStringLiteral("file:///tmp/cover.png")));
    return item;
}

} // namespace

class TestMyWebradioItem : public QObject
{
    Q_OBJECT

private slots:
    void cover();
    void equality();
    void streamRoundTrip_data();
    void streamRoundTrip();
    void streamForm();
    void unknownVersion();
    void cutRecords();
    void variant();
    void list();
};

void TestMyWebradioItem::cover()
{
    // The explicit length 22 takes in the literal's terminating zero, so the cover also has a zero
    // byte to carry.
    const QByteArray png("\x89PNG\r\n\x1a\n some picture", 22);
    MyWebradioItem item;
    item.setPngArtCover(png, false);
    QCOMPARE(item.getPngArtCover(false), png);
    // The flag asks for the stored, compressed form. qCompress puts the uncompressed length in
    // front as four big-endian bytes, here 0x16 = 22.
    QCOMPARE(item.getPngArtCover(true).left(4), QByteArray::fromHex("00000016"));
    QCOMPARE(item.getPngArtCover(true), qCompress(png));

    MyWebradioItem stored;
    stored.setPngArtCover(qCompress(png), true);
    QCOMPARE(stored.getPngArtCover(false), png);

    MyWebradioItem damaged;
    // The prefix announces 16 bytes but no zlib data follows. The length 11 must be given, as the
    // leading zeros would end a C string at once.
    damaged.setPngArtCover(QByteArray("\x00\x00\x00\x10garbage", 11), true);
    // Expected only after the setter has run: compressed bytes are stored unchecked, and the
    // damage is met when the cover is uncompressed. The caller then gets an empty cover.
    QTest::ignoreMessage(QtWarningMsg, "qUncompress: Z_DATA_ERROR: Input data is corrupted");
    QCOMPARE(damaged.getPngArtCover(false), QByteArray());
}

void TestMyWebradioItem::equality()
{
    MyWebradioItem never;
    MyWebradioItem empty;
    empty.setPngArtCover(QByteArray(), false);
    QCOMPARE(never.getPngArtCover(false), QByteArray());
    // Compressing nothing still gives a length prefix of four zero bytes. Equality looks at the
    // stored form, so an item whose cover was set to empty differs from one never given a cover.
    QCOMPARE(empty.getPngArtCover(true), QByteArray(4, '\0'));
    QVERIFY(never != empty);

    const MyWebradioItem a = fullWebradio();
    MyWebradioItem b = fullWebradio();
    QVERIFY(a == b);
    // The pointer overloads compare contents, not addresses, and a null pointer is unequal to any
    // item tested here.
    QVERIFY(a == &b);
    b.setArtCoverCacheFileName(QUrl(QStringLiteral("file:///tmp/other.png")));
    QVERIFY(a != b);
    QVERIFY(a != &b);
    QVERIFY(a != static_cast<const MyWebradioItem*>(nullptr));

    MyWebradioItem copy;
    copy = &a;
    QVERIFY(copy == a);
    // Assigning a null pointer changes nothing, so the copy made just before must survive.
    copy = static_cast<const MyWebradioItem*>(nullptr);
    QVERIFY(copy == a);
}

void TestMyWebradioItem::streamRoundTrip_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("readUrl");
    QTest::newRow("valid") << QStringLiteral("http://radio.example:8000/jazz.mp3")
                           << QStringLiteral("http://radio.example:8000/jazz.mp3");
    QTest::newRow("empty") << QString() << QString();
    // The space makes the host invalid, so the URL is written as empty and read back as empty. The
    // rest of the record must still come through.
    QTest::newRow("invalid") << QStringLiteral("http://exa mple.com/") << QString();
}

void TestMyWebradioItem::streamRoundTrip()
{
    QFETCH(QString, url);
    QFETCH(QString, readUrl);
    MyWebradioItem item = fullWebradio();
    item.setUrl(QUrl(url));
    QByteArray bytes = webradioBytes(item);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_5_15);
    MyWebradioItem read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    // The reader has to use up exactly one record, or whatever follows it in a larger stream would
    // be misread.
    QVERIFY(in.atEnd());
    QCOMPARE(read.getUrl().toString(), readUrl);
    QCOMPARE(read.getName(), item.getName());
    QCOMPARE(read.getPngArtCover(true), item.getPngArtCover(true));
    QCOMPARE(read.getArtCoverCacheFileName(), item.getArtCoverCacheFileName());
    // With the invalid URL the read item holds an empty one instead, so whole-item equality is
    // asked only where the URL text survives.
    if (readUrl == url)
        QVERIFY(read == item);
}

void TestMyWebradioItem::streamForm()
{
    MyWebradioItem item;
    item.setName(QStringLiteral("A"));
    item.setUrl(QUrl(QStringLiteral("http://r.e/")));
    // Handed over as already compressed, the five bytes are stored as they are. The expected
    // record then does not depend on zlib's output.
    item.setPngArtCover(QByteArray("\x01\x02\x03\x04\x05", 5), true);
    // Version, name, URL bytes, stored cover, a null cache-name URL.
    QCOMPARE(webradioBytes(item), QByteArray::fromHex("00000001 00000002 0041 0000000b 687474703a2f2f722e652f "
                                                      "00000005 0102030405 ffffffff"));
}

void TestMyWebradioItem::unknownVersion()
{
    QByteArray bytes = webradioBytes(fullWebradio());
    // The version is a big-endian 32-bit number at the front, so byte 3 is its low byte and 1
    // becomes 2.
    bytes[3] = 2;
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_5_15);
    MyWebradioItem read;
    read.setName(QStringLiteral("Kept"));
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyWebradioItem not handled 2");
    in >> read;
    // Nothing says how long a record of another version is: no outer reader
    // may go on from its middle.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(read.getName(), QStringLiteral("Kept"));
    QCOMPARE(read.getPngArtCover(true), QByteArray());
}

void TestMyWebradioItem::cutRecords()
{
    const QByteArray whole = webradioBytes(fullWebradio());
    // Tries a cut at every possible place, the empty stream included. However far the reader got,
    // the item must still equal a default one, with no field half filled.
    for (int size = 0; size < whole.size(); ++size) {
        QByteArray bytes = whole.left(size);
        QDataStream in(&bytes, QIODevice::ReadOnly);
        in.setVersion(QDataStream::Qt_5_15);
        MyWebradioItem read;
        in >> read;
        QVERIFY2(in.status() != QDataStream::Ok, qPrintable(QString::number(size)));
        QVERIFY(read == MyWebradioItem());
    }
    // A byte count larger than what is left allocates nothing.
    QByteArray huge = QByteArray::fromHex("00000001 00000002 0041 7ffffff0");
    // The name "A" is complete, but the URL then claims 0x7ffffff0 = 2147483632 bytes and none
    // follow.
    QDataStream in(&huge, QIODevice::ReadOnly);
    MyWebradioItem read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
}

void TestMyWebradioItem::variant()
{
    // Has to come before the QVariant is streamed: QVariant finds the stream operators of a user
    // type through the registration.
    MyWebradioItem::registerMetaType();
    QCOMPARE(QByteArray(QMetaType::typeName(qMetaTypeId<MyWebradioItem>())), QByteArray("MyWebradioItem"));
    QVERIFY(QMetaType::type("QExplicitlySharedDataPointer<MyWebradioItem>") != QMetaType::UnknownType);
    const MyWebradioItem item = fullWebradio();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << QVariant::fromValue(item);
    }
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant value;
    in >> value;
    // QVariant writes a user type by its name and looks that name up when reading. Changing the
    // registered name would make variants stored earlier unreadable.
    QCOMPARE(QByteArray(value.typeName()), QByteArray("MyWebradioItem"));
    QVERIFY(value.value<MyWebradioItem>() == item);
}

void TestMyWebradioItem::list()
{
    QList<MyWebradioItem> items;
    items << fullWebradio() << MyWebradioItem();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << items;
    }
    QList<MyWebradioItem> read;
    {
        QDataStream in(&bytes, QIODevice::ReadOnly);
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
    }
    QCOMPARE(read.size(), 2);
    QVERIFY(read.at(0) == items.at(0));
    QVERIFY(read.at(1) == items.at(1));

    // A count that cannot fit in what is left reserves nothing.
    QByteArray huge = QByteArray::fromHex("7fffffff 00000001");
    // The count claims 2147483647 items, and just four bytes follow.
    QDataStream in(&huge, QIODevice::ReadOnly);
    in >> read;
    QVERIFY(in.status() != QDataStream::Ok);
    // The failed read leaves the two items of the earlier read in the list.
    QCOMPARE(read.size(), 2);
}

AMBERVAULT_TEST_APPLESS(TestMyWebradioItem)
#include "tst_mywebradioitem.moc"
