// The operating-system update of a bus module: loader mode, erase, the body in
// chunks, the CRC-32 of the body, the 256-byte header, the CRC-32 of the whole
// image, program mode and a last hello for the version now running.

#include "core/com/mytreatcompc.h"

#include "core/com/myscannedcardinfo.h"
#include "core/foundation/mycrc32.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/utils.h"
#include "core/modules/qbasemodule.h"

#include <QCryptographicHash>
#include <QDebug>

namespace {

MyTreatComPc::retryParams armOsChecksumRetry()
{
    MyTreatComPc::retryParams retry = MyTreatComPc::defaultRetryData();
    retry.expectedReplies = {{MyFrameDecEnum::COCHECKSUMEXT, 0, 0}};
    return retry;
}

} // namespace

bool MyTreatComPc::armOsImageAcceptable(const QByteArray& image)
{
    if (image.size() <= ArmOsHeaderSize) {
        qWarning().noquote() << "Operating-system image of" << image.size() << "bytes has no body, nothing sent";
        return false;
    }
    if (image.size() > ArmOsMaxImageSize) {
        qWarning().noquote() << "Operating-system image of" << image.size()
                             << "bytes does not fit the module's 24-bit addresses, nothing sent";
        return false;
    }
    return true;
}

QByteArray MyTreatComPc::armOsCrc(const QByteArray& area)
{
    MyCrc32 crc = MyCrc32::stm32();
    crc.addData(area);
    return crc.getResult(true);
}

bool MyTreatComPc::armOsChecksumMatches(const MyFrameDec& reply, quint32 start, const QByteArray& area,
                                        QByteArray& computed)
{
    computed = armOsCrc(area);
    QByteArray received;
    const ExtChecksumCheck check = readExtChecksumReply(reply, start, quint32(area.size()), received);
    if (check != ExtChecksumOk || received.size() != 4) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreatcompcarmos Checksum answer not for the area").noquote()
            << "Checksum answer not for the area at" << start << "of" << area.size() << "bytes:"
            << QString::fromLatin1(reply.getConstData().toHex(' '));
        return false;
    }
    return received == computed;
}

bool MyTreatComPc::armOsRefused(const MyFrameDec& reply)
{
    if (reply.getCommand() != MyFrameDecEnum::CONACK)
        return false;
    const QByteArray& data = reply.getConstData();
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreatcompcarmos Update step refused by the module").noquote()
        << "Update step refused by the module, CONACK code"
        << (data.isEmpty() ? -1 : int(quint8(data.at(0))));
    queueCloseSubTask(TaskError);
    return true;
}

bool MyTreatComPc::osImageMatchesDigest(const QByteArray& image, const QByteArray& expectedSha256)
{
    if (QCryptographicHash::hash(image, QCryptographicHash::Sha256) == expectedSha256)
        return true;
    qWarning().noquote() << "Operating-system image differs from its expected digest, nothing sent";
    return false;
}

MyTreatComPc::ComError MyTreatComPc::subTask_sendArmOSFile(QBaseModule* module, QByteArray image,
                                                          const QByteArray& expectedSha256)
{
    if (!osImageMatchesDigest(image, expectedSha256))
        return ComTaskData;
    return subTask_sendArmOSFile(module, image);
}

MyTreatComPc::ComError MyTreatComPc::subTask_sendArmOSFile(QBaseModule* module, QByteArray image)
{
    const ComError started = startSubTask(module, SubTaskSendArmOs, [&]() -> ComError {
        if (!armOsImageAcceptable(image))
            return ComTaskData;
        m_armOsAddress = 0;
        m_armOsImage = image;
        m_armOsStep = ArmOsLoaderMode;
        m_armOsModule = module;
        return ComSuccess;
    });
    if (started != ComSuccess)
        return started;
    MyFrameDec frame;
    const ComError error = SendCmdToModule(MyFrameDecEnum::COMODELOADER, module, MyFrameDecEnum::guardWord(),
                                           defaultRetryData(), frame, MyFrameDecEnum::ACK_REQUESTED);
    if (error != ComSuccess)
        cb_closeSubTask(TaskTimeout);
    return error;
}

void MyTreatComPc::sendNextArmOsChunk()
{
    const int left = m_armOsImage.size() - int(m_armOsAddress);
    if (getMaxFrameLength() == 0) {
        qWarning().noquote() << "No frame length known for the session, update stopped";
        queueCloseSubTask(TaskError);
        return;
    }
    m_armOsChunkLength = quint16(qMin(left, int(getMaxFrameLength())));
    if (WriteModuleMemory(m_armOsModule, m_armOsAddress, m_armOsChunkLength,
                          m_armOsImage.mid(int(m_armOsAddress), m_armOsChunkLength), retry4_2Sec_Data())
        != ComSuccess)
        queueCloseSubTask(TaskError);
}

