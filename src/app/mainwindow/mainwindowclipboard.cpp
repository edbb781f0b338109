// Copy and paste of links in the trees.

#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/mainwindow/mynodeeditors.h"
#include "core/foundation/qnodedata.h"
#include "core/io/myinputtriggerio.h"
#include "core/io/qbaseio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/myobxmanager.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "core/foundation/mylogrepeats.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QToolTip>

#include <memory>

namespace mainwindowclipboard {

// Null for a null item, and also for an item without a record: QVariant::value then yields a
// default-constructed, hence null, pointer.
QNodeData* recordOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>() : nullptr;
}

// The object's address serves as its id when pasteItem has a link looked up in the tree, so it
// names the object only while that object lives.
long long idOf(const void* object)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(object));
}

// Where an accepted duplicate goes: the object of the branch taken.
struct PasteTarget
{
    // duplicateFor fills at most one of the three, by the link's input type; attach tests them in
    // turn.
    QBaseIo* io = nullptr;
    QHorlObj* clock = nullptr;
    QPeriodicObj* periodic = nullptr;

    // True means the input took the link. On false the caller still owns the duplicate and has to
    // delete it.
    bool attach(QBaseLink* link) const
    {
        if (io)
            return io->addLink(link);
        if (clock)
            return clock->addLink(link);
        if (periodic) {
            periodic->addLink(link);
            return true;
        }
        return false;
    }
};

// Gets the target I/O ready for a duplicate of link, whose input is from:
// basic inputs only go to basic inputs, push-button and infrared targets take
// over whether long push is forced for the link. False when nothing is to be
// pasted.
bool prepareIoTarget(QBaseLink& link, QBaseIo& from, QBaseIo& target)
{
    // The source's type picks the rule and the target is then tested against it, so a push-button
    // link and a basic input link meet different conditions on the same target.
    switch (from.getQBaseIoType()) {
    case QBaseIoDefs::TypeInputTriggerIo:
        if (target.getQBaseIoType() != QBaseIoDefs::TypeInputTriggerIo) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowclipboard MyInputTriggerIo can only be copied to",
                QStringLiteral("MyInputTriggerIo can only be copied to MyInputTriggerIo"));
            return false;
        }
        if (!dynamic_cast<MyInputTriggerIo*>(&from) || !dynamic_cast<MyInputTriggerIo*>(&target)) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowclipboard Unable to convert QBaseIo to MyInputTriggerIo",
                QStringLiteral("Unable to convert QBaseIo to MyInputTriggerIo"));
            return false;
        }
        return true;
    case QBaseIoDefs::TypeIrIo: {
        auto* remote = dynamic_cast<QIrIo*>(&from);
        if (!remote) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowclipboard Unable to convert QBaseIo to QIrIo",
                QStringLiteral("Unable to convert QBaseIo to QIrIo"));
            return false;
        }
        auto* receiver = dynamic_cast<QIrIo*>(&target);
        if (!receiver)
            return false;
        // Long push is held per key here: the flag is read from the source for this link and key,
        // then written to the target under the same key number.
        const quint8 key = link.getTouche();
        receiver->setLongPush(int(key), remote->isLongPushForced(&link, key));
        return true;
    }
    case QBaseIoDefs::TypeInputIo: {
        auto* input = dynamic_cast<QInputIo*>(&from);
        if (!input) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowclipboard Unable to convert QBaseIo to QInputIo",
                QStringLiteral("Unable to convert QBaseIo to QInputIo"));
            return false;
        }
        auto* pushButton = dynamic_cast<QInputIo*>(&target);
        if (!pushButton)
            return false;
        // No key is involved for this kind of input: the target takes a single flag for the whole
        // input.
        pushButton->setLongPush(input->isLongPushForced(&link));
        return true;
    }
    // Other source types set no condition, so any target that holds an I/O passes.
    default:
        return true;
    }
}

// The duplicate of link for the object of the target record, and where it
// goes; null when the link cannot be pasted there.
QBaseLink* duplicateFor(QBaseLink& link, const QNodeData& target, PasteTarget& where)
{
    // Clock and periodic links need a target record of their own kind; getData returning false
    // ends the paste. Only links that start from an I/O go on to the second switch.
    switch (link.getInputTypeObject()) {
    case QBaseLink::LinkObjClock:
        if (!target.getData(&where.clock))
            return nullptr;
        return link.duplicateLink(where.clock);
    case QBaseLink::LinkObjPeriodic:
        if (!target.getData(&where.periodic))
            return nullptr;
        return link.duplicateLink(where.periodic);
    case QBaseLink::LinkObjIo:
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mainwindowclipboard unhandled input of link")
            << "unhandled input of link" << link.getInputTypeObject();
        return nullptr;
    }

    switch (target.getDataType()) {
    case QNodeData::DataVariable:
        MY_LOG_REPEATS(QtWarningMsg, "mainwindowclipboard unable to copy a link into",
            QStringLiteral("unable to copy a link into a Onchange link"));
        return nullptr;
    case QNodeData::DataSystemVariable: {
        QVarSysObj* system = nullptr;
        if (!target.getData(&system))
            return nullptr;
        where.io = system;
        // From here on the system variable is handled through its QBaseIo base, so attach adds the
        // link as for any other I/O.
        return link.duplicateLink(where.io);
    }
    case QNodeData::DataIo: {
        QBaseIo* input = link.getInput();
        // The order of the tests matters: where.io is filled and input is known to be non-null
        // before prepareIoTarget receives them as references.
        if (!target.getData(&where.io) || !input || !prepareIoTarget(link, *input, *where.io))
            return nullptr;
        return link.duplicateLink(where.io);
    }
    default:
        return nullptr;
    }
}

} // namespace mainwindowclipboard

