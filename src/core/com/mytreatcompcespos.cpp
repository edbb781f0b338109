// The operating-system update of an ESP-based module: the update announced
// with the image size, the image in chunks without address, a validation of
// what the module received and a restart.

#include "core/com/mytreatcompc.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/qbasemodule.h"

#include <QDataStream>
#include <QDebug>

namespace {

// Each value names the step whose answer is awaited, not the one to be done next. The start
// request sets EspOsStart, and cb_treat_subTaskSendEspOs then reads m_espStep on each accepted
// answer, advances it and sends the next frame, so one frame is outstanding at a time.
enum EspOsStep : qint32 {
    EspOsStart = 0,
    EspOsChunks = 1,
    EspOsValidate = 2,
};

constexpr quint8 EspOsStartCode = 0xAD;
constexpr quint8 EspOsValidateCode = 0xAF;
constexpr qint32 EspOsInterval = 40;
constexpr quint8 EspOsRetries = 1;

// Start, chunks and validation share these parameters and count as answered by a COACKN. The final
// restart uses defaultNoRetry() instead.
MyTreatComPc::retryParams espOsRetry()
{
    MyTreatComPc::retryParams retry;
    retry.retryInterval = EspOsInterval;
    retry.retryCount = EspOsRetries;
    retry.expectedReplies = {{MyFrameDecEnum::COACKN, 0, 0}};
    return retry;
}

} // namespace

// The digest is compared before the subtask starts, so a mismatch returns ComTaskData with no
// update state touched and nothing to close.
MyTreatComPc::ComError MyTreatComPc::subTask_SendEspOsFile(QBaseModule* module, QByteArray image,
                                                          const QByteArray& expectedSha256)
{
    if (!osImageMatchesDigest(image, expectedSha256))
        return ComTaskData;
    return subTask_SendEspOsFile(module, image);
}

MyTreatComPc::ComError MyTreatComPc::subTask_SendEspOsFile(QBaseModule* module, QByteArray image)
{
    QByteArray payload;
    // The lambda fills payload by reference while the subtask is being started; the frame goes out
    // only after startSubTask reports success.
    const ComError started = startSubTask(module, SubTaskSendEspOs, [&]() -> ComError {
        if (image.isEmpty()) {
            qWarning().noquote() << "Empty ESP image, nothing sent";
            return ComTaskData;
        }
        // Only the maker's own modules run an ESP image; a virtual device has none.
        if (!QBaseModuleDefs::isZorvanisModule(module->getModuleType())) {
            qWarning().noquote() << "Module" << module->getAbsoluteAdrInString(true)
                                 << "takes no ESP image, nothing sent";
            return ComTaskData;
        }
        // The answers arrive in later calls, so module, image, offset and step are kept in
        // members. The offset must restart at 0, or a second update would begin inside its image.
        m_espModule = module;
        m_espWritten = 0;
        m_espImage = image;
        m_espStep = EspOsStart;
        {
            QDataStream out(&payload, QIODevice::WriteOnly);
            out.setByteOrder(QDataStream::BigEndian);
            // The casts fix the field widths: type, code, four size bytes with the highest first,
            // and a zero, seven bytes in all. An image of 70000 bytes gives 00 01 11 70 as its
            // size.
            out << quint8(module->getModuleType()) << EspOsStartCode << qint32(image.size()) << quint8(0);
            if (out.status() != QDataStream::Ok) {
                qWarning().noquote() << "Error while building start update frame";
                return ComTaskData;
            }
        }
        return ComSuccess;
    });
    if (started != ComSuccess)
        return started;
    MyFrameDec frame;
    const ComError error = SendCmdToModule(MyFrameDecEnum::COASKDATA, module, payload, espOsRetry(), frame,
                                           MyFrameDecEnum::ACK_REQUESTED);
    // No answer will arrive to drive the steps after a failed send, so the subtask is closed here.
    if (error != ComSuccess)
        cb_closeSubTask(TaskTimeout);
    return error;
}

MyTreatComPc::ComError MyTreatComPc::sendEspChunk()
{
    // The last chunk is whatever remains: with 100 bytes left and a larger EspChunkSize, 100 are
    // sent. Callers make sure that something remains.
    const int length = qMin(int(EspChunkSize), m_espImage.size() - m_espWritten);
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    // The four address bytes stay zero for every chunk, so chunks must go out in image order.
    out << qint32(0) << qint16(length);
    // writeRawData adds no length prefix; streaming a QByteArray with << would put four extra
    // bytes before the data.
    out.writeRawData(m_espImage.constData() + m_espWritten, length);
    if (out.status() != QDataStream::Ok)
        return ComTaskData;
    // The offset moves before the answer comes, so the acknowledgement handler already sees this
    // chunk counted.
    m_espWritten += length;
    MyFrameDec frame;
    return SendCmdToModule(MyFrameDecEnum::COWRITEMEM, m_espModule, payload, espOsRetry(), frame,
                           MyFrameDecEnum::ACK_REQUESTED);
}

void MyTreatComPc::cb_treat_subTaskSendEspOs(MyFrameDec reply)
{
    // A refused start, chunk or validation ends the update: the module would
    // restart on an image it did not take.
    if (armOsRefused(reply))
        return;
    // Besides protecting the module pointer, this keeps the percentage below from dividing by an
    // image size of zero.
    if (!m_espModule || m_espImage.isEmpty()) {
        qWarning().noquote() << "ESP update step without a module or an image";
        queueCloseSubTask(TaskError);
        return;
    }
    MyFrameDec frame;
    switch (m_espStep) {
    case EspOsStart:
        emit taskIndexDescription(QStringLiteral("Sending file..."));
        m_espStep = EspOsChunks;
        if (sendEspChunk() != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    case EspOsChunks: {
        // With 512 of 2048 bytes written this gives 25; the division rounds down, so 100 appears
        // only once the whole image is out.
        const int percent = int(quint32(m_espWritten) * 100u / quint32(m_espImage.size()));
        MY_LOG_REPEATS(QtDebugMsg, "ESP update progress", QStringLiteral("written :  %1").arg(m_espWritten));

        emit subtask_upDateProcent(percent);
        if (m_espWritten < m_espImage.size()) {
            if (sendEspChunk() != ComSuccess)
                queueCloseSubTask(TaskError);
            return;
        }
        emit taskIndexDescription(QStringLiteral("Validating update."));
        // Set before the request is sent, so that its answer leads to the restart and not back
        // into the chunk branch.
        m_espStep = EspOsValidate;
        QByteArray payload;
        payload.append(char(m_espModule->getModuleType())).append(char(EspOsValidateCode));
        if (SendCmdToModule(MyFrameDecEnum::COASKDATA, m_espModule, payload, espOsRetry(), frame,
                            MyFrameDecEnum::ACK_REQUESTED)
            != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case EspOsValidate: {
        emit taskIndexDescription(QStringLiteral("Update completed. Restart module"));
        const ComError error = SendCmdToModule(MyFrameDecEnum::CORESETSOFT, m_espModule, QByteArray(),
                                               defaultNoRetry(), frame, MyFrameDecEnum::ACK_REQUESTED);
        // The restart is the last frame of the update, so the result of this send alone decides
        // between TaskOk and TaskError.
        queueCloseSubTask(error == ComSuccess ? TaskOk : TaskError);
        return;
    }
    default:
        qDebug().noquote() << "Error unexpected Send ESP OS taskIndex" << m_espStep;
        queueCloseSubTask(TaskError);
        return;
    }
}
