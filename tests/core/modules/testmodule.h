#pragma once

#include "core/io/qbaseio.h"
#include "core/modules/mybusmoduletools.h"
#include "core/modules/qbasemodule.h"
#include "core/project/masterrecords.h"
#include "support/teststreams.h"

#include <QList>
#include <QVersionNumber>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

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

// Helpers of the module tests, for a test's own support struct to derive
// from so that they read unqualified.
struct ModuleTestSupport
{
    // A status push (or any status record) of a type for a module address.
    static MyStatusData statusPush(quint32 absoluteAdr, QBaseIoDefs::TypeIo type,
                                   const MyStatusData::IoStatusList& pairs)
    {
        MyStatusData status;
        status.setType(type);
        status.setAdrAbsolue(absoluteAdr);
        status.setIoStatusList(pairs);
        return status;
    }

    // Signed 32-bit values as a parameter block writes them.
    static QByteArray qint32Bytes(std::initializer_list<qint32> values)
    {
        return TestStreams::written([values](QDataStream& out) {
            for (qint32 value : values)
                out << value;
        });
    }

    // The base block as stored: parent 0x54000001, no child, built in.
    static QByteArray storedBaseBlock() { return QByteArray::fromHex("00000001" "54000001" "00000000" "01"); }

    // The base block a new module writes: no parent, no child, not built in.
    static QByteArray newBaseBlock() { return QByteArray::fromHex("00000001" "00000000" "00000000" "00"); }
};

// A master-table record of a module, marked away; its own type field holds a
// value no class reads (the class gives the type).
inline TModule moduleRecord(quint32 absoluteAdr, quint16 localAdr, quint16 version, const QByteArray& name)
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = 0x40;
    record.localAdr = qToLittleEndian(localAdr);
    record.absoluteAdr = qToLittleEndian(absoluteAdr);
    record.moduleType = qToLittleEndian(quint16(99));
    record.version = qToLittleEndian(version);
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), int(sizeof(record.name)) - 1)));
    return record;
}

// The parameter block of a bus module class with no field of its own: its
// version, then the base block, read as the bus-module frame says, each log
// line naming the class.
inline void checkBaseOnlyParamBlock(const std::function<std::unique_ptr<QBaseModule>()>& make,
                                    const QString& className, qint32 version)
{
    const auto ints = [](std::initializer_list<qint32> values) {
        return TestStreams::written([values](QDataStream& out) {
            for (qint32 value : values)
                out << value;
        });
    };
    const auto written = [](const QBaseModule& module) {
        return TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });
    };
    // Parent 0x54000001, no child, built in.
    const QByteArray base = QByteArray::fromHex("00000001" "54000001" "00000000" "01");

    QCOMPARE(written(*make()), ints({version}) + QByteArray::fromHex("00000001" "00000000" "00000000" "00"));

    struct Case
    {
        QByteArray block;
        QString warning;
        bool baseRead;
        QDataStream::Status status;
    };
    const Case cases[] = {
        {ints({version}) + base, QString(), true, QDataStream::Ok},
        {base, className + QLatin1String("::deSerializeParam : unhandled old version. Rollback."), true,
         QDataStream::Ok},
        {ints({version + 1}) + base, className + QLatin1String(": Unexpected version, unable to read param"), false,
         QDataStream::ReadCorruptData},
        {ints({-1}) + base, className + QLatin1String(": Unexpected version, unable to read param"), false,
         QDataStream::ReadCorruptData},
        {QByteArray("\x00\x02", 2), className + QLatin1String(" : Unable to deSerializeParam version"), false,
         QDataStream::ReadCorruptData},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<QBaseModule> module = make();
        if (!c.warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(c.warning));
        QDataStream in(c.block);
        in.setVersion(QDataStream::Qt_5_15);
        module->deSerializeParam(in);
        QCOMPARE(in.status(), c.status);
        QCOMPARE(module->getParentModule().first, c.baseRead ? 0x54000001u : 0u);
        QCOMPARE(module->getBuiltIn(), c.baseRead);
        if (c.baseRead) {
            QVERIFY(in.atEnd());
            QCOMPARE(written(*module), ints({version}) + base);
        }
    }
}

} // namespace TestModules
