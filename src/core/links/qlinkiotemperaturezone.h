#pragma once

#include "core/links/mybaselinktemperature.h"

// A link from an I/O (a variable or a system variable too), a clock or a
// periodic object to a temperature zone. Exactly one input is set.
class QLinkIoTemperatureZone : public MyBaseLinkTemperature
{
    Q_DECLARE_TR_FUNCTIONS(QLinkIoTemperatureZone)

public:
    QLinkIoTemperatureZone(MyObxManager* project, QBaseIo* input, QZoneObj* zone);
    QLinkIoTemperatureZone(MyObxManager* project, QHorlObj* input, QZoneObj* zone);
    QLinkIoTemperatureZone(MyObxManager* project, QPeriodicObj* input, QZoneObj* zone);
    // Copies onto another input of one kind; a null input or zone keeps the source's.
    QLinkIoTemperatureZone(const QLinkIoTemperatureZone& other, QBaseIo* input, QZoneObj* zone);
    QLinkIoTemperatureZone(const QLinkIoTemperatureZone& other, QHorlObj* input, QZoneObj* zone);
    QLinkIoTemperatureZone(const QLinkIoTemperatureZone& other, QPeriodicObj* input, QZoneObj* zone);

    // Only onto an input of the kind this link starts from; otherwise null.
    QBaseLink* duplicateLink(QBaseIo* input) const override;
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo) override;
    int zv2_getInputType() const override;
    QBaseIo* getInput() const override { return m_input; }
    QHorlObj* getInputHorloge() const override { return m_inputClock; }
    QPeriodicObj* getInputPeriodic() const override { return m_inputPeriodic; }
    QString getDescription(bool hex, bool local) const override;
    QString getInputLinkText() const override;

private:
    // False, the link refused and left invalid, without the input or the zone.
    bool endsGiven(const void* input, const QZoneObj* zone);

    QBaseIo* m_input = nullptr;
    QHorlObj* m_inputClock = nullptr;
    QPeriodicObj* m_inputPeriodic = nullptr;
};
