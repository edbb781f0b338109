#pragma once

#include "core/io/qbaseio.h"

#include <QList>
#include <QMetaType>

// One output of an infrared emitter module. It holds the ids of the infrared
// codes stored for it (the codes belong to the project's global table); the
// position of an id in the list is the code's offset on this output.
class QFyroIo : public QBaseIo
{
public:
    QFyroIo(QBaseModule* module, int number);
    ~QFyroIo() override;

    int getIrCodeItemsCount() const { return m_irCodeIds.size(); }
    // -1 when the offset is not a position of the list.
    int getItemIdByOffset(const int& offset) const;
    // An id already held keeps its offset.
    void addIrcodeIo(const int& id);
    void clearIrList() { m_irCodeIds.clear(); }

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void deSerializeParam(MyByteReader& in) override;
    void resetStatus() override;

    static constexpr qint32 ParamVersion = 1;

private:
    QList<qint32> m_irCodeIds;
};

// Carried by the entries of the emitter lists.
Q_DECLARE_METATYPE(QFyroIo*)
