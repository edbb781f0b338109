#include "core/foundation/mylogrepeats.h"
#include "core/objects/mycloudnotificationobj.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QBuffer>
#include <QtTest>

namespace {

constexpr quint64 Parent = Q_UINT64_C(0x1122334455667788);
constexpr quint32 Number = 0x234567;
// The placeholder's absolute address, type 61 over an unset number.
constexpr quint32 PlaceholderAbsAddr = 0x3DFFFFFF;

enum Field {
    FieldName = 0,
    FieldTitle = 1,
    FieldText = 2,
    FieldPush = 3,
    FieldMail = 4,
    FieldSms = 5,
    FieldNumber = 6,
    FieldParent = 7,
};

MyCloudNotificationObj makeDoor()
{
    MyCloudNotificationObj notification(Parent, Number);
    notification.setName(QStringLiteral("Door"));
    notification.setTitle(QStringLiteral("Alarm"));
    notification.setNotification(QStringLiteral("Open"));
    return notification;
}

MyCloudNotificationObj changed(MyCloudNotificationObj notification, int field)
{
    switch (field) {
    case FieldName:
        notification.setName(QStringLiteral("Gate"));
        break;
    case FieldTitle:
        notification.setTitle(QStringLiteral("Alert"));
        break;
    case FieldText:
        notification.setNotification(QStringLiteral("Shut"));
        break;
    case FieldPush:
        notification.setSendPush(!notification.getsendPush());
        break;
    case FieldMail:
        notification.setSendmail(!notification.getSendmail());
        break;
    case FieldSms:
        notification.setSendsms(!notification.getSendsms());
        break;
    case FieldNumber:
        notification.updateIoSerial(Number + 1);
        break;
    case FieldParent:
        notification.setParentExtAddr(Parent + Q_UINT64_C(0x100000000));
        break;
    }
    return notification;
}

// Name "Door", title "Alarm", text "Open", push only, under Parent with Number.
const QByteArray DoorFields = QByteArray::fromHex("00000002"
                                                  "00000008" "0044006f006f0072"
                                                  "0000000a" "0041006c00610072006d"
                                                  "00000008" "004f00700065006e"
                                                  "010000");
const QByteArray DoorIdentity = QByteArray::fromHex("00000001" "3d" "3d234567" "1122334400000000"
                                                    "00000001" "02" "112233443d234567");
const QByteArray DoorRecord = DoorFields + DoorIdentity;

// The same texts and flags in the older form, ending with a bare number.
QByteArray version1Record(quint32 bareNumber)
{
    QByteArray bytes = DoorFields;
    bytes.replace(0, 4, QByteArray::fromHex("00000001"));
    return bytes + TestStreams::written([bareNumber](QDataStream& out) { out << bareNumber; });
}

QByteArray overwritten(QByteArray bytes, int position, const QByteArray& with)
{
    return bytes.replace(position, with.size(), with);
}

QDataStream::Status read(const QByteArray& bytes, MyCloudNotificationObj& notification, qint64* consumed = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_5_15);
    in >> notification;
    if (consumed)
        *consumed = buffer.pos();
    return in.status();
}

// Every field and the whole identity, for checks that a reader left a target alone.
void compareAll(const MyCloudNotificationObj& actual, const MyCloudNotificationObj& expected)
{
    QCOMPARE(actual.getName(), expected.getName());
    QCOMPARE(actual.getTitle(), expected.getTitle());
    QCOMPARE(actual.getNotification(), expected.getNotification());
    QCOMPARE(actual.getsendPush(), expected.getsendPush());
    QCOMPARE(actual.getSendmail(), expected.getSendmail());
    QCOMPARE(actual.getSendsms(), expected.getSendsms());
    QCOMPARE(actual.getZvIoObjType(), expected.getZvIoObjType());
    QCOMPARE(actual.getAbsAddr(), expected.getAbsAddr());
    QCOMPARE(actual.getParentExtAddr(), expected.getParentExtAddr());
    QCOMPARE(actual.getZvObjType(), expected.getZvObjType());
    QCOMPARE(actual.getExtendedAddr(), expected.getExtendedAddr());
}

} // namespace