void MainWindow::copyItem(QTreeWidgetItem* item)
{
    using namespace mainwindowclipboard;
    if (!item)
        return;
    QString text = item->text(0);
    const QString tip = item->toolTip(0);
    // QToolTip::text gives the tooltip on screen at this moment, or an empty string. An item
    // "Lamp" with its own tip "Hall" is copied as "Lamp (Hall)"; without one, the visible tooltip
    // takes its place.
    const QString shown = QToolTip::text();
    if (!tip.isEmpty())
        text += QStringLiteral(" (%1)").arg(tip);
    else if (!shown.isEmpty())
        text += QStringLiteral(" (%1)").arg(shown);
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);

    // The text goes to the clipboard for any item, but only link records are kept for pasteItem.
    // Copying something else leaves the link copied earlier in place.
    const QNodeData* record = recordOf(item);
    if (!record ||
        (record->getNodeType() != QNodeData::NodeLink && record->getNodeType() != QNodeData::NodeRegulationLink))
        return;
    delete m_copiedNode;
    m_copiedNode = new QNodeData;
    m_copiedNode->deepCopy(*record);
}

void MainWindow::pasteItem(QTreeWidgetItem* item)
{
    using namespace mainwindowclipboard;
    const QNodeData* target = recordOf(item);
    if (!target || !m_copiedNode)
        return;
    // showPastedLink redraws the trees and then looks the target up by type and id, so both are
    // read before anything changes.
    const qint32 targetType = target->getNodeType();
    long long targetId = 0;
    target->getData(&targetId);

    MyNodeEditContext context;
    context.parent = this;
    context.project = m_obx;

    if (m_copiedNode->getNodeType() == QNodeData::NodeLink) {
        QBaseLink* link = nullptr;
        if (!m_copiedNode->getData(&link) || !link)
            return;
        PasteTarget where;
        // The unique_ptr holds the duplicate until an input has taken it, so a cancelled editor or
        // a failed attach deletes it and leaves the project without it.
        std::unique_ptr<QBaseLink> duplicate(duplicateFor(*link, *target, where));
        if (!duplicate)
            return;
        context.link = duplicate.get();
        if (runPastedLinkEditor(QStringLiteral("link_form"), context) != QDialog::Accepted)
            return;
        if (!where.attach(duplicate.get())) {
            MY_LOG_REPEATS(QtWarningMsg, "mainwindowclipboard The pasted link could not be",
                QStringLiteral("The pasted link could not be added to its input"));
            return;
        }
        // The input has the link now. Releasing it keeps the unique_ptr from deleting an object
        // the project uses.
        QBaseLink* pasted = duplicate.release();
        m_obx->setModified(true);
        showPastedLink(targetType, targetId, QNodeData::NodeLink, idOf(pasted));
        return;
    }

    if (m_copiedNode->getNodeType() != QNodeData::NodeRegulationLink)
        return;
    QRegulationLink* regulation = nullptr;
    QBaseIo* io = nullptr;
    if (!m_copiedNode->getData(&regulation) || !regulation || !target->getData(&io))
        return;
    // Regulation links go only to a temperature I/O. The cast of a null pointer is null as well,
    // so one test covers both cases.
    auto* sensor = dynamic_cast<QTempIo*>(io);
    if (!sensor)
        return;
    QBaseModule* module = sensor->getModule();
    if (!module) {
        MY_LOG_REPEATS(QtDebugMsg, "mainwindowclipboard module not found", QStringLiteral("module not found"));
        return;
    }
    std::unique_ptr<QRegulationLink> duplicate(regulation->duplicateLink(sensor));
    if (!duplicate)
        return;
    context.regulationLink = duplicate.get();
    // The regulation editor gets the task manager found through the sensor's module, which is why
    // a sensor without a module ends the paste above.
    context.taskManager = taskManagerOfModule(module);
    if (runPastedLinkEditor(QStringLiteral("MyRegulationLinkForm"), context) != QDialog::Accepted)
        return;
    QRegulationLink* pasted = duplicate.release();
    sensor->addRegulationLink(pasted);
    m_obx->setModified(true);
    showPastedLink(targetType, targetId, QNodeData::NodeRegulationLink, idOf(pasted));
}

// A missing factory, a factory without a create function and a create that yields no dialog all
// count as Rejected, so pasteItem drops its duplicate just as after a cancel.
int MainWindow::runPastedLinkEditor(const QString& dialog, const MyNodeEditContext& context)
{
    const MyNodeEditorFactory* factory = m_nodeEditors.factory(dialog);
    if (!factory || !factory->create)
        return QDialog::Rejected;
    // The dialog is destroyed on return, while the link it edits lives on in pasteItem.
    std::unique_ptr<QDialog> editor(factory->create(context));
    if (!editor)
        return QDialog::Rejected;
    editor->setModal(true);
    return MyMessageBoxQuestion::current().exec(editor.get());
}

void MainWindow::showPastedLink(qint32 targetType, long long targetId, qint32 linkType, long long linkId)
{
    // The redraw comes first: the new link has to be drawn before findItemWithData can find an
    // item for it. Either lookup may find nothing, and then its step is skipped.
    drawTrees(0, 0);
    if (QTreeWidgetItem* input = ui->inputTree->findItemWithData(QNodeData::EnumNodeType(targetType), targetId))
        input->setExpanded(true);
    if (QTreeWidgetItem* pasted = ui->inputTree->findItemWithData(QNodeData::EnumNodeType(linkType), linkId)) {
        ui->inputTree->scrollToItem(pasted);
        ui->inputTree->setCurrentItem(pasted);
    }
}
