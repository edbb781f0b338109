#include "core/foundation/globalav.h"
#include "core/foundation/utils.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QLocale>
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

private:
    static QString livingRoom() { return QCoreApplication::translate("TestLanguage", "Living room"); }
    static QString cancel() { return QCoreApplication::translate("QDialogButtonBox", "Cancel"); }
};

void TestUtilsLanguage::initTestCase()
{
    GlobalAV::translationsPath = QStringLiteral(AMBERVAULT_TEST_QM_DIR);
}

void TestUtilsLanguage::cleanup()
{
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&GlobalAV::translator);
    QCoreApplication::removeTranslator(&GlobalAV::translatorQt);
}

void TestUtilsLanguage::switchesBothTranslators()
{
    QCOMPARE(livingRoom(), QStringLiteral("Living room"));

    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to French");
    Utils::loadLanguage(QLocale(QStringLiteral("fr_BE")));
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
    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to French");
    Utils::loadLanguage(QLocale(QStringLiteral("fr_BE")));
    QCOMPARE(livingRoom(), QStringLiteral("Salon"));

    QTest::ignoreMessage(QtInfoMsg, "Current Language changed to Dutch");
    Utils::loadLanguage(QLocale(QStringLiteral("nl_BE")));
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

AMBERVAULT_TEST_GUILESS(TestUtilsLanguage)
#include "tst_utilslanguage.moc"
