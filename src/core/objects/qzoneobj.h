#pragma once

#include "core/io/myzvioobject.h"

#include <QCoreApplication>
#include <QString>

// A temperature zone: temperature sensors driven and shown as one thing.
class QZoneObj : public MyZvIoObject
{
    Q_DECLARE_TR_FUNCTIONS(QZoneObj)

public:
    // Only the low 24 bits of the address count: the zone's serial.
    explicit QZoneObj(const quint32& absoluteAddress);
    ~QZoneObj() override;

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    bool isExpand() const { return m_expand; }
    void setExpand(bool expand) { m_expand = expand; }
    bool isHiddenScreen() const { return m_hiddenScreen; }
    void setHiddenScreen(bool hidden) { m_hiddenScreen = hidden; }
    int getRoomId() const { return m_roomId; }
    void setRoomId(int id) { m_roomId = id; }
    quint16 getImage(int index) const;
    void setImage(int index, quint16 image);

    QString getNodeIcon(bool withStatus) const;

private:
    QString m_name;
    quint16 m_images[4] = {212, 211, 0, 0};
    bool m_expand = false;
    bool m_hiddenScreen = true;
    int m_roomId = 0;
};
