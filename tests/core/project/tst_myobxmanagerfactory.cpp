#include "core/foundation/mylogrepeats.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QtTest>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

// One row of the factory: the class built for a type byte, or the debug line
// of a refusal (none for a silent one).
struct FactoryRow {
    int type;
    const char* className;
    const char* debugLine;
};

// Every type the factory knows; any other byte is refused silently.
const FactoryRow FactoryRowsObxManager[] = {
    {0, "MyJerv04Module", nullptr},
    {1, "QQuma08Module", nullptr},
    {2, "QB1Module", nullptr},
    {3, "QB2Module", nullptr},
    {4, "QB4Module", nullptr},
    {5, "QB6Module", nullptr},
    {6, "QMireModule", nullptr},
    {7, "QNepoModule", nullptr},
    {8, "QWikaModule", nullptr},
    {9, "QDimModule", nullptr},
    {10, "QRula01Module", nullptr},
    {11, "QRula02Module", nullptr},
    {12, nullptr, "Obsolete module"},
    {13, "QIrModule", nullptr},
    {14, "QLedModule", nullptr},
    {15, "QQuma04Module", nullptr},
    {17, nullptr, "Obsolete module"},
    {19, nullptr, "Obsolete module"},
    {20, nullptr, "Obsolete module"},
    {21, nullptr, "Obsolete module"},
    {22, "QLino_01Module", nullptr},
    {23, "QXkolaModule", nullptr},
    {24, "QMovModule", nullptr},
    {25, nullptr, "Future module"},
    {26, nullptr, "Obsolete module"},
    {27, nullptr, "Obsolete module"},
    {28, nullptr, "Obsolete module"},
    {30, "QNepobtModule", nullptr},
    {31, "QIn10VModule", nullptr},
    {33, nullptr, "Obsolete module"},
    {34, "QWikavModule", nullptr},
    {35, "QAmpliModule", nullptr},
    {36, "QOut10VModule", nullptr},
    {37, "QFyroModule", nullptr},
    {38, "QVoken01Module", nullptr},
    {39, "QFanModule", nullptr},
    {40, "QXpedaModule", nullptr},
    {41, "QJalen02Module", nullptr},
    {42, "QPolu02Module", nullptr},
    {43, nullptr, "Obsolete module"},
    {44, nullptr, "Obsolete module"},
    {45, nullptr, "Obsolete module"},
    {46, "QMonElecModule", nullptr},
    {47, "QTriElecModule", nullptr},
    {49, nullptr, "Obsolete module"},
    {50, "QXolm02Module", nullptr},
    {51, nullptr, "Obsolete module"},
    {52, "QDmxModule", nullptr},
    {53, "QModBusModule", nullptr},
    {54, nullptr, "Obsolete module"},
    {55, "QXolm02Module", nullptr},
    {56, nullptr, "Future module"},
    {57, nullptr, "Future module"},
    {58, nullptr, "Obsolete module"},
    {59, nullptr, "Future module"},
    {60, "QPolu04Module", nullptr},
    {61, nullptr, "XKPIO01 not handled for now"},
    {62, nullptr, "Obsolete module"},
    {63, "QSeluModule", nullptr},
    {65, "QMiro01Module", nullptr},
    {66, "QMiro02Module", nullptr},
    {67, "QMiro04Module", nullptr},
    {68, nullptr, "Future module"},
    {69, "QPolu06Module", nullptr},
    {70, "QQuma20Module", nullptr},
    {71, nullptr, "Obsolete module"},
    {72, nullptr, "Obsolete module"},
    {73, "MySiro01Module", nullptr},
    {74, "MyLuxa02Module", nullptr},
    {75, nullptr, nullptr},
    {76, "QKemal01Module", nullptr},
    {77, "QKemal02Module", nullptr},
    {78, "QKemal04Module", nullptr},
    {79, "QKemal06Module", nullptr},
    {81, nullptr, nullptr},
    {82, "MyJerv02Module", nullptr},
    {83, nullptr, "Future module"},
    {84, "MyJerv04Module", nullptr},
    {85, "MyXolm05Module", nullptr},
    {86, "MyPero01Module", nullptr},
    {87, "MyPero02Module", nullptr},
    {88, "MyPaso06Module", nullptr},
    {90, "MyVedalo01Module", nullptr},
    {92, "MyXkroma01Module", nullptr},
    {93, "MyUpok02Module", nullptr},
    {94, "MyXhavi0xModule", nullptr},
    {95, "MyXhavi0xModule", nullptr},
    {97, "MyRamq02Module", nullptr},
    {98, nullptr, "BOXXMEDO not handled for now"},
    {100, "MyPolutxModule", nullptr},
    {101, "MyPaso07Module", nullptr},
    {102, "MyRidevodazaModule", nullptr},
    {103, "MyJerv05Module", nullptr},
    {104, "MyBato01Module", nullptr},
    {105, nullptr, "BOXXTOPA not handled for now"},
    {106, "MyXpeda02Module", nullptr},
    {107, nullptr, "BOXXMEDOH not handled for now"},
    {108, nullptr, "BOXXMEDOC not handled for now"},
    {109, nullptr, "BOXXMEDOV not handled for now"},
    {110, nullptr, "BOXXMEDOCV not handled for now"},
    // The project's own module is never listed: refused (the pseudo-module is
    // a member of the project).
    {239, nullptr, "OBX MODULE belongs to the project, not created"},
    {241, "MyGenModbusModule", nullptr},
    {242, nullptr, nullptr},
    {243, "MyAircoModbusModule", nullptr},
};

