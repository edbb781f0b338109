// The image transfer of the task manager: checks the image area and the
// screensaver area of an LCD push-button by checksum and rewrites an area
// only when it differs.

#include "core/com/mytreatcompc.h"

#include "core/foundation/mylogrepeats.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/lcd/myvokenimagesource.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/params/qparambacklightvoken.h"

#include <QDebug>

namespace {

enum VokenImageStep : qint32 {
    VokenImageHello = 0,
    VokenImageCheck = 1,
    VokenImageErase = 2,
    VokenImageWrite = 3,
    VokenImageVerify = 4,
    VokenImageScreenSaver = 5,
    VokenImageSaverCheck = 6,
    VokenImageSaverErase = 7,
    VokenImageSaverWrite = 8,
    VokenImageSaverVerify = 9,
};

constexpr quint8 VokenImageRetries = 4;
constexpr quint8 VokenSaverRetries = 2;
constexpr quint8 VokenEraseKiB = 64;

} // namespace

MyTreatComPc::ComError MyTreatComPc::subTask_SendVOKENlmage(QBaseModule* module, bool option)
{
    const ComError started = startSubTask(module, SubTaskVokenImage, [&]() -> ComError {
        auto* voken = dynamic_cast<MyBaseVokenModule*>(module);
        if (!voken || MySendVokenImageManager::getImageBaseAdress(module) < 0) {
            qWarning().noquote() << "Not an LCD push-button module:" << module->getAbsoluteAdrInString(true);
            return ComTaskData;
        }
        if (!m_vokenImageSource) {
            qWarning().noquote() << "No source of LCD images";
            return ComTaskData;
        }
        m_vokenOption = option;
        m_vokenAddress = 0;
        m_vokenModule = voken;
        m_vokenStep = VokenImageHello;
        m_vokenData = m_vokenImageSource->getImageByteArray(voken);
        return ComSuccess;
    });
    if (started != ComSuccess)
        return started;
    const ComError error = sendHelloRequest(module);
    if (error != ComSuccess)
        queueCloseSubTask(TaskTimeout);
    return error;
}

void MyTreatComPc::vokenChecksumFailed(ExtChecksumCheck check, const MyFrameDec& reply)
{
    switch (check) {
    case ExtChecksumTooSmall:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreatcompcvokenimage Size of frame too small").noquote()
            << "Size of frame too small" << QString::fromLatin1(reply.getConstData().toHex());
        break;
    case ExtChecksumOtherArea:
        emit taskInfo(tr("Data error operation aborted."), SubTaskVokenImage, m_vokenStep, ComTaskData);
        break;
    case ExtChecksumBadSize:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreatcompcvokenimage Unexpected size of frame").noquote()
            << "Unexpected size of frame" << QString::fromLatin1(reply.getConstData().toHex());
        break;
    case ExtChecksumOk:
        break;
    }
    queueCloseSubTask(TaskError);
}

void MyTreatComPc::writeFirstVokenChunk(quint8 retries, bool imageArea)
{
    m_vokenLength = qMin(int(m_vokenMaxChunk), m_vokenData.size());
    const ComError error =
        WriteModuleExtMemory(m_vokenModule, m_vokenAddress, quint16(m_vokenLength), m_vokenData.left(m_vokenLength),
                             retries);
    if (error != ComSuccess) {
        if (imageArea)
            qWarning().noquote() << "Unable to Write Ext Memory";
        queueCloseSubTask(TaskError);
    }
}

void MyTreatComPc::advanceVokenChunk(quint8 retries)
{
    const int size = m_vokenData.size();
    if (m_vokenOffset + m_vokenMaxChunk < size) {
        emit subtask_upDateProcent(int(qint64(m_vokenOffset) * 100 / size));
    } else {
        emit subtask_upDateProcent(100);
        m_vokenLength = size - m_vokenOffset;
    }
    if (WriteModuleExtMemory(m_vokenModule, m_vokenAddress, quint16(m_vokenLength),
                             m_vokenData.mid(m_vokenOffset, m_vokenLength), retries)
        != ComSuccess)
        queueCloseSubTask(TaskError);
}

