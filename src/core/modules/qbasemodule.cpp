/*
 * Keeps a module's address, version, family links and owned dynamic I/Os, and searches the links
 * and conditions of its I/Os. Searches walk getNumberOfIo() and getIo(), then pass each link to a
 * small visitor that collects it or stops the walk. Parent and children are held as an address
 * with a pointer: reading a parameter block restores addresses with null pointers, and
 * addChildModule() or setParentModule() supplies the objects. Children are keyed by absolute
 * address, so an address change must re-key the module in its parent. Changes to the child hash go
 * with childModulesChanged(), because the block reader may reuse the hash it built last.
 */
#include "core/modules/qbasemodule.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/myanaloginputio.h"
#include "core/io/mybvokio.h"
#include "core/io/myco2io.h"
#include "core/io/mydevicestatusio.h"
#include "core/io/myfanio.h"
#include "core/io/myhumidityio.h"
#include "core/io/myinputtriggerio.h"
#include "core/io/myledindicatorio.h"
#include "core/io/myluxio.h"
#include "core/io/mypercentinputio.h"
#include "core/io/mypressureio.h"
#include "core/io/myrgbwio.h"
#include "core/io/myswingio.h"
#include "core/io/mytorbasictempoio.h"
#include "core/io/mywindio.h"
#include "core/io/myxhumocomboio.h"
#include "core/io/qbaseio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qelecio.h"
#include "core/io/qfyroio.h"
#include "core/io/qin10vio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qmovio.h"
#include "core/io/qnepobtio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qpoluio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/links/mycondition.h"
#include "core/links/qbaselink.h"
#include "core/links/qregulationlink.h"
#include "core/params/mytempioslave.h"
#include "core/project/masterrecords.h"
#include "core/project/qobxtools.h"

#include <QDataStream>
#include <QDebug>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr quint8 GraphAwayBit = 0x40;
constexpr quint8 GraphExpandBit = 0x80;
// An absolute address is a type byte above a 24-bit serial: 0x0A000123 has type 0x0A and serial
// 0x000123. The same mask cuts an I/O number out of its extended address.
constexpr quint32 SerialMask = 0x00FFFFFF;
constexpr quint32 TypeByteMask = 0xFF000000;
// Written at the head of the base block and the highest version the reader accepts. A new field in
// the block needs a new number here and a matching branch in readBaseBlockQBaseModule().
constexpr qint32 ParamBlockVersion = 1;
// A dynamic temporised relay switches back after one delay step.
constexpr int DynamicTempoDelay = 1;
constexpr const char* CastWarning = "Unable to cast QBaseIo to QTempIo";
constexpr const char* TypecastWarning = "Unable to typecast Io to QTempIo";

// Multi-byte record fields are little-endian whatever the host.
quint32 recordAbsoluteAdr(const TModule* record)
{
    // The constructor calls this in its initialiser list, before its body can test the record, so
    // null has to be handled here and gives address 0.
    return record ? qFromLittleEndian(quint32(record->absoluteAdr)) : 0;
}

} // namespace

// Builds a module from a stored record. The address is converted twice because the base class
// needs it before m_absoluteAdr is initialised.
QBaseModule::QBaseModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec)
    : MyZvObject(MyZvObject::ZvObjModule, type, recordAbsoluteAdr(record), QBaseIoDefs::TypeUnknown, 0)
    , m_moduleType(type)
    , m_absoluteAdr(recordAbsoluteAdr(record))
{
    if (!record) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbasemodule QBaseModule: no module record")
            << "QBaseModule: no module record given, module" << m_absoluteAdr << "left blank";
        // Without a record the module still exists, with address 0 and no local address. The name,
        // version and graph flags keep their initial values.
        m_localAdr = NoLocalAdr;
        return;
    }
    // Goes through setAway() and setExpand(). No children are attached at this point, so the away
    // flag has nobody to spread to.
    setGraph(record->graph);
    m_localAdr = qFromLittleEndian(quint16(record->localAdr));
    // The record holds one number, which becomes a version of a single segment: 12 is shown as
    // "12", with no minor part.
    m_version = QVersionNumber(int(qFromLittleEndian(quint16(record->version))));
    m_lastIoSerial = record->lastIoSerial;
    // The size of the field is passed along so that the text is bounded by the record's
    // fixed-length name.
    m_moduleName = QObxTools::getQStringFromText(record->name, int(sizeof(record->name)), codec);
}

QBaseModule::QBaseModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                         const QVersionNumber& version)
    : MyZvObject(MyZvObject::ZvObjModule, type, absoluteAdr, QBaseIoDefs::TypeUnknown, 0)
    , m_version(version)
    , m_moduleType(type)
    , m_absoluteAdr(absoluteAdr)
{
    // getRefName() reads m_absoluteAdr and m_version, so the default name can only be made once
    // both members are set.
    m_moduleName = tr("Module %1").arg(getRefName());
}

// Deletes the dynamic I/Os, which the module owns. Child modules are not owned: their entries are
// dropped and the objects are left alone.
QBaseModule::~QBaseModule()
{
    // Each list leaves the map before its I/Os go, so nothing can reach a
    // deleted I/O through the map while they are destroyed.
    while (!m_dynamicIos.isEmpty()) {
        const QList<QBaseIo*> ios = m_dynamicIos.take(m_dynamicIos.firstKey());
        for (QBaseIo* io : ios)
            delete io;
    }
    m_childModules.clear();
}

