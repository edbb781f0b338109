#include "core/obx/myobxfilereader.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mydatetime.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myhorlastroobj.h"
#include "core/obx/myobxfiletable.h"
#include "core/obx/myobxfiletools.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxfilemigration.h"
#include "core/project/myobxmanager.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QIODevice>
#include <QTextCodec>
#include <QtDebug>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

const char* const MyObxFileReader::SupportEmail = "support@zorvanis.com";

namespace {

struct ObxReaderSectionName
{
    const char* name;
    int section;
};

// Every line that names a section, with the section it opens.
constexpr ObxReaderSectionName obxReaderSectionNames[] = {
    {"Modules", 1},          {"Inputs", 2},           {"Link", 3},
    {"Condition", 4},        {"Horloge", 5},          {"Parametre 8", 6},
    {"MyHouse", 8},          {"Memo", 9},             {"Memo List", 10},
    {"Ambiance", 11},        {"LinkTemperature", 12}, {"Parametre 16", 13},
    {"Parametre Global", 14}, {"Plage", 15},          {"ListePlage", 16},
    {"AmbianceList", 19},    {"Variable", 20},        {"Parametre 32", 21},
    {"Variable systeme", 22}, {"TextesIO", 23},       {"Textes", 24},
    {"AmbianceGroup", 25},   {"AmbianceAct", 26},     {"Parametre 127", 28},
    {"Periodic", 32},        {"Station", 33},         {"StationList", 34},
    {"StationGroup", 35},    {"Code IR", 36},         {"Depend", 38},
    {"Zone", 39},            {"Zone List", 40},       {"Parametre 48", 41},
    {"Pict List", 42},       {"Pictures", 43},        {"Functions", 44},
    {"Param DmxIO", 45},     {"Param Link Dmx", 46},  {"XOLM02 Screen", 48},
    {"XOLM02 ScreenDetail", 49}, {"Parametre 256", 50}, {"Param TOLM", 51},
    {"ParamDimmer", 53},     {"Camera List", 54},     {"Param Dyn", 55},
    {"QtData", 128},         {"Ir Data", 241},        {"SoftVersion", 246},
    {"Version Fichier", MyObxFileReader::SectionSkipped}, {"Contact", MyObxFileReader::SectionSkipped},
    {"GSM IO", MyObxFileReader::SectionSkipped}, {"Screen", MyObxFileReader::SectionSkipped},
    {"ScreenDetail", MyObxFileReader::SectionSkipped}, {"Just List", MyObxFileReader::SectionSkipped},
};

// Longest section name: a longer line names no section and is not hashed.
constexpr int obxReaderLongestSectionName()
{
    int longest = 0;
    for (const ObxReaderSectionName& entry : obxReaderSectionNames) {
        int length = 0;
        while (entry.name[length] != '\0')
            ++length;
        longest = length > longest ? length : longest;
    }
    return longest;
}
constexpr int ObxReaderLongestSectionName = obxReaderLongestSectionName();

const QHash<QByteArray, int>& obxReaderSectionHash()
{
    static const QHash<QByteArray, int> sections = [] {
        QHash<QByteArray, int> hash;
        for (const ObxReaderSectionName& entry : obxReaderSectionNames)
            hash.insert(QByteArray(entry.name), entry.section);
        return hash;
    }();
    return sections;
}

// The name a section is written with, for the report; empty for none.
QString obxReaderSectionName(int section)
{
    for (const ObxReaderSectionName& entry : obxReaderSectionNames) {
        if (entry.section == section)
            return QString::fromLatin1(entry.name);
    }
    return QString();
}

using ObxReaderRecordReader = bool (qZV2_TableManager::*)(QByteArray&, unsigned char);

// Sections read in their own version by the store's table readers, by
// section number (null for the others): looked up for every record line.
struct ObxReaderRecordReaders
{
    ObxReaderRecordReader bySection[256] = {};

    ObxReaderRecordReaders()
    {
        static const struct
        {
            int section;
            ObxReaderRecordReader reader;
        } readers[] = {
            {1, &qZV2_TableManager::readModule},          {5, &qZV2_TableManager::readHorloge},
            {8, &qZV2_TableManager::readHouseList},       {9, &qZV2_TableManager::readMemo},
            {10, &qZV2_TableManager::readMemoList},       {11, &qZV2_TableManager::readAmbiance},
            {15, &qZV2_TableManager::readPlage},          {16, &qZV2_TableManager::readPlageList},
            {19, &qZV2_TableManager::readAmbianceList},   {20, &qZV2_TableManager::readVariable},
            {22, &qZV2_TableManager::readVarSys},         {23, &qZV2_TableManager::readStrIo},
            {24, &qZV2_TableManager::readStr},            {25, &qZV2_TableManager::readAmbianceGroup},
            {26, &qZV2_TableManager::readAmbianceAct},    {32, &qZV2_TableManager::readPeriodic},
            {33, &qZV2_TableManager::readStation},        {34, &qZV2_TableManager::readStationList},
            {35, &qZV2_TableManager::readStationGroup},   {36, &qZV2_TableManager::readIrCode},
            {38, &qZV2_TableManager::readDepend},         {39, &qZV2_TableManager::readZone},
            {40, &qZV2_TableManager::readZoneList},       {42, &qZV2_TableManager::readPictureList},
            {43, &qZV2_TableManager::readPicture},        {44, &qZV2_TableManager::readFunction},
            {51, &qZV2_TableManager::readParamTOLM},      {54, &qZV2_TableManager::readCameraList},
            {241, &qZV2_TableManager::readIrCodeData},
        };
        for (const auto& entry : readers)
            bySection[entry.section] = entry.reader;
    }
};

// Sections read in the table's current layout whatever their version.
bool isObxReaderCurrentLayoutSection(int section)
{
    switch (section) {
    case 2: case 3: case 4: case 6: case 12: case 13: case 21: case 28:
    case 41: case 45: case 46: case 48: case 49: case 50: case 53: case 55:
        return true;
    default:
        return false;
    }
}

QString obxReaderVersionText(const QVersionNumber& version)
{
    return QStringLiteral("%1.%2.%3").arg(version.segmentAt(0)).arg(version.segmentAt(1)).arg(version.segmentAt(2));
}

// The lines of a whole project file read at once, taken as a device in
// text mode gives them: each without its LF and the CR before it (and one
// more CR left by the text mode's CR LF). A line of maxLength bytes or more
// is skipped whole and comes back empty with tooLong set. A line refers to
// the content's bytes (no NUL after it) and is valid while the content is.
class ObxReaderLines
{
public:
    // recorded, when given, gets the offset of each line's end (its line
    // feed, or the content's size for a last line without one); known, when
    // given, holds such offsets of the content's first lines.
    explicit ObxReaderLines(const QByteArray& content, std::vector<quint32>* recorded = nullptr,
                            const std::vector<quint32>* known = nullptr)
        : m_begin(content.constData())
        , m_at(content.constData())
        , m_end(content.constData() + content.size())
        , m_recorded(recorded)
        , m_known(known ? known->data() : nullptr)
        , m_knownCount(known ? known->size() : 0)
        , m_maxSteps(qint64(content.size()) + 1)
    {
    }

