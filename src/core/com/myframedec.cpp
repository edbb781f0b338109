#include "core/com/myframedec.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDebug>
#include <QTextStream>
#include <QTime>

namespace {

constexpr char frameStx = 0x02;
constexpr char frameEtx = 0x03;
constexpr quint8 frameOptionFollows = 0x80;

// Converts pairs of hexadecimal digits; a pair that is not hexadecimal refuses
// the whole text (a lenient 0 would turn a damaged byte into a plausible one).
bool frameHexToBytes(const char* text, int size, QByteArray& bytes)
{
    bytes.clear();
    bytes.reserve(size / 2);
    for (int i = 0; i + 1 < size; i += 2) {
        const int high = MyFrameDec::hexDigitValue(text[i]);
        const int low = MyFrameDec::hexDigitValue(text[i + 1]);
        if (high < 0 || low < 0) {
            MY_LOG_REPEATS(QtWarningMsg, "frame hex pair",
                           QStringLiteral("Malformed frame : Not an hexadecimal pair at position %1").arg(i));
            bytes.clear();
            return false;
        }
        bytes.append(char((high << 4) | low));
    }
    return true;
}

int frameAddressWidth(MyFrameDecEnum::HDR_AddressFormat format)
{
    switch (format) {
    case MyFrameDecEnum::ADR_8BITS:
        return 1;
    case MyFrameDecEnum::ADR_LOCAL:
        return 2;
    case MyFrameDecEnum::ADR_ABSOLUTE:
        return 4;
    case MyFrameDecEnum::ADR_NONE:
        break;
    }
    return 0;
}

quint32 frameReadBigEndian(const QByteArray& bytes, int width)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | quint8(bytes.at(i));
    return value;
}

QByteArray frameDigest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

} // namespace

MyFrameDec::MyFrameDec()
{
    registerMetaType();
}

MyFrameDec::MyFrameDec(const MyFrameDec& other) = default;

MyFrameDec::MyFrameDec(QByteArray bytes, MyFrameDecEnum::Frame_Format format)
{
    registerMetaType();
    decode(bytes, format);
}

MyFrameDec::~MyFrameDec() = default;

MyFrameDec& MyFrameDec::operator=(const MyFrameDec& other) = default;

MyFrameDec& MyFrameDec::operator=(const MyFrameDec* other)
{
    if (other)
        *this = *other;
    return *this;
}

void MyFrameDec::clear()
{
    m_frameId.clear();
    m_rxChecksum = 0;
    m_header = MyFrameDecEnum::zvHeader();
    m_command = MyFrameDecEnum::CONONE;
    m_data.clear();
    m_rawFrame.clear();
    m_valid = false;
    m_modified = false;
}

void MyFrameDec::setCommand(const MyFrameDecEnum::HDR_Command& command, const QByteArray& data)
{
    m_command = command;
    m_data = data;
    m_modified = true;
}

void MyFrameDec::setData(QByteArray data)
{
    m_data = data;
    m_modified = true;
}

void MyFrameDec::appendData(QByteArray data)
{
    m_data.append(data);
    m_modified = true;
}

void MyFrameDec::setAddresses(MyFrameDecEnum::HDR_TxRxType tx, quint32 txAddr,
                              MyFrameDecEnum::HDR_TxRxType rx, quint32 rxAddr)
{
    setWireAddresses(MyFrameDecEnum::ADR_ABSOLUTE, tx, txAddr, rx, rxAddr);
    m_header.addrTXAbsolue = txAddr;
    m_header.addrRXAbsolue = rxAddr;
}

void MyFrameDec::setAddresses(MyFrameDecEnum::HDR_TxRxType tx, quint16 txAddr,
                              MyFrameDecEnum::HDR_TxRxType rx, quint16 rxAddr)
{
    setWireAddresses(MyFrameDecEnum::ADR_LOCAL, tx, txAddr, rx, rxAddr);
    m_header.addrTXLocale = txAddr;
    m_header.addrRXLocale = rxAddr;
}

void MyFrameDec::setAddresses(MyFrameDecEnum::HDR_TxRxType tx, quint8 txAddr,
                              MyFrameDecEnum::HDR_TxRxType rx, quint8 rxAddr)
{
    setWireAddresses(MyFrameDecEnum::ADR_8BITS, tx, txAddr, rx, rxAddr);
}

