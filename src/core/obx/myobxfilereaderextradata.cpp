/*
 * Completes objects that earlier steps built from the file, so the project's modules and the USN
 * map m_objectMap must be filled before addParamExtraData runs. It walks the module list once. For
 * the voken types it reads the screensaver and the outputs, and links an output to the I/O it
 * shows by going from table and index to a USN and from there to the object. The same walk
 * collects the temperature sensors in m_setPointSensors and reads the extra records of those whose
 * module could be read.
 */
#include "core/obx/myobxfilereader.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/obx/myobxdowncast.h"
#include "core/project/myobxmanager.h"
#include "core/project/myparamdatarecord.h"
#include "core/project/qobxtools.h"

#include <QColor>
#include <QtDebug>
#include <QtEndian>

namespace {

// Finds a record through the place stored for the object's USN. For an output, that place comes
// from the I/O reader, which stores it when the I/O record names a parameter table. Callers must
// test for null.
const quint8* extraDataReadRecord(const qZV2_TableManager& tables, quint64 identity)
{
    const QPair<unsigned char, unsigned short> place = tables.getParamZv2TableOffsetFromUsn(identity);
    // Table byte 0: no location (index 0 may hold a record).
    if (place.first == 0)
        return nullptr;
    return static_cast<const quint8*>(tables.getItemInObx(MyObxFileTables56::TableParametre48, place.second));
}

// Whether the I/O is of the kind the output function shows; the debug line otherwise.
bool extraDataShownKindMatches(int function, const QBaseIo& io, quint16 index)
{
    // A false result means that the caller does not link the I/O; the mismatch is logged here with
    // the index from the file.
    const int type = int(io.getZvIoObjType());
    switch (function) {
    case QVokenOutIo::FunctionTemperature:
        if (type == QBaseIoDefs::TypeTempIo)
            return true;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderextradata QBaseIo is not a sensor Io").nospace()
            << " QBaseIo is not a sensor Io " << index;
        return false;
    case QVokenOutIo::FunctionSound:
        if (type == QBaseIoDefs::TypeSoundIo)
            return true;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderextradata QBaseIo is not a QSoundIo Io").nospace()
            << " QBaseIo is not a QSoundIo Io " << index;
        return false;
    case QVokenOutIo::FunctionXhumo:
        if (type == QBaseIoDefs::TypeXhumoComboIo)
            return true;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderextradata QBaseIo is not a MyXhumoComboIo").nospace()
            << " QBaseIo is not a MyXhumoComboIo " << index;
        return false;
    case QVokenOutIo::FunctionXkola:
        if (type == QBaseIoDefs::TypeFanIo)
            return true;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderextradata QBaseIo is not a xkola Io").nospace()
            << " QBaseIo is not a xkola Io " << index;
        return false;
    case QVokenOutIo::FunctionHvac:
        // The owning module's type decides here, not the I/O's own type, and an I/O without a
        // module is refused.
        if (io.getModule() && int(io.getModule()->getModuleType()) == QBaseModuleDefs::MODBUS_HVAC)
            return true;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderextradata QBaseIo is not a AircoModBus").nospace()
            << " QBaseIo is not a AircoModBus Module " << index;
        return false;
    default:
        // The remaining functions put no condition on the kind of I/O.
        return true;
    }
}

} // namespace