    // Also once more lines were stepped over than the content can hold (each
    // takes at least its line feed): a reader that stops advancing ends.
    bool atEnd() const { return m_at >= m_end || overrun(); }
    bool overrun() const { return m_steps > m_maxSteps; }
    qint64 steps() const { return m_steps; }

    // Whether the next line starts with c.
    bool nextStartsWith(char c) const { return m_at < m_end && *m_at == c; }

    // Passes over the next line.
    void skip()
    {
        ++m_steps;
        const char* newline = nextNewline();
        m_at = newline ? newline + 1 : m_end;
    }

    // The next line as its first byte and length (null and 0 when it is
    // empty or too long); they point into the content.
    inline void next(int maxLength, bool& tooLong, const char*& line, int& size)
    {
        ++m_steps;
        const char* start = m_at;
        const char* newline = nextNewline();
        const char* lineEnd = newline ? newline : m_end;
        m_at = newline ? newline + 1 : m_end;
        const qint64 length = lineEnd - start;
        // Read by pieces of at most maxLength - 1 bytes, line end included.
        tooLong = newline ? length + 1 > qint64(maxLength) - 1 : length > qint64(maxLength) - 1;
        if (tooLong) {
            line = nullptr;
            size = 0;
            return;
        }
        int kept = int(length);
        for (int cr = newline ? 2 : 1; cr > 0 && kept > 0 && start[kept - 1] == '\r'; --cr)
            --kept;
        line = kept > 0 ? start : nullptr;
        size = kept;
    }

private:
    const char* nextNewline()
    {
        if (m_knownNext < m_knownCount) {
            const char* end = m_begin + m_known[m_knownNext++];
            return end < m_end ? end : nullptr;
        }
        const auto* newline = static_cast<const char*>(std::memchr(m_at, '\n', size_t(m_end - m_at)));
        if (m_recorded)
            m_recorded->push_back(quint32((newline ? newline : m_end) - m_begin));
        return newline;
    }

    const char* m_begin;
    const char* m_at;
    const char* m_end;
    std::vector<quint32>* m_recorded;
    const quint32* m_known;
    size_t m_knownCount;
    size_t m_knownNext = 0;
    qint64 m_steps = 0;
    qint64 m_maxSteps;
};

// The type id of each name MyObxFileReader::qtDataTypeNames() holds, for
// the types registered when first asked.
const QHash<QByteArray, int>& obxReaderQtDataTypeIds()
{
    static const QHash<QByteArray, int> ids = [] {
        QHash<QByteArray, int> hash;
        for (const QByteArray& name : MyObxFileReader::qtDataTypeNames()) {
            const int id = QMetaType::type(name.constData());
            if (id != QMetaType::UnknownType)
                hash.insert(name, id);
        }
        return hash;
    }();
    return ids;
}

// Bytes before a parameter block's own: the user type id, the null flag and
// the type name with its length and NUL.
constexpr int ObxReaderParamNgHeader = 9 + 16;

// Whether raw is a value of the parameter-block type, not null, whose name
// ends at its NUL: the form the reader takes straight from the bytes.
bool isObxReaderParamNgValue(const char* raw, int size)
{
    static const char head[ObxReaderParamNgHeader] = {0, 0, 4, 0, 0, 0, 0, 0, 16, 'M', 'y', 'P', 'a',
                                                      'r', 'a', 'm', 'N', 'g', 'F', 'o', 'r', 'O', 'b', 'x', 0};
    if (size < ObxReaderParamNgHeader || std::memcmp(raw, head, sizeof(head)) != 0)
        return false;
    // Registered when the known types' ids were gathered, at the first such value.
    static const bool known = obxReaderQtDataTypeIds().contains(QByteArray(MyParamNgForObx::metatypeName()));
    return known;
}

bool isObxReaderParamNgValue(const QByteArray& raw)
{
    return isObxReaderParamNgValue(raw.constData(), raw.size());
}

// Chunks of decoded parameter-block lines: a few per project.
constexpr qint64 ObxReaderParamNgChunk = 256 * 1024;

// The bytes of each Qt-data line, decoded into room kept from line to line;
// the room of a long line is given back after it.
QByteArray& obxReaderQtDataBytes()
{
    thread_local QByteArray bytes;
    constexpr int RoomKept = 64 * 1024;
    if (bytes.capacity() > RoomKept)
        bytes = QByteArray();
    return bytes;
}

// The whole device from its start, its bytes as they stand.
QByteArray readObxReaderContent(QIODevice& device)
{
    const bool textMode = device.isTextModeEnabled();
    device.setTextModeEnabled(false);
    QByteArray content = device.readAll();
    device.setTextModeEnabled(textMode);
    return content;
}

} // namespace

MyObxFileReader::MyObxFileReader(MyObxManager& project)
    : m_project(project)
{
}

