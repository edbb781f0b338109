/*
 * Tests an input/output base class: default state, texts, packed bytes, parameter block, link
 * list, followers and the handles that wrap objects. The helpers at the top make it concrete with
 * a module of fixed serial, an I/O with a settable label, and a link whose ends and output kind a
 * test picks. Binary tests build expected bytes by hand, run them through in-memory streams, and
 * compare status, bytes consumed and resulting fields. Link tests count destructor calls to see
 * who owns a link. Slots build their own objects; the link serial is the one piece of changing
 * state they share.
 */
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/io/qdummyio.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/masterrecords.h"
#include "core/project/qobxtools.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QBuffer>
#include <QTextCodec>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using TypeIoQBaseIo = QBaseIoDefs::TypeIo;

// A module with a fixed serial whose index answer the test chooses.
class TestModuleQBaseIo : public QBaseModule
{
public:
    // The module type 1 goes into the top byte and the serial below it, so serial 1234 (0x4D2)
    // gives the identity 0x010004D2 that the address tests look for.
    TestModuleQBaseIo(quint32 serial, quint16 localAdr)
        : QBaseModule(QBaseModuleDefs::ModuleType(1), (1u << 24) | serial, QVersionNumber(1, 0))
    {
        setLocalAdr(localAdr);
    }

    // Returned for whichever I/O is asked about. handleAddresses sets it to 3 to see it in the low
    // bits of an extended address, and to -1 to act as a module that does not know the I/O.
    int ioTypeIndex = 0;

    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatus(const MyZvEnum::StatusType&) const override { return MyStatusData(); }
    int getNumberOfIo() const override { return 0; }
    int getNumberOfIo(const QBaseIoDefs::TypeIo&) const override { return 0; }
    // The module lists no I/Os. A TestIo knows its module through the constructor argument, but
    // the module does not know the TestIo, so tests must not expect to find one from this side.
    QBaseIo* getIo(int) const override { return nullptr; }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo&, int) const override { return nullptr; }
    int getIoTypeIndex(const QBaseIo*) const override { return ioTypeIndex; }
};

// The smallest concrete input/output: a status label and icon the test sets.
class TestIo : public QBaseIo
{
public:
    // The two flags are inherited members, so they are set in the body after the base constructor
    // has run. Both are off by default: setFollower refuses such an I/O, and so does
    // addOnChangeLink. The type is passed on unchanged, which lets a test pose as a variable (16)
    // or a scene (44) without building one.
    TestIo(QBaseModule* module, TypeIoQBaseIo type, int number, bool followable = false, bool onChange = false)
        : QBaseIo(module, type, number)
    {
        m_isFollowable = followable;
        m_onChangeEnabled = onChange;
    }

    // Shown in brackets after the name when a caller asks for the status, as in "Kitchen [On]".
    QString label;
    bool on = false;

    QString getLabelStatus() const override { return label; }
    bool getIconStatus() const override { return on; }
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction&,
                                                 const QVariant&) const override
    {
        // Conditions are searched for in these tests but not evaluated on a TestIo, so a constant
        // answer is enough here.
        return MyCondition::CondNotApplicable;
    }
    void resetStatus() override { setInitialStatus(false); }
};

// A link between two I/Os whose ends and output kind the test chooses; it
// reports its own destruction.
class TestLink : public TestLinkBase
{
public:
    // Takes a fresh serial, so two links between the same ends still differ in it. A null output
    // gives the kind LinkObjNone. The constructor does not register the link with its input; a
    // test must call addLink, and from then on the input owns the link.
    TestLink(QBaseIo* input, QBaseIo* output, int* deletions = nullptr)
        : TestLinkBase(++serial)
        , m_input(input)
        , m_output(output)
        , m_deletions(deletions)
    {
        m_inputObjectType = LinkObjIo;
        m_outputObjectType = output ? LinkObjIo : LinkObjNone;
    }
    // Adds one to the caller's counter. The counter is reached through a raw pointer and must
    // outlive the link, which is why tests declare it before the I/O that owns the links.
    ~TestLink() override
    {
        if (m_deletions)
            ++*m_deletions;
    }

    // Changes the kind alone and leaves the output pointer as it was. A link can therefore claim
    // to drive a memo while memo is still null, which is how the "not found" paths are reached.
    void setOutputKind(qint32 kind) { m_outputObjectType = kind; }
    // Plain pointers to objects of the test. The link does not delete them, so a memo or scene on
    // the stack can be used here.
    QMemoObj* memo = nullptr;
    QAmbScene* scene = nullptr;

    int zv2_getInputType() const override { return 2; }
    // Gives 2 for an I/O output and 0 for other kinds, memo and scene included.
    int zv2_getOutputType() const override { return m_outputObjectType == LinkObjIo ? 2 : 0; }
    QBaseIo* getInput() const override { return m_input; }
    QBaseIo* getOutputIo() const override { return m_output; }
    QMemoObj* getOutputMemo() const override { return memo; }
    QAmbScene* getOutputAmbScene() const override { return scene; }
    // After construction, m_input changes nowhere else. The check in
    // appendLinksRestartsLinksFromThisObject that a link now starts from newInput can therefore
    // pass only if appendLinks comes through here. The ends are tested separately, so a link with
    // the same I/O on both sides has both replaced.
    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo) override
    {
        if (m_input == oldIo)
            m_input = newIo;
        if (m_output == oldIo)
            m_output = newIo;
    }

private:
    static quint32 serial;
    QBaseIo* m_input;
    QBaseIo* m_output;
    int* m_deletions;
};

// Incremented before use, so the first link gets 1. The count runs on across test slots; expected
// values must not depend on a particular serial.
quint32 TestLink::serial = 0;

// Layout: a 32-bit 1, a byte for on or off, a byte for the type, then the name as QDataStream
// writes a QString, with a 32-bit byte count and big-endian UTF-16. "Lamp" gives the count 8 and
// 18 bytes in total. A null name is written as the count 0xFFFFFFFF with no text, 10 bytes in
// total.
QByteArray voiceRecord(bool use, quint8 type, const QString& name)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(1) << qint8(use ? 1 : 0) << qint8(type) << name;
    return bytes;
}

// QDataStream is big-endian by default, so 4 becomes 00 00 00 04 and -1 becomes four 0xFF bytes.
QByteArray be32(qint32 value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

// Version 2 of the block keeps its image name in this form; versions 3 and 4 hold a byte count and
// UTF-8 instead.
QByteArray qstringRecord(const QString& text)
{
    return TestStreams::streamed(text);
}

// The accented letter makes the name 8 characters but 9 bytes in UTF-8. A writer that stored the
// character count as the length would be caught by this.
const QString ImageName = QStringLiteral("sal\u00e9.png");
const QByteArray ImageUtf8 = QByteArray::fromHex("73616cc3a92e706e67");

// The base parameter block of one version, with the voice control (on,
// type 2, "Lamp"), the image name, the dynamic byte and the subtype.
QByteArray baseBlock(int version, qint32 subType = 2, bool truncateReserved = false)
{
    // Sizes with the default arguments are 22 bytes for version 1, 42 for version 2, 40 for
    // version 3 and 44 for version 4. Version 2 is longer than 3 because its name takes two bytes
    // per character. The tests that check bytes consumed rest on these sizes.
    QByteArray bytes = be32(version) + voiceRecord(true, 2, QStringLiteral("Lamp"));
    if (version == 2)
        bytes += qstringRecord(ImageName);
    // The length counts UTF-8 bytes, not characters. The dynamic byte is fixed at 1, while the
    // subtype is written as given so that a test can pass one the reader must refuse.
    if (version >= 3)
        bytes += be32(ImageUtf8.size()) + ImageUtf8 + QByteArray(1, '\x01') + be32(subType);
    // With truncateReserved the block ends after the subtype, at 40 of its 44 bytes, while still
    // announcing version 4.
    if (version == 4 && !truncateReserved)
        bytes += be32(0);
    return bytes;
}

// Feeds the bytes to deSerializeParam and returns the stream status, which is how the reader
// reports failure. QDataStream does not read ahead, so the buffer position afterwards is the exact
// number of bytes the reader took.
QDataStream::Status readParamsQBaseIo(QBaseIo& io, const QByteArray& bytes, qint64* consumed = nullptr)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened, since QBuffer ignores setData while it
    // is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
    if (consumed)
        *consumed = buffer.pos();
    return in.status();
}

QByteArray writeParamsQBaseIo(const QBaseIo& io)
{
    return TestStreams::written([&io](QDataStream& out) { io.serializeParam(out); });
}

