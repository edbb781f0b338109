#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qdmxio.h"
#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

struct TIn;

// The second-generation DMX interface XLUXA02: one DMX-512 universe with up to
// 64 items, each a DMX output of an item type from a start channel. The items
// travel as master-table input records, not in this class's parameter block.
class MyLuxa02Module : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(MyLuxa02Module)

public:
    MyLuxa02Module(const TModule* record, const QTextCodec* codec);
    MyLuxa02Module(const quint32& absoluteAddress, const QVersionNumber& version);
    ~MyLuxa02Module() override;

    static constexpr int MaxItems = 64;
    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    // A typed item with the lowest I/O number no item holds; null when the
    // module is full or the type has no fixed channel layout (unknown,
    // multichannel). Overlaps are the configuration dialog's business.
    QDmxIo* addItem(MyZvEnum::EnumDmxIoType type, quint16 startChannel);
    // An untyped item with that I/O number; null when the module is full or
    // an item already holds the number.
    QDmxIo* additem(quint8 number);
    // For the project-file reader: no limit applies. The item keeps the
    // record's I/O number unless another item holds it.
    QDmxIo* appendIo(TIn* record, const QTextCodec* codec);
    // Whether an item of that type could start there without touching the
    // other items; exclude is the item being moved, if any.
    bool dmxAdressFree(MyZvEnum::EnumDmxIoType type, int startChannel, QDmxIo* exclude) const;
    bool removeIo(QDmxIo* io);

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    int getMaxNumberOfIo() const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getOutIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    QList<QDmxIo*> m_items;
};
