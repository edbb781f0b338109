#include "core/foundation/mydatetime.h"
#include "core/io/qtempio.h"
#include "core/io/myabstractobject.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/objects/qhorlobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/doorstation/mydoorstationitemforobx.h"
#include "core/params/myparamxolm0xobx.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QtTest>

// The touch-screen value of a new-generation touch screen in the project
// file, and how it is applied after opening.
class TestXolmParamRecords : public QObject
{
    Q_OBJECT

private slots:
    void registration_data();
    void registration();
    void streamForm();
    void otherVersion();
    void lastStoredWins();
    void displayedSensor_data();
    void displayedSensor();
    void moduleOfAnotherType();
    void saveAndOpen();
    void ownPagesFollowTheDefaultPages();
};

namespace {

constexpr quint32 XolmAdrTest = 0x55000031;

MyParamXolm0xObx xolmValueTest(quint32 address, int houseOffset)
{
    MyParamXolmNg param;
    param.setUsedDefaultScreenLayout(false);
    param.setZv2HouseLayoutOffset(houseOffset);
    param.setSoundVolume(3);
    MyParamXolm0xObx record;
    record.setModuleAdr(address);
    record.setParamModule(param);
    return record;
}

// A project of every module, with a colour touch screen that shows a
// thermostat's sensor, as opened (with the installation's sunset and sunrise
// clocks); its touch screen.
MyXolm05Module* xolmVillaTest(MyObxManager& project)
{
    project.clear();
    TestObxProject::addEveryModule(project);
    TestObxProject::addDoorStationAndTouchScreen(project);
    TestObxProject::finishAsOpened(project);
    MyXolm05Module* screen = nullptr;
    for (QBaseModule* module : project.getModuleList()) {
        if (auto* found = dynamic_cast<MyXolm05Module*>(module))
            screen = found;
    }
    return project.createSystemClocks(true) ? screen : nullptr;
}

// The names of what a touch screen's sensor and clock pages show.
QStringList xolmPagesTest(const MyXolm05Module& screen)
{
    QStringList shown;
    for (const MyAbstractObject* item : screen.getTemperatureLayout())
        shown << QStringLiteral("sensor %1").arg(item ? item->getNodeText() : QString());
    for (const QHorlObj* clock : screen.getClockLayout())
        shown << QStringLiteral("clock %1").arg(clock ? clock->getName() : QString());
    return shown;
}

MyXolm05Module* addXolmScreenTest(MyObxManager& project)
{
    return dynamic_cast<MyXolm05Module*>(
        project.CreateModuleItem(QBaseModuleDefs::XOLM05, XolmAdrTest & 0xFFFFFF, QVersionNumber(2)));
}

} // namespace

void TestXolmParamRecords::registration_data()
{
    QTest::addColumn<QString>("name");
    for (const char* base : {"MyParamXolm0xObx", "MyDoorStationItemForObx"}) {
        const QString name = QLatin1String(base);
        for (const QString& form : {QStringLiteral("%1"), QStringLiteral("%1*"), QStringLiteral("const %1*"),
                                    QStringLiteral("QSharedPointer<%1>"), QStringLiteral("QList<%1>"),
                                    QStringLiteral("QList<%1*>"), QStringLiteral("QList<QSharedPointer<%1>>")})
            QTest::newRow(qPrintable(form.arg(name))) << form.arg(name);
    }
}

void TestXolmParamRecords::registration()
{
    QFETCH(QString, name);
    // The project registers both records when it is made.
    MyObxManager project;
    QVERIFY(QMetaType::type(name.toLatin1().constData()) != QMetaType::UnknownType);
    QCOMPARE(QByteArray(MyParamXolm0xObx::metatypeName()), QByteArray("MyParamXolm0xObx"));
    QCOMPARE(QByteArray(MyDoorStationItemForObx::metatypeName()), QByteArray("MyDoorStationItemForObx"));

    // A list of records streams through its registered name.
    QList<MyParamXolm0xObx> list = {MyParamXolm0xObx(), MyParamXolm0xObx()};
    list[1].setModuleAdr(7);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << QVariant::fromValue(list);
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant value;
    in >> value;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(value.value<QList<MyParamXolm0xObx>>().value(1).getModuleAdr(), quint32(7));
}

