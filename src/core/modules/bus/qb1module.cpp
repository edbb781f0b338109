#include "core/modules/bus/qb1module.h"

namespace {

const MyBaseBxModule::KeyModel KeysQB1Module = {"QB1Module", QB1Module::ParamVersion, QB1Module::KeyCount, 147, 146,
    {":/Icons/B1IcoOff", ":/Icons/B1IcoOn"}, {":/Icons/Eco1IcoOff", ":/Icons/Eco1IcoOn"},
    {nullptr, nullptr}, true};

} // namespace

QB1Module::QB1Module(const TModule* record, const QTextCodec* codec)
    : MyBaseBxModule(QBaseModuleDefs::XKEP01, record, codec, KeysQB1Module)
{
}

QB1Module::QB1Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseBxModule(QBaseModuleDefs::XKEP01, absoluteAdr, version, KeysQB1Module)
{
}

QB1Module::~QB1Module() = default;

QString QB1Module::getMenuIcon(QVersionNumber version)
{
    return keyModelMenuIcon(KeysQB1Module, version);
}
