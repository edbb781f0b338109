#include "app/master/myregionalsettingsform.h"
#include "gui/widgets/myiconcache.h"
#include "app/master/mytimezonechoice.h"
#include "ui_myregionalsettingsform.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/myuserquestion.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/myhorlastroobj.h"
#include "core/params/mydyndnsitem.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mydocshelper.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QDir>
#include <QMap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimeZone>
#include <QTranslator>

namespace RegionalSettingsFormPrivate {

const QVersionNumber NtpManagedByMaster(11, 0, 8);

// The exact language of an item added for a stored language the list lacks.
constexpr int StoredLanguageRole = Qt::UserRole + 1;

struct CodePage
{
    int number;
    const char* label;
};

const CodePage codePages[] = {
    {1250, QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Central European")},
    {1251, QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Cyrillic")},
    {1252, QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Western European")},
    {1253, QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Greek")},
    {1254, QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Turkish")},
    {1255, QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Hebrew")},
    {1257, QT_TRANSLATE_NOOP("MyRegionalSettingsForm", "Baltic")},
};
constexpr int codePageCount = int(sizeof(codePages) / sizeof(codePages[0]));

QString uidText(const QByteArray& uid)
{
    const int end = uid.indexOf('\0');
    return QString::fromLatin1(end < 0 ? uid : uid.left(end));
}

// The zone of a time-zone item's data; invalid for no item.
QTimeZone zoneOf(const QComboBox* combo)
{
    if (combo->currentIndex() < 0)
        return QTimeZone();
    return QTimeZone(combo->currentData().toByteArray());
}

// The identifier a time-zone item holds; empty for no item.
QByteArray zoneIdOf(const QComboBox* combo)
{
    return combo->currentIndex() >= 0 ? combo->currentData().toByteArray() : QByteArray();
}

// Selects the item whose pair of names starts with the English key, else the first.
void selectByKey(QComboBox* combo, const QString& key)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).value<QPair<QString, QString>>().first == key) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

QString englishName(const QComboBox* combo, int index)
{
    return combo->itemData(index).value<QPair<QString, QString>>().first;
}

} // namespace RegionalSettingsFormPrivate

using namespace RegionalSettingsFormPrivate;

MyRegionalSettingsForm::MyRegionalSettingsForm(QWidget* parent, MyParamGlobal& paramGlobal,
                                               QIniSettings& settings, MyObxManager& obx)
    : QDialog(parent)
    , ui(new Ui::MyRegionalSettingsForm)
    , m_paramGlobal(paramGlobal)
    , m_settings(settings)
    , m_obx(obx)
    , m_sun(QString(), QTimeZone())
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentWidget(ui->tabLang);
    MyTimeZoneChoice::initServerField(ui->lineEditNtpServers, tr("List of space-separated NTP servers to use. i.e. "));
    ui->labelVisitNtpServerUrl->setText(
        tr("Full list of servers : ")
        + QStringLiteral("<a href=\"https://www.ntppool.org/zone/@\">www.ntppool.org</a>"));
    MyTimeZoneChoice::setTitlesBold({ui->groupBox_2, ui->groupBox, ui->groupBoxNtp, ui->grpDynDns});

    // 2. The new-UID button is for the debug interface only.
    ui->pbObxUidNew->setVisible(m_paramGlobal.getDebugUiMode());

    // 4. From 11.0.8 on the master manages its NTP itself.
    const MyObxManager::MasterHash& masters = m_obx.getMasterModuleList();
    if (!masters.isEmpty()) {
        const QBaseModule* first = *masters.constBegin();
        if (first && first->getVersion() >= NtpManagedByMaster)
            ui->groupBoxNtp->hide();
    }

    // 3, 5. Zones the platform and the masters both know.
    const MyNtpInfo ntp = m_paramGlobal.getNtpInfo();
    MyTimeZoneChoice::fillCombo(ui->comboBoxContinentTZ);
    // A zone the masters' list or this computer lacks is shown and kept as stored.
    const int zoneIndex = MyTimeZoneChoice::selectZone(ui->comboBoxContinentTZ, ntp.getTimeZone());
    m_shownZone = zoneIndex >= 0 ? ntp.getTimeZone() : QByteArray();

    // 6. NTP.
    ui->groupBoxNtp->setChecked(ntp.getEnabled());
    ui->lineEditNtpServers->setText(QStringList(ntp.getServerList()).join(QLatin1Char(' ')));
    m_shownNtpEnabled = ui->groupBoxNtp->isChecked();
    m_shownServers = ui->lineEditNtpServers->text();

    // 7. OK and Cancel.
    connect(ui->buttonBoxOkCancel->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &QDialog::reject);
    connect(ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            &MyRegionalSettingsForm::cb_buttonBoxOkCancel_ok_clicked);

    // 8. The stored city, else Brussels.
    m_initialised = false;
    m_storedCity = m_paramGlobal.getCity().cityName;
    m_sun.setCity(m_storedCity.isEmpty() ? QStringLiteral("Brussels") : m_storedCity);
    if (!m_sun.getCity().valid) {
        m_sun.setCity(QStringLiteral("Brussels"));
        if (!m_sun.getCity().valid) {
            qWarning() << "Error no city available for Astro Select";
            return;
        }
    }

    // 9. The location lists, on the stored row itself (a city name may stand
    // in several countries).
    const sCity stored = m_paramGlobal.getCity();
    const sCity city = stored.valid ? stored : m_sun.getCity();
    m_continentKey = city.continentName;
    m_countryKey = city.countryName;
    m_cityName = city.cityName;
    fillComboContinent(true);
    fillComboCountry(true);
    fillComboVille(true);
    // The stored city id stays as stored until the user chooses a city; an id
    // outside the table is shown as such.
    {
        QComboBox* cities = ui->comboBoxCity;
        const QSignalBlocker blocker(cities);
        const QVariant storedId = m_paramGlobal.getCityId();
        if (!stored.valid) {
            cities->addItem(tr("Unknown city (%1)").arg(m_paramGlobal.getCityId()), storedId);
            cities->setCurrentIndex(cities->count() - 1);
        } else if (cities->currentIndex() >= 0) {
            cities->setItemData(cities->currentIndex(), storedId);
        }
    }

    // 10. Code page and languages.
    fillComboCharset();
    fillComboLanguage(ui->comboLanguageAV, m_settings.getLocale().language());
    keepStoredLanguage(ui->comboLanguageAV, m_settings.getLocale(), m_settings.getLocale().language());
    m_shownInterfaceLanguage = ui->comboLanguageAV->currentIndex();
    fillComboLanguage(ui->comboLanguageXOLM, m_paramGlobal.getLanguage());
    keepStoredLanguage(ui->comboLanguageXOLM, QLocale(m_paramGlobal.getLanguage()), m_paramGlobal.getLanguage());

    // 11-12. DynDNS.
    fillDynDns();

    // 13. Cloud.
    switch (quint8(m_paramGlobal.getCloudAllowed())) {
    case 1:
        ui->cbCloud->setCheckState(Qt::Checked);
        break;
    case 0:
        ui->cbCloud->setCheckState(Qt::Unchecked);
        break;
    default:
        ui->cbCloud->setCheckState(Qt::PartiallyChecked);
        break;
    }

    // 14. Without an XUPOK02 the multi-master installation cannot use the cloud.
    if (m_paramGlobal.getMultiMaster()
        && m_obx.getModuleListByModType(QBaseModuleDefs::XUPOK02).isEmpty()) {
        ui->cbCloud->setEnabled(false);
        ui->cbCloud->setToolTip(tr("The cloud can not be enabled while the multi-Master is enabled and "
                                   "there is no XUPOK02 in the installation."));
    }

    // 15.
    on_cbCloud_clicked();
    m_filled = true;
    m_initialised = true;
    adjustSize();
}

MyRegionalSettingsForm::~MyRegionalSettingsForm()
{
    delete ui;
}

int MyRegionalSettingsForm::codePagePosition(int codePage)
{
    for (int i = 0; i < codePageCount; ++i) {
        if (codePages[i].number == codePage)
            return i;
    }
    return -1;
}

QStringList MyRegionalSettingsForm::splitServerNames(const QString& text)
{
    return MyTimeZoneChoice::splitServerNames(text);
}

void MyRegionalSettingsForm::fillDynDns()
{
    const QList<QBaseModuleDefs::ModuleType> types = {QBaseModuleDefs::XUPOK02, QBaseModuleDefs::XJERV02,
                                                      QBaseModuleDefs::XJERV03, QBaseModuleDefs::XJERV04,
                                                      QBaseModuleDefs::XJERV05};
    m_dynDnsModules = m_obx.getModuleListByModType(types, false, 0);
    if (m_dynDnsModules.isEmpty()) {
        ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->tabDynDns));
    } else {
        for (QBaseModule* module : qAsConst(m_dynDnsModules)) {
            if (module)
                ui->comboDynModule->addItem(module->getModuleNameWithAdr(false, false),
                                            QVariant::fromValue(module));
        }
        for (MyDynDnsItem::Service service : MyDynDnsItem::serviceList())
            ui->comboDynService->addItem(MyDynDnsItem::serviceName(service), QVariant::fromValue(service));
    }

    const MyDynDnsItem dyn = m_paramGlobal.getDynDnsItem();
    ui->grpDynDns->setChecked(dyn.getEnabled());
    if (QBaseModule* stored = m_obx.getModuleFromAddress(dyn.getModuleAbsAdr()))
        ui->comboDynModule->setCurrentIndex(ui->comboDynModule->findData(QVariant::fromValue(stored)));
    ui->comboDynService->setCurrentIndex(ui->comboDynService->findData(QVariant::fromValue(dyn.getService())));
    on_comboDynService_currentIndexChanged(ui->comboDynService->currentIndex());
    ui->leDynHostname->setText(dyn.getAlias());
    ui->leDynUsername->setText(dyn.getUserName());
    ui->leDynPassword->setText(dyn.getPassword());
    ui->leDynUpdateURL->setText(dyn.getUpdateUrl().toString());
    m_shownDynDns = dynDnsFields();
}

QVariantList MyRegionalSettingsForm::dynDnsFields() const
{
    return {ui->grpDynDns->isChecked(),      ui->comboDynModule->currentIndex(), ui->comboDynService->currentIndex(),
            ui->leDynHostname->text(),       ui->leDynUsername->text(),          ui->leDynPassword->text(),
            ui->leDynUpdateURL->text()};
}

// ---- Location of the astronomical clocks ----

void MyRegionalSettingsForm::fillComboContinent(bool blockSignals)
{
    const QSignalBlocker blocker(blockSignals ? ui->comboBoxContinent : nullptr);
    ui->comboBoxContinent->clear();
    QStringList continents;
    m_sun.fillContinentList(continents);
    for (const QString& name : qAsConst(continents)) {
        const QPair<QString, QString> names = QSun::translateContinentName(name);
        ui->comboBoxContinent->addItem(names.second, QVariant::fromValue(names));
    }
    selectByKey(ui->comboBoxContinent, m_continentKey);
}

void MyRegionalSettingsForm::fillComboCountry(bool blockSignals)
{
    const QSignalBlocker blocker(blockSignals ? ui->comboBoxCountry : nullptr);
    ui->comboBoxCountry->clear();
    QStringList countries;
    m_sun.fillCountryList(countries, m_continentKey);
    for (const QString& name : qAsConst(countries)) {
        const QPair<QString, QString> names = QSun::translateCountryName(name);
        ui->comboBoxCountry->addItem(names.second, QVariant::fromValue(names));
    }
    selectByKey(ui->comboBoxCountry, m_countryKey);
}

void MyRegionalSettingsForm::fillComboVille(bool blockSignals)
{
    {
        const QSignalBlocker blocker(blockSignals ? ui->comboBoxCity : nullptr);
        ui->comboBoxCity->clear();
        QStringList cities;
        m_sun.fillVilleList(cities, m_countryKey);
        for (const QString& name : qAsConst(cities))
            ui->comboBoxCity->addItem(name, m_sun.getCityIndex(name, m_countryKey));
        const int selected = ui->comboBoxCity->findText(m_cityName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ui->comboBoxCity->setCurrentIndex(selected >= 0 ? selected : (ui->comboBoxCity->count() > 0 ? 0 : -1));
    }
    ui->labelSun->setText(getSunRiseLabel());
}

void MyRegionalSettingsForm::on_comboBoxContinent_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    const QString name = englishName(ui->comboBoxContinent, index);
    if (name == m_continentKey)
        return;
    m_continentKey = name;
    m_countryKey.clear();
    m_cityName.clear();
    fillComboCountry(false);
    fillComboVille(false);
}

void MyRegionalSettingsForm::on_comboBoxCountry_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    const QString name = englishName(ui->comboBoxCountry, index);
    if (name == m_countryKey)
        return;
    m_countryKey = name;
    m_cityName.clear();
    fillComboVille(false);
}

