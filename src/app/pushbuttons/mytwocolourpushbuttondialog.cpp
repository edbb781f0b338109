/*
 * Edits a push-button module whose LEDs each have an on and an off colour, for the button count
 * and module types given in a model description. open() checks the module through checkedModule(),
 * fills the form and connects the colour swatches; acceptDialog() repeats the check and writes the
 * form back. Both use I/Os 0 to n-1 as inputs and n to 2n-1 as outputs. m_module links the two: it
 * is null when the module check in open() failed, and OK then only rejects.
 */
#include "app/pushbuttons/mytwocolourpushbuttondialog.h"

#include "app/modules/mymoduleinfowidget.h"
#include "app/sensors/mymoduledialogframe.h"
#include "core/io/qinputio.h"
#include "core/io/qoutputc8io.h"
#include "core/modules/family/mybasepushbuttonmodule.h"
#include "gui/widgets/qcolorshape.h"
#include "gui/widgets/mystoredvalue.h"
#include "core/foundation/mylogrepeats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtDebug>

MyTwoColourPushButtonDialog::MyTwoColourPushButtonDialog(QWidget* parent, const MyTwoColourModel& model)
    : QDialog(parent)
    , m_model(model)
{
}

MyTwoColourPushButtonDialog::~MyTwoColourPushButtonDialog() = default;

// With two buttons, k = 0 and 1 give lineEditInput1 and lineEditInput2, k = 2 and 3 give
// lineEditOutput1 and lineEditOutput2, and k = 4 gives null.
QLineEdit* MyTwoColourPushButtonDialog::getLineEdit(int k) const
{
    const int n = m_model.buttons;
    if (k >= 0 && k < n)
        return findChild<QLineEdit*>(QStringLiteral("lineEditInput%1").arg(k + 1));
    if (k >= n && k < 2 * n)
        return findChild<QLineEdit*>(QStringLiteral("lineEditOutput%1").arg(k - n + 1));
    return nullptr;
}

QCheckBox* MyTwoColourPushButtonDialog::getCheckBoxLong(int k) const
{
    if (k < 0 || k >= m_model.buttons)
        return nullptr;
    // A form with one button names this box without a number, although its line edits are still
    // numbered.
    if (m_model.buttons == 1)
        return findChild<QCheckBox*>(QStringLiteral("checkBoxLongPush"));
    return findChild<QCheckBox*>(QStringLiteral("checkBoxLongPush%1").arg(k + 1));
}

// Takes the 0-based button, not the module position: the first output's swatch is k = 0, whatever
// the number of buttons. A name missing from the form is logged and gives null.
QColorShape* MyTwoColourPushButtonDialog::getLabelOn(int k) const
{
    auto* swatch = findChild<QColorShape*>(QStringLiteral("labelOn%1").arg(k + 1));
    if (!swatch)
        MY_LOG_REPEATS(QtWarningMsg, "mytwocolourpushbuttondialog labelOn with index does not exist",
                       QString::asprintf("labelOn with index %d does not exist", k));
    return swatch;
}

QColorShape* MyTwoColourPushButtonDialog::getLabelOff(int k) const
{
    auto* swatch = findChild<QColorShape*>(QStringLiteral("labelOff%1").arg(k + 1));
    if (!swatch)
        MY_LOG_REPEATS(QtWarningMsg, "mytwocolourpushbuttondialog labelOff with index does not exist",
                       QString::asprintf("labelOff with index %d does not exist", k));
    return swatch;
}

// The reject is queued, so the caller carries on after this call and has to return by itself; the
// dialog closes once the event loop runs.
void MyTwoColourPushButtonDialog::failOpening()
{
    QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
}

