#include "core/modules/virtual/mybasemodbusmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include "core/io/myanaloginmodbusio.h"
#include "core/io/mybasemodbusio.h"
#include "core/io/mydevicestatusmodbusio.h"
#include "core/io/myelecmodbusio.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/mypercentinmodbusio.h"
#include "core/io/myswingmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mytormodbusio.h"
#include "core/io/qbaseio.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/mybusmoduletools.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/status/myluascriptstatus.h"
#include "core/status/mymodbusregstatus.h"

#include <QDataStream>
#include <QDebug>

#include <algorithm>

namespace MyBaseModbusModuleRegs {

// Calls visit(reg, type) for each register of item in list order, type being
// the one a status names it by: its own, or for an extension register the
// type of the nearest register before it (none when the item starts with one).
template <typename Visit>
void forEachStatusType(const MyLuaModbusItem& item, Visit visit)
{
    MyModbusRegItem::EnumModbusRegType running = MyModbusRegItem::ModbusRegTypeNone;
    for (const MyModbusRegItem& reg : item.getModbusZvItemConst().getModbusRegsConst()) {
        if (reg.getModbusType() != MyModbusRegItem::ModbusRegTypeExtension)
            running = reg.getModbusType();
        visit(reg, running);
    }
}

} // namespace MyBaseModbusModuleRegs

MyBaseModbusModule::MyBaseModbusModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                       const QTextCodec* codec)
    : MyBaseVirtualModule(type, record, codec)
{
}

MyBaseModbusModule::MyBaseModbusModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                       const QVersionNumber& version)
    : MyBaseVirtualModule(type, absoluteAdr, version)
{
}

MyBaseModbusModule::~MyBaseModbusModule() = default;

quint16 MyBaseModbusModule::getSlaveId() const
{
    if (!m_param) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mybasemodbusmodule getSlaveId: m_param not")
            << "getSlaveId: m_param not initialized !! ";
        return 0;
    }
    return m_param->getIdSlave();
}

void MyBaseModbusModule::setSlaveId(quint16 slaveId)
{
    if (!m_param) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mybasemodbusmodule setSlaveId: m_param not")
            << "setSlaveId: m_param not initialized !! ";
        return;
    }
    m_param->setIdSlave(slaveId);
}

void MyBaseModbusModule::setParam(const MyParamBaseModbusModule& param)
{
    if (!m_param) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mybasemodbusmodule setParam: m_param not")
            << "setParam: m_param not initialized !! ";
        return;
    }
    *m_param = param;
}

MyParamBaseModbusModule* MyBaseModbusModule::getParam()
{
    return m_param.get();
}

const MyParamBaseModbusModule* MyBaseModbusModule::getParamConst() const
{
    return m_param.get();
}

void MyBaseModbusModule::setUpDevice(bool allIoAsOne)
{
    m_allIoAsOne = allIoAsOne;
    m_is3rdPartyEth = true;
    m_param = std::make_unique<MyParamBaseModbusModule>();
}

QBaseIo* MyBaseModbusModule::createModbusIo(const QBaseIoDefs::TypeIo& type, const quint32& serial)
{
    // The identity keeps the low 24 bits of the serial.
    const int number = int(serial & 0x00FFFFFF);
    QBaseIo* io = nullptr;
    switch (type) {
    case QBaseIoDefs::TypeTorIo: io = new MyTorModbusIo(this, number); break;
    case QBaseIoDefs::TypeTempIo: io = new MyTempModbusIo(this, number); break;
    case QBaseIoDefs::TypeFanIo: io = new MyFanModbusIo(this, number); break;
    case QBaseIoDefs::TypeElecIo: io = new MyElecModbusIo(this, number); break;
    case QBaseIoDefs::TypeSwingIo: io = new MySwingModbusIo(this, number); break;
    case QBaseIoDefs::TypeDeviceStatusIo: io = new MyDeviceStatusModbusIo(this, number); break;
    case QBaseIoDefs::TypePercentInputIo: io = new MyPercentInModbusIo(this, number); break;
    case QBaseIoDefs::TypeAnalogInputIo: io = new MyAnalogInModbusIo(this, number); break;
    default: return nullptr;
    }
    addDynamicIo(io);
    return io;
}

