#include "app/transfer/mycustomporteditor.h"
#include "core/foundation/qinisettings.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TstMyCustomPortEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void convertModTypeToFtModType_data();
    void convertModTypeToFtModType();
    void checkUrl_data();
    void checkUrl();
    void checkAddress_data();
    void checkAddress();
    void showsTheCurrentDevice();
    void acceptBuildsTheRecord();
    void refusedEntryKeepsTheDialogOpen_data();
    void refusedEntryKeepsTheDialogOpen();
    void pickingAPortFillsTheForm();
    void refreshReplacesTheCallersScannedList();

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

namespace tstporteditor {

MyZvComDevice device(const QString& lan, quint32 serial, MyZvComDevice::ftModType model)
{
    MyZvComDevice result;
    result.setUrl(QUrl(lan), MyZvComDevice::TargetLan, true);
    result.setSerial(serial);
    result.setModType(model);
    return result;
}

template<typename T>
T* child(QObject& parent, const char* name)
{
    return parent.findChild<T*>(QLatin1String(name));
}

} // namespace tstporteditor

void TstMyCustomPortEditor::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TstMyCustomPortEditor::cleanup()
{
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TstMyCustomPortEditor::convertModTypeToFtModType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expected");
    QTest::newRow("XJERV02") << 82 << 82;
    QTest::newRow("XJERV03") << 83 << 83;
    QTest::newRow("XJERV04") << 84 << 84;
    QTest::newRow("XJERV05") << 103 << 103;
    QTest::newRow("XUPOK02 is no master port") << 93 << 255;
    QTest::newRow("a bus module") << 1 << 255;
}

void TstMyCustomPortEditor::convertModTypeToFtModType()
{
    QFETCH(int, type);
    QFETCH(int, expected);
    QCOMPARE(int(MyCustomPortEditor::convertModTypeToFtModType(QBaseModuleDefs::ModuleType(type))), expected);
}

void TstMyCustomPortEditor::checkUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("required");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("tcp") << "tcp://192.168.1.10:17481" << true << true;
    QTest::newRow("ws") << "ws://master.local:17481" << true << true;
    QTest::newRow("wss") << "wss://home.example.org:17483" << true << true;
    QTest::newRow("spaces around") << "  ws://10.0.0.1:1  " << true << true;
    QTest::newRow("empty, required") << "" << true << false;
    QTest::newRow("empty, optional") << "" << false << true;
    QTest::newRow("http") << "http://10.0.0.1" << true << false;
    QTest::newRow("udp") << "udp://10.0.0.1:1" << true << false;
    QTest::newRow("no host") << "ws:///path" << true << false;
    QTest::newRow("no scheme") << "10.0.0.1:17481" << true << false;
    QTest::newRow("user") << "ws://admin@10.0.0.1:1" << true << false;
    QTest::newRow("user and password") << "wss://admin:secret@10.0.0.1:1" << false << false;
    QTest::newRow("bad port") << "ws://10.0.0.1:99999" << true << false;
}

void TstMyCustomPortEditor::checkUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, required);
    QFETCH(bool, accepted);
    QUrl url(QStringLiteral("ws://left:1"));
    const QString error = MyCustomPortEditor::checkUrl(text, required, url);
    QCOMPARE(error.isEmpty(), accepted);
    if (!accepted)
        QVERIFY(url.isEmpty());
    else
        QCOMPARE(url, text.trimmed().isEmpty() ? QUrl() : QUrl(text.trimmed()));
    QVERIFY(!error.contains("secret"));
}

void TstMyCustomPortEditor::checkAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<quint32>("address");
    QTest::newRow("upper case") << "5400ABCD" << true << 0x5400ABCDu;
    QTest::newRow("lower case") << "540000ff" << true << 0x540000FFu;
    QTest::newRow("seven digits") << "5400001" << false << 0u;
    QTest::newRow("not hexadecimal") << "5400000G" << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
}

