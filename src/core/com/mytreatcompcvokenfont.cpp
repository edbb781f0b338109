// The font transfer of the task manager: reads the code page named in the
// module's little font and, when it is not the project's, erases the three
// font areas, writes the project's three fonts and checks each by checksum.

#include "core/com/mytreatcompc.h"

#include "core/foundation/mylogrepeats.h"
#include "core/lcd/myfontmanager.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"

#include <QDebug>

namespace {

// Kept in m_fontStep between replies. Hello, header and erase are passed once; start, write and
// verify then repeat for each font.
enum VokenFontStep : qint32 {
    VokenFontHello = 0,
    VokenFontHeader = 1,
    VokenFontErase = 2,
    VokenFontStart = 3,
    VokenFontWrite = 4,
    VokenFontVerify = 5,
};

constexpr quint8 VokenFontRetries = 2;
// Used for the read request and again for checking the answer, which must hold five leading bytes
// and these 256, so 261 or more.
constexpr int VokenFontHeaderLength = 256;
constexpr int VokenFontCount = 3;

// Relies on the font sizes being consecutive values from FontLittle on: index 0 is the little
// font, 1 the medium and 2 the big one.
MyFontManager::FontSize vokenFontSize(int index)
{
    return MyFontManager::FontSize(MyFontManager::FontLittle + index);
}

} // namespace

// Only prepares the state and sends the hello; the rest runs from the replies in
// cb_treat_subTaskFont. ComSuccess thus means the transfer has begun, and its outcome comes when
// the sub task closes.
MyTreatComPc::ComError MyTreatComPc::subTask_SendVOKENFont(QBaseModule* module, bool option)
{
    const ComError started = startSubTask(module, SubTaskVokenFont, [&]() -> ComError {
        // A negative base address marks a module type that has no font area, so the task is
        // refused before anything is sent.
        if (MyFontManager::getFontBaseAddress(module->getModuleType(), MyFontManager::FontLittle) < 0) {
            qWarning().noquote() << "Not an LCD push-button module:" << module->getAbsoluteAdrInString(true);
            return ComTaskData;
        }
        m_fontOption = option;
        m_fontAddress = 0;
        m_fontModule = module;
        m_fontStep = VokenFontHello;
        // Emptied so that fonts or erase blocks of a former transfer cannot be taken for those of
        // this one.
        m_fontFiles.clear();
        m_fontErasePlan.clear();
        return ComSuccess;
    });
    if (started != ComSuccess)
        return started;
    const ComError error = sendHelloRequest(module);
    if (error != ComSuccess) {
        qWarning().noquote() << "SendCmdToModule failed" << int(error);
        // The sub task is already running at this point, so a failed hello has to close it as well
        // as return the error.
        queueCloseSubTask(TaskTimeout);
    }
    return error;
}

// Sends the piece of the current font at m_fontAddress, whose offset in the data is the distance
// from m_fontStart: with start 0x1000 and address 0x1200 it begins at byte 512. Address, start,
// length and data must be set before the call.
void MyTreatComPc::writeFontChunk()
{
    if (WriteModuleExtMemory(m_fontModule, m_fontAddress, m_fontLength,
                             m_fontData.mid(int(m_fontAddress - m_fontStart), m_fontLength), VokenFontRetries)
        != ComSuccess)
        queueCloseSubTask(TaskError);
}