// Clears the whole record, padding included, so that bytes the code under test leaves alone have a
// known value. The zero number also means that an I/O with number 0 accepts the record.
TIn blankRecord()
{
    TIn record;
    std::memset(&record, 0, sizeof(record));
    return record;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. A slot whose name ends in
// _data is not a test itself; it fills the rows for the slot of the same name without that ending,
// and the two must keep matching names.
class TestQBaseIo : public QObject
{
    Q_OBJECT

private slots:
    void newObjectDefaults();
    void simulationAndRestoreNeedTheirEnableFlag();
    void graphByte();
    void addressTexts();
    void namesWithAddressAndStatus();
    void parentModuleTypeWithoutModule_data();
    void parentModuleTypeWithoutModule();
    void imagesAndTouchScreenImage();

    void paramBlockWritesVersion4();
    void paramBlockReadsEveryVersion_data();
    void paramBlockReadsEveryVersion();
    void paramBlockBadSubtype_data();
    void paramBlockBadSubtype();
    void paramBlockUnknownVersion();
    void paramBlockDamaged_data();
    void paramBlockDamaged();
    void paramBlockImageNameKeepsEveryByte();

    void fillStructWritesRecordBytes();
    void masterRecordNameRoundTrip_data();
    void masterRecordNameRoundTrip();
    void masterRecordNameFillsWholeField();
    void masterRecordNameCutAtField_data();
    void masterRecordNameCutAtField();
    void setDataFromStructRefusesOtherNumber();

    void linkListOwnership();
    void moveLink();
    void deleteLinkByIndexOutOfRange();
    void appendLinksRestartsLinksFromThisObject();
    void conditionSearches();
    void onChangeLinks();
    void ioIsOnChangeItems();
    void followers();
    void firstFollowableIoInLink();

    void handleKinds();
    void handleAddresses();
    void handleIsInListChecksKind();

    void dummyIo();
    void dummyIoParamRecord();
};

// Pins the state of an I/O built without a module. The number 0x1FF is chosen to be wider than a
// byte, so that the places that shorten it can be told from those that keep it.
void TestQBaseIo::newObjectDefaults()
{
    TestIo io(nullptr, TypeIoQBaseIo(1), 0x1FF);
    QCOMPARE(io.getIoName(), QString());
    QCOMPARE(io.getIconOn(), QStringLiteral(":/Icons/DefaultIco"));
    QCOMPARE(io.getIconOff(), QStringLiteral(":/Icons/DefaultIco"));
    QVERIFY(io.isEnableForScreen() && io.isEnableForMemo() && io.isEnableForRestore());
    QVERIFY(io.isEnableForSimulation() && io.isEnableForCondition() && io.isEnableForAmbiance());
    QCOMPARE(io.getHoldLastActionIndex(), -1);
    QVERIFY(!io.isFollowed());
    QCOMPARE(io.getFollowItem().getType(), MyAbstractObject::AbstractNone);
    QCOMPARE(io.getSubTypeIo(), QBaseIoDefs::SubTypeStandard);
    QCOMPARE(io.getQBaseIoType(), TypeIoQBaseIo(1));
    // The I/O number keeps 8 bits, the identity 24.
    QCOMPARE(int(io.getIoNum()), 0xFF);
    // Type 1 sits in the top byte and the number 0x1FF is kept whole in the three bytes below.
    QCOMPARE(io.getAbsAddr(), quint32(0x010001FF));
    QCOMPARE(io.getParentExtAddr(), Q_UINT64_C(0xEF00000000000000));
    QCOMPARE(io.getLocalAdr(), quint16(0));
    QVERIFY(!io.isAway());
    QVERIFY(!io.isInitialStatusReceived());

    // setIoType changes the identity, not the object's own type.
    io.setIoType(TypeIoQBaseIo(3));
    QCOMPARE(io.getQBaseIoType(), TypeIoQBaseIo(1));

    io.setHoldLastActionIndex(4);
    io.resetHoldLastActionIndex();
    QCOMPARE(io.getHoldLastActionIndex(), -1);
    // The offset keeps 16 bits, so the leading 1 of 0x12345 is lost.
    io.zv2_setOffset(0x12345);
    QCOMPARE(io.zv2_getOffset(), 0x2345);
}

// Both enable flags are on in a new object, so the test first turns them off. The setters are
// called again once the flags are back on: the test does not say whether the first request was
// dropped or merely hidden, so callers should enable first and set afterwards.
void TestQBaseIo::simulationAndRestoreNeedTheirEnableFlag()
{
    TestIo io(nullptr, TypeIoQBaseIo(1), 0);
    io.setEnableForSimulation(false);
    io.setEnableForRestore(false);
    io.setSimulation(true);
    io.setRestored(true);
    QVERIFY(!io.isSimulation());
    QVERIFY(!io.isRestored());

    io.setEnableForSimulation(true);
    io.setEnableForRestore(true);
    io.setSimulation(true);
    io.setRestored(true);
    QVERIFY(io.isSimulation());
    QVERIFY(io.isRestored());
}

void TestQBaseIo::graphByte()
{
    TestModuleQBaseIo module(1234, 17);
    TestIo io(&module, TypeIoQBaseIo(1), 0);
    io.setSimulation(true);
    io.setExpand(true);
    module.setAway(true);
    // The byte is built from 0x80 for expanded, 0x40 for away and 0x02 for simulation. Away is
    // read from the module, not stored in the I/O. Hidden is 0x04, as the record test shows with
    // 0x84 for hidden and expanded.
    QCOMPARE(int(io.getGraph()), 0xC2);

    TestIo other(nullptr, TypeIoQBaseIo(1), 0);
    // With restore disabled, bit 3 of the byte set next must be refused while the other state bits
    // are taken. That is why 0xFF comes back as 0x86: 0x80 for expanded, 0x04 for hidden and 0x02
    // for simulation.
    other.setEnableForRestore(false);
    other.setGraph(0xFF);
    QVERIFY(other.isHiddenScreen());
    QVERIFY(other.isExpand());
    QVERIFY(other.isSimulation());
    QVERIFY(!other.isRestored());
    QVERIFY(!other.isAway());
    // Bits 0, 4, 5 and the away bit are never written back.
    QCOMPARE(int(other.getGraph()), 0x86);

    // Setting a byte replaces the earlier state, so the three flags taken from 0xFF are cleared
    // here. The one bit that is set is the restored bit, which is still refused.
    other.setGraph(0x08);
    QVERIFY(!other.isHiddenScreen() && !other.isExpand() && !other.isSimulation() && !other.isRestored());
}

// The decimal form is module, type and number, with the number counted from 1: I/O number 0 is
// shown as 1. In the local form the hexadecimal switch affects the module address alone, so 17
// becomes 0x0011. The absolute hexadecimal form instead joins the module identity 010004d2 and the
// I/O's own 01000000, where the number stays 0.
void TestQBaseIo::addressTexts()
{
    TestModuleQBaseIo module(1234, 17);
    TestIo io(&module, TypeIoQBaseIo(1), 0);
    QCOMPARE(io.getAbsoluteAdrInString(false), QStringLiteral("1234-1-1"));
    QCOMPARE(io.getLocaleAdrInString(false), QStringLiteral("17-1-1"));
    QCOMPARE(io.getLocaleAdrInString(true), QStringLiteral("0x0011-1-1"));
    QCOMPARE(io.getAbsoluteAdrInString(true), QStringLiteral("0x010004d201000000"));
    QCOMPARE(io.getLocalAdr(), quint16(17));

    // The serial 0xFFFFFE is printed as "Virtual-1" in place of a number; type and number follow
    // as for an ordinary module.
    TestModuleQBaseIo virtualModule(0xFFFFFE, 3);
    TestIo virtualIo(&virtualModule, TypeIoQBaseIo(1), 0);
    QCOMPARE(virtualIo.getAbsoluteAdrInString(false), QStringLiteral("Virtual-1-1-1"));

    TestIo noModule(nullptr, TypeIoQBaseIo(1), 0);
    QCOMPARE(noModule.getAbsoluteAdrInString(true), QString());
    QCOMPARE(noModule.getLocaleAdrInString(false), QString());
}

// The first argument of getNameWithAddress adds the status and the third picks the local address,
// 17 here, over the serial 1234. The parts come in a fixed order: name, address, status.
void TestQBaseIo::namesWithAddressAndStatus()
{
    TestModuleQBaseIo module(1234, 17);
    TestIo io(&module, TypeIoQBaseIo(1), 0);
    io.setIoName(QStringLiteral("Kitchen"));
    io.label = QStringLiteral("On");
    QCOMPARE(io.getIoName(true), QStringLiteral("Kitchen [On]"));
    QCOMPARE(io.getIoName(false), QStringLiteral("Kitchen"));
    QCOMPARE(io.getNameWithAddress(true, false, false), QStringLiteral("Kitchen [1234-1-1] [On]"));
    QCOMPARE(io.getNameWithAddress(false, false, true), QStringLiteral("Kitchen [17-1-1]"));

    io.on = true;
    io.setIconOn(QStringLiteral(":/on"));
    io.setIconOff(QStringLiteral(":/off"));
    QCOMPARE(io.getNodeIcon(true), QStringLiteral(":/on"));
    // Passing false gives the off icon although the I/O is on at this point, so the argument
    // decides whether the status is looked at.
    QCOMPARE(io.getNodeIcon(false), QStringLiteral(":/off"));

    // Once the module is away the status is no longer known, so the label disappears from both
    // name forms and a separate icon replaces the on and off ones. The address stays.
    module.setAway(true);
    QCOMPARE(io.getNameWithAddress(true, false, false), QStringLiteral("Kitchen [1234-1-1]"));
    QCOMPARE(io.getIoName(true), QStringLiteral("Kitchen"));
    QCOMPARE(io.getNodeIcon(true), QStringLiteral(":/Icons/InterroAway"));

    // Without a module there is no address, and its brackets are left out altogether rather than
    // shown empty.
    TestIo free(nullptr, TypeIoQBaseIo(1), 0);
    free.setIoName(QStringLiteral("Free"));
    free.label = QStringLiteral("Off");
    QCOMPARE(free.getNameWithAddress(true, false, false), QStringLiteral("Free [Off]"));
}

// Four kinds of object live outside a module and have a fixed module type of their own. The first
// three values return in handleAddresses as the top byte of an address, such as 0xFE000003 for a
// variable. For the relay, 0 means that nothing fits.
void TestQBaseIo::parentModuleTypeWithoutModule_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expected");

    QTest::newRow("variable") << 16 << 0xFE;
    QTest::newRow("system variable") << 17 << 0xFD;
    QTest::newRow("scene") << 44 << 0xFB;
    QTest::newRow("clock") << 45 << 0xF8;
    QTest::newRow("relay") << 1 << 0;
}

