/*
 * Checks that a MySonosTrack keeps its values through its setter and the binary stream and stays
 * whole when a read is refused, and that a MySonosPlaylist keeps its own track count. Each _data
 * slot fills a table, and Qt Test runs the slot of the same name once per row, which fetches the
 * columns by name. The tracks start from song(), and the TestStreams helpers turn them into bytes
 * and back. Two of the refusal rows are made by altering or cutting a good track's bytes, so they
 * depend on the layout that streamForm fixes.
 */
#include "core/audio/mysonosplaylist.h"
#include "core/audio/mysonostrack.h"

#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

// 3 min 25.5 s.
constexpr int SongMs = 205500;

MySonosTrack song(const QString& image = QStringLiteral("http://covers.example/a%20b.png"))
{
    return MySonosTrack(QStringLiteral("Song"), QStringLiteral("Artist"), QStringLiteral("Album"), image, SongMs);
}

} // namespace

class TestMySonosTrack : public QObject
{
    Q_OBJECT

private slots:
    void durationFromMilliseconds_data();
    void durationFromMilliseconds();
    void streamForm();
    void roundTrip_data();
    void roundTrip();
    void readerRefuses_data();
    void readerRefuses();
    void playlistKeepsTrackCount();
};

void TestMySonosTrack::durationFromMilliseconds_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("text");

    QTest::newRow("3:25.5") << SongMs << "00:03:25.500";
    QTest::newRow("zero") << 0 << "00:00:00.000";
    // 3723004 is 3600000 + 2 * 60000 + 3 * 1000 + 4, so every part of the text has its own value
    // and two swapped parts would show.
    QTest::newRow("over an hour") << 3723004 << "01:02:03.004";
}

void TestMySonosTrack::durationFromMilliseconds()
{
    QFETCH(int, ms);
    QFETCH(QString, text);
    MySonosTrack track = song();
    track.setTrackDuration(ms);
    QCOMPARE(track.getTrackDuration().toString(QStringLiteral("hh:mm:ss.zzz")), text);
}

void TestMySonosTrack::streamForm()
{
    const QByteArray bytes = TestStreams::streamed(song());
    const QByteArray expected = TestStreams::written([](QDataStream& out) {
        // The album comes before the artist here, the reverse of the constructor's order.
        // QDataStream writes a QUrl as its encoded bytes, hence a QByteArray in that place and not
        // a string.
        out << qint32(1) << QStringLiteral("Song") << QStringLiteral("Album") << QStringLiteral("Artist")
            << QByteArray("http://covers.example/a%20b.png") << qint32(SongMs);
    });
    QCOMPARE(bytes, expected);
}

void TestMySonosTrack::roundTrip_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QUrl>("expected");

    QTest::newRow("valid") << "http://covers.example/x.png" << QUrl(QStringLiteral("http://covers.example/x.png"));
    QTest::newRow("empty") << "" << QUrl();
    // The tolerant parse mends the blank.
    QTest::newRow("tolerant") << "http://covers.example/a b.png"
                              << QUrl(QStringLiteral("http://covers.example/a%20b.png"));
}

void TestMySonosTrack::roundTrip()
{
    QFETCH(QString, image);
    QFETCH(QUrl, expected);
    QDataStream::Status status = QDataStream::Ok;
    // Empty texts and a duration of 1 ms, so that the values compared below can only have come
    // from the stream.
    MySonosTrack blank(QString(), QString(), QString(), QString(), 1);
    const MySonosTrack read = TestStreams::readInto(TestStreams::streamed(song(image)), blank, status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getTrackName(), QStringLiteral("Song"));
    QCOMPARE(read.getArtistName(), QStringLiteral("Artist"));
    QCOMPARE(read.getAlbumName(), QStringLiteral("Album"));
    QCOMPARE(read.getTrackImage(), expected);
    QCOMPARE(read.getTrackDuration().msecsSinceStartOfDay(), SongMs);
}

void TestMySonosTrack::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("log");

    const QByteArray good = TestStreams::streamed(song());
    QTest::newRow("version 2") << QByteArray::fromHex("00000002").append(good.mid(4))
                               << int(QDataStream::ReadCorruptData) << "!! version of MySonosTrack not handled 2";
    // Two of the four duration bytes are missing: the texts and the URL are complete, and the read
    // fails on the last field.
    QTest::newRow("duration cut") << good.left(good.size() - 2) << int(QDataStream::ReadPastEnd) << "";
    // A URL length beyond the data must not allocate it.
    QTest::newRow("huge url length") << TestStreams::written([](QDataStream& out) {
        // The three texts are complete, so the reader gets as far as the URL's length, nearly 2
        // GiB, with no byte after it.
        out << qint32(1) << QStringLiteral("S") << QStringLiteral("A") << QStringLiteral("R") << quint32(0x7ffffff0);
    }) << int(QDataStream::ReadPastEnd) << "";
}

void TestMySonosTrack::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, log);
    // Qt Test fails a test whose announced message does not come, so only the rows that expect a
    // log line announce one.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    QDataStream::Status readStatus = QDataStream::Ok;
    const MySonosTrack before(QStringLiteral("Old"), QStringLiteral("Was"), QStringLiteral("Before"),
                              QStringLiteral("http://old.example/"), 1000);
    const MySonosTrack read = TestStreams::readInto(bytes, before, readStatus);
    QCOMPARE(int(readStatus), status);
    // A refused read leaves every field as it was, even those that came whole before the failure.
    // A reader that filled the track field by field would show "Song" here in the row with the cut
    // duration.
    QCOMPARE(read.getTrackName(), QStringLiteral("Old"));
    QCOMPARE(read.getArtistName(), QStringLiteral("Was"));
    QCOMPARE(read.getAlbumName(), QStringLiteral("Before"));
    QCOMPARE(read.getTrackImage(), QUrl(QStringLiteral("http://old.example/")));
    QCOMPARE(read.getTrackDuration().msecsSinceStartOfDay(), 1000);
}

void TestMySonosTrack::playlistKeepsTrackCount()
{
    MySonosTrack first = song();
    MySonosTrack second = song();
    MySonosPlaylist playlist(7, QStringLiteral("Morning"), 12);
    QVERIFY(playlist.getPlaylist().isEmpty());
    // The playlist is given the addresses of local tracks, which are declared before it and so
    // outlive it.
    playlist.setPlaylist({&first, &second});
    // The count is the 12 given to the constructor, not the size of the list: it stays 12 with two
    // tracks set and again with none.
    QCOMPARE(playlist.getNbrOfTrack(), 12u);
    QCOMPARE(playlist.getPlaylist(), (QList<MySonosTrack*>{&first, &second}));
    playlist.setPlaylist({});
    QCOMPARE(playlist.getNbrOfTrack(), 12u);
    QCOMPARE(playlist.getId(), static_cast<unsigned char>(7));
    QCOMPARE(playlist.getName(), QStringLiteral("Morning"));
}

AMBERVAULT_TEST_APPLESS(TestMySonosTrack)
#include "tst_mysonostrack.moc"
