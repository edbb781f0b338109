#include "core/obx/myobxfiletablesfiller56.h"

#include "core/modules/ip/qxolm02module.h"
#include "core/params/qparamxolm.h"
#include "core/project/mytolmrecord.h"

#include <QtEndian>

#include <cstring>

bool MyObxFileTablesFiller56::fillObject(QXolm02Module& module, const MyObxFileTables56::STOLM_ParamV3& record)
{
    QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));
    // An access code that is not a number reads as 0; the rest of the record still counts.
    MyObxFileTables56::STOLM_ParamV3 codeless = record;
    std::memset(codeless.accessCode, 0, sizeof(codeless.accessCode));
    std::memcpy(codeless.accessCode, "0000", 4);
    QParamXolm param = module.getParamConst();
    MyTolmRecord::LayoutOffsets offsets;
    if (!MyTolmRecord::decodeTolmParam(bytes, param, offsets)) {
        bytes = QByteArray(reinterpret_cast<const char*>(&codeless), int(sizeof(codeless)));
        MyTolmRecord::decodeTolmParam(bytes, param, offsets);
    }
    if (param.getUseDhcp())
        param.setHostAdress(QHostAddress());
    module.getParamRef() = param;
    module.setDefaultScreenLayout(MyTolmRecord::usesDefaultLayout(offsets));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::STOLM_ParamV3& record, const QXolm02Module& module)
{
    const QByteArray bytes = MyTolmRecord::encodeTolmParam(module.getParamConst(), MyTolmRecord::LayoutOffsets());
    std::memcpy(&record, bytes.constData(), qMin(sizeof(record), size_t(bytes.size())));
    // The layout places are written later, by the extra-data step.
    record.screenTable = 0;
    record.tempPageTable = 0;
    record.clockPageTable = 0;
    return true;
}
