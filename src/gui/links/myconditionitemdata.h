#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseiodefs.h"
#include "core/links/mycondition.h"
#include "core/links/myconditionrowcodec.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QWidget>

class QAmbScene;
class QBaseIo;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QMemoObj;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class QVBoxLayout;
class QVarObj;
class QVarSysObj;

// One row of the condition editor: a working copy of one condition, the
// action combo box (the row itself, shown in the table's middle column), the
// input's icon and name and the value editors of the chosen action. The
// widgets change only the widgets; getConditionItem() writes them into the
// record.
class MyConditionItemData : public QWidget
{
    Q_OBJECT

public:
    MyConditionItemData(QWidget* parent, QBaseIo* io, int row);
    MyConditionItemData(QWidget* parent, QMemoObj* memo, int row);
    MyConditionItemData(QWidget* parent, QVarObj* variable, int row);
    MyConditionItemData(QWidget* parent, QVarSysObj* varSys, int row);
    // The dialog passes the clock type (45).
    MyConditionItemData(QWidget* parent, const QBaseIoDefs::TypeIo& type, int row);
    MyConditionItemData(QWidget* parent, QAmbScene* scene, int row);
    // A row on the stored condition's object showing its action and data;
    // invalid when the kind is not handled or the object is gone. A condition
    // never given an action is a new one: its row starts as a new row does.
    MyConditionItemData(QWidget* parent, MyCondition* condition, int row);
    ~MyConditionItemData() override;

    bool isValid() const { return m_valid; }
    QString getInputName() const;
    QWidget* getNameLabelWidget() const { return m_nameLabelWidget; }
    QWidget* getSettingsWidget() const { return m_settingsWidget; }
    // The action of the combo box's text; 0 when the text is not offered.
    MyCondition::EnumConditionAction getCurrentAction() const;
    // The record rewritten from the widgets; it stays the row's.
    MyCondition* getConditionItem();
    // Puts the lower bound of a range first.
    void swapBetween();
    int GetMinimumHeight() const;
    QHash<QString, MyCondition::EnumConditionAction> getMemoActionMap() const;

    static QString getTempModeText(const MyZvEnum::ModeTemperature& mode);
    static QString getRegulModeText(const MyZvEnum::ModeRegulation& mode);
    // Three bytes: the whole part high byte first, then the tenths.
    static double DataToDouble(const quint8* bytes);
    static void setDoubleToData(double value, quint8* bytes);

signals:
    void geometryChanged(int row, int h);

public slots:
    void currentComboChanged(int index);
    void checkBoxDayChanged(int state);
    void checkBoxMonthChanged(int state);
    void cb_itemSpinboxValueChanged(int value);
    void cb_itemSpinboxBtwValueChanged(int value);
    void cb_itemRbKnotsClicked(bool checked);

private:
    // Takes the new record of the object.
    MyConditionItemData(QWidget* parent, int rowKind, int row, MyCondition* record);
    // The first action offered, and the widgets.
    void startAsNewRow();
    void initWidget();
    void constructWidget();
    // The record's action set to the first offered action, as far as the
    // record takes it without data.
    void setFirstAction();
    // Object names by role, so the widgets can be found by name.
    void nameValueWidgets();
    void buildCountSettings();
    void buildVariableSettings(QVarObj* variable);
    void buildClockSettings();
    void loadClockRecord();
    void fillActionCombo();
    void clockComboChanged(int action);
    void memoComboChanged(int action);
    void writeClock(MyCondition::EnumConditionAction action);
    void writeVariable(QVarObj* variable, MyCondition::EnumConditionAction action);
    QLabel* addNoSettingsLabel();

    // Inputs and outputs.
    void buildIoSettings();
    void buildTempSettings(const MyConditionRowValues& values);
    void buildDecimalPair(double maximum, const QString& suffix);
    void ioComboChanged(int action, bool known);
    void writeIo(MyCondition::EnumConditionAction action);
    // The I/O row's editors as values.
    MyConditionRowValues ioValues() const;
    // What every value editor of the row shows, comparable between two moments.
    QVariantList editorState() const;
    // The record written from the editors, the stored bytes aside.
    void writeEditors(MyCondition::EnumConditionAction action);
    void fillDmxCombo();
    int ioType() const;

    bool m_valid = true;
    QHash<QString, MyCondition::EnumConditionAction> m_actionMap;
    QComboBox* m_actionCombo = nullptr;
    QComboBox* m_modeComboA = nullptr;
    QComboBox* m_modeComboB = nullptr;
    QHBoxLayout* m_rowLayout = nullptr;
    QHBoxLayout* m_settingsLayout = nullptr;
    QSpinBox* m_spinValue1 = nullptr;
    QSpinBox* m_spinValue2 = nullptr;
    QDoubleSpinBox* m_doubleValue1 = nullptr;
    QDoubleSpinBox* m_doubleValue2 = nullptr;
    QComboBox* m_choiceCombo = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    int m_rowKind = 0;
    QWidget* m_settingsWidget = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_iconLabel = nullptr;
    QWidget* m_nameLabelWidget = nullptr;
    QHBoxLayout* m_nameLabelLayout = nullptr;
    QVBoxLayout* m_clockLayout = nullptr;
    QHBoxLayout* m_timeLine = nullptr;
    QHBoxLayout* m_weekDayLine = nullptr;
    QHBoxLayout* m_dateLine = nullptr;
    QTimeEdit* m_startTime = nullptr;
    QTimeEdit* m_endTime = nullptr;
    QCheckBox* m_dayBoxes[7] = {};
    QCheckBox* m_dayFromBox = nullptr;
    QCheckBox* m_monthFromBox = nullptr;
    QSpinBox* m_dayFrom = nullptr;
    QSpinBox* m_monthFrom = nullptr;
    QSpinBox* m_dayTo = nullptr;
    QSpinBox* m_monthTo = nullptr;
    QLabel* m_toLabel1 = nullptr;
    QLabel* m_toLabel2 = nullptr;
    QRadioButton* m_rbSpeed = nullptr;
    QRadioButton* m_rbAngle = nullptr;
    int m_row = 0;
    MyCondition* m_condition = nullptr;
    // A stored row goes back with its stored bytes while its action and
    // editors show what they showed when it opened, whatever the editors
    // could not show of it.
    bool m_storedRow = false;
    MyCondition::structConditionData m_storedRecord{};
    MyCondition::EnumConditionAction m_shownAction = MyCondition::CondActInvalid;
    QVariantList m_shownState;
};