void MyTreatComPc::cb_treat_subTaskSendArmOs(MyFrameDec reply)
{
    MY_LOG_REPEATS(QtDebugMsg, "ARM update step", QStringLiteral("sendArm index  %1").arg(int(m_armOsStep)));
    emit taskIndexDescription(getOsStepText(m_armOsStep));
    // A refused step never moves on: an erase or loader switch refused would
    // leave the old program under the new image.
    if (armOsRefused(reply))
        return;
    if (!m_armOsModule) {
        qWarning().noquote() << "Update step without a module";
        queueCloseSubTask(TaskError);
        return;
    }
    const int size = m_armOsImage.size();
    MyFrameDec frame;
    switch (m_armOsStep) {
    case ArmOsLoaderMode: {
        QByteArray payload = MyFrameDecEnum::guardWord();
        payload.append(char(0x01)).append('\0').append('\0').append('\0');
        m_armOsStep = ArmOsErase;
        if (SendCmdToModule(MyFrameDecEnum::COERASEMEM, m_armOsModule, payload, retry2_5Sec_Data(), frame,
                            MyFrameDecEnum::ACK_REQUESTED)
            != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case ArmOsErase:
        m_armOsAddress = ArmOsHeaderSize;
        emit subtask_upDateProcent(0);
        m_armOsStep = ArmOsWrite;
        sendNextArmOsChunk();
        return;
    case ArmOsWrite: {
        m_armOsAddress += m_armOsChunkLength;
        if (int(m_armOsAddress) < size) {
            const int percent = int(quint64(m_armOsAddress) * 100 / quint64(size));
            MY_LOG_REPEATS(QtDebugMsg, "ARM update progress", QStringLiteral("procent: %1").arg(percent));

            emit subtask_upDateProcent(percent);
            sendNextArmOsChunk();
            return;
        }
        emit subtask_upDateProcent(100);
        QByteArray payload;
        MyFrameDecEnum::appendAddress24(payload, ArmOsHeaderSize);
        MyFrameDecEnum::appendAddress24(payload, quint32(size - ArmOsHeaderSize));
        m_armOsStep = ArmOsVerify;
        if (SendCmdToModule(MyFrameDecEnum::COCHECKSUMEXT, m_armOsModule, payload, armOsChecksumRetry(), frame,
                            MyFrameDecEnum::ACK_REQUESTED)
            != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case ArmOsVerify: {
        QByteArray computed;
        if (!armOsChecksumMatches(reply, ArmOsHeaderSize, m_armOsImage.mid(ArmOsHeaderSize), computed)) {
            qWarning().noquote() << "Operating-system body checksum differs from" << QString::fromLatin1(computed.toHex());
            queueCloseSubTask(TaskError);
            return;
        }
        m_armOsStep = ArmOsWriteHeader;
        if (WriteModuleMemory(m_armOsModule, 0, ArmOsHeaderSize, m_armOsImage.left(ArmOsHeaderSize),
                              retry4_2Sec_Data())
            != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case ArmOsWriteHeader: {
        QByteArray payload;
        MyFrameDecEnum::appendAddress24(payload, 0);
        MyFrameDecEnum::appendAddress24(payload, quint32(size));
        m_armOsStep = ArmOsVerifyHeader;
        if (SendCmdToModule(MyFrameDecEnum::COCHECKSUMEXT, m_armOsModule, payload, armOsChecksumRetry(), frame,
                            MyFrameDecEnum::ACK_REQUESTED)
            != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case ArmOsVerifyHeader: {
        QByteArray computed;
        if (!armOsChecksumMatches(reply, 0, m_armOsImage, computed)) {
            qWarning().noquote() << "Operating-system image checksum differs from" << QString::fromLatin1(computed.toHex());
            queueCloseSubTask(TaskError);
            return;
        }
        m_armOsStep = ArmOsNormalMode;
        if (SendCmdToModule(MyFrameDecEnum::COMODEPROGRAM, m_armOsModule, MyFrameDecEnum::guardWord(), defaultRetryData(),
                            frame, MyFrameDecEnum::ACK_REQUESTED)
            != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case ArmOsNormalMode:
        m_armOsStep = ArmOsDone;
        if (sendHelloRequest(m_armOsModule) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    case ArmOsDone: {
        bool decoded = false;
        const MyScannedCardInfo info = Utils::decodeCoHello(reply, &decoded);
        if (!decoded) {
            qWarning().noquote() << "Undecodable hello after the update";
            queueCloseSubTask(TaskError);
            return;
        }
        m_armOsModule->setVersion(info.getLoaderMode() ? QVersionNumber(0) : info.getVersion());
        queueCloseSubTask(TaskOk);
        return;
    }
    }
    qDebug().noquote() << "Error unexpected Send ARM OS taskIndex" << int(m_armOsStep);
    queueCloseSubTask(TaskError);
}
