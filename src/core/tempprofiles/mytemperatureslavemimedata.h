#pragma once

#include <QMimeData>

class QTempIo;

// The payload of a sensor dragged onto the inheritance tree: the sensor
// itself, no bytes, announced as "text/plain".
class MyTemperatureSlaveMimeData : public QMimeData
{
    Q_OBJECT

public:
    explicit MyTemperatureSlaveMimeData(QTempIo* io);

    QTempIo* getIo() const { return m_io; }
    QStringList formats() const override;

private:
    QTempIo* m_io;
};
