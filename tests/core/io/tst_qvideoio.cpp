/*
 * Checks the video I/O, whose status is a set of door station flags shown as a text label and an
 * icon. Flags go in through updateStatus, and the label, the icon and getStatus are read back from
 * what it stored. The parameter block is written, read into a second object and written again,
 * with the status kept out of it. Other inputs must be refused with a warning and leave the
 * settings as they were.
 */
#include "core/io/qvideoio.h"
#include "core/modules/qbasemodule.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

// A parent without I/Os of its own. It matters here for its reference name, from which the video
// I/O builds its default name.
class TestModuleQVideoIo : public QBaseModule
{
public:
    TestModuleQVideoIo()
        : QBaseModule(QBaseModuleDefs::ModuleType(1), (1u << 24) | 1234u, QVersionNumber(1, 0))
    {
    }

    QString getRefName() const override { return QStringLiteral("XOLM05"); }
    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
    int getNumberOfIo() const override { return 0; }
    int getNumberOfIo(const QBaseIoDefs::TypeIo&) const override { return 0; }
    QBaseIo* getIo(int) const override { return nullptr; }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo&, int) const override { return nullptr; }
    int getIoTypeIndex(const QBaseIo*) const override { return 0; }
};

// Base block with voice control on (light, "Hall"), image "ab", dynamic, Modbus subtype.
const QByteArray ConfiguredBaseQVideoIo("00000004" "00000001" "01" "01" "00000008" "00480061006c006c"
                                "00000002" "6162" "01" "00000002" "00000000");

// Changes the stored settings from their defaults, so that the round trip in paramBlock cannot
// pass on untouched values.
void configureQVideoIo(QBaseIo& io)
{
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setVoiceAssistantType(MyZvEnum::VA_LIGHT);
    voice.setFriendlyName(QStringLiteral("Hall"));
    io.setParamVoiceControl(voice);
    io.setImageXolm05(QStringLiteral("ab"), QBaseIo::ImageXolm05);
    io.setIsDynamicIo(true);
    io.setSubTypeIo(QBaseIoDefs::SubTypeModbus);
}

QByteArray paramHexQVideoIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); }).toHex();
}

// Lets the tables keep plain ints. Judging by the rows of labelAndIcon_data, 1 is online, 2
// calling, 4 catched and 32 manual, while 16 and 8 add playing and talking.
MyZvEnum::DoorStationStatuses flagsQVideoIo(int raw) { return MyZvEnum::DoorStationStatuses(raw); }

} // namespace

class TestQVideoIo : public QObject
{
    Q_OBJECT

private slots:
    void constructor();
    void labelAndIcon_data();
    void labelAndIcon();
    void pushesAndReset();
    void neverInConditions();
    void paramBlock();
    void refusedVersions_data();
    void refusedVersions();
};

void TestQVideoIo::constructor()
{
    TestModuleQVideoIo module;
    QVideoIo io(&module, 2);
    QCOMPARE(io.getQBaseIoType(), QBaseIoDefs::TypeVideoIo);
    // The I/O number 2 comes back in the low end of the absolute address.
    QCOMPARE(io.getAbsAddr(), 0x1F000002u);
    QCOMPARE(io.getIoName(), QStringLiteral("XOLM05 video"));
    QCOMPARE(io.getStatus(), flagsQVideoIo(0));
    QVERIFY(!io.isEnableForScreen());
    QVERIFY(!io.isEnableForMemo());
    QVERIFY(!io.isEnableForRestore());
    QVERIFY(!io.isEnableForSimulation());
    QVERIFY(!io.isEnableForCondition());
    QVERIFY(!io.isEnableForAmbiance());
    QVERIFY(io.getConditionMap().isEmpty());
    QVERIFY(!io.isInitialStatusReceived());

    // Without a module there is no reference name to put in front, so the bare word is left.
    QVideoIo orphan(nullptr, 0);
    QCOMPARE(orphan.getIoName(), QStringLiteral("video"));
}

void TestQVideoIo::labelAndIcon_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("icon");
    QTest::newRow("none") << 0 << "Offline-Stopped" << false;
    // The label has fixed places: online or offline, playing or stopped, then at most one of
    // calling, catched and manual, and talking last. Here 1 + 16 + 8 = 25 leaves the third place
    // out.
    QTest::newRow("online, playing, talking") << (1 | 16 | 8) << "Online-Playing-Talking" << true;
    QTest::newRow("calling wins over catched") << (2 | 4) << "Offline-Stopped-Calling" << false;
    QTest::newRow("catched wins over manual") << (4 | 32) << "Offline-Stopped-Catched" << false;
    QTest::newRow("manual") << 32 << "Offline-Stopped-Manual" << false;
    // With all six flags set (63), calling takes the third place, and catched and manual do not
    // appear.
    QTest::newRow("everything") << 63 << "Online-Playing-Calling-Talking" << true;
    // Being online is not enough for the on icon.
    QTest::newRow("online only") << 1 << "Online-Stopped" << false;
}

