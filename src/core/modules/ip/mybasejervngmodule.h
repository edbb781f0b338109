#pragma once

#include "core/com/myzvcomdevice.h"
#include "core/foundation/mykeyring.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/params/myparamperiodicreset.h"
#include "core/params/myparamxupok.h"

#include <QVersionNumber>

#include <functional>


// Base of the new-generation masters (XJERV02, XJERV04, XJERV05): their
// network record, periodic restart and the port the program reaches them
// through, the update files, and their block of the module parameters. The
// project file never holds a master password: the port's URLs are written
// without it, and a password the user asked to keep goes to the desktop
// keyring under the master's address.
class MyBaseJervNgModule : public MyBaseIpModule
{
    Q_OBJECT

public:
    ~MyBaseJervNgModule() override;

    const MyParamXupok& getXupokParam() const { return m_xupokParam; }
    // The project reader fills the record in place.
    MyParamXupok& getXupokParamRef() { return m_xupokParam; }
    void setXupokParam(const MyParamXupok& param) { m_xupokParam = param; }
    const MyParamPeriodicReset& getPeriodicReset() const { return m_periodicReset; }
    void setPeriodicReset(const MyParamPeriodicReset& reset) { m_periodicReset = reset; }
    const MyZvComDevice& getAssociatedPort() const { return m_associatedPort; }
    void setAssociatedPort(const MyZvComDevice& port) { m_associatedPort = port; }

    // The system version of these masters is their module version.
    QVersionNumber getOsVersion() const override;
    // An empty version changes nothing.
    void setOsVersion(const QVersionNumber& version) override;
    MyEthCfg getModuleEthCfg() const override;
    FileLists getNeededFileLists(bool useIp, const QList<FileCategory>& categories) const override;
    QString getNodeIcon() const override;
    bool isUpdatable() const override;
    bool isFtpUpdatable() const override;

    // The lookups every master shares, over what its class says of its own
    // I/Os. Type 0 stands for the flat index of getIo(int). The dynamic I/Os
    // of a type follow the class's own of that type, in counts, lookups and
    // positions alike; the flat index does not reach them.
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;

    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static QString getMenuIcon();
    // Version of a master added without hardware.
    static QVersionNumber getVirtualVersion();
    // From this system version on, the project file goes by the WebSocket
    // file transfer, without an MD5 file.
    static QVersionNumber getWebSocketTransferVersion();

    // Keyring entry of the password of one of the port's URLs.
    QString getCredentialKey(const MyZvComDevice::TargetUrl& target) const;
    // Hands the passwords the port holds to the keyring when the user asked
    // to keep them (an URL without password leaves its entry as it is), and
    // removes both entries when they did not.
    void storeCredentials(MyKeyring& keyring) const;
    // Puts the kept passwords back into the port's URLs and keeps them for
    // the session. done gets, once: ResultOk when a password came back;
    // ResultNotFound when the user did not ask to keep them or none was
    // kept; ResultUnavailable or ResultFailed when the keyring could not
    // answer (no keyring, refused, gone). Other than ResultOk: the user must
    // be asked.
    void restoreCredentials(MyKeyring& keyring, const std::function<void(MyKeyring::Result result)>& done);

    // The port as the project file holds it: every password dropped.
    static MyZvComDevice withoutPasswords(const MyZvComDevice& port);

    static constexpr qint32 ParamVersion = 3;

protected:
    MyBaseJervNgModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBaseJervNgModule(const QBaseModuleDefs::ModuleType& type, const unsigned int& absoluteAdr,
                       const QVersionNumber& version);

    // The class's own I/Os: how many of a type (type 0: the whole flat
    // index), the one at a position among them (type 0: in the flat index),
    // and the position of one of them among its type (-1 for any other I/O).
    virtual int ownIoCount(const QBaseIoDefs::TypeIo& type) const = 0;
    virtual QBaseIo* ownIoAt(const QBaseIoDefs::TypeIo& type, int index) const = 0;
    virtual int ownIoIndex(const QBaseIo* io) const = 0;

    // Applies one pushed value to a master's own I/O by the I/O's type
    // (relay, LED output, shutter, input, 0-10 V output, access control);
    // true when it changed the I/O. Other types are logged and skipped.
    static bool applyIoStatus(QBaseIo* io, const QVariant& value);

    // This class's block straight from its bytes, for the model classes that
    // read theirs so: the same reading, statuses and log lines as the stream's.
    void deSerializeJervNgParam(MyByteReader& in);

private:
    void initJervNg();
    template <typename Stream>
    void readJervNgParam(Stream& stream);
    void readJervNgIpBlock(QDataStream& stream);
    void readJervNgIpBlock(MyByteReader& in);

    MyParamXupok m_xupokParam;
    MyParamPeriodicReset m_periodicReset;
    MyZvComDevice m_associatedPort;
};