MyStatusData MyBaseModbusModule::applyDevicePush(const MyStatusData& push, const IoValueHandler& handler)
{
    if (!MyBusModuleTools::acceptPush(*this, push))
        return MyStatusData();

    MyStatusData::IoStatusList changed;
    for (const QPair<int, QVariant>& pair : push.getIoStatusList()) {
        QBaseIo* io = getIo(push.getType(), pair.first);
        if (!io) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasemodbusmodule io not found")
                << "io not found" << int(push.getType()) << pair.first;
            continue;
        }
        if (applyModbusStatus(io, pair, changed))
            continue;
        if (handler(io, pair))
            changed.append(pair);
    }

    MyStatusData result;
    result.setType(push.getType());
    result.setAdrAbsolue(getAbsoluteAdr());
    if (!changed.isEmpty())
        result.setIoStatusList(changed);
    return result;
}

QList<QBaseIo*> MyBaseModbusModule::getIosByNumber() const
{
    // Numbers are not kept contiguous (a deleted I/O leaves a gap), so the
    // walks go over the I/Os themselves rather than the numbers below the count.
    QList<QBaseIo*> ios = getFlattenedDynamicIos();
    std::stable_sort(ios.begin(), ios.end(), [](const QBaseIo* a, const QBaseIo* b) {
        return a->getIoNum() < b->getIoNum();
    });
    return ios;
}

MyBaseModbusModule::LuaItemRefList MyBaseModbusModule::getRegisterList() const
{
    LuaItemRefList items;
    for (const QBaseIo* io : getIosByNumber()) {
        if (const auto* modbusIo = dynamic_cast<const MyBaseModbusIo*>(io))
            items.append(modbusIo->getLuaItems());
    }
    return items;
}

MyBaseModbusModule::ModbusIoItemHash MyBaseModbusModule::getModbusIoListForZvReg(const RegisterType& type) const
{
    ModbusIoItemHash found;
    for (QBaseIo* io : getIosByNumber()) {
        const auto* modbusIo = dynamic_cast<const MyBaseModbusIo*>(io);
        if (!modbusIo || !modbusIo->hasRegister(type))
            continue;
        const auto item = modbusIo->getLuaItemsHashConst().constFind(type);
        found.insert(io, std::cref(item.value()));
    }
    return found;
}

MyLuaModbusItem& MyBaseModbusModule::getLuaItem(const QBaseIoDefs::TypeIo& type, const unsigned& index,
                                                const RegisterType& regType)
{
    auto* modbusIo = dynamic_cast<MyBaseModbusIo*>(getIo(type, int(index)));
    if (!modbusIo) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mybasemodbusmodule getLuaItem: no Modbus IO of type")
            << "getLuaItem: no Modbus IO of type" << int(type) << "at" << index;
        m_unboundLuaItem = MyLuaModbusItem();
        return m_unboundLuaItem;
    }
    return modbusIo->getLuaItem(regType);
}

MyLuaModbusItem MyBaseModbusModule::getLuaItemConst(const QBaseIoDefs::TypeIo& type, const unsigned& index,
                                                    const RegisterType& regType) const
{
    const auto* modbusIo = dynamic_cast<const MyBaseModbusIo*>(getIo(type, int(index)));
    if (!modbusIo) {
        MY_LOG_REPEATS_STREAM(QtCriticalMsg, "mybasemodbusmodule getLuaItemConst: no Modbus IO of")
            << "getLuaItemConst: no Modbus IO of type" << int(type) << "at" << index;
        return MyLuaModbusItem();
    }
    return modbusIo->getLuaItemConst(regType);
}

int MyBaseModbusModule::countNumberOfZorvanisRegisters(const QList<QBaseModule*>& modules,
                                                       const QBaseModule& excluded)
{
    int count = 0;
    for (const QBaseModule* module : modules) {
        if (module == &excluded)
            continue;
        if (const auto* device = dynamic_cast<const MyBaseModbusModule*>(module))
            count += device->getRegisterList().size();
    }
    return count;
}

void MyBaseModbusModule::setAway(bool away)
{
    if (away == isAway())
        return;
    QBaseModule::setAway(away);
    for (QBaseIo* io : getFlattenedDynamicIos()) {
        auto* modbusIo = dynamic_cast<MyBaseModbusIo*>(io);
        if (!modbusIo)
            continue;
        for (const RegisterType type : modbusIo->getRegisterTypeList()) {
            for (MyModbusRegItem& reg : modbusIo->getLuaItem(type).getModbusZvItemRef().getModbusRegs()) {
                if (away)
                    reg.setLastError(MyModbusRegItem::MbErrorInterfaceAway);
                else if (reg.getLastError() == MyModbusRegItem::MbErrorInterfaceAway)
                    reg.cleatStatus();
            }
        }
    }
}