const QVector<MyObxFileReader::ReaderStep>& MyObxFileReader::readerSteps()
{
    // In this order: floors and rooms, modules, their new-generation
    // parameters, inputs and outputs, system objects and global data, links
    // (they name their objects by table offset), extra data and layouts.
    static const QVector<ReaderStep> steps = {
        {"createRoomObjects", false, [](MyObxFileReader& reader) { reader.createRoomObjects(); return true; }},
        {"CreateModuleObjects", true, [](MyObxFileReader& reader) { return reader.CreateModuleObjects(); }},
        {"loadParamNgModule", false, [](MyObxFileReader& reader) { return reader.loadParamNgModule(); }},
        {"CreateModIoObjects", true, [](MyObxFileReader& reader) { return reader.CreateModIoObjects(); }},
        {"loadParamNgIo", false, [](MyObxFileReader& reader) { return reader.loadParamNgIo(); }},
        {"CreateVarObjects", true, [](MyObxFileReader& reader) { return reader.CreateVarObjects(); }},
        {"CreateVarSysObjects", true, [](MyObxFileReader& reader) { return reader.CreateVarSysObjects(); }},
        {"CreateMemoObjects", true, [](MyObxFileReader& reader) { return reader.CreateMemoObjects(); }},
        {"CreateHorlObjects", true, [](MyObxFileReader& reader) { return reader.CreateHorlObjects(); }},
        {"CreateCameraObjects", true, [](MyObxFileReader& reader) { return reader.CreateCameraObjects(); }},
        {"CreatePeriodicsObjects", true, [](MyObxFileReader& reader) { return reader.CreatePeriodicsObjects(); }},
        {"CreateStationObjects", true, [](MyObxFileReader& reader) { return reader.CreateStationObjects(); }},
        {"CreateStationGroupObjects", true,
         [](MyObxFileReader& reader) { return reader.CreateStationGroupObjects(); }},
        {"CreateIrCodeObjects", true, [](MyObxFileReader& reader) { return reader.CreateIrCodeObjects(); }},
        {"createProfileObjects", true, [](MyObxFileReader& reader) { return reader.createProfileObjects(); }},
        {"createZoneObjects", true, [](MyObxFileReader& reader) { return reader.createZoneObjects(); }},
        {"createFunctionsObjects", true, [](MyObxFileReader& reader) { return reader.createFunctionsObjects(); }},
        {"createFollowersObject", true, [](MyObxFileReader& reader) { return reader.createFollowersObject(); }},
        {"createParamGlobalObject", true, [](MyObxFileReader& reader) { return reader.createParamGlobalObject(); }},
        {"CreateAmbianceObjects", true, [](MyObxFileReader& reader) { return reader.CreateAmbianceObjects(); }},
        {"createStringObject", true, [](MyObxFileReader& reader) { return reader.createStringObject(); }},
        {"createCardAccessObjects", true, [](MyObxFileReader& reader) { return reader.createCardAccessObjects(); }},
        {"createNotificationObjects", true,
         [](MyObxFileReader& reader) { return reader.createNotificationObjects(); }},
        {"CreateLinkObjects", true, [](MyObxFileReader& reader) { return reader.CreateLinkObjects(); }},
        {"addParamExtraData", true, [](MyObxFileReader& reader) { return reader.addParamExtraData(); }},
        {"createTolmLayout", false, [](MyObxFileReader& reader) { reader.createTolmLayout(); return true; }},
        {"convertSPicturesPath", true, [](MyObxFileReader& reader) { return reader.convertSPicturesPath(); }},
        {"initializeXhumoTempIo", false,
         [](MyObxFileReader& reader) {
             reader.initializeXhumoTempIo();
             return true;
         }},
        {"rebuildVokenPictureLists", false,
         [](MyObxFileReader& reader) {
             reader.rebuildVokenPictureLists();
             return true;
         }},
    };
    return steps;
}

bool MyObxFileReader::runStep(const char* name)
{
    for (const ReaderStep& step : readerSteps()) {
        if (qstrcmp(step.name, name) == 0)
            return step.build(*this);
    }
    return true;
}

void MyObxFileReader::clear()
{
    m_firstPassParamGlobal = FirstPassValue();
    m_tables.clearList();
    m_project.clear();
    m_project.getConversionInfoRef().clearInfo();
    m_carriedQtData.clear();
    m_converted = false;
    m_modified = false;
    m_roomMap.clear();
    m_objectMap.clear();
    m_appInfoLines.clear();
    m_chainRecords.clear();
    m_farChainRecords.clear();
    m_chainSerial = 1;
    m_paramGlobalMissingSaid = false;
    m_zoneIdDamageSaid = false;
    resetConditionLookups();
    m_linkLookups.reset();
}

void MyObxFileReader::setKeyring(MyKeyring* keyring, const CredentialsDone& restored)
{
    m_keyring = keyring;
    m_credentialsRestored = restored;
}

void MyObxFileReader::restoreKeptCredentials(MyObxManager& project, MyKeyring& keyring, const CredentialsDone& done)
{
    QList<MyBaseJervNgModule*> masters;
    for (MyBaseJervNgModule* master : project.getMasterModuleList()) {
        if (master)
            masters.append(master);
    }
    if (masters.isEmpty()) {
        if (done)
            done(MyKeyring::ResultNotFound);
        return;
    }
    // The answers may come from the event loop, one per master.
    struct Pending
    {
        int left = 0;
        bool found = false;
        MyKeyring::Result failure = MyKeyring::ResultOk;
    };
    const auto pending = std::make_shared<Pending>();
    pending->left = masters.size();
    for (MyBaseJervNgModule* master : masters) {
        master->restoreCredentials(keyring, [pending, done](MyKeyring::Result result) {
            if (result == MyKeyring::ResultOk)
                pending->found = true;
            else if (result != MyKeyring::ResultNotFound)
                pending->failure = result;
            if (--pending->left != 0 || !done)
                return;
            if (pending->failure != MyKeyring::ResultOk)
                done(pending->failure);
            else
                done(pending->found ? MyKeyring::ResultOk : MyKeyring::ResultNotFound);
        });
    }
}

quint32 MyObxFileReader::chainRecordOwner(int table, int offset) const
{
    if (offset < 0 || offset > 0xFFFF)
        return m_farChainRecords.value(table).contains(offset) ? 1 : 0;
    const auto owners = m_chainRecords.constFind(table);
    if (owners == m_chainRecords.cend() || size_t(offset) >= owners->size())
        return 0;
    return (*owners)[size_t(offset)];
}

