#include "core/params/myaceitem.h"
#include "core/params/mydyndnsitem.h"
#include "core/params/myethcfg.h"
#include "core/params/myethserviceitem.h"
#include "core/params/myntpinfo.h"
#include "core/params/myparambacklightxolmng.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/params/myparamglobal.h"
#include "core/params/myparamramq02module.h"
#include "core/params/myparamxolmng.h"
#include "core/params/myparamxupok.h"
#include "core/params/mysmtpcfg.h"

#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

// Secrets given to the records, each distinctive enough to find in any text.
const QString DynDnsPasswordTstSecrets = QStringLiteral("dyn-Secret-4711");
const QString UpdateUrlPasswordTstSecrets = QStringLiteral("url-Secret-0815");
const QString UpdateUrlTokenTstSecrets = QStringLiteral("query-Secret-1234");
const QByteArray AceHashTstSecrets = QByteArrayLiteral("hash-Secret-9876");
const QByteArray AceSaltTstSecrets = QByteArrayLiteral("salt-Secret-5432");
const QByteArray SmtpPasswordTstSecrets = QByteArrayLiteral("smtp-Secret-2468");

MyDynDnsItem dynDnsWithSecretsTstSecrets()
{
    MyDynDnsItem item;
    item.setEnabled(true);
    item.setUserName(QStringLiteral("installer"));
    item.setPassword(DynDnsPasswordTstSecrets);
    item.setAlias(QStringLiteral("home.example"));
    item.setUpdateUrl(QUrl(QStringLiteral("https://installer:%1@update.example/nic?token=%2")
                               .arg(UpdateUrlPasswordTstSecrets, UpdateUrlTokenTstSecrets)));
    return item;
}

template<typename T>
QString debugTextTstSecrets(const T& value)
{
    QString text;
    QDebug(&text) << value;
    return text;
}

// Every debug text of the records, and the log lines their operations write,
// each given every secret a record can hold.
QStringList allTextsTstSecrets()
{
    QStringList texts;

    const MyDynDnsItem dynDns = dynDnsWithSecretsTstSecrets();
    texts << debugTextTstSecrets(dynDns);

    MyParamGlobal global;
    global.setDynDnsItem(dynDns);
    texts << debugTextTstSecrets(global);

    MyAceItem account;
    account.setUserName(QStringLiteral("admin"));
    account.setHashedPassword(AceHashTstSecrets, AceSaltTstSecrets);
    account.setPermission(MyAceItem::PermissionAdmin);
    texts << debugTextTstSecrets(account);

    MySmtpCfg smtp;
    smtp.setHost(QByteArrayLiteral("mail.example"));
    smtp.setUser(QByteArrayLiteral("me"));
    smtp.setPsw(SmtpPasswordTstSecrets);
    texts << debugTextTstSecrets(smtp);

    texts << debugTextTstSecrets(MyNtpInfo()) << debugTextTstSecrets(MyEthCfg())
          << debugTextTstSecrets(MyEthServiceItem()) << debugTextTstSecrets(MyParamXupok())
          << debugTextTstSecrets(MyParamXolmNg()) << debugTextTstSecrets(MyParamBacklightXolmNg())
          << debugTextTstSecrets(MyParamBaseModbusModule()) << debugTextTstSecrets(MyParamRamq02Module());
    return texts;
}

// Every form a secret may take in a text: as typed, in hex, in Base64,
// percent-encoded.
QStringList secretFormsTstSecrets()
{
    QStringList forms;
    const QList<QByteArray> secrets{DynDnsPasswordTstSecrets.toUtf8(), UpdateUrlPasswordTstSecrets.toUtf8(),
                                    UpdateUrlTokenTstSecrets.toUtf8(),  AceHashTstSecrets,
                                    AceSaltTstSecrets,                 SmtpPasswordTstSecrets};
    for (const QByteArray& secret : secrets) {
        forms << QString::fromUtf8(secret) << QString::fromLatin1(secret.toHex())
              << QString::fromLatin1(secret.toBase64()) << QString::fromLatin1(secret.toPercentEncoding());
    }
    return forms;
}

QStringList capturedLinesTstSecrets;

void captureLinesTstSecrets(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedLinesTstSecrets << message;
}

} // namespace

class TestParamSecrets : public QObject
{
    Q_OBJECT

private slots:
    void debugTextsHoldNoSecret();
    void logLinesHoldNoSecret();
    void recordsStillCarryTheirSecrets();
};

void TestParamSecrets::debugTextsHoldNoSecret()
{
    const QStringList texts = allTextsTstSecrets();
    QCOMPARE(texts.size(), 12);
    for (const QString& text : texts) {
        QVERIFY2(!text.isEmpty(), "every record has a debug text");
        for (const QString& secret : secretFormsTstSecrets())
            QVERIFY2(!text.contains(secret), qPrintable(QStringLiteral("%1 in: %2").arg(secret, text)));
    }
    // They still say whether a secret is set.
    QVERIFY(texts.at(0).contains(QStringLiteral("Password: <set>")));
    QVERIFY(texts.at(2).contains(QStringLiteral("Salt:<set>")));
}

void TestParamSecrets::logLinesHoldNoSecret()
{
    capturedLinesTstSecrets.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLinesTstSecrets);

    // Records whose readers and setters write log lines, fed with secrets.
    MyParamGlobal global;
    global.setDynDnsItem(dynDnsWithSecretsTstSecrets());
    MyNtpInfo badZone;
    badZone.setTimeZone("Mars/Olympus");
    global.setNtpInfo(badZone);
    QByteArray stored = TestStreams::streamed(global);
    stored[3] = 12;
    {
        QDataStream in(stored);
        MyParamGlobal target;
        in >> target;
    }
    QByteArray cut = TestStreams::streamed(global);
    cut.chop(3);
    {
        QDataStream in(cut);
        MyParamGlobal target;
        in >> target;
    }
    MyAceItem account;
    account.setHashedPassword(AceHashTstSecrets, AceSaltTstSecrets);
    QByteArray badPermission = TestStreams::streamed(account);
    badPermission[badPermission.size() - 1] = 9;
    {
        QDataStream in(badPermission);
        MyAceItem target;
        in >> target;
    }
    MySmtpCfg smtp;
    smtp.setPsw(SmtpPasswordTstSecrets);
    QByteArray smtpVersion2 = TestStreams::streamed(smtp);
    smtpVersion2[3] = 2;
    {
        QDataStream in(smtpVersion2);
        MySmtpCfg target;
        in >> target;
    }
    qInstallMessageHandler(previous);

    QVERIFY(capturedLinesTstSecrets.size() >= 4);
    for (const QString& line : qAsConst(capturedLinesTstSecrets)) {
        for (const QString& secret : secretFormsTstSecrets())
            QVERIFY2(!line.contains(secret), qPrintable(QStringLiteral("%1 in: %2").arg(secret, line)));
    }
}

void TestParamSecrets::recordsStillCarryTheirSecrets()
{
    // Hidden from logs, not lost: the master needs them.
    MyDynDnsItem read;
    QDataStream in(TestStreams::streamed(dynDnsWithSecretsTstSecrets()));
    in.setVersion(QDataStream::Qt_5_15);
    in >> read;
    QCOMPARE(read.getPassword(), DynDnsPasswordTstSecrets);
}

AMBERVAULT_TEST_APPLESS(TestParamSecrets)
#include "tst_paramsecrets.moc"
