#pragma once

#include "core/params/qparambacklight.h"

#include <QMap>
#include <QString>

class MyModuleInfoWidget;
class QBaseModule;
class QComboBox;
class QLineEdit;
class QObject;
class QSpinBox;
class QTimeEdit;
class QVersionNumber;

// The backlight group of a push-button dialog: the night handling, the night
// window and the LED intensities. The "off" fields are null in the forms that
// show only the "on" row.
struct MyBacklightWidgets {
    using Modes = QMap<QString, QParamBacklight::NightIntensityMode>;

    QComboBox* mode = nullptr;
    QTimeEdit* begin = nullptr;
    QTimeEdit* end = nullptr;
    QSpinBox* dayOn = nullptr;
    QSpinBox* nightOn = nullptr;
    QSpinBox* dayOff = nullptr;
    QSpinBox* nightOff = nullptr;

    // The mode a text stands for: 0 for a text the map does not hold.
    static QParamBacklight::NightIntensityMode modeOf(const Modes& modes, const QString& text);
    // Enables the night window and the night intensities for the mode; false,
    // with nothing changed, for a value outside 0 to 2.
    bool applyMode(int mode) const;
    // Takes the names into modes and the combo box in the map's order, then
    // makes the record's mode current (the first name when none has it).
    void fillModes(Modes& modes, QParamBacklight::NightIntensityMode current, bool clear = true) const;
    void loadTimes(const QParamBacklight& record) const;
    // The "off" row (where the form has one), then the "on" row.
    void loadIntensities(const QParamBacklight& record) const;
    // Every field into the record; the "off" intensities are 0 where the form has none.
    void write(QParamBacklight& record, const Modes& modes) const;
};

namespace MyPushButtonDialogs {

// The text in the translation context of the object's own class.
QString tr(const QObject* dialog, const char* text);
// Name, version, serial and parent of the module in the information box.
void fillModuleInfo(MyModuleInfoWidget* box, const QBaseModule* module, const QVersionNumber& version);
// The name line of the I/O the dialog was opened through.
void markOpened(QLineEdit* edit);
// The style sheet of a family-4 number label: 0 grey, 1 purple, 2 light
// blue, 3 green, 4 yellow, 5 orange.
QString colourCode(int code);

} // namespace MyPushButtonDialogs
