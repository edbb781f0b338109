#include "core/io/qdummyio.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qvoken01module.h"
#include "support/testmain.h"
#include "support/teststreams.h"
#include "testmodule.h"

#include <QDataStream>
#include <QtTest>

// The LCD push-buttons: the two kinds of XVOKEN01 by version, the colour
// XJALEN02, the screen grid, the pictures stored in the module, the frames'
// link status, the collection and theme, and the family block with the theme.
struct TstLcdPushButtons : TestModules::ModuleTestSupport
{
    using Io = QBaseIoDefs;
    using Pairs = MyStatusData::IoStatusList;

    static quint32 adr(QBaseModuleDefs::ModuleType type, quint32 serial = 0x000BEE)
    {
        return (quint32(type) << 24) | serial;
    }

    static MyZvEnum::pictureListData picture(quint32 id, quint32 fat, const QString& name)
    {
        MyZvEnum::pictureListData data;
        data.pictureId = id;
        data.fatOffset = fat;
        data.pictureName = name;
        return data;
    }

    static QVokenOutIo* frame(const MyBaseVokenModule& module, int index)
    {
        return dynamic_cast<QVokenOutIo*>(module.getOutIo(index));
    }
};

class TestLcdPushButtons : public QObject, private TstLcdPushButtons
{
    Q_OBJECT

private slots:
    void initTestCase();
    void kindByVersion_data();
    void kindByVersion();
    void recordConstructorTakesKindFromRecord();
    void colourModel();
    void updatable_data();
    void updatable();
    void gridSize_data();
    void gridSize();
    void pictureLookups();
    void linkStatus();
    void ledFollow();
    void statusExchange();
    void familyBlock_data();
    void familyBlock();
    void themeSurvivesWriteAndRead();
};

void TestLcdPushButtons::initTestCase()
{
    MyZvEnum::registerMetaTypes();
    QTempIo::registerMetaType();
}

void TestLcdPushButtons::kindByVersion_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("sensor");
    QTest::addColumn<QString>("refName");
    QTest::addColumn<QString>("nodeIcon");

    QTest::newRow("virtual plain") << QVoken01Module::getVirtualVersion(false) << false << "XVOKEN01"
                                   << ":/Icons/VokenIcoOff";
    QTest::newRow("virtual with sensor") << QVoken01Module::getVirtualVersion(true) << true << "XVOKEN02"
                                         << ":/Icons/VokenTemp";
    QTest::newRow("no version") << QVersionNumber() << false << "XVOKEN01" << ":/Icons/VokenIcoOff";
    QTest::newRow("odd firmware") << QVersionNumber(83, 2) << true << "XVOKEN02" << ":/Icons/VokenTemp";
}

