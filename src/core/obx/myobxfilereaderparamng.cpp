// The project reader's loaders of the new-generation parameter blocks: the
// QtData items "MyParamNgForObx", each one object's own parameter stream.

#include "core/foundation/mylogrepeats.h"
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

#include <vector>

namespace ObxReaderParamNgDetail {

// What the block's address names.
enum class ParamNgOwner
{
    Invalid, // not a module type: logged
    Module,
    Object,
};

ParamNgOwner paramNgOwnerOfAddress(quint32 address)
{
    QBaseModuleDefs::ModuleType type = QBaseModuleDefs::NO_MODULE_TYPE;
    if (!QBaseModuleDefs::validateModuleType(quint8(address >> 24), type))
        return ParamNgOwner::Invalid;
    return QBaseModuleDefs::isReallyAModule(type) ? ParamNgOwner::Module : ParamNgOwner::Object;
}

// What each block of a walk belongs to, looked up once for a run of blocks
// of one address (a module's blocks come together); the warnings come for
// every block. Lives for one walk: the project's modules do not change
// while blocks are applied.
class ParamNgOwners
{
public:
    // The module each run of blocks of a walk found, in walk order.
    struct Run
    {
        quint32 address;
        QBaseModule* module;
    };

    explicit ParamNgOwners(const MyObxManager& project)
        : m_project(project)
    {
    }

    // A second walk over the same blocks takes the modules the first one
    // found, as long as the runs come in the same order; any other run is
    // looked up.
    ParamNgOwners(const MyObxManager& project, std::vector<Run> found)
        : m_project(project)
        , m_replayed(std::move(found))
    {
    }

    const std::vector<Run>& foundRuns() const { return m_found; }

    ParamNgOwner ownerOf(const MyParamNgForObx::View& block)
    {
        take(block.getModuleAdr());
        if (m_owner == ParamNgOwner::Invalid)
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderparamng Item does not have a known").noquote()
                << "Item does not have a known ModType" << MyParamNgForObx::hexAddress(block.getModuleAdr());
        return m_owner;
    }

    QBaseModule* moduleOf(const MyParamNgForObx::View& block)
    {
        take(block.getModuleAdr());
        if (!m_moduleFound)
            findModule(block.getModuleAdr());
        if (!m_module)
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderparamng Module not found")
                << "Module not found" << block.getModuleAdr();
        return m_module;
    }

private:
    // Once per run.
    Q_NEVER_INLINE void findModule(quint32 address)
    {
        if (m_next < m_replayed.size() && m_replayed[m_next].address == address)
            m_module = m_replayed[m_next++].module;
        else
            m_module = m_project.getModuleFromAddress(address);
        m_moduleFound = true;
        m_found.push_back({address, m_module});
    }

    void take(quint32 address)
    {
        if (m_taken && address == m_address)
            return;
        m_taken = true;
        m_address = address;
        m_owner = paramNgOwnerOfAddress(address);
        m_moduleFound = false;
        m_module = nullptr;
    }

    const MyObxManager& m_project;
    bool m_taken = false;
    quint32 m_address = 0;
    ParamNgOwner m_owner = ParamNgOwner::Invalid;
    bool m_moduleFound = false;
    QBaseModule* m_module = nullptr;
    std::vector<Run> m_found;
    std::vector<Run> m_replayed;
    size_t m_next = 0;
};

void applyParamNgModuleBlock(QBaseModule& module, const MyParamNgForObx::View& block, const char* context)
{
    MyByteReader in(block.data, block.size);
    module.deSerializeParam(in);
    if (in.status() != QDataStream::Ok)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderparamng Unable to deSerializeParam for").noquote()
            << context << "Unable to deSerializeParam for MyParamNgForObx of"
            << module.getModuleNameWithAdr(false, false);
}

// Read straight from the block's bytes: a project holds a block for most of its I/Os.
void applyParamNgIoBlock(QBaseModule& module, const MyParamNgForObx::View& block, const char* context)
{
    QBaseIo* io = MyParamNgForObx::ioOfBlock(module, block.getTypeIo(), int(block.getOffsetIo()));
    if (!io) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderparamng IO not found with type").noquote()
            << "IO not found with type" << int(block.getTypeIo()) << "at offset" << block.getOffsetIo() << "from module"
            << module.getModuleNameWithAdr(false, false);
        return;
    }
    MyByteReader in(block.data, block.size);
    io->deSerializeParam(in);
    if (in.status() != QDataStream::Ok)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderparamng Unable to deSerializeParam for (149)").noquote()
            << context << "Unable to deSerializeParam for MyParamNgForObx of"
            << io->getNameWithAddress(false, false, false);
}

// Applies the I/O blocks of a walk, in order. While one I/O reads its block,
// the next block's I/O, when it is of the same module, is asked for ahead:
// each I/O is far from the one before in memory. The next I/O is found
// again when its turn comes: a block may change what its module holds.
class ParamNgIoWalk
{
public:
    explicit ParamNgIoWalk(const std::vector<MyParamNgForObx::View>& blocks)
        : m_blocks(blocks)
    {
    }