void MyFrameDec::setWireAddresses(MyFrameDecEnum::HDR_AddressFormat format, MyFrameDecEnum::HDR_TxRxType tx,
                                  quint32 txAddr, MyFrameDecEnum::HDR_TxRxType rx, quint32 rxAddr)
{
    m_header.addressFormat = format;
    m_header.txType = tx;
    m_header.addrTX = txAddr;
    m_header.rxType = rx;
    m_header.addrRX = rxAddr;
    m_modified = true;
}

void MyFrameDec::setPriority(MyFrameDecEnum::HDR_Priority priority)
{
    m_header.priority = priority;
}

void MyFrameDec::setAckMode(MyFrameDecEnum::HDR_AckMode ackMode)
{
    m_header.ackMode = ackMode;
}

void MyFrameDec::setSendMode(MyFrameDecEnum::HDR_SendMode sendMode)
{
    m_header.sendMode = sendMode;
}

void MyFrameDec::fillHeader(const MyFrameDecEnum::zvHeader& header)
{
    m_header = header;
}

void MyFrameDec::fillHeader(MyFrameDecEnum::HDR_SendMode sendMode, MyFrameDecEnum::HDR_AckMode ackMode,
                            MyFrameDecEnum::HDR_AddressFormat addressFormat,
                            MyFrameDecEnum::HDR_Priority priority, MyFrameDecEnum::HDR_TxRxType tx,
                            MyFrameDecEnum::HDR_TxRxType rx, quint32 txAddr, quint32 rxAddr)
{
    MyFrameDecEnum::zvHeader header;
    header.sendMode = sendMode;
    header.ackMode = ackMode;
    header.addressFormat = addressFormat;
    header.priority = priority;
    header.txType = tx;
    header.rxType = rx;
    header.addrTX = txAddr;
    header.addrRX = rxAddr;
    if (addressFormat == MyFrameDecEnum::ADR_LOCAL) {
        header.addrTXLocale = quint16(txAddr);
        header.addrRXLocale = quint16(rxAddr);
    } else if (addressFormat == MyFrameDecEnum::ADR_ABSOLUTE) {
        header.addrTXAbsolue = txAddr;
        header.addrRXAbsolue = rxAddr;
    }
    m_header = header;
    m_modified = true;
}

bool MyFrameDec::fillFrame(MyFrameDecEnum::HDR_SendMode sendMode, MyFrameDecEnum::HDR_AckMode ackMode,
                           MyFrameDecEnum::HDR_AddressFormat addressFormat,
                           MyFrameDecEnum::HDR_Priority priority, MyFrameDecEnum::HDR_TxRxType tx,
                           MyFrameDecEnum::HDR_TxRxType rx, quint32 txAddr, quint32 rxAddr,
                           MyFrameDecEnum::HDR_Command command, QByteArray data)
{
    fillHeader(sendMode, ackMode, addressFormat, priority, tx, rx, txAddr, rxAddr);
    m_command = command;
    m_data = data;
    validateFrame(true);
    return true;
}

void MyFrameDec::fillHeaderForReply(const MyFrameDecEnum::zvHeader& received, quint32 ownAbsoluteAddress)
{
    m_header.sendMode = MyFrameDecEnum::SEND_MODE_1;
    m_header.ackMode = MyFrameDecEnum::ACK_NONE;
    m_header.priority = MyFrameDecEnum::PRIORITY_2;

    // A sender that cannot be named back (send mode 0 with no or 8-bit
    // addresses) is answered from our own absolute address.
    const bool answerFromOwnAddress = received.sendMode == MyFrameDecEnum::SEND_MODE_0
        && (received.addressFormat == MyFrameDecEnum::ADR_NONE
            || received.addressFormat == MyFrameDecEnum::ADR_8BITS);
    if (answerFromOwnAddress) {
        m_header.addressFormat = MyFrameDecEnum::ADR_ABSOLUTE;
        m_header.txType = MyFrameDecEnum::TXRX_MODULE;
        m_header.addrTX = ownAbsoluteAddress;
        m_header.addrTXAbsolue = ownAbsoluteAddress;
        m_header.addrTXLocale = 0;
    } else {
        m_header.addressFormat = received.addressFormat;
        m_header.txType = received.rxType;
        m_header.addrTX = received.addrRX;
        m_header.addrTXAbsolue = received.addrRXAbsolue;
        m_header.addrTXLocale = received.addrRXLocale;
    }
    m_header.rxType = received.txType;
    m_header.addrRX = received.addrTX;
    m_header.addrRXAbsolue = received.addrTXAbsolue;
    m_header.addrRXLocale = received.addrTXLocale;
    m_modified = true;
}