void TestLcdPushButtons::kindByVersion()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, sensor);
    QFETCH(QString, refName);
    QFETCH(QString, nodeIcon);

    QVoken01Module module(adr(QBaseModuleDefs::XVOKEN01), version);
    QCOMPARE(module.isVoken02Type(), sensor);
    QCOMPARE(module.getRefName(), refName);
    QCOMPARE(module.getNodeIcon(), nodeIcon);
    QCOMPARE(QVoken01Module::getMenuIcon(version), nodeIcon);
    QCOMPARE(module.getNumberOfIo(), 14);
    QCOMPARE(module.getNumberOfIo(Io::TypeTempIo), sensor ? 1 : 0);
    QCOMPARE(module.getNumberOfIo(Io::TypeVokenOutIo), 6);
    QCOMPARE(module.getNumberOfIo(Io::TypeDummyIo), 0);
    QCOMPARE(bool(module.getSensorIo()), sensor);
    QCOMPARE(bool(module.getIo(Io::TypeTempIo, 0)), sensor);
    QCOMPARE(module.getSensorIo(0), static_cast<QBaseIo*>(module.getSensorIo()));

    QBaseIo* six = module.getIo(6);
    QCOMPARE(six->getQBaseIoType(), sensor ? Io::TypeTempIo : Io::TypeDummyIo);
    QCOMPARE(module.getIoTypeIndex(six), sensor ? 0 : -1);
    if (!sensor)
        QCOMPARE(six->getIoName(), QStringLiteral("sensor (dummy) XVOKEN01 7"));
    QCOMPARE(module.getIoTypeIndex(module.getIo(13)), -1);
    QVERIFY(!module.getIo(14));

    // Colours of the monochrome screen, four frames in use, frames transparent.
    QCOMPARE(module.getParamConst().getBackColor(), QColor(0xBE, 0xCB, 0xF5));
    QCOMPARE(module.getParamConst().getBorderColor(), QColor(0x00, 0x40, 0x80));
    QCOMPARE(module.getParamConst().getTextColor(), QColor(0x00, 0x40, 0x80));
    for (int f = 0; f < 6; ++f) {
        QCOMPARE(frame(module, f)->getOutputFunctionType(), f < 4 ? 1 : 0);
        QVERIFY(frame(module, f)->getOutParamConst()->getTransparency());
    }
    for (int k = 0; k < 6; ++k) {
        const auto* input = dynamic_cast<const QInputIo*>(module.getInIo(k));
        QVERIFY(input->getStartShortPushAllowed());
        QVERIFY(!input->isEnableForSimulation());
        QVERIFY(!input->isEnableForRestore());
    }

    // No collection, no theme.
    QTest::ignoreMessage(QtDebugMsg, "No collection for this module");
    QCOMPARE(module.getCollection(), QJalenCollection::CollectionCustom);
    QTest::ignoreMessage(QtDebugMsg, "No collection for this module");
    module.setCollection(QJalenCollection::CollectionFlat);
    QCOMPARE(module.getParamConst().getCollectionValue(), QJalenCollection::CollectionCustom);
    module.setThemeName(QStringLiteral("Eggplant"));
    QCOMPARE(module.getThemeName(), QString());
}

void TestLcdPushButtons::recordConstructorTakesKindFromRecord()
{
    const TModule odd = TestModules::moduleRecord(adr(QBaseModuleDefs::XVOKEN01), 0x21, 85, "lcd");
    const QVoken01Module withSensor(&odd, nullptr);
    QVERIFY(withSensor.isVoken02Type());
    QVERIFY(withSensor.getSensorIo());
    QCOMPARE(withSensor.getModuleName(), QStringLiteral("lcd"));

    const TModule even = TestModules::moduleRecord(adr(QBaseModuleDefs::XVOKEN01), 0x22, 84, "lcd");
    QVERIFY(!QVoken01Module(&even, nullptr).isVoken02Type());

    // The colour model starts with its collection and theme whatever the record.
    const TModule colour = TestModules::moduleRecord(adr(QBaseModuleDefs::XJALEN02), 0x23, 84, "colour");
    const QJalen02Module jalen(&colour, nullptr);
    QVERIFY(jalen.isVoken02Type());
    QCOMPARE(jalen.getThemeName(), QStringLiteral("Eggplant"));
    QCOMPARE(jalen.getCollection(), QJalenCollection::CollectionFlat);
}

