/*
 * Keeps the enable flag, name and emitter of each auxiliary input in three parallel arrays indexed
 * by source position. The accessors check the position before they index an array. Names and
 * positions convert both ways, with the tuner as the answer for a name that matches no input.
 */
#include "core/params/qparamsound.h"

#include "core/foundation/mylogrepeats.h"

#include <QCoreApplication>
#include <QDebug>

#include <utility>

QParamSound::QParamSound()
{
    // Default names count from 1, so position 0 is "Aux 1". The text is translated once, here, and
    // a later language change leaves it as it is.
    for (int pos = 0; pos < AuxCount; ++pos)
        m_auxName[pos] = QCoreApplication::translate("QParamSound", "Aux %1").arg(pos + 1);
}

void QParamSound::setAuxEnable(int pos, bool enable)
{
    if (isAuxPosition(pos))
        m_auxEnable[pos] = enable;
}

bool QParamSound::getAuxEnable(int pos) const
{
    return isAuxPosition(pos) && m_auxEnable[pos];
}

void QParamSound::setAuxName(int pos, QString name)
{
    if (isAuxPosition(pos))
        m_auxName[pos] = std::move(name);
}

QString QParamSound::getAuxName(int pos) const
{
    // The 4 that getAuxOffset returns for an unmatched name ends up here and reads back as the
    // tuner.
    if (pos >= AuxCount)
        return QCoreApplication::translate("QParamSound", "Tuner");
    // A negative position names no source.
    if (pos < 0)
        return QString();
    return m_auxName[pos];
}

void QParamSound::setEmitter(int pos, QFyroIo* emitter)
{
    if (!isAuxPosition(pos)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qparamsound Offset out of range for fyro")
            << "Offset out of range for fyro auxiliary";
        return;
    }
    m_emitter[pos] = emitter;
}

QFyroIo* QParamSound::getEmitter(int pos) const
{
    if (!isAuxPosition(pos)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qparamsound Offset out of range for fyro")
            << "Offset out of range for fyro auxiliary";
        return nullptr;
    }
    return m_emitter[pos];
}

int QParamSound::getAuxOffset(QString name) const
{
    // The enable flags are not consulted, so a disabled source is found too.
    for (int pos = 0; pos < AuxCount; ++pos) {
        if (m_auxName[pos] == name)
            return pos;
    }
    return TunerOffset;
}

QStringList QParamSound::getSourceList() const
{
    // An index in this list is not a source position: with only positions 1 and 3 enabled, entry 0
    // is position 1.
    QStringList names;
    for (int pos = 0; pos < AuxCount; ++pos) {
        if (m_auxEnable[pos])
            names.append(m_auxName[pos]);
    }
    return names;
}