void TstMyCustomPortEditor::checkAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(quint32, address);
    quint32 read = 0;
    QCOMPARE(MyCustomPortEditor::checkAddress(text, read).isEmpty(), accepted);
    QCOMPARE(read, address);
}

void TstMyCustomPortEditor::showsTheCurrentDevice()
{
    QList<MyZvComDevice> scanned;
    MyZvComDevice current = tstporteditor::device("ws://user:secret@10.0.0.1:17481", 0x54000123,
                                                  MyZvComDevice::MODXJERV04);
    current.setUrl(QUrl("wss://home.example.org:17483"), MyZvComDevice::TargetWan, true);
    MyCustomPortEditor editor(nullptr, {}, scanned, current);
    QCOMPARE(tstporteditor::child<QLineEdit>(editor, "lineEditLanUrl")->text(), QString("ws://10.0.0.1:17481"));
    QCOMPARE(tstporteditor::child<QLineEdit>(editor, "lineEditWanUrl")->text(),
             QString("wss://home.example.org:17483"));
    QCOMPARE(tstporteditor::child<QLineEdit>(editor, "lineEditAddress")->text(), QString("54000123"));
    QCOMPARE(tstporteditor::child<QComboBox>(editor, "comboBoxModType")->currentData().toInt(), 84);
    // Without settings there is nothing to refresh from.
    QVERIFY(!tstporteditor::child<QToolButton>(editor, "toolButtonRefresh")->isEnabled());
}

void TstMyCustomPortEditor::acceptBuildsTheRecord()
{
    QList<MyZvComDevice> scanned;
    MyZvComDevice current = tstporteditor::device("ws://10.0.0.1:17481", 0, MyZvComDevice::MODUNKNOWN);
    current.setUrl(QUrl("wss://old.example.org:17483"), MyZvComDevice::TargetWan, true);
    current.setAlias("garage");
    current.setCurrentTargetUrl(MyZvComDevice::TargetWan);
    MyCustomPortEditor editor(nullptr, {}, scanned, current);
    tstporteditor::child<QLineEdit>(editor, "lineEditLanUrl")->setText("tcp://10.0.0.2:17481");
    tstporteditor::child<QLineEdit>(editor, "lineEditWanUrl")->clear();
    QLineEdit* address = tstporteditor::child<QLineEdit>(editor, "lineEditAddress");
    address->clear();
    QTest::keyClicks(address, "52000100");
    // The model follows an address whose type byte is a master's.
    QCOMPARE(tstporteditor::child<QComboBox>(editor, "comboBoxModType")->currentData().toInt(), 82);
    QSignalSpy accepted(&editor, &QDialog::accepted);
    tstporteditor::child<QDialogButtonBox>(editor, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepted.count(), 1);
    const MyZvComDevice edited = editor.getZvComDevice();
    QCOMPARE(edited.getUrl(MyZvComDevice::TargetLan, false), QUrl("tcp://10.0.0.2:17481"));
    QVERIFY(edited.getUrl(MyZvComDevice::TargetWan, false).isEmpty());
    QCOMPARE(edited.getSerial(), 0x52000100u);
    QCOMPARE(int(edited.getModType()), 82);
    QCOMPARE(edited.getAlias(), QString("garage"));
    QCOMPARE(int(edited.getCurrentTargetUrl()), int(MyZvComDevice::TargetWan));
}

void TstMyCustomPortEditor::refusedEntryKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("lan");
    QTest::addColumn<QString>("wan");
    QTest::addColumn<QString>("address");
    QTest::newRow("no local URL") << "" << "" << "54000001";
    QTest::newRow("local URL with a password") << "ws://a:b@10.0.0.1:1" << "" << "54000001";
    QTest::newRow("remote URL of another scheme") << "ws://10.0.0.1:1" << "ftp://x" << "54000001";
    QTest::newRow("short address") << "ws://10.0.0.1:1" << "" << "5400";
}

