#include "core/modules/family/mypushbuttontools.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qinputio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qpoluio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/mybusmoduletools.h"
#include "core/modules/qbasemodule.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QMetaType>

namespace {

const char PushEventNameMyPushButtonTools[] = "MyZvEnum::InputPushStatusEvent";

bool applyLedStateMyPushButtonTools(QBaseIo* io, bool on)
{
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeLedIo:
        if (auto* led = dynamic_cast<QTorIo*>(io))
            return led->setTorIoStatus(on);
        break;
    case QBaseIoDefs::TypeOutputC8Io:
        if (auto* led = dynamic_cast<QOutputC8Io*>(io))
            return led->setTorIoStatus(on);
        break;
    case QBaseIoDefs::TypePoluIo:
        if (auto* led = dynamic_cast<QPoluIo*>(io))
            return led->setTorIoStatus(on);
        break;
    case QBaseIoDefs::TypeVokenOutIo:
        if (auto* frame = dynamic_cast<QVokenOutIo*>(io))
            return frame->setTorIoStatus(on);
        break;
    default:
        break;
    }
    return false;
}

bool isLedTypeMyPushButtonTools(QBaseIoDefs::TypeIo type)
{
    switch (type) {
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeLedIo:
    case QBaseIoDefs::TypeOutputC8Io:
    case QBaseIoDefs::TypePoluIo:
    case QBaseIoDefs::TypeVokenOutIo:
        return true;
    default:
        return false;
    }
}

// The value a read-out gives for an I/O that has received its first status.
QVariant readOutValueMyPushButtonTools(const QBaseIo& io)
{
    switch (io.getQBaseIoType()) {
    case QBaseIoDefs::TypeInputIo: {
        const auto* input = dynamic_cast<const QInputIo*>(&io);
        if (!input)
            return QVariant();
        return QVariant::fromValue(MyZvEnum::InputPushStatusEvent(input->getPushStatus(), input->getIconStatus()));
    }
    case QBaseIoDefs::TypeTempIo: {
        const auto* sensor = dynamic_cast<const QTempIo*>(&io);
        if (!sensor)
            return QVariant();
        return QVariant::fromValue(QRula01Module::getTemperatureFullUpdate(*sensor));
    }
    default:
        return isLedTypeMyPushButtonTools(io.getQBaseIoType()) ? QVariant(io.getIconStatus()) : QVariant();
    }
}

} // namespace

void MyPushButtonTools::ensureStatusTypes()
{
    static const bool registered = [] {
        MyZvEnum::registerMetaTypes();
        QTempIo::registerMetaType();
        return true;
    }();
    Q_UNUSED(registered)
}

bool MyPushButtonTools::applyPushedValue(QBaseIo* io, const QPair<int, QVariant>& pair, int pushType,
                                         bool logMissing)
{
    if (!io) {
        if (logMissing)
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mypushbuttontools io not found")
                << "io not found" << pushType << pair.first;
        return false;
    }
    const QVariant& value = pair.second;
    const QBaseIoDefs::TypeIo type = io->getQBaseIoType();
    if (type == QBaseIoDefs::TypeInputIo) {
        if (!MyBusModuleTools::holdsType(value, PushEventNameMyPushButtonTools)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mypushbuttontools bad QVariant format").noquote()
                << "bad QVariant format" << MyBusModuleTools::typeNameOf(value);
            return false;
        }
        auto* input = dynamic_cast<QInputIo*>(io);
        return input && input->setPushStatus(value.value<MyZvEnum::InputPushStatusEvent>());
    }
    if (type == QBaseIoDefs::TypeTempIo) {
        auto* sensor = dynamic_cast<QTempIo*>(io);
        if (!sensor) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mypushbuttontools sensorIo not found") << "sensorIo not found";
            return false;
        }
        return sensor->updateStatus(value);
    }
    if (isLedTypeMyPushButtonTools(type)) {
        if (value.userType() != QMetaType::Bool) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mypushbuttontools status must be a boolean").noquote()
                << "status must be a boolean" << MyBusModuleTools::typeNameOf(value);
            return false;
        }
        return applyLedStateMyPushButtonTools(io, value.toBool());
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mypushbuttontools status not handled") << " status not handled" << pushType;
    return false;
}

MyStatusData MyPushButtonTools::applyPush(QBaseModule& module, const MyStatusData& push, bool logMissing)
{
    ensureStatusTypes();
    const int pushType = int(push.getType());
    return MyBusModuleTools::applyStatusPush(
        module, push, [pushType, logMissing](QBaseIo* io, const QPair<int, QVariant>& pair) {
            return applyPushedValue(io, pair, pushType, logMissing);
        });
}

MyStatusData MyPushButtonTools::readOut(const QBaseModule& module, const MyZvEnum::StatusType& kind,
                                        const QList<ReadOutGroup>& groups, bool typedRecords)
{
    ensureStatusTypes();
    const bool all = kind == MyZvEnum::StatusAll;
    QBaseIoDefs::TypeIo recordType = QBaseIoDefs::TypeUnknown;
    QList<QPair<int, QVariant>> pairs;
    for (const ReadOutGroup& group : groups) {
        if (!all && kind != group.kind)
            continue;
        const bool typed = typedRecords && !all;
        if (typed)
            recordType = group.type;
        for (int i = 0; i < module.getNumberOfIo(group.type); ++i) {
            const QBaseIo* io = module.getIo(group.type, i);
            if (!io || !io->isInitialStatusReceived())
                continue;
            const QVariant value = readOutValueMyPushButtonTools(*io);
            if (!value.isValid())
                continue;
            pairs.append(qMakePair(typed ? i : int(io->getIoNum()), value));
        }
    }
    return MyBusModuleTools::makeStatus(recordType, module.getAbsoluteAdr(), pairs);
}

void MyPushButtonTools::markCorrupt(QDataStream& stream)
{
    stream.resetStatus();
    stream.setStatus(QDataStream::ReadCorruptData);
}

QString MyPushButtonTools::modelText(const MyPushButtonModel& model, const char* pattern)
{
    return QCoreApplication::translate(model.className, pattern);
}

QInputIo* MyPushButtonTools::makeInput(QBaseModule* module, const MyPushButtonModel& model, int key)
{
    auto* input = new QInputIo(module, key);
    input->setIoName(modelText(model, model.inputName).arg(module->getRefName()).arg(key + 1));
    input->setIconOff(QString::fromLatin1(model.inputIconOff));
    input->setIconOn(QString::fromLatin1(model.inputIconOn));
    if (model.hideInputs)
        input->setHiddenScreen(true);
    input->setImage(model.inputImage0, 0);
    input->setImage(model.inputImage1, 1);
    return input;
}

void MyPushButtonTools::setUpLed(QBaseIo& led, const MyPushButtonModel& model, int key)
{
    led.setIoName(modelText(model, model.ledName).arg(led.getModule()->getRefName()).arg(key + 1));
    led.setIconOff(QString::fromLatin1(model.ledIconOff));
    led.setIconOn(QString::fromLatin1(model.ledIconOn));
    led.setImage(115, 0);
    led.setImage(114, 1);
}
