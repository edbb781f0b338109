/*
 * Checks MyFrameLog against real files in a temporary directory: which numbered file a log gets,
 * its permissions, its size limit, and above all that passwords, accounts, cards and door-station
 * logins are blanked while other traffic is kept byte for byte. A typical test builds settings
 * with makeSettings, starts a log, feeds it items through dataLog, stops it and reads the file
 * back. Blanked frames are decoded again with MyFrameDec, so they must stay sound frames of the
 * same length. The tests share m_root, which init replaces and cleanup removes, so no log file
 * passes from one data row to the next.
 */
#include "core/com/myframedec.h"
#include "core/com/myframelog.h"
#include "core/foundation/qinisettings.h"

#include "support/testfiles.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row, with init and cleanup around each row.
class TstMyFrameLog : public QObject
{
    Q_OBJECT

    using E = MyFrameDecEnum;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void numberWrapsAfterTwenty();
    void twoLogsTakeConsecutiveNumbers();
    void reuseTruncatesAndNarrowsMode();
    void newFileIsOwnerOnly();
    void passwordDataNeverWritten_data();
    void passwordDataNeverWritten();
    void accountAndCardDataNeverWritten_data();
    void accountAndCardDataNeverWritten();
    void otherItemsWrittenAsTheyCame();
    void repliesToACardLogRequestNeverWritten_data();
    void repliesToACardLogRequestNeverWritten();
    void doorStationLoginsNeverWritten_data();
    void doorStationLoginsNeverWritten();
    void sizeCap_data();
    void sizeCap();
    void sizeCapSetting_data();
    void sizeCapSetting();
    void fileThatCannotBeCreated();
    void nothingWrittenOutsideStartAndStop();

private:
    // Lies below the documents root that init hands to setTestRoots. The log, ini and image paths
    // the tests expect are derived from it.
    QString documentsPath() const { return m_root->path() + "/docs/Zorvanis2"; }
    QString logPath() const { return documentsPath() + "/Log"; }
    QString iniPath() const { return documentsPath() + "/cfg/qzorvcfg.ini"; }
    QString logFile(int number) const { return logPath() + QStringLiteral("/logfile_%1.log").arg(number); }
    void setRawValue(const QString& key, const QVariant& value) const;
    QVariant rawValue(const QString& key) const;
    std::unique_ptr<QIniSettings> makeSettings(int storedNumber) const;
    // What a log numbered storedNumber holds after it logged the one item.
    QByteArray logOne(int storedNumber, const QByteArray& item) const;
    static int fileMode(const QString& path);
    static QByteArray passwordFrame(E::HDR_Command command, const QByteArray& secret);
    static QByteArray relayed(const QByteArray& inner);

