#pragma once

#include "core/modules/qdummymodule.h"
#include "core/project/masterrecords.h"

#include <QtEndian>

#include <memory>

namespace TestModules {

// The record of a module of any type at type << 24 | serial.
inline TModule moduleRecord(quint16 type, quint32 serial)
{
    TModule record{};
    record.used = 1;
    record.moduleType = qToLittleEndian(type);
    record.absoluteAdr = qToLittleEndian((quint32(type) << 24) | serial);
    return record;
}

// Such a module, as the project builds one from a record whose type has no
// class of its own.
inline std::unique_ptr<QBaseModule> dummyModule(quint16 type, quint32 serial)
{
    const TModule record = moduleRecord(type, serial);
    return std::make_unique<QDummyModule>(&record, nullptr);
}

// Base of the test modules that list their own I/Os: a module of any type at
// type << 24 | serial.
class RecordModule : public QDummyModule
{
public:
    RecordModule(quint16 type, quint32 serial) : RecordModule(moduleRecord(type, serial)) {}

private:
    explicit RecordModule(const TModule& record) : QDummyModule(&record, nullptr) {}
};

} // namespace TestModules
