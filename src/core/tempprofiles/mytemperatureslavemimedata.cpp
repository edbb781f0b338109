/*
 * Keeps the pointer it is given and offers one fixed format, so a drop target can match the drag.
 */
#include "core/tempprofiles/mytemperatureslavemimedata.h"

#include <QStringList>

MyTemperatureSlaveMimeData::MyTemperatureSlaveMimeData(QTempIo* io)
    : m_io(io)
{
}

QStringList MyTemperatureSlaveMimeData::formats() const
{
    return {QStringLiteral("text/plain")};
}
