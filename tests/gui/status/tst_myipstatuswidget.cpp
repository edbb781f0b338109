/*
 * Exercises a MyIpStatusWidget as its owner would: values go in through setters, then come back
 * through getters and as text or pictures on child widgets looked up by object name. The stored
 * value and the shown one can differ, so both are compared: a long MAC address is kept whole but
 * shown cut, and a DHCP state of 255 is kept but drawn like 1. The button test clicks a child and
 * counts the signals that the box itself emits. Tests with a _data partner run once for each of
 * its rows, each time with a fresh box.
 */
#include "gui/status/myipstatuswidget.h"
#include "gui/widgets/mycheckboxredgreen.h"
#include "support/testmain.h"

#include "gui/status/statuswidgetrows.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The "IP" group box: what the dialogs push in, what they read back, and the
// two buttons it forwards.
class TestMyIpStatusWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void addresses();
    void macText_data();
    void macText();
    void dhcp_data();
    void dhcp();
    void dhcpServer();
    void visibility();
    void buttonsForwardOnce_data();
    void buttonsForwardOnce();
};

void TestMyIpStatusWidget::construction()
{
    MyIpStatusWidget box;
    QCOMPARE(box.title(), QStringLiteral("IP"));
    // Two kinds of unset text exist: the MAC address, gateway and DNS labels start with a hyphen,
    // the remaining address labels start empty.
    StatusWidgetRows::compareRows(
        box,
        {"labelMacAddressData=-", "labelCurrentGatewayData=-", "labelCurrentDnsData=-", "labelCurrentIpAddressData=",
         "labelCurrentNetmaskData=", "labelIpv4llData=", "labelIpv6Data=", "labelIpv6llData=",
         "cbCableState=unchecked", "cbDhcpState=unchecked", "lbIpv4ll=IPv4LL", "lbDhcp=DHCP",
         "pbDhcpServer.toolTip=This can take upto 30s to complete"},
        {"lbDhcpServerState", "lbDhcpServer", "pbDhcpServer", "pbSetAsConfig"});
    // The stored state starts as unknown although the indicator is unchecked; an explicit
    // setDhcp(-1) draws it as partial.
    QCOMPARE(box.getDhcp(), -1);
    QCOMPARE(box.getLanState(), false);
    QVERIFY(box.getMacAddress().isEmpty());
    QVERIFY(box.getIpv4Address().isNull());
    QVERIFY(box.getDnsIpAddress().isNull());
    for (const char* name : {"cbCableState", "cbDhcpState"}) {
        const auto* indicator = box.findChild<MyCheckBoxRedGreen*>(QLatin1String(name));
        QVERIFY2(indicator && !indicator->isEnabled() && !indicator->getGrayIconIfDisabled(), name);
    }
    const auto* serverState = box.findChild<QLabel*>(QStringLiteral("lbDhcpServerState"));
    // The picture before the first setDhcpServer call is the one that state -1 gives.
    QCOMPARE(StatusWidgetRows::pictureOf(*serverState), StatusWidgetRows::picture(":/Icons/InterroAway"));
}

