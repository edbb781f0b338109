/*
 * Writes picture names and the picture lists of voken outputs, then patches their indexes into
 * parameter records that already exist. For a module, the outputs come first: their pictures
 * become chained list entries, and the output's record points to the first entry. A personalized
 * screensaver picture follows, linked from the module's own record. One name cache serves the
 * whole run, so modules share picture records. The parameter records must have been stored and
 * registered before this runs, since they are looked up by address.
 */
#include "core/obx/myobxfilewriter.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/params/qparambacklightvoken.h"
#include "core/project/myobxmanager.h"
#include "core/project/qobxtools.h"

#include <QCoreApplication>
#include <QHash>
#include <QtDebug>
#include <QtEndian>

namespace {

// Marks a picture that is missing from the module's own list. The loop that numbers the list stops
// early enough that no real position can reach this value.
constexpr quint16 NotInFatListWriterPictures = 0xFFFF;
// Byte offsets in the 52-byte records of table 41.
constexpr int VokenSaverPictureTableAtWriterPictures = 31;
// The index takes two bytes, 32 and 33, right after the table byte at 31.
constexpr int VokenSaverPictureAtWriterPictures = 32;
constexpr int VokenOutPictTableAtWriterPictures = 15;
// Also two bytes wide, so it covers 18 and 19.
constexpr int VokenOutFirstPictAtWriterPictures = 18;
// The screensaver picture's name is one byte shorter than the others.
constexpr int SaverNameFieldWriterPictures = 63;

bool isVokenModuleTypeWriterPictures(int type)
{
    return type == QBaseModuleDefs::XVOKEN01 || type == QBaseModuleDefs::XJALEN02;
}

// Returns the record registered for that address, or null when its place is not in
// TableParametre48. The check matters because callers write at fixed offsets that fit only the
// voken layouts.
quint8* paramRecordWriterPictures(const qZV2_TableManager& tables, quint64 identity)
{
    const QPair<unsigned char, unsigned short> place =
        tables.getParamZv2TableOffsetFromUsn(static_cast<unsigned long>(identity));
    if (place.first != MyObxFileTables56::TableParametre48)
        return nullptr;
    return static_cast<quint8*>(tables.getItemInObx(MyObxFileTables56::TableParametre48, place.second));
}

// The names written so far, in the form they take in the table.
class PictureNamesWriterPictures
{
public:
    PictureNamesWriterPictures(qZV2_TableManager& tables, const QTextCodec* codec)
        : m_tables(tables)
        , m_codec(codec)
    {
    }

    // Index of the first record holding the name, appended when none does;
    // -1 when the table refuses it. stored: the name as the record keeps it.
    int indexOf(const QString& name, QString* stored)
    {
        // Uses the full width of the name field and allows reuse, unlike append, which takes a
        // width from its caller.
        return add(name, int(sizeof(MyObxFileTables56::SPicturesV1::name)), false, stored);
    }
    // Always a new record.
    int append(const QString& name, int fieldSize, QString* stored) { return add(name, fieldSize, true, stored); }

private:
    // Encodes the name into a record and reads it back, so names are compared as the file will
    // hold them. Two names that become equal once cut to the field therefore share one record, and
    // the caller can detect a cut by comparing storedName with what it passed.
    int add(const QString& name, int fieldSize, bool always, QString* storedName)
    {
        auto* record = static_cast<MyObxFileTables56::SPicturesV1*>(qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TablePictures));
        // The record is first filled with an empty text, then the name is written with the
        // caller's width, which lets the screensaver use its narrower field.
        MyObxFileTablesFiller56::fillTable(*record, QString(), m_codec);
        QObxTools::setTextFromQstring(name, record->name, fieldSize, m_codec);
        QString stored;
        MyObxFileTablesFiller56::fillObject(stored, *record, m_codec);
        *storedName = stored;
        const auto known = m_indexes.constFind(stored);
        if (!always && known != m_indexes.cend()) {
            // The new record served only to get the stored form, so it is released when an earlier
            // one is reused.
            qZV2_TableManager::freeTablePtr(record);
            return known.value();
        }
        const int index = m_tables.AddInTable(MyObxFileTables56::TablePictures, record, 0);
        // Only a positive index is remembered, and the first one for a name stays. A record added
        // by append can thus be reused by a later indexOf.
        if (index > 0 && known == m_indexes.cend())
            m_indexes.insert(stored, index);
        return index;
    }

    qZV2_TableManager& m_tables;
    const QTextCodec* m_codec;
    // Maps the stored form of a name to the index of its first record.
    QHash<QString, int> m_indexes;
};

} // namespace

// An empty stored text selects the message that the picture was not saved at all; otherwise the
// message shows the shortened name beside the wanted one.
void MyObxFileWriter::reportPictureNotKept(const QString& name, const QBaseModule* module, const QString& stored)
{
    const QString where = module->getModuleNameWithAdr(false, false);
    const QString text =
        stored.isEmpty()
            ? QCoreApplication::translate("MyObxFileWriter", "The picture \"%1\" of %2 could not be saved.")
                  .arg(name, where)
            : QCoreApplication::translate("MyObxFileWriter",
                                          "The picture name \"%1\" of %2 does not fit the project file: it has "
                                          "been saved as \"%3\", and the push button will not find the picture.")
                  .arg(name, where, stored);
    addSaveReport(myObxConversionInfo::ErrParameters, myObxConversionInfo::LevelWarning, text, 0);
}

