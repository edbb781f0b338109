// I/O replacement, followers (memos of type 5 that list the LEDs mirroring
// one I/O), on-change queries and the hardware groups of memos.

#include "core/foundation/mylogrepeats.h"
#include "core/project/myobxmanager.h"

#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/io/qtempio.h"
#include "core/modules/ip/mybasetouchscreenmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/params/myparamglobal.h"
#include "core/project/qobxtools.h"

#include <QDebug>
#include <QSet>
#include <QTextCodec>

namespace ObxManagerFollowersDetail {

// One followed I/O and the follower memo made for it by createFollowers().
struct structMemoFollowers
{
    // The I/O being mirrored, usually an output, not the LED. It is only remembered here during
    // the scan and gets its follower once all modules have been read.
    QBaseIo* followedIo = nullptr;
    QMemoObj* memo = nullptr;
};

// The bytes of a name that a memo record keeps.
constexpr int FollowerNameBytes = 63;

// A follower's name, the followed I/O's name, a blank and suffix, cut to what
// the memo record keeps in the project's code page: the name shown is the
// one that comes back from the file.
QString followerName(const MyObxManager& project, const QBaseIo& followed, const QString& suffix)
{
    // The limit counts encoded bytes, not characters, so the cut has to know the project's code
    // page: where a letter takes two bytes, fewer than 63 characters fit. replaceIo() and
    // createFollowers() both build the name here, so a renamed follower obeys the same limit as a
    // new one.
    const QTextCodec* codec = QTextCodec::codecForName(project.getParamGlobalConst().getCharset().toLatin1());
    return QObxTools::textFitting(followed.getIoName() + QLatin1Char(' ') + suffix, FollowerNameBytes, codec);
}

// Accepts both memo kinds and turns away an item that names an I/O, so callers can treat the
// item's data as a memo. It does not tell a follower memo from an ordinary one; the deleting
// methods check getMemoType() for that.
bool followItemIsMemo(const MyAbstractObject& item)
{
    return item.getType() == MyAbstractObject::AbstractMemo || item.getType() == MyAbstractObject::AbstractFollowMemo;
}

// Calls visit on every module I/O in project and index order until it answers true;
// returns that I/O.
template <typename Visit>
QBaseIo* firstModuleIoWhere(const QList<QBaseModule*>& modules, Visit visit)
{
    // With several matches the earliest module in the list wins, then the lowest index. Empty I/O
    // slots are skipped before visit is called, so a visitor may dereference its argument without
    // a test of its own.
    for (const QBaseModule* module : modules) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            QBaseIo* io = module->getIo(index);
            if (io && visit(io))
                return io;
        }
    }
    return nullptr;
}

} // namespace ObxManagerFollowersDetail

// One hit in any of the three searches is enough to keep the memo. deleteFollowers() and
// deleteFollower() ask this before they touch anything, and on true they leave both the memo and
// the I/O's follow item as they were.
bool MyObxManager::followerMemoIsTargeted(QMemoObj* memo) const
{
    // A link, condition or regulation link still naming the memo would point
    // at freed memory once it is deleted: such a follower stays.
    if (searchAllLinksWithMemo(memo).isEmpty() && searchMemoInCondition(memo).isEmpty()
        && searchAllRegulLinksWithMemo(memo).isEmpty())
        return false;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerfollowers This memo is use").noquote()
        << "This memo is use " + memo->getName();
    return true;
}

