/*
 * Checks the translation between the picture numbers a project stores and the keys of the images
 * database, in both directions, for I/Os, variables, memos, clocks, rooms and touch screen pages.
 * One database is filled before the first case and shared by all, with a table from file name to
 * key that lets the data rows name images instead of keys. Each conversion case builds a fresh
 * project, adds an object of the kind its row names, sets numbers and keys through a set of
 * closures, converts, and reads the result back through the same closures.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/mydbutils.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/io/qbaseio.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QSqlQuery>
#include <QVersionNumber>
#include <QtTest>

#include <functional>
#include <memory>

namespace TstMyDbUtilsDetail {

// The pictures of one object of the kind a row names, by slot.
struct Pictures {
    // Number of slots the closures accept: 4 for indexed objects, 1 for a room or page. Loops over
    // slots must stop here.
    int slotCount = 0;
    std::function<int(int)> number;
    std::function<void(int, int)> setNumber;
    std::function<int(int)> key;
    std::function<void(int, int)> setKey;
};

// Wraps an object whose pictures are reached by slot. The closures hold the raw pointer, so the
// object must outlive them. Numbers are cut to 16 bits on the way in, so a row for these kinds
// must stay within 0 to 65535; -1 would arrive as 65535.
template <typename Object>
Pictures indexed(Object* object, int slotCount)
{
    return Pictures {slotCount, [object](int slot) { return int(object->getImage(slot)); },
                     [object](int slot, int number) { object->setImage(quint16(number), slot); },
                     [object](int slot) { return object->getImageDbIdx(slot); },
                     [object](int slot, int key) { object->setImageDbIdx(key, slot); }};
}

Pictures room(MyRoomObject* entry)
{
    // The slot argument is ignored because there is one picture. The number is passed on without a
    // cast, which lets a row give a room the number -1.
    return Pictures {1, [entry](int) { return entry->getIdPicture(); },
                     [entry](int, int number) { entry->setIdPicture(number); },
                     [entry](int) { return entry->getImageDbIdx(); },
                     [entry](int, int key) { entry->setImageDbIdx(key); }};
}

// Every I/O of the module but the first is left out of the conversion (a key
// in its first slot), so a row sees only its own object's lines.
void keyOtherIos(QBaseModule* module)
{
    // Starts at 1 because I/O 0 is the one under test. A key in slot 0 is enough to exclude an I/O
    // from the conversion, as the first row of numbersToKeys_data shows.
    for (int i = 1; i < module->getNumberOfIo(); ++i) {
        if (QBaseIo* io = module->getIo(i))
            io->setImageDbIdx(1, 0);
    }
}

// Adds one object of the kind to the project.
Pictures addObject(const QString& kind, MyObxManager& project)
{
    if (kind == "io") {
        // The module goes to the project before its I/O is wrapped; nothing in this file deletes
        // it, and the same holds for the objects created below.
        auto* module = new QMireModule(0x06000001, QVersionNumber(3));
        project.addModule(module);
        keyOtherIos(module);
        return indexed(module->getIo(0), 4);
    }
    if (kind == "variable") {
        auto* variable = new QVarObj(1);
        project.getVariableList().append(variable);
        return indexed(variable, 4);
    }
    if (kind == "memo") {
        auto* memo = new QMemoObj(QMemoObj::MemoMixed);
        project.getMemoList().append(memo);
        return indexed(memo, 4);
    }
    if (kind == "clock") {
        auto* clock = new QHorlObj(MyZvEnum::ClockType(0));
        project.getClockList().append(clock);
        return indexed(clock, 4);
    }
    if (kind == "room")
        return room(project.getHouseLayoutRef().addnewFloor("Ground"));
    // Reached by "screen", but also by any kind not matched above, so a misspelt kind in a row
    // would quietly test a page.
    auto* screen = new QXolm02Module(QBaseModuleDefs::XOLM02, 0x32000001, QVersionNumber(1), QVersionNumber(1));
    project.addModule(screen);
    keyOtherIos(screen);
    // Here the page is under test, not an I/O, so the first I/O is keyed as well; keyOtherIos
    // leaves it out.
    if (QBaseIo* io = screen->getIo(0))
        io->setImageDbIdx(1, 0);
    return room(screen->getScreenLayout().addnewFloor("Page"));
}

} // namespace TstMyDbUtilsDetail

using namespace TstMyDbUtilsDetail;

class TstMyDbUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void numbersToKeys_data();
    void numbersToKeys();
    void keysToNumbers_data();
    void keysToNumbers();
    void fileNamesAndNumbers_data();
    void fileNamesAndNumbers();
    void nullProjectDoesNothing();
    void unreadableDatabaseKeepsEveryNumber();

private:
    // "7" is the key 7, "0005.png" the key of that image.
    int keyOf(const QString& token) const;
    std::unique_ptr<ImagesDbFixture> m_db;
    // File name to database key, filled once in initTestCase and only read afterwards.
    QHash<QString, int> m_keys;
};

void TstMyDbUtils::initTestCase()
{
    m_db = std::make_unique<ImagesDbFixture>();
    m_db->connectWithDefaultRows();
    ObxDbImagesManager images;
    for (const char* name : {"0005.png", "0123.png", "12345.png", "bulb_on.png"})
        m_keys.insert(name, int(images.insertImage(m_db->writeImage(QString("img/") + name), name)));
    // A key of 0 means "no key" in the rows, so an image that failed to insert would silently
    // change what they test.
    QVERIFY(!m_keys.values().contains(0));
}

void TstMyDbUtils::cleanupTestCase()
{
    m_db.reset();
}

// Each case expects its own lines, whatever ran just before it.
void TstMyDbUtils::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

int TstMyDbUtils::keyOf(const QString& token) const
{
    // A known file name wins, anything else is read as a decimal number. Text that is neither
    // becomes 0, so a misspelt file name in a row acts as "no key".
    return m_keys.contains(token) ? m_keys.value(token) : token.toInt();
}

// The keys and expected columns hold tokens for keyOf, one per slot. An expected token equal to
// the one in keys means the conversion must leave that slot alone.
void TstMyDbUtils::numbersToKeys_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("notFound");   // the debug lines, in order

    using L = QList<int>;
    using S = QStringList;
    // Key 9 in slot 0 stops the whole object: number 123 in slot 2 is not looked up and its key
    // stays 0.
    QTest::newRow("I/O keyed in slot 0 keeps all four")
        << "io" << L {5, 0, 123, 0} << S {"9", "0", "0", "0"} << S {"9", "0", "0", "0"} << S {};
    // Number 0 is looked up like any other. It gives 0000.png, which the database lacks, so slots
    // 1 to 3 each log a line and keep key 0.
    QTest::newRow("I/O 5/0/0/0: no 0000.png")
        << "io" << L {5, 0, 0, 0} << S {"0", "0", "0", "0"} << S {"0005.png", "0", "0", "0"}
        << S {"0000.png", "0000.png", "0000.png"};
    // Only slot 0 decides whether an I/O is converted. With 0 there, the keys 77 and 3 in slots 1
    // and 3 are overwritten.
    QTest::newRow("I/O slots 1 to 3 looked up whatever they hold")
        << "io" << L {123, 5, 12345, 5} << S {"0", "77", "0", "3"} << S {"0123.png", "0005.png", "12345.png", "0005.png"}
        << S {};
    // A variable is judged slot by slot: slot 0 gets a key, slot 1 keeps its 7, and slots 2 and 3
    // stay at 0 although they hold number 123.
    QTest::newRow("variable: keyless slots 0 and 1 only")
        << "variable" << L {5, 123, 123, 123} << S {"0", "7", "0", "0"} << S {"0005.png", "7", "0", "0"} << S {};
    QTest::newRow("memo: slots 0 and 1")
        << "memo" << L {123, 5, 123, 123} << S {"0", "0", "0", "0"} << S {"0123.png", "0005.png", "0", "0"} << S {};
    QTest::newRow("clock: slot 0 only") << "clock" << L {123, 5, 5, 5} << S {"0", "0", "0", "0"}
                                        << S {"0123.png", "0", "0", "0"} << S {};
    QTest::newRow("clock keyed keeps its key")
        << "clock" << L {123, 5, 5, 5} << S {"4", "0", "0", "0"} << S {"4", "0", "0", "0"} << S {};
    QTest::newRow("room looked up whatever its key") << "room" << L {123} << S {"4"} << S {"0123.png"} << S {};
    QTest::newRow("room already keyed") << "room" << L {5} << S {"0005.png"} << S {"0005.png"} << S {};
    // Number -1 padded to four characters gives 00-1.png. It is not found, and a failed lookup
    // leaves key 4 in place.
    QTest::newRow("room without picture keeps its key") << "room" << L {-1} << S {"4"} << S {"4"} << S {"00-1.png"};
    QTest::newRow("page of an older touch screen") << "screen" << L {12345} << S {"0"} << S {"12345.png"} << S {};
}

void TstMyDbUtils::numbersToKeys()
{
    QFETCH(QString, kind);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, notFound);

    // Declared before the closures, which point into objects handed to it.
    MyObxManager project;
    const Pictures pictures = addObject(kind, project);
    for (int slot = 0; slot < pictures.slotCount && slot < numbers.size(); ++slot) {
        pictures.setNumber(slot, numbers.at(slot));
        pictures.setKey(slot, keyOf(keys.at(slot)));
    }
    // Must be registered before the conversion runs. Each entry absorbs one message and the case
    // fails if one never comes, so three equal names demand three lines.
    for (const QString& name : notFound)
        QTest::ignoreMessage(QtDebugMsg, qPrintable("image not found " + name));
    ObxDbImagesManager images;
    myDbUtils(&project, images).convertZv2ImagetoDbImage();
    for (int slot = 0; slot < expected.size(); ++slot)
        QCOMPARE(pictures.key(slot), keyOf(expected.at(slot)));
}

// Every slot starts with number 77, so an expected 77 means "not written". A 5 is what a slot gets
// without a key, or with an image whose name carries no number.
void TstMyDbUtils::keysToNumbers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<QString>("lostPicture");   // the picture written back as 5 with a warning

    using L = QList<int>;
    using S = QStringList;
    QTest::newRow("I/O: numbered, none, five digits, user picture")
        << "io" << S {"0123.png", "0", "12345.png", "bulb_on.png"} << L {123, 5, 12345, 5} << "bulb_on.png";
    // Key 999 matches no image, so slot 1 keeps 77 instead of falling back to 5. Slots 2 and 3
    // have a valid key but are not converted for a variable.
    QTest::newRow("variable: slots 0 and 1, a deleted image keeps its number")
        << "variable" << S {"0005.png", "999", "0123.png", "0123.png"} << L {5, 77, 77, 77} << "";
    QTest::newRow("memo: slots 0 and 1") << "memo" << S {"0123.png", "bulb_on.png", "0123.png", "0123.png"}
                                         << L {123, 5, 77, 77} << "bulb_on.png";
    QTest::newRow("clock: slot 0 only") << "clock" << S {"12345.png", "0123.png", "0", "0"} << L {12345, 77, 77, 77}
                                        << "";
    QTest::newRow("room") << "room" << S {"0123.png"} << L {123} << "";
    QTest::newRow("room without key") << "room" << S {"0"} << L {5} << "";
    QTest::newRow("page with a user picture") << "screen" << S {"bulb_on.png"} << L {5} << "bulb_on.png";
}

void TstMyDbUtils::keysToNumbers()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, expected);
    QFETCH(QString, lostPicture);

    MyObxManager project;
    const Pictures pictures = addObject(kind, project);
    for (int slot = 0; slot < pictures.slotCount; ++slot) {
        pictures.setNumber(slot, 77);
        // Slots beyond the end of the row's list get "0", that is, no key.
        pictures.setKey(slot, keyOf(keys.value(slot, "0")));
    }
    if (!lostPicture.isEmpty()) {
        // The debug line carries just the first four characters of the name, "bulb" for
        // bulb_on.png. The warning has the full name, escaped because its dot is a wildcard in a
        // pattern.
        QTest::ignoreMessage(QtDebugMsg, qPrintable("No image found " + lostPicture.left(4)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The picture " + QRegularExpression::escape(lostPicture)
                                                              + " of .+ has no image number the project file can keep"));
    }
    ObxDbImagesManager images;
    myDbUtils(&project, images).setImgNumInObx();
    for (int slot = 0; slot < expected.size(); ++slot)
        QCOMPARE(pictures.number(slot), expected.at(slot));
}

// A name has a number when at least four digits, and nothing else, stand before the extension and
// the value fits 16 bits: 65535 is the largest, so 65536.png gives -1.
void TstMyDbUtils::fileNamesAndNumbers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");   // -1: no number

    QTest::newRow("four digits") << "0123.png" << 123;
    QTest::newRow("five digits stay whole") << "12345.png" << 12345;
    QTest::newRow("other extension") << "0042.bmp" << 42;
    QTest::newRow("fewer than four digits") << "012.png" << -1;
    QTest::newRow("letters") << "bulb_on.png" << -1;
    QTest::newRow("digits then letters") << "0123a.png" << -1;
    QTest::newRow("beyond an image number") << "65536.png" << -1;
}

void TstMyDbUtils::fileNamesAndNumbers()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(myDbUtils::imageNumber(name), number);
    // The way back always produces .png, so 42 becomes 0042.png and cannot return 0042.bmp; such
    // rows are checked in one direction only.
    if (number >= 0 && name.endsWith(".png"))
        QCOMPARE(myDbUtils::imageFileName(number), name);
}

void TstMyDbUtils::nullProjectDoesNothing()
{
    ObxDbImagesManager images;
    myDbUtils utils(nullptr, images);
    // Both directions must return without touching a project. The name for -1 is checked below
    // because numbersToKeys expects it in a log line.
    utils.convertZv2ImagetoDbImage();
    utils.setImgNumInObx();
    QCOMPARE(myDbUtils::imageFileName(-1), QString("00-1.png"));
}

// A database whose images cannot be read changes no number, not even those
// of slots without a key, and says why.
void TstMyDbUtils::unreadableDatabaseKeepsEveryNumber()
{
    MyObxManager project;
    QList<Pictures> objects;
    for (const char* kind : {"io", "variable", "memo", "clock", "room", "screen"})
        objects << addObject(kind, project);
    for (const Pictures& pictures : qAsConst(objects)) {
        for (int slot = 0; slot < pictures.slotCount; ++slot) {
            pictures.setNumber(slot, 77);
            // Slot 1 has no key and would normally be set to 5. It must stay at 77 too, since no
            // number may change once the database has failed.
            pictures.setKey(slot, slot == 1 ? 0 : keyOf("0123.png"));
        }
    }
    QSqlQuery damage(*ObxDbConnector::getInstance()->getDatabase());
    // Renaming the table makes selects on images fail while the connection stays open.
    QVERIFY(damage.exec("ALTER TABLE images RENAME TO images_damaged"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Can't select the image with the primary key"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The images database cannot be read, every picture "
                                                          "number is kept: .*images"));
    ObxDbImagesManager images;
    myDbUtils utils(&project, images);
    utils.setImgNumInObx();
    // Renamed back before the checks, because a failed check returns at once and would leave the
    // shared database without its images table.
    QVERIFY(damage.exec("ALTER TABLE images_damaged RENAME TO images"));

    QVERIFY(utils.databaseFailed());
    QVERIFY(!utils.databaseError().isEmpty());
    for (const Pictures& pictures : qAsConst(objects)) {
        for (int slot = 0; slot < pictures.slotCount; ++slot)
            QCOMPARE(pictures.number(slot), 77);
    }
    // Readable again: the numbers follow the keys.
    utils.setImgNumInObx();
    // The same object is used again, so this also checks that a successful run clears the earlier
    // failure.
    QVERIFY(!utils.databaseFailed());
    QCOMPARE(objects.first().number(0), 123);
}

AMBERVAULT_TEST_WIDGETS(TstMyDbUtils)
#include "tst_mydbutils.moc"
