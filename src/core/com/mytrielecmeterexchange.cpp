#include "core/com/mytrielecmeterexchange.h"

#include "core/com/myframedec.h"
#include "core/com/mymoduleexchange.h"

#include <QDataStream>
#include <QMetaEnum>
#include <QtDebug>
#include <QtMath>

namespace MyTriElecMeterDetail {

constexpr quint8 InstaKind = 6;
constexpr quint8 AbsoKind = 7;
constexpr quint8 CountingModeKind = 4;
constexpr int ReplyHeaderSize = 3;
constexpr int InstaReplySize = 20;
constexpr int AbsoReplySize = 18;
constexpr int AbsoRecordSize = 58;
constexpr int InstaRecordSize = 20;
constexpr int InstaRecordV5Size = 27;
constexpr double SecondsPerHour = 3600.0;

} // namespace MyTriElecMeterDetail

MyTriElecMeterExchange::MyTriElecMeterExchange(MyTreatComPc* taskManager, QTriElecModule* module, QObject* parent)
    : QObject(parent)
    , m_treatComPc(taskManager)
    , m_module(module)
{
}

quint8 MyTriElecMeterExchange::wiringMode(QTriElecModule::EnumWiringConfig config)
{
    switch (config) {
    case QTriElecModule::WiringSinglePhase1:
        return 1;
    case QTriElecModule::WiringSinglePhase2:
        return 2;
    case QTriElecModule::WiringSinglePhase3:
        return 3;
    default:
        return 0;
    }
}

void MyTriElecMeterExchange::startRead()
{
    m_taskStep = StepHello;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

void MyTriElecMeterExchange::startReset(const QDate& today)
{
    m_day = quint8(today.day());
    m_month = quint8(today.month());
    m_year = quint8(today.toString(QStringLiteral("yy")).toInt());
    m_taskStep = StepResetHello;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

QByteArray MyTriElecMeterExchange::resetRecord()
{
    using namespace MyTriElecMeterDetail;
    QByteArray record;
    record.append(char(m_module->getModuleType())).append(char(AbsoKind));
    record.append(char(m_resetSequence++));
    record.append(MyModuleExchange::meterResetGuardWord());
    record.append(char(CountingModeKind));
    record.append(char(m_year)).append(char(m_month)).append(char(m_day));
    record.append(QByteArray(16, '\0'));
    return record;
}

void MyTriElecMeterExchange::send(MyFrameDecEnum::HDR_Command command, const QByteArray& data,
                                  MyFrameDecEnum::HDR_Command reply, quint8 subCommand)
{
    MyTreatComPc::retryParams retry = MyModuleExchange::retryFor(reply);
    if (reply == MyFrameDecEnum::CODATA) {
        retry.expectedReplies.first().matchData0 = quint8(m_module->getModuleType());
        retry.expectedReplies.first().matchData1 = subCommand;
    }
    MyFrameDec frame;
    m_treatComPc->SendCmdToModule(command, m_module, data, retry, frame, MyFrameDecEnum::ACK_REQUESTED);
}

void MyTriElecMeterExchange::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    using namespace MyTriElecMeterDetail;
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        qDebug().noquote() << "Task Error"
                           << QMetaEnum::fromType<MyTreatComPc::returnOfTaskStatus>().valueToKey(status);
        cb_formEndOfTask(status);
        return;
    }
    if (!m_treatComPc || !m_module)
        return;
    const char type = char(m_module->getModuleType());
    switch (m_taskStep) {
    case StepHello:
        send(MyFrameDecEnum::COREADLOCALADR, QByteArray(), MyFrameDecEnum::COHELLO, 0);
        m_taskStep = StepAskInsta;
        break;
    case StepAskInsta:
        send(MyFrameDecEnum::COASKDATA, QByteArray().append(type).append(char(InstaKind)), MyFrameDecEnum::CODATA,
             InstaKind);
        m_taskStep = StepAskAbso;
        break;
    case StepAskAbso:
        send(MyFrameDecEnum::COASKDATA,
             QByteArray().append(type).append(char(AbsoKind)).append(char(wiringMode(m_module->getWiringConfig()))),
             MyFrameDecEnum::CODATA, AbsoKind);
        m_taskStep = StepAbsoAsked;
        break;
    case StepResetHello:
        send(MyFrameDecEnum::COREADLOCALADR, QByteArray(), MyFrameDecEnum::COHELLO, 0);
        m_taskStep = StepReset;
        break;
    case StepReset:
        send(MyFrameDecEnum::COSETDATA, resetRecord(), MyFrameDecEnum::COACKN, 0);
        m_taskStep = StepResetSent;
        break;
    case StepResetSent:
        m_taskStep = StepHello;
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    default:
        cb_formEndOfTask(status);
        break;
    }
}

void MyTriElecMeterExchange::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    Q_UNUSED(status)
    m_taskStep = StepEnded;
}

