/*
 * Checks that Utils::loadLanguage() changes the default locale and the shown texts together, and
 * that condition texts and operating times follow the active translation. The translators in
 * GlobalAV, the default locale and the list of installed translators are shared by the whole
 * process. The tests therefore depend on initTestCase(), which sets the folder once before them,
 * and on cleanup(), which undoes the language after each. Each switch is announced with
 * ignoreMessage() before the call, because the log line it expects is part of the check.
 */
#include "core/foundation/globalav.h"
#include "core/foundation/utils.h"
#include "core/io/qtorio.h"
#include "core/links/mycondition.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

// Translations built from tests/data/translations into this folder.
#ifndef AMBERVAULT_TEST_QM_DIR
#error "AMBERVAULT_TEST_QM_DIR must name the folder of the test translations"
#endif

class TestUtilsLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void switchesBothTranslators();
    void missingFilesFallBackToSourceTexts();
    void localeWithoutCountry();
    void conditionTextsFollowLanguage();
    void englishCountsDaysAndYears_data();
    void englishCountsDaysAndYears();

private:
    // Both helpers translate anew on each call, so they show whatever is installed at that moment.
    // This one uses a context of the test's own, while cancel() uses that of a Qt class.
    static QString livingRoom() { return QCoreApplication::translate("TestLanguage", "Living room"); }
    static QString cancel() { return QCoreApplication::translate("QDialogButtonBox", "Cancel"); }
};

void TestUtilsLanguage::initTestCase()
{
    GlobalAV::translationsPath = QStringLiteral(AMBERVAULT_TEST_QM_DIR);
}

// Qt Test calls this after each test, failed ones included. Without it a test that ends in French
// would make the next one start with French texts.
void TestUtilsLanguage::cleanup()
{
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&GlobalAV::translator);
    QCoreApplication::removeTranslator(&GlobalAV::translatorQt);
}

void TestUtilsLanguage::switchesBothTranslators()
{
    // Proves the starting point: with no translator installed, the source text comes back.
    QCOMPARE(livingRoom(), QStringLiteral("Living room"));

    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to French");
    Utils::loadLanguage(QLocale(QStringLiteral("fr_BE")));
    // The default locale keeps its region, but the texts depend on the language alone: fr_BE and
    // fr_FR both give "Salon".
    QCOMPARE(QLocale().name(), QStringLiteral("fr_BE"));
    QCOMPARE(livingRoom(), QStringLiteral("Salon"));
    QCOMPARE(cancel(), QStringLiteral("Annuler"));

    // Switching again replaces, never stacks, the translators.
    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to French");
    Utils::loadLanguage(QLocale(QStringLiteral("fr_FR")));
    QCOMPARE(livingRoom(), QStringLiteral("Salon"));

    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to English");
    Utils::loadLanguage(QLocale(QStringLiteral("en_GB")));
    QCOMPARE(livingRoom(), QStringLiteral("Living room"));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
}

void TestUtilsLanguage::missingFilesFallBackToSourceTexts()
{
    // French comes first on purpose. If a failed load left the old translators in place, the Dutch
    // step would still show "Salon" and "Annuler".
    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to French");
    Utils::loadLanguage(QLocale(QStringLiteral("fr_BE")));
    QCOMPARE(livingRoom(), QStringLiteral("Salon"));

    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to Dutch");
    Utils::loadLanguage(QLocale(QStringLiteral("nl_BE")));
    // The locale changes even though no texts could be loaded for it.
    QCOMPARE(QLocale().name(), QStringLiteral("nl_BE"));
    QCOMPARE(livingRoom(), QStringLiteral("Living room"));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
}

void TestUtilsLanguage::localeWithoutCountry()
{
    // The C locale's name has no '_': the code is empty and nothing loads.
    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to C");
    Utils::loadLanguage(QLocale::c());
    QCOMPARE(livingRoom(), QStringLiteral("Living room"));
}

// I/Os of one kind share their condition texts: a language switch gives the
// next I/Os the new texts and leaves the maps already handed out whole.
void TestUtilsLanguage::conditionTextsFollowLanguage()
{
    using Map = QHash<QString, MyCondition::EnumConditionAction>;
    // Built before the switch and kept alive through it, so that its map can be compared again
    // afterwards.
    const QTorIo english(nullptr, 0);
    const Map before = english.getConditionMap();
    QCOMPARE(before,
             (Map{{QStringLiteral("On"), MyCondition::CondActOn}, {QStringLiteral("Off"), MyCondition::CondActOff}}));
    QCOMPARE(QTorIo(nullptr, 1).getConditionMap(), before);

    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to French");
    Utils::loadLanguage(QLocale(QStringLiteral("fr_BE")));
    const Map french = QTorIo(nullptr, 2).getConditionMap();
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    QCOMPARE(french, (Map{{QStringLiteral("Marche"), MyCondition::CondActOn},
                          {QStringLiteral("Arrêt"), MyCondition::CondActOff}}));
    QCOMPARE(english.getConditionMap(), before);

    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to English");
    Utils::loadLanguage(QLocale(QStringLiteral("en_GB")));
    // Returning to English must give the first texts again, not the French ones from the switch
    // before.
    QCOMPARE(QTorIo(nullptr, 3).getConditionMap(), before);
}

// The program's English translation gives the singular forms the source
// texts cannot.
void TestUtilsLanguage::englishCountsDaysAndYears_data()
{
    QTest::addColumn<quint64>("seconds");
    QTest::addColumn<QString>("text");
    // 90061 is 86400 + 3600 + 60 + 1, one of each part. Zero takes the plural, as the "no day" row
    // shows.
    QTest::newRow("one day") << quint64(90061) << QStringLiteral("1 day 01:01:01");
    QTest::newRow("two days") << quint64(2 * 86400 + 60) << QStringLiteral("2 days 00:01:00");
    QTest::newRow("no day") << quint64(59) << QStringLiteral("0 days 00:00:59");
    // 366 days are one year of 365 days and one day over, so both nouns must be singular at once.
    QTest::newRow("one year, one day") << quint64(366 * 86400) << QStringLiteral("1 year 1 day 00:00:00");
    QTest::newRow("two years") << quint64(730 * 86400) << QStringLiteral("2 years 0 days 00:00:00");
}

void TestUtilsLanguage::englishCountsDaysAndYears()
{
    QFETCH(quint64, seconds);
    QFETCH(QString, text);
    QTranslator english;
    // On failure QVERIFY leaves the function here, before anything is installed.
    QVERIFY(english.load(QStringLiteral(AMBERVAULT_PROGRAM_QM_DIR "/ambervault_en.qm")));
    QCoreApplication::installTranslator(&english);
    // The text is fetched first and compared only after the translator is gone: a failing QCOMPARE
    // returns at once, and cleanup() removes only the two translators of GlobalAV.
    const QString shown = Utils::getHumanOperatingTimeFromSeconds(seconds);
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(shown, text);
}

// Installing a translator needs a QCoreApplication object, so one must exist while these tests
// run.
AMBERVAULT_TEST_GUILESS(TestUtilsLanguage)
#include "tst_utilslanguage.moc"
