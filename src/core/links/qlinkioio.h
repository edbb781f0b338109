#pragma once

#include "core/links/qbaselink.h"

// A link from an I/O (a variable or a system variable too) to an I/O.
class QLinkIoIo : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkIoIo)

public:
    QLinkIoIo(MyObxManager* project, QBaseIo* input, QBaseIo* output);
    // A copy for other ends; a null end keeps the source's.
    QLinkIoIo(const QLinkIoIo& other, QBaseIo* input, QBaseIo* output);

    QBaseLink* duplicateLink(QBaseIo* input) const override;
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo) override;
    int zv2_getOutputType() const override;
    int zv2_getInputType() const override;
    QString getNodeIcon(bool withStatus) const override;
    QBaseIo* getOutputIo() const override { return m_output; }
    bool setOutputIo(QBaseIo* io) override;
    QBaseIo* getInput() const override { return m_input; }
    QString getInputLinkText() const override;
    QString getDmxChannelMaskText() const override;

    // The command a new link between the two starts with.
    static QBaseLinkDefs::EnumCommand defaultCommand(const QBaseIo& input, const QBaseIo& output);

private:
    QBaseIo* m_input = nullptr;
    QBaseIo* m_output = nullptr;
};
