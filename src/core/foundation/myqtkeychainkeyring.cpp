/*
 * Turns each keyring request into a QtKeychain job that runs in the event loop and reports back
 * through a callback. The three public calls build their job and hand it to runJob with two
 * endings: one for a finished job, which goes through answerOf, and one for a keyring destroyed
 * first. m_running holds the second ending of each job under way, so a caller is answered by one
 * of the two and not by both.
 */
#include "core/foundation/myqtkeychainkeyring.h"

#include <qt5keychain/keychain.h>

#include <QDebug>

#include <utility>

const QString MyQtKeychainKeyring::DefaultService = QStringLiteral("Ambervault");

MyQtKeychainKeyring::MyQtKeychainKeyring(const QString& service, QObject* parent)
    : QObject(parent)
    , m_service(service)
{
}

MyQtKeychainKeyring::~MyQtKeychainKeyring()
{
    // The jobs die with their parent and never finish: answer their callers.
    const QHash<QObject*, std::function<void()>> running = std::exchange(m_running, {});
    // Cut off all jobs before the first callback runs, so that no finished signal can reach a
    // keyring that is being destroyed.
    for (QObject* job : running.keys())
        job->disconnect(this);
    for (const std::function<void()>& abandon : running)
        abandon();
}

MyKeyring::Result MyQtKeychainKeyring::resultOf(const QKeychain::Job& job, bool deleting)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return ResultOk;
    case QKeychain::EntryNotFound:
        return deleting ? ResultOk : ResultNotFound;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return ResultUnavailable;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::OtherError:
        break;
    }
    return ResultFailed;
}

// The job's answer, logged (never with a secret) when it is a failure.
MyKeyring::Result MyQtKeychainKeyring::answerOf(const QKeychain::Job& job, bool deleting, const char* action,
                                                const QString& key)
{
    Result result = resultOf(job, deleting);
    if (result == ResultOk || result == ResultNotFound) {
        // A missing entry counts too, since the service had to answer to say so. From here on an
        // OtherError stays ResultFailed; before, the same error reaches the caller as
        // ResultUnavailable.
        m_reached = true;
        return result;
    }
    qWarning().noquote() << QLatin1String("Keyring: could not ") + QLatin1String(action) << key << job.errorString();
    if (result == ResultFailed && !m_reached) {
        qWarning().noquote() << "Keyring: no answer yet from the keyring service: taken as unavailable";
        result = ResultUnavailable;
    }
    return result;
}

// Nothing ever goes to a plain file when the keyring cannot be reached.
template <class Job, class Finish>
void MyQtKeychainKeyring::runJob(Job* job, const QString& key, Finish finish, const std::function<void()>& abandon)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    // Recorded and connected before start(), so the job cannot finish ahead of its entry.
    m_running.insert(job, abandon);
    QObject::connect(job, &QKeychain::Job::finished, this, [this, job, finish](QKeychain::Job*) {
        // Out of the table before the answer, so the destructor does not answer this caller a
        // second time.
        m_running.remove(job);
        finish(*job);
    });
    job->start();
}

void MyQtKeychainKeyring::writeSecret(const QString& key, const QString& secret, const Done& done)
{
    auto* job = new QKeychain::WritePasswordJob(m_service, this);
    job->setTextData(secret);
    runJob(
        job, key,
        [this, key, done](const QKeychain::WritePasswordJob& finished) {
            // Called even without a callback, since it also logs a failure and sets m_reached.
            const Result result = answerOf(finished, false, "store", key);
            if (done)
                done(result);
        },
        [done] {
            if (done)
                done(ResultUnavailable);
        });
}

void MyQtKeychainKeyring::readSecret(const QString& key, const ReadDone& done)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service, this);
    runJob(
        job, key,
        [this, key, done](const QKeychain::ReadPasswordJob& finished) {
            const Result result = answerOf(finished, false, "read", key);
            if (done)
                done(result, result == ResultOk ? finished.textData() : QString());
        },
        [done] {
            if (done)
                done(ResultUnavailable, QString());
        });
}

void MyQtKeychainKeyring::deleteSecret(const QString& key, const Done& done)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service, this);
    runJob(
        job, key,
        [this, key, done](const QKeychain::DeletePasswordJob& finished) {
            // Passing true turns EntryNotFound into ResultOk: the entry is gone either way.
            const Result result = answerOf(finished, true, "remove", key);
            if (done)
                done(result);
        },
        [done] {
            if (done)
                done(ResultUnavailable);
        });
}
