#include "core/modules/ip/mytouchscreentools.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qinputio.h"
#include "core/io/qvideoio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDebug>

void MyTouchScreenTools::setUpIo(QBaseIo& io, const QString& name, const char* iconOff, const char* iconOn,
                                 std::initializer_list<quint16> images)
{
    io.setIoName(name);
    io.setIconOff(QLatin1String(iconOff));
    io.setIconOn(QLatin1String(iconOn));
    int slot = 0;
    for (const quint16 image : images)
        io.setImage(image, slot++);
}

void MyTouchScreenTools::warnNotClass(const QBaseIo* io, const char* notClass)
{
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mytouchscreentools line 22").noquote()
        << (io ? io->getIoName() : QString()) << notClass;
}

void MyTouchScreenTools::appendInputStatus(QList<QPair<int, QVariant>>& pairs, const QList<QInputIo*>& inputs)
{
    for (const QInputIo* input : inputs) {
        if (input->isInitialStatusReceived())
            pairs.append(qMakePair(int(quint8(input->getIoNum())),
                                   QVariant::fromValue(MyZvEnum::InputPushStatusEvent(input->getPushStatus(), false))));
    }
}

void MyTouchScreenTools::appendVideoStatus(QList<QPair<int, QVariant>>& pairs, const QList<QVideoIo*>& videos)
{
    for (const QVideoIo* video : videos) {
        if (video->isInitialStatusReceived())
            pairs.append(qMakePair(int(quint8(video->getIoNum())), QVariant::fromValue(video->getStatus())));
    }
}

bool MyTouchScreenTools::applyInputPush(QBaseIo* io, const QVariant& value, const char* notClass)
{
    auto* input = ioAs<QInputIo>(io, notClass);
    if (!input)
        return false;
    if (!MyBusModuleTools::holdsType(value, "MyZvEnum::InputPushStatusEvent")) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytouchscreentools bad QVariant format").noquote()
            << "bad QVariant format" << MyBusModuleTools::typeNameOf(value);
        return false;
    }
    return input->setPushStatus(value.value<MyZvEnum::InputPushStatusEvent>());
}

bool MyTouchScreenTools::applyVideoPush(QBaseIo* io, const QVariant& value, const char* notClass)
{
    auto* video = ioAs<QVideoIo>(io, notClass);
    if (!video)
        return false;
    // A value of another kind reads as no status at all.
    const MyZvEnum::DoorStationStatuses status = value.canConvert<MyZvEnum::DoorStationStatuses>()
        ? value.value<MyZvEnum::DoorStationStatuses>()
        : MyZvEnum::DoorStationStatuses();
    return video->updateStatus(status);
}