void MyTriElecMeterExchange::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec& frame)
{
    Q_UNUSED(frame)
    cb_formTaskManager(error == MyTreatComPc::ComTaskNoAnswer ? MyTreatComPc::TaskTimeout : MyTreatComPc::TaskError);
    m_taskStep = StepEnded;
}

void MyTriElecMeterExchange::checkVersion(const QByteArray& data)
{
    if (data.endsWith("LDR")) {
        m_module->setVersion(QVersionNumber(0));
        emit versionChanged(m_module->getVersion());
        return;
    }
    // A hello without its version byte leaves the version alone.
    if (data.size() < 4) {
        qWarning() << "Hello too short for a version" << data.size();
        return;
    }
    const int version = qint8(data.at(3));
    const QVersionNumber stored = m_module->getVersion();
    if (version != (stored.segmentCount() > 0 ? stored.segmentAt(0) : 0)) {
        m_module->setVersion(QVersionNumber(version));
        emit versionChanged(m_module->getVersion());
    }
}

void MyTriElecMeterExchange::cb_formTreatFrame(MyFrameDec frame)
{
    using namespace MyTriElecMeterDetail;
    if (!m_module)
        return;
    const QByteArray& data = frame.getConstData();
    const quint8 type = quint8(m_module->getModuleType());
    const auto isData = [&](int size, quint8 kind) {
        return frame.getCommand() == MyFrameDecEnum::CODATA && data.size() >= size && quint8(data.at(0)) == type
            && quint8(data.at(1)) == kind;
    };
    switch (m_taskStep) {
    case StepAskInsta:
        if (frame.getCommand() != MyFrameDecEnum::COHELLO)
            return;
        checkVersion(data);
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    case StepAskAbso:
        if (!isData(InstaReplySize, InstaKind))
            return;
        triElecDecodeInsta(data.mid(ReplyHeaderSize));
        cb_formTaskManager(MyTreatComPc::TaskOk);
        emit instantaneousRead();
        break;
    case StepAbsoAsked:
        if (!isData(AbsoReplySize, AbsoKind))
            return;
        triElecDecodeAbso(data.mid(ReplyHeaderSize));
        cb_formTaskManager(MyTreatComPc::TaskOk);
        emit countersRead();
        break;
    case StepReset:
        if (frame.getCommand() == MyFrameDecEnum::COHELLO)
            cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    case StepResetSent:
        if (frame.getCommand() == MyFrameDecEnum::COACKN)
            cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    default:
        break;
    }
}

void MyTriElecMeterExchange::triElecDecodeInsta(QByteArray record)
{
    using namespace MyTriElecMeterDetail;
    const QVersionNumber version = m_module ? m_module->getVersion() : QVersionNumber();
    const bool extended = version.segmentCount() > 0 && version.segmentAt(0) >= 5;
    // Fields past a short record's end read as zero.
    record.append(QByteArray(qMax(0, (extended ? InstaRecordV5Size : InstaRecordSize) - record.size()), '\0'));
    QDataStream stream(record);
    stream.setByteOrder(QDataStream::BigEndian);
    qint8 skipped0 = 0;
    qint8 skipped1 = 0;
    stream >> skipped0 >> skipped1;
    for (Phase& phase : m_phases) {
        quint16 voltage = 0;
        quint16 current = 0;
        qint16 angle = 0;
        stream >> voltage >> current >> angle;
        phase.voltage = voltage;
        phase.current = current / 100.0;
        phase.angle = angle / 10.0;
    }
    if (extended) {
        qint8 unused8 = 0;
        quint16 unused16[3] = {0, 0, 0};
        stream >> unused8 >> unused16[0] >> unused16[1] >> unused16[2];
    }
    // Each phase's active power from its own voltage, current and angle.
    for (Phase& phase : m_phases)
        phase.power = phase.voltage * phase.current * qCos(qDegreesToRadians(phase.angle));
}

void MyTriElecMeterExchange::triElecDecodeAbso(QByteArray record)
{
    using namespace MyTriElecMeterDetail;
    record.append(QByteArray(qMax(0, AbsoRecordSize - record.size()), '\0'));
    QDataStream stream(record);
    stream.setByteOrder(QDataStream::BigEndian);
    qint8 mode = 0;
    qint8 year = 0;
    qint8 month = 0;
    qint8 day = 0;
    quint64 counters[3] = {0, 0, 0};
    quint64 unused64 = 0;
    qint8 unused8 = 0;
    stream >> mode >> year >> month >> day;
    stream >> counters[0] >> unused64 >> unused8 >> unused8 >> unused8;
    stream >> counters[1] >> unused64 >> unused8 >> unused8 >> unused8;
    stream >> counters[2] >> unused64;
    m_year = quint8(year);
    m_month = quint8(month);
    m_day = quint8(day);
    const double total = mode != 0 ? double(counters[0]) : double(counters[0]) + double(counters[1]) + double(counters[2]);
    m_energyWh = total / SecondsPerHour;
}
