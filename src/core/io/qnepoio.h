#pragma once

#include "core/io/mybasenepoio.h"

#include <QTime>

// A shutter motor driven up and down by a pair of relays, with the run times
// after which the module stops the motor. The run times travel in the master
// tables, not in the parameter record.
class QNepoIo : public MyBaseNepoIo
{
public:
    QNepoIo(QBaseModule* module, int number);
    ~QNepoIo() override;

    void setUpTimeout(QTime timeout) { m_upTimeout = timeout; }
    void setDownTimeout(QTime timeout) { m_downTimeout = timeout; }
    const QTime& getUpTimeout() const { return m_upTimeout; }
    const QTime& getDownTimeout() const { return m_downTimeout; }

    MyZvEnum::NepoOutputStatus getNepoIoStatus() const { return nepoStatus(); }
    bool setNepoIoStatus(MyZvEnum::NepoOutputStatus status) { return setNepoStatus(status); }

    bool getIconStatus() const override;

private:
    QTime m_upTimeout = QTime(0, 0, 0, 0);
    QTime m_downTimeout = QTime(0, 0, 0, 0);
};