// Returns the module as its push-button family, or null after logging why. It works on m_module,
// which open() must set beforehand, and changes nothing itself, so acceptDialog() can call it
// again.
MyBacklitPushButtonModule<QOutputC8Io>* MyTwoColourPushButtonDialog::checkedModule()
{
    const auto warn = [](const char* modelClass) {
        qWarning().noquote() << QStringLiteral("Unable to convert QBaseModule to %1").arg(QLatin1String(modelClass));
    };
    // In this branch only the first served entry counts, and the cast is tried before the type
    // number is compared. A null m_module reaches the cast here, so the cast function has to
    // accept null. The type is read only after the cast has succeeded.
    if (m_model.castFirst) {
        const MyTwoColourServed& served = m_model.served[0];
        auto* family = served.cast(m_module);
        if (!family) {
            warn(served.modelClass);
            return nullptr;
        }
        if (int(m_module->getModuleType()) != served.type) {
            MY_LOG_REPEATS(
                QtDebugMsg, "mytwocolourpushbuttondialog Bad module type", QStringLiteral("Bad module type"));
            return nullptr;
        }
        return family;
    }
    if (!m_module) {
        warn(m_model.served[0].modelClass);
        return nullptr;
    }
    // Here the type number picks the entry and the cast follows. If the type equals that of
    // served[1], entry 0 is skipped and only the cast of entry 1 is tried; when it fails, null is
    // returned without looking at later entries.
    for (int i = 0; i < m_model.servedCount; ++i) {
        const MyTwoColourServed& served = m_model.served[i];
        if (int(m_module->getModuleType()) != served.type)
            continue;
        auto* family = served.cast(m_module);
        if (!family)
            warn(served.modelClass);
        return family;
    }
    MY_LOG_REPEATS(QtDebugMsg, "mytwocolourpushbuttondialog Bad module type 2", QStringLiteral("Bad module type"));
    return nullptr;
}

// The "off" intensity boxes are not looked up, so their pointers stay null and
// MyBacklightWidgets::write() later stores 0 for both.
void MyTwoColourPushButtonDialog::open(QBaseIo* io)
{
    m_backlight.mode = findChild<QComboBox*>(QStringLiteral("comboBoxMode"));
    m_backlight.begin = findChild<QTimeEdit*>(QStringLiteral("timeEditBegin"));
    m_backlight.end = findChild<QTimeEdit*>(QStringLiteral("timeEditEnd"));
    m_backlight.dayOn = findChild<QSpinBox*>(QStringLiteral("spinBoxDayOn"));
    m_backlight.nightOn = findChild<QSpinBox*>(QStringLiteral("spinBoxNightOn"));
    // Without an I/O there is no module: the checks below report it.
    m_module = io ? io->getModule() : nullptr;
    auto* family = checkedModule();
    if (!family) {
        // Cleared so that acceptDialog() sees a failed opening, even when an I/O with a module of
        // the wrong type was passed.
        m_module = nullptr;
        failOpening();
        return;
    }
    // A copy, used just for filling the form; acceptDialog() takes a fresh one.
    const QParamBacklight record = family->getParamConst();
    setWindowTitle(MyPushButtonDialogs::tr(this, "Settings of %1").arg(m_module->getRefName()));
    // The version is shown as the module reports it, without the conversion that the RGB dialog
    // applies.
    MyPushButtonDialogs::fillModuleInfo(
        findChild<MyModuleInfoWidget*>(QStringLiteral("gbModuleInfo")), m_module, m_module->getVersion());
    const int n = m_model.buttons;
    for (int k = 0; k < n; ++k) {
        auto* input = dynamic_cast<QInputIo*>(m_module->getIo(k));
        if (!input) {
            MY_LOG_REPEATS(QtWarningMsg, "mytwocolourpushbuttondialog Unable to convert QBaseIo to QInputIo",
                QStringLiteral("Unable to convert QBaseIo to QInputIo"));
            failOpening();
            return;
        }
        getLineEdit(k)->setText(input->getIoName());
        getCheckBoxLong(k)->setChecked(input->getLongPush() != 0);
        if (input == io)
            MyPushButtonDialogs::markOpened(getLineEdit(k));
    }
    // Outputs follow the inputs in the module: with n = 2, button k = 1 has its output at I/O 3,
    // and getLineEdit(3) is the matching name field.
    for (int k = 0; k < n; ++k) {
        auto* output = dynamic_cast<QOutputC8Io*>(m_module->getIo(n + k));
        if (!output) {
            MY_LOG_REPEATS(QtWarningMsg, "mytwocolourpushbuttondialog Unable to convert QBaseIo to QOutputC8Io",
                QStringLiteral("Unable to convert QBaseIo to QOutputC8Io"));
            failOpening();
            return;
        }
        getLineEdit(n + k)->setText(output->getIoName());
        getLabelOn(k)->setColor(output->getOnColor());
        getLabelOff(k)->setColor(output->getOffColor());
        if (output == io)
            MyPushButtonDialogs::markOpened(getLineEdit(n + k));
    }
    // Fills m_nightIntensityModes as well, which nightHandlingChanged() and acceptDialog() need to
    // translate the combo box text.
    m_backlight.fillModes(m_nightIntensityModes, record.getNightIntensityMode());
    m_backlight.dayOn->setValue(record.getDayOnPercent());
    m_backlight.nightOn->setValue(record.getNightOnPercent());
    m_backlight.end->setTime(record.getEndNight());
    m_backlight.begin->setTime(record.getStartNight());
    for (int k = 0; k < n; ++k) {
        for (QColorShape* swatch : {getLabelOn(k), getLabelOff(k)})
            if (swatch)
                connect(swatch, &QColorShape::clicked, this, &MyTwoColourPushButtonDialog::labelColor_clicked);
    }
}

