#pragma once

#include "core/foundation/myobjectpool.h"
#include "core/foundation/myzvenum.h"
#include "core/io/myzvioobject.h"
#include "core/links/mycondition.h"
#include "core/links/qbaselinkdefs.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <utility>

class MyCloudNotificationObj;
class MyObxManager;
class MyParamGlobal;
class MyStationClass;
class QAmbScene;
class QBaseIo;
class QBaseParam;
class QHorlObj;
class QMemoObj;
class QPeriodicObj;
class QVarObj;
class QVarSysObj;
class QZoneObj;

// Base of every link: an event of an input object that triggers a command on
// an output object, guarded by conditions. The input object owns the link;
// the link owns its two parameter records, never its objects.
class QBaseLink : public MyZvIoObject
{
    Q_DECLARE_TR_FUNCTIONS(QBaseLink)

public:
    // A project's links are made and dropped by the ten thousand.
    static void* operator new(std::size_t size) { return MyObjectPool::allocate(size); }
    static void operator delete(void* link, std::size_t size) { MyObjectPool::deallocate(link, size); }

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

    // Master-table object types of the two ends.
    enum Zv2LinkEndType : int {
        Zv2EndNone = 0,
        Zv2EndIo = 2,
        Zv2EndClock = 5,
        Zv2EndMemo = 9,
        Zv2EndScene = 11,
        Zv2EndVariable = 20,
        Zv2EndVarSys = 22,
        Zv2EndText = 23,
        Zv2EndPeriodic = 32,
        Zv2EndZone = 39,
        Zv2EndCloudNotif = 239,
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

    // Delay and timer modes: the link editor chooses them and the master
    // interprets them; the link stores, checks and copies the codes.
    enum EnumModeDelay : qint32 {
        DelayMode0 = 0,
        DelayMode1 = 1,
        DelayMode2 = 2,
        DelayMode3 = 3,
    };
    enum EnumModeTempo : qint32 {
        TempoMode0 = 0,
        TempoMode1 = 1,
        TempoMode4 = 4,
    };

    // Classes of commands returned by isComplexAction().
    enum CommandClass : int {
        CommandFunction = 8,
        CommandSimple = 9,
        CommandMaintain = 10,
    };

    // Upper limits of the timing fields, in seconds.
    static constexpr quint16 MaxTime = 43200;
    static constexpr quint16 MaxDisconnectCamTime = 1200;
    static constexpr quint8 MaxTouche = 32;

    ~QBaseLink() override;

    // Identity block: read whole, applied only when complete and of a known version.
    void deSerialize(QDataStream& in) override;

    // A copy of the link for another input object; the copy takes a serial of its own.
    virtual QBaseLink* duplicateLink(QBaseIo* input) const = 0;
    virtual QBaseLink* duplicateLink(QHorlObj* input) const = 0;
    virtual QBaseLink* duplicateLink(QPeriodicObj* input) const = 0;

    virtual quint8 getData1() const { return m_data1; }
    // Each returns the byte stored.
    virtual quint8 setData1(const quint8& data);
    virtual quint8 getData2() const { return m_data2; }
    virtual quint8 setData2(const quint8& data);

    virtual void replaceIo(QBaseIo* oldIo, QBaseIo* newIo);
    virtual int zv2_getOutputType() const;
    virtual int zv2_getInputType() const;
    virtual QString getNodeIcon(bool withStatus) const;
    virtual QBaseIo* getOutputIo() const;
    virtual bool setOutputIo(QBaseIo* io);
    virtual bool setInputIo(QBaseIo* io);

    // Parameter records. The link owns both; 0 is the kind of a missing one.
    virtual qint32 getParamType() const;
    virtual QBaseParam* getParamLink() const;
    virtual qint32 getInputParamType() const;
    // Takes the record and frees the one held before. A record of an
    // input-side kind is refused: false, and the caller keeps it.
    virtual bool setParamLink(QBaseParam* record);
    virtual void deleteParamLink();
    QBaseParam* getParamLinkInput() const { return m_paramLinkInput; }
    // As setParamLink for the input side: output-side kinds are refused.
    bool setParamLinkInput(QBaseParam* record);
    // A new record equal to the given one, owned by the caller; null for null
    // or for a record whose class does not match its kind.
    static QBaseParam* duplicateParams(const QBaseParam* record);

    // Input object of each kind; null unless the link starts from one.
    virtual QBaseIo* getInput() const;
    virtual QHorlObj* getInputHorloge() const;
    virtual QPeriodicObj* getInputPeriodic() const;
    // Output object of each kind; null unless the link acts on one.
    virtual QMemoObj* getOutputMemo() const;
    virtual QVarObj* getOutputVariable() const;
    virtual QAmbScene* getOutputAmbScene() const;
    virtual QZoneObj* getOutputZone() const;
    virtual QVarSysObj* getOutputVarSys() const;
    virtual MyCloudNotificationObj* getCloudNotifOutput() const;