    // Held by pointer so that init can make a new directory for each run; destroying the
    // QTemporaryDir deletes the tree with the logs in it.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TstMyFrameLog::initTestCase()
{
    // Makes QStandardPaths return its test locations, so code that asks it for a folder stays away
    // from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void TstMyFrameLog::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // The program root is created here but the documents root is not: makeSettings expects
    // messages saying that folders below it were created.
    QDir().mkpath(m_root->path() + "/prog");
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TstMyFrameLog::cleanup()
{
    // The roots are reset before the directory goes, so the static settings paths do not keep
    // pointing into a deleted tree.
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TstMyFrameLog::setRawValue(const QString& key, const QVariant& value) const
{
    // Writes past QIniSettings, straight into the ini file; the local QSettings object flushes the
    // value to disk when it goes out of scope.
    QSettings settings(iniPath(), QSettings::IniFormat);
    settings.setValue(key, value);
}

QVariant TstMyFrameLog::rawValue(const QString& key) const
{
    // Reads through a separate QSettings object, so a test sees what was stored and not what a
    // QIniSettings object remembers.
    return QSettings(iniPath(), QSettings::IniFormat).value(key);
}

std::unique_ptr<QIniSettings> TstMyFrameLog::makeSettings(int storedNumber) const
{
    // Qt Test fails a function whose ignored message never arrives, so these three lines also
    // demand that the run starts without an ini file and without both folders. A second call
    // within one test would therefore not find the same conditions.
    QTest::ignoreMessage(QtDebugMsg, qPrintable("default config file not found: " + iniPath()));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(documentsPath() + "/Img was created"));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(documentsPath() + "/Ir_database was created"));
    auto settings = std::make_unique<QIniSettings>();
    // The number has to be in the ini file before loadSettings runs, since that call is what
    // brings it into the returned object.
    setRawValue("logFileNumber", storedNumber);
    settings->loadSettings();
    return settings;
}

QByteArray TstMyFrameLog::logOne(int storedNumber, const QByteArray& item) const
{
    auto settings = makeSettings(storedNumber);
    MyFrameLog log(*settings);
    log.startLog();
    log.dataLog(item);
    // The log is stopped before the file is read, so nothing it still buffers can be missing from
    // the result.
    log.stopLog();
    return TestFiles::read(log.getLogFilename());
}

int TstMyFrameLog::fileMode(const QString& path)
{
#ifdef Q_OS_UNIX
    // The mode is read with stat and not through QFile permissions, so it can be compared with an
    // exact octal value.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    // Drops the file type bits and keeps the permission bits with set-uid, set-gid and sticky: a
    // regular file with st_mode 0100600 gives 0600. The failure value -1 equals no mode.
    return int(status.st_mode & 07777);
#else
    Q_UNUSED(path)
    return -1;
#endif
}

QByteArray TstMyFrameLog::passwordFrame(E::HDR_Command command, const QByteArray& secret)
{
    // Works for any command, and the account and card tests use it too. The header always runs
    // from the PC to a module, even around a CODATA reply, so in those tests blanking cannot
    // depend on the direction in the header.
    MyFrameDec frame;
    frame.fillFrame(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_ABSOLUTE, E::PRIORITY_1, E::TXRX_PC,
                    E::TXRX_MODULE, 0, 0x52000123, command, secret);
    return frame.getFrame(E::FORMAT_RAW);
}

// A COFRAMECOPY to a gateway carrying the given encoded frame.
QByteArray TstMyFrameLog::relayed(const QByteArray& inner)
{
    // The inner frame goes in as raw bytes, so the caller's hex conversion covers both levels at
    // once, and calling this on its own result nests a frame twice.
    MyFrameDec frame;
    frame.fillFrame(E::SEND_MODE_1, E::ACK_NONE, E::ADR_ABSOLUTE, E::PRIORITY_1, E::TXRX_PC_NETWORK,
                    E::TXRX_MODULE, 0, 0x5A000001, E::COFRAMECOPY, inner);
    return frame.getFrame(E::FORMAT_RAW);
}

void TstMyFrameLog::numberWrapsAfterTwenty()
{
    // The stored number is the one the next log takes. Starting with 20 uses logfile_20 and stores
    // 1, the second start uses logfile_1 and stores 2.
    auto settings = makeSettings(20);
    MyFrameLog first(*settings);
    first.startLog();
    QCOMPARE(first.getLogFilename(), logFile(20));
    QVERIFY(QFileInfo(logFile(20)).isFile());
    QCOMPARE(rawValue("logFileNumber").toInt(), 1);

    // The first log is still running here, so the number has to move on at startLog and not at
    // stopLog.
    MyFrameLog second(*settings);
    second.startLog();
    QCOMPARE(second.getLogFilename(), logFile(1));
    QCOMPARE(rawValue("logFileNumber").toInt(), 2);
}

void TstMyFrameLog::twoLogsTakeConsecutiveNumbers()
{
    auto settings = makeSettings(5);
    MyFrameLog first(*settings);
    first.startLog();
    // Both logs are open at once on the same settings object. Each must keep the number it took at
    // its own start, and the interleaved items must not end up in the other file.
    MyFrameLog second(*settings);
    second.startLog();
    // The literal is split because a hex escape takes in as many hex digits as follow: written in
    // one piece, \x02A50122C8 would be a single oversized escape. The last pair is the sum of the
    // others, A5 + 01 + 22 = C8.
    first.dataLog("\x02" "A50122C8" "\x03");
    second.dataLog("\x02" "A501A6" "\x03");
    first.stopLog();
    second.stopLog();

    QCOMPARE(first.getLogFilename(), logFile(5));
    QCOMPARE(second.getLogFilename(), logFile(6));
    QCOMPARE(TestFiles::read(logFile(5)), QByteArray("\x02" "A50122C8" "\x03"));
    QCOMPARE(TestFiles::read(logFile(6)), QByteArray("\x02" "A501A6" "\x03"));
}

void TstMyFrameLog::reuseTruncatesAndNarrowsMode()
{
    auto settings = makeSettings(3);
    // The old text is longer than the item logged later, so any remainder of it would show up
    // behind "new".
    TestFiles::write(logPath(), "logfile_3.log", "content of an earlier link, longer than the new one");
    // Opens the file to group and others first. Opening an existing file does not change its mode,
    // so the log has to narrow it explicitly.
    QVERIFY(QFile::setPermissions(logFile(3), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    MyFrameLog log(*settings);
    log.startLog();
    // Checked before any item is logged: the old content must be gone as soon as startLog returns.
    QCOMPARE(QFileInfo(logFile(3)).size(), 0);
#ifdef Q_OS_UNIX
    QCOMPARE(fileMode(logFile(3)), 0600);
#endif
    log.dataLog("new");
    log.stopLog();
    QCOMPARE(TestFiles::read(logFile(3)), QByteArray("new"));
}

void TstMyFrameLog::newFileIsOwnerOnly()
{
#ifndef Q_OS_UNIX
    QSKIP("file modes are checked on Unix");
#endif
    auto settings = makeSettings(7);
    MyFrameLog log(*settings);
    log.startLog();
    QVERIFY(QFileInfo(logFile(7)).isFile());
    // Checked while the log is still running, so the file is already private during the time it is
    // written. The usual umask alone would leave it readable by others.
    QCOMPARE(fileMode(logFile(7)), 0600);
}

void TstMyFrameLog::passwordDataNeverWritten_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<int>("command");
    // The number of COFRAMECOPY layers around the password frame, which the test has to peel off;
    // innerSum tells whether the innermost frame still carries its checksum.
    QTest::addColumn<int>("relays");
    QTest::addColumn<bool>("innerSum");

    const QByteArray secret = "Sesame-0pen!";
    // Builds the text form of a frame: start byte, two upper-case hex digits per raw byte, end
    // byte.
    auto form0 = [](const QByteArray& raw) { return '\x02' + raw.toHex().toUpper() + '\x03'; };

    QTest::newRow("COPASSWORD") << form0(passwordFrame(E::COPASSWORD, secret)) << int(E::COPASSWORD) << 0 << true;
    QTest::newRow("COSENDPASSWORD") << form0(passwordFrame(E::COSENDPASSWORD, secret)) << int(E::COSENDPASSWORD) << 0 << true;
    QTest::newRow("COASKPASSWORD") << form0(passwordFrame(E::COASKPASSWORD, secret)) << int(E::COASKPASSWORD) << 0 << true;
    QTest::newRow("COGIVEPASSWORD") << form0(passwordFrame(E::COGIVEPASSWORD, secret)) << int(E::COGIVEPASSWORD) << 0 << true;

    QByteArray damaged = passwordFrame(E::COGIVEPASSWORD, secret);
    // XOR with a non-zero value always changes the byte, so the sum is certain to be wrong. A
    // frame that fails its check may still hold a password and has to be blanked too.
    damaged[damaged.size() - 1] = char(damaged.back() ^ 0x5A);
    QTest::newRow("received with a wrong sum") << form0(damaged) << int(E::COGIVEPASSWORD) << 0 << true;
    // toHex gives lower-case digits, so this row fails if the log recognises upper-case hex alone.
    QByteArray lowerCase = QByteArray("\x02") + passwordFrame(E::COGIVEPASSWORD, secret).toHex() + '\x03';
    QTest::newRow("received in lower case") << lowerCase << int(E::COGIVEPASSWORD) << 0 << true;

    QTest::newRow("relayed with its sum") << form0(relayed(passwordFrame(E::COSENDPASSWORD, secret)))
                                          << int(E::COSENDPASSWORD) << 1 << true;
    QByteArray forwarded = passwordFrame(E::COGIVEPASSWORD, secret);
    // Removes the trailing checksum, so the inner bytes no longer form a complete raw frame, yet
    // the password in them must still be found.
    forwarded.chop(1);
    QTest::newRow("forwarded without sum") << form0(relayed(forwarded)) << int(E::COGIVEPASSWORD) << 1 << false;
    QTest::newRow("relayed twice") << form0(relayed(relayed(passwordFrame(E::COPASSWORD, secret))))
                                   << int(E::COPASSWORD) << 2 << true;
}

void TstMyFrameLog::passwordDataNeverWritten()
{
    QFETCH(QByteArray, item);
    QFETCH(int, command);
    QFETCH(int, relays);
    QFETCH(bool, innerSum);
    const QByteArray secret = "Sesame-0pen!";
    const QByteArray content = logOne(9, item);

    // Looks for the secret as plain text and as hex in either case. The first six characters are
    // searched separately, so a secret blanked in part is caught as well.
    QVERIFY(!content.contains(secret));
    QVERIFY(!content.contains(secret.toHex()));
    QVERIFY(!content.contains(secret.toHex().toUpper()));
    QVERIFY(!content.contains(secret.left(6).toHex().toUpper()));
    // Blanking replaces bytes in place: the line neither shrinks nor grows, and the length fields
    // in the frame headers stay right.
    QCOMPARE(content.size(), item.size());

    // The line still parses, with a sound sum at every level.
    MyFrameDec frame(content, E::FORMAT_STX_HEX_ETX);
    // For the row with the wrong sum this means that the log writes a newly computed sum, since
    // the frame it received was not valid.
    QVERIFY(frame.isValid());
    for (int level = 0; level < relays; ++level) {
        QCOMPARE(frame.getCommand(), E::COFRAMECOPY);
        const QByteArray inner = frame.getConstData();
        // A frame forwarded without its sum gets one computed here, as the raw format expects it
        // at the end; the others must already carry a correct one.
        frame = MyFrameDec(innerSum ? inner : inner + char(MyFrameDec::computeChecksum(inner)), E::FORMAT_RAW);
        QVERIFY(frame.isValid());
    }
    QCOMPARE(int(frame.getCommand()), command);
    // After the last layer is removed, the command is still readable and the data is twelve mask
    // bytes, one for each character of the secret.
    QCOMPARE(frame.getConstData(), QByteArray(secret.size(), MyFrameLog::MaskByte));
}

void TstMyFrameLog::accountAndCardDataNeverWritten_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    // How many leading data bytes must stay readable. In the card log row 52 05 28 is kept, and
    // the two zero bytes and the twelve of the secret become fourteen mask bytes. The account rows
    // keep one byte, so the name GUARD is blanked as well.
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("relayed");

    const QByteArray secret = "Sesame-0pen!";
    // Account blocks: written, removed and read, both directions.
    QTest::newRow("account written") << int(E::COETH) << QByteArray("\x1e") + "GUARD" + secret << 1 << false;
    QTest::newRow("account removed") << int(E::COETH) << QByteArray("\x1f") + "GUARD" + secret << 1 << false;
    QTest::newRow("account read") << int(E::COETH) << QByteArray::fromHex("1d0201") + secret << 1 << false;
    QTest::newRow("account written, relayed") << int(E::COETH) << QByteArray("\x1e") + secret << 1 << true;
    // A card list: the card log of an access-control input.
    QTest::newRow("card log") << int(E::CODATA) << QByteArray::fromHex("5205280000") + secret << 3 << false;
}

void TstMyFrameLog::accountAndCardDataNeverWritten()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(int, kept);
    QFETCH(bool, relayed);
    const QByteArray secret = "Sesame-0pen!";
    // Tests the decision by itself, on command and data alone; the rest of the function then
    // checks that dataLog acts on it. No noteSent call comes before it, so these blocks must be
    // recognised without knowing the request.
    QVERIFY(MyFrameLog::isSecret(quint8(command), data));

