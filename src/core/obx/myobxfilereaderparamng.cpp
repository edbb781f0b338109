// The project reader's loaders of the new-generation parameter blocks: the
// QtData items "MyParamNgForObx", each one object's own parameter stream.

#include "core/obx/myobxfilereader.h"

#include "core/foundation/mybytereader.h"

#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qzoneobj.h"
#include "core/obx/myobxfiletools.h"
#include "core/obx/myparamngforobx.h"
#include "core/project/myobxmanager.h"

#include <QDataStream>
#include <QHash>
#include <QtDebug>

namespace ObxReaderParamNgDetail {

// What the block's address names.
enum class ParamNgOwner
{
    Invalid, // not a module type: logged
    Module,
    Object,
};

ParamNgOwner paramNgOwnerOf(const MyParamNgForObx& block)
{
    QBaseModuleDefs::ModuleType type = QBaseModuleDefs::NO_MODULE_TYPE;
    if (!QBaseModuleDefs::validateModuleType(quint8(block.getModuleAdr() >> 24), type)) {
        qWarning().noquote() << "Item does not have a known ModType"
                             << MyParamNgForObx::hexAddress(block.getModuleAdr());
        return ParamNgOwner::Invalid;
    }
    return QBaseModuleDefs::isReallyAModule(type) ? ParamNgOwner::Module : ParamNgOwner::Object;
}

QBaseModule* paramNgModuleOf(const MyObxManager& project, const MyParamNgForObx& block)
{
    QBaseModule* module = project.getModuleFromAddress(block.getModuleAdr());
    if (!module)
        qWarning() << "Module not found" << block.getModuleAdr();
    return module;
}

void applyParamNgModuleBlock(MyObxFileTools::BytesDevice& device, QBaseModule& module, const MyParamNgForObx& block,
                             const char* context)
{
    QDataStream in(device.open(block.getData()));
    MyParamNgForObx::prepareBlockStream(in);
    module.deSerializeParam(in);
    if (in.status() != QDataStream::Ok)
        qWarning().noquote() << context << "Unable to deSerializeParam for MyParamNgForObx of"
                             << module.getModuleNameWithAdr(false, false);
}

// Read straight from the block's bytes: a project holds a block for most of its I/Os.
void applyParamNgIoBlock(QBaseModule& module, const MyParamNgForObx& block, const char* context)
{
    QBaseIo* io = module.getIo(block.getTypeIo(), int(block.getOffsetIo()));
    if (!io) {
        qWarning().noquote() << "IO not found with type" << int(block.getTypeIo()) << "at offset"
                             << block.getOffsetIo() << "from module" << module.getModuleNameWithAdr(false, false);
        return;
    }
    MyByteReader in(block.getData());
    io->deSerializeParam(in);
    if (in.status() != QDataStream::Ok)
        qWarning().noquote() << context << "Unable to deSerializeParam for MyParamNgForObx of"
                             << io->getNameWithAddress(false, false, false);
}

// The objects that carry blocks of their own, by the key their blocks are
// stored under; built once per pass.
struct ParamNgObjectKeys
{
    QHash<quint32, MyRoomObject*> rooms;
    QHash<quint32, QZoneObj*> zones;
    QHash<quint32, QHorlObj*> clocks;
    QHash<quint32, QAmbScene*> scenes;
    QHash<quint32, QMemoObj*> memos;

