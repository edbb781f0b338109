#include "core/obx/myobxfilewriter.h"

#include "core/foundation/myatomicfile.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/obx/myobxfiletable.h"
#include "core/obx/myobxfiletools.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QTextCodec>
#include <QtDebug>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A text holding a line end or NUL would split or cut its record line.
void blankObxLineEnds(char* begin, char* end)
{
    char* c = begin;
#if defined(__SSE2__)
    // Sixteen characters a turn while none is to be blanked.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    for (; end - c >= 16; c += 16) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
        const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chars, cr), _mm_cmpeq_epi8(chars, lf)),
                                           _mm_cmpeq_epi8(chars, nul));
        if (_mm_movemask_epi8(found) != 0)
            break;
    }
#endif
    for (; c < end; ++c) {
        if (*c == '\r' || *c == '\n' || *c == '\0')
            *c = ' ';
    }
}

bool writeAllObxBytes(QIODevice& device, const QByteArray& bytes)
{
    return device.write(bytes) == bytes.size();
}

// Identifiers that have a section name but no section of their own in a file.
bool isUnwrittenObxTable(int table)
{
    switch (table) {
    case 27:
    case 29:
    case 30:
    case 31:
    case 37:
    case 47:
    case 52:
    case 128:
    case 245:
    case 246:
        return true;
    default:
        return false;
    }
}

} // namespace

MyObxFileWriter::MyObxFileWriter(MyObxManager& project)
    : m_project(project)
{
    m_appInfo.setDateTime(MyDateTime::currentDateTime());
}

const QVector<MyObxFileWriter::ZvTable56>& MyObxFileWriter::sectionOrder()
{
    static const QVector<ZvTable56> order = [] {
        const int ids[] = {8,  1,  2,  3,  9,  10, 20, 5,  25, 11, 26, 19, 4,  53, 24, 6,
                           13, 28, 21, 41, 50, 43, 42, 54, 51, 48, 49, 32, 33, 35, 34, 36,
                           241, 15, 16, 39, 40, 38, 44, 23, 45, 55, 46, 14, 12, 22};
        QVector<ZvTable56> tables;
        for (int id : ids)
            tables.append(static_cast<ZvTable56>(id));
        return tables;
    }();
    return order;
}

const QVector<MyObxFileWriter::ZvTable56>& MyObxFileWriter::blankSeededTables()
{
    static const QVector<ZvTable56> seeded = [] {
        const int ids[] = {3,  10, 11, 26, 19, 25, 4,  48, 49,  33, 34, 35, 15, 16, 39, 40, 38,
                           42, 28, 50, 12, 43, 13, 21, 23, 36, 241, 45, 54, 20, 51, 5,  9};
        QVector<ZvTable56> tables;
        for (int id : ids)
            tables.append(static_cast<ZvTable56>(id));
        return tables;
    }();
    return seeded;
}

