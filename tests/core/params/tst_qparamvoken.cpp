/*
 * Checks two linked records: the backlight settings, which extend a base backlight record, and the
 * module record that embeds them. One helper fills a backlight record with values unlike the
 * defaults and another compares two such records, so the copy, assignment and setParamBl tests can
 * show that nothing is left behind. The module record hands out its embedded settings by
 * reference, which lets a caller change them in place or replace them as a whole. The last test
 * follows the implicitly shared list through such a replacement.
 */
#include "core/params/qparambacklightvoken.h"
#include "core/params/qparamvoken.h"
#include "support/testmain.h"

#include <QtTest>

using ScreenSaver = QParamBacklightVoken::EnumScreenSaverType;

namespace {

// Every field, the inherited backlight ones included, away from its default.
QParamBacklightVoken nonDefaultBacklight()
{
    QParamBacklightVoken param;
    param.setStartNight(QTime(20, 0));
    param.setEndNight(QTime(7, 30));
    param.setNightOffPercent(1);
    param.setNightOnPercent(2);
    param.setDayOnPercent(3);
    param.setDayOffPercent(4);
    param.setNightIntensityMode(QParamBacklight::AstronomicalNight);
    param.setIdlePercent(33);
    param.setIdleTimeoutSec(600);
    param.setVarSpeed300us(40);
    param.setScreensaverPercent(5);
    param.setScreensaverTimeoutSec(1200);
    param.setScreensaverUserImage(0x12345678);
    param.setScreenSaverType(QParamBacklightVoken::ScreenSaverTemperature);
    param.setScreensaverParam({0x01, 0x2c});
    // compareBacklight does not look at the version, so tests that use this record check for the 3
    // themselves.
    param.setVersion(3);
    return param;
}

// QVERIFY and QCOMPARE return only from this helper when they fail. The failure is recorded, but
// the calling test goes on with its next statement.
void compareBacklight(const QParamBacklightVoken& actual, const QParamBacklightVoken& expected)
{
    // The casts select the comparison of the base class, which covers only the inherited part; the
    // fields added by the derived class follow one by one. A new field needs its own line here, or
    // a copy that loses it goes unnoticed.
    QVERIFY(static_cast<const QParamBacklight&>(actual) == static_cast<const QParamBacklight&>(expected));
    QCOMPARE(actual.getIdlePercent(), expected.getIdlePercent());
    QCOMPARE(actual.getIdleTimeoutSec(), expected.getIdleTimeoutSec());
    QCOMPARE(actual.getVarSpeed300us(), expected.getVarSpeed300us());
    QCOMPARE(actual.getScreensaverPercent(), expected.getScreensaverPercent());
    QCOMPARE(actual.getScreensaverTimeoutSec(), expected.getScreensaverTimeoutSec());
    QCOMPARE(actual.getScreensaverUserImage(), expected.getScreensaverUserImage());
    QCOMPARE(actual.getScreenSaverType(), expected.getScreenSaverType());
    QCOMPARE(actual.getScreensaverParam(), expected.getScreensaverParam());
}

} // namespace

class TestQParamVoken : public QObject
{
    Q_OBJECT

private slots:
    void backlightDefaults();
    void backlightStoresAsGiven_data();
    void backlightStoresAsGiven();
    void screenSaverTypes();
    void backlightCopies();
    void defaults();
    void collectionValue_data();
    void collectionValue();
    void settersStoreAsGiven();
    void paramBlIsTheEmbeddedRecord();
    void setParamBlCopiesEveryField();
    void setParamBlWithTheSameListKeepsIt();
};

void TestQParamVoken::backlightDefaults()
{
    const QParamBacklightVoken param;
    QCOMPARE(param.getParamType(), qint32(0));
    QCOMPARE(param.getVersion(), quint32(0));
    // The derived record must not alter the inherited defaults, so its base part equals a plain
    // base record.
    QVERIFY(static_cast<const QParamBacklight&>(param) == QParamBacklight());
    QCOMPARE(param.getIdlePercent(), quint8(10));
    QCOMPARE(param.getIdleTimeoutSec(), quint16(250));
    QCOMPARE(param.getVarSpeed300us(), quint8(15));
    QCOMPARE(param.getScreensaverPercent(), quint8(50));
    QCOMPARE(param.getScreensaverTimeoutSec(), quint16(250));
    QCOMPARE(param.getScreensaverUserImage(), quint32(0));
    QCOMPARE(param.getScreenSaverType(), QParamBacklightVoken::ScreenSaverAnalogClock);
    QVERIFY(param.getScreensaverParam().isEmpty());
}

