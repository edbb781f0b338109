/*
 * Shows one condition as an editable row: a combo box for the action, value editors that suit the
 * kind of input, and a MyCondition record owned by the row. A row starts either from an input,
 * with a first action chosen for it, or from an existing condition, whose data is copied. Either
 * way constructWidget() builds the editors from the record, and filling the action combo runs
 * currentComboChanged(), which shows the editors of that action and reports the row height. Edits
 * stay in the widgets until getConditionItem() writes them to the record through writeEditors(). A
 * row loaded from an existing condition also keeps the original record and a snapshot of its
 * editors, so that an unchanged row gives back exactly what was stored.
 */
#include "gui/links/myconditionitemdata.h"
#include "core/foundation/mylogrepeats.h"
#include "gui/widgets/myiconcache.h"

#include "core/io/qbaseio.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStringList>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

namespace ConditionRowTools {
// Rows of actions the table shows without a value editor.
constexpr int PlainRowHeight = 42;
constexpr int DateSpinWidth = 75;
constexpr int IconSize = 64;

// The range starts at 1, so a 0 in a record can never come from the spin box itself: writeClock()
// uses 0 for a day or month range that is switched off. The box has no parent until a layout takes
// it, and stays hidden until the date action is chosen.
QSpinBox* dateSpinBox(int maximum)
{
    auto* spin = new QSpinBox();
    spin->setRange(1, maximum);
    spin->setMaximumWidth(DateSpinWidth);
    spin->hide();
    return spin;
}

// setFirstAction() and fillActionCombo() both take their order from here, which keeps the first
// action of a new record and the first combo entry the same. With the untranslated texts "All off"
// comes before "All on", because 'f' sorts before 'n'.
QStringList sortedKeys(const QHash<QString, MyCondition::EnumConditionAction>& map)
{
    QStringList keys = map.keys();
    // Plain character-code order, as the combo box lists them.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Tells the memo actions that carry a number from those that don't, such as "All on". The number
// is read from the record and written to it only for the actions listed here.
bool isMemoCountAction(int action)
{
    switch (action) {
    case MyCondition::CondActMemoAtLeastOn:
    case MyCondition::CondActMemoAtLeastOff:
    case MyCondition::CondActMemoAtMostOn:
    case MyCondition::CondActMemoAtMostOff:
    case MyCondition::CondActMemoExactlyOn:
    case MyCondition::CondActMemoExactlyOff:
        return true;
    default:
        return false;
    }
}
} // namespace ConditionRowTools

using namespace ConditionRowTools;

// Each input constructor creates a record for its input and hands it to the common constructor,
// which takes ownership of it.
MyConditionItemData::MyConditionItemData(QWidget* parent, QBaseIo* io, int row)
    : MyConditionItemData(parent, MyCondition::InputIo, row, new MyCondition(io))
{
}

MyConditionItemData::MyConditionItemData(QWidget* parent, QMemoObj* memo, int row)
    : MyConditionItemData(parent, MyCondition::InputMemo, row, new MyCondition(memo))
{
}

MyConditionItemData::MyConditionItemData(QWidget* parent, QVarObj* variable, int row)
    : MyConditionItemData(parent, MyCondition::InputVariable, row, new MyCondition(variable))
{
}

MyConditionItemData::MyConditionItemData(QWidget* parent, QVarSysObj* varSys, int row)
    : MyConditionItemData(parent, MyCondition::InputVarSys, row, new MyCondition(varSys))
{
}

MyConditionItemData::MyConditionItemData(QWidget* parent, const QBaseIoDefs::TypeIo& type, int row)
    : MyConditionItemData(parent, MyCondition::InputClock, row, new MyCondition(type))
{
}

MyConditionItemData::MyConditionItemData(QWidget* parent, QAmbScene* scene, int row)
    : MyConditionItemData(parent, MyCondition::InputScene, row, new MyCondition(scene))
{
}

// The common end of the input constructors. The record belongs to the row from here on and is
// deleted with it.
MyConditionItemData::MyConditionItemData(QWidget* parent, int rowKind, int row, MyCondition* record)
    : QWidget(parent)
{
    // Must run before the fields are set: it resets m_condition to null, so a record stored
    // earlier would be lost and never deleted.
    initWidget();
    m_rowKind = rowKind;
    m_row = row;
    m_condition = record;
    startAsNewRow();
}

// The action goes into the record before the widgets are built, because the builders and
// fillActionCombo() read it from there to choose what they show. It serves rows made from an input
// as well as loaded conditions that have no action yet.
void MyConditionItemData::startAsNewRow()
{
    if (m_rowKind == MyCondition::InputClock) {
        // A clock record refuses it: a new clock row starts without an action.
        m_condition->setConditionAction(MyCondition::CondActOn);
    } else {
        setFirstAction();
    }
    constructWidget();
}

// Makes a row from an existing condition, which is only read: the row builds its own record for
// the same input and copies the data into it. With a null condition, a missing input or an unknown
// kind the row stays invalid, has no widgets, and getConditionItem() returns null.
MyConditionItemData::MyConditionItemData(QWidget* parent, MyCondition* condition, int row)
    : QWidget(parent)
{
    initWidget();
    m_row = row;
    m_valid = false;
    if (!condition)
        return;
    m_rowKind = condition->getConditionInputType();
    switch (m_rowKind) {
    case MyCondition::InputIo:
        if (condition->getQBaseIo())
            m_condition = new MyCondition(condition->getQBaseIo());
        break;
    case MyCondition::InputClock:
        m_condition = new MyCondition(QBaseIoDefs::TypeHorlObj);
        break;
    case MyCondition::InputMemo:
        if (condition->getInputMemo())
            m_condition = new MyCondition(condition->getInputMemo());
        break;
    case MyCondition::InputScene:
        if (condition->getInputScene())
            m_condition = new MyCondition(condition->getInputScene());
        break;
    case MyCondition::InputVariable:
        if (condition->getInputVar())
            m_condition = new MyCondition(condition->getInputVar());
        break;
    case MyCondition::InputVarSys:
        if (condition->getInputVarSys())
            m_condition = new MyCondition(condition->getInputVarSys());
        break;
    default:
        break;
    }
    // The cases above leave the record null when the input is missing. Everything below uses the
    // record, so the constructor ends here with m_valid still false.
    if (!m_condition)
        return;
    m_valid = true;
    // No file holds a condition without an action: one never given an action
    // is a new condition, and starts as a row added from the lists does.
    if (condition->getConditionDataConst().conditionAction == MyCondition::CondActNone) {
        startAsNewRow();
        return;
    }
    // The data has to be in the record before the widgets are built, since the builders take their
    // starting values from it.
    m_condition->setConditionData(condition->getConditionDataConst());
    constructWidget();
    m_storedRecord = condition->getConditionDataConst();
    if (m_rowKind == MyCondition::InputIo) {
        const QString malformed =
            MyConditionRowCodec::malformedText(int(m_condition->getQBaseIo()->getQBaseIoType()), m_storedRecord);
        if (!malformed.isEmpty())
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myconditionitemdata condition row on")
                << "condition row on" << getInputName() << ":" << malformed;
    }
    // The snapshot is taken while the editors show the loaded values and before the trial write
    // below. getConditionItem() compares with it later to find out whether the row was changed.
    m_shownAction = getCurrentAction();
    m_shownState = editorState();
    // What the editors would write untouched: another record means they
    // cannot show the stored one, which is kept until the row is changed.
    writeEditors(m_shownAction);
    const MyCondition::structConditionData& shown = m_condition->getConditionDataConst();
    // Example: a memo has 5 outputs but the stored count is 8. The spin box ends at 5, the trial
    // write gives 5 instead of 8, the records differ and the row gets its tooltip. The comparison
    // has to come before the stored data is put back.
    if (shown.conditionAction != m_storedRecord.conditionAction
        || !std::equal(std::begin(shown.data), std::end(shown.data), std::begin(m_storedRecord.data))) {
        m_settingsWidget->setToolTip(
            tr("The stored condition holds values these fields cannot show: they are kept until this row is changed."));
    }
    // The trial write changed the record, so the stored data is restored before the row is used.
    m_condition->setConditionData(m_storedRecord);
    m_storedRow = true;
}

// The pointer returned by getConditionItem() is this record, so it must not be used after the row
// is gone.
MyConditionItemData::~MyConditionItemData()
{
    delete m_condition;
}

// Each kind of row builds only some of the editors. A null pointer is how nameValueWidgets(),
// editorState(), memoComboChanged() and swapBetween() recognise an editor that this row doesn't
// have, so a new editor field has to be reset here too.
void MyConditionItemData::initWidget()
{
    m_valid = true;
    m_actionMap.clear();
    m_actionCombo = m_modeComboA = m_modeComboB = m_choiceCombo = nullptr;
    m_rowLayout = m_settingsLayout = m_nameLabelLayout = m_timeLine = m_weekDayLine = m_dateLine = nullptr;
    m_spinValue1 = m_spinValue2 = m_dayFrom = m_monthFrom = m_dayTo = m_monthTo = nullptr;
    m_doubleValue1 = m_doubleValue2 = nullptr;
    m_label1 = m_label2 = m_nameLabel = m_iconLabel = m_toLabel1 = m_toLabel2 = nullptr;
    m_settingsWidget = m_nameLabelWidget = nullptr;
    m_clockLayout = nullptr;
    m_startTime = m_endTime = nullptr;
    std::fill(std::begin(m_dayBoxes), std::end(m_dayBoxes), nullptr);
    m_dayFromBox = m_monthFromBox = nullptr;
    m_rbSpeed = m_rbAngle = nullptr;
    m_condition = nullptr;
}

void MyConditionItemData::setFirstAction()
{
    // The map's own order is not fixed: the first text in the combo box's
    // order is taken, so a new row shows the action its record holds.
    const QHash<QString, MyCondition::EnumConditionAction> map = m_condition->getQMap();
    // constFirst() needs a list with at least one entry. An input that offers no action leaves the
    // record as it was constructed.
    if (map.isEmpty())
        return;
    m_condition->setConditionAction(map.value(sortedKeys(map).constFirst()));
}

QString MyConditionItemData::getInputName() const
{
    return m_condition ? m_condition->getInputName(false, false, false) : QStringLiteral("???");
}

// Needs m_settingsLayout, so constructWidget() creates that layout before calling any builder. The
// text takes the place of label 1 and no spin box is made, which is how memoComboChanged() knows
// to leave such a row alone.
QLabel* MyConditionItemData::addNoSettingsLabel()
{
    m_label1 = new QLabel(tr("No settings"));
    m_settingsLayout->addWidget(m_label1);
    return m_label1;
}

// Builds the row from m_condition, which must be set. The order matters: the name and the action
// combo first, then the editors of the input's kind, and the combo's entries last, because filling
// them already runs the slot that shows and hides those editors. The name widget and the settings
// widget are children of the row but are not placed in its layout here, only the combo is.
void MyConditionItemData::constructWidget()
{
    m_nameLabelWidget = new QWidget(this);
    m_nameLabelLayout = new QHBoxLayout(m_nameLabelWidget);
    m_nameLabelLayout->setSpacing(0);
    m_nameLabelLayout->setContentsMargins(0, 0, 0, 0);
    m_iconLabel = new QLabel();
    m_iconLabel->setObjectName(QStringLiteral("labelIcon"));
    m_iconLabel->setMargin(4);
    m_nameLabel = new QLabel(QStringLiteral("???"));
    m_nameLabel->setObjectName(QStringLiteral("labelName"));
    m_nameLabel->setMargin(4);
    m_nameLabelLayout->addWidget(m_iconLabel);
    m_nameLabelLayout->addWidget(m_nameLabel);
    m_nameLabelLayout->addItem(new QSpacerItem(1, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));

    m_rowLayout = new QHBoxLayout(this);
    m_actionCombo = new QComboBox();
    m_actionCombo->setObjectName(QStringLiteral("comboAction"));
    m_actionCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_rowLayout->addWidget(m_actionCombo);
    // Connected while the combo is still empty. The first entry added moves the index from -1 to 0
    // and so triggers the slot, which gives the editors their first visibility without a separate
    // call.
    connect(m_actionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MyConditionItemData::currentComboChanged);

    m_settingsWidget = new QWidget(this);

    const int kind = m_condition->getConditionInputType();
    m_iconLabel->setPixmap(MyIconCache::icon(m_condition->getInputIcon(false)).pixmap(IconSize, IconSize, QIcon::Normal, QIcon::Off));
    if (kind != MyCondition::InputNone)
        m_nameLabel->setText(m_condition->getInputName(false, false, false));
    switch (kind) {
    case MyCondition::InputIo:
        m_settingsLayout = new QHBoxLayout(m_settingsWidget);
        buildIoSettings();
        break;
    // A clock row stacks several lines in its own vertical layout, so m_settingsLayout stays null
    // for it. The record is loaded in a second step because the loading sets widgets that must all
    // exist by then.
    case MyCondition::InputClock:
        buildClockSettings();
        loadClockRecord();
        break;
    case MyCondition::InputMemo:
        m_settingsLayout = new QHBoxLayout(m_settingsWidget);
        buildCountSettings();
        break;
    case MyCondition::InputScene:
        m_settingsLayout = new QHBoxLayout(m_settingsWidget);
        addNoSettingsLabel();
        break;
    case MyCondition::InputVariable:
        m_settingsLayout = new QHBoxLayout(m_settingsWidget);
        buildVariableSettings(m_condition->getInputVar());
        break;
    case MyCondition::InputVarSys:
        m_settingsLayout = new QHBoxLayout(m_settingsWidget);
        buildVariableSettings(m_condition->getInputVarSys());
        break;
    default:
        m_settingsLayout = new QHBoxLayout(m_settingsWidget);
        m_label1 = new QLabel(tr("Invalid type"));
        m_settingsLayout->addWidget(m_label1);
        break;
    }
    nameValueWidgets();
    // Must stay last: it runs currentComboChanged(), which works on the layouts and editors built
    // above.
    fillActionCombo();
}

// Gives the shared value editors the same object names whatever the kind of row. Entries that are
// null in this row are skipped, and the other clock editors get their names where they are built.
void MyConditionItemData::nameValueWidgets()
{
    const std::pair<QWidget*, const char*> widgets[] = {
        {m_spinValue1, "spinValue1"},     {m_spinValue2, "spinValue2"},     {m_doubleValue1, "doubleValue1"},
        {m_doubleValue2, "doubleValue2"}, {m_choiceCombo, "comboChoice"},   {m_modeComboA, "comboModeA"},
        {m_modeComboB, "comboModeB"},     {m_label1, "label1"},             {m_label2, "label2"},
        {m_rbSpeed, "radioSpeed"},        {m_rbAngle, "radioAngle"},
    };
    for (const auto& widget : widgets) {
        if (widget.first)
            widget.first->setObjectName(QLatin1String(widget.second));
    }
}

void MyConditionItemData::buildCountSettings()
{
    QMemoObj* memo = m_condition->getInputMemo();
    if (!memo) {
        addNoSettingsLabel();
        return;
    }
    m_label1 = new QLabel(tr("At least"));
    m_settingsLayout->addWidget(m_label1);
    m_spinValue1 = new QSpinBox();
    // The range is set before the value, since a spin box cuts a value to its current range. With
    // the default upper limit of 99, a count of 120 would be loaded as 99.
    m_spinValue1->setRange(0, memo->getItemCount());
    m_spinValue1->setMinimumWidth(50);
    const int action = m_condition->getConditionDataConst().conditionAction;
    // The record holds a count only under a counting action. A record with "Exactly 'n' on" and 3
    // starts the box at 3, while one with "All on" starts it at 0.
    m_spinValue1->setValue(isMemoCountAction(action) ? m_condition->getMemoNumberofItems() : 0);
    m_settingsLayout->addWidget(m_spinValue1);
    m_label2 = new QLabel(tr("outputs"));
    m_settingsLayout->addWidget(m_label2);
    m_settingsLayout->addStretch();
}

// Serves both plain and system variables. Only a numeric variable has a value to compare with; for
// a null variable or another type the action says everything and the row shows just the label.
void MyConditionItemData::buildVariableSettings(QVarObj* variable)
{
    if (!variable || variable->getTypeofVariable() != QVarObj::VarNumeric) {
        addNoSettingsLabel();
        return;
    }
    m_spinValue1 = new QSpinBox();
    m_spinValue1->setMaximumWidth(DateSpinWidth);
    m_spinValue1->setRange(0, variable->getMaxi());
    m_spinValue1->setValue(m_condition->getVariableValue());
    m_settingsLayout->addWidget(m_spinValue1);
    m_settingsLayout->addStretch();
}

// Creates the editors of all clock actions at once, and clockComboChanged() later picks the
// visible ones. The time fields share the first line with the start of the date range, the
// weekdays take the second line and the end of the date range the third. The date range starts
// with days on and months off, so the rule of the two check boxes holds from the beginning.
void MyConditionItemData::buildClockSettings()
{
    m_clockLayout = new QVBoxLayout(m_settingsWidget);
    m_timeLine = new QHBoxLayout();
    m_weekDayLine = new QHBoxLayout();
    m_dateLine = new QHBoxLayout();

    m_label1 = new QLabel(tr("From"));
    m_startTime = new QTimeEdit(QTime(0, 0));
    m_startTime->setObjectName(QStringLiteral("timeStart"));
    m_startTime->setDisplayFormat(QStringLiteral("hh:mm"));
    m_label2 = new QLabel(tr("to"));
    m_endTime = new QTimeEdit(QTime(0, 0));
    m_endTime->setObjectName(QStringLiteral("timeEnd"));
    m_endTime->setDisplayFormat(QStringLiteral("hh:mm"));
    m_dayFromBox = new QCheckBox(tr("Day from"));
    m_dayFromBox->setObjectName(QStringLiteral("checkDayFrom"));
    m_dayFromBox->setChecked(true);
    m_dayFromBox->hide();
    // Connected only after the box is checked. Otherwise the check would already call
    // checkBoxDayChanged(), which uses the day spin boxes that don't exist yet.
    connect(m_dayFromBox, &QCheckBox::stateChanged, this, &MyConditionItemData::checkBoxDayChanged);
    m_dayFrom = dateSpinBox(31);
    m_dayFrom->setObjectName(QStringLiteral("spinDayFrom"));
    m_monthFromBox = new QCheckBox(tr("Month from"));
    m_monthFromBox->setObjectName(QStringLiteral("checkMonthFrom"));
    m_monthFromBox->hide();
    connect(m_monthFromBox, &QCheckBox::stateChanged, this, &MyConditionItemData::checkBoxMonthChanged);
    m_monthFrom = dateSpinBox(12);
    m_monthFrom->setObjectName(QStringLiteral("spinMonthFrom"));
    m_monthFrom->setEnabled(false);
    for (QWidget* widget : {static_cast<QWidget*>(m_label1), static_cast<QWidget*>(m_startTime),
                            static_cast<QWidget*>(m_label2), static_cast<QWidget*>(m_endTime),
                            static_cast<QWidget*>(m_dayFromBox), static_cast<QWidget*>(m_dayFrom),
                            static_cast<QWidget*>(m_monthFromBox), static_cast<QWidget*>(m_monthFrom)})
        m_timeLine->addWidget(widget);

    const QString days[7] = {tr("Mo"), tr("Tu"), tr("We"), tr("Th"), tr("Fr"), tr("Sa"), tr("Su")};
    // Index 0 is Monday. Qt::DayOfWeek counts from Monday as 1 to Sunday as 7, which is why the
    // record is read and written with day + 1 throughout.
    for (int day = 0; day < 7; ++day) {
        m_dayBoxes[day] = new QCheckBox(days[day]);
        m_dayBoxes[day]->setObjectName(QStringLiteral("checkDay%1").arg(day + 1));
        m_dayBoxes[day]->setChecked(true);
        m_weekDayLine->addWidget(m_dayBoxes[day]);
    }

    m_toLabel1 = new QLabel(tr("To"));
    m_toLabel1->setObjectName(QStringLiteral("labelDayTo"));
    m_toLabel1->hide();
    m_dayTo = dateSpinBox(31);
    m_dayTo->setObjectName(QStringLiteral("spinDayTo"));
    m_toLabel2 = new QLabel(tr("To"));
    m_toLabel2->setObjectName(QStringLiteral("labelMonthTo"));
    m_toLabel2->hide();
    m_monthTo = dateSpinBox(12);
    m_monthTo->setObjectName(QStringLiteral("spinMonthTo"));
    m_monthTo->setEnabled(false);
    m_dateLine->addWidget(m_toLabel1);
    m_dateLine->addWidget(m_dayTo);
    m_dateLine->addWidget(m_toLabel2);
    m_dateLine->addWidget(m_monthTo);

    m_clockLayout->addLayout(m_timeLine, 1);
    m_clockLayout->addLayout(m_weekDayLine, 1);
    m_clockLayout->addLayout(m_dateLine, 1);
}

// Copies the record into the clock editors that its action uses; the others keep their starting
// values. Before and after have a single time, which goes into the start field.
void MyConditionItemData::loadClockRecord()
{
    const int action = m_condition->getConditionDataConst().conditionAction;
    const auto loadDays = [this]() {
        for (int day = 0; day < 7; ++day)
            m_dayBoxes[day]->setChecked(m_condition->isDayOfWeekSelected(Qt::DayOfWeek(day + 1)));
    };
    switch (action) {
    case MyCondition::CondActBefore:
    case MyCondition::CondActAfter:
        loadDays();
        m_startTime->setTime(m_condition->getTimeBegin());
        break;
    case MyCondition::CondActTimeBetween: {
        loadDays();
        QTime start;
        QTime end;
        m_condition->getTimeBetween(start, end);
        m_startTime->setTime(start);
        m_endTime->setTime(end);
        break;
    }
    case MyCondition::CondActDateBetween: {
        int dayFrom = 0;
        int monthFrom = 0;
        int dayTo = 0;
        int monthTo = 0;
        // Without a date range in the record the editors stay at their defaults, with days on and
        // months off.
        if (!m_condition->getDateBetween(dayFrom, monthFrom, dayTo, monthTo))
            break;
        // Both boxes are set before their rule runs: a month range without
        // days must not get its day box back while it loads.
        const QSignalBlocker dayBlocker(m_dayFromBox);
        const QSignalBlocker monthBlocker(m_monthFromBox);
        // A 0 means that this part of the range is not used. With days 0 and months 11 to 2 the
        // day box is cleared, the month box is checked and the month fields get 11 and 2. The day
        // fields keep their own value, because their range starts at 1 and can't show 0.
        m_dayFromBox->setChecked(dayFrom != 0);
        if (dayFrom != 0) {
            m_dayFrom->setValue(dayFrom);
            m_dayTo->setValue(dayTo);
        }
        m_monthFromBox->setChecked(monthFrom != 0);
        if (monthFrom != 0) {
            m_monthFrom->setValue(monthFrom);
            m_monthTo->setValue(monthTo);
        }
        // The signals of both boxes are blocked here, so their slots don't run and the fields have
        // to be enabled or disabled by hand.
        m_dayFrom->setEnabled(dayFrom != 0);
        m_dayTo->setEnabled(dayFrom != 0);
        m_monthFrom->setEnabled(monthFrom != 0);
        m_monthTo->setEnabled(monthFrom != 0);
        break;
    }
    default:
        break;
    }
}

// Filling the list makes its first entry current, and selecting the record's action may then
// change it, so the slot can run more than once here. If no entry matches the record's action, the
// combo stays on the first text, and that is the action getConditionItem() will write.
void MyConditionItemData::fillActionCombo()
{
    m_actionMap = m_condition->getConditionInputType() == MyCondition::InputMemo ? getMemoActionMap()
                                                                                 : m_condition->getQMap();
    m_actionCombo->clear();
    m_actionCombo->addItems(sortedKeys(m_actionMap));
    const MyCondition::EnumConditionAction action = m_condition->getConditionDataConst().conditionAction;
    for (auto it = m_actionMap.constBegin(); it != m_actionMap.constEnd(); ++it) {
        if (it.value() == action) {
            m_actionCombo->setCurrentText(it.key());
            break;
        }
    }
}

// The counting and all-or-none actions offered for a memo, with texts translated in the context of
// MyCondition. A memo type not listed gets an empty map, which leaves the combo empty and the
// current action at CondActNone.
QHash<QString, MyCondition::EnumConditionAction> MyConditionItemData::getMemoActionMap() const
{
    QHash<QString, MyCondition::EnumConditionAction> map;
    QMemoObj* memo = m_condition ? m_condition->getInputMemo() : nullptr;
    if (!memo)
        return map;
    switch (memo->getMemoType()) {
    case QMemoObj::MemoMixed:
    case QMemoObj::MemoDimmer:
    case QMemoObj::MemoSound:
    case QMemoObj::MemoXhumo:
    case QMemoObj::MemoDmx:
    case QMemoObj::MemoColorLed:
    case QMemoObj::MemoFan:
    case QMemoObj::MemoDali:
    case QMemoObj::MemoXbvok:
    case QMemoObj::MemoRgbw:
        map.insert(MyCondition::tr("At least 'n' on"), MyCondition::CondActMemoAtLeastOn);
        map.insert(MyCondition::tr("At least 'n' off"), MyCondition::CondActMemoAtLeastOff);
        map.insert(MyCondition::tr("At most 'n' on"), MyCondition::CondActMemoAtMostOn);
        map.insert(MyCondition::tr("At most 'n' off"), MyCondition::CondActMemoAtMostOff);
        map.insert(MyCondition::tr("Exactly 'n' on"), MyCondition::CondActMemoExactlyOn);
        map.insert(MyCondition::tr("Exactly 'n' off"), MyCondition::CondActMemoExactlyOff);
        map.insert(MyCondition::tr("All on"), MyCondition::CondActMemoAllOn);
        map.insert(MyCondition::tr("All off"), MyCondition::CondActMemoAllOff);
        break;
    default:
        break;
    }
    return map;
}

// Finds the action by the text shown, so the combo entries must be the keys of m_actionMap;
// fillActionCombo() sets both together. An empty combo or an unknown text gives CondActNone.
MyCondition::EnumConditionAction MyConditionItemData::getCurrentAction() const
{
    if (!m_actionCombo)
        return MyCondition::CondActNone;
    return m_actionMap.value(m_actionCombo->currentText(), MyCondition::CondActNone);
}

// The height of the content without the 4 pixels that the geometryChanged() signals add to it. The
// fallback values agree with this: 42 - 4 is the 38 of the last case.
int MyConditionItemData::GetMinimumHeight() const
{
    switch (m_rowKind) {
    case MyCondition::InputIo:
    case MyCondition::InputMemo:
    case MyCondition::InputVariable:
    case MyCondition::InputVarSys:
        return m_rowLayout ? m_rowLayout->minimumSize().height() : PlainRowHeight - 4;
    case MyCondition::InputClock:
        return m_clockLayout ? m_clockLayout->minimumSize().height() : PlainRowHeight - 4;
    default:
        return 38;
    }
}

// Runs on a choice by the user and also while fillActionCombo() works, so it can be called before
// the row is shown. It changes only what is visible and never writes to the record.
void MyConditionItemData::currentComboChanged(int index)
{
    Q_UNUSED(index)
    const bool known = m_actionCombo && m_actionMap.contains(m_actionCombo->currentText());
    const int action = getCurrentAction();
    switch (m_rowKind) {
    case MyCondition::InputClock:
        clockComboChanged(action);
        break;
    case MyCondition::InputMemo:
        memoComboChanged(action);
        break;
    case MyCondition::InputIo:
        // CondActNone alone doesn't tell whether the text was found in the map, so an output or
        // input row is also told that.
        ioComboChanged(action, known);
        break;
    default:
        // Scene and variable rows look the same for all their actions, so only the fixed height is
        // reported.
        emit geometryChanged(m_row, PlainRowHeight);
        break;
    }
}

// Each known action sets the visibility of every clock editor, since the action shown before may
// have been any other. Hidden editors keep their values, so switching to another action and back
// loses nothing.
void MyConditionItemData::clockComboChanged(int action)
{
    if (!m_clockLayout)
        return;
    const auto showDate = [this](bool visible) {
        for (QWidget* widget : {static_cast<QWidget*>(m_dayFromBox), static_cast<QWidget*>(m_monthFromBox),
                                static_cast<QWidget*>(m_dayFrom), static_cast<QWidget*>(m_monthFrom),
                                static_cast<QWidget*>(m_dayTo), static_cast<QWidget*>(m_monthTo),
                                static_cast<QWidget*>(m_toLabel1), static_cast<QWidget*>(m_toLabel2)})
            widget->setVisible(visible);
    };
    const auto showDays = [this](bool visible) {
        for (QCheckBox* box : m_dayBoxes)
            box->setVisible(visible);
    };
    switch (action) {
    case MyCondition::CondActBefore:
    case MyCondition::CondActAfter:
        m_startTime->show();
        m_endTime->hide();
        m_label1->hide();
        m_label2->hide();
        showDays(true);
        showDate(false);
        break;
    case MyCondition::CondActTimeBetween:
        m_startTime->show();
        m_endTime->show();
        m_label1->show();
        m_label2->show();
        showDays(true);
        showDate(false);
        break;
    case MyCondition::CondActDateBetween:
        m_startTime->hide();
        m_endTime->hide();
        m_label1->hide();
        m_label2->hide();
        showDays(false);
        showDate(true);
        break;
    default:
        break;
    }
    // Calculated after the changes above, because a layout leaves hidden widgets out of its
    // minimum size. The table can then shrink or enlarge the row to fit.
    emit geometryChanged(m_row, m_clockLayout->minimumSize().height() + 4);
}

// Words the row around the count so that it reads as a sentence. A row without a count box keeps
// its label and only reports its height.
void MyConditionItemData::memoComboChanged(int action)
{
    if (m_spinValue1 && m_label1 && m_label2) {
        // An empty text hides its label. "Exactly 'n' on" therefore shows the spin box followed by
        // "outputs on", with nothing in front of it.
        const auto show = [this](bool spin, const QString& first, const QString& second) {
            m_spinValue1->setVisible(spin);
            m_label1->setVisible(!first.isEmpty());
            if (!first.isEmpty())
                m_label1->setText(first);
            m_label2->setVisible(!second.isEmpty());
            if (!second.isEmpty())
                m_label2->setText(second);
        };
        switch (action) {
        case MyCondition::CondActMemoAtLeastOn:
            show(true, tr("At least"), tr("outputs on"));
            break;
        case MyCondition::CondActMemoAtLeastOff:
            show(true, tr("At least"), tr("outputs off"));
            break;
        case MyCondition::CondActMemoAtMostOn:
            show(true, tr("At most"), tr("outputs on"));
            break;
        case MyCondition::CondActMemoAtMostOff:
            show(true, tr("At most"), tr("outputs off"));
            break;
        case MyCondition::CondActMemoExactlyOn:
            show(true, QString(), tr("outputs on"));
            break;
        case MyCondition::CondActMemoExactlyOff:
            show(true, QString(), tr("outputs off"));
            break;
        default:
            show(false, tr("No settings"), QString());
            break;
        }
    }
    emit geometryChanged(m_row, m_rowLayout->minimumSize().height() + 4);
}

// Keeps at least one of the two parts of a date range switched on. Clearing the day box while
// months are on disables the day fields. Clearing it while months are off checks it again, and
// that change calls this slot a second time, now through the first branch.
void MyConditionItemData::checkBoxDayChanged(int state)
{
    Q_UNUSED(state)
    if (m_dayFromBox->isChecked()) {
        m_dayFrom->setEnabled(true);
        m_dayTo->setEnabled(true);
    } else if (m_monthFromBox->isChecked()) {
        m_dayFrom->setEnabled(false);
        m_dayTo->setEnabled(false);
    } else {
        m_dayFromBox->setChecked(true);
    }
}

// The same rule for months: the box can be cleared only while days are on.
void MyConditionItemData::checkBoxMonthChanged(int state)
{
    Q_UNUSED(state)
    if (m_monthFromBox->isChecked()) {
        m_monthFrom->setEnabled(true);
        m_monthTo->setEnabled(true);
    } else if (m_dayFromBox->isChecked()) {
        m_monthFrom->setEnabled(false);
        m_monthTo->setEnabled(false);
    } else {
        m_monthFromBox->setChecked(true);
    }
}

// Brings the record up to date and returns it; the row remains its owner. The test compares values
// and doesn't track edits, so a row that was changed and then set back to what it first showed
// also returns its stored record.
MyCondition* MyConditionItemData::getConditionItem()
{
    if (!m_condition)
        return nullptr;
    const MyCondition::EnumConditionAction action = getCurrentAction();
    if (m_storedRow && action == m_shownAction && editorState() == m_shownState) {
        // An earlier call may have written edited values into the record, so the stored data is
        // copied in again.
        m_condition->setConditionData(m_storedRecord);
        return m_condition;
    }
    writeEditors(action);
    return m_condition;
}

void MyConditionItemData::writeEditors(MyCondition::EnumConditionAction action)
{
    // Set first, so that kinds with nothing more to write, such as scenes, still get their action.
    // The writers below add the values or set the action again together with them.
    m_condition->getConditionDataRef().conditionAction = action;
    switch (m_rowKind) {
    case MyCondition::InputIo:
        writeIo(action);
        break;
    case MyCondition::InputClock:
        writeClock(action);
        break;
    case MyCondition::InputMemo:
        if (isMemoCountAction(action) && m_spinValue1)
            m_condition->setMemoNumberOfItems(action, quint8(m_spinValue1->value()));
        else
            m_condition->setConditionAction(action);
        break;
    case MyCondition::InputVariable:
        writeVariable(m_condition->getInputVar(), action);
        break;
    case MyCondition::InputVarSys:
        writeVariable(m_condition->getInputVarSys(), action);
        break;
    default:
        break;
    }
}

// The values of all editors in a fixed order, with an invalid QVariant for each editor the row
// doesn't have, so two results can be compared position by position. A memo row with a count of 3
// starts with 3 and has only invalid entries after it. The action isn't included;
// getConditionItem() compares it separately.
QVariantList MyConditionItemData::editorState() const
{
    QVariantList state;
    for (const QSpinBox* spin : {m_spinValue1, m_spinValue2, m_dayFrom, m_monthFrom, m_dayTo, m_monthTo})
        state << (spin ? QVariant(spin->value()) : QVariant());
    for (const QDoubleSpinBox* decimal : {m_doubleValue1, m_doubleValue2})
        state << (decimal ? QVariant(decimal->value()) : QVariant());
    for (const QComboBox* combo : {m_choiceCombo, m_modeComboA, m_modeComboB})
        state << (combo ? QVariant(combo->currentIndex()) : QVariant());
    for (const QTimeEdit* time : {m_startTime, m_endTime})
        state << (time ? QVariant(time->time()) : QVariant());
    for (const QAbstractButton* button : {static_cast<const QAbstractButton*>(m_rbSpeed),
                                          static_cast<const QAbstractButton*>(m_rbAngle),
                                          static_cast<const QAbstractButton*>(m_dayFromBox),
                                          static_cast<const QAbstractButton*>(m_monthFromBox)})
        state << (button ? QVariant(button->isChecked()) : QVariant());
    for (const QCheckBox* day : m_dayBoxes)
        state << (day ? QVariant(day->isChecked()) : QVariant());
    return state;
}

void MyConditionItemData::writeClock(MyCondition::EnumConditionAction action)
{
    if (!m_clockLayout) {
        m_condition->setConditionAction(action);
        return;
    }
    // The checked weekdays as Qt numbers them: Monday and Wednesday give 1 and 3. The list is used
    // by the time actions only.
    QList<Qt::DayOfWeek> days;
    for (int day = 0; day < 7; ++day) {
        if (m_dayBoxes[day]->isChecked())
            days << Qt::DayOfWeek(day + 1);
    }
    switch (action) {
    case MyCondition::CondActBefore:
    case MyCondition::CondActAfter:
        m_condition->setTimeBegin(action, m_startTime->time(), days);
        break;
    case MyCondition::CondActTimeBetween:
        m_condition->setTimeBetween(action, m_startTime->time(), m_endTime->time(), days);
        break;
    case MyCondition::CondActDateBetween: {
        // The counterpart of loadClockRecord(): a part that is switched off is written as 0 at
        // both ends, whatever its disabled fields hold. Months 6 to 8 without days are written as
        // day 0, month 6 to day 0, month 8.
        const bool byDay = m_dayFromBox->isChecked();
        const bool byMonth = m_monthFromBox->isChecked();
        m_condition->setDateBetween(action, byDay ? m_dayFrom->value() : 0, byMonth ? m_monthFrom->value() : 0,
                                    byDay ? m_dayTo->value() : 0, byMonth ? m_monthTo->value() : 0);
        break;
    }
    default:
        m_condition->setConditionAction(action);
        break;
    }
}

// A boolean variable is fully described by its action, while a numeric one also takes the number
// to compare with. For other types a warning is logged and the record keeps the action that
// writeEditors() has already set.
void MyConditionItemData::writeVariable(QVarObj* variable, MyCondition::EnumConditionAction action)
{
    if (!variable)
        return;
    switch (variable->getTypeofVariable()) {
    case QVarObj::VarBoolean:
        m_condition->setConditionAction(action);
        break;
    case QVarObj::VarNumeric:
        m_condition->setVariableValue(action, quint8(m_spinValue1 ? m_spinValue1->value() : 0));
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myconditionitemdata case myVar->getTypeofVariable()")
            << "case myVar->getTypeofVariable() not handled" << int(variable->getTypeofVariable());
        break;
    }
}

// Puts the two bounds in ascending order in the editors themselves, so the user sees the change as
// well: 80 and 20 become 20 and 80. Equal bounds and rows with a single value are left as they
// are.
void MyConditionItemData::swapBetween()
{
    if (m_doubleValue1 && m_doubleValue2 && m_doubleValue1->value() > m_doubleValue2->value()) {
        // Kept aside because the next line overwrites the first field.
        const double first = m_doubleValue1->value();
        m_doubleValue1->setValue(m_doubleValue2->value());
        m_doubleValue2->setValue(first);
    }
    if (m_spinValue1 && m_spinValue2 && m_spinValue2->value() < m_spinValue1->value()) {
        const int first = m_spinValue1->value();
        m_spinValue1->setValue(m_spinValue2->value());
        m_spinValue2->setValue(first);
    }
}
