#pragma once

#include "core/modules/qbasemodule.h"

#include <QVersionNumber>

// Abstract base of the modules that exist only in the configuration and are
// reached through another module (the Modbus devices behind a Modbus
// interface). Its block sits between the subclass's and the module base's.
class MyBaseVirtualModule : public QBaseModule
{
public:
    ~MyBaseVirtualModule() override;

    // Not written to the parameter block.
    void setParentModuleAdr(const quint32& address) { m_parentModuleAdr = address; }
    quint32 getParentModuleAdr() const { return m_parentModuleAdr; }

    void serializeParam(QDataStream& stream) const override;
    // No transaction: a version it cannot read is logged and nothing more is
    // read, the stream's status left as it was.
    void deSerializeParam(QDataStream& stream) override;

    static constexpr qint32 ParamVersion = 1;

protected:
    MyBaseVirtualModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBaseVirtualModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                        const QVersionNumber& version);

private:
    quint32 m_parentModuleAdr = 0;
};
