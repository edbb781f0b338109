#pragma once

#include "core/io/qbaseio.h"
#include "core/params/mycardaccessitem.h"

#include <QDateTime>
#include <QList>
#include <QPair>

// The input through which a master reports the cards presented to its access
// readers. It only keeps a short log of recent reads; links name the card
// they react to by its key.
class MyAccessCtrlIo : public QBaseIo
{
public:
    using CardRead = QPair<MyCardAccessItem, QDateTime>;

    // Reads older than this stay in the log but no longer count as current.
    static const int MaxCardLogSize = 99;
    static const int CurrentReadSeconds = 2;
    static const int IconOnSeconds = 3;

    MyAccessCtrlIo(QBaseModule* module, int number);
    ~MyAccessCtrlIo() override;

    bool setAccessIoStatus(const MyCardAccessItem& item);
    MyCardAccessItem getCardAccessItem() const;
    QList<CardRead> getCardLog() const { return m_cardLog; }
    void clearCardLog() { m_cardLog.clear(); }

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void serializeParam(MyByteWriter& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

private:
    // Newest first.
    QList<CardRead> m_cardLog;
};
