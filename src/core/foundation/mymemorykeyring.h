#pragma once

#include "core/foundation/mykeyring.h"

#include <QHash>
#include <QString>

// A keyring held in memory for the life of the object: what tests use, and
// what a session without a desktop keyring can fall back to. Every callback
// runs before the call returns.
class MyMemoryKeyring : public MyKeyring
{
public:
    MyMemoryKeyring() = default;
    ~MyMemoryKeyring() override;

    void writeSecret(const QString& key, const QString& secret, const Done& done = Done()) override;
    void readSecret(const QString& key, const ReadDone& done) override;
    void deleteSecret(const QString& key, const Done& done = Done()) override;

    // Unavailable makes every later call answer ResultUnavailable and change
    // nothing, as a desktop without a keyring does.
    void setAvailable(bool available) { m_available = available; }
    bool contains(const QString& key) const { return m_secrets.contains(key); }
    int count() const { return m_secrets.size(); }

private:
    QHash<QString, QString> m_secrets;
    bool m_available = true;
};
