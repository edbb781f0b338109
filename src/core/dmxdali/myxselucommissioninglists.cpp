// The reconciliation of the slaves read from the bus with the project's DALI
// outputs, as the three lists of the DALI interface module window show it.

#include "core/dmxdali/myxselucommissioning.h"

#include "core/foundation/myuserquestion.h"
#include "core/io/qdaliio.h"

#include <QCoreApplication>

#include <algorithm>

namespace xselulists {

QString trLists(const char* text)
{
    return QCoreApplication::translate("XseluForm", text);
}

QString colouredTip(const QString& text)
{
    return QStringLiteral("<font color=red>") + text + QStringLiteral("</font>");
}

MyUserQuestion::Button askLists(MyUserQuestion* question, MyUserQuestion::Icon icon, const QString& title,
                                const QString& text, MyUserQuestion::Buttons buttons,
                                MyUserQuestion::Button defaultButton)
{
    MyUserQuestion::Question asked;
    asked.icon = icon;
    asked.title = title;
    asked.text = text;
    asked.buttons = buttons;
    asked.defaultButton = defaultButton;
    return question != nullptr ? question->ask(asked) : defaultButton;
}

void errorBox(MyUserQuestion* question, const QString& text)
{
    askLists(question, MyUserQuestion::IconCritical, trLists("Error"), text, MyUserQuestion::Ok, MyUserQuestion::Ok);
}

bool isWantMode(MyDaliSlaveData::Mode mode)
{
    return mode == MyDaliSlaveData::ModeWantAdd || mode == MyDaliSlaveData::ModeWantRemove
        || mode == MyDaliSlaveData::ModeWantPresent || mode == MyDaliSlaveData::ModeWantAway;
}

void sortByText(QList<MyXseluCommissioning::ListItem>& items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const MyXseluCommissioning::ListItem& a, const MyXseluCommissioning::ListItem& b) {
                         return a.text < b.text;
                     });
}

} // namespace xselulists

using namespace xselulists;

void MyXseluCommissioning::refreshList()
{
    m_awayItems.clear();
    awaySlaves.clear();
    m_presentItems.clear();
    presentSlaves.clear();
    m_newItems.clear();
    newSlaves.clear();

    const auto makeItem = [](quint8 address, const MyDaliSlaveData& slave) {
        ListItem item;
        item.shortAddress = address;
        item.slave = slave;
        item.text = slave.getIoName() + QStringLiteral(" @ ") + QString::number(address);
        item.icon = getIconPath(quint8(slave.getParam().getDaliType()));
        return item;
    };
    const QString collisionTip = trLists("Collisions detected with the short address %1 used by this slave.");
    const QString unusedTip = trLists("The slave/driver is not used");

    for (const MyDaliSlaveData& slave : qAsConst(slaves)) {
        const quint8 address = slave.getParam().getDaliAddress();
        ListItem item = makeItem(address, slave);
        if (collisionAddresses.contains(address)) {
            item.colour = QStringLiteral("red");
            item.toolTip = collisionTip.arg(address);
        } else if (!slave.getUsed()) {
            item.colour = QStringLiteral("blue");
            item.toolTip = unusedTip;
        }
        switch (slave.getMode()) {
        case MyDaliSlaveData::ModeWantRemove:
            if (!scannedSlaves.contains(address)) {
                m_newItems << item;
                newSlaves.insert(address, slave);
            }
            break;
        case MyDaliSlaveData::ModeWantAway:
        case MyDaliSlaveData::ModeAway:
            m_awayItems << item;
            awaySlaves.insert(address, slave);
            break;
        case MyDaliSlaveData::ModeWantPresent:
        case MyDaliSlaveData::ModePresent:
            m_presentItems << item;
            presentSlaves.insert(address, slave);
            break;
        default:
            break;
        }
    }

    for (auto it = scannedSlaves.constBegin(); it != scannedSlaves.constEnd(); ++it) {
        const quint8 address = it.key();
        const MyDaliSlaveData& slave = it.value();
        ListItem item = makeItem(address, slave);
        item.colour = QStringLiteral("red");
        item.selectable = false;
        if (collisionAddresses.contains(address)) {
            item.toolTip = collisionTip.arg(address);
        } else if (slave.getMode() == MyDaliSlaveData::ModeCollision) {
            item.toolTip = colouredTip(
                trLists("Collisions detected with the short address %1 used by this slave. Please remove slaves one "
                        "by one from  theDALI bus until the issue is resolved.")
                    .arg(address));
        } else if (slave.getMode() == MyDaliSlaveData::ModeUnsupported) {
            item.toolTip = colouredTip(trLists("Unsupported type of DALI slave")
                                       + QStringLiteral(" (DT%1)").arg(int(slave.getParam().getDaliType())));
        } else if (!hasExistingSlave(address, true)) {
            item.colour = QStringLiteral("blue");
            item.toolTip = unusedTip;
            item.selectable = true;
        } else {
            item.toolTip = colouredTip(trLists("A slave with the same Short Address is already present in the "
                                               "application! Use replace function on '%1' or remove it to be able to "
                                               "add this new slave.")
                                           .arg(getExistingSlave(address).getIoName()));
        }
        if (slave.getMode() == MyDaliSlaveData::ModeToAdd || slave.getMode() == MyDaliSlaveData::ModeWantAdd) {
            m_presentItems << item;
            presentSlaves.insert(address, slave);
        } else {
            m_newItems << item;
            newSlaves.insert(address, slave);
        }
    }
    sortByText(m_presentItems);
    sortByText(m_awayItems);
    sortByText(m_newItems);
}

