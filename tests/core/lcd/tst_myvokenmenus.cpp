/*
 * Checks which frames the LCD menus build, with their order, geometry, texts, pictures and ids,
 * and when a menu refuses to build. A hand-written table holds the expected frames; build() makes
 * the named menu over a fixture, and the table test compares each frame with the row at the same
 * place. Other tests first empty outputs, disable features or pass null, then check which frames
 * remain. The constructors advance the caller's id counter, so its final value is checked too.
 * Alterations have to come before the menu is constructed, because nothing here refreshes a frame
 * afterwards.
 */
#include "core/lcd/myvokenmenuampli.h"
#include "core/lcd/myvokenmenufanio.h"
#include "core/lcd/myvokenmenuhvac.h"
#include "core/lcd/myvokenmenumain.h"
#include "core/lcd/myvokenmenutemp.h"
#include "core/lcd/myvokenmenuxhumo01.h"
#include "lcdmenufixture.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QtTest>

#include <iterator>
#include <memory>

// Every frame each menu builds, against tables written by hand: one fixture
// module, its devices with known statuses, and pictures some of which are
// missing (offset 0xFFFFFFFF).
namespace TstMyVokenMenusGolden {

// One expected frame. The table's braces fill the fields in this order, so a field inserted in the
// middle shifts each value after it. The related column is a name that the fixture turns into an
// I/O pointer, and the enum columns are plain numbers compared after a cast to int. In caps, 1 is
// pushable and 2 is visible, so 3 is both.
struct Row {
    const char* menu;
    int type;
    int id;
    int function;
    const char* related;
    int caps;
    int font;
    int textAlign;
    int x;
    int y;
    int width;
    int height;
    const char* text;
    quint32 image;
    int longPush;
    int imageAlign;
    int deco;
};

// A frame whose picture is missing is still built and carries this offset. The table therefore
// expects Miss, not 0, in rows such as fan-coil frame 48.
constexpr quint32 Miss = LcdMenuFixture::Missing;

// The main menu of the six-button fixture (counter -1), then each device menu
// with the counter the menu's own examples use.
const Row Rows[] = {
    {"main", 1, 0, 0, "", 2, 1, 0x11, 0, 0, 320, 240, "", 0, 0, 0x11, 0},
    {"main", 2, 1, 1, "output0", 2, 1, 0x41, 1, 1, 104, 118, "Hall", 52, 8, 0x11, 0},
    {"main", 3, 2, 2, "sensor", 3, 1, 0x41, 107, 1, 104, 118, "-.-°C", 11, 0, 0x11, 0},
    {"main", 4, 3, 5, "", 2, 2, 0x11, 213, 1, 104, 118, "--:--", 0, 0, 0x11, 0},
    {"main", 5, 4, 3, "sound", 3, 1, 0x41, 1, 121, 104, 118, "35%", 31, 0, 0x11, 0},
    {"main", 6, 5, 9, "fan", 3, 1, 0x41, 107, 121, 104, 118, "Auto", 23, 0, 0x11, 0},
    {"main", 7, 6, 10, "hvacTemp", 3, 1, 0x41, 213, 121, 104, 118, "-", 41, 0, 0x11, 0},

    {"temp", 8, 0, 2, "", 2, 1, 0x11, 0, 0, 320, 240, "", 0, 0, 0x11, 0},
    {"temp", 9, 1, 2, "sensor", 3, 3, 0x11, 1, 77, 318, 87, "21.5°C", 0, 0, 0x11, 0},
    {"temp", 10, 2, 2, "sensor", 3, 2, 0x11, 1, 1, 159, 75, "Comfort", 0, 8, 0x11, 0},
    {"temp", 11, 3, 2, "sensor", 3, 2, 0x11, 161, 1, 158, 75, "Heating", 0, 8, 0x11, 0},
    {"temp", 12, 4, 2, "sensor", 2, 1, 0x11, 1, 165, 69, 74, "", 13, 0, 0x11, 0},
    {"temp", 13, 5, 2, "sensor", 1, 1, 0x11, 1, 165, 98, 74, "", 0, 0, 0x11, 0},
    {"temp", 15, 6, 2, "sensor", 2, 1, 0x11, 250, 165, 69, 74, "", 12, 0, 0x11, 0},
    {"temp", 16, 7, 2, "sensor", 1, 1, 0x11, 220, 165, 99, 74, "", 0, 0, 0x11, 0},
    {"temp", 14, 8, 2, "sensor", 2, 2, 0x11, 70, 165, 179, 74, "20.0°C", 0, 0, 0x11, 0},

    {"xhumo", 27, 41, 6, "", 2, 1, 0x11, 0, 0, 320, 240, "", 0, 0, 0x11, 0},
    {"xhumo", 28, 42, 2, "coilSensor", 3, 2, 0x11, 1, 1, 159, 75, "Auto", 0, 0, 0x11, 0},
    {"xhumo", 29, 43, 2, "coilSensor", 3, 2, 0x11, 161, 1, 158, 75, "Mixed", 0, 0, 0x11, 0},
    {"xhumo", 30, 44, 6, "combo", 2, 1, 0x41, 1, 77, 110, 87, "Speed 2", 25, 0, 0x21, 0},
    {"xhumo", 31, 45, 2, "coilSensor", 3, 3, 0x11, 112, 77, 207, 87, "22.0°C", 0, 0, 0x11, 0},
    {"xhumo", 32, 46, 2, "coilSensor", 2, 1, 0x11, 1, 165, 69, 74, "", 26, 0, 0x11, 0},
    {"xhumo", 33, 47, 2, "coilSensor", 1, 1, 0x11, 1, 165, 98, 74, "", 0, 0, 0x11, 0},
    {"xhumo", 35, 48, 2, "coilSensor", 2, 1, 0x11, 250, 165, 69, 74, "", Miss, 0, 0x11, 0},
    {"xhumo", 36, 49, 2, "coilSensor", 1, 1, 0x11, 220, 165, 99, 74, "", 0, 0, 0x11, 0},
    {"xhumo", 34, 50, 2, "coilSensor", 2, 2, 0x11, 70, 165, 179, 74, "24.0°C-20.0°C", 0, 0, 0x11, 0},

    {"fan", 37, 11, 9, "fan", 2, 1, 0x41, 0, 0, 320, 240, "", 0, 0, 0x11, 0},
    {"fan", 38, 12, 9, "fan", 3, 2, 0x41, 1, 1, 104, 238, "", 26, 0, 0x11, 0},
    {"fan", 39, 13, 9, "fan", 3, 2, 0x11, 212, 1, 104, 238, "", Miss, 0, 0x11, 0},
    {"fan", 40, 14, 9, "fan", 3, 1, 0x41, 106, 1, 108, 238, "", 21, 0, 0x11, 0},

    {"ampli", 17, 1, 3, "sound", 2, 1, 0x41, 0, 0, 320, 240, "", 0, 0, 0x11, 0},
    {"ampli", 18, 2, 3, "sound", 2, 2, 0x11, 60, 35, 200, 46, "", 0, 0, 0x11, 0},
    {"ampli", 19, 3, 3, "sound", 3, 3, 0x11, 60, 80, 200, 80, "35%", 0, 0, 0x11, 0},
    {"ampli", 20, 4, 3, "sound", 2, 2, 0x11, 60, 160, 200, 44, "", 0, 0, 0x11, 0},
    {"ampli", 21, 5, 3, "sound", 3, 2, 0x41, 1, 1, 58, 118, "", 35, 0, 0x11, 0},
    {"ampli", 22, 6, 3, "sound", 3, 2, 0x41, 261, 1, 58, 118, "", Miss, 0, 0x11, 0},
    {"ampli", 23, 7, 3, "sound", 3, 2, 0x41, 1, 120, 58, 118, "", 35, 0, 0x11, 0},
    {"ampli", 24, 8, 3, "sound", 3, 2, 0x41, 261, 120, 58, 118, "", Miss, 0, 0x11, 0},
    {"ampli", 25, 9, 3, "sound", 3, 2, 0x41, 60, 1, 200, 34, "", 33, 8, 0x11, 0},
    {"ampli", 26, 10, 3, "sound", 3, 2, 0x41, 60, 206, 200, 34, "", 34, 8, 0x11, 0},

    {"hvac", 41, 21, 10, "", 2, 1, 0x11, 0, 0, 320, 240, "", 0, 0, 0x11, 0},
    {"hvac", 42, 22, 10, "hvacTemp", 3, 2, 0x11, 1, 1, 159, 75, "Auto", 0, 8, 0x11, 0},
    {"hvac", 43, 23, 10, "hvacTemp", 3, 2, 0x11, 161, 1, 158, 75, "Dry", 0, 8, 0x11, 0},
    {"hvac", 44, 24, 10, "fan", 3, 1, 0x41, 1, 82, 100, 77, "Auto", 45, 0, 0x21, 0},
    {"hvac", 46, 25, 10, "hvacTemp", 3, 2, 0x11, 102, 77, 116, 87, "23.5°C", 0, 0, 0x11, 0},
    {"hvac", 45, 26, 10, "swing", 3, 1, 0x41, 219, 82, 100, 77, "Pos. 3", Miss, 0, 0x21, 0},
    {"hvac", 47, 27, 10, "hvacTemp", 2, 1, 0x11, 1, 165, 69, 50, "", 43, 0, 0x11, 0},
    {"hvac", 48, 28, 10, "hvacTemp", 1, 1, 0x11, 1, 165, 98, 74, "", 0, 0, 0x11, 0},
    {"hvac", 50, 29, 10, "hvacTemp", 2, 1, 0x11, 250, 165, 69, 50, "", 44, 0, 0x11, 0},
    {"hvac", 51, 30, 10, "hvacTemp", 1, 1, 0x11, 220, 165, 99, 74, "", 0, 0, 0x11, 0},
    {"hvac", 49, 31, 10, "hvacTemp", 2, 2, 0x11, 70, 165, 179, 50, "-.-°C", 0, 0, 0x11, 0},
    {"hvac", 52, 32, 10, "status", 3, 1, 0x11, 1, 215, 318, 24, "E1", 0, 0, 0x11, 1},
};

// A device menu is built on an output outside the module's six, set to the
// menu's function and shown I/O.
struct Built {
    // Declared before the menu on purpose: members are destroyed in reverse order, so the menu
    // goes first and the output it was built on outlives it.
    std::unique_ptr<QVokenOutIo> spare;
    // Stays null when build() does not recognise the name, and the tests dereference it without
    // asking, so each name used in a table needs a branch there.
    std::unique_ptr<MyVokenMenu> menu;
};

// Makes one menu by the name used in the table. The output and the menu both refer to the
// fixture's module, so the fixture has to outlive the returned value.
Built build(LcdMenuFixture& fixture, const QString& name)
{
    Built built;
    // Created for the main menu as well, which ignores it and reads the module's own outputs.
    built.spare = std::make_unique<QVokenOutIo>(&fixture.voken, 40);
    QVokenOutIo* spare = built.spare.get();
    // Has to run before the menu is constructed, because the constructor reads the function and
    // the shown I/O from the output and refuses to build when they do not fit.
    const auto use = [spare](int function, QBaseIo* io) {
        spare->setTypeOutput(function);
        spare->setOutput(io);
    };
    // Holds the last id already taken, not the next free one. Starting at -1 gives the first frame
    // id 0, so the seven main frames get 0 to 6.
    int counter = -1;
    if (name == QLatin1String("main")) {
        built.menu = std::make_unique<MyVokenMenuMain>(counter, &fixture.voken);
    } else if (name == QLatin1String("temp")) {
        use(MyVokenFrame::FunctionTemperature, fixture.sensor());
        built.menu = std::make_unique<MyVokenMenuTemp>(counter, &fixture.voken, spare);
    } else if (name == QLatin1String("xhumo")) {
        // The ten fan-coil frames then take ids 41 to 50. Changing a start value here means
        // changing the id column of that menu's rows and its lastId in menuTypeAndCounter_data.
        counter = 40;
        use(MyVokenFrame::FunctionXhumo, fixture.combo());
        built.menu = std::make_unique<MyVokenMenuXhumo01>(counter, &fixture.voken, spare);
    } else if (name == QLatin1String("fan")) {
        counter = 10;
        use(MyVokenFrame::FunctionXkola, fixture.fan());
        built.menu = std::make_unique<MyVokenMenuFanIo>(counter, &fixture.voken, spare);
    } else if (name == QLatin1String("ampli")) {
        counter = 0;
        use(MyVokenFrame::FunctionSound, fixture.sound());
        built.menu = std::make_unique<MyVokenMenuAmpli>(counter, &fixture.voken, spare);
    } else if (name == QLatin1String("hvac")) {
        // The twelve HVAC frames take ids 21 to 32, the optional status line being the last.
        counter = 20;
        use(MyVokenFrame::FunctionHvac, fixture.hvacTemp());
        built.menu = std::make_unique<MyVokenMenuHvac>(counter, &fixture.voken, spare);
    }
    // The struct can only be moved, since it holds unique_ptrs. The output and the menu stay at
    // their heap addresses, so pointers between them remain valid in the caller.
    return built;
}

// Takes the expected frame count from the table itself, so the count cannot drift from the rows.
// For "fan" the loop finds four rows and returns 4.
int rowsOf(const QString& menu)
{
    int count = 0;
    for (const Row& row : Rows)
        count += menu == QLatin1String(row.menu) ? 1 : 0;
    return count;
}

} // namespace TstMyVokenMenusGolden

