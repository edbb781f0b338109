/*
 * Loads an RGB push-button module into a form, lets the user edit it and writes the result back on
 * OK. The widgets are found by object name at run time, so the form's names and the strings here
 * must agree. open() has to run first: it sets m_module, the backlight pointers and the two name
 * maps, and acceptDialog() relies on all of them. A null m_module means that nothing was loaded,
 * and OK then just rejects. Key i uses I/O i as its input and I/O m_keys + i as its LED, both when
 * loading and when writing.
 */
#include "app/pushbuttons/myrgbpushbuttondialog.h"

#include "app/modules/mymoduleinfowidget.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/io/myabstractobject.h"
#include "core/io/qinputio.h"
#include "core/io/qpoluio.h"
#include "core/modules/bus/mypolutxmodule.h"
#include "core/modules/family/mybasepoluxmodule.h"
#include "core/params/myvoiceassistantiodata.h"
#include "core/params/qparamledcolor.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/qcolorshape.h"
#include "gui/widgets/mystoredvalue.h"
#include "core/foundation/mylogrepeats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QtDebug>

namespace MyRgbPushButtonDetail {

// Slider position of the touch sensitivity to the module's value, from the
// least to the most sensitive.
const QMap<int, MyPolutxModule::Xpolut0xTouchSensitivity> m_sensitivity = {
    {1, MyPolutxModule::TouchSensitivityLow},
    {2, MyPolutxModule::TouchSensitivityMedium},
    {3, MyPolutxModule::TouchSensitivityHigh},
    {4, MyPolutxModule::TouchSensitivityVeryHigh},
};

} // namespace MyRgbPushButtonDetail

using MyRgbPushButtonDetail::m_sensitivity;

// Only stores its arguments, since the form's widgets are looked up in open(). The class name is
// kept as a pointer, so the text must outlive the dialog, as a string literal does.
MyRgbPushButtonDialog::MyRgbPushButtonDialog(QWidget* parent, int keys, const char* modelClass)
    : MyModuleDialogFrame(parent)
    , m_keys(keys)
    , m_modelClass(modelClass)
{
}

MyRgbPushButtonDialog::~MyRgbPushButtonDialog() = default;

// Indexes count from 0 but the form's names count from 1: prefix "labelOn" with index 0 looks for
// "labelOn1". The widget type must match too, otherwise the search gives null and logs the
// warning.
template <class W> W* MyRgbPushButtonDialog::keyWidget(const char* prefix, int index) const
{
    W* found = findChild<W*>(QLatin1String(prefix) + QString::number(index + 1));
    if (!found)
        MY_LOG_REPEATS(QtWarningMsg, "myrgbpushbuttondialog with index does not exist",
                       QString::asprintf("%s with index %d does not exist", prefix, index));
    return found;
}

QLineEdit* MyRgbPushButtonDialog::getLineEditInput(int index) const
{
    return keyWidget<QLineEdit>("lineEditInput", index);
}

QCheckBox* MyRgbPushButtonDialog::getCheckBoxLongPush(int index) const
{
    return keyWidget<QCheckBox>("checkBoxLongPush", index);
}

QLineEdit* MyRgbPushButtonDialog::getLineEditOutput(int index) const
{
    return keyWidget<QLineEdit>("lineEditOutput", index);
}

QColorShape* MyRgbPushButtonDialog::getLabelOn(int index) const
{
    return keyWidget<QColorShape>("labelOn", index);
}

QColorShape* MyRgbPushButtonDialog::getLabelOff(int index) const
{
    return keyWidget<QColorShape>("labelOff", index);
}

// Both tests must hold: the type number selects the model, and the dynamic_cast makes the later
// static_casts to MyPolutxModule valid. It is false as long as no module is loaded.
bool MyRgbPushButtonDialog::isTouchPushButton() const
{
    return m_module && m_module->getModuleType() == 100 && dynamic_cast<MyPolutxModule*>(m_module);
}