// Reacts to the left button only and opens the choice of custom colours, where the RGB dialog
// calls the RGB one. The module is not touched before OK.
void MyTwoColourPushButtonDialog::labelColor_clicked(QColorShape* sender, QMouseEvent* event)
{
    if (sender && event && event->button() == Qt::LeftButton)
        sender->selectSetCustomColor();
}

void MyTwoColourPushButtonDialog::acceptDialog()
{
    // A dialog whose checks failed has nothing to write.
    if (!m_module) {
        reject();
        return;
    }
    // The module is checked again before writing, and family gives access to the parameter record,
    // which m_module's base type is not used for.
    auto* family = checkedModule();
    if (!family) {
        failOpening();
        return;
    }
    // From the stored record: a level beyond its box is kept until edited.
    QParamBacklight record = family->getParamConst();
    const int n = m_model.buttons;
    for (int k = 0; k < n; ++k) {
        auto* input = dynamic_cast<QInputIo*>(m_module->getIo(k));
        if (!input) {
            MY_LOG_REPEATS(QtWarningMsg, "mytwocolourpushbuttondialog Unable to convert QBaseIo to QInputIo 2",
                QStringLiteral("Unable to convert QBaseIo to QInputIo"));
            return;
        }
        input->setIoName(MyStoredValue::toStore(*getLineEdit(k), input->getIoName()));
        // This dialog derives from QDialog directly, so the frame's helper is called by its class
        // name as a static function.
        MyModuleDialogFrame::writeLongPush(input, getCheckBoxLong(k)->isChecked());
    }
    for (int k = 0; k < n; ++k) {
        auto* output = dynamic_cast<QOutputC8Io*>(m_module->getIo(n + k));
        if (!output) {
            MY_LOG_REPEATS(QtWarningMsg, "mytwocolourpushbuttondialog Unable to convert QBaseIo to QOutputC8Io 2",
                QStringLiteral("Unable to convert QBaseIo to QOutputC8Io"));
            return;
        }
        output->setIoName(MyStoredValue::toStore(*getLineEdit(n + k), output->getIoName()));
        output->setOnColor(getLabelOn(k)->getColor());
        output->setOffColor(getLabelOff(k)->getColor());
    }
    // Changes the local copy only. It needs the stored levels already in the record, which is why
    // the copy was taken from the module and not built empty.
    m_backlight.write(record, m_nightIntensityModes);
    // The whole record goes back in one assignment. Until this line the module's backlight
    // settings are unchanged, so the early returns above leave them as they were.
    family->getParamRef() = record;
    m_module->setModuleName(findChild<MyModuleInfoWidget*>(QStringLiteral("gbModuleInfo"))->getName());
    accept();
}

// Does nothing until open() has found the combo box. After that the current name is translated to
// its mode: one with value 1, for instance, leaves the night window disabled but enables the night
// intensity.
void MyTwoColourPushButtonDialog::nightHandlingChanged()
{
    if (m_backlight.mode)
        m_backlight.applyMode(MyBacklightWidgets::modeOf(m_nightIntensityModes, m_backlight.mode->currentText()));
}