bool MyObxFileReader::takeChainRecord(int table, int offset, quint32 chain)
{
    if (offset < 0 || offset > 0xFFFF) {
        QSet<int>& taken = m_farChainRecords[table];
        if (!taken.contains(offset)) {
            taken.insert(offset);
            return true;
        }
    } else {
        std::vector<quint32>& owners = m_chainRecords[table];
        if (size_t(offset) >= owners.size())
            owners.resize(std::max(size_t(offset) + 1, std::min(owners.size() * 2, size_t(0x10000))));
        quint32& owner = owners[size_t(offset)];
        if (owner == 0) {
            owner = chain;
            return true;
        }
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereader Record").noquote()
        << "Record" << offset << "of table" << table << "already belongs to another chain, chain cut";
    m_project.getConversionInfoRef().addError(
        myObxConversionInfo::ErrTables, myObxConversionInfo::LevelWarning,
        tr("The record %1 of table %2 is part of two chains: it has been read for the first one only, and the "
           "second chain ends before it.")
            .arg(offset)
            .arg(table),
        QByteArray(), 0, false);
    return false;
}

QVector<quint16> MyObxFileReader::takeChain(int table, const QVector<quint16>& chain)
{
    for (int index = 0; index < chain.size(); ++index) {
        if (!takeChainRecord(table, chain.at(index)))
            return chain.mid(0, index);
    }
    return chain;
}

QVersionNumber MyObxFileReader::getObxFileVersion() const
{
    return m_tables.getOsVersionInObx();
}

int MyObxFileReader::zv2_getTableVersion(ZvTable56 table) const
{
    return qMax(0, m_tables.getTableVersion(table));
}

int MyObxFileReader::ReadLineType(const QString& line, ZvTable56& table, unsigned char& version) const
{
    // Every character the type depends on is ASCII.
    return ReadLineType(line.toLatin1(), table, version);
}

inline int MyObxFileReader::readLineType(const char* line, int size, ZvTable56& table, unsigned char& version) const
{
    const char first = size > 0 ? line[0] : '\0';
    // No section name or version mark starts with a blank: a record line,
    // unless a version is expected.
    if (first == ' ')
        return version == VersionExpected ? LineIgnore : LineRecord;
    // Too long for a section name, no version expected: the first byte decides.
    if (size > ObxReaderLongestSectionName && version != VersionExpected && first != '*') {
        if (table == 246 || table == 128)
            return LineRecord;
        table = static_cast<ZvTable56>(SectionNone);
        version = VersionExpected;
        return LineIgnore;
    }
    return ReadLineType(QByteArray::fromRawData(line, size), table, version);
}

int MyObxFileReader::ReadLineType(const QByteArray& line, ZvTable56& table, unsigned char& version) const
{
    if (version == VersionExpected) {
        if (line.startsWith("*[")) {
            // Two hex digits, or a blank and one (as files are written), need
            // no parse.
            if (line.size() >= 4) {
                const int high = line.at(2) == ' ' ? 0 : MyObxFileTools::hexDigitValue(line.at(2));
                const int low = MyObxFileTools::hexDigitValue(line.at(3));
                if (high >= 0 && low >= 0) {
                    version = static_cast<unsigned char>(high * 16 + low);
                    return LineVersion;
                }
            }
            bool ok = false;
            const int value = line.mid(2, 2).trimmed().toInt(&ok, 16);
            version = static_cast<unsigned char>(ok ? value : 0);
            return LineVersion;
        }
        if (line.startsWith("**")) {
            version = 0;
            return LineVersion;
        }
    }
    if (line.size() <= ObxReaderLongestSectionName) {
        const QHash<QByteArray, int>& sections = obxReaderSectionHash();
        const auto named = sections.constFind(line);
        if (named != sections.cend()) {
            table = static_cast<ZvTable56>(named.value());
            version = VersionExpected;
            return LineTableName;
        }
    }
    const char first = line.isEmpty() ? '\0' : line.constData()[0];
    if (first == '*' || version == VersionExpected)
        return LineIgnore;
    if (first == ' ')
        return LineRecord;
    if (table == 246 || table == 128)
        return LineRecord;
    table = static_cast<ZvTable56>(SectionNone);
    version = VersionExpected;
    return LineIgnore;
}

void MyObxFileReader::createAppInformation()
{
    // The reader's own copy keeps empty lines (an empty application name),
    // which the store drops.
    m_appInfo.fillFromRaw(m_appInfoLines);
}

bool MyObxFileReader::CreateObjectsFromZv2Tables()
{
    // The project's clear also empties its report: keep what the opening
    // has reported so far.
    const myObxConversionInfo report = m_project.getConversionInfoConst();
    m_project.clear();
    m_project.getConversionInfoRef() = report;
    for (const QByteArray& value : qAsConst(m_carriedQtData))
        m_project.addCarriedQtData(value);
    resetConditionLookups();
    m_setPointSensors.clear();
    m_setPointSensorsFound = false;
    for (const ReaderStep& step : readerSteps()) {
        if (!step.build(*this) && step.stops) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereader Project building stopped at").noquote()
                << "Project building stopped at" << step.name;
            m_project.getConversionInfoRef().addError(
                myObxConversionInfo::ErrTables, myObxConversionInfo::LevelError,
                tr("The project could not be built (%1).").arg(QString::fromLatin1(step.name)), QByteArray(), 0, false);
            return false;
        }
    }
    return true;
}

bool MyObxFileReader::openObx(const QString& path, bool removeUnhandled)
{
    if (path.isEmpty())
        return false;
    // A missing file or a folder does not open.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    m_appInfo.setAppName(QFileInfo(path).baseName());
    const bool opened = openObx(file, file.fileName(), removeUnhandled);
    file.close();
    return opened;
}

bool MyObxFileReader::readFirstSection(QIODevice& device)
{
    MyObxFileTools::TableDump dump;
    dump.dataStart = 0;
    dump.dataEnd = 0;
    if (!MyObxFileTools::readTable(device, "Version Fichier", dump) || dump.lines.isEmpty()) {
        m_project.getConversionInfoRef().addError(myObxConversionInfo::ErrFileVersion, myObxConversionInfo::LevelError,
                                                  tr("This is not a project file: its first section is missing."),
                                                  QByteArray(), 0, false);
        return false;
    }
    MyObxFileTableFileVersion fileVersion(dump.version);
    fileVersion.decode(0, dump.lines.first());
    QVector<int> segments;
    for (int segment : fileVersion.getOsVersion())
        segments.append(segment);
    m_tables.setOsVersionInFile(QVersionNumber(segments));
    m_tables.setObxFileVersion(static_cast<unsigned int>(fileVersion.getFileVersion()));
    return true;
}