// The widget pointers are collected before any early return, and the module is checked before
// anything is read from it. The swatches are connected last, so after a failed load a click on a
// colour does not reach labelColor_clicked().
void MyRgbPushButtonDialog::open(QBaseIo* io, MyTreatComPc* treatComPc)
{
    m_backlight.mode = findChild<QComboBox*>(QStringLiteral("comboBoxMode"));
    m_backlight.begin = findChild<QTimeEdit*>(QStringLiteral("timeEditBegin"));
    m_backlight.end = findChild<QTimeEdit*>(QStringLiteral("timeEditEnd"));
    m_backlight.dayOn = findChild<QSpinBox*>(QStringLiteral("spinBoxDayOn"));
    m_backlight.nightOn = findChild<QSpinBox*>(QStringLiteral("spinBoxNightOn"));
    m_backlight.dayOff = findChild<QSpinBox*>(QStringLiteral("spinBoxDayOff"));
    m_backlight.nightOff = findChild<QSpinBox*>(QStringLiteral("spinBoxNightOff"));
    auto* touchGroup = findChild<QGroupBox*>(QStringLiteral("gbTouchSens"));
    // Hidden up front, so that each early return leaves it hidden; it is shown again further down
    // for the touch push-button alone.
    touchGroup->hide();
    addFrameWindowFlags();
    if (!treatComPc) {
        MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical,
            MyPushButtonDialogs::tr(this, "Error with module"),
            MyPushButtonDialogs::tr(this, "Please contact the support"), MyUserQuestion::Ok);
        // The close is queued and so runs from the event loop, after open() has returned to its
        // caller.
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    m_treatComPc = treatComPc;
    if (!io)
        return;
    // A null module also gives null here, so a missing module and one of another family take the
    // same way out.
    m_module = dynamic_cast<MyBasePoluxModule*>(io->getModule());
    if (!m_module) {
        rejectOpening(QStringLiteral("Unable to convert QBaseModule to %1").arg(QLatin1String(m_modelClass)));
        return;
    }
    setFrameModule(m_module);
    const QParamBx& record = m_module->getParamRef();
    setWindowTitle(MyPushButtonDialogs::tr(this, "Settings of %1").arg(m_module->getRefName()));

    const QList<QBaseIo*> moduleIoList = moduleIos();
    // A list of QBaseIo pointers does not convert to a list of base-class pointers, so a new list
    // is built from the iterators, converting each pointer.
    createStatusList(findChild<QScrollArea*>(QStringLiteral("scrollAreaStatus")),
                     QList<MyZvIoObject*>(moduleIoList.begin(), moduleIoList.end()));
    MyPushButtonDialogs::fillModuleInfo(findChild<MyModuleInfoWidget*>(QStringLiteral("gbModuleInfo")), m_module,
        QBaseModuleDefs::getTrueVersion(m_module->getModuleType(), m_module->getVersion()));
    // The box names the model from the version it shows, which for the touch
    // push-button no longer carries the face: it shows the module's own name.
    if (m_module->getModuleType() == 100) {
        if (auto* type = findChild<QLabel*>(QStringLiteral("labelTypeValue")))
            type->setText(m_module->getRefName());
    }
    // loadKeys() has already called rejectOpening() when it returns false, so nothing more is
    // reported here.
    if (!loadKeys(io))
        return;

    m_backlight.fillModes(m_nightIntensityModes, record.getNightIntensityMode());
    auto* sound = findChild<QComboBox*>(QStringLiteral("comboBoxSound"));
    sound->clear();
    // The map is kept as a member because acceptDialog() needs it to turn the chosen name back
    // into a mode. Its keys are sorted, so the combo box lists the names in alphabetical order,
    // not by value.
    m_beepModes = QParamBx::getBeepEnumDescription();
    sound->addItems(m_beepModes.keys());
    sound->setCurrentText(m_beepModes.key(record.getBeepValue()));
    m_backlight.loadIntensities(record);
    m_backlight.begin->setTime(record.getStartNight());
    m_backlight.end->setTime(record.getEndNight());

    m_project = treatComPc->getLinkedObx();
    if (m_project) {
        createVoiceEntriesForm(findChild<QWidget*>(QStringLiteral("tabVoiceAssist")), *m_project,
                               voiceEntries(moduleIoList));
    }
    if (isTouchPushButton()) {
        touchGroup->show();
        const auto sensitivity = static_cast<MyPolutxModule*>(m_module)->getTouchSensibility();
        // Looks the position up by value: TouchSensitivityHigh gives 3. A value that the table
        // does not hold asks for position 0, which the slider limits to its own range.
        findChild<QSlider*>(QStringLiteral("hsTouchSens"))->setValue(m_sensitivity.key(sensitivity, 0));
    }
    connectLiveLink(m_project, treatComPc);
    for (const char* prefix : {"labelOn", "labelOff"}) {
        for (int i = 0; i < m_keys; ++i) {
            if (auto* swatch = keyWidget<QColorShape>(prefix, i))
                connect(swatch, &QColorShape::clicked, this, &MyRgbPushButtonDialog::labelColor_clicked);
        }
    }
}

