// The operating-system update of a lighting driver behind a type-90 light-bus
// gateway: the steps of the bus-module update, each frame relayed to the
// driver inside a COFRAMECOPY, in chunks of at most 304 bytes and without the
// closing hello.

#include "core/com/mytreatcompc.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>

namespace {

MyTreatComPc::retryParams xbvokRetry(qint32 interval, quint8 count, MyFrameDecEnum::HDR_Command reply)
{
    MyTreatComPc::retryParams retry;
    retry.retryInterval = interval;
    retry.retryCount = count;
    retry.expectedReplies = {{reply, 0, 0}};
    return retry;
}

QString xbvokHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

MyTreatComPc::ComError MyTreatComPc::relayXbvok(MyFrameDecEnum::HDR_Command command, const QByteArray& payload,
                                                retryParams retry)
{
    MyFrameDec inner;
    inner.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_REQUESTED, MyFrameDecEnum::ADR_ABSOLUTE,
                    MyFrameDecEnum::PRIORITY_1, MyFrameDecEnum::TXRX_PC, MyFrameDecEnum::TXRX_MODULE, 0,
                    m_xbvokTargetAddress, command, payload);
    MyFrameDec frame;
    return SendCmdToModule(MyFrameDecEnum::COFRAMECOPY, m_xbvokGateway, inner.getFrame(MyFrameDecEnum::FORMAT_RAW),
                           retry, frame, MyFrameDecEnum::ACK_NONE);
}

MyTreatComPc::ComError MyTreatComPc::subTask_SendXbvokArmOSFile(QBaseModule* gateway, quint32 targetAddress,
                                                               QByteArray image, const QByteArray& expectedSha256)
{
    if (!osImageMatchesDigest(image, expectedSha256))
        return ComTaskData;
    return subTask_SendXbvokArmOSFile(gateway, targetAddress, image);
}

MyTreatComPc::ComError MyTreatComPc::subTask_SendXbvokArmOSFile(QBaseModule* gateway, quint32 targetAddress,
                                                               QByteArray image)
{
    const ComError started = startSubTask(gateway, SubTaskSendXbvokArmOs, [&]() -> ComError {
        if (!armOsImageAcceptable(image))
            return ComTaskData;
        // Only the light-bus gateway relays to a driver.
        if (gateway->getModuleType() != QBaseModuleDefs::XVEDALO01) {
            qWarning().noquote() << "Not a light-bus gateway:" << gateway->getAbsoluteAdrInString(true)
                                 << ", nothing sent";
            return ComTaskData;
        }
        m_xbvokAddress = 0;
        m_xbvokImage = image;
        m_xbvokStep = ArmOsLoaderMode;
        m_xbvokGateway = gateway;
        m_xbvokTargetAddress = targetAddress;
        return ComSuccess;
    });
    if (started != ComSuccess)
        return started;
    const ComError error = relayXbvok(MyFrameDecEnum::COMODELOADER, MyFrameDecEnum::guardWord(), retry2_5Sec_Data());
    if (error != ComSuccess)
        cb_closeSubTask(TaskTimeout);
    return error;
}

bool MyTreatComPc::sendNextXbvokChunk()
{
    m_xbvokChunkLength = quint16(qMin(m_xbvokImage.size() - int(m_xbvokAddress), int(XbvokChunkSize)));
    MY_LOG_REPEATS(QtDebugMsg, "gateway update chunk",
                   QStringLiteral(" adr: %1  length:  %2").arg(m_xbvokAddress, 0, 16).arg(m_xbvokChunkLength));
    if (m_xbvokChunkLength > getMaxFrameLength()) {
        qWarning().noquote() << "Chunk of" << m_xbvokChunkLength << "bytes exceeds the frame length"
                             << getMaxFrameLength();
        return false;
    }
    QByteArray payload;
    MyFrameDecEnum::appendAddress24(payload, m_xbvokAddress);
    payload.append(char(m_xbvokChunkLength >> 8)).append(char(m_xbvokChunkLength & 0xFF));
    payload.append(m_xbvokImage.mid(int(m_xbvokAddress), m_xbvokChunkLength));
    return relayXbvok(MyFrameDecEnum::COWRITEMEM, payload, xbvokRetry(40, 3, MyFrameDecEnum::COACKN)) == ComSuccess;
}

