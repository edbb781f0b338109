#pragma once

#include "core/foundation/mykeyring.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace QKeychain {
class Job;
}

// The desktop keyring (Secret Service, KWallet) through QtKeychain. Every
// secret sits under the service name and the caller's key. Jobs run in the
// event loop; a callback comes once its job has finished. A keyring that is
// missing or locked answers ResultUnavailable: nothing is ever written to a
// plain file instead. Until one job has succeeded, a failure counts as
// unavailable too: a keyring with no service behind it (no session bus)
// answers with an unknown error. A keyring destroyed with jobs running answers each of
// them ResultUnavailable, so no caller waits for ever.
class MyQtKeychainKeyring : public QObject, public MyKeyring
{
    Q_OBJECT

public:
    explicit MyQtKeychainKeyring(const QString& service = DefaultService, QObject* parent = nullptr);
    ~MyQtKeychainKeyring() override;

    void writeSecret(const QString& key, const QString& secret, const Done& done = Done()) override;
    void readSecret(const QString& key, const ReadDone& done) override;
    void deleteSecret(const QString& key, const Done& done = Done()) override;

    QString getService() const { return m_service; }

    static const QString DefaultService;

    // The answer of a finished job; a delete of a missing entry counts as done.
    static Result resultOf(const QKeychain::Job& job, bool deleting);

private:
    // The answer the caller gets: a failure before any success is unavailable.
    Result answerOf(const QKeychain::Job& job, bool deleting, const char* action, const QString& key);
    // Starts a job; finish runs once it has finished, abandon when the
    // keyring goes first.
    template <class Job, class Finish>
    void runJob(Job* job, const QString& key, Finish finish, const std::function<void()>& abandon);

    QString m_service;
    QHash<QObject*, std::function<void()>> m_running;
    bool m_reached = false;
};
