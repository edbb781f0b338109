#include "core/params/myparamlinkaccessctrl.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

#include <QList>

namespace {
const qint32 LinkAccessCtrlVersion = 1;
}

MyParamLinkAccessCtrl::MyParamLinkAccessCtrl()
{
    setParamType(ParamKindLinkAccessCtrl);
    registerMetaType();
}

MyParamLinkAccessCtrl::~MyParamLinkAccessCtrl() = default;

bool MyParamLinkAccessCtrl::operator==(const MyParamLinkAccessCtrl& other) const
{
    return m_uuid == other.m_uuid && QBaseParam::operator==(other);
}

bool MyParamLinkAccessCtrl::operator==(const MyParamLinkAccessCtrl* other) const
{
    return other && *this == *other;
}

MyParamLinkAccessCtrl& MyParamLinkAccessCtrl::operator=(const MyParamLinkAccessCtrl& other)
{
    QBaseParam::operator=(other);
    m_uuid = other.m_uuid;
    return *this;
}

QString MyParamLinkAccessCtrl::metatypeName()
{
    return QStringLiteral("MyParamLinkAccessCtrl");
}

void MyParamLinkAccessCtrl::registerMetaType()
{
    MyMetaType::registerType<MyParamLinkAccessCtrl, MyMetaType::RecordForms>("MyParamLinkAccessCtrl");
}

QDataStream& operator<<(QDataStream& out, const MyParamLinkAccessCtrl& param)
{
    out << LinkAccessCtrlVersion << param.getUuid();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyParamLinkAccessCtrl& param)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {LinkAccessCtrlVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparamlinkaccessctrl version of MyParamLinkAccessCtrl")
            << "!! version of MyParamLinkAccessCtrl not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    // QByteArray's reader grows in steps, so a forged length cannot force a huge allocation.
    QByteArray uuid;
    in >> uuid;
    if (in.status() == QDataStream::Ok)
        param.setUuid(uuid);
    return in;
}

QDebug operator<<(QDebug debug, const MyParamLinkAccessCtrl& param)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "(User:" << param.getUuid().toHex() << ")";
    return debug;
}
