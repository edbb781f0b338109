#pragma once

#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

class QInputIo;

// Base of the input modules, whose only I/Os are push-button inputs: the
// input list, the lookups over it, the key events exchanged with the master
// and its part of the parameter block. Each model fills the list once, in
// I/O-number order, from its constructors, and gives its own icons.
class MyBasequma0xModule : public QBaseModule
{
public:
    ~MyBasequma0xModule() override;

    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getInIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    // Version given to an input module added without hardware.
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
    MyBasequma0xModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBasequma0xModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                       const QVersionNumber& version);

    // Creates the next input (its number is its list position) with the
    // family's pictures, hidden on touch screens, and the model's name and icons.
    QInputIo* appendInput(const QString& name, const QString& iconOff, const QString& iconOn);
    // Room for the model's inputs, made once before they are appended.
    void reserveInputs(int count) { m_inputs.reserve(count); }

private:
    QList<QInputIo*> m_inputs;
};