void TestQBaseIo::parentModuleTypeWithoutModule()
{
    QFETCH(int, type);
    QFETCH(int, expected);

    TestIo io(nullptr, TypeIoQBaseIo(type), 0);
    // The expected 0 also marks the row that prints a message. Qt Test wants the expectation
    // before the call that prints, and it records a failure when an announced message does not
    // come, so the other rows must not announce one.
    if (expected == 0)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("IO has no parent module ! %1").arg(type)));
    QCOMPARE(int(io.getTypeModuleOfParent()), expected);

    // With a module present its own type wins, even for the types that have a fixed value without
    // one.
    TestModuleQBaseIo module(5, 1);
    TestIo onModule(&module, TypeIoQBaseIo(type), 0);
    QCOMPARE(int(onModule.getTypeModuleOfParent()), 1);
}

// The setters take the value first and the slot second. Slots run from 0 to 3: writing to 4 or -1
// is ignored, and reading there gives 0 instead of touching memory outside the slots.
void TestQBaseIo::imagesAndTouchScreenImage()
{
    TestIo io(nullptr, TypeIoQBaseIo(1), 0);
    io.setImage(7, 3);
    io.setImage(7, 4);
    io.setImage(9, -1);
    QCOMPARE(io.getImage(3), quint16(7));
    QCOMPARE(io.getImage(4), quint16(0));
    QCOMPARE(io.getImage(-1), quint16(0));
    io.setImageDbIdx(12, 0);
    io.setImageDbIdx(13, 4);
    QCOMPARE(io.getImageDbIdx(0), 12);
    QCOMPARE(io.getImageDbIdx(4), 0);

    // The file name is kept for one kind of image. The other kind is refused on writing and reads
    // back as an empty string.
    io.setImageXolm05(QStringLiteral("a.png"), QBaseIo::ImageXolm05);
    io.setImageXolm05(QStringLiteral("b.png"), QBaseIo::ImageTypeOffset(0));
    QCOMPARE(io.getImageXolm05(QBaseIo::ImageXolm05), QStringLiteral("a.png"));
    QCOMPARE(io.getImageXolm05(QBaseIo::ImageTypeOffset(0)), QString());
}

void TestQBaseIo::paramBlockWritesVersion4()
{
    TestIo io(nullptr, TypeIoQBaseIo(1), 0);
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setVoiceAssistantType(MyZvEnum::VA_DIM_LIGHT);
    voice.setFriendlyName(QStringLiteral("Lamp"));
    io.setParamVoiceControl(voice);
    io.setImageXolm05(ImageName, QBaseIo::ImageXolm05);
    io.setIsDynamicIo(true);
    io.setSubTypeIo(QBaseIoDefs::SubTypeModbus);

    // The 44 bytes in order: version 4, the 18 bytes of the voice record, the image length 9 with
    // its UTF-8 bytes, the dynamic byte, subtype 2 and the reserved 0.
    const QByteArray golden = QByteArray::fromHex("00000004" "00000001" "01" "02" "00000008" "004c0061006d0070"
                                                  "00000009" "73616cc3a92e706e67" "01" "00000002" "00000000");
    QCOMPARE(writeParamsQBaseIo(io), golden);
    // Ties the helper to the bytes written out by hand, so that the reading tests, which get their
    // input from baseBlock, rest on the same layout as the writer.
    QCOMPARE(baseBlock(4), golden);

    TestIo copy(nullptr, TypeIoQBaseIo(1), 0);
    QCOMPARE(readParamsQBaseIo(copy, golden), QDataStream::Ok);
    QCOMPARE(writeParamsQBaseIo(copy), golden);
}

// hasImage is true from version 2 on and hasFlags from version 3 on. For the older versions the
// reader has to leave the fields it did not find as they were.
void TestQBaseIo::paramBlockReadsEveryVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("hasImage");
    QTest::addColumn<bool>("hasFlags");

    QTest::newRow("1: voice control only") << 1 << false << false;
    QTest::newRow("2: image name as a string") << 2 << true << false;
    QTest::newRow("3: image bytes, dynamic flag, subtype") << 3 << true << true;
    QTest::newRow("4: with the reserved value") << 4 << true << true;
}

void TestQBaseIo::paramBlockReadsEveryVersion()
{
    QFETCH(int, version);
    QFETCH(bool, hasImage);
    QFETCH(bool, hasFlags);

    TestIo io(nullptr, TypeIoQBaseIo(1), 0);
    // The name and subtype are set to values that differ from those in the block. An untouched
    // field can then be told from one that was read or was reset to its default.
    io.setImageXolm05(QStringLiteral("old.png"), QBaseIo::ImageXolm05);
    io.setSubTypeIo(QBaseIoDefs::SubTypeReserved3);

    const QByteArray block = baseBlock(version);
    qint64 consumed = 0;
    // The extra bytes stand for whatever follows in a project stream. The reader must stop exactly
    // at the end of its block, after 22 bytes for version 1 or 44 for version 4, or the next
    // object would be read from the wrong place.
    QCOMPARE(readParamsQBaseIo(io, block + QByteArray("tail"), &consumed), QDataStream::Ok);
    QCOMPARE(consumed, qint64(block.size()));

    QVERIFY(io.getParamVoiceControl().getUseVoiceControl());
    QCOMPARE(io.getParamVoiceControl().getVoiceAssistantType(), MyZvEnum::VA_DIM_LIGHT);
    QCOMPARE(io.getParamVoiceControl().getFriendlyName(), QStringLiteral("Lamp"));
    QCOMPARE(io.getImageXolm05(QBaseIo::ImageXolm05), hasImage ? ImageName : QStringLiteral("old.png"));
    QCOMPARE(io.isDynamicIo(), hasFlags);
    QCOMPARE(io.getSubTypeIo(), hasFlags ? QBaseIoDefs::SubTypeModbus : QBaseIoDefs::SubTypeReserved3);

    // Whatever was read, the object writes the current version back.
    QCOMPARE(writeParamsQBaseIo(io).left(4), be32(4));
}

// Both versions that carry a subtype are covered, with values above the accepted range and one
// below zero. The value 4 checks the boundary more closely than 9 does.
void TestQBaseIo::paramBlockBadSubtype_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<qint32>("subType");

    QTest::newRow("version 3, subtype 9") << 3 << 9;
    QTest::newRow("version 4, subtype 4") << 4 << 4;
    QTest::newRow("version 4, negative subtype") << 4 << -1;
}

