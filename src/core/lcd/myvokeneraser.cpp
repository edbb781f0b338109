#include "core/lcd/myvokeneraser.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

namespace vokeneraser {

constexpr quint8 Retries = 1;

} // namespace vokeneraser

MyVokenEraser::MyVokenEraser(QObject* parent, MyTreatComPc& treatComPc)
    : MyBaseComTask(parent, treatComPc)
    , m_position(m_sectorList.constEnd())
{
}

MyTreatComPc::ComError MyVokenEraser::erase(unsigned int const& moduleAddress, unsigned int const& address,
                                            unsigned char const& sizeKb)
{
    m_sectorList.insert(address, sizeKb);
    return startErasing(moduleAddress);
}

MyTreatComPc::ComError MyVokenEraser::erase(unsigned int const& moduleAddress,
                                            QHash<unsigned int, unsigned int> const& sectors)
{
    m_sectorList.clear();
    for (auto it = sectors.constBegin(); it != sectors.constEnd(); ++it)
        m_sectorList.insert(it.key(), it.value());
    if (m_sectorList.isEmpty()) {
        m_position = m_sectorList.constEnd();
        return MyTreatComPc::ComTaskNoDataFrame;
    }
    return startErasing(moduleAddress);
}

MyTreatComPc::ComError MyVokenEraser::startErasing(unsigned int moduleAddress)
{
    m_moduleAddress = moduleAddress;
    m_position = m_sectorList.constBegin();
    m_erasedCount = 0;
    emit progress(0, m_sectorList.size());
    return sendCommand();
}

MyTreatComPc::ComError MyVokenEraser::sendCommand()
{
    if (m_position == m_sectorList.constEnd())
        return MyTreatComPc::ComTaskNoDataFrame;
    const quint32 address = m_position.key();
    const quint8 sizeKb = quint8(m_position.value() & 0xFF);
    if (!fitsFlash(address, quint64(sizeKb) * 1024)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokeneraser Area of").noquote()
            << "Area of" << sizeKb << "KiB at" << Qt::hex << address << "runs past the flash addresses, not erased";
        return MyTreatComPc::ComAddressOutOfRange;
    }
    emit info(tr("Erasing address 0x%1...").arg(address, 8, 16, QLatin1Char('0')), false);
    QByteArray payload = MyFrameDecEnum::guardWord();
    payload.append(char(sizeKb));
    MyFrameDecEnum::appendAddress24(payload, address);
    return sendTaskFrame(m_moduleAddress, MyFrameDecEnum::COERASEMEMEXT, payload, vokeneraser::Retries,
                         MyFrameDecEnum::COACKN);
}

void MyVokenEraser::cb_com_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec const& frame)
{
    reportOwnFailure(error, frame);
}

void MyVokenEraser::cb_com_newFrameReceived(MyFrameDec frame)
{
    if (!takeAcknowledge(frame))
        return;
    ++m_position;
    ++m_erasedCount;
    emit progress(int(m_erasedCount), m_sectorList.size());
    if (m_position == m_sectorList.constEnd()) {
        emit success();
        return;
    }
    reportStepError(sendCommand());
}