void TestXolmParamRecords::streamForm()
{
    const MyParamXolm0xObx record = xolmValueTest(XolmAdrTest, 5);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << record;
    }
    QByteArray expected;
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << qint32(1) << qint32(XolmAdrTest) << record.getParamModule();
    }
    QCOMPARE(bytes.toHex(), expected.toHex());

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyParamXolm0xObx read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(read == record);
    QCOMPARE(read.getParamModule().getZv2HouseLayoutOffset(), 5);

    // A record cut short changes nothing.
    QDataStream cut(bytes.left(bytes.size() - 2));
    cut.setVersion(QDataStream::Qt_5_15);
    MyParamXolm0xObx untouched;
    cut >> untouched;
    QVERIFY(cut.status() != QDataStream::Ok);
    QCOMPARE(untouched.getModuleAdr(), quint32(0));
    QVERIFY(untouched.getParamModule() == MyParamXolmNg());
}

void TestXolmParamRecords::otherVersion()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << qint32(2) << qint32(XolmAdrTest) << MyParamXolmNg();
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyParamXolm0xObx not handled 2");
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyParamXolm0xObx read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(read.getModuleAdr(), quint32(0));
}

void TestXolmParamRecords::lastStoredWins()
{
    MyObxManager project;
    MyXolm05Module* screen = addXolmScreenTest(project);
    QVERIFY(screen);
    MyObxFileReader reader(project);
    reader.getTables().AddInQtDataTable(QVariant::fromValue(xolmValueTest(XolmAdrTest, 4)));
    reader.getTables().AddInQtDataTable(QVariant::fromValue(xolmValueTest(XolmAdrTest, 9)));
    reader.loadParamXolm0xObx();
    QCOMPARE(screen->getZv2_houseLayoutOffset(), 9);
    QVERIFY(!screen->isDefaultScreenLayout());
    QCOMPARE(int(screen->getParamXolm().getSoundVolume()), 3);
}

void TestXolmParamRecords::displayedSensor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("expected");
    QTest::newRow("offset 2") << int(QBaseIoDefs::TypeTempIo) << 2 << 2;
    QTest::newRow("offset stored as -2") << int(QBaseIoDefs::TypeTempIo) << -2 << 2;
    QTest::newRow("no such sensor") << int(QBaseIoDefs::TypeTempIo) << 7 << -1;
    QTest::newRow("not a temperature sensor") << int(QBaseIoDefs::TypeTorIo) << 0 << -1;
}

void TestXolmParamRecords::displayedSensor()
{
    QFETCH(int, type);
    QFETCH(int, offset);
    QFETCH(int, expected);
    MyObxManager project;
    MyXolm05Module* screen = addXolmScreenTest(project);
    QBaseModule* gateway = project.CreateModuleItem(static_cast<QBaseModuleDefs::ModuleType>(241), 0x42,
                                                    QVersionNumber(1));
    QVERIFY(screen && gateway);
    QList<QBaseIo*> sensors;
    for (quint32 n = 0; n < 3; ++n)
        sensors.append(gateway->createDynamicIo(QBaseIoDefs::TypeTempIo, n));
    QVERIFY(gateway->createDynamicIo(QBaseIoDefs::TypeTorIo, 0));
    QCOMPARE(gateway->getIo(QBaseIoDefs::TypeTempIo, 2), sensors.at(2));

    MyParamXolm0xObx record = xolmValueTest(XolmAdrTest, 4);
    MyParamXolmNg param = record.getParamModule();
    param.setDisplayedSensor(gateway->getAbsoluteAdr(), QBaseIoDefs::TypeIo(type), offset);
    record.setParamModule(param);
    MyObxFileReader reader(project);
    reader.getTables().AddInQtDataTable(QVariant::fromValue(record));
    reader.loadParamXolm0xObx();

    QCOMPARE(screen->getZv2_houseLayoutOffset(), 4);
    if (expected < 0) {
        QVERIFY(!screen->getDisplayedSensor());
        QCOMPARE(screen->getParamXolm().getDisplaySensorIoOffset(), offset);
    } else {
        QCOMPARE(static_cast<QBaseIo*>(screen->getDisplayedSensor()), sensors.at(expected));
        QCOMPARE(screen->getParamXolm().getDisplaySensorIoOffset(), expected);
    }
}