void MyRegionalSettingsForm::on_comboBoxCity_currentIndexChanged(const QString& text)
{
    if (!m_initialised || text.isEmpty() || text == m_cityName)
        return;
    m_cityName = text;
    ui->labelSun->setText(getSunRiseLabel());
}

QString MyRegionalSettingsForm::getSunRiseLabel()
{
    if (!m_sun.setCity(m_cityName).valid) {
        qDebug() << "bad city" << m_cityName;
        return tr("No city");
    }
    const QTimeZone zone = zoneOf(ui->comboBoxContinentTZ);
    const qint32 offset = zone.isValid() ? zone.standardTimeOffset(MyDateTime::currentDateTime()) : 0;
    quint32 sunrise = 0;
    quint32 sunset = 0;
    m_sun.getDailySunTz(sunrise, sunset, offset);
    const quint32 minute = 60 * 1000;
    return tr("Today, sunrise at %1h%2 - sunset at %3h%4")
        .arg(sunrise / (60 * minute))
        .arg((sunrise / minute) % 60, 2, 10, QLatin1Char('0'))
        .arg(sunset / (60 * minute))
        .arg((sunset / minute) % 60, 2, 10, QLatin1Char('0'));
}

void MyRegionalSettingsForm::on_comboBoxContinentTZ_currentIndexChanged(int)
{
    const QTimeZone zone = zoneOf(ui->comboBoxContinentTZ);
    const bool dst = zone.isValid() && zone.isDaylightTime(MyDateTime::currentDateTime());
    ui->labelDst->setText(dst ? tr("Daylight-saving is in effect (active) at this time.")
                              : tr("Daylight-saving is not in effect at this time."));
    const int height = qMax(16, ui->labelDst->fontMetrics().height());
    ui->labelDstState->setPixmap(
        MyIconCache::icon(dst ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed")).pixmap(height, height));
    // While the zones are listed no city is chosen yet; the city lists set the text.
    if (!m_cityName.isEmpty())
        ui->labelSun->setText(getSunRiseLabel());
}

// ---- Languages and code page ----

void MyRegionalSettingsForm::fillComboCharset()
{
    for (const CodePage& page : codePages)
        ui->comboCharset->addItem(tr(page.label), page.number);
    const int stored = m_paramGlobal.getCharsetRaw();
    int position = codePagePosition(stored);
    if (position < 0) {
        // A code page the list does not offer stays as stored.
        ui->comboCharset->addItem(QStringLiteral("Windows-%1").arg(stored), stored);
        position = ui->comboCharset->count() - 1;
    }
    ui->comboCharset->setCurrentIndex(position);
}

void MyRegionalSettingsForm::fillComboLanguage(QComboBox* combo, const QLocale::Language& language)
{
    const QString folder = QIniSettings::getTranslationsPath();
    const QStringList files = QDir(folder).entryList({QStringLiteral("%1_*.qm").arg(QStringLiteral("ambervault"))},
                                                     QDir::Files, QDir::Name);
    QMap<QString, QLocale> byLabel;
    for (const QString& file : files) {
        QString code = file.left(file.lastIndexOf(QLatin1Char('.')));
        code = code.mid(code.indexOf(QLatin1Char('_')) + 1);
        const QLocale locale(code);
        QString label = locale.nativeLanguageName() + QLatin1String(" - ") + QLocale::languageToString(locale.language());
        QTranslator translator;
        translator.load(file, folder);
        if (translator.isEmpty() && code != QLatin1String("en"))
            label += QLatin1String(" (No text !)");
        byLabel.insert(label, locale);
    }
    for (auto it = byLabel.constBegin(); it != byLabel.constEnd(); ++it)
        combo->addItem(it.key(), it.value());

    const QLocale wanted(language, QLocale::AnyCountry);
    int selected = -1;
    for (int i = 0; i < combo->count() && selected < 0; ++i) {
        if (combo->itemData(i).toLocale() == wanted)
            selected = i;
    }
    combo->setCurrentIndex(selected);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void MyRegionalSettingsForm::keepStoredLanguage(QComboBox* combo, const QLocale& locale, QLocale::Language language)
{
    if (combo->currentIndex() >= 0)
        return;
    QString label = locale.nativeLanguageName() + QLatin1String(" - ") + QLocale::languageToString(language);
    if (language != QLocale::English)
        label += QLatin1String(" (No text !)");
    combo->addItem(label, locale);
    combo->setItemData(combo->count() - 1, int(language), StoredLanguageRole);
    combo->setCurrentIndex(combo->count() - 1);
}

// ---- DynDNS ----

void MyRegionalSettingsForm::on_comboDynService_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    const QVariant data = ui->comboDynService->itemData(index);
    const bool custom = !data.canConvert<MyDynDnsItem::Service>()
                        || data.value<MyDynDnsItem::Service>() == MyDynDnsItem::ServiceCustom;
    ui->leDynUpdateURL->setEnabled(custom);
}

// ---- Cloud and UID ----

void MyRegionalSettingsForm::setCloudTabColor(bool red)
{
    const int tab = ui->tabWidget->indexOf(ui->tabCloud);
    ui->tabWidget->tabBar()->setTabTextColor(
        tab, red ? QColor(Qt::red) : ui->tabWidget->tabBar()->palette().color(QPalette::WindowText));
}

void MyRegionalSettingsForm::showUidTexts()
{
    ui->lbObxUidData->setText(uidText(m_paramGlobal.getUIDArray()));
    ui->lbObxUidOriData->setText(uidText(m_paramGlobal.getOriginalUIDArray()));
}

void MyRegionalSettingsForm::on_cbCloud_clicked()
{
    showUidTexts();
    const auto showRows = [this](bool current, bool original) {
        ui->lbObxUid->setVisible(current);
        ui->lbObxUidData->setVisible(current);
        ui->lbObxUidOri->setVisible(original);
        ui->lbObxUidOriData->setVisible(original);
    };
    switch (ui->cbCloud->checkState()) {
    case Qt::Checked:
        ui->cbCloud->setText(tr("The use of the Zorvanis cloud is enabled"));
        ui->cbCloud->setStyleSheet(QString());
        ui->cbCloud->setTristate(false);
        setCloudTabColor(false);
        if (m_paramGlobal.getOriginalUIDArray() != m_paramGlobal.getUIDArray()) {
            setCloudTabColor(true);
            ui->lbObxUidData->setStyleSheet(QStringLiteral("QLabel { background: Gold; }"));
            ui->lbObxUidData->setToolTip(tr("Original OBX UID has been altered to allow use of it on test bench.\n"
                                            "Do not send this OBX file anymore to the customer !!"));
            showRows(true, true);
            ui->tabWidget->setCurrentWidget(ui->tabCloud);
            ui->pbObxUidRestore->setVisible(m_paramGlobal.getDebugUiMode());
        } else {
            showRows(true, false);
            ui->lbObxUidData->setStyleSheet(QString());
            ui->lbObxUidData->setToolTip(QString());
            ui->pbObxUidRestore->hide();
        }
        break;
    case Qt::Unchecked:
        ui->cbCloud->setText(tr("The use of the Zorvanis cloud is disabled"));
        ui->cbCloud->setStyleSheet(QString());
        setCloudTabColor(false);
        showRows(false, false);
        ui->pbObxUidRestore->hide();
        ui->cbCloud->setTristate(false);
        break;
    case Qt::PartiallyChecked:
        ui->cbCloud->setText(tr("The use of the Zorvanis cloud is not configured"));
        ui->cbCloud->setStyleSheet(QStringLiteral("QCheckBox { color: red }"));
        setCloudTabColor(true);
        showRows(false, false);
        ui->pbObxUidRestore->hide();
        break;
    }
}

void MyRegionalSettingsForm::on_pbObxUidNew_clicked(bool)
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconWarning;
    question.title = tr("Warning");
    question.richText = true;
    question.text = tr("Are you sure you want generate a new UID for this installation ?%1%1This will disconnect any "
                       "active/configured services (Navex2, notifications, voice assistant, ...) from this "
                       "installation.%1%1%2This can not be undone !%3")
                        .arg(QStringLiteral("<br>"), QStringLiteral("<b>"), QStringLiteral("</b>"));
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    question.defaultButton = MyUserQuestion::No;
    if (MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::No)
        return;
    const QByteArray uid = MyParamGlobal::createUuid();
    m_paramGlobal.setUIDArray(uid);
    m_paramGlobal.setOriginalUIDArray(uid);
    m_obx.setModified(true);
    showUidTexts();
}

void MyRegionalSettingsForm::on_pbObxUidRestore_clicked(bool)
{
    if (m_paramGlobal.getOriginalUIDArray() == m_paramGlobal.getUIDArray())
        return;
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconQuestion;
    question.title = QStringLiteral("Question");
    question.richText = true;
    question.text = QStringLiteral("Are you sure want to restore original OBX UID ?<br><b>This can not be undone !!</b>");
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    question.defaultButton = MyUserQuestion::No;
    if (MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::No)
        return;
    m_paramGlobal.setUIDArray(m_paramGlobal.getOriginalUIDArray());
    m_obx.setModified(true);
    on_cbCloud_clicked();
}

void MyRegionalSettingsForm::on_buttonBoxCloud_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::Cloud);
}

