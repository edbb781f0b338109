#pragma once

#include "core/foundation/myflataddressmap.h"
#include "core/project/masterrecords.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMultiHash>
#include <QMultiMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QVersionNumber>

#include <memory>
#include <set>
#include <vector>

class QBaseIo;
class QBaseModule;
class QTextCodec;

// A project in the form the masters execute: one list of fixed-size records
// per master table, plus what rides along in the project file (QtData values,
// the application header lines, the file and OS versions, the versions read).
// A record's index in its list is its 16-bit offset in the master table.
// Records are blocks from allocateTablePtr (or createFromObject); a list owns
// its records and frees them with freeTablePtr. Records the line readers make
// are the manager's own and go with it or with clearList.
class qZV2_TableManager
{
public:
    using ZvTable56 = MyObxFileTables56::ZvTable56;

    qZV2_TableManager();
    ~qZV2_TableManager();
    qZV2_TableManager(const qZV2_TableManager&) = delete;
    qZV2_TableManager& operator=(const qZV2_TableManager&) = delete;

    // Catalogue. Sizes do not depend on the version argument.
    static int GetStructSize(ZvTable56 table, unsigned char version);
    static int GetStructSize_NoText(ZvTable56 table, unsigned char version);
    static int getLastTableVersion(const ZvTable56& table);
    static bool validateTableNumber(unsigned char number, ZvTable56& table);
    // A zero-filled block of the table's record size; null for a table without one.
    static void* allocateTablePtr(ZvTable56 table);
    // Frees a block from allocateTablePtr or createFromObject that no list took.
    static void freeTablePtr(void* record);
    static int getBestFitSData(int size);

    // A zero-filled record of the table cut from the manager's blocks, not
    // allocated alone: only for AddInTable of this manager and the same
    // table, which takes it back when it refuses it. Null when no memory is
    // left; for a table without records as allocateTablePtr.
    void* newRecord(ZvTable56 table);
    // Records. AddInTable takes ownership in every case: a record it cannot
    // add is freed (a record of newRecord given back) and -1 returned.
    int AddInTable(const ZvTable56& table, void* record, const unsigned long long& identity);
    // The tables that refused a record because their 65,536 offsets were all
    // taken, each once, in the order they filled; emptied with the records.
    const QList<int>& getFullTables() const { return m_fullTables; }
    // The record at offset; null past the table's end or for a table without records.
    void* getItemInObx(ZvTable56 table, unsigned short offset) const
    {
        // Only tables with records ever hold one: the table's own check is
        // left for a miss.
        const Records& records = m_tables[table];
        return offset < records.size() ? records.at(offset) : itemMissing(table);
    }
    int GetTableCount(ZvTable56 table) const;
    void createBlankItem(const ZvTable56& table);
    static TIn* createFromObject(QBaseIo* io, const QTextCodec* codec);
    static TModule* createFromObject(QBaseModule* module, const QTextCodec* codec);
    // The same records cut from the manager's blocks (see newRecord).
    TIn* newRecordFromObject(QBaseIo* io, const QTextCodec* codec);
    TModule* newRecordFromObject(QBaseModule* module, const QTextCodec* codec);
    QByteArray getTextField(unsigned char table, int offset) const;
    // mode '?' follows the record's next-input index, any other the next record.
    TIn* getNextTIn(int* offset, unsigned char mode) const;
    int zv2_addSstrItem(const QString& text);
    int zv2_getIndexOfPicture(const QString& name) const;
    void copyRsIoNameToModuleName();
    int createUnhandledModuleList();
    QString getUnhandleModuleListinString() const;
    void removeUnhandledModuleFromzv2Table();
    // Empties the records (and the unhandled modules found among them),
    // QtData, header lines and parameter map; keeps the I/O map, the versions
    // and the codecs.
    void clearList();

    // Line readers: the line without its line end and the section's version.
    bool convertAsciiLineToStruct(const ZvTable56& table, unsigned char version, QByteArray& line);
    // The same over size bytes at line, which are not kept.
    bool convertAsciiLineToStruct(const ZvTable56& table, unsigned char version, const char* line, int size);
    bool readModule(QByteArray& line, unsigned char version);
    bool readMemo(QByteArray& line, unsigned char version);
    bool readMemoList(QByteArray& line, unsigned char version);
    bool readVariable(QByteArray& line, unsigned char version);
    bool readVarSys(QByteArray& line, unsigned char version);
    bool readHorloge(QByteArray& line, unsigned char version);
    bool readAmbianceGroup(QByteArray& line, unsigned char version);
    bool readAmbiance(QByteArray& line, unsigned char version);
    bool readAmbianceList(QByteArray& line, unsigned char version);
    bool readAmbianceAct(QByteArray& line, unsigned char version);
    bool readStrIo(QByteArray& line, unsigned char version);
    bool readPicture(QByteArray& line, unsigned char version);
    bool readPictureList(QByteArray& line, unsigned char version);
    bool readHouseList(QByteArray& line, unsigned char version);
    bool readPeriodic(QByteArray& line, unsigned char version);
    bool readStation(QByteArray& line, unsigned char version);
    bool readStationList(QByteArray& line, unsigned char version);
    bool readStationGroup(QByteArray& line, unsigned char version);
    bool readIrCode(QByteArray& line, unsigned char version);
    bool readPlage(QByteArray& line, unsigned char version);
    bool readPlageList(QByteArray& line, unsigned char version);
    bool readZone(QByteArray& line, unsigned char version);
    bool readZoneList(QByteArray& line, unsigned char version);
    bool readDepend(QByteArray& line, unsigned char version);
    bool readFunction(QByteArray& line, unsigned char version);
    bool readCameraList(QByteArray& line, unsigned char version);
    bool readParamTOLM(QByteArray& line, unsigned char version);
    bool readStr(QByteArray& line, unsigned char version);
    bool readIrCodeData(QByteArray& line, unsigned char version);
    bool readParamGlobal(QByteArray& line, unsigned char version);

