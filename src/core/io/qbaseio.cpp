/*
 * Implements the common part of an input/output: its names, icons and addresses, its links, its
 * follower, and its exchange with fixed binary records and versioned parameter blocks. Address
 * texts and away state come from the parent module, which may be null for project objects. The I/O
 * owns the links in m_links and deletes them on destruction unless they were taken out first.
 * Parameter reading tries a quick pass over in-memory data, then falls back to a general reader
 * that also knows older versions; both collect values in locals before touching members.
 */
#include "core/io/qbaseio.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/project/masterrecords.h"
#include "core/project/qobxtools.h"

#include <QDebug>
#include <QIODevice>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

// The version written, and the one form readCurrentBaseParam() accepts. A new layout means
// changing the writer, that quick reader and the version list and branches of
// deSerializeBaseParam() together.
constexpr qint32 BaseIoParamVersion = 4;
// Parent of the objects that have no module: the project's own pseudo-module.
constexpr quint64 NoModuleParentAddr = Q_UINT64_C(0xEF00000000000000);
// Bounds the access to m_images, m_imageDbIdx and the image array of the record, so each of these
// needs at least this many entries.
constexpr int ImageSlots = 4;
const QString DefaultIconQBaseIo = QStringLiteral(":/Icons/DefaultIco");
const QString AwayIcon = QStringLiteral(":/Icons/InterroAway");

// Reads len raw bytes in bounded chunks, so an absurd length from a damaged
// record cannot make us allocate more than the stream really holds.
template <typename Stream>
bool readRawBytesQBaseIo(Stream& in, qint32 len, QByteArray& out)
{
    constexpr int Chunk = 64 * 1024;
    out.clear();
    if (len < 0) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    while (out.size() < len) {
        // A length of 150000 is read as 65536, 65536 and 18928 bytes. The buffer grows one chunk
        // ahead of the data, so a false length fails at the first chunk the stream can't fill.
        const int want = qMin(Chunk, len - out.size());
        const int start = out.size();
        out.resize(start + want);
        const int got = in.readRawData(out.data() + start, want);
        if (got != want) {
            // readRawData() returns -1 on error; qMax turns that into 0, so out ends with just the
            // bytes that were really read.
            out.resize(start + qMax(got, 0));
            in.setStatus(QDataStream::ReadPastEnd);
            return false;
        }
    }
    return in.status() == QDataStream::Ok;
}

} // namespace

// Without a module the pseudo-module's address stands in as parent, so the base classes always get
// a usable high word. m_module stays null, and the methods below test it before use.
QBaseIo::QBaseIo(QBaseModule* module, const QBaseIoDefs::TypeIo& type, int number)
    : MyZvIoObject(module ? module->getExtendedAddr() : NoModuleParentAddr, type, quint32(number))
    , m_module(module)
    , m_iconOn(DefaultIconQBaseIo)
    , m_iconOff(DefaultIconQBaseIo)
    , m_ioNum(quint8(number))
    , m_typeIo(type)
{
}

QBaseIo::~QBaseIo()
{
    // Handles given out earlier share this one pointer, so clearing it tells their holders that
    // the I/O is gone. It comes before the links are deleted, so code run by their destruction
    // already finds null.
    if (m_ioHandle)
        *m_ioHandle = nullptr;
    deleteAllLink();
}

QBaseIo::IoHandle QBaseIo::getIoHandle() const
{
    // Made on first request and then reused, so all callers share the same pointer that the
    // destructor clears.
    if (!m_ioHandle)
        m_ioHandle = IoHandle::create(const_cast<QBaseIo*>(this));
    return m_ioHandle;
}

void QBaseIo::setIoName(QString name)
{
    m_name = std::move(name);
}

void QBaseIo::setIconOnPattern(const QString& pattern)
{
    Q_UNUSED(pattern)
}

quint16 QBaseIo::getLocalAdr() const
{
    // 0 also stands for an I/O without a module.
    return m_module ? m_module->getLocalAdr() : 0;
}

bool QBaseIo::isAway() const
{
    return m_module && m_module->isAway();
}

