#include "core/foundation/myqtkeychainkeyring.h"

#include <qt5keychain/keychain.h>

#include <QDebug>

const QString MyQtKeychainKeyring::DefaultService = QStringLiteral("Ambervault");

MyQtKeychainKeyring::MyQtKeychainKeyring(const QString& service, QObject* parent)
    : QObject(parent)
    , m_service(service)
{
}

MyQtKeychainKeyring::~MyQtKeychainKeyring() = default;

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

namespace {

// Starts the job under the key; once it has finished, hands it to finish.
// Nothing ever goes to a plain file when the keyring cannot be reached.
template <class Job, class Finish>
void runJobMyQtKeychainKeyring(QObject* owner, Job* job, const QString& key, Finish finish)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, owner, [job, finish](QKeychain::Job*) { finish(*job); });
    job->start();
}

// The job's answer, logged (never with a secret) when it is a failure.
MyKeyring::Result resultLoggedMyQtKeychainKeyring(const QKeychain::Job& job, bool deleting, const char* action,
                                                  const QString& key)
{
    const MyKeyring::Result result = MyQtKeychainKeyring::resultOf(job, deleting);
    if (result != MyKeyring::ResultOk && result != MyKeyring::ResultNotFound)
        qWarning().noquote() << QLatin1String("Keyring: could not ") + QLatin1String(action) << key
                             << job.errorString();
    return result;
}

} // namespace

void MyQtKeychainKeyring::writeSecret(const QString& key, const QString& secret, const Done& done)
{
    auto* job = new QKeychain::WritePasswordJob(m_service, this);
    job->setTextData(secret);
    runJobMyQtKeychainKeyring(this, job, key, [key, done](const QKeychain::WritePasswordJob& finished) {
        const Result result = resultLoggedMyQtKeychainKeyring(finished, false, "store", key);
        if (done)
            done(result);
    });
}

void MyQtKeychainKeyring::readSecret(const QString& key, const ReadDone& done)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service, this);
    runJobMyQtKeychainKeyring(this, job, key, [key, done](const QKeychain::ReadPasswordJob& finished) {
        const Result result = resultLoggedMyQtKeychainKeyring(finished, false, "read", key);
        if (done)
            done(result, result == ResultOk ? finished.textData() : QString());
    });
}

void MyQtKeychainKeyring::deleteSecret(const QString& key, const Done& done)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service, this);
    runJobMyQtKeychainKeyring(this, job, key, [key, done](const QKeychain::DeletePasswordJob& finished) {
        const Result result = resultLoggedMyQtKeychainKeyring(finished, true, "remove", key);
        if (done)
            done(result);
    });
}
