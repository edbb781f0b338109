#pragma once

#include "core/links/qbaselink.h"

// A link from a periodic object to an I/O.
class QLinkPeriodIo : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkPeriodIo)

public:
    QLinkPeriodIo(MyObxManager* project, QPeriodicObj* input, QBaseIo* output);
    // A copy for other ends; a null end keeps the source's.
    QLinkPeriodIo(const QLinkPeriodIo& other, QPeriodicObj* input, QBaseIo* output);

    QBaseLink* duplicateLink(QBaseIo* input) const override;
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo) override;
    int zv2_getOutputType() const override;
    int zv2_getInputType() const override { return Zv2EndPeriodic; }
    QString getNodeIcon(bool withStatus) const override;
    QBaseIo* getOutputIo() const override { return m_output; }
    bool setOutputIo(QBaseIo* io) override;
    QPeriodicObj* getInputPeriodic() const override { return m_input; }

    // The command a new link from a periodic object to the output starts with.
    static QBaseLinkDefs::EnumCommand defaultCommand(const QBaseIo& output);

private:
    QPeriodicObj* m_input = nullptr;
    QBaseIo* m_output = nullptr;
};
