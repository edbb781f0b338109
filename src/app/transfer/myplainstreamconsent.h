#pragma once

#include <QString>
#include <QStringList>

class QUrl;

// The file stream of a transfer is plain WebSocket: the masters' file servers
// (and a touch screen's) take no other. Over a session on a secure WebSocket
// the user decides, before anything is erased, sent or read, whether the file
// may go unencrypted on the local network.
namespace MyPlainStreamConsent {

// The session runs on a secure WebSocket: its file would travel unencrypted.
bool isNeeded(const QUrl& sessionUrl);
// One question naming every device the file would reach unencrypted; true
// when the user allows it, or when names is empty.
bool ask(const QStringList& names);
// Why nothing travelled to the device named after the user said No.
QString refusal(const QString& name);

} // namespace MyPlainStreamConsent
