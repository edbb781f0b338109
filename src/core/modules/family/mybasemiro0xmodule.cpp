#include "core/modules/family/mybasemiro0xmodule.h"

const MyPushButtonFamily MyBaseMiro0xModule::Family = {
    QBaseIoDefs::TypeOutputC8Io, QBaseIoDefs::TypeLedIo, nullptr, 0, true, "output is not a QOutputC8Io *", true,
    "Type of Io not handled in MyMiro0xBaseModule", "MyMiro0xBaseModule"};
