#include "core/com/myqtclasscodec.h"

#include "core/foundation/mystreamtools.h"
#include "core/foundation/mylogrepeats.h"

#include <QDataStream>
#include <QDebug>

MyQtClassCodec::MyQtClassCodec(const QByteArray& bytes, FrameFormat format)
{
    if (format != FormatDataStream) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myqtclasscodec MyQtClassCodec format not handled")
            << "MyQtClassCodec: format not handled" << int(format);
        return;
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QString className;
    if (!MyStreamTools::readQString(in, className))
        return;
    // The framework's byte-array form: a 32-bit length, all ones for a null array.
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return;
    QByteArray data;
    if (length != 0xFFFFFFFFu) {
        if (qint64(length) > MyStreamTools::bytesLeft(in))
            return;
        data.resize(int(length));
        if (in.readRawData(data.data(), int(length)) != int(length))
            return;
    }
    if (!in.atEnd())
        return;
    m_className = className;
    m_data = data;
}
