/*
 * Edits the range, unit, two levels and three range kinds of a MyAnalogInputIo, and draws the
 * result in widRangePreview. Values come in through loadDataFromIo and go back only when
 * saveDataToIo is called. In between, the spin box callbacks adjust one another's limits so that
 * minimum, low level, high level and maximum stay in order, and they also enable or disable the
 * scale controls. The same callbacks are called by hand wherever a signal may not fire.
 */
#include "app/modbus/myanaloginioextrawidget.h"

#include "ui_myanaloginioextrawidget.h"

#include "app/modbus/myscalerangecombo.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/myanaloginputio.h"

#include <QDebug>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <limits>

MyAnalogInIoExtraWidget::MyAnalogInIoExtraWidget(QWidget* parent, QBaseIo const* io)
    : MyBaseIoExtraWidget(parent)
    , ui(new Ui::MyAnalogInIoExtraWidget)
{
    ui->setupUi(this);
    connect(ui->sbMin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MyAnalogInIoExtraWidget::cb_sbMin_valueChanged);
    connect(ui->sbMax, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MyAnalogInIoExtraWidget::cb_sbMax_valueChanged);
    connect(ui->sbLow, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MyAnalogInIoExtraWidget::cb_sbLow_valueChanged);
    connect(ui->sbHigh, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MyAnalogInIoExtraWidget::cb_sbHigh_valueChanged);
    connect(ui->cbLow, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MyAnalogInIoExtraWidget::cb_cbLow_currentIndexChanged);
    connect(ui->cbMiddle, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MyAnalogInIoExtraWidget::cb_cbMiddle_currentIndexChanged);
    connect(ui->cbHigh, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MyAnalogInIoExtraWidget::cb_cbHigh_currentIndexChanged);

    // saveDataToIo casts these values to float, so the bounds keep what is typed within what a
    // float can hold.
    const double largest = static_cast<double>(std::numeric_limits<float>::max());
    ui->sbMin->setRange(-largest, largest);
    ui->sbMax->setRange(-largest, largest);
    ui->sbLow->setRange(ui->sbMin->value(), ui->sbHigh->value());
    ui->sbHigh->setRange(ui->sbLow->value(), ui->sbMax->value());

    const QStringList texts{tr("None"), tr("Normal"), tr("Warning"), tr("Critical")};
    for (QComboBox* combo : {ui->cbLow, ui->cbMiddle, ui->cbHigh}) {
        MyScaleRangeCombo::fill(combo, texts);
        // Wide enough for the longest kind once filled.
        combo->setMinimumWidth(combo->sizeHint().width());
    }

    // Called directly because no signal fires for values that have not changed. This also gives
    // the preview its levels when io is null and loadDataFromIo returns at once.
    cb_sbLow_valueChanged(ui->sbLow->value());
    cb_sbHigh_valueChanged(ui->sbHigh->value());
    loadDataFromIo(io);
}

MyAnalogInIoExtraWidget::~MyAnalogInIoExtraWidget()
{
    delete ui;
}

// Tolerance test for spin box values: 4.0 and 4.0004 count as equal, 4.0 and 4.01 do not.
bool MyAnalogInIoExtraWidget::differ(double a, double b)
{
    return std::fabs(a - b) >= static_cast<double>(0.001f);
}

bool MyAnalogInIoExtraWidget::hasAtLeastOneIssue() const
{
    return false;
}

void MyAnalogInIoExtraWidget::updateScaleEnabled()
{
    ui->grpScale->setEnabled(differ(ui->sbMin->value(), ui->sbMax->value()));
}

// With equal levels there is no middle range, so its kind drops to None. The earlier choice is not
// remembered: moving the levels apart again enables the combo, still at None.
void MyAnalogInIoExtraWidget::updateMiddleEnabled()
{
    if (differ(ui->sbHigh->value(), ui->sbLow->value())) {
        ui->cbMiddle->setEnabled(true);
    } else {
        ui->cbMiddle->setEnabled(false);
        MyScaleRangeCombo::select(ui->cbMiddle, MyZvEnum::ScaleRangeNone);
    }
}

void MyAnalogInIoExtraWidget::cb_sbMin_valueChanged(double value)
{
    // Raising a minimum above the current value makes Qt move the value and emit valueChanged.
    // With levels 10 and 20 and a new minimum of 15, sbLow moves to 15 and cb_sbLow_valueChanged
    // runs before the next line reads it.
    ui->sbLow->setMinimum(value);
    ui->sbHigh->setMinimum(std::max(ui->sbLow->value(), value));
    updateScaleEnabled();
}

void MyAnalogInIoExtraWidget::cb_sbMax_valueChanged(double value)
{
    // The high level still caps the low one: with levels 10 and 80, lowering the maximum from 100
    // to 50 first limits sbLow to 50, then pulls sbHigh down to 50.
    ui->sbLow->setMaximum(std::min(value, ui->sbHigh->value()));
    ui->sbHigh->setMaximum(value);
    updateScaleEnabled();
}

void MyAnalogInIoExtraWidget::cb_sbLow_valueChanged(double value)
{
    ui->sbHigh->setMinimum(value);
    updateMiddleEnabled();
    ui->widRangePreview->setLowLevel(static_cast<float>(value), ui->sbLow->decimals(), ui->leUnit->text());
}

