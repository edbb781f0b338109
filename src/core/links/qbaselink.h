#pragma once

#include "core/io/myzvioobject.h"
#include "core/links/mycondition.h"

#include <QList>

class MyObxManager;
class QAmbScene;
class QBaseIo;
class QMemoObj;

// Base of every link: an event of an input object that triggers a command on
// an output object, guarded by conditions. The input object owns the link.
class QBaseLink : public MyZvIoObject
{
public:
    // Kinds of the objects at both ends of a link.
    enum LinkObjectType : qint32 {
        LinkObjNone = 0,
        LinkObjIo = 1,
        LinkObjClock = 2,
        LinkObjMemo = 3,
        LinkObjScene = 4,
        LinkObjVariable = 5,
        LinkObjPeriodic = 6,
        LinkObjZone = 7,
        LinkObjVarSys = 8,
        LinkObjCloudNotif = 9,
    };

    ~QBaseLink() override;

    // Master-table object types of the two ends (2 an I/O, 23 a text, ...).
    virtual int zv2_getOutputType() const;
    virtual int zv2_getInputType() const;

    virtual void replaceIo(QBaseIo* oldIo, QBaseIo* newIo);

    virtual QBaseIo* getInput() const;
    virtual QBaseIo* getOutputIo() const;
    virtual QMemoObj* getOutputMemo() const;
    virtual QAmbScene* getOutputAmbScene() const;

    qint32 getInputObjectType() const { return m_inputObjectType; }
    qint32 getInputTypeObject() const { return m_inputObjectType; }
    qint32 getOutputObjectType() const { return m_outputObjectType; }
    bool isValid() const { return m_valid; }

    int addToCondition(const MyCondition& condition);
    int getConditionCount() const { return m_conditions.size(); }
    MyCondition* getCondition(int index);
    // The caller checks the index.
    const MyCondition& getConditionConst(const int& index) const { return m_conditions.at(index); }
    const QList<MyCondition>& getAllConditions() const { return m_conditions; }

    // True when the link starts from the I/O, drives it, or tests it in a condition.
    bool ifItemUsed(const QBaseIo* io) const;

    static void registerMetaType();

protected:
    // The identity number is the project's next unique serial, drawn by the
    // caller from the project's global parameters.
    QBaseLink(MyObxManager* project, quint32 uniqueSerial);
    QBaseLink(const QBaseLink& other) = default;

    MyObxManager* m_project = nullptr;
    bool m_valid = false;
    qint32 m_inputObjectType = LinkObjNone;
    qint32 m_outputObjectType = LinkObjNone;

private:
    QBaseLink& operator=(const QBaseLink&) = delete;

    QList<MyCondition> m_conditions;
};

Q_DECLARE_METATYPE(QBaseLink*)
Q_DECLARE_METATYPE(const QBaseLink*)
Q_DECLARE_METATYPE(QSharedPointer<QBaseLink>)
