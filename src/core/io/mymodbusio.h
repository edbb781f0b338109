#pragma once

#include "core/io/mybasemodbusio.h"
#include "core/io/qbaseiodefs.h"

#include <QDataStream>

class QBaseModule;

// A Modbus I/O class over its plain I/O: a new I/O gets its kind's items and
// the Modbus sub-type, and its record is the Modbus block ahead of the plain
// I/O's own record.
template<typename PlainIo>
class MyModbusIo : public PlainIo, public MyBaseModbusIo
{
public:
    void serializeParam(QDataStream& out) const override
    {
        serializeIoParam(out);
        PlainIo::serializeParam(out);
    }

    // The block is applied only once the plain record was read too.
    void deSerializeParam(QDataStream& in) override
    {
        ModbusBlock block;
        if (!deSerializeIoParam(in, ioKind().className, this->getIoName(false), block))
            return;
        PlainIo::deSerializeParam(in);
        if (in.status() == QDataStream::Ok)
            applyModbusBlock(block);
    }

protected:
    MyModbusIo(QBaseModule* module, int number, const MyModbusIoKind& kind)
        : PlainIo(module, number)
        , MyBaseModbusIo(module, kind)
    {
        // The shared items only: a class that creates its own calls its
        // createRegister again.
        MyBaseModbusIo::createRegister();
        this->setSubTypeIo(QBaseIoDefs::SubTypeModbus);
    }
    ~MyModbusIo() override = default;
};
