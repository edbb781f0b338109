#include "core/com/myowedacknowledges.h"

#include "core/com/myframedec.h"
#include "core/modules/qbasemodule.h"

#include <QTimer>

MyOwedAcknowledges::MyOwedAcknowledges(MyTreatComPc* taskManager, const QBaseModule* module, QObject* parent)
    : QObject(parent)
    , m_taskManager(taskManager)
    , m_module(module)
    , m_wait(new QTimer(this))
{
    m_wait->setSingleShot(true);
    connect(m_wait, &QTimer::timeout, this, &MyOwedAcknowledges::settle);
    if (m_taskManager)
        connect(m_taskManager, &MyTreatComPc::transfertFrame, this, &MyOwedAcknowledges::cb_frame);
}

void MyOwedAcknowledges::start(const MyTreatComPc::retryParams& retry)
{
    m_wait->stop();
    m_retry = retry;
    m_counting = true;
    m_answered = false;
    m_acks = 0;
    m_sends = 1;
}

void MyOwedAcknowledges::answered()
{
    if (!m_counting || m_answered)
        return;
    m_answered = true;
    // The frame went once and again at each of its resends. Sent once, its
    // acknowledge came before its answer, as a module sends them.
    m_sends = 1 + (m_taskManager ? m_taskManager->getRetryResends() : 0);
    if (m_sends == 1 || m_acks >= m_sends) {
        settle();
        return;
    }
    // No acknowledge comes later than the frame's own tries last.
    const int tickMs = m_taskManager ? m_taskManager->getRetryTickMs() : MyTreatComPc::DefaultRetryTickMs;
    m_wait->start(qMax(0, m_retry.retryInterval) * tickMs * (m_retry.retryCount + 1));
}

void MyOwedAcknowledges::stop()
{
    m_wait->stop();
    m_counting = false;
    m_answered = false;
}

void MyOwedAcknowledges::cb_frame(const MyFrameDec& frame)
{
    if (!m_counting || frame.getCommand() != MyFrameDecEnum::COACKN || !isFromModule(frame))
        return;
    ++m_acks;
    if (m_answered && m_acks >= m_sends)
        settle();
}

bool MyOwedAcknowledges::isFromModule(const MyFrameDec& frame) const
{
    if (!m_module || frame.getTXType() != MyFrameDecEnum::TXRX_MODULE)
        return false;
    switch (frame.getAddressFormat()) {
    case MyFrameDecEnum::ADR_LOCAL:
        return frame.getAddrTXLocale() == m_module->getLocalAdr();
    case MyFrameDecEnum::ADR_ABSOLUTE:
        return frame.getAddrTXAbsolue() == m_module->getAbsoluteAdr();
    default:
        return false;
    }
}

void MyOwedAcknowledges::settle()
{
    if (!m_counting || !m_answered)
        return;
    stop();
    emit settled();
}
