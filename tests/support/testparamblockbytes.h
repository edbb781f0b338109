#pragma once

#include "core/foundation/mybytewriter.h"
#include "core/obx/myparamngforobx.h"

#include <QByteArray>
#include <QDataStream>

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

} // namespace TestParamBlockBytes