void TestQBaseIo::paramBlockBadSubtype()
{
    QFETCH(int, version);
    QFETCH(qint32, subType);

    TestIo io(nullptr, TypeIoQBaseIo(1), 0);
    io.setIoName(QStringLiteral("Relay"));
    // A subtype other than the default, so that a reader which reset the field on failure would be
    // noticed too.
    io.setSubTypeIo(QBaseIoDefs::SubTypeReserved1);

    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Bad IO subtype. Unable to extract QBaseIo \"Relay\" parameters in "
                                                   "version %1 !!")
                                        .arg(version)));
    const QByteArray block = baseBlock(version, subType);
    qint64 consumed = 0;
    QCOMPARE(readParamsQBaseIo(io, block, &consumed), QDataStream::ReadCorruptData);
    // The reserved value of version 4 is not read any more.
    QCOMPARE(consumed, qint64(version == 4 ? block.size() - 4 : block.size()));
    // A block that cannot be read whole changes nothing.
    QCOMPARE(io.getSubTypeIo(), QBaseIoDefs::SubTypeReserved1);
    // Voice control, image name and dynamic flag come before the subtype and were well formed.
    // Finding them unchanged shows that the values are held back until the block has been
    // accepted.
    QCOMPARE(io.getParamVoiceControl().getFriendlyName(), QString());
    QCOMPARE(io.getImageXolm05(QBaseIo::ImageXolm05), QString());
    QVERIFY(!io.isDynamicIo());
}

void TestQBaseIo::paramBlockUnknownVersion()
{
    TestIo io(nullptr, TypeIoQBaseIo(1), 0);
    io.setIoName(QStringLiteral("Relay"));
    // The written bytes serve as a snapshot of the parameters. Comparing them again after a failed
    // read covers the serialized fields at once.
    const QByteArray before = writeParamsQBaseIo(io);

    for (int version : {0, 5, -1}) {
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Version %1 of QBaseIo \"Relay\" parameters not handled !!")
                                            .arg(version)));
        // Everything after the version is a well-formed version 4 body, so the refusal rests on
        // the version number alone. Reading stops after those 4 bytes.
        QByteArray block = baseBlock(4);
        block.replace(0, 4, be32(version));
        qint64 consumed = 0;
        QCOMPARE(readParamsQBaseIo(io, block, &consumed), QDataStream::ReadCorruptData);
        QCOMPARE(consumed, qint64(4));
        QCOMPARE(writeParamsQBaseIo(io), before);
    }
}

// Rows come in two kinds. ReadPastEnd means the stream ended too early, and ReadCorruptData means
// a value was present but cannot be right. The message changes as well: without a readable version
// there is no number to name.
void TestQBaseIo::paramBlockDamaged_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("imageApplied");

    const QString extract = QStringLiteral("Unable to extract QBaseIo \"Relay\" parameters in version %1 !!");
    QTest::newRow("no version") << QByteArray::fromHex("0000")
                                << QStringLiteral("Unable to extract version of QBaseIo \"Relay\" parameters !!")
                                << int(QDataStream::ReadPastEnd) << false;
    // Nine bytes hold the version, the leading 1 of the voice record and its on/off byte; the type
    // byte is the first thing missing.
    QTest::newRow("voice control cut") << baseBlock(1).left(9) << extract.arg(1) << int(QDataStream::ReadPastEnd)
                                       << false;
    // The groups read before the failure stay applied.
    QTest::newRow("reserved value missing") << baseBlock(4, 2, true) << extract.arg(4)
                                            << int(QDataStream::ReadPastEnd) << false;
    // Announces two gigabytes of text but supplies three bytes. The reader has to notice the end
    // of the stream rather than trust the length.
    QTest::newRow("image longer than the stream")
        << QByteArray(be32(3) + voiceRecord(false, 0, QString()) + be32(0x7FFFFFFF) + "abc") << extract.arg(3)
        << int(QDataStream::ReadPastEnd) << false;
    // A negative length is corrupt whatever follows it, so the status differs from that of the row
    // above.
    QTest::newRow("negative image length")
        << QByteArray(be32(4) + voiceRecord(false, 0, QString()) + be32(-5) + "abc") << extract.arg(4)
        << int(QDataStream::ReadCorruptData) << false;
}

void TestQBaseIo::paramBlockImageNameKeepsEveryByte()
{
    // Found by fuzzing: a name with a zero, read from the text form of version
    // 2, was written whole and read back cut at the zero.
    const QString name = QStringLiteral("a") + QChar(0) + QStringLiteral("b\u00e9");
    // The version 2 block is assembled in two steps. Append puts the stream behind the bytes
    // already present; opening with WriteOnly would start at the front and overwrite them.
    QByteArray version2 = be32(2) + voiceRecord(false, 0, QString());
    QDataStream text(&version2, QIODevice::Append);
    text.setVersion(QDataStream::Qt_5_15);
    text << name;

    TestIo io(nullptr, TypeIoQBaseIo(1), 0);
    QCOMPARE(readParamsQBaseIo(io, version2), QDataStream::Ok);
    QCOMPARE(io.getImageXolm05(QBaseIo::ImageXolm05), name);
    // The name has 4 characters and becomes 5 bytes in UTF-8, the zero among them. The second
    // object gets it back through the stored length, so a zero must not be taken for the end of
    // the text.
    const QByteArray written = writeParamsQBaseIo(io);
    TestIo copy(nullptr, TypeIoQBaseIo(1), 0);
    QCOMPARE(readParamsQBaseIo(copy, written), QDataStream::Ok);
    QCOMPARE(copy.getImageXolm05(QBaseIo::ImageXolm05), name);
    QCOMPARE(writeParamsQBaseIo(copy), written);
}

// Each row must end with the given status and with the old image name and a clear dynamic flag,
// because imageApplied is false throughout. That holds even for the row that lacks just the last 4
// of 44 bytes.
void TestQBaseIo::paramBlockDamaged()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, message);
    QFETCH(int, status);
    QFETCH(bool, imageApplied);

    TestIo io(nullptr, TypeIoQBaseIo(1), 0);
    io.setIoName(QStringLiteral("Relay"));
    io.setImageXolm05(QStringLiteral("old.png"), QBaseIo::ImageXolm05);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    QCOMPARE(int(readParamsQBaseIo(io, block)), status);
    QCOMPARE(io.getImageXolm05(QBaseIo::ImageXolm05), imageApplied ? ImageName : QStringLiteral("old.png"));
    QCOMPARE(io.isDynamicIo(), imageApplied);
}

void TestQBaseIo::fillStructWritesRecordBytes()
{
    TestModuleQBaseIo module(1234, 0x0311);
    TestIo io(&module, TypeIoQBaseIo(1), 5);
    io.setIoName(QStringLiteral("K\u00fcche"));
    io.setHiddenScreen(true);
    io.setExpand(true);
    io.setImage(0x0102, 0);
    io.setImage(0x0304, 3);
    io.setConso(0x1234);

    // The room and the name field get recognisable contents first. Afterwards they show which
    // bytes the writer leaves alone: the room is still there, and the x bytes (0x78) remain behind
    // the name.
    TIn record = blankRecord();
    record.roomOffset = 0xBEEF;
    std::memset(record.name, 'x', sizeof(record.name));
    io.fillStructFromObject(&record, nullptr);

    const QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));
    // In use, hidden and expanded, local address and number little-endian, room untouched.
    QCOMPARE(bytes.mid(0, 8).toHex(), QByteArray("018411030500efbe"));
    // The four image slots as 16-bit little-endian values: 0x0102 in slot 0, two empty slots, and
    // 0x0304 in slot 3.
    QCOMPARE(bytes.mid(12, 8).toHex(), QByteArray("0201000000000403"));
    QCOMPARE(bytes.mid(30, 2).toHex(), QByteArray("3412"));
    // Windows-1252 by default, a NUL, and the rest of the field as it was.
    QCOMPARE(bytes.mid(36, 8).toHex(), QByteArray("4bfc636865007878"));
}

// An empty codec name leads to a null codec, which means Windows-1252; the euro and degree signs
// exist there. Cyrillic and Chinese names need the codec of their own row, and the same one has to
// be used for writing and reading.
void TestQBaseIo::masterRecordNameRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("codecName");

    QTest::newRow("default code page") << QStringLiteral("K\u00fcche \u20ac 5\u00b0") << QByteArray();
    QTest::newRow("Windows-1252 named") << QStringLiteral("Salle \u00e0 manger") << QByteArray("Windows-1252");
    QTest::newRow("Cyrillic code page") << QStringLiteral("\u041a\u0443\u0445\u043d\u044f") << QByteArray("Windows-1251");
    QTest::newRow("UTF-8") << QStringLiteral("\u53a8\u623f") << QByteArray("UTF-8");
}

