#include "core/lightbus/mylightbuslists.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/mybvokio.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"

#include <QtEndian>
#include <QSet>
#include <QtDebug>

namespace MyLightBusListsDetail {

constexpr char RecordSeparator = 0x44;
// Address (4), an unused byte, version, separator.
constexpr int RecordSize = 7;
constexpr unsigned int SerialMask = 0xFFFFFF;
const QString OffIcon = QStringLiteral(":/Icons/DaliOffIco");
const QString OnIcon = QStringLiteral(":/Icons/DaliOnIco");

} // namespace MyLightBusListsDetail

MyLightBusLists::MyLightBusLists(MyVedalo01Module* module, MyObxManager* project)
    : m_module(module)
    , m_project(project)
{
}

void MyLightBusLists::loadFromModule()
{
    m_decoded.clear();
    presentList.clear();
    awayList.clear();
    if (!m_module)
        return;
    for (const MyBvokIo* io : m_module->getIoList()) {
        if (!io)
            continue;
        if (io->isAway())
            awayList.append(XbvokScannedItem(io));
        else
            presentList.append(XbvokScannedItem(io));
    }
}

void MyLightBusLists::rebuildIndex() const
{
    m_byAddress.clear();
    if (m_module) {
        for (MyBvokIo* io : m_module->getIoList()) {
            if (io && !m_byAddress.contains(io->getAddress()))
                m_byAddress.insert(io->getAddress(), io);
        }
    }
    m_indexValid = true;
}

MyBvokIo* MyLightBusLists::driverAt(unsigned int address) const
{
    // The module's drivers change only through apply(), which drops the index.
    if (!m_indexValid)
        rebuildIndex();
    return m_byAddress.value(address, nullptr);
}

bool MyLightBusLists::isUsed(const XbvokScannedItem& item) const
{
    const MyBvokIo* io = driverAt(item.getAddress());
    return io && m_project && m_project->isIoUsed(io);
}

bool MyLightBusLists::moduleHasDrivers() const
{
    return m_module && !m_module->getIoList().isEmpty();
}

void MyLightBusLists::decodeXbvokInfo(QByteArray records)
{
    using namespace MyLightBusListsDetail;
    // Records are framed by their length, never by searching for the
    // separator: an address or version may hold the separator's value.
    for (int at = 0; at < records.size(); at += RecordSize) {
        const int left = records.size() - at;
        const char* record = records.constData() + at;
        if (left < RecordSize - 1) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mylightbuslists Driver record cut short: %1").noquote()
                << QStringLiteral("Driver record cut short: %1 bytes left").arg(left);
            return;
        }
        // The last record may come without its separator; any other must end with it.
        if (left >= RecordSize && record[RecordSize - 1] != RecordSeparator) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mylightbuslists Driver record without separator").noquote()
                << QStringLiteral("Driver record without separator at byte %1").arg(at);
            return;
        }
        const quint32 address = qFromBigEndian<quint32>(record);
        const quint8 version = quint8(record[5]);
        // A driver listed twice is one driver.
        if (m_decoded.contains(address)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mylightbuslists Driver record repeated, ignored:").noquote()
                << QStringLiteral("Driver record repeated, ignored: %1").arg(address, 8, 16, QLatin1Char('0'));
            continue;
        }
        m_decoded.insert(address);
        if (MyBvokIo* io = driverAt(address)) {
            presentList.append(XbvokScannedItem(io));
            continue;
        }
        XbvokScannedItem item(address, version);
        item.setName(QBaseModuleDefs::getRefName(address, item.getSoftVersion()) + QStringLiteral(" #")
                     + QString::number(address & SerialMask));
        item.setGroup(0);
        newList.append(item);
    }
}

QString MyLightBusLists::convertGroupMaskToString(unsigned long long mask)
{
    if (mask == 0)
        return QStringLiteral("0");
    QStringList groups;
    for (int bit = 0; bit < 64; ++bit) {
        if (mask & (1ULL << bit))
            groups.append(QString::number(bit + 1));
    }
    return groups.join(QStringLiteral(", "));
}

void MyLightBusLists::clearScanLists()
{
    m_decoded.clear();
    presentList.clear();
    newList.clear();
    awayList.clear();
}

