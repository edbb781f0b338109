#pragma once

#include <QByteArray>
#include <QFlags>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

// The vocabulary of the frame protocol: command codes and their names, the
// header field values, the wire forms, negative-acknowledge codes, master task
// codes and the two flag sets. No instances; the meta-object publishes
// CONACK_Error, IpType and GR_Mask by reflection.
class MyFrameDecEnum
{
    Q_GADGET

public:
    MyFrameDecEnum() = delete;

    // One byte on the wire. 0 and 255 are never accepted by the decoder.
    enum HDR_Command : int {
        CONONE = 0,
        COACKN = 1,
        CONACK = 2,
        COBUSY = 3,
        COREADY = 4,
        COCARDAWAY = 5,
        CODEBUGFRAME = 6,
        COSETDEBUGLVL = 7,
        COGETDEBUGLVL = 8,
        CODEBUGLVL = 9,
        COWRITEMEM = 16,
        COREADMEM = 17,
        CODATAMEM = 18,
        COERASEMEM = 19,
        COTRANSSECTMEM = 20,
        COASKTABLE = 21,
        COTRANSTABLE = 22,
        COTRANSIMG = 23,
        COWRITEMEMEXT = 24,
        COREADMEMEXT = 25,
        CODATAMEMEXT = 26,
        COERASEMEMEXT = 27,
        COCHECKSUMEXT = 28,
        COASKDATA = 29,
        CODATA = 30,
        COSETDATA = 31,
        COTIME = 32,
        COASKTIME = 33,
        COASKVERSION = 34,
        COVERSION = 35,
        COTESTPROD = 36,
        CORESETSOFT = 37,
        COMODELOADER = 38,
        COMODEPROGRAM = 39,
        COGIVEMASTERID = 40,
        COASKMASTERID = 41,
        COANSMASTERID = 42,
        COMODEMASTER = 43,
        COASKMODEMASTER = 44,
        COFRAMECOPY = 45,
        COINITAPP = 46,
        COINITREPORT = 47,
        COSILENCE = 48,
        COSCAN = 49,
        COHELLO = 50,
        COGIVELOCALADR = 51,
        COREADLOCALADR = 52,
        COGIVEABSOLADR = 53,
        COREADABSOLADR = 54,
        COGIVENBRMOD = 55,
        COGIVEGSMIMEI = 56,
        COINFONEWCARDS = 57,
        CODIDRESET = 58,
        COREADPARAM = 64,
        COPARAMBUTTONS = 65,
        COPARAMTEMPERAT = 66,
        COPARAMDIMMER = 67,
        COPARAMMODEM = 68,
        COPARAMUART = 69,
        COPARAMGSM = 70,
        COPARAMADRLOCAL = 71,
        COPARAMNEPO = 72,
        COPARAMIRCODE = 73,
        COPARAMBACKLIGHT = 74,
        COPARAMMOD10V = 75,
        COTOGGLEOUTPUTNG = 80,
        COLINKLOOPNG = 81,
        COTOGGLEOUTPUT = 96,
        COLINKLOOP = 97,
        COGETTASK = 98,
        COSENDTASK = 99,
        COASKTASK = 100,
        COSTRING = 101,
        COSMS = 102,
        COREADSMS = 103,
        CODELSMS = 104,
        COPINPUK = 105,
        COTIMEOUTPUT = 106,
        CODCF = 107,
        COPOPUP = 108,
        COINFOSMS = 109,
        COPC = 110,
        COBUZZER = 111,
        COCALLMODEM = 112,
        COINITMODEM = 113,
        CODATAMODEM = 114,
        COASKMODEMSTAT = 115,
        COMODEMSTATUS = 116,
        COPASSWORD = 117,
        COSENDPASSWORD = 118,
        COASKPASSWORD = 119,
        COGIVEPASSWORD = 120,
        COGSMSTATUS = 121,
        COSOUND = 122,
        CODATAPULSE = 123,
        CODYNSTAT = 124,
        CODYNACT = 125,
        COREADSTATE = 128,
        COBUTTONSTATE = 129,
        COLCDSTRINGOUT = 130,
        COCLRLINE = 131,
        COTORON = 132,
        COTOROFF = 133,
        COTORSTATUS = 134,
        COGIVEVALUE = 135,
        COVALUES = 136,
        COTEMPERATURE = 137,
        COACTIONT2 = 138,
        COSTARTDIM = 139,
        COSTOPDIM = 140,
        COLCDACTION = 141,
        COACTIONTELECO = 142,
        COIRACTION = 143,
        COASKVAR = 144,
        COVARDATA = 145,
        COPULSE = 146,
        COGRAPH = 147,
        COSHUTDIM = 148,
        COGRBUTTON = 149,
        COSETTOR = 150,
        COETH = 151,
        COETHSTAT = 152,
        COBLINK = 153,
        COVALUES10V = 154,
        COPHONECALL = 155,
        CODMX = 156,
        CODAIKIN = 157,
        COVIDEO = 158,
        CORGB = 159,
        COANY = 255,
    };

