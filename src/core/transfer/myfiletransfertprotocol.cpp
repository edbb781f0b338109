/*
 * Packs and unpacks the data fields of the transfer messages and wraps the two requests in frames,
 * holding no state but the movable fixed port. The longer messages go through a data stream with
 * one shared setup and one array format, while the three-byte ones are built and read by index.
 * Decoders check the head first, so a caller can tell a message of another kind from a damaged
 * one, and they fill the caller's variables only after the last check has passed.
 */
#include "core/transfer/myfiletransfertprotocol.h"

#include "core/foundation/mystreamtools.h"

#include <QDataStream>
#include <QWebSocket>

namespace MyFileTransfertProtocol {

namespace myfiletransfertprotocolport {
quint16 fixedPort = DefaultServerPort;
} // namespace myfiletransfertprotocolport

quint16 fixedServerPort()
{
    return myfiletransfertprotocolport::fixedPort;
}

void setFixedServerPort(quint16 port)
{
    myfiletransfertprotocolport::fixedPort = port == 0 ? DefaultServerPort : port;
}

quint16 serverPortFor(TransferUse use, const QUrl& sessionUrl)
{
    if (use != UseApplicationSend)
        return fixedServerPort();
    const int port = sessionUrl.port(-1);
    // The upper bound keeps port + 1 within 16 bits: a session on 8080 gives 8081, while 65535
    // would wrap to 0 and so takes the fixed port, as does a URL without a port (-1).
    return port > 0 && port < 0xFFFF ? quint16(port + 1) : fixedServerPort();
}

void limitStreamMessages(QWebSocket& socket)
{
    // A message can span several frames, so both limits are needed: one caps the assembled
    // message, the other a single frame.
    socket.setMaxAllowedIncomingMessageSize(MaxStreamMessageBytes);
    socket.setMaxAllowedIncomingFrameSize(MaxStreamMessageBytes);
}

namespace {

QDataStream& prepareTransfertStream(QDataStream& stream)
{
    // Pinned so that the stream format does not follow the Qt release the program is built with;
    // encoders and decoders must agree on it.
    stream.setVersion(QDataStream::Qt_5_15);
    stream.setByteOrder(QDataStream::BigEndian);
    return stream;
}

void writeTransfertArray(QDataStream& out, const QByteArray& bytes)
{
    // Null and empty stay distinct on the wire: null is the marker FF FF FF FF alone, empty is a
    // length of 0.
    if (bytes.isNull()) {
        out << NullArrayLength;
        return;
    }
    out << quint32(bytes.size());
    out.writeRawData(bytes.constData(), bytes.size());
}

// A length, then that many bytes; 0xFFFFFFFF is a null array. A length beyond
// what is left fails without allocating.
bool readTransfertArray(QDataStream& in, QByteArray& bytes)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    if (length == NullArrayLength) {
        bytes = QByteArray();
        return true;
    }
    // Compared in 64 bits, so a length such as 0x80000000 stays a large positive number here
    // instead of turning negative in the int casts below.
    if (qint64(length) > MyStreamTools::bytesLeft(in))
        return false;
    QByteArray read(int(length), Qt::Uninitialized);
    if (length > 0 && in.readRawData(read.data(), int(length)) != int(length))
        return false;
    bytes = read;
    return true;
}

bool readTransfertMd5(QDataStream& in, QByteArray& md5)
{
    QByteArray read;
    // A null array fails here too, because its size is 0.
    if (!readTransfertArray(in, read) || read.size() != Md5Length)
        return false;
    md5 = read;
    return true;
}

// First two bytes: the module type (when expected is given) and the sub-command.
DecodeResult readTransfertHead(QDataStream& in, const quint8* expectedType, quint8 subCommand, quint8& moduleType)
{
    quint8 type = 0;
    in >> type;
    if (in.status() != QDataStream::Ok)
        return DecodeWrongSubCommand;
    // Tested before the sub-command, so a message for another module gives DecodeOtherModule even
    // when its second byte is also wrong.
    if (expectedType && type != *expectedType)
        return DecodeOtherModule;
    quint8 sub = 0;
    in >> sub;
    if (in.status() != QDataStream::Ok || sub != subCommand)
        return DecodeWrongSubCommand;
    moduleType = type;
    return DecodeOk;
}

// The fixed fields matter to isReplyTo, which expects them mirrored: the RX type set here comes
// back as the reply's TX type, and txType as its RX type.
MyFrameDec transfertRequestFrame(MyFrameDecEnum::HDR_TxRxType txType, quint32 rxAbsAddr,
                                 MyFrameDecEnum::HDR_Command command, const QByteArray& data)
{
    MyFrameDec frame;
    frame.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_REQUESTED, MyFrameDecEnum::ADR_ABSOLUTE,
                    MyFrameDecEnum::PRIORITY_1, txType, MyFrameDecEnum::TXRX_MODULE, 0, rxAbsAddr, command, data);
    return frame;
}

} // namespace

