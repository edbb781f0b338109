/*
 * Serves requests straight from a hash behind one availability flag: turning the flag off hides
 * the stored secrets without erasing them, and turning it on again brings them back.
 */
#include "core/foundation/mymemorykeyring.h"

MyMemoryKeyring::~MyMemoryKeyring() = default;

void MyMemoryKeyring::writeSecret(const QString& key, const QString& secret, const Done& done)
{
    if (m_available)
        m_secrets.insert(key, secret);
    if (done)
        done(m_available ? ResultOk : ResultUnavailable);
}

void MyMemoryKeyring::readSecret(const QString& key, const ReadDone& done)
{
    if (!done)
        return;
    if (!m_available) {
        done(ResultUnavailable, QString());
        return;
    }
    const auto it = m_secrets.constFind(key);
    if (it == m_secrets.constEnd())
        done(ResultNotFound, QString());
    else
        done(ResultOk, it.value());
}

void MyMemoryKeyring::deleteSecret(const QString& key, const Done& done)
{
    // Removing a key that was never stored still answers ResultOk.
    if (m_available)
        m_secrets.remove(key);
    if (done)
        done(m_available ? ResultOk : ResultUnavailable);
}
