#pragma once

#include "core/links/mycondition.h"
#include "core/links/qbaselink.h"
#include "core/links/qbaselinkdefs.h"

#include <QList>
#include <QObject>

class MyObxManager;
class QBaseIo;
class QMemoObj;
class QTempIo;
class QVarObj;
class QVarSysObj;

// A temperature sensor driving an output on the master: heating, cooling or
// both, on/off or proportional, or a fan-coil regulation. The sensor that
// lists the link owns it; the link owns none of the objects it points at.
class QRegulationLink : public QObject
{
    Q_OBJECT

public:
    QRegulationLink(MyObxManager* project, QTempIo* sensor, QBaseIo* output);
    QRegulationLink(MyObxManager* project, QTempIo* sensor, QMemoObj* output);
    QRegulationLink(MyObxManager* project, QTempIo* sensor, QVarObj* output);
    QRegulationLink(MyObxManager* project, QTempIo* sensor, QVarSysObj* output);
    // Copies for another sensor and output; a null one keeps the source's.
    QRegulationLink(const QRegulationLink& source, QTempIo* sensor, QBaseIo* output);
    QRegulationLink(const QRegulationLink& source, QTempIo* sensor, QMemoObj* output);
    QRegulationLink(const QRegulationLink& source, QTempIo* sensor, QVarObj* output);
    QRegulationLink(const QRegulationLink& source, QTempIo* sensor, QVarSysObj* output);
    ~QRegulationLink() override;

    // A copy with the same output for another sensor, owned by the caller;
    // null when the link has no output.
    virtual QRegulationLink* duplicateLink(QTempIo* sensor) const;

    QTempIo* getInput() const { return m_input; }
    // Only the output of the link's output kind is set; the others are null.
    QBaseIo* getOutputIo() const { return m_outputIo; }
    QMemoObj* getOutputMemo() const { return m_outputMemo; }
    QVarObj* getOutputVariable() const { return m_outputVariable; }
    QVarSysObj* getOutputVarSys() const { return m_outputVarSys; }
    qint32 getInputTypeObject() const { return m_inputObjectKind; }
    qint32 getOutputTypeObject() const { return m_outputObjectKind; }

    QBaseLinkDefs::EnumCommand getAction() const { return m_action; }
    // The editor's path: any command, untested.
    void setAction(const QBaseLinkDefs::EnumCommand& action) { m_action = action; }
    // For commands read from a project file. Anything but a regulation
    // command is kept as read, so the file loses nothing, and reported: the
    // link stays invalid until a regulation command is chosen. False then.
    bool setAction(int action);
    // True when the command is one of the seven regulation commands.
    bool isValid() const { return isRegulationCommand(int(m_action)); }
    static bool isRegulationCommand(int command);

    float getMaxRegulationTemp() const { return m_maxRegulationTemp; }
    void setMaxRegulationTemp(float temperature) { m_maxRegulationTemp = temperature; }
    float getMinRegulationTemp() const { return m_minRegulationTemp; }
    void setMinRegulationTemp(float temperature) { m_minRegulationTemp = temperature; }
    float getRegulationOffset() const { return m_regulationOffset; }
    void setRegulationOffset(float offset) { m_regulationOffset = offset; }
    quint16 getRegulationPeriod() const { return m_regulationPeriod; }
    void setRegulationPeriod(const quint16& seconds) { m_regulationPeriod = seconds; }
    bool getInvertOutput() const { return m_invertOutput; }
    void setInvertOutput(bool invert) { m_invertOutput = invert; }

    int getConditionCount() const { return m_conditions.size(); }
    // Null for an index outside the list.
    MyCondition* getCondition(int index);
    // The caller checks the index.
    const MyCondition& getConditionConst(const int& index) const { return m_conditions.at(index); }
    void addToCondition(const MyCondition& condition) { m_conditions.append(condition); }
    QList<MyCondition> getListOfCondition() const { return m_conditions; }
    void setListOfCondition(const QList<MyCondition>& conditions) { m_conditions = conditions; }
    void clearConditions() { m_conditions.clear(); }
    // True when every condition is met; any other answer stops the test.
    bool conditionsAreMet() const;
    // The conditions as rich text for tool tips, coloured by their state when asked.
    QString getConditionsDescription(bool withStatus) const;
    // Same I/O type only.
    void replaceIoInConditions(QBaseIo* oldIo, QBaseIo* newIo);

    // Puts newIo in place of the sensor or of the output I/O; both must be of
    // the same I/O type. The conditions are left alone.
    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo);

    // Name of a regulation command; "Invalid regulation type" for any other.
    QString getActionText(const QBaseLinkDefs::EnumCommand& command) const;
    // Output name (with its address in the form the flags choose), command and condition count.
    QString getDescription(bool hex, bool local) const;
    QString getNodeIcon(bool withStatus) const;

    // What the links table of the master needs.
    int zv2_getInputType() const;
    int zv2_getOutputType() const;
    int zv2GetInputNumOffset() const;
    int zv2GetOutputNumOffset() const;

private:
    void reset();
    void startFrom(MyObxManager* project, QTempIo* sensor, qint32 outputKind);
    void copySettings(const QRegulationLink& source, QTempIo* sensor);

    QTempIo* m_input = nullptr;
    QBaseIo* m_outputIo = nullptr;
    QVarObj* m_outputVariable = nullptr;
    QVarSysObj* m_outputVarSys = nullptr;
    QMemoObj* m_outputMemo = nullptr;
    MyObxManager* m_project = nullptr;
    QList<MyCondition> m_conditions;
    QBaseLinkDefs::EnumCommand m_action = QBaseLinkDefs::CMDNOACTION;
    qint32 m_inputObjectKind = QBaseLink::LinkObjNone;
    qint32 m_outputObjectKind = QBaseLink::LinkObjNone;
    // The positive and the negative delta around the set point, not a range.
    float m_maxRegulationTemp = 0.5f;
    float m_minRegulationTemp = 1.0f;
    float m_regulationOffset = 0.0f;
    quint16 m_regulationPeriod = 300;
    bool m_invertOutput = false;
};
