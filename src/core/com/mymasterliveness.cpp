/*
 * Joins two facts of a session, its open connection and an identity that lets pushes through, into
 * one live flag, and hands that flag to a callback when either changes.
 */
#include "core/com/mymasterliveness.h"

#include "core/com/mytreatcompc.h"

#include <QObject>

#include <utility>

namespace MyMasterLiveness {

bool identityLets(const MyTreatComPc& session)
{
    const MyTreatComPc::SessionIdentity identity = session.getSessionIdentity();
    return identity == MyTreatComPc::IdentityConfirmed || identity == MyTreatComPc::IdentityUnbound;
}

bool isLive(const MyTreatComPc* session)
{
    return session && session->isConnected() && identityLets(*session);
}

void follow(MyTreatComPc* session, QObject* context, std::function<void(bool live)> onChange)
{
    if (!session || !context || !onChange)
        return;
    // The connection as the change tells it, the identity as it stands.
    QObject::connect(session, &MyTreatComPc::connectStateChanged, context,
                     [session, onChange](bool connected) { onChange(connected && identityLets(*session)); });
    // The callback is moved only now, after the lambda above has taken its own copy.
    followIdentity(session, context, std::move(onChange));
}

// Nothing is compared with the last call, so onChange may get the same value twice in a row and
// must bear it.
void followIdentity(MyTreatComPc* session, QObject* context, std::function<void(bool live)> onChange)
{
    if (!session || !context || !onChange)
        return;
    QObject::connect(session, &MyTreatComPc::sessionIdentityChanged, context,
                     [session, onChange]() { onChange(isLive(session)); });
}

} // namespace MyMasterLiveness
