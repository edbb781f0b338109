#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class MyFrameDec;
class MyTreatComPc;

// Asks masters who they are (COASKMASTERID) before anything that must reach
// the master the project names, such as an erase: a connection may reach
// another master (addresses swapped by a site's DHCP, another master of the
// same type). Every master is asked at once; the check finishes when each
// has answered, its question ran out of retries, or its session closed.
class MyMasterIdentityCheck : public QObject
{
    Q_OBJECT

public:
    struct Master
    {
        // The address the project names for the master.
        quint32 expected = 0;
        QPointer<MyTreatComPc> taskManager;
        // The address it gave; 0 when it gave none.
        quint32 answered = 0;
        bool done = false;
    };

    explicit MyMasterIdentityCheck(QObject* parent = nullptr);

    // Asks each master (its key, the address the project names, and its
    // task manager); false, and the check is over, when a master is not
    // connected or a question cannot leave (the task manager reports why).
    bool start(const QList<QPair<quint32, MyTreatComPc*>>& masters);
    // While its question waits for the answer.
    bool isAsking(const MyTreatComPc* taskManager) const;
    const QList<Master>& masters() const { return m_masters; }
    // Every master answered the address the project names.
    bool allMatch() const;
    // One line for each master that is not the one named.
    QStringList refusals(const std::function<QString(quint32 expected)>& masterName) const;

    // The address in a COANSMASTERID's data, big-endian; 0 when shorter than 4 bytes.
    static quint32 answeredAddress(const MyFrameDec& frame);
    // Names the master on master's connection, or says it gave no address.
    static QString refusal(const QString& master, quint32 answered, quint32 expected);

signals:
    // Once, after the last master is settled; queued.
    void finished();

private:
    void settle(int index, quint32 answered);
    void finishIfSettled();
    void stop();

    QList<Master> m_masters;
    // The latest end, should another frame take a question's retries.
    QTimer m_deadline;
    bool m_finished = false;
};