// Packs the two display flags into one byte, the reverse of setGraph(). Away alone gives 0x40,
// expanded alone 0x80, both 0xC0. Other bits that setGraph() was given are not kept and come back
// as 0.
quint8 QBaseModule::getGraph() const
{
    quint8 graph = 0;
    if (m_away)
        graph |= GraphAwayBit;
    if (m_expand)
        graph |= GraphExpandBit;
    return graph;
}

void QBaseModule::setGraph(quint8 graph)
{
    setAway(graph & GraphAwayBit);
    setExpand(graph & GraphExpandBit);
}

// Each I/O carries its own copy of the local address, so the new value is pushed to all of them.
// An I/O reached by both loops just receives the same value twice.
void QBaseModule::setLocalAdr(quint16 localAdr)
{
    m_localAdr = localAdr;
    const int count = getNumberOfIo();
    for (int i = 0; i < count; ++i) {
        if (QBaseIo* io = getIo(i))
            io->setLocalAdr(localAdr);
    }
    // Dynamic I/Os that the class does not present keep their copy in step too.
    for (const QList<QBaseIo*>& ios : qAsConst(m_dynamicIos)) {
        for (QBaseIo* io : ios) {
            if (io)
                io->setLocalAdr(localAdr);
        }
    }
}

QString QBaseModule::getVersionInString() const
{
    if (isVirtualModule())
        return tr("Virtual module");
    return m_version.toString();
}

// A virtual module is recognised by its version number alone: the major version lies above
// VirtualVersionLimit. A null version, meaning none is known, does not count as virtual.
bool QBaseModule::isVirtualModule() const
{
    return !m_version.isNull() && m_version.majorVersion() > VirtualVersionLimit;
}

// Stores address and pointer as a pair; a null parent gives address 0. This sets one side only:
// the parent's child hash is left as it is, so use addChildModule() or assignNewParentModule() to
// keep both sides in step.
void QBaseModule::setParentModule(QBaseModule* parent)
{
    m_parent = ParentLink(parent ? parent->getAbsoluteAdr() : 0, parent);
}

// Links both ways: the child enters the hash under its present address and gets this module as
// parent. An entry already under that address is replaced, which is how a null pointer left by
// readBaseBlock() gets its object.
void QBaseModule::addChildModule(QBaseModule* child)
{
    if (!child)
        return;
    childModulesChanged();
    m_childModules.insert(child->getAbsoluteAdr(), child);
    child->setParentModule(this);
}

void QBaseModule::addChildModules(const QSet<QBaseModule*>& children)
{
    for (QBaseModule* child : children)
        addChildModule(child);
}

// Replaces the whole hash but does not touch the children's own parent links, unlike
// addChildModule().
void QBaseModule::setChildModules(const ChildHash& children)
{
    childModulesChanged();
    m_childModules = children;
}

void QBaseModule::setChildModules(const QSet<QBaseModule*>& children)
{
    childModulesChanged();
    for (QBaseModule* child : children) {
        if (child)
            m_childModules.insert(child->getAbsoluteAdr(), child);
    }
}

// An unknown address is ignored without announcing a change. The child loses its parent link
// before its entry goes; an entry whose object was never attached is simply removed.
void QBaseModule::removeChildModule(const quint32& absoluteAdr)
{
    const auto it = m_childModules.constFind(absoluteAdr);
    if (it == m_childModules.constEnd())
        return;
    if (QBaseModule* child = it.value())
        child->setParentModule(nullptr);
    childModulesChanged();
    m_childModules.remove(absoluteAdr);
}

// Moves the module from one parent to another; null detaches it. The old parent comes first
// because removeChildModule() clears this module's parent link, which would wipe out a new link
// set before it.
void QBaseModule::assignNewParentModule(QBaseModule* parent)
{
    if (m_parent.second)
        m_parent.second->removeChildModule(m_absoluteAdr);
    if (parent)
        parent->addChildModule(this);
    // Needed for a null parent when the old one did not list this module: removeChildModule() then
    // returned early and left the old link standing.
    setParentModule(parent);
}

bool QBaseModule::hasChildModTypes(const QBaseModuleDefs::ModuleType& type) const
{
    for (auto it = m_childModules.constKeyValueBegin(); it != m_childModules.constKeyValueEnd(); ++it) {
        // Only the key is looked at, so children known by address alone count too. For type 0x0A,
        // a child at 0x0A000123 matches because its top byte is 0x0A.
        if (((*it).first >> 24) == quint32(type))
            return true;
    }
    return false;
}

// Changes the address and carries the change through the family. Built-in children share the
// parent's serial, so they are renumbered with it; other children keep their address and only have
// their parent link refreshed.
void QBaseModule::setModuleAdress(quint32 absoluteAdr)
{
    // The parent still lists this module under the old address, which is needed at the end to find
    // that entry.
    const quint32 oldAdr = m_absoluteAdr;
    m_absoluteAdr = absoluteAdr;
    updateModuleSerial(absoluteAdr);

    // Walk a snapshot: built-in children are re-keyed while we go.
    const ChildHash children = m_childModules;
    for (auto it = children.constBegin(); it != children.constEnd(); ++it) {
        QBaseModule* child = it.value();
        if (!child)
            continue;
        if (child->getBuiltIn()) {
            childModulesChanged();
            m_childModules.remove(it.key());
            // The child keeps its own type byte and takes the new serial. If this module goes from
            // 0x0A000010 to 0x0A000020, a built-in child at 0x0B000010 becomes 0x0B000020. The
            // call recurses, so the child's own built-in children follow.
            child->setModuleAdress((child->getAbsoluteAdr() & TypeByteMask) | (absoluteAdr & SerialMask));
            addChildModule(child);
        } else {
            child->setParentModule(this);
        }
    }

    // The pointer is copied to a local first because removeChildModule() resets m_parent.
    // assignNewParentModule() then files the module under its new address and restores the link.
    if (QBaseModule* parent = m_parent.second) {
        parent->removeChildModule(oldAdr);
        assignNewParentModule(parent);
    }
}

