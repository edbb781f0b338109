#pragma once

#include "core/status/mystatusdata.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QPair>
#include <QSet>
#include <QString>
#include <QUrl>

class MyFileManagerGateway;
class MyTreatComPc;
class MyFrameDec;
class MyFileManagerServer;
class QHostAddress;
class QTcpServer;
class QTimer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

// One frame as the fake master reads and writes it, with a codec of its own
// written from the protocol's byte table (not the program's MyFrameDec), so
// that the program's codec is checked against an independent one.
struct FakeMasterFrame
{
    quint8 sendMode = 1;
    bool ackRequested = false;
    quint8 addressFormat = 0x00; // 0x00, 0x08, 0x10 or 0x18
    quint8 priority = 0x20;      // 0x20, 0x40 or 0x60
    quint8 txType = 0;           // 0 master, 1 program on a network link, 2 program, 3 module
    quint8 rxType = 1;
    quint32 txAddr = 0;          // carried only for type 3, in the width of the format
    quint32 rxAddr = 0;
    quint8 command = 0;
    QByteArray data;

    // Option bytes, addresses, command, data and the 8-bit sum.
    QByteArray encode() const;
    // STX, the encoded bytes as upper-case hexadecimal digits, ETX.
    QByteArray toWire() const;
    // Reads one STX..ETX item; false, with why, for anything the byte table does not allow.
    static bool fromWire(const QByteArray& item, FakeMasterFrame& frame, QString* why = nullptr);
    static bool fromRaw(const QByteArray& raw, FakeMasterFrame& frame, QString* why = nullptr);
    static int addressWidth(quint8 addressFormat);
};

Q_DECLARE_METATYPE(FakeMasterFrame)

// A master on 127.0.0.1, or another loopback address (ports chosen by the
// system), that speaks the frame
// protocol over TCP, WebSocket and, once given a certificate, secure
// WebSocket. It records what it receives, acknowledges the frames that ask for
// it and answers a few commands: COASKVERSION ("PROG C 2.31"), COASKMASTERID,
// COREADLOCALADR and COREADABSOLADR (COHELLO) and COREADSTATE (a status push,
// an item of serialised object). Answers can be scripted per command, and
// faults set per command or for the next frames received.
class FakeMaster : public QObject
{
    Q_OBJECT

public:
    enum FaultKind {
        NoFault = 0,
        Drop = 1,      // neither acknowledged nor answered
        Delay = 2,     // acknowledge and answers leave after delayMs
        Duplicate = 3, // each acknowledge and answer is written twice
        Garble = 4,    // acknowledge and answers carry a damaged last digit
        Nack = 5,      // a CONACK carrying nackCode instead of acknowledge and answers
        Close = 6,     // the connection is closed on receipt
        Hold = 7,      // acknowledge and answers wait for releaseHeld()
        // Instead of acknowledge and answers, an identity answer (COANSMASTERID)
        // naming address, as from another master on the connection.
        AnswerAs = 8,
        // The answers leave (after delayMs), the acknowledge is lost on the way.
        LoseAck = 9,
    };

    struct Fault
    {
        FaultKind kind = NoFault;
        int delayMs = 0;
        quint8 nackCode = 0;
        quint32 address = 0;
    };
    static Fault drop() { return {Drop, 0, 0}; }
    static Fault delay(int ms) { return {Delay, ms, 0}; }
    static Fault duplicate() { return {Duplicate, 0, 0}; }
    static Fault garble() { return {Garble, 0, 0}; }
    static Fault nack(quint8 code) { return {Nack, 0, code}; }
    // The CONACK leaves after ms.
    static Fault nackAfter(quint8 code, int ms) { return {Nack, ms, code}; }
    static Fault close() { return {Close, 0, 0}; }
    static Fault hold() { return {Hold, 0, 0}; }
    static Fault answerAs(quint32 address) { return {AnswerAs, 0, 0, address}; }
    static Fault loseAck(int ms = 0) { return {LoseAck, ms, 0}; }

    // One item received: its bytes STX..ETX, and the frame when it decoded.
    struct Received
    {
        QByteArray item;
        bool valid = false;
        FakeMasterFrame frame;
    };

    explicit FakeMaster(QObject* parent = nullptr);
    ~FakeMaster() override;

    // The loopback address every server of the master listens on and its
    // URLs name: 127.0.0.1 unless set (127.0.0.2, ...), so that two masters
    // can take one fixed port, as on a site. Refused (false, nothing
    // changed) for an address outside loopback or once listening.
    bool setListenAddress(const QHostAddress& address);
    QString listenHost() const { return m_listenHost; }

