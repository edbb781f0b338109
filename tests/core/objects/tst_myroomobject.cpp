/*
 * Checks how a MyRoomObject holds, compares, prints and streams its values. The stream tests write
 * a filled room to bytes in memory, read them into another object and compare both the object and
 * the stream's status. Two forms are covered: the full record, in versions 1 and 2, and a small
 * parameter block that carries the image alone. A recurring rule is that a failed read leaves the
 * target as it was. Data-driven tests take their rows from the slot of the same name ending in
 * _data, which Qt Test runs first.
 */
#include "core/objects/myroomobject.h"

#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

// The numbers, texts and flag differ from those of a new object (-1, empty, false), so a field
// lost in a copy or a stream shows up in a comparison.
MyRoomObject filledRoomMyRoomObject()
{
    MyRoomObject room;
    room.setTypeOfRoom(MyZvEnum::EntryRoom);
    room.setName(QStringLiteral("Kitchen"));
    room.setIdPicture(12);
    room.setImageXolm05(QStringLiteral("kitchen.png"));
    room.setImageDbIdx(40);
    room.setZv2_offset(3);
    room.setZv2_FloorOffset(1);
    room.setRoomId(5);
    room.setLayoutPlace(2);
    room.setIsHiddenForscreen(true);
    room.setParentId(1);
    return room;
}

// The full stream form of version 2, with the XOLM05 image at its end.
QByteArray version2StreamMyRoomObject(const MyRoomObject& room)
{
    // The casts fix each number at four bytes, since QDataStream writes a value by its C++ type.
    // For the filled room the part before the image takes 47 bytes: 4 for the version, 18 for the
    // name (a length and seven UTF-16 characters), 16 for four numbers, 1 for the flag and 8 for
    // the last two numbers.
    return TestStreams::written([&room](QDataStream& out) {
        out << qint32(2) << room.getName() << qint32(room.getIdPicture()) << qint32(room.getRoomId())
            << qint32(room.getLayoutPlace()) << qint32(room.getTypeOfRoom()) << room.getIsHiddenForscreen()
            << qint32(room.getImageDbIdx()) << qint32(room.getParentId()) << room.getImageXolm05();
    });
}

} // namespace

class TestMyRoomObject : public QObject
{
    Q_OBJECT

private slots:
    void newEntry();
    void addresses();
    void icons_data();
    void icons();
    void equalityIgnoresOffsets();
    void assignmentCopiesEverything();
    void extensionRecord();
    void extensionRecordReading_data();
    void extensionRecordReading();
    void streamRoundTrip();
    void streamVersion2CarriesTheImage();
    void streamCutOrUnknown_data();
    void streamCutOrUnknown();
    void debugForm();
};

void TestMyRoomObject::newEntry()
{
    const MyRoomObject room;
    QCOMPARE(room.getIdPicture(), -1);
    QCOMPARE(room.getImageDbIdx(), -1);
    QCOMPARE(room.getZv2_offset(), -1);
    QCOMPARE(room.getZv2_FloorOffset(), -1);
    QCOMPARE(room.getRoomId(), -1);
    QCOMPARE(room.getLayoutPlace(), -1);
    QCOMPARE(room.getParentId(), -1);
    QVERIFY(room.getName().isEmpty());
    QVERIFY(room.getImageXolm05().isEmpty());
    QVERIFY(!room.getIsHiddenForscreen());
}

void TestMyRoomObject::addresses()
{
    MyRoomObject room;
    room.setRoomId(5);
    // The address joins the top byte 0xF4 with the room id, while the string forms show the id
    // alone: 42 gives 0x00002a, padded to six hex digits, or plain 42.
    QCOMPARE(room.getAbsoluteAdr(), quint32(0xF4000005));
    QCOMPARE(room.getAbsoluteAdrInString(true), QStringLiteral("0x000005"));
    QCOMPARE(room.getAbsoluteAdrInString(false), QStringLiteral("5"));
    QCOMPARE(room.getLocaleAdrInString(true), QStringLiteral("0x000005"));
    room.setRoomId(42);
    QCOMPARE(room.getAbsoluteAdrInString(true), QStringLiteral("0x00002a"));
    QCOMPARE(room.getLocaleAdrInString(false), QStringLiteral("42"));
}

void TestMyRoomObject::icons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("icon");
    QTest::newRow("floor") << 0 << false << ":/Icons/EtageIco";
    QTest::newRow("floor selected") << 0 << true << ":/Icons/EtageSelectedIco";
    QTest::newRow("room") << 1 << false << ":/Icons/PieceIco";
    QTest::newRow("room selected") << 1 << true << ":/Icons/PieceSelectedIco";
    // An unknown kind falls back to the plain room icon even when selected, so the selected flag
    // has no effect here.
    QTest::newRow("kind 7 selected") << 7 << true << ":/Icons/PieceIco";
}