// ---- OK ----

bool MyRegionalSettingsForm::timeSettingsChanged() const
{
    const QByteArray zone = zoneIdOf(ui->comboBoxContinentTZ);
    return zone != m_shownZone || ui->groupBoxNtp->isChecked() != m_shownNtpEnabled
           || ui->lineEditNtpServers->text() != m_shownServers;
}

void MyRegionalSettingsForm::cb_buttonBoxOkCancel_ok_clicked()
{
    // Without a city the widgets were never filled: nothing they hold is a setting.
    if (!m_filled) {
        reject();
        return;
    }
    // Every question first: a No writes nothing.
    qint8 cloud = 0;
    switch (ui->cbCloud->checkState()) {
    case Qt::Checked:
        cloud = 1;
        break;
    case Qt::Unchecked:
        cloud = 0;
        break;
    case Qt::PartiallyChecked: {
        MyUserQuestion::Question question;
        question.icon = MyUserQuestion::IconQuestion;
        question.title = tr("Question");
        question.text = QStringLiteral("%1\n\n%2\n\n%3")
                            .arg(tr("You do not explicitly setup Zorvanis cloud !"), ui->lbCloudInfo->text(),
                                 tr("Do you want to ignore this message and configure the Zorvanis cloud later ?"));
        question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
        if (MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::No) {
            ui->tabWidget->setCurrentWidget(ui->tabCloud);
            ui->cbCloud->setFocus();
            return;
        }
        cloud = -1;
        break;
    }
    }

    MyDynDnsItem dyn;

    const quint32 cityId = ui->comboBoxCity->currentIndex() >= 0 ? ui->comboBoxCity->currentData().toUInt() : 0;
    const QByteArray zone = zoneIdOf(ui->comboBoxContinentTZ);
    const bool locationChanged = cityId != m_paramGlobal.getCityId() || zone != m_shownZone;
    m_paramGlobal.setCityId(cityId);
    if (ui->comboCharset->currentIndex() >= 0)
        m_paramGlobal.setCharsetFromRaw(quint16(ui->comboCharset->currentData().toInt()));

    // The time record (with its synchronised flag and date-time) is replaced
    // only when the user changed the time settings.
    if (timeSettingsChanged()) {
        MyNtpInfo ntp;
        ntp.setTimeZone(zone);
        ntp.setEnabled(ui->groupBoxNtp->isChecked());
        ntp.setServerList(splitServerNames(ui->lineEditNtpServers->text()));
        m_paramGlobal.setNtpInfo(ntp);
    }

    if (locationChanged) {
        const QString cityName = m_paramGlobal.getCity().cityName;
        for (MyHorlAstroObj* clock : m_obx.searchAstroClock())
            clock->setAstroCfg(QSun(cityName, m_paramGlobal.getTimeZone()));
    }

    if (ui->comboLanguageAV->currentIndex() != m_shownInterfaceLanguage) {
        const QLocale interfaceLocale = ui->comboLanguageAV->currentIndex() >= 0
                                            ? ui->comboLanguageAV->currentData().toLocale()
                                            : QLocale();
        QLocale::setDefault(interfaceLocale);
        m_settings.setLocale(interfaceLocale);
    }

    const QVariant keptLanguage = ui->comboLanguageXOLM->currentData(StoredLanguageRole);
    m_paramGlobal.setLanguage(keptLanguage.isValid() ? QLocale::Language(keptLanguage.toInt())
                              : ui->comboLanguageXOLM->currentIndex() >= 0
                                  ? ui->comboLanguageXOLM->currentData().toLocale().language()
                                  : QLocale().language());

    QBaseModule* dynModule = ui->comboDynModule->count() > 0
                                 ? ui->comboDynModule->currentData().value<QBaseModule*>()
                                 : nullptr;
    if (dynModule && dynDnsFields() != m_shownDynDns) {
        dyn.setEnabled(ui->grpDynDns->isChecked());
        dyn.setModuleAbsAdr(dynModule->getAbsoluteAdr());
        const QVariant service = ui->comboDynService->currentData();
        dyn.setService(service.canConvert<MyDynDnsItem::Service>() && service.isValid()
                           ? service.value<MyDynDnsItem::Service>()
                           : MyDynDnsItem::ServiceCustom);
        dyn.setAlias(ui->leDynHostname->text());
        dyn.setPassword(ui->leDynPassword->text());
        dyn.setUserName(ui->leDynUsername->text());
        dyn.setUpdateUrl(QUrl(ui->leDynUpdateURL->text(), QUrl::TolerantMode));
        m_paramGlobal.setDynDnsItem(dyn);
    }
    m_paramGlobal.setCloudAllowed(cloud);
    // The caller marks the project modified (not an empty one).
    accept();
}
