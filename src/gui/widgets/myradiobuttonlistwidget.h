#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

class QRadioButton;
class QVBoxLayout;

// A column of radio buttons, each carrying its value in the "data" property.
// Factories fill the button list and call refreshUi().
class MyRadioButtonListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MyRadioButtonListWidget(QWidget* parent = nullptr);

    // The buttons of the list, in display order; factories append to it.
    QList<QRadioButton*>& radioButtons() { return m_radioButtons; }
    const QList<QRadioButton*>& radioButtons() const { return m_radioButtons; }
    // The value of the chosen button; invalid until one is chosen.
    QVariant getCurrentValue() const { return m_currentValue; }

    // Places every listed button not yet shown at the end of the column.
    void refreshUi();
    // Checks the first button holding the value and reports it as chosen. A
    // disabled button is never chosen: nothing changes.
    void select(const QVariant& value);

signals:
    void radioButtonChanged(const QVariant& value);

public slots:
    void cb_radioButtonClicked(bool checked);

private:
    QVBoxLayout* m_vlRadioList = nullptr;
    QList<QRadioButton*> m_radioButtons;
    QVariant m_currentValue;
};
