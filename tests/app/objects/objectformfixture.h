#pragma once

// What the object editor tests share: a project whose modules list the I/Os
// a test gives them, and ways to reach and drive the editors' widgets.

#include "core/foundation/qnodedata.h"
#include "core/io/qbaseio.h"
#include "core/modules/qdummymodule.h"
#include "core/project/masterrecords.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "support/testmodules.h"
#include "support/testuserquestion.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QtEndian>

#include <memory>

namespace ObjectFormFixture {

// A module of any type holding the I/Os a test adds, numbered in order.
class FormModule : public TestModules::RecordModule
{
public:
    FormModule(quint16 type, quint32 serial) : RecordModule(type, serial) {}
    ~FormModule() override { qDeleteAll(m_ios); }

    template<typename Io, typename... Args> Io* add(Args&&... args)
    {
        auto* io = new Io(this, m_ios.size(), std::forward<Args>(args)...);
        m_ios.append(io);
        return io;
    }

    int getNumberOfIo() const override { return m_ios.size(); }
    QBaseIo* getIo(int index) const override { return m_ios.value(index, nullptr); }
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override { return ofType(type).size(); }
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override { return ofType(type).value(index); }

private:
    QList<QBaseIo*> ofType(QBaseIoDefs::TypeIo type) const
    {
        QList<QBaseIo*> found;
        for (QBaseIo* io : m_ios) {
            if (io->getQBaseIoType() == type)
                found.append(io);
        }
        return found;
    }

    QList<QBaseIo*> m_ios;
};

// A project, its modules, and the script answering the editors' boxes.
struct Project
{
    Project() { answers.install(); }

    FormModule* module(quint16 type)
    {
        auto* added = new FormModule(type, nextSerial++);
        project->addModule(added);
        return added;
    }
    template<typename Io, typename... Args> Io* io(FormModule* owner, const QString& name, Args&&... args)
    {
        Io* io = owner->add<Io>(std::forward<Args>(args)...);
        io->setIoName(name);
        return io;
    }

    std::unique_ptr<MyObxManager> project = std::make_unique<MyObxManager>();
    TestUserQuestion answers;
    quint32 nextSerial = 0x100;
};

template<typename T> T* child(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

inline QBaseIo* ioOfItem(const QTreeWidgetItem* item)
{
    QBaseIo* io = nullptr;
    if (item)
        item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>()->getData(&io);
    return io;
}

// The names of the I/Os a list shows, top to bottom.
inline QStringList namesOf(const QTreeWidget* tree)
{
    QStringList names;
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        QBaseIo* io = ioOfItem(tree->topLevelItem(index));
        names.append(io ? io->getIoName() : QStringLiteral("?"));
    }
    return names;
}

inline QTreeWidgetItem* itemNamed(const QTreeWidget* tree, const QString& name)
{
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        QBaseIo* io = ioOfItem(tree->topLevelItem(index));
        if (io && io->getIoName() == name)
            return tree->topLevelItem(index);
    }
    qWarning() << "no item" << name;
    return nullptr;
}

// Selects the named items in that order; the last one is current.
inline void selectNamed(QTreeWidget* tree, const QStringList& names)
{
    tree->clearSelection();
    for (const QString& name : names) {
        QTreeWidgetItem* item = itemNamed(tree, name);
        tree->setCurrentItem(item, 0, QItemSelectionModel::Select);
    }
}

// A key as the tree reports it: the event and the tree's current item.
// True when a slot took the key.
inline bool pressKey(MyTreeWidget* tree, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    emit tree->keyPressSignal(&event, tree->currentItem());
    return event.isAccepted();
}

// A drop as the tree reports it: the source list's current item and the item
// under the drop point.
inline void drop(MyTreeWidget* target, QTreeWidgetItem* sourceItem, QTreeWidgetItem* destItem)
{
    emit target->dragDropSignal(nullptr, sourceItem, destItem);
}

// Opens the member list's context menu over item and chooses its entry
// named entry (none: closes it); gives the entries the menu showed.
inline QStringList chooseMenuEntry(QTreeWidget* tree, QTreeWidgetItem* item, const QString& entry)
{
    QStringList shown;
    QTimer::singleShot(0, [&shown, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            shown.append(action->text());
            if (action->text() == entry)
                chosen = action;
        }
        if (chosen)
            chosen->trigger();
        menu->close();
    });
    const QPoint pos = item ? tree->visualItemRect(item).center() : QPoint(2, tree->viewport()->height() - 2);
    emit tree->customContextMenuRequested(pos);
    return shown;
}

} // namespace ObjectFormFixture