bool MyObxFileReader::checkVersions()
{
    myObxConversionInfo& report = m_project.getConversionInfoRef();
    const QVersionNumber program = m_project.getVersion();
    const QVersionNumber file = m_tables.getOsVersionInObx();
    if (file.majorVersion() > program.majorVersion() ||
        (file.majorVersion() == program.majorVersion() && file.minorVersion() > program.minorVersion())) {
        const QString text = tr("OBX file was created with a newer version of %1 (%2), version installed is %3.")
                                 .arg(QStringLiteral("Ambervault"), obxReaderVersionText(file),
                                      obxReaderVersionText(program)) +
                             QLatin1Char('\n') + tr("Unable to open this file.");
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereader line 621").noquote() << text;
        report.addError(myObxConversionInfo::ErrNewerSoftware, myObxConversionInfo::LevelError, text, QByteArray(), 0,
                        false);
        return false;
    }
    const unsigned int fileVersion = m_tables.getObxFileVersion();
    if (fileVersion < MinimalObxFileVersion) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereader This version %1 (%2) of OBX file").noquote()
            << QStringLiteral("This version %1 (%2) of OBX file is not handled. Minimal required "
                              "version : %3. Abort")
                   .arg(fileVersion)
                   .arg(obxReaderVersionText(file))
                   .arg(MinimalObxFileVersion);
        report.addError(myObxConversionInfo::ErrFileVersion, myObxConversionInfo::LevelError,
                        tr("Your OBX file is too old (%1 - %2). Please open it using the Zorvanis2 configuration "
                           "software 1.27.07 or later before opening it with this software.")
                            .arg(fileVersion)
                            .arg(obxReaderVersionText(file)),
                        QByteArray(), 0, false);
        return false;
    }
    if (fileVersion == MinimalObxFileVersion) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereader This is an old generation of OBX").noquote()
            << QStringLiteral("This is an old generation of OBX file (%1). Please contact support : ").arg(fileVersion)
                + QLatin1String(SupportEmail) + QLatin1Char('.');
        report.addError(myObxConversionInfo::ErrFileVersion, myObxConversionInfo::LevelWarning,
                        tr("This is a 1.27 OBX file (%1). Please contact support before upgrading an application from "
                           "Zorvanis2 1.27 to %2 to validate the compatibility.")
                            .arg(fileVersion)
                            .arg(QStringLiteral("Ambervault")),
                        QByteArray(), 0, false);
    }
    if (fileVersion != qZV2_TableManager::getLastObxFileVersion())
        m_converted = true;
    return true;
}

char* MyObxFileReader::openingParamNgRoom(int length)
{
    if (m_paramNgBytesRoom < length) {
        const qint64 size = qMax<qint64>(ObxReaderParamNgChunk, length);
        m_openingParamNgBytes.emplace_back(new char[size_t(size)]);
        m_paramNgBytesNext = m_openingParamNgBytes.back().get();
        m_paramNgBytesRoom = size;
    }
    return m_paramNgBytesNext;
}

void MyObxFileReader::clearOpeningParamNgBytes()
{
    std::vector<std::unique_ptr<char[]>>().swap(m_openingParamNgBytes);
    m_paramNgBytesNext = nullptr;
    m_paramNgBytesRoom = 0;
}

void MyObxFileReader::keepOpeningParamNgBlock(const MyParamNgForObx& block)
{
    MyParamNgForObx::View view = block.view();
    if (view.data) {
        char* room = openingParamNgRoom(view.size);
        if (view.size > 0)
            std::memcpy(room, view.data, size_t(view.size));
        view.data = room;
        m_paramNgBytesNext += view.size;
        m_paramNgBytesRoom -= view.size;
    }
    m_openingParamNgBlocks.push_back(view);
}

bool MyObxFileReader::readOpeningParamNgLine(const char* text, int size)
{
    // Lines of anything but digit pairs are decoded the general way.
    const int length = size / 2;
    if (size % 2 != 0 || length < ObxReaderParamNgHeader)
        return false;
    char* room = openingParamNgRoom(length);
    if (!MyObxFileTools::decodeHexPairs(text, length, reinterpret_cast<quint8*>(room), false)
        || !isObxReaderParamNgValue(room, length))
        return false;
    MyParamNgForObx::View block;
    MyByteReader in(room, length);
    in.skipRawData(ObxReaderParamNgHeader);
    MyParamNgForObx::deSerializeView(in, block);
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereader Unable to deserialize data")
            << "Unable to deserialize data";
        ++m_unreadLines;
        return true;
    }
    m_openingParamNgBlocks.push_back(block);
    // The block's bytes lie in the room: kept.
    m_paramNgBytesNext += length;
    m_paramNgBytesRoom -= length;
    return true;
}

void MyObxFileReader::readQtDataLine(const char* line, int size, bool paramGlobalOnly, bool* foundParamGlobal)
{
    // Without the blanks trimmed() drops at its ends, over the line's own bytes.
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const char* begin = line;
    const char* end = line + size;
    while (begin < end && blank(*begin))
        ++begin;
    while (end > begin && blank(end[-1]))
        --end;
    if (m_opening && !paramGlobalOnly && readOpeningParamNgLine(begin, int(end - begin)))
        return;
    // The first pass read the global parameters from these very bytes.
    if (!paramGlobalOnly && begin == m_firstPassParamGlobal.line && int(end - begin) == m_firstPassParamGlobal.size) {
        const QVariant value = std::move(m_firstPassParamGlobal.value);
        m_firstPassParamGlobal = FirstPassValue();
        keepQtDataValue(value, paramGlobalOnly, foundParamGlobal);
        return;
    }
    const QByteArray text = QByteArray::fromRawData(begin, int(end - begin));
    QByteArray& raw = obxReaderQtDataBytes();
    MyObxFileTools::fromHex(text, raw);
    if (isObxReaderParamNgValue(raw)) {
        // Most lines are parameter blocks: read straight from the bytes into
        // the reader's own list while opening.
        const bool kept = m_opening && !paramGlobalOnly;
        MyParamNgForObx block;
        MyByteReader in(raw);
        in.skipRawData(ObxReaderParamNgHeader);
        block.deSerialize(in);
        if (kept && in.status() == QDataStream::Ok)
            keepOpeningParamNgBlock(block);
        if (in.status() != QDataStream::Ok) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereader Unable to deserialize data")
                << "Unable to deserialize data";
            if (!paramGlobalOnly)
                ++m_unreadLines;
            return;
        }
        if (!paramGlobalOnly && !m_opening)
            m_tables.AddInQtDataTable(QVariant::fromValue(block));
        return;
    }
    const QByteArray typeName = qtDataTypeName(raw);
    if (!qtDataTypeNames().contains(typeName) && isCarriedQtDataValue(text, raw, typeName)) {
        // A type a newer program wrote: the whole line is its value, kept as
        // it came for the next save.
        if (!paramGlobalOnly && m_opening)
            m_carriedQtData.append(raw);
        return;
    }
    if (!qtDataTypeNames().contains(typeName)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereader Unable to deserialize data: type").noquote()
            << "Unable to deserialize data: type" << QString::fromLatin1(typeName.left(64))
            << "not read from a project file";
        if (!paramGlobalOnly)
            ++m_unreadLines;
        return;
    }
    QVariant value;
    QDataStream::Status status = QDataStream::Ok;
    // A value of a known type, not null, whose name ends at its NUL: read as
    // QVariant reads it, without looking its type up by name every line.
    const int typeId = obxReaderQtDataTypeIds().value(typeName, QMetaType::UnknownType);
    const int header = 9 + typeName.size() + 1;
    if (typeId != QMetaType::UnknownType && raw.at(4) == 0 && raw.at(header - 1) == '\0') {
        QDataStream stream(m_qtDataDevice.open(raw));
        stream.setVersion(QDataStream::Qt_5_15);
        stream.skipRawData(header);
        if (typeId == qMetaTypeId<MyParamGlobal>()) {
            // Read without first making the defaults the record replaces.
            value = QVariant::fromValue(MyParamGlobal::fromStream(stream));
        } else {
            value = QVariant(typeId, nullptr);
            if (!QMetaType::load(stream, typeId, value.data())) {
                stream.setStatus(QDataStream::ReadCorruptData);
                MY_LOG_REPEATS(QtWarningMsg, "myobxfilereader QVariant load unable to load type",
                               QString::asprintf("QVariant::load: unable to load type %d.", typeId));
            }
        }
        status = stream.status();
    } else {
        QDataStream stream(m_qtDataDevice.open(raw));
        stream.setVersion(QDataStream::Qt_5_15);
        stream >> value;
        status = stream.status();
    }
    if (status != QDataStream::Ok || !value.isValid()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereader Unable to deserialize data")
            << "Unable to deserialize data";
        if (!paramGlobalOnly)
            ++m_unreadLines;
        return;
    }
    if (m_opening && paramGlobalOnly && qstrcmp(value.typeName(), "MyParamGlobal") == 0)
        m_firstPassParamGlobal = {begin, int(end - begin), value};
    keepQtDataValue(value, paramGlobalOnly, foundParamGlobal);
}