// Counts up before returning, so the result is one above the highest number used so far.
// addDynamicIo() raises the counter as well, which keeps new numbers clear of those of I/Os added
// with a number of their own.
quint32 QBaseModule::getNextIoSerial()
{
    return ++m_lastIoSerial;
}

// Counts up before returning. As the result is 8 bits wide, 255 is followed by 0.
quint8 QBaseModule::getNewFrameCounterTx()
{
    return ++m_frameCounterTx;
}

// The flag records that a counter has really been received, which the value alone cannot show,
// since 0 is a possible counter.
void QBaseModule::setFrameCounterRx(const quint8& counter)
{
    m_frameCounterRx = counter;
    m_firstFrameReceive = true;
}

bool QBaseModule::operator==(const QBaseModule& other) const
{
    return m_absoluteAdr == other.m_absoluteAdr && MyZvObject::operator==(other);
}

bool QBaseModule::operator!=(const QBaseModule& other) const
{
    return !(*this == other);
}

// Orders by absolute address alone, while equality also compares the MyZvObject part.
bool QBaseModule::operator<(const QBaseModule& other) const
{
    return m_absoluteAdr < other.m_absoluteAdr;
}

void QBaseModule::registerMetaType()
{
    MyMetaType::registerType<QBaseModule, MyMetaType::ObjectForms>("QBaseModule");
    MyMetaType::registerAs<QBaseModuleDefs::ModuleType>("QBaseModuleDefs::ModuleType");
}

// Takes the I/O into the list of its type, where the destructor will delete it. Adding the same
// object twice keeps a single entry, which matters because a second one would lead to a double
// deletion.
void QBaseModule::addDynamicIo(QBaseIo* io)
{
    if (!io) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbasemodule Given IO is nullptr") << "Given IO is nullptr";
        return;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbasemodule Want add dyna")
        << "Want add dyna" << io->getQBaseIoType() << io->getIoName();
    QList<QBaseIo*>& ios = m_dynamicIos[io->getQBaseIoType()];
    if (!ios.contains(io)) {
        ios.append(io);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbasemodule Add dyna") << "Add dyna" << io->getIoName();
    }
    io->setIsDynamicIo(true);
    // Keeps the serial counter at or above every number added. With the counter at 4, an I/O
    // numbered 9 raises it to 9 and the next getNextIoSerial() gives 10; one numbered 3 leaves it
    // at 4.
    const quint32 ioNumber = quint32(io->getExtendedAddr() & SerialMask);
    if (ioNumber > m_lastIoSerial)
        m_lastIoSerial = ioNumber;
}

void QBaseModule::addDynamicIo(const QList<QBaseIo*>& ios)
{
    for (QBaseIo* io : ios)
        addDynamicIo(io);
}

// Hands the I/O to the caller, who then has to delete it or place it elsewhere. The pointer comes
// back even when the module did not hold the I/O, so a non-null result does not prove that it was
// held.
QBaseIo* QBaseModule::takeDynamicIo(QBaseIo* io)
{
    if (!io) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbasemodule Given IO is nullptr") << "Given IO is nullptr";
        return nullptr;
    }
    const auto it = m_dynamicIos.find(io->getQBaseIoType());
    if (it == m_dynamicIos.end())
        return io;
    it.value().removeOne(io);
    io->setIsDynamicIo(false);
    return io;
}

QList<QBaseIo*> QBaseModule::takeDynamicIo(const QList<QBaseIo*>& ios)
{
    QList<QBaseIo*> taken;
    for (QBaseIo* io : ios) {
        if (QBaseIo* out = takeDynamicIo(io))
            taken.append(out);
    }
    return taken;
}

void QBaseModule::delDynamicIo(QBaseIo* io)
{
    if (!io)
        return;
    // An I/O the module does not hold as dynamic belongs to someone else
    // (the class's fixed lists, or a caller that took it out): deleting it
    // here would delete it twice.
    if (!hasDynamicIo(io)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbasemodule IO is not a dynamic IO of this")
            << "IO is not a dynamic IO of this module, not deleted" << io->getIoName();
        return;
    }
    // The check above is needed since takeDynamicIo() also returns I/Os it never held. Taking the
    // I/O out before deleting it leaves no dangling pointer in the list.
    delete takeDynamicIo(io);
}

void QBaseModule::delDynamicIo(const QList<QBaseIo*>& ios)
{
    for (QBaseIo* io : ios)
        delDynamicIo(io);
}

bool QBaseModule::hasDynamicIo(const QBaseIo* io) const
{
    if (!io)
        return false;
    const auto it = m_dynamicIos.constFind(io->getQBaseIoType());
    // The list is compared by pointer; the const_cast only matches its element type and nothing is
    // modified. The lookup uses the I/O's current type, so that type must not change while the I/O
    // is held.
    return it != m_dynamicIos.constEnd() && it.value().contains(const_cast<QBaseIo*>(io));
}

int QBaseModule::getDynamicIosCount(const QBaseIoDefs::TypeIo& type) const
{
    // value() gives an empty list for a type that is not there, so asking for a count adds no
    // entry to the map.
    return m_dynamicIos.value(type).size();
}