void TstMyCustomPortEditor::refusedEntryKeepsTheDialogOpen()
{
    QFETCH(QString, lan);
    QFETCH(QString, wan);
    QFETCH(QString, address);
    QList<MyZvComDevice> scanned;
    const MyZvComDevice current = tstporteditor::device("ws://10.0.0.9:1", 0x54000009, MyZvComDevice::MODXJERV04);
    MyCustomPortEditor editor(nullptr, {}, scanned, current);
    tstporteditor::child<QLineEdit>(editor, "lineEditLanUrl")->setText(lan);
    tstporteditor::child<QLineEdit>(editor, "lineEditWanUrl")->setText(wan);
    tstporteditor::child<QLineEdit>(editor, "lineEditAddress")->setText(address);
    QSignalSpy accepted(&editor, &QDialog::accepted);
    editor.accept();
    QCOMPARE(accepted.count(), 0);
    QVERIFY(!tstporteditor::child<QLabel>(editor, "labelError")->text().isEmpty());
    QVERIFY(editor.getZvComDevice() == current);
}

void TstMyCustomPortEditor::pickingAPortFillsTheForm()
{
    QList<MyZvComDevice> scanned{tstporteditor::device("wss://10.0.0.7:17483", 0x67000007, MyZvComDevice::MODXJERV05)};
    const QList<MyZvComDevice> given{tstporteditor::device("ws://10.0.0.5:17481", 0, MyZvComDevice::MODUNKNOWN)};
    MyCustomPortEditor editor(nullptr, given, scanned, MyZvComDevice());
    QComboBox* ports = tstporteditor::child<QComboBox>(editor, "comboBoxPorts");
    // A prompt, the given ports, then the scanned ones.
    QCOMPARE(ports->count(), 3);
    QLineEdit* address = tstporteditor::child<QLineEdit>(editor, "lineEditAddress");
    address->setText("54000001");
    ports->setCurrentIndex(1);
    emit ports->activated(1);
    QCOMPARE(tstporteditor::child<QLineEdit>(editor, "lineEditLanUrl")->text(), QString("ws://10.0.0.5:17481"));
    // A port of an unknown master keeps the typed address.
    QCOMPARE(address->text(), QString("54000001"));
    ports->setCurrentIndex(2);
    emit ports->activated(2);
    QCOMPARE(tstporteditor::child<QLineEdit>(editor, "lineEditLanUrl")->text(), QString("wss://10.0.0.7:17483"));
    QCOMPARE(address->text(), QString("67000007"));
    QCOMPARE(tstporteditor::child<QComboBox>(editor, "comboBoxModType")->currentData().toInt(), 103);
}

void TstMyCustomPortEditor::refreshReplacesTheCallersScannedList()
{
    QIniSettings settings;
    settings.addCustomComPort("ws://127.0.0.1:6001");
    settings.addCustomComPort("tcp://127.0.0.1:6002");
    QList<MyZvComDevice> scanned{tstporteditor::device("ws://10.9.9.9:1", 0, MyZvComDevice::MODUNKNOWN)};
    MyCustomPortEditor editor(nullptr, {}, scanned, MyZvComDevice(), &settings);
    QToolButton* refresh = tstporteditor::child<QToolButton>(editor, "toolButtonRefresh");
    QVERIFY(refresh->isEnabled());
    refresh->click();
    QVERIFY(!refresh->isEnabled());
    QTRY_VERIFY(refresh->isEnabled());
    QCOMPARE(scanned.size(), 2);
    QSet<QString> urls;
    for (const MyZvComDevice& port : scanned)
        urls.insert(port.getUrl(false).toString());
    QCOMPARE(urls, QSet<QString>({"ws://127.0.0.1:6001", "tcp://127.0.0.1:6002"}));
    QCOMPARE(tstporteditor::child<QComboBox>(editor, "comboBoxPorts")->count(), 3);
}

AMBERVAULT_TEST_WIDGETS(TstMyCustomPortEditor)
#include "tst_mycustomporteditor.moc"