// Works in two stages. Everything that can refuse the swap comes first, and a refusal returns
// false with the earlier changes taken back; after that each place that names the old I/O is
// rewritten and the result is true. The old I/O itself is not deleted here.
bool MyObxManager::replaceIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    using namespace ObxManagerFollowersDetail;
    if (!oldIo || !newIo) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerfollowers one io is nullptr") << "one io is nullptr";
        return false;
    }
    // A sensor on a touch screen's temperature page, or shown by a screen,
    // can only be replaced by a sensor.
    auto* newSensor = dynamic_cast<QTempIo*>(newIo);
    // Fetched once for two uses: the refusal test just below and the replacement on the screens at
    // the very end.
    const QList<MyBaseTouchScreenModule*> screens = touchScreens();
    // A new I/O that is itself a sensor suits every screen, so the search for a screen holding the
    // old one is needed only when the cast gave null.
    if (!newSensor) {
        for (const MyBaseTouchScreenModule* screen : screens) {
            if (screen->holdsSensor(oldIo)) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerfollowers replaceIo").noquote()
                    << "replaceIo:" << oldIo->getIoName() << "is on the temperature page of"
                    << screen->getModuleNameWithAdr(false, false) << "which cannot take" << newIo->getIoName()
                    << "- not replaced";
                return false;
            }
        }
    }
    // Module parameters first: a module that cannot take the new I/O keeps
    // the whole project unchanged, so the caller keeps the old module.
    const QList<QBaseModule*> parameterHolders = searchInModuleParameter(oldIo);
    // The counter doubles as the number of holders already switched. If the third of four holders
    // refuses, done is 2: holders 0 and 1 are switched back and the fourth was never asked.
    for (int done = 0; done < parameterHolders.size(); ++done) {
        QBaseModule* holder = parameterHolders.at(done);
        if (holder->replaceIoInModuleParameter(oldIo, newIo))
            continue;
        // Same call with the arguments swapped. The holder that refused is left out, because the
        // loop stops before index done.
        for (int undo = 0; undo < done; ++undo)
            parameterHolders.at(undo)->replaceIoInModuleParameter(newIo, oldIo);
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerfollowers replaceIo (110)").noquote()
            << "replaceIo:" << oldIo->getIoName() << "is named in the parameters of"
            << holder->getModuleNameWithAdr(false, false) << "which cannot take" << newIo->getIoName()
            << "- not replaced";
        return false;
    }

    // From here on no result is checked and nothing is rolled back. A new step that is able to
    // refuse therefore belongs above this point, next to the module parameters.
    if (isIoInLinks(oldIo)) {
        for (QBaseLink* link : searchAllLinksWithIo(oldIo))
            link->replaceIo(oldIo, newIo);
    }
    if (isIoInMemo(oldIo)) {
        for (QMemoObj* memo : searchIoInMemo(oldIo))
            memo->replaceIo(oldIo, newIo);
    }
    if (isIoInCondition(oldIo)) {
        for (QBaseLink* link : searchIoInCondition(oldIo))
            link->replaceIoInConditions(oldIo, newIo);
    }
    if (isIoInAmbianceGrp(oldIo)) {
        for (QAmbGroupObj* group : searchIoInAmbianceGrp(oldIo))
            group->replaceIo(oldIo, newIo);
    }
    if (isTempIoInZone(oldIo)) {
        for (QZoneObj* zone : searchTempIoInZone(oldIo))
            zone->replaceTempIo(oldIo, newIo);
    }
    // Regulation links that drive the old I/O or test it.
    for (QRegulationLink* link : searchAllRegulLinksWithIo(oldIo))
        link->replaceIo(oldIo, newIo);
    // A regulation link can name the I/O in its conditions without driving it, so the links found
    // by this search may differ from those of the loop above and need their own pass.
    for (QRegulationLink* link : searchIoInRegulCondition(oldIo))
        link->replaceIoInConditions(oldIo, newIo);
    // I/Os that follow the old one follow the new one.
    for (QBaseModule* module : qAsConst(m_modules)) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            QBaseIo* io = module->getIo(index);
            // The old I/O is passed over because its own follow item is not rewritten but moved to
            // the new I/O further down.
            if (io && io != oldIo) {
                const MyAbstractObject item = io->getFollowItem();
                // The type is tested before the data is read as an I/O, since the same item can
                // carry a memo instead.
                if (item.getType() == MyAbstractObject::AbstractIo && item.getIoData() == oldIo)
                    io->setFollower(newIo);
            }
        }
    }
    // Here the old I/O is the one being followed. Its follower moves over as it is, with the same
    // memo object and the same LEDs; only the name changes, because it contains the name of the
    // followed I/O.
    if (oldIo->isFollowed()) {
        const MyAbstractObject item = oldIo->getFollowItem();
        // An item of type AbstractMemo is moved as well but keeps its name: only a memo attached
        // as a follower has a name derived from the I/O.
        if (item.getType() == MyAbstractObject::AbstractFollowMemo) {
            if (QMemoObj* memo = item.getMemoData())
                memo->setName(followerName(*this, *newIo, tr("Followers")));
        }
        // The item was copied above, so it survives the clearing of the old I/O. If both I/Os kept
        // it, deleting the follower through one would leave the other naming a freed memo.
        newIo->setFollowItem(item);
        // One follower belongs to one I/O.
        oldIo->clearFollowItem();
    }
    // When the new I/O is no sensor, the test at the top has already established that no screen
    // holds the old one as a sensor, so skipping replaceSensor() leaves no stale entry. The room
    // and floor layout takes any I/O, but is touched only on screens that do not use the default
    // layout.
    for (MyBaseTouchScreenModule* screen : screens) {
        if (newSensor)
            screen->replaceSensor(oldIo, newSensor);
        if (!screen->isDefaultScreenLayout())
            screen->getScreenLayout().replaceIoInRoomFloor(oldIo, newIo);
    }
    return true;
}

