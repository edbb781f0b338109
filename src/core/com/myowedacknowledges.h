#pragma once

#include "core/com/mytreatcompc.h"

#include <QObject>
#include <QPointer>

class MyFrameDec;
class QBaseModule;
class QTimer;

// The acknowledges a module still owes for a frame it answered after
// resends. Each send asked for one; one that comes after the answer would
// otherwise pass for the acknowledge of the next frame sent to the module.
// An exchange starts the count as it sends the frame, tells when the frame
// was answered, and sends its next frame at settled(): once every send was
// acknowledged, or once the frame's own tries are over (an acknowledge
// missing then was lost, not late). A frame sent once owes nothing: its
// acknowledge comes before its answer.
class MyOwedAcknowledges : public QObject
{
    Q_OBJECT

public:
    MyOwedAcknowledges(MyTreatComPc* taskManager, const QBaseModule* module, QObject* parent = nullptr);

    // The frame was sent: acknowledges from the module count from now.
    void start(const MyTreatComPc::retryParams& retry);
    // The frame was answered; settled() follows, at once when nothing is owed.
    void answered();
    void stop();
    bool counting() const { return m_counting; }
    int acknowledges() const { return m_acks; }

signals:
    void settled();

private:
    void cb_frame(const MyFrameDec& frame);
    bool isFromModule(const MyFrameDec& frame) const;
    void settle();

    QPointer<MyTreatComPc> m_taskManager;
    const QBaseModule* m_module = nullptr;
    QTimer* m_wait = nullptr;
    MyTreatComPc::retryParams m_retry;
    bool m_counting = false;
    bool m_answered = false;
    int m_acks = 0;
    int m_sends = 0;
};
