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

void MyQtKeychainKeyring::writeSecret(const QString& key, const QString& secret, const Done& done)
{
    auto* job = new QKeychain::WritePasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(secret);
    connect(job, &QKeychain::Job::finished, this, [key, done](QKeychain::Job* finished) {
        const Result result = resultOf(*finished, false);
        if (result != ResultOk)
            qWarning() << "Keyring: could not store" << key << finished->errorString();
        if (done)
            done(result);
    });
    job->start();
}

void MyQtKeychainKeyring::readSecret(const QString& key, const ReadDone& done)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [key, done](QKeychain::Job* finished) {
        const Result result = resultOf(*finished, false);
        if (result != ResultOk && result != ResultNotFound)
            qWarning() << "Keyring: could not read" << key << finished->errorString();
        if (!done)
            return;
        const auto* read = static_cast<QKeychain::ReadPasswordJob*>(finished);
        done(result, result == ResultOk ? read->textData() : QString());
    });
    job->start();
}

void MyQtKeychainKeyring::deleteSecret(const QString& key, const Done& done)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service, this);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [key, done](QKeychain::Job* finished) {
        const Result result = resultOf(*finished, true);
        if (result != ResultOk)
            qWarning() << "Keyring: could not remove" << key << finished->errorString();
        if (done)
            done(result);
    });
    job->start();
}
