/*
 * Drives a link from an input to a cloud notification through its life: building it, reading what
 * it derives from its two ends, copying it, and running it with no notification. The ends are
 * stack objects handed over by address, and the checks compare those same addresses. The copy test
 * goes through duplicateLink with an I/O, a clock and a periodic object.
 */
#include "core/io/qinputio.h"
#include "core/links/mylinkiocloudnotif.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>

class TestMyLinkIoCloudNotif : public QObject
{
    Q_OBJECT

private slots:
    void newLink();
    void duplicates();
    void withoutNotification();
};

void TestMyLinkIoCloudNotif::newLink()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    MyCloudNotificationObj notification;
    notification.setName(QStringLiteral("Alarm"));
    notification.setTitle(QStringLiteral("Door open"));
    MyLinkIoCloudNotif link(&project, &push, &notification);
    QCOMPARE(link.getAction(), QBaseLinkDefs::CMDSENDSTR);
    QCOMPARE(link.getInputObjectType(), qint32(QBaseLink::LinkObjIo));
    QCOMPARE(link.getOutputObjectType(), qint32(QBaseLink::LinkObjCloudNotif));
    QVERIFY(link.isValid());
    QCOMPARE(link.zv2_getInputType(), 2);
    QCOMPARE(link.zv2_getOutputType(), 239);
    QCOMPARE(link.getInput(), &push);
    QCOMPARE(link.getCloudNotifOutput(), &notification);
    QCOMPARE(link.getNodeIcon(true), notification.getNodeIcon());
    // Name and title are joined with one blank, Alarm plus Door open; the description adds the
    // action in brackets.
    QCOMPARE(link.getOutputLinkText(false, false, true), QStringLiteral("Alarm Door open"));
    QCOMPARE(link.getDescription(false, false), QStringLiteral("Alarm Door open [Send notification]"));
}

void TestMyLinkIoCloudNotif::duplicates()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QInputIo otherPush(nullptr, 1);
    MyCloudNotificationObj notification;
    MyLinkIoCloudNotif link(&project, &push, &notification);
    link.addToCondition(MyCondition(&push));
    link.setTimeDelay(4);

    // The cast selects the overload taking an I/O. A null input there means the copy keeps the
    // input of the source.
    std::unique_ptr<QBaseLink> copy(link.duplicateLink(static_cast<QBaseIo*>(nullptr)));
    QVERIFY(dynamic_cast<MyLinkIoCloudNotif*>(copy.get()));
    QCOMPARE(copy->getInput(), &push);
    QCOMPARE(copy->getCloudNotifOutput(), &notification);
    QCOMPARE(copy->getConditionCount(), 1);
    QCOMPARE(copy->getTimeDelay(), quint16(4));
    QCOMPARE(copy->getAction(), QBaseLinkDefs::CMDSENDSTR);
    // Two links must not share an absolute address.
    QVERIFY(copy->getAbsAddr() != link.getAbsAddr());
    // A given input replaces the one of the source.
    std::unique_ptr<QBaseLink> moved(link.duplicateLink(&otherPush));
    QCOMPARE(moved->getInput(), &otherPush);

    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    // A clock or a periodic object cannot start this kind of link, so the result is null.
    QCOMPARE(link.duplicateLink(&clock), nullptr);
    QCOMPARE(link.duplicateLink(&periodic), nullptr);
}

void TestMyLinkIoCloudNotif::withoutNotification()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    MyLinkIoCloudNotif link(&project, &push, nullptr);
    // Without a notification the icon is empty and the text becomes an error text.
    QCOMPARE(link.getNodeIcon(false), QString());
    QCOMPARE(link.getOutputLinkText(false, false, true), QStringLiteral("Error in link"));
}

AMBERVAULT_TEST_APPLESS(TestMyLinkIoCloudNotif)
#include "tst_mylinkiocloudnotif.moc"
