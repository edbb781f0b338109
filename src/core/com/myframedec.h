#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

#include "core/com/myframedecenum.h"

class QTextStream;

// One frame of the master protocol: header, command and payload, with its
// encoding (option bytes, addresses, command, data, 8-bit sum) and the wire
// forms built from it. A plain value, passed by value through signals.
//
// Decoding never throws: a malformed input gives an invalid frame (receivers
// drop it) and the log line of the first fault found.
class MyFrameDec
{
public:
    MyFrameDec();
    MyFrameDec(const MyFrameDec& other);
    MyFrameDec(QByteArray bytes, MyFrameDecEnum::Frame_Format format);
    ~MyFrameDec();

    MyFrameDec& operator=(const MyFrameDec& other);
    // A null pointer changes nothing.
    MyFrameDec& operator=(const MyFrameDec* other);

    void clear();

    const MyFrameDecEnum::zvHeader& getHeader() const { return m_header; }
    MyFrameDecEnum::HDR_Command getCommand() const { return m_command; }
    // Changing the payload through this reference does not mark the frame modified.
    QByteArray& getData() { return m_data; }
    const QByteArray& getConstData() const { return m_data; }
    MyFrameDecEnum::HDR_AddressFormat getAddressFormat() const { return m_header.addressFormat; }
    quint32 getAddrTX() const { return m_header.addrTX; }
    quint32 getAddrTXAbsolue() const { return m_header.addrTXAbsolue; }
    quint16 getAddrTXLocale() const { return m_header.addrTXLocale; }
    quint32 getAddrRX() const { return m_header.addrRX; }
    quint32 getAddrRXAbsolue() const { return m_header.addrRXAbsolue; }
    quint16 getAddrRXLocale() const { return m_header.addrRXLocale; }
    MyFrameDecEnum::HDR_Priority getPriority() const { return m_header.priority; }
    MyFrameDecEnum::HDR_AckMode getAckMode() const { return m_header.ackMode; }
    MyFrameDecEnum::HDR_SendMode getSendMode() const { return m_header.sendMode; }
    MyFrameDecEnum::HDR_TxRxType getTXType() const { return m_header.txType; }
    MyFrameDecEnum::HDR_TxRxType getRXType() const { return m_header.rxType; }
    const QByteArray& getFrameId() const { return m_frameId; }
    quint8 getRxChecksum() const { return m_rxChecksum; }
    bool isValid() const { return m_valid; }
    bool isModified() const { return m_modified; }

    // These mark the frame modified; none re-encodes it.
    void setCommand(const MyFrameDecEnum::HDR_Command& command, const QByteArray& data);
    void setData(QByteArray data);
    void appendData(QByteArray data);
    // Absolute addresses (format 0x18).
    void setAddresses(MyFrameDecEnum::HDR_TxRxType tx, quint32 txAddr,
                      MyFrameDecEnum::HDR_TxRxType rx, quint32 rxAddr);
    // Local bus addresses (format 0x10).
    void setAddresses(MyFrameDecEnum::HDR_TxRxType tx, quint16 txAddr,
                      MyFrameDecEnum::HDR_TxRxType rx, quint16 rxAddr);
    // 8-bit addresses (format 0x08).
    void setAddresses(MyFrameDecEnum::HDR_TxRxType tx, quint8 txAddr,
                      MyFrameDecEnum::HDR_TxRxType rx, quint8 rxAddr);
    void fillHeader(MyFrameDecEnum::HDR_SendMode sendMode, MyFrameDecEnum::HDR_AckMode ackMode,
                    MyFrameDecEnum::HDR_AddressFormat addressFormat,
                    MyFrameDecEnum::HDR_Priority priority, MyFrameDecEnum::HDR_TxRxType tx,
                    MyFrameDecEnum::HDR_TxRxType rx, quint32 txAddr, quint32 rxAddr);
    void fillHeaderForReply(const MyFrameDecEnum::zvHeader& received, quint32 ownAbsoluteAddress);
    // True when the address was completed.
    bool fillMissingTxAddress(quint16 local, quint32 absolute);
    bool fillMissingRxAddress(quint16 local, quint32 absolute);

