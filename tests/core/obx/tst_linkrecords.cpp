/*
 * Checks what the reader makes of single link records and what the writer puts into them. Most
 * cases get (table, offset) pairs from linkRecordsPlace, fill a blank record with linkRecord and
 * hand it to CreateLinkItemFromTLink of a reader that has already opened a file. They share
 * m_shared, which keeps the links, table records and report entries they add, so they compare with
 * counts taken just before the step. Cases about whole files build their own project, save it to a
 * buffer and open it again. The sweep over command bytes has a separate fixture, so what other
 * cases leave behind stays out of its digests.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/links/mybaselinktemperature.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"

#include "core/foundation/mydatetime.h"
#include "core/io/mybasetextio.h"
#include "core/io/qbaseio.h"
#include "core/io/qinputio.h"
#include "core/links/qbaselink.h"
#include "core/io/qtempio.h"
#include "core/links/qlinkclockio.h"
#include "core/links/qlinkioio.h"
#include "core/links/qregulationlink.h"
#include "core/links/qlinkiomemo.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/myparamlinkaccessctrl.h"
#include "core/params/qparamlinkdmx.h"
#include "core/params/qparamlinkir.h"
#include "core/params/qparamlinkstation.h"
#include "core/params/qparamlinkxpolu.h"
#include "core/project/myfunctionclass.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>
#include <typeinfo>

// A project of every object kind saved and opened again; the links of the
// tests are built by the reader that opened it.
struct LinkRecordsFixture
{
    // The project as it was built; its objects are not the ones in project, so tests look objects
    // up in project.
    MyObxManager saved;
    MyObxManager project;
    // Made on project and declared after it, so it is destroyed first. It is kept after the
    // opening because its tables resolve the offsets in the records the tests make.
    std::unique_ptr<MyObxFileReader> reader;
};

// Link records of table 3: the class each input and output make, the common
// fields, the chains and the link parameters.
class TestObxLinkRecords : public QObject
{
    Q_OBJECT

private:
    // One opened project shared by the rows that only add links to it.
    std::unique_ptr<LinkRecordsFixture> m_shared;
    // The project every command byte is read into.
    std::unique_ptr<LinkRecordsFixture> m_everyCommand;

private slots:
    // QTest runs this before each data row, not once per test function.
    void init();
    void initTestCase();
    void cleanupTestCase();
    void classMatrix_data();
    void classMatrix();
    void timerMode_data();
    void timerMode();
    void notificationByFileVersion_data();
    void notificationByFileVersion();
    void pushTypeForcing_data();
    void pushTypeForcing();
    void temperatureLinkParameters_data();
    void temperatureLinkParameters();
    void chainEndsAtDamage_data();
    void chainEndsAtDamage();
    void writtenRecordBytes();
    void parameterRecords();
    void accessCardLength_data();
    void accessCardLength();
    void vanishedStationKeepsInputSide();
    void functionIds_data();
    void functionIds();
    void manyLinks();
    void chainLengthsReadBackInOrder_data();
    void chainLengthsReadBackInOrder();
    void skippedFirstLinkHandsOnTheHead();
    void sensorWithRegulationLinks();
    void unresolvedRecordInMidChain();
    void infraredToMemoWritesNoCode();
    void everyCommandReadsBack_data();
    void everyCommandReadsBack();
    void fieldsPastTheirRange_data();
    void fieldsPastTheirRange();
};

namespace {

using namespace MyObxFileTables56;

// Builds a project, saves it to memory and opens the bytes into a second project. The fixture
// lives on the heap so that project keeps its address after the return, since the reader was made
// on it.
std::unique_ptr<LinkRecordsFixture> openLinkRecordsFixture()
{
    auto fixture = std::make_unique<LinkRecordsFixture>();
    MyObxManager& saved = fixture->saved;
    saved.clear();
    TestObxProject::addEveryModule(saved);
    TestObxProject::addEveryIoFamily(saved);
    TestObxProject::addEverySystemObject(saved);
    TestObxProject::addEverySceneObject(saved);
    TestObxProject::addDoorStationAndTouchScreen(saved);
    // The 5 is also the offset that notificationByFileVersion puts into its record for table 239.
    saved.addCloudNotif(new MyCloudNotificationObj(~quint64(0), 5));
    saved.createSystemClocks(true);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    MyObxFileWriter(saved).saveObxToDisk(file, QStringLiteral("Links"), true, true, true);
    QBuffer input;
    // The saved bytes go into a second buffer, filled while it is still closed, because QBuffer
    // ignores setData once it is open.
    input.setData(file.data());
    input.open(QIODevice::ReadOnly);
    fixture->reader = std::make_unique<MyObxFileReader>(fixture->project);
    fixture->reader->openObx(input, QStringLiteral("links.obx"), false);
    return fixture;
}

// Gives the I/O of the wanted type that comes first in module order, after passing over skip
// matches. Repeated calls on an unchanged project find the same object, which lets a test use it
// next to the offset from linkRecordsPlace. Null when there are too few matches.
QBaseIo* linkRecordsIo(const MyObxManager& project, int type, int skip = 0)
{
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; module && i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            // The countdown stands last in the condition, so only I/Os of the right type use it
            // up: with skip 1 the first match is passed and the second returned.
            if (io && int(io->getQBaseIoType()) == type && skip-- == 0)
                return io;
        }
    }
    return nullptr;
}

// Makes a used record with just its two ends and a command; a test then sets the fields it is
// about. Offsets are stored little-endian, as in the file.
TLinkV4 linkRecord(int inTable, int inOffset, int outTable, int outOffset, int command)
{
    TLinkV4 record;
    // Zero in the remaining fields means no successor in the chain and no parameter tables.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.inTable = quint8(inTable);
    record.inOffset = qToLittleEndian(quint16(inOffset));
    record.outTable = quint8(outTable);
    record.outOffset = qToLittleEndian(quint16(outOffset));
    record.command = quint8(command);
    // Zero would not be neutral here: a timer mode byte of 0 reads as an inverted timer, as
    // timerMode shows.
    record.timerMode = LinkTimerNotInverted;
    return record;
}

// The (table, offset) of an object of the opened project, by a short name.
QPair<int, int> linkRecordsPlace(LinkRecordsFixture& fixture, const QString& name)
{
    MyObxManager& project = fixture.project;
    // A missing I/O gives offset -1, which the callers that check the offset turn into a failure.
    const auto io = [](QBaseIo* object) { return object ? object->zv2_getOffset() : -1; };
    if (name == QLatin1String("relay"))
        return {2, io(linkRecordsIo(project, QBaseIoDefs::TypeTorIo))};
    if (name == QLatin1String("push"))
        return {2, io(linkRecordsIo(project, QBaseIoDefs::TypeInputIo))};
    if (name == QLatin1String("dali"))
        return {2, io(linkRecordsIo(project, QBaseIoDefs::TypeDaliIo))};
    if (name == QLatin1String("lux"))
        return {2, io(linkRecordsIo(project, QBaseIoDefs::TypeLuxIo))};
    if (name == QLatin1String("in10v"))
        return {2, io(linkRecordsIo(project, QBaseIoDefs::TypeIn10VIo))};
    if (name == QLatin1String("rgbw"))
        return {2, io(linkRecordsIo(project, QBaseIoDefs::TypeRgbwIo))};
    if (name == QLatin1String("access"))
        return {2, io(linkRecordsIo(project, QBaseIoDefs::TypeAccessCtrlIo))};
    if (name == QLatin1String("basicTempo"))
        return {2, io(linkRecordsIo(project, QBaseIoDefs::TypeTorBasicTempoIo))};
    // From here on the lookups of project objects take the first entry of a list and need it to
    // exist, unlike the I/O lookups, which answer -1.
    if (name == QLatin1String("variable"))
        return {20, project.getVariableList().value(0)->zv2_getOffset()};
    if (name == QLatin1String("varSys"))
        return {22, project.getVariableSysFromType(QVarSysObj::VarSysSimulation)->zv2_getOffset()};
    if (name == QLatin1String("memo"))
        return {9, project.getMemoList().value(0)->zv2_getOffset()};
    if (name == QLatin1String("scene"))
        return {11, project.getAmbGroupList().value(0)->getAmbianceListItems().value(0)->zv2_getOffset()};
    if (name == QLatin1String("clock"))
        return {5, project.getClockList().value(0)->zv2_getOffset()};
    if (name == QLatin1String("periodic"))
        return {32, project.getPeriodicList().value(0)->zv2_getOffset()};
    // Takes the zone with the lowest address, so the choice does not depend on the order of the
    // list. Its offset comes from the reader's tables, looked up by the zone's extended address.
    if (name == QLatin1String("zone")) {
        const QZoneObj* zone = nullptr;
        for (const QZoneObj* candidate : project.getZoneList()) {
            if (!zone || candidate->getAbsAddr() < zone->getAbsAddr())
                zone = candidate;
        }
        return {39, fixture.reader->getTables()
                        .getIoZv2TableOffsetFromUsn(static_cast<unsigned long>(zone->getExtendedAddr()))
                        .second};
    }
    // The record has room for 16 bits only, so the upper part of the address is cut: 0x3D000005
    // gives 5.
    if (name == QLatin1String("notification"))
        return {239, int(project.getCloudNotifs().value(0)->getAbsAddr() & 0xFFFF)};
    // Takes the second text item of the first text input; -1 when there is no such I/O.
    if (name == QLatin1String("text")) {
        const auto* text = dynamic_cast<const MyBaseTextIo*>(linkRecordsIo(project, QBaseIoDefs::TypeStringInputIo));
        return {23, text ? text->getListTextItem().value(1)->getFirstZv2Offset() : -1};
    }
    // Tables 7 and 77 stand for numbers the reader refuses. Offset 1 only has to get past the
    // callers' check for a negative offset.
    if (name == QLatin1String("table7"))
        return {7, 1};
    if (name == QLatin1String("table77"))
        return {77, 1};
    // An unknown name ends up here and fails the caller's check of the offset.
    return {-1, -1};
}

QString linkRecordsClass(const QBaseLink* link)
{
    if (!link)
        return QString();
    // Dereferencing the pointer makes typeid give the class of the object and not QBaseLink. The
    // Itanium C++ ABI puts the length before the name, so the loop turns 9QLinkIoIo into
    // QLinkIoIo.
    QString name = QString::fromLatin1(typeid(*link).name());
    while (!name.isEmpty() && name.at(0).isDigit())
        name.remove(0, 1);
    return name;
}

QByteArray linkRecordsBytes(const TLinkV4& record)
{
    // Copies the raw bytes, so later changes to the record do not show in the result.
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
}

// Log lines of a stretch of reading, each with its kind.
QStringList* linkRecordsCaptured = nullptr;

// A Qt message handler is a plain function without user data, so the list to fill is reached
// through linkRecordsCaptured. While that is null, messages are dropped. A warning with text x
// becomes "1:x" and a debug line "0:x".
void linkRecordsCapture(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (linkRecordsCaptured)
        linkRecordsCaptured->append(QString::number(int(type)) + QLatin1Char(':') + message);
}

// Every field a read link shows, with its place in its input's list and the
// lines its reading logged; "-" for a record that made no link.
QString linkRecordsState(const QBaseLink* link, const QStringList& lines)
{
    // A refused record still yields its log lines, so a change in how it is refused changes the
    // digest too.
    if (!link)
        return QStringLiteral("- ") + lines.join(QLatin1Char('|'));
    // The digests of everyCommandReadsBack_data are taken over this text, so adding, removing or
    // reordering a field changes those of all rows that make a link.
    QStringList fields{linkRecordsClass(link),
                       QString::number(int(link->getAction())),
                       QString::number(int(link->getTypeAction())),
                       QString::number(int(link->getTypeOfLink())),
                       QString::number(link->getInputObjectType()),
                       QString::number(link->getOutputObjectType()),
                       QString::number(int(link->isValid())),
                       QString::number(link->getParamType()),
                       QString::number(link->getInputParamType()),
                       QString::number(link->getTimeDelay()),
                       QString::number(int(link->getModeDelay())),
                       QString::number(link->getTimeTempo()),
                       QString::number(int(link->getModeTempo())),
                       QString::number(int(link->getInvertedTempo())),
                       QString::number(link->getModeMaint()),
                       QString::number(link->getValDimmer()),
                       QString::number(link->getRiseTime()),
                       QString::number(link->getTouche()),
                       QString::number(link->getData1()),
                       QString::number(link->getData2()),
                       QString::number(link->getInputValue1()),
                       QString::number(link->getInputValue2()),
                       QString::number(link->getConditionCount())};
    // A new link belongs at the end of its input's list. Links for which getInput gives null get
    // neither word.
    if (const QBaseIo* input = link->getInput())
        fields.append(input->getLinksConst().isEmpty() || input->getLinksConst().last() != link ? "misplaced" : "last");
    return fields.join(QLatin1Char(' ')) + QLatin1Char(' ') + lines.join(QLatin1Char('|'));
}

} // namespace

// Each case expects its own lines, whatever ran just before it.
void TestObxLinkRecords::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestObxLinkRecords::initTestCase()
{
    m_shared = openLinkRecordsFixture();
}

void TestObxLinkRecords::cleanupTestCase()
{
    m_shared.reset();
    // Still null when everyCommandReadsBack did not run; reset then does nothing.
    m_everyCommand.reset();
}

void TestObxLinkRecords::classMatrix_data()
{
    // The input and output names are those linkRecordsPlace knows. An empty expected class means
    // that the reader must return no link.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("expected");
    // Debug and warning lines, in order, of a refused pair.
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    QTest::newRow("relay to I/O") << "relay" << "relay" << "QLinkOnChange" << none;
    QTest::newRow("relay to memo") << "relay" << "memo" << "QLinkOnChange" << none;
    QTest::newRow("relay to scene") << "relay" << "scene" << "QLinkOnChange" << none;
    QTest::newRow("relay to variable") << "relay" << "variable" << "QLinkOnChange" << none;
    QTest::newRow("relay to system variable")
        << "relay" << "varSys" << ""
        << QStringList{"System variable can not be linked to this Input type 1",
                       "QBaseLink not create for this input 2"};
    // The zone decides the class here: relay, push, light sensor and clock inputs all give the
    // same one. Only the text input is refused, further down.
    QTest::newRow("relay to zone") << "relay" << "zone" << "QLinkIoTemperatureZone" << none;
    QTest::newRow("relay to notification") << "relay" << "notification" << "QLinkOnChange" << none;
    QTest::newRow("variable to system variable") << "variable" << "varSys" << "QLinkIoVarSys" << none;
    QTest::newRow("variable to memo") << "variable" << "memo" << "QLinkOnChange" << none;
    QTest::newRow("system variable to system variable") << "varSys" << "varSys" << "QLinkIoVarSys" << none;
    QTest::newRow("push to relay") << "push" << "relay" << "QLinkIoIo" << none;
    QTest::newRow("push to DALI") << "push" << "dali" << "MyLinkIoDaliIo" << none;
    QTest::newRow("push to memo") << "push" << "memo" << "QLinkIoMemo" << none;
    QTest::newRow("push to scene") << "push" << "scene" << "QLinkIoAmbiance" << none;
    QTest::newRow("push to variable") << "push" << "variable" << "QlinkIoVariable" << none;
    QTest::newRow("push to system variable") << "push" << "varSys" << "QLinkIoVarSys" << none;
    QTest::newRow("push to zone") << "push" << "zone" << "QLinkIoTemperatureZone" << none;
    QTest::newRow("push to notification") << "push" << "notification" << "MyLinkIoCloudNotif" << none;
    // An analog input gets one class for an I/O as output and another for a memo, system variable
    // or notification.
    QTest::newRow("light sensor to relay") << "lux" << "relay" << "QLinkAnalogIo" << none;
    QTest::newRow("light sensor to memo") << "lux" << "memo" << "QLinkAnalogOutput" << none;
    QTest::newRow("light sensor to system variable") << "lux" << "varSys" << "QLinkAnalogOutput" << none;
    QTest::newRow("light sensor to zone") << "lux" << "zone" << "QLinkIoTemperatureZone" << none;
    QTest::newRow("light sensor to notification") << "lux" << "notification" << "QLinkAnalogOutput" << none;
    // The kind of analog input matters as well: this one makes a cloud notification link, while
    // the light sensor above makes a general analog output link.
    QTest::newRow("0-10 V input to notification") << "in10v" << "notification" << "MyLinkIoCloudNotif" << none;
    QTest::newRow("0-10 V input to relay") << "in10v" << "relay" << "QLinkAnalogIo" << none;
    // An RGBW input is treated like a relay when it drives a relay, but like a push when it drives
    // a memo.
    QTest::newRow("RGBW to relay") << "rgbw" << "relay" << "QLinkOnChange" << none;
    QTest::newRow("RGBW to memo") << "rgbw" << "memo" << "QLinkIoMemo" << none;
    QTest::newRow("access control to relay") << "access" << "relay" << "QLinkIoIo" << none;
    // Refused without any message, unlike the other refused pairs of this table.
    QTest::newRow("basic temporised relay") << "basicTempo" << "relay" << "" << none;
    // Clocks and periodic objects follow one pattern: a class for I/Os, a second one for other
    // outputs, and the scene and zone classes that do not depend on the input.
    QTest::newRow("clock to relay") << "clock" << "relay" << "QLinkClockIo" << none;
    QTest::newRow("clock to memo") << "clock" << "memo" << "QLinkClockOutput" << none;
    QTest::newRow("clock to scene") << "clock" << "scene" << "QLinkIoAmbiance" << none;
    QTest::newRow("clock to system variable") << "clock" << "varSys" << "QLinkClockOutput" << none;
    QTest::newRow("clock to zone") << "clock" << "zone" << "QLinkIoTemperatureZone" << none;
    QTest::newRow("clock to notification") << "clock" << "notification" << "QLinkClockOutput" << none;
    QTest::newRow("periodic to relay") << "periodic" << "relay" << "QLinkPeriodIo" << none;
    QTest::newRow("periodic to variable") << "periodic" << "variable" << "QLinkPeriodOutput" << none;
    QTest::newRow("periodic to scene") << "periodic" << "scene" << "QLinkIoAmbiance" << none;
    QTest::newRow("periodic to notification") << "periodic" << "notification" << "QLinkPeriodOutput" << none;
    QTest::newRow("text input to relay") << "text" << "relay" << "QLinkString" << none;
    QTest::newRow("text input to memo") << "text" << "memo" << "QLinkString" << none;
    QTest::newRow("text input to zone")
        << "text" << "zone" << ""
        << QStringList{"[ERROR] Table of link output for this STRINGIO link not handled 39"};
    // The unknown table is the input here and the output in the next row; each has its own message
    // with the number in it.
    QTest::newRow("unknown input table")
        << "table7" << "relay" << "" << QStringList{"Link does not handled input of type 7"};
    QTest::newRow("unknown output table")
        << "push" << "table77" << "" << QStringList{"Link does not handled output of type 77"};
}

void TestObxLinkRecords::classMatrix()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, expected);
    QFETCH(QStringList, messages);
    LinkRecordsFixture* fixture = m_shared.get();
    const QPair<int, int> from = linkRecordsPlace(*fixture, input);
    const QPair<int, int> to = linkRecordsPlace(*fixture, output);
    // Without these checks an object missing from the fixture would pass for a refused pair, since
    // both leave the class name empty.
    QVERIFY(from.second >= 0);
    QVERIFY(to.second >= 0);
    TLinkV4 record = linkRecord(from.first, from.second, to.first, to.second, QBaseLinkDefs::CMDON);
    for (const QString& message : messages) {
        // ignoreMessage needs the exact kind as well as the text, and fails the test if the
        // message does not come. In this table only the lines with this beginning are warnings;
        // even those marked [ERROR] are debug lines.
        const bool warning = message.startsWith(QLatin1String("QBaseLink not create"));
        QTest::ignoreMessage(warning ? QtWarningMsg : QtDebugMsg, qPrintable(message));
    }
    QBaseLink* link = fixture->reader->CreateLinkItemFromTLink(&record);
    QCOMPARE(linkRecordsClass(link), expected);
}

void TestObxLinkRecords::timerMode_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<QStringList>("warnings");
    // Bit 0x02 means not inverted and the other bits are the mode. 0x06 is 4 | 2, so mode 4 and
    // not inverted, while 0x00 is mode 0 and inverted.
    QTest::newRow("0x02") << 0x02 << 0 << false << QStringList();
    QTest::newRow("0x00") << 0x00 << 0 << true << QStringList();
    QTest::newRow("0x06") << 0x06 << 4 << false << QStringList();
    // Without bit 0x02 this leaves 8, which is no known mode, so the link gets mode 1. The first
    // warning names the 8, the second the whole byte, 10.
    QTest::newRow("0x0A") << 0x0A << 1 << false
                          << QStringList{"EnumModeTempo not handled 8", "Unhandled mode tempo 10"};
}

void TestObxLinkRecords::timerMode()
{
    QFETCH(int, byte);
    QFETCH(int, mode);
    QFETCH(bool, inverted);
    QFETCH(QStringList, warnings);
    LinkRecordsFixture* fixture = m_shared.get();
    const QPair<int, int> push = linkRecordsPlace(*fixture, QStringLiteral("push"));
    const QPair<int, int> relay = linkRecordsPlace(*fixture, QStringLiteral("relay"));
    TLinkV4 record = linkRecord(push.first, push.second, relay.first, relay.second, QBaseLinkDefs::CMDON);
    record.timerMode = quint8(byte);
    // Two different bytes show a swapped byte order: read the wrong way round, 0x0102 would come
    // back as 0x0201. The duration has to survive an unknown mode too.
    record.timerDuration = qToLittleEndian<quint16>(0x0102);
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QBaseLink* link = fixture->reader->CreateLinkItemFromTLink(&record);
    QVERIFY(link);
    QCOMPARE(int(link->getModeTempo()), mode);
    QCOMPARE(link->getInvertedTempo(), inverted);
    QCOMPARE(int(link->getTimeTempo()), 0x0102);
}

void TestObxLinkRecords::notificationByFileVersion_data()
{
    QTest::addColumn<int>("fileVersion");
    QTest::addColumn<bool>("found");
    // For version 56 the reader looks for address 5, which does not exist. For version 57 it looks
    // for 0x3D000000 | 5, the address of the target.
    QTest::newRow("version 56: the offset itself") << 56 << false;
    QTest::newRow("version 57: 0x3D000000 | offset") << 57 << true;
}

void TestObxLinkRecords::notificationByFileVersion()
{
    QFETCH(int, fileVersion);
    QFETCH(bool, found);
    LinkRecordsFixture* fixture = m_shared.get();
    MyCloudNotificationObj* target = nullptr;
    for (MyCloudNotificationObj* notification : fixture->project.getCloudNotifs()) {
        if (notification->getAbsAddr() == 0x3D000005u)
            target = notification;
    }
    QVERIFY(target);
    // The version belongs to the shared reader. It is put back right after the one call that needs
    // it and before any check that could leave the function early, or later cases would read with
    // the wrong version.
    fixture->reader->getTables().setObxFileVersion(unsigned(fileVersion));
    const QPair<int, int> push = linkRecordsPlace(*fixture, QStringLiteral("push"));
    TLinkV4 record = linkRecord(push.first, push.second, 239, 5, QBaseLinkDefs::CMDON);
    if (!found)
        QTest::ignoreMessage(QtDebugMsg, "[ERROR] notification not found  : 5");
    QBaseLink* link = fixture->reader->CreateLinkItemFromTLink(&record);
    fixture->reader->getTables().setObxFileVersion(MyObxFileWriter::ObxFileVersion);
    QCOMPARE(link != nullptr, found);
    if (link)
        QCOMPARE(link->getCloudNotifOutput(), target);
}

void TestObxLinkRecords::pushTypeForcing_data()
{
    QTest::addColumn<bool>("startAllowed");
    QTest::newRow("start of short push not allowed: forced") << false;
    QTest::newRow("start of short push allowed: kept") << true;
}

void TestObxLinkRecords::pushTypeForcing()
{
    QFETCH(bool, startAllowed);
    LinkRecordsFixture* fixture = m_shared.get();
    auto* push = dynamic_cast<QInputIo*>(linkRecordsIo(fixture->project, QBaseIoDefs::TypeInputIo));
    QVERIFY(push);
    // The setting stays on the shared push after the row, so each row sets it before making its
    // link.
    push->setStartShortPushAllowed(startAllowed);
    const QPair<int, int> relay = linkRecordsPlace(*fixture, QStringLiteral("relay"));
    TLinkV4 record = linkRecord(2, push->zv2_getOffset(), relay.first, relay.second, QBaseLinkDefs::CMDON);
    record.actionType = QBaseLink::DEBCOURT;
    // Earlier cases may have added report entries already, so the row compares with this count.
    const int entries = fixture->project.getConversionInfoConst().getNumberofInfo();
    // The row that forces the type comes first and expects the reader to be modified at its end,
    // so the other row can only compare with the state before, not with false.
    const bool modifiedBefore = fixture->reader->isModified();
    const QString name = push->getNameWithAddress(false, true, false);
    if (!startAllowed) {
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("myLink->getTypeAction() forced from DEBCOURT to FINCOURT for input " + name));
    }
    QBaseLink* link = fixture->reader->CreateLinkItemFromTLink(&record);
    QVERIFY(link);
    // With the start allowed nothing may happen besides the link: no report entry and no change of
    // the modified state.
    if (startAllowed) {
        QCOMPARE(link->getTypeAction(), QBaseLink::DEBCOURT);
        QCOMPARE(fixture->project.getConversionInfoConst().getNumberofInfo(), entries);
        QCOMPARE(fixture->reader->isModified(), modifiedBefore);
        return;
    }
    // The forced type goes together with one report entry, a modified reader and the warning
    // announced above. A type changed without these would go unnoticed by whoever opens the file.
    QCOMPARE(link->getTypeAction(), QBaseLink::FINCOURT);
    const QList<myObxConversionInfo::ErrorItem>& errors = fixture->project.getConversionInfoConst().getErrors();
    QCOMPARE(errors.size(), entries + 1);
    QCOMPARE(int(errors.last().code), 1);
    QCOMPARE(int(errors.last().level), 2);
    QCOMPARE(errors.last().description,
             QStringLiteral("Type of push for link on input '%1' has been forced from 'Start of short push' to 'End "
                            "of short push'")
                 .arg(name));
    // The entry keeps the bytes of the record it is about and points to the link by its extended
    // address.
    QCOMPARE(errors.last().data, linkRecordsBytes(record));
    QCOMPARE(errors.last().object, link->getExtendedAddr());
    QVERIFY(fixture->reader->isModified());
}

void TestObxLinkRecords::temperatureLinkParameters_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("mode"); // temperature mode, regulation mode or regulation mask, by command
    QTest::addColumn<QString>("warning");
    // One parameter byte has three meanings, chosen by the command. A mode outside the accepted
    // values falls back to a default with a warning, here 3 to auto for the temperature and 4 to
    // heat for the regulation.
    QTest::newRow("temperature mode") << int(QBaseLinkDefs::CMDSETMODETEMP) << 6 << 6 << QString();
    QTest::newRow("unexpected temperature mode") << int(QBaseLinkDefs::CMDSETMODETEMP) << 3
                                                 << int(MyZvEnum::ModeAuto)
                                                 << "unexpected mode temperature in link reset in mode auto";
    QTest::newRow("regulation mode") << int(QBaseLinkDefs::CMDSETMODEREGUL) << 3 << 3 << QString();
    QTest::newRow("unexpected regulation mode") << int(QBaseLinkDefs::CMDSETMODEREGUL) << 4
                                                << int(MyZvEnum::ModeHeat)
                                                << "unexpected mode regulation in link reset in mode heat";
    // With a step command the byte is a mask and is taken over as it is.
    QTest::newRow("set-point step mask") << int(QBaseLinkDefs::CMDINC) << 2 << 2 << QString();
}

// A zone link's parameter byte sets its temperature or regulation mode, or
// the set points a step changes.
void TestObxLinkRecords::temperatureLinkParameters()
{
    QFETCH(int, command);
    QFETCH(int, byte);
    QFETCH(int, mode);
    QFETCH(QString, warning);
    LinkRecordsFixture* fixture = m_shared.get();
    const QPair<int, int> push = linkRecordsPlace(*fixture, QStringLiteral("push"));
    const QPair<int, int> zone = linkRecordsPlace(*fixture, QStringLiteral("zone"));
    TLinkV4 record = linkRecord(push.first, push.second, zone.first, zone.second, command);
    // Table 0 means that there is no parameter record: the byte in the offset field is the value
    // itself.
    record.outParamTable = 0;
    record.outParamOffset[0] = quint8(byte);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // The cast gives null for a refused record and for a link of another class, so the next check
    // covers both.
    auto* link = dynamic_cast<MyBaseLinkTemperature*>(fixture->reader->CreateLinkItemFromTLink(&record));
    QVERIFY(link);
    if (command == QBaseLinkDefs::CMDSETMODETEMP)
        QCOMPARE(int(link->getModeTemperature()), mode);
    else if (command == QBaseLinkDefs::CMDSETMODEREGUL)
        QCOMPARE(int(link->getModeRegulation()), mode);
    else
        QCOMPARE(int(link->getRegulMask()), mode);
}

void TestObxLinkRecords::chainEndsAtDamage_data()
{
    QTest::addColumn<bool>("revisit");
    QTest::newRow("a record names an earlier one") << true;
    QTest::newRow("a record names one past the table") << false;
}

void TestObxLinkRecords::chainEndsAtDamage()
{
    QFETCH(bool, revisit);
    LinkRecordsFixture* fixture = m_shared.get();
    qZV2_TableManager& tables = fixture->reader->getTables();
    const QPair<int, int> push = linkRecordsPlace(*fixture, QStringLiteral("push"));
    const QPair<int, int> relay = linkRecordsPlace(*fixture, QStringLiteral("relay"));
    QBaseIo* input = linkRecordsIo(fixture->project, QBaseIoDefs::TypeInputIo);
    const int before = input->getNumberOfLink();
    // The count is the number the next added record gets. The loop checks this with AddInTable,
    // since the chain's references are worked out from it beforehand.
    const int first = tables.GetTableCount(TableLink);
    for (int i = 0; i < 2; ++i) {
        auto* record = static_cast<TLinkV4*>(qZV2_TableManager::allocateTablePtr(TableLink));
        *record = linkRecord(push.first, push.second, relay.first, relay.second, QBaseLinkDefs::CMDON);
        record->nextTable = TableLink;
        // With first at 10, record 10 names 11, and 11 names either 10 again or 0xFFF0, which lies
        // past the table.
        record->next = qToLittleEndian(quint16(i == 0 ? first + 1 : (revisit ? first : 0xFFF0)));
        QCOMPARE(tables.AddInTable(TableLink, record, 0), first + i);
    }
    const int entries = fixture->project.getConversionInfoConst().getNumberofInfo();
    // The record number in the message depends on what the fixture holds, so a pattern stands in
    // for it.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Link chain of table 2 record .* ends early")));
    // The walk starts straight from the head given here; the I/O's own record is not changed and
    // does not name this chain.
    fixture->reader->readLinkChain(2, push.second, quint16(first));
    // Both records are good in themselves and make their links. Only the step after the second is
    // wrong, and it costs one report entry, not one per record.
    QCOMPARE(input->getNumberOfLink(), before + 2);
    QCOMPARE(fixture->project.getConversionInfoConst().getNumberofInfo(), entries + 1);
    QCOMPARE(int(fixture->project.getConversionInfoConst().getErrors().last().code), 1);
}

void TestObxLinkRecords::writtenRecordBytes()
{
    // Every common field at its offset, 16-bit fields little-endian, the two
    // data bytes at the odd offset 23 and the input values at 27.
    LinkRecordsFixture* fixture = m_shared.get();
    QBaseIo* push = linkRecordsIo(fixture->project, QBaseIoDefs::TypeInputIo);
    QBaseIo* relay = linkRecordsIo(fixture->project, QBaseIoDefs::TypeTorIo);
    // The link is not added to the push, so the test owns it and deletes it at the end.
    auto* link = QBaseLink::createValidLink<QLinkIoIo>(nullptr, &fixture->project, push, relay);
    QVERIFY(link);
    link->setAction(QBaseLinkDefs::CMDON);
    link->setTypeAction(QBaseLink::FINLONG);
    link->setTouche(3);
    link->setModeMaint(2);
    link->setValDimmerRaw(0x40);
    link->setRiseTime(0x0507);
    link->setTimeTempo(0x0102);
    link->setModeTempo(QBaseLink::TempoMode4);
    link->setInvertedTempo(false);
    link->setModeDelay(QBaseLink::DelayMode3);
    link->setTimeDelay(0x0203);
    // The values differ from field to field, and those of 16 bits have two different bytes, so
    // swapped fields or bytes cannot cancel out.
    link->setData1(0xAB);
    link->setData2(0xCD);
    link->setInputValue1(-2);
    link->setInputValue2(7);
    MyObxFileWriter writer(fixture->project);
    TLinkV4 record;
    // Filling with 0xEE first shows whether a byte is left unwritten: the expected 36 bytes hold
    // zeros, not 0xEE, where no value was set.
    std::memset(&record, 0xEE, sizeof(record));
    // The three calls work on the same record in turn: the common fields first, then the output's
    // parameters and the input's.
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, *link));
    QVERIFY(writer.CreateParamLinkTable(link, &record));
    QVERIFY(writer.CreateParamInputLinkTable(link, &record, nullptr));
    // In this order 0x0507 becomes 07 05 and the input value -2 becomes fe. The timer mode byte is
    // 06, mode 4 together with bit 0x02 for not inverted.
    const QByteArray expected = QByteArray::fromHex("01000000"     // used, input table and offset (chain writer's)
                                                    "00030000"     // output table, key, output offset
                                                    "04020240"     // type of action, command, maintain, dimmer
                                                    "07050000"     // rise time, condition
                                                    "020106"       // timer duration, timer mode (4, not inverted)
                                                    "030302"       // delay mode, delay
                                                    "00abcd00"     // data 1 and 2 at 23
                                                    "00fe07"       // input values at 27
                                                    "00000000000000");
    QCOMPARE(linkRecordsBytes(record).toHex(), expected.toHex());
    delete link;
}

void TestObxLinkRecords::parameterRecords()
{
    // Colour with byte 0 = 0, DMX mask 0x05 over a 16-bit word, values at 4 + n.
    LinkRecordsFixture* fixture = m_shared.get();
    QBaseIo* push = linkRecordsIo(fixture->project, QBaseIoDefs::TypeInputIo);
    QBaseIo* relay = linkRecordsIo(fixture->project, QBaseIoDefs::TypeTorIo);
    MyObxFileWriter writer(fixture->project);
    qZV2_TableManager& tables = writer.getTables();
    auto* colorLink = QBaseLink::createValidLink<QLinkIoIo>(nullptr, &fixture->project, push, relay);
    colorLink->setAction(QBaseLinkDefs::CMDSETCOLOR);
    auto* color = new QParamLinkXpolu();
    // Three different small values show the order of the components: they come out as 01 02 03 in
    // bytes 4 to 6.
    color->setSelectedColor(QColor(1, 2, 3));
    QVERIFY(colorLink->setParamLink(color));
    TLinkV4 record;
    MyObxFileTablesFiller56::fillTable(record, *colorLink);
    QVERIFY(writer.CreateParamLinkTable(colorLink, &record));
    // The link record itself holds only the table number and the offset; the colour sits in a
    // record of its own in that table.
    QCOMPARE(int(record.outParamTable), 6);
    const int colorOffset = qFromLittleEndian<quint16>(record.outParamOffset);
    const auto* colorBytes = static_cast<const quint8*>(tables.getItemInObx(TableParametre8, quint16(colorOffset)));
    QVERIFY(colorBytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(colorBytes), 12).toHex(), QByteArray("000000000102030000000000"));
    // The writer's tables must also find the parameter record from the link's extended address,
    // with the same table and offset.
    QCOMPARE(tables.getParamZv2TableOffsetFromUsn(static_cast<unsigned long>(colorLink->getExtendedAddr())),
             qMakePair(quint8(6), quint16(colorOffset)));

    auto* dmxLink = QBaseLink::createValidLink<QLinkIoIo>(nullptr, &fixture->project, push, relay);
    auto* dmx = new QParamLinkDmx();
    // Mask 0x05 has bits 0 and 2 set, for the two channels given values. In the bytes below, the
    // mask is 05 00 at offset 2, 10 is 0a at offset 4, and 30 is 1e at offset 6. Channel 1 between
    // them stays 0.
    dmx->setDmxMask(0x05);
    dmx->setChannelValue(0, 10);
    dmx->setChannelValue(2, 30);
    QVERIFY(dmxLink->setParamLink(dmx));
    // The record still holds the colour link's table and offset; the check for table 46 shows that
    // they are replaced.
    MyObxFileTablesFiller56::fillTable(record, *dmxLink);
    QVERIFY(writer.CreateParamLinkTable(dmxLink, &record));
    QCOMPARE(int(record.outParamTable), 46);
    const auto* dmxBytes = static_cast<const quint8*>(
        tables.getItemInObx(TableParamLinkDmx, qFromLittleEndian<quint16>(record.outParamOffset)));
    QVERIFY(dmxBytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(dmxBytes), 20).toHex(),
             QByteArray("010005000a001e00000000000000000000000000"));
    delete colorLink;
    delete dmxLink;
}

void TestObxLinkRecords::accessCardLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("kept");
    // 127 bytes fill the array exactly and are kept. 128 is one too many, and the parameter is
    // dropped rather than cut short.
    QTest::newRow("127 bytes") << 127 << true;
    QTest::newRow("128 bytes") << 128 << false;
}

void TestObxLinkRecords::accessCardLength()
{
    QFETCH(int, length);
    QFETCH(bool, kept);
    LinkRecordsFixture* fixture = m_shared.get();
    qZV2_TableManager& tables = fixture->reader->getTables();
    // The size comes from the table manager, so the block matches the structure that is copied
    // over below.
    QByteArray card(qZV2_TableManager::GetStructSize(TableParametre127, 0), '\0');
    card[0] = 1;
    card[1] = 24;
    card[4] = char(length);
    // Each byte holds its own index, so a card read from one position too early or too late would
    // not compare equal.
    for (int i = 5; i < card.size(); ++i)
        card[i] = char(i);
    auto* block = qZV2_TableManager::allocateTablePtr(TableParametre127);
    std::memcpy(block, card.constData(), size_t(card.size()));
    const int offset = tables.AddInTable(TableParametre127, block, 0);
    const QPair<int, int> access = linkRecordsPlace(*fixture, QStringLiteral("access"));
    const QPair<int, int> relay = linkRecordsPlace(*fixture, QStringLiteral("relay"));
    TLinkV4 record = linkRecord(access.first, access.second, relay.first, relay.second, QBaseLinkDefs::CMDON);
    record.inParamTable = TableParametre127;
    // This form of qToLittleEndian writes its bytes into the array given as second argument.
    qToLittleEndian(quint16(offset), record.inParamOffset);
    if (!kept)
        QTest::ignoreMessage(QtWarningMsg, "Length bigger than size of array");
    QBaseLink* link = fixture->reader->CreateLinkItemFromTLink(&record);
    // The link is made in both rows; a length that is refused costs only the access parameter.
    QVERIFY(link);
    const auto* param = dynamic_cast<const MyParamLinkAccessCtrl*>(link->getParamLinkInput());
    QCOMPARE(param != nullptr, kept);
    if (param)
        QCOMPARE(param->getUuid(), card.mid(5, 127));
}

void TestObxLinkRecords::vanishedStationKeepsInputSide()
{
    // A station offset that no station has any more: the link loses only
    // that parameter, with a report entry, and keeps its input values.
    LinkRecordsFixture* fixture = m_shared.get();
    const QPair<int, int> push = linkRecordsPlace(*fixture, QStringLiteral("push"));
    QBaseIo* amplifier = linkRecordsIo(fixture->project, QBaseIoDefs::TypeSoundIo);
    QVERIFY(amplifier);
    TLinkV4 record = linkRecord(push.first, push.second, 2, amplifier->zv2_getOffset(), QBaseLinkDefs::CMDON);
    record.outParamTable = TableStation;
    // 0x0777 is 1911, the second number in the expected warning; the first, 33, is the table.
    qToLittleEndian(quint16(0x0777), record.outParamOffset);
    // With no input parameter table in the record, these two bytes are the input values
    // themselves: 17 and 34.
    record.inParamOffset[0] = 0x11;
    record.inParamOffset[1] = 0x22;
    const int entries = fixture->project.getConversionInfoConst().getNumberofInfo();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ZV2 struct not found 33 1911")));
    QBaseLink* link = fixture->reader->CreateLinkItemFromTLink(&record);
    QVERIFY(link);
    // The amplifier link may have another parameter or none, but not one for a station.
    QVERIFY(!dynamic_cast<QParamLinkStation*>(link->getParamLink()));
    QCOMPARE(int(link->getInputValue1()), 0x11);
    QCOMPARE(int(link->getInputValue2()), 0x22);
    QCOMPARE(fixture->project.getConversionInfoConst().getNumberofInfo(), entries + 1);
}

void TestObxLinkRecords::functionIds_data()
{
    QTest::addColumn<int>("functionId");
    QTest::newRow("0x0102") << 0x0102;
    // 0x80 becomes -128 in the signed byte that holds the low half of the id, so sign extension
    // would spoil the id when the halves are joined again.
    QTest::newRow("0x0180: low byte above 127") << 0x0180;
}

void TestObxLinkRecords::functionIds()
{
    QFETCH(int, functionId);
    // Ids are handed out from 2 on: enough functions for the one asked.
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    MyGlobalData& global = project.getGlobalData();
    int id = 0;
    // Functions are added until the returned id reaches the wanted one. Starting from id 2, 0x0102
    // (258) takes 257 functions and 0x0180 (384) takes 383.
    while (id < functionId) {
        MyFunctionClass function;
        function.setName(QStringLiteral("F%1").arg(id));
        id = global.addFunction(function);
    }
    QCOMPARE(id, functionId);
    QBaseIo* push = linkRecordsIo(project, QBaseIoDefs::TypeInputIo);
    QBaseIo* relay = linkRecordsIo(project, QBaseIoDefs::TypeTorIo);
    auto* link = QBaseLink::createValidLink<QLinkIoIo>(nullptr, &project, push, relay);
    QVERIFY(link);
    push->addLink(link);
    link->setTypeAction(QBaseLink::TA_FUNCTION);
    // The id is split over two signed bytes, low half first: 0x0180 gives -128 and 1.
    link->setInputValue1(qint8(functionId & 0xFF));
    link->setInputValue2(qint8(functionId >> 8));

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    MyObxFileWriter writer(project);
    QVERIFY(writer.saveObxToDisk(file, QStringLiteral("Functions"), true, true, true));
    // Asked for after saving, when the function has its place in the file's tables. The link
    // record must hold this offset and not the id.
    const int functionOffset = project.getGlobalData().getzv2OffsetFromId(MyGlobalData::TableFunction, functionId);
    QVERIFY(functionOffset > 0);
    // The project's only link is record 1; numbering does not start at 0.
    const auto* record = static_cast<const TLinkV4*>(writer.getTables().getItemInObx(TableLink, 1));
    QVERIFY(record);
    QCOMPARE(int(record->inParamTable), 44);
    QCOMPARE(int(qFromLittleEndian<quint16>(record->inParamOffset)), functionOffset);

    MyObxManager opened;
    QBuffer input;
    input.setData(file.data());
    input.open(QIODevice::ReadOnly);
    MyObxFileReader reader(opened);
    QVERIFY(reader.openObx(input, QStringLiteral("functions.obx"), false));
    QBaseIo* readPush = linkRecordsIo(opened, QBaseIoDefs::TypeInputIo);
    QCOMPARE(readPush->getNumberOfLink(), 1);
    // The cast to quint8 undoes the sign: -128 compares as 128, which is 0x80. The reader has
    // turned the file's offset back into the id.
    QCOMPARE(int(quint8(readPush->getLink(0)->getInputValue1())), functionId & 0xFF);
    QCOMPARE(int(quint8(readPush->getLink(0)->getInputValue2())), functionId >> 8);
}

void TestObxLinkRecords::manyLinks()
{
    // Look-ups go through indexes: 20,000 links save and open in a blink.
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    TestObxProject::addEverySystemObject(project);
    QBaseIo* push = linkRecordsIo(project, QBaseIoDefs::TypeInputIo);
    QBaseIo* relay = linkRecordsIo(project, QBaseIoDefs::TypeTorIo);
    QMemoObj* memo = project.getMemoList().value(0);
    constexpr int count = 20000;
    for (int i = 0; i < count; ++i) {
        QBaseLink* link = nullptr;
        // Odd links go to the relay and even ones to the memo, so two link classes alternate in
        // one long chain.
        if (i % 2)
            link = QBaseLink::createValidLink<QLinkIoIo>(nullptr, &project, push, relay);
        else
            link = QBaseLink::createValidLink<QLinkIoMemo>(nullptr, &project, push, memo);
        QVERIFY(link);
        // The delay gives the last link a known value to be found by: 19999 % 1000 is 999.
        link->setTimeDelay(quint16(i % 1000));
        push->addLink(link);
    }
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QElapsedTimer timer;
    // Started after the links are built, so the time covers saving and opening. It is only logged;
    // no limit is checked.
    timer.start();
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(file, QStringLiteral("Many"), true, true, true));
    MyObxManager opened;
    QBuffer input;
    input.setData(file.data());
    input.open(QIODevice::ReadOnly);
    MyObxFileReader reader(opened);
    QVERIFY(reader.openObx(input, QStringLiteral("many.obx"), false));
    qInfo() << "20000 links saved and opened in" << timer.elapsed() << "ms";
    QBaseIo* readPush = linkRecordsIo(opened, QBaseIoDefs::TypeInputIo);
    QCOMPARE(readPush->getNumberOfLink(), count);
    // The right delay on the last link shows that the chain kept its order to the end, not just
    // its length.
    QCOMPARE(int(readPush->getLink(count - 1)->getTimeDelay()), (count - 1) % 1000);
}

void TestObxLinkRecords::chainLengthsReadBackInOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one link") << 1;
    QTest::newRow("two links") << 2;
    QTest::newRow("three links") << 3;
    // 256 is the last length that is counted completely before the links are made. 300 leaves 44
    // links for which the list has to grow while the chain is read.
    QTest::newRow("as many as counted ahead") << 256;
    QTest::newRow("more than counted ahead") << 300;
}

void TestObxLinkRecords::chainLengthsReadBackInOrder()
{
    // An I/O's list is sized from its chain before the links are made: each
    // link comes back in its place with its command, timers and delay, and
    // the links after the counted ones follow on.
    QFETCH(int, count);
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    TestObxProject::addEverySystemObject(project);
    QBaseIo* push = linkRecordsIo(project, QBaseIoDefs::TypeInputIo);
    QBaseIo* relay = linkRecordsIo(project, QBaseIoDefs::TypeTorIo);
    QMemoObj* memo = project.getMemoList().value(0);
    const QBaseLinkDefs::EnumCommand commands[] = {QBaseLinkDefs::CMDON, QBaseLinkDefs::CMDOFF,
                                                   QBaseLinkDefs::CMDONOFF};
    for (int i = 0; i < count; ++i) {
        QBaseLink* link = nullptr;
        // Links 3, 7, 11 and so on go to the memo, so the class changes within the chain and a
        // link in the wrong place shows by its class too.
        if (i % 4 == 3)
            link = QBaseLink::createValidLink<QLinkIoMemo>(nullptr, &project, push, memo);
        else
            link = QBaseLink::createValidLink<QLinkIoIo>(nullptr, &project, push, relay);
        QVERIFY(link);
        // The links to the memo keep the action they were created with, which has to come back as
        // well.
        if (i % 4 != 3)
            link->setAction(commands[i % 3]);
        // The delay is different for each link and not 0, so it tells its position: link 0 has 1
        // and link 299 has 300.
        link->setTimeDelay(quint16(i + 1));
        link->setTimeTempo(quint16(i % 60));
        QVERIFY(push->addLink(link));
    }
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(file, QStringLiteral("Chain"), true, true, true));
    MyObxManager opened;
    QBuffer input;
    input.setData(file.data());
    input.open(QIODevice::ReadOnly);
    MyObxFileReader reader(opened);
    QVERIFY(reader.openObx(input, QStringLiteral("chain.obx"), false));
    QBaseIo* readPush = linkRecordsIo(opened, QBaseIoDefs::TypeInputIo);
    QCOMPARE(readPush->getNumberOfLink(), count);
    for (int i = 0; i < count; ++i) {
        // The links that were saved still hang on push, so each link read is compared with its
        // original and not with a second list of expected values.
        const QBaseLink* written = push->getLinkConst(i);
        const QBaseLink* read = readPush->getLinkConst(i);
        QVERIFY(read);
        QCOMPARE(linkRecordsClass(read), linkRecordsClass(written));
        QCOMPARE(int(read->getAction()), int(written->getAction()));
        QCOMPARE(int(read->getTypeAction()), int(written->getTypeAction()));
        QCOMPARE(int(read->getTimeDelay()), i + 1);
        QCOMPARE(int(read->getTimeTempo()), i % 60);
        QCOMPARE(int(read->getModeTempo()), int(written->getModeTempo()));
    }
}

void TestObxLinkRecords::skippedFirstLinkHandsOnTheHead()
{
    // A link the writer cannot name from its input (a clock link held by an
    // I/O) is left out; the next one becomes the head of the chain.
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    TestObxProject::addEverySystemObject(project);
    QBaseIo* push = linkRecordsIo(project, QBaseIoDefs::TypeInputIo);
    QBaseIo* relay = linkRecordsIo(project, QBaseIoDefs::TypeTorIo);
    // The clock link is created with a clock as its input but put in the push's list, so it comes
    // first in the chain to be written.
    QVERIFY(push->addLink(QBaseLink::createValidLink<QLinkClockIo>(nullptr, &project, project.getClockList().value(0),
                                                                   relay)));
    for (int delay : {11, 22}) {
        auto* link = QBaseLink::createValidLink<QLinkIoIo>(nullptr, &project, push, relay);
        link->setTimeDelay(quint16(delay));
        QVERIFY(push->addLink(link));
    }
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    MyObxFileWriter writer(project);
    // Both lines come from the link that is left out; the save as a whole still has to succeed.
    QTest::ignoreMessage(QtDebugMsg, "Error type of input not found in link");
    QTest::ignoreMessage(QtDebugMsg, "TableIo not found for link creation");
    QVERIFY(writer.saveObxToDisk(file, QStringLiteral("Skipped"), true, true, true));
    const auto* owner =
        static_cast<const TIn*>(writer.getTables().getItemInObx(TableInputs, quint16(push->zv2_getOffset())));
    QVERIFY(owner);
    // Table 3 with offset 1 shows that the first link kept got the first record: the one left out
    // uses up no number and leaves no gap at the head.
    QCOMPARE(int(owner->linkTable), 3);
    QCOMPARE(int(qFromLittleEndian(owner->firstLinkOffset)), 1);

    MyObxManager opened;
    QBuffer input;
    input.setData(file.data());
    input.open(QIODevice::ReadOnly);
    MyObxFileReader reader(opened);
    QVERIFY(reader.openObx(input, QStringLiteral("skipped.obx"), false));
    QBaseIo* readPush = linkRecordsIo(opened, QBaseIoDefs::TypeInputIo);
    QCOMPARE(readPush->getNumberOfLink(), 2);
    // The order of the two remaining links is kept, with 11 at the head.
    QCOMPARE(int(readPush->getLink(0)->getTimeDelay()), 11);
    QCOMPARE(int(readPush->getLink(1)->getTimeDelay()), 22);
}

void TestObxLinkRecords::sensorWithRegulationLinks()
{
    // One chain head per I/O record: a sensor that also has regulation links
    // keeps them, and each ordinary link it cannot keep is named in the log.
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    auto* sensor = dynamic_cast<QTempIo*>(linkRecordsIo(project, QBaseIoDefs::TypeTempIo));
    QBaseIo* relay = linkRecordsIo(project, QBaseIoDefs::TypeTorIo);
    QVERIFY(sensor);
    // Both kinds of link are put on the same sensor, so they compete for the one chain head in its
    // record.
    sensor->addRegulationLink(new QRegulationLink(&project, sensor, relay));
    QVERIFY(sensor->addLink(QBaseLink::createValidLink<QLinkIoIo>(nullptr, &project, sensor, relay)));
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    MyObxFileWriter writer(project);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Link not saved, the sensor's record holds its regulation "
                                                           "links: ")));
    QVERIFY(writer.saveObxToDisk(file, QStringLiteral("Sensor"), true, true, true));
    // Links are numbered from 1, so a count of 1 means that no record was added for the ordinary
    // link.
    QCOMPARE(writer.getTables().GetTableCount(TableLink), 1);
}

void TestObxLinkRecords::unresolvedRecordInMidChain()
{
    // A record whose input cannot be resolved yields no link; the walk goes on.
    LinkRecordsFixture* fixture = m_shared.get();
    qZV2_TableManager& tables = fixture->reader->getTables();
    const QPair<int, int> push = linkRecordsPlace(*fixture, QStringLiteral("push"));
    const QPair<int, int> relay = linkRecordsPlace(*fixture, QStringLiteral("relay"));
    QBaseIo* input = linkRecordsIo(fixture->project, QBaseIoDefs::TypeInputIo);
    const int before = input->getNumberOfLink();
    const int first = tables.GetTableCount(TableLink);
    for (int i = 0; i < 3; ++i) {
        auto* record = static_cast<TLinkV4*>(qZV2_TableManager::allocateTablePtr(TableLink));
        *record = linkRecord(push.first, i == 1 ? 0x7FF0 : push.second, relay.first, relay.second,
                             QBaseLinkDefs::CMDON);
        // The last record has table 0 as successor, which ends the chain without a warning. With
        // first at 10, the walk goes 10, 11, 12 and stops.
        record->nextTable = i < 2 ? quint8(TableLink) : quint8(0);
        record->next = qToLittleEndian(quint16(i < 2 ? first + i + 1 : 0));
        QCOMPARE(tables.AddInTable(TableLink, record, 0), first + i);
    }
    QTest::ignoreMessage(QtWarningMsg, "Error : USN not found for ZV2 Offset 2-32752");
    fixture->reader->readLinkChain(2, push.second, quint16(first));
    // Two of the three records make links. The second one proves that the walk took the successor
    // from a record that made no link itself.
    QCOMPARE(input->getNumberOfLink(), before + 2);
}

void TestObxLinkRecords::infraredToMemoWritesNoCode()
{
    LinkRecordsFixture* fixture = m_shared.get();
    QBaseIo* push = linkRecordsIo(fixture->project, QBaseIoDefs::TypeInputIo);
    QMemoObj* memo = fixture->project.getMemoList().value(0);
    // The infrared parameter needs an I/O as output, and a memo is none.
    auto* link = QBaseLink::createValidLink<QLinkIoMemo>(nullptr, &fixture->project, push, memo);
    QVERIFY(link);
    QVERIFY(link->setParamLink(new QParamLinkIr()));
    MyObxFileWriter writer(fixture->project);
    TLinkV4 record;
    MyObxFileTablesFiller56::fillTable(record, *link);
    QTest::ignoreMessage(QtDebugMsg, "Error link ir output is not a io");
    QVERIFY(!writer.CreateParamLinkTable(link, &record));
    // After the refusal the record must not point to a parameter: table and offset are both 0.
    QCOMPARE(int(record.outParamTable), 0);
    QCOMPARE(int(qFromLittleEndian<quint16>(record.outParamOffset)), 0);
    delete link;
}


void TestObxLinkRecords::everyCommandReadsBack_data()
{
    // Digests of the state every command byte and several types of action
    // leave on a link of each class the reader makes, log lines included:
    // taken from the reading as it was before it was made cheaper, so that a
    // default the constructor leaves and the record does not overwrite (a type
    // of action, an infrared or DMX record) is pinned too.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("digest");
    // The state has no name or offset of the input in it, so two inputs that are read alike share
    // a digest, as push and access do with the relay.
    const QList<QStringList> rows = {
        {"push", "relay", "341367587a76fe2b48c928d1dfb9b17f4e5ba76c"},
        {"push", "dali", "85a2c9e1f836782c15f13a38de35697fb68b5e48"},
        {"push", "fyro", "bcb7cab9fcc25977a6bb4bbd6d59b21872ff3110"},
        {"push", "dmx", "1e58481b293f083655b05f2469000baa390b0838"},
        {"access", "dmx", "4e9d39102e3440d91e9456fe65c22230f2b7d6e9"},
        {"access", "relay", "341367587a76fe2b48c928d1dfb9b17f4e5ba76c"},
        {"push", "memo", "735cdc29651f0dab1141661dd0e00cb47db613cd"},
        {"push", "scene", "b3d6b6a215442407df77d83e682ada4dbd06d4b6"},
        {"push", "variable", "8a0c827ec4c1374318c4d699bf003c45f18b3a55"},
        {"push", "varSys", "51d8d7c17cf10bd5cfa40106d7e54138f04f6f02"},
        {"push", "zone", "3fa72d5a44c878adc3122aee48bc1a0ed9aa6482"},
        {"push", "notification", "2cf75fbe6c972a1f7f66ce52bd757bfd4e536ab4"},
        {"relay", "relay", "7db4cc2fb1efccdb35b286f077ace3d866c27825"},
        {"relay", "memo", "3ff71bb63a3b197ccbfb2ecfb9b3c436345168cb"},
        {"relay", "zone", "f2ad135848032d7ae4a65bf69c96b4e988eacb40"},
        {"variable", "varSys", "307f09367036f6d68298a9ac4a68ed954fa9c93d"},
        {"lux", "relay", "605eb0ad98c36b6984c714dd57e5e2b066b56413"},
        {"lux", "memo", "eca3c1952a4fb8794070006abb601aee9fe09f34"},
        {"in10v", "notification", "2cf75fbe6c972a1f7f66ce52bd757bfd4e536ab4"},
        {"rgbw", "memo", "735cdc29651f0dab1141661dd0e00cb47db613cd"},
        {"clock", "relay", "a1f924933f16e66bd3f6ef414f4b2bed84b36ccf"},
        {"clock", "memo", "efe2dd70de7a23f2c8e087df52ff73f154b24cbc"},
        {"clock", "zone", "6afeb187784eea15ec4ff21fd4e7efd66e5e523f"},
        {"periodic", "relay", "abd9eb8d6859e5c38c7aff65bcbb5aebc89b3416"},
        {"periodic", "variable", "f2a9c80492031d33a121ba22f6993635b67e757b"},
        {"text", "relay", "8a0a6a7b267fe4ebd767f52366d42e89ac82f4da"},
        {"text", "memo", "da2242d9c3acaf604da1f7f4409bbd4c979f78cb"},
    };
    for (const QStringList& row : rows)
        QTest::newRow(qPrintable(row.at(0) + QLatin1String(" to ") + row.at(1)))
            << row.at(0) << row.at(1) << row.at(2).toLatin1();
}

void TestObxLinkRecords::everyCommandReadsBack()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QByteArray, digest);
    // Opened by the first row that runs and used by the later ones. Links pile up on its inputs,
    // 2048 records a row, which does no harm, because the state says only whether a link is last
    // in its list and not how many there are.
    if (!m_everyCommand)
        m_everyCommand = openLinkRecordsFixture();
    LinkRecordsFixture* fixture = m_everyCommand.get();
    QPair<int, int> from = linkRecordsPlace(*fixture, input);
    QPair<int, int> to = {-1, -1};
    // linkRecordsPlace does not know these two names, so their I/Os are looked up here.
    if (output == QLatin1String("fyro") || output == QLatin1String("dmx")) {
        const QBaseIo* io = linkRecordsIo(fixture->project, output == QLatin1String("fyro") ? QBaseIoDefs::TypeFyroIo
                                                                                           : QBaseIoDefs::TypeDmxIo);
        to = {2, io ? io->zv2_getOffset() : -1};
    } else {
        to = linkRecordsPlace(*fixture, output);
    }
    QVERIFY(from.second >= 0);
    QVERIFY(to.second >= 0);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QStringList lines;
    QStringList sample;
    // The list is set before the handler goes in, since the handler drops lines while there is
    // none.
    linkRecordsCaptured = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(linkRecordsCapture);
    // Together with the eight action types this makes 256 * 8 = 2048 records, each with its own
    // line in the digest.
    for (int command = 0; command < 256; ++command) {
        for (const int actionType : {0, 1, 2, 7, 30, 31, 39, 40}) {
            TLinkV4 record = linkRecord(from.first, from.second, to.first, to.second, command);
            record.actionType = quint8(actionType);
            // The fields are set to values other than 0, so that a field no longer read falls back
            // to its default and shows in the digest.
            record.maintainMode = 2;
            record.dimmerValue = 50;
            record.riseTime = qToLittleEndian<quint16>(3);
            record.key = 4;
            record.timerDuration = qToLittleEndian<quint16>(7);
            record.delayMode = 1;
            record.delay = qToLittleEndian<quint16>(5);
            record.outParamOffset[0] = 1;
            record.outParamOffset[1] = 9;
            record.inParamOffset[0] = 3;
            record.inParamOffset[1] = 250;
            // Each state must hold only the lines of its own record.
            lines.clear();
            // Every record's own lines, however many came before.
            MyLogRepeats::forgetBudgetsForTest();
            const QBaseLink* link = fixture->reader->CreateLinkItemFromTLink(&record);
            const QString state = QString::number(command) + QLatin1Char('/') + QString::number(actionType)
                                  + QLatin1Char(' ') + linkRecordsState(link, lines);
            hash.addData(state.toUtf8());
            // The line break keeps neighbouring states apart, so text moving from one to the next
            // changes the digest.
            hash.addData("\n", 1);
            // A digest cannot tell what differs, so a few readable states are kept for the output
            // of a failing row.
            if (sample.size() < 3 || command == 6 || command == 201)
                sample.append(state);
        }
    }
    // The former handler is back before anything is printed or compared, so QTest sees the output
    // of a failure. Clearing the pointer matters too, as lines ends with this function.
    qInstallMessageHandler(previous);
    linkRecordsCaptured = nullptr;
    const QByteArray actual = hash.result().toHex();
    // Prints the new digest together with the sample states, since the comparison below stops the
    // row.
    if (actual != digest)
        qInfo().noquote() << "everyCommandReadsBack" << input << output << actual << "\n" << sample.join("\n");
    QCOMPARE(actual, digest);
}

void TestObxLinkRecords::fieldsPastTheirRange_data()
{
    // A field past its range is kept at its bound or its default, with the
    // lines the link's own checks write first and the reader's after them.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("delayMode");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("riseTime");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("lines");
    const int on = QBaseLinkDefs::CMDON;
    // Each field sits exactly on its bound and is still accepted without a message: key 32, delay
    // mode 3, and 43200 seconds, which is 12 * 3600.
    QTest::newRow("all in range") << on << 32 << 43200 << 3 << 43200 << 43200 << "32 43200 3 43200 43200"
                                  << QStringList();
    // A bad key becomes 0 and is not cut to 32, since another valid key would be a wrong one.
    QTest::newRow("key past 32")
        << on << 33 << 1 << 0 << 1 << 1 << "0 1 0 1 1"
        << QStringList{"0:Error Invalid key offset: 33 for ir link"};
    // One second too many is cut to the bound, unlike the key, which falls back to 0.
    QTest::newRow("timer past 12 hours")
        << on << 0 << 43201 << 0 << 1 << 1 << "0 43200 0 1 1"
        << QStringList{"0:[WARNING] temporisation >max tempo -> set max value (12 Hours)"};
    // An unknown delay mode falls back to 0 with two warnings, and the delay itself is kept.
    QTest::newRow("delay mode past 3")
        << on << 0 << 1 << 4 << 1 << 1 << "0 1 0 1 1"
        << QStringList{"1:EnumModeDelay not handled 4", "1:Unhandled mode delay 4"};
    // These two fields are cut to 43200 without a message, so the list of lines stays empty.
    QTest::newRow("delay and rise time past 12 hours")
        << on << 0 << 1 << 0 << 65535 << 50000 << "0 1 0 43200 43200" << QStringList();
    // The delay of 300 is within its range, but this command discards it silently.
    QTest::newRow("maintain keeps no delay")
        << int(QBaseLinkDefs::CMDMAINT) << 0 << 1 << 0 << 300 << 1 << "0 1 0 0 1" << QStringList();
    // The order of the lines is checked as well: action, timer and delay mode come before the key.
    // Delay and rise time add no line here either.
    QTest::newRow("everything at once")
        << 200 << 255 << 65535 << 255 << 65535 << 65535 << "0 43200 0 43200 43200"
        << QStringList{"0:[ERROR] action not handled 200",
                       "0:[WARNING] temporisation >max tempo -> set max value (12 Hours)",
                       "1:EnumModeDelay not handled 255", "1:Unhandled mode delay 255",
                       "0:Error Invalid key offset: 255 for ir link"};
}

void TestObxLinkRecords::fieldsPastTheirRange()
{
    QFETCH(int, command);
    QFETCH(int, key);
    QFETCH(int, tempo);
    QFETCH(int, delayMode);
    QFETCH(int, delay);
    QFETCH(int, riseTime);
    QFETCH(QString, expected);
    QFETCH(QStringList, lines);
    LinkRecordsFixture* fixture = m_shared.get();
    const QPair<int, int> push = linkRecordsPlace(*fixture, QStringLiteral("push"));
    const QPair<int, int> relay = linkRecordsPlace(*fixture, QStringLiteral("relay"));
    // The command is passed on as a byte, which is why the last row can use 200, a number without
    // an action.
    TLinkV4 record = linkRecord(push.first, push.second, relay.first, relay.second, command);
    record.key = quint8(key);
    record.timerDuration = qToLittleEndian(quint16(tempo));
    record.delayMode = quint8(delayMode);
    record.delay = qToLittleEndian(quint16(delay));
    record.riseTime = qToLittleEndian(quint16(riseTime));
    QStringList logged;
    linkRecordsCaptured = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(linkRecordsCapture);
    const QBaseLink* link = fixture->reader->CreateLinkItemFromTLink(&record);
    // Put back before the first check: a QVERIFY that fails returns at once, and the handler would
    // go on writing to a list that no longer exists.
    qInstallMessageHandler(previous);
    linkRecordsCaptured = nullptr;
    QVERIFY(link);
    // The order is key, timer, delay mode, delay and rise time, as in the expected text of the
    // rows.
    const QString actual = QStringLiteral("%1 %2 %3 %4 %5")
                               .arg(link->getTouche())
                               .arg(link->getTimeTempo())
                               .arg(int(link->getModeDelay()))
                               .arg(link->getTimeDelay())
                               .arg(link->getRiseTime());
    QCOMPARE(actual, expected);
    QCOMPARE(logged, lines);
}

AMBERVAULT_TEST_APPLESS(TestObxLinkRecords)
#include "tst_linkrecords.moc"