void TestQBaseIo::masterRecordNameRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, codecName);

    const QTextCodec* codec = codecName.isEmpty() ? nullptr : QTextCodec::codecForName(codecName);
    // Without this check, a codec that Qt does not have would arrive as null and be taken for the
    // default code page, and the row would no longer test what its name says.
    QVERIFY(codecName.isEmpty() || codec);

    TestIo source(nullptr, TypeIoQBaseIo(1), 3);
    source.setIoName(name);
    source.setSimulation(true);
    source.setImage(44, 1);
    source.setConso(250);
    TIn record = blankRecord();
    source.fillStructFromObject(&record, codec);

    // Has the same number as the source, since a record that carries another number is refused.
    TestIo target(nullptr, TypeIoQBaseIo(1), 3);
    QVERIFY(target.setDataFromStruct(&record, codec));
    QCOMPARE(target.getIoName(), name);
    QVERIFY(target.isSimulation());
    QCOMPARE(target.getImage(1), quint16(44));
    QCOMPARE(target.getConso(), quint16(250));
}

void TestQBaseIo::masterRecordNameFillsWholeField()
{
    // A name of 64 bytes has no NUL: the reader stops at the field's end
    // although the bytes after the record are not zero.
    QByteArray memory(int(sizeof(TIn)) + 16, 'Z');
    // The record lies at the start of a buffer that is 16 bytes longer. Should the reader run past
    // the name field, the Z bytes behind the record could show up in the name.
    TIn* record = reinterpret_cast<TIn*>(memory.data());
    std::memset(record, 0, sizeof(TIn));
    record->ioNum = qToLittleEndian<quint16>(2);
    std::memset(record->name, 0xE9, sizeof(record->name));

    TestIo io(nullptr, TypeIoQBaseIo(1), 2);
    QVERIFY(io.setDataFromStruct(record, nullptr));
    // Byte 0xE9 is the letter é in Windows-1252, so 64 bytes give 64 characters.
    QCOMPARE(io.getIoName(), QString(64, QChar(0x00E9)));
}

void TestQBaseIo::masterRecordNameCutAtField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("codecName");
    QTest::addColumn<QString>("expected");

    const QString ascii(70, QLatin1Char('a'));
    // The writer puts at most 62 bytes of text into the 64-byte field, so 70 letters are cut to
    // 62.
    QTest::newRow("70 single-byte characters") << ascii << QByteArray() << ascii.left(62);
    const QString accented = QLatin1Char('a') + QString(40, QChar(0x00E9));
    // In UTF-8 the name takes 1 byte plus 2 for each of the 40 accented letters. Thirty of them
    // fit, making 61 bytes; one more would need 63, over the limit of 62. That leaves 31
    // characters, and the last one is whole.
    QTest::newRow("two-byte characters are not split") << accented << QByteArray("UTF-8") << accented.left(31);
}

void TestQBaseIo::masterRecordNameCutAtField()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, codecName);
    QFETCH(QString, expected);

    const QTextCodec* codec = codecName.isEmpty() ? nullptr : QTextCodec::codecForName(codecName);
    TestIo source(nullptr, TypeIoQBaseIo(1), 0);
    source.setIoName(name);
    TIn record = blankRecord();
    source.fillStructFromObject(&record, codec);

    TestIo target(nullptr, TypeIoQBaseIo(1), 0);
    QVERIFY(target.setDataFromStruct(&record, codec));
    QCOMPARE(target.getIoName(), expected);
}

// The number is compared before anything is copied. The record asks for hidden and expanded (0x84)
// and another name, and neither may reach the object. A null record is refused in the same way, by
// returning false.
void TestQBaseIo::setDataFromStructRefusesOtherNumber()
{
    TestIo io(nullptr, TypeIoQBaseIo(1), 4);
    io.setIoName(QStringLiteral("Keep"));
    TIn record = blankRecord();
    record.ioNum = qToLittleEndian<quint16>(5);
    record.graph = 0x84;
    std::strcpy(record.name, "Other");
    QVERIFY(!io.setDataFromStruct(&record, nullptr));
    QCOMPARE(io.getIoName(), QStringLiteral("Keep"));
    QVERIFY(!io.isHiddenScreen());
    QVERIFY(!io.setDataFromStruct(nullptr, nullptr));
}

void TestQBaseIo::linkListOwnership()
{
    int deletions = 0;
    // Held by a pointer so that the test can destroy it before the end and count what its
    // destructor deletes.
    auto owner = std::make_unique<TestIo>(nullptr, TypeIoQBaseIo(2), 0);
    TestIo output(nullptr, TypeIoQBaseIo(1), 0);

    QVERIFY(!owner->addLink(nullptr));
    QCOMPARE(owner->getNumberOfLink(), 0);
    QVERIFY(!owner->hasAtLeastOneLink());

    auto* a = new TestLink(owner.get(), &output, &deletions);
    auto* b = new TestLink(owner.get(), &output, &deletions);
    auto* c = new TestLink(owner.get(), &output, &deletions);
    QVERIFY(owner->addLink(a));
    QVERIFY(owner->addLink(b));
    QVERIFY(owner->addLink(c));
    QCOMPARE(owner->getLink(1), b);
    QCOMPARE(owner->getLinkConst(2), c);
    // An index past the end or below zero gives null rather than an error.
    QCOMPARE(owner->getLink(3), nullptr);
    QCOMPARE(owner->getLink(-1), nullptr);

    // Taking gives ownership away; a link not in the list is refused.
    QCOMPARE(owner->takeLink(b), b);
    QCOMPARE(owner->takeLink(b), nullptr);
    QCOMPARE(owner->getLinks(), (QList<QBaseLink*>{a, c}));
    // The link was taken out just before, so the owner must neither find it nor delete it. It is
    // still alive, as the unchanged counter shows, and the test has to delete it itself.
    QVERIFY(!owner->deleteLink(b));
    QCOMPARE(deletions, 0);
    delete b;
    QCOMPARE(deletions, 1);

    QVERIFY(owner->deleteLink(a));
    QCOMPARE(deletions, 2);
    QCOMPARE(owner->getLinksConst(), (QList<QBaseLink*>{c}));

    // The destructor deletes what is left.
    owner->addLink(new TestLink(owner.get(), &output, &deletions));
    owner.reset();
    // Four links were made. b and a were counted before, and c and the newest one go together with
    // the owner.
    QCOMPARE(deletions, 4);
}

// The first argument is the link to move and the second the link whose place it takes. Null as the
// second moves it to the front. So a goes first in {b, a, c}, and then c goes in front of b.
void TestQBaseIo::moveLink()
{
    TestIo owner(nullptr, TypeIoQBaseIo(2), 0);
    auto* a = new TestLink(&owner, nullptr);
    auto* b = new TestLink(&owner, nullptr);
    auto* c = new TestLink(&owner, nullptr);
    // On the stack and deliberately not added, because the owner would delete it.
    TestLink stranger(&owner, nullptr);

    owner.addLink(a);
    QVERIFY(owner.moveLink(&stranger, nullptr)); // a single link: nothing to order
    QCOMPARE(owner.getLinks(), (QList<QBaseLink*>{a}));

    // Empties the list without deleting, which keeps the pointer a valid so that it can be added
    // again in another order.
    owner.takeLinks();
    owner.addLink(b);
    owner.addLink(a);
    owner.addLink(c);
    QVERIFY(owner.moveLink(a, nullptr));
    QCOMPARE(owner.getLinks(), (QList<QBaseLink*>{a, b, c}));
    QVERIFY(owner.moveLink(c, b));
    QCOMPARE(owner.getLinks(), (QList<QBaseLink*>{a, c, b}));
    // A null link, a link outside the list, and a target outside the list are each refused, and
    // the order stays as it was.
    QVERIFY(!owner.moveLink(nullptr, b));
    QVERIFY(!owner.moveLink(&stranger, b));
    QVERIFY(!owner.moveLink(a, &stranger));
    QCOMPARE(owner.getLinks(), (QList<QBaseLink*>{a, c, b}));
}

void TestQBaseIo::deleteLinkByIndexOutOfRange()
{
    int deletions = 0;
    TestIo owner(nullptr, TypeIoQBaseIo(2), 0);
    owner.addLink(new TestLink(&owner, nullptr, &deletions));
    owner.addLink(new TestLink(&owner, nullptr, &deletions));

    // The number after "max" is the count of links, not the last valid index, which is 1 here.
    QTest::ignoreMessage(QtWarningMsg, "No link at specified offset 5 (max 2)");
    QVERIFY(!owner.deleteLink(5));
    QTest::ignoreMessage(QtWarningMsg, "No link at specified offset -1 (max 2)");
    QVERIFY(!owner.deleteLink(-1));
    QCOMPARE(owner.getNumberOfLink(), 2);
    QCOMPARE(deletions, 0);

    QVERIFY(owner.deleteLink(1));
    QCOMPARE(deletions, 1);
    owner.deleteAllLink();
    QCOMPARE(deletions, 2);
    QCOMPARE(owner.getNumberOfLink(), 0);
}

