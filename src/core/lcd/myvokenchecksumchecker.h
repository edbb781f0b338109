#pragma once

#include "core/lcd/mybasecomtask.h"

#include <QString>

// Compares the checksum of a file with the one a module computes over the
// same area of its external flash (COCHECKSUMEXT).
class MyVokenChecksumChecker : public MyBaseComTask
{
    Q_OBJECT

public:
    enum ChecksumAlgo : int {
        ChecksumCrc32 = 0, // the modules' CRC-32 unit
        ChecksumCrc16 = 1, // 16-bit folded byte sum
    };
    Q_ENUM(ChecksumAlgo)

    MyVokenChecksumChecker(QObject* parent, MyTreatComPc& treatComPc);
    ~MyVokenChecksumChecker() override;

    // 0 once asked; 4 when the file does not exist, 10 for another
    // algorithm, 13 for a file longer than a 24-bit length; else the send's.
    // The answer comes through checksumMatch.
    MyTreatComPc::ComError verifyChecksum(unsigned int const& moduleAddress, QString const& fileName,
                                          unsigned int const& baseAddress, ChecksumAlgo const& algo);
    MyTreatComPc::ComError requestCheckum(unsigned int const& baseAddress, unsigned int const& length);

    // Longest area a request can name: its length goes in 3 bytes.
    static constexpr qint64 MaxLength = 0xFFFFFF;

signals:
    void checksumMatch(bool isMatching);
    void checksumReceived(unsigned int baseAddress, unsigned int length, unsigned int checksum,
                          MyVokenChecksumChecker::ChecksumAlgo algo);

public slots:
    void cb_com_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec const& frame) override;
    void cb_com_newFrameReceived(MyFrameDec frame) override;

private:
    quint32 m_moduleAddress = 0;
    quint32 m_baseAddress = 0;
    quint32 m_length = 0;
    quint32 m_fileChecksum = 0;
    quint32 m_receivedChecksum = 0;
    ChecksumAlgo m_algo = ChecksumCrc32;
};
