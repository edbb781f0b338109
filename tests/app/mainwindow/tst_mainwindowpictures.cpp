#include "app/mainwindow/mainwindow.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qvoken01module.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/project/myobxconversioninfo.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>

#include <memory>

namespace {

template <typename Module>
Module* firstModuleMainWindowPicturesTest(const MyObxManager& project)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (auto* found = dynamic_cast<Module*>(module))
            return found;
    }
    return nullptr;
}

QVokenOutIo* outputMainWindowPicturesTest(MyBaseVokenModule* module, int n)
{
    return dynamic_cast<QVokenOutIo*>(module->getOutIo(n));
}

MyZvEnum::pictureListData namedMainWindowPicturesTest(const QString& name, quint32 position)
{
    MyZvEnum::pictureListData picture;
    picture.pictureName = name;
    picture.fatOffset = position;
    return picture;
}

} // namespace

// The window's picture steps: after a project became current and before it
// is written.
class TestMainWindowPictures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void themeNamesAfterOpening_data();
    void themeNamesAfterOpening();
    void picturesResolvedOnOpeningAndListedOnSaving();
    void emptyDatabaseKeepsThePictures();
    void picturesTheDatabaseLacksAreKeptOnSaving();
    void unknownRoomPicturesAreReported_data();
    void unknownRoomPicturesAreReported();
    void damagedDatabaseKeepsPictureNumbersOnSave_data();
    void damagedDatabaseKeepsPictureNumbersOnSave();

private:
    // A project with one LCD push-button showing "red.png" and "blue.png" on
    // its first output, written under the root.
    QString writeLcdProject(const QString& name);
    // That project written and opened in the window; its LCD module.
    QVoken01Module* openLcdProject(MainWindow& window, const QString& name);
    quint32 addPicture(const QString& name, QRgb colour);

    std::unique_ptr<ImagesDbFixture> m_db;
};

void TestMainWindowPictures::init()
{
    m_db = std::make_unique<ImagesDbFixture>();
}

void TestMainWindowPictures::cleanup()
{
    m_db.reset();
}

quint32 TestMainWindowPictures::addPicture(const QString& name, QRgb colour)
{
    const QString path = m_db->root() + "/pictures/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path, "PNG");
    return ObxDbImagesManager().insertImage(path, name);
}

QString TestMainWindowPictures::writeLcdProject(const QString& name)
{
    MyObxManager project;
    auto* module = dynamic_cast<MyBaseVokenModule*>(
        project.CreateModuleItem(QBaseModuleDefs::XVOKEN01, 0x71, QVersionNumber(1, 0)));
    for (int n = 1; n < MyBaseVokenModule::KeyCount; ++n)
        outputMainWindowPicturesTest(module, n)->setTypeOutput(QVokenOutIo::FunctionNone);
    QVokenOutIo* output = outputMainWindowPicturesTest(module, 0);
    output->setTypeOutput(QVokenOutIo::FunctionButton);
    output->setPictureDataList({namedMainWindowPicturesTest("red.png", 1), namedMainWindowPicturesTest("blue.png", 2)});
    module->setPictureImageList(output->getPictureDataList());
    const QString file = m_db->root() + "/" + name;
    return MyObxFileWriter(project).saveObxToDisk(file, true, true, true) ? file : QString();
}

QVoken01Module* TestMainWindowPictures::openLcdProject(MainWindow& window, const QString& name)
{
    const QString file = writeLcdProject(name);
    if (file.isEmpty() || !window.openObxFile(file))
        return nullptr;
    return firstModuleMainWindowPicturesTest<QVoken01Module>(*window.getObxManager());
}

void TestMainWindowPictures::themeNamesAfterOpening_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("border");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Homegrown reopens as Homegrown") << "Homegrown" << "#837A5B" << "#4C0E28" << "Homegrown";
    QTest::newRow("the colours name the theme") << "Homegrown" << "#FFFFFF" << "#000000" << "Pure White";
}

void TestMainWindowPictures::themeNamesAfterOpening()
{
    QFETCH(QString, stored);
    QFETCH(QString, background);
    QFETCH(QString, border);
    QFETCH(QString, expected);
    MyObxManager project;
    auto* module = dynamic_cast<QJalen02Module*>(
        project.CreateModuleItem(QBaseModuleDefs::XJALEN02, 0x72, QVersionNumber(1, 0)));
    QVERIFY(module);
    module->setThemeName(stored);
    module->getParamRef().setBackColor(QColor(background));
    module->getParamRef().setBorderColor(QColor(border));
    const QString file = m_db->root() + "/theme.obx";
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(file, true, true, true));

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QVERIFY(window.openObxFile(file));
    QJalen02Module* opened = firstModuleMainWindowPicturesTest<QJalen02Module>(*window.getObxManager());
    QVERIFY(opened);
    QCOMPARE(opened->getThemeName(), expected);
}

