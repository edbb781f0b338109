#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Watches the running step of a master dialog's sequence. The task manager
// stops retrying as soon as the expected reply arrives, so a reply the
// dialog's decoder refuses (too short, out of order) would leave the step
// waiting for good: armed when the step's request leaves, the watch fires
// once when no usable reply completed the step within the request's retry
// limits and one spare interval.
class MyMasterStepWatch : public QObject
{
    Q_OBJECT

public:
    explicit MyMasterStepWatch(QObject* parent = nullptr);

    // Every try of a request of retries retries, intervalTicks apart, and one
    // interval more.
    static int limitMs(int intervalTicks, int retries, int tickMs);

    void arm(int step, const QString& stepName, int limitMs);
    void disarm();
    bool isArmed() const { return m_timer.isActive(); }
    int step() const { return m_step; }

signals:
    void expired(int step, const QString& stepName);

private:
    QTimer m_timer;
    int m_step = 0;
    QString m_stepName;
};
