/*
 * Shows the picture for its frame type and turns a dropped profile into the heating or cooling
 * series of a day chart. Setting the type redraws the picture and also decides which series a
 * later drop fills. A drag is let in on its text format alone; the drop then looks for the
 * application's own payload, which carries both the profile and the chart model to fill.
 */
#include "gui/charts/mytemperaturesensorframe.h"

#include "gui/charts/mytemperaturemimedata.h"
#include "gui/charts/mytemperatureprofilemodel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImageReader>
#include <QPixmap>

namespace MyTemperatureSensorFrameLocal {

constexpr int PictureSide = 128;

} // namespace MyTemperatureSensorFrameLocal

MyTemperatureSensorFrame::MyTemperatureSensorFrame(QWidget* parent)
    : QLabel(parent)
{
    setAcceptDrops(true);
}

void MyTemperatureSensorFrame::setFrameType(const FrameType& type)
{
    m_frameType = type;
    setStyle();
}

QString MyTemperatureSensorFrame::picturePath(const FrameType& type)
{
    switch (type) {
    case FrameTypeHeating:
        return QStringLiteral(":/PrgIcons/ThermometerHot");
    case FrameTypeCooling:
        return QStringLiteral(":/PrgIcons/ThermometerCold");
    default:
        return QString();
    }
}

void MyTemperatureSensorFrame::setStyle()
{
    using MyTemperatureSensorFrameLocal::PictureSide;
    const QString path = picturePath(m_frameType);
    QPixmap pixmap;
    if (!path.isEmpty()) {
        // Drawings are rendered at the frame's size, so they stay sharp.
        QImageReader reader(path);
        // The size is invalid when the format can't tell it before decoding; the picture is then
        // read at its own size and scaled below. A 200 x 100 source gives 128 x 64 here.
        const QSize source = reader.size();
        if (source.isValid())
            reader.setScaledSize(source.scaled(PictureSide, PictureSide, Qt::KeepAspectRatio));
        pixmap = QPixmap::fromImage(reader.read());
        // A picture already fitted has one side of exactly 128, so it is not scaled a second time.
        if (!pixmap.isNull() && pixmap.width() != PictureSide && pixmap.height() != PictureSide)
            pixmap = pixmap.scaled(PictureSide, PictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    setPixmap(pixmap);
    setAlignment(Qt::AlignCenter);
}

void MyTemperatureSensorFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        event->acceptProposedAction();
}

void MyTemperatureSensorFrame::dropEvent(QDropEvent* event)
{
    // Plain text from elsewhere passes the enter test, but the cast gives null for it and the drop
    // is left unaccepted.
    const auto* payload = qobject_cast<const MyTemperatureMimeData*>(event->mimeData());
    if (!payload)
        return;
    // Holds a reference to the profile while the series are filled from it.
    const QExplicitlySharedDataPointer<const MyTempProfileItem> profile(payload->getObxProfile().data());
    MyTemperatureProfileModel* model = payload->getChartModel();
    // The day chart may have gone while the drag ran.
    if (!profile || !model)
        return;
    switch (m_frameType) {
    case FrameTypeHeating:
        MyTemperatureProfileModel::fillModelWithHeatingSeries(*model, profile);
        break;
    case FrameTypeCooling:
        MyTemperatureProfileModel::fillModelWithCoolingSeries(*model, profile);
        break;
    default:
        return;
    }
    event->acceptProposedAction();
}
