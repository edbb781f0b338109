#include "core/modules/ip/myupok02module.h"
#include "core/project/mymoduleextractor.h"
#include "support/testmain.h"
#include "support/testmodules.h"

#include <QtTest>

#include <memory>

class TestMyModuleExtractor : public QObject
{
    Q_OBJECT

private slots:
    void networkModulesInProjectOrder();
};

namespace {
using NetworkModuleExtractor = MyModuleExtractor<MyUpok02Module, QBaseModuleDefs::XUPOK02>;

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
    const auto master = TestModules::dummyModule(84, 1);
    // Of the type but not of the class: left out rather than cast wrongly.
    const auto impostor = TestModules::dummyModule(93, 5);

    ExtractorProject project;
    project.modules = {&second, master.get(), nullptr, impostor.get(), &first};
    const NetworkModuleExtractor extractor(&project);
    QCOMPARE(extractor.getModules(), QList<MyUpok02Module*>({&second, &first}));

    QVERIFY(NetworkModuleExtractor(QList<QBaseModule*>{master.get()}).getModules().isEmpty());
}

AMBERVAULT_TEST_APPLESS(TestMyModuleExtractor)
#include "tst_mymoduleextractor.moc"
