#include "core/modules/bus/qb4module.h"

namespace {

const MyBaseBxModule::KeyModel KeysQB4Module = {"QB4Module", QB4Module::ParamVersion, QB4Module::KeyCount, 151, 150,
    {":/Icons/B4IcoOff", ":/Icons/B4IcoOn"}, {":/Icons/Eco4IcoOff", ":/Icons/Eco4IcoOn"},
    {":/Icons/Xlera04IcoOff", ":/Icons/Xlera04IcoOn"}, true};

} // namespace

QB4Module::QB4Module(const TModule* record, const QTextCodec* codec)
    : MyBaseBxModule(QBaseModuleDefs::XKEP04, record, codec, KeysQB4Module)
{
}

QB4Module::QB4Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseBxModule(QBaseModuleDefs::XKEP04, absoluteAdr, version, KeysQB4Module)
{
}

QB4Module::~QB4Module() = default;

QString QB4Module::getMenuIcon(QVersionNumber version)
{
    return keyModelMenuIcon(KeysQB4Module, version);
}
