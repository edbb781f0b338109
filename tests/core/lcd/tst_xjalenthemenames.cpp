/*
 * Checks how the theme name stored in a module is reconciled with the module's two colours, and
 * that a saved name comes back from a file intact. A helper puts one coloured module into a
 * project, then XjalenThemeNames::resolve keeps or replaces its name by looking the colours up in
 * the theme list. That list is filled once in initTestCase and shared by the tests after it.
 */
#include "core/lcd/colorinimanager.h"
#include "core/lcd/xjalenthemenames.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QtTest>

namespace {

// Returns null when the project yields no module of this type, so callers verify the pointer
// before using it.
QJalen02Module* colourModuleThemeNamesTest(MyObxManager& project, quint32 serial, const QString& theme,
                                           const QString& background, const QString& border)
{
    auto* module = dynamic_cast<QJalen02Module*>(
        project.CreateModuleItem(QBaseModuleDefs::XJALEN02, serial, QVersionNumber(1, 0)));
    if (!module)
        return nullptr;
    module->setThemeName(theme);
    module->getParamRef().setBackColor(QColor(background));
    module->getParamRef().setBorderColor(QColor(border));
    return module;
}

} // namespace

class TstXjalenThemeNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resolve_data();
    void resolve();
    void savedThemeReopensUnchanged();

private:
    ColorIniManager m_themes;
};

void TstXjalenThemeNames::initTestCase()
{
    m_themes.init();
}

void TstXjalenThemeNames::resolve_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("border");
    QTest::addColumn<QString>("expected");
    // Two themes share #837A5B with #4C0E28. A stored Homegrown is one of them and stays, while an
    // empty name gets the first match, Dried Humus. In the next two rows the colours outrank the
    // name; with colours no theme has, the stored Poison is left alone.
    QTest::newRow("a theme sharing its colours is kept") << "Homegrown" << "#837A5B" << "#4C0E28" << "Homegrown";
    QTest::newRow("no name: the first theme of the colours") << QString() << "#837A5B" << "#4C0E28" << "Dried Humus";
    QTest::newRow("colours of another theme") << "Homegrown" << "#FFFFFF" << "#000000" << "Pure White";
    QTest::newRow("unknown name") << "Sand" << "#000000" << "#FFFFFF" << "Pure Black";
    QTest::newRow("no theme has the colours") << "Poison" << "#010203" << "#040506" << "Poison";
}

void TstXjalenThemeNames::resolve()
{
    QFETCH(QString, stored);
    QFETCH(QString, background);
    QFETCH(QString, border);
    QFETCH(QString, expected);
    MyObxManager project;
    QJalen02Module* module = colourModuleThemeNamesTest(project, 0x61, stored, background, border);
    QVERIFY(module);
    // An expected message that never arrives fails the test, so it is registered only for colours
    // the list does not know.
    if (m_themes.getThemeNameFromColors(QColor(background), QColor(border)).isEmpty())
        QTest::ignoreMessage(QtDebugMsg, "XJALEN02: theme not found");
    XjalenThemeNames::resolve(&project, m_themes);
    QCOMPARE(module->getThemeName(), expected);
    // A null project must be tolerated.
    XjalenThemeNames::resolve(nullptr, m_themes);
}

void TstXjalenThemeNames::savedThemeReopensUnchanged()
{
    MyObxManager saved;
    QVERIFY(colourModuleThemeNamesTest(saved, 0x62, "Homegrown", "#837A5B", "#4C0E28"));
    QBuffer file;
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(saved).saveObxToDisk(file, QStringLiteral("Garden"), true, true, true));

    MyObxManager opened;
    QBuffer input;
    input.setData(file.data());
    QVERIFY(input.open(QIODevice::ReadOnly));
    QVERIFY(MyObxFileReader(opened).openObx(input, QStringLiteral("garden.obx"), false));
    QJalen02Module* module = nullptr;
    for (QBaseModule* candidate : opened.getModuleList()) {
        if (candidate->getModuleType() == QBaseModuleDefs::XJALEN02)
            module = dynamic_cast<QJalen02Module*>(candidate);
    }
    QVERIFY(module);
    // Compared before resolve runs, so the name is known to come from the file. The comparison
    // after it shows that resolve does not swap in Dried Humus, which has the same colours.
    QCOMPARE(module->getThemeName(), QStringLiteral("Homegrown"));
    XjalenThemeNames::resolve(&opened, m_themes);
    QCOMPARE(module->getThemeName(), QStringLiteral("Homegrown"));
}

AMBERVAULT_TEST_GUILESS(TstXjalenThemeNames)
#include "tst_xjalenthemenames.moc"
