#include "core/io/qtorio.h"
#include "core/lcd/myvokenmenu.h"
#include "core/lcd/myvokenscreenlayout.h"
#include "support/testmain.h"

#include <QtTest>

namespace TstMyVokenScreenLayoutLocal {

// A menu whose frames the test adds itself.
class PlainMenu : public MyVokenMenu
{
public:
    explicit PlainMenu(int type)
        : MyVokenMenu(type)
    {
    }
};

QSharedPointer<MyVokenFrame> frame(int id, int type, QBaseIo* related, int function = 0)
{
    auto made = QSharedPointer<MyVokenFrame>::create();
    made->setId(id);
    made->setType(MyVokenFrame::FrameType(type));
    made->setRelatedIo(related);
    made->setFunctionType(MyVokenFrame::FunctionType(function));
    return made;
}

QSharedPointer<MyVokenMenu> menu(int type, const QList<QSharedPointer<MyVokenFrame>>& frames)
{
    auto made = QSharedPointer<PlainMenu>::create(type);
    for (const QSharedPointer<MyVokenFrame>& one : frames)
        made->addFrame(one);
    return made;
}

} // namespace TstMyVokenScreenLayoutLocal

// The menus' frame lists and indexes, and the layout that gathers every menu
// of a module.
class TestMyVokenScreenLayout : public QObject
{
    Q_OBJECT

private slots:
    void menuIndexesFrames();
    void menuEquality();
    void systemImages();
    void layoutIndexes();
    void currentMenu();
    void menuBehindFrame_data();
    void menuBehindFrame();
    void menuBehindFrameRefusals();
};

// A frame added twice is listed twice but indexed once under its I/O; a
// null frame is ignored.
void TestMyVokenScreenLayout::menuIndexesFrames()
{
    using namespace TstMyVokenScreenLayoutLocal;
    QTorIo io(nullptr, 1);
    const QSharedPointer<MyVokenFrame> background = frame(0, 8, nullptr);
    const QSharedPointer<MyVokenFrame> temperature = frame(1, 9, &io);
    PlainMenu built(2);
    built.addFrame(background);
    built.addFrame(temperature);
    built.addFrame(temperature);
    built.addFrame({});
    QCOMPARE(built.getFrameList(), (QList<int>{0, 1, 1}));
    QCOMPARE(built.getFramePairList().size(), 3);
    QCOMPARE(built.getFramePairList().at(2).second, temperature);
    QCOMPARE(built.getRelatedIoList(), QList<QBaseIo*>{&io});
}

// Menus compare by frame identity, not frame contents.
void TestMyVokenScreenLayout::menuEquality()
{
    using namespace TstMyVokenScreenLayoutLocal;
    QTorIo io(nullptr, 1);
    const QSharedPointer<MyVokenFrame> first = frame(0, 8, nullptr);
    const QSharedPointer<MyVokenFrame> second = frame(1, 9, &io);
    const QSharedPointer<MyVokenMenu> one = menu(2, {first, second});
    QVERIFY(*one == *menu(2, {first, second}));
    QVERIFY(*one != *menu(2, {frame(0, 8, nullptr), frame(1, 9, &io)}));
    QVERIFY(*one != *menu(3, {first, second}));
    QVERIFY(*one != *menu(2, {second, first}));
    QVERIFY(*one != *menu(2, {first}));
}

void TestMyVokenScreenLayout::systemImages()
{
    QList<MyZvEnum::pictureListData> pictures;
    MyVokenMenu::fillSystemImagesFileName(pictures);
    QCOMPARE(pictures.size(), 3);
    const QStringList names = {"01-zorvlogo", "02-zorvlogo_bw_light", "03-zorvlogo_tiny"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pictures.at(i).pictureName, names.at(i));
        QCOMPARE(pictures.at(i).pictureId, quint32(0));
        QCOMPARE(pictures.at(i).fatOffset, quint32(0));
        QVERIFY(pictures.at(i).systemFlag);
    }
}

// Two temperature menus count once; a menu for a type and I/O already held
// replaces it there while its frames stay indexed by id; the frame stored
// for an I/O is the one added last.
void TestMyVokenScreenLayout::layoutIndexes()
{
    using namespace TstMyVokenScreenLayoutLocal;
    QTorIo sensorA(nullptr, 1);
    QTorIo sensorB(nullptr, 2);
    const QSharedPointer<MyVokenFrame> aFrame = frame(0, 9, &sensorA);
    const QSharedPointer<MyVokenFrame> bFrame = frame(1, 9, &sensorB);
    const QSharedPointer<MyVokenFrame> replaced = frame(2, 9, &sensorA);
    const QSharedPointer<MyVokenFrame> tile = frame(4, 2, &sensorA, 2);
    const QSharedPointer<MyVokenMenu> first = menu(2, {aFrame});
    const QSharedPointer<MyVokenMenu> second = menu(2, {bFrame});
    const QSharedPointer<MyVokenMenu> replacement = menu(2, {replaced});
    const QSharedPointer<MyVokenMenu> main = menu(11, {frame(3, 1, nullptr), tile});

    MyVokenScreenLayout layout;
    QCOMPARE(layout.getLastFrameId(), 0);
    layout.addMenu(first, &sensorA, 0);
    layout.addMenu(second, &sensorB, 1);
    QCOMPARE(layout.getMenuCount(), 1);
    QCOMPARE(layout.getMenuListByType().value(MyVokenFrame::FunctionTemperature).size(), 2);
    layout.addMenu(replacement, &sensorA, 2);
    QCOMPARE(layout.getMenuListByType().value(MyVokenFrame::FunctionTemperature).value(&sensorA), replacement);
    QCOMPARE(layout.getFrame(0), aFrame);
    QCOMPARE(layout.getFrame(&sensorA), replaced);
    layout.addMenu(main, nullptr, 4);
    QCOMPARE(layout.getMenuCount(), 2);
    QCOMPARE(layout.getLastFrameId(), 4);
    QCOMPARE(layout.getFrame(&sensorA), tile);
    QCOMPARE(layout.getFrame(&sensorB), bFrame);
    QCOMPARE(layout.getFrame(9), QSharedPointer<MyVokenFrame>());
    QVERIFY(layout.hasMenuFor(&sensorB));
    QTorIo unshown(nullptr, 3);
    QVERIFY(!layout.hasMenuFor(&unshown));

    QTest::ignoreMessage(QtWarningMsg, "Unable to add a null menu");
    layout.addMenu({}, nullptr, 9);
    QCOMPARE(layout.getLastFrameId(), 4);
}

