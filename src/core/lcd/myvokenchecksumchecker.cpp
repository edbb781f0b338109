#include "core/lcd/myvokenchecksumchecker.h"

#include "core/foundation/mycrc16zorvanis.h"
#include "core/foundation/mycrc32.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace vokenchecksumchecker {

QString hex8(quint32 value)
{
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
}

quint32 readBigEndian(const QByteArray& data, int at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | quint8(data.at(at + i));
    return value;
}

} // namespace vokenchecksumchecker

MyVokenChecksumChecker::MyVokenChecksumChecker(QObject* parent, MyTreatComPc& treatComPc)
    : MyBaseComTask(parent, treatComPc)
{
}

MyVokenChecksumChecker::~MyVokenChecksumChecker()
{
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenchecksumchecker Delete font checker").noquote()
        << "Delete font checker";
}

MyTreatComPc::ComError MyVokenChecksumChecker::verifyChecksum(unsigned int const& moduleAddress,
                                                              QString const& fileName,
                                                              unsigned int const& baseAddress,
                                                              ChecksumAlgo const& algo)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        //: %1 will be replaced by the filename
        emit info(tr("File not found : %1").arg(fileName), true);
        return MyTreatComPc::ComTaskNoDataFrame;
    }
    if (algo != ChecksumCrc32 && algo != ChecksumCrc16) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenchecksumchecker Unhandled algo").noquote()
            << "Unhandled algo" << int(algo);
        return MyTreatComPc::ComTaskDataLength;
    }
    // The whole file is compared: a font that differs only in its tail is not the same font.
    const qint64 size = file.size();
    if (size + 3 > MaxLength) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenchecksumchecker File of").noquote()
            << "File of" << size << "bytes too long for a checksum request:" << fileName;
        return MyTreatComPc::ComLengthExceedsBuffer;
    }
    m_algo = algo;
    m_moduleAddress = moduleAddress;
    m_baseAddress = baseAddress;
    emit info(tr("Computing checksum of file..."), false);
    QByteArray bytes = file.readAll();
    file.close();
    if (algo == ChecksumCrc16) {
        MyCrc16Zorvanis crc(0);
        crc.clear();
        crc.addData(bytes);
        m_fileChecksum = crc.getResult();
    } else {
        MyCrc32 crc(0xFFFFFFFFu, 0x04C11DB7u);
        crc.clear();
        if (bytes.size() % 4 != 0) {
            const int zeroes = 4 - bytes.size() % 4;
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenchecksumchecker Add %1 zeroes").noquote()
                << QStringLiteral("Add %1 zeroes").arg(zeroes);
            bytes.append(QByteArray(zeroes, '\0'));
        }
        crc.addData(bytes);
        m_fileChecksum = crc.getResult();
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenchecksumchecker File CRC").noquote()
        << "File CRC" << vokenchecksumchecker::hex8(m_fileChecksum);
    return requestCheckum(baseAddress, quint32(bytes.size()));
}

MyTreatComPc::ComError MyVokenChecksumChecker::requestCheckum(unsigned int const& baseAddress,
                                                              unsigned int const& length)
{
    emit progress(0, 100);
    emit info(tr("Asking checksum to module..."), false);
    m_baseAddress = baseAddress;
    m_length = length;
    QByteArray data;
    MyFrameDecEnum::appendAddress24(data, baseAddress);
    MyFrameDecEnum::appendAddress24(data, length);
    return sendTaskFrame(m_moduleAddress, MyFrameDecEnum::COCHECKSUMEXT, data, 1, MyFrameDecEnum::COCHECKSUMEXT);
}

void MyVokenChecksumChecker::cb_com_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec const& frame)
{
    if (!takeOwnFailure(frame))
        return;
    reportComError(errorText(error));
    emit checksumMatch(false);
}

void MyVokenChecksumChecker::cb_com_newFrameReceived(MyFrameDec frame)
{
    if (!isOwnReply(frame))
        return;
    logReply("Rx reply checksum", frame);
    QString refusal;
    if (takeRefusal(frame, refusal)) {
        reportComError(refusal);
        emit checksumMatch(false);
        return;
    }
    if (frame.getCommand() != MyFrameDecEnum::COCHECKSUMEXT)
        return;
    endJob();
    emit progress(100, 100);
    const QByteArray& data = frame.getConstData();
    if (m_algo == ChecksumCrc16 && data.size() == 8) {
        m_receivedChecksum = vokenchecksumchecker::readBigEndian(data, 6, 2);
    } else if (m_algo == ChecksumCrc32 && data.size() == 10) {
        m_receivedChecksum = vokenchecksumchecker::readBigEndian(data, 6, 4);
    } else {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenchecksumchecker Only 16-bit or 32-bit checksum").noquote()
            << "Only 16-bit or 32-bit checksum are handled";
        reportComError(tr("unreadable checksum answer"));
        emit checksumMatch(false);
        return;
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenchecksumchecker VOKEN CRC").noquote()
        << "VOKEN CRC" << vokenchecksumchecker::hex8(m_receivedChecksum);
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenchecksumchecker File CRC").noquote()
        << "File CRC" << vokenchecksumchecker::hex8(m_fileChecksum);
    emit checksumMatch(m_fileChecksum == m_receivedChecksum);
    emit checksumReceived(m_baseAddress, m_length, m_receivedChecksum, m_algo);
}