    const QByteArray raw = passwordFrame(E::HDR_Command(command), data);
    // The local bool relayed hides the member function of that name, hence the this->.
    const QByteArray item = '\x02' + (relayed ? this->relayed(raw) : raw).toHex().toUpper() + '\x03';
    auto settings = makeSettings(12);
    MyFrameLog log(*settings);
    log.startLog();
    log.dataLog(item);
    log.stopLog();
    const QByteArray content = TestFiles::read(log.getLogFilename());
    QVERIFY(!content.contains(secret.left(6).toHex().toUpper()));
    QCOMPARE(content.size(), item.size());
    MyFrameDec frame(content, E::FORMAT_STX_HEX_ETX);
    QVERIFY(frame.isValid());
    // The outer frame was checked above; now the inner one is decoded from its data, with the sum
    // it was relayed with.
    if (relayed)
        frame = MyFrameDec(frame.getConstData(), E::FORMAT_RAW);
    QCOMPARE(int(frame.getCommand()), command);
    // The sub-command stays readable, the rest is blanked.
    QCOMPARE(frame.getConstData(), data.left(kept) + QByteArray(data.size() - kept, MyFrameLog::MaskByte));
}

void TstMyFrameLog::repliesToACardLogRequestNeverWritten_data()
{
    QTest::addColumn<QByteArray>("request"); // COASKDATA data
    QTest::addColumn<QByteArray>("nextRequest"); // COASKDATA data sent before the reply; empty: none
    QTest::addColumn<QByteArray>("reply");   // CODATA data, the card behind its first three bytes
    QTest::addColumn<bool>("relayed");
    QTest::addColumn<bool>("masked");
    const QByteArray card = "Card-5EC12E7C";
    // The request that makes the log wait for cards. While it is outstanding, replies are blanked
    // even if their type or sub-command does not look like a card log.
    const QByteArray cardLog = QByteArray::fromHex("5204010000");
    // A different COASKDATA request. Sent after the card log request it ends the wait, and sent
    // alone it starts none.
    const QByteArray sessions = QByteArray::fromHex("5206");
    QTest::newRow("card log") << cardLog << QByteArray() << QByteArray::fromHex("5205280000") + card << false << true;
    QTest::newRow("I/O type 41") << cardLog << QByteArray() << QByteArray::fromHex("5205290000") + card << false
                                 << true;
    QTest::newRow("another sub-command") << cardLog << QByteArray() << QByteArray::fromHex("5206280000") + card
                                         << false << true;
    QTest::newRow("another type") << cardLog << QByteArray() << QByteArray::fromHex("0109290000") + card << false
                                  << true;
    QTest::newRow("relayed, another sub-command") << cardLog << QByteArray()
                                                  << QByteArray::fromHex("5206280000") + card << true << true;
    // An acknowledgement asks nothing: the card log is still awaited.
    QTest::newRow("after an acknowledgement") << cardLog << QByteArray("ack")
                                              << QByteArray::fromHex("5206280000") + card << false << true;
    // Once another request left, other replies are written as they came.
    QTest::newRow("after another request") << cardLog << sessions << QByteArray::fromHex("5207280000") + card
                                           << false << false;
    QTest::newRow("no card log asked") << sessions << QByteArray() << QByteArray::fromHex("5207280000") + card
                                       << false << false;
}

