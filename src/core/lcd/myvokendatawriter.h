#pragma once

#include "core/lcd/mybasecomtask.h"

#include <QByteArray>

// Writes a block of bytes into a module's external flash (COWRITEMEMEXT), one
// acknowledged chunk after the other. The area must have been erased.
class MyVokenDataWriter : public MyBaseComTask
{
    Q_OBJECT

public:
    MyVokenDataWriter(QObject* parent, MyTreatComPc& treatComPc);

    // 4 for empty data, 12 for data running past the 24-bit flash addresses
    // (nothing sent); else the send result of the first chunk.
    MyTreatComPc::ComError writeData(unsigned int const& moduleAddress, unsigned int const& baseAddress,
                                     QByteArray const& data);
    // The next chunk; 4 once everything is sent.
    MyTreatComPc::ComError sendCommand();

signals:
    void success();

public slots:
    void cb_com_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec const& frame) override;
    void cb_com_newFrameReceived(MyFrameDec frame) override;

private:
    quint32 m_moduleAddress = 0;
    quint32 m_baseAddress = 0;
    QByteArray m_data;
    quint32 m_bytesSent = 0;
    quint32 m_chunkLength = 0;
};
