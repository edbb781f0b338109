#include "core/params/mysmtpcfg.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MySmtpCfg mailServerTstSmtp()
{
    MySmtpCfg cfg;
    cfg.setHost(QByteArrayLiteral("mail.example"));
    cfg.setPort(40587);
    cfg.setUser(QByteArrayLiteral("me"));
    cfg.setPsw(QByteArrayLiteral("pw"));
    cfg.setStarttls(true);
    return cfg;
}

// Version, host, port 40587 (above 32767), user, password, STARTTLS.
const char* const MailServerHexTstSmtp =
    "00000001" "0000000c" "6d61696c2e6578616d706c65" "9e8b" "00000002" "6d65" "00000002" "7077" "01";

} // namespace

class TestMySmtpCfg : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void comparison();
    void pointerForms();
    void streamForm();
    void rawParamIsTheFormWithoutVersion();
    void refusedRecordsChangeNothing_data();
    void refusedRecordsChangeNothing();
};

void TestMySmtpCfg::defaults()
{
    const MySmtpCfg cfg;
    QVERIFY(cfg.getHost().isEmpty());
    QCOMPARE(cfg.getPort(), quint16(0));
    QVERIFY(cfg.getUser().isEmpty());
    QVERIFY(cfg.getPsw().isEmpty());
    QCOMPARE(cfg.getStarttls(), false);
}

void TestMySmtpCfg::comparison()
{
    const MySmtpCfg base = mailServerTstSmtp();
    MySmtpCfg other = base;
    QVERIFY(other == base);
    other.setPsw(QByteArrayLiteral("px"));
    QVERIFY(other != base);
    other = base;
    other.setStarttls(false);
    QVERIFY(other != base);
    other = base;
    other.setPort(25);
    QVERIFY(other != base);
}

void TestMySmtpCfg::pointerForms()
{
    TestRecords::checkPointerForms(mailServerTstSmtp());
}

void TestMySmtpCfg::streamForm()
{
    QCOMPARE(TestStreams::streamed(mailServerTstSmtp()).toHex(), QByteArray(MailServerHexTstSmtp));
    QDataStream in(QByteArray::fromHex(MailServerHexTstSmtp));
    MySmtpCfg read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(read == mailServerTstSmtp());
}

void TestMySmtpCfg::rawParamIsTheFormWithoutVersion()
{
    QCOMPARE(mailServerTstSmtp().getRawParam().toHex(), QByteArray(MailServerHexTstSmtp).mid(8));
}

void TestMySmtpCfg::refusedRecordsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    QByteArray version2 = QByteArray::fromHex(MailServerHexTstSmtp);
    version2[3] = 2;
    QTest::newRow("version 2") << version2 << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 2 alone") << version2.left(4) << int(QDataStream::ReadCorruptData);
    QTest::newRow("cut in the password") << QByteArray::fromHex(MailServerHexTstSmtp).left(30)
                                         << int(QDataStream::ReadPastEnd);
}

void TestMySmtpCfg::refusedRecordsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);

    if (status == QDataStream::ReadCorruptData)
        QTest::ignoreMessage(QtDebugMsg, "!! version of MySmtpCfg not handled 2");
    QDataStream in(bytes);
    MySmtpCfg read;
    in >> read;
    QCOMPARE(int(in.status()), status);
    QVERIFY(read == MySmtpCfg());
}

AMBERVAULT_TEST_APPLESS(TestMySmtpCfg)
#include "tst_mysmtpcfg.moc"
