#pragma once

#include "core/lcd/myvokenframe.h"

#include <QHash>
#include <QList>
#include <QVector>
#include <QSharedPointer>

class MyVokenMenu;
class QBaseIo;

// Every menu of one LCD push-button module: by function type and by the I/O
// each belongs to (the main menu under the null I/O), every frame by id and by
// I/O, and the menu the screen shows.
class MyVokenScreenLayout
{
public:
    using MenuByIo = QHash<QBaseIo*, QSharedPointer<MyVokenMenu>>;
    using MenuListByType = QHash<MyVokenFrame::FunctionType, MenuByIo>;

    // io: the I/O the menu belongs to, null for the main menu; frameCounter:
    // the generator's counter after the menu's frames were made.
    void addMenu(QSharedPointer<MyVokenMenu> menu, QBaseIo* io, const int& frameCounter);
    // A null menu changes nothing; answers the current frame ids.
    QList<int> setCurrentMenuShown(const QSharedPointer<MyVokenMenu>& menu);
    QSharedPointer<MyVokenMenu> getCurrentMenuShown() const { return m_currentMenu; }
    QList<int> getCurrentFrameIdShownList() const { return m_currentFrameIds; }
    bool isFrameShown(const int& id) const { return m_currentFrameIds.contains(id); }

    QSharedPointer<MyVokenFrame> getFrame(int id) const
    {
        return id >= 0 && id < m_frameById.size() ? m_frameById.at(id) : m_frameByOtherId.value(id);
    }
    // The frame relating to the I/O that was added last.
    QSharedPointer<MyVokenFrame> getFrame(QBaseIo* io) const { return m_frameByIo.value(io); }
    MenuListByType getMenuListByType() const { return m_menuListByType; }
    // Menu types present: two temperature menus count once.
    int getMenuCount() const { return m_menuListByType.size(); }
    int getLastFrameId() const { return m_lastFrameId; }
    // Whether a menu of another module's I/O is among the menus.
    bool hasMenuFor(const QBaseIo* io) const;

    // The menu a push on the frame opens, or null.
    QSharedPointer<MyVokenMenu> getMenuBehindFrame(QSharedPointer<MyVokenFrame> frame) const;

private:
    MenuListByType m_menuListByType;
    // Ids come from the generator's counter: a vector indexed by id, so
    // indexing a frame allocates nothing; any other id goes to the hash.
    static constexpr int MaxVectorFrameId = 4095;
    // Ids a module's layout uses: the main menu and a few device menus.
    static constexpr int FirstFrameCapacity = 64;
    QVector<QSharedPointer<MyVokenFrame>> m_frameById;
    QHash<int, QSharedPointer<MyVokenFrame>> m_frameByOtherId;
    QHash<QBaseIo*, QSharedPointer<MyVokenFrame>> m_frameByIo;
    QSharedPointer<MyVokenMenu> m_currentMenu;
    QList<int> m_currentFrameIds;
    int m_lastFrameId = 0;
};
