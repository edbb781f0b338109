#pragma once

#include <functional>

class MyTreatComPc;
class QObject;

// Whether a master's pushes are what a window may show as its live status:
// its session is open and known to reach it (its identity confirmed, or the
// session bound to none). Pending or refused, a session lets no push through,
// so what was shown before is no longer true. Every window that shows live
// status or a master's connection asks this one rule.
namespace MyMasterLiveness {

bool isLive(const MyTreatComPc* session);
// Its identity lets its master's pushes through (confirmed, or none bound).
bool identityLets(const MyTreatComPc& session);

// Calls onChange(isLive(session)) each time the session's connection or its
// identity changes, for as long as context lives. Connected after the main
// window's own follower, so a lost master's values are already forgotten
// when onChange redraws them.
void follow(MyTreatComPc* session, QObject* context, std::function<void(bool live)> onChange);

// The same for the identity's changes alone, for a window whose own slot
// follows the connection.
void followIdentity(MyTreatComPc* session, QObject* context, std::function<void(bool live)> onChange);

} // namespace MyMasterLiveness
