#pragma once

#include "core/project/masterrecords.h"

#include <QHash>

class MyBaseVokenModule;
class MyCondition;
class QRegulationLink;
class MyHorlAstroObj;
class QZoneObj;
class qZV2_TableManager;
class MyParamGlobal;
class MyTempIoSlave;
class MyTempPlageItem;
class MyTempProfileItem;
class QTempIo;
class MyBaseBxModule;
class MyBaseJervNgModule;
class MyBaseKemal0xModule;
class MyBaseMiro0xModule;
class MyBasePoluxModule;
class MyBvokIo;
class MyHorlAstroObj;
class MyParamDaliSlave;
class MyParamXupok;
class MyPaso06Module;
class MyRgbwIo;
class MyUpok02Module;
class MyWindIo;
class MyXkroma01Module;
class QDmxIo;
class QFanModule;
class QIn10VModule;
class QInputIo;
class QIrIo;
class QLino_01Module;
class QMonElecModule;
class QMovIo;
class QMovModule;
class QNepoIo;
class QNepobtModule;
class QOut10VIo;
class QOutputC8Io;
class QParamBacklight;
class QParamBx;
class QParamDimmer;
class QPoluIo;
class QPulseCombinationIo;
class QPulseIo;
class QSoundIo;
class QTriElecModule;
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
class QXolm02Module;
class QString;
class QTextCodec;
class QVarObj;
class QBaseLink;
class QVokenOutIo;

namespace MyObxFileTables56 {
// The LCD push-button module and output layouts of the 52-byte records of
// table 41.
using SParamVOKEN01V4 = SData48V4;
using SParamVOKENOUTV4 = SData48V4;
} // namespace MyObxFileTables56

