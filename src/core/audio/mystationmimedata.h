#pragma once

#include <QMimeData>
#include <QString>
#include <QStringList>

class MyStationModelNodeGroup;

// A station dragged between the station trees. It travels in its own fields,
// under "text/plain" with no bytes, so that the views accept it and a drag from
// another program carries no station.
class MyStationMimeData : public QMimeData
{
    Q_OBJECT

public:
    // sourceGroup: the group the station is dragged from; null from the station list.
    MyStationMimeData(int id, const QString& name, double frequency, MyStationModelNodeGroup* sourceGroup);

    int getStationId() const { return m_id; }
    const QString& getStationName() const { return m_name; }
    double getStationFrequency() const { return m_frequency; }
    MyStationModelNodeGroup* getSourceGroup() const { return m_sourceGroup; }
    bool isInnerDrag() const { return m_sourceGroup != nullptr; }
    bool isDroppedInSameGroup(const MyStationModelNodeGroup* group) const;

    QStringList formats() const override;

    static QString mimeType();

private:
    int m_id;
    QString m_name;
    double m_frequency;
    MyStationModelNodeGroup* m_sourceGroup;
};
