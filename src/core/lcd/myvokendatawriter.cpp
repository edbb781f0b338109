#include "core/lcd/myvokendatawriter.h"

#include "core/foundation/mylogrepeats.h"
#include "core/lcd/myfontmanager.h"

#include <QDebug>

namespace vokendatawriter {

constexpr quint8 Retries = 3;

} // namespace vokendatawriter

MyVokenDataWriter::MyVokenDataWriter(QObject* parent, MyTreatComPc& treatComPc)
    : MyBaseComTask(parent, treatComPc)
{
}

MyTreatComPc::ComError MyVokenDataWriter::writeData(unsigned int const& moduleAddress,
                                                    unsigned int const& baseAddress, QByteArray const& data)
{
    m_data = data;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myvokendatawriter Data to write").noquote()
        << "Data to write" << QString::fromLatin1(m_data.toHex());
    if (m_data.isEmpty())
        return MyTreatComPc::ComTaskNoDataFrame;
    // A chunk address past 24 bits would wrap round onto the start of the flash.
    if (!fitsFlash(baseAddress, quint64(m_data.size()))) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokendatawriter Data of").noquote()
            << "Data of" << m_data.size() << "bytes at" << Qt::hex << baseAddress
            << "run past the flash addresses, nothing written";
        return MyTreatComPc::ComAddressOutOfRange;
    }
    m_moduleAddress = moduleAddress;
    m_baseAddress = baseAddress;
    m_bytesSent = 0;
    emit progress(0, m_data.size());
    return sendCommand();
}

MyTreatComPc::ComError MyVokenDataWriter::sendCommand()
{
    const quint32 size = quint32(m_data.size());
    if (m_bytesSent >= size)
        return MyTreatComPc::ComTaskNoDataFrame;
    const quint32 address = m_baseAddress + m_bytesSent;
    //: %1 will be replaced by current address; %2 will be replaced by current progression.
    emit info(tr("Writing address 0x%1 (%2%) ...")
                  .arg(address, 8, 16, QLatin1Char('0'))
                  .arg(quint64(m_bytesSent) * 100 / size),
              false);
    m_chunkLength = qMin(size - m_bytesSent, quint32(MyFontManager::getMaxChunkLength()));
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokendatawriter Send").noquote()
        << "Send" << m_chunkLength << QStringLiteral("(%1/%2)").arg(m_bytesSent).arg(size)
        << QStringLiteral("@%1").arg(address, 0, 16);
    QByteArray payload;
    MyFrameDecEnum::appendAddress24(payload, address);
    payload.append(char(m_chunkLength >> 8)).append(char(m_chunkLength));
    payload.append(m_data.constData() + m_bytesSent, int(m_chunkLength));
    return sendTaskFrame(m_moduleAddress, MyFrameDecEnum::COWRITEMEMEXT, payload, vokendatawriter::Retries,
                         MyFrameDecEnum::COACKN);
}

void MyVokenDataWriter::cb_com_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec const& frame)
{
    reportOwnFailure(error, frame);
}

void MyVokenDataWriter::cb_com_newFrameReceived(MyFrameDec frame)
{
    if (!takeAcknowledge(frame))
        return;
    m_bytesSent += m_chunkLength;
    const int size = m_data.size();
    if (m_bytesSent >= quint32(size)) {
        emit progress(size, size);
        emit success();
        return;
    }
    emit progress(int(m_bytesSent), size);
    reportStepError(sendCommand());
}
