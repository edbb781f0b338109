#pragma once

#include "core/params/qbaseparam.h"

class QCameraObj;

// Output side of a link to a video display: the camera shown. The camera is
// not owned.
class QParamLinkCamera : public QBaseParam
{
public:
    QParamLinkCamera();
    QParamLinkCamera(const QParamLinkCamera& other) = default;
    ~QParamLinkCamera() override;

    QCameraObj* getCamera() const { return m_camera; }
    void setCamera(QCameraObj* camera) { m_camera = camera; }

    // The same camera object, not equal camera settings.
    bool operator==(const QParamLinkCamera& other) const;
    bool operator!=(const QParamLinkCamera& other) const { return !(*this == other); }
    bool operator==(const QParamLinkCamera* other) const;
    QParamLinkCamera& operator=(const QParamLinkCamera& other);
    QParamLinkCamera& operator=(const QParamLinkCamera* other);

private:
    QCameraObj* m_camera = nullptr;
};
