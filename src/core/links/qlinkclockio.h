#pragma once

#include "core/links/qbaselink.h"

// A link from a clock to an I/O.
class QLinkClockIo : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(QLinkClockIo)

public:
    QLinkClockIo(MyObxManager* project, QHorlObj* input, QBaseIo* output);
    // A copy for other ends; a null end keeps the source's.
    QLinkClockIo(const QLinkClockIo& other, QHorlObj* input, QBaseIo* output);

    QBaseLink* duplicateLink(QBaseIo* input) const override;
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo) override;
    int zv2_getOutputType() const override;
    int zv2_getInputType() const override { return Zv2EndClock; }
    QString getNodeIcon(bool withStatus) const override;
    QBaseIo* getOutputIo() const override { return m_output; }
    bool setOutputIo(QBaseIo* io) override;
    QHorlObj* getInputHorloge() const override { return m_input; }

    // The command a new link from a clock to the output starts with.
    static QBaseLinkDefs::EnumCommand defaultCommand(const QBaseIo& output);

private:
    QHorlObj* m_input = nullptr;
    QBaseIo* m_output = nullptr;
};
