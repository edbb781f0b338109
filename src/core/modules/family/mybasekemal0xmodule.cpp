#include "core/modules/family/mybasekemal0xmodule.h"

const MyPushButtonFamily MyBaseKemal0xModule::Family = {
    QBaseIoDefs::TypeOutputC8Io, QBaseIoDefs::TypeUnknown, ":/Icons/XkemaTemp", 0, true,
    "output is not a QOutputC8Io *", true, "Type of Io not handled in MyKemal0xBaseModule", "MyKemal0xBaseModule"};