int MyBaseModbusModule::getNumberOfIo() const
{
    return getFlattenedDynamicIosCount();
}

int MyBaseModbusModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    return getDynamicIosCount(type);
}

QBaseIo* MyBaseModbusModule::getIo(int number) const
{
    if (number < 0 || number > 0xFF)
        return nullptr;
    for (const QList<QBaseIo*>& ios : getDynamicIosConst()) {
        for (QBaseIo* io : ios) {
            if (io && io->getIoNum() == number)
                return io;
        }
    }
    return nullptr;
}

QBaseIo* MyBaseModbusModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (type == QBaseIoDefs::TypeUnknown)
        return getIo(index);
    return MyBusModuleTools::dynamicIoAt(*this, type, index);
}

int MyBaseModbusModule::getIoTypeIndex(const QBaseIo* io) const
{
    return MyBusModuleTools::dynamicIoIndex(*this, io);
}

bool MyBaseModbusModule::isBaseIpModule() const
{
    return false;
}

bool MyBaseModbusModule::isUpdatable() const
{
    return isStm32Updatable();
}

bool MyBaseModbusModule::isStm32Updatable() const
{
    return false;
}

void MyBaseModbusModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    // Every concrete device holds a record; a default one keeps the block whole.
    stream << (m_param ? *m_param : MyParamBaseModbusModule());
    MyBaseVirtualModule::serializeParam(stream);
}

void MyBaseModbusModule::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemodbusmodule MyBaseModbusModule : Unable to")
            << "MyBaseModbusModule : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemodbusmodule Unexpected version, unable to")
            << "Unexpected version, unable to read param";
        return;
    }
    MyParamBaseModbusModule param;
    stream >> param;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybasemodbusmodule MyBaseModbusModule : Unable to")
            << "MyBaseModbusModule : Unable to deSerializeParam version";
        return;
    }
    setParam(param);
    MyBaseVirtualModule::deSerializeParam(stream);
}

void MyBaseModbusModule::serializeDeviceParam(QDataStream& stream) const
{
    stream << DeviceParamVersion;
    MyBaseModbusModule::serializeParam(stream);
}

void MyBaseModbusModule::deSerializeDeviceParam(QDataStream& stream, const QString& logName)
{
    MyBusModuleTools::readModelBlock(stream, logName, DeviceParamVersion,
                                     [&]() { MyBaseModbusModule::deSerializeParam(stream); });
}

bool MyBaseModbusModule::applyModbusStatus(QBaseIo* io, const QPair<int, QVariant>& pair,
                                           MyStatusData::IoStatusList& changed)
{
    const QVariant& value = pair.second;
    auto* modbusIo = dynamic_cast<MyBaseModbusIo*>(io);
    if (MyBusModuleTools::holdsType(value, "QList<MyModbusRegStatus>")) {
        if (modbusIo) {
            for (const MyModbusRegStatus& status : value.value<QList<MyModbusRegStatus>>()) {
                if (setRegisterStatus(*modbusIo, status))
                    changed.append(qMakePair(pair.first, QVariant::fromValue(status)));
            }
        }
        return true;
    }
    if (MyBusModuleTools::holdsType(value, "QList<MyLuaScriptStatus>")) {
        if (modbusIo) {
            for (const MyLuaScriptStatus& status : value.value<QList<MyLuaScriptStatus>>()) {
                if (modbusIo->setLuaScriptStatus(status))
                    changed.append(qMakePair(pair.first, QVariant::fromValue(status)));
            }
        }
        return true;
    }
    if (MyBusModuleTools::holdsType(value, "MyModbusRegStatus")) {
        if (modbusIo && setRegisterStatus(*modbusIo, value.value<MyModbusRegStatus>()))
            changed.append(pair);
        return true;
    }
    if (MyBusModuleTools::holdsType(value, "MyLuaScriptStatus")) {
        if (modbusIo && modbusIo->setLuaScriptStatus(value.value<MyLuaScriptStatus>()))
            changed.append(pair);
        return true;
    }
    return false;
}