class TestMyCloudNotificationObj : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void variantMadeBeforeRegistrationStillStreams();
    void defaults_data();
    void defaults();
    void eachFieldIsItsOwn_data();
    void eachFieldIsItsOwn();
    void assignmentCopiesEverything();
    void selfAssignmentChangesNothing();
    void pointerForms();
    void streamForm_data();
    void streamForm();
    void readsVersion1_data();
    void readsVersion1();
    void readerRefuses_data();
    void readerRefuses();
    void truncatedRecordChangesNothing_data();
    void truncatedRecordChangesNothing();
    void listStreamForm();
    void listReaderChecksTheCount_data();
    void listReaderChecksTheCount();
    void projectFileForm();
    void registeredNames();
};

// Each case expects its own lines, whatever ran just before it.
void TestMyCloudNotificationObj::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMyCloudNotificationObj::variantMadeBeforeRegistrationStillStreams()
{
    TestRecords::checkStreamsWhenNameKnownEarly(makeDoor(), "MyCloudNotificationObj");
}

void TestMyCloudNotificationObj::defaults_data()
{
    QTest::addColumn<MyCloudNotificationObj>("notification");
    QTest::addColumn<quint32>("absAddr");
    QTest::addColumn<quint64>("parentExtAddr");
    QTest::addColumn<quint64>("extendedAddr");

    QTest::newRow("placeholder") << MyCloudNotificationObj() << PlaceholderAbsAddr
                                 << Q_UINT64_C(0xFFFFFFFF00000000) << Q_UINT64_C(0xFFFFFFFF3DFFFFFF);
    QTest::newRow("new, as the project makes it")
        << MyCloudNotificationObj(Q_UINT64_C(0xFFFFFFFFFFFFFFFF), 12) << quint32(0x3D00000C)
        << Q_UINT64_C(0xFFFFFFFF00000000) << Q_UINT64_C(0xFFFFFFFF3D00000C);
    QTest::newRow("number kept to 24 bits") << MyCloudNotificationObj(Parent, 0xAB000000 | Number)
                                            << quint32(0x3D234567) << Q_UINT64_C(0x1122334400000000)
                                            << Q_UINT64_C(0x112233443D234567);
}

void TestMyCloudNotificationObj::defaults()
{
    QFETCH(MyCloudNotificationObj, notification);
    QFETCH(quint32, absAddr);
    QFETCH(quint64, parentExtAddr);
    QFETCH(quint64, extendedAddr);

    QVERIFY(notification.getName().isEmpty());
    QVERIFY(notification.getTitle().isEmpty());
    QVERIFY(notification.getNotification().isEmpty());
    QCOMPARE(notification.getsendPush(), true);
    QCOMPARE(notification.getSendmail(), false);
    QCOMPARE(notification.getSendsms(), false);
    QCOMPARE(notification.getNodeIcon(), QStringLiteral(":/Icons/NotifIco"));
    QCOMPARE(notification.getZvIoObjType(), QBaseIoDefs::TypeCloudNotificationObj);
    QCOMPARE(int(notification.getZvIoObjType()), 61);
    QCOMPARE(notification.getAbsAddr(), absAddr);
    QCOMPARE(notification.getParentExtAddr(), parentExtAddr);
    QCOMPARE(notification.getZvObjType(), MyZvObject::ZvObjIo);
    QCOMPARE(notification.getExtendedAddr(), extendedAddr);
}

void TestMyCloudNotificationObj::eachFieldIsItsOwn_data()
{
    QTest::addColumn<int>("field");

    QTest::newRow("name") << int(FieldName);
    QTest::newRow("title") << int(FieldTitle);
    QTest::newRow("text") << int(FieldText);
    QTest::newRow("send push") << int(FieldPush);
    QTest::newRow("send mail") << int(FieldMail);
    QTest::newRow("send SMS") << int(FieldSms);
    QTest::newRow("number") << int(FieldNumber);
    QTest::newRow("parent address") << int(FieldParent);
}

void TestMyCloudNotificationObj::eachFieldIsItsOwn()
{
    QFETCH(int, field);

    const MyCloudNotificationObj base = makeDoor();
    const MyCloudNotificationObj other = changed(base, field);

    // The setter touched its own field only.
    QCOMPARE(other.getName(), field == FieldName ? QStringLiteral("Gate") : QStringLiteral("Door"));
    QCOMPARE(other.getTitle(), field == FieldTitle ? QStringLiteral("Alert") : QStringLiteral("Alarm"));
    QCOMPARE(other.getNotification(), field == FieldText ? QStringLiteral("Shut") : QStringLiteral("Open"));
    QCOMPARE(other.getsendPush(), field != FieldPush);
    QCOMPARE(other.getSendmail(), field == FieldMail);
    QCOMPARE(other.getSendsms(), field == FieldSms);

    QCOMPARE(other == base, false);
    QCOMPARE(other != base, true);
    QCOMPARE(base == other, false);
    QCOMPARE(other == &base, false);

    MyCloudNotificationObj assigned = base;
    assigned = other;
    QVERIFY(assigned == other);
    compareAll(assigned, other);
}

