/*
 * Shows and saves the settings of a backlit push-button module for forms that differ in their
 * number of buttons. A derived form builds its widgets and calls open, which finds them by object
 * name, casts the module and fills the rows before the backlight part. The module's family decides
 * which backlight fields are shown, and saving follows the same division. Nothing is written to
 * the module until acceptDialog, which checks the rows first. The model given by the derived form
 * sets the row count, the naming of widgets and the order of writing.
 */
#include "app/pushbuttons/mybacklitpushbuttondialog.h"

#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/io/myabstractobject.h"
#include "core/io/qinputio.h"
#include "core/modules/family/mybasebxmodule.h"
#include "core/params/qparambacklight.h"
#include "core/params/myvoiceassistantiodata.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mystoredvalue.h"
#include "core/foundation/mylogrepeats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtDebug>

// No widget exists yet at this point, so the lookups wait for open, after the derived constructor
// has called setupUi.
MyBacklitPushButtonDialog::MyBacklitPushButtonDialog(
    QWidget* parent, MyTreatComPc* treatComPc, const MyBacklitModel& model)
    : MyModuleDialogFrame(parent)
    , m_model(model)
{
    m_treatComPc = treatComPc;
}

MyBacklitPushButtonDialog::~MyBacklitPushButtonDialog() = default;

// Row 2 of "lineEditInput" is "lineEditInput2"; a single-button form ignores n and uses the second
// name as it stands.
QString MyBacklitPushButtonDialog::rowName(const char* stem, const char* single, int n) const
{
    if (m_model.single)
        return QLatin1String(single);
    return QLatin1String(stem) + QString::number(n);
}

// Takes the module's I/O index, inputs first and outputs after them. With four buttons, index 5 is
// 5 - 4 + 1 = 2, so "lineEditOutput2". An index outside both ranges gives null.
QLineEdit* MyBacklitPushButtonDialog::getLineEdit(int k) const
{
    const int n = m_model.buttons;
    if (k >= 0 && k < n)
        return widget<QLineEdit>(rowName("lineEditInput", "lineEditInput", k + 1));
    if (k >= n && k < 2 * n)
        return widget<QLineEdit>(rowName("lineEditOutput", "lineEditOutput", k - n + 1));
    return nullptr;
}

QCheckBox* MyBacklitPushButtonDialog::getCheckBoxLong(int k) const
{
    if (k < 0 || k >= m_model.buttons)
        return nullptr;
    // The single-button name starts with comboBox though the widget is a check box; it must match
    // the object name in the form.
    return widget<QCheckBox>(rowName("checkBoxLongPush", "comboBoxLongPush", k + 1));
}

QCheckBox* MyBacklitPushButtonDialog::getCheckBoxInverted(int k) const
{
    if (k < 0 || k >= m_model.buttons)
        return nullptr;
    return widget<QCheckBox>(rowName("checkBoxInverted", "comboBoxInverted", k + 1));
}

