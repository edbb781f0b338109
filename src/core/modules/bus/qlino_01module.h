#pragma once

#include "core/io/qtextinputio.h"
#include "core/io/qtextoutputio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/qparamrsbus.h"

#include <QList>
#include <QVersionNumber>

class QBaseLink;

// The RS-232 interface module XLINO01: one text input and one text output on
// a serial line. The serial-line settings travel in the master tables, not
// in this class's parameter block.
class QLino_01Module : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QLino_01Module)

public:
    QLino_01Module(const TModule* record, const QTextCodec* codec);
    QLino_01Module(const unsigned int& absoluteAddress, const QVersionNumber& version);
    ~QLino_01Module() override;

    static constexpr qint32 ParamVersion = 2;

    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    const QParamRsBus& getParamConst() const { return m_paramRsBus; }
    QParamRsBus& getParamRef() { return m_paramRsBus; }

    // The links of the text inputs, input by input; the module does not own them.
    QList<QBaseLink*> getAllLink() const;
    // Deletes the first text input whose first link is the given one, with
    // all its links.
    bool deleteLink(QBaseLink* link);

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getInIo(int index) const override;
    QBaseIo* getOutIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    void createIos();

    QParamRsBus m_paramRsBus;
    QList<QTextInputIo*> m_inputs;
    QList<QTextOutputIo*> m_outputs;
};
