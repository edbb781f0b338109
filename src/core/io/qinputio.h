#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseio.h"

// Two-state input: a key of a push-button module, a contact of an input
// module, a touch-screen or door-station button. It keeps the last key event
// pushed by the master and the key's settings (inverted contact, long push).
class QInputIo : public QBaseIo
{
public:
    QInputIo(QBaseModule* module, const QBaseIoDefs::TypeIo& type, const int& number);
    QInputIo(QBaseModule* module, int number);
    ~QInputIo() override;

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    virtual void setStartShortPushAllowed(const bool& allowed);
    // 0 turns long push off, unless a link forces it; the byte is also the
    // long-push time in 50 ms steps.
    virtual void setLongPush(quint8 value);
    // On stores 8 and moves the links acting on the start of a push to its
    // end; off stores 0 unless a link forces long push.
    virtual void setLongPush(bool on);
    virtual void setInverted(bool inverted);
    // Per-key long push of remote-control receivers; a plain input has no keys.
    virtual void setLongPush(int key, bool on);
    // Whether a link other than except (null: none left out) needs long push:
    // a function command, or a long-push type of action.
    virtual bool isLongPushForced(QBaseLink* except);
    // The same for one remote-control key; a plain input has no keys.
    virtual bool isLongPushForced(QBaseLink* except, quint8 key);
    virtual bool getStartShortPushAllowed() const;

    MyZvEnum::InputPushStatus getPushStatus() const { return m_pushStatus; }
    // True when the key event is to be reported to the rest of the program.
    bool setPushStatus(const MyZvEnum::InputPushStatusEvent& event);
    bool getInverted() const { return m_inverted; }
    quint8 getLongPush() const { return m_longPush; }

    static constexpr qint32 ParamVersion = 1;
    // The value the boolean setter stores for "on".
    static constexpr quint8 LongPushOn = 8;

protected:
    static bool isPressed(MyZvEnum::InputPushStatus status);
    static bool linkForcesLongPush(const QBaseLink* link);
    void storeLongPush(quint8 value) { m_longPush = value; }
    void storePushStatus(MyZvEnum::InputPushStatus status) { m_pushStatus = status; }
    // Reads a subclass's own version; false (after the log line) when the rest
    // of the record must not be read.
    template <typename Stream>
    bool readOwnParamVersion(Stream& in, const char* className);
    // A subclass's block: its own version, then this class's block.
    template <typename Stream>
    void deSerializeSubclassParam(Stream& in, const char* className);
    template <typename Stream>
    void serializeSubclassParam(Stream& out, qint32 version) const;

private:
    template <typename Stream>
    void deSerializeInputParam(Stream& in);

    bool m_inverted = false;
    bool m_startShortPushAllowed = true;
    quint8 m_longPush = 0;
    MyZvEnum::InputPushStatus m_pushStatus = MyZvEnum::NO_ACTION;
};
