#include "core/modules/bus/qb2module.h"

namespace {

const MyBaseBxModule::KeyModel KeysQB2Module = {"QB2Module", QB2Module::ParamVersion, QB2Module::KeyCount, 149, 148,
    {":/Icons/B2IcoOff", ":/Icons/B2IcoOn"}, {":/Icons/Eco2IcoOff", ":/Icons/Eco2IcoOn"},
    {nullptr, nullptr}, true};

} // namespace

QB2Module::QB2Module(const TModule* record, const QTextCodec* codec)
    : MyBaseBxModule(QBaseModuleDefs::XKEP02, record, codec, KeysQB2Module)
{
}

QB2Module::QB2Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseBxModule(QBaseModuleDefs::XKEP02, absoluteAdr, version, KeysQB2Module)
{
}

QB2Module::~QB2Module() = default;

QString QB2Module::getMenuIcon(QVersionNumber version)
{
    return keyModelMenuIcon(KeysQB2Module, version);
}
