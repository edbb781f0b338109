#include "core/audio/mystationclass.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/myzvenum.h"
#include "core/io/myrgbwio.h"
#include "core/io/myzvioobject.h"
#include "core/io/myzvobject.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/modbus/mymodbuszvitem.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamdoorstation.h"
#include "core/params/myparamlinkaccessctrl.h"
#include "core/params/myparamperiodicreset.h"
#include "core/params/myparamvoicecontrol.h"
#include "core/params/mytempioslave.h"
#include "core/scripting/myluamodbusitem.h"
#include "core/status/mydmxchanneldata.h"
#include "core/status/myeventlogitem.h"
#include "core/status/mypartitioninfo.h"
#include "core/status/mystatusdata.h"
#include "core/tempprofiles/mytempplageitem.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

namespace {

// Every registration the program makes, in no particular order.
void registerAllMyMetaTypeTest()
{
    MyZvEnum::registerMetaTypes();
    MyZvObject::registerMetaType();
    MyZvIoObject::registerMetaType();
    QBaseModule::registerMetaType();
    QBaseLink::registerMetaType();
    QTempIo::registerMetaType();
    MyRgbwIo::registerMetaType();
    MyStatusData::registerMetaType();
    MyDmxChannelData::registerMetaType();
    MyEventLogItem::registerMetaType();
    MyPartitionInfo::registerMetaType();
    MyCloudNotificationObj::registerMetaType();
    MyCardAccessItem::registerMetaType();
    MyParamDoorStation::registerMetaType();
    MyParamLinkAccessCtrl::registerMetaType();
    MyParamPeriodicReset::registerMetaType();
    MyParamVoiceControl::registerMetaType();
    MyTempIoSlave::registerMetaType();
    MyModbusRegItem::registerMetaType();
    MyModbusZvItem::registerMetaType();
    MyLuaModbusItem::registerMetaType();
    MyTempPlageItem::registerMetaType();
    MyTempProfileItem::registerMetaType();
    MyStationClass::registerMetaType();
    MyDoorBirdItem::registerMetaType();
}

// One line per name the framework knows beyond its built-in types: the name,
// the type it stands for, and whether a value of it can be streamed.
QStringList registeredNamesMyMetaTypeTest()
{
    QStringList lines;
    for (int id = QMetaType::User;; ++id) {
        const char* name = QMetaType::typeName(id);
        if (!name)
            break;
        const int target = QMetaType::type(name);
        QString line = QString::fromLatin1(name) + QLatin1String(" = ") + QString::fromLatin1(QMetaType::typeName(target));
        if (QMetaType::typeFlags(target) & QMetaType::PointerToQObject)
            line += QLatin1String(" (object)");
        void* value = QMetaType::create(target);
        if (value) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            if (QMetaType::save(out, target, value))
                line += QLatin1String(" streams");
            QMetaType::destroy(target, value);
        }
        lines << line;
    }
    lines.sort();
    lines.removeDuplicates();
    return lines;
}

// Registrations last for the whole process, and the program's main (or other
// test classes run in the same process) may have made them before: the checks
// that need the framework's registry as a new process finds it run in a child
// process of this executable, which runs only that function.
const char FreshRunVariable[] = "AMBERVAULT_METATYPE_FRESH_RUN";

bool inFreshRunMyMetaTypeTest()
{
    return qEnvironmentVariableIsSet(FreshRunVariable);
}

// Runs function of this class alone in a new process; empty when it passed,
// otherwise what it printed.
QString runFreshMyMetaTypeTest(const char* function)
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (program.isEmpty())
        return QStringLiteral("this executable's path is not known");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(FreshRunVariable), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, {QStringLiteral("TestMyMetaType"), QLatin1String(function)});
    if (!child.waitForStarted(-1))
        return QStringLiteral("cannot start %1: %2").arg(program, child.errorString());
    // Ends on the child's exit; QtTest's own function limit stops a hang.
    child.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return output.isEmpty() ? QStringLiteral("the child process failed") : output;
    return QString();
}

} // namespace

