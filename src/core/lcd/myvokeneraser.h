#pragma once

#include "core/lcd/mybasecomtask.h"

#include <QHash>
#include <QMap>

// Erases areas of a module's external flash (COERASEMEMEXT), one
// acknowledged frame per area, in ascending address order.
class MyVokenEraser : public MyBaseComTask
{
    Q_OBJECT

public:
    MyVokenEraser(QObject* parent, MyTreatComPc& treatComPc);

    // Adds the area (replacing the size of one at the same address, keeping
    // the others) and erases every area of the list again.
    MyTreatComPc::ComError erase(unsigned int const& moduleAddress, unsigned int const& address,
                                 unsigned char const& sizeKb);
    // Erases the given areas, address to erase unit size in KiB; 4 when empty.
    MyTreatComPc::ComError erase(unsigned int const& moduleAddress, QHash<unsigned int, unsigned int> const& sectors);
    // The current area; 4 at the end of the list, 12 for an area past the
    // 24-bit flash addresses.
    MyTreatComPc::ComError sendCommand();

signals:
    void success();

public slots:
    void cb_com_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec const& frame) override;
    void cb_com_newFrameReceived(MyFrameDec frame) override;

private:
    MyTreatComPc::ComError startErasing(unsigned int moduleAddress);

    quint32 m_moduleAddress = 0;
    // Ordered, so that a job always erases in the same order.
    QMap<unsigned int, unsigned int> m_sectorList;
    QMap<unsigned int, unsigned int>::const_iterator m_position;
    unsigned int m_erasedCount = 0;
};