void TstMyFrameLog::repliesToACardLogRequestNeverWritten()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, nextRequest);
    QFETCH(QByteArray, reply);
    QFETCH(bool, relayed);
    QFETCH(bool, masked);
    const QByteArray card = "Card-5EC12E7C";
    auto settings = makeSettings(13);
    MyFrameLog log(*settings);
    log.startLog();
    // The log learns about requests through noteSent, not from the items it writes, so this has to
    // come before the reply.
    log.noteSent(E::COASKDATA, request);
    // The text "ack" is a marker in the table, not request data: it stands for sending a COACKN.
    // An empty value means that nothing else is sent.
    if (nextRequest == "ack")
        log.noteSent(E::COACKN, QByteArray());
    else if (!nextRequest.isEmpty())
        log.noteSent(E::COASKDATA, nextRequest);
    // Asked before the frame is logged, so the question itself must not change how dataLog treats
    // the same reply afterwards.
    QCOMPARE(log.isSecretReply(E::CODATA, reply), masked);
    const QByteArray raw = passwordFrame(E::CODATA, reply);
    const QByteArray item = '\x02' + (relayed ? this->relayed(raw) : raw).toHex().toUpper() + '\x03';
    log.dataLog(item);
    log.stopLog();
    const QByteArray content = TestFiles::read(log.getLogFilename());
    // A reply that needs no blanking must reach the file unchanged, so a plain comparison settles
    // these rows.
    if (!masked) {
        QCOMPARE(content, item);
        return;
    }
    // Eight hex digits cover the first four bytes, "Card", which is enough to notice a card number
    // that is blanked too late.
    QVERIFY(!content.contains(card.toHex().toUpper().left(8)));
    MyFrameDec frame(content, E::FORMAT_STX_HEX_ETX);
    QVERIFY(frame.isValid());
    if (relayed)
        frame = MyFrameDec(frame.getConstData(), E::FORMAT_RAW);
    // The header stays readable, the rest is blanked.
    QCOMPARE(frame.getConstData(), reply.left(3) + QByteArray(reply.size() - 3, MyFrameLog::MaskByte));
}

