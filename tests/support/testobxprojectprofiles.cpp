#include "support/testobxproject.h"

#include "core/io/qtempio.h"
#include "core/params/mytempioslave.h"
#include "core/params/qparamsensor.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/myioextractor.h"
#include "core/tempprofiles/mytempprofileitem.h"

#include <QtMath>

namespace TestObxProject {

namespace {

using EveryProfilePointer = QExplicitlySharedDataPointer<MyTempProfileItem>;

QList<EveryProfilePointer> everyProfileList(const MyObxManager& project)
{
    return project.getGlobalData().getProfiles();
}

QString everyProfileName(const MyObxManager& project, int id)
{
    if (id < 0)
        return QStringLiteral("<none>");
    const EveryProfilePointer profile = project.getGlobalData().getProfilePtr(id);
    return profile ? profile->getName() : QStringLiteral("<id %1 unknown>").arg(id);
}

QList<QTempIo*> everyProfileSensors(const MyObxManager& project)
{
    return MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(&project).getIos();
}

} // namespace

QExplicitlySharedDataPointer<MyTempProfileItem> newProfile(const QString& name,
                                                           const QList<QPair<QTime, double>>& entries)
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile(new MyTempProfileItem);
    profile->setName(name);
    for (const auto& entry : entries) {
        MyTempPlageItem plage;
        plage.setTimeBegin(entry.first);
        plage.setTemperature(entry.second);
        profile->addPlage(plage);
    }
    return profile;
}

void addEveryProfile(MyObxManager& project)
{
    MyGlobalData& data = project.getGlobalData();
    const int comfort = data.addProfile(newProfile(QStringLiteral("Comfort"), {{QTime(0, 0), -0.5},
                                                                                   {QTime(6, 30), 21.5},
                                                                                   {QTime(8, 0, 30), 19.0},
                                                                                   {QTime(17, 0), 127.0}}));
    QList<QPair<QTime, double>> many;
    for (int i = 0; i < 30; ++i)
        many.append({QTime(0, 0).addSecs(i * 45 * 60), 15.0 + i * 0.3});
    const int night = data.addProfile(newProfile(QStringLiteral("Night, 30 slots"), many));
    const int living = data.addProfile(newProfile(QStringLiteral("S\u00e9jour"), {{QTime(7, 0), 20.0}}));
    data.addProfile(newProfile(QStringLiteral("Empty"), {}));

    const QList<QTempIo*> sensors = everyProfileSensors(project);
    const int ids[] = {comfort, night, living};
    for (int s = 0; s < sensors.size(); ++s) {
        QTempIo* sensor = sensors.at(s);
        // A hysteresis other than the default.
        if (QParamSensor* param = s == 0 ? sensor->getParamSensor() : nullptr)
            param->setHysterese(1.3);
        for (int slot = 0; slot <= int(MyZvEnum::WeekComfort); ++slot) {
            const auto entry = static_cast<MyZvEnum::OneWeekOfProfile>(slot);
            sensor->zv2_setHeatingProfileId(ids[(s + slot) % 3], entry);
            sensor->zv2_setCoolingProfileId(slot % 2 == 0 ? ids[(s + slot + 1) % 3] : -1, entry);
        }
        if (s + 1 < sensors.size()) {
            MyTempIoSlave slave;
            slave.setSlaveTempIo(sensors.at(s + 1));
            slave.setPropagateSetpoint(true);
            slave.setPropagateTempMode(s % 2 == 0);
            slave.setPropagateRegulMode(s % 3 == 0);
            sensor->AddDependSensor(slave);
        }
    }
}

