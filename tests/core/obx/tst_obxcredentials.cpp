#include "core/foundation/mydatetime.h"
#include "core/foundation/mymemorykeyring.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QtTest>

// "Keep credentials": the file never holds a master's password; a save hands
// it to the keyring and an opening reads it back.
class TestObxCredentials : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keptPasswordsComeBack_data();
    void keptPasswordsComeBack();
};

namespace {

constexpr quint32 CredentialsMasterSerial = 0x123;

MyBaseJervNgModule* credentialsMaster(MyObxManager& project)
{
    return dynamic_cast<MyBaseJervNgModule*>(
        project.getModuleFromAddress((quint32(QBaseModuleDefs::XJERV04) << 24) | CredentialsMasterSerial));
}

QByteArray savedCredentialsProject(bool keep, MyKeyring* keyring)
{
    MyObxManager project;
    project.clear();
    project.CreateModuleItem(QBaseModuleDefs::XJERV04, CredentialsMasterSerial, QVersionNumber(2));
    MyBaseJervNgModule* master = credentialsMaster(project);
    if (!master)
        return QByteArray();
    MyZvComDevice port = master->getAssociatedPort();
    port.setUrl(QUrl(QStringLiteral("wss://admin:S3cret-Lan@192.168.1.20:443")), MyZvComDevice::TargetLan, true);
    port.setUrl(QUrl(QStringLiteral("wss://admin:S3cret-Wan@villa.example:443")), MyZvComDevice::TargetWan, true);
    port.setSaveCredentials(keep);
    master->setAssociatedPort(port);
    QBuffer device;
    if (!device.open(QIODevice::WriteOnly))
        return QByteArray();
    MyObxFileWriter writer(project);
    writer.setKeyring(keyring);
    if (!writer.saveObxToDisk(device, QStringLiteral("Villa"), true, true, true))
        return QByteArray();
    return device.data();
}

} // namespace

void TestObxCredentials::init()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
}

void TestObxCredentials::cleanup()
{
    MyDateTime::clearFixed();
}

void TestObxCredentials::keptPasswordsComeBack_data()
{
    // The password was dropped from the file and stored nowhere: lost on reload.
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("lanPassword");
    QTest::newRow("kept") << true << true << 2 << int(MyKeyring::ResultOk) << QStringLiteral("S3cret-Lan");
    QTest::newRow("not kept") << false << true << 0 << int(MyKeyring::ResultNotFound) << QString();
    // A keyring that is gone ends the wait with an error: the user is asked.
    QTest::newRow("no keyring on opening")
        << true << false << 2 << int(MyKeyring::ResultUnavailable) << QString();
}

void TestObxCredentials::keptPasswordsComeBack()
{
    QFETCH(bool, keep);
    QFETCH(bool, available);
    QFETCH(int, stored);
    QFETCH(int, result);
    QFETCH(QString, lanPassword);
    MyMemoryKeyring keyring;
    // An entry of an earlier save that kept the passwords.
    keyring.writeSecret(QStringLiteral("master-54000123-wan"), QStringLiteral("old"));
    const QByteArray file = savedCredentialsProject(keep, &keyring);
    QVERIFY(!file.isEmpty());
    QVERIFY(!file.contains("S3cret"));
    QVERIFY(!file.contains(QByteArray("S3cret").toHex()));
    QCOMPARE(keyring.count(), stored);

    keyring.setAvailable(available);
    MyObxManager opened;
    QList<MyKeyring::Result> answers;
    {
        QBuffer input;
        input.setData(file);
        QVERIFY(input.open(QIODevice::ReadOnly));
        MyObxFileReader reader(opened);
        reader.setKeyring(&keyring, [&answers](MyKeyring::Result answer) { answers.append(answer); });
        QVERIFY(reader.openObx(input, QStringLiteral("villa.obx"), false));
    }
    QCOMPARE(answers, QList<MyKeyring::Result>({MyKeyring::Result(result)}));
    const MyBaseJervNgModule* master = credentialsMaster(opened);
    QVERIFY(master);
    QCOMPARE(master->getAssociatedPort().getUrl(MyZvComDevice::TargetLan, false).password(), lanPassword);
    QCOMPARE(master->getAssociatedPort().getSaveCredentials(), keep);
}

AMBERVAULT_TEST_APPLESS(TestObxCredentials)
#include "tst_obxcredentials.moc"
