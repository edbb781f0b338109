#pragma once

#include "core/links/qbaselink.h"

// A link from an I/O to a memo (a group of outputs).
class QLinkIoMemo : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkIoMemo)

public:
    QLinkIoMemo(MyObxManager* project, QBaseIo* input, QMemoObj* output);
    // A copy for other ends; a null end keeps the source's.
    QLinkIoMemo(const QLinkIoMemo& other, QBaseIo* input, QMemoObj* output);

    QBaseLink* duplicateLink(QBaseIo* input) const override;
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo) override;
    int zv2_getOutputType() const override { return Zv2EndMemo; }
    int zv2_getInputType() const override { return Zv2EndIo; }
    QString getNodeIcon(bool withStatus) const override;
    QBaseIo* getInput() const override { return m_input; }
    QMemoObj* getOutputMemo() const override { return m_output; }
    QString getInputLinkText() const override;
    QString getDmxChannelMaskText() const override;

    // The command a new link from the input to the memo starts with.
    static QBaseLinkDefs::EnumCommand defaultCommand(const QBaseIo& input, const QMemoObj& output);

private:
    QBaseIo* m_input = nullptr;
    QMemoObj* m_output = nullptr;
};
