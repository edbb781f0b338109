#include "core/io/myscalelevels.h"

#include <QDataStream>

namespace MyScaleLevels {

bool readRangeType(QDataStream& in, MyZvEnum::ScreenScaleRangeType& target)
{
    qint8 raw = 0;
    in >> raw;
    if (in.status() != QDataStream::Ok)
        return false;
    bool ok = false;
    target = MyZvEnum::validateScreenScaleRangeType(quint8(raw), &ok);
    if (!ok) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

} // namespace MyScaleLevels
