#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseiodefs.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/objects/qmemoobj.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

class MyZvIoObject;
class QBaseModule;
class QHorlObj;

// What the trees, menus and lists show for a model value: icon resource paths
// by I/O, module, DALI and clock type, clock and I/O names, week-day texts, and
// whether a group of a type can be made in the installation. Stateless; an
// empty path gives an empty icon.
class TreeDisplayUtils
{
    Q_DECLARE_TR_FUNCTIONS(TreeDisplayUtils)

public:
    TreeDisplayUtils() = delete;

    static QString getIconName(const QBaseIoDefs::TypeIo& type);
    // variant: the first number of the module's version, which picks the look
    // of the push-button models.
    static QString getIconName(const QBaseModuleDefs::ModuleType& type, const unsigned char& variant);
    static QString getDaliIconPath(const MyZvEnum::DaliType& type);
    static QString getClockIconPathFromType(MyZvEnum::ClockType type);

    // " [...]" with the days of bits 0 (Sunday) to 6 (Saturday) of mask.
    static QString getWeekDayShortString(unsigned char mask);
    static QString getWeekDayLongString(unsigned char mask);

    static QString getNodeName(const QHorlObj* clock, bool live);
    static QString getNodeName(const MyZvIoObject& object, bool live);

    static bool canCreateMemo(QMemoObj::EnumMemoType type, const QHash<unsigned int, QBaseModule*>& modules);
};
