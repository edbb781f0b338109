#pragma once

#include "core/io/qbaseiodefs.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QTime>

#include <initializer_list>

class QAmbScene;
class QBaseIo;
class QMemoObj;
class QVarObj;
class QVarSysObj;

// One condition of a link: the object it reads, the condition action and the
// data the action compares with. A plain value; the object pointers are not
// owned.
class MyCondition
{
    Q_DECLARE_TR_FUNCTIONS(MyCondition)

public:
    enum EnumConditionAction : qint32 {
        CondActNone = 0,
        CondActOn = 1,
        CondActOff = 2,
        CondActBefore = 3,
        CondActAfter = 4,
        CondActLevelHigher = 5,
        CondActLevelLower = 6,
        CondActTempHigher = 7,
        CondActTempLower = 8,
        CondActVarLower = 9,
        CondActVarHigher = 10,
        CondActVarEqual = 11,
        CondActMemoAtLeastOn = 12,
        CondActMemoAtLeastOff = 13,
        CondActSceneSame = 14,
        CondActSceneDiffers = 15,
        CondActMemoEqual = 16,
        CondActTimeBetween = 17,
        CondActTempEqual = 18,
        CondActSetPointHigher = 19,
        CondActSetPointLower = 20,
        CondActSetPointEqual = 21,
        CondActUnused22 = 22,
        CondActFanSpeed = 23,
        CondActFanValve = 24,
        CondActSetPointBetween = 25,
        CondActTempBetween = 26,
        CondActDateBetween = 27,
        CondActValueBetween = 28,
        CondActValueHigher = 29,
        CondActValueLower = 30,
        CondActValueEqual = 31,
        CondActChannelOn = 32,
        CondActChannelOff = 33,
        CondActChannelEqual = 34,
        CondActChannelHigher = 35,
        CondActChannelLower = 36,
        CondActMemoAtMostOn = 37,
        CondActMemoAtMostOff = 38,
        CondActMemoExactlyOn = 39,
        CondActMemoExactlyOff = 40,
        CondActMemoAllOn = 41,
        CondActMemoAllOff = 42,
        CondActVarNot = 43,
        CondActTempModeIs = 44,
        CondActTempModeIsNot = 45,
        CondActRegulModeIs = 46,
        CondActRegulModeIsNot = 47,
        CondActInvalid = 255,
    };

    enum ConditionResult : qint32 {
        CondNotMet = 0,
        CondMet = 1,
        CondNotApplicable = 2,
    };

    // Kind of object a condition reads.
    enum InputKind : qint32 {
        InputNone = 0,
        InputIo = 1,
        InputClock = 2,
        InputMemo = 3,
        InputScene = 4,
        InputVariable = 5,
        InputVarSys = 8,
    };

    // 16 bytes: the action, then the data bytes 4 to 15. Bytes 4 to 13 travel
    // verbatim in the master's condition record.
    struct structConditionData
    {
        EnumConditionAction conditionAction;
        quint8 data[12];
    };

    MyCondition();
    explicit MyCondition(QBaseIo* io);
    // Starts as "at least one output on".
    explicit MyCondition(QMemoObj* memo);
    explicit MyCondition(QVarObj* variable);
    explicit MyCondition(QVarSysObj* varSys);
    explicit MyCondition(QAmbScene* scene);
    // Only the clock (type 45) makes a condition: after 00:00:00, every day.
    explicit MyCondition(const QBaseIoDefs::TypeIo& type);

    structConditionData& getConditionDataRef() { return m_conditionData; }
    const structConditionData& getConditionDataConst() const { return m_conditionData; }
    void setConditionData(const structConditionData& data) { m_conditionData = data; }

    qint32 getConditionInputType() const { return m_inputType; }
    // The input/output of an I/O, variable or system-variable condition.
    QBaseIo* getQBaseIo() const;
    QMemoObj* getInputMemo() const;
    QVarObj* getInputVar() const;
    QAmbScene* getInputScene() const;
    QVarSysObj* getInputVarSys() const { return m_varSys; }
    QString getInputName(bool withStatus, bool hex, bool local) const;
    QString getInputIcon(bool withStatus) const;

