#pragma once

#include "core/foundation/myradiobuttontdata.h"
#include "core/io/qbaseiodefs.h"
#include "core/links/qbaselinkdefs.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>

class MyCloudNotificationObj;
class MyObxManager;
class QAmbScene;
class QBaseIo;
class QHorlObj;
class QPeriodicObj;
class QVarSysObj;
class QZoneObj;

using MyLinkActionEntry = MyRadioButtontData<QBaseLinkDefs::EnumCommand>;

// The commands each end of a link allows, fixed at start-up. A key that is
// not held gives the empty set.
namespace MyLinksActionsHash {
using CommandSet = QSet<QBaseLinkDefs::EnumCommand>;

extern const QHash<QBaseIoDefs::TypeIo, CommandSet> outputIoCommands;
extern const QHash<QMemoObj::EnumMemoType, CommandSet> outputMemoCommands;
extern const QHash<QVarObj::EnumVariableType, CommandSet> outputVariableCommands;
extern const CommandSet outputVariableSystemCommands;
extern const CommandSet outputSceneCommands;
extern const CommandSet outputTemperatureZoneCommands;
extern const CommandSet outputCloudNotificationCommands;
// Keyed by the input's I/O type; a clock is looked up as type 45.
extern const QHash<QBaseIoDefs::TypeIo, CommandSet> inputIoCommands;
extern const CommandSet inputPeriodicCommands;
} // namespace MyLinksActionsHash

// The commands offered for a pair of input and output objects, in display
// order, each enabled or disabled with the reason. The I/O input form also
// serves variables and system variables.
class MyLinkAvailableActions
{
    Q_DECLARE_TR_FUNCTIONS(MyLinkAvailableActions)

public:
    MyLinkAvailableActions() = delete;

    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QBaseIo& input, const QBaseIo& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QBaseIo& input, const QMemoObj& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QBaseIo& input, const QVarObj& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QBaseIo& input, const QVarSysObj& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QBaseIo& input, const QAmbScene& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QBaseIo& input, const QZoneObj& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QBaseIo& input, const MyCloudNotificationObj& output);

    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QHorlObj& input, const QBaseIo& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QHorlObj& input, const QMemoObj& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QHorlObj& input, const QVarObj& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QHorlObj& input, const QVarSysObj& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QHorlObj& input, const QAmbScene& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QHorlObj& input, const QZoneObj& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QHorlObj& input, const MyCloudNotificationObj& output);

    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QPeriodicObj& input, const QBaseIo& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QPeriodicObj& input, const QMemoObj& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QPeriodicObj& input, const QVarObj& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QPeriodicObj& input, const QVarSysObj& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QPeriodicObj& input, const QAmbScene& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QPeriodicObj& input, const QZoneObj& output);
    static QList<MyLinkActionEntry> getAvailableAction(
        const MyObxManager& project, const QPeriodicObj& input, const MyCloudNotificationObj& output);
};

// The rules that disable an entry, each acting on its own commands only.
// The timer commands of a motion sensor whose smart detector is in force.
void checkActionEnableForInput(MyLinkActionEntry& entry, const QBaseIo& input);
// Blink, colour, colour cycle and video commands the output cannot execute.
void checkActionEnableForOutput(MyLinkActionEntry& entry, const QBaseIo& output);
// The same for a group: disabled when one member cannot.
void checkActionEnableForOutput(MyLinkActionEntry& entry, const QMemoObj& output);
// Maintain in a multi-master project, station commands without stations.
void checkActionEnableForObx(MyLinkActionEntry& entry, const MyObxManager& project);
bool checkLedIndicatorHandleBlink(const QBaseIo& io);
bool checkLedIndicatorHandleColor(const QBaseIo& io);
bool checkColorCycleForDmxIo(const QBaseIo& io);
