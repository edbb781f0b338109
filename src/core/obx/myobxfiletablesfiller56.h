#pragma once

#include "core/project/masterrecords.h"

class MyCodeIrClass;
class MyFunctionClass;
class MyHorlAstroObj;
class MySceneItemData;
class MyStationClass;
class MyStationGroupClass;
class QAmbGroupObj;
class QAmbScene;
class QAmpliModule;
class QCameraObj;
class QHorlObj;
class QMemoObj;
class QPeriodicObj;
class QTextCodec;
class QVarObj;

// Copies between one master-table record and one model object (fillObject,
// fillTable). Every fillTable zero-fills the record before writing it; each
// fillObject sets the object through its setters, in the order their checks
// need; the link-chain heads are left to the link writer. Texts use the
// tables' main codec. Stateless.
class MyObxFileTablesFiller56
{
public:
    MyObxFileTablesFiller56() = delete;

    // The configuration through the (virtual) setters, then the live status
    // from it. The sunrise/sunset form adds the offset and anticipate flag,
    // which a system clock refuses.
    static bool fillObject(QHorlObj& clock, const MyObxFileTables56::THorlogeV4& record, const QTextCodec* codec);
    static bool fillObject(MyHorlAstroObj& clock, const MyObxFileTables56::THorlogeV4& record,
                           const QTextCodec* codec);
    static bool fillObject(QPeriodicObj& periodic, const MyObxFileTables56::SPeriodV2& record,
                           const QTextCodec* codec);

    static bool fillTable(MyObxFileTables56::THorlogeV4& record, const QHorlObj& clock, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::THorlogeV4& record, const MyHorlAstroObj& clock,
                          const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SPeriodV2& record, const QPeriodicObj& periodic,
                          const QTextCodec* codec);

    // Memos (table 9) and their member records (table 10). The member chain
    // and the room are the reader's and the writer's business.
    static bool fillObject(QMemoObj& memo, const MyObxFileTables56::SMemoV5& record, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SMemoV5& record, const QMemoObj& memo, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SMemoListV2& record, MyObxFileTables56::ZvTable56 table,
                          unsigned short offset);

    // User variables (table 20). The room, the follower fields and the link
    // chain are filled by their own steps.
    static bool fillObject(QVarObj& variable, const MyObxFileTables56::SVarV4& record, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SVarV4& record, const QVarObj& variable, const QTextCodec* codec);

    // Atmosphere groups (25), their outputs (19), scenes (11) and actions (26).
    // Chains, rooms and the references of actions are the reader's and the
    // writer's business.
    static bool fillObject(QAmbGroupObj& group, const MyObxFileTables56::SAmbianceGroupV2& record,
                           const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SAmbianceGroupV2& record, const QAmbGroupObj& group,
                          const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SAmbianceListV2& record, MyObxFileTables56::ZvTable56 table,
                          unsigned short offset);
    static bool fillObject(QAmbScene& scene, const MyObxFileTables56::SAmbianceV3& record, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SAmbianceV3& record, const QAmbScene& scene, unsigned short groupOffset,
                          unsigned short firstAct, const QTextCodec* codec);
    static bool fillObject(MySceneItemData& item, const MyObxFileTables56::SAmbianceActV2& record);
    static bool fillTable(MyObxFileTables56::SAmbianceActV2& record, const MySceneItemData& item);

    // Stations (33), station groups (35) and their members (34); false for a
    // record whose used byte is 0.
    static bool fillObject(MyStationClass& station, const MyObxFileTables56::SStationV2& record,
                           const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SStationV2& record, const MyStationClass& station,
                          const QTextCodec* codec);
    static bool fillObject(MyStationGroupClass& group, const MyObxFileTables56::SStationGroupV2& record,
                           const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SStationGroupV2& record, const MyStationGroupClass& group,
                          unsigned short firstMember, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SStationListV2& record, const MyStationClass& station);
    // The amplifier's options: source enables and names only.
    static bool fillTable(MyObxFileTables56::SOptSoundV4& record, const QAmpliModule& module,
                          const QTextCodec* codec);
    static bool fillObject(QAmpliModule& module, const MyObxFileTables56::SOptSoundV4& record,
                           const QTextCodec* codec);

    // IR codes (36) with their data (241), functions (44), cameras (54) and
    // text I/O records (23).
    static bool fillObject(MyCodeIrClass& code, const MyObxFileTables56::SIRCodeV2& record,
                           const MyObxFileTables56::SIRDataV1& data, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SIRCodeV2& record, const MyCodeIrClass& code,
                          unsigned short dataOffset, unsigned short emitterOffset, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SIRDataV1& record, const MyCodeIrClass& code);
    static bool fillObject(MyFunctionClass& function, const MyObxFileTables56::SParamFctTransV2& record,
                           const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SParamFctTransV2& record, const MyFunctionClass& function,
                          const QTextCodec* codec);
    static bool fillObject(QCameraObj& camera, const MyObxFileTables56::SCameraV2& record, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SCameraV2& record, const QCameraObj& camera, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SStrIOV1& record, unsigned short ioOffset, unsigned short textOffset);
};
