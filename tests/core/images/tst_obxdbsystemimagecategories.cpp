/*
 * Checks, row by row, how ObxDbSystemImageCategories sorts a system image by its file name or
 * path: its category, its position there and its button filters, besides the category behind a
 * label. Every test takes its cases from the _data method of the same name and asks a newly made
 * object. No database is opened, so the test runs without a GUI.
 */
#include "core/images/obxdbsystemimagecategories.h"
#include "support/testmain.h"

#include <QtTest>

class TstObxDbSystemImageCategories : public QObject
{
    Q_OBJECT

private slots:
    void categoryOfImage_data();
    void categoryOfImage();
    void positionInCategory_data();
    void positionInCategory();
    void categoryNames_data();
    void categoryNames();
    void vokenFilters_data();
    void vokenFilters();
};

void TstObxDbSystemImageCategories::categoryOfImage_data()
{
    // The category numbers are those of categoryNames_data below: 2 is Outputs and 6 is Audio.
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("category");
    // 0161.png stands in Outputs at position 9 and in Audio at 11; asked without a category, the
    // answer is 6.
    QTest::newRow("listed twice, the last group wins") << "0161.png" << 6;
    QTest::newRow("0012 also in audio") << "0012.png" << 6;
    QTest::newRow("first output") << "0000.png" << 2;
    QTest::newRow("input") << "0135.png" << 3;
    QTest::newRow("floor") << "0132.png" << 4;
    QTest::newRow("temperature") << "0222.png" << 5;
    QTest::newRow("default image") << "0005.png" << 7;
    // Category 7 is also the answer for unknown names, so it does not prove that an image is
    // listed. The position does: 32 for 0005.png, -1 for 0999.png.
    QTest::newRow("unlisted") << "0999.png" << 7;
    QTest::newRow("LCD push-button image") << "0_voken_default_on.bmp" << 7;
}

void TstObxDbSystemImageCategories::categoryOfImage()
{
    QFETCH(QString, image);
    QFETCH(int, category);
    // Compared as numbers, so a failure prints both values and the data column can be a plain int.
    QCOMPARE(int(ObxDbSystemImageCategories().getCategoryForThisImage(image)), category);
}

void TstObxDbSystemImageCategories::positionInCategory_data()
{
    QTest::addColumn<QString>("image");
    // The asked category is an input; position and category are the two halves of the pair that
    // comes back.
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("category");
    QTest::newRow("0161 in outputs") << "0161.png" << 2 << 9 << 2;
    QTest::newRow("0161 in audio") << "0161.png" << 6 << 11 << 6;
    QTest::newRow("0012 in outputs") << "0012.png" << 2 << 8 << 2;
    QTest::newRow("0005 in various") << "0005.png" << 7 << 32 << 7;
    // A listed image that is missing from the asked category gives -1 together with the category
    // asked for.
    QTest::newRow("0005 not in outputs") << "0005.png" << 2 << -1 << 2;
    QTest::newRow("first floor") << "0074.png" << 4 << 0 << 4;
    // An unlisted image gives -1 as well, but its category turns into 7 whatever was asked. The
    // second half of the pair thus tells the two misses apart.
    QTest::newRow("unlisted asked for outputs") << "0999.png" << 2 << -1 << 7;
    QTest::newRow("unlisted asked for various") << "0999.png" << 7 << -1 << 7;
    // Names are compared by case, so this counts as unlisted.
    QTest::newRow("case counts") << "0161.PNG" << 2 << -1 << 7;
}

void TstObxDbSystemImageCategories::positionInCategory()
{
    QFETCH(QString, image);
    QFETCH(int, asked);
    QFETCH(int, position);
    QFETCH(int, category);
    const auto result = ObxDbSystemImageCategories().getIndexPositionInCategory(image, ImageCategoriesPK(asked));
    QCOMPARE(result.first, position);
    QCOMPARE(int(result.second), category);
}

void TstObxDbSystemImageCategories::categoryNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("category");
    QTest::newRow("Outputs") << "Outputs" << 2;
    QTest::newRow("Inputs") << "Inputs" << 3;
    QTest::newRow("Room/Floor") << "Room/Floor" << 4;
    QTest::newRow("Temperature") << "Temperature" << 5;
    QTest::newRow("Audio") << "Audio" << 6;
    QTest::newRow("Various") << "Various" << 7;
    QTest::newRow("System") << "System" << 1;
    QTest::newRow("UserImages") << "UserImages" << 8;
    // 0 means that no category goes by this name. The names are matched exactly.
    QTest::newRow("lower case") << "outputs" << 0;
    // The database calls category 4 "Floors/Rooms" while the label is "Room/Floor"; the two must
    // not be mixed up.
    QTest::newRow("database name") << "Floors/Rooms" << 0;
}

void TstObxDbSystemImageCategories::categoryNames()
{
    QFETCH(QString, name);
    QFETCH(int, category);
    const ObxDbSystemImageCategories categories;
    // An unknown name also writes a debug line, which has to be announced before the call. For
    // known names none is announced.
    if (category == 0)
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable("Can't add image category. Enum value not handled for param " + name));
    QCOMPARE(int(categories.convertCategoryType(name)), category);
}

void TstObxDbSystemImageCategories::vokenFilters_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<int>>("filters");
    const QString voken = "/opt/ambervault/Img/voken";
    QTest::newRow("B1") << voken + "/B1/x.bmp" << QList<int>({4});
    // One folder can stand for two button sizes, so an image may get more than one filter.
    QTest::newRow("B2-B4") << voken + "/B2-B4/x.bmp" << QList<int>({5, 6});
    QTest::newRow("Screen") << voken + "/Screen/x.bmp" << QList<int>({8});
    QTest::newRow("B6") << voken + "/B6/x.bmp" << QList<int>({7});
    // The path holds both folder names, but the rules stop at the first match: B2 gives 5, and 7
    // is not added.
    QTest::newRow("B2 before B6") << voken + "/B2/sub/B6/x.bmp" << QList<int>({5});
    QTest::newRow("default on") << voken + "/0_voken_default_on.bmp" << QList<int>({4, 5, 6, 7});
    QTest::newRow("default off") << voken + "/0_voken_default_off.bmp" << QList<int>({4, 5, 6, 7});
    // A path that fits no rule gives an empty list, not a default filter.
    QTest::newRow("no rule") << voken + "/x.bmp" << QList<int>();
    QTest::newRow("case counts") << voken + "/b1/x.bmp" << QList<int>();
}

void TstObxDbSystemImageCategories::vokenFilters()
{
    QFETCH(QString, path);
    QFETCH(QList<int>, filters);
    QList<int> result;
    for (ImageFiltersPK filter : ObxDbSystemImageCategories().getVokenFilters(path))
        result << int(filter);
    // Lists are compared element by element, so the order of the filters counts too.
    QCOMPARE(result, filters);
}

AMBERVAULT_TEST_GUILESS(TstObxDbSystemImageCategories)
#include "tst_obxdbsystemimagecategories.moc"
