#include "myvoiceassistantiodata.h"

#include "core/io/qbaseio.h"
#include "core/modules/family/mybasedoorstationmodule.h"

#include <QHash>

namespace myvoiceassistantiodata {

using Kind = MyZvEnum::VoiceAssistType;
using Io = QBaseIoDefs::TypeIo;
using Module = QBaseModuleDefs::ModuleType;

// No module-type exception names it: the plain rules of an I/O type.
constexpr Module AnyModule = Module(255);

struct IoRule
{
    Kind defaultKind;
    QList<Kind> offered;
};

const QList<Kind> RelayKinds = {MyZvEnum::VA_LIGHT, MyZvEnum::VA_OUTLET};
const QList<Kind> InputKinds = {MyZvEnum::VA_CONTACT_SENSOR, MyZvEnum::VA_MOTION_SENSOR, MyZvEnum::VA_DOORBELL};
const QList<Kind> DimKinds = {MyZvEnum::VA_LIGHT, MyZvEnum::VA_DIM_LIGHT};

// The fifteen I/O types that can be exposed, built on first use. Relays and
// inputs have a module-dependent default: defaultTypeForIoType handles them.
const QHash<int, IoRule>& supportedIos()
{
    static const QHash<int, IoRule> rules = {
        {QBaseIoDefs::TypeTorIo, {MyZvEnum::VA_LIGHT, RelayKinds}},
        {QBaseIoDefs::TypeInputIo, {MyZvEnum::VA_CONTACT_SENSOR, InputKinds}},
        {QBaseIoDefs::TypeDimIo, {MyZvEnum::VA_DIM_LIGHT, DimKinds}},
        {QBaseIoDefs::TypeNepoIo, {MyZvEnum::VA_SHUTTER, {MyZvEnum::VA_SHUTTER}}},
        {QBaseIoDefs::TypeNepobtIo, {MyZvEnum::VA_SHUTTER, {MyZvEnum::VA_SHUTTER}}},
        {QBaseIoDefs::TypeTempIo, {MyZvEnum::VA_TEMPERATURE_SENSOR, {MyZvEnum::VA_TEMPERATURE_SENSOR}}},
        {QBaseIoDefs::TypeVarObj, {MyZvEnum::VA_LIGHT, DimKinds}},
        {QBaseIoDefs::TypeVarSysObj, {MyZvEnum::VA_LIGHT, DimKinds}},
        {QBaseIoDefs::TypeOut10VIo, {MyZvEnum::VA_DIM_LIGHT, DimKinds}},
        {QBaseIoDefs::TypeDaliIo, {MyZvEnum::VA_DIM_LIGHT, DimKinds}},
        {QBaseIoDefs::TypeMovIo, {MyZvEnum::VA_MOTION_SENSOR, {MyZvEnum::VA_MOTION_SENSOR}}},
        {QBaseIoDefs::TypeBvokIo, {MyZvEnum::VA_DIM_LIGHT, DimKinds}},
        {QBaseIoDefs::TypeSceneObj, {MyZvEnum::VA_SCENE, {MyZvEnum::VA_SCENE}}},
        {QBaseIoDefs::TypeTorBasicTempoIo, {MyZvEnum::VA_LIGHT, RelayKinds}},
        {QBaseIoDefs::TypeInputTriggerIo, {MyZvEnum::VA_CONTACT_SENSOR, InputKinds}},
    };
    return rules;
}

bool isRelay(Io type)
{
    return type == QBaseIoDefs::TypeTorIo || type == QBaseIoDefs::TypeTorBasicTempoIo;
}

bool isInput(Io type)
{
    return type == QBaseIoDefs::TypeInputIo || type == QBaseIoDefs::TypeInputTriggerIo;
}

// Push-button modules whose key inputs drive their own LEDs and menus.
bool isPushButtonModule(Module module)
{
    switch (module) {
    case QBaseModuleDefs::XKEP01:
    case QBaseModuleDefs::XKEP02:
    case QBaseModuleDefs::XKEP04:
    case QBaseModuleDefs::XKEP06:
    case QBaseModuleDefs::XVOKEN01:
    case QBaseModuleDefs::XJALEN02:
    case QBaseModuleDefs::XPOLU02:
    case QBaseModuleDefs::XPOLU04:
    case QBaseModuleDefs::XPOLU06:
    case QBaseModuleDefs::XMIRO01:
    case QBaseModuleDefs::XMIRO02:
    case QBaseModuleDefs::XMIRO04:
    case QBaseModuleDefs::XMIRO06:
    case QBaseModuleDefs::XKEMA01:
    case QBaseModuleDefs::XKEMA02:
    case QBaseModuleDefs::XKEMA04:
    case QBaseModuleDefs::XKEMA06:
    case QBaseModuleDefs::XPOLUT0X:
        return true;
    default:
        return false;
    }
}

bool isTouchScreen(Module module)
{
    switch (module) {
    case QBaseModuleDefs::XOLM02:
    case QBaseModuleDefs::XOLM04:
    case QBaseModuleDefs::XOLM35:
    case QBaseModuleDefs::XOLM100:
    case QBaseModuleDefs::XOLM05:
        return true;
    default:
        return false;
    }
}

} // namespace myvoiceassistantiodata