void TstMyFrameLog::otherItemsWrittenAsTheyCame()
{
    const QByteArray askVersion("\x02" "A50122C8" "\x03");
    // The sum should be C8. A damaged frame without secret data is kept as received, so the fault
    // stays visible in the log.
    const QByteArray damaged("\x02" "A50122C9" "\x03");
    // Starts with a zero byte but ends with 0x03, so the end byte alone must not make the log take
    // it for a text frame.
    const QByteArray object = QByteArray::fromHex("0000001800000000") + "MyStatusData" + QByteArray(1, '\x03');
    // Password command codes in the addresses and the data of a plain command.
    MyFrameDec plain;
    // The letters "uvwx" are the bytes 75 76 77 78, the same four as in both addresses. A log that
    // searched for the codes anywhere, and not in the command field, would blank this frame.
    plain.fillFrame(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_ABSOLUTE, E::PRIORITY_1, E::TXRX_MODULE,
                    E::TXRX_MODULE, 0x75767778, 0x75767778, E::COSTRING, "uvwx");
    const QByteArray notPassword = plain.getFrame(E::FORMAT_STX_HEX_ETX);

    // The account request (an index) and other CODATA replies hold no secret.
    const QByteArray askAccount = '\x02' + passwordFrame(E::COETH, QByteArray::fromHex("1c02")).toHex().toUpper() + '\x03';
    const QByteArray otherData = '\x02' + passwordFrame(E::CODATA, QByteArray::fromHex("520728")).toHex().toUpper() + '\x03';
    QVERIFY(!MyFrameLog::isSecret(E::COETH, QByteArray::fromHex("1c02")));
    QVERIFY(!MyFrameLog::isSecret(E::CODATA, QByteArray::fromHex("520728")));
    // A card pushed as a serialised object is blanked whole.
    const QByteArray cardPush = QByteArray::fromHex("0000001800000000") + "MyStatusData" + QByteArray::fromHex("0000040000000011")
        + "MyCardAccessItem" + QByteArray::fromHex("00000002") + "FF";

    auto settings = makeSettings(11);
    MyFrameLog log(*settings);
    log.startLog();
    for (const QByteArray& item : {askVersion, damaged, object, notPassword, askAccount, otherData, cardPush})
        log.dataLog(item);
    log.stopLog();

    // The items lie in the file in the order logged, with no separator between them.
    QCOMPARE(TestFiles::read(logFile(11)), askVersion + damaged + object + notPassword + askAccount + otherData
                 + QByteArray(cardPush.size(), MyFrameLog::MaskByte));
}