    // TCP and WebSocket.
    bool listen();
    // listen() with the session's server (web socket or TCP) on sessionPort
    // and the file server on fileServerPort. A session port of 0 takes a free
    // port; when the file server's is 0 too, a free pair, the file server on
    // the next port: a master at a moved session port whose application send
    // reaches it (at the session's port plus one), but no transfer made at
    // the fixed port (read back, log download).
    bool listenOnMasterPorts(bool webSocket, quint16 sessionPort = 0, quint16 fileServerPort = 0);
    // Where a master listens: the file server at the fixed file-server port
    // (MyFileTransfertProtocol::fixedServerPort()), which every transfer
    // reaches, and the session just below it (as 17483 is below 17484), so
    // the application send reaches it too. The fixed port must have been
    // moved from 17484 first (TestFixedServerPort); false otherwise.
    bool listenAsMaster(bool webSocket);
    // Secure WebSocket with the certificate and key in PEM files, on port
    // (0: chosen by the system).
    bool listenSecure(const QString& certificatePath, const QString& keyPath, quint16 port = 0);
    // listenSecure with the suite's certificate for 127.0.0.1
    // (tests/data/tls), whose authority trustTestAuthority makes a task
    // manager's session accept; false also when TLS is missing.
    bool listenSecureForTests(quint16 port = 0);
    static void trustTestAuthority(MyTreatComPc& manager);
    quint16 tcpPort() const;
    quint16 wsPort() const;
    quint16 wssPort() const;
    QUrl tcpUrl() const;
    QUrl wsUrl() const;
    QUrl wssUrl() const;

    quint32 absoluteAddress() const { return m_absoluteAddress; }
    // The state push names the master too, until setStatusPush.
    void setAbsoluteAddress(quint32 address);
    void setLocalAddress(quint16 address) { m_localAddress = address; }
    void setVersionText(const QByteArray& text) { m_versionText = text; }
    void setHelloVersion(quint8 version) { m_helloVersion = version; }
    // The push COREADSTATE brings.
    void setStatusPush(const MyStatusData& status)
    {
        m_statusPush = status;
        m_statusPushSet = true;
    }
    // Whether frames asking for it are acknowledged (they are by default).
    void setAutoAck(bool on) { m_autoAck = on; }
    // What the master tells a scan, each only once set: COASKDATA (type, 1)
    // gets CODATA (type, 2, header), (type, 5) gets (type, 6, NTP record),
    // (type, 19) gets (type, 21, cloud record); COASKTIME gets COTIME with the
    // time text (twelve digits yyMMddHHmmss); COETH 0x04 gets the address
    // answer. The master answers the same when a frame reaches it as a
    // module, at its absolute address, and then answers COASKVERSION too.
    void setAppHeader(const QByteArray& header) { m_appHeader = header; }
    void setNtpRecord(const QByteArray& record) { m_ntpRecord = record; }
    // A master's time settings as the clock dialog reads them: version 2,
    // enabled, zone "UTC", synchronised, no server, 14 July 2026 at 10:00
    // UTC.
    static QByteArray utcNtpRecord();
    // A network device's COETH answers, as (request data prefix, reply data)
    // pairs: to its address reads (the MAC, IPv4 with its netmask,
    // link-local, IPv6, gateway, DNS, no DHCP), and for a master also to the
    // rest of its dialog's reads (no DHCP server, services, no account,
    // UPnP, ports, no session, the network configuration).
    static QList<QPair<QByteArray, QByteArray>> networkAddressAnswers();
    static QList<QPair<QByteArray, QByteArray>> networkMasterAnswers();
    void setCloudRecord(const QByteArray& record) { m_cloudRecord = record; }
    void setTimeText(const QByteArray& text) { m_timeText = text; }
    void setEthAddressAnswer(const QByteArray& answer) { m_ethAddressAnswer = answer; }
    // COASKDATA of that kind (its second byte) gets neither acknowledge nor answer.
    void setSilentDataKind(quint8 kind) { m_silentDataKinds.insert(kind); }
    // ---- The modules a bus scan finds (fakemasterscan.cpp) ----
    // After each answer to a COASKVERSION addressed to it, the master passes
    // on these hellos as from modules of its bus (TX type 3, format 24, from
    // their absolute address to the asker), each repeats times: the modules
    // a scan hears without asking them. helloData is a well-formed hello's data.
    void addBusHello(quint32 absoluteAddress, const QByteArray& data, int repeats = 1);
    void clearBusHellos() { m_busHellos.clear(); }
    static QByteArray helloData(quint16 localAddress, quint8 version, bool loader = false);
    // ---- The master's clock settings (fakemasterclock.cpp) ----
    // COSETDATA (type, 5, the guard word, an NTP record) is acknowledged and
    // its record (the bytes after the guard word) kept; without the guard
    // word it gets a CONACK (4). The answer can instead be a CONACK carrying
    // a code, or nothing at all (not even the acknowledge).
    enum ClockWriteAnswer {
        ClockWriteAck = 0,
        ClockWriteNack = 1,
        ClockWriteSilent = 2,
    };
    void setClockWriteAnswer(ClockWriteAnswer answer, quint8 nackCode = 12)
    {
        m_clockWriteAnswer = answer;
        m_clockWriteNackCode = nackCode;
    }
    // The records written, in order, whatever the answer.
    QList<QByteArray> clockWrites() const { return m_clockWrites; }

