// The module memory operations of the task manager: one frame each.

#include "core/com/mytreatcompc.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>

namespace {

// Appends the high byte first, whatever the host's byte order: 0x0123 becomes 01 23.
void appendMemory16(QByteArray& payload, quint16 value)
{
    payload.append(char((value >> 8) & 0xFF));
    payload.append(char(value & 0xFF));
}

// Builds the parameters for a request that accepts a single reply command. matchData1 is the third
// field of that expected reply; ReadIrMemory uses it to name the answer code it waits for.
MyTreatComPc::retryParams memoryRetry(qint32 interval, quint8 count, MyFrameDecEnum::HDR_Command reply,
                                      quint8 matchData1 = 0)
{
    MyTreatComPc::retryParams params;
    params.retryInterval = interval;
    params.retryCount = count;
    params.expectedReplies = {{reply, 0, matchData1}};
    params.replyReceived = false;
    return params;
}

// Hexadecimal text for the logs, without prefix or padding: 255 becomes "ff".
QString memoryHex(quint32 value)
{
    return QString::number(value, 16);
}

// A length field that does not describe its data would make the module read
// past the frame or leave bytes unwritten.
bool memoryLengthMatches(int length, const QByteArray& data)
{
    // A length of 0 with empty data matches too, so such a write is not stopped here.
    if (length == data.size())
        return true;
    qWarning().noquote() << QStringLiteral("Length field %1 differs from the data size %2, nothing sent")
                                .arg(length)
                                .arg(data.size());
    return false;
}

constexpr int MemoryIrInterval = 30;
constexpr quint8 MemoryIrRetries = 2;
constexpr int MemoryExtInterval = 60;
constexpr quint8 MemoryIrRead = 0x04;
constexpr quint8 MemoryIrWrite = 0x05;
// A read is requested with 0x04 but its answer is expected with 0x07, so the two codes must not be
// merged.
constexpr quint8 MemoryIrReadAnswer = 0x07;
constexpr quint8 MemoryIrInitFat = 0x08;

} // namespace

// Payload order is three address bytes, two length bytes, then the data. Both checks come before
// any byte is built, so a rejected write sends nothing. The caller's retry is used unchanged,
// including its expected replies.
MyTreatComPc::ComError MyTreatComPc::WriteModuleMemory(QBaseModule* module, quint32 address, quint16 length,
                                                       QByteArray data, retryParams retry)
{
    if (length > getMaxFrameLength())
        return ComLengthExceedsBuffer;
    if (!memoryLengthMatches(length, data))
        return ComTaskData;
    MY_LOG_REPEATS(QtDebugMsg, "memory write",
                   QStringLiteral(" adr: %1  length:  %2").arg(memoryHex(address)).arg(length));
    QByteArray payload;
    MyFrameDecEnum::appendAddress24(payload, address);
    appendMemory16(payload, length);
    payload.append(data);
    MyFrameDec frame;
    return SendCmdToModule(MyFrameDecEnum::COWRITEMEM, module, payload, retry, frame, MyFrameDecEnum::ACK_REQUESTED);
}

MyTreatComPc::ComError MyTreatComPc::ReadModuleMemory(QBaseModule* module, quint32 address, quint16 length,
                                                      retryParams retry)
{
    if (length > getMaxFrameLength())
        return ComLengthExceedsBuffer;
    MY_LOG_REPEATS(QtDebugMsg, "memory read",
                   QStringLiteral("read adr: %1  length:  %2").arg(memoryHex(address)).arg(length));

    QByteArray payload;
    MyFrameDecEnum::appendAddress24(payload, address);
    appendMemory16(payload, length);
    // Whatever reply the caller asked for is replaced, since a read is answered by data and not by
    // a plain acknowledgement. retry is a copy, so the caller's own parameters stay as they were.
    retry.expectedReplies = {{MyFrameDecEnum::CODATAMEMEXT, 0, 0}};
    MyFrameDec frame;
    return SendCmdToModule(MyFrameDecEnum::COREADMEMEXT, module, payload, retry, frame,
                           MyFrameDecEnum::ACK_REQUESTED);
}

// Same payload layout as WriteModuleMemory, but the interval and the expected COACKN are fixed
// here; the caller chooses only the number of retries.
MyTreatComPc::ComError MyTreatComPc::WriteModuleExtMemory(QBaseModule* module, quint32 address, quint16 length,
                                                          QByteArray data, quint8 retries)
{
    if (length > getMaxFrameLength())
        return ComLengthExceedsBuffer;
    if (!memoryLengthMatches(length, data))
        return ComTaskData;
    QByteArray payload;
    MyFrameDecEnum::appendAddress24(payload, address);
    appendMemory16(payload, length);
    payload.append(data);
    MyFrameDec frame;
    return SendCmdToModule(MyFrameDecEnum::COWRITEMEMEXT, module, payload,
                           memoryRetry(MemoryExtInterval, retries, MyFrameDecEnum::COACKN), frame,
                           MyFrameDecEnum::ACK_REQUESTED);
}