    // The name of the output object, with its address (hex or decimal, local
    // or absolute) when withAddress is set.
    virtual QString getOutputLinkText(bool hex, bool local, bool withAddress) const;

    // Stores the type of action; an on-change link takes only 30 to 32.
    virtual bool setTypeAction(QBaseLink::EnumTypeAction type);

    virtual QString getInputLinkText() const;
    virtual QString getDmxChannelMaskText() const;
    // One line for the trees: input text, output name, card, action, delay,
    // type of action and the number of conditions.
    virtual QString getDescription(bool hex, bool local) const;
    // The conditions as one HTML paragraph, a line each; empty without conditions.
    QString getConditionsDescription(bool withStatus) const;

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
    static bool validateTypeAction(quint8 raw, QBaseLink::EnumTypeAction& out)
    {
        out = EnumTypeAction(raw);
        return (raw >= 1 && raw <= 32) || raw == 39;
    }
    // 0 to 3; anything else gives 0 with a warning.
    static bool validateModeDelay(quint8 raw, QBaseLink::EnumModeDelay& out)
    {
        if (raw > DelayMode3)
            return refuseModeDelay(raw, out);
        out = EnumModeDelay(raw);
        return true;
    }
    // 0, 1 and 4; anything else gives 1 with a warning.
    static bool validateModeTempo(quint8 raw, QBaseLink::EnumModeTempo& out)
    {
        if (raw != TempoMode0 && raw != TempoMode1 && raw != TempoMode4)
            return refuseModeTempo(raw, out);
        out = EnumModeTempo(raw);
        return true;
    }
    // The command's name for this link's output.
    QString getActionText(const QBaseLinkDefs::EnumCommand& command) const;
    // Text of the type of action; empty for the types without one.
    QString getTypeActionText() const;
    // The link's own command with its values.
    QString getActionText() const;

    void setTypeOfLink(const QBaseLink::EnumTypeLink& type) { m_typeLink = type; }
    QBaseLink::EnumTypeLink getTypeOfLink() const { return m_typeLink; }
    qint32 getInputObjectType() const { return m_inputObjectType; }
    qint32 getInputTypeObject() const { return m_inputObjectType; }
    qint32 getOutputObjectType() const { return m_outputObjectType; }
    bool isValid() const { return m_valid; }

    // Timing. A maintain command (4) keeps no delay; the others are capped at 12 hours.
    quint16 getTimeDelay() const { return m_timeDelay; }
    quint16 setTimeDelay(quint16 seconds)
    {
        // A maintain command acts while the key is held: a delay makes no sense there.
        m_timeDelay = m_command == QBaseLinkDefs::CMDMAINT ? quint16(0) : qMin(seconds, MaxTime);
        return m_timeDelay;
    }
    QBaseLink::EnumModeDelay getModeDelay() const { return m_modeDelay; }
    void setModeDelay(QBaseLink::EnumModeDelay mode) { m_modeDelay = mode; }
    quint16 getTimeTempo() const { return m_timeTempo; }
    void setTimeTempo(quint16 seconds) { m_timeTempo = seconds > MaxTime ? cappedTimeTempo() : seconds; }
    QBaseLink::EnumModeTempo getModeTempo() const { return m_modeTempo; }
    void setModeTempo(QBaseLink::EnumModeTempo mode) { m_modeTempo = mode; }
    bool getInvertedTempo() const { return m_invertedTempo; }
    void setInvertedTempo(bool inverted) { m_invertedTempo = inverted; }
    bool getDelayHasElapsed() const { return m_delayHasElapsed; }
    void setDelayHasElapsed(bool elapsed) { m_delayHasElapsed = elapsed; }

    // Values the command carries.
    quint8 getModeMaint() const { return m_modeMaint; }
    void setModeMaint(quint8 mode) { m_modeMaint = mode; }
    quint8 getValDimmer() const { return m_value; }
    // A level in percent: above 100 gives 100.
    void setValDimmerPercent(quint8 percent);
    void setValDimmerRaw(quint8 value) { m_value = value; }
    quint16 getRiseTime() const { return m_riseTime; }
    void setRiseTime(quint16 riseTime) { m_riseTime = qMin(riseTime, MaxTime); }
    // Remote-control key (0 to 32) an infrared receiver's link reacts to.
    quint8 getTouche() const { return m_touche; }
    void setTouche(quint8 touche) { m_touche = touche > MaxTouche ? refusedTouche(touche) : touche; }
    // The audio source of a source selection: data 1.
    quint8 getSource() const { return getData1(); }
    quint8 setSource(const quint8& source) { return setData1(source); }
    qint8 getInputValue1() const { return m_inputValue1; }
    void setInputValue1(qint8 value) { m_inputValue1 = value; }
    qint8 getInputValue2() const { return m_inputValue2; }
    void setInputValue2(qint8 value) { m_inputValue2 = value; }
    // The gesture of a gesture-sensor link, kept in input value 1.
    MyZvEnum::GestureType getGesture() const;
    void setGesture(MyZvEnum::GestureType gesture) { m_inputValue1 = qint8(gesture); }

