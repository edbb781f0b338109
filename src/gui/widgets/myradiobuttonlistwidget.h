#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

class QRadioButton;

namespace Ui {
class MyRadioButtonListWidget;
}

// A column of radio buttons, each carrying its value in the "data" property.
// Factories fill the button list and call refreshUi().
class MyRadioButtonListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MyRadioButtonListWidget(QWidget* parent = nullptr);
    ~MyRadioButtonListWidget() override;

    // The buttons of the list, in display order; factories append to it.
    QList<QRadioButton*>& radioButtons() { return m_radioButtons; }
    const QList<QRadioButton*>& radioButtons() const { return m_radioButtons; }
    // The value of the chosen button; invalid until one is chosen.
    QVariant current() const { return m_currentValue; }

    // Places every listed button not yet shown at the end of the column.
    void refreshUi();
    // Checks the first button holding the value and reports it as chosen. A
    // disabled button is never chosen: nothing changes.
    void select(const QVariant& value);

    // Enables or disables the buttons holding the value (or all of them); the
    // reason becomes their tooltip. The checked button and current() stay.
    using QWidget::setEnabled;
    void setEnabled(const QVariant& value, const bool& enabled, const QString& reason);
    void setEnabled(const bool& enabled, const QString& reason);

signals:
    void radioButtonChanged(const QVariant& property);

public slots:
    void cb_radioButtonClicked(bool checked);

private:
    Ui::MyRadioButtonListWidget* ui = nullptr;
    QList<QRadioButton*> m_radioButtons;
    QVariant m_currentValue;
};