QString compareProfiles(const MyObxManager& expected, const MyObxManager& actual)
{
    const QList<EveryProfilePointer> left = everyProfileList(expected);
    const QList<EveryProfilePointer> right = everyProfileList(actual);
    if (left.size() != right.size())
        return QStringLiteral("profile count %1 != %2").arg(left.size()).arg(right.size());
    for (int index = 0; index < left.size(); ++index) {
        const MyTempProfileItem& a = *left.at(index);
        const MyTempProfileItem& b = *right.at(index);
        const QString where = QStringLiteral("profile %1 (%2): ").arg(index).arg(a.getName());
        if (a.getName() != b.getName())
            return where + QStringLiteral("name %1").arg(b.getName());
        if (a.zv2_getOffset() != b.zv2_getOffset())
            return where + QStringLiteral("offset %1 != %2").arg(a.zv2_getOffset()).arg(b.zv2_getOffset());
        if (a.getPlageCount() != b.getPlageCount())
            return where + QStringLiteral("slot count %1 != %2").arg(a.getPlageCount()).arg(b.getPlageCount());
        for (int p = 0; p < a.getPlageCount(); ++p) {
            const MyTempPlageItem& x = a.getPlages().at(p);
            const MyTempPlageItem& y = b.getPlages().at(p);
            if (x.getTimeBegin() != y.getTimeBegin())
                return where + QStringLiteral("slot %1 begin").arg(p);
            // The record holds tenths of a degree.
            if (qAbs(x.getTemperature() - y.getTemperature()) > 0.051)
                return where + QStringLiteral("slot %1 set point %2 != %3")
                                   .arg(p)
                                   .arg(x.getTemperature())
                                   .arg(y.getTemperature());
        }
    }
    return QString();
}

QString compareSensorProfiles(const MyObxManager& expected, const MyObxManager& actual)
{
    const QList<QTempIo*> left = everyProfileSensors(expected);
    const QList<QTempIo*> right = everyProfileSensors(actual);
    if (left.size() != right.size())
        return QStringLiteral("sensor count %1 != %2").arg(left.size()).arg(right.size());
    for (int index = 0; index < left.size(); ++index) {
        const QTempIo* a = left.at(index);
        const QTempIo* b = right.at(index);
        const QString where = QStringLiteral("sensor %1 (%2): ").arg(index).arg(a->getIoName());
        for (int slot = 0; slot <= int(MyZvEnum::WeekComfort); ++slot) {
            const auto entry = static_cast<MyZvEnum::OneWeekOfProfile>(slot);
            const QString heatA = everyProfileName(expected, a->zv2_getHeatingProfileId(entry));
            const QString heatB = everyProfileName(actual, b->zv2_getHeatingProfileId(entry));
            if (heatA != heatB)
                return where + QStringLiteral("heating slot %1: %2 != %3").arg(slot).arg(heatA, heatB);
            const QString coolA = everyProfileName(expected, a->zv2_getCoolingProfileId(entry));
            const QString coolB = everyProfileName(actual, b->zv2_getCoolingProfileId(entry));
            if (coolA != coolB)
                return where + QStringLiteral("cooling slot %1: %2 != %3").arg(slot).arg(coolA, coolB);
        }
        const QList<MyTempIoSlave>& slavesA = a->getDependenciesListConst();
        const QList<MyTempIoSlave>& slavesB = b->getDependenciesListConst();
        if (slavesA.size() != slavesB.size())
            return where + QStringLiteral("slave count %1 != %2").arg(slavesA.size()).arg(slavesB.size());
        for (int n = 0; n < slavesA.size(); ++n) {
            const MyTempIoSlave& x = slavesA.at(n);
            const MyTempIoSlave& y = slavesB.at(n);
            if (x.getSlaveTempIoExtAddr() != y.getSlaveTempIoExtAddr() || !y.getSlaveTempIo()
                || x.getPropagateSetpoint() != y.getPropagateSetpoint()
                || x.getPropagateTempMode() != y.getPropagateTempMode()
                || x.getPropagateRegulMode() != y.getPropagateRegulMode())
                return where + QStringLiteral("slave %1").arg(n);
        }
    }
    return QString();
}

} // namespace TestObxProject