quint8 QBaseIo::getTypeModuleOfParent() const
{
    // A module's own type takes precedence; the fixed bytes below apply just to project objects.
    // Kinds not listed give 0 and a log line.
    if (m_module)
        return quint8(m_module->getModuleType());
    // Project objects without a module answer with their own object-kind byte.
    switch (m_typeIo) {
    case QBaseIoDefs::TypeVarObj:
        return 0xFE;
    case QBaseIoDefs::TypeVarSysObj:
        return 0xFD;
    case QBaseIoDefs::TypeSceneObj:
        return 0xFB;
    case QBaseIoDefs::TypeHorlObj:
        return 0xF8;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaseio IO has no parent module")
            << "IO has no parent module !" << int(m_typeIo);
        return 0;
    }
}

QString QBaseIo::getAbsoluteAdrInString(bool hex) const
{
    // The empty text tells getNameWithAddress() to leave out the brackets.
    if (!m_module)
        return QString();
    // Padded with zeros to 16 hexadecimal digits, as in 0x0100002005000003.
    if (hex)
        return QStringLiteral("0x%1").arg(getExtendedAddr(), 16, 16, QLatin1Char('0'));
    // The stored number counts from 0 and is shown counting from 1: type 5 with number 3 ends in
    // "-5-4". The mask removes the type byte, which is printed separately.
    return QStringLiteral("%1-%2-%3")
        .arg(m_module->getAbsoluteAdrInString(false))
        .arg(int(m_typeIo))
        .arg((getAbsAddr() & 0x00FFFFFF) + 1);
}

QString QBaseIo::getLocaleAdrInString(bool hex) const
{
    if (!m_module)
        return QString();
    // hex affects the module's part alone; type and number stay decimal here.
    return QStringLiteral("%1-%2-%3")
        .arg(m_module->getLocaleAdrInString(hex))
        .arg(int(m_typeIo))
        .arg((getAbsAddr() & 0x00FFFFFF) + 1);
}

QString QBaseIo::getIoName(bool withStatus) const
{
    QString name = m_name;
    // An away I/O gets no status text, even when the caller asks for it.
    if (withStatus && !isAway()) {
        const QString label = getLabelStatus();
        if (!label.isEmpty())
            name += QStringLiteral(" [%1]").arg(label);
    }
    return name;
}

QString QBaseIo::getNameWithAddress(bool withStatus, bool hex, bool local) const
{
    QString text = m_name;
    const QString address = local ? getLocaleAdrInString(hex) : getAbsoluteAdrInString(hex);
    if (!address.isEmpty())
        text += QStringLiteral(" [%1]").arg(address);
    if (withStatus && !isAway()) {
        const QString label = getLabelStatus();
        if (!label.isEmpty())
            text += QStringLiteral(" [%1]").arg(label);
    }
    return text;
}

QString QBaseIo::getNodeIcon(bool withStatus) const
{
    if (isAway())
        return AwayIcon;
    // The && binds tighter than the conditional, so the on icon needs both the request and a true
    // status. Away is handled above and wins over both.
    return withStatus && getIconStatus() ? m_iconOn : m_iconOff;
}

bool QBaseIo::getIconStatus() const
{
    // With false, getNodeIcon() shows the off icon.
    return false;
}

QString QBaseIo::getLabelStatus() const
{
    // An empty label makes getIoName() and getNameWithAddress() add no status brackets.
    return QString();
}

quint8 QBaseIo::getGraph() const
{
    quint8 graph = 0;
    if (m_simulation)
        graph |= GraphSimulation;
    if (m_hiddenScreen)
        graph |= GraphHidden;
    if (m_restored)
        graph |= GraphRestored;
    // This bit is worked out from the module on each call instead of being stored, which is why
    // setGraph() doesn't take it back.
    if (isAway())
        graph |= GraphAway;
    if (m_expand)
        graph |= GraphExpanded;
    return graph;
}

