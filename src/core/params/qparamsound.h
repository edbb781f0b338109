#pragma once

#include "core/params/qbaseparam.h"

#include <QString>
#include <QStringList>

#include <array>

class QFyroIo;

// The amplifier's auxiliary audio sources: which inputs are in use, their
// names and the infrared emitter output that drives each source's device.
// Source positions 0 to 3 are the auxiliary inputs; position 4 and above
// stand for the tuner.
class QParamSound : public QBaseParam
{
public:
    static constexpr int AuxCount = 4;
    static constexpr int TunerOffset = 4;

    QParamSound();

    // Positions outside 0 to 3 are ignored by the setters.
    void setAuxEnable(int pos, bool enable);
    bool getAuxEnable(int pos) const;
    void setAuxName(int pos, QString name);
    QString getAuxName(int pos) const;

    // The emitters are not owned; the emitter module owns its outputs.
    void setEmitter(int pos, QFyroIo* emitter);
    QFyroIo* getEmitter(int pos) const;

    // Position of the first source named name, or the tuner when none is.
    int getAuxOffset(QString name) const;
    // Names of the enabled sources in position order; the tuner is not listed.
    QStringList getSourceList() const;

private:
    static bool isAuxPosition(int pos) { return pos >= 0 && pos < AuxCount; }

    std::array<bool, AuxCount> m_auxEnable {};
    std::array<QString, AuxCount> m_auxName;
    std::array<QFyroIo*, AuxCount> m_emitter {};
};