bool MyObxFileReader::addParamExtraData()
{
    // Up to version 35 the colours are taken from the record of the first output; for later
    // versions those bytes are not read as colours.
    const bool oldColours = m_tables.getObxFileVersion() <= 35;
    // A voken module's screensaver and outputs; false when the module cannot
    // be read, its sensors' records then left unread too.
    const auto readVoken = [this, oldColours](QBaseModule* module) -> bool {
        auto* voken = dynamic_cast<MyBaseVokenModule*>(module);
        if (!voken) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderextradata Unable to convert QBaseModule to")
                << "Unable to convert QBaseModule to QVoken01Module";
            return false;
        }
        const quint8* moduleRecord = extraDataReadRecord(m_tables, module->getExtendedAddr());
        if (!moduleRecord)
            return false;
        // Byte 31 names the table and bytes 32 and 33 hold the index, low byte first: 2C 01 gives
        // 0x012C, which is 300. Index 0 means no picture.
        const quint16 pictureIndex = qFromLittleEndian<quint16>(moduleRecord + 32);
        if (pictureIndex != 0 && moduleRecord[31] == MyObxFileTables56::TablePictures) {
            const auto* picture = static_cast<const MyObxFileTables56::SPicturesV1*>(
                m_tables.getItemInObx(MyObxFileTables56::TablePictures, pictureIndex));
            // Only the screensaver goes without its picture; the outputs
            // and sensors are still read.
            if (!picture) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderextradata Screensaver picture not found")
                    << "Screensaver picture not found" << pictureIndex;
            } else {
                const QString name =
                    QObxTools::getQStringFromText(picture->name, int(sizeof(picture->name)), m_tables.getMainCodec());
                voken->setScreenSaverPicture(barePictureName(name));
            }
        }
        // A slot without a QVokenOutIo is skipped without shifting the others, because the slot
        // number also selects the function byte: output 2 reads byte 6 of the module record.
        for (int output = 0; output < 6; ++output) {
            auto* io = dynamic_cast<QVokenOutIo*>(voken->getOutIo(output));
            if (!io)
                continue;
            const quint8* outRecord = extraDataReadRecord(m_tables, io->getExtendedAddr());
            if (!outRecord) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderextradata Param SParamVOKENOUT not Found")
                    << " Param SParamVOKENOUT not Found ";
                continue;
            }
            // The colours belong to the whole module, so they are taken once, from output 0: bytes
            // 20 to 22 for the text and 28 to 30 for the background.
            if (output == 0 && oldColours) {
                voken->getParamRef().setTextColor(QColor(outRecord[20], outRecord[21], outRecord[22]));
                voken->getParamRef().setBackColor(QColor(outRecord[28], outRecord[29], outRecord[30]));
            }
            // Values 4 and above 10 are replaced by FunctionNone before they reach the output, so
            // 11 is stored as no function while 10 is kept.
            int function = moduleRecord[4 + output];
            if (function == 4 || function > 10) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderextradata Type function not handled in")
                    << "Type function not handled in enum";
                function = QVokenOutIo::FunctionNone;
            } else if (function == QVokenOutIo::FunctionSound) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderextradata To do add QBaseIo to obj")
                    << " To do add QBaseIo to obj ";
            }
            io->setTypeOutput(function);
            // The function is already set at this point, so an output that drives nothing, or
            // whose I/O is not found below, still keeps its function.
            if (!MyParamDataRecord::vokenOutDrivesOutput(quint8(function)))
                continue;
            const quint8 shownTable = outRecord[14];
            const quint16 shownIndex = qFromLittleEndian<quint16>(outRecord + 16);
            MyObxFileTables56::ZvTable56 table;
            const quint64 usn = qZV2_TableManager::validateTableNumber(shownTable, table)
                                    ? m_tables.getUsnFromIoZv2TableOffset(table, shownIndex)
                                    : 0;
            // USN 0 stands for an unknown table or a place without an object, and is not looked
            // up. Both cases end in the same warning, and the next output is tried.
            MyZvObject* object = usn != 0 ? m_objectMap.value(usn, nullptr) : nullptr;
            if (!object) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderextradata Error : USN not found for ZV2").noquote()
                    << "Error : USN not found for ZV2 Offset"
                    << QStringLiteral("%1-%2").arg(shownTable).arg(shownIndex);
                continue;
            }
            auto* shown = dynamic_cast<QBaseIo*>(object);
            if (!shown) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderextradata QBaseIo not found").nospace()
                    << " QBaseIo not found " << shownIndex;
                continue;
            }
            if (extraDataShownKindMatches(function, *shown, shownIndex))
                io->setOutput(shown);
        }
        return true;
    };

    // The walk over every I/O also finds the sensors for the set points.
    // The class is known from the object's first bytes, which the record
    // type shares; the I/O type, further on, is read for sensors only.
    MyObxDowncastMemo<QTempIo, QBaseIo> asSensor;
    // Emptied first so that a second run does not list the sensors twice.
    m_setPointSensors.clear();
    for (QBaseModule* module : m_project.getModuleList()) {
        const int type = int(module->getModuleType());
        if (type == QBaseModuleDefs::XSONA01)
            addXsonaExtraParam(module);
        // readVoken runs for the two voken types alone, because the test before it is already true
        // for the others. Its result then decides whether the module's sensors are read.
        const bool readSensors =
            (type != QBaseModuleDefs::XVOKEN01 && type != QBaseModuleDefs::XJALEN02) || readVoken(module);
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            QBaseIo* io = module->getIo(index);
            if (!io)
                continue;
            // Sensors are collected before readSensors is tested, so those of an unreadable voken
            // module are still in the list.
            QTempIo* sensor = asSensor(io);
            if (sensor && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo)
                m_setPointSensors.append(sensor);
            if (!readSensors || io->getZvIoObjType() != QBaseIoDefs::TypeTempIo)
                continue;
            if (sensor)
                addPlageAndDependenciesToSensor(sensor);
            else
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderextradata Unable to convert QBaseIo to")
                    << "Unable to convert QBaseIo to QTempIo";
        }
    }
    // Set even when the list is empty, which tells a project without sensors from one not searched
    // yet.
    m_setPointSensorsFound = true;
    return true;
}
