/*
 * Loads the installation-wide settings into the project from one of two stored forms. A QtData
 * item holding a whole MyParamGlobal wins; otherwise the single record of the older global table
 * is converted, with its city looked up by name. When neither form is present or the record is
 * unused, the project's settings are left as they are and the load still succeeds, while data that
 * cannot be interpreted makes it fail.
 */
#include "core/obx/myobxfilereader.h"

#include "core/foundation/mylogrepeats.h"
#include "core/objects/qsun.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "core/project/myparamdatarecord.h"
#include "core/project/qobxtools.h"

#include <QTextCodec>
#include <QTimeZone>
#include <QtDebug>
#include <QtEndian>

namespace {

// The record of table 28 that names the installation's city: the city and
// the country as NUL-terminated UTF-8 texts.
constexpr int ParamGlobalCityNameAt = 16;
// Also the lower limit for the record size: the caller requires more than 48 bytes before reading
// either text.
constexpr int ParamGlobalCountryNameAt = 48;

// The offset must lie inside the record, which the caller's size test ensures.
QString paramGlobalCityText(const QByteArray& record, int at)
{
    // The length is all that remains after the offset, not the width of one field: offset 16 in a
    // 127-byte record leaves 111 bytes.
    return QObxTools::getQStringFromText(record.constData() + at, record.size() - at,
                                         QTextCodec::codecForName("UTF-8"));
}

} // namespace

bool MyObxFileReader::createParamGlobalObject()
{
    using namespace MyObxFileTables56;
    // Serves only the city search further down.
    const QSun sun{QString(), QTimeZone()};
    // Stays 0 when the record refers to no city or the search finds none.
    quint32 cityNumber = 0;

    const QList<QVariant> items = m_tables.getQtDataItems(QString::fromLatin1(MyParamGlobal::metatypeName()));
    if (!items.isEmpty()) {
        // Only the first item counts; further ones are ignored.
        const QVariant& item = items.first();
        if (item.userType() != qMetaTypeId<MyParamGlobal>()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderparamglobal Wrong metatype. Expect")
                << "Wrong metatype. Expect MyParamGlobal" << item.typeName();
            return false;
        }
        const MyParamGlobal read = item.value<MyParamGlobal>();
        // A damaged zone id costs the zone alone; the next save writes the
        // default that replaced it.
        if (read.isZoneIdReplaced() && !m_zoneIdDamageSaid) {
            // The flag limits the report to one entry per reader, even if this method runs again.
            m_zoneIdDamageSaid = true;
            m_modified = true;
            m_project.getConversionInfoRef().addError(
                myObxConversionInfo::ErrParameters, myObxConversionInfo::LevelWarning,
                tr("The time zone of the installation settings is damaged in the project file: the zone %1 is "
                   "used.")
                    .arg(QString::fromLatin1(read.getNtpInfo().getTimeZone())),
                QByteArray(), 0, false);
        }
        m_project.getParamGlobal() = read;
        return true;
    }

    if (m_tables.GetTableCount(TableParametreGlobal) == 0) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderparamglobal ERROR paramGlobal not found ->")
            << "ERROR paramGlobal not found -> get default value";
        // Every file holds one or the other form: a file without either was
        // cut, and the user must know the settings are not theirs.
        if (!m_paramGlobalMissingSaid) {
            m_paramGlobalMissingSaid = true;
            m_project.getConversionInfoRef().addError(
                myObxConversionInfo::ErrParameters, myObxConversionInfo::LevelWarning,
                tr("The installation settings are missing from the project file: the default settings are used."),
                QByteArray(), 0, false);
        }
        // Missing settings are not a failure, so the project still opens.
        return true;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderparamglobal Import MyParamGlobal from Legacy")
        << "Import MyParamGlobal from Legacy PARAMGLOBAL table";
    const auto* record = static_cast<const SParamGlobalV10*>(m_tables.getItemInObx(TableParametreGlobal, 0));
    if (!record) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderparamglobal Error param global not found ->")
            << "Error param global not found -> reste to default value";
        return false;
    }
    if (record->used == 0) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderparamglobal ERROR paramGlobal Used flag not")
            << "ERROR paramGlobal Used flag not set -> get default value";
        return true;
    }

    if (record->cityRefTable == TableParametre127) {
        const QByteArray city =
            MyParamDataRecord::recordAt(m_tables, TableParametre127, qFromLittleEndian(record->cityRefOffset));
        // Tested before the project's settings are touched, so a short city record fails the load
        // and leaves them unchanged. A size of 48 is refused and 49 is the smallest accepted.
        if (city.size() <= ParamGlobalCountryNameAt)
            return false;
        sCity found;
        if (sun.getCitybyIndex(paramGlobalCityText(city, ParamGlobalCityNameAt),
                               paramGlobalCityText(city, ParamGlobalCountryNameAt), found))
            cityNumber = quint32(found.index);
    } else {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderparamglobal No city information. Load")
            << "No city information. Load default";
    }

    MyParamGlobal& param = m_project.getParamGlobal();
    if (!MyObxFileTablesFiller56::fillObject(param, *record))
        return false;
    // Set after fillObject, so the number found by name is the one that remains.
    param.setCityId(cityNumber);
    return true;
}