const QVector<MyObxFileWriter::TableBuilder>& MyObxFileWriter::tableBuilders()
{
    // Run in this order: house, floors and rooms first; modules with their
    // inputs, outputs and parameter records; the system objects; links last,
    // as they name every other object by its table offset.
    static const QVector<TableBuilder> builders = {
        {"createTHouseTable", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createTHouseTable(codec); }},
        {"createModuleAndIoTable", false,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createModuleAndIoTable(codec); }},
        {"createVarList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createVarList(codec); }},
        {"createMemoAndMemoList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createMemoAndMemoList(codec); }},
        {"createVarSysList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createVarSysList(codec); }},
        {"createHorlogeList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createHorlogeList(codec); }},
        {"createCameraList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createCameraList(codec); }},
        {"createPeriodicsList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createPeriodicsList(codec); }},
        {"createStationList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createStationList(codec); }},
        {"createStationGroupAndList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createStationGroupAndList(codec); }},
        {"createIrCodeAndIrDataList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createIrCodeAndIrDataList(codec); }},
        {"createPlageAndPlageList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createPlageAndPlageList(codec); }},
        {"createZoneAndZoneListList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createZoneAndZoneListList(codec); }},
        {"createPictureAndPictureList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createPictureAndPictureList(codec); }},
        {"createFunctionList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createFunctionList(codec); }},
        {"CreateStringIoList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.CreateStringIoList(codec); }},
        {"createFollowersList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createFollowersList(codec); }},
        {"createAmbianceList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createAmbianceList(codec); }},
        {"createScreenLayouList", false,
         [](MyObxFileWriter& writer, const QTextCodec* codec) {
             writer.createScreenLayouList(codec);
             return true;
         }},
        {"createExtraDataList", true,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createExtraDataList(codec); }},
        {"createLinkTable", false,
         [](MyObxFileWriter& writer, const QTextCodec* codec) { return writer.createLinkTable(codec); }},
    };
    return builders;
}

QByteArray MyObxFileWriter::lineSafeText(QByteArray text)
{
    blankObxLineEnds(text.data(), text.data() + text.size());
    return text;
}

QByteArray MyObxFileWriter::qtDataLine(const QVariant& value)
{
    MyObxFileTools::ScratchStream scratch;
    QDataStream& stream = scratch.stream();
    stream.setVersion(QDataStream::Qt_5_15);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << value;
    if (stream.status() != QDataStream::Ok)
        return QByteArray();
    const QByteArray& bytes = scratch.bytes();
    // Lower-case digit pairs and the line end, written in place.
    static const char digits[] = "0123456789abcdef";
    QByteArray line(bytes.size() * 2 + 2, Qt::Uninitialized);
    char* out = line.data();
    for (const char byte : qAsConst(bytes)) {
        *out++ = digits[quint8(byte) >> 4];
        *out++ = digits[quint8(byte) & 0x0F];
    }
    *out++ = '\r';
    *out = '\n';
    return line;
}

QVersionNumber MyObxFileWriter::getObxFileVersion() const
{
    return m_tables.getOsVersionInObx();
}

int MyObxFileWriter::zv2_getTableVersion(ZvTable56 table) const
{
    return qMax(0, m_tables.getTableVersion(table));
}

void MyObxFileWriter::clear()
{
    m_tables.clearList();
    m_project.clear();
}

void MyObxFileWriter::addSaveReport(myObxConversionInfo::ConversionError code, myObxConversionInfo::EventLevel level,
                                    const QString& description, quint64 object)
{
    m_saveReport.addError(code, level, description, QByteArray(), static_cast<unsigned long>(object), false);
}

bool MyObxFileWriter::createZv2Tables(const QTextCodec* codec)
{
    m_saveReport.clearInfo();
    m_tables.clearList();
    for (ZvTable56 table : blankSeededTables())
        m_tables.createBlankItem(table);
    for (const TableBuilder& builder : tableBuilders()) {
        const bool done = builder.build(*this, codec);
        if (!done && builder.stops) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriter Table builder").noquote()
                << "Table builder" << builder.name << "failed";
            return false;
        }
    }
    // Offsets are 16 bits: a table that refused records would reopen without
    // them, and everything naming them would point elsewhere.
    const QList<int>& full = m_tables.getFullTables();
    for (int table : full) {
        const QString name = QString::fromLatin1(MyObxFileTables56::tablesNames(static_cast<ZvTable56>(table)));
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriter Table").noquote()
            << "Table" << name << "is full: more than 65536 records, the project is not saved";
        addSaveReport(myObxConversionInfo::ErrTables, myObxConversionInfo::LevelError,
                      QCoreApplication::translate("MyObxFileWriter",
                                                  "The table %1 cannot hold more than 65536 records. The project "
                                                  "has not been saved.")
                          .arg(name),
                      0);
    }
    return full.isEmpty();
}

bool MyObxFileWriter::hasBuiltTables() const
{
    for (ZvTable56 table : sectionOrder()) {
        if (m_tables.GetTableCount(table) > 0)
            return true;
    }
    return false;
}

bool MyObxFileWriter::writeObxChunk(QIODevice& device, QByteArray& chunk, bool all)
{
    if (chunk.isEmpty() || (!all && chunk.size() < ObxChunkSize))
        return true;
    const bool written = device.write(chunk) == chunk.size();
    chunk.resize(0);
    return written;
}

bool MyObxFileWriter::putObxBytes(QIODevice& device, const char* data, int size)
{
    if (!m_chunk)
        return device.write(data, size) == size;
    m_chunk->append(data, size);
    return writeObxChunk(device, *m_chunk, false);
}

bool MyObxFileWriter::flushObxChunk(QIODevice& device)
{
    return !m_chunk || writeObxChunk(device, *m_chunk, true);
}

bool MyObxFileWriter::writeTableToFile(QIODevice& device, ZvTable56 table)
{
    const QByteArray name(MyObxFileTables56::tablesNames(table));
    if (name.isEmpty() || isUnwrittenObxTable(table)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriter table not handled in")
            << "table not handled in writeTableToFile" << int(table);
        return false;
    }
    const int version = qZV2_TableManager::getLastTableVersion(table);
    if (!putObxBytes(device, name + "\r\n")) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriter Failed to write table header").noquote()
            << "Failed to write table header " << name;
        return false;
    }
    const QByteArray versionLine = "*[" + QByteArray::number(version, 16).rightJustified(2, ' ') + "]***\r\n";
    if (!putObxBytes(device, versionLine)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriter Failed to write table version").noquote()
            << "Failed to write table version " << name << " : " << version;
        return false;
    }
    const int hexChars = 2 * qZV2_TableManager::GetStructSize_NoText(table, static_cast<unsigned char>(version));
    const int count = m_tables.GetTableCount(table);
    // Lines are made in the file's chunk, or alone in a chunk of their own
    // that goes to the device some tens of KiB at a time: one write per line
    // costs more than the line.
    constexpr int OwnChunkSize = 64 * 1024;
    QByteArray ownChunk;
    if (!m_chunk)
        ownChunk.reserve(OwnChunkSize + 1024);
    QByteArray& chunk = m_chunk ? *m_chunk : ownChunk;
    const int chunkSize = m_chunk ? ObxChunkSize : OwnChunkSize;
    // Lines are made in room kept past the used bytes, which are all the
    // chunk holds whenever it is written or left.
    const int lineRoom = qZV2_TableManager::recordLineRoom(table) + 2;
    int used = chunk.size();
    char* base = chunk.data();
    const auto writeChunk = [&] {
        chunk.resize(used);
        if (chunk.isEmpty() || writeAllObxBytes(device, chunk)) {
            chunk.resize(0);
            used = 0;
            base = chunk.data();
            return true;
        }
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriter Failed to write data").noquote()
            << "Failed to write data " << name;
        return false;
    };
    for (int offset = 0; offset < count; ++offset) {
        if (used + lineRoom > chunk.size()) {
            chunk.resize(used + qMax(lineRoom, 16 * 1024));
            base = chunk.data();
        }
        // The line, then its end.
        char* out = base + used;
        const int length = m_tables.recordLineInto(table, offset, out);
        if (length < 0)
            continue;
        if (length > hexChars)
            blankObxLineEnds(out + hexChars, out + length);
        out[length] = '\r';
        out[length + 1] = '\n';
        used += length + 2;
        if (used >= chunkSize && !writeChunk())
            return false;
    }
    if (m_chunk) {
        chunk.resize(used);
        return true;
    }
    return writeChunk();
}

void MyObxFileWriter::renumberModules(bool& rebuildTables)
{
    quint16 counter = 1;
    for (QBaseModule* module : m_project.getModuleList()) {
        if (module->getLocalAdr() != counter) {
            module->setLocalAdr(counter);
            rebuildTables = true;
        }
        ++counter;
    }
    m_project.reloadModuleHash();
}

bool MyObxFileWriter::saveObxToDisk(QIODevice& device, const QString& name, bool stampDate, bool rebuildTables,
                                    bool nameFromFile)
{
    if (!writeObx(device, name, stampDate, rebuildTables, nameFromFile))
        return false;
    m_project.setModified(false);
    m_project.setConverted(false);
    storeKeptCredentials();
    return true;
}

void MyObxFileWriter::storeKeptCredentials() const
{
    if (!m_keyring)
        return;
    for (const MyBaseJervNgModule* master : m_project.getMasterModuleList()) {
        if (master)
            master->storeCredentials(*m_keyring);
    }
}

bool MyObxFileWriter::writeObx(QIODevice& device, const QString& name, bool stampDate, bool rebuildTables,
                               bool nameFromFile)
{
    if (!device.isOpen() || !device.isWritable())
        return false;
    QByteArray chunk;
    chunk.reserve(ObxChunkSize + 64 * 1024);
    m_chunk = &chunk;
    bool written = writeObxSections(device, name, stampDate, rebuildTables, nameFromFile);
    if (written && !flushObxChunk(device)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriter Failed to write data (393)").noquote()
            << "Failed to write data "
            << "QtData";
        written = false;
    }
    m_chunk = nullptr;
    return written;
}

bool MyObxFileWriter::writeObxSections(QIODevice& device, const QString& name, bool stampDate,
                                       bool rebuildTables, bool nameFromFile)
{
    const QVersionNumber version = m_project.getVersion();
    m_tables.setStructsCharset(m_project.getParamGlobalConst().getCharset());
    m_tables.setOsVersionInFile(version);
    m_tables.setObxFileVersion(qZV2_TableManager::getLastObxFileVersion());

    m_saveReport.clearInfo();
    renumberModules(rebuildTables);
    // A store never built would be written as a file of empty tables.
    if (!rebuildTables && !hasBuiltTables())
        rebuildTables = true;
    if (rebuildTables && !createZv2Tables(m_tables.getMainCodec()))
        return false;

    // First section; the chunk is still empty, so its header may go to the
    // device at once.
    if (!flushObxChunk(device) || !MyObxFileTools::writeTableHeader(device, "Version Fichier", 0))
        return false;
    MyObxFileTableFileVersion fileVersion(0);
    fileVersion.setFileVersion(static_cast<int>(qZV2_TableManager::getLastObxFileVersion()));
    fileVersion.setOsVersion(version.segments().toList());
    if (!putObxBytes(device, fileVersion.make(0)))
        return false;

    // Application information.
    const QByteArray softVersionHeader =
        "SoftVersion\r\n*[" + QByteArray::number(MyAppInformation::getSVAppVersion(), 16).rightJustified(2, ' ') +
        "]***\r\n";
    if (!putObxBytes(device, softVersionHeader))
        return false;
    if (stampDate)
        m_appInfo.setDateTime(MyDateTime::currentDateTime());
    else
        // Unstamped, the file keeps the date the project carries (a read-back: the master's).
        m_appInfo.setDateTime(m_project.getAppInfo().getDateTime());
    if (nameFromFile) {
        static const QRegularExpression obxSuffix(QStringLiteral("\\.[obx]{0,3}$"));
        QString appName = name;
        appName.remove(obxSuffix);
        m_appInfo.setAppName(appName);
    }
    // The name is one line and may not pass for a version line.
    MyAppInformation written(m_appInfo);
    QByteArray appName = lineSafeText(written.getAppName().toUtf8());
    if (appName.startsWith('*'))
        appName[0] = '_';
    written.setAppName(QString::fromUtf8(appName));
    QList<QString> appLines;
    written.filltoRaw(appLines);
    for (const QString& line : qAsConst(appLines)) {
        if (!putObxBytes(device, line.toUtf8()))
            return false;
    }

    for (ZvTable56 table : sectionOrder()) {
        if (!writeTableToFile(device, table))
            return false;
    }
    return writeQtData(device);
}

bool MyObxFileWriter::writeQtData(QIODevice& device)
{
    if (!putObxBytes(device, "QtData\r\n")) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriter Failed to write table header (466)").noquote()
            << "Failed to write table header "
            << "QtData";
        return false;
    }
    if (!putObxBytes(device, "*[ 1]***\r\n")) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriter Failed to write table version (470)").noquote()
            << "Failed to write table version "
            << "QtData"
            << " : " << 1;
        return false;
    }
    if (!putObxBytes(device, qtDataLine(QVariant::fromValue(m_project.getParamGlobalConst())))) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriter Failed to serialize")
            << "Failed to serialize MyParamGlobal class";
        return false;
    }
    if (!writeCardAccessItems(device))
        return false;
    for (const QExplicitlySharedDataPointer<MyWebradioItem>& webradio : m_project.getGlobalData().getWebradios()) {
        if (!webradio || !putObxBytes(device, qtDataLine(QVariant::fromValue(*webradio)))) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriter Failed to serialize")
                << "Failed to serialize MyWebradioItem";
            return false;
        }
    }
    if (!writeParamNgRooms(device))
        return false;
    // Each module's touch-screen or door-station value, then its
    // new-generation blocks. A module whose value cannot be made would stop
    // the file from reopening: the save fails and says which module.
    for (const QBaseModule* module : m_project.getModuleList()) {
        if (!module)
            continue;
        switch (writeModuleQtDataRecord(device, module)) {
        case ModuleRecordResult::DeviceFailed:
            return false;
        case ModuleRecordResult::NotWritten:
            addSaveReport(myObxConversionInfo::ErrModule, myObxConversionInfo::LevelError,
                          QCoreApplication::translate("MyObxFileWriter",
                                                      "The data of %1 cannot be saved. The project has not been "
                                                      "saved.")
                              .arg(module->getModuleNameWithAdr(true, false)),
                          module->getExtendedAddr());
            return false;
        case ModuleRecordResult::NoRecord:
        case ModuleRecordResult::Written:
            break;
        }
        if (!writeParamNgForModule(device, *module))
            return false;
    }
    if (!writeCloudNotifications(device))
        return false;
    if (!writeParamNgObjects(device))
        return false;
    // The values of types this program does not know, as they came.
    static const char digits[] = "0123456789abcdef";
    for (const QByteArray& value : m_project.getCarriedQtData()) {
        QByteArray line(value.size() * 2 + 2, Qt::Uninitialized);
        char* out = line.data();
        for (const char byte : value) {
            *out++ = digits[quint8(byte) >> 4];
            *out++ = digits[quint8(byte) & 0x0f];
        }
        *out++ = '\r';
        *out = '\n';
        if (!putObxBytes(device, line))
            return false;
    }
    return true;
}

bool MyObxFileWriter::saveObxToDisk(const QString& path, bool stampDate, bool rebuildTables, bool nameFromFile)
{
    m_fileError.clear();
    const QFileInfo target(path);
    MyAtomicFile file(path);
    // The file holds credentials: a new one is for its owner only.
    file.setNewFilePermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!file.open()) {
        m_fileError = file.reason();
        return false;
    }
    const QString temporary = file.temporaryFileName();
    const QString name = target.fileName().section(QLatin1Char('.'), 0, 0);
    const bool written = writeObx(file, name, stampDate, rebuildTables, nameFromFile);
    // Replaced only once every byte is synced to the disk.
    const bool committed = written && file.commit();
    if (!committed) {
        if (file.errorNumber() != 0)
            m_fileError = file.reason();
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriter Project not saved to").noquote()
            << "Project not saved to" << path << ":"
            << (file.errorNumber() != 0 ? file.reason() : QStringLiteral("not written whole"));
        file.cancel();
        return false;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriter Move").noquote()
        << "Move" << temporary << "to" << path << "true";
    MyAtomicFile::removeLeftovers(path);
    m_project.setObxFilePath(path);
    m_project.setModified(false);
    m_project.setConverted(false);
    storeKeptCredentials();
    return true;
}