void TestMyRoomObject::icons()
{
    QFETCH(int, kind);
    QFETCH(bool, selected);
    QFETCH(QString, icon);
    MyRoomObject room;
    room.setTypeOfRoom(MyZvEnum::EnumRoomFloor(kind));
    // The expected warning has to be registered before the call that emits it, and the test fails
    // if it never comes.
    if (kind > 1)
        QTest::ignoreMessage(QtWarningMsg, "case myType not handled 7");
    QCOMPARE(room.getIcon(selected), icon);
    // Without an argument getIcon must answer as for an unselected entry, so this check is limited
    // to unselected rows.
    if (kind <= 1 && !selected)
        QCOMPARE(room.getIcon(), icon);
}

void TestMyRoomObject::equalityIgnoresOffsets()
{
    const MyRoomObject a = filledRoomMyRoomObject();
    MyRoomObject b = a;
    // Both offsets are left out of the comparison, so == cannot prove that they were copied;
    // assignmentCopiesEverything reads them one by one for that reason.
    b.setZv2_offset(99);
    b.setZv2_FloorOffset(77);
    QVERIFY(a == b);
    QVERIFY(!(a != b));

    // b is reset from a before each change, so one field differs at a time and the inequality can
    // come from no other.
    b = a;
    b.setImageXolm05(QStringLiteral("other.png"));
    QVERIFY(a != b);
    b = a;
    b.setParentId(2);
    QVERIFY(a != b);
    b = a;
    b.setIsHiddenForscreen(false);
    QVERIFY(a != b);
    b = a;
    b.setTypeOfRoom(MyZvEnum::EntryFloor);
    QVERIFY(a != b);
}

void TestMyRoomObject::assignmentCopiesEverything()
{
    const MyRoomObject source = filledRoomMyRoomObject();
    MyRoomObject target;
    target = source;
    QVERIFY(target == source);
    QCOMPARE(target.getZv2_offset(), 3);
    QCOMPARE(target.getZv2_FloorOffset(), 1);

    MyRoomObject fromPointer;
    // Assigning a pointer copies the room it points to, with its offset.
    fromPointer = &source;
    QVERIFY(fromPointer == source);
    QCOMPARE(fromPointer.getZv2_offset(), 3);
    // A null pointer leaves the object unchanged. The cast gives the null the pointer type that
    // this assignment takes.
    fromPointer = static_cast<const MyRoomObject*>(nullptr);
    QVERIFY(fromPointer == source);

    const auto& itself = target;
    // Assigning an object to itself must not lose a value that == compares.
    target = itself;
    QVERIFY(target == source);
}

void TestMyRoomObject::extensionRecord()
{
    MyRoomObject room;
    room.setImageXolm05(QStringLiteral("floor1234"));
    const QByteArray block = TestStreams::paramBlock(room);
    // The block is the big-endian version 1, a four-byte length of 9 and the nine raw bytes of the
    // image name, with no terminating zero.
    QCOMPARE(block.toHex(), QByteArray("00000001" "00000009") + QByteArray("floor1234").toHex());

    MyRoomObject target;
    QDataStream in(block);
    target.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(target.getImageXolm05(), QStringLiteral("floor1234"));
}

void TestMyRoomObject::extensionRecordReading_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("image");
    // The status is kept as an int, so the column needs no metatype for the QDataStream enum.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("warning");

    // Eight bytes are stored, but the text ends at the zero after the third one, so "junk" is
    // dropped.
    QTest::newRow("image up to its first zero")
        << TestStreams::written([](QDataStream& out) { out << qint32(1) << QByteArray("pic\0junk", 8); })
        << "pic" << int(QDataStream::Ok) << QString();
    // QDataStream writes a null array as the length 0xFFFFFFFF with no bytes after it. That is no
    // error: the image becomes empty instead of staying "old".
    QTest::newRow("null array")
        << TestStreams::written([](QDataStream& out) { out << qint32(1) << QByteArray(); }) << ""
        << int(QDataStream::Ok) << QString();
    // The accented letter takes two bytes in UTF-8, so seven bytes have to become six characters.
    QTest::newRow("utf-8") << TestStreams::written([](QDataStream& out) {
        out << qint32(1) << QStringLiteral("séjour").toUtf8();
    }) << "séjour" << int(QDataStream::Ok) << QString();
    QTest::newRow("version 2") << TestStreams::written([](QDataStream& out) {
        out << qint32(2) << QByteArray("pic");
    }) << "old" << int(QDataStream::ReadCorruptData)
                               << "Version 2 of MyRoomObject \"Hall\" parameters not handled !!";
    // The length promises ten bytes and three follow, so the read runs past the end and the old
    // image stays.
    QTest::newRow("bytes cut") << TestStreams::written([](QDataStream& out) {
        out << qint32(1) << qint32(10);
        out.writeRawData("abc", 3);
    }) << "old" << int(QDataStream::ReadPastEnd)
                               << "Unable to extract MyRoomObject \"Hall\" parameters in version 1 !!";
    // Two bytes are too few for the four-byte version number.
    QTest::newRow("no version") << QByteArray("\x00\x00", 2) << "old" << int(QDataStream::ReadPastEnd)
                                << "Unable to extract version of MyRoomObject \"Hall\" parameters !!";
}

