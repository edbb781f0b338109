#include "core/com/mymasterliveness.h"

#include "core/com/mytreatcompc.h"

#include <QObject>

namespace MyMasterLiveness {

bool isLive(const MyTreatComPc* session)
{
    if (!session || !session->isConnected())
        return false;
    const MyTreatComPc::SessionIdentity identity = session->getSessionIdentity();
    return identity == MyTreatComPc::IdentityConfirmed || identity == MyTreatComPc::IdentityUnbound;
}

void follow(MyTreatComPc* session, QObject* context, std::function<void(bool live)> onChange)
{
    if (!session || !context || !onChange)
        return;
    const auto tell = [session, onChange]() { onChange(isLive(session)); };
    QObject::connect(session, &MyTreatComPc::connectStateChanged, context, tell);
    QObject::connect(session, &MyTreatComPc::sessionIdentityChanged, context, tell);
}

} // namespace MyMasterLiveness
