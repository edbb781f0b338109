// The project reader's loader of what older project files kept in QtData
// items no longer written: module and I/O parameter blocks of the older pair
// of records, and the door stations associated with an XUPOK02 master. Once
// applied, the next save writes them in the current form only.

#include "core/foundation/mylogrepeats.h"
#include "core/obx/myobxfilereader.h"

#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myparamngforobx.h"
#include "core/obx/myparamngioobx.h"
#include "core/obx/myparamngmoduleobx.h"
#include "core/obx/myupok01associatemodulelistobx.h"
#include "core/project/myobxmanager.h"

#include <QDataStream>
#include <QtDebug>

namespace ObxReaderOldStorageDetail {

void associateOldDoorStations(MyObxManager& project, const MyUpok01AssociateModuleListObx& association)
{
    QBaseModule* master = project.getModuleFromAddress(association.getModuleAdr());
    if (!master) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderoldstorage XUPOK02").noquote()
            << "XUPOK02" << MyParamNgForObx::hexAddress(association.getModuleAdr())
            << "not found to associate its DoorStations";
        return;
    }
    for (const quint32 address : association.getAssociatedModuleAbsoAdr()) {
        QBaseModule* child = project.getModuleFromAddress(address);
        if (!child) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderoldstorage Associated module with address").noquote()
                << "Associated module with address" << MyParamNgForObx::hexAddress(address) << "not found in OBX";
            continue;
        }
        // Taken from a parent it may have had, so that no other module
        // still lists it as a child.
        child->assignNewParentModule(master);
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myobxfilereaderoldstorage Associated module").noquote()
            << "Associated module" << child->getModuleNameWithAdr(false, false)
            << "now migrated to be a child module of" << master->getModuleNameWithAdr(false, false);
    }
}

void applyOldModuleBlock(MyObxManager& project, const MyParamNgModuleObx& block)
{
    QBaseModule* module = project.getModuleFromAddress(block.getModuleAdr());
    if (!module) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderoldstorage Module not found")
            << " Module not found" << block.getModuleAdr();
        return;
    }
    QDataStream in(block.getData());
    MyParamNgForObx::prepareBlockStream(in);
    module->deSerializeParam(in);
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "myobxfilereaderoldstorage Old parameters de-serialized for").noquote()
        << "Old parameters de-serialized for module" << module->getModuleNameWithAdr(false, false);
}

void applyOldIoBlock(MyObxManager& project, const MyParamNgIoObx& block)
{
    QBaseModule* module = project.getModuleFromAddress(block.getModuleAdr());
    if (!module) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderoldstorage Module not found")
            << " Module not found" << block.getModuleAdr();
        return;
    }
    QBaseIo* io = MyParamNgForObx::ioOfBlock(*module, block.getTypeIo(), int(block.getOffsetIo()));
    if (!io) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderoldstorage io").noquote()
            << "io" << block.getOffsetIo() << "of type" << int(block.getTypeIo()) << "not found in module"
            << module->getModuleNameWithAdr(false, false);
        return;
    }
    QDataStream in(block.getData());
    MyParamNgForObx::prepareBlockStream(in);
    io->deSerializeParam(in);
    if (in.status() != QDataStream::Ok)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderoldstorage loadParamFromOldStorage: Unable").noquote()
            << "loadParamFromOldStorage: Unable to deSerializeParam for MyParamNgIoObx of"
            << io->getNameWithAddress(false, false, false);
}

} // namespace ObxReaderOldStorageDetail

bool MyObxFileReader::loadParamFromOldStorage()
{
    using namespace ObxReaderOldStorageDetail;
    // Associations first, so that every old block is read with its module's
    // children in place.
    for (const MyUpok01AssociateModuleListObx& association :
         storedQtDataRecords<MyUpok01AssociateModuleListObx>())
        associateOldDoorStations(m_project, association);
    for (const MyParamNgModuleObx& block : storedQtDataRecords<MyParamNgModuleObx>())
        applyOldModuleBlock(m_project, block);
    for (const MyParamNgIoObx& block : storedQtDataRecords<MyParamNgIoObx>())
        applyOldIoBlock(m_project, block);
    return true;
}
