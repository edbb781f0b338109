#pragma once

#include <QByteArray>
#include <QDate>
#include <QFileInfoList>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QVersionNumber>

#include "core/modbus/mymodbusregitem.h"
#include "core/scripting/mymodbusluaenums.h"

class MyFrameDec;
class MyMultiMasterData;
class MyObxManager;
class MyReplacedCardInfo;
class MyScannedCardInfo;
class MyTreatComPc;
class MyUserQuestion;
class QBaseModule;

// Stateless helpers shared by the firmware tools, the dialogs and the status widgets.
namespace Utils {

// ---- Versions and firmware files -------------------------------------------

// Negative when a is older than b, 0 when equal, positive when a is newer.
// Missing trailing segments count as zero (1.2 equals 1.2.0). Only the sign matters.
int compareVersion(const QVersionNumber& a, const QVersionNumber& b);

// The file "<prefix>*<suffix>" with the greatest name (case-insensitive), skipping
// md5 companions; version receives the number after the first '-'. Empty when none.
QString getHighestFileVersionInPath(const QString& path, const QString& prefix, const QString& suffix,
                                    QVersionNumber& version);

// An old master's "*v<NN_NN_NN>*.mhx" firmware: a non-empty version restricts the search
// to that version and is replaced by the one read from the chosen name.
QString getHighestMhxVersionInPath(const QString& path, QVersionNumber& version);

QString getFirmwareChangelogInPath(const QString& path, const QString& name);

// The licence manifest in the "<name in lower case>-licenses" sub-folder.
QString getLicensesInPath(const QString& path, const QString& name);

// The files of a folder, or those matching a file path whose name may hold wildcards.
QFileInfoList searchFileInPath(const QString& path);

// ---- Human-readable sizes and durations ------------------------------------

// decimals -1 picks them from the scaled value.
QString getHumanSizeString(double value, const int& decimals, const QString& unit);
QString getHumanSizeString(float value, const int& decimals, const QString& unit);
QString getHumanSizeString(int value, const QString& unit);
QString getHumanSizeString(unsigned int value, const QString& unit);

QString getHumanBinarySizeString(quint64 value, const QString& unit);
QString getHumanBinarySizeString(unsigned int value, const QString& unit);

QString getHumanOperatingTimeFromMinute(quint32 minutes);
QString getHumanOperatingTimeFromSeconds(quint64 seconds);

QString getAbbreviatedDayOfWeek(const QDate& date);
QString getAbbreviatedDayOfWeek(const Qt::DayOfWeek& day);

// ---- Small conversions ------------------------------------------------------

QString getRawMacAddress(const QString& mac);
// "00-1A-2B-3C-4D-5E" from twelve hexadecimal digits; null for anything else.
QString getFormattedMacAddress(const QString& mac);

// The default mask of an IPv4 address's class; the null address from class D up
// and for anything that is not IPv4.
QHostAddress getSubnetMask(const QHostAddress& address);

// "local NAME = value" lines in ascending value order. Names that are not Lua
// identifiers are skipped, so project data never becomes script code.
// A Lua 5.3 name: a letter or underscore, then letters, digits or underscores; no reserved word.
bool isLuaIdentifier(const QString& name);

QString getLuaConstantScriptString(const QMap<int, QString>& constants);

MyModbusRegItem::RegisterAccess
convertMyModbusLuaEnumsRegAccessToMyModbusItemEnum(const MyModbusLuaEnums::RegisterAccess& access);
MyModbusLuaEnums::RegisterAccess
convertMyModbusItemEnumRegAccessToMyModbusLuaEnums(const MyModbusRegItem::RegisterAccess& access);
MyModbusRegItem::DataFormat
convertMyModbusLuaEnumsDataFormatToMyModbusItemEnum(const MyModbusLuaEnums::DataFormat& format);
MyModbusLuaEnums::DataFormat
convertMyModbusItemEnumDataFormatToMyModbusLuaEnums(const MyModbusRegItem::DataFormat& format);

// ---- Interface language -----------------------------------------------------

// Makes locale the default and replaces the program's and the framework's
// translations with those of its language from GlobalAV::translationsPath; a
// missing file leaves the source (English) texts.
void loadLanguage(const QLocale& locale);

// ---- Project checks and cloud identity --------------------------------------

// True when the project holds an XUPOK02 and allows the cloud; otherwise each
// missing condition appends its text to errors, after a line feed when errors
// already holds something.
bool isVoiceAssistantReady(const MyObxManager& project, QString& errors);

// The connected master's serial differs from the project's master: on the
// user's word (asked unless the cloud question was never answered) the
// project gets a new unique id; its original id stays.
void askNewObxUid(MyObxManager& project, const quint32& oldAddress, const quint32& newAddress,
                  MyUserQuestion& question);

// Runs the project checks before a save; true when the save must not happen.
bool checkObxForErrors(MyObxManager& project, MyUserQuestion& question);

// ---- Module records and the module report -----------------------------------

// A module's COHELLO answer (local address, firmware version, loader mode) with
// the sender's absolute address. Any other frame, or one too short, gives a
// record marked away; *ok (ok may be null) is true only for a decoded answer.
MyScannedCardInfo decodeCoHello(const MyFrameDec& frame, bool* ok = nullptr);

// Records of a module of the project as if a bus scan had found it.
MyScannedCardInfo scannedInfoFromModule(const QBaseModule& module);
MyReplacedCardInfo replacedInfoFromModule(const QBaseModule& module);
// The masters-list row of a master from the task manager of its connection.
MyMultiMasterData multiMasterDataFromModule(const MyTreatComPc& manager, const QBaseModule& master);

// Every module below module, by absolute address. Children are walked in
// ascending address order and a repeated address takes the module met last;
// a module met again (a damaged tree that loops) is not walked twice.
QHash<quint32, QBaseModule*> getChildModulesRecursive(const QBaseModule& module);

// The three files of the module report.
inline constexpr char ModuleReportCsvName[] = "module_report.csv";
inline constexpr char ModuleReportForLogCsvName[] = "module_report_for_log.csv";
inline constexpr char ModuleReportTxtName[] = "module_report.txt";

// Writes the module report of modules into folder. The three files replace the
// previous ones only when all three could be written; otherwise false and the
// previous report stays as it was. Names are made safe for a spreadsheet:
// quotes doubled, a leading = + - @ behind an apostrophe, line breaks as spaces.
bool generateModuleListCsv(const QList<QBaseModule*>& modules, const QString& folder);

// The path in folder of a report named after a project: the name reduced to
// [A-Za-z0-9._-] (accents dropped, anything else as '_', at most
// MaxReportNameLength characters, "project" when nothing usable is left),
// followed by suffix reduced the same way. Empty, with a warning, when folder
// does not exist or the file would not lie directly in it.
QString getReportPathInFolder(const QString& folder, const QString& projectName, const QString& suffix);
constexpr int MaxReportNameLength = 100;

} // namespace Utils

// ---- Folder trees -----------------------------------------------------------

// Copies the source tree into destination; files already there are kept.
void pathCopy(const QString& destination, const QString& source);

// Writes the folder tree to the debug log.
void showPathList(const QString& path);
void showPathList(const QString& path, int depth);

// ---- Byte readers -----------------------------------------------------------
// Each returns the index after the value read, or 0 (value untouched) when the
// value does not fit in the array from index on.

int getValueFromArrayLsbFirst(QByteArray array, quint32& value, int index);
int getValueFromArrayLsbFirst(QByteArray array, quint16& value, int index);
int getValueFromArrayLsbFirst(QByteArray array, quint8& value, int index);
int getValueFromArrayMsbFirst(QByteArray array, quint32& value, int index);
int getValueFromArrayMsbFirst(QByteArray array, quint16& value, int index);
int getValueFromArrayMsbFirst(QByteArray array, quint8& value, int index);
