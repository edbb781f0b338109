#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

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

    static QString getConditionActionText(EnumConditionAction action, int ioType);

private:
    void clear();

    structConditionData m_conditionData;
    qint32 m_inputType = InputNone;
    QBaseIo* m_io = nullptr;
    QMemoObj* m_memo = nullptr;
    QVarObj* m_variable = nullptr;
    QAmbScene* m_scene = nullptr;
    QVarSysObj* m_varSys = nullptr;
};