void MyTreatComPc::cb_treat_subTaskVokenImage(MyFrameDec reply)
{
    const int imageBase = MySendVokenImageManager::getImageBaseAdress(m_vokenModule);
    const int saverBase = MySendVokenImageManager::getScreenSaverBaseAdress(m_vokenModule);
    switch (m_vokenStep) {
    case VokenImageHello: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COHELLO))
            return;
        emit taskInfo(tr("Checking images..."), SubTaskVokenImage, m_vokenStep, ComSuccess);
        // No area could be built (too many pictures, none found): nothing to compare or write.
        if (m_vokenData.isEmpty()) {
            qWarning().noquote() << "No image area for" << m_vokenModule->getAbsoluteAdrInString(true);
            emit taskInfo(tr("Images of the module could not be converted"), SubTaskVokenImage, m_vokenStep,
                          ComTaskData);
            queueCloseSubTask(TaskError);
            return;
        }
        // More than the room would be written over the screensaver area unerased.
        if (m_vokenData.size() > MySendVokenImageManager::getImageAreaRoom(m_vokenModule)) {
            qWarning().noquote() << "Image area of" << m_vokenData.size() << "bytes larger than its room of"
                                 << MySendVokenImageManager::getImageAreaRoom(m_vokenModule);
            emit taskInfo(tr("Images too large for the module"), SubTaskVokenImage, m_vokenStep, ComTaskDataLength);
            queueCloseSubTask(TaskError);
            return;
        }
        m_vokenAddress = quint32(imageBase);
        m_vokenLength = m_vokenData.size();
        m_vokenStep = VokenImageCheck;
        if (askExternalChecksum(m_vokenModule, m_vokenAddress, quint32(m_vokenLength)) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case VokenImageCheck:
    case VokenImageVerify: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COCHECKSUMEXT))
            return;
        QByteArray checksum;
        const ExtChecksumCheck check = readExtChecksumReply(reply, m_vokenAddress, quint32(m_vokenLength), checksum);
        if (check != ExtChecksumOk) {
            vokenChecksumFailed(check, reply);
            return;
        }
        if (MySendVokenImageManager::veriFyCrc(checksum, m_vokenData)) {
            m_vokenStep = VokenImageScreenSaver;
            queueSubTaskStep(&MyTreatComPc::cb_treat_subTaskVokenImage, reply);
            return;
        }
        if (m_vokenStep == VokenImageVerify) {
            qWarning().noquote() << "Image checksum wrong after writing";
            emit taskInfo(tr("Image error"), SubTaskVokenImage, m_vokenStep, ComTaskData);
            queueCloseSubTask(TaskError);
            return;
        }
        emit taskInfo(tr("Erasing image..."), SubTaskVokenImage, m_vokenStep, ComSuccess);
        // The area's own base, whatever checksum width the module answers with.
        m_vokenAddress = quint32(imageBase);
        m_vokenEraseCount = 0;
        m_vokenEraseBlocks = qMin(m_vokenData.size() / int(VokenEraseBlockSize) + 1,
                                  int(MySendVokenImageManager::getImageAreaRoom(m_vokenModule) / VokenEraseBlockSize));
        m_vokenStep = VokenImageErase;
        if (EraseMemSector(m_vokenModule, m_vokenAddress, VokenEraseKiB) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case VokenImageErase: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COACKN))
            return;
        ++m_vokenEraseCount;
        if (m_vokenEraseCount >= m_vokenEraseBlocks) {
            emit subtask_upDateProcent(0);
            m_vokenMaxChunk = getFlashChunkLength();
            m_vokenAddress = quint32(imageBase);
            m_vokenOffset = 0;
            m_vokenEndAddress = quint32(imageBase + m_vokenData.size());
            emit taskInfo(tr("Writing image..."), SubTaskVokenImage, m_vokenStep, ComSuccess);
            m_vokenStep = VokenImageWrite;
            writeFirstVokenChunk(VokenImageRetries, true);
            return;
        }
        m_vokenAddress += VokenEraseBlockSize;
        if (EraseMemSector(m_vokenModule, m_vokenAddress, VokenEraseKiB) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case VokenImageWrite:
    case VokenImageSaverWrite: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COACKN))
            return;
        m_vokenOffset += m_vokenLength;
        m_vokenAddress += quint32(m_vokenLength);
        if (m_vokenAddress < m_vokenEndAddress) {
            advanceVokenChunk(m_vokenStep == VokenImageWrite ? VokenImageRetries : VokenSaverRetries);
            return;
        }
        m_vokenAddress = quint32(m_vokenStep == VokenImageWrite ? imageBase : saverBase);
        m_vokenLength = m_vokenData.size();
        m_vokenStep = m_vokenStep == VokenImageWrite ? VokenImageVerify : VokenImageSaverVerify;
        if (askExternalChecksum(m_vokenModule, m_vokenAddress, quint32(m_vokenLength)) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case VokenImageScreenSaver: {
        if (m_vokenModule->getParamConst().getParamBl().getScreenSaverType()
            != QParamBacklightVoken::ScreenSaverPersonalized) {
            queueCloseSubTask(TaskOk);
            return;
        }
        emit taskInfo(tr("Checking screensaver image..."), SubTaskVokenImage, m_vokenStep, ComSuccess);
        m_vokenData = m_vokenImageSource ? m_vokenImageSource->getScreenSaverByteArray(m_vokenModule) : QByteArray();
        if (m_vokenData.isEmpty()) {
            emit taskInfo(tr("Screensaver image not found"), SubTaskVokenImage, m_vokenStep, ComSuccess);
            queueCloseSubTask(TaskError);
            return;
        }
        // The screensaver area is one erase block.
        if (m_vokenData.size() > MySendVokenImageManager::ScreenSaverAreaSize) {
            qWarning().noquote() << "Screensaver image of" << m_vokenData.size() << "bytes larger than its room of"
                                 << MySendVokenImageManager::ScreenSaverAreaSize;
            emit taskInfo(tr("Screensaver image too large for the module"), SubTaskVokenImage, m_vokenStep,
                          ComTaskDataLength);
            queueCloseSubTask(TaskError);
            return;
        }
        m_vokenAddress = quint32(saverBase);
        m_vokenLength = m_vokenData.size();
        m_vokenStep = VokenImageSaverCheck;
        if (askExternalChecksum(m_vokenModule, m_vokenAddress, quint32(m_vokenLength)) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case VokenImageSaverCheck:
    case VokenImageSaverVerify: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COCHECKSUMEXT))
            return;
        QByteArray checksum;
        const ExtChecksumCheck check = readExtChecksumReply(reply, m_vokenAddress, quint32(m_vokenLength), checksum);
        if (check != ExtChecksumOk) {
            vokenChecksumFailed(check, reply);
            return;
        }
        if (MySendVokenImageManager::veriFyCrc(checksum, m_vokenData)) {
            queueCloseSubTask(TaskOk);
            return;
        }
        if (m_vokenStep == VokenImageSaverVerify) {
            emit taskInfo(tr("Screensaver error"), SubTaskVokenImage, m_vokenStep, ComTaskData);
            queueCloseSubTask(TaskError);
            return;
        }
        emit taskInfo(tr("Erasing screensaver image..."), SubTaskVokenImage, m_vokenStep, ComSuccess);
        m_vokenAddress = quint32(saverBase);
        m_vokenStep = VokenImageSaverErase;
        if (EraseMemSector(m_vokenModule, m_vokenAddress, VokenEraseKiB) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case VokenImageSaverErase: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COACKN))
            return;
        m_vokenMaxChunk = getFlashChunkLength();
        m_vokenAddress = quint32(saverBase);
        m_vokenOffset = 0;
        m_vokenEndAddress = quint32(saverBase + m_vokenData.size());
        m_vokenStep = VokenImageSaverWrite;
        emit taskInfo(tr("Writing screensaver image..."), SubTaskVokenImage, m_vokenStep, ComSuccess);
        writeFirstVokenChunk(VokenSaverRetries, false);
        return;
    }
    default:
        qDebug().noquote() << "case not handled " << m_vokenStep;
        queueCloseSubTask(TaskError);
        return;
    }
}