// Goes from each auto-follow LED to its input on the same module, then through that input's links
// to the I/O to mirror. LEDs that lead to the same I/O share one memo. The result counts new
// memos, not LEDs: two LEDs mirroring one output and a third mirroring another give 2.
int MyObxManager::createFollowers()
{
    using namespace ObxManagerFollowersDetail;
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfollowers create followers") << "create followers";
    QList<structMemoFollowers> pairs;
    // Maps a followed I/O to its position in pairs, so that a further LED for the same I/O finds
    // the memo already made for it.
    QHash<const QBaseIo*, int> pairIndex;
    for (QBaseModule* module : qAsConst(m_modules)) {
        const int count = module->getNumberOfIo();
        for (int index = 0; index < count; ++index) {
            QBaseIo* led = module->getIo(index);
            if (!led || !led->getLedAutoFollow())
                continue;
            // A LED may be flagged for auto-follow without the module knowing an input for it; it
            // is then logged and skipped, and the scan goes on with the next I/O.
            const QBaseIo* input = module->getInputOfLedFollow(led);
            if (!input) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfollowers Error not a auto follow led")
                    << "Error not a auto follow led " << led->getNameWithAddress(false, false, false);
                continue;
            }
            QBaseIo* followed = input->getFirstFollowableIoinLink();
            if (!followed) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfollowers no io to follow")
                    << "no io to follow" << led->getIoName();
                continue;
            }
            // True here means a follower that existed before this call. Memos of the current scan
            // are attached only after the loop, which is why a second LED for the same I/O is not
            // turned away at this test but reaches the lookup below.
            if (followed->isFollowed()) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfollowers already followed")
                    << "already followed" << followed->getIoName();
                continue;
            }
            // A LED already used by a link, or by a memo in the next test, keeps that use and is
            // not made to mirror an I/O as well.
            if (isIoInLinks(led)) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfollowers led io used in another link")
                    << "led io used in another link " << led->getIoName() << " led is dropped";
                continue;
            }
            if (isIoInMemo(led)) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfollowers led io used in memo")
                    << "led io used in memo " << led->getIoName() << " led is dropped";
                continue;
            }
            if (!followed->getIsFollowable()) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfollowers This IO can not be followed,")
                    << "This IO can not be followed, skip" << followed->getIoName();
                continue;
            }
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfollowers Followed led =")
                << "Followed led = " << led->getIoName() << "ouput to follow = " << followed->getIoName();
            const auto found = pairIndex.constFind(followed);
            if (found != pairIndex.cend()) {
                QMemoObj* memo = pairs.at(found.value()).memo;
                memo->addIo(led);
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfollowers Add led to memo")
                    << "Add led to memo" << memo->getName();
            } else {
                // The MemoFollow type is what later lets the deleting methods recognise this memo
                // as a follower; a memo of another type is left alone by them.
                auto* memo = new QMemoObj(QMemoObj::MemoFollow);
                memo->addIo(led);
                memo->setHiddenScreen(true);
                memo->setName(followerName(*this, *followed, tr("Followers")));
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfollowers Create new memo and add Led")
                    << "Create new memo and add Led " << memo->getName();
                // The size is read before the append, so it is the index the new pair is about to
                // get: 0 for the first one. With the two lines swapped, each entry would point one
                // place too far.
                pairIndex.insert(followed, pairs.size());
                pairs.append({followed, memo});
            }
        }
    }
    // Only now do the followed I/Os and m_memos learn of the memos. From here on the project's
    // list holds them, and the deleting methods free only memos they can take out of that list.
    for (const structMemoFollowers& pair : qAsConst(pairs)) {
        pair.followedIo->setFollower(pair.memo);
        m_memos.append(pair.memo);
    }
    return pairs.size();
}

