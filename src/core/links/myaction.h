#pragma once

#include "core/links/qbaselinkdefs.h"

#include <QByteArray>
#include <QList>

class QBaseIo;

// One output command with the value of a dimmer or colour command, and the
// commands an output accepts in this record.
class MyAction
{
public:
    MyAction();

    QBaseLinkDefs::EnumCommand getAction() const { return m_action; }
    void setAction(const QBaseLinkDefs::EnumCommand& action) { m_action = action; }
    quint8 getDimValue() const { return m_dimValue; }
    void setDimValue(const quint8& value) { m_dimValue = value; }
    quint16 getMonteDim() const { return m_monteDim; }
    void setMonteDim(const quint16& value) { m_monteDim = value; }
    bool getIntensityChecked() const { return m_intensityChecked; }
    void setIntensityChecked(bool checked) { m_intensityChecked = checked; }
    bool getWhiteChecked() const { return m_whiteChecked; }
    void setWhiteChecked(bool checked) { m_whiteChecked = checked; }

    // Version 1, the command, then the values the command carries.
    QByteArray serializeData() const;
    // Reads version 1 only; any other version leaves the record as it was.
    void deserializeData(QByteArray data);

    static QBaseLinkDefs::EnumCommand getfunctionDefaultOnAction(QBaseIo* io);
    static QBaseLinkDefs::EnumCommand getfunctionDefaultOffAction(QBaseIo* io);
    static QList<QBaseLinkDefs::EnumCommand> getfunctionActionList(QBaseIo* io);

private:
    QBaseLinkDefs::EnumCommand m_action = QBaseLinkDefs::CMDNOACTION;
    quint8 m_dimValue = 0;
    quint16 m_monteDim = 0;
    bool m_intensityChecked = true;
    bool m_whiteChecked = false;
};
