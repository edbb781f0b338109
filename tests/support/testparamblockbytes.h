#pragma once

#include "core/foundation/mybytewriter.h"
#include "core/obx/myparamngforobx.h"

#include <QByteArray>
#include <QDataStream>

#include <initializer_list>

// A module's or an I/O's parameter block as the stream writes it, and as the
// byte writer does ("failed" when it reports an error): the two must agree.
namespace TestParamBlockBytes {

template <typename Object>
QByteArray streamed(const Object& object)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    MyParamNgForObx::prepareBlockStream(out);
    object.serializeParam(out);
    return bytes;
}

template <typename Object>
QByteArray written(const Object& object)
{
    MyByteWriter out;
    object.serializeParam(out);
    return out.status() == QDataStream::Ok ? out.bytes() : QByteArray("failed");
}

// The values as a parameter block's stream writes them.
inline QByteArray int32s(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (qint32 value : values)
        out << value;
    return bytes;
}

} // namespace TestParamBlockBytes