void MyXseluCommissioning::moveSlaveToPresent(const quint8& shortAddress)
{
    const auto scanned = scannedSlaves.find(shortAddress);
    if (scanned != scannedSlaves.end()) {
        if (scanned->getMode() == MyDaliSlaveData::ModeNew)
            scanned->setMode(MyDaliSlaveData::ModeWantAdd);
        return;
    }
    const quint64 usn = getDaliSlaveUsnFromShortAddress(shortAddress);
    if (usn == 0)
        return;
    MyDaliSlaveData& slave = slaves[usn];
    slave.setMode(slave.getMode() == MyDaliSlaveData::ModeAway ? MyDaliSlaveData::ModeWantPresent
                                                               : MyDaliSlaveData::ModePresent);
}

bool MyXseluCommissioning::takeOutSlave(const quint8& shortAddress, bool fromPresent)
{
    const quint64 usn = getDaliSlaveUsnFromShortAddress(shortAddress);
    QString name;
    quint8 address = shortAddress;
    if (usn != 0) {
        if (slaves.value(usn).getUsed()) {
            const QDaliIo* io = daliIos.value(usn);
            const QString ioName = io != nullptr ? io->getNameWithAddress(false, false, false)
                                                 : slaves.value(usn).getIoName();
            const quint8 ioAddress = io != nullptr ? io->getDaliParamConst().getDaliAddress() : shortAddress;
            const QString text =
                fromPresent ? trLists("The slave '%1 @ %2' is still used in the application! It can not be removed.")
                            : trLists("The slave '%1 @ %2' is still used in application! It can not be removed.");
            errorBox(m_question, text.arg(ioName).arg(ioAddress));
            return false;
        }
        name = slaves.value(usn).getIoName();
        address = slaves.value(usn).getParam().getDaliAddress();
    } else {
        const auto scanned = scannedSlaves.constFind(shortAddress);
        if (scanned == scannedSlaves.constEnd())
            return false;
        name = scanned->getIoName();
    }
    const MyUserQuestion::Button answer =
        askLists(m_question, MyUserQuestion::IconWarning, trLists("Warning"),
                 trLists("Do you really to remove '%1 @ %2'?").arg(name).arg(address),
                 MyUserQuestion::Yes | MyUserQuestion::No, MyUserQuestion::No);
    if (answer != MyUserQuestion::Yes)
        return false;
    const auto scanned = scannedSlaves.find(shortAddress);
    if (scanned != scannedSlaves.end()) {
        scanned->setMode(MyDaliSlaveData::ModeNew);
        return true;
    }
    if (usn != 0)
        slaves[usn].setMode(fromPresent ? MyDaliSlaveData::ModeWantRemove : MyDaliSlaveData::ModeToRemove);
    return true;
}

void MyXseluCommissioning::moveSlaveToNew(const quint8& shortAddress)
{
    takeOutSlave(shortAddress, true);
}

void MyXseluCommissioning::removeAwaySlave(const quint8& shortAddress)
{
    takeOutSlave(shortAddress, false);
}

void MyXseluCommissioning::addAllNewItems()
{
    for (MyDaliSlaveData& slave : slaves) {
        if (slave.getMode() == MyDaliSlaveData::ModeWantRemove)
            slave.setMode(MyDaliSlaveData::ModePresent);
    }
    for (MyDaliSlaveData& slave : scannedSlaves) {
        if (slave.getMode() == MyDaliSlaveData::ModeNew)
            slave.setMode(MyDaliSlaveData::ModeWantAdd);
    }
    refreshList();
}

void MyXseluCommissioning::forceAllPresent()
{
    for (MyDaliSlaveData& slave : slaves) {
        if (slave.getMode() == MyDaliSlaveData::ModeAway)
            slave.setMode(MyDaliSlaveData::ModePresent);
    }
    refreshList();
}

bool MyXseluCommissioning::checkSwapReplaceSource(const MyDaliSlaveData& first)
{
    if (first.getUsn() != 0)
        return true;
    errorBox(m_question, trLists("A swap/replace can not be performed from an item that has just been "
                                 "commissioned/added!"));
    return false;
}

bool MyXseluCommissioning::replaceKeepsParameters(const MyDaliSlaveData& first, const MyDaliSlaveData& second) const
{
    return first.getUsn() == 0 || first.getParam().compareReadOnlyParams(second.getParam());
}