// Removes the followers of module I/Os and variables, then the follower memos nobody uses. The
// result adds both: I/Os whose follower was cleared plus leftover memos deleted. Followers that
// are still targeted stay and are not counted.
int MyObxManager::deleteFollowers()
{
    using namespace ObxManagerFollowersDetail;
    int deleted = 0;
    auto dropFollower = [this, &deleted](QBaseIo* io) {
        if (!io || !io->isFollowed())
            return;
        const MyAbstractObject item = io->getFollowItem();
        // An I/O that is followed by another I/O rather than by a memo keeps that relation; this
        // method is about memos only.
        if (!followItemIsMemo(item))
            return;
        QMemoObj* memo = item.getMemoData();
        if (!memo) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerfollowers Error follow memo data not found")
                << "Error follow memo data not found";
            return;
        }
        // An I/O may also be attached to an ordinary memo. That memo has a use of its own, so
        // neither it nor the follow item is dropped.
        if (memo->getMemoType() != QMemoObj::MemoFollow) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerfollowers It is not a follow memo")
                << "It is not a follow memo";
            return;
        }
        if (followerMemoIsTargeted(memo))
            return;
        // The memo is freed only if the project's list really contained it. It leaves the list and
        // the screens while the pointer is still valid, and delete comes last.
        if (m_memos.removeOne(memo)) {
            deleteFromScreen(memo);
            delete memo;
        }
        // Cleared even if the memo was not in the list, so that the I/O does not go on naming it.
        io->clearFollowItem();
        ++deleted;
    };
    // A null I/O does not end the walk by itself: the loop goes on as long as m_nextIoStarted is
    // set, and the body skips the empty result.
    for (QBaseIo* io = GetNextBaseIo(true); m_nextIoStarted || io; io = GetNextBaseIo(false)) {
        if (!io)
            continue;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfollowers line 265")
            << io->getNameWithAddress(false, false, false);
        dropFollower(io);
    }
    for (QVarObj* variable : qAsConst(m_variables))
        dropFollower(variable);
    return deleted + deleteUnusedFollowers();
}

// Returns the address of the memo it deleted, or 0 when none was. Unlike deleteFollowers() it also
// detaches an I/O follower or an ordinary memo, without deleting that object; only a follower memo
// still in use stops it.
quint32 MyObxManager::deleteFollower(QBaseIo* io)
{
    using namespace ObxManagerFollowersDetail;
    if (!io)
        return 0;
    quint32 identity = 0;
    const MyAbstractObject item = io->getFollowItem();
    if (followItemIsMemo(item)) {
        QMemoObj* memo = item.getMemoData();
        if (!memo) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerfollowers Error follow memo data not found")
                << "Error follow memo data not found";
        } else if (memo->getMemoType() == QMemoObj::MemoFollow) {
            // Leaves before the follow item is cleared and before modified() is emitted, because
            // nothing has changed.
            if (followerMemoIsTargeted(memo))
                return 0;
            if (m_memos.removeOne(memo)) {
                // Read before the delete, as the memo is gone by the time the caller gets the
                // value.
                identity = memo->getAbsoluteAdr();
                deleteFromScreen(memo);
                delete memo;
            }
        } else {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerfollowers Error memo is not a MemoFollower")
                << "Error memo is not a MemoFollower";
        }
    }
    io->clearFollowItem();
    emit modified(true);
    return identity;
}

int MyObxManager::deleteUnusedFollowers()
{
    // Candidates are collected first and removed in a second loop: taking entries out of m_memos
    // while iterating over it would invalidate the iteration.
    QList<QMemoObj*> unused;
    for (QMemoObj* memo : qAsConst(m_memos)) {
        if (!memo || memo->getMemoType() != QMemoObj::MemoFollow)
            continue;
        // One link to the memo or one I/O followed by it is enough to keep it.
        if (!searchAllLinksWithMemo(memo).isEmpty() || getBaseIoFollowed(memo)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfollowers This memo is use (308)")
                << "This memo is use " << memo->getName();
            continue;
        }
        unused.append(memo);
    }
    int deleted = 0;
    for (QMemoObj* memo : qAsConst(unused)) {
        if (!m_memos.removeOne(memo))
            continue;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxmanagerfollowers delete unused memo")
            << " delete unused memo " << memo->getName();
        delete memo;
        ++deleted;
    }
    return deleted;
}

bool MyObxManager::isBaseIoFollowed(QBaseIo* io) const
{
    return io && io->isFollowed();
}

// Finds the I/O that has this memo as its follower, looking through module I/Os first and then
// variables; null when there is none. deleteUnusedFollowers() relies on it to tell a used follower
// from an orphan.
QBaseIo* MyObxManager::getBaseIoFollowed(QMemoObj* memo) const
{
    using namespace ObxManagerFollowersDetail;
    if (!memo) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerfollowers myIo argument is null") << "myIo argument is null";
        return nullptr;
    }
    auto followsMemo = [memo](const QBaseIo* io) {
        const MyAbstractObject item = io->getFollowItem();
        return io->isFollowed() && followItemIsMemo(item) && item.getData() == memo;
    };
    if (QBaseIo* io = firstModuleIoWhere(m_modules, followsMemo))
        return io;
    for (QVarObj* variable : m_variables) {
        if (variable && followsMemo(variable))
            return variable;
    }
    return nullptr;
}