    // The header values already hold their bit position in option byte 0.
    enum HDR_SendMode {
        SEND_MODE_0 = 0,
        SEND_MODE_1 = 1, // every frame the program builds
        SEND_MODE_2 = 2,
        SEND_MODE_3 = 3,
    };

    enum HDR_AckMode {
        ACK_NONE = 0x00,
        ACK_REQUESTED = 0x04,
    };

    enum HDR_AddressFormat {
        ADR_NONE = 0x00,
        ADR_8BITS = 0x08,
        ADR_LOCAL = 0x10,    // 16-bit local bus address
        ADR_ABSOLUTE = 0x18, // 32-bit absolute module address
    };

    // 0 only in empty frames.
    enum HDR_Priority {
        PRIORITY_1 = 0x20,
        PRIORITY_2 = 0x40,
        PRIORITY_3 = 0x60,
    };

    enum HDR_TxRxType {
        TXRX_MASTER = 0,
        TXRX_PC_NETWORK = 1, // the program over a udp, tcp, ws or wss link
        TXRX_PC = 2,
        TXRX_MODULE = 3,     // the only type whose address the frame carries
    };

    enum Frame_Format {
        FORMAT_STX_HEX_ETX = 0,
        FORMAT_RAW = 1,
        FORMAT_WORDS_LE = 2,
        FORMAT_WORDS_BE = 3,
        FORMAT_HEX = 4,
    };

    // First data byte of a CONACK.
    enum CONACK_Error {
        ERRADDRESS = 1,
        ERRFLASHNOTFREE = 2,
        ERRTOOLONG = 3,
        ERRFRAMENOTSEC = 4,
        ERRRAMFAIL = 5,
        ERRFLASHFAIL = 6,
        ERRBUSFAIL = 7,
        ERRBUTTON1 = 8,
        ERRBUTTON2 = 9,
        ERRBUTTON3 = 10,
        ERRBUTTON4 = 11,
        ERRFORMAT = 12,
        ERRPARAM = 13,
        ERRNOPROGRAM = 14,
        ERRLENDATA = 15,
        ERRBADTYPE = 16,
        ERRNOTSUPPORTED = 17,
        ERRNOAPP = 18,
        ERRMODEM = 19,
        ERRIRFAIL = 20,
        ERRMODEMCONNECTED = 21,
        ERRMODEMCONFIG = 22,
        ERRPASSWORD = 23,
        ERRNOPASSWORD = 24,
        ERRFRAMELOSTRS = 25,
        ERRFRAMELOSTBUS = 26,
        ERRNONETWORK = 27,
        ERRBUSY = 28,
        ERRGSM = 29,
        ERRGSMINIT = 30,
        ERRCARDAWAY = 31,
        ERRFLASHTOUCH = 32,
        ERRFAT = 33,
        ERRSCAN = 34,
        ERRTASKTIMEOUT = 35,
        ERRMEMO = 36,
        ERRIONUM = 37,
        ERRIO = 38,
        ERRLINK = 39,
        ERROVERPERIODIC = 40,
        ERRGSMIO = 41,
        ERRSTRINGIO = 42,
        ERRHORLOGE = 43,
        ERRPERIODIC = 44,
        ERRMAXIMUM = 45,
        ERRTOOMUCHTEXT = 46,
        ERRTOOMUCHWIKA = 47,
        ERRBUSCOLLISIONS = 48,
        ERRPILE = 49,
        ERR_IR_TIMEOUT = 50,
        ERR_IR_LEARN = 51,
        ERR_IR_BUFFER_FULL = 52,
        ERR_IR_FC = 53,
        ERR_IR_MISSING_CODE = 54,
        ERR_JUSTLIST = 55,
        ERR_DEPEND = 56,
        ERR_ZONE = 57,
        ERR_PARAM48 = 58,
        ERR_PICTURES = 59,
        ERR_ETH_PROTOCOL = 60,
        ERRTEMPLINK = 61,
        ERR_GSM_OSC_WAKEUP = 62,
        ERR_DMX_BAD_OUTPUT = 63,
        ERR_DMX_BAD_CHAN = 64,
        ERR_ETH_SERVICE = 65,
        ERR_SUN_DATA = 66,
        ERR_ETH_IPTYPE = 67,
        ERRNOSERIAL = 68,
        ERRBADCRC = 69,
        ERRFLASHPROTECT = 70,
        ERRBADAPP = 71,
    };
    Q_ENUM(CONACK_Error)

