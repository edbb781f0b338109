#include "core/links/qregulationlink.h"

#include "core/io/qtempio.h"
#include "core/modules/testmodule.h"
#include "support/testmain.h"

#include <QtTest>

namespace {

class PlainIo : public QBaseIo
{
public:
    PlainIo(QBaseIoDefs::TypeIo type, int number)
        : QBaseIo(nullptr, type, number)
    {
        setIoName(QStringLiteral("Plain %1").arg(number));
    }
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction&,
                                                 const QVariant&) const override
    {
        return MyCondition::CondNotApplicable;
    }
    void resetStatus() override {}
};

} // namespace

class TestQRegulationLink : public QObject
{
    Q_OBJECT

private slots:
    void newLinkDefaults();
    void fanCoilOutput();
    void setActionFromFile_data();
    void setActionFromFile();
    void editorSetsAnyCommand();
    void conditions();
    void replaceIo();
};

void TestQRegulationLink::newLinkDefaults()
{
    QTempIo sensor(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 1);
    const QRegulationLink link(nullptr, &sensor, &relay);
    QCOMPARE(link.getInput(), &sensor);
    QCOMPARE(link.getOutputIo(), &relay);
    QCOMPARE(int(link.getAction()), 50);
    QCOMPARE(link.getMaxRegulationTemp(), 0.5f);
    QCOMPARE(link.getMinRegulationTemp(), 1.0f);
    QCOMPARE(link.getRegulationOffset(), 0.0f);
    QCOMPARE(link.getRegulationPeriod(), quint16(300));
    QVERIFY(!link.getInvertOutput());
    QCOMPARE(link.getInputTypeObject(), 1);
    QCOMPARE(link.getOutputTypeObject(), 1);
    QCOMPARE(link.getConditionCount(), 0);
}

void TestQRegulationLink::fanCoilOutput()
{
    TestModules::TestModule fanCoil(QBaseModuleDefs::XHUMO01, TestModules::adr(39, 5), QVersionNumber(1, 0), 1);
    QTempIo sensor(nullptr, 0);
    const QRegulationLink link(nullptr, &sensor, fanCoil.fixedIo(0));
    QCOMPARE(int(link.getAction()), 52);
    QCOMPARE(link.getRegulationPeriod(), quint16(0));
}

void TestQRegulationLink::setActionFromFile_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("logged");
    for (int action : {8, 9, 50, 51, 52, 85, 86})
        QTest::addRow("%d", action) << action << action << false;
    QTest::newRow("53") << 53 << 0 << true;
    QTest::newRow("0 is refused too") << 0 << 0 << true;
    QTest::newRow("-1") << -1 << 0 << true;
}

void TestQRegulationLink::setActionFromFile()
{
    QFETCH(int, action);
    QFETCH(int, stored);
    QFETCH(bool, logged);
    QTempIo sensor(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 1);
    QRegulationLink link(nullptr, &sensor, &relay);
    if (logged)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Invalid action %1 ").arg(action)));
    link.setAction(action);
    QCOMPARE(int(link.getAction()), stored);
}

void TestQRegulationLink::editorSetsAnyCommand()
{
    QTempIo sensor(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 1);
    QRegulationLink link(nullptr, &sensor, &relay);
    link.setAction(QBaseLinkDefs::CMDON);
    QCOMPARE(link.getAction(), QBaseLinkDefs::CMDON);
}

void TestQRegulationLink::conditions()
{
    QTempIo sensor(nullptr, 0);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 1);
    PlainIo window(QBaseIoDefs::TypeTorIo, 2);
    QRegulationLink link(nullptr, &sensor, &relay);
    link.addToCondition(MyCondition(&window));
    QCOMPARE(link.getConditionCount(), 1);
    QCOMPARE(link.getCondition(0)->getQBaseIo(), &window);
    QCOMPARE(link.getConditionConst(0).getQBaseIo(), &window);
    QVERIFY(!link.getCondition(1));
    QVERIFY(!link.getCondition(-1));
}

void TestQRegulationLink::replaceIo()
{
    QTempIo sensor(nullptr, 0);
    QTempIo otherSensor(nullptr, 1);
    PlainIo notASensor(QBaseIoDefs::TypeTempIo, 2);
    PlainIo relay(QBaseIoDefs::TypeTorIo, 3);
    PlainIo otherRelay(QBaseIoDefs::TypeTorIo, 4);
    PlainIo window(QBaseIoDefs::TypeTorIo, 5);
    QRegulationLink link(nullptr, &sensor, &relay);
    link.addToCondition(MyCondition(&relay));

    link.replaceIo(&sensor, &notASensor);
    QCOMPARE(link.getInput(), &sensor);
    link.replaceIo(&sensor, &otherSensor);
    QCOMPARE(link.getInput(), &otherSensor);

    link.replaceIo(&relay, &otherRelay);
    QCOMPARE(link.getOutputIo(), &otherRelay);
    // Conditions are not the link's ends.
    QCOMPARE(link.getConditionConst(0).getQBaseIo(), &relay);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not have the same type as"));
    link.replaceIo(&otherRelay, &sensor);
    QCOMPARE(link.getOutputIo(), &otherRelay);

    link.replaceIo(nullptr, &window);
    link.replaceIo(&otherRelay, nullptr);
    QCOMPARE(link.getOutputIo(), &otherRelay);
}

AMBERVAULT_TEST_APPLESS(TestQRegulationLink)
#include "tst_qregulationlink.moc"
