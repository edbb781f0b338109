#pragma once

#include "core/modules/qbasemodule.h"

#include <QVersionNumber>

class QOut10VIo;

// The 0-10 V output module: one analogue output that drives a dimmable load
// through a 0-10 V (or 1-10 V) control voltage and behaves like a dimmer
// output. Its mode flags and levels belong to the output; the module only
// routes the master's pushes to it.
class QOut10VModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QOut10VModule)

public:
    QOut10VModule(const TModule* record, const QTextCodec* codec);
    QOut10VModule(const quint32& absoluteAddress, const QVersionNumber& version);
    ~QOut10VModule() override;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getOutIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static constexpr qint32 ParamVersion = 2;

private:
    void createIos();
    bool applyOutputPair(QBaseIo* io, const QPair<int, QVariant>& pair);

    QOut10VIo* m_output = nullptr;
};
