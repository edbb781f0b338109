#include "app/modbus/mypercentinioextrawidget.h"

#include "ui_mypercentinioextrawidget.h"

#include "app/modbus/myscalerangecombo.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/mypercentinputio.h"

#include <QDebug>

MyPercentInIoExtraWidget::MyPercentInIoExtraWidget(QWidget* parent, QBaseIo const* io)
    : MyBaseIoExtraWidget(parent)
    , ui(new Ui::MyPercentInIoExtraWidget)
{
    ui->setupUi(this);
    connect(ui->sbLow, qOverload<int>(&QSpinBox::valueChanged), this,
            &MyPercentInIoExtraWidget::cb_sbLow_valueChanged);
    connect(ui->sbHigh, qOverload<int>(&QSpinBox::valueChanged), this,
            &MyPercentInIoExtraWidget::cb_sbHigh_valueChanged);
    connect(ui->cbLow, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MyPercentInIoExtraWidget::cb_cbLow_currentIndexChanged);
    connect(ui->cbMiddle, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MyPercentInIoExtraWidget::cb_cbMiddle_currentIndexChanged);
    connect(ui->cbHigh, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MyPercentInIoExtraWidget::cb_cbHigh_currentIndexChanged);

    ui->sbLow->setMaximum(ui->sbHigh->value());
    ui->sbHigh->setMinimum(ui->sbLow->value());

    const QStringList texts{tr("None"), tr("Normal"), tr("Warning"), tr("Critical")};
    for (QComboBox* combo : {ui->cbLow, ui->cbMiddle, ui->cbHigh}) {
        MyScaleRangeCombo::fill(combo, texts);
        combo->setMinimumWidth(combo->sizeHint().width());
    }

    cb_sbLow_valueChanged(ui->sbLow->value());
    cb_sbHigh_valueChanged(ui->sbHigh->value());
    loadDataFromIo(io);
}

MyPercentInIoExtraWidget::~MyPercentInIoExtraWidget()
{
    delete ui;
}

bool MyPercentInIoExtraWidget::hasAtLeastOneIssue() const
{
    return false;
}

void MyPercentInIoExtraWidget::updateMiddleEnabled()
{
    if (ui->sbLow->value() == ui->sbHigh->value()) {
        ui->cbMiddle->setEnabled(false);
        MyScaleRangeCombo::select(ui->cbMiddle, MyZvEnum::ScaleRangeNone);
    } else {
        ui->cbMiddle->setEnabled(true);
    }
}

void MyPercentInIoExtraWidget::cb_sbLow_valueChanged(int value)
{
    ui->sbHigh->setMinimum(value);
    updateMiddleEnabled();
    ui->widRangePreview->setLowLevel(static_cast<float>(value), 0, QStringLiteral("%"));
}

void MyPercentInIoExtraWidget::cb_sbHigh_valueChanged(int value)
{
    ui->sbLow->setMaximum(value);
    updateMiddleEnabled();
    ui->widRangePreview->setHighLevel(static_cast<float>(value), 0, QStringLiteral("%"));
}

QString MyPercentInIoExtraWidget::rangeColor(const QComboBox* combo, int index, const QString& noneColor)
{
    // Data that is not a number counts as None; a number that is no kind paints nothing.
    bool read = false;
    const uint raw = combo->itemData(index).toUInt(&read);
    if (!read)
        return noneColor;
    bool ok = false;
    const MyZvEnum::ScreenScaleRangeType kind = MyScaleRangeCombo::kindAt(combo, index, &ok);
    return ok && raw <= MyZvEnum::ScaleRangeCritical ? MyScaleRangeCombo::color(kind, noneColor) : QString();
}

void MyPercentInIoExtraWidget::cb_cbLow_currentIndexChanged(int index)
{
    ui->widRangePreview->setLowRangeColor(rangeColor(ui->cbLow, index, QStringLiteral("none")));
}

void MyPercentInIoExtraWidget::cb_cbMiddle_currentIndexChanged(int index)
{
    ui->widRangePreview->setMiddleRangeColor(rangeColor(ui->cbMiddle, index, QStringLiteral("transparent")));
}

void MyPercentInIoExtraWidget::cb_cbHigh_currentIndexChanged(int index)
{
    ui->widRangePreview->setHighRangeColor(rangeColor(ui->cbHigh, index, QStringLiteral("transparent")));
}

void MyPercentInIoExtraWidget::loadDataFromIo(QBaseIo const* io)
{
    if (!io)
        return;
    const auto* percent = dynamic_cast<const MyPercentInputIo*>(io);
    if (!percent) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mypercentinioextrawidget Given IO is not a MyPercentInputIo")
            << "Given IO is not a MyPercentInputIo" << io->getIoName()
            << static_cast<int>(io->getQBaseIoType());
        return;
    }
    // Whatever bounds the boxes held, both levels show as stored.
    ui->sbLow->setRange(0, 100);
    ui->sbHigh->setRange(0, 100);
    ui->sbLow->setValue(percent->getLowLevel());
    ui->sbHigh->setValue(percent->getHighLevel());
    ui->sbLow->setValue(percent->getLowLevel());
    MyScaleRangeCombo::selectStored(ui->cbLow, percent->getLowRangeType());
    MyScaleRangeCombo::selectStored(ui->cbMiddle, percent->getMiddleRangeType());
    MyScaleRangeCombo::selectStored(ui->cbHigh, percent->getHighRangeType());
    cb_sbLow_valueChanged(ui->sbLow->value());
    cb_sbHigh_valueChanged(ui->sbHigh->value());
}

void MyPercentInIoExtraWidget::saveDataToIo(QBaseIo* io) const
{
    auto* percent = dynamic_cast<MyPercentInputIo*>(io);
    if (!percent)
        return;
    percent->setLevels(static_cast<quint8>(ui->sbLow->value()), static_cast<quint8>(ui->sbHigh->value()),
                       MyScaleRangeCombo::currentKind(ui->cbLow), MyScaleRangeCombo::currentKind(ui->cbMiddle),
                       MyScaleRangeCombo::currentKind(ui->cbHigh));
}