void TestLcdPushButtons::colourModel()
{
    QJalen02Module module(adr(QBaseModuleDefs::XJALEN02), QVersionNumber(84));

    QVERIFY(module.isVoken02Type());
    QCOMPARE(module.getRefName(), QStringLiteral("XJALEN02"));
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/JalenTemp"));
    QCOMPARE(QJalen02Module::getMenuIcon(), QStringLiteral(":/Icons/JalenTemp"));
    QCOMPARE(QJalen02Module::getVirtualVersion(false), QVersionNumber(255));
    QCOMPARE(module.getCollection(), QJalenCollection::CollectionFlat);
    QCOMPARE(module.getThemeName(), QStringLiteral("Eggplant"));
    QCOMPARE(module.getParamConst().getBackColor(), QColor(0x46, 0x2D, 0x31));
    QCOMPARE(module.getParamConst().getBorderColor(), QColor(0xA1, 0xB6, 0x37));
    QCOMPARE(module.getParamConst().getTextColor(), QColor(0xA1, 0xB6, 0x37));
    for (int k = 0; k < 6; ++k) {
        QVERIFY(!dynamic_cast<const QInputIo*>(module.getInIo(k))->getStartShortPushAllowed());
        QVERIFY(!frame(module, k)->getOutParamConst()->getTransparency());
    }

    module.setCollection(QJalenCollection::CollectionCustom);
    QCOMPARE(module.getParamConst().getCollectionValue(), QJalenCollection::CollectionCustom);
    module.setThemeName(QStringLiteral("Sand"));
    QCOMPARE(module.getThemeName(), QStringLiteral("Sand"));

    QJalenCollection::EnumType collection = QJalenCollection::CollectionCustom;
    QVERIFY(MyBaseVokenModule::validateCollection(1, collection));
    QCOMPARE(collection, QJalenCollection::CollectionFlat);
    QVERIFY(MyBaseVokenModule::validateCollection(0, collection));
    QVERIFY(!MyBaseVokenModule::validateCollection(2, collection));
}

void TestLcdPushButtons::updatable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("stm32");

    const int voken = QBaseModuleDefs::XVOKEN01;
    const int jalen = QBaseModuleDefs::XJALEN02;
    QTest::newRow("XVOKEN 80") << voken << QVersionNumber(80) << false;
    QTest::newRow("XVOKEN 0") << voken << QVersionNumber(0) << true;
    QTest::newRow("XVOKEN no version") << voken << QVersionNumber() << true;
    QTest::newRow("XVOKEN 81") << voken << QVersionNumber(81) << true;
    QTest::newRow("XVOKEN 192") << voken << QVersionNumber(192) << true;
    QTest::newRow("XVOKEN 193, virtual") << voken << QVersionNumber(193) << false;
    QTest::newRow("XJALEN 3") << jalen << QVersionNumber(3) << true;
    QTest::newRow("XJALEN 255, virtual") << jalen << QVersionNumber(255) << false;
}

void TestLcdPushButtons::updatable()
{
    QFETCH(int, type);
    QFETCH(QVersionNumber, version);
    QFETCH(bool, stm32);

    std::unique_ptr<MyBaseVokenModule> module;
    if (type == QBaseModuleDefs::XVOKEN01)
        module = std::make_unique<QVoken01Module>(adr(QBaseModuleDefs::XVOKEN01), version);
    else
        module = std::make_unique<QJalen02Module>(adr(QBaseModuleDefs::XJALEN02), version);
    QCOMPARE(module->isStm32Updatable(), stm32);
    QCOMPARE(module->isUpdatable(), stm32);
}

void TestLcdPushButtons::gridSize_data()
{
    QTest::addColumn<QList<int>>("functions");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("shown");

    QTest::newRow("new module") << QList<int>{1, 1, 1, 1, 0, 0} << 2 << 4;
    QTest::newRow("outputs 1 and 3") << QList<int>{1, 0, 1, 0, 0, 0} << 0 << 1;
    QTest::newRow("two") << QList<int>{2, 5, 0, 0, 0, 0} << 1 << 2;
    QTest::newRow("three") << QList<int>{1, 3, 6, 0, 1, 1} << 2 << 4;
    QTest::newRow("five") << QList<int>{1, 1, 1, 1, 1, 0} << 2 << 4;
    QTest::newRow("all six") << QList<int>{1, 2, 3, 5, 6, 10} << 3 << 6;
    QTest::newRow("none") << QList<int>{0, 0, 0, 0, 0, 0} << 2 << 4;
    QTest::newRow("none at first") << QList<int>{0, 1, 1, 1, 1, 1} << 2 << 4;
}