    // Items written, after any acknowledge, instead of the built-in answer.
    void setScript(quint8 command, const QList<QByteArray>& items) { m_scripts.insert(command, items); }
    void clearScript(quint8 command) { m_scripts.remove(command); }
    // The same for the frames of command whose data begin with prefix; the
    // longest matching prefix wins, before any script of the whole command.
    void setScriptFor(quint8 command, const QByteArray& prefix, const QList<QByteArray>& items);
    void clearScriptFor(quint8 command, const QByteArray& prefix);
    // The same for the frames to the master itself (at its absolute
    // address) alone, before those: the modules of its bus keep their own
    // answers.
    void setOwnScriptFor(quint8 command, const QByteArray& prefix, const QList<QByteArray>& items);
    // The same for the frames to one module of its bus that no emulated
    // module answers (a network module behind the master), after the
    // master's own scripts and before the scripts of any address.
    void setScriptForAddress(quint32 address, quint8 command, const QByteArray& prefix,
                             const QList<QByteArray>& items);

    void setCommandFault(quint8 command, const Fault& fault) { m_commandFaults.insert(command, fault); }
    // The next count frames received get the fault, before any per-command one.
    void setNextFramesFault(int count, const Fault& fault);
    void clearFaults();
    // Writes what Hold kept, in the order it was kept, to the clients still
    // connected; a test's step thus comes before the answers it must precede.
    void releaseHeld();
    int heldCount() const { return m_held.size(); }
    // ---- Late acknowledges (fakemasterlateack.cpp) ----
    // The first frame of command gets nothing until it is sent again; its
    // acknowledge and answers (these asking for an acknowledge) then leave,
    // and those of the resend (and of any later resend) wait for the
    // program's next frame of another command, its acknowledge included, and
    // leave ahead of that frame's own answers. So the resend's acknowledge
    // comes after whatever the program sent on reading the first answer, as
    // when an acknowledge crosses the resend on a busy line, and before the
    // answer to a frame that waited for it. The faults above still apply.
    void setLateAcknowledge(quint8 command);

    // Written to every client, in one write (one message on a WebSocket).
    void sendToAll(const QByteArray& bytes);
    void sendFrameToAll(const FakeMasterFrame& frame) { sendToAll(frame.toWire()); }
    void sendStatusPushToAll(const MyStatusData& status) { sendToAll(statusPushItem(status)); }
    // bytes written to every client every intervalMs until stopped, whatever
    // the master answers: live status, or a trickle of frames of its own.
    void startRepeating(const QByteArray& bytes, int intervalMs);
    void stopRepeating();
    int repeatedWrites() const { return m_repeatedWrites; }
    // copies of bytes written to every TCP client again each time the
    // last ones left for the link, until stopped: a master that sends as
    // fast as the program reads, whatever it answers.
    void startFlooding(const QByteArray& bytes, int copies);
    void stopFlooding();
    int floodWrites() const { return m_floodWrites; }
    void closeAll();
    int clientCount() const { return m_clients.size(); }

    // Items longer than this (STX and ETX included) are dropped unread, as
    // the program's session drops them; by default the session's own cap.
    void setMaxItemLength(int length) { m_maxItemLength = length; }
    int maxItemLength() const { return m_maxItemLength; }
    // Longest item received, and how many were dropped for their length.
    int longestItem() const { return m_longestItem; }
    int overlongItems() const { return m_overlongItems; }

