#include "core/obx/myobxfilewriter.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"

#include <QtDebug>

bool MyObxFileWriter::createModuleAndIoTable(const QTextCodec* codec)
{
    // Room for every I/O's place at once.
    int ios = 0;
    for (const QBaseModule* module : m_project.getModuleList())
        ios += module->getNumberOfIo();
    m_tables.reserveIoPlaces(ios);
    for (QBaseModule* module : m_project.getModuleList()) {
        if (module->getLocalAdr() == QBaseModule::NoLocalAdr)
            module->setLocalAdr(m_project.getModuleNextFreeLocal());
        TModule* record = m_tables.newRecordFromObject(module, codec);
        const int index = m_tables.AddInTable(MyObxFileTables56::TableModules, record, 0);
        if (index < 0) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewritermodules Module").noquote()
                << "Module" << module->getModuleNameWithAdr(true, false) << "not written";
            continue;
        }
        if (record)
            createModuleParamRecord(*module, reinterpret_cast<char*>(record), codec);
        createIoRecords(*module, index, codec);
    }
    return true;
}
