#pragma once

#include "core/io/qbaseio.h"
#include "core/links/qbaselink.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qmiro02module.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/project/myobxmanager.h"

// A project for the where-used searches: a push-button module and a relay
// module, a clock and a periodic object (each listed by the project), and
// helpers that attach links, so each test adds only the uses it looks for.
namespace SearchTestProject {

inline quint32 moduleAddress(quint32 type, quint32 serial)
{
    return (type << 24) | serial;
}

struct Uses
{
    explicit Uses(MyObxManager& p, quint32 serialBase = 0x10)
        : project(p)
        , buttons(new QMiro02Module(moduleAddress(66, serialBase), QVersionNumber(3)))
        , relays(new QMireModule(moduleAddress(6, serialBase + 1), QVersionNumber(3)))
        , clock(new QHorlObj(MyZvEnum::ClockType(0)))
        , periodic(new QPeriodicObj())
    {
        project.addModule(buttons);
        project.addModule(relays);
        project.getClockList().append(clock);
        project.getPeriodicList().append(periodic);
    }

    QBaseIo* button(int index) const { return buttons->getIo(QBaseIoDefs::TypeInputIo, index); }
    QBaseIo* relay(int index) const { return relays->getIo(index); }

    // A link from the source onto the target, owned by the source.
    template<typename Source, typename Target>
    QBaseLink* link(Source* source, Target* target, QBaseLinkDefs::EnumCommand command = QBaseLinkDefs::CMDONOFF)
    {
        QBaseLink* made = project.CreateNewLinkItem(source, target);
        if (!made)
            return nullptr;
        made->setAction(command);
        source->addLink(made);
        return made;
    }
    QMemoObj* memoOf(QBaseIo* member, QMemoObj::EnumMemoType type = QMemoObj::MemoMixed)
    {
        QMemoObj* memo = project.createNewMemo(type);
        memo->setName(QStringLiteral("memo %1").arg(project.getMemoCount()));
        memo->addIo(member);
        return memo;
    }
    QAmbGroupObj* atmosphereOf(QBaseIo* member)
    {
        auto* group = new QAmbGroupObj();
        project.getAmbGroupList().append(group);
        group->addIoInList(member);
        return group;
    }
    MyRoomObject* room(const QString& name)
    {
        MyHouseLayout& layout = project.getHouseLayoutRef();
        if (!m_floor)
            m_floor = layout.addnewFloor(QStringLiteral("Floor"));
        return layout.addnewRoom(name, m_floor->getRoomId());
    }

    MyObxManager& project;
    QMiro02Module* buttons;
    QMireModule* relays;
    QHorlObj* clock;
    QPeriodicObj* periodic;

private:
    MyRoomObject* m_floor = nullptr;
};

} // namespace SearchTestProject
