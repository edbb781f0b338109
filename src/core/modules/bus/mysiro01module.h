#pragma once

#include "core/modules/qbasemodule.h"

#include <QList>
#include <QVersionNumber>

class MyWindIo;

// The wind sensor XSIRO01: one wind sensor I/O. The sensor's settings travel
// with the I/O; the module has no parameters of its own.
class MySiro01Module : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(MySiro01Module)

public:
    MySiro01Module(const TModule* record, const QTextCodec* codec);
    MySiro01Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MySiro01Module() override;

    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    void createIos();
    // Deletes the wind sensor; the module has no I/O afterwards.
    void clearIos();

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    QList<MyWindIo*> m_windIos;
};
