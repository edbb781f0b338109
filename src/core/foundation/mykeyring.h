#pragma once

#include <QString>

#include <functional>

// Secrets kept out of the project file, in a store of the user's desktop,
// each under a key of the caller's choosing. Answers come through the
// callbacks: at once from a store held in memory, later from the event loop
// for the desktop keyring. A callback is never called twice.
class MyKeyring
{
public:
    enum Result : qint32 {
        ResultOk = 0,
        ResultNotFound = 1,     // no secret under that key
        ResultUnavailable = 2,  // no keyring, or the user refused access
        ResultFailed = 3,
    };

    using Done = std::function<void(Result result)>;
    using ReadDone = std::function<void(Result result, const QString& secret)>;

    MyKeyring() = default;
    MyKeyring(const MyKeyring&) = delete;
    MyKeyring& operator=(const MyKeyring&) = delete;
    virtual ~MyKeyring();

    // Replaces the secret held under the key.
    virtual void writeSecret(const QString& key, const QString& secret, const Done& done = Done()) = 0;
    // The secret is empty unless the result is ResultOk.
    virtual void readSecret(const QString& key, const ReadDone& done) = 0;
    // Removing a key that holds nothing is not an error.
    virtual void deleteSecret(const QString& key, const Done& done = Done()) = 0;
};