// The result is true even when pictures are lost; such losses show up in the log and the save
// report instead.
bool MyObxFileWriter::createPictureAndPictureList(const QTextCodec* codec)
{
    PictureNamesWriterPictures names(m_tables, codec);
    for (QBaseModule* module : m_project.getModuleList()) {
        if (!isVokenModuleTypeWriterPictures(module->getModuleType()))
            continue;
        auto* voken = dynamic_cast<MyBaseVokenModule*>(module);
        if (!voken) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterpictures is not a MyBaseVokenModule").noquote()
                << module->getModuleNameWithAdr(false, false) << "is not a MyBaseVokenModule";
            continue;
        }
        // First position, counted from 1, of each name in the module's list.
        QHash<QString, quint16> fatPositions;
        const QList<MyZvEnum::pictureListData> modulePictures = voken->getPictureImageList();
        // Positions are i + 1 and must stay below 0xFFFF, so i ends at 65533 and the highest
        // position is 65534. For the list A, B, A the hash holds A = 1 and B = 2, as a repeated
        // name keeps its first place.
        for (int i = 0; i < modulePictures.size() && i < NotInFatListWriterPictures - 1; ++i) {
            if (!fatPositions.contains(modulePictures.at(i).pictureName))
                fatPositions.insert(modulePictures.at(i).pictureName, quint16(i + 1));
        }

        const int displayed = voken->getNumberOfDisplayedIo();
        for (int n = 0; n < displayed; ++n) {
            auto* output = dynamic_cast<QVokenOutIo*>(voken->getOutIo(n));
            quint8* outRecord = output ? paramRecordWriterPictures(m_tables, output->getExtendedAddr()) : nullptr;
            if (!outRecord) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterpictures parameters for voken not found")
                    << "parameters for voken not found";
                // Leaves the remaining outputs of this module out, but the screensaver part below
                // still runs.
                break;
            }
            // Reset for each output, because every output has a chain of its own.
            MyObxFileTables56::SPictListV1* previous = nullptr;
            for (const MyZvEnum::pictureListData& picture : output->getPictureDataList()) {
                // An empty name is no picture.
                if (picture.pictureName.isEmpty())
                    continue;
                QString stored;
                const int pictureIndex = names.indexOf(picture.pictureName, &stored);
                if (pictureIndex > 0 && stored != picture.pictureName)
                    reportPictureNotKept(picture.pictureName, voken, stored);
                auto* entry = static_cast<MyObxFileTables56::SPictListV1*>(qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TablePictList));
                MyObxFileTablesFiller56::fillTable(*entry, fatPositions.value(picture.pictureName, NotInFatListWriterPictures),
                                                   pictureIndex);
                // No list entry is added for a picture without a record. An index of 0 counts as
                // failure too, for pictures and for entries alike.
                const int entryIndex = pictureIndex > 0 ? m_tables.AddInTable(MyObxFileTables56::TablePictList, entry, 0) : -1;
                if (entryIndex <= 0) {
                    // The entry is freed here only if it was never passed to AddInTable.
                    if (pictureIndex <= 0)
                        qZV2_TableManager::freeTablePtr(entry);
                    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterpictures Picture").noquote()
                        << "Picture" << picture.pictureName << "of" << voken->getModuleNameWithAdr(false, false)
                        << "not written";
                    reportPictureNotKept(picture.pictureName, voken, QString());
                    // Ends the chain of this output. Entries linked before the failure stay in
                    // place, and the next output starts afresh.
                    break;
                }
                // With entries stored at 5, 6 and 7, the output's record gets 5, entry 5 gets next
                // = 6 and entry 6 gets next = 7. The first index also goes into the output's
                // parameter object, to keep it in step with the record.
                if (!previous) {
                    output->getOutParamRef()->setZv2_pictList_Offset(quint16(entryIndex));
                    outRecord[VokenOutPictTableAtWriterPictures] = MyObxFileTables56::TablePictList;
                    qToLittleEndian(quint16(entryIndex), outRecord + VokenOutFirstPictAtWriterPictures);
                } else {
                    previous->next = qToLittleEndian(quint16(entryIndex));
                }
                previous = entry;
            }
        }

        if (voken->getParamConst().getParamBl().getScreenSaverType() != QParamBacklightVoken::ScreenSaverPersonalized)
            continue;
        QString storedSaver;
        // Always adds a new record, even for a known name, since the field width differs from that
        // of the other pictures.
        const int saverIndex = names.append(voken->getScreenSaverPicture(), SaverNameFieldWriterPictures, &storedSaver);
        if (saverIndex <= 0 || storedSaver != voken->getScreenSaverPicture())
            reportPictureNotKept(voken->getScreenSaverPicture(), voken, saverIndex > 0 ? storedSaver : QString());
        quint8* moduleRecord = paramRecordWriterPictures(m_tables, voken->getExtendedAddr());
        if (!moduleRecord) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterpictures ERROR : SParamVOKEN01 not found")
                << "ERROR : SParamVOKEN01 not found";
            continue;
        }
        // The table byte and index are set together and only for a stored picture, so a failed one
        // leaves the module's record unchanged.
        if (saverIndex > 0) {
            moduleRecord[VokenSaverPictureTableAtWriterPictures] = MyObxFileTables56::TablePictures;
            qToLittleEndian(quint16(saverIndex), moduleRecord + VokenSaverPictureAtWriterPictures);
        }
    }
    return true;
}