void TestMyRoomObject::extensionRecordReading()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, image);
    QFETCH(int, status);
    QFETCH(QString, warning);

    MyRoomObject room;
    room.setName(QStringLiteral("Hall"));
    // The old value shows whether a failed read kept the image or overwrote it.
    room.setImageXolm05(QStringLiteral("old"));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    room.deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(room.getImageXolm05(), image);
    QCOMPARE(room.getName(), QStringLiteral("Hall"));
}

void TestMyRoomObject::streamRoundTrip()
{
    const MyRoomObject source = filledRoomMyRoomObject();
    QDataStream::Status status = QDataStream::Ok;
    // Reading starts from a new object, so what the stream does not carry keeps its initial value.
    const MyRoomObject read = TestStreams::readInto(TestStreams::streamed(source), MyRoomObject(), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getName(), source.getName());
    QCOMPARE(read.getIdPicture(), 12);
    QCOMPARE(read.getRoomId(), 5);
    QCOMPARE(read.getLayoutPlace(), 2);
    QCOMPARE(read.getTypeOfRoom(), MyZvEnum::EntryRoom);
    QVERIFY(read.getIsHiddenForscreen());
    QCOMPARE(read.getImageDbIdx(), 40);
    QCOMPARE(read.getParentId(), 1);
    // Neither the image nor the offsets travel in version 1.
    QVERIFY(read.getImageXolm05().isEmpty());
    QCOMPARE(read.getZv2_offset(), -1);
    QCOMPARE(read.getZv2_FloorOffset(), -1);
}

void TestMyRoomObject::streamVersion2CarriesTheImage()
{
    const MyRoomObject source = filledRoomMyRoomObject();
    QDataStream::Status status = QDataStream::Ok;
    const MyRoomObject read = TestStreams::readInto(version2StreamMyRoomObject(source), MyRoomObject(), status);
    QCOMPARE(status, QDataStream::Ok);
    // Equality covers the image but not the offsets, which this stream does not carry.
    QVERIFY(read == source);
}

void TestMyRoomObject::streamCutOrUnknown_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("warning");

    const QByteArray full = TestStreams::streamed(filledRoomMyRoomObject());
    QTest::newRow("cut in the middle") << full.left(full.size() - 6) << int(QDataStream::ReadPastEnd)
                                       << "Unable to extract MyRoomObject \"Before\" in version 1 !!";
    // The version 2 bytes are cut to the length of a version 1 stream, which is where the image
    // would begin. The fields before it are complete, yet the read must still fail as a whole.
    QTest::newRow("cut before the image")
        << version2StreamMyRoomObject(filledRoomMyRoomObject()).left(full.size()) << int(QDataStream::ReadPastEnd)
        << "Unable to extract MyRoomObject \"Before\" in version 2 !!";
    QByteArray version3 = full;
    // The version is stored with its highest byte first, so index 3 is its lowest byte and the
    // number turns from 1 into 3.
    version3[3] = 3;
    QTest::newRow("version 3") << version3 << int(QDataStream::ReadCorruptData)
                               << "Version 3 of MyRoomObject \"Before\" not handled !!";
    QTest::newRow("no version") << QByteArray("\x00", 1) << int(QDataStream::ReadPastEnd)
                                << "Unable to extract version of MyRoomObject \"Before\"";
}

void TestMyRoomObject::streamCutOrUnknown()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, warning);

    // The cut streams hold the name Kitchen and the room id 5. None of that may reach this object,
    // although the name is complete before the cut.
    MyRoomObject before;
    before.setName(QStringLiteral("Before"));
    before.setRoomId(9);
    before.setImageXolm05(QStringLiteral("keep"));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream::Status read = QDataStream::Ok;
    const MyRoomObject after = TestStreams::readInto(bytes, before, read);
    QCOMPARE(int(read), status);
    QVERIFY(after == before);
}

void TestMyRoomObject::debugForm()
{
    MyRoomObject room = filledRoomMyRoomObject();
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, so the text is complete when
    // it is compared.
    QDebug(&text) << room;
    // The form ends in a space and shows the zv2 offset but not the floor offset. The 1 after
    // "type" is the value of EntryRoom.
    QCOMPARE(text, QStringLiteral("(Name:\"Kitchen\", type:1, Id:5, ParentId:1, isHidden:true, LayoutPlace:2, "
                                  "PicId:12, PicDbIdx:40, ImgXolm05:\"kitchen.png\", zv2offset:3) "));
}

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class, or the
// test does not link.
AMBERVAULT_TEST_APPLESS(TestMyRoomObject)
#include "tst_myroomobject.moc"
