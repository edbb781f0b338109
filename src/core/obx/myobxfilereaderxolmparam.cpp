/*
 * Applies the MyParamXolm0xObx values stored in the file's tables to the matching modules of
 * m_project. A value finds its module by address, then hands over its parameters, its house,
 * temperature and clock layouts, and last the sensor to display. Modules and their I/Os have to
 * exist in the project before this runs, because a value whose address finds no MyXolm05Module is
 * passed over.
 */
#include "core/obx/myobxfilereader.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qtempio.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/params/myparamxolm0xobx.h"
#include "core/project/myobxmanager.h"

#include <QSet>
#include <QtDebug>

#include <climits>

void MyObxFileReader::loadParamXolm0xObx()
{
    // Most recently stored first; the first value applied to a screen wins,
    // so the last one of the file does.
    QSet<quint32> applied;
    const QList<QVariant> values = m_tables.getQtDataItems(QLatin1String(MyParamXolm0xObx::metatypeName()));
    for (const QVariant& value : values) {
        if (!value.canConvert<MyParamXolm0xObx>())
            continue;
        const MyParamXolm0xObx stored = value.value<MyParamXolm0xObx>();
        const quint32 address = stored.getModuleAdr();
        auto* screen = dynamic_cast<MyXolm05Module*>(m_project.getModuleFromAddress(address));
        if (!screen) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderxolmparam xolm module not found").noquote()
                << "xolm module not found:" << address;
            continue;
        }
        // An address enters the set once its module is found, so a later value for it is dropped
        // whole, layouts and sensor included.
        if (applied.contains(address))
            continue;
        applied.insert(address);
        const MyParamXolmNg param = stored.getParamModule();
        screen->setParamXolm(param);
        createHouseLayout(&screen->getScreenLayout(), param.getZv2HouseLayoutOffset());
        screen->setTemperatureLayout(createSensorLayout(param.getZv2_temperatureLayoutOffset()));
        screen->setClockLayout(createClockLayout(param.getZv2_clockLayoutOffset()));

        // The sensor's number may be stored negative.
        const int offset = param.getDisplaySensorIoOffset();
        const QBaseModule* sensorModule = m_project.getModuleFromAddress(param.getDisplaySensorAdr());
        // qAbs(INT_MIN) does not fit in an int, so that value is refused before the lookup.
        // Offsets -3 and 3 both ask for number 3.
        if (!sensorModule || offset == INT_MIN)
            continue;
        auto* sensor = dynamic_cast<QTempIo*>(sensorModule->getIo(param.getDisplaySensorTypeIo(), qAbs(offset)));
        if (sensor)
            screen->setDisplayedSensor(sensor);
    }
}