bool MyFrameDec::fillMissingTxAddress(quint16 local, quint32 absolute)
{
    return fillMissingAddress(m_header.txType, m_header.addrTXLocale, m_header.addrTXAbsolue, local, absolute);
}

bool MyFrameDec::fillMissingRxAddress(quint16 local, quint32 absolute)
{
    return fillMissingAddress(m_header.rxType, m_header.addrRXLocale, m_header.addrRXAbsolue, local, absolute);
}

// Completes one side's module address: the absolute one from a matching local
// address, or the local one from a matching absolute address.
bool MyFrameDec::fillMissingAddress(MyFrameDecEnum::HDR_TxRxType type, quint16& sideLocal, quint32& sideAbsolute,
                                    quint16 local, quint32 absolute)
{
    if (type != MyFrameDecEnum::TXRX_MODULE)
        return false;
    switch (m_header.addressFormat) {
    case MyFrameDecEnum::ADR_LOCAL:
        if (sideLocal != local)
            return false;
        sideAbsolute = absolute;
        break;
    case MyFrameDecEnum::ADR_ABSOLUTE:
        if (sideAbsolute != absolute)
            return false;
        sideLocal = local;
        break;
    default:
        MY_LOG_REPEATS(QtDebugMsg, "frame address format",
                       QStringLiteral("Unhandled FromAddr %1").arg(int(m_header.addressFormat)));
        return false;
    }
    m_modified = true;
    return true;
}

void MyFrameDec::appendAddress(quint32 address)
{
    const int width = frameAddressWidth(m_header.addressFormat);
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        m_rawFrame.append(char((address >> shift) & 0xFF));
}

bool MyFrameDec::validateFrame(bool withChecksum)
{
    m_rawFrame.clear();
    // Each field is kept to its own bits so that a stray value cannot change another.
    m_rawFrame.append(char((m_header.sendMode & 0x03) | (m_header.ackMode & 0x04) | frameOptionFollows
                           | (m_header.addressFormat & 0x18) | (m_header.priority & 0x60)));
    m_rawFrame.append(char(((m_header.rxType & 0x03) << 2) | (m_header.txType & 0x03)));
    if (m_header.txType == MyFrameDecEnum::TXRX_MODULE)
        appendAddress(m_header.addrTX);
    if (m_header.rxType == MyFrameDecEnum::TXRX_MODULE)
        appendAddress(m_header.addrRX);
    m_rawFrame.append(char(m_command & 0xFF));
    m_rawFrame.append(m_data);
    if (withChecksum) {
        m_rawFrame.append(char(computeChecksum(m_rawFrame)));
        m_frameId = frameDigest(m_rawFrame);
    }
    m_valid = true;
    m_modified = false;
    return true;
}

QByteArray MyFrameDec::getFrame(MyFrameDecEnum::Frame_Format format) const
{
    if (m_modified) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myframedec Frame has been modified without").noquote()
            << QStringLiteral("Frame has been modified without calling validateFrame() !");
        return QByteArray();
    }
    QByteArray out;
    switch (format) {
    case MyFrameDecEnum::FORMAT_STX_HEX_ETX:
        out.reserve(m_rawFrame.size() * 2 + 2);
        out.append(frameStx);
        out.append(m_rawFrame.toHex().toUpper());
        out.append(frameEtx);
        break;
    case MyFrameDecEnum::FORMAT_RAW:
        out = m_rawFrame;
        break;
    case MyFrameDecEnum::FORMAT_WORDS_LE:
        out.reserve(m_rawFrame.size() * 2 + 4);
        out.append("\x02\x01", 2);
        for (const char byte : m_rawFrame) {
            out.append(byte);
            out.append('\0');
        }
        out.append("\x03\x01", 2);
        break;
    case MyFrameDecEnum::FORMAT_WORDS_BE:
        out.reserve(m_rawFrame.size() * 2 + 4);
        out.append("\x01\x02", 2);
        for (const char byte : m_rawFrame) {
            out.append('\0');
            out.append(byte);
        }
        out.append("\x01\x03", 2);
        break;
    case MyFrameDecEnum::FORMAT_HEX:
        out = m_rawFrame.toHex().toUpper();
        break;
    }
    return out;
}

bool MyFrameDec::decodeAddress(QByteArray& bytes, MyFrameDecEnum::HDR_TxRxType type, quint32& address,
                               quint32& absolute, quint16& local)
{
    if (type != MyFrameDecEnum::TXRX_MODULE)
        return true;
    const int width = frameAddressWidth(m_header.addressFormat);
    if (bytes.size() < width)
        return false;
    address = frameReadBigEndian(bytes, width);
    if (m_header.addressFormat == MyFrameDecEnum::ADR_LOCAL)
        local = quint16(address);
    else if (m_header.addressFormat == MyFrameDecEnum::ADR_ABSOLUTE)
        absolute = address;
    bytes.remove(0, width);
    return true;
}