// Qt Test pairs each slot with the one of the same name ending in _data and runs the body once per
// data row. The bodies that need a fixture create it locally, so a row that removes an I/O or
// disables a feature cannot influence the next row.
class TestMyVokenMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frames_data();
    void frames();
    void menuTypeAndCounter_data();
    void menuTypeAndCounter();
    void refusedConstruction_data();
    void refusedConstruction();
    void mainTileCaps_data();
    void mainTileCaps();
    void mainGrids_data();
    void mainGrids();
    void temperatureMenuTakesModuleSensor();
    void hvacOptionalFrames_data();
    void hvacOptionalFrames();
    void amplifierUpperArrowsFollowAuxiliaries_data();
    void amplifierUpperArrowsFollowAuxiliaries();
    void staticImageLists_data();
    void staticImageLists();
};

// Qt Test calls this once before the first data function, so the types are registered before any
// fixture or I/O object exists.
void TestMyVokenMenus::initTestCase()
{
    MyZvEnum::registerMetaTypes();
    QTempIo::registerMetaType();
}

// Adds one data row per table row and works out where the frame should stand within its own menu.
// This needs the rows of a menu to be adjacent and in build order, which is not the order of their
// types: temperature type 14 comes after 16.
void TestMyVokenMenus::frames_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("position");
    QString menu;
    int position = 0;
    for (int row = 0; row < int(std::size(TstMyVokenMenusGolden::Rows)); ++row) {
        const TstMyVokenMenusGolden::Row& golden = TstMyVokenMenusGolden::Rows[row];
        // The comparison has to come before menu is updated on the next line. Rows 0 to 6 are
        // "main" and give positions 0 to 6; row 7 is the first "temp" row and starts again at 0.
        position = menu == QLatin1String(golden.menu) ? position + 1 : 0;
        menu = QLatin1String(golden.menu);
        // Ids do not repeat within a menu, so the tag names one row, for example "hvac frame 26",
        // and can be passed on the command line to run it alone.
        QTest::addRow("%s frame %d", golden.menu, golden.id) << row << position;
    }
}

