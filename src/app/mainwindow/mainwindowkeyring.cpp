// The keyring the project's open and save hand the masters' kept passwords
// to: the desktop's, or one held for the session when no keyring service
// answers.

#include "app/mainwindow/mainwindow.h"

#include "core/foundation/mymemorykeyring.h"
#include "core/foundation/myqtkeychainkeyring.h"


namespace mainwindowkeyring {

// Asks the desktop keyring first; from its first "unavailable" on, every
// secret goes to a keyring held in memory for the session, and noteFallback
// runs once.
class SessionKeyring : public MyKeyring
{
public:
    SessionKeyring(MyKeyring* desktop, std::function<void()> noteFallback)
        : m_state(std::make_shared<State>())
    {
        m_state->desktop = desktop;
        m_state->noteFallback = std::move(noteFallback);
    }
    ~SessionKeyring() override
    {
        // A desktop job answering later finds nobody to tell.
        m_state->noteFallback = nullptr;
    }

    void writeSecret(const QString& key, const QString& secret, const Done& done) override
    {
        if (m_state->fallen())
            return m_state->session.writeSecret(key, secret, done);
        std::shared_ptr<State> state = m_state;
        m_state->desktop->writeSecret(key, secret, [state, key, secret, done](Result result) {
            if (result == ResultUnavailable && state->fall())
                return state->session.writeSecret(key, secret, done);
            if (done)
                done(result);
        });
    }
    void readSecret(const QString& key, const ReadDone& done) override
    {
        if (m_state->fallen())
            return m_state->session.readSecret(key, done);
        std::shared_ptr<State> state = m_state;
        m_state->desktop->readSecret(key, [state, key, done](Result result, const QString& secret) {
            if (result == ResultUnavailable && state->fall())
                return state->session.readSecret(key, done);
            if (done)
                done(result, secret);
        });
    }
    void deleteSecret(const QString& key, const Done& done) override
    {
        if (m_state->fallen())
            return m_state->session.deleteSecret(key, done);
        std::shared_ptr<State> state = m_state;
        m_state->desktop->deleteSecret(key, [state, key, done](Result result) {
            if (result == ResultUnavailable && state->fall())
                return state->session.deleteSecret(key, done);
            if (done)
                done(result);
        });
    }

private:
    struct State
    {
        MyKeyring* desktop = nullptr;
        MyMemoryKeyring session;
        bool unavailable = false;
        std::function<void()> noteFallback;

        bool fallen() const { return unavailable || !desktop; }
        // True: the session keyring answers from now on.
        bool fall()
        {
            if (!unavailable) {
                unavailable = true;
                if (noteFallback)
                    noteFallback();
            }
            return true;
        }
    };
    // Shared with the callbacks of running desktop jobs.
    std::shared_ptr<State> m_state;
};

} // namespace mainwindowkeyring

MyKeyring& MainWindow::keyring()
{
    if (!m_keyring) {
        MyKeyring* desktop = m_desktopKeyring;
        if (!desktop) {
            m_ownKeyring = std::make_unique<MyQtKeychainKeyring>();
            desktop = m_ownKeyring.get();
        }
        m_keyring = std::make_unique<mainwindowkeyring::SessionKeyring>(desktop, [this]() {
            addStartupNotice(tr("No keyring service answers: master passwords are kept for this session only."));
        });
    }
    return *m_keyring;
}

void MainWindow::setDesktopKeyring(MyKeyring* keyring)
{
    m_keyring.reset();
    m_ownKeyring.reset();
    m_desktopKeyring = keyring;
}