QList<QBaseIo*> QBaseModule::getFlattenedDynamicIos() const
{
    QList<QBaseIo*> all;
    for (const QList<QBaseIo*>& ios : m_dynamicIos)
        all.append(ios);
    return all;
}

int QBaseModule::getFlattenedDynamicIosCount() const
{
    int count = 0;
    for (const QList<QBaseIo*>& ios : m_dynamicIos)
        count += ios.size();
    return count;
}

// Makes an I/O of the given type with this module as parent and files it with addDynamicIo(), so
// the module owns it and the caller must not delete it. An unsupported type returns null and
// changes nothing. A new dynamic type needs a case here.
QBaseIo* QBaseModule::createDynamicIo(const QBaseIoDefs::TypeIo& type, const quint32& serial)
{
    // The identity keeps the low 24 bits of the number.
    const int number = int(serial & SerialMask);
    QBaseIo* io = nullptr;
    switch (type) {
    case QBaseIoDefs::TypeTorIo: io = new QTorIo(this, number); break;
    case QBaseIoDefs::TypeInputIo: io = new QInputIo(this, number); break;
    case QBaseIoDefs::TypeDimIo: io = new QDimIo(this, number); break;
    case QBaseIoDefs::TypeNepoIo: io = new QNepoIo(this, number); break;
    case QBaseIoDefs::TypeNepobtIo: io = new QNepobtIo(this, number); break;
    case QBaseIoDefs::TypeTempIo: io = new QTempIo(this, number); break;
    case QBaseIoDefs::TypeIrIo: io = new QIrIo(this, number); break;
    case QBaseIoDefs::TypeLedIo: io = new MyLedIndicatorIo(this, number); break;
    case QBaseIoDefs::TypeXhumoComboIo: io = new MyXhumoComboIo(this, number); break;
    case QBaseIoDefs::TypeFanIo: io = new MyFanIo(this, number); break;
    case QBaseIoDefs::TypeOutputC8Io: io = new QOutputC8Io(this, number); break;
    case QBaseIoDefs::TypeSoundIo: io = new QSoundIo(this, number); break;
    case QBaseIoDefs::TypeFyroIo: io = new QFyroIo(this, number); break;
    case QBaseIoDefs::TypeIn10VIo: io = new QIn10VIo(this, number); break;
    case QBaseIoDefs::TypeOut10VIo: io = new QOut10VIo(this, number); break;
    case QBaseIoDefs::TypeElecIo: io = new QElecIo(this, number); break;
    case QBaseIoDefs::TypeDmxIo: io = new QDmxIo(this, number); break;
    case QBaseIoDefs::TypeDaliIo: io = new QDaliIo(this, number); break;
    case QBaseIoDefs::TypeMovIo: io = new QMovIo(this, number); break;
    case QBaseIoDefs::TypeLuxIo: io = new MyLuxIo(this, number); break;
    case QBaseIoDefs::TypeHumidityIo: io = new MyHumidityIo(this, number); break;
    case QBaseIoDefs::TypePressureIo: io = new MyPressureIo(this, number); break;
    case QBaseIoDefs::TypeCo2Io: io = new MyCo2Io(this, number); break;
    case QBaseIoDefs::TypeWindIo: io = new MyWindIo(this, number); break;
    case QBaseIoDefs::TypeBvokIo: io = new MyBvokIo(this, number); break;
    case QBaseIoDefs::TypeRgbwIo: io = new MyRgbwIo(this, number); break;
    case QBaseIoDefs::TypeTorBasicTempoIo: io = new MyTorBasicTempoIo(this, number, DynamicTempoDelay); break;
    case QBaseIoDefs::TypeInputTriggerIo: io = new MyInputTriggerIo(this, number); break;
    case QBaseIoDefs::TypeSwingIo: io = new MySwingIo(this, number); break;
    case QBaseIoDefs::TypeDeviceStatusIo: io = new MyDeviceStatusIo(this, number); break;
    case QBaseIoDefs::TypePercentInputIo: io = new MyPercentInputIo(this, number); break;
    case QBaseIoDefs::TypeAnalogInputIo: io = new MyAnalogInputIo(this, number); break;
    case QBaseIoDefs::TypePoluIo: io = new QPoluIo(this, number); break;
    default: return nullptr;
    }
    addDynamicIo(io);
    return io;
}

// The walk behind the link searches. visit returns true to stop; the result tells whether it did.
// Searches that collect return false to see every link, while yes-or-no questions stop at the
// first hit. Null I/Os are skipped, and null links are skipped and logged only on request.
template<typename Visit>
bool QBaseModule::forEachLink(bool reportNull, Visit visit) const
{
    const int count = getNumberOfIo();
    for (int i = 0; i < count; ++i) {
        QBaseIo* io = getIo(i);
        if (!io)
            continue;
        const int links = io->getNumberOfLink();
        for (int l = 0; l < links; ++l) {
            QBaseLink* link = io->getLink(l);
            if (!link) {
                if (reportNull)
                    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbasemodule Error link is NULL") << "Error link is NULL";
                continue;
            }
            if (visit(link))
                return true;
        }
    }
    return false;
}