// The first menu added is shown; a null menu leaves the shown ids.
void TestMyVokenScreenLayout::currentMenu()
{
    using namespace TstMyVokenScreenLayoutLocal;
    QTorIo io(nullptr, 1);
    const QSharedPointer<MyVokenMenu> device = menu(2, {frame(0, 8, nullptr), frame(1, 9, &io)});
    const QSharedPointer<MyVokenMenu> main = menu(11, {frame(2, 1, nullptr)});
    MyVokenScreenLayout layout;
    QCOMPARE(layout.getCurrentMenuShown(), QSharedPointer<MyVokenMenu>());
    layout.addMenu(device, &io, 1);
    layout.addMenu(main, nullptr, 2);
    QCOMPARE(layout.getCurrentMenuShown(), device);
    QCOMPARE(layout.getCurrentFrameIdShownList(), (QList<int>{0, 1}));
    QCOMPARE(layout.setCurrentMenuShown(main), QList<int>{2});
    QVERIFY(layout.isFrameShown(2));
    QVERIFY(!layout.isFrameShown(0));
    QTest::ignoreMessage(QtWarningMsg, "Given menu is null");
    QCOMPARE(layout.setCurrentMenuShown({}), QList<int>{2});
    QCOMPARE(layout.getCurrentMenuShown(), main);
}

void TestMyVokenScreenLayout::menuBehindFrame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("function");
    QTest::addColumn<bool>("related");
    QTest::addColumn<QString>("expected");

    QTest::newRow("temperature leads back") << 9 << 2 << true << "main";
    QTest::newRow("amplifier background leads back") << 17 << 3 << true << "main";
    QTest::newRow("volume leads back") << 19 << 3 << true << "main";
    QTest::newRow("fan-coil temperature leads back") << 31 << 2 << true << "main";
    QTest::newRow("fan speed leads back") << 40 << 9 << true << "main";
    QTest::newRow("hvac temperature leads back") << 46 << 10 << true << "main";
    QTest::newRow("temperature tile opens its menu") << 3 << 2 << true << "device";
    QTest::newRow("tile of another sensor") << 3 << 2 << false << "none";
    QTest::newRow("tile of an absent menu type") << 4 << 9 << true << "none";
    QTest::newRow("plain button tile") << 2 << 1 << true << "none";
    QTest::newRow("set point") << 14 << 2 << true << "none";
}

void TestMyVokenScreenLayout::menuBehindFrame()
{
    using namespace TstMyVokenScreenLayoutLocal;
    QFETCH(int, type);
    QFETCH(int, function);
    QFETCH(bool, related);
    QFETCH(QString, expected);
    QTorIo sensor(nullptr, 1);
    QTorIo other(nullptr, 2);
    const QSharedPointer<MyVokenMenu> device = menu(2, {frame(0, 9, &sensor)});
    const QSharedPointer<MyVokenMenu> main = menu(11, {frame(1, 1, nullptr)});
    MyVokenScreenLayout layout;
    layout.addMenu(device, &sensor, 0);
    layout.addMenu(main, nullptr, 1);
    const QSharedPointer<MyVokenMenu> found = layout.getMenuBehindFrame(frame(5, type, related ? &sensor : &other,
                                                                              function));
    const QSharedPointer<MyVokenMenu> wanted = expected == QLatin1String("main")     ? main
                                               : expected == QLatin1String("device") ? device
                                                                                     : QSharedPointer<MyVokenMenu>();
    QCOMPARE(found, wanted);
}

void TestMyVokenScreenLayout::menuBehindFrameRefusals()
{
    using namespace TstMyVokenScreenLayoutLocal;
    QTorIo sensor(nullptr, 1);
    MyVokenScreenLayout layout;
    QTest::ignoreMessage(QtWarningMsg, "Given frame is null");
    QVERIFY(!layout.getMenuBehindFrame({}));
    QTest::ignoreMessage(QtWarningMsg, "functionMenuList is empty");
    QVERIFY(!layout.getMenuBehindFrame(frame(0, 9, &sensor)));

    // A device menu alone: nothing to go back to.
    layout.addMenu(menu(2, {frame(0, 9, &sensor)}), &sensor, 0);
    QTest::ignoreMessage(QtInfoMsg, "Main menu not in functionMenuList ! One special menu only.");
    QVERIFY(!layout.getMenuBehindFrame(frame(0, 9, &sensor)));
}

AMBERVAULT_TEST_APPLESS(TestMyVokenScreenLayout)
#include "tst_myvokenscreenlayout.moc"