using namespace myvoiceassistantiodata;

MyVoiceAssistantIoData::MyVoiceAssistantIoData(const MyAbstractObject& object, const MyParamVoiceControl& param)
    : m_param(param)
{
    takeObject(object);
    checkDefaultVaType();
}

void MyVoiceAssistantIoData::setAbstractObj(const MyAbstractObject& object)
{
    takeObject(object);
    checkDefaultVaType();
}

void MyVoiceAssistantIoData::setParam(const MyParamVoiceControl& param)
{
    m_param = param;
    checkDefaultVaType();
}

void MyVoiceAssistantIoData::takeObject(const MyAbstractObject& object)
{
    m_object = object;
    // A missing object gives -1: all bits set, as a default entry.
    m_id = quint64(object.getExtendendAbsAddr(true));
    m_ioType = Io(object.getIoType());
}

bool MyVoiceAssistantIoData::isIoSupported(const QBaseIoDefs::TypeIo& type,
                                           const QBaseModuleDefs::ModuleType& moduleType)
{
    if (isPushButtonModule(moduleType) && isInput(type))
        return false;
    if (isTouchScreen(moduleType) && (isInput(type) || type == QBaseIoDefs::TypeTorIo))
        return false;
    if (moduleType == QBaseModuleDefs::DOORSTATION && type != QBaseIoDefs::TypeInputTriggerIo)
        return false;
    return supportedIos().contains(int(type));
}

MyZvEnum::VoiceAssistType MyVoiceAssistantIoData::defaultTypeForIoType(const QBaseIoDefs::TypeIo& type,
                                                                       const QBaseModuleDefs::ModuleType& moduleType)
{
    if (isRelay(type)) {
        const bool outlet = moduleType == QBaseModuleDefs::XWIKA01 || moduleType == QBaseModuleDefs::DOORSTATION;
        return outlet ? MyZvEnum::VA_OUTLET : MyZvEnum::VA_LIGHT;
    }
    if (isInput(type))
        return moduleType == QBaseModuleDefs::DOORSTATION ? MyZvEnum::VA_DOORBELL : MyZvEnum::VA_CONTACT_SENSOR;
    const auto rule = supportedIos().constFind(int(type));
    return rule == supportedIos().constEnd() ? MyZvEnum::VA_OTHER : rule->defaultKind;
}

QList<MyZvEnum::VoiceAssistType> MyVoiceAssistantIoData::supportedVaType(const QBaseIoDefs::TypeIo& type)
{
    if (!isIoSupported(type, AnyModule))
        return {};
    return supportedIos().value(int(type)).offered;
}

void MyVoiceAssistantIoData::checkDefaultVaType()
{
    if (m_param.getVoiceAssistantType() != MyZvEnum::VA_OTHER)
        return;
    Module moduleType = AnyModule;
    if (const QBaseIo* io = m_object.getType() == MyAbstractObject::AbstractIo ? m_object.getIoData() : nullptr) {
        moduleType = Module(io->getTypeModuleOfParent());
        // The door unlock input reports the door state: a contact, not a bell.
        const auto* station = moduleType == QBaseModuleDefs::DOORSTATION
                                  ? dynamic_cast<const MyBaseDoorStationModule*>(io->getModule())
                                  : nullptr;
        if (station && station->getUnlockIoCount() > 0 && station->getUnlockIo(0) == io) {
            m_param.setVoiceAssistantType(MyZvEnum::VA_CONTACT_SENSOR);
            return;
        }
    }
    m_param.setVoiceAssistantType(defaultTypeForIoType(m_ioType, moduleType));
}
