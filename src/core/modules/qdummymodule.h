#pragma once

#include "core/modules/qbasemodule.h"

// Stands for a module record whose type has no class of its own, so the
// module keeps its place, name and addresses in the project. It has no I/Os.
class QDummyModule : public QBaseModule
{
public:
    // The type comes from the record's own module-type field.
    QDummyModule(const TModule* record, const QTextCodec* codec);
    ~QDummyModule() override;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static constexpr qint32 ParamVersion = 2;
};