    explicit ParamNgObjectKeys(MyObxManager& project)
    {
        // Floors first, then rooms: the first entry under a key is the one
        // the house layout itself would find.
        for (MyRoomObject* room : project.getHouseLayoutRef().getAllRoomFloorList()) {
            if (room && !rooms.contains(room->getParamKey()))
                rooms.insert(room->getParamKey(), room);
        }
        for (QZoneObj* zone : project.getZoneList()) {
            if (zone)
                zones.insert(zone->getParamKey(), zone);
        }
        for (QHorlObj* clock : project.getClockList()) {
            if (clock && !clocks.contains(clock->getAbsoluteAdr()))
                clocks.insert(clock->getAbsoluteAdr(), clock);
        }
        for (QAmbScene* scene : project.getAllScenes()) {
            if (scene && !scenes.contains(scene->getAbsoluteAdr()))
                scenes.insert(scene->getAbsoluteAdr(), scene);
        }
        for (QMemoObj* memo : project.getMemoList()) {
            if (memo && !memos.contains(memo->getAbsoluteAdr()))
                memos.insert(memo->getAbsoluteAdr(), memo);
        }
    }
};

template <typename Object>
void applyParamNgObjectBlock(MyObxFileTools::BytesDevice& device, Object& object, const MyParamNgForObx& block)
{
    QDataStream in(device.open(block.getData()));
    MyParamNgForObx::prepareBlockStream(in);
    object.deSerializeParam(in);
}

void applyParamNgToObject(MyObxFileTools::BytesDevice& device, const ParamNgObjectKeys& keys,
                          const MyParamNgForObx& block)
{
    const quint32 address = block.getModuleAdr();
    switch (address >> 24) {
    case QBaseModuleDefs::ROOM:
        if (MyRoomObject* room = keys.rooms.value(address))
            applyParamNgObjectBlock(device, *room, block);
        else
            qWarning().noquote() << "No room found with serial" << MyParamNgForObx::hexAddress(address);
        break;
    case QBaseModuleDefs::TEMP_ZONE:
        // Zone blocks are keyed by the zone's table offset; the warning shows
        // the zone's I/O form of that number.
        if (QZoneObj* zone = keys.zones.value(address))
            applyParamNgObjectBlock(device, *zone, block);
        else
            qWarning().noquote() << "No zone found with serial"
                                 << MyParamNgForObx::hexAddress((address & 0x00FFFFFF)
                                                      | (quint32(QBaseIoDefs::TypeZoneObj) << 24));
        break;
    case QBaseModuleDefs::CLOCK:
        if (QHorlObj* clock = keys.clocks.value(address))
            applyParamNgObjectBlock(device, *clock, block);
        else
            qWarning().noquote() << "No clock found with serial" << MyParamNgForObx::hexAddress(address);
        break;
    case QBaseModuleDefs::SCENE:
        if (QAmbScene* scene = keys.scenes.value(address))
            applyParamNgObjectBlock(device, *scene, block);
        else
            qWarning().noquote() << "No scene found with serial" << MyParamNgForObx::hexAddress(address);
        break;
    case QBaseModuleDefs::GROUP:
        if (QMemoObj* memo = keys.memos.value(address))
            applyParamNgObjectBlock(device, *memo, block);
        else
            qWarning().noquote() << "No memo found with serial" << MyParamNgForObx::hexAddress(address);
        break;
    default:
        qWarning().noquote() << "Special ModType not handled" << MyParamNgForObx::hexAddress(address);
        break;
    }
}

} // namespace ObxReaderParamNgDetail

bool MyObxFileReader::loadParamNgModule()
{
    const std::vector<MyParamNgForObx>& blocks = paramNgBlocks();
    using namespace ObxReaderParamNgDetail;
    MyObxFileTools::BytesDevice device;
    for (const MyParamNgForObx& block : blocks) {
        if (paramNgOwnerOf(block) != ParamNgOwner::Module)
            continue;
        QBaseModule* module = paramNgModuleOf(m_project, block);
        if (module && block.getTypeIo() == QBaseIoDefs::TypeUnknown)
            applyParamNgModuleBlock(device, *module, block, "loadParamNgModule:");
    }
    return true;
}

bool MyObxFileReader::loadParamNgIo()
{
    const std::vector<MyParamNgForObx>& blocks = paramNgBlocks();
    using namespace ObxReaderParamNgDetail;
    for (const MyParamNgForObx& block : blocks) {
        if (paramNgOwnerOf(block) != ParamNgOwner::Module)
            continue;
        QBaseModule* module = paramNgModuleOf(m_project, block);
        if (module && block.getTypeIo() != QBaseIoDefs::TypeUnknown)
            applyParamNgIoBlock(*module, block, "loadParamNgIo:");
    }
    return true;
}

bool MyObxFileReader::loadParamNg()
{
    const std::vector<MyParamNgForObx>& blocks = paramNgBlocks();
    using namespace ObxReaderParamNgDetail;
    MyObxFileTools::BytesDevice device;
    // Modules and objects first, every object now existing; then the I/Os.
    const ParamNgObjectKeys keys(m_project);
    for (const MyParamNgForObx& block : blocks) {
        switch (paramNgOwnerOf(block)) {
        case ParamNgOwner::Invalid:
            break;
        case ParamNgOwner::Module:
            if (QBaseModule* module = paramNgModuleOf(m_project, block)) {
                if (block.getTypeIo() == QBaseIoDefs::TypeUnknown)
                    applyParamNgModuleBlock(device, *module, block, "loadParamNg:");
            }
            break;
        case ParamNgOwner::Object:
            applyParamNgToObject(device, keys, block);
            break;
        }
    }
    for (const MyParamNgForObx& block : blocks) {
        if (paramNgOwnerOf(block) != ParamNgOwner::Module)
            continue;
        QBaseModule* module = paramNgModuleOf(m_project, block);
        if (module && block.getTypeIo() != QBaseIoDefs::TypeUnknown)
            applyParamNgIoBlock(*module, block, "loadParamNg:");
    }
    return true;
}