void QBaseIo::setGraph(quint8 graph)
{
    // Simulation and restored go through their setters, the other two flags straight into the
    // members. A bit that is clear in graph clears its flag, so callers must pass the full set.
    setSimulation(graph & GraphSimulation);
    m_hiddenScreen = graph & GraphHidden;
    setRestored(graph & GraphRestored);
    m_expand = graph & GraphExpanded;
}

void QBaseIo::setImage(quint16 image, int index)
{
    // An index outside 0 to 3 is ignored here, and the matching getter answers 0 for it.
    if (index >= 0 && index < ImageSlots)
        m_images[index] = image;
}

quint16 QBaseIo::getImage(int index) const
{
    return index >= 0 && index < ImageSlots ? m_images[index] : 0;
}

void QBaseIo::setImageDbIdx(int value, int index)
{
    if (index >= 0 && index < ImageSlots)
        m_imageDbIdx[index] = value;
}

int QBaseIo::getImageDbIdx(int index) const
{
    return index >= 0 && index < ImageSlots ? m_imageDbIdx[index] : 0;
}

void QBaseIo::setImageXolm05(const QString& name, const ImageTypeOffset& kind)
{
    // One kind has a text stored; others are ignored here and read back as an empty string.
    if (kind == ImageXolm05)
        m_imageXolm05 = name;
}

QString QBaseIo::getImageXolm05(const ImageTypeOffset& kind) const
{
    return kind == ImageXolm05 ? m_imageXolm05 : QString();
}

bool QBaseIo::setDataFromStruct(TIn* record, const QTextCodec* codec)
{
    // The record must carry this I/O's number. On a mismatch or a null record the object is left
    // untouched and false tells the caller so.
    if (!record || qFromLittleEndian<quint16>(record->ioNum) != m_ioNum)
        return false;
    // Without a codec the project's default code page applies, as when writing.
    // Names kept at their default stay shared with the module's series.
    QObxTools::setQStringFromText(m_name, record->name, int(sizeof(record->name)), codec);
    setGraph(record->graph);
    // Multi-byte record fields are little-endian whatever the host, so each one is converted here
    // and in fillStructFromObject().
    m_conso = qFromLittleEndian<quint16>(record->conso);
    for (int i = 0; i < ImageSlots; ++i)
        m_images[i] = qFromLittleEndian<quint16>(record->image[i]);
    return true;
}

void QBaseIo::fillStructFromObject(TIn* record, const QTextCodec* codec)
{
    if (!record)
        return;
    record->used = 1;
    record->graph = getGraph();
    // Written for the reader of the record; setDataFromStruct() doesn't read it back. It is 0 for
    // an I/O without a module.
    record->localAdr = qToLittleEndian<quint16>(getLocalAdr());
    record->ioNum = qToLittleEndian<quint16>(m_ioNum);
    for (int i = 0; i < ImageSlots; ++i)
        record->image[i] = qToLittleEndian<quint16>(m_images[i]);
    record->conso = qToLittleEndian<quint16>(m_conso);
    QObxTools::setTextFromQstring(m_name, record->name, 0, codec);
}

void QBaseIo::serializeParam(QDataStream& out) const
{
    serializeBaseParam(out);
}

void QBaseIo::serializeParam(MyByteWriter& out) const
{
    serializeParamThroughStream(out);
}

void QBaseIo::serializeParamThroughStream(MyByteWriter& out) const
{
    // Routes the byte writer through the QDataStream overload, so the layout is defined in one
    // place for both.
    MyByteWriter::Stream stream(out);
    serializeParam(stream.stream());
}

template <typename Stream>
void QBaseIo::serializeBaseParam(Stream& out) const
{
    // The order is version, voice control, image length and bytes, dynamic flag, subtype, reserved
    // word. Both readers depend on it.
    out << BaseIoParamVersion << m_paramVoiceControl;
    // Most I/Os have no image: its length without making bytes.
    if (m_imageXolm05.isEmpty()) {
        out << qint32(0);
    } else {
        // The length counts UTF-8 bytes, not characters: an "é" adds 2. The bytes follow raw,
        // without a terminator.
        const QByteArray image = m_imageXolm05.toUtf8();
        out << qint32(image.size());
        out.writeRawData(image.constData(), image.size());
    }
    // The last word is always 0; the general reader expects it in version 4 and discards it.
    out << quint8(m_dynamicIo ? 1 : 0) << qint32(m_subTypeIo) << qint32(0);
}

