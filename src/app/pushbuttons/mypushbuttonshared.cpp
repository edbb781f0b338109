/*
 * Moves backlight settings between a parameter record and the widgets of a push-button dialog, and
 * holds small helpers that translate texts, fill the module box and style labels. A dialog first
 * assigns the widget pointers, then calls fillModes, which builds the map from mode names to
 * modes. The dialog keeps that map and passes it back later, when write or modeOf turns the combo
 * box text into a mode again.
 */
#include "app/pushbuttons/mypushbuttonshared.h"

#include "app/modules/mymoduleinfowidget.h"
#include "core/modules/qbasemodule.h"
#include "gui/widgets/mystoredvalue.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

QParamBacklight::NightIntensityMode MyBacklightWidgets::modeOf(const Modes& modes, const QString& text)
{
    return modes.value(text, QParamBacklight::NightIntensityMode(0));
}

bool MyBacklightWidgets::applyMode(int mode) const
{
    if (mode < 0 || mode > 2)
        return false;
    // Mode 0 disables both pairs, mode 1 enables just the two night intensities, and mode 2
    // enables the night window as well.
    const bool window = mode == 2;
    const bool night = mode != 0;
    for (QWidget* widget : {static_cast<QWidget*>(begin), static_cast<QWidget*>(end)})
        if (widget)
            widget->setEnabled(window);
    for (QWidget* widget : {static_cast<QWidget*>(nightOn), static_cast<QWidget*>(nightOff)})
        if (widget)
            widget->setEnabled(night);
    return true;
}

void MyBacklightWidgets::fillModes(Modes& modes, QParamBacklight::NightIntensityMode current, bool clear) const
{
    // The map is set before the combo box is filled, so a handler that runs while items are added
    // can already look their names up.
    modes = QParamBacklight::getNightIntensityModeEnumDescription();
    if (clear)
        mode->clear();
    mode->addItems(modes.keys());
    // The empty text matches no item: the first name then stays current.
    mode->setCurrentText(modes.key(current));
}

void MyBacklightWidgets::loadTimes(const QParamBacklight& record) const
{
    end->setTime(record.getEndNight());
    begin->setTime(record.getStartNight());
}

void MyBacklightWidgets::loadIntensities(const QParamBacklight& record) const
{
    if (dayOff)
        dayOff->setValue(record.getDayOffPercent());
    if (nightOff)
        nightOff->setValue(record.getNightOffPercent());
    dayOn->setValue(record.getDayOnPercent());
    nightOn->setValue(record.getNightOnPercent());
}

// The record must come in with its stored values, because toStore is given the old level beside
// the box. The map must be the one from fillModes: with an empty map every text would be written
// as mode 0.
void MyBacklightWidgets::write(QParamBacklight& record, const Modes& modes) const
{
    // A stored level beyond its box is kept until the box is edited.
    record.setDayOffPercent(quint8(dayOff ? MyStoredValue::toStore(*dayOff, record.getDayOffPercent()) : 0));
    record.setNightOffPercent(quint8(nightOff ? MyStoredValue::toStore(*nightOff, record.getNightOffPercent()) : 0));
    record.setDayOnPercent(quint8(MyStoredValue::toStore(*dayOn, record.getDayOnPercent())));
    record.setNightOnPercent(quint8(MyStoredValue::toStore(*nightOn, record.getNightOnPercent())));
    record.setEndNight(end->time());
    record.setStartNight(begin->time());
    record.setNightIntensityMode(modeOf(modes, mode->currentText()));
}

namespace MyPushButtonDialogs {

QString tr(const QObject* dialog, const char* text)
{
    // The run-time class names the context, so code in a shared base dialog finds the texts of the
    // concrete dialog. Called from the base constructor, it would still see the base class.
    return QCoreApplication::translate(dialog->metaObject()->className(), text);
}

void fillModuleInfo(MyModuleInfoWidget* box, const QBaseModule* module, const QVersionNumber& version)
{
    box->setName(module->getModuleName());
    box->setVersion(version);
    box->setAddress(module->getAbsoluteAdr());
    box->setParent(module->getParentModule().first);
}

void markOpened(QLineEdit* edit)
{
    if (edit)
        edit->setStyleSheet(QStringLiteral("QLineEdit {color:red}"));
}

QString colourCode(int code)
{
    static const char* const lines[][2] = {
        {"color: rgb(0, 0, 0);", "background-color: rgb(170, 170, 170);"},
        {"color: rgb(255, 255, 255);", "background-color: rgb(170, 0, 127);"},
        {"color: rgb(0, 0, 0);", "background-color: rgb(0, 170, 255);"},
        {"color: rgb(255, 255, 255);", "background-color: rgb(85, 170, 0);"},
        {"color: rgb(0, 0, 0);", "background-color: rgb(255, 255, 0);"},
        {"color: rgb(0, 0, 0);", "background-color: rgb(255, 170, 0);"},
    };
    // Keeps the index inside the six rows; any other code gives an empty style sheet.
    if (code < 0 || code > 5)
        return QString();
    // Code 1, for example, gives white text on rgb(170, 0, 127) with a black border, one property
    // per line.
    return QStringLiteral("%1\n%2\nborder-color: rgb(0, 0, 0);")
        .arg(QLatin1String(lines[code][0]), QLatin1String(lines[code][1]));
}

} // namespace MyPushButtonDialogs
