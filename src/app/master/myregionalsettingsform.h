#pragma once

#include "core/objects/qsun.h"

#include <QDialog>
#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

class MyObxManager;
class MyParamGlobal;
class QBaseModule;
class QComboBox;
class QIniSettings;

namespace Ui {
class MyRegionalSettingsForm;
}

// The installation's regional settings: languages and code page, the city of
// the astronomical clocks, time zone and NTP, DynDNS and the cloud. Writes into
// the project's own settings record when OK is pressed; the UID buttons write
// at once.
class MyRegionalSettingsForm : public QDialog
{
    Q_OBJECT

public:
    MyRegionalSettingsForm(QWidget* parent, MyParamGlobal& paramGlobal, QIniSettings& settings,
                           MyObxManager& obx);
    ~MyRegionalSettingsForm() override;

    // Position in the code-page list of a stored code page, -1 when the list
    // does not offer it (the dialog then adds it as stored).
    static int codePagePosition(int codePage);
    // NTP servers as typed: split at every single space, empty names kept.
    static QStringList splitServerNames(const QString& text);

private slots:
    void on_comboBoxContinent_currentIndexChanged(int index);
    void on_comboBoxCountry_currentIndexChanged(int index);
    void on_comboBoxCity_currentIndexChanged(const QString& text);
    void on_comboBoxContinentTZ_currentIndexChanged(int index);
    void on_comboDynService_currentIndexChanged(int index);
    void on_cbCloud_clicked();
    void on_pbObxUidNew_clicked(bool checked);
    void on_pbObxUidRestore_clicked(bool checked);
    void on_buttonBoxCloud_helpRequested();
    void cb_buttonBoxOkCancel_ok_clicked();

private:
    void fillComboContinent(bool blockSignals);
    void fillComboCountry(bool blockSignals);
    void fillComboVille(bool blockSignals);
    void fillComboCharset();
    void fillComboLanguage(QComboBox* combo, const QLocale::Language& language);
    // A stored language the list does not offer is added as stored and chosen.
    static void keepStoredLanguage(QComboBox* combo, const QLocale& locale, QLocale::Language language);
    // True when the zone or the NTP fields differ from what the dialog showed.
    bool timeSettingsChanged() const;
    QString getSunRiseLabel();
    void fillDynDns();
    // The DynDNS tab's fields, compared with what they showed at opening.
    QVariantList dynDnsFields() const;
    void showUidTexts();
    void setCloudTabColor(bool red);

    Ui::MyRegionalSettingsForm* ui;
    MyParamGlobal& m_paramGlobal;
    QIniSettings& m_settings;
    MyObxManager& m_obx;
    QSun m_sun;
    QString m_continentKey;
    QString m_countryKey;
    QString m_cityName;
    QString m_storedCity;
    // The time settings as shown at opening: the time record is written only
    // when one of them changed.
    QByteArray m_shownZone;
    bool m_shownNtpEnabled = true;
    QString m_shownServers;
    // The interface language as shown at opening: its items hold the language's
    // own locale, so the stored one (with its country) is kept unless changed.
    int m_shownInterfaceLanguage = -1;
    QList<QBaseModule*> m_dynDnsModules;
    // The record is written only when the user changed one of the tab's fields.
    QVariantList m_shownDynDns;
    bool m_initialised = false;
    // False when the city table had no city to show: OK then writes nothing.
    bool m_filled = false;
};