// The same walk over the regulation links, which only temperature sensors carry here. The type is
// tested first so that the cast warning is kept for an I/O that claims to be a sensor but is not a
// QTempIo.
template<typename Visit>
bool QBaseModule::forEachRegulationLink(const char* castWarning, bool reportNull, Visit visit) const
{
    const int count = getNumberOfIo();
    for (int i = 0; i < count; ++i) {
        QBaseIo* io = getIo(i);
        if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeTempIo)
            continue;
        const auto* sensor = dynamic_cast<const QTempIo*>(io);
        if (!sensor) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbasemodule line 463") << castWarning;
            continue;
        }
        const int links = sensor->getRegulationLinkCount();
        for (int l = 0; l < links; ++l) {
            QRegulationLink* link = sensor->getRegulationLink(l);
            if (!link) {
                if (reportNull)
                    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbasemodule Error link is NULL") << "Error link is NULL";
                continue;
            }
            if (visit(link))
                return true;
        }
    }
    return false;
}

// The searches take a null object as naming nothing: it would otherwise
// match every link or condition that has no object of that kind.

template<typename Object, typename Getter>
QList<QBaseLink*> QBaseModule::linksWithOutput(const Object* object, Getter getter) const
{
    QList<QBaseLink*> found;
    if (object)
        forEachLink(false, [&](QBaseLink* link) {
            if ((link->*getter)() == object)
                found.append(link);
            return false;
        });
    return found;
}

QList<QBaseLink*> QBaseModule::searchLinksWithIo(QBaseIo* io) const
{
    return linksWithOutput(io, &QBaseLink::getOutputIo);
}

QList<QBaseLink*> QBaseModule::searchLinksWithMemo(QMemoObj* memo) const
{
    return linksWithOutput(memo, &QBaseLink::getOutputMemo);
}

QList<QBaseLink*> QBaseModule::searchLinksWithAmbScn(QAmbScene* scene) const
{
    return linksWithOutput(scene, &QBaseLink::getOutputAmbScene);
}

QList<QBaseLink*> QBaseModule::searchLinksWithVar(QVarObj* variable) const
{
    return linksWithOutput(variable, &QBaseLink::getOutputVariable);
}

QList<QBaseLink*> QBaseModule::searchLinksWithVar(QVarSysObj* varSys) const
{
    return linksWithOutput(varSys, &QBaseLink::getOutputVarSys);
}

QList<QBaseLink*> QBaseModule::searchLinksWithZone(QZoneObj* zone) const
{
    return linksWithOutput(zone, &QBaseLink::getOutputZone);
}

QList<QBaseLink*> QBaseModule::searchLinksWithCloudNotif(MyCloudNotificationObj* notification) const
{
    return linksWithOutput(notification, &QBaseLink::getCloudNotifOutput);
}

// Matches on the command of the link rather than on an object, so there is no null case to turn
// away.
QList<QBaseLink*> QBaseModule::searchLinksWithAction(QBaseLinkDefs::EnumCommand command) const
{
    QList<QBaseLink*> found;
    forEachLink(false, [&](QBaseLink* link) {
        if (link->getAction() == command)
            found.append(link);
        return false;
    });
    return found;
}

namespace {

// Calls visit for each condition of a link (or regulation link) in order;
// true as soon as visit does.
template<typename Link, typename Visit>
bool anyCondition(const Link* link, Visit visit)
{
    const int count = link->getConditionCount();
    for (int c = 0; c < count; ++c) {
        if (visit(link->getConditionConst(c)))
            return true;
    }
    return false;
}

// One entry per condition whose input, as the getter reads it, is the object.
template<typename Object, typename Getter>
void appendPerCondition(QList<QBaseLink*>& found, QBaseLink* link, const Object* object, Getter getter)
{
    anyCondition(link, [&](const MyCondition& condition) {
        if ((condition.*getter)() == object)
            found.append(link);
        return false;
    });
}

template<typename Object, typename Getter>
bool hasConditionOn(const QBaseLink* link, const Object* object, Getter getter)
{
    return anyCondition(link, [&](const MyCondition& condition) { return (condition.*getter)() == object; });
}

// Regulation links are only searched by I/O, so the getter is fixed here.
bool hasConditionOnRegul(const QRegulationLink* link, const QBaseIo* io)
{
    return anyCondition(link, [&](const MyCondition& condition) { return condition.getQBaseIo() == io; });
}

} // namespace

template<typename Object, typename Getter>
QList<QBaseLink*> QBaseModule::linksPerCondition(const Object* object, Getter getter) const
{
    QList<QBaseLink*> found;
    if (object)
        forEachLink(true, [&](QBaseLink* link) {
            appendPerCondition(found, link, object, getter);
            return false;
        });
    return found;
}

template<typename Object, typename Getter>
QList<QRegulationLink*> QBaseModule::regulLinksWithOutput(const Object* object, Getter getter) const
{
    QList<QRegulationLink*> found;
    if (object)
        forEachRegulationLink(CastWarning, false, [&](QRegulationLink* link) {
            if ((link->*getter)() == object)
                found.append(link);
            return false;
        });
    return found;
}

// Unlike the searches for memos, variables and scenes, this lists a link once however many of its
// conditions read the I/O.
QList<QBaseLink*> QBaseModule::searchCondition(QBaseIo* io) const
{
    QList<QBaseLink*> found;
    if (io)
        forEachLink(true, [&](QBaseLink* link) {
            if (hasConditionOn(link, io, &MyCondition::getQBaseIo))
                found.append(link);
            return false;
        });
    return found;
}

QList<QBaseLink*> QBaseModule::searchCondition(QMemoObj* memo) const
{
    return linksPerCondition(memo, &MyCondition::getInputMemo);
}

QList<QBaseLink*> QBaseModule::searchCondition(QVarObj* variable) const
{
    return linksPerCondition(variable, &MyCondition::getInputVar);
}

