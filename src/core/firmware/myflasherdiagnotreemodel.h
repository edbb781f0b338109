#pragma once

#include "core/com/myzvftdi.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QVersionNumber>

class MyBaseIpModule;
class MyVirtualXbvokioModule;
class QBaseModule;

// The modules the firmware tool diagnoses for one master: the master, its
// child modules and one virtual module per light-bus driver found on their
// outputs. The set is fixed at construction. The scan walks it in one order,
// ascending absolute address, so its two halves index the same list.
class MyFlasherDiagnoTreeModel : public QObject
{
    Q_OBJECT

public:
    MyFlasherDiagnoTreeModel(bool isConnected, bool isModified, const QHash<unsigned int, QBaseModule*>& modules);
    ~MyFlasherDiagnoTreeModel() override;

    bool isModified() const { return m_modified; }
    bool isConnected() const { return m_connected; }

    QHash<unsigned int, QBaseModule*> getModulesHash() const { return m_modules; }
    // Ascending absolute address, the same list on every call.
    QList<QBaseModule*> getModules() const { return m_ordered; }
    QList<QBaseModule*> getModulesbyCategory() const;
    // The module at that index of getModules(); null outside the list.
    QBaseModule* getModule(int const& index) const;

    // The add-module menu icon of the module type in the top byte of the
    // address; the version tells the push-button families apart. Empty for a
    // type without an icon.
    static QIcon getRefIcon(unsigned int absoluteAddress, QVersionNumber version);

signals:
    void updateStatusDisplay(MyBaseIpModule* ipModule, QString str);

public slots:
    void cb_ipModule_newUpdateStatus(QString str);
    void cb_treatComPc_connectStateChanged(bool connected, const MyZvFtdi::SessionState& state,
                                           const QString& message);

private:
    bool m_modified = false;
    bool m_connected = false;
    QList<MyVirtualXbvokioModule*> m_virtualDrivers;
    QHash<unsigned int, QBaseModule*> m_modules;
    QList<QBaseModule*> m_ordered;
};
