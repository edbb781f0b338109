#pragma once

#include <QByteArray>
#include <QString>

// The envelope of a serialised object sent by a master: the object's class
// name and its serialised bytes, written with the framework's data stream
// (Qt 5.15 form, big-endian): a QString, then a QByteArray, and nothing after.
class MyQtClassCodec
{
public:
    enum FrameFormat : int {
        FormatDataStream = 0,
    };

    // An envelope that does not read cleanly, holds bytes after its data or
    // comes in another format gives an empty class name and no data.
    MyQtClassCodec(const QByteArray& bytes, FrameFormat format);

    const QString& getSendClassName() const { return m_className; }
    const QByteArray& getData() const { return m_data; }
    bool isValid() const { return !m_className.isEmpty(); }

private:
    QString m_className;
    QByteArray m_data;
};
