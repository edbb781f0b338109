#pragma once

#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/mymastersupportios.h"

// Master XJERV04 (also what an XJERV01 of an old project becomes): no I/O of
// its own, only the five module-level status I/Os, numbered 0 to 4.
class MyJerv04Module : public MyBaseJervNgModule
{
    Q_OBJECT

public:
    MyJerv04Module(const TModule* record, const QTextCodec* codec);
    MyJerv04Module(const unsigned int& absoluteAdr, const QVersionNumber& version);
    ~MyJerv04Module() override;

    QString getNodeIcon() const override;
    static QString getMenuIcon();

    // Module-level records only: the kinds 0, 102 to 105 and 107.
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    // Module-level records only; other pairs are ignored.
    MyStatusData updateStatus(MyStatusData status) override;

    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;
    void deSerializeParam(MyByteReader& in) override;

    static constexpr qint32 ParamVersion = 2;

protected:
    void createIos() override;
    int ownIoCount(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* ownIoAt(const QBaseIoDefs::TypeIo& type, int index) const override;
    int ownIoIndex(const QBaseIo* io) const override;

private:
    MyMasterSupportIos m_supportIos;
};
