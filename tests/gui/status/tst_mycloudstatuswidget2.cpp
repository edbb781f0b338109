/*
 * Drives a MyCloudStatusWidget2 and compares it in two ways: through its getters, and through the
 * texts its child widgets show, which are found by object name. A new box, single setters and a
 * whole MyCloudStatus handed to setCloudStatus are taken in turn. The last case is table-driven:
 * fromRecord_data fills the columns that fromRecord fetches by the same names, so a column renamed
 * in one has to be renamed in the other. Each test builds its own box, so no state passes from one
 * to the next.
 */
#include "core/status/mycloudstatus.h"
#include "gui/status/mycloudstatuswidget2.h"
#include "gui/widgets/mycheckboxredgreen.h"
#include "support/testmain.h"

#include "gui/status/statuswidgetrows.h"

#include <QtTest>

// The "Cloud" group box of the network master dialogs: setters, getters and
// what it shows.
class TestMyCloudStatusWidget2 : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void setters();
    void fromRecord_data();
    void fromRecord();
};

void TestMyCloudStatusWidget2::construction()
{
    MyCloudStatusWidget2 box;
    QCOMPARE(box.title(), QStringLiteral("Cloud"));
    QCOMPARE(box.getCloudState(), false);
    QCOMPARE(box.getRegistered(), false);
    QCOMPARE(box.getConnected(), false);
    QVERIFY(box.getServerName().isEmpty());
    QVERIFY(box.getUid().isEmpty());
    QVERIFY(box.getIid().isEmpty());
    QVERIFY(box.getInfo().isEmpty());
    StatusWidgetRows::compareRows(box,
                                  {"cbEnabled=unchecked", "cbRegistered=unchecked", "cbConnected=unchecked",
                                   "lbNameValue=-", "lbUidValue=-", "lbIidValue=-", "lbInfoValue=-", "lbUid=UID",
                                   "lbInfo.toolTip=This information is relevant if you contact support about "
                                   "issues related to Zorvanis cloud"},
                                  {});
    // Read-only indicators in colour: disabled, without the grey pictures.
    for (const char* name : {"cbEnabled", "cbRegistered", "cbConnected"}) {
        const auto* indicator = box.findChild<MyCheckBoxRedGreen*>(QLatin1String(name));
        // QVERIFY2 leaves the test when the pointer is null, so the lines after it can dereference
        // it; the name is printed to tell which child is absent.
        QVERIFY2(indicator, name);
        QVERIFY(!indicator->isEnabled());
        QVERIFY(!indicator->getGrayIconIfDisabled());
        QVERIFY(!indicator->styleSheet().contains(QLatin1String("Gray")));
    }
}

void TestMyCloudStatusWidget2::setters()
{
    MyCloudStatusWidget2 box;
    box.setCloudState(true);
    box.setRegistered(true);
    box.setConnected(true);
    box.setServerName(QStringLiteral("<b>Production</b>"));
    // The length is passed because the constructor would otherwise stop at the embedded zero and
    // keep just ab.
    box.setUid(QByteArray("ab\0cd", 5));
    box.setIid(QByteArray("I-42"));
    box.setInfo(QStringLiteral("Timeout (Error code : 3)"));
    QCOMPARE(box.getCloudState(), true);
    QCOMPARE(box.getRegistered(), true);
    QCOMPARE(box.getConnected(), true);
    QCOMPARE(box.getServerName(), QStringLiteral("<b>Production</b>"));
    // The getter keeps the bytes as given; only the display stops at the zero byte.
    QCOMPARE(box.getUid(), QByteArray("ab\0cd", 5));
    QCOMPARE(box.getIid(), QByteArray("I-42"));
    QCOMPARE(box.getInfo(), QStringLiteral("Timeout (Error code : 3)"));
    StatusWidgetRows::compareRows(box,
                                  {"cbEnabled=checked", "cbRegistered=checked", "cbConnected=checked",
                                   "lbNameValue=<b>Production</b>", "lbUidValue=ab", "lbIidValue=I-42",
                                   "lbInfoValue=Timeout (Error code : 3)"},
                                  {});
    // With plain text the tags in the name are shown as characters; automatic detection would
    // render them as bold.
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lbNameValue"))->textFormat(), Qt::PlainText);
    // Going back to false shows that the indicator follows the setter in both directions.
    box.setConnected(false);
    QCOMPARE(box.getConnected(), false);
    QCOMPARE(StatusWidgetRows::shown(box, QStringLiteral("cbConnected")), QStringLiteral("unchecked"));
}

void TestMyCloudStatusWidget2::fromRecord_data()
{
    QTest::addColumn<int>("allowed");
    QTest::addColumn<QByteArray>("server");
    QTest::addColumn<QByteArray>("uid");
    QTest::addColumn<int>("errorType");
    QTest::addColumn<QByteArray>("error");
    QTest::addColumn<QStringList>("texts");
    // -1 counts as allowed since it is not zero. An empty server reads n/a here, whereas a box
    // that was never given a record shows a hyphen.
    QTest::newRow("a new record: allowed -1 ticks")
        << -1 << QByteArray() << QByteArray() << 0 << QByteArray()
        << QStringList{"cbEnabled=checked", "lbNameValue=n/a", "lbUidValue=-", "lbIidValue=-", "lbInfoValue=-"};
    QTest::newRow("allowed 0 unticks") << 0 << QByteArray("cloudtest1") << QByteArray("u1") << 0 << QByteArray()
                                       << QStringList{"cbEnabled=unchecked", "lbNameValue=Test", "lbUidValue=u1"};
    // Text and number are joined: Timeout and 3 become Timeout (Error code : 3). With an empty
    // text and 0 the first row expects a hyphen instead.
    QTest::newRow("error Timeout type 3")
        << 1 << QByteArray("cloud.zorvanis.com") << QByteArray("u1") << 3 << QByteArray("Timeout")
        << QStringList{"cbEnabled=checked", "lbNameValue=Production", "lbInfoValue=Timeout (Error code : 3)"};
    // A row lists just the widgets it is about.
    QTest::newRow("unknown server") << 1 << QByteArray("elsewhere") << QByteArray() << 0 << QByteArray()
                                    << QStringList{"lbNameValue=Unknown"};
}

void TestMyCloudStatusWidget2::fromRecord()
{
    QFETCH(int, allowed);
    QFETCH(QByteArray, server);
    QFETCH(QByteArray, uid);
    QFETCH(int, errorType);
    QFETCH(QByteArray, error);
    QFETCH(QStringList, texts);
    MyCloudStatus status;
    status.setAllowed(qint8(allowed));
    status.setServer(server);
    status.setObxUid(uid);
    status.setError(MyCloudStatus::ZorvanisCloudServiceErrorType(errorType), error);
    MyCloudStatusWidget2 box;
    box.setCloudStatus(status);
    StatusWidgetRows::compareRows(box, texts, {});
    // Any nonzero value reads as true: -1 and 1 give true, 0 gives false.
    QCOMPARE(box.getCloudState(), allowed != 0);
}

AMBERVAULT_TEST_WIDGETS(TestMyCloudStatusWidget2)
#include "tst_mycloudstatuswidget2.moc"
