/*
 * Manages a list of radio buttons that is filled from outside and reports the value of the chosen
 * one. A click, or select() standing in for one, reaches cb_radioButtonClicked() through the
 * button's clicked signal, and only that slot updates m_currentValue. Null entries in the list are
 * skipped throughout.
 */
#include "gui/widgets/myradiobuttonlistwidget.h"

#include "core/foundation/mylogrepeats.h"

#include "ui_myradiobuttonlistwidget.h"

#include <QDebug>
#include <QRadioButton>

MyRadioButtonListWidget::MyRadioButtonListWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MyRadioButtonListWidget)
{
    ui->setupUi(this);
}

MyRadioButtonListWidget::~MyRadioButtonListWidget()
{
    // The list owns its buttons: one deleted elsewhere must be taken out of it first. They go
    // before the form whose layout holds them.
    while (!m_radioButtons.isEmpty()) {
        QRadioButton* button = m_radioButtons.takeFirst();
        if (!button)
            continue;
        ui->vlRadioList->removeWidget(button);
        button->disconnect(this);
        delete button;
    }
    delete ui;
}

void MyRadioButtonListWidget::refreshUi()
{
    for (QRadioButton* button : qAsConst(m_radioButtons)) {
        // Buttons already placed keep their position, so repeated calls are harmless; one inserted
        // in the middle of the list later still lands at the bottom.
        if (button && ui->vlRadioList->indexOf(button) < 0)
            ui->vlRadioList->addWidget(button);
    }
}

void MyRadioButtonListWidget::select(const QVariant& value)
{
    for (QRadioButton* button : qAsConst(m_radioButtons)) {
        if (!button || button->property("data") != value)
            continue;
        if (!button->isEnabled()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myradiobuttonlistwidget Given property belongs to a")
                << "Given property belongs to a disabled button, not selected";
            // Ends the search even if a later enabled button holds the same value.
            return;
        }
        button->setChecked(true);
        // setChecked() does not emit clicked, so it is emitted by hand to take the same path as a
        // user's click.
        emit button->clicked(true);
        return;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myradiobuttonlistwidget Given property in userData is")
        << "Given property in userData is not in list !";
}

void MyRadioButtonListWidget::setEnabled(const QVariant& value, const bool& enabled, const QString& reason)
{
    for (QRadioButton* button : qAsConst(m_radioButtons)) {
        if (!button || button->property("data") != value)
            continue;
        // No return after a match: unlike select(), this reaches all buttons with the value.
        button->setEnabled(enabled);
        button->setToolTip(reason);
    }
}

void MyRadioButtonListWidget::setEnabled(const bool& enabled, const QString& reason)
{
    // Every button ends with the state and tooltip; one pass gives the same
    // result as repeating the per-value form for each button's value.
    for (QRadioButton* button : qAsConst(m_radioButtons)) {
        if (!button)
            continue;
        button->setEnabled(enabled);
        button->setToolTip(reason);
    }
}

void MyRadioButtonListWidget::cb_radioButtonClicked(bool checked)
{
    // sender() is null in a direct call, so the slot works only through a signal.
    auto* button = qobject_cast<QRadioButton*>(sender());
    if (!button) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myradiobuttonlistwidget Sender is not a QRadioButton")
            << "Sender is not a QRadioButton";
        return;
    }
    if (!m_radioButtons.contains(button)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myradiobuttonlistwidget Signal from a radio button that")
            << "Signal from a radio button that is not in know list. Abort";
        return;
    }
    if (!checked) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myradiobuttonlistwidget Button has been unchecked (or is")
            << "Button has been unchecked (or is not checkable) do not send his property";
        return;
    }
    // Stored before the signal, so a receiver that asks current() gets the new value.
    m_currentValue = button->property("data");
    emit radioButtonChanged(m_currentValue);
}