void TestLcdPushButtons::gridSize()
{
    QFETCH(QList<int>, functions);
    QFETCH(int, grid);
    QFETCH(int, shown);

    QVoken01Module module(adr(QBaseModuleDefs::XVOKEN01), QVersionNumber(254));
    for (int f = 0; f < 6; ++f)
        frame(module, f)->setTypeOutput(functions.at(f));
    QCOMPARE(module.getVokenGridSize(), grid);
    QCOMPARE(module.getNumberOfDisplayedIo(), shown);
    for (int n = 0; n < 6; ++n)
        QCOMPARE(module.isDislayedInput(n), functions.at(n) == 1);
    QVERIFY(!module.isDislayedInput(-1));
    QVERIFY(!module.isDislayedInput(6));
}

void TestLcdPushButtons::pictureLookups()
{
    QVoken01Module module(adr(QBaseModuleDefs::XVOKEN01), QVersionNumber(254));
    QCOMPARE(module.getImageFatOffset(QStringLiteral("lamp"), false), MyBaseVokenModule::NoFatOffset);

    const QList<MyZvEnum::pictureListData> pictures{picture(7, 0x100, QStringLiteral("lamp_on")),
                                                    picture(8, 0x200, QStringLiteral("lamp")),
                                                    picture(7, 0x300, QStringLiteral("Lamp_off"))};
    module.setPictureImageList(pictures);
    QCOMPARE(module.getPictureImageList(), pictures);
    module.setPictureImageList(module.getPictureImageList());
    QCOMPARE(module.getPictureImageList(), pictures);

    QCOMPARE(module.getImageFatOffset(QStringLiteral("lamp"), false), 0x100u);
    QCOMPARE(module.getImageFatOffset(QStringLiteral("lamp"), true), 0x200u);
    QCOMPARE(module.getImageFatOffset(QStringLiteral("Lamp"), false), 0x300u);
    QCOMPARE(module.getImageFatOffset(QStringLiteral("lamp_of"), false), 0xFFFFFFFFu);
    QCOMPARE(module.getImageFatOffset(QStringLiteral("lamp_o"), true), 0xFFFFFFFFu);
    // A prefix is the whole name, longer than every name, or differs in its last character.
    QCOMPARE(module.getImageFatOffset(QStringLiteral("Lamp_off"), false), 0x300u);
    QCOMPARE(module.getImageFatOffset(QStringLiteral("Lamp_offs"), false), 0xFFFFFFFFu);
    QCOMPARE(module.getImageFatOffset(QStringLiteral("lamp_ox"), false), 0xFFFFFFFFu);
    // The empty prefix begins every name.
    QCOMPARE(module.getImageFatOffset(QString(), false), 0x100u);
    QCOMPARE(module.getImageFatOffset(7u), 0x100u);
    QCOMPARE(module.getImageFatOffset(8u), 0x200u);
    QCOMPARE(module.getImageFatOffset(9u), 0xFFFFFFFFu);

    module.setScreenSaverPicture(QStringLiteral("clouds"));
    QCOMPARE(module.getScreenSaverPicture(), QStringLiteral("clouds"));
}

void TestLcdPushButtons::linkStatus()
{
    QVoken01Module module(adr(QBaseModuleDefs::XVOKEN01), QVersionNumber(254));
    QCOMPARE(int(module.getLinkStatus()), 0);
    module.setLinkStatus(0, true);
    module.setLinkStatus(5, true);
    module.setLinkStatus(6, true);
    module.setLinkStatus(255, true);
    QCOMPARE(int(module.getLinkStatus()), 0x21);
    QVERIFY(frame(module, 5)->getLinkstatus());
    module.setLinkStatus(0, false);
    QCOMPARE(int(module.getLinkStatus()), 0x20);
}