void TstMyFrameLog::doorStationLoginsNeverWritten_data()
{
    // Chooses which end is the sender: the module for a received reply, the PC for a request that
    // is sent.
    QTest::addColumn<bool>("fromModule");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("sub");
    QTest::addColumn<bool>("masked");
    QTest::newRow("logins sent to an XUPOK02") << false << int(E::COASKDATA) << 93 << 13 << true;
    QTest::newRow("logins sent to an XUPOK01") << false << int(E::COASKDATA) << 72 << 13 << true;
    QTest::newRow("station list received") << true << int(E::CODATA) << 93 << 13 << true;
    QTest::newRow("station information received") << true << int(E::CODATA) << 93 << 15 << true;
    QTest::newRow("scan request: nothing secret") << false << int(E::COASKDATA) << 93 << 12 << false;
    // Same command and sub-command as the station list, with type 74 in place of 93, so the
    // sub-command alone must not lead to blanking.
    QTest::newRow("another module's data") << true << int(E::CODATA) << 74 << 13 << false;
}

// A door-station login (user names and passwords) is blanked in both
// directions; the type code and sub-command stay readable.
void TstMyFrameLog::doorStationLoginsNeverWritten()
{
    QFETCH(bool, fromModule);
    QFETCH(int, command);
    QFETCH(int, moduleType);
    QFETCH(int, sub);
    QFETCH(bool, masked);
    const QByteArray secret = "Sesame-0pen!";
    QByteArray data;
    // Type code, sub-command, four more bytes and the secret make 18 bytes. When masked, the first
    // two stay and sixteen are blanked.
    data.append(char(moduleType)).append(char(sub)).append(QByteArray::fromHex("00000001")).append(secret);
    MyFrameDec frame;
    // The address is the same in each row, also where the type code in the data is 72 or 74, so
    // the expected result has to follow from the data and not from the address.
    frame.fillFrame(E::SEND_MODE_1, E::ACK_REQUESTED, E::ADR_ABSOLUTE, E::PRIORITY_1,
                    fromModule ? E::TXRX_MODULE : E::TXRX_PC, fromModule ? E::TXRX_PC : E::TXRX_MODULE,
                    fromModule ? 0x5D000021 : 0, fromModule ? 0 : 0x5D000021, E::HDR_Command(command), data);
    const QByteArray item = frame.getFrame(E::FORMAT_STX_HEX_ETX);
    const QByteArray content = logOne(12, item);
    // Works both ways: the secret must be absent from masked rows and present in the others.
    QCOMPARE(content.contains(secret.toHex().toUpper()), !masked);
    QCOMPARE(content.size(), item.size());
    const MyFrameDec written(content, E::FORMAT_STX_HEX_ETX);
    QVERIFY(written.isValid());
    QCOMPARE(written.getConstData().left(2), data.left(2));
    QCOMPARE(written.getConstData(),
             masked ? data.left(2) + QByteArray(data.size() - 2, MyFrameLog::MaskByte) : data);
}