void TestQBaseIo::appendLinksRestartsLinksFromThisObject()
{
    TestIo oldInput(nullptr, TypeIoQBaseIo(2), 0);
    TestIo newInput(nullptr, TypeIoQBaseIo(2), 1);
    TestIo output(nullptr, TypeIoQBaseIo(1), 0);
    auto* a = new TestLink(&oldInput, &output);
    auto* b = new TestLink(&oldInput, &output);
    oldInput.addLink(a);
    oldInput.addLink(b);

    // takeLinks gives up ownership and appendLinks receives it. Both steps are needed: if the
    // links stayed in the old list as well, each owner would delete them. The input end then
    // points to the new owner, while the output end is unchanged.
    newInput.appendLinks(oldInput.takeLinks());
    QCOMPARE(oldInput.getNumberOfLink(), 0);
    QCOMPARE(newInput.getLinks(), (QList<QBaseLink*>{a, b}));
    QCOMPARE(a->getInput(), &newInput);
    QCOMPARE(b->getInput(), &newInput);
    QCOMPARE(a->getOutputIo(), &output);
}

void TestQBaseIo::conditionSearches()
{
    TestIo owner(nullptr, TypeIoQBaseIo(2), 0);
    TestIo output(nullptr, TypeIoQBaseIo(1), 0);
    TestIo tested(nullptr, TypeIoQBaseIo(1), 1);
    TestIo unrelated(nullptr, TypeIoQBaseIo(1), 2);

    auto* twice = new TestLink(&owner, &output);
    // This condition names no I/O. It has to be skipped in a search, and it makes the later search
    // for null meaningful, since null must not match it.
    twice->addToCondition(MyCondition());
    twice->addToCondition(MyCondition(&tested));
    twice->addToCondition(MyCondition(&tested));
    auto* none = new TestLink(&owner, &output);
    none->addToCondition(MyCondition(&unrelated));
    auto* once = new TestLink(&owner, &output);
    once->addToCondition(MyCondition(&tested));
    owner.addLink(twice);
    owner.addLink(none);
    owner.addLink(once);

    // A link that tests the same I/O twice is listed once, and the result follows the order of the
    // link list.
    QCOMPARE(owner.searchCondition(&tested), (QList<QBaseLink*>{twice, once}));
    QVERIFY(owner.isInCondition(&tested));
    // The I/O is the output of the links but stands in no condition. The wider question, whether a
    // link uses it at all, is answered by ioIsUsedInLinks.
    QVERIFY(!owner.isInCondition(&output));
    QVERIFY(owner.searchCondition(nullptr).isEmpty());
    QVERIFY(!owner.isInCondition(nullptr));

    QVERIFY(owner.ioIsUsedInLinks(&owner));     // input
    QVERIFY(owner.ioIsUsedInLinks(&output));    // output
    QVERIFY(owner.ioIsUsedInLinks(&unrelated)); // condition
    TestIo stranger(nullptr, TypeIoQBaseIo(1), 3);
    QVERIFY(!owner.ioIsUsedInLinks(&stranger));
}

void TestQBaseIo::onChangeLinks()
{
    TestModuleQBaseIo module(1234, 17);
    TestIo plain(&module, TypeIoQBaseIo(1), 0);
    plain.setIoName(QStringLiteral("Kitchen"));
    // Kept in a smart pointer because the first call refuses the link and leaves it with the test.
    // It is released in the call that is accepted, where ownership passes to the I/O.
    auto link = std::make_unique<TestLink>(&plain, nullptr);

    QTest::ignoreMessage(QtDebugMsg, "On change link not avaiable for this QBaseIo \"Kitchen [1234-1-1]\"");
    QVERIFY(!plain.addOnChangeLink(link.get()));
    QCOMPARE(plain.getNumberOfLink(), 0);
    QTest::ignoreMessage(QtDebugMsg, "this Io don't have on-change event");
    plain.setOnChangeStatus(true);
    QVERIFY(!plain.getOnChangeStatus());

    TestIo onChange(nullptr, TypeIoQBaseIo(16), 0, false, true);
    // Two separate things: enabled says that the I/O can have an on-change event, and status says
    // that it has one. Adding the first link turns the status on; a refused null link does not.
    QVERIFY(onChange.getOnChangeEnabled());
    QVERIFY(!onChange.getOnChangeStatus());
    // No link: refused, and no on-change event appears.
    QVERIFY(!onChange.addOnChangeLink(nullptr));
    QVERIFY(!onChange.getOnChangeStatus());
    QCOMPARE(onChange.getNumberOfLink(), 0);
    QVERIFY(onChange.addOnChangeLink(link.release()));
    QVERIFY(onChange.getOnChangeStatus());
    QCOMPARE(onChange.getNumberOfLink(), 1);
    onChange.setOnChangeStatus(false);
    QVERIFY(!onChange.getOnChangeStatus());
}

void TestQBaseIo::ioIsOnChangeItems()
{
    TestIo driven(nullptr, TypeIoQBaseIo(1), 0);
    TestIo other(nullptr, TypeIoQBaseIo(1), 1);

    TestIo plain(nullptr, TypeIoQBaseIo(2), 0);
    plain.addLink(new TestLink(&plain, &driven));
    // The link does drive the I/O, but this source was built without on-change support, so its
    // links do not count.
    QVERIFY(!plain.ioIsOnChangeItems(&driven));

    TestIo source(nullptr, TypeIoQBaseIo(16), 0, false, true);
    auto* memoLink = new TestLink(&source, nullptr);
    memoLink->setOutputKind(QBaseLink::LinkObjMemo);
    source.addLink(memoLink);
    // The link claims a memo while its pointer is null. The search reports this and carries on as
    // if nothing had been found.
    QTest::ignoreMessage(QtDebugMsg, "Warning: memo not found");
    QVERIFY(!source.ioIsOnChangeItems(&driven));

    QMemoObj memo(QMemoObj::MemoMixed);
    memoLink->memo = &memo;
    QAmbGroupObj group;
    QAmbScene scene(&group);
    auto* sceneLink = new TestLink(&source, nullptr);
    sceneLink->setOutputKind(QBaseLink::LinkObjScene);
    sceneLink->scene = &scene;
    source.addLink(sceneLink);
    // Memo and scene are now both found, but nothing was added to either, so neither leads to the
    // driven I/O. A direct link, added next, does.
    QVERIFY(!source.ioIsOnChangeItems(&driven));

    source.addLink(new TestLink(&source, &driven));
    QVERIFY(source.ioIsOnChangeItems(&driven));
    QVERIFY(!source.ioIsOnChangeItems(&other));
}