    // Setters refuse what does not fit the input kind or the action, with a
    // debug line; most then leave action 255, which no action map holds.
    bool setConditionAction(EnumConditionAction action);
    bool setMemoNumberOfItems(EnumConditionAction action, quint8 number);
    quint8 getMemoNumberofItems() const { return dataByte(5); }
    bool setVariableValue(EnumConditionAction action, quint8 value);
    quint8 getVariableValue() const { return dataByte(5); }
    bool setTimeBegin(EnumConditionAction action, QTime time, QList<Qt::DayOfWeek> days);
    QTime getTimeBegin() const;
    bool setTimeBetween(EnumConditionAction action, QTime start, QTime end, QList<Qt::DayOfWeek> days);
    bool getTimeBetween(QTime& start, QTime& end) const;
    // The caller stores action 27 in the record first.
    bool setDateBetween(EnumConditionAction action, int startDay, int startMonth, int endDay, int endMonth);
    bool getDateBetween(int& startDay, int& startMonth, int& endDay, int& endMonth) const;
    void setDayOfWeekSelected(Qt::DayOfWeek day, bool selected);
    bool isDayOfWeekSelected(Qt::DayOfWeek day) const;
    bool setAllDay();
    bool isAllDaySelected() const;

    QString getCurrentActionText() const;
    QString getSettingText() const;
    QString getNodeDescription(bool withStatus) const;
    QString getSelectedDayOfWeekInString() const;
    QString getModeText() const;
    QString getDmxChannel() const;
    // The actions offered for the input: display text to action.
    QHash<QString, EnumConditionAction> getQMap() const;

    // Clock conditions against the clock seam's "now".
    ConditionResult isClockMatches() const;
    ConditionResult isConditionMet() const;

    // Points an I/O condition at another I/O of the same type.
    void replaceIo(QBaseIo* newIo);

    static QString getConditionActionText(EnumConditionAction action, int ioType);
    // The texts of actions for objects of ioType, text to action. Objects of
    // one kind share one map until the interface language changes; the map
    // is kept for the life of the program, so the map of each language stays
    // valid after the language changes.
    static const QHash<QString, EnumConditionAction>&
    sharedConditionActionMap(std::initializer_list<EnumConditionAction> actions, int ioType);
    // New maps from now on: their texts are in the language they were made in.
    static void languageChanged();
    // 1 to 47 and 255 pass; anything else gives 255 and false.
    static EnumConditionAction validateCondAction(quint8 raw, bool* ok);
    // The warning of an I/O replacement between two I/O types.
    static QString ioTypeMismatchText(const QBaseIo* oldIo, const QBaseIo* newIo);
    // The condition lists of links: all met (an empty list is), stopping at
    // the first answer other than met.
    static bool areAllMet(const QList<MyCondition>& conditions);
    // The conditions as rich-text lines joined by "<br>": icon, then the
    // description in the colour of its result (black without status). With
    // markMasterOnly, a condition on a master-only variable is orange.
    static QString conditionsHtmlLines(const QList<MyCondition>& conditions, bool withStatus, bool markMasterOnly);
    // Points the I/O conditions on oldIo at newIo; I/Os of two types are
    // refused with the mismatch warning.
    static void replaceIoInList(QList<MyCondition>& conditions, QBaseIo* oldIo, QBaseIo* newIo);

private:
    void clear();
    void clearData();
    bool isClock() const { return m_inputType == InputClock; }
    // Byte n of the 16-byte record, n from 4 to 15.
    quint8 dataByte(int n) const { return m_conditionData.data[n - 4]; }
    void setDataByte(int n, quint8 value) { m_conditionData.data[n - 4] = value; }
    // The ten bytes 4 to 13 that the master's record carries.
    QByteArray masterBytes() const;
    bool dayAllowed(int dayOfWeek) const;
    QString channelName() const;
    QString envValueText(int first) const;

    structConditionData m_conditionData;
    qint32 m_inputType = InputNone;
    QBaseIo* m_io = nullptr;
    QMemoObj* m_memo = nullptr;
    QVarObj* m_variable = nullptr;
    QAmbScene* m_scene = nullptr;
    QVarSysObj* m_varSys = nullptr;
    // Filled for clock conditions only; the other kinds ask their object.
    QHash<QString, EnumConditionAction> m_actionMap;
};
