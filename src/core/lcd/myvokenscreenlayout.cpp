/*
 * Keeps a module's menus and frames in lookup tables and finds the menu that a push on a frame
 * opens. addMenu files each menu by function type and I/O and its frames by id and I/O, and the
 * first menu added becomes the one shown. getMenuBehindFrame reads those tables: some frames lead
 * back to the main menu, main tiles to the menu of their own I/O. The main menu must therefore be
 * added with a null I/O.
 */
#include "core/lcd/myvokenscreenlayout.h"

#include "core/foundation/mylogrepeats.h"
#include "core/lcd/myvokenmenu.h"

#include <QDebug>

void MyVokenScreenLayout::addMenu(QSharedPointer<MyVokenMenu> menu, QBaseIo* io, const int& frameCounter)
{
    if (!menu) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenscreenlayout Unable to add a null menu")
            << "Unable to add a null menu";
        return;
    }
    // A menu already stored for this type and I/O is replaced; its frames stay
    // indexed by id.
    m_menuListByType[MyVokenFrame::FunctionType(menu->getType())].insert(io, menu);
    m_lastFrameId = frameCounter;
    if (!m_currentMenu)
        setCurrentMenuShown(menu);
    const MyVokenMenu::FramePairList pairs = menu->getFramePairList();
    // Room for the menu's highest id at once; a layout's first menu takes the
    // room most layouts need in whole, so later menus rarely move the vector.
    int highestId = -1;
    // Ids above MaxVectorFrameId are left out so that one large id cannot blow up the vector. If
    // no id fits, highestId stays -1 and nothing is resized.
    for (const MyVokenMenu::FramePair& pair : pairs) {
        if (pair.first <= MaxVectorFrameId)
            highestId = qMax(highestId, pair.first);
    }
    if (highestId >= m_frameById.size()) {
        // If the first menu's highest id is 10, room for 64 frames is reserved but the size
        // becomes 11. Ids in between without a frame hold null pointers.
        if (m_frameById.capacity() == 0)
            m_frameById.reserve(qMax(highestId + 1, FirstFrameCapacity));
        m_frameById.resize(highestId + 1);
    }
    // This split must agree with getFrame(int), which looks in the hash for ids outside the
    // vector: 5000 and -1 are both stored and found there.
    for (const MyVokenMenu::FramePair& pair : pairs) {
        if (pair.first < 0 || pair.first > MaxVectorFrameId)
            m_frameByOtherId.insert(pair.first, pair.second);
        else
            m_frameById[pair.first] = pair.second;
        // Frames without an I/O are not indexed, so a null key never finds one. For several frames
        // of the same I/O, the last insert wins.
        if (QBaseIo* related = pair.second->getRelatedIo())
            m_frameByIo.insert(related, pair.second);
    }
}

QList<int> MyVokenScreenLayout::setCurrentMenuShown(const QSharedPointer<MyVokenMenu>& menu)
{
    if (!menu) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenscreenlayout Given menu is null") << "Given menu is null";
        return m_currentFrameIds;
    }
    m_currentMenu = menu;
    m_currentFrameIds = menu->getFrameList();
    return m_currentFrameIds;
}

bool MyVokenScreenLayout::hasMenuFor(const QBaseIo* io) const
{
    // The const_cast is needed only because the hash keys are non-const pointers; the I/O itself
    // is not touched. A null io matches once a menu is stored under null, as the main menu is.
    for (const MenuByIo& menus : m_menuListByType) {
        if (menus.contains(const_cast<QBaseIo*>(io)))
            return true;
    }
    return false;
}

QSharedPointer<MyVokenMenu> MyVokenScreenLayout::getMenuBehindFrame(QSharedPointer<MyVokenFrame> frame) const
{
    if (!frame) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenscreenlayout Given frame is null") << "Given frame is null";
        return {};
    }
    if (m_menuListByType.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenscreenlayout functionMenuList is empty")
            << "functionMenuList is empty";
        return {};
    }
    switch (frame->getType()) {
    case MyVokenFrame::TempTemperature:
    case MyVokenFrame::AmpliBackground:
    case MyVokenFrame::AmpliVolume:
    case MyVokenFrame::XhumoTemperature:
    case MyVokenFrame::XkolaSpeed:
    case MyVokenFrame::HvacTemperature: {
        // These frames lead back to the main menu.
        const auto main = m_menuListByType.constFind(MyVokenFrame::FunctionMainMenu);
        if (main == m_menuListByType.constEnd()) {
            MY_LOG_REPEATS_STREAM(QtInfoMsg, "myvokenscreenlayout Main menu not in")
                << "Main menu not in functionMenuList ! One special menu only.";
            return {};
        }
        if (main->isEmpty()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myvokenscreenlayout Main menu not in menuList")
                << "Main menu not in menuList !";
            return {};
        }
        return main->value(nullptr);
    }
    default:
        break;
    }
    // Neither a way back nor a main tile: a push on such a frame opens no menu.
    if (!MyVokenMenu::isMainTile(frame->getType()))
        return {};
    // A device tile opens the menu of the I/O it shows.
    switch (frame->getFunctionType()) {
    case MyVokenFrame::FunctionTemperature:
    case MyVokenFrame::FunctionSound:
    case MyVokenFrame::FunctionXhumo:
    case MyVokenFrame::FunctionXkola:
    case MyVokenFrame::FunctionHvac: {
        const MenuByIo menus = m_menuListByType.value(frame->getFunctionType());
        if (menus.isEmpty() || !frame->getRelatedIo())
            return {};
        // A device that has a tile but no menu of its own gives a null pointer here, just as a
        // tile without an I/O does above.
        return menus.value(frame->getRelatedIo());
    }
    default:
        return {};
    }
}
