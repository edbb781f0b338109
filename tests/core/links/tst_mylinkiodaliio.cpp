/*
 * Checks the link from an input to a DALI output, above all its broadcast mark. The mark is a bit
 * of the first data byte, so it travels with that byte when the link is duplicated. When it is set
 * and the output belongs to a module, text and icon come from the module; otherwise they come from
 * the output.
 */
#include "core/io/qdaliio.h"
#include "core/io/qinputio.h"
#include "core/io/qmovio.h"
#include "core/links/mylinkiodaliio.h"
#include "core/project/myobxmanager.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>

class TestMyLinkIoDaliIo : public QObject
{
    Q_OBJECT

private slots:
    void builtAsAnIoToIoLink();
    void broadcastBitLeavesTheOthers();
    void broadcastNamesTheModule();
    void withoutBroadcastOrModule();
    void duplicateKeepsTheBroadcast();
};

void TestMyLinkIoDaliIo::builtAsAnIoToIoLink()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QMovIo motion(nullptr, 1);
    QDaliIo dali(nullptr, 2);
    const MyLinkIoDaliIo fromPush(&project, &push, &dali);
    QCOMPARE(fromPush.getAction(), QBaseLinkDefs::CMDFCTDIM);
    QCOMPARE(int(fromPush.getTypeOfLink()), int(QBaseLink::TL_IO_IO));
    QVERIFY(fromPush.isValid());
    QVERIFY(!fromPush.getBroadcast());
    QCOMPARE(fromPush.zv2_getOutputType(), 2);
    // The first command depends on the input: a motion input starts with on, a push button with
    // the dimming function.
    QCOMPARE(MyLinkIoDaliIo(&project, &motion, &dali).getAction(), QBaseLinkDefs::CMDON);
}

void TestMyLinkIoDaliIo::broadcastBitLeavesTheOthers()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QDaliIo dali(nullptr, 1);
    MyLinkIoDaliIo link(&project, &push, &dali);
    // 6 is binary 110, so bit 0 is clear. Broadcast makes it 111, which is 7, and clearing it
    // gives 6 again, with bits 1 and 2 untouched.
    link.setData1(6);
    link.setBroadcast(true);
    QCOMPARE(link.getData1(), quint8(7));
    QVERIFY(link.getBroadcast());
    link.setBroadcast(false);
    QCOMPARE(link.getData1(), quint8(6));
    QVERIFY(!link.getBroadcast());
}

void TestMyLinkIoDaliIo::broadcastNamesTheModule()
{
    MyObxManager project;
    // Declared before the output that points to it, so it is destroyed after it.
    const auto module = TestLinks::moduleOfType(63);
    module->setModuleName(QStringLiteral("Kitchen DALI"));
    QInputIo push(nullptr, 0);
    QDaliIo dali(module.get(), 0);
    MyLinkIoDaliIo link(&project, &push, &dali);
    link.setBroadcast(true);
    QCOMPARE(link.getOutputLinkText(false, false, false), QStringLiteral("Kitchen DALI [Broadcast]"));
    // The first flag is passed on to the module name, which then carries its address.
    QCOMPARE(link.getOutputLinkText(true, false, true),
             QStringLiteral("%1 [Broadcast]").arg(module->getModuleNameWithAdr(true, false)));
    QCOMPARE(link.getNodeIcon(false), module->getNodeIcon());

    link.setBroadcast(false);
    QCOMPARE(link.getOutputLinkText(false, false, true), dali.getNameWithAddress(false, false, false));
    QCOMPARE(link.getNodeIcon(true), dali.getNodeIcon(true));
}

void TestMyLinkIoDaliIo::withoutBroadcastOrModule()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QDaliIo dali(nullptr, 1);
    dali.setIoName(QStringLiteral("Spot"));
    MyLinkIoDaliIo link(&project, &push, &dali);
    // The bit is set, but there is no module to name, so the link falls back on the output Spot.
    link.setBroadcast(true);
    QCOMPARE(link.getOutputLinkText(false, false, false), QStringLiteral("Spot"));
    QCOMPARE(link.getNodeIcon(false), dali.getNodeIcon(false));
}

void TestMyLinkIoDaliIo::duplicateKeepsTheBroadcast()
{
    MyObxManager project;
    const auto module = TestLinks::moduleOfType(63);
    module->setModuleName(QStringLiteral("Hall DALI"));
    QInputIo push(nullptr, 0);
    QInputIo other(nullptr, 1);
    QDaliIo dali(module.get(), 0);
    MyLinkIoDaliIo link(&project, &push, &dali);
    link.setBroadcast(true);
    // The copy takes the new input and keeps output and broadcast bit, so its text still names the
    // module.
    std::unique_ptr<QBaseLink> copy(link.duplicateLink(&other));
    auto* daliCopy = dynamic_cast<MyLinkIoDaliIo*>(copy.get());
    QVERIFY(daliCopy);
    QVERIFY(daliCopy->getBroadcast());
    QCOMPARE(daliCopy->getInput(), static_cast<QBaseIo*>(&other));
    QCOMPARE(daliCopy->getOutputLinkText(false, false, false), QStringLiteral("Hall DALI [Broadcast]"));
}

AMBERVAULT_TEST_APPLESS(TestMyLinkIoDaliIo)
#include "tst_mylinkiodaliio.moc"