// The field order must match decodeSendRequest. With a 16-byte MD5, an invalid URL and a path of 4
// characters the result is 6 + 20 + 4 + 8 = 38 bytes.
QByteArray encodeSendRequest(const SendRequest& request)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    prepareTransfertStream(out);
    out << request.moduleType << quint8(SubSendRequest) << request.size;
    writeTransfertArray(out, request.md5);
    // An invalid URL travels as a null array, which the decoder turns back into an empty QUrl.
    writeTransfertArray(out, request.remoteUrl.isValid() ? request.remoteUrl.toEncoded(QUrl::FullyEncoded)
                                                         : QByteArray());
    writeTransfertArray(out, request.remotePath.toLatin1());
    return data;
}

QByteArray encodeReadRequest(quint8 moduleType, MyFrameDecEnum::FileTransfertFileType type)
{
    QByteArray data;
    data.append(char(moduleType));
    data.append(char(SubReadRequest));
    data.append(char(quint8(type)));
    return data;
}

QByteArray encodeReadReply(const ReadReply& reply)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    prepareTransfertStream(out);
    out << reply.moduleType << quint8(SubReadReply) << reply.size;
    writeTransfertArray(out, reply.md5);
    return data;
}

// Same layout and sub-command as a read request, with the finish code in the third byte. The bytes
// alone do not tell the two apart; the receiver has to know which one it expects.
QByteArray encodeStatusReport(quint8 moduleType, quint8 finishCode)
{
    QByteArray data;
    data.append(char(moduleType));
    data.append(char(SubReadRequest));
    data.append(char(finishCode));
    return data;
}

// The module type in the data is the one the caller put in request; unlike in readRequestFrame, it
// is not derived from rxAbsAddr.
MyFrameDec sendRequestFrame(MyFrameDecEnum::HDR_TxRxType txType, quint32 rxAbsAddr, const SendRequest& request)
{
    return transfertRequestFrame(txType, rxAbsAddr, MyFrameDecEnum::COSETDATA, encodeSendRequest(request));
}

MyFrameDec readRequestFrame(MyFrameDecEnum::HDR_TxRxType txType, quint32 rxAbsAddr,
                            MyFrameDecEnum::FileTransfertFileType type)
{
    return transfertRequestFrame(txType, rxAbsAddr, MyFrameDecEnum::COASKDATA,
                                 encodeReadRequest(moduleTypeOf(rxAbsAddr), type));
}

// Looks at the addressing only. Command and data are not examined, so a match still has to be
// decoded.
bool isReplyTo(const MyFrameDec& frame, quint32 rxAbsAddr, MyFrameDecEnum::HDR_TxRxType txType)
{
    return frame.getTXType() == MyFrameDecEnum::TXRX_MODULE
        && frame.getAddressFormat() == MyFrameDecEnum::ADR_ABSOLUTE && frame.getAddrTX() == rxAbsAddr
        && frame.getRXType() == txType;
}

DecodeResult decodeSendRequest(const QByteArray& data, SendRequest& request)
{
    QDataStream in(data);
    prepareTransfertStream(in);
    SendRequest read;
    // No expected type is given, so a request for whatever module type is accepted and the type is
    // handed back in the record.
    const DecodeResult head = readTransfertHead(in, nullptr, SubSendRequest, read.moduleType);
    if (head != DecodeOk)
        return head;
    in >> read.size;
    QByteArray url;
    QByteArray path;
    if (in.status() != QDataStream::Ok || !readTransfertMd5(in, read.md5) || !readTransfertArray(in, url)
        || !readTransfertArray(in, path))
        return DecodeError;
    // A malformed URL is not a decode error: strict parsing yields an invalid QUrl and the result
    // is still DecodeOk.
    read.remoteUrl = url.isNull() ? QUrl() : QUrl::fromEncoded(url, QUrl::StrictMode);
    read.remotePath = QString::fromLatin1(path);
    request = read;
    return DecodeOk;
}

// The length must be exactly 3: 03 0B is a DecodeError, while 03 0C 02 has the wrong sub-command.
// The file type is returned as the raw byte, not checked against the enum.
DecodeResult decodeReadRequest(const QByteArray& data, quint8& moduleType, quint8& fileType)
{
    if (data.size() < 2 || quint8(data.at(1)) != SubReadRequest)
        return DecodeWrongSubCommand;
    if (data.size() != 3)
        return DecodeError;
    moduleType = quint8(data.at(0));
    fileType = quint8(data.at(2));
    return DecodeOk;
}

DecodeResult decodeReadReply(const QByteArray& data, quint8 moduleType, ReadReply& reply)
{
    QDataStream in(data);
    prepareTransfertStream(in);
    ReadReply read;
    const DecodeResult head = readTransfertHead(in, &moduleType, SubReadReply, read.moduleType);
    if (head != DecodeOk)
        return head;
    in >> read.size;
    if (in.status() != QDataStream::Ok || !readTransfertMd5(in, read.md5))
        return DecodeError;
    reply = read;
    return DecodeOk;
}

DecodeResult decodeStatusReport(const QByteArray& data, quint8& moduleType, quint8& finishCode)
{
    // Works because both messages share one layout; the byte read as file type there is the finish
    // code here.
    return decodeReadRequest(data, moduleType, finishCode);
}

} // namespace MyFileTransfertProtocol