void TestMainWindowPictures::picturesResolvedOnOpeningAndListedOnSaving()
{
    m_db->connectWithDefaultRows();
    const quint32 red = addPicture("red.png", qRgb(255, 0, 0));
    const quint32 blue = addPicture("blue.png", qRgb(0, 0, 255));
    QVERIFY(red && blue);
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QVoken01Module* module = openLcdProject(window, "lcd.obx");
    QVERIFY(module);
    QVokenOutIo* output = outputMainWindowPicturesTest(module, 0);
    QCOMPARE(output->getImageOnDbId(), red);
    QCOMPARE(output->getImageOffDbId(), blue);

    // Before writing, the lists are built again from the ids.
    output->setImageOffDbId(red);
    module->setPictureImageList({});
    QVERIFY(window.prepareObxBeforeCreate());
    QCOMPARE(module->getPictureImageList().size(), 1);
    QCOMPARE(module->getPictureImageList().first().pictureName, QStringLiteral("red.png"));
    QCOMPARE(output->getPictureDataList().size(), 2);
    QCOMPARE(output->getPictureDataList().last().pictureId, red);
}

void TestMainWindowPictures::emptyDatabaseKeepsThePictures()
{
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QVoken01Module* module = openLcdProject(window, "kept.obx");
    QVERIFY(module);
    const QList<MyZvEnum::pictureListData> before = module->getPictureImageList();
    QCOMPARE(before.size(), 2);
    QTest::ignoreMessage(QtWarningMsg, "The images database holds no image: the pictures are saved as they are");
    QVERIFY(window.prepareObxBeforeCreate());
    QCOMPARE(module->getPictureImageList(), before);
    QCOMPARE(outputMainWindowPicturesTest(module, 0)->getPictureDataList().size(), 2);
}

// A button whose picture this computer's images database does not hold keeps
// its list when the project is saved; the others are built again.
void TestMainWindowPictures::picturesTheDatabaseLacksAreKeptOnSaving()
{
    m_db->connectWithDefaultRows();
    QVERIFY(addPicture("red.png", qRgb(255, 0, 0)));
    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QVoken01Module* module = openLcdProject(window, "lacking.obx");
    QVERIFY(module);
    QVokenOutIo* output = outputMainWindowPicturesTest(module, 0);
    const QList<MyZvEnum::pictureListData> stored = output->getPictureDataList();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(output->getImageOffDbId(), QVokenOutIo::NoImageDbId);

    QVERIFY(window.prepareObxBeforeCreate());
    QCOMPARE(output->getPictureDataList(), stored);
    QStringList names;
    for (const MyZvEnum::pictureListData& picture : module->getPictureImageList())
        names << picture.pictureName;
    QVERIFY(names.contains(QStringLiteral("blue.png")));
    QVERIFY(names.contains(QStringLiteral("red.png")));
}

void TestMainWindowPictures::unknownRoomPicturesAreReported_data()
{
    QTest::addColumn<bool>("withImages");
    QTest::newRow("database with images") << true;
    QTest::newRow("empty database") << false;
}

// Opening lists each floor and room whose picture number the images database
// does not know, with the number saving writes in its place; with an empty
// database nothing is written back, and nothing is listed.
void TestMainWindowPictures::unknownRoomPicturesAreReported()
{
    QFETCH(bool, withImages);
    m_db->connectWithDefaultRows();
    if (withImages)
        QVERIFY(addPicture("0005.png", qRgb(0, 255, 0)));
    MyObxManager project;
    project.setHouseLayoutName(QStringLiteral("Villa"));
    MyHouseLayout& house = project.getHouseLayoutRef();
    MyRoomObject* floor = house.addnewFloor(QStringLiteral("Ground"));
    floor->setIdPicture(5);
    house.addnewRoom(QStringLiteral("Kitchen"), floor->getRoomId())->setIdPicture(77);
    house.addnewRoom(QStringLiteral("Hall"), floor->getRoomId())->setIdPicture(5);
    MyRoomObject* attic = house.addnewFloor(QStringLiteral("Attic"));
    attic->setIdPicture(1234);
    const QString file = m_db->root() + "/rooms.obx";
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(file, true, true, true));

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QVERIFY(window.openObxFile(file));
    QStringList listed;
    for (const myObxConversionInfo::ErrorItem& entry : window.getObxManager()->getConversionInfoConst().getErrors()) {
        if (entry.description.startsWith(QLatin1String("The picture number")))
            listed << entry.description;
    }
    // In the house layout's order: its floors, then its rooms.
    const QStringList expected{
        "The picture number 1234 of the floor \"Attic\" is not in the images database: it becomes 5, the default "
        "picture, when the project is saved.",
        "The picture number 77 of the room \"Kitchen\" is not in the images database: it becomes 5, the default "
        "picture, when the project is saved."};
    QCOMPARE(listed, withImages ? expected : QStringList());
    // The warnings box shows them.
    bool shown = false;
    for (const MyUserQuestion::Question& question : answers.asked)
        shown = shown || question.detailedText.contains(QLatin1String("The picture number 77"));
    QCOMPARE(shown, withImages);

    // What the entries say is what saving does.
    if (!withImages)
        QTest::ignoreMessage(QtWarningMsg, "The images database holds no image: the pictures are saved as they are");
    QVERIFY(window.prepareObxBeforeCreate());
    QList<int> numbers;
    for (const MyRoomObject* room : window.getObxManager()->getHouseLayoutRef().getAllRoomFloorList())
        numbers << room->getIdPicture();
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, withImages ? (QList<int>{5, 5, 5, 5}) : (QList<int>{5, 5, 77, 1234}));
}