void TestQBaseIo::followers()
{
    TestModuleQBaseIo module(1234, 17);
    TestIo plain(&module, TypeIoQBaseIo(1), 0);
    TestIo led(&module, TypeIoQBaseIo(10), 0);
    led.setIoName(QStringLiteral("Led"));
    led.setIconOff(QStringLiteral(":/ledOff"));
    QMemoObj followMemo(QMemoObj::MemoFollow);
    followMemo.setName(QStringLiteral("Leds"));
    QMemoObj mixedMemo(QMemoObj::MemoMixed);
    mixedMemo.setName(QStringLiteral("Group"));

    // The source was built as not followable, so memo, I/O and ready-made handle are turned away
    // in turn and no follower is stored. Descriptions and icons then fall back to fixed values.
    QVERIFY(!plain.setFollower(&followMemo));
    QVERIFY(!plain.setFollower(&led));
    plain.setFollowItem(MyAbstractObject(&led));
    QVERIFY(!plain.isFollowed());
    QCOMPARE(plain.getFollowDescription(false, false), QStringLiteral("Invalid follower"));
    QCOMPARE(plain.getFollowIcon(true), QStringLiteral(":/Icons/DefaultIco"));

    TestIo source(&module, TypeIoQBaseIo(1), 1, true);
    source.setIoName(QStringLiteral("Kitchen"));
    QVERIFY(source.setFollower(&led));
    QVERIFY(source.isFollowed());
    QCOMPARE(source.getFollowItem().getIoData(), &led);
    // Both addresses count the I/O number from 1: the source has number 1 and is shown as 2, and
    // the follower has number 0 and is shown as 1. The second argument switches both to the local
    // module address 17.
    QCOMPARE(source.getFollowDescription(false, false), QStringLiteral("Led [1234-10-1] follows Kitchen [1234-1-2]"));
    QCOMPARE(source.getFollowDescription(false, true), QStringLiteral("Led [17-10-1] follows Kitchen [17-1-2]"));
    QCOMPARE(source.getFollowIcon(false), QStringLiteral(":/ledOff"));

    QVERIFY(source.setFollower(&followMemo));
    // A memo's own type decides the kind of handle. A follow memo is described by its name with
    // "[Auto]" in front, while another memo is described like an I/O that follows the source.
    QCOMPARE(source.getFollowItem().getType(), MyAbstractObject::AbstractFollowMemo);
    QCOMPARE(source.getFollowDescription(false, false), QStringLiteral("[Auto] Leds"));
    QTest::ignoreMessage(QtWarningMsg, "Memo is empty \"Leds\"");
    QCOMPARE(source.getFollowIcon(true), QStringLiteral(":/Icons/MemoFollowOffIco"));

    QVERIFY(source.setFollower(&mixedMemo));
    QCOMPARE(source.getFollowItem().getType(), MyAbstractObject::AbstractMemo);
    QCOMPARE(source.getFollowDescription(false, false), QStringLiteral("Group follows Kitchen [1234-1-2]"));

    // The cast picks the I/O form of the handle, giving one that has a kind but no object. Each
    // ignoreMessage covers one printed message, so the two calls below need one apiece.
    source.setFollowItem(MyAbstractObject(static_cast<QBaseIo*>(nullptr)));
    QTest::ignoreMessage(QtDebugMsg, "Error follow Io not found");
    QCOMPARE(source.getFollowDescription(false, false), QStringLiteral("Invalid follower"));
    QTest::ignoreMessage(QtDebugMsg, "Error follow Io not found");
    QCOMPARE(source.getFollowIcon(false), QStringLiteral(":/Icons/DefaultIco"));

    source.clearFollowItem();
    QVERIFY(!source.isFollowed());
    QCOMPARE(source.getFollowItem().getType(), MyAbstractObject::AbstractNone);
}

// Looks for an I/O that a link drives directly. The output here was built without the followable
// flag and is still returned, so the search goes by the kind of output rather than by that flag.
void TestQBaseIo::firstFollowableIoInLink()
{
    TestIo source(nullptr, TypeIoQBaseIo(2), 0);
    TestIo output(nullptr, TypeIoQBaseIo(1), 0);
    QCOMPARE(source.getFirstFollowableIoinLink(), nullptr);

    auto* first = new TestLink(&source, &output);
    source.addLink(first);
    source.addLink(new TestLink(&source, nullptr));
    QCOMPARE(source.getFirstFollowableIoinLink(), &output);
    // A system variable output is fetched through the same getter as an I/O, which is why the same
    // pointer comes back.
    first->setOutputKind(QBaseLink::LinkObjVarSys);
    QCOMPARE(source.getFirstFollowableIoinLink(), &output);

    first->setOutputKind(QBaseLink::LinkObjMemo);
    QTest::ignoreMessage(QtDebugMsg, "Error memo not found");
    QCOMPARE(source.getFirstFollowableIoinLink(), nullptr);
    // A memo that is present but empty gives null as well, this time without a message.
    QMemoObj memo(QMemoObj::MemoMixed);
    first->memo = &memo;
    QCOMPARE(source.getFirstFollowableIoinLink(), nullptr);

    first->setOutputKind(QBaseLink::LinkObjScene);
    QTest::ignoreMessage(QtWarningMsg, "OutputObjectType not handle as followable IO 4");
    QCOMPARE(source.getFirstFollowableIoinLink(), nullptr);
}

void TestQBaseIo::handleKinds()
{
    const MyAbstractObject empty;
    QCOMPARE(empty.getType(), MyAbstractObject::AbstractNone);
    QCOMPARE(empty.getNodeText(), QStringLiteral("???"));
    QCOMPARE(empty.getNodeIcon(), QStringLiteral(":/Icons/DefaultIco"));
    QCOMPARE(empty.getAbsoluteAddr(), quint32(0xFFFFFFFF));
    QCOMPARE(empty.getExtendendAbsAddr(false), qint64(-1));
    QCOMPARE(empty.getIoType(), 0);

    QMemoObj followMemo(QMemoObj::MemoFollow);
    MyAbstractObject memoHandle(&followMemo);
    QCOMPARE(memoHandle.getType(), MyAbstractObject::AbstractFollowMemo);
    QCOMPARE(memoHandle.getMemoData(), &followMemo);
    QCOMPARE(memoHandle.getIoData(), nullptr);
    QMemoObj plainMemo(QMemoObj::MemoDimmer);
    // setItem returns the new kind and drops the old item, so one handle can be reused for another
    // object.
    QCOMPARE(memoHandle.setItem(&plainMemo), MyAbstractObject::AbstractMemo);

    QAmbGroupObj group;
    QAmbScene scene(&group);
    MyRoomObject room;
    room.setName(QStringLiteral("Hall"));
    room.setTypeOfRoom(MyZvEnum::EntryRoom);
    QZoneObj zone(7);
    QVarObj variable(3u);
    variable.setIoName(QStringLiteral("Level"));
    variable.setTypeofVariable(QVarObj::VarNumeric);
    variable.setState(42);
    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    TestIo io(nullptr, TypeIoQBaseIo(1), 0);
    io.setIoName(QStringLiteral("Relay"));

    // The numbers match the types used in parentModuleTypeWithoutModule: 44 for a scene, 16 for a
    // variable and 17 for a system variable. A room has no I/O type and gives 0.
    QCOMPARE(MyAbstractObject(&scene).getIoType(), 44);
    QCOMPARE(MyAbstractObject(&room).getIoType(), 0);
    QCOMPARE(MyAbstractObject(&variable).getIoType(), 16);
    QCOMPARE(MyAbstractObject(&dayNight).getIoType(), 17);
    QCOMPARE(MyAbstractObject(&io).getIoType(), 1);

    QCOMPARE(MyAbstractObject(&scene).getNodeText(), scene.getName());
    QCOMPARE(MyAbstractObject(&room).getNodeText(), QStringLiteral("Hall"));
    QCOMPARE(MyAbstractObject(&zone).getNodeText(), zone.getName());
    QCOMPARE(MyAbstractObject(&variable).getNodeText(), QStringLiteral("Level"));
    QCOMPARE(MyAbstractObject(&io).getNodeText(), QStringLiteral("Relay"));

    QCOMPARE(MyAbstractObject(&scene).getNodeIcon(), QStringLiteral(":/Icons/SceneIco"));
    QCOMPARE(MyAbstractObject(&room).getNodeIcon(), QStringLiteral(":/Icons/PieceIco"));
    QCOMPARE(MyAbstractObject(&zone).getNodeIcon(), QStringLiteral(":/Icons/ZoneIco"));
    QCOMPARE(MyAbstractObject(&variable).getNodeIcon(), QStringLiteral(":/Icons/VarIcoOff"));
    QCOMPARE(MyAbstractObject(&dayNight).getNodeIcon(), QStringLiteral(":/Icons/MoonIco"));

    // Typed getters answer only for their own kind.
    MyAbstractObject handle(&variable);
    QCOMPARE(handle.getVarData(), &variable);
    QCOMPARE(handle.getIoData(), nullptr);
    QCOMPARE(handle.getVarSysData(), nullptr);
    // The same object, but the static type of the pointer selects the kind. Stored as a plain I/O
    // it no longer answers as a variable, so callers must ask with the type they stored.
    handle.setItem(static_cast<QBaseIo*>(&variable));
    QCOMPARE(handle.getType(), MyAbstractObject::AbstractIo);
    QCOMPARE(handle.getVarData(), nullptr);
    handle.clearItem();
    QCOMPARE(handle.getType(), MyAbstractObject::AbstractNone);
    QCOMPARE(handle.getData(), nullptr);
}