QList<QBaseLink*> QBaseModule::searchCondition(QVarSysObj* varSys) const
{
    return linksPerCondition(varSys, &MyCondition::getInputVarSys);
}

QList<QBaseLink*> QBaseModule::searchCondition(QAmbScene* scene) const
{
    return linksPerCondition(scene, &MyCondition::getInputScene);
}

// Stops at the first condition that matches, in both the inner and the outer walk. Null is
// answered with false before any walk starts.
bool QBaseModule::isInCondition(const QBaseIo* io) const
{
    return io && forEachLink(true, [&](QBaseLink* link) { return hasConditionOn(link, io, &MyCondition::getQBaseIo); });
}

bool QBaseModule::isInCondition(const QMemoObj* memo) const
{
    return memo
        && forEachLink(true, [&](QBaseLink* link) { return hasConditionOn(link, memo, &MyCondition::getInputMemo); });
}

bool QBaseModule::isInCondition(const QVarObj* variable) const
{
    return variable
        && forEachLink(true, [&](QBaseLink* link) { return hasConditionOn(link, variable, &MyCondition::getInputVar); });
}

bool QBaseModule::isInCondition(const QVarSysObj* varSys) const
{
    return varSys && forEachLink(true, [&](QBaseLink* link) {
        return hasConditionOn(link, varSys, &MyCondition::getInputVarSys);
    });
}

bool QBaseModule::isInCondition(const QAmbScene* scene) const
{
    return scene && forEachLink(true, [&](QBaseLink* link) {
        return hasConditionOn(link, scene, &MyCondition::getInputScene);
    });
}

QList<QRegulationLink*> QBaseModule::searchRegulLinksWithIo(QBaseIo* io) const
{
    return regulLinksWithOutput(io, &QRegulationLink::getOutputIo);
}

QList<QRegulationLink*> QBaseModule::searchRegulLinksWithMemo(QMemoObj* memo) const
{
    return regulLinksWithOutput(memo, &QRegulationLink::getOutputMemo);
}

QList<QRegulationLink*> QBaseModule::searchRegulLinksWithVar(QVarObj* variable) const
{
    return regulLinksWithOutput(variable, &QRegulationLink::getOutputVariable);
}

// Adds a regulation link once, even when several of its conditions read the I/O.
QList<QRegulationLink*> QBaseModule::searchRegulCondition(QBaseIo* io) const
{
    QList<QRegulationLink*> found;
    if (io)
        forEachRegulationLink(TypecastWarning, true, [&](QRegulationLink* link) {
            if (hasConditionOnRegul(link, io))
                found.append(link);
            return false;
        });
    return found;
}

bool QBaseModule::isInRegulCondition(const QBaseIo* io) const
{
    return io && forEachRegulationLink(TypecastWarning, true, [&](QRegulationLink* link) {
        return hasConditionOnRegul(link, io);
    });
}

bool QBaseModule::isIoInRegulLinks(const QBaseIo* io) const
{
    if (!io)
        return false;
    // Walks the sensors as the class presents them by type, unlike the
    // searches above.
    const int count = getNumberOfIo(QBaseIoDefs::TypeTempIo);
    for (int i = 0; i < count; ++i) {
        QBaseIo* candidate = getIo(QBaseIoDefs::TypeTempIo, i);
        if (!candidate)
            continue;
        const auto* sensor = dynamic_cast<const QTempIo*>(candidate);
        if (!sensor) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbasemodule line 717") << CastWarning;
            continue;
        }
        const int links = sensor->getRegulationLinkCount();
        for (int l = 0; l < links; ++l) {
            const QRegulationLink* link = sensor->getRegulationLink(l);
            if (link && link->getOutputIo() == io)
                return true;
        }
    }
    return false;
}

// Finds the sensors of this module that list the given one as a slave. The sensor itself is passed
// over, and the inner loop ends at the first match so that a master is reported once even if it
// lists the slave twice.
QList<QTempIo*> QBaseModule::searchSlaveSensor(QTempIo* sensor) const
{
    QList<QTempIo*> found;
    if (!sensor)
        return found;
    const int count = getNumberOfIo(QBaseIoDefs::TypeTempIo);
    for (int i = 0; i < count; ++i) {
        auto* master = dynamic_cast<QTempIo*>(getIo(QBaseIoDefs::TypeTempIo, i));
        if (!master) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbasemodule Qtempio = nullptr") << "Qtempio = nullptr";
            continue;
        }
        if (master == sensor)
            continue;
        for (const MyTempIoSlave& slave : master->getDependenciesListConst()) {
            if (slave.getSlaveTempIo() == sensor) {
                found.append(master);
                break;
            }
        }
    }
    return found;
}

// The early return also means that children are not touched when the flag already has this value,
// so a child whose own flag differs is not brought back in line by repeating the call.
void QBaseModule::setAway(bool away)
{
    if (m_away == away)
        return;
    m_away = away;
    // A network module and a second-generation Modbus interface take their
    // children with them: those are reached only through them.
    if (m_moduleType != QBaseModuleDefs::XUPOK02 && m_moduleType != QBaseModuleDefs::XRAMQ02)
        return;
    for (QBaseModule* child : qAsConst(m_childModules)) {
        if (child)
            child->setAway(away);
    }
}

void QBaseModule::setVersion(QVersionNumber version)
{
    m_version = std::move(version);
}

// Stands for a module with no system version of its own: 0.0.0 is a real three-part version, not a
// null one, and setOsVersion() here discards what it is given.
QVersionNumber QBaseModule::getOsVersion() const
{
    return QVersionNumber(0, 0, 0);
}

