#pragma once

#include "core/io/qbaseio.h"
#include "core/modules/mybusmoduletools.h"
#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

// Small concrete I/O and module for the module tests. The I/O counts its own
// destruction so ownership can be checked without QPointer (not a QObject).

namespace TestModules {

inline quint32 adr(quint8 type, quint32 serial)
{
    return (quint32(type) << 24) | (serial & 0xFFFFFF);
}

class CountingIo : public QBaseIo
{
public:
    CountingIo(QBaseModule* module, QBaseIoDefs::TypeIo type, int number, int* deaths = nullptr)
        : QBaseIo(module, type, number)
        , m_deaths(deaths)
    {
    }
    ~CountingIo() override
    {
        if (m_deaths)
            ++*m_deaths;
    }

    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction&,
                                                 const QVariant&) const override
    {
        return MyCondition::CondNotApplicable;
    }
    void resetStatus() override { setInitialStatus(false); }

    // Stores an int status; reports a change the first time and when it differs.
    bool setValue(int value)
    {
        const bool changed = !isInitialStatusReceived() || value != m_value;
        m_value = value;
        setInitialStatus(true);
        return changed;
    }
    int value() const { return m_value; }

private:
    int* m_deaths = nullptr;
    int m_value = 0;
};

// A module with a fixed list of relay-type I/Os that it owns.
class TestModule : public QBaseModule
{
public:
    TestModule(QBaseModuleDefs::ModuleType type, quint32 absoluteAdr, const QVersionNumber& version,
               int fixedIos = 0, int* deaths = nullptr)
        : QBaseModule(type, absoluteAdr, version)
    {
        for (int i = 0; i < fixedIos; ++i)
            m_ios.append(new CountingIo(this, QBaseIoDefs::TypeTorIo, i, deaths));
    }
    TestModule(QBaseModuleDefs::ModuleType type, const TModule* record, const QTextCodec* codec)
        : QBaseModule(type, record, codec)
    {
    }
    ~TestModule() override
    {
        while (!m_ios.isEmpty())
            delete m_ios.takeFirst();
    }

    QString getNodeIcon() const override { return QString(); }
    bool isBaseIpModule() const override { return false; }

    MyStatusData updateStatus(MyStatusData status) override
    {
        return MyBusModuleTools::applyStatusPush(
            *this, status, [](QBaseIo* io, const QPair<int, QVariant>& pair) {
                auto* counting = dynamic_cast<CountingIo*>(io);
                if (!counting || !MyBusModuleTools::holdsType(pair.second, "int"))
                    return false;
                return counting->setValue(pair.second.toInt());
            });
    }

    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override
    {
        QList<QPair<int, QVariant>> pairs;
        if (type == 0 || type == 2) {
            for (int i = 0; i < m_ios.size(); ++i) {
                if (m_ios.at(i)->isInitialStatusReceived())
                    pairs.append(qMakePair(i, QVariant(m_ios.at(i)->value())));
            }
        }
        return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
    }

    int getNumberOfIo() const override { return m_ios.size(); }
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override
    {
        return (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeTorIo) ? m_ios.size() : 0;
    }
    QBaseIo* getIo(int index) const override
    {
        return (index >= 0 && index < m_ios.size()) ? m_ios.at(index) : nullptr;
    }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override
    {
        return getNumberOfIo(type) > 0 ? getIo(index) : nullptr;
    }
    int getIoTypeIndex(const QBaseIo* io) const override
    {
        return m_ios.indexOf(static_cast<CountingIo*>(const_cast<QBaseIo*>(io)));
    }

    CountingIo* fixedIo(int index) const { return m_ios.value(index); }

private:
    QList<CountingIo*> m_ios;
};

} // namespace TestModules