// Builds the whole menu again for each table row and looks at a single frame. One wrong frame then
// fails its own row and the others still report their results.
void TestMyVokenMenus::frames()
{
    QFETCH(int, row);
    QFETCH(int, position);
    const TstMyVokenMenusGolden::Row& golden = TstMyVokenMenusGolden::Rows[row];
    LcdMenuFixture fixture;
    // Declared after the fixture, so the menu and its output are destroyed while the module they
    // refer to still exists.
    const TstMyVokenMenusGolden::Built built = TstMyVokenMenusGolden::build(fixture, QLatin1String(golden.menu));
    const MyVokenMenu::FramePairList pairs = built.menu->getFramePairList();
    // QList::at() needs a valid index, so a menu that builds too few frames fails here instead of
    // aborting the run. Too many frames are caught by the size check in menuTypeAndCounter.
    QVERIFY(position < pairs.size());
    // The reference stays valid because the local list keeps a shared pointer to the frame until
    // the test ends.
    const MyVokenFrame& frame = *pairs.at(position).second;
    const QParamVoken& param = fixture.voken.getParamConst();

    // The id is stored twice, as the first half of the pair and inside the frame, and both copies
    // have to agree with the table.
    QCOMPARE(pairs.at(position).first, golden.id);
    QCOMPARE(int(frame.getType()), golden.type);
    QCOMPARE(frame.getId(), golden.id);
    QCOMPARE(int(frame.getFunctionType()), golden.function);
    // This compares pointers, so the name has to be resolved in the same fixture the menu was
    // built on; an equal I/O of another fixture would not match.
    QCOMPARE(frame.getRelatedIo(), fixture.related(QLatin1String(golden.related)));
    QCOMPARE(int(frame.getCaps()), golden.caps);
    QCOMPARE(int(frame.getFont()), golden.font);
    QCOMPARE(int(frame.getTextAlign()), golden.textAlign);
    QCOMPARE(frame.getPosition(), QPoint(golden.x, golden.y));
    QCOMPARE(frame.getSize(), QSize(golden.width, golden.height));
    // The degree sign takes two bytes in UTF-8. Reading the table text as Latin-1 would turn it
    // into two characters and the comparison would fail.
    QCOMPARE(frame.getText(), QString::fromUtf8(golden.text));
    QCOMPARE(frame.getImgFatOffset(), golden.image);
    QCOMPARE(int(frame.getLongPush50ms()), golden.longPush);
    QCOMPARE(int(frame.getImgAlign()), golden.imageAlign);
    QCOMPARE(int(frame.getTextDeco()), golden.deco);
    // The main background shows the partition colour; every other frame the
    // screen's background, and all the text colour.
    QCOMPARE(frame.getBgColor(), golden.type == MyVokenFrame::MainBackground ? param.getBorderColor()
                                                                               : param.getBackColor());
    QCOMPARE(frame.getFgColor(), param.getTextColor());
    // Relies on the six main button types being consecutive. Type 2 is the first button and
    // belongs to output 0, type 7 is the sixth and belongs to output 5.
    const bool tile = golden.type >= MyVokenFrame::MainButton1 && golden.type <= MyVokenFrame::MainButton6;
    // Frames of a device menu are expected to carry no output, even though the menu itself was
    // built from one.
    QCOMPARE(frame.getVokenOutIo(), tile ? fixture.output(golden.type - MyVokenFrame::MainButton1) : nullptr);
}