    // Values that only some outputs take; each refuses another output with a
    // log line and changes nothing.
    // Fan regulators, ventilation and their groups: the speed in the value byte.
    bool getSpeed(quint8& speed) const;
    bool setSpeed(quint8 speed);
    bool setFanModeAuto(bool automatic);
    // Video displays: the automatic disconnection time, in the timer field.
    bool getDisconnectCamTime(quint16& seconds) const;
    bool setDisconnectCamTime(quint16 seconds);
    // DMX and RGBW outputs and groups: the channel mask in data 1.
    quint8 getDmxMask() const;
    void setDmxMask(quint8 mask);
    // Tuner: whole MHz in the value byte, 1/10000 MHz in data 1 (low) and data 2 (high).
    double getFrequency() const;
    void setFrequency(double mhz);
    // Tuner station in the output record, made when there is none.
    MyStationClass getStation() const;
    void setStation(const MyStationClass& station);
    // Access-control card in the input record.
    QByteArray getAccessCardUuid() const;
    void setAccessCardUuid(const QByteArray& uuid);

    // Conditions, held by value.
    int addToCondition(const MyCondition& condition);
    int getConditionCount() const { return m_conditions.size(); }
    MyCondition* getCondition(int index);
    // The caller checks the index.
    const MyCondition& getConditionConst(const int& index) const { return m_conditions.at(index); }
    const QList<MyCondition>& getAllConditions() const { return m_conditions; }
    bool deleteCondition(int index);
    void clearConditions() { m_conditions.clear(); }
    // True when every condition is met; any other answer stops the test.
    bool conditionsAreMet() const;
    // Same I/O type only; the link's own ends are replaced by replaceIo().
    void replaceIoInConditions(QBaseIo* oldIo, QBaseIo* newIo);

    // True when the link starts from the I/O, drives it, or tests it in a condition.
    bool ifItemUsed(const QBaseIo* io) const;
    // Turns long push on at a push-button input when the command needs it
    // (maintain and function commands of the shutter, dimmer, DMX and IR kinds).
    void checkInputPushConfiguration();
    // The output object, whatever its class; null for kinds without one.
    void* getLinkOutput() const;

    // Offset of the output's record in its master table; 0 when it is missing.
    // The master-table offset of the input object, by zv2_getInputType(): an
    // I/O's, a variable's or a system variable's own record, a clock's, a
    // periodic object's, or the first record of the input text item (-1 when
    // it has none); 0, with a log line, for a missing input or another type.
    int zv2_getInputOffset() const;
    int zv2_getOutputOffset() const;

    static void registerMetaType();

    // Why the constructor could not make a valid link; empty for a valid one.
    QString getRefusalReason() const { return m_refusalReason; }
    // A new link of class LinkT, or null when its constructor refused the
    // ends (the reason, logged at construction, goes to *reason when given).
    // The project builds links through it, so a link that can never be valid
    // is never attached to an input.
    template <typename LinkT, typename... Args>
    static LinkT* createValidLink(QString* reason, Args&&... args)
    {
        auto* link = new LinkT(std::forward<Args>(args)...);
        if (link->isValid())
            return link;
        if (reason)
            *reason = link->getRefusalReason();
        link->releaseSerial();
        delete link;
        return nullptr;
    }

protected:
    // The identity number is the project's next unique serial.
    explicit QBaseLink(MyObxManager* project);
    // The identity number given by the caller (the project's serial drawn elsewhere).
    QBaseLink(MyObxManager* project, quint32 uniqueSerial);
    // Draws the next unique serial from the project's installation-wide parameters.
    QBaseLink(MyObxManager* project, MyParamGlobal& global);
    // A copy of every setting under an identity of its own (the serial given).
    QBaseLink(const QBaseLink& other, quint32 uniqueSerial);
    // A copy of every setting under the project's next unique serial.
    explicit QBaseLink(const QBaseLink& other);