    QList<Received> received() const { return m_received; }
    // The frames that decoded, in order.
    QList<FakeMasterFrame> receivedFrames() const;
    // Those of one command, in order.
    QList<FakeMasterFrame> receivedFrames(quint8 command) const;
    // ---- Markers (fakemastermarker.cpp) ----
    // Sends the program a frame from a module no project has (a hello asking
    // for an acknowledge, each marker from a module of its own) and returns
    // its number. Once markerAcknowledged(marker) holds, the program has read
    // everything this master sent before the marker, and whatever it wrote on
    // reading that has arrived here. The marker goes to the type of link the
    // program's frames name (a network link until one came). Its
    // acknowledge is not among the frames received.
    int sendMarker();
    bool markerAcknowledged(int marker) const { return m_markersAcknowledged.contains(marker); }
    // ---- PC-active commands (fakemasterpcactive.cpp) ----
    // The data of each COTOGGLEOUTPUTNG (80) or COLINKLOOPNG (81) frame
    // received, in order; like every frame asking for it, each is acknowledged.
    QList<QByteArray> pcActiveCommands(quint8 command) const;
    void clearReceived() { m_received.clear(); }

    // The acknowledge of a frame: the sender and receiver swapped, COACKN, no data.
    static FakeMasterFrame ackFor(const FakeMasterFrame& request);
    // An answer from the master to whoever sent request.
    static FakeMasterFrame replyTo(const FakeMasterFrame& request, quint8 command, const QByteArray& data);
    // A frame to the program (TX type 3, format 24) from absoluteAddress, as
    // the master sends its hello, or any frame of a module of its bus.
    static FakeMasterFrame fromBusAddress(quint32 absoluteAddress, quint8 command, const QByteArray& data);
    // A gateway's COFRAMECOPY from gatewayAddress to the program: inner's
    // encoded bytes without their sum, as a gateway forwards a frame.
    static FakeMasterFrame copiedThrough(quint32 gatewayAddress, const FakeMasterFrame& inner);
    // A frame the master passes on to the program addressed to a module
    // (RX type 3, format 24) at absoluteAddress, from the master itself.
    static FakeMasterFrame toBusAddress(quint32 absoluteAddress, quint8 command, const QByteArray& data);
    // A serialised-object item: the envelope (class name, data) in the program's item form.
    static QByteArray objectItem(const QString& className, const QByteArray& data);
    static QByteArray statusPushItem(const MyStatusData& status);