void MyObxFileReader::keepQtDataValue(const QVariant& value, bool paramGlobalOnly, bool* foundParamGlobal)
{
    const bool isParamGlobal = qstrcmp(value.typeName(), "MyParamGlobal") == 0;
    if (paramGlobalOnly && !isParamGlobal)
        return;
    if (m_opening && value.userType() == qMetaTypeId<MyParamNgForObx>())
        keepOpeningParamNgBlock(value.value<MyParamNgForObx>());
    else
        m_tables.AddInQtDataTable(value);
    if (foundParamGlobal && isParamGlobal)
        *foundParamGlobal = true;
}

const QSet<QByteArray>& MyObxFileReader::qtDataTypeNames()
{
    static const QSet<QByteArray> names = {"MyParamGlobal",    "MyCardAccessItem",  "MyWebradioItem",
                                           "MyParamNgForObx",  "MyParamXolm0xObx",  "MyDoorStationItemForObx",
                                           "MyCloudNotificationObj",
                                           // Older items, applied once on opening.
                                           "MyParamNgIoObx",
                                           "MyParamNgModuleObx",
                                           "MyUpok01AssociateModuleListObx",
    };
    return names;
}

bool MyObxFileReader::isCarriedQtDataValue(const QByteArray& text, const QByteArray& raw, const QByteArray& typeName)
{
    // Digit pairs only, so the bytes are the line's own.
    if (typeName.isEmpty() || text.size() != 2 * raw.size())
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    // A null flag, and a name of printable characters that ends at its NUL, as
    // the framework writes a registered type's name.
    if (quint8(raw.at(4)) > 1 || raw.at(9 + typeName.size()) != '\0')
        return false;
    for (const char c : typeName) {
        if (c < 0x21 || c > 0x7e)
            return false;
    }
    return true;
}

QByteArray MyObxFileReader::qtDataTypeName(const QByteArray& raw)
{
    // A value of the program's own types starts with the user type id, the
    // null flag and the type name, big-endian.
    const auto bigEndian32 = [&raw](int at) { return qFromBigEndian<quint32>(raw.constData() + at); };
    if (raw.size() < 5 || bigEndian32(0) != QMetaType::User || raw.size() < 9)
        return QByteArray();
    const quint32 length = bigEndian32(5);
    if (length == 0 || length > 256 || int(length) > raw.size() - 9)
        return QByteArray();
    const char* name = raw.constData() + 9;
    const int size = int(length) - 1;
    // Most values are parameter blocks: their name is shared, not copied.
    static const QByteArray paramNgName(MyParamNgForObx::metatypeName());
    if (size == paramNgName.size() && std::memcmp(name, paramNgName.constData(), size_t(size)) == 0)
        return paramNgName;
    return QByteArray(name, size);
}

namespace {

// The way a section's record lines are read.
enum class ObxReaderRoute {
    CurrentLayout, // the table's current layout, whatever the section's version
    QtData,        // a QtData value
    Nothing,       // read elsewhere or not at all
    Dispatch,      // the section's own reader, the header lines, or a log line
};

ObxReaderRoute obxReaderRoute(int section)
{
    if (section == 128)
        return ObxReaderRoute::QtData;
    if (section == 14 || section == 245 || section == MyObxFileReader::SectionSkipped)
        return ObxReaderRoute::Nothing;
    if (isObxReaderCurrentLayoutSection(section))
        return ObxReaderRoute::CurrentLayout;
    return ObxReaderRoute::Dispatch;
}

// line refers to size bytes of a line, or is cleared for an empty one.
void obxReaderSetLine(QByteArray& line, const char* data, int size)
{
    if (size > 0)
        line.setRawData(data, uint(size));
    else
        line.clear();
}

} // namespace

void MyObxFileReader::readFirstPass(const QByteArray& content, std::vector<quint32>* lineEnds)
{
    ZvTable56 table = static_cast<ZvTable56>(SectionNone);
    unsigned char version = 0;
    bool found = false;
    ObxReaderLines lines(content, lineEnds);
    QByteArray bytes;
    while (!found && !lines.atEnd()) {
        // A line starting with a blank names no section and changes no state:
        // only the record lines of the two sections read here matter.
        if (lines.nextStartsWith(' ') && table != MyObxFileTables56::TableParametreGlobal && int(table) != 128) {
            lines.skip();
            continue;
        }
        bool tooLong = false;
        const char* line = nullptr;
        int size = 0;
        lines.next(MaxObxLineLength, tooLong, line, size);
        if (tooLong)
            continue;
        if (readLineType(line, size, table, version) != LineRecord)
            continue;
        if (table == MyObxFileTables56::TableParametreGlobal) {
            obxReaderSetLine(bytes, line, size);
            m_tables.readParamGlobal(bytes, version);
        } else if (int(table) == 128) {
            readQtDataLine(line, size, true, &found);
        }
    }
    countLinesRead(lines.steps(), lines.overrun());
}