void MyAnalogInIoExtraWidget::cb_sbHigh_valueChanged(double value)
{
    ui->sbLow->setMaximum(value);
    updateMiddleEnabled();
    ui->widRangePreview->setHighLevel(static_cast<float>(value), ui->sbHigh->decimals(), ui->leUnit->text());
}

QString MyAnalogInIoExtraWidget::rangeColor(int index, const QComboBox* combo) const
{
    bool ok = false;
    const MyZvEnum::ScreenScaleRangeType kind = MyScaleRangeCombo::kindAt(combo, index, &ok);
    // An index for which kindAt leaves ok false gives a null string, which is distinct from
    // "transparent".
    return ok ? MyScaleRangeCombo::color(kind, QStringLiteral("transparent")) : QString();
}

void MyAnalogInIoExtraWidget::cb_cbLow_currentIndexChanged(int index)
{
    ui->widRangePreview->setLowRangeColor(rangeColor(index, ui->cbLow));
}

void MyAnalogInIoExtraWidget::cb_cbMiddle_currentIndexChanged(int index)
{
    ui->widRangePreview->setMiddleRangeColor(rangeColor(index, ui->cbMiddle));
}

void MyAnalogInIoExtraWidget::cb_cbHigh_currentIndexChanged(int index)
{
    ui->widRangePreview->setHighRangeColor(rangeColor(index, ui->cbHigh));
}

void MyAnalogInIoExtraWidget::loadDataFromIo(QBaseIo const* io)
{
    if (!io)
        return;
    const auto* analog = dynamic_cast<const MyAnalogInputIo*>(io);
    if (!analog) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "myanaloginioextrawidget Given IO is not a MyAnalogInputIo")
            << "Given IO is not a MyAnalogInputIo" << io->getIoName() << static_cast<int>(io->getQBaseIoType());
        return;
    }
    const double minimum = analog->getMin();
    const double maximum = analog->getMax();
    ui->leUnit->setText(analog->getUnit());
    ui->sbMin->setValue(minimum);
    ui->sbMax->setValue(maximum);
    {
        // Both levels within the range first, so that neither clamps the other.
        const QSignalBlocker lowBlocker(ui->sbLow);
        // Blocked so that the callbacks never see a half-loaded pair. Going from levels 10 and 20
        // to 2 and 5, setting the high level would briefly pull the low one to 5 and reset
        // cbMiddle to None.
        const QSignalBlocker highBlocker(ui->sbHigh);
        ui->sbLow->setRange(minimum, maximum);
        ui->sbHigh->setRange(minimum, maximum);
        ui->sbHigh->setValue(analog->getHighLevel());
        ui->sbLow->setValue(analog->getLowLevel());
    }
    MyScaleRangeCombo::selectStored(ui->cbLow, analog->getLowRangeType());
    MyScaleRangeCombo::selectStored(ui->cbMiddle, analog->getMiddleRangeType());
    MyScaleRangeCombo::selectStored(ui->cbHigh, analog->getHighRangeType());

    // Signals were blocked or may not have fired, so the limits, enabled states and preview are
    // brought up to date here. For range 0 to 100 with levels 20 and 70, sbLow ends up limited to
    // 0..70 and sbHigh to 20..100. Running after the combos are set, this also turns a stored
    // middle kind into None when both levels are equal.
    cb_sbMin_valueChanged(ui->sbMin->value());
    cb_sbMax_valueChanged(ui->sbMax->value());
    cb_sbLow_valueChanged(ui->sbLow->value());
    cb_sbHigh_valueChanged(ui->sbHigh->value());
}

void MyAnalogInIoExtraWidget::saveDataToIo(QBaseIo* io) const
{
    // The cast gives null for a null io as well as for another type, so both leave without
    // writing.
    auto* analog = dynamic_cast<MyAnalogInputIo*>(io);
    if (!analog)
        return;
    MyZvEnum::ScreenScaleRangeType lowKind = MyZvEnum::ScaleRangeNone;
    MyZvEnum::ScreenScaleRangeType middleKind = MyZvEnum::ScaleRangeNone;
    MyZvEnum::ScreenScaleRangeType highKind = MyZvEnum::ScaleRangeNone;
    // Same test as in updateScaleEnabled. Disabling grpScale leaves the combo selections as they
    // were, so an empty range has to force all three kinds to None here.
    if (differ(ui->sbMin->value(), ui->sbMax->value())) {
        lowKind = MyScaleRangeCombo::currentKind(ui->cbLow);
        middleKind = MyScaleRangeCombo::currentKind(ui->cbMiddle);
        highKind = MyScaleRangeCombo::currentKind(ui->cbHigh);
    }
    analog->setMin(static_cast<float>(ui->sbMin->value()));
    analog->setMax(static_cast<float>(ui->sbMax->value()));
    analog->setUnit(ui->leUnit->text());
    analog->setLevels(static_cast<float>(ui->sbLow->value()), static_cast<float>(ui->sbHigh->value()), lowKind,
                      middleKind, highKind);
}
