#include "core/params/myparamvoicecontrol.h"

#include <QDebug>

namespace {
constexpr qint32 VoiceControlVersion = 1;
} // namespace

bool MyParamVoiceControl::operator==(const MyParamVoiceControl& other) const
{
    return getUseVoiceControl() == other.getUseVoiceControl()
        && getVoiceAssistantType() == other.getVoiceAssistantType()
        && getFriendlyName() == other.getFriendlyName();
}

bool MyParamVoiceControl::operator==(const MyParamVoiceControl* other) const
{
    return other && *this == *other;
}

MyParamVoiceControl& MyParamVoiceControl::operator=(const MyParamVoiceControl* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

QString MyParamVoiceControl::metatypeName()
{
    return QStringLiteral("MyParamVoiceControl");
}

void MyParamVoiceControl::registerMetaType()
{
    if (QMetaType::type("MyParamVoiceControl") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyParamVoiceControl>("MyParamVoiceControl");
    qRegisterMetaType<MyParamVoiceControl*>("MyParamVoiceControl *");
    qRegisterMetaType<const MyParamVoiceControl*>("const MyParamVoiceControl *");
    qRegisterMetaType<QSharedPointer<MyParamVoiceControl>>("QSharedPointer<MyParamVoiceControl>");
    qRegisterMetaType<QList<MyParamVoiceControl>>("QList<MyParamVoiceControl>");
    qRegisterMetaType<QList<MyParamVoiceControl*>>("QList<MyParamVoiceControl *>");
    qRegisterMetaType<QList<QSharedPointer<MyParamVoiceControl>>>("QList<QSharedPointer<MyParamVoiceControl>>");
    qRegisterMetaTypeStreamOperators<MyParamVoiceControl>("MyParamVoiceControl");
    qRegisterMetaTypeStreamOperators<QList<MyParamVoiceControl>>("QList<MyParamVoiceControl>");
}

QDataStream& operator<<(QDataStream& out, const MyParamVoiceControl& param)
{
    out << VoiceControlVersion << qint8(param.getUseVoiceControl() ? 1 : 0)
        << qint8(param.getVoiceAssistantType()) << param.getFriendlyName();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyParamVoiceControl& param)
{
    qint32 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok)
        return in;
    if (version != VoiceControlVersion) {
        qWarning() << "!! version of MyParamVoiceControl not handled" << version;
        return in;
    }
    qint8 use = 0;
    qint8 type = 0;
    QString name;
    in >> use >> type >> name;
    if (in.status() != QDataStream::Ok)
        return in;
    bool ok = false;
    const MyZvEnum::VoiceAssistType assistType = MyZvEnum::validateVoidAssistType(quint8(type), &ok);
    if (!ok) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    param.setUseVoiceControl(use != 0);
    param.setVoiceAssistantType(assistType);
    param.setFriendlyName(name);
    return in;
}
