#pragma once

#include "core/io/qnepoio.h"
#include "core/modules/qbasemodule.h"

#include <QVector>

// Base of the shutter modules whose outputs are QNepoIo, numbered from 0: the
// outputs, the lookups over them, their status exchange and a parameter block
// with no field of its own. Each model gives its constants once, at
// construction.
class MyBaseNepoModule : public QBaseModule
{
public:
    ~MyBaseNepoModule() override;

    static constexpr qint32 ParamVersion = 2;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getOutIo(int index) const override;
    // The I/O's own number; whether it belongs to this module is not checked.
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

protected:
    struct Model {
        int shutterCount;
        // "Shutter %1 %2" translated in the model class's own context.
        QString ioNameFormat;
        // The fixed text that stands for %1 in the output names.
        QString ioNameText;
        QString iconOff;
        QString iconOn;
        QString menuIcon;
        bool enableForMemo;
        // Whether the push's own type must be the shutter type; otherwise the
        // found I/O's type decides, so pushes of type 0 reach the shutters too.
        bool pushTypeChecked;
        // The class name the parameter-block log lines carry.
        QString logName;
    };

    MyBaseNepoModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec,
                     const Model& model);
    MyBaseNepoModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                     const QVersionNumber& version, const Model& model);

private:
    void createIos();
    bool applyShutterPair(const QBaseIoDefs::TypeIo& pushType, QBaseIo* io, const QPair<int, QVariant>& pair);

    const Model m_model;
    QVector<QNepoIo*> m_nepoIos;
};
