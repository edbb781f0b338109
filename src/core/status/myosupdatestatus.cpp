#include "core/status/myosupdatestatus.h"

#include "core/foundation/mystreamtools.h"

MyOsUpdateStatus::UpdateState MyOsUpdateStatus::validateUpdateStateFromRaw(quint8 raw, bool* ok)
{
    const bool valid = raw <= UpdateStateLast;
    if (ok)
        *ok = valid;
    return valid ? UpdateState(raw) : UpdateStateFirst;
}

void MyOsUpdateStatus::setState(UpdateState state, const QByteArray& description, quint64 time)
{
    m_state = state;
    m_description = description;
    m_time = time;
}

bool MyOsUpdateStatus::operator==(const MyOsUpdateStatus& other) const
{
    return m_state == other.m_state && m_description == other.m_description && m_time == other.m_time;
}

MyOsUpdateStatus& MyOsUpdateStatus::operator=(const MyOsUpdateStatus* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

QDataStream& operator<<(QDataStream& out, const MyOsUpdateStatus& status)
{
    out << MyOsUpdateStatus::StreamVersion << quint8(status.getState()) << status.getTime();
    MyStreamTools::writeBytes(out, status.getDescription());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyOsUpdateStatus& status)
{
    qint32 version = 0;
    if (!MyStatusRecord::readRecordVersion(in, version, {MyOsUpdateStatus::StreamVersion}, MyOsUpdateStatus::metatypeName()))
        return in;

    quint8 rawState = 0;
    quint64 time = 0;
    in >> rawState >> time;
    if (in.status() != QDataStream::Ok)
        return in;
    // A state a newer master names is kept as it came.
    bool stateOk = false;
    const MyOsUpdateStatus::UpdateState known = MyOsUpdateStatus::validateUpdateStateFromRaw(rawState, &stateOk);
    const MyOsUpdateStatus::UpdateState state = stateOk ? known : MyOsUpdateStatus::UpdateState(rawState);
    QByteArray description;
    if (!MyStreamTools::readBytes(in, description))
        return in;
    status.setState(state, description, time);
    return in;
}