// Runs the calling test function in a process of its own unless this is it.
#define MYMETATYPE_IN_FRESH_PROCESS(function)                                                      \
    if (!inFreshRunMyMetaTypeTest()) {                                                             \
        const QString failure = runFreshMyMetaTypeTest(function);                                  \
        QVERIFY2(failure.isEmpty(), qPrintable(failure));                                          \
        return;                                                                                    \
    }

class TestMyMetaType : public QObject
{
    Q_OBJECT

private slots:
    // Nothing in the process may have registered these yet, so it runs alone.
    // A variant of the pointer made first knows only the pointer's own name;
    // the list and shared forms and, for records, the stream operators follow.
    void formsFollowWhenVariantCameFirst()
    {
        MYMETATYPE_IN_FRESH_PROCESS("formsFollowWhenVariantCameFirst")
        const QVariant early = QVariant::fromValue(static_cast<MyZvObject*>(nullptr));
        const QVariant earlyIo = QVariant::fromValue(static_cast<MyZvIoObject*>(nullptr));
        QVERIFY(early.isValid());
        QVERIFY(earlyIo.isValid());
        QCOMPARE(QMetaType::type("QList<MyZvObject*>"), int(QMetaType::UnknownType));

        MyZvObject::registerMetaType();
        MyZvIoObject::registerMetaType();
        // Looked up by name before anything here asks for the ids, which
        // would register the forms on its own.
        const int list = QMetaType::type("QList<MyZvObject *>");
        const int sharedList = QMetaType::type("QList<QSharedPointer<MyZvObject>>");
        const int ioList = QMetaType::type("QList<MyZvIoObject *>");
        const int ioSharedList = QMetaType::type("QList<QSharedPointer<MyZvIoObject> >");
        QCOMPARE(list, qMetaTypeId<QList<MyZvObject*>>());
        QCOMPARE(sharedList, qMetaTypeId<QList<QSharedPointer<MyZvObject>>>());
        QCOMPARE(ioList, qMetaTypeId<QList<MyZvIoObject*>>());
        QCOMPARE(ioSharedList, qMetaTypeId<QList<QSharedPointer<MyZvIoObject>>>());
        QCOMPARE(QMetaType::type("const MyZvIoObject *"), qMetaTypeId<const MyZvIoObject*>());
    }

    // Names are part of the file format: the whole set stays as it is. Only
    // the program's own registrations may be there, so it runs alone.
    void namesAreKept()
    {
        MYMETATYPE_IN_FRESH_PROCESS("namesAreKept")
        registerAllMyMetaTypeTest();
        const QStringList names = registeredNamesMyMetaTypeTest();

        const QString path = QFINDTESTDATA("data/metatypenames.txt");
        const QByteArray rewrite = qgetenv("AMBERVAULT_WRITE_METATYPE_NAMES");
        if (!rewrite.isEmpty()) {
            QFile file(QString::fromLocal8Bit(rewrite));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(names.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : expected)
            QVERIFY2(names.contains(line), qPrintable(QLatin1String("missing: ") + line));
        for (const QString& line : names)
            QVERIFY2(expected.contains(line), qPrintable(QLatin1String("new: ") + line));
    }

    // Registration runs once: later calls answer false and change nothing.
    void registersOncePerRun()
    {
        const int before = QMetaType::type("MyTestOnceValue");
        QCOMPARE(before, int(QMetaType::UnknownType));
        QVERIFY((MyMetaType::registerType<QList<QPair<int, QString>>, MyMetaType::Value>("MyTestOnceValue")));
        QVERIFY(QMetaType::type("MyTestOnceValue") != int(QMetaType::UnknownType));
        QVERIFY(!(MyMetaType::registerType<QList<QPair<int, QString>>, MyMetaType::Value>("MyTestOnceValue")));
    }
};

AMBERVAULT_TEST_APPLESS(TestMyMetaType)
#include "tst_mymetatype.moc"
