#include "core/objects/qzoneobj.h"

namespace {
constexpr int ImageSlotsQZoneObj = 4;
} // namespace

// A zone hangs under no module: parent address 0.
QZoneObj::QZoneObj(const quint32& absoluteAddress)
    : MyZvIoObject(0, QBaseIoDefs::TypeZoneObj, absoluteAddress & 0x00FFFFFF)
    , m_name(tr("New zone"))
{
}

QZoneObj::~QZoneObj() = default;

quint16 QZoneObj::getImage(int index) const
{
    return index >= 0 && index < ImageSlotsQZoneObj ? m_images[index] : 0;
}

void QZoneObj::setImage(int index, quint16 image)
{
    if (index >= 0 && index < ImageSlotsQZoneObj)
        m_images[index] = image;
}

QString QZoneObj::getNodeIcon(bool withStatus) const
{
    Q_UNUSED(withStatus)
    return QStringLiteral(":/Icons/ZoneIco");
}
