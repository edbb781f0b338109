#pragma once

#include "core/io/qdmxio.h"
#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

struct TIn;

// The first-generation DMX interface XLUXA01: up to 8 DMX outputs added and
// removed at run time. The outputs travel as master-table input records, not
// in this class's parameter block.
class QDmxModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QDmxModule)

public:
    QDmxModule(const TModule* record, const QTextCodec* codec);
    QDmxModule(const quint32& absoluteAddress, const QVersionNumber& version);
    ~QDmxModule() override;

    static constexpr int MaxOutputs = 8;
    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    // Takes an output the caller created for this module and returns its
    // index; the output gets the lowest I/O number no other output holds.
    // -1 when the module is full, for null, for an output it already holds or
    // one of another module, the caller then keeping it.
    int appendIo(QDmxIo* io);
    // For the project-file reader: no limit applies. The output keeps the
    // record's I/O number unless another output holds it.
    QDmxIo* appendIo(TIn* record, const QTextCodec* codec);
    bool removeIoAt(const int& index);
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
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    QList<QDmxIo*> m_outputs;
};