// The template body is in this source file, so other files can link only to the stream types
// instantiated here.
template void QBaseIo::serializeBaseParam(QDataStream& out) const;
template void QBaseIo::serializeBaseParam(MyByteWriter& out) const;

namespace {

template <typename Stream>
bool readParamVersionQBaseIo(const QBaseIo& io, Stream& in, const char* className, qint32& version,
                             std::initializer_list<qint32> known)
{
    // Both failures give false but differ in their log line; the unreadable case leaves the switch
    // to reach the message at the end.
    switch (MyStreamTools::readVersion(in, version, known)) {
    case MyStreamTools::VersionKnown:
        return true;
    case MyStreamTools::VersionUnknown:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaseio Version")
            << "Version" << version << "of" << className << io.getIoName(false) << "parameters not handled !!";
        return false;
    case MyStreamTools::VersionUnreadable:
        break;
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaseio Unable to extract version of")
        << "Unable to extract version of" << className << io.getIoName(false) << "parameters !!";
    return false;
}

} // namespace

bool QBaseIo::readParamVersion(QDataStream& in, const char* className, qint32& version,
                               std::initializer_list<qint32> known) const
{
    return readParamVersionQBaseIo(*this, in, className, version, known);
}

bool QBaseIo::readParamVersion(MyByteReader& in, const char* className, qint32& version,
                               std::initializer_list<qint32> known) const
{
    return readParamVersionQBaseIo(*this, in, className, version, known);
}

void QBaseIo::deSerializeParam(QDataStream& in)
{
    deSerializeBaseParam(in);
}

void QBaseIo::deSerializeParam(MyByteReader& in)
{
    MyByteReader::Stream stream(in);
    deSerializeParam(stream.stream());
}

// The block in the form the writer writes, whole and valid, read in one go;
// false, with nothing taken, for anything else (older forms, cut or damaged
// blocks), which the general reader then reads with its log lines.
bool QBaseIo::readCurrentBaseParam(MyByteReader& in)
{
    if (in.status() != QDataStream::Ok)
        return false;
    const char* const start = in.current();
    const qint64 size = in.bytesLeft();
    // The size test comes first so that the four version bytes are there to be read. QDataStream
    // writes integers big-endian by default, hence the conversion.
    if (size < 4 || qFromBigEndian<qint32>(start) != BaseIoParamVersion)
        return false;
    qint64 at = 4;
    MyParamVoiceControl voiceControl;
    // Returns the bytes the voice control occupied; 0 or less means it isn't in its current form,
    // and the whole block goes to the general reader.
    const qint64 voiceSize = voiceControl.readCurrentForm(start + at, size - at);
    if (voiceSize <= 0)
        return false;
    at += voiceSize;
    // Image length and bytes, dynamic flag, subtype and the reserved word.
    if (size - at < 4)
        return false;
    const qint32 imageLength = qFromBigEndian<qint32>(start + at);
    at += 4;
    // The 1 + 4 + 4 covers the flag, the subtype and the reserved word. With an image length of 6,
    // at least 15 bytes must remain. The sum is made in 64 bits, so a huge length can't overflow
    // and pass the test.
    if (imageLength < 0 || size - at < qint64(imageLength) + 1 + 4 + 4)
        return false;
    const char* const imageBytes = start + at;
    at += imageLength;
    const bool dynamic = start[at] != 0;
    const qint32 subType = qFromBigEndian<qint32>(start + at + 1);
    // The unsigned cast catches negative values as well: -1 becomes 4294967295 and is above the
    // limit.
    if (quint32(subType) > quint32(QBaseIoDefs::SubTypeReserved3))
        return false;
    at += 1 + 4 + 4;

    // Up to here the reader hasn't moved and no member has changed, so a false return lets the
    // general reader start at the same byte. From here on nothing may fail. imageBytes is still
    // used below, so the buffer must outlive this call.
    in.take(at);
    m_paramVoiceControl = std::move(voiceControl);
    if (imageLength == 0) {
        // Most I/Os have none: the same empty text, kept when already there.
        static const QString emptyImage = QString(QLatin1String(""));
        // A null text is replaced by the shared empty one, while a text that is already empty but
        // not null is left alone.
        if (m_imageXolm05.isNull() || !m_imageXolm05.isEmpty())
            m_imageXolm05 = emptyImage;
    } else {
        m_imageXolm05 = QString::fromUtf8(imageBytes, imageLength);
    }
    m_dynamicIo = dynamic;
    m_subTypeIo = QBaseIoDefs::SubTypeIo(subType);
    return true;
}

template <typename Stream>
void QBaseIo::deSerializeBaseParam(Stream& in)
{
    // Decided at compile time: the quick reader takes a MyByteReader, so this call must not be
    // compiled for QDataStream.
    if constexpr (std::is_same<Stream, MyByteReader>::value) {
        if (readCurrentBaseParam(in))
            return;
    }
    qint32 version = 0;
    if (!readParamVersion(in, "QBaseIo", version, {1, 2, 3, 4}))
        return;
    // Has to run after each group of reads and before their values are used, because a failed
    // QDataStream read doesn't throw. It logs and returns true when the caller must give up.
    const auto failed = [&]() {
        if (in.status() == QDataStream::Ok)
            return false;
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaseio Unable to extract QBaseIo")
            << "Unable to extract QBaseIo" << getIoName(false) << "parameters in version" << version << "!!";
        return true;
    };

    // Read whole into locals; fields a version does not carry keep their values.
    // The voice control sets all its fields when it reads without failing.
    MyParamVoiceControl voiceControl;
    // The locals start from the present members, so a version 1 block, which holds just the voice
    // control, keeps the image, the flag and the subtype.
    QString image = m_imageXolm05;
    bool dynamic = m_dynamicIo;
    QBaseIoDefs::SubTypeIo subTypeIo = m_subTypeIo;

    in >> voiceControl;
    if (failed())
        return;
    // Version 2 stores the image as a QString and ends there. From version 3 it is a byte length
    // with raw bytes, followed by the flag and the subtype.
    if (version == 2) {
        MyStreamTools::readQStringField(in, image, "I/O image");
        if (failed())
            return;
        image = MyStreamTools::asStoredInUtf8(image);
    } else if (version >= 3) {
        qint32 length = 0;
        in >> length;
        if (failed())
            return;
        QByteArray imageBytes;
        // The result isn't tested here because a negative or too large length sets the stream
        // status, which failed() checks next.
        readRawBytesQBaseIo(in, length, imageBytes);
        if (failed())
            return;
        // All n bytes: a name read from the older text form may hold a zero.
        // Most I/Os have none: the same empty text, without decoding.
        static const QString emptyImage = QString(QLatin1String(""));
        image = imageBytes.isEmpty() ? emptyImage : QString::fromUtf8(imageBytes.constData(), imageBytes.size());

        quint8 dynamicByte = 0;
        qint32 subType = 0;
        in >> dynamicByte >> subType;
        if (failed())
            return;
        if (quint32(subType) > quint32(QBaseIoDefs::SubTypeReserved3)) {
            // The bytes were read without error, so the status must be set by hand for the caller
            // to see that the block was refused.
            in.setStatus(QDataStream::ReadCorruptData);
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaseio Bad IO subtype. Unable to")
                << "Bad IO subtype. Unable to extract QBaseIo" << getIoName(false) << "parameters in version" << version
                << "!!";
            return;
        }
        dynamic = dynamicByte != 0;
        subTypeIo = QBaseIoDefs::SubTypeIo(subType);
        if (version == 4) {
            qint32 reserved = 0;
            in >> reserved;
            if (failed())
                return;
        }
    }

    // Reached when every field of the version has been read and checked; the earlier returns leave
    // the members as they were.
    m_paramVoiceControl = std::move(voiceControl);
    m_imageXolm05 = std::move(image);
    m_dynamicIo = dynamic;
    m_subTypeIo = subTypeIo;
}

template <typename Stream>
void QBaseIo::deSerializeVersionedParam(Stream& in, const char* className, std::initializer_list<qint32> known)
{
    // Two versions stand one after the other: the one of the class named by className, read here,
    // then that of QBaseIo. If the first isn't known, the base block isn't read at all.
    qint32 version = 0;
    if (readParamVersion(in, className, version, known))
        deSerializeBaseParam(in);
}

template void QBaseIo::deSerializeBaseParam(QDataStream& in);
template void QBaseIo::deSerializeBaseParam(MyByteReader& in);
template void QBaseIo::deSerializeVersionedParam(QDataStream& in, const char* className,
                                                 std::initializer_list<qint32> known);
template void QBaseIo::deSerializeVersionedParam(MyByteReader& in, const char* className,
                                                 std::initializer_list<qint32> known);

// ---- Links ----

bool QBaseIo::addLink(QBaseLink* link)
{
    // The list takes over ownership of the link. A link already listed is appended again, which
    // deleteAllLink() allows for.
    if (!link)
        return false;
    m_links.append(link);
    return true;
}

void QBaseIo::reserveLinks(int count)
{
    if (count > m_links.size())
        m_links.reserve(count);
}

QBaseLink* QBaseIo::getLink(int index)
{
    return index >= 0 && index < m_links.size() ? m_links.at(index) : nullptr;
}

const QBaseLink* QBaseIo::getLinkConst(int index) const
{
    return index >= 0 && index < m_links.size() ? m_links.at(index) : nullptr;
}

void QBaseIo::removeLinkAt(int index)
{
    // The index isn't checked here; callers must pass one that lies within the list.
    m_links.removeAt(index);
}

QBaseLink* QBaseIo::takeLink(QBaseLink* link)
{
    // Takes out the first entry that matches and hands ownership to the caller. Null means the
    // link wasn't listed and nothing changed.
    const int index = link ? m_links.indexOf(link) : -1;
    if (index < 0)
        return nullptr;
    removeLinkAt(index);
    return link;
}

QList<QBaseLink*> QBaseIo::takeLinks()
{
    // The swap empties m_links without deleting anything; the caller now owns the links.
    QList<QBaseLink*> links;
    links.swap(m_links);
    return links;
}

void QBaseIo::appendLinks(const QList<QBaseLink*>& links)
{
    for (QBaseLink* link : links) {
        if (!link)
            continue;
        // The link is asked to put this I/O in place of its current input before it joins the
        // list, so that link and owner agree.
        link->replaceIo(link->getInput(), this);
        addLink(link);
    }
}

bool QBaseIo::moveLink(QBaseLink* link, QBaseLink* target)
{
    // With at most one link there is nothing to reorder, so this counts as success even if link
    // isn't in the list.
    if (m_links.size() <= 1)
        return true;
    const int from = link ? m_links.indexOf(link) : -1;
    if (from < 0)
        return false;
    if (target) {
        const int to = m_links.indexOf(target);
        if (to < 0)
            return false;
        // The link ends up at the target's old index. In a list 1, 2, 3, moving 1 to 3 gives 2, 3,
        // 1, and moving 3 to 1 gives 3, 1, 2.
        m_links.move(from, to);
        return true;
    }
    m_links.move(from, 0);
    return true;
}

bool QBaseIo::deleteLink(QBaseLink* link)
{
    const int index = link ? m_links.indexOf(link) : -1;
    if (index < 0)
        return false;
    // Taken off the list before it is deleted, so m_links never holds a dangling pointer, not even
    // while the link's destructor runs.
    removeLinkAt(index);
    delete link;
    return true;
}

bool QBaseIo::deleteLink(int index)
{
    if (index < 0 || index >= m_links.size()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaseio No link at specified offset").nospace()
            << "No link at specified offset " << index << " (max " << m_links.size() << ")";
        return false;
    }
    QBaseLink* link = m_links.at(index);
    removeLinkAt(index);
    delete link;
    return true;
}

void QBaseIo::deleteAllLink()
{
    // m_links is already empty while the links are destroyed, so a destructor that looks back at
    // this I/O meets no half-deleted entries.
    const QList<QBaseLink*> links = takeLinks();
    // A link listed twice is still deleted once, in list order.
    bool twice = false;
    // A sorted copy brings equal pointers next to each other. The set below is then filled only if
    // a repeat was found, while links itself keeps its order for the deletion.
    if (links.size() > 1) {
        std::vector<QBaseLink*> sorted(links.cbegin(), links.cend());
        std::sort(sorted.begin(), sorted.end());
        twice = std::adjacent_find(sorted.cbegin(), sorted.cend()) != sorted.cend();
    }
    QSet<QBaseLink*> deleted;
    for (QBaseLink* link : links) {
        // The set compares pointer values and never looks at the objects, so testing a link that
        // has already been deleted is allowed.
        if (!link || (twice && deleted.contains(link)))
            continue;
        if (twice)
            deleted.insert(link);
        delete link;
    }
}

// ---- Searches ----

bool QBaseIo::isInCondition(const QBaseIo* io) const
{
    // Without this test a null io would match any condition that has no I/O.
    if (!io)
        return false;
    for (const QBaseLink* link : m_links) {
        if (!link)
            continue;
        for (int i = 0; i < link->getConditionCount(); ++i) {
            if (link->getConditionConst(i).getQBaseIo() == io)
                return true;
        }
    }
    return false;
}

QList<QBaseLink*> QBaseIo::searchCondition(const QBaseIo* io) const
{
    QList<QBaseLink*> found;
    if (!io)
        return found;
    for (QBaseLink* link : m_links) {
        if (!link)
            continue;
        for (int i = 0; i < link->getConditionCount(); ++i) {
            if (link->getConditionConst(i).getQBaseIo() == io) {
                found.append(link);
                // One match is enough; going on would list the link again for each further
                // condition that names io.
                break;
            }
        }
    }
    return found;
}

bool QBaseIo::ioIsUsedInLinks(const QBaseIo* io) const
{
    for (const QBaseLink* link : m_links) {
        if (link && link->ifItemUsed(io))
            return true;
    }
    return false;
}

// ---- On-change links ----

void QBaseIo::setOnChangeStatus(bool status)
{
    // An I/O without the on-change event keeps its status, whichever value is asked for.
    if (!m_onChangeEnabled) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaseio this Io don't have on-change")
            << "this Io don't have on-change event";
        return;
    }
    m_onChangeStatus = status;
}