// For the device menus the type equals the output function that opens them; the main menu has 11.
// The last id is the counter's start plus the number of frames, so HVAC gives 20 + 12 = 32 and
// temperature gives -1 + 9 = 8.
void TestMyVokenMenus::menuTypeAndCounter_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lastId");

    QTest::newRow("main") << "main" << 11 << 6;
    QTest::newRow("temperature") << "temp" << 2 << 8;
    QTest::newRow("fan-coil") << "xhumo" << 6 << 50;
    QTest::newRow("fan") << "fan" << 9 << 14;
    QTest::newRow("amplifier") << "ampli" << 3 << 10;
    QTest::newRow("hvac") << "hvac" << 10 << 32;
}

// Ids run on from the counter, one per frame, listed in build order.
void TestMyVokenMenus::menuTypeAndCounter()
{
    QFETCH(QString, menu);
    QFETCH(int, type);
    QFETCH(int, lastId);
    LcdMenuFixture fixture;
    const TstMyVokenMenusGolden::Built built = TstMyVokenMenusGolden::build(fixture, menu);
    QCOMPARE(built.menu->getType(), type);
    const QList<int> ids = built.menu->getFrameList();
    // A failed QCOMPARE leaves the function, so last() and first() below are not reached with an
    // empty list unless the table has no row for the menu.
    QCOMPARE(ids.size(), TstMyVokenMenusGolden::rowsOf(menu));
    QCOMPARE(ids.last(), lastId);
    // With 12 HVAC frames ending at 32 the first id has to be 32 - 12 + 1 = 21. A skipped or
    // repeated id would break this or the check before it.
    QCOMPARE(ids.first(), lastId - ids.size() + 1);
}

