#pragma once

#include "core/links/qbaselink.h"

// A link from an I/O, a variable or a system variable to a user variable.
class QlinkIoVariable : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QlinkIoVariable)

public:
    QlinkIoVariable(MyObxManager* project, QBaseIo* input, QVarObj* output);
    // A copy for other ends; a null end keeps the source's.
    QlinkIoVariable(const QlinkIoVariable& other, QBaseIo* input, QVarObj* output);

    QBaseLink* duplicateLink(QBaseIo* input) const override;
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo) override;
    int zv2_getOutputType() const override { return Zv2EndVariable; }
    int zv2_getInputType() const override { return Zv2EndIo; }
    QString getNodeIcon(bool withStatus) const override;
    QBaseIo* getOutputIo() const override;
    QBaseIo* getInput() const override { return m_input; }
    QVarObj* getOutputVariable() const override { return m_output; }
    QString getInputLinkText() const override;

private:
    QBaseIo* m_input = nullptr;
    QVarObj* m_output = nullptr;
};
