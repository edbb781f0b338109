#include "core/status/myluascriptstatus.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include <QByteArray>
#include <QDebug>
#include <QIODevice>

namespace {

constexpr qint32 LuaScriptStatusVersion = 1;

} // namespace

void MyLuaScriptStatus::clear()
{
    m_zvReg = MyZvEnum::RegisterUnknown;
    m_inError = MyLuaModbusItem::LuaScriptErrorUnknown;
    m_inErrorStr.clear();
    m_outError = MyLuaModbusItem::LuaScriptErrorUnknown;
    m_outErrorStr.clear();
}

bool MyLuaScriptStatus::operator==(const MyLuaScriptStatus& other) const
{
    return m_zvReg == other.m_zvReg && m_inError == other.m_inError && m_inErrorStr == other.m_inErrorStr
        && m_outError == other.m_outError && m_outErrorStr == other.m_outErrorStr;
}

bool MyLuaScriptStatus::operator==(const MyLuaScriptStatus* other) const
{
    return other && *this == *other;
}

MyLuaScriptStatus& MyLuaScriptStatus::operator=(const MyLuaScriptStatus* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyLuaScriptStatus::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyLuaScriptStatus>();
}

QDataStream& operator<<(QDataStream& out, const MyLuaScriptStatus& status)
{
    // The kind travels in 16 bits: kinds stop at 40.
    out << LuaScriptStatusVersion << qint16(status.getZvReg()) << qint8(status.getInError())
        << qint8(status.getOutError());
    MyStreamTools::writeUtf8Text(out, status.getInErrorStr());
    MyStreamTools::writeUtf8Text(out, status.getOutErrorStr());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyLuaScriptStatus& status)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {LuaScriptStatusVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myluascriptstatus version of MyLuaScriptStatus not")
            << "!! version of MyLuaScriptStatus not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    qint16 rawKind = 0;
    qint8 rawIn = 0;
    qint8 rawOut = 0;
    in >> rawKind >> rawIn >> rawOut;
    if (in.status() != QDataStream::Ok)
        return in;

    // A kind or an error a newer master names is kept as it came. It is no
    // fault, so it is not put through the validators, which warn.
    status.setZvReg(MyZvEnum::EnumThirdPartySensorRegisterType(quint16(rawKind)));
    status.setInError(MyLuaModbusItem::LuaScriptError(rawIn));
    status.setOutError(MyLuaModbusItem::LuaScriptError(rawOut));

    QString text;
    if (!MyStreamTools::readUtf8Text(in, text))
        return in;
    status.setInErrorStr(text);
    if (!MyStreamTools::readUtf8Text(in, text))
        return in;
    status.setOutErrorStr(text);
    return in;
}
