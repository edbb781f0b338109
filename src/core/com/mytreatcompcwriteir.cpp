// The infrared code transfer of the task manager: reads the emitter's FAT
// back and, when it differs from the new table, writes the table in 128-byte
// chunks and has the module initialise its FAT.

#include "core/com/mytreatcompc.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/qfyromodule.h"

#include <QDebug>

namespace {

enum WriteIrStep : qint32 {
    WriteIrHello = 0,
    WriteIrRead = 1,
    WriteIrWrite = 2,
    WriteIrInitFat = 3,
};

constexpr quint8 WriteIrReadAnswer = 0x07;

} // namespace

MyTreatComPc::ComError MyTreatComPc::subTask_WriteIrCode(QBaseModule* module, QByteArray data)
{
    const ComError started = startSubTask(module, SubTaskWriteIr, [&]() -> ComError {
        auto* emitter = dynamic_cast<QFyroModule*>(module);
        if (!emitter) {
            qWarning().noquote() << "Not an infrared emitter module:" << module->getAbsoluteAdrInString(true);
            return ComTaskData;
        }
        // The FAT holds 128 entries and the module addresses its memory in 16 bits.
        const int codes = emitter->getNumberOfIrCode();
        if (codes > MaxIrCodes) {
            qWarning().noquote() << "Too many infrared codes for the module:" << codes;
            return ComTaskData;
        }
        if (data.size() > MaxIrDataSize) {
            qWarning().noquote() << "Infrared table too large for the module:" << data.size();
            return ComTaskData;
        }
        m_irAddress = 0;
        m_irData = data;
        m_irModule = emitter;
        m_irStep = WriteIrHello;
        m_irReadBack.clear();
        return ComSuccess;
    });
    if (started != ComSuccess)
        return started;
    const ComError error = sendHelloRequest(module);
    if (error != ComSuccess)
        queueCloseSubTask(TaskTimeout);
    return error;
}

void MyTreatComPc::cb_treat_subTaskWriteIr(MyFrameDec reply)
{
    switch (m_irStep) {
    case WriteIrHello: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COHELLO))
            return;
        m_irFatLength = quint16(QFyroModule::FatEntrySize * m_irModule->getNumberOfIrCode());
        m_irAddress = 0;
        emit subtask_upDateProcent(0);
        m_irReadBack.clear();
        m_irStep = WriteIrRead;
        if (ReadIrMemory(m_irModule, 0, IrChunkSize) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case WriteIrRead: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COPARAMIRCODE))
            return;
        const QByteArray& data = reply.getConstData();
        if (data.size() > 4 && quint8(data.at(0)) == WriteIrReadAnswer) {
            const quint16 answered = quint16((quint8(data.at(1)) << 8) | quint8(data.at(2)));
            if (answered != m_irAddress) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytreatcompcwriteir Infrared memory answer for address").noquote()
                    << "Infrared memory answer for address" << answered << "instead of"
                    << m_irAddress;
                queueCloseSubTask(TaskError);
                return;
            }
            m_irReadBack.append(data.mid(4, quint8(data.at(3))));
        }
        m_irAddress = quint16(m_irAddress + IrChunkSize);
        if (m_irAddress < m_irFatLength) {
            if (ReadIrMemory(m_irModule, m_irAddress, IrChunkSize) != ComSuccess)
                queueCloseSubTask(TaskError);
            return;
        }
        if (m_irReadBack == m_irData.left(m_irReadBack.size())) {
            emit subtask_upDateProcent(100);
            queueCloseSubTask(TaskOk);
            return;
        }
        m_irAddress = 0;
        emit subtask_upDateProcent(0);
        m_irStep = WriteIrWrite;
        m_irChunkLength = quint8(qMin(int(IrChunkSize), m_irData.size()));
        if (WriteIrMemory(m_irModule, 0, m_irChunkLength, m_irData.left(m_irChunkLength)) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case WriteIrWrite: {
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COACKN))
            return;
        emit subtask_upDateProcent(m_irData.isEmpty() ? 100 : int(m_irAddress) * 100 / m_irData.size());
        const int next = int(m_irAddress) + IrChunkSize;
        if (next < m_irData.size()) {
            m_irChunkLength = quint8(qMin(int(IrChunkSize), m_irData.size() - next));
            if (WriteIrMemory(m_irModule, quint16(next), m_irChunkLength, m_irData.mid(next, m_irChunkLength))
                != ComSuccess)
                queueCloseSubTask(TaskError);
            return;
        }
        emit subtask_upDateProcent(100);
        m_irStep = WriteIrInitFat;
        if (InitFatIr(m_irModule) != ComSuccess)
            queueCloseSubTask(TaskError);
        return;
    }
    case WriteIrInitFat:
        if (!expectSubTaskReply(reply, MyFrameDecEnum::COACKN))
            return;
        queueCloseSubTask(TaskOk);
        return;
    default:
        qDebug().noquote() << "case not handled " << m_irStep;
        queueCloseSubTask(TaskError);
        return;
    }
}