void MyObxFileReader::countLinesRead(qint64 steps, bool overrun)
{
    m_linesRead += steps;
    if (overrun && !m_linesOverrun) {
        m_linesOverrun = true;
        qWarning() << "Project file reading stopped: more lines read than the file holds";
    }
}

void MyObxFileReader::dispatchRecord(int section, unsigned char version, QByteArray& line)
{
    static const ObxReaderRecordReaders readers;
    const ObxReaderRecordReader reader = unsigned(section) < 256u ? readers.bySection[section] : nullptr;
    if (reader) {
        if (!(m_tables.*reader)(line, version))
            ++m_unreadLines;
        return;
    }
    // The current-layout sections, the QtData and the skipped ones never
    // come here: readSecondPass routes them itself.
    switch (section) {
    case 246:
        if (version >= 2 && version <= 4) {
            m_tables.insertAppInfoLine(QString::fromUtf8(line));
            m_appInfoLines.append(QString::fromUtf8(line));
        }
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereader Version")
                << "Version" << version << "not handled for table TAPPINFO";
        return;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereader Table not read") << "Table not read" << section;
        return;
    }
}

void MyObxFileReader::readSecondPass(const QByteArray& content, const std::vector<quint32>* lineEnds)
{
    // Records keep the file's bytes: their texts are in the project's code
    // page, which the tables hold as such.
    ZvTable56 table = static_cast<ZvTable56>(SectionNone);
    unsigned char version = 0;
    m_openingParamNgBlocks.clear();
    clearOpeningParamNgBytes();
    ObxReaderLines lines(content, nullptr, lineEnds);
    QByteArray bytes;
    // How the records of the current section are read, found again only
    // when the section changes.
    int routedSection = -1;
    ObxReaderRoute route = ObxReaderRoute::Dispatch;
    unsigned char currentVersion = 0;
    while (!lines.atEnd()) {
        bool tooLong = false;
        const char* line = nullptr;
        int size = 0;
        lines.next(MaxObxLineLength, tooLong, line, size);
        if (tooLong) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereader Project file line too long,")
                << "Project file line too long, skipped";
            continue;
        }
        const int kind = readLineType(line, size, table, version);
        if (kind == LineRecord) {
            const int section = int(table);
            if (section != routedSection) {
                routedSection = section;
                route = obxReaderRoute(section);
                if (route == ObxReaderRoute::CurrentLayout)
                    currentVersion = static_cast<unsigned char>(qZV2_TableManager::getLastTableVersion(table));
            }
            m_lastLineUnread = false;
            const int unreadBefore = m_unreadLines;
            switch (route) {
            case ObxReaderRoute::CurrentLayout:
                if (!m_tables.convertAsciiLineToStruct(table, currentVersion, line, size))
                    ++m_unreadLines;
                break;
            case ObxReaderRoute::QtData:
                m_readQtDataRecord = true;
                readQtDataLine(line, size, false, nullptr);
                break;
            case ObxReaderRoute::Nothing:
                break;
            case ObxReaderRoute::Dispatch:
                obxReaderSetLine(bytes, line, size);
                dispatchRecord(section, version, bytes);
                break;
            }
            m_lastLineUnread = m_unreadLines != unreadBefore;
        } else if (kind == LineTableName) {
            if (int(table) == 128)
                m_readQtDataSection = true;
        } else if (kind == LineVersion) {
            const int section = int(table);
            if (section == 128 || section == 241 || section == 245 || section == SectionSkipped)
                continue;
            if (section == 246) {
                m_tables.insertAppInfoLine(QString::number(version));
                m_appInfoLines.append(QString::number(version));
            }
            else
                m_tables.setTableVersion(table, version);
        }
    }
    countLinesRead(lines.steps(), lines.overrun());
    m_lastSection = int(table);
    // The loaders take the most recently stored block first.
    std::reverse(m_openingParamNgBlocks.begin(), m_openingParamNgBlocks.end());
}

// A file of the current format ends with its QtData section, whose first
// value is the installation settings: without a value there it was cut. Any
// file whose last line has no line end and could not be read was cut in that
// line. A whole last line without a line end is read as it is.
bool MyObxFileReader::endsEarly(const QByteArray& content) const
{
    if (content.isEmpty())
        return true;
    const char last = content.at(content.size() - 1);
    if (last != '\n' && last != '\r' && m_lastLineUnread)
        return true;
    return (!m_readQtDataSection || !m_readQtDataRecord)
        && m_tables.getObxFileVersion() == qZV2_TableManager::getLastObxFileVersion();
}

const std::vector<MyParamNgForObx::View>& MyObxFileReader::paramNgBlocks()
{
    if (m_opening)
        return m_openingParamNgBlocks;
    m_storedParamNgViews.clear();
    m_storedParamNgBlocks.clear();
    const int typeId = qMetaTypeId<MyParamNgForObx>();
    for (const QVariant& item : m_tables.getQtDataItems(QString::fromLatin1(MyParamNgForObx::metatypeName()))) {
        if (item.userType() == typeId)
            m_storedParamNgBlocks.push_back(item.value<MyParamNgForObx>());
    }
    // Made once every block is in place: the views point into their data.
    for (const MyParamNgForObx& block : m_storedParamNgBlocks)
        m_storedParamNgViews.push_back(block.view());
    return m_storedParamNgViews;
}

bool MyObxFileReader::openObx(QIODevice& device, const QString& path, bool removeUnhandled)
{
    // Whatever the opening sets to "now" holds the same instant.
    const MyDateTime::SameInstant openedAt;
    m_opening = true;
    m_openingParamNgBlocks.clear();
    const bool opened = openObxDevice(device, path, removeUnhandled);
    m_opening = false;
    m_firstPassParamGlobal = FirstPassValue();
    std::vector<MyParamNgForObx::View>().swap(m_openingParamNgBlocks);
    clearOpeningParamNgBytes();
    return opened;
}