void MyLightBusLists::isIoAway()
{
    awayList.clear();
    if (!m_module)
        return;
    QSet<unsigned int> present;
    for (const XbvokScannedItem& item : presentList)
        present.insert(item.getAddress());
    for (const MyBvokIo* io : m_module->getIoList()) {
        if (io && !present.contains(io->getAddress()))
            awayList.append(XbvokScannedItem(io));
    }
}

bool MyLightBusLists::settleScan()
{
    isIoAway();
    if (moduleHasDrivers() && (!newList.isEmpty() || !awayList.isEmpty()))
        return true;
    presentList.append(newList);
    newList.clear();
    return false;
}

void MyLightBusLists::setItemToPresent(int row)
{
    if (row < 0 || row >= newList.size())
        return;
    const XbvokScannedItem item = newList.takeAt(row);
    deletedList.removeOne(item);
    presentList.append(item);
}

void MyLightBusLists::addAll()
{
    for (int row = newList.size() - 1; row >= 0; --row)
        setItemToPresent(row);
}

void MyLightBusLists::setAsPresent(int row)
{
    if (row < 0 || row >= awayList.size())
        return;
    const XbvokScannedItem item = awayList.takeAt(row);
    deletedList.removeOne(item);
    presentList.append(item);
}

bool MyLightBusLists::dropToNew(QList<XbvokScannedItem>& list, int row)
{
    if (row < 0 || row >= list.size())
        return false;
    const XbvokScannedItem& item = list.at(row);
    if (isUsed(item)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mylightbuslists Io").noquote()
            << "Io: " + item.getName() + " is used in obx";
        return false;
    }
    const XbvokScannedItem dropped = list.takeAt(row);
    newList.append(dropped);
    if (checkIoIsInObx(dropped))
        deletedList.append(dropped);
    return true;
}

bool MyLightBusLists::deleteItemPresent(int row)
{
    return dropToNew(presentList, row);
}

bool MyLightBusLists::deleteAwayItem(int row)
{
    return dropToNew(awayList, row);
}

bool MyLightBusLists::replaceAwayItem(int row, const QString& newName)
{
    if (row < 0 || row >= awayList.size())
        return false;
    int chosen = -1;
    for (int i = 0; i < newList.size() && chosen < 0; ++i) {
        if (newList.at(i).getName() == newName)
            chosen = i;
    }
    if (chosen < 0)
        return false;
    XbvokScannedItem missing = awayList.takeAt(row);
    const XbvokScannedItem replacement = newList.takeAt(chosen);
    missing.setNewAddress(replacement.getAddress());
    missing.setNewSoftVersion(replacement.getSoftVersion());
    presentList.append(missing);
    return true;
}

void MyLightBusLists::apply()
{
    using namespace MyLightBusListsDetail;
    if (!m_module)
        return;
    for (const XbvokScannedItem& item : qAsConst(deletedList)) {
        if (MyBvokIo* io = driverAt(item.getAddress())) {
            m_module->deleteBvokIo(io);
            m_indexValid = false;
        }
    }
    for (const XbvokScannedItem& item : qAsConst(awayList)) {
        if (MyBvokIo* io = driverAt(item.getAddress()))
            io->setIsAway(true);
    }
    // Replacements change addresses: look every present record up first.
    QList<MyBvokIo*> existing;
    for (const XbvokScannedItem& item : qAsConst(presentList))
        existing.append(driverAt(item.getAddress()));
    // A driver keeps its number for good (the project file stores it): a new
    // one takes the next number after the highest in use, never a count that
    // a dropped driver left free below a kept one.
    int nextNumber = 0;
    for (const MyBvokIo* io : m_module->getIoList()) {
        if (io)
            nextNumber = qMax(nextNumber, io->getIoNum() + 1);
    }
    for (int i = 0; i < presentList.size(); ++i) {
        const XbvokScannedItem& item = presentList.at(i);
        if (MyBvokIo* io = existing.at(i)) {
            if (item.getNewAddress() != 0) {
                io->setAddress(item.getNewAddress());
                io->setVersion(item.getNewSoftVersion());
            }
            io->setIsAway(false);
            continue;
        }
        auto* io = new MyBvokIo(m_module, nextNumber++);
        io->setAddress(item.getAddress());
        io->setGroup(item.getGroup());
        io->setVersion(item.getSoftVersion());
        io->setIoName(item.getName());
        io->setIconOff(OffIcon);
        io->setIconOn(OnIcon);
        io->setIsAway(false);
        m_module->addBvokIo(io);
    }
    m_indexValid = false;
}
