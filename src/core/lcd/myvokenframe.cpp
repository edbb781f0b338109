#include "core/lcd/myvokenframe.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QDataStream>
#include <QDebug>

bool MyVokenFrame::validateFrameType(const int& value, FrameType& type)
{
    type = FrameNone;
    // Taken as unsigned, so a negative value is refused too.
    if (unsigned(value) > unsigned(LastFrameType))
        return false;
    type = FrameType(value);
    return true;
}

bool MyVokenFrame::validateFrameFont(const int& value, FrameFont& font)
{
    font = FontNone;
    if (unsigned(value) > unsigned(LastFrameFont))
        return false;
    font = FrameFont(value);
    return true;
}

bool MyVokenFrame::operator==(const MyVokenFrame& other) const
{
    return m_id == other.m_id && m_type == other.m_type && m_functionType == other.m_functionType
        && m_relatedIo == other.m_relatedIo && m_size == other.m_size && m_position == other.m_position
        && m_fgColor == other.m_fgColor && m_bgColor == other.m_bgColor && m_caps == other.m_caps
        && m_text == other.m_text && m_font == other.m_font && m_textAlign == other.m_textAlign
        && m_textDeco == other.m_textDeco && m_imgAlign == other.m_imgAlign
        && m_imgFatOffset == other.m_imgFatOffset && m_longPush50ms == other.m_longPush50ms;
}

// Colours travel as the framework's colour record on both sides.
QDataStream& operator<<(QDataStream& out, const MyVokenFrame& frame)
{
    out << MyVokenFrame::StreamVersion << qint32(frame.getType()) << frame.getSize() << frame.getPosition()
        << frame.getFgColor() << frame.getBgColor() << qint32(frame.getCaps()) << frame.getText()
        << qint32(frame.getFont()) << qint32(frame.getTextAlign()) << qint32(frame.getTextDeco())
        << frame.getImgFatOffset() << qint32(frame.getImgAlign());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyVokenFrame& frame)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {MyVokenFrame::StreamVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myvokenframe version of MyVokenFrame not")
            << "!! version of MyVokenFrame not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    // Read whole into locals: a short record changes nothing.
    qint32 type = 0;
    QSize size;
    QPoint position;
    QColor fgColor;
    QColor bgColor;
    qint32 caps = 0;
    QString text;
    qint32 font = 0;
    qint32 textAlign = 0;
    qint32 textDeco = 0;
    quint32 imgFatOffset = 0;
    qint32 imgAlign = 0;
    in >> type >> size >> position >> fgColor >> bgColor >> caps >> text >> font >> textAlign >> textDeco
        >> imgFatOffset >> imgAlign;
    if (in.status() != QDataStream::Ok)
        return in;

    MyVokenFrame::FrameType validType = MyVokenFrame::FrameNone;
    MyVokenFrame::validateFrameType(type, validType);
    MyVokenFrame::FrameFont validFont = MyVokenFrame::FontNone;
    MyVokenFrame::validateFrameFont(font, validFont);
    frame.setType(validType);
    frame.setSize(size);
    frame.setPosition(position);
    frame.setFgColor(fgColor);
    frame.setBgColor(bgColor);
    frame.setCaps(QFlags<MyVokenFrame::FrameCap>(caps));
    frame.setText(text);
    frame.setFont(validFont);
    frame.setTextAlign(QFlags<MyVokenFrame::FrameAlign>(textAlign));
    frame.setTextDeco(QFlags<MyVokenFrame::FrameDeco>(textDeco));
    frame.setImgFatOffset(imgFatOffset);
    frame.setImgAlign(QFlags<MyVokenFrame::FrameAlign>(imgAlign));
    return in;
}

QDebug operator<<(QDebug debug, const MyVokenFrame& frame)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "(" << "ID:" << frame.getId() << ", size:" << frame.getSize() << "@" << frame.getPosition()
                    << ", FG:" << frame.getFgColor() << ", BG:" << frame.getBgColor()
                    << ", Caps:" << uint(frame.getCaps()) << ", LongPush:" << uint(frame.getLongPush50ms())
                    << ", Text:" << frame.getText() << ", Font:" << uint(frame.getFont())
                    << ", TextAlign:" << uint(frame.getTextAlign()) << ", TextDeco:" << uint(frame.getTextDeco())
                    << ", ImgFatOffset:" << frame.getImgFatOffset() << ", ImgAlign:" << uint(frame.getImgAlign())
                    << ")";
    return debug;
}
