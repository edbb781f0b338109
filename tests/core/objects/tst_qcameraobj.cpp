#include "core/io/qcamio.h"
#include "core/objects/qcameraobj.h"
#include "support/testmain.h"

#include <QtTest>

class TestQCameraObj : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setProtocolKeepsTheRest_data();
    void setProtocolKeepsTheRest();
    void port();
    void credentialsRoundTrip_data();
    void credentialsRoundTrip();
    void ipAddress_data();
    void ipAddress();
    void setIpAdr_data();
    void setIpAdr();
    void validateVideoType_data();
    void validateVideoType();
    void copyIsMemberWise();
    void renameWithParentIo();
    void debugShowsNoCredentials();
};

void TestQCameraObj::defaults()
{
    const QCameraObj camera;
    QVERIFY(!camera.getDhcpEnable());
    QVERIFY(!camera.getStillJpeg());
    QCOMPARE(camera.getParentIo(), static_cast<QCamIo*>(nullptr));
    QCOMPARE(camera.getDeviceType(), QCameraObj::VideoTypeIpCamera);
    QCOMPARE(int(camera.getDeviceType()), 2);
    QCOMPARE(camera.zv2_getOffset(), 0);
    QVERIFY(camera.getUrl().isEmpty());
    QVERIFY(camera.getName().isEmpty());
    QVERIFY(camera.getPath().isEmpty());
    QVERIFY(camera.getQuery().isEmpty());
    QCOMPARE(camera.getProtocol(), QStringLiteral("://"));
    QCOMPARE(camera.getPort(), -1);
}

void TestQCameraObj::setProtocolKeepsTheRest_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bare scheme") << "rtsp" << "rtsp://";
    QTest::newRow("scheme and separator") << "rtsp://" << "rtsp://";
    QTest::newRow("whole address") << "http://other.host:81/x?y=1" << "http://";
    QTest::newRow("separator only clears") << "://" << "://";
}

void TestQCameraObj::setProtocolKeepsTheRest()
{
    QFETCH(QString, protocol);
    QFETCH(QString, expected);
    QCameraObj camera;
    camera.setUrl(QUrl(QStringLiteral("ftp://u:p@cam.local:554/live?q=1")));
    camera.setProtocol(protocol);
    QCOMPARE(camera.getProtocol(), expected);
    QCOMPARE(camera.getUrl().host(), QStringLiteral("cam.local"));
    QCOMPARE(camera.getPort(), 554);
    QCOMPARE(camera.getUser(), QStringLiteral("u"));
    QCOMPARE(camera.getPassword(), QStringLiteral("p"));
    QCOMPARE(camera.getUrl().path(), QStringLiteral("/live"));
    QCOMPARE(camera.getUrl().query(), QStringLiteral("q=1"));
}

void TestQCameraObj::port()
{
    QCameraObj camera;
    camera.setUrl(QUrl(QStringLiteral("http://cam.local/pic.jpg")));
    QCOMPARE(camera.getPort(), -1);
    camera.setPort(8080);
    QCOMPARE(camera.getPort(), 8080);
    QCOMPARE(camera.getUrl().toString(), QStringLiteral("http://cam.local:8080/pic.jpg"));
}

void TestQCameraObj::credentialsRoundTrip_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << "admin" << "secret";
    QTest::newRow("characters URLs encode") << "jo b@home:x" << "p%2F w/d#?@:é";
    QTest::newRow("percent sequence kept literally") << "a%41" << "%25";
}

void TestQCameraObj::credentialsRoundTrip()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QCameraObj camera;
    camera.setUrl(QUrl(QStringLiteral("rtsp://cam.local:554/live")));
    camera.setUser(user);
    camera.setPassword(password);
    QCOMPARE(camera.getUser(), user);
    QCOMPARE(camera.getPassword(), password);
    // The URL stays whole: host and path are not swallowed by the user info.
    QCOMPARE(camera.getUrl().host(), QStringLiteral("cam.local"));
    QCOMPARE(camera.getUrl().path(), QStringLiteral("/live"));
    const QUrl reparsed(camera.getUrl().toString());
    QCOMPARE(reparsed.password(QUrl::FullyDecoded), password);
}

