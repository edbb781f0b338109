#pragma once

#include "core/io/myzvioobject.h"
#include "core/links/mycondition.h"
#include "core/links/qbaselinkdefs.h"

#include <QList>

class MyCloudNotificationObj;
class MyObxManager;
class MyParamGlobal;
class QAmbScene;
class QBaseIo;
class QMemoObj;
class QVarObj;
class QVarSysObj;
class QZoneObj;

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

    // Concrete family of the link, set by the concrete constructors.
    enum EnumTypeLink : qint32 {
        TL_NONE = 0,
        TL_IO_IO = 1,
        TL_ANALOG_INPUT = 5,
        TL_ANALOG_OUTPUT = 6,
        TL_TEXT = 7,
        TL_TEMPERATURE = 9,
        // Only the on-change types of action 30 to 32 are allowed.
        TL_ON_CHANGE = 10,
    };

    // When and how the command fires. 8, 11, 26 to 29 and 39 are valid
    // master-table values without a name here.
    enum EnumTypeAction : qint32 {
        TA_NONE = 0,
        DEBCOURT = 1,
        FINCOURT = 2,
        DEBLONG = 3,
        FINLONG = 4,
        TA_DIM_FUNCTION = 5,
        TA_MAINTAIN = 6,
        TA_DIRECT = 7,
        TA_SHUTTER_HOLD = 9,
        TA_SHUTTER_FUNCTION = 10,
        TA_VOLUME_UP = 12,
        TA_VOLUME_DOWN = 13,
        TA_VOLUME_FUNCTION = 14,
        TA_IR_MAINTAIN = 15,
        TA_US_SHUTTER_UP = 16,
        TA_US_SHUTTER_DOWN = 17,
        TA_US_SHUTTER_FUNCTION = 18,
        TA_FUNCTION_UP = 19,
        TA_FUNCTION_DOWN = 20,
        TA_VALUE_ABOVE = 21,
        TA_VALUE_UNDER = 22,
        TA_VALUE_EQUAL = 23,
        TA_VALUE_BETWEEN = 24,
        TA_FUNCTION = 25,
        TA_OUTPUT_SET = 30,
        TA_OUTPUT_RESET = 31,
        TA_OUTPUT_CHANGE = 32,
    };

    // Classes of commands returned by isComplexAction().
    enum CommandClass : int {
        CommandFunction = 8,
        CommandSimple = 9,
        CommandMaintain = 10,
    };

    ~QBaseLink() override;

    // Master-table object types of the two ends (2 an I/O, 23 a text, ...).
    virtual int zv2_getOutputType() const;
    virtual int zv2_getInputType() const;

    virtual void replaceIo(QBaseIo* oldIo, QBaseIo* newIo);

    virtual QBaseIo* getInput() const;
    virtual QBaseIo* getOutputIo() const;
    // Output object of each kind; null unless the link acts on one.
    virtual QMemoObj* getOutputMemo() const;
    virtual QVarObj* getOutputVariable() const;
    virtual QAmbScene* getOutputAmbScene() const;
    virtual QZoneObj* getOutputZone() const;
    virtual QVarSysObj* getOutputVarSys() const;
    virtual MyCloudNotificationObj* getCloudNotifOutput() const;

    // Stores the type of action; an on-change link takes only 30 to 32.
    virtual bool setTypeAction(QBaseLink::EnumTypeAction type);

    // Command and type of action. setAction() derives the type of action of
    // maintain, function and regulation commands from the command alone, and
    // stores 0 for codes the master does not take.
    QBaseLinkDefs::EnumCommand getAction() const { return m_command; }
    void setAction(QBaseLinkDefs::EnumCommand command);
    // Sets the command, then the type of action unless the command brings its own.
    bool setTypeAction(QBaseLink::EnumTypeAction type, QBaseLinkDefs::EnumCommand command);
    QBaseLink::EnumTypeAction getTypeAction() const { return m_typeAction; }
    QBaseLink::EnumTypeAction zv2_getTypeAction() const { return m_typeAction; }
    // 10 maintain, 8 function, 9 any other command (see CommandClass).
    static int isComplexAction(QBaseLinkDefs::EnumCommand command);
    // Writes raw into out in every case; true for 1 to 32 and 39.
    static bool validateTypeAction(quint8 raw, QBaseLink::EnumTypeAction& out);

    void setTypeOfLink(const QBaseLink::EnumTypeLink& type) { m_typeLink = type; }
    QBaseLink::EnumTypeLink getTypeOfLink() const { return m_typeLink; }

    // Turns long push on at a push-button input when the command needs it
    // (maintain and function commands of the shutter, dimmer, DMX and IR kinds).
    void checkInputPushConfiguration();

    // Remote-control key (0 to 32) an infrared receiver's link reacts to.
    quint8 getTouche() const { return m_touche; }
    void setTouche(quint8 touche);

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
    // Draws the next unique serial from the project's installation-wide parameters.
    QBaseLink(MyObxManager* project, MyParamGlobal& global);
    // Same identity as the source; no new serial is drawn.
    QBaseLink(const QBaseLink& other);

    MyObxManager* m_project = nullptr;
    bool m_valid = false;
    qint32 m_inputObjectType = LinkObjNone;
    qint32 m_outputObjectType = LinkObjNone;

private:
    QBaseLink& operator=(const QBaseLink&) = delete;

    EnumTypeLink m_typeLink = TL_NONE;
    EnumTypeAction m_typeAction = TA_NONE;
    quint8 m_touche = 0;
    QBaseLinkDefs::EnumCommand m_command = QBaseLinkDefs::CMDNOACTION;
    QList<MyCondition> m_conditions;
};

Q_DECLARE_METATYPE(QBaseLink*)
Q_DECLARE_METATYPE(const QBaseLink*)
Q_DECLARE_METATYPE(QSharedPointer<QBaseLink>)