    // Times of the texts: "hh:mm:ss" and "mm:ss" counted from midnight.
    static QString secondsAsTime(int seconds);
    static QString secondsAsMinutes(int seconds);
    // The two text pieces the links share with their own descriptions.
    QString delayDescription(const char* context = "QBaseLink") const;
    QString conditionCountDescription(const char* context) const;
    // "Key %1 " of an infrared input, "Gesture %1 " of a gesture sensor,
    // translated in the contexts given; empty for any other input.
    QString keyOrGestureText(const QBaseIo* input, const char* keyContext, const char* gestureContext) const;
    // The DMX or RGBW channels of the link's mask on that output, as
    // "channels:" and their letters.
    QString dmxChannelMaskTextOf(const QBaseIo* io) const;
    // Link object kind of an I/O end: variable, system variable or I/O.
    static qint32 objectKindOfIo(const QBaseIo* io);
    // Finishes a new link: both kinds, the default command with its default
    // record (infrared code, DMX timer values), and valid. Without both ends
    // the link stays invalid with a warning naming the class.
    bool startLink(const char* className, bool endsGiven, qint32 inputKind, qint32 outputKind,
                   QBaseLinkDefs::EnumCommand command);
    // Master-table type of the output of a clock or periodic link: a text
    // output has its own; 0 without an output.
    static int zv2TypeOfTimedOutput(const QBaseIo* output);
    // Leaves the link invalid and keeps the reason for createValidLink();
    // logs it as a warning unless the caller writes its own line.
    void refuse(const QString& reason, bool logIt = true);
    // Boolean variables start with "Off", numeric ones with "Increase"; any
    // other type with no command.
    static QBaseLinkDefs::EnumCommand defaultVariableCommand(const QVarObj& variable);
    // The node icon of the output object of the link's output kind, through
    // the output getters; the default icon without one.
    QString outputObjectIcon(bool withStatus) const;
    // Master-table type of the output object of the link's output kind
    // (an I/O: a text output has its own); 0 for other kinds.
    int outputObjectZv2Type() const;
    // The on-change part of a description: " [Parent -> On]", " [Parent -> Off]"
    // or " [On every parent changes]" by the type of action; empty for others.
    QString parentChangeDescription(const char* context) const;
    // True when both are given and of one I/O type; a type mismatch is logged.
    static bool isIoReplaceable(const QBaseIo* oldIo, const QBaseIo* newIo);

    MyObxManager* m_project = nullptr;
    bool m_valid = false;
    qint32 m_inputObjectType = LinkObjNone;
    qint32 m_outputObjectType = LinkObjNone;

private:
    QBaseLink& operator=(const QBaseLink&) = delete;

    // The slow paths of the inline setters and checks: each logs and gives
    // the value kept.
    static bool refuseModeDelay(quint8 raw, QBaseLink::EnumModeDelay& out);
    static bool refuseModeTempo(quint8 raw, QBaseLink::EnumModeTempo& out);
    static quint16 cappedTimeTempo();
    static quint8 refusedTouche(quint8 touche);

    // The project's next unique serial; 0 with a warning without a project.
    static quint32 nextUniqueSerial(MyObxManager* project);
    // Gives a refused link's serial back to the project it was drawn from.
    void releaseSerial() const;

    QString getValueActionText(const QString& commandText) const;
    QString getTextActionPart() const;
    QString getSourceActionText(const QString& commandText) const;
    QString getInfraredActionPart() const;
    QString getCameraActionPart() const;
    QString getAccessCardDescription() const;

    QBaseParam* m_paramLink = nullptr;
    QBaseParam* m_paramLinkInput = nullptr;
    QString m_refusalReason;
    EnumTypeLink m_typeLink = TL_NONE;
    EnumTypeAction m_typeAction = TA_NONE;
    quint16 m_timeDelay = 0;
    quint16 m_timeTempo = 0;
    EnumModeTempo m_modeTempo = TempoMode1;
    bool m_invertedTempo = false;
    EnumModeDelay m_modeDelay = DelayMode0;
    bool m_delayHasElapsed = false;
    quint8 m_modeMaint = 0;
    quint8 m_value = 0;
    quint16 m_riseTime = 0;
    quint8 m_touche = 0;
    quint8 m_data1 = 0;
    quint8 m_data2 = 0;
    qint8 m_inputValue1 = 0;
    qint8 m_inputValue2 = 0;
    QBaseLinkDefs::EnumCommand m_command = QBaseLinkDefs::CMDNOACTION;
    QList<MyCondition> m_conditions;
};

Q_DECLARE_METATYPE(QBaseLink*)
Q_DECLARE_METATYPE(const QBaseLink*)
Q_DECLARE_METATYPE(QSharedPointer<QBaseLink>)