// Fills the inputs first, then the LEDs, and stops at the first I/O of the wrong type. Rows filled
// before that keep their contents. The field of the I/O that the dialog was opened through is
// marked by comparing pointers, so opened must be an I/O of this same module to match.
bool MyRgbPushButtonDialog::loadKeys(const QBaseIo* opened)
{
    for (int i = 0; i < m_keys; ++i) {
        auto* input = dynamic_cast<QInputIo*>(m_module->getIo(i));
        if (!input) {
            rejectOpening(QStringLiteral("Unable to convert QBaseIo to QInputIo"));
            return false;
        }
        getLineEditInput(i)->setText(input->getIoName());
        getCheckBoxLongPush(i)->setChecked(input->getLongPush() != 0);
        if (input == opened)
            MyPushButtonDialogs::markOpened(getLineEditInput(i));
    }
    for (int i = 0; i < m_keys; ++i) {
        // With four keys the LEDs are I/Os 4 to 7, so the second key (i = 1) has its LED at I/O 5.
        auto* led = dynamic_cast<QPoluIo*>(m_module->getIo(m_keys + i));
        // The parameter block is tested along with the cast because the colours are read through
        // it just below.
        if (!led || !led->getLedParamConst()) {
            rejectOpening(QStringLiteral("Unable to convert QBaseIo to QPoluIo"));
            return false;
        }
        getLineEditOutput(i)->setText(led->getIoName());
        getLabelOn(i)->setColor(led->getLedParamConst()->getOnColor());
        getLabelOff(i)->setColor(led->getLedParamConst()->getOffColor());
        if (led == opened)
            MyPushButtonDialogs::markOpened(getLineEditOutput(i));
    }
    return true;
}

// Other mouse buttons are ignored. The colour picked stays in the swatch until acceptDialog()
// reads it from there.
void MyRgbPushButtonDialog::labelColor_clicked(QColorShape* sender, QMouseEvent* event)
{
    if (sender && event && event->button() == Qt::LeftButton)
        sender->selectSetRGBColor();
}

// Works in two stages: it collects the inputs and LEDs into lists, then writes through them. An
// I/O of the wrong type ends it in the first stage, with a warning, the dialog still open and the
// module unchanged.
void MyRgbPushButtonDialog::acceptDialog()
{
    // A dialog opened without an I/O of the family has nothing to write.
    if (!m_module) {
        rejectFrame();
        return;
    }
    // Every key is checked before anything is written.
    QList<QInputIo*> inputs;
    QList<QPoluIo*> leds;
    for (int i = 0; i < m_keys; ++i) {
        auto* input = dynamic_cast<QInputIo*>(m_module->getIo(i));
        if (!input) {
            MY_LOG_REPEATS(QtWarningMsg, "myrgbpushbuttondialog Unable to convert QBaseIo to QInputIo",
                QStringLiteral("Unable to convert QBaseIo to QInputIo"));
            return;
        }
        inputs.append(input);
    }
    for (int i = 0; i < m_keys; ++i) {
        auto* led = dynamic_cast<QPoluIo*>(m_module->getIo(m_keys + i));
        if (!led || !led->getLedParamRef()) {
            MY_LOG_REPEATS(QtWarningMsg, "myrgbpushbuttondialog Unable to convert QBaseIo to QPoluIo",
                QStringLiteral("Unable to convert QBaseIo to QPoluIo"));
            return;
        }
        leds.append(led);
    }
    // Both lists hold exactly m_keys entries here, in key order, so the same i addresses the
    // input, the LED and the widgets of one key.
    for (int i = 0; i < m_keys; ++i) {
        inputs[i]->setIoName(MyStoredValue::toStore(*getLineEditInput(i), inputs[i]->getIoName()));
        writeLongPush(inputs[i], getCheckBoxLongPush(i)->isChecked());
        leds[i]->setIoName(MyStoredValue::toStore(*getLineEditOutput(i), leds[i]->getIoName()));
        leds[i]->getLedParamRef()->setOnColor(getLabelOn(i)->getColor());
        leds[i]->getLedParamRef()->setOffColor(getLabelOff(i)->getColor());
    }
    // This is a reference into the module, so the backlight and sound setters change the module's
    // own record directly.
    QParamBx& record = m_module->getParamRef();
    m_backlight.write(record, m_nightIntensityModes);
    const QString sound = findChild<QComboBox*>(QStringLiteral("comboBoxSound"))->currentText();
    // A name that the map does not hold is stored as mode 0.
    record.setBeepValue(m_beepModes.value(sound, QParamBx::BeepMode(0)));
    m_module->setModuleName(findChild<MyModuleInfoWidget*>(QStringLiteral("gbModuleInfo"))->getName());
    if (isTouchPushButton()) {
        const int position = findChild<QSlider*>(QStringLiteral("hsTouchSens"))->value();
        // The reverse of the lookup in open(): position 2 becomes TouchSensitivityMedium, and a
        // position outside 1 to 4 becomes the value 0.
        static_cast<MyPolutxModule*>(m_module)->setTouchSensibility(
            m_sensitivity.value(position, MyPolutxModule::Xpolut0xTouchSensitivity(0)));
    }
    // open() creates the voice form only when a project is linked, so the pointer has to be
    // tested.
    if (m_voiceForm)
        m_voiceForm->accept();
    accept();
}

// The test covers a call that comes before open() has looked up the combo box. A text missing from
// the map counts as mode 0, which disables the night window and the night intensities.
void MyRgbPushButtonDialog::nightHandlingChanged()
{
    if (m_backlight.mode)
        m_backlight.applyMode(MyBacklightWidgets::modeOf(m_nightIntensityModes, m_backlight.mode->currentText()));
}
