#pragma once

#include "core/io/myco2io.h"
#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypressureio.h"
#include "core/io/mywindio.h"
#include "core/io/qin10vio.h"
#include "core/links/qbaselink.h"

class MyObxManager;

namespace MyAnalogLinkTools {

// Builds LinkT through the constructor of the source's own analogue class
// (null, with the reason, when the link cannot be valid). classMatched is
// false, and the result null, when the object is not of the class its I/O
// type names.
template <typename LinkT, typename Target>
QBaseLink* createBySourceClass(MyObxManager* project, QBaseIo* source, Target* target, QString* reason,
                               bool& classMatched)
{
    classMatched = true;
    switch (source->getQBaseIoType()) {
    case QBaseIoDefs::TypeIn10VIo:
        if (auto* input = dynamic_cast<QIn10VIo*>(source))
            return QBaseLink::createValidLink<LinkT>(reason, project, input, target);
        break;
    case QBaseIoDefs::TypeLuxIo:
        if (auto* input = dynamic_cast<MyLuxIo*>(source))
            return QBaseLink::createValidLink<LinkT>(reason, project, input, target);
        break;
    case QBaseIoDefs::TypeHumidityIo:
        if (auto* input = dynamic_cast<MyHumidityIo*>(source))
            return QBaseLink::createValidLink<LinkT>(reason, project, input, target);
        break;
    case QBaseIoDefs::TypePressureIo:
        if (auto* input = dynamic_cast<MyPressureIo*>(source))
            return QBaseLink::createValidLink<LinkT>(reason, project, input, target);
        break;
    case QBaseIoDefs::TypeCo2Io:
        if (auto* input = dynamic_cast<MyCo2Io*>(source))
            return QBaseLink::createValidLink<LinkT>(reason, project, input, target);
        break;
    case QBaseIoDefs::TypeWindIo:
        if (auto* input = dynamic_cast<MyWindIo*>(source))
            return QBaseLink::createValidLink<LinkT>(reason, project, input, target);
        break;
    default:
        break;
    }
    classMatched = false;
    return nullptr;
}

} // namespace MyAnalogLinkTools
