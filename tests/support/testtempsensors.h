#pragma once

// A project of temperature sensors on modules of their own, with profiles,
// for the tests of the sensor week, profile copy and slave sensor tools.

#include "core/io/qtempio.h"
#include "core/foundation/mydatetime.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testmodules.h"

#include <QBuffer>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTime>

#include <memory>

namespace TestTempSensors {

// A module of any type holding the I/Os a test adds, numbered in order.
class SensorModule : public TestModules::RecordModule
{
public:
    SensorModule(quint16 type, quint32 serial) : RecordModule(type, serial) {}
    ~SensorModule() override { qDeleteAll(m_ios); }

    template <typename Io> Io* add(const QString& name)
    {
        auto* io = new Io(this, m_ios.size());
        io->setIoName(name);
        m_ios.append(io);
        return io;
    }

    int getNumberOfIo() const override { return m_ios.size(); }
    QBaseIo* getIo(int index) const override { return m_ios.value(index, nullptr); }

private:
    QList<QBaseIo*> m_ios;
};

// A project whose sensors are named "A", "B"...: modules of two sensors each,
// in project order.
struct Installation
{
    explicit Installation(int sensorCount = 3)
    {
        SensorModule* owner = nullptr;
        for (int i = 0; i < sensorCount; ++i) {
            if (i % 2 == 0)
                owner = addModule();
            sensor(owner, QString(QChar('A' + i)));
        }
        project->setModified(false);
    }

    SensorModule* addModule()
    {
        auto* module = new SensorModule(19, 0x100 + quint32(modules.size()));
        project->addModule(module);
        modules.append(module);
        return module;
    }
    QTempIo* sensor(SensorModule* owner, const QString& name)
    {
        QTempIo* added = owner->add<QTempIo>(name);
        sensors.insert(name, added);
        order.append(added);
        return added;
    }

    QTempIo* operator[](const QString& name) const { return sensors.value(name); }

    // A profile of "6:00@21 22:00@18" slots, numbered 1, 2... in the order
    // made; returns its id.
    int profile(const QString& name, const QString& plages = QStringLiteral("0:00@20"))
    {
        QList<MyTempPlageItem> list;
        for (const QString& text : plages.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            MyTempPlageItem slot;
            slot.setTimeBegin(QTime::fromString(text.section(QLatin1Char('@'), 0, 0), QStringLiteral("H:mm")));
            slot.setTemperature(text.section(QLatin1Char('@'), 1).toDouble());
            list.append(slot);
        }
        QExplicitlySharedDataPointer<MyTempProfileItem> item(new MyTempProfileItem);
        item->setId(project->getGlobalData().getProfiles().size() + 1);
        item->setName(name);
        item->zv2_setOffset(project->getGlobalData().getProfiles().size());
        item->setPlages(list);
        return project->getGlobalData().addProfile(item);
    }

    // Records the ids and assigns the profiles they name, as opening a
    // project does.
    void setWeekSlot(QTempIo* sensor, MyZvEnum::OneWeekOfProfile day, int heatingId, int coolingId)
    {
        sensor->zv2_setHeatingProfileId(heatingId, day);
        sensor->zv2_setCoolingProfileId(coolingId, day);
        if (const auto heating = project->getGlobalData().getProfilePtr(heatingId))
            sensor->assignHeatingProfile(day, heating);
        if (const auto cooling = project->getGlobalData().getProfilePtr(coolingId))
            sensor->assignCoolingProfile(day, cooling);
    }

    std::unique_ptr<MyObxManager> project = std::make_unique<MyObxManager>();
    QList<SensorModule*> modules;
    QHash<QString, QTempIo*> sensors;
    QList<QTempIo*> order;
};

// "A0:1/-1 B7:-1/2": every slot of every sensor that records an id, as
// sensor, day, heating id / cooling id.
inline QString weekOf(const Installation& install)
{
    QStringList texts;
    for (QTempIo* sensor : install.order) {
        for (int day = 0; day <= int(MyZvEnum::WeekComfort); ++day) {
            const auto entry = static_cast<MyZvEnum::OneWeekOfProfile>(day);
            const int heating = sensor->getHeatingProfileId(entry);
            const int cooling = sensor->getCoolingProfileId(entry);
            if (heating != -1 || cooling != -1)
                texts.append(QStringLiteral("%1%2:%3/%4").arg(sensor->getIoName()).arg(day).arg(heating).arg(cooling));
        }
    }
    return texts.join(QLatin1Char(' '));
}

// "A:1:0:0": a slave list as "name:temperature mode:regulation mode:set point",
// names resolved through the slaves' sensors (or "?addr" without one).
inline QStringList slavesOf(QTempIo* sensor)
{
    QStringList texts;
    for (const MyTempIoSlave& slave : sensor->getDependenciesListConst()) {
        const QString name = slave.getSlaveTempIo() ? slave.getSlaveTempIo()->getIoName()
                                                    : QStringLiteral("?%1").arg(slave.getSlaveTempIoExtAddr(), 0, 16);
        texts.append(QStringLiteral("%1:%2:%3:%4")
                         .arg(name)
                         .arg(int(slave.getPropagateTempMode()))
                         .arg(int(slave.getPropagateRegulMode()))
                         .arg(int(slave.getPropagateSetpoint())));
    }
    return texts;
}

// The project file a save writes, without date stamp; empty when the save
// failed. A save clears the modified flag.
inline QByteArray projectBytes(MyObxManager& project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The file's save time is fixed, so two saves compare equal across a second.
    MyDateTime::setFixed(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    const bool saved = MyObxFileWriter(project).saveObxToDisk(buffer, QStringLiteral("sensors"), false, true, false);
    MyDateTime::clearFixed();
    return saved ? buffer.data() : QByteArray();
}

inline MyTempIoSlave slaveRecord(QTempIo* slave, bool tempMode, bool regulMode, bool setpoint)
{
    MyTempIoSlave record;
    record.setSlaveTempIo(slave);
    record.setPropagateTempMode(tempMode);
    record.setPropagateRegulMode(regulMode);
    record.setPropagateSetpoint(setpoint);
    return record;
}

} // namespace TestTempSensors