void TestMyCloudNotificationObj::assignmentCopiesEverything()
{
    MyCloudNotificationObj source(Parent, Number);
    source.setName(QStringLiteral("Door"));
    source.setTitle(QStringLiteral("Alarm"));
    source.setNotification(QStringLiteral("Open"));
    source.setSendPush(false);
    source.setSendmail(true);
    source.setSendsms(true);

    MyCloudNotificationObj assigned;
    assigned = source;
    compareAll(assigned, source);
    QVERIFY(assigned == source);

    MyCloudNotificationObj fromPointer;
    fromPointer = &source;
    compareAll(fromPointer, source);

    const MyCloudNotificationObj copy(source);
    compareAll(copy, source);
    QCOMPARE(copy.getNodeIcon(), QStringLiteral(":/Icons/NotifIco"));
}

void TestMyCloudNotificationObj::selfAssignmentChangesNothing()
{
    MyCloudNotificationObj notification = changed(makeDoor(), FieldMail);
    const MyCloudNotificationObj before = notification;
    MyCloudNotificationObj& alias = notification;
    notification = alias;
    compareAll(notification, before);
    notification = &notification;
    compareAll(notification, before);
    QCOMPARE(notification != &notification, false);
    QCOMPARE(notification != &before, true);
}

void TestMyCloudNotificationObj::pointerForms()
{
    TestRecords::checkPointerForms(changed(makeDoor(), FieldSms));
}

void TestMyCloudNotificationObj::streamForm_data()
{
    QTest::addColumn<MyCloudNotificationObj>("notification");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("push only") << makeDoor() << DoorRecord;

    MyCloudNotificationObj mailOnly;
    mailOnly.setSendPush(false);
    mailOnly.setSendmail(true);
    // Texts never set are written as null texts.
    QTest::newRow("mail only, placeholder")
        << mailOnly
        << QByteArray::fromHex("00000002" "ffffffff" "ffffffff" "ffffffff" "000100"
                               "00000001" "3d" "3dffffff" "ffffffff00000000"
                               "00000001" "02" "ffffffff3dffffff");

    MyCloudNotificationObj smsOnly(0, 1);
    smsOnly.setName(QString::fromUtf8("\xc3\x89t\xc3\xa9"));
    smsOnly.setTitle(QLatin1String(""));
    smsOnly.setNotification(QStringLiteral("x"));
    smsOnly.setSendPush(false);
    smsOnly.setSendsms(true);
    QTest::newRow("SMS only, accents and an empty title")
        << smsOnly
        << QByteArray::fromHex("00000002" "00000006" "00c9007400e9" "00000000" "00000002" "0078" "000001"
                               "00000001" "3d" "3d000001" "0000000000000000"
                               "00000001" "02" "000000003d000001");
}

void TestMyCloudNotificationObj::streamForm()
{
    QFETCH(MyCloudNotificationObj, notification);
    QFETCH(QByteArray, bytes);

    QCOMPARE(TestStreams::streamed(notification).toHex(), bytes.toHex());

    MyCloudNotificationObj back(Parent + 1, Number + 1);
    back.setName(QStringLiteral("Stale"));
    qint64 consumed = 0;
    QCOMPARE(read(bytes, back, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(bytes.size()));
    QVERIFY(back == notification);
    compareAll(back, notification);
}

void TestMyCloudNotificationObj::readsVersion1_data()
{
    QTest::addColumn<quint32>("bareNumber");
    QTest::addColumn<quint32>("absAddr");

    QTest::newRow("small number") << quint32(0x00001234) << quint32(0x00001234);
    QTest::newRow("higher bits dropped") << quint32(0xABCD1234) << quint32(0x00001234);
    QTest::newRow("largest number") << quint32(0x0001FFFF) << quint32(0x0000FFFF);
}

void TestMyCloudNotificationObj::readsVersion1()
{
    QFETCH(quint32, bareNumber);
    QFETCH(quint32, absAddr);

    const QByteArray bytes = version1Record(bareNumber);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Patching AbsAddr from %1 to %2")
                                                      .arg(PlaceholderAbsAddr)
                                                      .arg(absAddr)));
    MyCloudNotificationObj back;
    qint64 consumed = 0;
    QCOMPARE(read(bytes, back, &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(bytes.size()));
    QCOMPARE(back.getName(), QStringLiteral("Door"));
    QCOMPARE(back.getTitle(), QStringLiteral("Alarm"));
    QCOMPARE(back.getNotification(), QStringLiteral("Open"));
    QCOMPARE(back.getsendPush(), true);
    QCOMPARE(back.getSendmail(), false);
    QCOMPARE(back.getSendsms(), false);
    QCOMPARE(back.getAbsAddr(), absAddr);
    QCOMPARE(back.getExtendedAddr(), Q_UINT64_C(0xFFFFFFFF00000000) | absAddr);
    QCOMPARE(back.getParentExtAddr(), Q_UINT64_C(0xFFFFFFFF00000000));
    QCOMPARE(back.getZvIoObjType(), QBaseIoDefs::TypeCloudNotificationObj);
}