void TestXolmParamRecords::moduleOfAnotherType()
{
    MyObxManager project;
    QBaseModule* other = project.CreateModuleItem(QBaseModuleDefs::XOLM04, 0x31, QVersionNumber(2));
    QVERIFY(other);
    MyObxFileReader reader(project);
    reader.getTables().AddInQtDataTable(QVariant::fromValue(xolmValueTest(other->getAbsoluteAdr(), 4)));
    reader.getTables().AddInQtDataTable(QVariant::fromValue(xolmValueTest(0x55000099, 4)));
    QTest::ignoreMessage(QtDebugMsg, "xolm module not found: 1426063513");
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("xolm module not found: %1").arg(other->getAbsoluteAdr())));
    reader.loadParamXolm0xObx();
    QCOMPARE(project.getModuleList().size(), 1);
}

void TestXolmParamRecords::saveAndOpen()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    MyObxManager project;
    const MyXolm05Module* screen = xolmVillaTest(project);
    QVERIFY(screen && screen->getDisplayedSensor());
    const QByteArray file = TestObxProject::savedBytes(project);
    QVERIFY(file.contains(QByteArray("MyParamXolm0xObx").toHex()));

    MyObxManager opened;
    QVERIFY(TestObxProject::openedFrom(file, opened));
    auto* reopened = dynamic_cast<MyXolm05Module*>(opened.getModuleFromAddress(screen->getAbsoluteAdr()));
    QVERIFY(reopened);
    QVERIFY(reopened->getDisplayedSensor());
    QCOMPARE(reopened->getDisplayedSensor()->getExtendedAddr(), screen->getDisplayedSensor()->getExtendedAddr());
    // The save gave the screen's own layout its record index.
    QVERIFY(screen->getZv2_houseLayoutOffset() >= 2);
    QCOMPARE(reopened->getZv2_houseLayoutOffset(), screen->getZv2_houseLayoutOffset());
    QCOMPARE(TestObxProject::compareProjects(project, opened), QString());
    MyDateTime::clearFixed();
}

// The screen's parameters name its own sensor and clock pages by their first
// item: when a clock added to the installation lengthens the default clock
// page written before them, the next save names them where they are now.
void TestXolmParamRecords::ownPagesFollowTheDefaultPages()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    MyObxManager project;
    MyXolm05Module* screen = xolmVillaTest(project);
    QVERIFY(screen && screen->getDisplayedSensor() && project.getClockList().size() >= 2);
    screen->setTemperatureLayout({new MyAbstractObject(screen->getDisplayedSensor())});
    screen->setClockLayout({project.getClockList().at(1), project.getClockList().at(0)});
    const QStringList pages = xolmPagesTest(*screen);
    QCOMPARE(pages.size(), 3);

    MyObxManager opened;
    QVERIFY(TestObxProject::openedFrom(TestObxProject::savedBytes(project), opened));
    auto* reopened = dynamic_cast<MyXolm05Module*>(opened.getModuleFromAddress(screen->getAbsoluteAdr()));
    QVERIFY(reopened);
    QCOMPARE(xolmPagesTest(*reopened), pages);
    const int sensors = reopened->getZv2_temperatureLayoutOffset();
    const int clocks = reopened->getZv2_clockLayoutOffset();

    auto* added = new QHorlObj(MyZvEnum::ClockStandard);
    added->setName(QStringLiteral("Added"));
    opened.getClockList().append(added);
    MyObxManager again;
    QVERIFY(TestObxProject::openedFrom(TestObxProject::savedBytes(opened), again));
    auto* third = dynamic_cast<MyXolm05Module*>(again.getModuleFromAddress(screen->getAbsoluteAdr()));
    QVERIFY(third);
    QCOMPARE(xolmPagesTest(*third), pages);
    // The default clock page, written before them, took an item more.
    QCOMPARE(third->getZv2_temperatureLayoutOffset(), sensors + 1);
    QCOMPARE(third->getZv2_clockLayoutOffset(), clocks + 1);
    MyDateTime::clearFixed();
}

AMBERVAULT_TEST_APPLESS(TestXolmParamRecords)
#include "tst_xolmparamrecords.moc"