void MyBaseModbusModule::appendIoSnapshot(MyStatusData::IoStatusList& pairs, const QBaseIo* io)
{
    const auto* modbusIo = dynamic_cast<const MyBaseModbusIo*>(io);
    if (!modbusIo)
        return;
    QVariant value;
    if (const auto* sensor = dynamic_cast<const MyTempModbusIo*>(io))
        value = QVariant::fromValue(QRula01Module::getTemperatureFullUpdate(*sensor));
    else if (const auto* fan = dynamic_cast<const MyFanModbusIo*>(io))
        value = QVariant(int(fan->getFanSpeed()));
    else if (const auto* vanes = dynamic_cast<const MySwingModbusIo*>(io))
        value = QVariant(int(vanes->getPosition()));
    else if (const auto* relay = dynamic_cast<const MyTorModbusIo*>(io))
        value = QVariant(relay->getIconStatus());
    else if (const auto* meter = dynamic_cast<const MyElecModbusIo*>(io))
        value = QVariant::fromValue(meter->getStatus());
    else if (const auto* percent = dynamic_cast<const MyPercentInModbusIo*>(io))
        value = QVariant::fromValue(percent->getValue());
    else if (const auto* analog = dynamic_cast<const MyAnalogInModbusIo*>(io))
        value = QVariant::fromValue(analog->getValue());
    else if (const auto* deviceStatus = dynamic_cast<const MyDeviceStatusModbusIo*>(io))
        value = QVariant::fromValue(deviceStatus->getLastEvent());
    else
        return;
    const int number = io->getIoNum();
    if (hasFirstStatus(*io))
        pairs.append(qMakePair(number, value));
    appendWorkingValues(pairs, *modbusIo, number);
}

void MyBaseModbusModule::appendWorkingValues(MyStatusData::IoStatusList& pairs, const MyBaseModbusIo& io, int number)
{
    if (!io.getBcstWorkingValues())
        return;

    QList<MyModbusRegStatus> registers;
    QList<MyLuaScriptStatus> scripts;
    for (const MyLuaModbusItem& item : io.getLuaItems()) {
        MyLuaScriptStatus script;
        script.setZvReg(item.getZvRegType());
        script.setInError(item.getScriptInError());
        script.setInErrorStr(item.getScriptInErrorStr());
        script.setOutError(item.getScriptOutError());
        script.setOutErrorStr(item.getScriptOutErrorStr());
        scripts.append(script);

        // An extension register continues the register before it and reports its type.
        MyBaseModbusModuleRegs::forEachStatusType(item, [&](const MyModbusRegItem& reg,
                                                            MyModbusRegItem::EnumModbusRegType type) {
            MyModbusRegStatus status;
            status.setZvReg(item.getZvRegType());
            status.setType(type);
            status.setAddress(reg.getAddressOffset());
            status.setValue(reg.getLastValue());
            status.setError(reg.getLastError());
            registers.append(status);
        });
    }
    pairs.append(qMakePair(number, QVariant::fromValue(registers)));
    pairs.append(qMakePair(number, QVariant::fromValue(scripts)));
}

bool MyBaseModbusModule::setRegisterStatus(MyBaseModbusIo& io, const MyModbusRegStatus& status)
{
    if (status.getType() == MyModbusRegItem::ModbusRegTypeExtension)
        return io.setRegisterValue(status);
    // The status names an extension register as appendWorkingValues does: by
    // the type of the register it continues. Each item takes the value in
    // every register the status names, under the register's own type.
    bool changed = false;
    const QList<MyBaseModbusIo::RegisterType> kinds = io.getLuaItemsHashConst().keys();
    for (const MyBaseModbusIo::RegisterType kind : kinds) {
        bool own = false;
        bool extension = false;
        MyLuaModbusItem& item = io.getLuaItem(kind);
        MyBaseModbusModuleRegs::forEachStatusType(item, [&](const MyModbusRegItem& reg,
                                                            MyModbusRegItem::EnumModbusRegType type) {
            if (type != status.getType() || reg.getAddressOffset() != status.getAddress())
                return;
            if (reg.getModbusType() == MyModbusRegItem::ModbusRegTypeExtension)
                extension = true;
            else
                own = true;
        });
        if (own && item.setModbusRegisterValue(status))
            changed = true;
        if (extension
            && item.setModbusRegisterValue(MyModbusRegItem::ModbusRegTypeExtension, status.getAddress(),
                                           status.getValue(), status.getError()))
            changed = true;
    }
    return changed;
}

bool MyBaseModbusModule::hasFirstStatus(const QBaseIo& io)
{
    if (io.isInitialStatusReceived())
        return true;
    // Events are added without marking the I/O's first status.
    const auto* deviceStatus = dynamic_cast<const MyDeviceStatusIo*>(&io);
    return deviceStatus && deviceStatus->hasEvents();
}