void MyBacklitPushButtonDialog::open(QBaseIo* io, Cast cast)
{
    // These lookups come before the early returns, so the night handling slot has its widgets even
    // when no module is loaded.
    m_backlight.mode = widget<QComboBox>(QStringLiteral("comboBoxNightHandling"));
    m_backlight.begin = widget<QTimeEdit>(QStringLiteral("timeEditBeginNight"));
    m_backlight.end = widget<QTimeEdit>(QStringLiteral("timeEditEndNight"));
    m_backlight.dayOn = widget<QSpinBox>(QStringLiteral("spinBoxDayOn"));
    m_backlight.nightOn = widget<QSpinBox>(QStringLiteral("spinBoxNightOn"));
    m_backlight.dayOff = widget<QSpinBox>(QStringLiteral("spinBoxDayOff"));
    m_backlight.nightOff = widget<QSpinBox>(QStringLiteral("spinBoxNightOff"));
    addFrameWindowFlags();
    if (!io)
        return;
    // The cast gives null for a module of another class and for a missing module alike;
    // acceptDialog later relies on that null.
    m_module = cast(io->getModule());
    if (!m_module) {
        // The reject is queued because open runs inside the derived constructor, before the dialog
        // is on screen and could be closed.
        qWarning().noquote()
            << QStringLiteral("Unable to convert QBaseModule to %1").arg(QLatin1String(m_model.modelClass));
        // The one-button dialog stays open, unfilled.
        if (!m_model.single)
            QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    setFrameModule(m_module);
    setWindowTitle(MyPushButtonDialogs::tr(this, "Settings of %1").arg(m_module->getRefName()));

    MyObxManager* project = m_treatComPc ? m_treatComPc->getLinkedObx() : nullptr;
    const QList<QBaseIo*> moduleIoList = moduleIos();
    // Without a task manager linked to a project the two tabs stay empty.
    if (project) {
        createVoiceEntriesForm(widget<QWidget>(QStringLiteral("tabVoiceAssist")), *project,
                               voiceEntries(moduleIoList));
        createStatusList(widget<QScrollArea>(QStringLiteral("scrollAreaStatus")),
                         QList<MyZvIoObject*>(moduleIoList.begin(), moduleIoList.end()));
    }
    MyPushButtonDialogs::fillModuleInfo(
        widget<MyModuleInfoWidget>(QStringLiteral("gbModuleInfo")), m_module, m_module->getVersion());
    // False comes only from a single-button model whose input is unusable; the backlight and the
    // live link are then left out.
    if (!loadRows(io))
        return;
    // Must follow loadRows, which hides the common labels that family 4 shows again.
    applyFamily();
    // Loads the times whatever the family, so also for family 0 and unknown ones, where
    // applyFamily loads none.
    if (m_model.reloadNightWindow)
        m_backlight.loadTimes(m_module->getParamConst());
    adjustSize();
    if (project)
        connectLiveLink(project, m_treatComPc);
}

bool MyBacklitPushButtonDialog::loadRows(const QBaseIo* opened)
{
    const int n = m_model.buttons;
    for (int k = 0; k < n; ++k) {
        auto* input = dynamic_cast<QInputIo*>(m_module->getIo(k));
        if (!input) {
            MY_LOG_REPEATS(QtWarningMsg, "mybacklitpushbuttondialog Unable to convert QBaseIo to QInputIo",
                QStringLiteral("Unable to convert QBaseIo to QInputIo"));
            // A single-button form has no other input row to show, so it gives up; the larger
            // forms skip this row and go on.
            if (m_model.single)
                return false;
            continue;
        }
        getLineEdit(k)->setText(input->getIoName());
        QCheckBox* longPush = getCheckBoxLong(k);
        longPush->setChecked(input->getLongPush() != 0);
        // A forced long push still shows the stored state, but the user cannot change it.
        if (input->isLongPushForced(nullptr)) {
            longPush->setEnabled(false);
            longPush->setToolTip(MyPushButtonDialogs::tr(this, "Long push selection is forced due to a link"));
        } else {
            longPush->setEnabled(true);
        }
        getCheckBoxInverted(k)->setChecked(input->getInverted());
        if (!m_model.single && input == opened)
            MyPushButtonDialogs::markOpened(getLineEdit(k));
    }
    for (int k = n; k < 2 * n; ++k) {
        const QBaseIo* output = m_module->getIo(k);
        // A missing output is skipped without a warning and its row keeps what the form gave it.
        if (!output)
            continue;
        getLineEdit(k)->setText(output->getIoName());
        if (!m_model.single && output == opened)
            MyPushButtonDialogs::markOpened(getLineEdit(k));
    }
    for (const char* name : {"lblInputCommon", "lblInputCommonText", "lblOutputCommon", "lblOutputCommonText"})
        widget<QWidget>(QLatin1String(name))->hide();
    return true;
}

// Families 1, 2 and 5 show the day and night levels for both on and off, 3 and 4 only the on
// levels, and 0 greys out both backlight groups.
void MyBacklitPushButtonDialog::applyFamily()
{
    const QParamBacklight& record = m_module->getParamConst();
    const int family = m_module->getFamily();
    switch (family) {
    case 0:
        for (const char* name : {"groupBoxNight", "groupBoxIntensity"}) {
            auto* box = widget<QGroupBox>(QLatin1String(name));
            box->setEnabled(false);
            box->setToolTip(MyPushButtonDialogs::tr(this, "Not available for this module"));
        }
        break;
    case 1:
    case 2:
    case 5:
        m_backlight.fillModes(m_nightIntensityModes, record.getNightIntensityMode());
        m_backlight.loadTimes(record);
        m_backlight.loadIntensities(record);
        break;
    case 3:
    case 4: {
        m_backlight.fillModes(m_nightIntensityModes, record.getNightIntensityMode());
        m_backlight.loadTimes(record);
        // Despite its name this widget is a QLabel, and the typed lookup depends on that.
        if (family == 3)
            widget<QLabel>(QStringLiteral("lineEditRedintensity"))
                ->setText(MyPushButtonDialogs::tr(this, "LED indicator"));
        widget<QWidget>(QStringLiteral("lineEditBlueintensity"))->hide();
        // The hidden off levels are not loaded here, so writeBacklight has to keep the stored
        // ones.
        m_backlight.dayOff->hide();
        m_backlight.nightOff->hide();
        m_backlight.dayOn->setValue(record.getDayOnPercent());
        m_backlight.nightOn->setValue(record.getNightOnPercent());
        if (family == 4) {
            for (const char* name : {"lblInputCommon", "lblInputCommonText", "lblOutputCommon", "lblOutputCommonText"})
                widget<QWidget>(QLatin1String(name))->show();
            // Both tables hold six codes, so a model with more than six buttons would need longer
            // ones. Button 1 takes input code 0 and output code 5, button 6 the reverse.
            static const int inputCodes[] = {0, 1, 2, 3, 4, 5};
            static const int outputCodes[] = {5, 4, 3, 2, 1, 0};
            for (int n = 1; n <= m_model.buttons; ++n) {
                widget<QLabel>(rowName("labelInput", "labelInput", n))
                    ->setStyleSheet(MyPushButtonDialogs::colourCode(inputCodes[n - 1]));
                widget<QLabel>(rowName("labelOutput", "labelOutput", n))
                    ->setStyleSheet(MyPushButtonDialogs::colourCode(outputCodes[n - 1]));
            }
        }
        break;
    }
    default:
        MY_LOG_REPEATS(
            QtDebugMsg, "mybacklitpushbuttondialog Unknown button type", QStringLiteral("Unknown button type"));
        break;
    }
}

// Only the single-button form refuses to save when its input is unusable; for the others writeRows
// skips such a row.
bool MyBacklitPushButtonDialog::rowsWritable() const
{
    if (!m_model.single)
        return true;
    for (int k = 0; k < m_model.buttons; ++k) {
        if (!dynamic_cast<QInputIo*>(m_module->getIo(k))) {
            MY_LOG_REPEATS(QtWarningMsg, "mybacklitpushbuttondialog Unable to convert QBaseIo to QInputIo 2",
                QStringLiteral("Unable to convert QBaseIo to QInputIo"));
            return false;
        }
    }
    return true;
}

void MyBacklitPushButtonDialog::writeRows()
{
    const int n = m_model.buttons;
    for (int k = 0; k < n; ++k) {
        auto* input = dynamic_cast<QInputIo*>(m_module->getIo(k));
        if (!input) {
            MY_LOG_REPEATS(QtWarningMsg, "mybacklitpushbuttondialog Unable to convert QBaseIo to QInputIo 3",
                QStringLiteral("Unable to convert QBaseIo to QInputIo"));
            continue;
        }
        input->setIoName(MyStoredValue::toStore(*getLineEdit(k), input->getIoName()));
        writeLongPush(input, getCheckBoxLong(k)->isChecked());
        input->setInverted(getCheckBoxInverted(k)->isChecked());
    }
    for (int k = n; k < 2 * n; ++k) {
        if (QBaseIo* output = m_module->getIo(k))
            output->setIoName(MyStoredValue::toStore(*getLineEdit(k), output->getIoName()));
    }
}

bool MyBacklitPushButtonDialog::hasBacklight() const
{
    // Family 0 and unknown families show no backlight: the stored record stays.
    const int family = m_module->getFamily();
    // Has to agree with the families applyFamily fills: one added there but not here would be
    // shown and never saved.
    return family >= 1 && family <= 5;
}

void MyBacklitPushButtonDialog::writeBacklight(QParamBacklight& record) const
{
    // Families 3 and 4 hide the "off" row: its stored levels stay as they are.
    const int family = m_module->getFamily();
    const bool offRowShown = family != 3 && family != 4;
    // Read before the write below, which may replace them with the values of spin boxes the user
    // never saw.
    const quint8 dayOff = record.getDayOffPercent();
    const quint8 nightOff = record.getNightOffPercent();
    m_backlight.write(record, m_nightIntensityModes);
    if (!offRowShown) {
        record.setDayOffPercent(dayOff);
        record.setNightOffPercent(nightOff);
    }
}

// Writes rows, backlight, module name and voice entries, and closes the dialog last.
void MyBacklitPushButtonDialog::acceptDialog()
{
    // A dialog opened without an I/O of its model has nothing to write.
    if (!m_module) {
        rejectFrame();
        return;
    }
    // Everything is checked before anything is written.
    if (!rowsWritable())
        return;
    QParamBacklight& record = m_module->getParamRef();
    const bool backlight = hasBacklight();
    // The flag changes just the order: the backlight is written once, either before or after the
    // rows.
    if (backlight && m_model.backlightFirst)
        writeBacklight(record);
    writeRows();
    if (backlight && !m_model.backlightFirst)
        writeBacklight(record);
    m_module->setModuleName(widget<MyModuleInfoWidget>(QStringLiteral("gbModuleInfo"))->getName());
    // There may be no voice form, since open creates the voice entries only with a linked project.
    if (m_voiceForm)
        m_voiceForm->accept();
    accept();
}

void MyBacklitPushButtonDialog::nightHandlingChanged()
{
    // The pointer stays null until open has run.
    if (!m_backlight.mode)
        return;
    // The mode is found from the shown text through the same list that fillModes was given, not
    // from the position in the combo box.
    const int mode = MyBacklightWidgets::modeOf(m_nightIntensityModes, m_backlight.mode->currentText());
    if (!m_backlight.applyMode(mode))
        MY_LOG_REPEATS(QtDebugMsg, "mybacklitpushbuttondialog Unknown night handling type",
            QStringLiteral("Unknown night handling type"));
}
