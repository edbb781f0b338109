/*
 * The cases here drive QMemoObj against real bus modules and check two sides of one hardware
 * group: the bits left on each output, and the memo's own record of modules and members. DALI
 * memos get a group only when assignToNextFreeHwGroup is called, LED-driver memos get one per
 * module as soon as addIo runs, and DMX memos keep lists of output numbers. Expected log lines are
 * registered just before the call that prints them, because QTest fails a case whose announced
 * line never comes. Modules and memos are built afresh in each case.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/objects/qmemoobj.h"

#include "core/io/mybvokio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdmxio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/bus/qselumodule.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>

namespace {

// The top byte is the module's type number, and log lines quote it: 63 and 90 come back in the
// cast warnings of hwGroupRefusals, 52 in the mask warning of dmxMask. The two addresses of one
// type differ in the low bytes.
constexpr quint32 SeluAdrHwGroups = (quint32(63) << 24) | 0x000101;
constexpr quint32 Selu2AdrHwGroups = (quint32(63) << 24) | 0x000102;
constexpr quint32 VedaloAdrHwGroups = (quint32(90) << 24) | 0x000201;
constexpr quint32 Vedalo2AdrHwGroups = (quint32(90) << 24) | 0x000202;
constexpr quint32 Luxa01AdrHwGroups = (quint32(52) << 24) | 0x000301;
constexpr quint32 Luxa02AdrHwGroups = (quint32(74) << 24) | 0x000302;

// A DALI interface with count outputs named D0, D1...
std::unique_ptr<QSeluModule> makeSelu(quint32 address, int count, const QString& name = QStringLiteral("Selu"))
{
    auto module = std::make_unique<QSeluModule>(address, QVersionNumber(3));
    // The name is part of the tested output: the warning for a full module quotes it, so the
    // default "Selu" must stay in step with the expected text.
    module->setModuleName(name);
    for (int i = 0; i < count; ++i) {
        QBaseIo* io = module->createDynamicIo(QBaseIoDefs::TypeDaliIo, quint32(i));
        io->setIoName(QStringLiteral("D%1").arg(i));
    }
    return module;
}

QDaliIo* daliAt(const QSeluModule& module, int index)
{
    // The cast is unchecked, so index must be below the count that was given to makeSelu.
    return static_cast<QDaliIo*>(module.getIo(QBaseIoDefs::TypeDaliIo, index));
}

quint16 daliMask(const QSeluModule& module, int index)
{
    // The mask holds one bit per group, and group n is bit n - 1: group 3 reads as 4.
    return daliAt(module, index)->getDaliParamConst().getDaliGroup();
}

// An LED-driver module whose drivers carry the given numbers, in that order.
std::unique_ptr<MyVedalo01Module> makeVedalo(quint32 address, const QList<int>& numbers)
{
    auto module = std::make_unique<MyVedalo01Module>(address, QVersionNumber(2));
    module->setModuleName(QStringLiteral("Vedalo"));
    for (int number : numbers) {
        auto* driver = new MyBvokIo(module.get(), number);
        driver->setIoName(QStringLiteral("L%1").arg(number));
        // Drivers keep the order of the list, whatever their numbers, so getIoList().at(0) is the
        // first number passed and not driver 0.
        module->addBvokIo(driver);
    }
    return module;
}

// What the project does for all its memos (clear, then apply in two passes).
void clearAllHwGroups(const QList<QMemoObj*>& memos)
{
    // LED-driver memos pass through here too and have to keep their bits: the apply run refuses
    // them, so it could not give the bits back.
    for (QMemoObj* memo : memos)
        memo->dropHardwareGroup();
}

void applyAllHwGroups(const QList<QMemoObj*>& memos)
{
    // Memos marked PriorAsHwGroup go first, to get the lowest free groups wherever they stand in
    // the list.
    for (QMemoObj* memo : memos) {
        if (memo->getMemoOptions().testFlag(QMemoObj::PriorAsHwGroup))
            memo->assignToNextFreeHwGroup();
    }
    // This pass meets the prior memos a second time. That is harmless only because a memo that
    // already has its group keeps it when asked again.
    for (QMemoObj* memo : memos) {
        if (!memo->getMemoOptions().testFlag(QMemoObj::AvoidAsHwGroup))
            memo->assignToNextFreeHwGroup();
    }
}

// A plain I/O of any type, without the class the type stands for.
class PlainIoHwGroups : public QBaseIo
{
public:
    // The type is only claimed: code that picks a branch by type accepts this object, and the
    // later cast to the real class fails. With a null module it also stands for an output that
    // belongs nowhere.
    PlainIoHwGroups(QBaseModule* module, QBaseIoDefs::TypeIo type, int number)
        : QBaseIo(module, type, number)
    {
    }
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction&,
                                                 const QVariant&) const override
    {
        // No case here evaluates a condition, so a constant answer is enough to make the class
        // usable.
        return MyCondition::CondNotApplicable;
    }
    void resetStatus() override {}
};

} // namespace

class TestMemoHwGroups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void daliMemoTakesFirstFreeGroup();
    void daliMemoWithoutFreeGroup();
    void daliMemoOnTwoModules();
    void daliMemoChecksItsMembers();
    void daliOptionsOrderTheGroups();
    void daliDeleteIoReleases();
    void daliReplaceMovesTheGroup();
    void ledMemoAcrossModules();
    void ledDriverAddedTwice();
    void ledReleaseClearsThatDriversBit();
    void ledGroupsSurviveTheProjectsDaliRun();
    void ledReplaceMovesTheGroup();
    void ledModuleWithoutFreeGroup();
    void hwGroupRefusals();
    void typeChangeMovesGroups();
    void dmxGroups();
    void dmxMask();
    void dmxChecks();
};

// Each case expects its own lines, whatever ran just before it.
void TestMemoHwGroups::init()
{
    // Some texts, such as "Memo is empty", are expected in more than one case. If an earlier case
    // had used up a line's budget, the line would stay silent and the later case would fail.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMemoHwGroups::daliMemoTakesFirstFreeGroup()
{
    auto module = makeSelu(SeluAdrHwGroups, 5);
    // Outputs 3 and 4 are not members, yet their bits count: groups 1 and 2 are taken on the
    // module, so the memo must get group 3, which is mask 1 << 2 = 4.
    daliAt(*module, 3)->getDaliParamRef().setDaliGroup(0x0001);
    daliAt(*module, 4)->getDaliParamRef().setDaliGroup(0x0002);

    QMemoObj memo(QMemoObj::MemoDali);
    memo.addIo(QList<QBaseIo*>{daliAt(*module, 0), daliAt(*module, 1), daliAt(*module, 2)});
    // Adding alone gives no group: a DALI memo is realised on request.
    QCOMPARE(daliMask(*module, 0), quint16(0));
    QVERIFY(memo.assignToNextFreeHwGroup());
    QVERIFY(memo.getIsHardwareMemo());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(daliMask(*module, i), quint16(4));
    // The record keeps the group number, counted from 1, next to the list of members. The outputs
    // carry the mask.
    QCOMPARE(memo.getHardwareGroup().value(module.get()).first, 3);
    QCOMPARE(memo.getHardwareGroup().value(module.get()).second.size(), 3);
    QCOMPARE(memo.getNodeIcon(false), QStringLiteral(":/Icons/MemoDaliHwOffIco"));

    // Assigning again keeps the group.
    QVERIFY(memo.assignToNextFreeHwGroup());
    QCOMPARE(daliMask(*module, 0), quint16(4));
    // Groups 1 to 3 are now in use on the module, so the next free one is 4. A second group for
    // the same memo would have pushed it to 5.
    QCOMPARE(module->getDaliNextFreeGrp(), quint8(4));
}

void TestMemoHwGroups::daliMemoWithoutFreeGroup()
{
    auto module = makeSelu(SeluAdrHwGroups, 3);
    // All sixteen bits sit on one output outside the memo, which is enough to leave the whole
    // module without a free group.
    daliAt(*module, 2)->getDaliParamRef().setDaliGroup(0xFFFF);
    QMemoObj memo(QMemoObj::MemoDali);
    memo.addIo(QList<QBaseIo*>{daliAt(*module, 0), daliAt(*module, 1)});
    // The flag is set by hand so that the check below proves the failed attempt clears it, not
    // that it was never set.
    memo.setIsHardwareMemo(true);

    // The three lines follow the failure path: the module finds no group, the memo gives up
    // building, then it clears the bits of its outputs.
    QTest::ignoreMessage(QtWarningMsg, "No more group available in dali :  \"Selu\"");
    QTest::ignoreMessage(QtDebugMsg, "Error while building hardware group");
    QTest::ignoreMessage(QtDebugMsg, "Clear io mask");
    QVERIFY(!memo.assignToNextFreeHwGroup());
    QVERIFY(!memo.getIsHardwareMemo());
    QCOMPARE(daliMask(*module, 0), quint16(0));
    QCOMPARE(daliMask(*module, 1), quint16(0));
    QVERIFY(memo.getHardwareGroup().isEmpty());
}

void TestMemoHwGroups::daliMemoOnTwoModules()
{
    auto first = makeSelu(SeluAdrHwGroups, 2);
    auto second = makeSelu(Selu2AdrHwGroups, 2);
    QMemoObj memo(QMemoObj::MemoDali);
    // A DALI group exists within one module, so a memo that spans two of them can't be realised,
    // even though both have free groups.
    memo.addIo(QList<QBaseIo*>{daliAt(*first, 0), daliAt(*second, 0)});
    QTest::ignoreMessage(QtDebugMsg, "Ref io parent and at least one io parent don't match create virtual memo");
    QVERIFY(!memo.assignToNextFreeHwGroup());
    QVERIFY(!memo.getIsHardwareMemo());
    // Both sides are checked because a refusal that came after the first member was set would
    // leave a stray bit there.
    QCOMPARE(daliMask(*first, 0), quint16(0));
    QCOMPARE(daliMask(*second, 0), quint16(0));
}

void TestMemoHwGroups::daliMemoChecksItsMembers()
{
    auto module = makeSelu(SeluAdrHwGroups, 2);
    // Only DALI memos are realised.
    QMemoObj dimmers(QMemoObj::MemoDimmer);
    dimmers.addIo(daliAt(*module, 0));
    // The memo's type decides, not its members: the output is a DALI one and the module has free
    // groups, but a dimmer memo is refused.
    QVERIFY(!dimmers.assignToNextFreeHwGroup());
    QCOMPARE(daliMask(*module, 0), quint16(0));

    QMemoObj empty(QMemoObj::MemoDali);
    QTest::ignoreMessage(QtDebugMsg, "Memo is empty");
    QVERIFY(!empty.assignToNextFreeHwGroup());

    // The first member must be a DALI output; nothing changes otherwise.
    PlainIoHwGroups relay(nullptr, QBaseIoDefs::TypeTorIo, 0);
    QMemoObj wrongFirst(QMemoObj::MemoDali);
    wrongFirst.addIo(QList<QBaseIo*>{&relay, daliAt(*module, 0)});
    wrongFirst.setIsHardwareMemo(true);
    QTest::ignoreMessage(QtDebugMsg, "Ref io is nullptr can't continue");
    QVERIFY(!wrongFirst.assignToNextFreeHwGroup());
    // The flag survives here, unlike with a full module: without a usable first member the call
    // returns before it changes any state.
    QVERIFY(wrongFirst.getIsHardwareMemo());

    QMemoObj withNull(QMemoObj::MemoDali);
    // A null member is accepted into the list. Behind a valid first member it counts as an output
    // with another parent, hence the same line as for two modules.
    withNull.addIo(QList<QBaseIo*>{daliAt(*module, 0), nullptr});
    QTest::ignoreMessage(QtDebugMsg, "Ref io parent and at least one io parent don't match create virtual memo");
    QVERIFY(!withNull.assignToNextFreeHwGroup());
}

void TestMemoHwGroups::daliOptionsOrderTheGroups()
{
    auto module = makeSelu(SeluAdrHwGroups, 6);
    QMemoObj plain(QMemoObj::MemoDali);
    QMemoObj prior(QMemoObj::MemoDali);
    QMemoObj avoid(QMemoObj::MemoDali);
    QMemoObj mixed(QMemoObj::MemoMixed);
    // This memo comes first in the project but ends with group 2, because the prior memo is served
    // before it.
    plain.addIo(QList<QBaseIo*>{daliAt(*module, 0), daliAt(*module, 1)});
    prior.addIo(daliAt(*module, 2));
    prior.setMemoOptions(QMemoObj::PriorAsHwGroup);
    avoid.addIo(daliAt(*module, 3));
    avoid.setMemoOptions(QMemoObj::AvoidAsHwGroup);
    // The mixed memo holds a DALI output and has no option set, so only its type keeps it from
    // taking a group in the second pass.
    mixed.addIo(daliAt(*module, 4));
    const QList<QMemoObj*> project{&plain, &prior, &avoid, &mixed};

    applyAllHwGroups(project);
    QCOMPARE(daliMask(*module, 2), quint16(0x0001));
    QCOMPARE(daliMask(*module, 0), quint16(0x0002));
    QCOMPARE(daliMask(*module, 1), quint16(0x0002));
    // Output 3 stays at 0 because the avoiding memo is skipped by both passes, not because groups
    // ran out.
    QCOMPARE(daliMask(*module, 3), quint16(0));
    QCOMPARE(daliMask(*module, 4), quint16(0));
    QVERIFY(!avoid.getIsHardwareMemo());

    // Applying again, or clearing first, gives every memo the same group.
    applyAllHwGroups(project);
    QCOMPARE(daliMask(*module, 2), quint16(0x0001));
    QCOMPARE(daliMask(*module, 0), quint16(0x0002));
    // Clearing frees groups 1 and 2 on the module. The next run starts from the same state as the
    // first, which is why it hands out the same numbers.
    clearAllHwGroups(project);
    QCOMPARE(daliMask(*module, 0), quint16(0));
    QVERIFY(!plain.getIsHardwareMemo());
    applyAllHwGroups(project);
    QCOMPARE(daliMask(*module, 2), quint16(0x0001));
    QCOMPARE(daliMask(*module, 1), quint16(0x0002));
    QVERIFY(plain.getIsHardwareMemo());
    QVERIFY(prior.getIsHardwareMemo());
}

void TestMemoHwGroups::daliDeleteIoReleases()
{
    auto module = makeSelu(SeluAdrHwGroups, 3);
    QMemoObj memo(QMemoObj::MemoDali);
    memo.addIo(QList<QBaseIo*>{daliAt(*module, 0), daliAt(*module, 1)});
    QVERIFY(memo.assignToNextFreeHwGroup());

    // A non-member is not in the group: nothing of the group changes.
    QVERIFY(!memo.deleteIo(daliAt(*module, 2)));
    QCOMPARE(memo.getHardwareGroup().value(module.get()).second.size(), 2);
    // Only the leaving output loses its bit. The other member keeps group 1, so the group goes on
    // with one output.
    QVERIFY(memo.deleteIo(daliAt(*module, 0)));
    QCOMPARE(daliMask(*module, 0), quint16(0));
    QCOMPARE(daliMask(*module, 1), quint16(1));
    QVERIFY(memo.deleteIo(daliAt(*module, 1)));
    QCOMPARE(daliMask(*module, 1), quint16(0));
    // The module's entry goes with its last member, so an empty record means that no group is
    // held.
    QVERIFY(memo.getHardwareGroup().isEmpty());

    // Without the hardware flag a DALI memo releases nothing on delete.
    daliAt(*module, 2)->getDaliParamRef().setDaliGroup(0x0008);
    QMemoObj plain(QMemoObj::MemoDali);
    plain.addIo(daliAt(*module, 2));
    QVERIFY(plain.deleteIo(daliAt(*module, 2)));
    // The bit 0x0008 was set on the output by hand and not by the memo, so the memo must leave it
    // alone.
    QCOMPARE(daliMask(*module, 2), quint16(0x0008));
}

void TestMemoHwGroups::daliReplaceMovesTheGroup()
{
    auto module = makeSelu(SeluAdrHwGroups, 3);
    QMemoObj memo(QMemoObj::MemoDali);
    memo.addIo(QList<QBaseIo*>{daliAt(*module, 0), daliAt(*module, 1)});
    QVERIFY(memo.assignToNextFreeHwGroup());
    // The new output takes both the place in the list and the group bit of the old one, without
    // another call to assignToNextFreeHwGroup.
    memo.replaceIo(daliAt(*module, 0), daliAt(*module, 2));
    QCOMPARE(memo.getItems(), (QList<QBaseIo*>{daliAt(*module, 2), daliAt(*module, 1)}));
    QCOMPARE(daliMask(*module, 0), quint16(0));
    QCOMPARE(daliMask(*module, 2), quint16(1));

    // Dropping releases every member, the new one too.
    memo.dropHardwareGroup();
    QCOMPARE(daliMask(*module, 1), quint16(0));
    QCOMPARE(daliMask(*module, 2), quint16(0));
    QVERIFY(memo.getHardwareGroup().isEmpty());
}

void TestMemoHwGroups::ledMemoAcrossModules()
{
    auto first = makeVedalo(VedaloAdrHwGroups, {0, 1, 2});
    auto second = makeVedalo(Vedalo2AdrHwGroups, {0});
    // Driver 2 is not a member but occupies group 1 of the first module. The memo therefore gets
    // group 2 there (mask 0x2) and group 1 on the second module (mask 0x1).
    first->getIoList().at(2)->setGroup(0x1);

    QMemoObj memo(QMemoObj::MemoXbvok);
    MyBvokIo* a0 = first->getIoList().at(0);
    MyBvokIo* a1 = first->getIoList().at(1);
    MyBvokIo* b0 = second->getIoList().at(0);
    // The group is given by this call itself. Members of the two modules are mixed on purpose: a0
    // and a1 must share one group although b0 comes between them.
    memo.addIo(QList<QBaseIo*>{a0, b0, a1});
    QCOMPARE(a0->getGroup(), 0x2ull);
    QCOMPARE(a1->getGroup(), 0x2ull);
    QCOMPARE(b0->getGroup(), 0x1ull);
    QCOMPARE(memo.getHardwareGroup().size(), 2);
    QCOMPARE(memo.getHardwareGroup().value(first.get()).first, 2);
    QCOMPARE(memo.getHardwareGroup().value(second.get()).first, 1);
    // LED-driver memos are never "realised": the flag stays for DALI.
    QVERIFY(!memo.getIsHardwareMemo());
    QVERIFY(!memo.assignToNextFreeHwGroup());
}

void TestMemoHwGroups::ledDriverAddedTwice()
{
    auto module = makeVedalo(VedaloAdrHwGroups, {0, 1});
    MyBvokIo* driver = module->getIoList().at(0);
    QMemoObj memo(QMemoObj::MemoXbvok);
    memo.addIo(driver);
    QTest::ignoreMessage(QtDebugMsg, "Io already  \"L0\"  in hardwre group");
    memo.addIo(driver);
    // The memo's list keeps the duplicate, while the group record holds each driver once.
    QCOMPARE(memo.getItemCount(), 2);
    QCOMPARE(memo.getHardwareGroup().value(module.get()).second.size(), 1);

    // One call removes one of the two entries in the list, but the driver leaves the group at
    // once: its bit is cleared while it is still listed once.
    QVERIFY(memo.deleteIo(driver));
    QCOMPARE(driver->getGroup(), 0ull);
    QCOMPARE(memo.getItemCount(), 1);
    QVERIFY(memo.getHardwareGroup().isEmpty());

    // The number is free again for the next memo.
    QMemoObj next(QMemoObj::MemoXbvok);
    next.addIo(module->getIoList().at(1));
    QCOMPARE(module->getIoList().at(1)->getGroup(), 0x1ull);
}

void TestMemoHwGroups::ledReleaseClearsThatDriversBit()
{
    // Numbers out of step with positions: driver 1 sits first, driver 0 second.
    auto module = makeVedalo(VedaloAdrHwGroups, {1, 0});
    MyBvokIo* x = module->getIoList().at(0);
    MyBvokIo* y = module->getIoList().at(1);
    QMemoObj a(QMemoObj::MemoXbvok);
    QMemoObj b(QMemoObj::MemoXbvok);
    // Both memos use the same module, so the first takes group 1 (mask 0x1) and the second group 2
    // (mask 0x2).
    a.addIo(x);
    b.addIo(y);
    QCOMPARE(x->getGroup(), 0x1ull);
    QCOMPARE(y->getGroup(), 0x2ull);

    // The number of y is 0, which is also the position of x. A release that used the number as a
    // position would clear the bit of x instead.
    QVERIFY(b.deleteIo(y));
    QCOMPARE(y->getGroup(), 0ull);
    QCOMPARE(x->getGroup(), 0x1ull);
    QVERIFY(b.getHardwareGroup().isEmpty());
    QCOMPARE(a.getHardwareGroup().value(module.get()).second, (QList<QBaseIo*>{x}));
}

void TestMemoHwGroups::ledGroupsSurviveTheProjectsDaliRun()
{
    auto selu = makeSelu(SeluAdrHwGroups, 2);
    auto vedalo = makeVedalo(VedaloAdrHwGroups, {0, 1});
    QMemoObj dali(QMemoObj::MemoDali);
    QMemoObj leds(QMemoObj::MemoXbvok);
    QMemoObj otherLeds(QMemoObj::MemoXbvok);
    dali.addIo(QList<QBaseIo*>{daliAt(*selu, 0), daliAt(*selu, 1)});
    leds.addIo(vedalo->getIoList().at(0));
    otherLeds.addIo(vedalo->getIoList().at(1));
    const QList<QMemoObj*> project{&dali, &leds, &otherLeds};
    // Only the DALI memo gains something here. The two LED memos are refused by
    // assignToNextFreeHwGroup and keep the groups that addIo gave them.
    applyAllHwGroups(project);

    // A DALI memo edited: the project clears and applies again.
    clearAllHwGroups(project);
    applyAllHwGroups(project);
    QCOMPARE(daliMask(*selu, 0), quint16(1));
    QVERIFY(dali.getIsHardwareMemo());
    QCOMPARE(vedalo->getIoList().at(0)->getGroup(), 0x1ull);
    QCOMPARE(vedalo->getIoList().at(1)->getGroup(), 0x2ull);
    // The records must survive as well as the bits: without them a later deleteIo would not find
    // the group to release.
    QCOMPARE(leds.getHardwareGroup().value(vedalo.get()).first, 1);
    QCOMPARE(otherLeds.getHardwareGroup().value(vedalo.get()).first, 2);

    // Deleting an LED memo: its members leave first and free their bits.
    QVERIFY(otherLeds.deleteIo());
    QCOMPARE(vedalo->getIoList().at(1)->getGroup(), 0ull);
    QCOMPARE(vedalo->getIoList().at(0)->getGroup(), 0x1ull);
}

void TestMemoHwGroups::ledReplaceMovesTheGroup()
{
    auto module = makeVedalo(VedaloAdrHwGroups, {0, 1, 2});
    const QList<MyBvokIo*> drivers = module->getIoList();
    QMemoObj memo(QMemoObj::MemoXbvok);
    memo.addIo(QList<QBaseIo*>{drivers.at(0), drivers.at(1)});
    // Driver 1 still holds group 1 during the swap, so driver 2 joins that group instead of
    // opening a new one.
    memo.replaceIo(drivers.at(0), drivers.at(2));
    QCOMPARE(memo.getItems(), (QList<QBaseIo*>{drivers.at(2), drivers.at(1)}));
    QCOMPARE(drivers.at(0)->getGroup(), 0ull);
    QCOMPARE(drivers.at(2)->getGroup(), 0x1ull);
    // The two lists differ in order: the memo puts the new driver in the old one's place, while
    // the group record appends it at the end.
    QCOMPARE(memo.getHardwareGroup().value(module.get()).second,
             (QList<QBaseIo*>{drivers.at(1), drivers.at(2)}));
}

void TestMemoHwGroups::ledModuleWithoutFreeGroup()
{
    auto module = makeVedalo(VedaloAdrHwGroups, {0, 1});
    // This sets bits 0 to 62 and leaves bit 63 clear. The module still reports that nothing is
    // free, so its groups run from 1 to 63.
    module->getIoList().at(1)->setGroup((quint64(1) << 63) - 1);
    QMemoObj memo(QMemoObj::MemoXbvok);
    QTest::ignoreMessage(QtWarningMsg, "No more group available in vedalo01 :  \"Vedalo\"");
    memo.addIo(module->getIoList().at(0));
    // A missing group does not stop the driver from becoming a member. It is listed with mask 0,
    // and the memo gets no record for the module.
    QCOMPARE(memo.getItemCount(), 1);
    QCOMPARE(module->getIoList().at(0)->getGroup(), 0ull);
    QVERIFY(memo.getHardwareGroup().isEmpty());
}

void TestMemoHwGroups::hwGroupRefusals()
{
    QMemoObj memo(QMemoObj::MemoXbvok);
    QTest::ignoreMessage(QtWarningMsg, "io send in parameter is nullptr");
    QVERIFY(!memo.setIoInHwGroup(nullptr));
    QTest::ignoreMessage(QtWarningMsg, "io send in parameter is nullptr");
    memo.removeIoFromHwGroup(nullptr);

    PlainIoHwGroups relay(nullptr, QBaseIoDefs::TypeTorIo, 0);
    // The number at the end is the type number of the output, here TypeTorIo.
    QTest::ignoreMessage(QtDebugMsg, "Io type not handled in hardware group 1");
    QVERIFY(!memo.setIoInHwGroup(&relay));
    // Without a module nothing happens and nothing is said.
    PlainIoHwGroups loose(nullptr, QBaseIoDefs::TypeBvokIo, 0);
    QVERIFY(!memo.setIoInHwGroup(&loose));

    // A DALI output on an LED-driver module, an LED driver on a DALI module.
    auto vedalo = makeVedalo(VedaloAdrHwGroups, {0});
    auto selu = makeSelu(SeluAdrHwGroups, 1);
    PlainIoHwGroups daliOnVedalo(vedalo.get(), QBaseIoDefs::TypeDaliIo, 3);
    QTest::ignoreMessage(QtWarningMsg, "Can't cast module to QSeluModule 90");
    // The branch is chosen by the output's type and the module is cast afterwards, so a mismatch
    // shows up as a failed cast that names the module's type number.
    QVERIFY(!memo.setIoInHwGroup(&daliOnVedalo));
    PlainIoHwGroups ledOnSelu(selu.get(), QBaseIoDefs::TypeBvokIo, 3);
    QTest::ignoreMessage(QtWarningMsg, "Can't cast module to MyVedalo01Module 63");
    QVERIFY(!memo.setIoInHwGroup(&ledOnSelu));

    // A member of type 42 that is not an LED driver joins no group.
    PlainIoHwGroups fakeDriver(vedalo.get(), QBaseIoDefs::TypeBvokIo, 7);
    QTest::ignoreMessage(QtWarningMsg, "Can't cast io in MyBvokIo");
    // The refusal is tried twice, before and after the memo has an entry for this module, since
    // joining an existing group must check the driver just as opening one does.
    QVERIFY(!memo.setIoInHwGroup(&fakeDriver));
    QVERIFY(memo.setIoInHwGroup(vedalo->getIoList().at(0)));
    QTest::ignoreMessage(QtWarningMsg, "Can't cast io in MyBvokIo");
    QVERIFY(!memo.setIoInHwGroup(&fakeDriver));
    QTest::ignoreMessage(QtWarningMsg, "Can't cast io in MyBvokIo");
    memo.removeIoFromHwGroup(&fakeDriver);
    // Neither the refused additions nor the removal of the fake driver may touch the bit of the
    // real one.
    QCOMPARE(vedalo->getIoList().at(0)->getGroup(), 0x1ull);
    // Already there: true for DALI only.
    QTest::ignoreMessage(QtDebugMsg, "Io already  \"L0\"  in hardwre group");
    QVERIFY(!memo.setIoInHwGroup(vedalo->getIoList().at(0)));
    // The memo is of the LED type, yet it takes a DALI output: this method looks at the type of
    // the output, not of the memo.
    QVERIFY(memo.setIoInHwGroup(daliAt(*selu, 0)));
    QTest::ignoreMessage(QtDebugMsg, "Io already  \"D0\"  in hardwre group");
    QVERIFY(memo.setIoInHwGroup(daliAt(*selu, 0)));

    QMemoObj other(QMemoObj::MemoXbvok);
    QTest::ignoreMessage(QtDebugMsg, "module not in hardware group list \"Vedalo\"");
    // This memo has no entry for the module, so the call ends there. The bit on the driver belongs
    // to the group of the first memo and must stay.
    other.removeIoFromHwGroup(vedalo->getIoList().at(0));
    QCOMPARE(vedalo->getIoList().at(0)->getGroup(), 0x1ull);
}

void TestMemoHwGroups::typeChangeMovesGroups()
{
    auto module = makeVedalo(VedaloAdrHwGroups, {0, 1});
    const QList<MyBvokIo*> drivers = module->getIoList();
    QMemoObj memo(QMemoObj::MemoXbvok);
    memo.addIo(QList<QBaseIo*>{drivers.at(0), drivers.at(1)});
    QCOMPARE(drivers.at(1)->getGroup(), 0x1ull);

    // Leaving the LED type releases the bits and the record but keeps the members, so the way back
    // below can give both drivers a group again without another addIo.
    memo.setMemoType(QMemoObj::MemoMixed);
    QCOMPARE(drivers.at(0)->getGroup(), 0ull);
    QCOMPARE(drivers.at(1)->getGroup(), 0ull);
    QVERIFY(memo.getHardwareGroup().isEmpty());
    QCOMPARE(memo.getItemCount(), 2);

    memo.setMemoType(QMemoObj::MemoXbvok);
    QCOMPARE(drivers.at(0)->getGroup(), 0x1ull);
    QCOMPARE(drivers.at(1)->getGroup(), 0x1ull);

    auto selu = makeSelu(SeluAdrHwGroups, 1);
    QMemoObj dali(QMemoObj::MemoDali);
    dali.addIo(daliAt(*selu, 0));
    QVERIFY(dali.assignToNextFreeHwGroup());
    // A DALI memo that turns into another type loses its flag together with the bits. Otherwise it
    // would pass as realised with no group behind it.
    dali.setMemoType(QMemoObj::MemoDimmer);
    QVERIFY(!dali.getIsHardwareMemo());
    QCOMPARE(daliMask(*selu, 0), quint16(0));
}

void TestMemoHwGroups::dmxGroups()
{
    QDmxModule first(Luxa01AdrHwGroups, QVersionNumber(12));
    first.setModuleName(QStringLiteral("Luxa1"));
    MyLuxa02Module second(Luxa02AdrHwGroups, QVersionNumber(12));
    // This output sits on the module of type 52, which takes no part in DMX groups: adding it to
    // the memo leaves the group map empty.
    auto* old = new QDmxIo(&first, 0);
    QVERIFY(first.appendIo(old) >= 0);
    QDmxIo* three = second.additem(3);
    QDmxIo* five = second.additem(5);
    three->setIoName(QStringLiteral("Three"));

    QMemoObj memo(QMemoObj::MemoDmx);
    memo.addIo(old);
    QVERIFY(memo.getDmxGroup().isEmpty());
    memo.addIo(three);
    // A DMX entry lists output numbers per module. No group number is chosen, so there is nothing
    // here that could run out.
    QCOMPARE(memo.getDmxGroup().value(&second), QList<int>{3});
    QTest::ignoreMessage(QtDebugMsg, "Io already  \"Three\"  in hardwre group");
    // As with LED drivers, a repeated output is not entered twice: the list still reads 3, 5 after
    // the next call.
    memo.addIo(three);
    memo.addIo(five);
    QCOMPARE(memo.getDmxGroup().value(&second), (QList<int>{3, 5}));
    QCOMPARE(memo.getHardwareGroupeModuleList(), QList<QBaseModule*>{&second});

    QDmxIo* seven = second.additem(7);
    memo.replaceIo(five, seven);
    QCOMPARE(memo.getDmxGroup().value(&second), (QList<int>{3, 7}));
    QVERIFY(memo.deleteIo(three));
    QCOMPARE(memo.getDmxGroup().value(&second), QList<int>{7});
    QVERIFY(memo.deleteIo(seven));
    // The entry stays, even empty.
    QVERIFY(memo.getDmxGroup().contains(&second));
    QVERIFY(memo.getDmxGroup().value(&second).isEmpty());
    // An empty entry gives eight zero bytes, the same mask as no entry at all.
    QCOMPARE(memo.getHardwareGroupMask(&second), QByteArray(8, '\0'));

    QTest::ignoreMessage(QtDebugMsg, "module not in dmx group list \"Luxa1\"");
    // The memo contains this output, but its module never got an entry, so the removal has nothing
    // to take out and only logs.
    memo.removeIoFromDmxGroup(old);
    PlainIoHwGroups relay(&second, QBaseIoDefs::TypeTorIo, 9);
    QTest::ignoreMessage(QtDebugMsg, "no dmxio 1");
    memo.removeIoFromDmxGroup(&relay);
    QTest::ignoreMessage(QtDebugMsg, "Io type not handled in hardware group 1");
    // The DMX setter is called for its log line alone. The removal above words its refusal of the
    // same output differently.
    memo.setIoInDmxGroup(&relay);
    QTest::ignoreMessage(QtWarningMsg, "io send in parameter is nullptr");
    memo.setIoInDmxGroup(nullptr);
    QTest::ignoreMessage(QtWarningMsg, "io send in parameter is nullptr");
    memo.removeIoFromDmxGroup(nullptr);
}

void TestMemoHwGroups::dmxMask()
{
    MyLuxa02Module second(Luxa02AdrHwGroups, QVersionNumber(12));
    QDmxModule first(Luxa01AdrHwGroups, QVersionNumber(12));
    QMemoObj memo(QMemoObj::MemoDmx);
    // No entry yet: the mask of no output.
    QCOMPARE(memo.getHardwareGroupMask(&second), QByteArray(8, '\0'));
    memo.addIo(second.additem(0));
    memo.addIo(second.additem(3));
    // Output n is bit n of a 64-bit number written with the highest byte first: outputs 0 and 3
    // give 1 + 8 = 9 in the last byte.
    QCOMPARE(memo.getHardwareGroupMask(&second), QByteArray::fromHex("0000000000000009"));
    memo.addIo(second.additem(63));
    // Output 63 is the highest bit, so it shows as 0x80 in the first byte. It is also the last
    // number that fits into the eight bytes.
    QCOMPARE(memo.getHardwareGroupMask(&second), QByteArray::fromHex("8000000000000009"));
    QTest::ignoreMessage(QtWarningMsg, "mod type not handled 52");
    // An unsupported module gives an empty array, which a caller can tell apart from the eight
    // zero bytes of a mask without outputs.
    QCOMPARE(memo.getHardwareGroupMask(&first), QByteArray());
}

void TestMemoHwGroups::dmxChecks()
{
    QDmxModule first(Luxa01AdrHwGroups, QVersionNumber(12));
    MyLuxa02Module second(Luxa02AdrHwGroups, QVersionNumber(12));
    auto* old = new QDmxIo(&first, 0);
    QVERIFY(first.appendIo(old) >= 0);
    QDmxIo* rgb = second.addItem(MyZvEnum::DMX_TYPE_RGB, 1);
    QDmxIo* rgb2 = second.addItem(MyZvEnum::DMX_TYPE_RGB, 10);
    QDmxIo* rgbw = second.addItem(MyZvEnum::DMX_TYPE_RGBW, 20);
    QDmxIo* channel = second.addItem(MyZvEnum::DMX_TYPE_CHANNEL, 30);
    PlainIoHwGroups loose(nullptr, QBaseIoDefs::TypeDmxIo, 0);

    QMemoObj dmx(QMemoObj::MemoDmx);
    QTest::ignoreMessage(QtDebugMsg, "Memo is empty");
    QVERIFY(!dmx.validateLuxa0XMemo());
    // An empty memo fails the validation but still gets the same type as one with RGB outputs
    // only.
    QCOMPARE(dmx.getDmxMixedMemoType(), 2);

    // An output without a module does not spoil the validation, while one on the older module type
    // does, as the end of this memo's checks shows.
    dmx.addIo(QList<QBaseIo*>{rgb, rgb2, &loose});
    QVERIFY(dmx.validateLuxa0XMemo());
    dmx.clear();
    dmx.addIo(QList<QBaseIo*>{rgb, rgb2});
    QCOMPARE(dmx.getDmxMixedMemoType(), 2);
    // The result follows the members: 2 with RGB alone, 1 once an RGBW output joins, 0 once a
    // single channel joins. Members are added step by step, so each value depends on all the
    // outputs so far.
    dmx.addIo(rgbw);
    QCOMPARE(dmx.getDmxMixedMemoType(), 1);
    dmx.addIo(channel);
    QCOMPARE(dmx.getDmxMixedMemoType(), 0);
    dmx.addIo(old);
    QVERIFY(!dmx.validateLuxa0XMemo());

    QMemoObj firstOld(QMemoObj::MemoDmx);
    firstOld.addIo(QList<QBaseIo*>{old, channel});
    // The first member is on the module of type 52, and that gives 3 even though the second one is
    // a valid channel output.
    QCOMPARE(firstOld.getDmxMixedMemoType(), 3);

    QMemoObj mixedGroup(QMemoObj::MemoMixed);
    mixedGroup.addIo(rgb);
    // The output itself would do, as the DMX memo above shows. The memo's own type is what fails
    // the check and leads to 3.
    QVERIFY(!mixedGroup.validateLuxa0XMemo());
    QCOMPARE(mixedGroup.getDmxMixedMemoType(), 3);
}

AMBERVAULT_TEST_APPLESS(TestMemoHwGroups)
#include "tst_memohwgroups.moc"