// Each row spoils one precondition and names the warning that belongs to it, so the test shows
// which check stopped the construction. There is no row for a temperature menu with the wrong kind
// of I/O, because that menu falls back to the module's sensor instead of refusing.
void TestMyVokenMenus::refusedConstruction_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("nullModule");
    QTest::addColumn<bool>("nullOutput");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("warning");

    QTest::newRow("temp null module") << "temp" << true << false << "sensor" << "MyVokenMenuTemp vokenModule null";
    QTest::newRow("temp null output") << "temp" << false << true << "sensor" << "MyVokenMenuTemp Not a QVokenOutIo";
    QTest::newRow("fan-coil null module") << "xhumo" << true << false << "combo"
                                          << "MyVokenMenuXhumo01 vokenModule null";
    QTest::newRow("fan-coil null output") << "xhumo" << false << true << "combo"
                                          << "MyVokenMenuXhumo01 vokenOutIo null";
    QTest::newRow("fan-coil shows a sensor") << "xhumo" << false << false << "sensor" << "MyVokenMenuXhumo01 fanIo null";
    QTest::newRow("fan-coil without sensor") << "xhumo" << false << false << "bareCombo"
                                             << "MyVokenMenuXhumo01 tempIo null";
    QTest::newRow("fan null module") << "fan" << true << false << "fan" << "MyVokenMenuFanIo vokenModule null";
    QTest::newRow("fan null output") << "fan" << false << true << "fan" << "MyVokenMenuFanIo vokenOutIo null";
    QTest::newRow("fan shows nothing") << "fan" << false << false << "" << "MyVokenMenuFanIo XkolaIo null";
    QTest::newRow("ampli null module") << "ampli" << true << false << "sound" << "MyVokenMenuAmpli vokenModule null";
    QTest::newRow("ampli null output") << "ampli" << false << true << "sound" << "MyVokenMenuAmpli vokenOutIo null";
    QTest::newRow("ampli shows a fan") << "ampli" << false << false << "fan" << "MyVokenMenuAmpli soundIo null";
    QTest::newRow("hvac null module") << "hvac" << true << false << "hvacTemp" << "MyVokenMenuHvac vokenModule null";
    QTest::newRow("hvac null output") << "hvac" << false << true << "hvacTemp" << "MyVokenMenuHvac vokenOutIo null";
    QTest::newRow("hvac shows a fan") << "hvac" << false << false << "fan" << "MyVokenMenuHvac tempIo null";
    // The I/O is a real temperature sensor, so the tempIo check passes. What fails is the next
    // step, from the sensor to the air-conditioning module that should own it.
    QTest::newRow("hvac sensor of an LCD module") << "hvac" << false << false << "sensor"
                                                  << "MyVokenMenuHvac aircoModule null";
    // The name "noStatus", like "bareCombo" above, stands for a situation that the test body sets
    // up itself.
    QTest::newRow("hvac without status I/O") << "hvac" << false << false << "noStatus"
                                             << "MyVokenMenuHvac statusIo null";
}

// A refused menu keeps its type, has no frame and leaves the counter alone.
void TestMyVokenMenus::refusedConstruction()
{
    QFETCH(QString, menu);
    QFETCH(bool, nullModule);
    QFETCH(bool, nullOutput);
    QFETCH(QString, shown);
    QFETCH(QString, warning);
    LcdMenuFixture fixture;
    // A fan-coil module of its own whose combo I/O has no temperature sensor beside it. It is
    // declared ahead of the output and the menu so that it outlives both.
    QFanModule bareFanCoil(0x27000009u, QVersionNumber(1));
    QBaseIo* io = fixture.related(shown);
    if (shown == QLatin1String("bareCombo"))
        io = bareFanCoil.getIo(QBaseIoDefs::TypeXhumoComboIo, 0);
    if (shown == QLatin1String("noStatus")) {
        // Only the status I/O is taken away. The sensor and its module remain valid, which leaves
        // the missing status as the one reason to refuse.
        fixture.hvac.delDynamicIo(fixture.status());
        io = fixture.hvacTemp();
    }
    // Each number serves twice: as the function set on the output and as the type the refused menu
    // still has to report.
    const QMap<QString, int> functions = {{"temp", 2}, {"xhumo", 6}, {"fan", 9}, {"ampli", 3}, {"hvac", 10}};
    QVokenOutIo output(&fixture.voken, 40);
    output.setTypeOutput(functions.value(menu));
    output.setOutput(io);
    // The real module and output exist in the null rows too; only the pointers handed to the
    // constructor are null.
    const MyBaseVokenModule* module = nullModule ? nullptr : &fixture.voken;
    QVokenOutIo* out = nullOutput ? nullptr : &output;

    // A start value that a frame would visibly change: a menu that took an id before refusing
    // would leave 6 here.
    int counter = 5;
    std::unique_ptr<MyVokenMenu> built;
    // This has to precede the construction that prints the warning. Qt Test also fails the test
    // when an announced message never arrives, so the exact text is checked as well as silenced.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    if (menu == QLatin1String("temp"))
        built = std::make_unique<MyVokenMenuTemp>(counter, module, out);
    else if (menu == QLatin1String("xhumo"))
        built = std::make_unique<MyVokenMenuXhumo01>(counter, module, out);
    else if (menu == QLatin1String("fan"))
        built = std::make_unique<MyVokenMenuFanIo>(counter, module, out);
    else if (menu == QLatin1String("ampli"))
        built = std::make_unique<MyVokenMenuAmpli>(counter, module, out);
    else
        built = std::make_unique<MyVokenMenuHvac>(counter, module, out);
    QCOMPARE(built->getType(), functions.value(menu));
    QVERIFY(built->getFramePairList().isEmpty());
    QCOMPARE(counter, 5);
}

