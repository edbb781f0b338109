/*
 * Checks how touch-screen images get their place in a category: the rows sortXolm0xImage leaves,
 * the lines it logs and what the select methods read back. A new database is filled before every
 * test with three device images, which get the keys 1, 2 and 3 in the order of insertion, and the
 * tests name images by those keys. Rows are turned into short texts such as "2:9:1", so one
 * comparison covers category, position and key.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbimagesmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QSqlQuery>
#include <QtTest>

#include <memory>

class TstObxDbImagesOrder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sortImage_data();
    void sortImage();
    void samePositionForTwoImages();
    void emptyCategory();
    void imageWithoutPositions();
    void touchScreenImages();

private:
    // Takes the query by value because next() changes it: a temporary or a const query, as in
    // emptyCategory, can then be passed.
    static QString rowsOf(QSqlQuery query);
    std::unique_ptr<ImagesDbFixture> m_db;
    // Made once with the test object, before the first init, so it outlives the databases that
    // come and go with m_db.
    ObxDbImagesManager m_manager;
};

void TstObxDbImagesOrder::init()
{
    // Each case expects its own lines, whatever ran just before it.
    MyLogRepeats::forgetBudgetsForTest();
    m_db = std::make_unique<ImagesDbFixture>();
    m_db->connectWithDefaultRows();
    for (const char* name : {"0161.png", "0012.png", "0005.png"}) {
        // The order of the names fixes the keys the tests use: 0161.png gets 1, 0012.png gets 2
        // and 0005.png gets 3.
        const quint32 key = m_manager.insertImage(m_db->writeImage(QString("Img/xolm0x/") + name), name);
        m_manager.insertDeviceForThisImage(key, DEVICE_XOLM0X);
    }
    // This image is linked to no device here, so touchScreenImages can show that it is left out.
    m_manager.insertImage(m_db->writeImage("Img/voken/B1/on.png"), "on");
}

void TstObxDbImagesOrder::cleanup()
{
    m_db.reset();
}

// "category:position:key" per row, in the query's order.
QString TstObxDbImagesOrder::rowsOf(QSqlQuery query)
{
    QStringList rows;
    while (query.next())
        rows << QStringLiteral("%1:%2:%3").arg(query.value(0).toString(), query.value(1).toString(),
                                               query.value(2).toString());
    return rows.join(' ');
}

void TstObxDbImagesOrder::sortImage_data()
{
    QTest::addColumn<int>("before");   // position the image holds first, -1 for none
    QTest::addColumn<quint32>("position");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("rows");
    QTest::newRow("keep") << 9 << 9u << QStringList() << "2:9:1";
    // Image 1 is first put at 9, then asked for at 11: the row is changed, not doubled, so a
    // single "2:11:1" remains.
    QTest::newRow("move") << 9 << 11u
                          << QStringList({"Image index 1 is in the category 2  but at position 9 while it should be "
                                          "at position 11",
                                          "Image index 1 is in the category 2 is now at position 11"})
                          << "2:11:1";
    QTest::newRow("insert") << -1 << 9u
                            << QStringList({"Can't find position for the image index 1 with the category 2 in the "
                                            "xolm0xSorter",
                                            "Image index 1 with the category 2 added at position 9 in the "
                                            "xolm0xSorter"})
                            << "2:9:1";
    // 4294967295 is the largest quint32. It must come back unsigned, not as -1.
    QTest::newRow("insert after every listed image")
        << -1 << 4294967295u
        << QStringList({"Can't find position for the image index 1 with the category 2 in the xolm0xSorter",
                        "Image index 1 with the category 2 added at position 4294967295 in the xolm0xSorter"})
        << "2:4294967295:1";
}

void TstObxDbImagesOrder::sortImage()
{
    QFETCH(int, before);
    QFETCH(quint32, position);
    QFETCH(QStringList, log);
    QFETCH(QString, rows);
    QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
    // The first placement runs before the log lines are collected, so its own "added" lines do not
    // count against the expected ones.
    if (before >= 0)
        QVERIFY(ObxDbImagesManager::sortXolm0xImage(query, CATEGORY_OUTPUTS, quint32(before), 1));

    TestLog::Lines lines;
    QVERIFY(ObxDbImagesManager::sortXolm0xImage(query, CATEGORY_OUTPUTS, position, 1));
    QCOMPARE(lines.lines(), log);
    QCOMPARE(rowsOf(m_manager.selectXolm0xImagesInSorter(CATEGORY_OUTPUTS)), rows);
    // Placing the image in one category must leave the other without rows.
    QCOMPARE(rowsOf(m_manager.selectXolm0xImagesInSorter(CATEGORY_AUDIO)), QString());
}

void TstObxDbImagesOrder::samePositionForTwoImages()
{
    // Image 3 goes in last but at position 0, so it must be read first. Images 2 and 1 share
    // position 3, which the table has to allow.
    m_manager.sortXolm0xImage(CATEGORY_AUDIO, 3, 2);
    m_manager.sortXolm0xImage(CATEGORY_AUDIO, 3, 1);
    m_manager.sortXolm0xImage(CATEGORY_AUDIO, 0, 3);
    m_manager.sortXolm0xImage(CATEGORY_OUTPUTS, 1, 1);
    const QString rows = rowsOf(m_manager.selectXolm0xImagesInSorter(CATEGORY_AUDIO));
    // Rows come by rising position, but the order of two images at the same position is not fixed,
    // so both are accepted.
    QVERIFY2(rows == "6:0:3 6:3:2 6:3:1" || rows == "6:0:3 6:3:1 6:3:2", qPrintable(rows));

    // A link to an image that does not exist fails.
    QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
    // Both warnings must be announced before the call, or the test fails: the search finds no row,
    // then the insertion is refused by the foreign key.
    QTest::ignoreMessage(QtWarningMsg, "Can't find position for the image index 99 with the category 6 in the xolm0xSorter");
    QTest::ignoreMessage(QtWarningMsg, "Can't add the image index 99 with the category 6 at position 0  for the "
                                       "XOLM0X:  FOREIGN KEY constraint failed Unable to fetch row");
    QVERIFY(!ObxDbImagesManager::sortXolm0xImage(query, CATEGORY_AUDIO, 0, 99));
}

void TstObxDbImagesOrder::emptyCategory()
{
    TestLog::Lines lines;
    const QSqlQuery query = m_manager.selectXolm0xImagesInSorter(CATEGORY_TEMPERATURE);
    // An active query without rows tells an empty category from a statement that failed.
    QVERIFY(query.isActive());
    QCOMPARE(rowsOf(query), QString());
    QCOMPARE(lines.lines(), QStringList());
}

void TstObxDbImagesOrder::imageWithoutPositions()
{
    QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
    // True means that the statement ran, not that a row was found: image 2 has no position yet.
    QVERIFY(ObxDbImagesManager::isXolm0xImagesInSorter(query, 2));
    QVERIFY(!query.next());

    m_manager.sortXolm0xImage(CATEGORY_OUTPUTS, 8, 2);
    m_manager.sortXolm0xImage(CATEGORY_AUDIO, 12, 2);
    TestLog::Lines lines;
    QVERIFY(ObxDbImagesManager::isXolm0xImagesInSorter(query, 2));
    // The count is logged as -1 although two rows follow, as Qt's SQLite driver reports no result
    // size; rows have to be counted with next().
    QCOMPARE(lines.lines().value(1), QString("Record found: -1"));
    QStringList found;
    while (query.next())
        found << query.value("category").toString() + ":" + query.value("position").toString();
    // Sorting frees the comparison from the order in which the rows come.
    found.sort();
    QCOMPARE(found, QStringList({"2:8", "6:12"}));
}

void TstObxDbImagesOrder::touchScreenImages()
{
    QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
    ObxDbImagesManager::selectXolm0xImages(query);
    QStringList names;
    while (query.next())
        names << query.value("imageId").toString() + ":" + query.value("imageName").toString();
    names.sort();
    QCOMPARE(names, QStringList({"1:0161.png", "2:0012.png", "3:0005.png"}));
}

AMBERVAULT_TEST_WIDGETS(TstObxDbImagesOrder)
#include "tst_obxdbimagesorder.moc"