namespace MyObxFileTables56 {
// The regulation limits of a regulation link: a 20-byte record of table 13.
using SRomRegulV4 = SData16V4;
} // namespace MyObxFileTables56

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

    // System objects: temperature zones (tables 39 and 40), the records of
    // the system-variable table and the room ids a clock record carries.
    // Sensors a zone keeps in the file: the reader and the writer stop here.
    static constexpr int MaxZoneSensors = 64;
    static bool fillObject(QZoneObj& zone, const MyObxFileTables56::SZone3& record, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SZone3& record, const QZoneObj& zone, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SZoneListV2& record, unsigned short offset);
    // A record of table 22: a system variable's fields, or only a name.
    static bool fillVarSysTable(MyObxFileTables56::SVarV4& record, const QVarObj& variable, const QTextCodec* codec);
    static bool fillVarSysTable(MyObxFileTables56::SVarV4& record, const QString& name, const QTextCodec* codec);
    // The room id the house reader gives the floor or room of each MyHouse
    // index, replaying its two passes on a fresh house layout (floors in
    // table order from id 1, then the rooms of known floors). A clock record
    // stores such an id, so the clock finds its room after a reload.
    static QHash<int, int> houseRoomIdsByIndex(const qZV2_TableManager& tables);
    // First-generation touch screens (table 51). The layout tables and
    // indexes are left 0 by fillTable; fillObject takes the default-layout
    // flag from the house index. Both always true.
    static bool fillObject(QXolm02Module& module, const MyObxFileTables56::STOLM_ParamV3& record);
    static bool fillTable(MyObxFileTables56::STOLM_ParamV3& record, const QXolm02Module& module);
    // Temperature profiles (table 15) and their slots (table 16). A profile
    // name is read with codec, as UTF-8 without one. A slot whose set point
    // lies outside -127 to 127 degrees is not filled (false); a slot record
    // not in use or with an impossible begin time gives false.
    static bool fillObject(MyTempProfileItem& profile, const MyObxFileTables56::SPlageV2& record,
                           const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SPlageV2& record, const MyTempProfileItem& profile,
                          const QTextCodec* codec);
    static bool fillObject(MyTempPlageItem& plage, const MyObxFileTables56::SPlageListV2& record);
    static bool fillTable(MyObxFileTables56::SPlageListV2& record, const MyTempPlageItem& plage);

    // A temperature sensor's record (table 28, format 4) without its week
    // profiles and slave list, which the extra-data step handles. Reading
    // refuses (false, sensor unchanged) a record the codec cannot read.
    static bool fillObject(QTempIo& sensor, const MyObxFileTables56::SParamSondeV4& record);
    static bool fillTable(MyObxFileTables56::SParamSondeV4& record, const QTempIo& sensor);

    // One slave sensor (table 38); the chain link is the caller's.
    static bool fillObject(MyTempIoSlave& slave, const MyObxFileTables56::SDependV3& record, QTempIo* sensor);
    static bool fillTable(MyObxFileTables56::SDependV3& record, const MyTempIoSlave& slave,
                          const MyObxFileTables56::ZvTable56& table, const quint16& index);

    // The legacy installation-wide record (table 14). Texts are UTF-8; the
    // time zone is the computer's. Always true.
    static bool fillObject(MyParamGlobal& param, const MyObxFileTables56::SParamGlobalV10& record);
    // Module and I/O parameter records and inline parameter bytes. The
    // records go through MyParamDataRecord's codecs; what the codecs leave to
    // the owner (fallbacks, warnings, read order) is applied here. A refused
    // record changes nothing. Inline forms point at the first inline byte.
    static bool fillObject(QParamBacklight& param, const MyObxFileTables56::SData16V4& record);
    static bool fillObject(QParamBx& param, const MyObxFileTables56::SData16V4& record);
    static bool fillObject(MyBaseBxModule& module, const MyObxFileTables56::SData16V4& record);
    static bool fillObject(MyBaseMiro0xModule& module, const MyObxFileTables56::SData16V4& record);
    static bool fillObject(MyBaseKemal0xModule& module, const MyObxFileTables56::SData16V4& record);
    static bool fillObject(MyBasePoluxModule& module, const MyObxFileTables56::SData16V4& record);
    static bool fillTable(MyObxFileTables56::SData16V4& record, const QParamBacklight& param);
    static bool fillTable(MyObxFileTables56::SData16V4& record, const QParamBx& param);
    static bool fillTable(MyObxFileTables56::SData16V4& record, const MyBaseBxModule& module);
    static bool fillTable(MyObxFileTables56::SData16V4& record, const MyBaseMiro0xModule& module);
    static bool fillTable(MyObxFileTables56::SData16V4& record, const MyBaseKemal0xModule& module);
    static bool fillTable(MyObxFileTables56::SData16V4& record, const MyBasePoluxModule& module);

    static bool fillObject(QFanModule& module, const MyObxFileTables56::SData16V4& record);
    static bool fillTable(MyObxFileTables56::SData16V4& record, const QFanModule& module);
    static bool fillObject(QLino_01Module& module, const MyObxFileTables56::SData16V4& record);
    static bool fillTable(MyObxFileTables56::SData16V4& record, const QLino_01Module& module);
    static bool fillObject(QNepobtModule& module, const MyObxFileTables56::SData16V4& record);
    static bool fillTable(MyObxFileTables56::SData16V4& record, const QNepobtModule& module);
    // Read only: the masters' network settings and the smart detector's.
    static bool fillObject(MyParamXupok& param, const MyObxFileTables56::SData127V4& record);
    static bool fillObject(MyBaseJervNgModule& module, const MyObxFileTables56::SData127V4& record);
    static bool fillObject(MyUpok02Module& module, const MyObxFileTables56::SData127V4& record);
    static bool fillObject(MyPaso06Module& module, const MyObxFileTables56::SData16V4& record);
    // The 0-10 V input record; texts in the string-data codec. Its input
    // mode, and where it names the temperature sensor's record.
    static constexpr quint8 AnalogModeInput = 1;
    static constexpr quint8 AnalogModeTemperature = 6;
    static constexpr int AnalogSensorTableAt = 6;
    static constexpr int AnalogSensorOffsetAt = 8;
    static bool fillObject(QIn10VModule& module, const MyObxFileTables56::SData32V4& record, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SData32V4& record, const QIn10VModule& module, const QTextCodec* codec);

    static bool fillObject(QPoluIo& io, const MyObxFileTables56::SData8V4& record);
    static bool fillTable(MyObxFileTables56::SData8V4& record, const QPoluIo& io);
    static bool fillObject(MyRgbwIo& io, const MyObxFileTables56::SData8V4& record);
    static bool fillTable(MyObxFileTables56::SData8V4& record, const MyRgbwIo& io);
    static bool fillObject(MyWindIo& io, const MyObxFileTables56::SData16V4& record);
    static bool fillTable(MyObxFileTables56::SData16V4& record, const MyWindIo& io);
    static bool fillObject(MyBvokIo& io, const MyObxFileTables56::SData32V4& record);
    static bool fillTable(MyObxFileTables56::SData32V4& record, const MyBvokIo& io);
    static bool fillObject(QIrIo& io, const MyObxFileTables56::SData32V4& record);
    static bool fillTable(MyObxFileTables56::SData32V4& record, const QIrIo& io);
    static bool fillObject(QParamDimmer& param, const MyObxFileTables56::SParamDimmerV2& record);
    static bool fillTable(MyObxFileTables56::SParamDimmerV2& record, const QParamDimmer& param);
    static bool fillObject(MyParamDaliSlave& param, const MyObxFileTables56::SParamDaliIOV2& record);
    static bool fillTable(MyObxFileTables56::SParamDaliIOV2& record, const MyParamDaliSlave& param);
    static bool fillObject(QPulseIo& io, const MyObxFileTables56::SData48V4& record, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SData48V4& record, const QPulseIo& io, const QTextCodec* codec);
    // Rebuilds the combination from the module's pulse I/Os, read before it.
    static bool fillObject(QPulseCombinationIo& io, const MyObxFileTables56::SData48V4& record,
                           const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SData48V4& record, const QPulseCombinationIo& io,
                          const QTextCodec* codec);
    static bool fillObject(QDmxIo& io, const MyObxFileTables56::SParamDMXIOV1& record, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SParamDMXIOV1& record, const QDmxIo& io, const QTextCodec* codec);

    static bool fillObject(QInputIo& io, const unsigned char* data);
    static bool fillTable(unsigned char* data, const QInputIo& io);
    static bool fillObject(QOut10VIo& io, const unsigned char* data);
    static bool fillTable(unsigned char* data, const QOut10VIo& io);
    static bool fillObject(QMovIo& io, const unsigned char* data);
    static bool fillTable(unsigned char* data, const QMovIo& io);
    static bool fillObject(QOutputC8Io& io, const unsigned char* data);
    static bool fillTable(unsigned char* data, const QOutputC8Io& io);
    static bool fillObject(QSoundIo& io, const unsigned char* data);
    static bool fillTable(unsigned char* data, const QSoundIo& io);
    // Travel times in units of 2 s; one above 510 s is written 255 and the
    // answer is false so the writer can report it (the bytes are written).
    static bool fillObject(QNepoIo& io, const unsigned char* data);
    static bool fillTable(unsigned char* data, const QNepoIo& io);
    static bool fillObject(QMovModule& module, const unsigned char* data);
    static bool fillTable(unsigned char* data, const QMovModule& module);
    static bool fillObject(QMonElecModule& module, const unsigned char* data);
    static bool fillTable(unsigned char* data, const QMonElecModule& module);
    static bool fillObject(QTriElecModule& module, const unsigned char* data);
    static bool fillTable(unsigned char* data, const QTriElecModule& module);
    static bool fillObject(MyXkroma01Module& module, const unsigned char* data);
    static bool fillTable(unsigned char* data, const MyXkroma01Module& module);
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

    // Links (table 3): the fields common to every link, and the two data
    // bytes of a link without output parameter (data 1 first). Always true.
    static bool fillObject(QBaseLink& link, const MyObxFileTables56::TLinkV4& record);
    static bool fillTable(MyObxFileTables56::TLinkV4& record, const QBaseLink& link);
    static bool fillObject(QBaseLink& link, const unsigned char* data);
    static bool fillTable(unsigned char* data, const QBaseLink& link);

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
    // LCD push-buttons: the module and output records of table 41, the
    // picture names of table 43 and the picture chain entries of table 42.
    // The picture fields of the two records are the picture writer's; the
    // shown object of an output is the extra-data pass's. All always true.
    static bool fillTable(MyObxFileTables56::SParamVOKEN01V4& record, const MyBaseVokenModule& module);
    static bool fillObject(MyBaseVokenModule& module, const MyObxFileTables56::SParamVOKEN01V4& record);
    static bool fillTable(MyObxFileTables56::SParamVOKENOUTV4& record, const QVokenOutIo& output);
    static bool fillObject(QVokenOutIo& output, const MyObxFileTables56::SParamVOKENOUTV4& record);
    static bool fillTable(MyObxFileTables56::SPicturesV1& record, const QString& name, const QTextCodec* codec);
    static bool fillObject(QString& name, const MyObxFileTables56::SPicturesV1& record, const QTextCodec* codec);
    static bool fillTable(MyObxFileTables56::SPictListV1& record, const int& fatPosition, const int& pictureIndex);
    static bool fillObject(int& fatPosition, int& pictureIndex, const MyObxFileTables56::SPictListV1& record);

    // Conditions (table 4): the action and the ten value bytes. Regulation
    // links (table 12) and their limits (table 13, format 5): a limit record
    // of another format is not read; fillTable of the limits is false, the
    // record untouched, when a temperature lies outside -127 to 127 degrees.
    static bool fillObject(MyCondition& condition, const MyObxFileTables56::TConditionV2& record);
    static bool fillTable(MyObxFileTables56::TConditionV2& record, const MyCondition& condition,
                          MyObxFileTables56::ZvTable56 table, unsigned short offset);
    static bool fillObject(QRegulationLink& link, const MyObxFileTables56::TLinkTemperatureV3& record);
    static bool fillObject(QRegulationLink& link, const MyObxFileTables56::SRomRegulV4& record);
    static bool fillTable(MyObxFileTables56::TLinkTemperatureV3& record, const QRegulationLink& link,
                          const unsigned char& inputTable, const unsigned short& inputOffset,
                          const unsigned char& outputTable, const unsigned short& outputOffset);
    static bool fillTable(MyObxFileTables56::SRomRegulV4& record, const QRegulationLink& link);
};