// The fixture's first button has two pictures, with the on picture at 51 and the off picture at
// 52. The caps are 2 for visible only and 3 once the button can be pushed as well.
void TestMyVokenMenus::mainTileCaps_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("caps");
    QTest::addColumn<quint32>("image");

    QTest::newRow("no link, one picture") << 1 << false << 2 << quint32(0);
    QTest::newRow("linked, two pictures") << 2 << true << 3 << quint32(52);
    QTest::newRow("linked, no picture") << 0 << true << 3 << quint32(0);
}

// A plain button is pushable only when its key triggers a link, and shows
// its off picture only when it has both.
void TestMyVokenMenus::mainTileCaps()
{
    QFETCH(int, pictures);
    QFETCH(bool, linked);
    QFETCH(int, caps);
    QFETCH(quint32, image);
    LcdMenuFixture fixture;
    // Keeps the first pictures of the list; a count of 0 leaves it empty. The second picture is
    // the one shown for the off state, so cutting the list to one removes it.
    fixture.output(0)->setPictureDataList(fixture.output(0)->getPictureDataList().mid(0, pictures));
    if (linked)
        fixture.input(0)->addLink(new TestLinkBase(1));
    QSharedPointer<MyVokenFrame> frame = QSharedPointer<MyVokenFrame>::create();
    // Fills a single tile directly, without building a menu. Index 0 has to match both the output
    // and the input prepared above, since the tile of a button depends on the two together.
    MyVokenMenuMain::fillCommonProp(frame, &fixture.voken, 0);
    QCOMPARE(int(frame->getCaps()), caps);
    QCOMPARE(frame->getImgFatOffset(), image);
}

// The tiles share a 320 by 240 screen and keep one pixel free on each side. Two columns of 160
// pixels therefore give a width of 158, starting at x = 1 and x = 161. The six-tile grid is
// covered by the golden table.
void TestMyVokenMenus::mainGrids_data()
{
    QTest::addColumn<int>("used");
    QTest::addColumn<QList<QRect>>("tiles");

    QTest::newRow("one button") << 1 << QList<QRect>{{1, 1, 318, 238}};
    QTest::newRow("two buttons") << 2 << QList<QRect>{{1, 1, 158, 238}, {161, 1, 158, 238}};
    QTest::newRow("four buttons (three used)")
        << 3 << QList<QRect>{{1, 1, 158, 118}, {161, 1, 158, 118}, {1, 121, 158, 118}, {161, 121, 158, 118}};
    // With nothing in use the menu takes the grid of four instead of drawing no tile at all.
    QTest::newRow("none used shows four") << 0
                                          << QList<QRect>{{1, 1, 158, 118}, {161, 1, 158, 118}, {1, 121, 158, 118},
                                                          {161, 121, 158, 118}};
}

// Behind the tiles a full-screen background; a tile whose output has no
// function is drawn empty.
void TestMyVokenMenus::mainGrids()
{
    QFETCH(int, used);
    QFETCH(QList<QRect>, tiles);
    LcdMenuFixture fixture;
    // Switches off the outputs from the first unused one to the sixth, so the used ones are always
    // the leading ones. With 3 used, outputs 3, 4 and 5 lose their function.
    for (int index = used; index < 6; ++index)
        fixture.show(index, MyVokenFrame::FunctionNone, nullptr);
    int counter = -1;
    const MyVokenMenuMain menu(counter, &fixture.voken);
    const MyVokenMenu::FramePairList pairs = menu.getFramePairList();
    QCOMPARE(pairs.size(), tiles.size() + 1);
    QCOMPARE(QRect(pairs.first().second->getPosition(), pairs.first().second->getSize()), QRect(0, 0, 320, 240));
    for (int tile = 0; tile < tiles.size(); ++tile) {
        const MyVokenFrame& frame = *pairs.at(tile + 1).second;
        QCOMPARE(QRect(frame.getPosition(), frame.getSize()), tiles.at(tile));
        QCOMPARE(int(frame.getType()), MyVokenFrame::MainButton1 + tile);
        // Tile numbers follow output numbers, so with three buttons in use only tile 3 is checked
        // as empty, and with none in use all four are. An empty tile is visible but cannot be
        // pushed.
        if (tile >= used) {
            QCOMPARE(int(frame.getCaps()), int(MyVokenFrame::CapVisible));
            QVERIFY(frame.getText().isEmpty());
            QCOMPARE(frame.getRelatedIo(), nullptr);
        }
    }
    // The background takes id 0 and the tiles start at 1, so the counter stops at the number of
    // tiles: 4 for the grid of four.
    QCOMPARE(counter, tiles.size());
}

