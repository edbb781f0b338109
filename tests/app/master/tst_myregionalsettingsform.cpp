/*
 * Runs the regional settings dialog on a project and a settings folder made anew for each case. A
 * case stores values in the project's global parameters, opens the form, changes widgets or leaves
 * them alone, presses OK or Cancel and reads the parameters, clocks and settings file back. Two
 * rules run through the cases: an untouched OK keeps what was stored, even values the lists don't
 * offer, and Cancel writes nothing. OK leaves the project's modified flag to the caller, which the
 * last case shows with the main window as that caller. The UID buttons are different: they write
 * at once and set the flag themselves.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/master/myregionalsettingsform.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/qsun.h"
#include "core/params/mydyndnsitem.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace RegionalFormTest {

// The UID that init stores both as current and as original, so a project counts as unaltered until
// a case replaces the current one.
const QByteArray Uid = "{11111111-2222-5333-8444-555555555555}";

// The OK button has no object name of its own here; it is asked for by its role in the named
// button box.
QPushButton* okButton(QDialog& dialog)
{
    return dialog.findChild<QDialogButtonBox*>("buttonBoxOkCancel")->button(QDialogButtonBox::Ok);
}

// Callers use the result without a check, so the warning puts the missing name in the log first.
template <typename T>
T* child(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

// A page taken out of the tab widget is still a child of the dialog and can be found, but its
// index is then -1.
bool tabShown(QDialog& dialog, const char* name)
{
    auto* tabs = child<QTabWidget>(dialog, "tabWidget");
    return tabs->indexOf(child<QWidget>(dialog, name)) >= 0;
}

// Reads the text colour of the tab itself. The page must be among the tabs, otherwise the index is
// -1 and the colour invalid.
QColor tabColor(QDialog& dialog, const char* name)
{
    auto* tabs = child<QTabWidget>(dialog, "tabWidget");
    return tabs->tabBar()->tabTextColor(tabs->indexOf(child<QWidget>(dialog, name)));
}

// Every file of the settings folder, names and bytes.
QByteArray regionalSettingsBytes()
{
    QByteArray bytes;
    const QDir folder(QIniSettings::getConfigPath());
    // Sorted by name, so two calls list the files in the same order. Subfolders are left out.
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        // The name goes in before the contents, so a file added, removed or renamed changes the
        // result even if it is empty.
        bytes += name.toUtf8() + '\n';
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}

} // namespace RegionalFormTest

using namespace RegionalFormTest;

// Qt Test calls init before and cleanup after each row, so a row never sees what an earlier one
// wrote.
class TestMyRegionalSettingsForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void codePage_data();
    void codePage();
    void serverNames_data();
    void serverNames();
    void storedCity_data();
    void storedCity();
    void untouchedOkKeepsStored_data();
    void untouchedOkKeepsStored();
    void untouchedOkKeepsInterfaceLocale_data();
    void untouchedOkKeepsInterfaceLocale();
    void continentChoiceSelectsFirstCountryAndCity();
    void sunTextInStandardTime();
    void languages();
    void okWritesSettings();
    void ntpHiddenFromVersion_data();
    void ntpHiddenFromVersion();
    void dynDns_data();
    void dynDns();
    void dynDnsKeptUntilEdited_data();
    void dynDnsKeptUntilEdited();
    void cloudDisplay_data();
    void cloudDisplay();
    void notAnsweredCloudAsks_data();
    void notAnsweredCloudAsks();
    void multiMasterWithoutGatewayLocksCloud();
    void uidButtons();
    void cancelChangesNothing();
    void mainWindowFlow_data();
    void mainWindowFlow();

private:
    std::unique_ptr<MyRegionalSettingsForm> makeForm();

    // The settings work inside this folder, so it has to outlive them. Members are destroyed in
    // reverse order, which fits that.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QIniSettings> m_settings;
    std::unique_ptr<MyObxManager> m_project;
};

void TestMyRegionalSettingsForm::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    // Must come before the settings object is made, so that it finds its files below the temporary
    // folder.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_settings = std::make_unique<QIniSettings>();
    m_project = std::make_unique<MyObxManager>();
    MyParamGlobal& global = m_project->getParamGlobal();
    global.setUIDArray(Uid);
    global.setOriginalUIDArray(Uid);
    // With the cloud question answered, OK goes through without asking. The cases about an
    // unanswered cloud set another value themselves.
    global.setCloudAllowed(1);
}

// Takes things down in the reverse order of init and also resets what is global to the process:
// the fixed clock, the test roots and the default locale, which OK in the dialog can change.
void TestMyRegionalSettingsForm::cleanup()
{
    MyDateTime::clearFixed();
    m_project.reset();
    m_settings.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
    QLocale::setDefault(QLocale::c());
}

// Builds the form on the fixture's own project and settings, so a case reads back from them what
// OK has written. Values a form should show must be stored before this call.
std::unique_ptr<MyRegionalSettingsForm> TestMyRegionalSettingsForm::makeForm()
{
    return std::make_unique<MyRegionalSettingsForm>(nullptr, m_project->getParamGlobal(), *m_settings,
                                                    *m_project);
}

void TestMyRegionalSettingsForm::codePage_data()
{
    QTest::addColumn<int>("stored");
    // Position -1 marks a code page the form doesn't offer.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("written");
    QTest::newRow("1250") << 1250 << 0 << "Central European" << 1250;
    QTest::newRow("1252") << 1252 << 2 << "Western European" << 1252;
    // Positions aren't the code page minus 1250: 1255 is at 5, but 1257 is at 6, because 1256 is
    // missing between them.
    QTest::newRow("1255") << 1255 << 5 << "Hebrew" << 1255;
    // 1256 is not offered: it is shown by its number and comes back as stored.
    QTest::newRow("1256") << 1256 << -1 << "Windows-1256" << 1256;
    QTest::newRow("1257") << 1257 << 6 << "Baltic" << 1257;
}

void TestMyRegionalSettingsForm::codePage()
{
    QFETCH(int, stored);
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(int, written);
    QCOMPARE(MyRegionalSettingsForm::codePagePosition(stored), position);

    // Stored as a raw number, so a code page the list lacks can be put in as well.
    m_project->getParamGlobal().setCharsetFromRaw(quint16(stored));
    auto form = makeForm();
    auto* combo = child<QComboBox>(*form, "comboCharset");
    // Seven entries are offered. A stored code page outside them adds an eighth for itself, which
    // is what lets the list show it and give it back.
    QCOMPARE(combo->count(), position < 0 ? 8 : 7);
    QCOMPARE(combo->currentText(), label);
    okButton(*form)->click();
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(int(m_project->getParamGlobal().getCharsetRaw()), written);
}

void TestMyRegionalSettingsForm::serverNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one") << "0.pool.ntp.org" << QStringList{"0.pool.ntp.org"};
    QTest::newRow("two") << "a.org b.org" << QStringList{"a.org", "b.org"};
    // The text is cut at each single space, so two spaces in a row leave an empty name between
    // them. Two names then become three.
    QTest::newRow("double space keeps an empty name") << "a.org  b.org" << QStringList{"a.org", "", "b.org"};
    // An emptied field gives a list with one empty name and not an empty list.
    QTest::newRow("empty field is one empty name") << "" << QStringList{""};
}

void TestMyRegionalSettingsForm::serverNames()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    // The static function is checked first on its own and then through the field and OK, which
    // must give the same list.
    QCOMPARE(MyRegionalSettingsForm::splitServerNames(text), names);

    auto form = makeForm();
    child<QLineEdit>(*form, "lineEditNtpServers")->setText(text);
    okButton(*form)->click();
    QCOMPARE(QStringList(m_project->getParamGlobal().getNtpInfo().getServerList()), names);
}

void TestMyRegionalSettingsForm::storedCity_data()
{
    QTest::addColumn<quint32>("cityId");
    QTest::addColumn<QString>("continent");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<quint32>("written");
    // Used for nothing but lookups in the city table; no sun times are asked of it.
    const QSun sun{QString(), QTimeZone()};
    // The id of Paris is read from the table, so the row holds even if the table's order changes.
    const sCity paris = sun.getCity(QStringLiteral("Paris"));
    QTest::newRow("Brussels") << quint32(0) << "Europe" << "Belgium" << "Brussels" << "Brussels" << quint32(0);
    QTest::newRow("Paris") << quint32(paris.index) << paris.continentName << paris.countryName << "Paris" << "Paris"
                           << quint32(paris.index);
    // Opened on Brussels, the stored id shown as unknown and kept.
    QTest::newRow("outside the table") << quint32(100000) << "Europe" << "Belgium" << "Brussels"
                                       << "Unknown city (100000)" << quint32(100000);
}

void TestMyRegionalSettingsForm::storedCity()
{
    QFETCH(quint32, cityId);
    QFETCH(QString, continent);
    QFETCH(QString, country);
    QFETCH(QString, city);
    QFETCH(QString, shown);
    QFETCH(quint32, written);
    m_project->getParamGlobal().setCityId(cityId);
    auto form = makeForm();
    using Names = QPair<QString, QString>;
    // The first name of the entry's data is compared and not its visible text.
    QCOMPARE(child<QComboBox>(*form, "comboBoxContinent")->currentData().value<Names>().first, continent);
    QCOMPARE(child<QComboBox>(*form, "comboBoxCountry")->currentData().value<Names>().first, country);
    auto* cities = child<QComboBox>(*form, "comboBoxCity");
    QCOMPARE(cities->currentText(), shown);
    // When the id is unknown, the list has an entry for it besides the real cities, so Brussels
    // can still be chosen.
    QVERIFY(cities->findText(city) >= 0);
    QVERIFY(child<QLabel>(*form, "labelSun")->text().startsWith("Today, sunrise at "));

    okButton(*form)->click();
    // First round: OK without a choice keeps the id, 100000 included.
    QCOMPARE(m_project->getParamGlobal().getCityId(), written);

    // Choosing the city the dialog opened on stores that city.
    m_project->getParamGlobal().setCityId(cityId);
    // Second round, with a fresh form. For the unknown id, picking Brussels is a real choice and
    // replaces 100000 by the row of Brussels.
    auto again = makeForm();
    auto* list = child<QComboBox>(*again, "comboBoxCity");
    list->setCurrentIndex(list->findText(city));
    okButton(*again)->click();
    const QSun sun{QString(), QTimeZone()};
    // City and country are both needed to find the row, since a city name can occur in several
    // countries.
    QCOMPARE(int(m_project->getParamGlobal().getCityId()), sun.getCityIndex(city, country));
}

namespace RegionalFormTest {

// Streams the global parameters as a whole, so a change in a field that no case looks at by name
// still shows.
QByteArray globalBytes(const MyParamGlobal& global)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << global;
    return bytes;
}

// One text for each astronomical clock, such as "Brussels@Europe/Brussels", so that city and zone
// can be compared in one go.
QStringList clockLocations(MyObxManager& project)
{
    QStringList locations;
    for (MyHorlAstroObj* clock : project.searchAstroClock())
        locations << clock->getAstroCfg().getCityName() + QLatin1Char('@')
                         + QString::fromLatin1(clock->getAstroCfg().getTimeZone().id());
    return locations;
}

// A row of the city table whose name an earlier row of another country has.
quint32 laterRowOfARepeatedCityName()
{
    const QSun sun{QString(), QTimeZone()};
    for (int row = 0;; ++row) {
        const sCity city = sun.getCity(row);
        // A city that isn't valid marks the end of the table and is the loop's only way out when
        // no name repeats.
        if (!city.valid)
            return 0;
        // A search by name gives a single row. If that isn't the current one, the name belongs to
        // an earlier row too, and the id can't be regained from the name alone.
        if (sun.getCity(city.cityName).index != row)
            return quint32(row);
    }
}

} // namespace RegionalFormTest

void TestMyRegionalSettingsForm::untouchedOkKeepsStored_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("language");
    QTest::addColumn<quint32>("cityId");
    QTest::addColumn<QStringList>("servers");
    QTest::addColumn<QString>("zoneShown");
    QTest::addColumn<QString>("cityShown");

    // Most rows change one value and leave the others ordinary, so a failure points to the value
    // that was lost.
    const QStringList pool{"pool.ntp.org"};
    QTest::newRow("zone the masters' list lacks") << QByteArray("Europe/Kyiv") << int(QLocale::English) << quint32(0)
                                                  << pool << "Europe/Kyiv" << "Brussels";
    // A zone named after this computer's zone database was built.
    QTest::newRow("zone unknown on this computer") << QByteArray("Mars/Olympus") << int(QLocale::English)
                                                   << quint32(0) << pool << "Mars/Olympus (unknown on this computer)"
                                                   << "Brussels";
    QTest::newRow("master language without a translation")
        << QByteArray("Europe/Brussels") << int(QLocale::Polish) << quint32(0) << pool << "Europe/Brussels"
        << "Brussels";
    QTest::newRow("city id outside the table") << QByteArray("Europe/Brussels") << int(QLocale::English)
                                               << quint32(60000) << pool << "Europe/Brussels"
                                               << "Unknown city (60000)";
    // The row number is looked up rather than written down. A form that turned the shown name back
    // into an id would store the earlier row, and the comparison of ids would fail.
    const quint32 repeated = laterRowOfARepeatedCityName();
    QTest::newRow("city name of several countries")
        << QByteArray("Europe/Brussels") << int(QLocale::English) << repeated << pool << "Europe/Brussels"
        << QSun(QString(), QTimeZone()).getCity(int(repeated)).cityName;
    QTest::newRow("no server") << QByteArray("Europe/Brussels") << int(QLocale::English) << quint32(0)
                               << QStringList() << "Europe/Brussels" << "Brussels";
    // Puts the rare values together and adds an empty server name between two real ones, which
    // joining and splitting the names could easily lose.
    QTest::newRow("all at once") << QByteArray("Europe/Kyiv") << int(QLocale::Polish) << quint32(60000)
                                 << QStringList{"a.example.net", "", "b.example.net"} << "Europe/Kyiv"
                                 << "Unknown city (60000)";
}

// Values the lists lack are shown and kept, and the time record is not
// stamped again: an untouched OK writes back the same bytes.
void TestMyRegionalSettingsForm::untouchedOkKeepsStored()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, language);
    QFETCH(quint32, cityId);
    QFETCH(QStringList, servers);
    QFETCH(QString, zoneShown);
    QFETCH(QString, cityShown);
    QVERIFY(cityId != 0 || cityShown == QLatin1String("Brussels"));

    // Without clocks the later comparison of their locations would have nothing to compare.
    m_project->createSystemClocks(true);
    m_settings->setLocale(QLocale(QLocale::English));
    MyParamGlobal& global = m_project->getParamGlobal();
    MyNtpInfo ntp;
    ntp.setTimeZone(zone);
    ntp.setServerList(servers);
    // A changed time record loses this mark, as okWritesSettings shows, so finding it still set
    // after OK means the record wasn't rewritten.
    ntp.setSynchronized(true);
    ntp.setDateTime(QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8), QTimeZone("Europe/Brussels")));
    global.setNtpInfo(ntp);
    // Makes sure that the record accepts a zone this computer doesn't know; otherwise the case
    // would run with another zone than its row says.
    QCOMPARE(global.getNtpInfo().getTimeZone(), zone);
    global.setLanguage(QLocale::Language(language));
    global.setCityId(cityId);
    // The three snapshots belong after the last change made here and before the form exists, so
    // that a difference can only come from the form.
    const QByteArray before = globalBytes(global);
    const QStringList clocksBefore = clockLocations(*m_project);
    const QByteArray settingsBefore = regionalSettingsBytes();
    // A later moment than the stored one: a stamped record would differ.
    MyDateTime::setFixed(QDateTime(QDate(2026, 6, 21), QTime(12, 0), QTimeZone("Europe/Brussels")));

    auto form = makeForm();
    QCOMPARE(child<QComboBox>(*form, "comboBoxContinentTZ")->currentText(), zoneShown);
    QCOMPARE(child<QComboBox>(*form, "comboBoxCity")->currentText(), cityShown);
    auto* xolm = child<QComboBox>(*form, "comboLanguageXOLM");
    // The stored language must be selectable even without a translation, so its entry carries the
    // locale and its text names the language.
    QCOMPARE(xolm->currentData().toLocale().language(), QLocale::Language(language));
    QVERIFY(xolm->currentText().contains(QLocale::languageToString(QLocale::Language(language))));

    okButton(*form)->click();
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(global.getNtpInfo().getTimeZone(), zone);
    QCOMPARE(global.getLanguage(), QLocale::Language(language));
    QCOMPARE(global.getCityId(), cityId);
    QVERIFY(global.getNtpInfo().getSynchronized());
    // Stricter than the single checks above: it also covers the stored moment of 5 March 2024,
    // which a rewritten record would have replaced.
    QCOMPARE(globalBytes(global), before);
    QCOMPARE(clockLocations(*m_project), clocksBefore);
    QCOMPARE(regionalSettingsBytes(), settingsBefore);
    QVERIFY(!m_project->isModified());
}

void TestMyRegionalSettingsForm::untouchedOkKeepsInterfaceLocale_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("translation");
    // The list's entry for French has no room for Belgium. Writing the selected entry back would
    // turn fr_BE into another locale.
    QTest::newRow("country other than the language's own") << "fr_BE" << "fr";
    QTest::newRow("English with a country") << "en_GB" << "en";
    // No Dutch file is made for this row, and still the stored language has to be the one
    // selected.
    QTest::newRow("no translation file") << "nl_BE" << "";
}

// The language list holds one locale a language: the stored interface locale,
// country and all, stays in the settings file until the user picks another.
void TestMyRegionalSettingsForm::untouchedOkKeepsInterfaceLocale()
{
    QFETCH(QString, stored);
    QFETCH(QString, translation);
    const QString folder = QIniSettings::getTranslationsPath();
    QVERIFY(QDir().mkpath(folder));
    QStringList codes{QStringLiteral("en")};
    if (!translation.isEmpty())
        codes << translation;
    // The files stay empty: for the list it is enough that they exist under this name.
    for (const QString& code : qAsConst(codes)) {
        QFile file(folder + QStringLiteral("/ambervault_%1.qm").arg(code));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    m_settings->setLocale(QLocale(stored));
    const QByteArray settingsBefore = regionalSettingsBytes();
    // Proves that setLocale has already reached the file. If it hadn't, equal bytes before and
    // after would say nothing.
    QVERIFY(settingsBefore.contains(stored.toLatin1()));

    auto form = makeForm();
    auto* av = child<QComboBox>(*form, "comboLanguageAV");
    // Only the language is compared, since the entry's country may differ from the stored one.
    QCOMPARE(av->currentData().toLocale().language(), QLocale(stored).language());
    okButton(*form)->click();
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(m_settings->getLocale().name(), stored);
    QCOMPARE(regionalSettingsBytes(), settingsBefore);
    // New settings read the file again, so this checks what was stored and not what the first
    // object still remembers.
    QCOMPARE(QIniSettings().getLocale().name(), stored);
}

// One choice has to run down the whole chain: continent, first country, first city, sun text, and
// after OK the stored city id.
void TestMyRegionalSettingsForm::continentChoiceSelectsFirstCountryAndCity()
{
    auto form = makeForm();
    auto* continents = child<QComboBox>(*form, "comboBoxContinent");
    auto* countries = child<QComboBox>(*form, "comboBoxCountry");
    auto* cities = child<QComboBox>(*form, "comboBoxCity");
    auto* sunLabel = child<QLabel>(*form, "labelSun");
    const QString brusselsSun = sunLabel->text();

    using Names = QPair<QString, QString>;
    int asia = -1;
    for (int i = 0; i < continents->count(); ++i) {
        // The continent is searched by the name in its data, so its place in the list doesn't
        // matter.
        if (continents->itemData(i).value<Names>().first == QLatin1String("Asia"))
            asia = i;
    }
    QVERIFY(asia >= 0);
    // The only change made by hand; the country and city lists must follow by themselves.
    continents->setCurrentIndex(asia);

    const QSun sun{QString(), QTimeZone()};
    QStringList asianCountries;
    // The expected names come from the same table that the form uses, so the case holds no list of
    // its own.
    sun.fillCountryList(asianCountries, QStringLiteral("Asia"));
    QStringList firstCountryCities;
    sun.fillVilleList(firstCountryCities, asianCountries.first());
    QCOMPARE(countries->currentIndex(), 0);
    QCOMPARE(countries->currentData().value<Names>().first, asianCountries.first());
    QCOMPARE(countries->count(), asianCountries.size());
    QCOMPARE(cities->currentText(), firstCountryCities.first());
    // The sun text must be computed anew for the new city and not stay that of Brussels.
    QVERIFY(sunLabel->text() != brusselsSun);

    okButton(*form)->click();
    QCOMPARE(int(m_project->getParamGlobal().getCityId()),
             sun.getCityIndex(firstCountryCities.first(), asianCountries.first()));
}

void TestMyRegionalSettingsForm::sunTextInStandardTime()
{
    // Midsummer in Brussels: the zone is one hour ahead of its standard offset.
    MyDateTime::setFixed(QDateTime(QDate(2026, 6, 21), QTime(12, 0), QTimeZone("Europe/Brussels")));
    MyNtpInfo ntp;
    ntp.setTimeZone("Europe/Brussels");
    m_project->getParamGlobal().setNtpInfo(ntp);
    auto form = makeForm();
    QCOMPARE(child<QComboBox>(*form, "comboBoxContinentTZ")->currentText(), QStringLiteral("Europe/Brussels"));
    QCOMPARE(child<QLabel>(*form, "labelDst")->text(),
             QStringLiteral("Daylight-saving is in effect (active) at this time."));

    QSun sun(QStringLiteral("Brussels"), QTimeZone());
    quint32 rise = 0;
    quint32 set = 0;
    // The offset is in seconds: 3600 is the standard hour of Brussels, without the summer hour. A
    // result of 0 means that both times were found.
    QCOMPARE(sun.getDailySunTz(rise, set, 3600), 0);
    // The times are in milliseconds since midnight. A sunrise of 16140000 would give 16140000 /
    // 3600000 = 4 hours and (16140000 / 60000) % 60 = 29 minutes, thus "4h29". Minutes are padded
    // to two digits, hours are not.
    const quint32 minute = 60000;
    const QString expected = QStringLiteral("Today, sunrise at %1h%2 - sunset at %3h%4")
                                 .arg(rise / (60 * minute))
                                 .arg((rise / minute) % 60, 2, 10, QLatin1Char('0'))
                                 .arg(set / (60 * minute))
                                 .arg((set / minute) % 60, 2, 10, QLatin1Char('0'));
    QCOMPARE(child<QLabel>(*form, "labelSun")->text(), expected);
    // Standard time: the sun rises before six on the wall clock, so before five here.
    QVERIFY(rise < 5 * 60 * minute);

    // A zone without daylight saving.
    auto* zones = child<QComboBox>(*form, "comboBoxContinentTZ");
    // Choosing another zone must update the text at once, without OK.
    zones->setCurrentIndex(zones->findText(QStringLiteral("UTC")));
    QCOMPARE(child<QLabel>(*form, "labelDst")->text(), QStringLiteral("Daylight-saving is not in effect at this time."));
}

void TestMyRegionalSettingsForm::languages()
{
    // Files that hold no text: every language but English says so.
    const QString folder = QIniSettings::getTranslationsPath();
    QVERIFY(QDir().mkpath(folder));
    for (const char* code : {"fr", "en", "nl"}) {
        QFile file(folder + QStringLiteral("/ambervault_%1.qm").arg(QLatin1String(code)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Has the right ending but another beginning, so German must not appear among the languages
    // expected below.
    QFile(folder + "/other_de.qm").open(QIODevice::WriteOnly);

    // The program's language and the masters' language are two separate settings, set differently
    // here so that a mix-up would show.
    m_settings->setLocale(QLocale(QLocale::French, QLocale::France));
    m_project->getParamGlobal().setLanguage(QLocale::Dutch);
    auto form = makeForm();
    auto* av = child<QComboBox>(*form, "comboLanguageAV");
    auto* xolm = child<QComboBox>(*form, "comboLanguageXOLM");

    // Builds an entry as the list words it, for instance "français - French (No text !)" for the
    // empty French file. English carries no such note even though its file is empty too.
    const auto label = [](const char* code, bool noText) {
        const QLocale locale{QString::fromLatin1(code)};
        return locale.nativeLanguageName() + " - " + QLocale::languageToString(locale.language())
               + (noText ? " (No text !)" : "");
    };
    QStringList expected{label("fr", true), label("en", false), label("nl", true)};
    // The list is expected in sorted order, not in the order the files were made.
    std::sort(expected.begin(), expected.end());
    QStringList shown;
    for (int i = 0; i < av->count(); ++i)
        shown << av->itemText(i);
    QCOMPARE(shown, expected);
    QCOMPARE(av->currentData().toLocale(), QLocale(QLocale::French));
    QCOMPARE(xolm->currentData().toLocale(), QLocale(QLocale::Dutch));

    av->setCurrentIndex(av->findData(QLocale(QLocale::Dutch)));
    xolm->setCurrentIndex(xolm->findData(QLocale(QLocale::English)));
    okButton(*form)->click();
    QCOMPARE(m_settings->getLocale(), QLocale(QLocale::Dutch));
    // OK also makes the chosen language the default locale of the running program, which is why
    // cleanup sets that back.
    QCOMPARE(QLocale(), QLocale(QLocale::Dutch));
    // The masters' language goes into the project and isn't affected by the program's language.
    QCOMPARE(m_project->getParamGlobal().getLanguage(), QLocale::English);
}

void TestMyRegionalSettingsForm::okWritesSettings()
{
    m_project->createSystemClocks(true);
    // An empty list would let the loop at the end pass without checking a single clock.
    QVERIFY(!m_project->searchAstroClock().isEmpty());
    MyNtpInfo ntp;
    ntp.setTimeZone("Europe/Paris");
    // Disabled and synchronized at the start, so that both must have changed after OK.
    ntp.setEnabled(false);
    ntp.setSynchronized(true);
    m_project->getParamGlobal().setNtpInfo(ntp);

    auto form = makeForm();
    QVERIFY(!child<QGroupBox>(*form, "groupBoxNtp")->isChecked());
    auto* cities = child<QComboBox>(*form, "comboBoxCity");
    auto* zones = child<QComboBox>(*form, "comboBoxContinentTZ");
    QCOMPARE(zones->currentText(), QStringLiteral("Europe/Paris"));
    // Only zones the masters know: none of the platform's aliases.
    QVERIFY(zones->findText(QStringLiteral("Europe/Kyiv")) < 0);
    QVERIFY(zones->findText(QStringLiteral("UTC")) >= 0);
    // Takes Antwerp if the table has it, else the second city. The check further down uses the
    // text actually selected.
    cities->setCurrentIndex(cities->findText(QStringLiteral("Antwerp")) >= 0 ? cities->findText("Antwerp") : 1);
    const QString chosenCity = cities->currentText();
    zones->setCurrentIndex(zones->findText(QStringLiteral("Europe/Brussels")));
    child<QGroupBox>(*form, "groupBoxNtp")->setChecked(true);

    okButton(*form)->click();
    QCOMPARE(form->result(), int(QDialog::Accepted));
    const MyParamGlobal& global = m_project->getParamGlobal();
    QCOMPARE(global.getCity().cityName, chosenCity);
    QCOMPARE(global.getNtpInfo().getTimeZone(), QByteArray("Europe/Brussels"));
    QVERIFY(global.getNtpInfo().getEnabled());
    // A new zone or a newly enabled service makes the old synchronization worthless, so OK clears
    // the mark.
    QVERIFY(!global.getNtpInfo().getSynchronized());
    // City and zone aren't only stored in the global parameters; OK hands them to the existing
    // astronomical clocks as well.
    for (MyHorlAstroObj* clock : m_project->searchAstroClock()) {
        QCOMPARE(clock->getAstroCfg().getCityName(), chosenCity);
        QCOMPARE(clock->getAstroCfg().getTimeZone().id(), QByteArray("Europe/Brussels"));
    }
    // The dialog itself leaves the modified flag to its caller.
    QVERIFY(!m_project->isModified());
}

void TestMyRegionalSettingsForm::ntpHiddenFromVersion_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("hidden");
    // The limit lies between 11.0.7 and 11.0.8, so the rows stand on both sides of it. 12 has no
    // further parts and still counts as later.
    QTest::newRow("11.0.7") << QVersionNumber(11, 0, 7) << false;
    QTest::newRow("11.0.8") << QVersionNumber(11, 0, 8) << true;
    QTest::newRow("12") << QVersionNumber(12) << true;
}

void TestMyRegionalSettingsForm::ntpHiddenFromVersion()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, hidden);
    // The version comes from a module in the project, so it must be added before the form is
    // built.
    QVERIFY(m_project->CreateModuleItem(QBaseModuleDefs::XJERV04, 5, version));
    MyNtpInfo ntp;
    // An empty list is the value at risk: read back from an empty field it would become one empty
    // name, as serverNames shows.
    ntp.setServerList({});
    m_project->getParamGlobal().setNtpInfo(ntp);
    auto form = makeForm();
    // The form is never shown, so isVisible would be false in each row. isHidden tells whether the
    // group itself was hidden.
    QCOMPARE(child<QGroupBox>(*form, "groupBoxNtp")->isHidden(), hidden);
    okButton(*form)->click();
    // Untouched: the stored empty list and the enabled state stay.
    QCOMPARE(QStringList(m_project->getParamGlobal().getNtpInfo().getServerList()), QStringList());
    QVERIFY(m_project->getParamGlobal().getNtpInfo().getEnabled());
}

void TestMyRegionalSettingsForm::dynDns_data()
{
    QTest::addColumn<bool>("withCandidates");
    // Codes are used because the real address of a module is known only once it has been created.
    QTest::addColumn<int>("storedAddress"); // -1: the second candidate; -2: a module that is not one
    QTest::addColumn<int>("service");
    QTest::addColumn<bool>("urlEnabled");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("writtenModule"); // index of the candidate stored

    // Service 0 is the custom one and leaves the update address open to editing; services 1 and 2
    // lock it.
    QTest::newRow("no candidate: no tab, nothing written") << false << 0 << 0 << true << false << -1;
    QTest::newRow("stored module selected, custom") << true << -1 << 0 << true << true << 1;
    // An address that no module has falls back to the first candidate once the user edits the tab.
    QTest::newRow("unknown address: first candidate") << true << 0x123456 << 1 << false << true << 0;
    // Here the module exists but can't run the service. The record is kept as it was in spite of
    // the edits.
    QTest::newRow("not a candidate: nothing written") << true << -2 << 2 << false << false << -1;
}

void TestMyRegionalSettingsForm::dynDns()
{
    QFETCH(bool, withCandidates);
    QFETCH(int, storedAddress);
    QFETCH(int, service);
    QFETCH(bool, urlEnabled);
    QFETCH(bool, written);
    QFETCH(int, writtenModule);

    QList<QBaseModule*> candidates;
    if (withCandidates) {
        // The order of creation fixes the candidates' indexes used in the rows: 0 for the XJERV04,
        // 1 for the XUPOK02.
        candidates << m_project->CreateModuleItem(QBaseModuleDefs::XJERV04, 5, QVersionNumber(2));
        candidates << m_project->CreateModuleItem(QBaseModuleDefs::XUPOK02, 7, QVersionNumber(1));
        QVERIFY(candidates[0] && candidates[1]);
    }
    QBaseModule* other = m_project->CreateModuleItem(QBaseModuleDefs::ModuleType(6), 9, QVersionNumber(1));
    QVERIFY(other);

    MyDynDnsItem stored;
    stored.setEnabled(true);
    stored.setService(MyDynDnsItem::Service(service));
    stored.setAlias("home.example.net");
    stored.setUserName("owner");
    stored.setPassword("secret");
    stored.setUpdateUrl(QUrl("https://update.example.net/?ip="));
    // The codes are resolved now that the modules exist; another number is taken as an address as
    // it stands. The second candidate is read only under -1, which no row without candidates uses.
    stored.setModuleAbsAdr(storedAddress == -1   ? candidates.value(1)->getAbsoluteAdr()
                           : storedAddress == -2 ? other->getAbsoluteAdr()
                                                 : quint32(storedAddress));
    m_project->getParamGlobal().setDynDnsItem(stored);

    auto form = makeForm();
    QCOMPARE(tabShown(*form, "tabDynDns"), withCandidates);
    auto* url = child<QLineEdit>(*form, "leDynUpdateURL");
    QCOMPARE(url->isEnabled(), urlEnabled);
    QCOMPARE(child<QLineEdit>(*form, "leDynPassword")->text(), QStringLiteral("secret"));
    // These two edits are what makes the tab count as changed. Without them the record would stay
    // as stored, whatever the row.
    child<QLineEdit>(*form, "leDynHostname")->setText("new.example.net");
    url->setText("https://other.example.net/?ip=");

    okButton(*form)->click();
    const MyDynDnsItem after = m_project->getParamGlobal().getDynDnsItem();
    if (!written) {
        // Neither a missing tab nor a module that can't run the service may let the new texts
        // through.
        QCOMPARE(after, stored);
        return;
    }
    // The module written is the one selected in the list, which needn't be the one the record
    // named.
    QCOMPARE(after.getModuleAbsAdr(), candidates[writtenModule]->getAbsoluteAdr());
    QCOMPARE(after.getAlias(), QStringLiteral("new.example.net"));
    QCOMPARE(after.getService(), MyDynDnsItem::Service(service));
    // Stored even while the field is disabled.
    QCOMPARE(after.getUpdateUrl(), QUrl("https://other.example.net/?ip="));
    QCOMPARE(after.getPassword(), QStringLiteral("secret"));
}

void TestMyRegionalSettingsForm::dynDnsKeptUntilEdited_data()
{
    QTest::addColumn<int>("storedAddress"); // -1: the second candidate
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("written");

    QTest::newRow("no record, untouched") << 0 << false << false;
    // The list can't show this address, yet without an edit it must not be replaced by the first
    // candidate. dynDns covers the same address with an edit.
    QTest::newRow("unknown address, untouched") << 0x123456 << false << false;
    QTest::newRow("stored module, untouched") << -1 << false << false;
    QTest::newRow("no record, enabled by the user") << 0 << true << true;
}

// A project whose masters can run DynDNS: the record, also an empty one or one
// naming a module the project lacks, is kept as stored until the user changes
// one of the tab's fields.
void TestMyRegionalSettingsForm::dynDnsKeptUntilEdited()
{
    QFETCH(int, storedAddress);
    QFETCH(bool, tick);
    QFETCH(bool, written);

    QBaseModule* first = m_project->CreateModuleItem(QBaseModuleDefs::XJERV04, 5, QVersionNumber(2));
    QBaseModule* second = m_project->CreateModuleItem(QBaseModuleDefs::XUPOK02, 7, QVersionNumber(1));
    QVERIFY(first && second);
    MyDynDnsItem stored;
    // For address 0 the record stays as constructed, the state of a project that never set up the
    // service.
    if (storedAddress != 0) {
        stored.setAlias("home.example.net");
        stored.setUpdateUrl(QUrl("https://update.example.net/?ip="));
        stored.setModuleAbsAdr(storedAddress == -1 ? second->getAbsoluteAdr() : quint32(storedAddress));
    }
    MyParamGlobal& global = m_project->getParamGlobal();
    global.setDynDnsItem(stored);
    const QByteArray before = globalBytes(global);

    auto form = makeForm();
    QVERIFY(tabShown(*form, "tabDynDns"));
    // The opposite of the stored state, so the box really changes and its signal is sent.
    if (tick)
        child<QGroupBox>(*form, "grpDynDns")->setChecked(!stored.getEnabled());
    okButton(*form)->click();
    QCOMPARE(form->result(), int(QDialog::Accepted));
    const MyDynDnsItem after = global.getDynDnsItem();
    if (!written) {
        QCOMPARE(after, stored);
        // Compared as bytes too, because the whole of the global parameters must stay, not just
        // this record.
        QCOMPARE(globalBytes(global), before);
        return;
    }
    QVERIFY(after.getEnabled());
    // A record without a module gets the first candidate once the user enables the service.
    QCOMPARE(after.getModuleAbsAdr(), first->getAbsoluteAdr());
}

void TestMyRegionalSettingsForm::cloudDisplay_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("altered");
    QTest::addColumn<bool>("debugUi");
    QTest::addColumn<int>("state");
    // The columns from here on are what the dialog should show; the three before are what is
    // stored.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("redTab");
    QTest::addColumn<bool>("cloudTabCurrent");
    QTest::addColumn<bool>("currentUidRow");
    QTest::addColumn<bool>("originalUidRow");
    QTest::addColumn<bool>("restoreShown");

    QTest::newRow("enabled") << 1 << false << false << int(Qt::Checked)
                             << "The use of the Zorvanis cloud is enabled" << false << false << true << false << false;
    QTest::newRow("disabled") << 0 << false << false << int(Qt::Unchecked)
                              << "The use of the Zorvanis cloud is disabled" << false << false << false << false
                              << false;
    // An unanswered cloud turns the tab red but doesn't open the dialog on it. An altered UID,
    // further down, does both.
    QTest::newRow("not answered") << 255 << false << false << int(Qt::PartiallyChecked)
                                  << "The use of the Zorvanis cloud is not configured" << true << false << false
                                  << false << false;
    QTest::newRow("enabled, altered UID") << 1 << true << false << int(Qt::Checked)
                                          << "The use of the Zorvanis cloud is enabled" << true << true << true
                                          << true << false;
    // The restore button needs debug mode as well as an altered UID; the row before has only the
    // altered UID and doesn't show it.
    QTest::newRow("enabled, altered UID, debug") << 1 << true << true << int(Qt::Checked)
                                                 << "The use of the Zorvanis cloud is enabled" << true << true << true
                                                 << true << true;
}

void TestMyRegionalSettingsForm::cloudDisplay()
{
    QFETCH(int, stored);
    QFETCH(bool, altered);
    QFETCH(bool, debugUi);
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(bool, redTab);
    QFETCH(bool, cloudTabCurrent);
    QFETCH(bool, currentUidRow);
    QFETCH(bool, originalUidRow);
    QFETCH(bool, restoreShown);

    MyParamGlobal& global = m_project->getParamGlobal();
    // Narrowed to a signed byte, 255 becomes -1, the value for "not answered".
    global.setCloudAllowed(qint8(stored));
    global.setDebugUiMode(debugUi);
    // Only the current UID is replaced. The original stays as init set it, and the difference is
    // what makes it altered.
    if (altered)
        global.setUIDArray("{test-bench}");
    auto form = makeForm();
    form->show();
    auto* box = child<QCheckBox>(*form, "cbCloud");
    QCOMPARE(int(box->checkState()), state);
    QCOMPARE(box->text(), text);
    QCOMPARE(tabColor(*form, "tabCloud") == QColor(Qt::red), redTab);
    QCOMPARE(child<QTabWidget>(*form, "tabWidget")->currentWidget() == child<QWidget>(*form, "tabCloud"),
             cloudTabCurrent);
    // A widget on a tab in the background is never visible, so the rows are judged by whether they
    // were hidden themselves. In the plain "enabled" row, for instance, the cloud tab isn't the
    // current one.
    QCOMPARE(!child<QLabel>(*form, "lbObxUidData")->isHidden(), currentUidRow);
    QCOMPARE(!child<QLabel>(*form, "lbObxUidOriData")->isHidden(), originalUidRow);
    QCOMPARE(!child<QPushButton>(*form, "pbObxUidRestore")->isHidden(), restoreShown);
    // The button for a new UID depends on debug mode alone, altered or not.
    QCOMPARE(!child<QPushButton>(*form, "pbObxUidNew")->isHidden(), debugUi);
    if (altered) {
        QCOMPARE(child<QLabel>(*form, "lbObxUidData")->text(), QStringLiteral("{test-bench}"));
        QCOMPARE(child<QLabel>(*form, "lbObxUidOriData")->text(), QString::fromLatin1(Uid));
        QCOMPARE(child<QLabel>(*form, "lbObxUidData")->styleSheet(), QStringLiteral("QLabel { background: Gold; }"));
    }
    // From partially checked, a click goes to checked and tristate ends.
    if (state == Qt::PartiallyChecked) {
        box->click();
        QCOMPARE(box->checkState(), Qt::Checked);
        QVERIFY(!box->isTristate());
        box->click();
        QCOMPARE(box->checkState(), Qt::Unchecked);
        QCOMPARE(box->text(), QStringLiteral("The use of the Zorvanis cloud is disabled"));
    }
}

void TestMyRegionalSettingsForm::notAnsweredCloudAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    // The question is whether to leave the cloud for later. No therefore means going back to the
    // dialog, and Yes means closing it with the cloud still unanswered.
    QTest::newRow("No keeps the dialog open") << int(MyUserQuestion::No) << int(QDialog::Rejected);
    QTest::newRow("Yes stores not answered") << int(MyUserQuestion::Yes) << int(QDialog::Accepted);
}

void TestMyRegionalSettingsForm::notAnsweredCloudAsks()
{
    QFETCH(int, answer);
    QFETCH(int, result);
    m_project->getParamGlobal().setCloudAllowed(-1);
    m_project->createSystemClocks(true);
    m_project->setModified(false);
    m_settings->setLocale(QLocale(QLocale::English));
    // A full copy, so that a No can be checked against all parameters at once.
    const MyParamGlobal before = m_project->getParamGlobal();
    const QByteArray settingsBefore = regionalSettingsBytes();
    // A single answer is enough: OK must ask exactly once, which the count below confirms.
    TestUserQuestion answers({MyUserQuestion::Button(answer)});
    answers.install();
    auto form = makeForm();
    form->show();
    // Other servers and city, a language: a No must write none of them.
    auto* cities = child<QComboBox>(*form, "comboBoxCity");
    cities->setCurrentIndex(cities->count() - 1);
    child<QLineEdit>(*form, "lineEditNtpServers")->setText("other.example.net");
    auto* language = child<QComboBox>(*form, "comboLanguageAV");
    language->setCurrentIndex(language->count() - 1);
    // An open dialog reports the same result as a rejected one, so the signal is needed to tell
    // whether OK went through.
    bool accepted = false;
    connect(form.get(), &QDialog::accepted, this, [&accepted] { accepted = true; });
    okButton(*form)->click();
    QCOMPARE(answers.asked.size(), 1);
    QVERIFY(answers.asked[0].text.startsWith("You do not explicitly setup Zorvanis cloud !\n\n"));
    QVERIFY(answers.asked[0].text.endsWith(
        "\n\nDo you want to ignore this message and configure the Zorvanis cloud later ?"));
    QCOMPARE(answers.asked[0].defaultButton, MyUserQuestion::NoButton);
    QCOMPARE(accepted, result == QDialog::Accepted);
    // The answer to the question isn't an answer about the cloud: both rows leave -1 in place,
    // which reads as 255 in an unsigned byte.
    QCOMPARE(int(quint8(m_project->getParamGlobal().getCloudAllowed())), 255);
    QVERIFY(!m_project->isModified());
    // After a No the dialog turns to the cloud tab. The question must come before the first write,
    // or the city, servers and language chosen above would already be stored.
    if (!accepted) {
        QCOMPARE(child<QTabWidget>(*form, "tabWidget")->currentWidget(), child<QWidget>(*form, "tabCloud"));
        QVERIFY(m_project->getParamGlobal() == before);
        QCOMPARE(m_settings->getLocale(), QLocale(QLocale::English));
        QCOMPARE(regionalSettingsBytes(), settingsBefore);
        for (MyHorlAstroObj* clock : m_project->searchAstroClock())
            QCOMPARE(clock->getAstroCfg().getCityName(), QStringLiteral("Brussels"));
    }
}

// With several masters the cloud needs an XUPOK02 in the project. Without one the box is locked,
// explains itself in the tool tip, and OK keeps the stored 0.
void TestMyRegionalSettingsForm::multiMasterWithoutGatewayLocksCloud()
{
    m_project->getParamGlobal().setMultiMaster(true);
    m_project->getParamGlobal().setCloudAllowed(0);
    auto form = makeForm();
    auto* box = child<QCheckBox>(*form, "cbCloud");
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->toolTip(), QStringLiteral("The cloud can not be enabled while the multi-Master is enabled and "
                                            "there is no XUPOK02 in the installation."));
    okButton(*form)->click();
    QCOMPARE(int(m_project->getParamGlobal().getCloudAllowed()), 0);

    QVERIFY(m_project->CreateModuleItem(QBaseModuleDefs::XUPOK02, 7, QVersionNumber(1)));
    // A second form is built because the first was made before the module existed.
    auto withGateway = makeForm();
    QVERIFY(child<QCheckBox>(*withGateway, "cbCloud")->isEnabled());
}

void TestMyRegionalSettingsForm::uidButtons()
{
    MyParamGlobal& global = m_project->getParamGlobal();
    global.setDebugUiMode(true);
    // The answers are used up in this order: No and Yes for the new UID, No and Yes for restoring.
    // A question too many or too few would shift the later ones.
    TestUserQuestion answers({MyUserQuestion::No, MyUserQuestion::Yes, MyUserQuestion::No, MyUserQuestion::Yes});
    answers.install();
    auto form = makeForm();
    form->show();

    // Restoring equal UIDs asks nothing.
    child<QPushButton>(*form, "pbObxUidRestore")->click();
    QVERIFY(answers.asked.isEmpty());

    auto* newUid = child<QPushButton>(*form, "pbObxUidNew");
    newUid->click(); // No
    QCOMPARE(global.getUIDArray(), Uid);
    QVERIFY(!m_project->isModified());
    newUid->click(); // Yes
    QCOMPARE(answers.asked.size(), 2);
    // No is the default, so a hasty Return doesn't replace the UID.
    QCOMPARE(answers.asked[1].defaultButton, MyUserQuestion::No);
    QVERIFY(global.getUIDArray() != Uid);
    // The new UID becomes the original too, so the project doesn't count as altered afterwards.
    QCOMPARE(global.getOriginalUIDArray(), global.getUIDArray());
    QCOMPARE(child<QLabel>(*form, "lbObxUidData")->text(), QString::fromLatin1(global.getUIDArray()));
    // No OK was pressed: the button writes straight into the project and marks it modified.
    QVERIFY(m_project->isModified());

    // An altered UID is restored on Yes only.
    m_project->setModified(false);
    global.setUIDArray("{bench}");
    auto altered = makeForm();
    altered->show();
    auto* restore = child<QPushButton>(*altered, "pbObxUidRestore");
    // Debug mode and the altered UID show the button, and the altered UID also opens the dialog on
    // its tab, so it is truly visible.
    QVERIFY(restore->isVisible());
    restore->click(); // No
    QCOMPARE(global.getUIDArray(), QByteArray("{bench}"));
    restore->click(); // Yes
    QCOMPARE(answers.asked.last().text,
             QStringLiteral("Are you sure want to restore original OBX UID ?<br><b>This can not be undone !!</b>"));
    QCOMPARE(global.getUIDArray(), global.getOriginalUIDArray());
    QVERIFY(m_project->isModified());
    // Once both UIDs are equal again, the button and the row of the original UID have no more use
    // and disappear without a new dialog.
    QVERIFY(!restore->isVisible());
    QVERIFY(!child<QLabel>(*altered, "lbObxUidOriData")->isVisible());
}

void TestMyRegionalSettingsForm::cancelChangesNothing()
{
    // Gives the project a module that can run DynDNS, so that the host name edited below belongs
    // to a working tab.
    m_project->CreateModuleItem(QBaseModuleDefs::XJERV04, 5, QVersionNumber(2));
    m_project->createSystemClocks(true);
    m_project->setModified(false);
    m_settings->setLocale(QLocale(QLocale::English));
    MyParamGlobal& global = m_project->getParamGlobal();
    global.setCityId(0);
    global.setCharsetFromRaw(1252);
    MyDynDnsItem dyn;
    dyn.setAlias("home.example.net");
    global.setDynDnsItem(dyn);
    // Copied after the last change made here; the reference above goes on following the project.
    const MyParamGlobal before = global;

    auto form = makeForm();
    auto* cities = child<QComboBox>(*form, "comboBoxCity");
    // One field or more is changed on several tabs, each of which OK would have written.
    cities->setCurrentIndex(cities->count() - 1);
    child<QComboBox>(*form, "comboCharset")->setCurrentIndex(0);
    child<QLineEdit>(*form, "lineEditNtpServers")->setText("other.example.net");
    child<QGroupBox>(*form, "groupBoxNtp")->setChecked(false);
    child<QLineEdit>(*form, "leDynHostname")->setText("changed.example.net");
    child<QCheckBox>(*form, "cbCloud")->click();
    // Escape rejects a QDialog just as its Cancel button does.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QCOMPARE(form->result(), int(QDialog::Rejected));

    QVERIFY(global == before);
    QCOMPARE(global.getCloudAllowed(), before.getCloudAllowed());
    QCOMPARE(m_settings->getLocale(), QLocale(QLocale::English));
    QVERIFY(!m_project->isModified());
    // The clocks belong to the project and not to the global parameters, so they need a check of
    // their own.
    for (MyHorlAstroObj* clock : m_project->searchAstroClock())
        QCOMPARE(clock->getAstroCfg().getCityName(), QStringLiteral("Brussels"));
}

void TestMyRegionalSettingsForm::mainWindowFlow_data()
{
    QTest::addColumn<bool>("withModule");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("modified");
    // OK in an empty project doesn't mark it modified; with modules in it, it does.
    QTest::newRow("empty project, OK") << false << true << false;
    QTest::newRow("project with modules, OK") << true << true << true;
    QTest::newRow("project with modules, Cancel") << true << false << false;
}

void TestMyRegionalSettingsForm::mainWindowFlow()
{
    QFETCH(bool, withModule);
    QFETCH(bool, ok);
    QFETCH(bool, modified);
    // Declared before the window and so destroyed after it, which keeps the dialogs answered as
    // long as the window exists.
    TestUserQuestion answers;
    answers.install();
    int runs = 0;
    // The driver takes the place of the user in the dialog that the window opens. It counts its
    // runs, so a dialog opened twice or never is noticed.
    answers.setDriver(QStringLiteral("MyRegionalSettingsForm"), [&runs, ok](QObject* object) {
        ++runs;
        auto* dialog = qobject_cast<QDialog*>(object);
        // The cloud is not answered in a new project: answer it here.
        dialog->findChild<QCheckBox*>("cbCloud")->click();
        if (ok)
            RegionalFormTest::okButton(*dialog)->click();
        else
            dialog->findChild<QDialogButtonBox*>("buttonBoxOkCancel")->button(QDialogButtonBox::Cancel)->click();
        return dialog->result();
    });
    MainWindow window;
    // The About boxes of the start are not the case's dialogs.
    answers.dialogsRun.clear();
    MyObxManager& project = *window.getObxManager();
    // A lone master leaves a project empty: a bus module makes it not.
    if (withModule) {
        QVERIFY(project.CreateModuleItem(QBaseModuleDefs::XJERV04, 5, QVersionNumber(2)));
        QVERIFY(project.CreateModuleItem(QBaseModuleDefs::XMIRE01, 6, QVersionNumber(1)));
    }
    project.setModified(false);
    // A spy, not a lambda on a local: the window's project outlives the
    // locals declared after the window and signals again when it is deleted.
    QSignalSpy modifiedSpy(&project, &MyObxManager::modified);
    // Counts just the signals that carry true; a signal that clears the flag adds 0.
    const auto modifiedSignals = [&modifiedSpy] {
        int count = 0;
        for (const QList<QVariant>& arguments : qAsConst(modifiedSpy))
            count += arguments.at(0).toBool();
        return count;
    };
    auto* button = window.findChild<QToolBar*>("toolbarQuit")->findChild<QToolButton*>("tbRegionalPref");
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    // The button warns from the start, because the cloud of a new project isn't answered yet.
    QCOMPARE(button->styleSheet(), QStringLiteral("QToolButton { background: 'Light Salmon'; }"));

    button->click();
    QCOMPARE(runs, 1);
    QCOMPARE(answers.dialogsRun, QStringList{"MyRegionalSettingsForm"});
    QCOMPARE(project.isModified(), modified);
    // Exactly one signal is expected after OK with modules: setting the flag twice would fail here
    // though the flag itself looks right.
    QCOMPARE(modifiedSignals(), modified ? 1 : 0);
    // The warning follows the stored answer; Cancel keeps it.
    QCOMPARE(button->styleSheet(),
             ok ? QString() : QStringLiteral("QToolButton { background: 'Light Salmon'; }"));
}

AMBERVAULT_TEST_WIDGETS(TestMyRegionalSettingsForm)
#include "tst_myregionalsettingsform.moc"