void QBaseModule::setOsVersion(const QVersionNumber& version)
{
    Q_UNUSED(version)
}

QString QBaseModule::getRefName() const
{
    return QBaseModuleDefs::getRefName(m_absoluteAdr, m_version);
}

bool QBaseModule::isIoTypeDynamic(const QBaseIoDefs::TypeIo& type) const
{
    Q_UNUSED(type)
    return false;
}

// Shows the serial without the type byte. Serials above VirtualSerialLimit are counted down from
// the top of the range, whatever hex says: 0xFFFFFE would read "Virtual-1". Otherwise 298 gives
// "298", or "0x00012a" in hexadecimal.
QString QBaseModule::getAbsoluteAdrInString(bool hex) const
{
    const quint32 serial = m_absoluteAdr & SerialMask;
    if (serial > VirtualSerialLimit)
        return tr("Virtual-%1").arg(SerialMask - serial);
    if (hex)
        return QStringLiteral("0x%1").arg(serial, 6, 16, QLatin1Char('0'));
    return QString::number(serial);
}

QString QBaseModule::getLocaleAdrInString(bool hex) const
{
    if (hex)
        return QStringLiteral("0x%1").arg(m_localAdr, 4, 16, QLatin1Char('0'));
    return QString::number(m_localAdr);
}

QBaseModule* QBaseModule::searchIoInModuleParameter(QBaseIo* io)
{
    Q_UNUSED(io)
    return nullptr;
}

bool QBaseModule::isIoInModuleParameter(const QBaseIo* io) const
{
    Q_UNUSED(io)
    return false;
}

// Nothing is swapped here, so the answer is true only when the old I/O is used by no parameter and
// there was nothing to replace. A class with I/O parameters has to do the replacement itself.
bool QBaseModule::replaceIoInModuleParameter(QBaseIo* oldIo, QBaseIo* newIo)
{
    Q_UNUSED(newIo)
    return !isIoInModuleParameter(oldIo);
}

QBaseIo* QBaseModule::getInputOfLedFollow(QBaseIo* io) const
{
    Q_UNUSED(io)
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbasemodule ERROR module don't handle auto")
        << "ERROR module don't handle auto follower " << m_moduleName;
    return nullptr;
}

QBaseIo* QBaseModule::getLedIOInput(QBaseIo* io) const
{
    Q_UNUSED(io)
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbasemodule ERROR module don't have led io")
        << "ERROR module don't have led io " << m_moduleName;
    return nullptr;
}

int QBaseModule::getMaxNumberOfIo() const
{
    return getNumberOfIo();
}

int QBaseModule::getMaxNumberOfChildren() const
{
    return -1;
}

QBaseIo* QBaseModule::getInIo(int index) const
{
    Q_UNUSED(index)
    return nullptr;
}

QBaseIo* QBaseModule::getOutIo(int index) const
{
    Q_UNUSED(index)
    return nullptr;
}

QBaseIo* QBaseModule::getSensorIo(int index) const
{
    Q_UNUSED(index)
    return nullptr;
}

// A module named Hall with serial 298 gives "Hall [298]"; local selects the local address instead.
QString QBaseModule::getModuleNameWithAdr(bool hex, bool local) const
{
    const QString address = local ? getLocaleAdrInString(hex) : getAbsoluteAdrInString(hex);
    return m_moduleName + QLatin1String(" [") + address + QLatin1Char(']');
}

bool QBaseModule::isUpdatable() const
{
    return false;
}

bool QBaseModule::isStm32Updatable() const
{
    return false;
}

bool QBaseModule::isFtpUpdatable() const
{
    return false;
}

bool QBaseModule::isTcpUpdatable() const
{
    return false;
}

void QBaseModule::serializeParam(QDataStream& stream) const
{
    serializeBaseParam(stream);
}

// Goes through the QDataStream overload, so the bytes are the same whichever form the caller uses.
void QBaseModule::serializeParam(MyByteWriter& out) const
{
    MyByteWriter::Stream stream(out);
    serializeParam(stream.stream());
}

template <typename Stream>
void QBaseModule::serializeBaseParam(Stream& out) const
{
    // The explicit widths fix the layout: version, parent address, child count, addresses,
    // built-in flag. On a QDataStream that is 13 bytes without children and 21 with two.
    // readBaseBlockQBaseModule() must read the same fields in the same order.
    out << qint32(ParamBlockVersion) << quint32(m_parent.first);
    if (m_childModules.isEmpty()) {
        out << qint32(0);
    } else {
        // Ascending, so the same children always give the same bytes (the
        // hash's own order changes from run to run and with the order of
        // insertion).
        QList<quint32> children = m_childModules.keys();
        std::sort(children.begin(), children.end());
        out << qint32(children.size());
        for (const quint32 child : qAsConst(children))
            out << child;
    }
    out << qint8(m_builtIn ? 1 : 0);
}

// The template body is visible only in this source file, so both forms are instantiated here for
// callers elsewhere to link against.
template void QBaseModule::serializeBaseParam(QDataStream& out) const;
template void QBaseModule::serializeBaseParam(MyByteWriter& out) const;

