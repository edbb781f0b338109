#pragma once

#include "core/com/myframedec.h"
#include "core/com/myframedecenum.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

class QWebSocket;

// The messages of the file transfer, shared by the client, the file server and
// the gateway: the send request, the read request, the read reply and the
// status report. Data fields are a big-endian stream: bytes, 32-bit sizes,
// byte arrays with a 32-bit length (0xFFFFFFFF for a null array), URLs fully
// percent-encoded, texts in Latin-1.
namespace MyFileTransfertProtocol {

// Second data byte of every message.
enum SubCommand : quint8 {
    SubSendRequest = 6,
    SubReadRequest = 11, // also the status report
    SubReadReply = 12,
};

constexpr int Md5Length = 16;
constexpr quint32 NullArrayLength = 0xFFFFFFFF;
constexpr quint16 DefaultServerPort = 17484;
constexpr int ClientSliceBytes = 5536;
constexpr int ServerSliceBytes = 5120;
// The largest message a stream carries: one slice. Every stream socket refuses
// more (the framework would otherwise buffer up to 2 GiB per message).
constexpr int MaxStreamMessageBytes = ClientSliceBytes > ServerSliceBytes ? ClientSliceBytes : ServerSliceBytes;

// What reading a message found.
enum DecodeResult {
    DecodeOk = 0,
    DecodeOtherModule = 1,   // first byte is not the receiver's module type
    DecodeWrongSubCommand = 2, // second byte wrong, or the message stops before it
    DecodeError = 3,         // a field is missing, too long for what is left, or the MD5 is not 16 bytes
};

struct SendRequest
{
    quint8 moduleType = 0;
    quint32 size = 0;
    QByteArray md5;
    QUrl remoteUrl;
    QString remotePath;
};

struct ReadReply
{
    quint8 moduleType = 0;
    quint32 size = 0;
    QByteArray md5;
};

// The module-type byte of an absolute address.
inline quint8 moduleTypeOf(quint32 absoluteAddress)
{
    return quint8(absoluteAddress >> 24);
}

// What a file transfer is for: the application send reaches the master's
// file server beside its session, every other transfer at the fixed port.
enum TransferUse {
    UseApplicationSend = 0,
    UseApplicationRead = 1,
    UseLogDownload = 2,
    UseWallpaperUpload = 3,
};

// The port the client streams to: for the application send the session's
// port plus one, the fixed port when the session URL names no port; the
// fixed port for every other use, whatever the session.
quint16 serverPortFor(TransferUse use, const QUrl& sessionUrl);
// The fixed file-server port of masters and devices, DefaultServerPort.
// Tests move it to a free port of their own, so that parallel runs never
// compete for 17484; 0 restores the default.
quint16 fixedServerPort();
void setFixedServerPort(quint16 port);

// Applies the stream's message bound to socket.
void limitStreamMessages(QWebSocket& socket);

QByteArray encodeSendRequest(const SendRequest& request);
QByteArray encodeReadRequest(quint8 moduleType, MyFrameDecEnum::FileTransfertFileType type);
QByteArray encodeReadReply(const ReadReply& reply);
QByteArray encodeStatusReport(quint8 moduleType, quint8 finishCode);

// The request frames: send mode 1, acknowledge wanted, absolute addresses,
// priority 32, TX address 0, RX type 3 at the receiver's address.
MyFrameDec sendRequestFrame(MyFrameDecEnum::HDR_TxRxType txType, quint32 rxAbsAddr, const SendRequest& request);
MyFrameDec readRequestFrame(MyFrameDecEnum::HDR_TxRxType txType, quint32 rxAbsAddr,
                            MyFrameDecEnum::FileTransfertFileType type);

// A reply to a request sent with txType to rxAbsAddr: TX type 3, absolute
// addresses, TX address the receiver, RX type the sender's TX type.
bool isReplyTo(const MyFrameDec& frame, quint32 rxAbsAddr, MyFrameDecEnum::HDR_TxRxType txType);

// moduleType is checked against the message's first byte.
DecodeResult decodeSendRequest(const QByteArray& data, SendRequest& request);
DecodeResult decodeReadRequest(const QByteArray& data, quint8& moduleType, quint8& fileType);
DecodeResult decodeReadReply(const QByteArray& data, quint8 moduleType, ReadReply& reply);
// A status report (three bytes, sub-command 11) with its finish code.
DecodeResult decodeStatusReport(const QByteArray& data, quint8& moduleType, quint8& finishCode);

} // namespace MyFileTransfertProtocol