    // --- File transfer: the master's request handler (fakemastertransfer.cpp) ---
    // Send requests to the master go to its file server's write, read requests
    // to its read; requests for a device added below go through a gateway to
    // that device's file server. Each end of the master's file server goes out
    // as a status report. Paths inside whiteListFolder may be written; the
    // file server's data folder is the same folder. Ports are chosen by the
    // system, on 127.0.0.1.
    void enableFileTransfer(const QString& whiteListFolder);
    MyFileManagerServer* fileServer() const { return m_transferServer; }
    // A device behind the master with its own file server; a silent one never
    // answers. Returns the device's file-service URL.
    QUrl addTransferDevice(quint32 absoluteAddress, bool silent = false);
    MyFileManagerServer* transferDevice(quint32 absoluteAddress) const { return m_transferDevices.value(absoluteAddress); }
    MyFileManagerGateway* lastGateway() const { return m_transferGateway; }
    // Timers of the file servers and the gateway's wait for its device.
    void setTransferTimings(int firstClientMs, int noDataMs, int gatewayWaitMs);
    int gatewayDoneCount() const { return m_gatewayDone; }
    // The address given to the file server as the requester's; the session
    // peer's while null.
    void setTransferRequester(const QHostAddress& address);
    // ---- The master's application (fakemasterapplication.cpp) ----
    // Maps the master's data folder "/usr/local/data/qxjerv02os" onto folder
    // (file transfer enabled on it): a file sent to a path inside the data
    // folder is stored at the same name in folder, reads of the application
    // (file type 0) give folder/zorvapp.obx and of the status log (type 1)
    // folder/logstatus.db, and the erase command (COSETDATA: the master's
    // type, 3, the guard word) removes folder/zorvapp.obx. The file server
    // listens on fileServerPort(), fixed here, so a client knows it before
    // its request.
    void setApplicationFolder(const QString& folder);
    QString applicationFolder() const { return m_applicationFolder; }
    quint16 fileServerPort() const { return m_fileServerPort; }
    // Moves the file server to port (a wss session's port plus one, for a
    // send over it); set before the folder.
    void setFileServerPort(quint16 port);
    // What the master tells delayMs after it stored "zorvapp.obx": COSENDTASK
    // 2 and 3, then with outcome 0 COSENDTASK 35 and COINITREPORT, with 18 (no
    // application) or 33 (corrupted) a CONACK carrying it, with -1 nothing more.
    void setInitReport(int outcome, int delayMs = 50)
    {
        m_initOutcome = outcome;
        m_initDelayMs = delayMs;
    }
    int applicationErases() const { return m_applicationErases; }
    // A master busy loading what it stored: from the stored "zorvapp.obx"
    // on it answers nothing at all (identity questions included) and reports
    // only when the test calls reportInitStep: a COSENDTASK step each time
    // (scan, configuration, Ethernet modules, clocks, LCD modules, in turn),
    // and after steps of them COSENDTASK 35 and COINITREPORT, its end.
    void setBusyInitialisation(int steps) { m_busyInitSteps = steps; }
    bool isInitialising() const { return m_initialising; }
    int initStepsReported() const { return m_initStepsReported; }
    void reportInitStep();
    // A frame from the master to the program (TX type 0, RX type 2), as its
    // reports and its loading steps go out.
    static FakeMasterFrame masterFrame(quint8 command, const QByteArray& data);
    // ---- Emulated bus modules behind the master (fakemastermodules.cpp) ----
    // A module answers the frames addressed to its absolute address: hello,
    // its external flash (an erase sets 0xFF; a write onto bytes that are not
    // 0xFF and differ gets a CONACK, so a repeated write stays accepted), its
    // program memory, reads, the area checksum, and its infrared memory with
    // the FAT initialisation. The faults above apply to its frames too.
    struct EmulatedModule
    {
        quint32 absoluteAddress = 0;
        quint16 localAddress = 0;
        quint8 helloVersion = 1;
        int checksumWidth = 2; // 2: folded byte sum, 4: CRC-32
        QByteArray flash;      // external flash
        QByteArray program;    // program memory
        QByteArray irMemory;   // infrared memory: FAT then codes
        int irFatInits = 0;
        int refusedWrites = 0;
        QList<QPair<quint32, quint32>> erases; // start address and KiB, in order
        // CORESETSOFT carrying the guard word restarts the module: counted.
        int softResets = 0;
        // Loader: COMODELOADER enters it, COMODEPROGRAM leaves it unless
        // staysInLoader; a hello from the loader ends with "LDR". In the
        // loader COERASEMEM erases the program memory (0xFF) and
        // COCHECKSUMEXT (start, length) answers the CRC-32 of program memory.
        bool loaderMode = false;
        bool staysInLoader = false;
        int programErases = 0;
        // A program-memory byte stored inverted when written; -1: none.
        int corruptProgramAt = -1;
        // The same for an external-flash byte, so a checksum after writing differs.
        int corruptFlashAt = -1;
        // A network module: COETHSTAT answers the LAN flag, COETH 0x04 the
        // address answer (type, IPv4 address and netmask).
        bool lanConnected = true;
        QByteArray ethAddressAnswer = QByteArray::fromHex("03017f000001ff000000");
        // An ESP module: COASKDATA (type, 0xAD, size) starts an update,
        // COWRITEMEM (zero address, length, bytes) appends to espImage,
        // COASKDATA (type, 0xAF) validates when espImage has the size
        // announced (a CONACK otherwise, or always with espRefuseValidation),
        // CORESETSOFT restarts.
        bool esp = false;
        bool espRefuseValidation = false;
        qint64 espAnnounced = -1;
        QByteArray espImage;
        int espValidations = 0;
        int espRestarts = 0;
        // A type-90 light-bus gateway: the frame inside a COFRAMECOPY goes to
        // the emulated module it names, which answers the program directly.
        bool gateway = false;
        int relayed = 0;
        // A scan's questions: COREADABSOLADR gets the hello as COREADLOCALADR
        // does, COASKVERSION the version text, COASKDATA (type, 19) and
        // (85, 1) the cloud record after those two bytes (21 for 19).
        QByteArray versionText = "PROG C 1.0";
        // How many hellos answer one COREADABSOLADR or COREADLOCALADR.
        int helloRepeats = 1;
        QByteArray cloudRecord;
        // Faults of this module alone: silent answers nothing, not even an
        // acknowledge; nackCommand (when not 0) gets a CONACK with nackCode;
        // the address answer to COETH 0x04 can be about IPv6 only, or be
        // replaced by a frame of the same code carrying the guard word.
        bool silent = false;
        quint8 nackCommand = 0;
        quint8 nackCode = 12;
        bool ethIpv6Only = false;
        bool ethGuardWord = false;
        // An older touch screen with IP (XOLM02, XOLM04), once ethSettable:
        // COETH 0x0B answers (0x0A, DHCP flag), COETH 0x03 (type, IPv4
        // address) stores the address into the address answer and COETH 0x0A
        // (flag) the DHCP flag, both acknowledged only. The set requests'
        // data are kept in order.
        bool ethSettable = false;
        bool ethDhcp = false;
        QList<QByteArray> ethSets;
        // An infrared emitter: COPARAMIRCODE 0x01 starts learning, answered
        // after its acknowledge by irLearnPackets, each the data of one
        // COPARAMIRCODE from the module (2, number, count, 0, words); COIRACTION
        // is acknowledged and its data kept in order.
        QList<QByteArray> irLearnPackets;
        int irLearnStarts = 0;
        QList<QByteArray> irActions;
        // A DALI interface module: COSETDATA (0x3F, 0x81, reset, visual, 1,
        // 1) starts a commissioning answered by daliReports, each the data
        // of one CODATA report (0x3F, sub-command, ...); COSETDATA (0x3F,
        // 0x82) stops it. Both are recorded.
        QList<QByteArray> daliReports;
        QList<QByteArray> daliStarts;
        int daliStops = 0;
        // An amplifier (type 35) and its tuner: COSOUND set source (0x11)
        // answers a tuner report (byte 2 = 2, then source, volume and the
        // frequency as whole MHz and 1/10000 MHz low byte first); set volume
        // (0x14) and set frequency (0x18) store their values and answer the
        // request's bytes; seek up (0x16) and down (0x17) are acknowledged and
        // followed by a pushed report at the frequency moved by seekStep.
        bool amplifier = false;
        // A DMX module (XLUXA01 or XLUXA02): CODMX frames are acknowledged
        // only; their answers are scripted by data prefix.
        bool dmx = false;
        quint8 tunerSource = 0;
        quint8 tunerVolume = 0;
        quint32 tunerFrequency = 1017000; // 1/10000 MHz
        quint32 seekStep = 3000;
        int reportSource = -1; // the source a report gives; -1: the one set
        int seeks = 0;
        // A module that reports its restart: CORESETSOFT carrying either
        // guard word is acknowledged, then CODIDRESET leaves from the
        // module's address (format 24) to the sender. The guard words
        // received are kept in order; any other payload gets a CONACK.
        bool reportsReset = false;
        QList<QByteArray> resetGuardWords;
        // A pulse counter (type 61): CODATAPULSE (counter, 3, input, what)
        // answers the absolute count of the input 1 to 3 when what is 0,
        // else its partial count, both dated countersDate. The requests are
        // kept in order.
        bool pulseCounter = false;
        QHash<int, quint64> absoluteCounts;
        QHash<int, quint64> partialCounts;
        QDateTime countersDate = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
        QList<QByteArray> pulseRequests;
        // An energy meter (fakemasterbusmodules.cpp), once meterPhases is 1
        // (type 46) or 3 (type 47): COASKDATA (type, 6) answers the live
        // values of each phase, COASKDATA (type, 7, any wiring byte) the
        // counter record dated meterDate, and COSETDATA (type, 7, sequence,
        // "RAZCP", the three-phase meter's counting mode 4, yy, mm, dd, zeros)
        // clears the counters from that date, acknowledged only. The
        // requests are kept in order.
        int meterPhases = 0;
        quint16 meterVoltage[3] = {231, 229, 230};  // V
        quint16 meterCurrent[3] = {512, 48, 1375};  // 1/100 A
        qint16 meterAngle[3] = {300, -125, 0};      // 1/10 degree
        quint64 meterCounters[3] = {45000000, 7200000, 123456789}; // W.s
        QDate meterDate = QDate(2025, 11, 3);
        QList<QByteArray> meterRequests;
        // A light-bus module (type 90, fakemasterbusmodules.cpp): COSETDATA
        // (90, 6) starts a scan, acknowledged, then answered by the running
        // count and the list of these drivers (absolute address, firmware
        // version), each record ending with 0x44. The scans are counted.
        // COASKDATA (90, 4, driver address) answers (90, 4, the address, the
        // driver's light-on seconds, otherLightOnSeconds for a driver not
        // listed there); (90, 5, driver address) clears them, acknowledged only.
        QList<QPair<quint32, quint8>> lightBusDrivers;
        int lightBusScans = 0;
        QHash<quint32, qint32> lightOnSeconds;
        qint32 otherLightOnSeconds = 3 * 86400 + 4 * 3600 + 5 * 60 + 6;
    };
    static constexpr int EmulatedFlashSize = 0x200000;
    static constexpr int EmulatedProgramSize = 0x40000;
    static constexpr int EmulatedIrSize = 0x10000;

