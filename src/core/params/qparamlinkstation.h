#pragma once

#include "core/audio/mystationclass.h"
#include "core/params/qbaseparam.h"

// Output side of a tuner link: the radio station to play.
class QParamLinkStation : public QBaseParam
{
public:
    QParamLinkStation();
    QParamLinkStation(const QParamLinkStation& other) = default;
    ~QParamLinkStation() override;

    // Id -1, offset -1, frequency 0 and no name until a station is set.
    MyStationClass getStation() const { return m_station; }
    void setStation(MyStationClass station) { m_station = station; }

    bool operator==(const QParamLinkStation& other) const;
    bool operator!=(const QParamLinkStation& other) const { return !(*this == other); }
    bool operator==(const QParamLinkStation* other) const;
    QParamLinkStation& operator=(const QParamLinkStation& other);
    QParamLinkStation& operator=(const QParamLinkStation* other);

private:
    MyStationClass m_station;
};
