#pragma once

#include "core/io/qbaseio.h"
#include "core/status/mytoriostatus.h"

// An on/off output: a relay of a relay module or a master, a door-station
// relay, a push-button LED. Keeps the last state the master pushed.
class QTorIo : public QBaseIo
{
public:
    QTorIo(QBaseModule* module, const QBaseIoDefs::TypeIo& type, const int& number);
    QTorIo(QBaseModule* module, int number);
    ~QTorIo() override;

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    // True when the state is to be reported: it changed, or it is the first
    // since creation or the last reset.
    virtual bool setTorIoStatus(bool value);
    virtual bool setTorIoStatus(const MyTorIoStatus& status);
    virtual const MyTorIoStatus& getTorIoStatus() const;

    static constexpr qint32 ParamVersion = 2;

protected:
    // A subclass's block: its own version (one of known), then this class's block.
    template <typename Stream>
    void deSerializeSubclassParam(Stream& in, const char* className, std::initializer_list<qint32> known);
    template <typename Stream>
    void serializeSubclassParam(Stream& out, qint32 version) const;

private:
    template <typename Stream>
    void deSerializeTorParam(Stream& in);

    MyTorIoStatus m_torIoStatus;
};