void TestQParamVoken::backlightStoresAsGiven_data()
{
    QTest::addColumn<quint8>("byte");
    QTest::addColumn<quint16>("seconds");
    QTest::addColumn<quint32>("image");

    // No setter clamps: percentages above 100 and the widest numbers stay.
    QTest::newRow("zero") << quint8(0) << quint16(0) << quint32(0);
    QTest::newRow("100 percent") << quint8(100) << quint16(1) << quint32(1);
    QTest::newRow("101 percent") << quint8(101) << quint16(3600) << quint32(65536);
    // The top value of each column type: 255, 65535 and 0xFFFFFFFF. A field stored in a narrower
    // type would lose bits here.
    QTest::newRow("largest") << quint8(255) << quint16(65535) << quint32(0xFFFFFFFF);
}

void TestQParamVoken::backlightStoresAsGiven()
{
    QFETCH(quint8, byte);
    QFETCH(quint16, seconds);
    QFETCH(quint32, image);

    QParamBacklightVoken param;
    param.setIdlePercent(byte);
    param.setIdleTimeoutSec(seconds);
    param.setVarSpeed300us(byte);
    param.setScreensaverPercent(byte);
    param.setScreensaverTimeoutSec(seconds);
    param.setScreensaverUserImage(image);
    QCOMPARE(param.getIdlePercent(), byte);
    QCOMPARE(param.getIdleTimeoutSec(), seconds);
    QCOMPARE(param.getVarSpeed300us(), byte);
    QCOMPARE(param.getScreensaverPercent(), byte);
    QCOMPARE(param.getScreensaverTimeoutSec(), seconds);
    QCOMPARE(param.getScreensaverUserImage(), image);
}

void TestQParamVoken::screenSaverTypes()
{
    // Fixes the numbers behind the names. They skip 1, so the enumerators cannot be renumbered as
    // a plain sequence without failing here.
    QCOMPARE(int(QParamBacklightVoken::ScreenSaverNone), 0);
    QCOMPARE(int(QParamBacklightVoken::ScreenSaverAnalogClock), 2);
    QCOMPARE(int(QParamBacklightVoken::ScreenSaverNumericalClock), 3);
    QCOMPARE(int(QParamBacklightVoken::ScreenSaverPersonalized), 4);
    QCOMPARE(int(QParamBacklightVoken::ScreenSaverTemperature), 5);

    // The type is stored unchecked, the designer's missing 1 included.
    QParamBacklightVoken param;
    param.setScreenSaverType(ScreenSaver(1));
    QCOMPARE(int(param.getScreenSaverType()), 1);
}

void TestQParamVoken::backlightCopies()
{
    const QParamBacklightVoken source = nonDefaultBacklight();
    const QParamBacklightVoken copy(source);
    compareBacklight(copy, source);
    QCOMPARE(copy.getVersion(), quint32(3));

    QParamBacklightVoken assigned;
    // Assigns over an existing record holding defaults, a separate path from the copy constructor
    // above.
    assigned = source;
    compareBacklight(assigned, source);
    QCOMPARE(assigned.getVersion(), quint32(3));

    // The getter hands out a copy: changing it leaves the record alone.
    QList<quint8> list = assigned.getScreensaverParam();
    // The list returned by value shares its data until it is changed; append detaches it, and the
    // record still holds two entries.
    list.append(9);
    QCOMPARE(assigned.getScreensaverParam(), QList<quint8>({0x01, 0x2c}));
}

void TestQParamVoken::defaults()
{
    const QParamVoken param;
    QCOMPARE(param.getParamType(), qint32(5));
    QCOMPARE(param.getVersion(), quint32(0));
    // The three colors start invalid, which a caller can tell apart from any color that was set,
    // black included.
    QVERIFY(!param.getBackColor().isValid());
    QVERIFY(!param.getBorderColor().isValid());
    QVERIFY(!param.getTextColor().isValid());
    QCOMPARE(param.getHandleFirstPush(), false);
    QCOMPARE(param.getDediVar(), true);
    // The monochrome module never sets a collection: it starts defined.
    QCOMPARE(param.getCollectionValue(), QJalenCollection::CollectionCustom);
    QCOMPARE(int(param.getCollectionValue()), 0);
    // The embedded settings start with the same defaults as a backlight record built on its own.
    compareBacklight(param.getParamBl(), QParamBacklightVoken());
    QCOMPARE(param.getParamBl().getVersion(), quint32(0));
}

