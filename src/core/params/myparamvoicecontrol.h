#pragma once

#include "core/foundation/myzvenum.h"

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

class MyByteReader;
class MyByteWriter;

// Whether an input/output or a scene is exposed to a voice assistant, as which
// kind of device and under which name.
class MyParamVoiceControl
{
public:
    MyParamVoiceControl() = default;
    MyParamVoiceControl(const MyParamVoiceControl& other) = default;
    MyParamVoiceControl(MyParamVoiceControl&& other) = default;

    bool getUseVoiceControl() const { return m_useVoiceControl; }
    void setUseVoiceControl(bool use) { m_useVoiceControl = use; }
    MyZvEnum::VoiceAssistType getVoiceAssistantType() const { return m_voiceAssistType; }
    void setVoiceAssistantType(const MyZvEnum::VoiceAssistType& type) { m_voiceAssistType = type; }
    const QString& getFriendlyName() const { return m_friendlyName; }
    void setFriendlyName(const QString& name) { m_friendlyName = name; }
    void setFriendlyName(QString&& name) { m_friendlyName = std::move(name); }

    bool operator==(const MyParamVoiceControl& other) const;
    bool operator!=(const MyParamVoiceControl& other) const { return !(*this == other); }
    bool operator==(const MyParamVoiceControl* other) const;
    bool operator!=(const MyParamVoiceControl* other) const { return !(*this == other); }
    MyParamVoiceControl& operator=(const MyParamVoiceControl& other) = default;
    MyParamVoiceControl& operator=(MyParamVoiceControl&& other) = default;
    MyParamVoiceControl& operator=(const MyParamVoiceControl* other);

    // The record at data (size bytes there) in the form the writer writes,
    // whole and valid: takes its fields and answers its size. Anything else
    // answers 0 and changes nothing; the stream reader then reads it.
    qint64 readCurrentForm(const char* data, qint64 size);

    // The device kind a stored byte names, as stored: a kind this program
    // does not list is carried and written back, never refused.
    static MyZvEnum::VoiceAssistType storedType(quint8 raw);

    static QString metatypeName();
    static void registerMetaType();

private:
    bool m_useVoiceControl = false;
    MyZvEnum::VoiceAssistType m_voiceAssistType = MyZvEnum::VA_OTHER;
    QString m_friendlyName;
};

QDataStream& operator<<(QDataStream& out, const MyParamVoiceControl& param);
MyByteWriter& operator<<(MyByteWriter& out, const MyParamVoiceControl& param);
QDataStream& operator>>(QDataStream& in, MyParamVoiceControl& param);
MyByteReader& operator>>(MyByteReader& in, MyParamVoiceControl& param);
// Lists are written as the framework writes them (a 32-bit count, then each
// record); the reader checks the count against what is left first.
QDataStream& operator<<(QDataStream& out, const QList<MyParamVoiceControl>& list);
QDataStream& operator>>(QDataStream& in, QList<MyParamVoiceControl>& list);

Q_DECLARE_METATYPE(MyParamVoiceControl)
Q_DECLARE_METATYPE(MyParamVoiceControl*)
Q_DECLARE_METATYPE(const MyParamVoiceControl*)
Q_DECLARE_METATYPE(QSharedPointer<MyParamVoiceControl>)