void MyFrameDec::decode(const QByteArray& bytes, MyFrameDecEnum::Frame_Format format)
{
    QByteArray raw;
    switch (format) {
    case MyFrameDecEnum::FORMAT_RAW:
        raw = bytes;
        break;
    case MyFrameDecEnum::FORMAT_STX_HEX_ETX:
        if (bytes.size() % 2 != 0)
            return;
        if (!bytes.startsWith(frameStx)) {
            MY_LOG_REPEATS(QtWarningMsg, "frame start",
                           QStringLiteral("Malformed frame : Does not start with 0x02"));
            return;
        }
        if (!bytes.endsWith(frameEtx)) {
            MY_LOG_REPEATS(QtWarningMsg, "frame end",
                           QStringLiteral("Malformed frame : Does not end with 0x03"));
            return;
        }
        if (!frameHexToBytes(bytes.constData() + 1, bytes.size() - 2, raw))
            return;
        break;
    case MyFrameDecEnum::FORMAT_HEX:
        if (bytes.size() % 2 != 0)
            return;
        if (!frameHexToBytes(bytes.constData(), bytes.size(), raw))
            return;
        break;
    case MyFrameDecEnum::FORMAT_WORDS_LE:
        if (bytes.size() % 2 != 0)
            return;
        if (!bytes.startsWith(QByteArray("\x02\x01", 2))) {
            MY_LOG_REPEATS(QtWarningMsg, "frame words start",
                           QStringLiteral("Malformed frame : Does not start with 0x02-0x01"));
            return;
        }
        if (!bytes.endsWith(QByteArray("\x03\x01", 2))) {
            MY_LOG_REPEATS(QtWarningMsg, "frame words end",
                           QStringLiteral("Malformed frame : Does not end with 0x03-0x01"));
            return;
        }
        raw.reserve(bytes.size() / 2);
        for (int i = 2; i < bytes.size() - 2; i += 2)
            raw.append(bytes.at(i));
        break;
    default:
        MY_LOG_REPEATS(QtWarningMsg, "frame format",
                       QStringLiteral("Frame format not handled %1").arg(int(format)));
        return;
    }

    m_valid = true;
    m_frameId = frameDigest(raw);

    // A frame that reaches the end still ends invalid when its sum or its
    // command was wrong, so that receivers drop it.
    bool intact = true;
    if (!raw.isEmpty()) {
        m_rxChecksum = quint8(raw.back());
        raw.chop(1);
        const quint8 computed = computeChecksum(raw);
        if (computed != m_rxChecksum) {
            m_valid = false;
            intact = false;
            MY_LOG_REPEATS(QtWarningMsg, "frame checksum",
                           QStringLiteral("checksums mismatch. Rx=%1 != Calc=%2").arg(m_rxChecksum).arg(computed));
        }
    }

    int optionCount = 0;
    bool lastOptionFound = false;
    while (optionCount < raw.size()) {
        const quint8 option = quint8(raw.at(optionCount++));
        if (!(option & frameOptionFollows)) {
            lastOptionFound = true;
            break;
        }
    }
    if (!lastOptionFound || optionCount < 2) {
        m_valid = false;
        MY_LOG_REPEATS(QtDebugMsg, "frame header",
                       QStringLiteral("Incomplete header. %1 option bytes detected but 2 options bytes are expected.")
                           .arg(optionCount));
        return;
    }
    if (optionCount > 2) {
        m_valid = false;
        MY_LOG_REPEATS(QtDebugMsg, "frame big header",
                       QStringLiteral("Big header not handled. %1option bytes detected but 2 options bytes are expected.")
                           .arg(optionCount));
        return;
    }
    const quint8 option0 = quint8(raw.at(0));
    const quint8 option1 = quint8(raw.at(1));
    raw.remove(0, 2);
    m_header.sendMode = MyFrameDecEnum::HDR_SendMode(option0 & 0x03);
    m_header.ackMode = MyFrameDecEnum::HDR_AckMode(option0 & 0x04);
    m_header.addressFormat = MyFrameDecEnum::HDR_AddressFormat(option0 & 0x18);
    m_header.priority = MyFrameDecEnum::HDR_Priority(option0 & 0x60);
    m_header.txType = MyFrameDecEnum::HDR_TxRxType(option1 & 0x03);
    m_header.rxType = MyFrameDecEnum::HDR_TxRxType((option1 >> 2) & 0x03);

    if (!decodeAddress(raw, m_header.txType, m_header.addrTX, m_header.addrTXAbsolue, m_header.addrTXLocale)) {
        m_valid = false;
        MY_LOG_REPEATS(QtDebugMsg, "frame TX address",
                       QStringLiteral("rawFrame is too short fo TXAddr"));
        return;
    }
    if (!decodeAddress(raw, m_header.rxType, m_header.addrRX, m_header.addrRXAbsolue, m_header.addrRXLocale)) {
        m_valid = false;
        MY_LOG_REPEATS(QtDebugMsg, "frame RX address",
                       QStringLiteral("rawFrame is too short for RXAddr"));
        return;
    }

    if (raw.isEmpty()) {
        m_valid = false;
        MY_LOG_REPEATS(QtDebugMsg, "frame no command",
                       QStringLiteral("rawFrame is too short. No command !"));
        return;
    }
    const quint8 command = quint8(raw.at(0));
    raw.remove(0, 1);
    if (command == MyFrameDecEnum::CONONE || command == MyFrameDecEnum::COANY
        || !MyFrameDecEnum::isKnownCommand(command)) {
        m_command = MyFrameDecEnum::CONONE;
        m_valid = false;
        intact = false;
        MY_LOG_REPEATS(QtWarningMsg, "frame command",
                       QStringLiteral("Unhandled/Invalid command : ") + QChar::fromLatin1(char(command)));
    } else {
        m_command = MyFrameDecEnum::HDR_Command(command);
    }

    m_data = raw;
    validateFrame(true);
    m_valid = intact;
}