void TstMyFrameLog::sizeCap_data()
{
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<bool>("reached");
    // Four frames of ten bytes each.
    QTest::newRow("after two frames") << qint64(20) << true;
    // The limit may cut a frame: 15 bytes leave the first frame and five bytes of the second.
    QTest::newRow("inside a frame") << qint64(15) << true;
    QTest::newRow("one byte") << qint64(1) << true;
    // Four frames fill 40 bytes exactly and nothing is lost, so no warning is due. It belongs to
    // the first byte that does not fit, not to the full file.
    QTest::newRow("at the last byte") << qint64(40) << false;
    QTest::newRow("above the traffic") << qint64(41) << false;
}

void TstMyFrameLog::sizeCap()
{
    QFETCH(qint64, cap);
    QFETCH(bool, reached);
    const QByteArray frame("\x02" "A50122C8" "\x03");

    auto settings = makeSettings(12);
    // Set before startLog, so the limit is in place when the log begins.
    settings->setFrameLogMaxSize(cap);
    MyFrameLog log(*settings);
    log.startLog();
    TestLog::Lines lines;
    if (reached) {
        const QString line = QStringLiteral("Frame log %1 reached its size limit of %2 bytes, later frames are not written")
                                 .arg(logFile(12))
                                 .arg(cap);
        // Announced before the frames are logged; the test also fails if this warning does not
        // come with this very text, file name and limit.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
    }
    for (int i = 0; i < 4; ++i)
        log.dataLog(frame);
    log.stopLog();

    // With a limit of one byte all four frames are cut or dropped, yet one line is expected: the
    // warning comes once per log, not once per frame.
    QCOMPARE(lines.lines().size(), reached ? 1 : 0);
    QCOMPARE(TestFiles::read(logFile(12)), frame.repeated(4).left(int(cap)));
}