    // Flash erased (0xFF), program and infrared memory zero.
    EmulatedModule& addModule(quint32 absoluteAddress, int checksumWidth = 2);
    // A module without memories, cheap enough for hundreds: it answers the
    // scan's questions, and refuses what needs memory.
    EmulatedModule& addLightModule(quint32 absoluteAddress);
    EmulatedModule* emulatedModule(quint32 absoluteAddress);
    // The bus module of that type answers what its dialog's buttons ask it
    // (fakemasterbusmodules.cpp): the energy meters (46, 47) their counters
    // and live values, the pulse counter (61) its counts, the amplifier (35)
    // its tuner, the light-bus module (90) a scan finding one driver and, as
    // a gateway, the frames copied to its drivers (addLightBusDriver), the
    // infrared emitter (37) its memory and the plays of a test, the LCD
    // push-buttons (38 with a folded sum, 41 with a CRC-32) their font
    // memory, the touch screens with IP (50, 55) their network settings; its
    // hello carries majorVersion. Null, nothing added, for a type without
    // such answers.
    EmulatedModule* addBusModule(quint32 absoluteAddress, quint8 moduleType, quint8 majorVersion);
    // A lamp driver on a light-bus module's bus: the hello a frame copied
    // to it through its gateway asks carries majorVersion.
    EmulatedModule& addLightBusDriver(quint32 driverAddress, quint8 majorVersion);
    // A DALI interface's reports (EmulatedModule::daliReports) of a
    // commissioning that finds one LED slave at short address 9.
    static QList<QByteArray> oneLedSlaveCommissioning();
    bool isEmulatedModuleFrame(const FakeMasterFrame& frame) const;
    // A tuner report of an emulated amplifier, as from the module to the program.
    static FakeMasterFrame tunerReport(const FakeMasterFrame& request, const EmulatedModule& module);
    // An answer from the module a frame was sent to, to its sender.
    static FakeMasterFrame moduleReplyTo(const FakeMasterFrame& request, quint8 command, const QByteArray& data);
    // The checksums a module computes over an area.
    static quint16 emulatedFoldedSum(const QByteArray& bytes);
    static quint32 emulatedCrc32(const QByteArray& bytes);

signals:
    // A file server or gateway listens for the stream on port.
    void transferListening(quint16 port);
    void transferStatusSent(int finishCode);

