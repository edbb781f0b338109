#include "core/io/myscalelevels.h"

#include <QDataStream>

namespace MyScaleLevels {

bool readRangeType(QDataStream& in, MyZvEnum::ScreenScaleRangeType& target)
{
    qint8 raw = 0;
    in >> raw;
    if (in.status() != QDataStream::Ok)
        return false;
    // A range kind a newer program names is carried as stored: the type's
    // byte holds any value, written back as it came.
    target = MyZvEnum::ScreenScaleRangeType(quint8(raw));
    return true;
}

} // namespace MyScaleLevels