    // The line form of a record of the table: the hex part, lower case with a
    // blank for a leading 0, then the text field raw. Empty for an unknown
    // table or offset.
    QByteArray getRecordLine(ZvTable56 table, int offset) const;
    // The same line put at the end of out; its length (0 when there is none).
    int appendRecordLine(ZvTable56 table, int offset, QByteArray& out) const;
    // The longest line of a record of the table (0 for a table without).
    static int recordLineRoom(ZvTable56 table);
    // The same line written at out, which has recordLineRoom bytes of room;
    // its length, -1 when there is none.
    int recordLineInto(ZvTable56 table, int offset, char* out) const;

    // QtData, header lines, versions, codecs.
    void AddInQtDataTable(const QVariant& value);
    QList<QVariant> getQtDataItems(const QString& typeName) const;
    void insertAppInfoLine(const QString& line);
    void clearAppInfo();
    QStringList getAppInfo() const;
    void setTableVersion(const ZvTable56& table, const int& version);
    int getTableVersion(const ZvTable56& table) const;
    void setObxFileVersion(const unsigned int& version);
    unsigned int getObxFileVersion() const;
    static unsigned int getLastObxFileVersion();
    void setOsVersionInFile(const QVersionNumber& version);
    void setOsVersionInFile(const QString& version);
    QVersionNumber getOsVersionInObx() const;
    void setStructsCharset(const QString& name);
    void setSDataCharset(const QString& name);
    void setTableCharset(const QString& name);
    QTextCodec* getMainCodec() const;
    QTextCodec* getSDataCodec() const;

    // Identity maps, keyed by the object's extended address.
    void setParamZv2TableOffsetForUsn(const unsigned long& identity, const QPair<unsigned char, unsigned short>& place);
    QPair<unsigned char, unsigned short> getParamZv2TableOffsetFromUsn(const unsigned long& identity) const;
    void setIoZv2TableOffsetForUsn(const unsigned long& identity, const QPair<ZvTable56, unsigned short>& place);
    // Room for count more I/O places without growing the indexes.
    void reserveIoPlaces(int count);
    QPair<ZvTable56, unsigned short> getIoZv2TableOffsetFromUsn(const unsigned long& identity) const;
    unsigned long long getUsnFromParamZv2TableOffset(const unsigned char& table, const unsigned short& offset) const;
    unsigned long long getUsnFromIoZv2TableOffset(const ZvTable56& table, const unsigned short& offset) const;

private:
    // A table's records in offset order; appending costs no call.
    class Records
    {
    public:
        int size() const { return int(m_items.size()); }
        void* at(int index) const { return m_items[size_t(index)]; }
        void append(void* record) { m_items.push_back(record); }
        void clear() { m_items.clear(); }
        std::vector<void*>::const_iterator begin() const { return m_items.begin(); }
        std::vector<void*>::const_iterator end() const { return m_items.end(); }

    private:
        std::vector<void*> m_items;
    };

    bool hasList(int table) const;
    // getItemInObx past the end: null, logged for a table without records.
    void* itemMissing(ZvTable56 table) const;
    // Records read from lines come from blocks of the manager, not one
    // allocation each: taken zero-filled (null when no memory is left),
    // given back (the last one taken) when the line is refused, freed with
    // the blocks.
    quint8* takeReadRecord(int table, int size);
    quint8* takeReadRecordFromNewBlock(int table, int size);
    void giveReadRecordBack(int table, quint8* record, int size);
    bool addConverted(ZvTable56 table, quint8* record, int size);
    bool readFields(int reader, QByteArray& line, unsigned char version);
    void freeRecords();

    Records m_tables[256];
    struct ReadRecordBlocks;
    std::unique_ptr<ReadRecordBlocks[]> m_readBlocks;
    QMultiHash<QString, QVariant> m_qtData;
    QMap<quint64, QPair<unsigned char, unsigned short>> m_paramMap;
    // Reverse indexes: the identities at each place, lowest first.
    QHash<quint32, std::set<quint64>> m_paramByPlace;
    // An I/O's place as last registered, by identity: no allocation per I/O.
    struct IoSlot
    {
        quint16 offset = 0;
        quint8 table = 0;
    };
    // Registrations not yet in m_ioSlots, in their order: opening only
    // registers, so the map is built when a place is first asked for.
    struct IoRegistration
    {
        quint64 identity = 0;
        IoSlot slot;
    };
    mutable std::vector<IoRegistration> m_ioPending;
    mutable MyFlatAddressMap<IoSlot> m_ioSlots;
    void indexPendingIoSlots() const;
    // A record of newRecord goes back to its blocks, any other is freed.
    void dropRefused(ZvTable56 table, void* record);
    struct IoPlace
    {
        quint64 identity = 0;
        bool taken = false;
    };
    // At each place the lowest identity ever registered there; by table,
    // then by offset.
    std::vector<IoPlace> m_ioByPlace[256];
    unsigned int m_obxFileVersion = 0;
    QStringList m_appInfo;
    QList<QPair<int, quint32>> m_unhandledModules;
    QList<int> m_fullTables;
    QTextCodec* m_mainCodec = nullptr;
    QTextCodec* m_sDataCodec = nullptr;
    QVersionNumber m_osVersion;
    QHash<int, int> m_tableVersions;
};