namespace {

// One body for stream and reader. The base block's fields read whole into
// locals: a short block changes nothing.
// The reader takes each address in a few instructions.
qint32 takeWholeChildrenQBaseModule(MyByteReader&, qint32, QVarLengthArray<quint32, 16>&)
{
    // Taking none makes the caller's loop read every address one by one.
    return 0;
}

// A stream over bytes that are all there (a master lists thousands of
// children) reads the addresses they hold whole in one go; the count taken.
qint32 takeWholeChildrenQBaseModule(QDataStream& stream, qint32 count, QVarLengthArray<quint32, 16>& children)
{
    // A sequential device cannot tell how much is still to come, so it is left to the caller's
    // loop. A negative count also ends here, and as that loop then never runs, it reads as no
    // children.
    const QIODevice* device = stream.device();
    if (count <= 0 || !device || device->isSequential())
        return 0;
    // The smaller of what is claimed and what is there bounds the memory used. With a count of
    // 1000 and 10 bytes left, two addresses are taken; the caller's loop then fails on the third
    // and the block is refused.
    const int whole = int(qMin<qint64>(count, MyStreamTools::bytesLeft(stream) / 4));
    if (whole <= 0)
        return 0;
    QVarLengthArray<char, 1024> bytes(whole * 4);
    if (stream.readRawData(bytes.data(), whole * 4) != whole * 4) {
        // Not expected of such a device; the stream reads no further.
        MyStreamTools::fail(stream, QDataStream::ReadPastEnd);
        // Claiming the full count keeps the caller's loop from running. The failed status is then
        // caught by the check after the built-in byte, so the block is refused.
        return count;
    }
    // readRawData() copies bytes without applying the stream's byte order, so each address is
    // decoded here by the order the stream is set to.
    const bool bigEndian = stream.byteOrder() == QDataStream::BigEndian;
    for (int k = 0; k < whole; ++k) {
        const char* at = bytes.constData() + 4 * k;
        children.append(bigEndian ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at));
    }
    return whole;
}

template <typename Stream>
bool readBaseBlockQBaseModule(Stream& stream, quint32& parentAdr, QVarLengthArray<quint32, 16>& children,
                              bool& builtIn)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead =
        MyStreamTools::readVersion(stream, version, {0, ParamBlockVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbasemodule version of QBaseModule not")
            << "!! version of QBaseModule not handled" << version;
    // Version 0 is the empty block.
    if (versionRead != MyStreamTools::VersionKnown || version == 0)
        return false;

    qint32 childCount = 0;
    stream >> parentAdr >> childCount;
    if (stream.status() != QDataStream::Ok)
        return false;
    // The count is untrusted: the addresses the bytes hold are taken at once,
    // any others one at a time, as the stream reads them; never reserved.
    for (qint32 i = takeWholeChildrenQBaseModule(stream, childCount, children); i < childCount; ++i) {
        quint32 childAdr = 0;
        stream >> childAdr;
        if (stream.status() != QDataStream::Ok)
            return false;
        children.append(childAdr);
    }
    qint8 builtInByte = 0;
    stream >> builtInByte;
    if (stream.status() != QDataStream::Ok)
        return false;
    // Any value other than 0 counts as built in, although the writer only gives 0 or 1.
    builtIn = builtInByte != 0;
    return true;
}

} // namespace

// The base block, applied only when read whole.
template <typename Stream>
void QBaseModule::readBaseBlock(Stream& stream)
{
    quint32 parentAdr = 0;
    QVarLengthArray<quint32, 16> children;
    bool builtIn = false;
    if (!readBaseBlockQBaseModule(stream, parentAdr, children, builtIn))
        return;
    // The block names the parent by address only. The pointer stays null until setParentModule()
    // supplies the object, and both this and the built-in flag are set before the shortcut below
    // can return.
    m_parent = ParentLink(parentAdr, nullptr);
    m_builtIn = builtIn;
    // Both applications of a project's blocks read the same bytes: the hash
    // the last block built, untouched since, is what a rebuild would give
    // (same keys inserted in the same order from empty, same seed).
    const uint seed = uint(qGlobalQHashSeed());
    // The sizes must be compared first, since std::equal() reads as many elements from the second
    // range as the first one has. The order counts too: 3, 5 after 5, 3 is rebuilt. An empty list
    // never takes the shortcut and goes on to clear the hash.
    if (!children.isEmpty() && m_blockChildren.size() == children.size() && m_blockChildrenSeed == seed
        && std::equal(children.cbegin(), children.cend(), m_blockChildren.cbegin()))
        return;
    // The children are known by address only at this stage, hence the null pointers that the other
    // methods check for. An address listed twice ends up as one entry.
    m_childModules.clear();
    for (const quint32 childAdr : qAsConst(children))
        m_childModules.insert(childAdr, nullptr);
    if (children.isEmpty()) {
        // With no children there is no list worth remembering, so the change is announced like any
        // other and nothing is stored for the shortcut.
        childModulesChanged();
        return;
    }
    // Remembers the addresses as read, duplicates included, so that the next read compares block
    // with block and not with the hash's own order.
    m_blockChildren.resize(children.size());
    std::copy(children.cbegin(), children.cend(), m_blockChildren.begin());
    m_blockChildrenSeed = seed;
}

void QBaseModule::deSerializeParam(QDataStream& stream)
{
    readBaseBlock(stream);
}

// Wraps the reader in a stream and uses the QDataStream overload, so both forms read the block
// through the same method.
void QBaseModule::deSerializeParam(MyByteReader& in)
{
    MyByteReader::Stream stream(in);
    deSerializeParam(stream.stream());
}

// Reads the base block straight from the reader, without the stream wrapper that
// deSerializeParam() sets up. The rule is the same: a block that is short or of an unknown version
// changes nothing in the module.
void QBaseModule::deSerializeBaseParam(MyByteReader& in)
{
    readBaseBlock(in);
}