bool MyObxFileReader::openObxDevice(QIODevice& device, const QString& path, bool removeUnhandled)
{
    if (!device.isOpen())
        return false;
    device.setTextModeEnabled(true);
    clear();
    MyStreamTools::takeDamagedFields();
    m_linesRead = 0;
    m_linesOverrun = false;
    myObxConversionInfo& report = m_project.getConversionInfoRef();

    // The file is read once, from its start: the first section and both
    // passes read its lines from memory. On a sequential device no section
    // is found, which readFirstSection reports.
    if (device.isSequential()) {
        readFirstSection(device);
        return false;
    }
    if (device.pos() != 0 && !device.seek(0)) {
        report.addError(myObxConversionInfo::ErrFileVersion, myObxConversionInfo::LevelError,
                        tr("The project file cannot be read again from its start."), QByteArray(), 0, false);
        return false;
    }
    const QByteArray content = readObxReaderContent(device);
    {
        QBuffer head;
        head.setData(content);
        head.open(QIODevice::ReadOnly | QIODevice::Text);
        if (!readFirstSection(head))
            return false;
    }
    if (!checkVersions())
        return false;

    std::vector<quint32> lineEnds;
    lineEnds.reserve(size_t(content.size() / 64));
    readFirstPass(content, &lineEnds);
    runStep("createParamGlobalObject");
    if (m_project.getParamGlobalConst().getCloudAllowed() == MyParamGlobal::CloudNotAnswered) {
        const QString text = tr("The Zorvanis cloud is not yet configured ! Please go to regional settings dialog or "
                                "settings dialog of the XJERV to configure it.");
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereader line 1093").noquote() << text;
        report.addError(myObxConversionInfo::ErrCloud, myObxConversionInfo::LevelWarning, text, QByteArray(), 0,
                        false);
    }

    m_tables.setStructsCharset(m_project.getParamGlobalConst().getCharset());
    m_unreadLines = 0;
    m_lastSection = -1;
    m_readQtDataSection = false;
    m_readQtDataRecord = false;
    m_lastLineUnread = false;
    readSecondPass(content, &lineEnds);
    std::vector<quint32>().swap(lineEnds);
    if (m_linesOverrun) {
        report.addErrorFirst(myObxConversionInfo::ErrTables, myObxConversionInfo::LevelError,
                             tr("The project file could not be read: its reading did not advance."));
        return false;
    }
    // A file cut short says so before anything else the report lists, and
    // the project is one to save again.
    if (endsEarly(content)) {
        m_modified = true;
        const QString text = tr("The project file ends early: only its first %1 bytes (%n line(s)), up to the "
                                "section \"%2\", were read; what followed is missing.",
                                nullptr,
                                int(content.count('\n')) + (content.endsWith('\n') ? 0 : 1))
                                 .arg(content.size())
                                 .arg(obxReaderSectionName(m_lastSection));
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereader line 1116").noquote() << text;
        report.addErrorFirst(myObxConversionInfo::ErrTables, myObxConversionInfo::LevelError, text);
    }
    // A cut or damaged line is left out; the user must know the project
    // opened without it, and that saving keeps it out.
    if (m_unreadLines > 0) {
        m_modified = true;
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereader lines of the project file could").noquote()
            << m_unreadLines << "lines of the project file could not be read";
        report.addError(myObxConversionInfo::ErrTables, myObxConversionInfo::LevelWarning,
                        tr("%n line(s) of the project file could not be read and have been left out.", nullptr,
                           m_unreadLines),
                        QByteArray(), 0, false);
    }

    createAppInformation();
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "myobxfilereader Tables read. Loading").noquote()
        << "Tables read. Loading :" << m_appInfo.getAppName();

    if (m_tables.createUnhandledModuleList() > 0) {
        const QString list = m_tables.getUnhandleModuleListinString();
        if (!removeUnhandled) {
            report.addError(myObxConversionInfo::ErrTables, myObxConversionInfo::LevelError, list, QByteArray(), 0,
                            false);
            return false;
        }
        m_tables.removeUnhandledModuleFromzv2Table();
        m_modified = true;
        report.addError(myObxConversionInfo::ErrTables, myObxConversionInfo::LevelWarning, list, QByteArray(), 0,
                        false);
        report.addError(myObxConversionInfo::ErrTables, myObxConversionInfo::LevelWarning,
                        tr("These unhandled modules have been removed."), QByteArray(), 0, false);
    }
    m_tables.copyRsIoNameToModuleName();

    if (!CreateObjectsFromZv2Tables())
        return false;
    if (m_project.createSystemClocks(false)) {
        // The opening changed the project: the report says what the user is
        // asked to save.
        m_modified = true;
        m_project.getConversionInfoRef().addError(
            myObxConversionInfo::ErrDefaultChanged, myObxConversionInfo::LevelInfo,
            tr("The sunrise and sunset clocks of the installation have been set up again: save the project to "
               "keep them."),
            QByteArray(), 0, false);
    }
    m_appInfo.setAppVersion(m_project.getVersion());
    m_project.setObxFilePath(path);
    initializeSetPoints();
    loadWebradios();


    loadParamFromOldStorage();
    loadParamNg();
    loadParamXolm0xObx();

    MyObxFileMigration::checkObxForMigration(m_project, m_modified, m_tables.getObxFileVersion());

    for (MyHorlAstroObj* clock : m_project.searchAstroClock())
        clock->updateAstroTime(false);
    for (QBaseModule* module : m_project.getModuleList())
        initializeModule(module);

    m_project.reloadModuleHash();
    m_project.fillQBaseModuleInChildList();
    m_project.setAppInfo(m_appInfo);
    // A damaged field cost that field alone: the user must know which value
    // went back to its default, and that saving keeps the default.
    if (const int damaged = MyStreamTools::takeDamagedFields()) {
        m_modified = true;
        m_project.getConversionInfoRef().addError(
            myObxConversionInfo::ErrTables, myObxConversionInfo::LevelWarning,
            tr("%n damaged value(s) of the project file could not be read and are back to their defaults.", nullptr,
               damaged),
            QByteArray(), 0, false);
    }
    if (m_converted)
        m_modified = true;
    m_project.setSDataCodec(m_tables.getSDataCodec());
    m_project.setModified(m_modified);
    m_project.setConverted(m_converted);
    if (m_keyring)
        restoreKeptCredentials(m_project, *m_keyring, m_credentialsRestored);
    return true;
}