    // These leave the modified flag as it is.
    void setPriority(MyFrameDecEnum::HDR_Priority priority);
    void setAckMode(MyFrameDecEnum::HDR_AckMode ackMode);
    void setSendMode(MyFrameDecEnum::HDR_SendMode sendMode);
    void fillHeader(const MyFrameDecEnum::zvHeader& header);

    // fillHeader with the eight arguments, the command and data, then validateFrame(true).
    bool fillFrame(MyFrameDecEnum::HDR_SendMode sendMode, MyFrameDecEnum::HDR_AckMode ackMode,
                   MyFrameDecEnum::HDR_AddressFormat addressFormat,
                   MyFrameDecEnum::HDR_Priority priority, MyFrameDecEnum::HDR_TxRxType tx,
                   MyFrameDecEnum::HDR_TxRxType rx, quint32 txAddr, quint32 rxAddr,
                   MyFrameDecEnum::HDR_Command command, QByteArray data);

    // Rebuilds the encoded bytes. Without checksum the frame id is kept.
    bool validateFrame(bool withChecksum);
    // Empty (with a warning) while the frame is modified, and for an unknown form.
    QByteArray getFrame(MyFrameDecEnum::Frame_Format format) const;

    // Frames are the same when their frame ids are; frames never encoded are equal.
    bool operator==(const MyFrameDec& other) const;
    bool operator!=(const MyFrameDec& other) const { return !(*this == other); }
    // A null pointer equals no frame.
    bool operator==(const MyFrameDec* other) const;
    bool operator!=(const MyFrameDec* other) const { return !(*this == other); }

    static quint8 computeChecksum(const QByteArray& bytes);
    // 0 to 15 for a hexadecimal digit of either case, -1 otherwise.
    static int hexDigitValue(char c);
    static QString getVersion();
    // The local date and time of a COTIME frame; null for any other frame.
    static QDateTime coTimeToQDateTime(const MyFrameDec& frame);
    // Soft reset of one module, or of every module when allModules is set.
    static MyFrameDec getResetFrame(quint32 absoluteAddress, bool allModules);
    static void registerMetaType();

private:
    void decode(const QByteArray& bytes, MyFrameDecEnum::Frame_Format format);
    bool decodeAddress(QByteArray& bytes, MyFrameDecEnum::HDR_TxRxType type, quint32& address,
                       quint32& absolute, quint16& local);
    void appendAddress(quint32 address);
    // Format, types and the addresses as carried; the other forms are left as they are.
    void setWireAddresses(MyFrameDecEnum::HDR_AddressFormat format, MyFrameDecEnum::HDR_TxRxType tx, quint32 txAddr,
                          MyFrameDecEnum::HDR_TxRxType rx, quint32 rxAddr);
    bool fillMissingAddress(MyFrameDecEnum::HDR_TxRxType type, quint16& sideLocal, quint32& sideAbsolute,
                            quint16 local, quint32 absolute);

    QByteArray m_frameId;
    quint8 m_rxChecksum = 0;
    MyFrameDecEnum::zvHeader m_header;
    MyFrameDecEnum::HDR_Command m_command = MyFrameDecEnum::CONONE;
    QByteArray m_data;
    QByteArray m_rawFrame;
    bool m_valid = false;
    bool m_modified = false;
};

// Form 4, the hexadecimal digits.
QTextStream& operator<<(QTextStream& out, const MyFrameDec& frame);
// Reads the rest of the stream as form 4 and replaces the frame with it.
QTextStream& operator>>(QTextStream& in, MyFrameDec& frame);

Q_DECLARE_METATYPE(MyFrameDec)
Q_DECLARE_METATYPE(MyFrameDec*)
Q_DECLARE_METATYPE(const MyFrameDec*)
Q_DECLARE_METATYPE(QSharedPointer<MyFrameDec>)