QString classNameObxFactory(const QBaseModule& module)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(module).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? QString::fromLatin1(name.get()) : QString();
}

} // namespace

class TestMyObxManagerFactory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyTypeByte_data();
    void everyTypeByte();
    void firstMasterLeavesProjectUnmodified();
    void xjerv05BuildsItsOutputModuleFirst();
    void serialKeepsLow24Bits();
};

// Each case expects its own lines, whatever ran just before it.
void TestMyObxManagerFactory::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMyObxManagerFactory::everyTypeByte_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("debugLine");
    QHash<int, FactoryRow> rows;
    for (const FactoryRow& row : FactoryRowsObxManager)
        rows.insert(row.type, row);
    for (int type = 0; type < 256; ++type) {
        const FactoryRow row = rows.value(type, FactoryRow {type, nullptr, nullptr});
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type)))
            << type << QString::fromLatin1(row.className) << QString::fromLatin1(row.debugLine);
    }
}

void TestMyObxManagerFactory::everyTypeByte()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    QFETCH(QString, debugLine);

    // On an empty project, and on one that already holds a module.
    for (bool populated : {false, true}) {
        MyObxManager project;
        if (populated)
            project.CreateModuleItem(QBaseModuleDefs::ModuleType(6), 0x777, QVersionNumber(3));
        project.setModified(false);
        const int before = project.getModuleList().size();
        QSignalSpy modified(&project, &MyObxManager::modified);
        QSignalSpy added(&project, &MyObxManager::moduleAddedToObx);

        if (!debugLine.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(debugLine));
        QBaseModule* module = project.CreateModuleItem(QBaseModuleDefs::ModuleType(type), 0x000042, QVersionNumber(3));

        if (className.isEmpty()) {
            QVERIFY(!module);
            QCOMPARE(project.getModuleList().size(), before);
            QCOMPARE(modified.size(), 0);
            QCOMPARE(added.size(), 0);
            QVERIFY(!project.isModified());
            continue;
        }
        QVERIFY(module);
        QCOMPARE(classNameObxFactory(*module), className);
        const quint32 expectedType = type == 0 ? 84u : quint32(type);
        QCOMPARE(quint32(module->getModuleType()), expectedType);
        QCOMPARE(module->getAbsoluteAdr(), (expectedType << 24) | 0x42u);
        QCOMPARE(project.getModuleFromAddress(module->getAbsoluteAdr()), module);
        QCOMPARE(project.getModuleList().last(), module);

        const bool withChild = type == 103;
        QCOMPARE(project.getModuleList().size(), before + (withChild ? 2 : 1));
        QCOMPARE(added.size(), withChild ? 2 : 1);
        QCOMPARE(added.last().first().toUInt(), module->getAbsoluteAdr());
        if (withChild) {
            QBaseModule* child = project.getModuleList().at(before);
            QCOMPARE(classNameObxFactory(*child), QStringLiteral("MyVedalo01Module"));
            QCOMPARE(child->getAbsoluteAdr(), 0x5A000042u);
            QCOMPARE(child->getVersion(), QVersionNumber());
            QVERIFY(child->getBuiltIn());
            QCOMPARE(child->getParentModule().second, module);
            QCOMPARE(module->getChildModules().value(child->getAbsoluteAdr()), child);
        }
        // A lone master in an empty project is no change yet.
        const bool master = QBaseModuleDefs::isXjerv(module->getModuleType());
        const bool expectModified = !(master && !populated && !withChild);
        QCOMPARE(project.isModified(), expectModified);
        QCOMPARE(modified.size(), expectModified ? 1 : 0);
    }
}

void TestMyObxManagerFactory::firstMasterLeavesProjectUnmodified()
{
    MyObxManager project;
    QSignalSpy added(&project, &MyObxManager::moduleAddedToObx);
    QBaseModule* master = project.CreateModuleItem(QBaseModuleDefs::XJERV04, 5, QVersionNumber(2));
    QVERIFY(master);
    QCOMPARE(master->getAbsoluteAdr(), (84u << 24) | 5);
    QCOMPARE(static_cast<const QBaseModule*>(project.getMainMasterConst()), master);
    QVERIFY(!project.isModified());
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first().first().toUInt(), (84u << 24) | 5);
    QVERIFY(project.CreateModuleItem(QBaseModuleDefs::ModuleType(6), 1, QVersionNumber(3)));
    QVERIFY(project.isModified());
}

void TestMyObxManagerFactory::xjerv05BuildsItsOutputModuleFirst()
{
    MyObxManager project;
    QBaseModule* master = project.CreateModuleItem(QBaseModuleDefs::XJERV05, 0x33, QVersionNumber(1));
    QVERIFY(master);
    QCOMPARE(project.getModuleList().size(), 2);
    QCOMPARE(int(project.getModuleList().first()->getModuleType()), 90);
    QCOMPARE(project.getModuleList().first()->getAbsoluteAdr(), 0x5A000033u);
    QVERIFY(project.isModified());
}

void TestMyObxManagerFactory::serialKeepsLow24Bits()
{
    MyObxManager project;
    QBaseModule* module = project.CreateModuleItem(QBaseModuleDefs::ModuleType(6), 0xAB123456, QVersionNumber(3));
    QVERIFY(module);
    QCOMPARE(module->getAbsoluteAdr(), 0x06123456u);
}

AMBERVAULT_TEST_APPLESS(TestMyObxManagerFactory)
#include "tst_myobxmanagerfactory.moc"