void TstMyFrameLog::sizeCapSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<qint64>("expected");
    const qint64 byDefault = QIniSettings::FrameLogMaxSizeDefault;
    QTest::newRow("absent") << QVariant() << byDefault;
    QTest::newRow("4096") << QVariant("4096") << qint64(4096);
    // This is 2 to the power of 33, which would become 0 if the value were squeezed into 32 bits.
    QTest::newRow("above 32 bits") << QVariant("8589934592") << qint64(8589934592);
    QTest::newRow("not a number") << QVariant("big") << byDefault;
    // Zero and negative numbers parse well but are no usable limit; they give the default and do
    // not mean unlimited or nothing.
    QTest::newRow("zero") << QVariant("0") << byDefault;
    QTest::newRow("negative") << QVariant("-5") << byDefault;
}

void TstMyFrameLog::sizeCapSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(qint64, expected);

    auto settings = makeSettings(1);
    // An invalid QVariant stands for a missing key, so nothing is stored. The value is written
    // after loadSettings has run, so the getter must look it up when called.
    if (stored.isValid())
        setRawValue("frameLogMaxSize", stored);
    QCOMPARE(settings->getFrameLogMaxSize(), expected);
    QVERIFY(QIniSettings::FrameLogMaxSizeDefault >= 1024 * 1024);

    // The setter has to write through to the ini file at once; both the stored value and the
    // getter are checked.
    settings->setFrameLogMaxSize(1234);
    QCOMPARE(rawValue("frameLogMaxSize").toLongLong(), qint64(1234));
    QCOMPARE(settings->getFrameLogMaxSize(), qint64(1234));
}

void TstMyFrameLog::fileThatCannotBeCreated()
{
    auto settings = makeSettings(4);
    // A directory under the log's name makes opening fail even for a privileged user, who could
    // get past missing permissions.
    QVERIFY(QDir().mkpath(logFile(4)));
    MyFrameLog log(*settings);
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Unable to create log file " + logFile(4)));
    log.startLog();
    // A failed start still leaves the name set and uses up number 4, so the next log tries
    // logfile_5 and does not meet the same obstacle again.
    QCOMPARE(log.getLogFilename(), logFile(4));
    // Logging and stopping without an open file must simply do nothing.
    log.dataLog("\x02" "A50122C8" "\x03");
    log.stopLog();
    QVERIFY(QFileInfo(logFile(4)).isDir());
    QCOMPARE(rawValue("logFileNumber").toInt(), 5);
}

void TstMyFrameLog::nothingWrittenOutsideStartAndStop()
{
    auto settings = makeSettings(8);
    MyFrameLog log(*settings);
    log.dataLog("before");
    // Creating a log takes neither a name nor a number; both happen at startLog.
    QVERIFY(log.getLogFilename().isEmpty());
    QCOMPARE(rawValue("logFileNumber").toInt(), 8);

    log.startLog();
    log.dataLog("during");
    log.stopLog();
    log.dataLog("after");
    // A second stop must be harmless, and the item logged between the two stops must not reopen
    // the file.
    log.stopLog();
    QCOMPARE(TestFiles::read(logFile(8)), QByteArray("during"));
}

// The class has Q_OBJECT inside a .cpp file, so the generated moc code is included below, after
// the class definition it needs.
AMBERVAULT_TEST_GUILESS(TstMyFrameLog)
#include "tst_myframelog.moc"