void TestMyCloudNotificationObj::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("logType");
    QTest::addColumn<QString>("log");
    QTest::addColumn<qint64>("consumed");

    const int debug = int(QtDebugMsg);
    const int warning = int(QtWarningMsg);
    for (const qint32 version : {0, 3, -1}) {
        QTest::addRow("version %d", version)
            << overwritten(DoorRecord, 0, TestStreams::written([version](QDataStream& out) { out << version; }))
            << int(QDataStream::ReadCorruptData) << debug
            << QStringLiteral("!! version of MyCloudNotificationObj not handled %1").arg(version) << qint64(4);
    }
    QTest::newRow("odd text length") << overwritten(DoorRecord, 16, QByteArray::fromHex("00000009"))
                                     << int(QDataStream::ReadCorruptData) << debug << QString() << qint64(20);
    // The identity behind good fields names a type no identity may have.
    QTest::newRow("identity of a refused type")
        << overwritten(DoorRecord, DoorFields.size() + 4, QByteArray::fromHex("16"))
        << int(QDataStream::ReadCorruptData)
        << warning << QStringLiteral("Type of MyZvIoObject is not handled 22") << qint64(DoorFields.size() + 17);
    // An embedded identity of a kind this program does not list is carried
    // (see TestCarriedRecordValues).
}

void TestMyCloudNotificationObj::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(int, logType);
    QFETCH(QString, log);
    QFETCH(qint64, consumed);

    if (!log.isEmpty())
        QTest::ignoreMessage(QtMsgType(logType), qPrintable(log));
    const MyCloudNotificationObj before = changed(changed(makeDoor(), FieldMail), FieldNumber);
    MyCloudNotificationObj notification = before;
    qint64 position = 0;
    QCOMPARE(int(read(bytes, notification, &position)), status);
    QCOMPARE(position, consumed);
    compareAll(notification, before);
}

void TestMyCloudNotificationObj::truncatedRecordChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("log");

    // Where the identity record and its embedded base identity start.
    const int identityStart = DoorFields.size();
    const int baseStart = identityStart + 4 + 1 + 4 + 8;
    for (int length = 0; length < DoorRecord.size(); ++length) {
        QString log;
        if (length >= baseStart)
            log = QStringLiteral("Unable to extract MyZvObject in version %1 !!").arg(length >= baseStart + 4 ? 1 : 0);
        else if (length >= identityStart)
            log = QStringLiteral("Unable to extract MyZvIoObject in version %1 !!")
                      .arg(length >= identityStart + 4 ? 1 : 0);
        QTest::addRow("version 2 cut to %d", length) << DoorRecord.left(length) << log;
    }
    const QByteArray version1 = version1Record(0x1234);
    for (int length = 0; length < version1.size(); ++length)
        QTest::addRow("version 1 cut to %d", length) << version1.left(length) << QString();
}

void TestMyCloudNotificationObj::truncatedRecordChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, log);

    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    // A placeholder, so that a version-1 record would be free to patch the address.
    MyCloudNotificationObj before;
    before.setName(QStringLiteral("Kept"));
    before.setSendsms(true);
    MyCloudNotificationObj notification = before;
    QCOMPARE(read(bytes, notification), QDataStream::ReadPastEnd);
    compareAll(notification, before);
}

