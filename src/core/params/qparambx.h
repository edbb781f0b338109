#pragma once

#include "core/params/qparambacklight.h"

#include <QDataStream>
#include <QMap>
#include <QString>

// Backlight of the RGB push-button modules plus the sound they make on a push.
class QParamBx : public QParamBacklight
{
public:
    enum BeepMode : qint32 {
        SoundDisabled = 0,
        Tick = 1,
        Beep = 2,
    };

    QParamBx();
    QParamBx(const QParamBx& other) = default;

    BeepMode getBeepValue() const { return m_beepValue; }
    void setBeepValue(BeepMode mode) { m_beepValue = mode; }

    // Numbers read from outside data: anything but a tick or a beep is silence.
    static BeepMode validateBeepModeEnum(quint8 raw);
    static QMap<QString, BeepMode> getBeepEnumDescription();

    bool operator==(const QParamBx& other) const;
    bool operator!=(const QParamBx& other) const { return !(*this == other); }
    bool operator==(const QParamBx* other) const;
    bool operator!=(const QParamBx* other) const { return !(*this == other); }
    QParamBx& operator=(const QParamBx& other);
    QParamBx& operator=(const QParamBx* other);

private:
    // The owners switch the tick on after construction.
    BeepMode m_beepValue = SoundDisabled;
};

// Version 2; the reader also takes version 1, whose record carries one more
// byte after the beep mode.
QDataStream& operator<<(QDataStream& out, const QParamBx& param);
QDataStream& operator>>(QDataStream& in, QParamBx& param);