void MyXseluCommissioning::replaceAwaySlave(const MyDaliSlaveData& first, const MyDaliSlaveData& second,
                                            const MyParamDaliSlave& params)
{
    if (first == second)
        return;
    const quint8 secondAddress = second.getParam().getDaliAddress();
    if (first.getUsn() != 0) {
        const auto project = slaves.find(first.getUsn());
        if (project == slaves.end())
            return;
        project->setParam(params);
        project->setMode(MyDaliSlaveData::ModeWantPresent);
        scannedSlaves.remove(secondAddress);
    } else {
        scannedSlaves.remove(first.getParam().getDaliAddress());
        const auto read = scannedSlaves.find(secondAddress);
        if (read != scannedSlaves.end())
            read->setMode(MyDaliSlaveData::ModeWantPresent);
    }
    m_listsModified = true;
    refreshList();
}

void MyXseluCommissioning::swapPresentSlave(const MyDaliSlaveData& first, const MyDaliSlaveData& second)
{
    if (first == second)
        return;
    const auto project = slaves.find(first.getUsn());
    if (project == slaves.end())
        return;
    const MyParamDaliSlave former = project->getParam();
    project->setParam(second.getParam());
    if (second.getUsn() != 0) {
        const auto other = slaves.find(second.getUsn());
        if (other != slaves.end())
            other->setParam(former);
    } else {
        scannedSlaves.remove(second.getParam().getDaliAddress());
        // A default record is made at the first's former address when there is none.
        scannedSlaves[former.getDaliAddress()].setParam(former);
    }
    m_listsModified = true;
    refreshList();
}

int MyXseluCommissioning::checkConflictShortAddress() const
{
    for (auto it = presentSlaves.constBegin(); it != presentSlaves.constEnd(); ++it) {
        if (awaySlaves.contains(it.key()))
            return it.key();
    }
    return -1;
}

bool MyXseluCommissioning::checkCfgModifiedFromList() const
{
    if (m_listsModified)
        return true;
    for (const MyDaliSlaveData& slave : slaves) {
        if (isWantMode(slave.getMode()))
            return true;
    }
    for (const MyDaliSlaveData& slave : scannedSlaves) {
        if (isWantMode(slave.getMode()))
            return true;
    }
    return false;
}

void MyXseluCommissioning::applyWantModes()
{
    for (MyDaliSlaveData& slave : scannedSlaves) {
        if (slave.getMode() == MyDaliSlaveData::ModeWantAdd)
            slave.setMode(MyDaliSlaveData::ModeToAdd);
    }
    for (MyDaliSlaveData& slave : slaves) {
        switch (slave.getMode()) {
        case MyDaliSlaveData::ModeWantPresent: slave.setMode(MyDaliSlaveData::ModePresent); break;
        case MyDaliSlaveData::ModeWantRemove: slave.setMode(MyDaliSlaveData::ModeToRemove); break;
        case MyDaliSlaveData::ModeWantAway: slave.setMode(MyDaliSlaveData::ModeAway); break;
        default: break;
        }
    }
}

void MyXseluCommissioning::revertWantModes()
{
    for (MyDaliSlaveData& slave : scannedSlaves) {
        if (slave.getMode() == MyDaliSlaveData::ModeWantAdd)
            slave.setMode(MyDaliSlaveData::ModeNew);
    }
    for (MyDaliSlaveData& slave : slaves) {
        switch (slave.getMode()) {
        case MyDaliSlaveData::ModeWantPresent: slave.setMode(MyDaliSlaveData::ModeAway); break;
        case MyDaliSlaveData::ModeWantRemove:
        case MyDaliSlaveData::ModeWantAway: slave.setMode(MyDaliSlaveData::ModePresent); break;
        default: break;
        }
    }
}

MyXseluCommissioning::ListResult MyXseluCommissioning::cb_displayListOK()
{
    const int conflict = checkConflictShortAddress();
    if (conflict >= 0) {
        const quint8 address = quint8(conflict);
        errorBox(m_question, trLists("The away slave '%1' must be removed or replaced by a newly scanned slave as it "
                                     "has the same Short Address of the present slave '%2'!")
                                 .arg(awaySlaves.value(address).getIoName(), presentSlaves.value(address).getIoName()));
        return ListsStayOpen;
    }
    if (!checkCfgModifiedFromList())
        return ListsClosed;
    const MyUserQuestion::Button answer =
        askLists(m_question, MyUserQuestion::IconWarning, trLists("Warning"),
                 trLists("Do you want to apply modifications?"),
                 MyUserQuestion::Yes | MyUserQuestion::No | MyUserQuestion::Cancel, MyUserQuestion::Cancel);
    if (answer == MyUserQuestion::Yes) {
        applyWantModes();
        return ListsClosed;
    }
    if (answer == MyUserQuestion::No) {
        revertWantModes();
        return ListsClosed;
    }
    return ListsStayOpen;
}