bool QBaseIo::addOnChangeLink(QBaseLink* link)
{
    // On refusal the link isn't taken over and still belongs to the caller.
    if (!m_onChangeEnabled) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaseio On change link not avaiable for")
            << "On change link not avaiable for this QBaseIo" << getNameWithAddress(false, false, false);
        return false;
    }
    // No link, no on-change event: nothing changes.
    if (!addLink(link))
        return false;
    m_onChangeStatus = true;
    return true;
}

bool QBaseIo::ioIsOnChangeItems(const QBaseIo* io) const
{
    if (!m_onChangeEnabled)
        return false;
    for (const QBaseLink* link : m_links) {
        if (!link)
            continue;
        // The search looks at what each link acts on, not at its conditions. Output kinds without
        // a case are skipped.
        switch (link->getOutputObjectType()) {
        case QBaseLink::LinkObjMemo: {
            const QMemoObj* memo = link->getOutputMemo();
            if (!memo) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaseio Warning: memo not found") << "Warning: memo not found";
                break;
            }
            if (memo->isIoInList(io))
                return true;
            break;
        }
        case QBaseLink::LinkObjScene: {
            const QAmbScene* scene = link->getOutputAmbScene();
            // The whole group the scene belongs to is searched, not just the scene's own items. A
            // missing scene or group counts as no match.
            const QAmbGroupObj* group = scene ? scene->getParentAmbianceGroup() : nullptr;
            if (group && group->isIoinList(io))
                return true;
            break;
        }
        case QBaseLink::LinkObjIo:
            if (link->getOutputIo() == io)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

// ---- Followers ----

bool QBaseIo::setFollower(QBaseIo* io)
{
    // The return value tells whether the follower was accepted; on false the former one stays.
    // setFollowItem() applies the same test without reporting it.
    if (m_isFollowable)
        m_followItem.setItem(io);
    return m_isFollowable;
}

bool QBaseIo::setFollower(QMemoObj* memo)
{
    if (m_isFollowable)
        m_followItem.setItem(memo);
    return m_isFollowable;
}

void QBaseIo::setFollowItem(const MyAbstractObject& item)
{
    if (m_isFollowable)
        m_followItem = item;
}

QString QBaseIo::getFollowDescription(bool hex, bool local) const
{
    // Marks memos of type MemoFollow; other memos get an empty prefix.
    const auto autoPrefix = [](const QMemoObj* memo) {
        return memo->getMemoType() == QMemoObj::MemoFollow ? tr("[%1] ").arg(tr("Auto")) : QString();
    };
    switch (m_followItem.getType()) {
    case MyAbstractObject::AbstractIo: {
        const QBaseIo* io = m_followItem.getIoData();
        if (!io) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaseio Error follow Io not found") << "Error follow Io not found";
            break;
        }
        // The follower is named first, this I/O second. Passing both to one arg() call fills the
        // two places in a single pass, so a "%2" inside the first name isn't taken for a
        // placeholder.
        return tr("%1 follows %2")
            .arg(io->getNameWithAddress(false, hex, local), getNameWithAddress(false, hex, local));
    }
    case MyAbstractObject::AbstractMemo: {
        const QMemoObj* memo = m_followItem.getMemoData();
        if (!memo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaseio Error follow memo not found") << "Error follow memo not found";
            break;
        }
        return autoPrefix(memo) + tr("%1 follows %2").arg(memo->getName(), getNameWithAddress(false, hex, local));
    }
    case MyAbstractObject::AbstractFollowMemo: {
        const QMemoObj* memo = m_followItem.getMemoData();
        if (!memo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaseio Error follow memo not found") << "Error follow memo not found";
            break;
        }
        // This kind shows the memo's own name and doesn't mention the I/O, unlike the case above.
        return autoPrefix(memo) + memo->getName();
    }
    default:
        break;
    }
    // Reached for other item types and for a follower whose object couldn't be found.
    return tr("Invalid follower");
}

QString QBaseIo::getFollowIcon(bool withStatus) const
{
    switch (m_followItem.getType()) {
    case MyAbstractObject::AbstractIo: {
        const QBaseIo* io = m_followItem.getIoData();
        if (io)
            return io->getNodeIcon(withStatus);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaseio Error follow Io not found") << "Error follow Io not found";
        break;
    }
    case MyAbstractObject::AbstractMemo:
    case MyAbstractObject::AbstractFollowMemo: {
        const QMemoObj* memo = m_followItem.getMemoData();
        if (memo)
            return memo->getNodeIcon(withStatus);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaseio Error follow memo not found") << "Error follow memo not found";
        break;
    }
    default:
        break;
    }
    // The same two situations end here with the default icon, so the caller always gets a path.
    return DefaultIconQBaseIo;
}

QBaseIo* QBaseIo::getFirstFollowableIoinLink() const
{
    // The first link alone decides: if it is null the answer is null, even when later links have
    // an output.
    if (m_links.isEmpty() || !m_links.first())
        return nullptr;
    const QBaseLink* link = m_links.first();
    const qint32 kind = link->getOutputObjectType();
    switch (kind) {
    case QBaseLink::LinkObjIo:
    case QBaseLink::LinkObjVariable:
    case QBaseLink::LinkObjVarSys:
        return link->getOutputIo();
    case QBaseLink::LinkObjMemo: {
        const QMemoObj* memo = link->getOutputMemo();
        if (!memo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qbaseio Error memo not found") << "Error memo not found";
            return nullptr;
        }
        // A memo is represented by its first item.
        return memo->getItem(0);
    }
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qbaseio OutputObjectType not handle as")
            << "OutputObjectType not handle as followable IO" << kind;
        return nullptr;
    }
}