// An output that shows no temperature sensor takes the module's own, and the
// module's sensor is written into the output.
void TestMyVokenMenus::temperatureMenuTakesModuleSensor()
{
    LcdMenuFixture fixture;
    QVokenOutIo output(&fixture.voken, 40);
    output.setTypeOutput(MyVokenFrame::FunctionTemperature);
    // A fan is no temperature sensor, which is what sends the constructor to the module for a
    // replacement.
    output.setOutput(fixture.fan());
    int counter = -1;
    QTest::ignoreMessage(QtWarningMsg, "MyVokenMenuTemp No QTempIo associated to QVokenOutIo. Use QtempIo from this "
                                       "MyBaseVokenModule.");
    const MyVokenMenuTemp menu(counter, &fixture.voken, &output);
    QCOMPARE(output.getOutput(), fixture.voken.getSensorIo());
    QCOMPARE(menu.getFrameList().size(), 9);
    // Eight of the nine frames relate to the same sensor, yet the list names it once.
    QCOMPARE(menu.getRelatedIoList(), QList<QBaseIo*>{fixture.voken.getSensorIo()});

    // The same on a module without a sensor: no frames, and the warning names the module.
    QVoken01Module plain(0x26000011u, QVoken01Module::getVirtualVersion(false));
    // The first menu replaced the shown I/O with the module's sensor. Without putting the fan
    // back, the output would hold a usable sensor and the construction on the plain module would
    // not be refused.
    output.setOutput(fixture.fan());
    counter = -1;
    QTest::ignoreMessage(QtWarningMsg, "MyVokenMenuTemp No QTempIo associated to QVokenOutIo. Use QtempIo from this "
                                       "MyBaseVokenModule.");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("MyVokenMenuTemp This MyBaseVokenModule do not have "
                                                                 "Temp sensor, abort. ")
                                                  + plain.getModuleNameWithAdr(false, false)));
    const MyVokenMenuTemp refused(counter, &plain, &output);
    QVERIFY(refused.getFrameList().isEmpty());
    // The output is rewritten only once a replacement has been found, so after the refusal it
    // still shows the fan.
    QCOMPARE(output.getOutput(), fixture.fan());

    // An output of another function builds nothing and says nothing.
    output.setTypeOutput(MyVokenFrame::FunctionButton);
    // The output still shows the fan here, so the function has to be looked at before the I/O for
    // the menu to stop without the fallback.
    const MyVokenMenuTemp other(counter, &fixture.voken, &output);
    QVERIFY(other.getFrameList().isEmpty());
    // The counter was last set before the menu on the plain module, so this covers both refusals.
    QCOMPARE(counter, -1);
}

// The types are listed in build order, where 46 precedes 45 and 49 comes after 51. From a counter
// of 20 the temperature frame is the fifth and gets 25; without the fan frame it moves up to 24.
// The last ids follow from 12, 11 and 9 frames: 32, 31 and 29.
void TestMyVokenMenus::hvacOptionalFrames_data()
{
    QTest::addColumn<bool>("fanUsable");
    QTest::addColumn<bool>("swingUsable");
    QTest::addColumn<bool>("statusUsable");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("temperatureId");
    QTest::addColumn<int>("lastId");

    QTest::newRow("all") << true << true << true << QList<int>{41, 42, 43, 44, 46, 45, 47, 48, 50, 51, 49, 52} << 25
                         << 32;
    QTest::newRow("no fan") << false << true << true << QList<int>{41, 42, 43, 46, 45, 47, 48, 50, 51, 49, 52} << 24
                            << 31;
    QTest::newRow("none") << false << false << false << QList<int>{41, 42, 43, 46, 47, 48, 50, 51, 49} << 24 << 29;
}

// Frames of an unusable fan, vane or status feature are left out without
// using an id.
void TestMyVokenMenus::hvacOptionalFrames()
{
    QFETCH(bool, fanUsable);
    QFETCH(bool, swingUsable);
    QFETCH(bool, statusUsable);
    QFETCH(QList<int>, types);
    QFETCH(int, temperatureId);
    QFETCH(int, lastId);
    LcdMenuFixture fixture;
    if (!fanUsable) {
        // Speeds, off and automatic are all cleared so that nothing is left for the fan to offer.
        // The vane below needs the same for its positions and three features.
        fixture.fan()->setNumberOfSpeed(0);
        fixture.fan()->setFeatureOffEnabled(false);
        fixture.fan()->setFeatureAutoEnabled(false);
    }
    if (!swingUsable) {
        fixture.swing()->setNumberOfPosition(0);
        fixture.swing()->setFeatureSwingEnabled(false);
        fixture.swing()->setFeatureFreezePosEnabled(false);
        fixture.swing()->setFeatureAutoEnabled(false);
    }
    // A Modbus device always reports errors: a plain status output without
    // features stands in for one that offers none.
    if (!statusUsable) {
        // Read before the I/O is removed, because its replacement has to take the same number to
        // be found as the unit's status.
        const int number = fixture.status()->getIoNum();
        fixture.hvac.delDynamicIo(fixture.status());
        fixture.hvac.addDynamicIo(new MyDeviceStatusIo(&fixture.hvac, number));
    }
    // Confirms that the preparation worked. A feature left on by mistake fails here and not later
    // as a puzzling difference in the frame list.
    QCOMPARE(fixture.fan()->isUsable(), fanUsable);
    QCOMPARE(fixture.swing()->isUsable(), swingUsable);
    QCOMPARE(fixture.status()->isUsable(), statusUsable);

    QVokenOutIo output(&fixture.voken, 40);
    output.setTypeOutput(MyVokenFrame::FunctionHvac);
    output.setOutput(fixture.hvacTemp());
    int counter = 20;
    const MyVokenMenuHvac menu(counter, &fixture.voken, &output);
    QList<int> built;
    // No frame can have this id with a counter that starts at 20, so a missing temperature frame
    // is noticed.
    int temperature = -1;
    for (const MyVokenMenu::FramePair& pair : menu.getFramePairList()) {
        built << pair.second->getType();
        if (pair.second->getType() == MyVokenFrame::HvacTemperature)
            temperature = pair.first;
    }
    QCOMPARE(built, types);
    QCOMPARE(temperature, temperatureId);
    QCOMPARE(counter, lastId);
}

