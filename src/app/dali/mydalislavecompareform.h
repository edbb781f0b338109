#pragma once

#include "core/dmxdali/mydalislavedata.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QList>

class MyParamDaliSlave;
class QComboBox;
class QLabel;
class QEvent;

namespace Ui {
class MyDaliSlaveCompareForm;
}

// The identity values of one DALI slave, or of two side by side with the
// values that differ in red. Slaves are offered in two combo boxes and the
// records chosen come back to the caller; nothing of the project changes.
// Built with window flags of zero it is a plain child widget (the view of a
// single output inside another dialog).
class MyDaliSlaveCompareForm : public QDialog
{
    Q_OBJECT

public:
    enum UiMode : quint8 {
        UiModeCompare = 0,
        UiModeBeforeAfter = 1,
        UiModeSwap = 2,
        UiModeReplace = 3,
        UiModeSingle = 4,
    };

    MyDaliSlaveCompareForm(QWidget* parent, QFlags<Qt::WindowType> flags, const MyDaliSlaveData& slave);
    MyDaliSlaveCompareForm(QWidget* parent, QFlags<Qt::WindowType> flags, const MyParamDaliSlave& param);
    MyDaliSlaveCompareForm(QWidget* parent, QFlags<Qt::WindowType> flags, const MyDaliSlaveData& slave1,
                           const QList<MyDaliSlaveData>& slaves2, const UiMode& mode);
    MyDaliSlaveCompareForm(QWidget* parent, QFlags<Qt::WindowType> flags, const QList<MyDaliSlaveData>& slaves1,
                           const QList<MyDaliSlaveData>& slaves2, const MyDaliSlaveData& slave1,
                           const MyDaliSlaveData& slave2);
    MyDaliSlaveCompareForm(QWidget* parent, QFlags<Qt::WindowType> flags, const MyDaliSlaveData& slave1,
                           const MyDaliSlaveData& slave2, const UiMode& mode);
    ~MyDaliSlaveCompareForm() override;

    // An empty text hides the message line.
    void setMessage(const QString& message);
    // Replaces the buttons; each accepts or rejects by its standard role.
    void setButtons(const QList<QDialogButtonBox::StandardButton>& buttons);
    void freezeSlave1(bool freeze);
    void freezeSlave2(bool freeze);
    // Selects the first entry equal to the record; none when no entry is.
    void setSlave1(const MyDaliSlaveData& slave);
    void setSlave2(const MyDaliSlaveData& slave);
    // A default record when the combo has no current entry.
    MyDaliSlaveData getSlave1() const;
    MyDaliSlaveData getSlave2() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Swap and replace need a second slave: without one the dialog rejects.
    void accept() override;

private slots:
    void cb_cbSlave1_currentIndexChanged(int index);
    void cb_cbSlave2_currentIndexChanged(int index);
    void cb_radBefore_toggled(bool checked);
    void cb_radAfter_toggled(bool checked);

private:
    MyDaliSlaveCompareForm(QWidget* parent, QFlags<Qt::WindowType> flags, UiMode mode,
                           const QList<MyDaliSlaveData>& slaves1, const QList<MyDaliSlaveData>& slaves2);
    void setupUi();
    void connectLive();
    void fillSlave1Combo();
    void fillSlave2Combo();
    void showSlave(const MyParamDaliSlave& param);
    void showSlave1(const MyDaliSlaveData& slave);
    void showSlave2(const MyDaliSlaveData& slave);
    void showSlaveIn(int column, const MyDaliSlaveData& slave);
    // The state text of a mode in a column; empty when it has none there.
    static QString stateText(MyDaliSlaveData::Mode mode, int column);
    void updateDiff();
    // Fills the value cells of column 1 or 2 from a parameter record.
    void showValues(int column, const MyParamDaliSlave& param);
    // Every value cell of the column shows "-".
    void clearValues(int column);
    void hideColumn2();

    Ui::MyDaliSlaveCompareForm* ui;
    bool embedded;
    UiMode m_uiMode;
    QList<MyDaliSlaveData> m_slaves1;
    QList<MyDaliSlaveData> m_slaves2;
};