void TestQVideoIo::labelAndIcon()
{
    QFETCH(int, status);
    QFETCH(QString, label);
    QFETCH(bool, icon);
    QVideoIo io(nullptr, 0);
    // Holds for the row with status 0 too: a first push without flags is reported although the
    // stored value does not change.
    QVERIFY(io.updateStatus(flagsQVideoIo(status)));
    QCOMPARE(io.getLabelStatus(), label);
    QCOMPARE(io.getIconStatus(), icon);
}

void TestQVideoIo::pushesAndReset()
{
    QVideoIo io(nullptr, 0);
    // Every push is reported, the same flags again included.
    QVERIFY(io.updateStatus(flagsQVideoIo(17)));
    QVERIFY(io.isInitialStatusReceived());
    QVERIFY(io.updateStatus(flagsQVideoIo(17)));
    QCOMPARE(io.getStatus(), flagsQVideoIo(17));

    // Clears the flags as well as the first-status mark, so icon and label return to those of an
    // object without any flag.
    io.resetStatus();
    QVERIFY(!io.isInitialStatusReceived());
    QCOMPARE(io.getStatus(), flagsQVideoIo(0));
    QVERIFY(!io.getIconStatus());
    QCOMPARE(io.getLabelStatus(), QStringLiteral("Offline-Stopped"));
}

void TestQVideoIo::neverInConditions()
{
    QVideoIo io(nullptr, 0);
    // Sets all the flags, so an answer drawn from the status would have something to match.
    io.updateStatus(flagsQVideoIo(63));
    // On is paired with 1 and Off with 0, the arguments most likely to match, and both still come
    // back as not applicable.
    QCOMPARE(io.isStatusMatches(MyCondition::CondActOn, QVariant(1)), MyCondition::CondNotApplicable);
    QCOMPARE(io.isStatusMatches(MyCondition::CondActOff, QVariant(0)), MyCondition::CondNotApplicable);
}

void TestQVideoIo::paramBlock()
{
    QVideoIo source(nullptr, 0);
    configureQVideoIo(source);
    // Nothing of this status may reach the bytes compared below, and the object that reads them
    // must still have status 0 at the end.
    source.updateStatus(flagsQVideoIo(63));
    // One version word, 1, stands in front of the base block.
    const QByteArray hex("00000001" + ConfiguredBaseQVideoIo);
    QCOMPARE(paramHexQVideoIo(source), hex);

    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVideoIo target(nullptr, 0);
    target.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(paramHexQVideoIo(target), hex);
    QCOMPARE(target.getStatus(), flagsQVideoIo(0));
}

void TestQVideoIo::refusedVersions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<int>("streamStatus");
    // The block behind the version word is complete and differs from a new object's settings, so
    // reading on after the refusal would be noticed.
    QTest::newRow("version 2") << QByteArray::fromHex("00000002" + ConfiguredBaseQVideoIo)
                               << QByteArray("Version 2 of QVideoIo \"Popup\" parameters not handled !!")
                               << int(QDataStream::ReadCorruptData);
    // A single byte is too short for the version word, so the stream reports a read past its end
    // and not corrupt data.
    QTest::newRow("no version") << QByteArray::fromHex("00")
                                << QByteArray("Unable to extract version of QVideoIo \"Popup\" parameters !!")
                                << int(QDataStream::ReadPastEnd);
}

void TestQVideoIo::refusedVersions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warning);
    QFETCH(int, streamStatus);

    QVideoIo io(nullptr, 0);
    io.setIoName(QStringLiteral("Popup"));
    // Taken before the read, so the last check compares the object with itself rather than with a
    // fixed block.
    const QByteArray before = paramHexQVideoIo(io);
    // Has to precede the read. The name set above is part of the expected text.
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    QCOMPARE(int(in.status()), streamStatus);
    QCOMPARE(paramHexQVideoIo(io), before);
}

AMBERVAULT_TEST_APPLESS(TestQVideoIo)
#include "tst_qvideoio.moc"
