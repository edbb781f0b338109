/*
 * Turns a link between two project objects into a list of radio buttons, one for each action the
 * link can have. createRadioButtonListWidget() picks the getter for the input end, then the
 * templates resolve the output end, so MyLinkAvailableActions is called with the concrete types of
 * both. The resulting entries become buttons that carry the action value as a property. A pair
 * that yields no entries gives no widget at all.
 */
#include "gui/links/mylinkactionslistwidgetfactory.h"

#include "core/foundation/mylogrepeats.h"
#include "core/links/mylinkavailableactions.h"
#include "core/links/qbaselink.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/myradiobuttonlistwidget.h"

#include <QDebug>
#include <QRadioButton>

namespace {
// Last step of the resolution: both types are known here, so the matching getAvailableAction() is
// chosen at compile time. A null output gives an empty list.
template <typename Input, typename Output>
QList<MyLinkActionEntry> linkListEntries(const MyObxManager& project, const Input& input, const Output* output)
{
    if (!output)
        return {};
    return MyLinkAvailableActions::getAvailableAction(project, input, *output);
}

// The entries of the link's pair of objects, by the kinds of both ends.
template <typename Input>
QList<MyLinkActionEntry> linkListEntriesFrom(const MyObxManager& project, const Input* input, const QBaseLink& link)
{
    if (!input)
        return {};
    // Each kind has its own getter with its own pointer type, which is why the call is repeated
    // per case. A new output kind needs a case here, otherwise it ends in the empty list.
    switch (link.getOutputObjectType()) {
    case QBaseLink::LinkObjIo:
        return linkListEntries(project, *input, link.getOutputIo());
    case QBaseLink::LinkObjMemo:
        return linkListEntries(project, *input, link.getOutputMemo());
    case QBaseLink::LinkObjScene:
        return linkListEntries(project, *input, link.getOutputAmbScene());
    case QBaseLink::LinkObjVariable:
        return linkListEntries(project, *input, link.getOutputVariable());
    case QBaseLink::LinkObjZone:
        return linkListEntries(project, *input, link.getOutputZone());
    case QBaseLink::LinkObjVarSys:
        return linkListEntries(project, *input, link.getOutputVarSys());
    case QBaseLink::LinkObjCloudNotif:
        return linkListEntries(project, *input, link.getCloudNotifOutput());
    default:
        return {};
    }
}
} // namespace

MyLinkActionsListWidgetFactory::MyLinkActionsListWidgetFactory(
    QWidget* parent, const QBaseLink& link, const MyObxManager& project)
    : MyRadioButtonListWidgetFactory(parent)
    , m_link(link)
    , m_project(project)
{
}

// Returns null when there is nothing to choose from, so callers have to check the result.
// Otherwise the widget is created with the factory's parent.
MyRadioButtonListWidget* MyLinkActionsListWidgetFactory::createRadioButtonListWidget()
{
    QList<MyLinkActionEntry> entries;
    switch (m_link.getInputObjectType()) {
    // These three kinds share one getter; clock and periodic inputs have their own.
    case QBaseLink::LinkObjIo:
    case QBaseLink::LinkObjVariable:
    case QBaseLink::LinkObjVarSys:
        entries = linkListEntriesFrom(m_project, m_link.getInput(), m_link);
        break;
    case QBaseLink::LinkObjClock:
        entries = linkListEntriesFrom(m_project, m_link.getInputHorloge(), m_link);
        break;
    case QBaseLink::LinkObjPeriodic:
        entries = linkListEntriesFrom(m_project, m_link.getInputPeriodic(), m_link);
        break;
    default:
        break;
    }
    // Covers unhandled kinds, a null object at either end and a pair without actions alike.
    if (entries.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mylinkactionslistwidgetfactory Error list contains no action.")
            << "Error list contains no action. This type of link is not handled !";
        return nullptr;
    }

    auto* list = new MyRadioButtonListWidget(m_parent);
    for (const MyLinkActionEntry& entry : qAsConst(entries)) {
        auto* button = new QRadioButton(list);
        // The action value travels with the button, so a choice can be read back without relying
        // on the translated text or the position.
        button->setProperty("data", QVariant::fromValue(entry.value));
        button->setText(entry.text);
        button->setToolTip(entry.toolTip);
        // An action that is not possible now stays in the list, greyed out, with its tooltip.
        button->setEnabled(entry.enabled);
        QObject::connect(button, &QRadioButton::clicked, list, &MyRadioButtonListWidget::cb_radioButtonClicked);
        list->radioButtons().append(button);
        list->refreshUi();
    }
    return list;
}