void TestLcdPushButtons::ledFollow()
{
    QVoken01Module module(adr(QBaseModuleDefs::XVOKEN01), QVersionNumber(255));
    QVoken01Module other(adr(QBaseModuleDefs::XVOKEN01, 0x0BEF), QVersionNumber(255));

    QCOMPARE(module.getInputOfLedFollow(module.getIo(9)), module.getIo(2));
    QCOMPARE(module.getLedIOInput(module.getIo(2)), module.getIo(9));

    QBaseIo* key = module.getIo(0);
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("ERROR auto follow not possible with this Io  \"%1\"")
                                                    .arg(key->getNameWithAddress(false, false, false))));
    QVERIFY(!module.getInputOfLedFollow(key));
    // Frame 9 of another module is not one of this module's frames.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^ERROR auto follow not possible with this Io ")));
    QVERIFY(!module.getInputOfLedFollow(other.getIo(9)));
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression(QStringLiteral("^ERROR auto follow not possible with this Io ")));
    QVERIFY(!module.getInputOfLedFollow(nullptr));

    QTest::ignoreMessage(QtDebugMsg, "No input selected");
    QVERIFY(!module.getLedIOInput(module.getIo(9)));
    QTest::ignoreMessage(QtDebugMsg, "Input not found;");
    QVERIFY(!module.getLedIOInput(other.getIo(2)));
}

void TestLcdPushButtons::statusExchange()
{
    QVoken01Module module(adr(QBaseModuleDefs::XVOKEN01), QVersionNumber(254));
    const quint32 address = module.getAbsoluteAdr();

    QTest::ignoreMessage(QtDebugMsg, "status must be a boolean int");
    QVERIFY(module.updateStatus(statusPush(address, Io::TypeVokenOutIo, Pairs{{0, 1}})).getIoStatusList().isEmpty());
    // Index 6 of the frames is no I/O: nothing, and no line.
    QVERIFY(module.updateStatus(statusPush(address, Io::TypeVokenOutIo, Pairs{{6, true}})).getIoStatusList().isEmpty());
    // The placeholder of the sensor takes no status.
    QTest::ignoreMessage(QtDebugMsg, " status not handled 0");
    QVERIFY(module.updateStatus(statusPush(address, Io::TypeUnknown, Pairs{{6, true}})).getIoStatusList().isEmpty());

    QCOMPARE(module.updateStatus(statusPush(address, Io::TypeVokenOutIo, Pairs{{1, true}})).getIoStatusList(),
             (Pairs{{1, true}}));
    // A read-out of the frames is a record of type 0 by I/O number.
    const MyStatusData outputs = module.getStatus(MyZvEnum::StatusOutputs);
    QCOMPARE(outputs.getType(), Io::TypeUnknown);
    QCOMPARE(outputs.getIoStatusList(), (Pairs{{8, true}}));
    QVERIFY(module.updateStatus(outputs).getIoStatusList().isEmpty());
    QVERIFY(frame(module, 1)->getIconStatus());
    QVERIFY(!frame(module, 2)->isInitialStatusReceived());
    QCOMPARE(module.getStatus(MyZvEnum::StatusInputs), MyStatusData());
    QCOMPARE(module.getStatus(MyZvEnum::StatusTempSensors), MyStatusData());
}

