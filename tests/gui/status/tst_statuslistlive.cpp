#include "core/com/mytreatcompc.h"
#include "core/project/myobxmanager.h"
#include "gui/status/mystatuslistwidget.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/teststatusios.h"
#include "support/testtreatcompc.h"

#include "gui/status/statuswidgetcheck.h"

#include <QtTest>

// The whole road of a status push: the fake master sends it over the real
// session, the task manager reads it, the project merges it and signals the
// change, and the list of the module's dialog refreshes on that signal.
class TestStatusListLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pushFromTheMasterRefreshesTheList();
    void cleanupTestCase();

private:
    TestTreatComPcRig m_rig;
};

void TestStatusListLive::initTestCase()
{
    TestTreatComPcRig::registerTypes();
    MyStatusData::registerMetaType();
    QVERIFY(m_rig.create(true));
    QVERIFY(m_rig.open());
}

void TestStatusListLive::cleanupTestCase()
{
    m_rig.destroy();
}

void TestStatusListLive::pushFromTheMasterRefreshesTheList()
{
    MyObxManager& project = *m_rig.project;
    QBaseIo* relay = TestStatusIos::addIo(project, QBaseIoDefs::TypeTorIo, 0x51);
    QBaseIo* dimmer = TestStatusIos::addIo(project, QBaseIoDefs::TypeDimIo, 0x52);
    QVERIFY(relay && dimmer);
    const quint32 moduleAddress = relay->getModule()->getAbsoluteAdr();
    QList<MyZvIoObject*> objects{relay};
    MyStatusListWidget list(nullptr, objects);
    // As a module dialog does: only pushes for its own module refresh it.
    int refreshes = 0;
    connect(&project, &MyObxManager::moduleStatusChanged, &list,
            [&](QSharedPointer<MyStatusData> status, bool) {
                if (status->getAdrAbsolue() == moduleAddress) {
                    ++refreshes;
                    list.refresh();
                }
            });
    QCOMPARE(StatusWidgetCheck::shown(list, "lbStateValue"), QStringLiteral("-"));

    MyStatusData other;
    other.setType(QBaseIoDefs::TypeDimIo);
    other.setAdrAbsolue(dimmer->getModule()->getAbsoluteAdr());
    other.appendStatusItem(qMakePair(0, QVariant(60)));
    m_rig.master->sendStatusPushToAll(other);
    QVERIFY(waitForTreatComPc([&] { return dimmer->isInitialStatusReceived(); }, 5000));
    QCOMPARE(refreshes, 0);

    MyStatusData push;
    push.setType(QBaseIoDefs::TypeTorIo);
    push.setAdrAbsolue(moduleAddress);
    push.appendStatusItem(qMakePair(0, TestStatusIos::sampleValue(QBaseIoDefs::TypeTorIo)));
    m_rig.master->sendStatusPushToAll(push);
    QVERIFY(waitForTreatComPc([&] { return refreshes == 1; }, 5000));
    QCOMPARE(StatusWidgetCheck::shown(list, "lbStateValue"), QStringLiteral("On"));
    QCOMPARE(StatusWidgetCheck::shown(list, "lbOpTimeValue"), QStringLiteral("1 days 01:00:00"));
}

AMBERVAULT_TEST_WIDGETS(TestStatusListLive)
#include "tst_statuslistlive.moc"