bool MyFrameDec::operator==(const MyFrameDec& other) const
{
    return m_frameId == other.m_frameId;
}

bool MyFrameDec::operator==(const MyFrameDec* other) const
{
    return other && *this == *other;
}

int MyFrameDec::hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

quint8 MyFrameDec::computeChecksum(const QByteArray& bytes)
{
    quint8 sum = 0;
    for (const char byte : bytes)
        sum = quint8(sum + quint8(byte));
    return sum;
}

QString MyFrameDec::getVersion()
{
    return QStringLiteral("ed5ae2ed");
}

QDateTime MyFrameDec::coTimeToQDateTime(const MyFrameDec& frame)
{
    const QByteArray& data = frame.getConstData();
    if (frame.getCommand() != MyFrameDecEnum::COTIME || data.size() < 12)
        return QDateTime();
    int fields[6];
    for (int i = 0; i < 6; ++i) {
        const char tens = data.at(2 * i);
        const char units = data.at(2 * i + 1);
        if (tens < '0' || tens > '9' || units < '0' || units > '9')
            return QDateTime();
        fields[i] = (tens - '0') * 10 + (units - '0');
    }
    const QDate date(2000 + fields[0], fields[1], fields[2]);
    const QTime time(fields[3], fields[4], fields[5], 0);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::LocalTime);
}

MyFrameDec MyFrameDec::getResetFrame(quint32 absoluteAddress, bool allModules)
{
    MyFrameDec frame;
    frame.setAddresses(MyFrameDecEnum::TXRX_PC, quint32(0), MyFrameDecEnum::TXRX_MODULE, absoluteAddress);
    frame.setAckMode(MyFrameDecEnum::ACK_REQUESTED);
    frame.setPriority(MyFrameDecEnum::PRIORITY_3);
    frame.setSendMode(MyFrameDecEnum::SEND_MODE_1);
    frame.setCommand(MyFrameDecEnum::CORESETSOFT,
                     MyFrameDecEnum::guardWord(allModules));
    frame.validateFrame(true);
    return frame;
}

void MyFrameDec::registerMetaType()
{
    // Frames travel through queued signals; they have no stream form.
    MyMetaType::registerType<MyFrameDec, MyMetaType::RecordForms & ~MyMetaType::Streams>("MyFrameDec");
    MyMetaType::registerAs<MyFrameDecEnum::GR_Masks>("MyFrameDecEnum::GR_Masks");
}

QTextStream& operator<<(QTextStream& out, const MyFrameDec& frame)
{
    out << QString::fromLatin1(frame.getFrame(MyFrameDecEnum::FORMAT_HEX));
    return out;
}

QTextStream& operator>>(QTextStream& in, MyFrameDec& frame)
{
    frame = MyFrameDec(in.readAll().toLatin1(), MyFrameDecEnum::FORMAT_HEX);
    return in;
}