// The value -1 equals none of the indexes 0 to 3, so each auxiliary ends up disabled; 3 leaves
// only the fourth enabled. Caps of 0 mean that an arrow is neither visible nor pushable.
void TestMyVokenMenus::amplifierUpperArrowsFollowAuxiliaries_data()
{
    QTest::addColumn<int>("enabled");
    QTest::addColumn<int>("caps");

    QTest::newRow("none enabled") << -1 << 0;
    QTest::newRow("fourth enabled") << 3 << 3;
}

void TestMyVokenMenus::amplifierUpperArrowsFollowAuxiliaries()
{
    QFETCH(int, enabled);
    QFETCH(int, caps);
    LcdMenuFixture fixture;
    // Done before the menu is built, since the test reads the caps exactly as the constructor left
    // them.
    for (int aux = 0; aux < 4; ++aux)
        fixture.amplifier.getParamRef().setAuxEnable(aux, aux == enabled);
    QVokenOutIo output(&fixture.voken, 40);
    output.setTypeOutput(MyVokenFrame::FunctionSound);
    output.setOutput(fixture.sound());
    int counter = 0;
    const MyVokenMenuAmpli menu(counter, &fixture.voken, &output);
    // Only arrows that are present get checked; that they are built at all is covered by the
    // golden table. The lower arrows have to stay visible and pushable in both rows.
    for (const MyVokenMenu::FramePair& pair : menu.getFramePairList()) {
        const int type = pair.second->getType();
        if (type == MyVokenFrame::AmpliPreviousUpper || type == MyVokenFrame::AmpliNextUpper)
            QCOMPARE(int(pair.second->getCaps()), caps);
        if (type == MyVokenFrame::AmpliPreviousLower || type == MyVokenFrame::AmpliNextLower)
            QCOMPARE(int(pair.second->getCaps()), 3);
    }
}

// The names are compared as ordered lists, so moving an entry fails the test just as a changed
// name does. The functions are static and need neither a fixture nor a menu.
void TestMyVokenMenus::staticImageLists_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("system") << MyVokenMenu::getSystemImagesFileName()
                            << QStringList{"01-zorvlogo", "02-zorvlogo_bw_light", "03-zorvlogo_tiny"};
    QTest::newRow("temperature") << MyVokenMenuTemp::getSpecialImagesFileName()
                                 << QStringList{"therm_00_maxi", "therm_01_plus", "therm_02_moins", "therm_03_heat",
                                                "therm_04_cool"};
    QTest::newRow("fan-coil") << MyVokenMenuXhumo01::getSpecialImagesFileName()
                              << QStringList{"fan_00_speed0", "fan_01_speed1", "fan_02_speed2", "fan_03_speed3",
                                             "fan_04_cooling", "fan_05_heating", "fan_06_off", "fan_07_plus",
                                             "fan_08_moins", "fan_09_toggle", "fan_10_mix"};
    // Shares the fan-coil menu's pictures but takes only seven of them, leaving out cooling,
    // heating, toggle and mix.
    QTest::newRow("fan") << MyVokenMenuFanIo::getSpecialImagesFileName()
                         << QStringList{"fan_00_speed0", "fan_01_speed1", "fan_02_speed2", "fan_03_speed3",
                                        "fan_06_off", "fan_07_plus", "fan_08_moins"};
    QTest::newRow("hvac") << MyVokenMenuHvac::getSpecialImagesFileName()
                          << QStringList{"hvac_01_off", "hvac_02_heat", "hvac_03_cool", "hvac_04_auto", "hvac_05_dry",
                                         "hvac_06_moins", "hvac_07_plus", "hvac_08_swing", "hvac_09_fan",
                                         "hvac_10_fan_crop"};
}

void TestMyVokenMenus::staticImageLists()
{
    QFETCH(QStringList, list);
    QFETCH(QStringList, expected);
    QCOMPARE(list, expected);
}

// The moc output is included right after this because the Q_OBJECT class is declared in a source
// file and not in a header.
AMBERVAULT_TEST_APPLESS(TestMyVokenMenus)
#include "tst_myvokenmenus.moc"