void TestMyCloudNotificationObj::listStreamForm()
{
    const QList<MyCloudNotificationObj> list {makeDoor(), changed(makeDoor(), FieldNumber)};
    const QByteArray second = overwritten(DoorRecord, DoorFields.size() + 5, QByteArray::fromHex("3d234568"));
    const QByteArray bytes = QByteArray::fromHex("00000002") + DoorRecord
        + overwritten(second, second.size() - 8, QByteArray::fromHex("112233443d234568"));
    QCOMPARE(TestStreams::streamed(list).toHex(), bytes.toHex());

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QList<MyCloudNotificationObj> back {MyCloudNotificationObj(), MyCloudNotificationObj(),
                                        MyCloudNotificationObj()};
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(back.size(), 2);
    QVERIFY(back.at(0) == list.at(0));
    QVERIFY(back.at(1) == list.at(1));
}

void TestMyCloudNotificationObj::listReaderChecksTheCount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("log");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("count cut") << QByteArray::fromHex("000000") << QString();
    // Room for two of the smallest records, but only one is there.
    QTest::newRow("count above what is left") << QByteArray::fromHex("00000002") + DoorRecord << QString();
    QTest::newRow("huge count") << QByteArray::fromHex("ffffffff") + DoorRecord << QString();
    QTest::newRow("last record cut") << QByteArray::fromHex("00000002") + DoorRecord + DoorFields
                                     << QStringLiteral("Unable to extract MyZvIoObject in version 0 !!");
}

void TestMyCloudNotificationObj::listReaderChecksTheCount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, log);

    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    const MyCloudNotificationObj kept = changed(makeDoor(), FieldTitle);
    QList<MyCloudNotificationObj> list {kept};
    in >> list;
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QCOMPARE(list.size(), 1);
    compareAll(list.at(0), kept);
}

void TestMyCloudNotificationObj::projectFileForm()
{
    MyCloudNotificationObj::registerMetaType();
    const MyCloudNotificationObj notification = changed(makeDoor(), FieldSms);

    // User type, not null, the type name with its terminating zero, then the record.
    const QByteArray header = QByteArray::fromHex("00000400" "00" "00000017") + "MyCloudNotificationObj"
        + QByteArray(1, '\0');
    const QByteArray bytes = TestStreams::streamed(QVariant::fromValue(notification));
    QCOMPARE(bytes.toHex(), (header + TestStreams::streamed(notification)).toHex());

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(QByteArray(back.typeName()), QByteArray("MyCloudNotificationObj"));
    QVERIFY(back.canConvert<MyCloudNotificationObj>());
    MyCloudNotificationObj loaded;
    loaded = back.value<MyCloudNotificationObj>();
    compareAll(loaded, notification);
}

void TestMyCloudNotificationObj::registeredNames()
{
    MyCloudNotificationObj::registerMetaType();
    MyCloudNotificationObj::registerMetaType();
    QCOMPARE(MyCloudNotificationObj::metatypeName(), QStringLiteral("MyCloudNotificationObj"));
    QCOMPARE(QMetaType::type("MyCloudNotificationObj"), qMetaTypeId<MyCloudNotificationObj>());
    QCOMPARE(QMetaType::type("MyCloudNotificationObj*"), qMetaTypeId<MyCloudNotificationObj*>());
    QCOMPARE(QMetaType::type("const MyCloudNotificationObj*"), qMetaTypeId<const MyCloudNotificationObj*>());
    QCOMPARE(QMetaType::type("QSharedPointer<MyCloudNotificationObj>"),
             qMetaTypeId<QSharedPointer<MyCloudNotificationObj>>());
    QCOMPARE(QMetaType::type("QList<MyCloudNotificationObj>"), qMetaTypeId<QList<MyCloudNotificationObj>>());
    QCOMPARE(QMetaType::type("QList<MyCloudNotificationObj*>"), qMetaTypeId<QList<MyCloudNotificationObj*>>());
    QCOMPARE(QMetaType::type("QList<QSharedPointer<MyCloudNotificationObj> >"),
             qMetaTypeId<QList<QSharedPointer<MyCloudNotificationObj>>>());

    // A list inside a variant goes through the registered list operators.
    const QList<MyCloudNotificationObj> list {makeDoor(), changed(makeDoor(), FieldName)};
    const QByteArray bytes = TestStreams::streamed(QVariant::fromValue(list));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    const QList<MyCloudNotificationObj> loaded = back.value<QList<MyCloudNotificationObj>>();
    QCOMPARE(loaded.size(), 2);
    QVERIFY(loaded.at(0) == list.at(0));
    QVERIFY(loaded.at(1) == list.at(1));
}

AMBERVAULT_TEST_APPLESS(TestMyCloudNotificationObj)
#include "tst_mycloudnotificationobj.moc"