void TestQBaseIo::handleAddresses()
{
    TestModuleQBaseIo module(0x0004D2, 17);
    module.ioTypeIndex = 3;
    TestIo io(&module, TypeIoQBaseIo(1), 9);
    const MyAbstractObject ioHandle(&io);
    QCOMPARE(ioHandle.getAbsoluteAddr(), quint32(0x010004D2));
    // Module identity, then the type 0001, then the index 0003 that the module reports; the I/O
    // number 9 does not appear. With true, the type moves to the front: 0001, 010004D2, 0003. The
    // casts are needed because the result is signed and larger patterns come out negative.
    QCOMPARE(ioHandle.getExtendendAbsAddr(false), qint64(Q_UINT64_C(0x010004D200010003)));
    QCOMPARE(ioHandle.getExtendendAbsAddr(true), qint64(Q_UINT64_C(0x0001010004D20003)));
    module.ioTypeIndex = -1;
    // An unknown index makes the whole address -1 instead of being packed into the low bits.
    QCOMPARE(ioHandle.getExtendendAbsAddr(false), qint64(-1));

    TestIo orphan(nullptr, TypeIoQBaseIo(1), 0);
    QCOMPARE(MyAbstractObject(&orphan).getAbsoluteAddr(), quint32(0xFFFFFFFF));
    QCOMPARE(MyAbstractObject(&orphan).getExtendendAbsAddr(true), qint64(-1));

    MyRoomObject room;
    // The top byte 0xF4 marks a room and the offset 5 fills the rest. In the extended form the
    // place in the layout, 2, takes the low end.
    room.setZv2_offset(5);
    room.setLayoutPlace(2);
    QCOMPARE(MyAbstractObject(&room).getAbsoluteAddr(), quint32(0xF4000005));
    QCOMPARE(MyAbstractObject(&room).getExtendendAbsAddr(true), qint64(Q_UINT64_C(0xF400000500000002)));

    QVarObj variable(1u);
    variable.zv2_setOffset(3);
    variable.setTypeofVariable(QVarObj::VarNumeric);
    const MyAbstractObject varHandle(&variable);
    QCOMPARE(varHandle.getAbsoluteAddr(), quint32(0xFE000003));
    QCOMPARE(varHandle.getExtendendAbsAddr(false), qint64(Q_UINT64_C(0xFE00000300010000)));
    // With true, the type 16 (0x0010) goes in front and the address FE000003 moves down by 16
    // bits.
    QCOMPARE(varHandle.getExtendendAbsAddr(true), qint64(Q_UINT64_C(0x0010FE0000030001)));

    QVarSysObj dayNight(QVarSysObj::VarSysDayNight);
    // No offset was set on this object, so the 9 in its address comes from the kind of system
    // variable.
    QCOMPARE(MyAbstractObject(&dayNight).getAbsoluteAddr(), quint32(0xFD000009));

    QMemoObj memo(QMemoObj::MemoDmx);
    // Offset 26 is 0x1A, found in the low bits under the top byte 0xFC. Unlike an I/O or a scene,
    // a memo keeps its address in front even when true is passed.
    memo.zv2_setOffset(26);
    QCOMPARE(MyAbstractObject(&memo).getAbsoluteAddr(), quint32(0xFC00001A));
    QCOMPARE(MyAbstractObject(&memo).getExtendendAbsAddr(true), qint64(Q_UINT64_C(0xFC00001A00060000)));

    QAmbGroupObj group;
    QAmbScene scene(&group);
    scene.zv2_setOffset(42);
    QCOMPARE(MyAbstractObject(&scene).getAbsoluteAddr(), quint32(0xFB00002A));
    QCOMPARE(MyAbstractObject(&scene).getExtendendAbsAddr(false), qint64(Q_UINT64_C(0xFB00002A00000000)));
    // Type 44 is 0x2C and offset 42 is 0x2A, so the two similar values can be told apart in the
    // result.
    QCOMPARE(MyAbstractObject(&scene).getExtendendAbsAddr(true), qint64(Q_UINT64_C(0x002CFB00002A0000)));

    QZoneObj zone(0x12345678);
    // The identity keeps its low 24 bits and the top byte becomes 0x44, so the 0x12 of 0x12345678
    // is lost.
    QCOMPARE(MyAbstractObject(&zone).getAbsoluteAddr(), quint32(0x44345678));
    QCOMPARE(MyAbstractObject(&zone).getExtendendAbsAddr(true), qint64(Q_UINT64_C(0x4434567800000000)));
}

void TestQBaseIo::handleIsInListChecksKind()
{
    QVarObj variable(1u);
    QZoneObj zone(1);
    MyAbstractObject asVariable(&variable);
    MyAbstractObject asZone(&zone);
    // The null entry checks that the search steps over empty places in a list.
    const QList<MyAbstractObject*> list{&asVariable, &asZone, nullptr};

    // The list does hold this object, but as a variable. The match needs both the pointer and the
    // kind, so the same address asked for as an I/O is not found.
    QVERIFY(!MyAbstractObject::isInList(static_cast<QBaseIo*>(&variable), list));
    QVERIFY(MyAbstractObject::isInList(&zone, list));

    MyAbstractObject asIo(static_cast<QBaseIo*>(&variable));
    QVERIFY(MyAbstractObject::isInList(static_cast<QBaseIo*>(&variable), {&asIo}));
    QVERIFY(!MyAbstractObject::isInList(&zone, {&asIo}));
}

void TestQBaseIo::dummyIo()
{
    TestModuleQBaseIo module(1234, 17);
    QDummyIo dummy(&module, 4);
    QCOMPARE(dummy.getQBaseIoType(), TypeIoQBaseIo(11));
    QVERIFY(!dummy.isEnableForScreen());
    QVERIFY(!dummy.isEnableForMemo());
    QVERIFY(!dummy.isEnableForRestore());
    QVERIFY(!dummy.isEnableForSimulation());
    QVERIFY(!dummy.isEnableForCondition());
    QVERIFY(!dummy.isEnableForAmbiance());
    QCOMPARE(dummy.getIoName(), QString());
    QCOMPARE(dummy.getNodeIcon(true), QStringLiteral(":/Icons/DefaultIco"));
    QCOMPARE(dummy.getLabelStatus(), QString());
    QVERIFY(!dummy.getIconStatus());

    // Six action numbers with three values each, among them an invalid QVariant and ten zero
    // bytes. The answer must depend on neither.
    for (int action : {0, 1, 2, 28, 47, 255}) {
        for (const QVariant& value : {QVariant(1), QVariant(QByteArray(10, '\0')), QVariant()})
            QCOMPARE(dummy.isStatusMatches(MyCondition::EnumConditionAction(action), value),
                     MyCondition::CondNotApplicable);
    }

    // Set first, so that the check shows resetStatus clearing the flag and not just its initial
    // value.
    dummy.setInitialStatus(true);
    dummy.resetStatus();
    QVERIFY(!dummy.isInitialStatusReceived());

    // A placeholder can still carry links.
    dummy.addLink(new TestLink(&dummy, nullptr));
    QCOMPARE(dummy.getNumberOfLink(), 1);
}

void TestQBaseIo::dummyIoParamRecord()
{
    QDummyIo dummy(nullptr, 0);
    dummy.setIsDynamicIo(true);
    const QByteArray record = writeParamsQBaseIo(dummy);
    // Its own version 1, then the base block of version 4.
    const QByteArray golden = be32(1) + be32(4) + voiceRecord(false, 0, QString()) + be32(0)
        + QByteArray(1, '\x01') + be32(0) + be32(0);
    // The record has 31 bytes: 4 for the outer version and 27 for the base block. The voice name
    // is null and so adds just its 4-byte count, and the image length is 0 with no bytes behind
    // it.
    QCOMPARE(record, golden);

    QDummyIo copy(nullptr, 0);
    QCOMPARE(readParamsQBaseIo(copy, record), QDataStream::Ok);
    QVERIFY(copy.isDynamicIo());

    QDummyIo unchanged(nullptr, 0);
    unchanged.setIoName(QStringLiteral("mode (dummy) 1 2"));
    QTest::ignoreMessage(QtWarningMsg, "Version 2 of QDummyIo \"mode (dummy) 1 2\" parameters not handled !!");
    qint64 consumed = 0;
    // The outer version is checked first. An unknown one ends the read after 4 bytes, so the
    // well-formed base block behind it is not touched and the dynamic flag in it is not applied.
    QCOMPARE(readParamsQBaseIo(unchanged, be32(2) + baseBlock(4), &consumed), QDataStream::ReadCorruptData);
    QCOMPARE(consumed, qint64(4));
    QVERIFY(!unchanged.isDynamicIo());
    QCOMPARE(unchanged.getParamVoiceControl().getFriendlyName(), QString());

    QTest::ignoreMessage(QtWarningMsg, "Unable to extract version of QDummyIo \"mode (dummy) 1 2\" parameters !!");
    // The length is given explicitly because a QByteArray made from the text alone would stop at
    // the zero and be empty. One byte of the four needed gives ReadPastEnd.
    QCOMPARE(readParamsQBaseIo(unchanged, QByteArray("\x00", 1)), QDataStream::ReadPastEnd);
}

// The test class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included
// in this same source; without it the class would not link.
AMBERVAULT_TEST_APPLESS(TestQBaseIo)
#include "tst_qbaseio.moc"
