#include "core/links/myaction.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"

#include "core/io/qbaseio.h"

#include <QDataStream>
#include <QDebug>
#include <QIODevice>
#include <QMetaEnum>

namespace {
constexpr qint32 ActionRecordVersion = 1;

// The output families of the record, by I/O type.
enum class ActionOutputKind { None, Dimmer, Out10V, Shutter, Colour, Other };

ActionOutputKind actionOutputKind(const QBaseIo* io)
{
    if (!io)
        return ActionOutputKind::None;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeDaliIo:
        return ActionOutputKind::Dimmer;
    case QBaseIoDefs::TypeOut10VIo:
        return ActionOutputKind::Out10V;
    case QBaseIoDefs::TypeNepoIo:
    case QBaseIoDefs::TypeNepobtIo:
        return ActionOutputKind::Shutter;
    case QBaseIoDefs::TypeDmxIo:
    case QBaseIoDefs::TypeRgbwIo:
        return ActionOutputKind::Colour;
    default:
        return ActionOutputKind::Other;
    }
}
} // namespace

MyAction::MyAction() = default;

QByteArray MyAction::serializeData() const
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << ActionRecordVersion << qint32(m_action);
    switch (m_action) {
    case QBaseLinkDefs::CMDON:
    case QBaseLinkDefs::CMDOFF:
        break;
    case QBaseLinkDefs::CMDVALDIM:
        out << qint8(m_dimValue) << qint16(m_monteDim);
        break;
    case QBaseLinkDefs::CMDDMXVALDIM:
        out << qint8(m_dimValue) << qint16(m_monteDim) << qint8(m_intensityChecked ? 1 : 0)
            << qint8(m_whiteChecked ? 1 : 0);
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myaction command not handled in getData()")
            << "command not handled in getData()"
            << QMetaEnum::fromType<QBaseLinkDefs::EnumCommand>().valueToKey(int(m_action));
        break;
    }
    return data;
}

void MyAction::deserializeData(QByteArray data)
{
    QDataStream in(&data, QIODevice::ReadOnly);
    qint32 version = 0;
    if (MyStreamTools::readVersion(in, version, {ActionRecordVersion}) != MyStreamTools::VersionKnown)
        return;

    // Read whole before anything is set: a cut array leaves the record as it was.
    qint32 action = 0;
    qint8 dimValue = 0;
    qint16 monteDim = 0;
    qint8 intensity = 0;
    qint8 white = 0;
    in >> action;
    if (action == QBaseLinkDefs::CMDVALDIM || action == QBaseLinkDefs::CMDDMXVALDIM)
        in >> dimValue >> monteDim;
    if (action == QBaseLinkDefs::CMDDMXVALDIM)
        in >> intensity >> white;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myaction MyAction: byte array cut short,")
            << "MyAction: byte array cut short, record unchanged";
        return;
    }

    m_action = QBaseLinkDefs::EnumCommand(action);
    if (action == QBaseLinkDefs::CMDVALDIM || action == QBaseLinkDefs::CMDDMXVALDIM) {
        m_dimValue = quint8(dimValue);
        m_monteDim = quint16(monteDim);
    }
    if (action == QBaseLinkDefs::CMDDMXVALDIM) {
        m_intensityChecked = intensity != 0;
        m_whiteChecked = white != 0;
    }
}

QBaseLinkDefs::EnumCommand MyAction::getfunctionDefaultOnAction(QBaseIo* io)
{
    switch (actionOutputKind(io)) {
    case ActionOutputKind::None:
        return QBaseLinkDefs::CMDNOACTION;
    case ActionOutputKind::Dimmer:
    case ActionOutputKind::Out10V:
        return QBaseLinkDefs::CMDVALDIM;
    case ActionOutputKind::Shutter:
        return QBaseLinkDefs::CMDNEPOUP;
    case ActionOutputKind::Colour:
        return QBaseLinkDefs::CMDDMXVALDIM;
    case ActionOutputKind::Other:
        break;
    }
    return QBaseLinkDefs::CMDON;
}

QBaseLinkDefs::EnumCommand MyAction::getfunctionDefaultOffAction(QBaseIo* io)
{
    switch (actionOutputKind(io)) {
    case ActionOutputKind::None:
        return QBaseLinkDefs::CMDNOACTION;
    case ActionOutputKind::Dimmer:
        return QBaseLinkDefs::CMDVALDIM;
    case ActionOutputKind::Shutter:
        return QBaseLinkDefs::CMDNEPODOWN;
    case ActionOutputKind::Out10V:
    case ActionOutputKind::Colour:
    case ActionOutputKind::Other:
        break;
    }
    return QBaseLinkDefs::CMDOFF;
}

QList<QBaseLinkDefs::EnumCommand> MyAction::getfunctionActionList(QBaseIo* io)
{
    switch (actionOutputKind(io)) {
    case ActionOutputKind::None:
        return {};
    case ActionOutputKind::Dimmer:
    case ActionOutputKind::Out10V:
        return {QBaseLinkDefs::CMDON, QBaseLinkDefs::CMDOFF, QBaseLinkDefs::CMDVALDIM};
    case ActionOutputKind::Shutter:
        return {QBaseLinkDefs::CMDNEPOUP, QBaseLinkDefs::CMDNEPODOWN};
    case ActionOutputKind::Colour:
        return {QBaseLinkDefs::CMDON, QBaseLinkDefs::CMDOFF, QBaseLinkDefs::CMDDMXVALDIM};
    case ActionOutputKind::Other:
        break;
    }
    return {QBaseLinkDefs::CMDON, QBaseLinkDefs::CMDOFF};
}
