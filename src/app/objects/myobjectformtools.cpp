#include "app/objects/myobjectformtools.h"
#include "gui/widgets/myiconcache.h"

#include "core/foundation/myuserquestion.h"
#include "core/foundation/utils.h"
#include "core/modules/qbasemodule.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMetaObject>
#include <QTreeWidget>

void MyObjectFormTools::refuseWithoutProject(QDialog* dialog)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconCritical,
                                     QCoreApplication::translate("MyObjectFormTools", "Error no Obx found"),
                                     QCoreApplication::translate("MyObjectFormTools", "Please open a communication port"),
                                     MyUserQuestion::Ok);
    QMetaObject::invokeMethod(dialog, "close", Qt::QueuedConnection);
}

QString MyObjectFormTools::inProjectLanguage(const MyObxManager& project, const std::function<QString()>& make)
{
    const QLocale previous;
    Utils::loadLanguage(QLocale(project.getParamGlobalConst().getLanguage(), QLocale::AnyCountry));
    const QString text = make();
    Utils::loadLanguage(previous);
    return text;
}

QNodeData* MyObjectFormTools::recordOf(const QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    const QVariant value = item->data(0, MyTreeWidget::NodeDataRole);
    return value.canConvert<QNodeData*>() ? value.value<QNodeData*>() : nullptr;
}

QBaseIo* MyObjectFormTools::ioOf(const QTreeWidgetItem* item)
{
    const QNodeData* data = recordOf(item);
    QBaseIo* io = nullptr;
    if (data)
        data->getData(&io);
    return io;
}

void MyObjectFormTools::forEachIo(const MyObxManager& project, const std::function<void(QBaseIo*)>& visit)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (!module)
            continue;
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            if (QBaseIo* io = module->getIo(index))
                visit(io);
        }
    }
}

void MyObjectFormTools::showError(const QString& text)
{
    MyMessageBoxQuestion::askCurrent(MyUserQuestion::IconInformation,
                                     QCoreApplication::translate("MyObjectFormTools", "Error"), text,
                                     MyUserQuestion::Ok);
}

QList<QTreeWidgetItem*> MyObjectFormTools::selectionOf(QTreeWidgetItem* item, QTreeWidgetItem** below)
{
    *below = nullptr;
    QTreeWidget* tree = item ? item->treeWidget() : nullptr;
    if (!tree)
        return {};
    const QList<QTreeWidgetItem*> selection = tree->selectedItems();
    if (!selection.isEmpty())
        *below = tree->itemBelow(selection.last());
    return selection;
}

QTreeWidgetItem* MyObjectFormTools::takeItem(QTreeWidgetItem* item)
{
    QTreeWidget* tree = item ? item->treeWidget() : nullptr;
    const int index = tree ? tree->indexOfTopLevelItem(item) : -1;
    QTreeWidgetItem* taken = index >= 0 ? tree->takeTopLevelItem(index) : nullptr;
    if (!taken)
        qWarning() << "newItem is nullptr";
    return taken;
}

void MyObjectFormTools::setCurrentOrLast(QTreeWidget* tree, QTreeWidgetItem* item)
{
    if (item && item->treeWidget() == tree)
        tree->setCurrentItem(item);
    else if (tree->topLevelItemCount() > 0)
        tree->setCurrentItem(tree->topLevelItem(tree->topLevelItemCount() - 1));
}

bool MyObjectFormTools::isAltKey(const QKeyEvent* event, int key)
{
    return event->key() == key && event->modifiers() == Qt::AltModifier;
}

bool MyObjectFormTools::moveCurrentItem(QTreeWidget* tree, QKeyEvent* event)
{
    const bool up = isAltKey(event, Qt::Key_Up);
    if (!up && !isAltKey(event, Qt::Key_Down))
        return false;
    QTreeWidgetItem* current = tree->currentItem();
    const int index = tree->indexOfTopLevelItem(current);
    const int target = up ? index - 1 : index + 1;
    if (index < 0 || target < 0 || target >= tree->topLevelItemCount())
        return false;
    tree->takeTopLevelItem(index);
    tree->insertTopLevelItem(target, current);
    tree->clearSelection();
    tree->setCurrentItem(current);
    return true;
}

QMenu* MyObjectFormTools::createDeleteMenu(QTreeWidget* tree, const QPoint& pos, const QString& iconName,
                                           QObject* receiver, const char* slot)
{
    auto* menu = new QMenu(tree);
    QTreeWidgetItem* item = tree->itemAt(pos);
    if (item) {
        QAction* action = menu->addAction(MyIconCache::icon(iconName), QCoreApplication::translate("MyObjectFormTools", "Delete"));
        action->setData(tree->indexOfTopLevelItem(item));
        QObject::connect(action, SIGNAL(triggered()), receiver, slot);
    }
    return menu;
}

void MyObjectFormTools::runMenu(QMenu* menu)
{
    // An empty menu would only show an empty frame.
    if (!menu->actions().isEmpty())
        menu->exec(QCursor::pos());
    delete menu;
}

QTreeWidgetItem* MyObjectFormTools::itemOfMenuAction(QTreeWidget* tree, QObject* sender)
{
    auto* action = qobject_cast<QAction*>(sender);
    return action ? tree->topLevelItem(action->data().toInt()) : nullptr;
}