void MyTreatComPc::cb_treat_subTaskSendXbvokArmOs(MyFrameDec reply)
{
    MY_LOG_REPEATS(QtDebugMsg, "gateway update step", QStringLiteral("sendArm index  %1").arg(m_xbvokStep));
    emit taskIndexDescription(getOsStepText(EnumSubTaskSendArmOs(m_xbvokStep)));
    if (armOsRefused(reply))
        return;
    if (!m_xbvokGateway) {
        qWarning().noquote() << "Update step without a gateway";
        queueCloseSubTask(TaskError);
        return;
    }
    const int size = m_xbvokImage.size();
    switch (m_xbvokStep) {
    case ArmOsLoaderMode: {
        QByteArray payload = MyFrameDecEnum::guardWord();
        payload.append(char(0x01)).append('\0').append('\0').append('\0');
        m_xbvokStep = ArmOsErase;
        if (relayXbvok(MyFrameDecEnum::COERASEMEM, payload, retry2_5Sec_Data()) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case ArmOsErase:
        m_xbvokAddress = ArmOsHeaderSize;
        emit subtask_upDateProcent(0);
        m_xbvokStep = ArmOsWrite;
        if (!sendNextXbvokChunk())
            queueCloseSubTask(TaskError);
        return;
    case ArmOsWrite: {
        m_xbvokAddress += m_xbvokChunkLength;
        if (int(m_xbvokAddress) < size) {
            const int percent = int(quint64(m_xbvokAddress) * 100 / quint64(size));
            MY_LOG_REPEATS(QtDebugMsg, "gateway update progress", QStringLiteral("procent: %1").arg(percent));

            emit subtask_upDateProcent(percent);
            if (!sendNextXbvokChunk())
                queueCloseSubTask(TaskError);
            return;
        }
        emit subtask_upDateProcent(100);
        QByteArray payload;
        MyFrameDecEnum::appendAddress24(payload, ArmOsHeaderSize);
        MyFrameDecEnum::appendAddress24(payload, quint32(size - ArmOsHeaderSize));
        m_xbvokStep = ArmOsVerify;
        if (relayXbvok(MyFrameDecEnum::COCHECKSUMEXT, payload, xbvokRetry(40, 3, MyFrameDecEnum::COCHECKSUMEXT))
            != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case ArmOsVerify: {
        QByteArray computed;
        if (!armOsChecksumMatches(reply, ArmOsHeaderSize, m_xbvokImage.mid(ArmOsHeaderSize), computed)) {
            const QByteArray& data = reply.getConstData();
            qWarning().noquote() << "STM32 CRC mismatch from 0x" + xbvokHex(data.mid(0, 3)) << "with len of 0x"
                    + xbvokHex(data.mid(3, 3)) + " : " + xbvokHex(data.mid(6, 4)) + "!= 0x" + xbvokHex(computed);
            queueCloseSubTask(TaskError);
            return;
        }
        QByteArray payload = QByteArray::fromHex("0000000100");
        payload.append(m_xbvokImage.left(ArmOsHeaderSize));
        m_xbvokStep = ArmOsWriteHeader;
        if (relayXbvok(MyFrameDecEnum::COWRITEMEM, payload, retry4_2Sec_Data()) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case ArmOsWriteHeader: {
        QByteArray payload;
        MyFrameDecEnum::appendAddress24(payload, 0);
        MyFrameDecEnum::appendAddress24(payload, quint32(size));
        m_xbvokStep = ArmOsVerifyHeader;
        if (relayXbvok(MyFrameDecEnum::COCHECKSUMEXT, payload, xbvokRetry(20, 3, MyFrameDecEnum::COCHECKSUMEXT))
            != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case ArmOsVerifyHeader: {
        QByteArray computed;
        if (!armOsChecksumMatches(reply, 0, m_xbvokImage, computed)) {
            qWarning().noquote() << "Operating-system image checksum differs from" << xbvokHex(computed);
            queueCloseSubTask(TaskError);
            return;
        }
        m_xbvokStep = ArmOsNormalMode;
        if (relayXbvok(MyFrameDecEnum::COMODEPROGRAM, MyFrameDecEnum::guardWord(), xbvokRetry(20, 3, MyFrameDecEnum::COACKN))
            != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case ArmOsNormalMode:
        // The driver's version is not asked: it stays as recorded.
        queueCloseSubTask(TaskOk);
        return;
    default:
        break;
    }
    qDebug().noquote() << "Error unexpected Send ARM OS taskIndex" << m_xbvokStep;
    queueCloseSubTask(TaskError);
}