    // --- end of the file-transfer block ---
    void clientConnected();
    void clientDisconnected();
    void itemReceived(QByteArray item);
    void frameReceived(FakeMasterFrame frame);

private:
    struct Client
    {
        QTcpSocket* tcp = nullptr;
        QWebSocket* web = nullptr;
        QByteArray buffer;
    };

    void addTcpClient(QTcpSocket* socket);
    void addWebClient(QWebSocket* socket);
    void removeClient(QObject* socket);
    void readItems(QObject* socket, const QByteArray& bytes);
    void handleItem(QObject* socket, const QByteArray& item);
    QList<QByteArray> answersFor(const FakeMasterFrame& frame) const;
    Fault faultFor(quint8 command);
    void write(QObject* socket, const QByteArray& bytes);

    QTcpServer* m_tcpServer = nullptr;
    QWebSocketServer* m_wsServer = nullptr;
    // Ports listen() takes; 0 lets the system choose.
    quint16 m_tcpListenPort = 0;
    quint16 m_wsListenPort = 0;
    QWebSocketServer* m_wssServer = nullptr;
    QHash<QObject*, Client> m_clients;
    QString m_listenHost = QStringLiteral("127.0.0.1");
    QTimer* m_repeatTimer = nullptr;
    QByteArray m_repeatBytes;
    int m_repeatedWrites = 0;
    // Whether frame is a marker's acknowledge, noted as such.
    bool noteMarkerAcknowledge(const FakeMasterFrame& frame);
    int m_markersSent = 0;
    QSet<int> m_markersAcknowledged;
    // The type of link the program's frames name: a network link until one came.
    quint8 m_programType = 1;
    void flood(QTcpSocket* socket);
    QByteArray m_floodBytes;
    int m_floodWrites = 0;