MyTreatComPc::ComError MyTreatComPc::EraseMemSector(QBaseModule* module, quint32 address, quint8 size)
{
    // The guard word must stay in front, followed by the one-byte size and then the address. This
    // order differs from the read and write requests, where the address comes first.
    QByteArray payload = MyFrameDecEnum::guardWord();
    payload.append(char(size));
    MyFrameDecEnum::appendAddress24(payload, address);
    MyFrameDec frame;
    return SendCmdToModule(MyFrameDecEnum::COERASEMEMEXT, module, payload,
                           memoryRetry(MemoryExtInterval, 2, MyFrameDecEnum::COACKN), frame,
                           MyFrameDecEnum::ACK_REQUESTED);
}

// Here the length takes three bytes, not the two of the memory reads and writes, and two zero
// bytes close the payload. The answer carries the same command code as the request;
// readExtChecksumReply checks that it belongs to the area asked for.
MyTreatComPc::ComError MyTreatComPc::askExternalChecksum(const QBaseModule* module, quint32 start, quint32 length)
{
    QByteArray payload;
    MyFrameDecEnum::appendAddress24(payload, start);
    MyFrameDecEnum::appendAddress24(payload, length);
    payload.append('\0');
    payload.append('\0');
    MyFrameDec frame;
    return SendCmdToModule(MyFrameDecEnum::COCHECKSUMEXT, module, payload,
                           memoryRetry(MemoryExtInterval, 1, MyFrameDecEnum::COCHECKSUMEXT), frame,
                           MyFrameDecEnum::ACK_REQUESTED);
}

MyTreatComPc::ComError MyTreatComPc::WriteIrMemory(QBaseModule* module, quint16 address, quint8 length,
                                                   QByteArray data)
{
    m_irAddress = address;
    if (!memoryLengthMatches(length, data))
        return ComTaskData;
    // The operation code leads the payload because reading, writing and initialising IR memory all
    // travel under COPARAMIRCODE. Address 0x0102 with two data bytes gives 05 01 02 02 and then
    // the data.
    QByteArray payload(1, char(MemoryIrWrite));
    appendMemory16(payload, address);
    payload.append(char(length));
    payload.append(data);
    MyFrameDec frame;
    return SendCmdToModule(MyFrameDecEnum::COPARAMIRCODE, module, payload,
                           memoryRetry(MemoryIrInterval, MemoryIrRetries, MyFrameDecEnum::COACKN), frame,
                           MyFrameDecEnum::ACK_REQUESTED);
}

MyTreatComPc::ComError MyTreatComPc::ReadIrMemory(QBaseModule* module, quint16 address, quint8 length)
{
    // Reads and writes share this member, so it holds the address of the latest request only.
    m_irAddress = address;
    QByteArray payload(1, char(MemoryIrRead));
    appendMemory16(payload, address);
    // The length field is a single byte, which limits one request to 255 bytes.
    payload.append(char(length));
    MyFrameDec frame;
    return SendCmdToModule(
        MyFrameDecEnum::COPARAMIRCODE, module, payload,
        memoryRetry(MemoryIrInterval, MemoryIrRetries, MyFrameDecEnum::COPARAMIRCODE, MemoryIrReadAnswer), frame,
        MyFrameDecEnum::ACK_REQUESTED);
}

// The operation code is the whole payload, and completion is a COACKN, not a COPARAMIRCODE answer
// as for a read.
MyTreatComPc::ComError MyTreatComPc::InitFatIr(QBaseModule* module)
{
    MyFrameDec frame;
    return SendCmdToModule(MyFrameDecEnum::COPARAMIRCODE, module, QByteArray(1, char(MemoryIrInitFat)),
                           memoryRetry(MemoryIrInterval, MemoryIrRetries, MyFrameDecEnum::COACKN), frame,
                           MyFrameDecEnum::ACK_REQUESTED);
}

MyTreatComPc::ComError MyTreatComPc::AskModuleTimeOutput(const QBaseModule* module)
{
    if (!module)
        return ComTaskNoDataFrame;
    // Without a connection no frame is built, and the caller still gets ComSuccess.
    if (!isConnected())
        return ComSuccess;
    QByteArray payload(1, char(getNewFrameCounter()));
    payload.append('\0');
    retryParams retry = defaultRetryData();
    retry.expectedReplies = {{MyFrameDecEnum::COTIMEOUTPUT, 0, 0}};
    MyFrameDec frame;
    SendCmdToModule(MyFrameDecEnum::COTIMEOUTPUT, module, payload, retry, frame, MyFrameDecEnum::ACK_REQUESTED);
    return ComSuccess;
}

