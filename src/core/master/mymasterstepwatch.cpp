/*
 * Keeps one single-shot timer and the step it was armed for: arming again replaces the step and
 * restarts the time, and expiry reports the stored step.
 */
#include "core/master/mymasterstepwatch.h"

MyMasterStepWatch::MyMasterStepWatch(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this]() { emit expired(m_step, m_stepName); });
}

int MyMasterStepWatch::limitMs(int intervalTicks, int retries, int tickMs)
{
    // 10 ticks of 20 ms with 3 retries give 10 * 20 * 5 = 1000 ms.
    return qMax(1, intervalTicks) * qMax(1, tickMs) * (qMax(0, retries) + 2);
}

void MyMasterStepWatch::arm(int step, const QString& stepName, int limitMs)
{
    m_step = step;
    m_stepName = stepName;
    m_timer.start(qMax(1, limitMs));
}

void MyMasterStepWatch::disarm()
{
    m_timer.stop();
}