void TestQParamVoken::collectionValue_data()
{
    QTest::addColumn<int>("collection");

    QTest::newRow("custom") << 0;
    QTest::newRow("flat") << 1;
    // Stored unchecked; the module's validator keeps stored data to 0 and 1.
    QTest::newRow("2, above") << 2;
    QTest::newRow("255") << 255;
}

void TestQParamVoken::collectionValue()
{
    QFETCH(int, collection);

    QParamVoken param;
    // The cast lets 2 and 255 reach the setter, and the getter has to return the same number, so
    // code reading this field cannot rely on a named value.
    param.setCollectionValue(QJalenCollection::EnumType(collection));
    QCOMPARE(int(param.getCollectionValue()), collection);
}

void TestQParamVoken::settersStoreAsGiven()
{
    QParamVoken param;
    param.setBackColor(QColor(0x83, 0x7a, 0x5b));
    // An alpha of 4 has to survive; keeping only red, green and blue would give back 255.
    param.setBorderColor(QColor(1, 2, 3, 4));
    param.setTextColor(QColor(Qt::white));
    param.setHandleFirstPush(true);
    param.setDediVar(false);
    QCOMPARE(param.getBackColor(), QColor(0x83, 0x7a, 0x5b));
    QCOMPARE(param.getBorderColor(), QColor(1, 2, 3, 4));
    QCOMPARE(param.getTextColor(), QColor(Qt::white));
    QCOMPARE(param.getHandleFirstPush(), true);
    QCOMPARE(param.getDediVar(), false);

    // An invalid color is accepted as well and takes a field that was set back to having no color.
    param.setBackColor(QColor());
    QVERIFY(!param.getBackColor().isValid());
}

void TestQParamVoken::paramBlIsTheEmbeddedRecord()
{
    QParamVoken param;
    // The non-const getter returns a reference, so this changes the record itself. If it returned
    // a copy, the 77 would be lost with the temporary.
    param.getParamBl().setIdlePercent(77);
    param.getParamBl().setScreensaverParam({4});
    const QParamVoken& constParam = param;
    QCOMPARE(constParam.getParamBl().getIdlePercent(), quint8(77));
    QCOMPARE(constParam.getParamBl().getScreensaverParam(), QList<quint8>({4}));
    // Const and non-const getters must refer to the same object, not merely to equal values.
    QCOMPARE(&constParam.getParamBl(), &param.getParamBl());
}

void TestQParamVoken::setParamBlCopiesEveryField()
{
    QParamVoken param;
    const QParamBacklightVoken source = nonDefaultBacklight();
    param.setParamBl(source);
    // Covers the inherited fields and the list too, since the source differs from the defaults in
    // each of them.
    compareBacklight(param.getParamBl(), source);
    // The base part travels with the backlight assignment.
    QCOMPARE(param.getParamBl().getVersion(), quint32(3));
    // The record's own fields are not touched.
    QCOMPARE(param.getParamType(), qint32(5));
    // The source had version 3, which now sits in the embedded record; the outer record keeps its
    // own 0.
    QCOMPARE(param.getVersion(), quint32(0));
    QCOMPARE(param.getDediVar(), true);
}

void TestQParamVoken::setParamBlWithTheSameListKeepsIt()
{
    QParamVoken param;
    param.getParamBl().setScreensaverParam({0x00, 0x2a});
    // Copies the whole record. The QList inside is implicitly shared, so both records now point to
    // the same list data.
    QParamBacklightVoken source = param.getParamBl();
    // Changing other fields does not detach the list, so the two records differ in idle percent
    // and end of night but still share the list.
    source.setIdlePercent(60);
    source.setEndNight(QTime(8, 0));
    // Confirms the starting point: without shared data the rest would not exercise assigning a
    // list onto itself.
    QVERIFY(source.getScreensaverParam().isSharedWith(param.getParamBl().getScreensaverParam()));

    param.setParamBl(source);
    QCOMPARE(param.getParamBl().getScreensaverParam(), QList<quint8>({0x00, 0x2a}));
    // The target's list was already the source's data. An assignment that cleared the target
    // first, or copied item by item, could lose the entries or end the sharing.
    QVERIFY(param.getParamBl().getScreensaverParam().isSharedWith(source.getScreensaverParam()));
    // The equal list must not make the assignment stop early: the changed fields have to arrive as
    // well.
    QCOMPARE(param.getParamBl().getIdlePercent(), quint8(60));
    QCOMPARE(param.getParamBl().getEndNight(), QTime(8, 0));
}

AMBERVAULT_TEST_APPLESS(TestQParamVoken)
#include "tst_qparamvoken.moc"
