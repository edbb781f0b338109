/*
 * Gives MyModuleExtractor mixed module lists and checks that it returns the MyUpok02Module objects
 * in list order. The list arrives either through an object with getModuleList or directly as a
 * QList. The result holds plain pointers to the modules, so they must outlive it.
 */
#include "core/modules/ip/myupok02module.h"
#include "core/modules/qdummymodule.h"
#include "core/project/masterrecords.h"
#include "core/project/mymoduleextractor.h"
#include "support/testmain.h"

#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

class TestMyModuleExtractor : public QObject
{
    Q_OBJECT

private slots:
    void networkModulesInProjectOrder();
};

namespace {
using NetworkModuleExtractor = MyModuleExtractor<MyUpok02Module, QBaseModuleDefs::XUPOK02>;

std::unique_ptr<QBaseModule> extractorDummy(quint16 type, quint32 serial)
{
    TModule record;
    // Fields not set below stay zero instead of indeterminate.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.moduleType = qToLittleEndian(type);
    record.absoluteAdr = qToLittleEndian((quint32(type) << 24) | serial);
    return std::make_unique<QDummyModule>(&record, nullptr);
}

// Stands for the project: the extractor only asks it for its module list.
struct ExtractorProject {
    QList<QBaseModule*> modules;
    const QList<QBaseModule*>& getModuleList() const { return modules; }
};
} // namespace

void TestMyModuleExtractor::networkModulesInProjectOrder()
{
    MyUpok02Module second(0x5D000009, QVersionNumber(3));
    MyUpok02Module first(0x5D000002, QVersionNumber(3));
    const auto master = extractorDummy(84, 1);
    // Of the type but not of the class: left out rather than cast wrongly.
    const auto impostor = extractorDummy(93, 5);

    ExtractorProject project;
    // The module with serial 9 stands before the one with 2, so a result sorted by address would
    // fail. The null entry must be skipped without being dereferenced.
    project.modules = {&second, master.get(), nullptr, impostor.get(), &first};
    const NetworkModuleExtractor extractor(&project);
    QCOMPARE(extractor.getModules(), QList<MyUpok02Module*>({&second, &first}));

    QVERIFY(NetworkModuleExtractor(QList<QBaseModule*>{master.get()}).getModules().isEmpty());
}

AMBERVAULT_TEST_APPLESS(TestMyModuleExtractor)
#include "tst_mymoduleextractor.moc"
