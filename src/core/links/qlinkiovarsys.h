#pragma once

#include "core/links/qbaselink.h"

// A link from an I/O, a user variable or a system variable to one of the two
// system variables.
class QLinkIoVarSys : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkIoVarSys)

public:
    QLinkIoVarSys(MyObxManager* project, QBaseIo* input, QVarSysObj* output);
    // A copy for other ends; a null end keeps the source's.
    QLinkIoVarSys(const QLinkIoVarSys& other, QBaseIo* input, QVarSysObj* output);

    QBaseLink* duplicateLink(QBaseIo* input) const override;
    // Null: a clock or a periodic object never takes this link over.
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    // Replaces the input only: a system variable is no module's I/O.
    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo) override;
    int zv2_getOutputType() const override { return Zv2EndVarSys; }
    int zv2_getInputType() const override { return Zv2EndIo; }
    QString getNodeIcon(bool withStatus) const override;
    QBaseIo* getOutputIo() const override;
    QBaseIo* getInput() const override { return m_input; }
    QVarSysObj* getOutputVarSys() const override { return m_output; }

private:
    QBaseIo* m_input = nullptr;
    QVarSysObj* m_output = nullptr;
};
