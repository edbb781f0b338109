#pragma once

#include "core/tempprofiles/mytempprofileitem.h"

#include <QExplicitlySharedDataPointer>
#include <QMimeData>
#include <QPointer>

class MyGlobalData;
class MyObxManager;
class MyTemperatureProfileModel;

// Thrown by the sensor profile list when a drag would start without a profile.
enum MyTemperatureMimeDataException : quint8 {
    NoSelectedProfile = 0,
};

// The payload of a profile dragged from the sensor window's list: the
// project's own profile object and the day chart that is to receive it. It
// carries no bytes.
class MyTemperatureMimeData : public QMimeData
{
    Q_OBJECT

public:
    MyTemperatureMimeData(const int& profileId, MyTemperatureProfileModel* chartModel, MyObxManager* project);
    ~MyTemperatureMimeData() override;

    QStringList formats() const override;

    // Null when the project holds no profile of that id.
    QExplicitlySharedDataPointer<MyTempProfileItem> getObxProfile() const { return m_profile; }
    // Null once the chart model is gone.
    MyTemperatureProfileModel* getChartModel() const;
    // Null without a project.
    MyGlobalData* getGlobalData() const;

private:
    MyObxManager* m_project = nullptr;
    QPointer<MyTemperatureProfileModel> m_chartModel;
    QExplicitlySharedDataPointer<MyTempProfileItem> m_profile;
};