// The counterpart for an I/O that acts as follower. It also looks through the system variables,
// which the memo overload does not.
QBaseIo* MyObxManager::getBaseIoFollowed(QBaseIo* target) const
{
    using namespace ObxManagerFollowersDetail;
    if (!target) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxmanagerfollowers myIo argument is null") << "myIo argument is null";
        return nullptr;
    }
    auto followsIo = [target](const QBaseIo* io) {
        const MyAbstractObject item = io->getFollowItem();
        return io->isFollowed() && item.getType() == MyAbstractObject::AbstractIo && item.getIoData() == target;
    };
    if (QBaseIo* io = firstModuleIoWhere(m_modules, followsIo))
        return io;
    for (QVarObj* variable : m_variables) {
        if (variable && followsIo(variable))
            return variable;
    }
    for (QVarSysObj* varSys : m_variablesSys) {
        if (varSys && followsIo(varSys))
            return varSys;
    }
    return nullptr;
}

// Narrower than getBaseIoFollowed(): only module I/Os are searched, the follow item alone decides
// without isFollowed(), and a null target is answered without a log line.
QBaseIo* MyObxManager::getFollowedItem(QBaseIo* target) const
{
    if (!target)
        return nullptr;
    return ObxManagerFollowersDetail::firstModuleIoWhere(m_modules, [target](const QBaseIo* io) {
        const MyAbstractObject item = io->getFollowItem();
        return item.getType() == MyAbstractObject::AbstractIo && item.getIoData() == target;
    });
}

QBaseIo* MyObxManager::getFollowedItem(QMemoObj* memo) const
{
    using namespace ObxManagerFollowersDetail;
    if (!memo)
        return nullptr;
    return firstModuleIoWhere(m_modules, [memo](const QBaseIo* io) {
        const MyAbstractObject item = io->getFollowItem();
        return followItemIsMemo(item) && item.getData() == memo;
    });
}

bool MyObxManager::getOnChangeIo(QBaseIo* io) const
{
    return io && io->getOnChangeStatus();
}

// Answers with the first member, in the memo's own order, that has its on-change status set. Empty
// entries are skipped, and null means that no member has it.
QBaseIo* MyObxManager::getOnChangeIo(QMemoObj* memo) const
{
    if (!memo)
        return nullptr;
    for (QBaseIo* io : memo->getItems()) {
        if (io && io->getOnChangeStatus())
            return io;
    }
    return nullptr;
}

// The I/Os tested are those of the scene's parent group, so all scenes of one group get the same
// answer. A scene without a group gives null.
QBaseIo* MyObxManager::getOnChangeIo(QAmbScene* scene) const
{
    const QAmbGroupObj* group = scene ? scene->getParentAmbianceGroup() : nullptr;
    if (!group)
        return nullptr;
    const int count = group->getNumberOfIo();
    for (int index = 0; index < count; ++index) {
        QBaseIo* io = group->getAmbianceOutput(index);
        if (io && io->getOnChangeStatus())
            return io;
    }
    return nullptr;
}

// Returns the module I/O whose on-change items include the target, not the target itself. With
// several such I/Os it is the first in project order.
QBaseIo* MyObxManager::ioIsInOnChangeEvent(QBaseIo* target) const
{
    return ObxManagerFollowersDetail::firstModuleIoWhere(
        m_modules, [target](const QBaseIo* io) { return io->ioIsOnChangeItems(target); });
}

void MyObxManager::clearHwGroupForAllMemos()
{
    for (QMemoObj* memo : qAsConst(m_memos)) {
        if (memo)
            memo->dropHardwareGroup();
    }
}

// Two passes give the memos flagged PriorAsHwGroup first choice of the free groups. With A
// unflagged, B prior and C avoided, in that order, B is asked first; the second pass then asks A
// and B again and never C.
void MyObxManager::applyHwGroupForAllMemos()
{
    for (QMemoObj* memo : qAsConst(m_memos)) {
        if (memo && memo->getMemoOptions().testFlag(QMemoObj::PriorAsHwGroup))
            memo->assignToNextFreeHwGroup();
    }
    for (QMemoObj* memo : qAsConst(m_memos)) {
        if (memo && !memo->getMemoOptions().testFlag(QMemoObj::AvoidAsHwGroup))
            memo->assignToNextFreeHwGroup();
    }
}