// Runs once for each reply and sends the request whose reply drives the next step. Where a step
// has nothing to wait for, it queues this method again with the same reply. The step is changed
// before the matching request goes out, so the reply finds the right case.
void MyTreatComPc::cb_treat_subTaskFont(MyFrameDec reply)
{
    const QBaseModuleDefs::ModuleType type = m_fontModule->getModuleType();
    switch (m_fontStep) {
    case VokenFontHello: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COHELLO))
            return;
        // Address and length are kept in members because the header step compares the answer with
        // them.
        m_fontAddress = quint32(MyFontManager::getFontBaseAddress(type, MyFontManager::FontLittle));
        m_fontLength = VokenFontHeaderLength;
        m_fontStep = VokenFontHeader;
        if (ReadModuleMemory(m_fontModule, m_fontAddress, m_fontLength, defaultRetryData()) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case VokenFontHeader: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::CODATAMEMEXT))
            return;
        const QByteArray& data = reply.getConstData();
        if (data.size() <= 4) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreatcompcvokenfont Size of frame too small").noquote()
                << "Size of frame too small" << data.size();
            queueCloseSubTask(TaskError);
            return;
        }
        const quint32 address =
            (quint32(quint8(data.at(0))) << 16) | (quint32(quint8(data.at(1))) << 8) | quint32(quint8(data.at(2)));
        const quint16 length = quint16((quint8(data.at(3)) << 8) | quint8(data.at(4)));
        // An answer for another place or size would give a wrong code page, and the decision to
        // erase rests on it.
        if (address != m_fontAddress || length != m_fontLength) {
            emit taskInfo(tr("Data error operation aborted."), SubTaskVokenFont, m_fontStep, ComTaskData);
            queueCloseSubTask(TaskError);
            return;
        }
        if (data.size() <= 4 + VokenFontHeaderLength) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreatcompcvokenfont Size of frame too small (102)").noquote()
                << "Size of frame too small" << data.size();
            queueCloseSubTask(TaskError);
            return;
        }
        if (!m_linkedObx) {
            qWarning().noquote() << "No project linked: the code page of the fonts is unknown";
            queueCloseSubTask(TaskError);
            return;
        }
        m_fontCodePage = m_linkedObx->getParamGlobalConst().getCharsetRaw();
        const QByteArray header = data.mid(5, VokenFontHeaderLength);
        // A placeholder written by an earlier build names a code page but holds no glyphs.
        const int loaded =
            MyFontManager::isPlaceholderFont(header) ? -1 : MyFontManager::getCodePageFromQByteArray(header);
        // A placeholder yields -1 and so cannot pass for the project's code page. Equal code pages
        // end the task as done, with nothing erased or written.
        if (loaded == int(m_fontCodePage)) {
            emit taskInfo(tr("CP%1 loaded").arg(m_fontCodePage), SubTaskVokenFont, m_fontStep, ComSuccess);
            queueCloseSubTask(TaskOk);
            return;
        }
        // Every font is read and fitted before anything is erased.
        const MyFontManager::PreparedFonts prepared = MyFontManager::prepareFonts(m_fontCodePage, type);
        // Only FontsReady goes on to the erase; each other result closes the task while the module
        // still has its old fonts.
        switch (prepared.check) {
        case MyFontManager::FontsMissing:
            emit taskInfo(tr("Error font not found"), SubTaskVokenFont, m_fontStep, ComSuccess);
            queueCloseSubTask(TaskError);
            return;
        case MyFontManager::FontsPlaceholder: {
            // The send goes on without its font step; nothing was erased.
            const QString refusal = MyFontManager::placeholderRefusal();
            qWarning().noquote() << refusal;
            emit taskInfo(refusal, SubTaskVokenFont, m_fontStep, ComSuccess);
            queueCloseSubTask(TaskOk);
            return;
        }
        case MyFontManager::FontsTooLarge:
            qWarning().noquote() << "Font" << int(prepared.failedSize) - int(MyFontManager::FontLittle) << "of"
                                 << prepared.failedBytes << "bytes larger than its room of" << prepared.room;
            emit taskInfo(tr("Font too large for the module"), SubTaskVokenFont, m_fontStep, ComTaskDataLength);
            queueCloseSubTask(TaskError);
            return;
        case MyFontManager::FontsReady:
            break;
        }
        // Kept in members, as erasing and writing stretch over many replies.
        m_fontFiles = prepared.fonts;
        m_fontErasePlan = prepared.erasePlan;
        // Counts erased blocks during the erase step and written fonts afterwards, hence the
        // second reset to 0 between the two.
        m_fontCount = 0;
        emit taskInfo(tr("Prepare loading CP%1").arg(m_fontCodePage), SubTaskVokenFont, VokenFontErase, ComSuccess);
        m_fontStep = VokenFontErase;
        // The first block goes out here, the others from the erase step. The plan must hold at
        // least one block, since first() is not allowed on an empty list.
        if (EraseMemSector(m_fontModule, m_fontErasePlan.first().first, m_fontErasePlan.first().second)
            != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case VokenFontErase: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COACKN))
            return;
        // Each acknowledge confirms one block. With three blocks, the first two acknowledges send
        // blocks 1 and 2, counted from 0, and the third moves on to writing.
        ++m_fontCount;
        if (m_fontCount < m_fontErasePlan.size()) {
            const QPair<quint32, quint8> block = m_fontErasePlan.at(m_fontCount);
            if (EraseMemSector(m_fontModule, block.first, block.second) != ComSuccess)
                queueCloseSubTask(TaskError);
            return;
        }
        m_fontCount = 0;
        m_fontStep = VokenFontStart;
        // No frame is on its way now, so no reply would bring the next step; it is queued instead.
        // The start step does not read the reply it is handed.
        queueSubTaskStep(&MyTreatComPc::cb_treat_subTaskFont, reply);
        return;
    }
    case VokenFontStart: {
        // The normal end of the transfer: the counter has passed the last font, or the prepared
        // list holds no more.
        if (m_fontCount >= VokenFontCount || m_fontCount >= m_fontFiles.size()) {
            queueCloseSubTask(TaskOk);
            return;
        }
        // The texts are only marked for translation here; tr() looks them up when one is shown.
        static const char* const texts[VokenFontCount] = {
            QT_TR_NOOP("Writing little font..."), QT_TR_NOOP("Writing medium font..."),
            QT_TR_NOOP("Writing big font...")};
        const MyFontManager::FontSize size = vokenFontSize(m_fontCount);
        m_fontAddress = quint32(MyFontManager::getFontBaseAddress(type, size));
        m_fontData = m_fontFiles.at(m_fontCount);
        // Stays at the beginning of the font while m_fontAddress moves on, so offsets, progress
        // and the checksum range can be worked out from it.
        m_fontStart = m_fontAddress;
        emit subtask_upDateProcent(0);
        m_fontStep = VokenFontWrite;
        emit taskInfo(tr(texts[m_fontCount]), SubTaskVokenFont, m_fontStep, ComSuccess);
        m_fontLength = quint16(qMin(int(getFlashChunkLength()), m_fontData.size()));
        writeFontChunk();
        return;
    }
    case VokenFontWrite: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COACKN))
            return;
        const int size = m_fontData.size();
        // Includes the chunk just acknowledged. For a font of 1000 bytes in chunks of 256, the
        // first acknowledge gives 256 and leaves 744; the last chunk starts at 768 with 232 bytes
        // and brings the total to 1000.
        const int written = int(m_fontLength + m_fontAddress - m_fontStart);
        if (written < size) {
            const int remaining = size - written;
            const int maxLength = getFlashChunkLength();
            const quint16 next = quint16(remaining < maxLength ? remaining : maxLength);
            // Must come before m_fontLength takes the next size, because the address moves by the
            // length of the chunk just written.
            m_fontAddress += m_fontLength;
            // The product is formed in 64 bits to avoid overflow with a large font. After 256 of
            // 1000 bytes it shows 25.
            emit subtask_upDateProcent(int(qint64(m_fontAddress - m_fontStart) * 100 / size));
            m_fontLength = next;
            writeFontChunk();
            return;
        }
        emit subtask_upDateProcent(100);
        m_fontStep = VokenFontVerify;
        // Asks for the checksum of the whole font from its start, not of the last chunk.
        if (askExternalChecksum(m_fontModule, m_fontStart, quint32(size)) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case VokenFontVerify: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COCHECKSUMEXT))
            return;
        QByteArray checksum;
        const ExtChecksumCheck check = readExtChecksumReply(reply, m_fontStart, quint32(m_fontData.size()), checksum);
        // Two conditions: the answer must concern this very range, and its checksum must agree
        // with the data that was sent. Either failing ends the task, and the remaining fonts are
        // not written.
        if (check != ExtChecksumOk || !MySendVokenImageManager::veriFyCrc(checksum, m_fontData)) {
            qWarning().noquote() << "Font" << m_fontCount << "not verified after writing";
            emit taskInfo(tr("Font error"), SubTaskVokenFont, m_fontStep, ComTaskData);
            queueCloseSubTask(TaskError);
            return;
        }
        // Only a verified font is counted, and the start step then takes the next one or ends the
        // task.
        ++m_fontCount;
        m_fontStep = VokenFontStart;
        queueSubTaskStep(&MyTreatComPc::cb_treat_subTaskFont, reply);
        return;
    }
    default:
        qDebug().noquote() << "case not handled " << m_fontStep;
        queueCloseSubTask(TaskError);
        return;
    }
}