    // Parameter of a COASKTASK.
    enum COASKTASK_param {
        TASKNORMAL = 1,
        TASKSCAN = 2,
        TASKVC = 3,
        TASKTABLE = 4,
        TASKFLASH = 5,
        TASKTEMP = 6,
        TASKGOTAUTO = 7,
        TASKGOTABSENCE = 8,
        TASKCHECKCONSIGNE = 9,
        TASKREADINPUT = 10,
        TASKREADOUTPUT = 11,
        TASKVERIFAPP = 12,
        TASKPROGAPP = 13,
        TASKVERIFAPPDATA = 14,
        TASKERASE = 15,
        TASKOUTPUTFOLLOWER = 16,
        TASKINITTEMP = 17,
        TASKASKVAR = 18,
        TASKASKVARSYS = 19,
        TASKRXSMS = 20,
        TASKDIAGNOSTIC = 21,
        TASKTXSMS = 22,
        TASKHORLOGE = 23,
        TASKVARFOLLOWER = 24,
        TASKVARSYSFOLLOWER = 25,
        TASKSILENCE = 26,
        TASKSILENCEOFF = 27,
        TASKPLAGELIST = 28,
        TASKSMSINFO = 29,
        TASKGSMSTATUS = 30,
        TASKAPPINFO = 31,
        TASKSAVECADRES = 32,
        TASKGOTCONFORT = 33,
        TASKGOTGEL = 34,
        TASKINITREPORT = 35,
        TASKMAINTIEN = 36,
        TASKEXECRESETCLOCKS = 37,
        TASKVOKENVISUAL = 38,
        TASKCHECKIN10V = 39,
        TASKASKAKU03STAT = 40,
        TASKASKNTP = 41,
        TASKINITMODULE = 42,
        TASKASKIP = 43,
        TASKDATAPULSE = 44,
        TASKVIDEOSTATUS = 45,
        TASKRESETDP = 46,
        TASKDATAELEC = 47,
        TASKVOKENRESETAT91 = 48,
    };

    // Address kinds of a COETH exchange.
    enum IpType {
        ETH_IP4_OLD = 0,
        ETH_IP4 = 1,
        ETH_IP4LL = 2,
        ETH_IP6 = 4,
        ETH_IP6LL = 8,
        ETH_ISANSWER = 128,
    };
    Q_DECLARE_FLAGS(IpTypes, IpType)
    Q_FLAG(IpTypes)

    enum GR_Mask {
        GR_MASK_SHORT = 1,
        GR_MASK_LONG = 2,
        GR_MASK_CHANGE = 4,
        GR_MASK_STAT = 8,
    };
    Q_DECLARE_FLAGS(GR_Masks, GR_Mask)
    Q_FLAG(GR_Masks)

    // File named in a file-transfer read request; one byte.
    enum FileTransfertFileType {
        FILE_APPLICATION = 0,
        FILE_STATUS_LOG_DB = 1,
        FILE_WALLPAPER = 2, // given to a send only, never carried in a frame
    };

    // Guard words the modules require at the head of destructive and
    // mode-changing payloads; the longer one soft-resets every module and
    // begins with the shorter. Placeholders until the masters' own words are
    // filled in here. Never written to the program log.
    static constexpr char GuardWord[] = "GUARD";
    static constexpr char GuardWordAllModules[] = "GUARDALL";
    // The guard word as it goes in a payload, without the terminating zero.
    static QByteArray guardWord(bool allModules = false);
    // Appends the low 24 bits of value, most significant byte first: the
    // form of module memory addresses in payloads.
    static void appendAddress24(QByteArray& bytes, quint32 value);

    // A frame's header, every field decoded.
    struct zvHeader {
        HDR_SendMode sendMode = SEND_MODE_0;
        HDR_AckMode ackMode = ACK_NONE;
        HDR_AddressFormat addressFormat = ADR_NONE;
        HDR_Priority priority = HDR_Priority(0);
        HDR_TxRxType txType = TXRX_PC;
        quint32 addrTX = 0;
        quint32 addrTXAbsolue = 0;
        quint16 addrTXLocale = 0;
        HDR_TxRxType rxType = TXRX_PC;
        quint32 addrRX = 0;
        quint32 addrRXAbsolue = 0;
        quint16 addrRXLocale = 0;

        bool operator==(const zvHeader& other) const;
        bool operator!=(const zvHeader& other) const { return !(*this == other); }
    };

    // The 130 codes with their names, a new copy on each call.
    static QMap<HDR_Command, QString> getCommandMap();
    // "MyFrameDec: unknown command : <code>" for a code not in the table.
    static QString getCommandName(const HDR_Command& command);
    // True for a code of the table; 0 and 255 included.
    static bool isKnownCommand(quint8 code);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyFrameDecEnum::IpTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(MyFrameDecEnum::GR_Masks)

Q_DECLARE_METATYPE(MyFrameDecEnum::zvHeader)
