#include "core/modules/bus/qb6module.h"

namespace {

// The eco family keeps the standard node icon, though its inputs show the eco key.
const MyBaseBxModule::KeyModel KeysQB6Module = {"QB6Module", QB6Module::ParamVersion, QB6Module::KeyCount, 153, 152,
    {":/Icons/B6IcoOff", ":/Icons/B6IcoOn"}, {":/Icons/Eco6IcoOff", ":/Icons/Eco6IcoOn"},
    {":/Icons/Xlera06IcoOff", ":/Icons/Xlera06IcoOn"}, false};

} // namespace

QB6Module::QB6Module(const TModule* record, const QTextCodec* codec)
    : MyBaseBxModule(QBaseModuleDefs::XKEP06, record, codec, KeysQB6Module)
{
}

QB6Module::QB6Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseBxModule(QBaseModuleDefs::XKEP06, absoluteAdr, version, KeysQB6Module)
{
}

QB6Module::~QB6Module() = default;

QString QB6Module::getMenuIcon(QVersionNumber version)
{
    return keyModelMenuIcon(KeysQB6Module, version);
}