void TestQCameraObj::ipAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("address");
    QTest::newRow("IPv4") << "rtsp://192.168.1.20:554/" << "192.168.1.20";
    QTest::newRow("IPv6") << "rtsp://[fe80::1]:554/" << "fe80::1";
    QTest::newRow("host name is no address") << "rtsp://cam.local/" << "";
}

void TestQCameraObj::ipAddress()
{
    QFETCH(QString, url);
    QFETCH(QString, address);
    QCameraObj camera;
    camera.setUrl(QUrl(url));
    QCOMPARE(camera.getIpAdr().toString(), address);
    QCOMPARE(camera.getIpAdr().isNull(), address.isEmpty());
}

void TestQCameraObj::setIpAdr_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("url");
    QTest::newRow("IPv4") << "10.0.0.9" << "rtsp://u:p@10.0.0.9:554/live";
    QTest::newRow("IPv6") << "fe80::9" << "rtsp://u:p@[fe80::9]:554/live";
}

void TestQCameraObj::setIpAdr()
{
    QFETCH(QString, address);
    QFETCH(QString, url);
    QCameraObj camera;
    camera.setUrl(QUrl(QStringLiteral("rtsp://u:p@cam.local:554/live")));
    camera.setIpAdr(QHostAddress(address));
    QCOMPARE(camera.getIpAdr(), QHostAddress(address));
    QCOMPARE(camera.getUrl().toString(), url);
}

void TestQCameraObj::validateVideoType_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("4") << 4 << 2;
    QTest::newRow("7") << 7 << 2;
    QTest::newRow("-1") << -1 << 2;
}

void TestQCameraObj::validateVideoType()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    QCOMPARE(int(QCameraObj::validateVideoType(value)), expected);
}

void TestQCameraObj::copyIsMemberWise()
{
    QCamIo io(nullptr, 1, QCameraObj());
    QCameraObj source;
    source.setDhcpEnable(true);
    source.setUrl(QUrl(QStringLiteral("http://u:p@10.0.0.9:81/a.jpg")));
    source.setStillJpeg(true);
    source.setParentIo(&io);
    source.setName(QStringLiteral("Gate"));
    source.setPath(QStringLiteral("/a.jpg"));
    source.setQuery(QStringLiteral("x=1"));
    source.setDeviceType(QCameraObj::VideoTypeDoorStation);
    source.zv2_setOffset(5);

    const QCameraObj copy(source);
    QCameraObj assigned;
    assigned = source;
    for (const QCameraObj* camera : {&copy, static_cast<const QCameraObj*>(&assigned)}) {
        QVERIFY(camera->getDhcpEnable());
        QCOMPARE(camera->getUrl(), source.getUrl());
        QVERIFY(camera->getStillJpeg());
        QCOMPARE(camera->getParentIo(), &io);
        QCOMPARE(camera->getName(), QStringLiteral("Gate"));
        QCOMPARE(camera->getPath(), QStringLiteral("/a.jpg"));
        QCOMPARE(camera->getQuery(), QStringLiteral("x=1"));
        QCOMPARE(camera->getDeviceType(), QCameraObj::VideoTypeDoorStation);
        QCOMPARE(camera->zv2_getOffset(), 5);
    }
}

void TestQCameraObj::renameWithParentIo()
{
    QCameraObj plain;
    plain.setName(QStringLiteral("Garden"));
    QCOMPARE(plain.getName(), QStringLiteral("Garden"));

    QCamIo io(nullptr, 1, QCameraObj());
    io.setIoName(QStringLiteral("Old"));
    QCameraObj* camera = io.getCamObject();
    camera->setName(QStringLiteral("Gate"));
    QCOMPARE(io.getIoName(), QStringLiteral("Gate"));
    QCOMPARE(camera->getName(), QStringLiteral("Gate"));
}

void TestQCameraObj::debugShowsNoCredentials()
{
    QCameraObj camera;
    camera.setUrl(QUrl(QStringLiteral("rtsp://admin:s3cret@cam.local:554/live")));
    camera.setName(QStringLiteral("Gate"));
    camera.setDeviceType(QCameraObj::VideoTypeDoorStation);
    QTest::ignoreMessage(QtDebugMsg, "QCameraObj(\"Gate\", \"rtsp://cam.local:554/live\", type 3, offset 0)");
    qDebug() << camera;
}

AMBERVAULT_TEST_APPLESS(TestQCameraObj)
#include "tst_qcameraobj.moc"
