/*
 * Edits a range in the table by putting a new range in its place. The view calls createEditor for
 * a cell, setEditorData fills that editor from the range in the row, and setModelData builds a new
 * range from the edited value and adds it to the model. The row number links table and model: row
 * n stands for entry n of the model's list. The model is reached through the parent view, and
 * without one nothing is loaded or stored.
 */
#include "gui/charts/mytemperaturetabledelegate.h"

#include "gui/charts/mytemperatureprofilemodel.h"
#include "gui/charts/mytemperatureseries.h"
#include "gui/charts/mytemperaturetableview.h"

#include <QDoubleSpinBox>
#include <QTimeEdit>

#include <cmath>

namespace MyTemperatureTableDelegateLocal {

constexpr int TimeColumn = 1;
constexpr int SetPointColumn = 2;

// Null without a model or for a row outside the list, which includes the row -1 of an invalid
// index. The bounds are tested before the cast to uint, which would turn -1 into a huge number.
MyTemperatureSeries* rangeAt(const MyTemperatureProfileModel* model, const QModelIndex& index)
{
    return model && index.row() >= 0 && index.row() < model->size() ? (*model)[uint(index.row())] : nullptr;
}

} // namespace MyTemperatureTableDelegateLocal

MyTemperatureTableDelegate::MyTemperatureTableDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

// The parent given to the constructor has to be the table view itself; with another parent the
// cast gives null, which the callers treat as having no model.
MyTemperatureProfileModel* MyTemperatureTableDelegate::getModel() const
{
    const auto* view = qobject_cast<const MyTemperatureTableView*>(parent());
    return view ? view->getModel() : nullptr;
}

QWidget* MyTemperatureTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                  const QModelIndex& index) const
{
    const MyTemperatureProfileModel* model = getModel();
    // With neighbours starting at 06:00 and 09:00 the editor accepts 06:01 to 08:59. The first row
    // may go down to 00:00 and the last up to 23:59.
    if (index.column() == MyTemperatureTableDelegateLocal::TimeColumn && model) {
        auto* editor = new QTimeEdit(parent);
        editor->setDisplayFormat(QStringLiteral("hh:mm"));
        const int row = index.row();
        // A start keeps at least a minute from its neighbours' starts.
        editor->setMinimumTime(row > 0 ? (*model)[uint(row - 1)]->getTime().addSecs(60) : QTime(0, 0));
        editor->setMaximumTime(row + 1 < model->size() ? (*model)[uint(row + 1)]->getTime().addSecs(-60)
                                                       : QTime(23, 59));
        return editor;
    }
    if (index.column() == MyTemperatureTableDelegateLocal::SetPointColumn) {
        auto* editor = new QDoubleSpinBox(parent);
        editor->setRange(-20, 100);
        editor->setSuffix(QStringLiteral(" °C"));
        editor->setDecimals(1);
        editor->setSingleStep(1);
        return editor;
    }
    // An empty widget for the remaining cells; setEditorData and setModelData pass over it because
    // their casts or column tests fail.
    return new QWidget(parent);
}

void MyTemperatureTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const MyTemperatureSeries* range = MyTemperatureTableDelegateLocal::rangeAt(getModel(), index);
    if (!range)
        return;
    if (index.column() == MyTemperatureTableDelegateLocal::TimeColumn) {
        if (auto* timeEdit = qobject_cast<QTimeEdit*>(editor)) {
            // value() gives an empty string for an absent part, which converts to 0.
            const QStringList parts = MyTemperatureSeries::formatTimev(range->getUpperLeftPoint().x());
            timeEdit->setTime(QTime(int(parts.value(0).toDouble()), int(parts.value(1).toDouble())));
        }
    } else if (index.column() == MyTemperatureTableDelegateLocal::SetPointColumn) {
        if (auto* spinBox = qobject_cast<QDoubleSpinBox*>(editor))
            spinBox->setValue(MyTemperatureSeries::formatDegree(range->getUpperLeftPoint().y()).toDouble());
    }
}

void MyTemperatureTableDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    MyTemperatureProfileModel* model = getModel();
    const MyTemperatureSeries* range = MyTemperatureTableDelegateLocal::rangeAt(model, index);
    if (!range)
        return;
    if (index.column() == MyTemperatureTableDelegateLocal::TimeColumn) {
        const auto* timeEdit = qobject_cast<QTimeEdit*>(editor);
        if (!timeEdit)
            return;
        // Minutes become hundredths of an hour, rounded up: 06:20 gives 33.3, so 34 and x = 6.34,
        // while 06:15 gives 6.25. 59 minutes give 99, so x stays below the next hour.
        const QTime t = timeEdit->time();
        // The chart time in single precision, as the table always computed it.
        const float x = float(t.hour()) + std::ceil(float(t.minute()) / 60.0f * 100.0f) / 100.0f;
        // Set point and end are copied before the merge, after which the old range is no longer
        // read.
        const double setPoint = range->getMaxY();
        const QPointF lowerRight = range->getLowerRightPoint();
        // The edited range is taken into its predecessor, then drawn again
        // from the new time with its set point and end.
        model->mergeWithPreviousSeries(uint(index.row()));
        // Width and height are measured to the old lower right corner, so the end stays put: a
        // range from 8 to 12 moved to 9.5 gets the width 2.5 and still ends at 12.
        auto* moved = new MyTemperatureSeries(model->getChart());
        moved->makeRect(QRectF(double(x), setPoint, lowerRight.x() - double(x), lowerRight.y() - setPoint), false,
                        false);
        model->addSeries(moved, false);
    } else if (index.column() == MyTemperatureTableDelegateLocal::SetPointColumn) {
        const auto* spinBox = qobject_cast<QDoubleSpinBox*>(editor);
        if (!spinBox)
            return;
        const double v = spinBox->value();
        const double start = range->getMinX();
        const QPointF lowerRight = range->getLowerRightPoint();
        auto* changed = new MyTemperatureSeries(model->getChart());
        changed->makeRect(QRectF(start, v, lowerRight.x() - start, lowerRight.y() - v), false, false);
        // Removal goes by row number, so it comes before the add, which could shift the rows.
        model->removeSeriesAt(uint(index.row()));
        model->addSeries(changed, false);
    }
}