void TestMyIpStatusWidget::addresses()
{
    MyIpStatusWidget box;
    const QHostAddress ipv4(QStringLiteral("192.168.1.20"));
    const QHostAddress netmask(QStringLiteral("255.255.255.0"));
    const QHostAddress gateway(QStringLiteral("192.168.1.1"));
    const QHostAddress dns(QStringLiteral("9.9.9.9"));
    const QHostAddress ipv4ll(QStringLiteral("169.254.7.8"));
    const QHostAddress ipv6(QStringLiteral("2001:db8::20"));
    const QHostAddress ipv6ll(QStringLiteral("fe80::1"));
    box.setIpv4Address(ipv4);
    box.setNetmaskIpAddress(netmask);
    box.setGatewayIpAddress(gateway);
    box.setDnsIpAddress(dns);
    box.setIpv4llAddress(ipv4ll);
    box.setIpv6Address(ipv6);
    box.setIpv6llAddress(ipv6ll);
    box.setLanState(true);
    // The getters are read after all setters have run, and the seven addresses differ, so a setter
    // that wrote into another's field would show up here.
    QCOMPARE(box.getIpv4Address(), ipv4);
    QCOMPARE(box.getNetmaskIpAddress(), netmask);
    QCOMPARE(box.getGatewayIpAddress(), gateway);
    QCOMPARE(box.getDnsIpAddress(), dns);
    QCOMPARE(box.getIpv4llAddress(), ipv4ll);
    QCOMPARE(box.getIpv6Address(), ipv6);
    QCOMPARE(box.getIpv6llAddress(), ipv6ll);
    QCOMPARE(box.getLanState(), true);
    StatusWidgetRows::compareRows(box,
                                  {"labelCurrentIpAddressData=192.168.1.20", "labelCurrentNetmaskData=255.255.255.0",
                                   "labelCurrentGatewayData=192.168.1.1", "labelCurrentDnsData=9.9.9.9",
                                   "labelIpv4llData=169.254.7.8", "labelIpv6Data=2001:db8::20",
                                   "labelIpv6llData=fe80::1", "cbCableState=checked"},
                                  {"lbDhcpServerState", "lbDhcpServer", "pbDhcpServer", "pbSetAsConfig"});
    // Values are selectable, to be copied.
    const auto* label = box.findChild<QLabel*>(QStringLiteral("labelIpv6Data"));
    QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);

    // A null address shows as an empty text.
    box.setGatewayIpAddress(QHostAddress());
    QVERIFY(box.getGatewayIpAddress().isNull());
    // Clearing gives an empty text, not the hyphen that a new box has in this label.
    QCOMPARE(StatusWidgetRows::shown(box, QStringLiteral("labelCurrentGatewayData")), QString());
    box.setLanState(false);
    QCOMPARE(StatusWidgetRows::shown(box, QStringLiteral("cbCableState")), QStringLiteral("unchecked"));
}

void TestMyIpStatusWidget::macText_data()
{
    QTest::addColumn<QByteArray>("mac");
    QTest::addColumn<QString>("text");
    QTest::newRow("six bytes") << QByteArray::fromHex("a1b2c3d4e5f6") << QStringLiteral("A1-B2-C3-D4-E5-F6");
    // Bytes past the sixth are left out of the text: 66 and 77 do not appear.
    QTest::newRow("eight bytes: the first six") << QByteArray::fromHex("0011223344556677")
                                                << QStringLiteral("00-11-22-33-44-55");
    // The text has six places joined by five hyphens whatever the length, so two absent bytes
    // leave two hyphens at the end.
    QTest::newRow("four bytes") << QByteArray::fromHex("a1b2c3d4") << QStringLiteral("A1-B2-C3-D4--");
    // Setting an empty address therefore looks different from not setting one, which shows a
    // single hyphen.
    QTest::newRow("empty: five hyphens") << QByteArray() << QStringLiteral("-----");
}

void TestMyIpStatusWidget::macText()
{
    QFETCH(QByteArray, mac);
    QFETCH(QString, text);
    MyIpStatusWidget box;
    box.setMacAddress(mac);
    // The getter returns the input unchanged, with all eight bytes in the long case.
    QCOMPARE(box.getMacAddress(), mac);
    QCOMPARE(StatusWidgetRows::shown(box, QStringLiteral("labelMacAddressData")), text);
}

void TestMyIpStatusWidget::dhcp_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("shown");
    // -1 and 0 have a look of their own; each other value in the table is drawn as checked.
    QTest::newRow("unknown -1") << -1 << QStringLiteral("partial");
    QTest::newRow("off 0") << 0 << QStringLiteral("unchecked");
    QTest::newRow("on 1") << 1 << QStringLiteral("checked");
    QTest::newRow("2 as 1") << 2 << QStringLiteral("checked");
    QTest::newRow("255 as 1") << 255 << QStringLiteral("checked");
    QTest::newRow("-5 as 1") << -5 << QStringLiteral("checked");
}

void TestMyIpStatusWidget::dhcp()
{
    QFETCH(int, state);
    QFETCH(QString, shown);
    MyIpStatusWidget box;
    // From another state first: each call sets the indicator whatever it showed.
    box.setDhcp(state == 0 ? 1 : 0);
    box.setDhcp(state);
    // The getter returns the number as given, so 2, 255 and -5 are not folded into 1.
    QCOMPARE(box.getDhcp(), state);
    QCOMPARE(StatusWidgetRows::shown(box, QStringLiteral("cbDhcpState")), shown);
}