// Wraps a complete frame for the target inside a COFRAMECOPY sent to the gateway. The caller's
// retry and frame apply to the outer exchange, so the expected replies in retry must suit what
// comes back through the gateway.
MyTreatComPc::ComError MyTreatComPc::SendCmdToLightBus(MyFrameDecEnum::HDR_Command command,
                                                       const QBaseModule* gateway, QBaseModule* target,
                                                       QByteArray data, retryParams retry, MyFrameDec& frame,
                                                       MyFrameDecEnum::HDR_AckMode ackMode)
{
    if (!gateway || !target)
        return ComTaskNoDataFrame;
    MyFrameDec inner;
    // The inner frame carries the target's absolute address and the caller's acknowledge mode. The
    // outer one is sent with ACK_NONE, so the requested acknowledgement concerns the target and
    // not the gateway's copy.
    inner.fillFrame(MyFrameDecEnum::SEND_MODE_1, ackMode, MyFrameDecEnum::ADR_ABSOLUTE, MyFrameDecEnum::PRIORITY_1,
                    getPcComType(), MyFrameDecEnum::TXRX_MODULE, 0, target->getAbsoluteAdr(), command, data);
    return SendCmdToModule(MyFrameDecEnum::COFRAMECOPY, gateway, inner.getFrame(MyFrameDecEnum::FORMAT_RAW), retry,
                           frame, MyFrameDecEnum::ACK_NONE);
}

// A valid reply repeats the start and length in three bytes each, then holds a checksum of two or
// four bytes. checksum is written only on ExtChecksumOk; on the other results it keeps its former
// content.
MyTreatComPc::ExtChecksumCheck MyTreatComPc::readExtChecksumReply(const MyFrameDec& reply, quint32 address,
                                                                  quint32 length, QByteArray& checksum)
{
    const QByteArray& data = reply.getConstData();
    if (data.size() < 6)
        return ExtChecksumTooSmall;
    // Each byte passes through quint8 first, because a signed char such as 0x80 would otherwise
    // spread its sign into the upper bits. Bytes 01 23 45 give 0x012345.
    const auto read24 = [&data](int at) {
        return (quint32(quint8(data.at(at))) << 16) | (quint32(quint8(data.at(at + 1))) << 8)
            | quint32(quint8(data.at(at + 2)));
    };
    // The reply has room for 24 bits only, so the wanted values are cut to the same width:
    // 0x01020304 is compared as 0x020304. A late answer about another area is told apart here.
    if (read24(0) != (address & 0xFFFFFF) || read24(3) != (length & 0xFFFFFF))
        return ExtChecksumOtherArea;
    // Six bytes of area plus two or four of checksum are the only sizes accepted; nine, for
    // instance, is refused.
    if (data.size() != 8 && data.size() != 10)
        return ExtChecksumBadSize;
    checksum = data.mid(6);
    return ExtChecksumOk;
}

// Runs a subtask handler from the event loop instead of inside the current call. The reply is
// captured by value, so it outlives the caller's frame, and with this as context object the call
// is dropped if the manager is destroyed first.
void MyTreatComPc::queueSubTaskStep(void (MyTreatComPc::*handler)(MyFrameDec), const MyFrameDec& reply)
{
    // The kind of subtask alone is not enough: if one ends and another of the same kind starts
    // before the posted call runs, only the serial shows that the step belongs to the old run.
    const quint32 serial = m_subTaskSerial;
    const EnumSubTask subTask = m_currentSubTask;
    QMetaObject::invokeMethod(
        this,
        [this, serial, subTask, handler, reply] {
            if (m_currentSubTask == subTask && m_subTaskSerial == serial)
                (this->*handler)(reply);
        },
        Qt::QueuedConnection);
}

// On false the subtask is already queued to close with TaskError, so a handler must return without
// sending its next frame.
bool MyTreatComPc::expectSubTaskReply(const MyFrameDec& reply, MyFrameDecEnum::HDR_Command command)
{
    if (reply.getCommand() == command)
        return true;
    if (reply.getCommand() == MyFrameDecEnum::CONACK) {
        const QByteArray& data = reply.getConstData();
        // A CONACK without data is logged with code -1, which no real code can equal since those
        // are read as 0 to 255.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreatcompcmemory Module answered CONACK with code").noquote()
            << "Module answered CONACK with code" << (data.isEmpty() ? -1 : int(quint8(data.at(0))))
            << "instead of" << MyFrameDecEnum::getCommandName(command);
    } else {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreatcompcmemory Unexpected reply").noquote()
            << "Unexpected reply" << MyFrameDecEnum::getCommandName(reply.getCommand())
            << "instead of" << MyFrameDecEnum::getCommandName(command);
    }
    queueCloseSubTask(TaskError);
    return false;
}

// The request goes out as COREADLOCALADR but is answered by a COHELLO, so the default expected
// replies have to be replaced.
MyTreatComPc::ComError MyTreatComPc::sendHelloRequest(QBaseModule* module)
{
    retryParams retry = defaultRetryData();
    retry.expectedReplies = {{MyFrameDecEnum::COHELLO, 0, 0}};
    MyFrameDec frame;
    return SendCmdToModule(MyFrameDecEnum::COREADLOCALADR, module, QByteArray(), retry, frame,
                           MyFrameDecEnum::ACK_REQUESTED);
}
