#pragma once

#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

class QTorIo;

// Base of the modules whose only I/Os are on/off outputs (relay, bipolar
// relay, LED and mono relay modules): the output list, the lookups over it,
// the relay states exchanged with the master and its part of the parameter
// block. Each model fills the list once, in I/O-number order, from its
// constructors; the status pairs of this family are keyed by list position.
class MyBaseTorModule : public QBaseModule
{
public:
    ~MyBaseTorModule() override;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getOutIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();
    // Version given to a module of the family added without hardware.
    static QVersionNumber getVirtualVersion();

    static constexpr qint32 ParamVersion = 2;

protected:
    // The family block, for the writers of the models (QDataStream or
    // MyByteWriter).
    template <typename Stream>
    void serializeFamilyParam(Stream& out) const
    {
        out << ParamVersion;
        serializeBaseParam(out);
    }
    // The family block straight from its bytes, for the readers of the models.
    void deSerializeFamilyParam(MyByteReader& in);
    MyBaseTorModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBaseTorModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                    const QVersionNumber& version);

    // Creates the next output (its number is its list position), names it
    // and gives it the model's pictures for slots 0 and 1 and its icons.
    QTorIo* appendOutput(const QString& name, quint16 image0, quint16 image1, const QString& iconOff,
                         const QString& iconOn);
    // Room for the model's outputs, made once before they are appended.
    void reserveOutputs(int count) { m_outputs.reserve(count); }

private:
    QList<QTorIo*> m_outputs;
};