void TestLcdPushButtons::familyBlock_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    const int ok = QDataStream::Ok;
    const int corrupt = QDataStream::ReadCorruptData;
    const QByteArray sand = qint32Bytes({4}) + QByteArray("Sand");
    QTest::newRow("version 3") << qint32Bytes({2, 3}) + sand + storedBaseBlock() << QStringList() << "Sand" << true
                               << ok;
    QTest::newRow("version 3, empty theme")
        << qint32Bytes({2, 3, 0}) + storedBaseBlock() << QStringList() << "" << true << ok;
    QTest::newRow("version 3, theme up to the first zero")
        << qint32Bytes({2, 3, 6}) + QByteArray("Sa\0nd!", 6) + storedBaseBlock() << QStringList() << "Sa" << true << ok;
    QTest::newRow("version 3, UTF-8 theme") << qint32Bytes({2, 3, 6}) + QByteArray("M\xc3\xbbre!") + storedBaseBlock()
                                            << QStringList() << QString::fromUtf8("M\xc3\xbbre!") << true << ok;
    QTest::newRow("version 2 keeps the theme")
        << qint32Bytes({2, 2}) + storedBaseBlock() << QStringList() << "Eggplant" << true << ok;
    QTest::newRow("base block only")
        << storedBaseBlock()
        << QStringList{"QJalen02Module::deSerializeParam : unhandled old version. Rollback.",
                       "MyBaseVokenModule::deSerializeParam : unhandled old version. Rollback."}
        << "Eggplant" << true << ok;
    QTest::newRow("family version 4") << qint32Bytes({2, 4}) + sand + storedBaseBlock()
                                      << QStringList{"MyBaseVokenModule: Unexpected version, unable to read param"}
                                      << "Eggplant" << false << corrupt;
    QTest::newRow("theme length cut")
        << qint32Bytes({2, 3}) + QByteArray("\x00\x00", 2)
        << QStringList{"MyBaseVokenModule : Unable to deSerializeParam theme length"} << "Eggplant" << false << corrupt;
    QTest::newRow("theme name cut")
        << qint32Bytes({2, 3, 40}) + QByteArray("Sand")
        << QStringList{"MyBaseVokenModule : Unable to deSerializeParam theme name"} << "Eggplant" << false << corrupt;
    QTest::newRow("theme length negative")
        << qint32Bytes({2, 3, -4}) + storedBaseBlock()
        << QStringList{"MyBaseVokenModule : Unable to deSerializeParam theme name"} << "Eggplant" << false << corrupt;
    QTest::newRow("family version unreadable")
        << qint32Bytes({2}) + QByteArray("\x00", 1)
        << QStringList{"MyBaseVokenModule : Unable to deSerializeParam version"} << "Eggplant" << false << corrupt;
}

void TestLcdPushButtons::familyBlock()
{
    QFETCH(QByteArray, block);
    QFETCH(QStringList, warnings);
    QFETCH(QString, theme);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    QJalen02Module module(adr(QBaseModuleDefs::XJALEN02), QVersionNumber(84));
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);

    QCOMPARE(int(in.status()), status);
    QCOMPARE(module.getThemeName(), theme);
    QCOMPARE(module.getBuiltIn(), baseRead);
    QCOMPARE(module.getParentModule().first, baseRead ? 0x54000001u : 0u);
    if (baseRead)
        QVERIFY(in.atEnd());
}

void TestLcdPushButtons::themeSurvivesWriteAndRead()
{
    QJalen02Module module(adr(QBaseModuleDefs::XJALEN02), QVersionNumber(84));
    module.setThemeName(QString::fromUtf8("Ros\xc3\xa9"));
    const QByteArray written = TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });
    QCOMPARE(written.toHex(), (qint32Bytes({2, 3, 5}) + QByteArray("Ros\xc3\xa9") +
                               newBaseBlock()).toHex());

    QJalen02Module copy(adr(QBaseModuleDefs::XJALEN02, 0x0BEF), QVersionNumber(84));
    QDataStream in(written);
    in.setVersion(QDataStream::Qt_5_15);
    copy.deSerializeParam(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(copy.getThemeName(), QString::fromUtf8("Ros\xc3\xa9"));

    // The monochrome model writes the member, which stays empty.
    QVoken01Module voken(adr(QBaseModuleDefs::XVOKEN01), QVersionNumber(254));
    QCOMPARE(TestStreams::written([&voken](QDataStream& out) { voken.serializeParam(out); }).left(12),
             qint32Bytes({2, 3, 0}));
}

AMBERVAULT_TEST_APPLESS(TestLcdPushButtons)
#include "tst_lcdpushbuttons.moc"