void TestMyIpStatusWidget::dhcpServer()
{
    MyIpStatusWidget box;
    const auto* icon = box.findChild<QLabel*>(QStringLiteral("lbDhcpServerState"));
    box.setDhcpServer(-2, QStringLiteral("Restart the module"));
    QCOMPARE(StatusWidgetRows::pictureOf(*icon), StatusWidgetRows::picture(":/PrgIcons/WarningIco"));
    QCOMPARE(icon->toolTip(), QStringLiteral("Restart the module"));
    // The empty text has to clear the tool tip left by the call before.
    box.setDhcpServer(1, QString());
    QCOMPARE(StatusWidgetRows::pictureOf(*icon), StatusWidgetRows::picture(":/Icons/YesVGreen"));
    QVERIFY(icon->toolTip().isEmpty());
    box.setDhcpServer(0, QString());
    QCOMPARE(StatusWidgetRows::pictureOf(*icon), StatusWidgetRows::picture(":/Icons/NoXRed"));
    box.setDhcpServer(-1, QString());
    QCOMPARE(StatusWidgetRows::pictureOf(*icon), StatusWidgetRows::picture(":/Icons/InterroAway"));
    // A value above 1 gets the picture of 1. Each step in this test expects another picture than
    // the step before it, so a call without effect would fail.
    box.setDhcpServer(7, QString());
    QCOMPARE(StatusWidgetRows::pictureOf(*icon), StatusWidgetRows::picture(":/Icons/YesVGreen"));
}

void TestMyIpStatusWidget::visibility()
{
    MyIpStatusWidget box;
    // isHidden reads the child's own flag. The box is not shown in this test, so isVisible would
    // be false for its children whatever the setters did.
    const auto hidden = [&box](const char* name) { return box.findChild<QWidget*>(QLatin1String(name))->isHidden(); };
    box.setShowDhcpServerLabel(true);
    QVERIFY(!hidden("lbDhcpServerState"));
    QVERIFY(!hidden("lbDhcpServer"));
    QVERIFY(hidden("pbDhcpServer"));
    box.setShowDhcpServerLabel(false);
    QVERIFY(hidden("lbDhcpServerState"));
    QVERIFY(hidden("lbDhcpServer"));

    box.setShowDhcpServerPb(true);
    QVERIFY(!hidden("pbDhcpServer"));
    auto* toggle = box.findChild<QPushButton*>(QStringLiteral("pbDhcpServer"));
    box.setEnableDhcpServerPb(false);
    QVERIFY(!toggle->isEnabled());
    box.setEnableDhcpServerPb(true);
    QVERIFY(toggle->isEnabled());

    box.setShowSetAsConfigPb(true);
    QVERIFY(!hidden("pbSetAsConfig"));
    box.setShowSetAsConfigPb(false);
    QVERIFY(hidden("pbSetAsConfig"));
}

void TestMyIpStatusWidget::buttonsForwardOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("toggle");
    QTest::newRow("Toggle server") << QStringLiteral("pbDhcpServer") << true;
    QTest::newRow("Set as config") << QStringLiteral("pbSetAsConfig") << false;
}

void TestMyIpStatusWidget::buttonsForwardOnce()
{
    QFETCH(QString, button);
    QFETCH(bool, toggle);
    MyIpStatusWidget box;
    box.setShowDhcpServerPb(true);
    box.setShowSetAsConfigPb(true);
    box.setMacAddress(QByteArray::fromHex("a1b2c3d4e5f6"));
    // Both spies have to exist before the click, since a spy records just what is emitted after it
    // connects.
    QSignalSpy server(&box, &MyIpStatusWidget::dhcpServerButton_clicked);
    QSignalSpy config(&box, &MyIpStatusWidget::setAsConfigButton_clicked);
    QTest::mouseClick(box.findChild<QPushButton*>(button), Qt::LeftButton);
    // toggle picks which signal the clicked button must raise; the other must stay silent.
    QSignalSpy& pressed = toggle ? server : config;
    QSignalSpy& other = toggle ? config : server;
    // A second connection from the button to the signal would make this 2.
    QCOMPARE(pressed.count(), 1);
    // first().first() is the first argument of the first emission. It is a bool like that of
    // clicked(), and false as for a button that is not checkable.
    QCOMPARE(pressed.first().first().toBool(), false);
    QCOMPARE(other.count(), 0);
    // Nothing in the widget changes.
    QCOMPARE(StatusWidgetRows::shown(box, QStringLiteral("labelMacAddressData")), QStringLiteral("A1-B2-C3-D4-E5-F6"));
    QVERIFY(!box.findChild<QWidget*>(button)->isHidden());
}

AMBERVAULT_TEST_WIDGETS(TestMyIpStatusWidget)
#include "tst_myipstatuswidget.moc"