    void apply(QBaseModule& module, size_t index, const char* context)
    {
        const MyParamNgForObx::View& block = m_blocks[index];
        const size_t next = index + 1;
        if (next < m_blocks.size() && m_blocks[next].getModuleAdr() == block.getModuleAdr()
            && m_blocks[next].getTypeIo() != QBaseIoDefs::TypeUnknown) {
            if (const QBaseIo* ahead =
                    MyParamNgForObx::ioOfBlock(module, m_blocks[next].getTypeIo(), int(m_blocks[next].getOffsetIo())))
                ahead->prefetchForParam();
        }
        applyParamNgIoBlock(module, block, context);
    }

private:
    const std::vector<MyParamNgForObx::View>& m_blocks;
};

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
void applyParamNgObjectBlock(MyObxFileTools::BytesDevice& device, Object& object, const MyParamNgForObx::View& block)
{
    QDataStream in(device.open(QByteArray::fromRawData(block.data, block.size)));
    MyParamNgForObx::prepareBlockStream(in);
    object.deSerializeParam(in);
}

void applyParamNgToObject(MyObxFileTools::BytesDevice& device, const ParamNgObjectKeys& keys,
                          const MyParamNgForObx::View& block)
{
    const quint32 address = block.getModuleAdr();
    switch (address >> 24) {
    case QBaseModuleDefs::ROOM:
        if (MyRoomObject* room = keys.rooms.value(address))
            applyParamNgObjectBlock(device, *room, block);
        else
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderparamng No room found with serial").noquote()
                << "No room found with serial" << MyParamNgForObx::hexAddress(address);
        break;
    case QBaseModuleDefs::TEMP_ZONE:
        // Zone blocks are keyed by the zone's table offset; the warning shows
        // the zone's I/O form of that number.
        if (QZoneObj* zone = keys.zones.value(address))
            applyParamNgObjectBlock(device, *zone, block);
        else
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderparamng No zone found with serial").noquote()
                << "No zone found with serial"
                << MyParamNgForObx::hexAddress((address & 0x00FFFFFF) | (quint32(QBaseIoDefs::TypeZoneObj) << 24));
        break;
    case QBaseModuleDefs::CLOCK:
        if (QHorlObj* clock = keys.clocks.value(address))
            applyParamNgObjectBlock(device, *clock, block);
        else
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderparamng No clock found with serial").noquote()
                << "No clock found with serial" << MyParamNgForObx::hexAddress(address);
        break;
    case QBaseModuleDefs::SCENE:
        if (QAmbScene* scene = keys.scenes.value(address))
            applyParamNgObjectBlock(device, *scene, block);
        else
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderparamng No scene found with serial").noquote()
                << "No scene found with serial" << MyParamNgForObx::hexAddress(address);
        break;
    case QBaseModuleDefs::GROUP:
        if (QMemoObj* memo = keys.memos.value(address))
            applyParamNgObjectBlock(device, *memo, block);
        else
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderparamng No memo found with serial").noquote()
                << "No memo found with serial" << MyParamNgForObx::hexAddress(address);
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderparamng Special ModType not handled").noquote()
            << "Special ModType not handled" << MyParamNgForObx::hexAddress(address);
        break;
    }
}

} // namespace ObxReaderParamNgDetail

bool MyObxFileReader::loadParamNgModule()
{
    const std::vector<MyParamNgForObx::View>& blocks = paramNgBlocks();
    using namespace ObxReaderParamNgDetail;
    ParamNgOwners owners(m_project);
    for (const MyParamNgForObx::View& block : blocks) {
        if (owners.ownerOf(block) != ParamNgOwner::Module)
            continue;
        QBaseModule* module = owners.moduleOf(block);
        if (module && block.getTypeIo() == QBaseIoDefs::TypeUnknown)
            applyParamNgModuleBlock(*module, block, "loadParamNgModule:");
    }
    return true;
}

bool MyObxFileReader::loadParamNgIo()
{
    const std::vector<MyParamNgForObx::View>& blocks = paramNgBlocks();
    using namespace ObxReaderParamNgDetail;
    ParamNgOwners owners(m_project);
    ParamNgIoWalk walk(blocks);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const MyParamNgForObx::View& block = blocks[i];
        if (owners.ownerOf(block) != ParamNgOwner::Module)
            continue;
        QBaseModule* module = owners.moduleOf(block);
        if (module && block.getTypeIo() != QBaseIoDefs::TypeUnknown)
            walk.apply(*module, i, "loadParamNgIo:");
    }
    return true;
}

bool MyObxFileReader::loadParamNg()
{
    const std::vector<MyParamNgForObx::View>& blocks = paramNgBlocks();
    using namespace ObxReaderParamNgDetail;
    MyObxFileTools::BytesDevice device;
    // Modules and objects first, every object now existing; then the I/Os.
    const ParamNgObjectKeys keys(m_project);
    ParamNgOwners owners(m_project);
    for (const MyParamNgForObx::View& block : blocks) {
        switch (owners.ownerOf(block)) {
        case ParamNgOwner::Invalid:
            break;
        case ParamNgOwner::Module:
            if (QBaseModule* module = owners.moduleOf(block)) {
                if (block.getTypeIo() == QBaseIoDefs::TypeUnknown)
                    applyParamNgModuleBlock(*module, block, "loadParamNg:");
            }
            break;
        case ParamNgOwner::Object:
            applyParamNgToObject(device, keys, block);
            break;
        }
    }
    // Applying module and object blocks adds, drops or moves no module: the
    // I/O walk takes the modules the first walk found.
    ParamNgOwners ioOwners(m_project, owners.foundRuns());
    ParamNgIoWalk walk(blocks);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const MyParamNgForObx::View& block = blocks[i];
        if (ioOwners.ownerOf(block) != ParamNgOwner::Module)
            continue;
        QBaseModule* module = ioOwners.moduleOf(block);
        if (module && block.getTypeIo() != QBaseIoDefs::TypeUnknown)
            walk.apply(*module, i, "loadParamNg:");
    }
    return true;
}