    quint32 m_absoluteAddress = 0x52000100; // an XJERV02
    bool m_statusPushSet = false;
    quint16 m_localAddress = 1;
    QByteArray m_versionText = "PROG C 2.31";
    quint8 m_helloVersion = 231;
    MyStatusData m_statusPush;
    bool m_autoAck = true;
    QHash<quint8, QList<QByteArray>> m_scripts;
    using PrefixScripts = QHash<quint8, QList<QPair<QByteArray, QList<QByteArray>>>>;
    PrefixScripts m_prefixScripts;
    PrefixScripts m_ownPrefixScripts;
    QHash<quint32, PrefixScripts> m_addressPrefixScripts;
    static void insertPrefixScript(PrefixScripts& scripts, quint8 command, const QByteArray& prefix,
                                   const QList<QByteArray>& items);
    const QList<QByteArray>* prefixScriptFor(const FakeMasterFrame& frame) const;
    static const QList<QByteArray>* prefixScriptIn(const PrefixScripts& scripts, const FakeMasterFrame& frame);
    QHash<quint8, Fault> m_commandFaults;
    QList<QPair<QObject*, QByteArray>> m_held;
    // True when what frame's answers out are now waits for later.
    bool lateAcknowledgeHolds(const FakeMasterFrame& frame, QList<QByteArray>& out);
    quint8 m_lateAckCommand = 0;
    int m_lateAckSeen = 0;
    QList<QByteArray> m_lateAckHeld;
    int m_nextFramesLeft = 0;
    Fault m_nextFramesFault;
    QList<Received> m_received;
    int m_maxItemLength;
    int m_longestItem = 0;
    int m_overlongItems = 0;

    // File transfer (fakemastertransfer.cpp).
    // True when the frame is a transfer request, with the items to write back.
    bool transferAnswersFor(QObject* socket, const FakeMasterFrame& frame, QList<QByteArray>& out);
    QList<QByteArray> transferToDevice(const FakeMasterFrame& frame);
    void routeGatewayRequest(const QSharedPointer<MyFrameDec>& request);
    QString m_transferFolder;
    MyFileManagerServer* m_transferServer = nullptr;
    QHash<quint32, MyFileManagerServer*> m_transferDevices;
    QHash<quint32, bool> m_transferSilent;
    MyFileManagerGateway* m_transferGateway = nullptr;
    int m_transferFirstClientMs = 30000;
    int m_transferNoDataMs = 20000;
    int m_transferGatewayWaitMs = 20000;
    int m_gatewayDone = 0;
    QString m_transferRequester;
    // ---- The master's application (fakemasterapplication.cpp) ----
    // The path a send request's path is stored at.
    QString applicationPathFor(const QString& remotePath) const;
    // Removes the stored application when frame is the erase command.
    void eraseApplicationFor(const FakeMasterFrame& frame);
    void afterFileStored(int finishCode, const QString& path);
    QString m_applicationFolder;
    quint16 m_fileServerPort = 0;
    int m_initOutcome = 0;
    int m_initDelayMs = 50;
    int m_applicationErases = 0;
    int m_busyInitSteps = -1;
    int m_initStepsReported = 0;
    bool m_initialising = false;
    // ---- Emulated bus modules (fakemastermodules.cpp) ----
    QList<QByteArray> moduleAnswersFor(const FakeMasterFrame& frame);
    // The answers of a bus module added by addBusModule (before any
    // acknowledge); false when the frame is none of its exchanges.
    static bool busModuleAnswersFor(const FakeMasterFrame& frame, EmulatedModule& module, QList<QByteArray>& out,
                                    bool& refused);
    QHash<quint32, EmulatedModule> m_modules;
    // ---- What the master tells a scan (fakemasterscan.cpp) ----
    // The answers to a scan's question to the master, addressed as the
    // master or as a module; false when the frame is no such question.
    bool scanAnswersFor(const FakeMasterFrame& frame, QList<QByteArray>& out) const;
    QByteArray m_appHeader;
    QByteArray m_ntpRecord;
    QByteArray m_cloudRecord;
    QByteArray m_timeText;
    QByteArray m_ethAddressAnswer;
    QSet<quint8> m_silentDataKinds;
    QList<QPair<quint32, QByteArray>> m_busHellos;
    // ---- The master's clock settings (fakemasterclock.cpp) ----
    // True when the frame is a clock-settings write, with the items to write back.
    bool clockWriteAnswersFor(const FakeMasterFrame& frame, QList<QByteArray>& out);
    ClockWriteAnswer m_clockWriteAnswer = ClockWriteAck;
    quint8 m_clockWriteNackCode = 12;
    QList<QByteArray> m_clockWrites;
};