void TestMainWindowPictures::damagedDatabaseKeepsPictureNumbersOnSave_data()
{
    QTest::addColumn<QString>("damage");   // SQL run on the database; empty: the connection is closed
    QTest::addColumn<bool>("told");

    QTest::newRow("rows deleted by another program") << "DELETE FROM images WHERE imageName <> '0005.png'" << false;
    QTest::newRow("images table unreadable") << "ALTER TABLE images RENAME TO images_damaged" << true;
    QTest::newRow("database gone") << "" << true;
}

// While the project is open, another program empties or damages the images
// database: Save keeps every picture number the project holds, says once that
// the database cannot be read, and still saves.
void TestMainWindowPictures::damagedDatabaseKeepsPictureNumbersOnSave()
{
    QFETCH(QString, damage);
    QFETCH(bool, told);
    m_db->connectWithDefaultRows();
    for (const char* name : {"0005.png", "0123.png", "12345.png"})
        QVERIFY(addPicture(name, qRgb(0, 128, 0)));

    MyObxManager project;
    project.getParamGlobal().setCloudAllowed(1);
    project.createSystemClocks(true);
    project.setHouseLayoutName(QStringLiteral("Villa"));
    MyRoomObject* floor = project.getHouseLayoutRef().addnewFloor(QStringLiteral("Ground"));
    floor->setIdPicture(123);
    project.getHouseLayoutRef().addnewRoom(QStringLiteral("Kitchen"), floor->getRoomId())->setIdPicture(12345);
    const QString file = m_db->root() + "/damaged.obx";
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(file, true, true, true));

    TestUserQuestion answers;
    answers.install();
    MainWindow window;
    QVERIFY(window.openObxFile(file));
    const auto numbers = [&window]() {
        QList<int> found;
        for (const MyRoomObject* room : window.getObxManager()->getHouseLayoutRef().getAllRoomFloorList())
            found << room->getIdPicture();
        std::sort(found.begin(), found.end());
        return found;
    };
    QCOMPARE(numbers(), (QList<int>{123, 12345}));
    for (MyRoomObject* room : window.getObxManager()->getHouseLayoutRef().getAllRoomFloorList())
        QVERIFY(room->getImageDbIdx() != 0);

    if (damage.isEmpty()) {
        ObxDbConnector::getInstance()->close();
    } else {
        QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
        QVERIFY2(query.exec(damage), qPrintable(query.lastError().text()));
    }
    window.getObxManager()->setModified(true);
    answers.asked.clear();
    QVERIFY(window.save());

    QCOMPARE(numbers(), (QList<int>{123, 12345}));
    QVERIFY(!window.getObxManager()->isModified());
    int boxes = 0;
    for (const MyUserQuestion::Question& question : answers.asked)
        boxes += question.text.startsWith(QLatin1String("The images database cannot be read")) ? 1 : 0;
    if (told) {
        // A plain sentence; the database's own words only behind the details.
        QCOMPARE(answers.asked.last().text, QStringLiteral("The images database cannot be read. The project is saved "
                                                           "with the picture numbers it already holds."));
        QVERIFY(!answers.asked.last().detailedText.isEmpty());
    }
    QCOMPARE(boxes, told ? 1 : 0);
}

AMBERVAULT_TEST_WIDGETS(TestMainWindowPictures)
#include "tst_mainwindowpictures.moc"
