#include "support/dialogsweepfields.h"

#include "core/project/masterrecords.h"
#include "core/project/qzv2tablemanager.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <limits>

namespace DialogSweepFields {

using DialogSweep::Field;
using DialogSweep::RecordChange;

// How a section's lines hold its records.
struct Layout
{
    enum Form { Raw, Record, AllHex };
    Form form = Raw;
    int hex = 0;
    int size = 0;
};

Layout layoutOf(const QByteArray& section)
{
    static const QHash<QByteArray, Layout> layouts = [] {
        QHash<QByteArray, Layout> made;
        for (int number = 1; number < 256; ++number) {
            const auto table = MyObxFileTables56::ZvTable56(number);
            const QByteArray name(MyObxFileTables56::tablesNames(table));
            if (name.isEmpty())
                continue;
            Layout layout;
            if (table == MyObxFileTables56::TableQtData) {
                layout.form = Layout::AllHex;
            } else if (table != MyObxFileTables56::TableVersionFichier
                       && table != MyObxFileTables56::TableSoftVersion) {
                layout.form = Layout::Record;
                layout.size = qZV2_TableManager::GetStructSize(table, 0);
                layout.hex = qZV2_TableManager::GetStructSize_NoText(table, 0);
                if (layout.size <= 0 || layout.hex < 0)
                    layout.form = Layout::Raw;
            }
            made.insert(name, layout);
        }
        return made;
    }();
    return layouts.value(section);
}

// Hex digit pairs, a blank standing for a leading zero as the writer puts it.
QByteArray fromHex(const char* digits, int pairs)
{
    return QByteArray::fromHex(QByteArray(digits, 2 * pairs).replace(' ', '0'));
}

// The record's bytes as the master holds them.
QByteArray decode(const Layout& layout, const QByteArray& line)
{
    switch (layout.form) {
    case Layout::Raw: return line;
    case Layout::AllHex: return fromHex(line.constData(), line.size() / 2);
    case Layout::Record: {
        const int pairs = qMin(layout.hex, line.size() / 2);
        QByteArray bytes = fromHex(line.constData(), pairs);
        if (line.size() > 2 * layout.hex)
            bytes += line.mid(2 * layout.hex);
        if (bytes.size() < layout.size)
            bytes.append(layout.size - bytes.size(), '\0');
        return bytes;
    }
    }
    return line;
}

struct Section
{
    QByteArray name;
    QByteArray version;
    QList<QByteArray> lines;
};

bool isVersionLine(const QByteArray& line)
{
    return line.startsWith("*[") && line.endsWith("]***");
}

// The file's sections in order; lines before the first header form a
// section without a name.
QList<Section> sections(const QByteArray& file)
{
    QList<QByteArray> lines = file.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    QList<Section> found;
    found.append(Section());
    for (int i = 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size() && isVersionLine(lines.at(i + 1))) {
            Section section;
            section.name = lines.at(i);
            section.version = lines.at(i + 1);
            found.append(section);
            ++i;
            continue;
        }
        found.last().lines.append(lines.at(i));
    }
    return found;
}

int distance(const QByteArray& a, const QByteArray& b)
{
    const int common = qMin(a.size(), b.size());
    int differing = qAbs(a.size() - b.size());
    for (int i = 0; i < common; ++i)
        differing += a.at(i) != b.at(i);
    return differing;
}

QString hex(const QByteArray& bytes)
{
    const int shown = 40;
    return QString::fromLatin1(bytes.left(shown).toHex()) + (bytes.size() > shown ? QStringLiteral("...") : QString());
}

// The field's first byte in a record of size bytes.
int start(const Field& field, int size)
{
    return field.offset < 0 ? size + field.offset : field.offset;
}

quint64 littleEndian(const QByteArray& bytes, int offset, int size)
{
    quint64 value = 0;
    for (int i = qMin(size, 8) - 1; i >= 0; --i) {
        const int at = offset + i;
        value = value << 8 | quint8(at >= 0 && at < bytes.size() ? bytes.at(at) : 0);
    }
    return value;
}

int byteAt(const QByteArray& bytes, int at)
{
    return at >= 0 && at < bytes.size() ? quint8(bytes.at(at)) : 0;
}

quint64 sizeMask(int size)
{
    return size >= 8 ? ~quint64(0) : (quint64(1) << (8 * size)) - 1;
}

// What the step did to the sections' records, for references: the index of
// the first record added to each section, and where each record before the
// step went (-1: removed). While records are being paired, not known: only
// the sections paired so far are in moved, and references into them follow
// the records they named (an entry is told from alike ones by what it names).
struct Moves
{
    QHash<QByteArray, int> firstAdded;
    QHash<QByteArray, QVector<int>> moved;
    bool known = false;

    // Where the reference old into section should point after the step: -1
    // when not known (or the record named was removed).
    qint64 followed(const QByteArray& section, quint64 old) const
    {
        const auto it = moved.constFind(section);
        if (it == moved.cend())
            return qint64(old);
        if (old >= quint64(it->size()))
            return qint64(old);
        return it->at(int(old));
    }
};

// The reference's new number where the field says it moves on: a ShiftPast
// field's old number moved on by its value when it named a record at or past
// the first one added, a Follows field's the record it named; -1 when not
// known.
qint64 movedReference(const Field& field, quint64 old, const Moves& moves)
{
    const quint64 all = sizeMask(field.size);
    if (field.writes == Field::Writes::ShiftPast) {
        const int added = moves.firstAdded.value(field.bytes, -1);
        if (added < 0)
            return moves.known ? qint64(old) : -1;
        // A number past the table's records names none of them (0xFFFF: none).
        const auto table = moves.moved.constFind(field.bytes);
        if (table != moves.moved.cend() && old >= quint64(table->size()))
            return qint64(old);
        return old >= quint64(added) ? qint64((old + quint64(field.value)) & all) : qint64(old);
    }
    if (field.writes == Field::Writes::Follows)
        return moves.known || moves.moved.contains(field.bytes) ? moves.followed(field.bytes, old) : -1;
    return -1;
}

// Whether the field, as written in after, holds what it writes (moves, when
// known, tell where references go).
bool holds(const Field& field, const QByteArray& before, const QByteArray& after, const Moves& moves)
{
    const int at = start(field, after.size());
    const quint64 old = littleEndian(before, start(field, before.size()), field.size);
    const quint64 now = littleEndian(after, at, field.size);
    const quint64 all = sizeMask(field.size);
    switch (field.writes) {
    case Field::Writes::Value: {
        const quint64 mask = field.mask & all;
        return (now & mask) == (quint64(field.value) & mask) && (now & ~mask) == (old & ~mask);
    }
    case Field::Writes::Shift: return now == ((old + quint64(field.value)) & all);
    case Field::Writes::Bytes: {
        QByteArray wanted = field.bytes.left(field.size);
        wanted.append(field.size - wanted.size(), '\0');
        return after.mid(at, field.size) == wanted;
    }
    case Field::Writes::AddedIndex: {
        const int added = moves.firstAdded.value(field.bytes, -1);
        return added < 0 || now == (quint64(added) & all);
    }
    case Field::Writes::ShiftPast:
    case Field::Writes::Follows: {
        const qint64 wanted = movedReference(field, old, moves);
        if (wanted >= 0)
            return now == quint64(wanted);
        // While records are paired: kept, or moved on as the field says.
        if (moves.known)
            return false;
        return field.writes == Field::Writes::Follows || now == old || now == ((old + quint64(field.value)) & all);
    }
    case Field::Writes::Any: return true;
    case Field::Writes::Records: return false;
    }
    return false;
}

bool isReference(const Field& field)
{
    return field.writes == Field::Writes::ShiftPast || field.writes == Field::Writes::Follows;
}

// The record is one the reference field applies to (its table byte).
bool applies(const Field& field, const QByteArray& record)
{
    if (field.whereOffset < 0)
        return true;
    const int byte = byteAt(record, field.whereOffset);
    return field.whereValue < 0 ? byte != 0 : byte == field.whereValue;
}

// A change of the file's sections, not of a record.
QString sectionLineChange(const RecordChange& change)
{
    const QString name = QString::fromLatin1(change.section);
    if (change.before.isEmpty())
        return QStringLiteral("section %1 added").arg(name);
    if (change.after.isEmpty())
        return QStringLiteral("section %1 missing after the step").arg(name);
    return QStringLiteral("%1 %2 changed: %3 -> %4")
        .arg(name, change.section == "(order)" ? QStringLiteral("sections") : QStringLiteral("version line"),
             QString::fromLatin1(change.before), QString::fromLatin1(change.after));
}

QString place(const RecordChange& change)
{
    return QStringLiteral("%1 #%2 (%3 bytes)")
        .arg(QString::fromLatin1(change.section))
        .arg(change.record)
        .arg(qMax(change.before.size(), change.after.size()));
}

// The runs of bytes that differ, as first and last offsets.
QList<QPair<int, int>> changedRuns(const QByteArray& before, const QByteArray& after)
{
    QList<QPair<int, int>> runs;
    const int size = qMax(before.size(), after.size());
    for (int p = 0; p < size; ++p) {
        const char a = p < before.size() ? before.at(p) : '\0';
        const char b = p < after.size() ? after.at(p) : '\0';
        if (a == b)
            continue;
        if (!runs.isEmpty() && runs.last().second == p - 1)
            runs.last().second = p;
        else
            runs.append({p, p});
    }
    return runs;
}

// The registered type of a QtData value's line: the variant's stream form
// holds it after the type number and the null flag, as a length and the
// name's bytes with their closing zero.
QByteArray valueTypeOf(const QByteArray& value)
{
    if (value.size() < 9)
        return QByteArray();
    const quint32 length = quint32(quint8(value.at(5))) << 24 | quint32(quint8(value.at(6))) << 16
                           | quint32(quint8(value.at(7))) << 8 | quint32(quint8(value.at(8)));
    if (length < 1 || length > 256 || 9 + int(length) > value.size())
        return QByteArray();
    return value.mid(9, int(length) - 1);
}

quint32 bigEndian(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | quint8(at + i < bytes.size() ? bytes.at(at + i) : 0);
    return value;
}

// The numbers after a value's type name: its version, then (for the
// parameter, touch-screen and door-station values) the module address, and
// for a parameter block its I/O type and offset.
quint32 valueNumber(const QByteArray& value, int which)
{
    const int head = 9 + valueTypeOf(value).size() + 1;
    return bigEndian(value, head + 4 * which);
}

// Whether the field is judged in the record the change names; owner null:
// in any (pairing records, before the verdict).
bool inScope(const Field& field, const RecordChange& change, const DialogSweep::Owner* owner)
{
    if (!applies(field, change.before.isEmpty() ? change.after : change.before))
        return false;
    if (!owner)
        return true;
    switch (field.scope) {
    case Field::Scope::Own: return owner->owns(change.section, change.recordBefore);
    case Field::Scope::Module: return owner->module.value(change.section).contains(change.recordBefore);
    case Field::Scope::Record: return change.recordBefore == field.record;
    case Field::Scope::Value: return valueTypeOf(change.before) == field.valueType;
    case Field::Scope::Every: return true;
    }
    return false;
}

// The faults of one changed record against the fields (each described in
// faults when given); their count. A changed byte is explained by a field
// that covers it, is judged in that record (owner's or its own, see
// inScope), and holds what it writes (one of them, where fields overlap).
int recordFaults(const RecordChange& change, const QList<Field>& fields, const Moves& moves,
                 const DialogSweep::Owner* owner, QStringList* faults)
{
    int count = 0;
    const int size = qMax(change.before.size(), change.after.size());
    QHash<const Field*, bool> held;
    QSet<const Field*> reported;
    for (const auto& run : changedRuns(change.before, change.after)) {
        for (int p = run.first; p <= run.second; ++p) {
            const Field* wrong = nullptr;
            bool explained = false;
            for (const Field& field : fields) {
                const int at = start(field, size);
                if (field.writes == Field::Writes::Records
                    || (!field.section.isEmpty() && field.section != change.section) || p < at
                    || p >= at + field.size || !inScope(field, change, owner))
                    continue;
                auto it = held.find(&field);
                if (it == held.end())
                    it = held.insert(&field, holds(field, change.before, change.after, moves));
                if (it.value()) {
                    explained = true;
                    break;
                }
                if (!wrong)
                    wrong = &field;
            }
            if (explained)
                continue;
            if (!wrong) {
                ++count;
                if (faults)
                    *faults << QStringLiteral("%1 byte %2 changed (no field of the row in this record): %3 -> %4")
                                   .arg(place(change))
                                   .arg(p)
                                   .arg(hex(change.before.mid(p, 1)), hex(change.after.mid(p, 1)));
                continue;
            }
            if (reported.contains(wrong))
                continue;
            reported.insert(wrong);
            ++count;
            if (faults) {
                const int at = start(*wrong, size);
                *faults << QStringLiteral("%1: %2 expected, found %3 (was %4)")
                               .arg(place(change), wrong->describe(), hex(change.after.mid(at, wrong->size)),
                                    hex(change.before.mid(at, wrong->size)));
            }
        }
    }
    return count;
}

// The references of the record that do not name the record they named
// before the step (follow: the fields into sections paired before), however
// the other fields explain its bytes: so two alike records (the entries of a
// table that gained one among them) are told apart by what they name.
int unfollowedReferences(const QList<Field>& follow, const QByteArray& before, const QByteArray& after,
                         const Moves& moves)
{
    int count = 0;
    for (const Field& field : follow) {
        if (!applies(field, before))
            continue;
        const quint64 old = littleEndian(before, start(field, before.size()), field.size);
        const qint64 wanted = movedReference(field, old, moves);
        if (wanted >= 0 && quint64(wanted) != littleEndian(after, start(field, after.size()), field.size))
            ++count;
    }
    return count;
}

// How far apart two lines of a section are: the faults the fields find in
// the change first, then the differing bytes.
qint64 lineCost(const QByteArray& section, const Layout& layout, const QByteArray& before, const QByteArray& after,
                const QList<Field>& fields, const QList<Field>& follow, const Moves& paired)
{
    if (before == after && follow.isEmpty())
        return 0;
    qint64 faults = 0;
    if (!fields.isEmpty()) {
        RecordChange change;
        change.section = section;
        change.before = decode(layout, before);
        change.after = decode(layout, after);
        if (before != after)
            faults = recordFaults(change, fields, paired, nullptr, nullptr);
        faults += unfollowedReferences(follow, change.before, change.after, paired);
    }
    return faults * 100000 + distance(before, after);
}

// For each of the shorter list's lines, the longer list's line paired with
// it: in order, the extra lines left out where that pairs the rest at the
// lowest cost. grew: the longer list is the one after the step.
QVector<int> pairing(const QByteArray& section, const QList<QByteArray>& shorter, const QList<QByteArray>& longer,
                     bool grew, const QList<Field>& fields, const Moves& pairedBefore)
{
    const int n = shorter.size();
    const int extra = longer.size() - n;
    QVector<int> paired(n);
    if (extra == 0 || extra > 64) {
        // Nothing to place, or too many: the common head is paired in place,
        // the rest against the tail.
        int head = 0;
        while (head < n && shorter.at(head) == longer.at(head))
            ++head;
        for (int i = 0; i < n; ++i)
            paired[i] = i < head ? i : i + extra;
        return paired;
    }
    const Layout layout = layoutOf(section);
    // The references that must follow the records of sections paired before.
    QList<Field> follow;
    for (const Field& field : fields) {
        if (field.writes == Field::Writes::Follows && field.mustMove && field.section == section
            && pairedBefore.moved.contains(field.bytes))
            follow << field;
    }
    // A removed record no field names as one that may go is a change the
    // fields do not explain: of records alike, the named ones are left out.
    // skipped[j]: the cost of leaving out longer's lines before j.
    QVector<qint64> skipped(longer.size() + 1, 0);
    if (!grew) {
        QSet<int> named;
        for (const Field& field : fields) {
            if (field.scope == Field::Scope::Record && field.writes == Field::Writes::Any && field.section == section)
                named.insert(field.record);
        }
        for (int j = 0; j < longer.size(); ++j)
            skipped[j + 1] = skipped[j] + (named.contains(j) ? 0 : 100000);
    }
    // best[i][k]: the cost of pairing lines 0..i with line i on longer's
    // i + k, through the best of the earlier placements k' <= k, the lines
    // left out before it included.
    const int width = extra + 1;
    QVector<qint64> best(n * width);
    QVector<int> from(n * width);
    for (int i = 0; i < n; ++i) {
        qint64 runningBest = std::numeric_limits<qint64>::max();
        int runningFrom = 0;
        for (int k = 0; k < width; ++k) {
            if (i > 0 && best[(i - 1) * width + k] - skipped[i + k] < runningBest) {
                runningBest = best[(i - 1) * width + k] - skipped[i + k];
                runningFrom = k;
            }
            const qint64 before = (i > 0 ? runningBest : 0) + skipped[i + k];
            const QByteArray& old = grew ? shorter.at(i) : longer.at(i + k);
            const QByteArray& now = grew ? longer.at(i + k) : shorter.at(i);
            best[i * width + k] = before + lineCost(section, layout, old, now, fields, follow, pairedBefore);
            from[i * width + k] = runningFrom;
        }
    }
    // With the lines left out after the last one paired.
    const auto total = [&](int k) { return best[(n - 1) * width + k] + skipped.last() - skipped[n + k]; };
    int k = 0;
    for (int candidate = 1; n > 0 && candidate < width; ++candidate) {
        if (total(candidate) < total(k))
            k = candidate;
    }
    for (int i = n - 1; i >= 0; --i) {
        paired[i] = i + k;
        k = from[i * width + k];
    }
    return paired;
}

// Pairs the section's records (see recordChanges), noting in moves where
// each record before the step went, for the sections paired after it.
void compareSection(const QByteArray& name, const QList<QByteArray>& before, const QList<QByteArray>& after,
                    const QList<Field>& fields, QList<RecordChange>& changes, Moves& moves)
{
    const Layout layout = layoutOf(name);
    const bool grew = after.size() >= before.size();
    const QList<QByteArray>& shorter = grew ? before : after;
    const QList<QByteArray>& longer = grew ? after : before;
    const QVector<int> paired = pairing(name, shorter, longer, grew, fields, moves);
    QVector<int> moved(before.size(), -1);
    for (int i = 0; i < shorter.size(); ++i)
        moved[grew ? i : paired.at(i)] = grew ? paired.at(i) : i;
    moves.moved.insert(name, moved);
    QVector<bool> used(longer.size(), false);
    for (int i = 0; i < shorter.size(); ++i) {
        const int j = paired.at(i);
        used[j] = true;
        if (shorter.at(i) == longer.at(j))
            continue;
        RecordChange change;
        change.section = name;
        change.record = grew ? j : i;
        change.recordBefore = grew ? i : j;
        change.before = decode(layout, grew ? shorter.at(i) : longer.at(j));
        change.after = decode(layout, grew ? longer.at(j) : shorter.at(i));
        changes.append(change);
    }
    for (int j = 0; j < longer.size(); ++j) {
        if (used.at(j))
            continue;
        RecordChange change;
        change.section = name;
        change.record = j;
        change.recordBefore = grew ? -1 : j;
        (grew ? change.after : change.before) = decode(layout, longer.at(j));
        changes.append(change);
    }
}


using FileRecords = QHash<QByteArray, QList<QByteArray>>;

FileRecords decodeRecords(const QByteArray& file)
{
    FileRecords records;
    for (const Section& section : sections(file)) {
        const Layout layout = layoutOf(section.name);
        QList<QByteArray>& decoded = records[section.name];
        for (const QByteArray& line : section.lines)
            decoded << decode(layout, line);
    }
    return records;
}

// The decoded records of a saved file's sections, by name. A step's checks
// ask for the same few files again and again (the baseline, the bytes saved
// after it): the last ones decoded are kept, with the files themselves, so
// that a file is known again by its bytes.
FileRecords recordsOf(const QByteArray& file)
{
    constexpr int Kept = 6;
    static QList<QPair<QByteArray, FileRecords>> kept;
    for (int i = 0; i < kept.size(); ++i) {
        const QByteArray& known = kept.at(i).first;
        if (known.constData() == file.constData() ? known.size() == file.size() : known == file) {
            if (i > 0)
                kept.move(i, 0);
            return kept.first().second;
        }
    }
    kept.prepend(qMakePair(file, decodeRecords(file)));
    if (kept.size() > Kept)
        kept.removeLast();
    return kept.first().second;
}

void addRecord(QHash<QByteArray, QSet<int>>& to, const QByteArray& section, int index)
{
    if (index >= 0)
        to[section].insert(index);
}

// The parameter record a record names by a table byte at at, then a 16-bit
// offset; none for table 0 (the parameters are inline).
void addParam(QHash<QByteArray, QSet<int>>& to, const QByteArray& record, int at)
{
    if (at < 0 || at + 3 > record.size() || byteAt(record, at) == 0)
        return;
    const QByteArray table(MyObxFileTables56::tablesNames(MyObxFileTables56::ZvTable56(byteAt(record, at))));
    if (!table.isEmpty())
        addRecord(to, table, int(littleEndian(record, at + 1, 2)));
}

// The QtData values of the module at address: with io, its parameter blocks
// of (type, typeIndex) only; without, the module's own values.
void addValues(QHash<QByteArray, QSet<int>>& to, const QList<QByteArray>& values, quint32 address, bool io, int type,
               int typeIndex)
{
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray& value = values.at(i);
        const QByteArray name = valueTypeOf(value);
        const bool block = name == "MyParamNgForObx";
        if (!block && name != "MyParamXolm0xObx" && name != "MyDoorStationItemForObx")
            continue;
        if (valueNumber(value, 1) != address)
            continue;
        const quint32 ioType = block ? valueNumber(value, 2) : 0;
        const quint32 offset = block ? valueNumber(value, 3) : 0;
        if (io ? (ioType == quint32(type) && offset == quint32(typeIndex)) : ioType == 0)
            addRecord(to, "QtData", i);
    }
}

// What of changes the fields do not explain (see unexplainedChanges).
QStringList faultsOf(const QList<RecordChange>& changes, const QList<Field>& fields, const DialogSweep::Owner& owner,
                     const Moves& moves)
{
    QStringList faults;
    QHash<QByteArray, int> added;
    for (const RecordChange& change : changes) {
        if (!change.sectionLine && change.before.isEmpty() && !change.after.isEmpty())
            ++added[change.section];
    }
    // Records added to a section any number of times (records(section, -1)).
    QHash<QByteArray, int> declared;
    QSet<QByteArray> anyCount;
    for (const Field& field : fields) {
        if (field.writes != Field::Writes::Records)
            continue;
        if (field.value < 0)
            anyCount.insert(field.section);
        else
            declared[field.section] += int(field.value);
    }
    for (const RecordChange& change : changes) {
        if (change.sectionLine) {
            faults << sectionLineChange(change);
            continue;
        }
        if (change.before.isEmpty() && !change.after.isEmpty())
            continue;
        if (change.after.isEmpty() && !change.before.isEmpty()) {
            // A record its object's write rewrites whole may go.
            const bool mayGo = std::any_of(fields.cbegin(), fields.cend(), [&](const Field& field) {
                return field.writes == Field::Writes::Any
                       && (field.section.isEmpty() || field.section == change.section)
                       && inScope(field, change, &owner);
            });
            if (!mayGo)
                faults << QStringLiteral("%1 removed: %2").arg(place(change), hex(change.before));
        } else {
            recordFaults(change, fields, moves, &owner, &faults);
        }
    }
    QSet<QByteArray> sections;
    for (auto it = added.cbegin(); it != added.cend(); ++it)
        sections.insert(it.key());
    for (auto it = declared.cbegin(); it != declared.cend(); ++it)
        sections.insert(it.key());
    for (const QByteArray& section : qAsConst(sections)) {
        if (!anyCount.contains(section) && added.value(section) != declared.value(section))
            faults << QStringLiteral("%1 records added to %2 where the row adds %3")
                          .arg(added.value(section))
                          .arg(QString::fromLatin1(section))
                          .arg(declared.value(section));
    }
    return faults;
}

} // namespace DialogSweepFields

namespace DialogSweep {

namespace dsf = DialogSweepFields;

Field Field::number(const QByteArray& section, int offset, int size, qint64 value)
{
    Field field;
    field.section = section;
    field.offset = offset;
    field.size = size;
    field.value = value;
    return field;
}

Field Field::bits(const QByteArray& section, int offset, quint8 mask, quint8 value)
{
    Field field = number(section, offset, 1, value);
    field.mask = mask;
    return field;
}

Field Field::shifted(const QByteArray& section, int offset, int size, int by)
{
    Field field = number(section, offset, size, by);
    field.writes = Writes::Shift;
    return field;
}

Field Field::bytesAt(const QByteArray& section, int offset, const QByteArray& written)
{
    return text(section, offset, written.size(), written);
}

Field Field::text(const QByteArray& section, int offset, int size, const QByteArray& text)
{
    Field field = number(section, offset, size, 0);
    field.writes = Writes::Bytes;
    field.bytes = text;
    return field;
}

Field Field::shiftedPast(const QByteArray& section, int offset, int size, int by, const QByteArray& addedTo)
{
    Field field = number(section, offset, size, by);
    field.writes = Writes::ShiftPast;
    field.bytes = addedTo;
    return field;
}

Field Field::addedIndex(const QByteArray& section, int offset, int size, const QByteArray& addedTo)
{
    Field field = number(section, offset, size, 0);
    field.writes = Writes::AddedIndex;
    field.bytes = addedTo;
    return field;
}

Field Field::records(const QByteArray& section, int count)
{
    Field field = number(section, 0, 0, count);
    field.writes = Writes::Records;
    return field;
}

Field Field::follows(const QByteArray& section, int offset, int size, const QByteArray& refersTo)
{
    Field field = number(section, offset, size, 0);
    field.writes = Writes::Follows;
    field.bytes = refersTo;
    return field;
}

Field Field::anything(const QByteArray& section)
{
    Field field = number(section, 0, std::numeric_limits<int>::max() / 2, 0);
    field.writes = Writes::Any;
    return field;
}

Field Field::anyBytes(const QByteArray& section, int offset, int size)
{
    Field field = anything(section);
    field.offset = offset;
    field.size = size;
    return field;
}

Field Field::where(int offset, int value) const
{
    Field field = *this;
    field.whereOffset = offset;
    field.whereValue = value;
    return field;
}

Field Field::mayStay() const
{
    Field field = *this;
    field.mustMove = false;
    return field;
}

Field Field::inModule() const
{
    Field field = *this;
    field.scope = Scope::Module;
    return field;
}

Field Field::inRecord(int index) const
{
    Field field = *this;
    field.scope = Scope::Record;
    field.record = index;
    return field;
}

Field Field::inValuesOf(const QByteArray& type) const
{
    Field field = *this;
    field.scope = Scope::Value;
    field.valueType = type;
    return field;
}

Field Field::inEveryRecord() const
{
    Field field = *this;
    field.scope = Scope::Every;
    return field;
}

QString Owner::describe() const
{
    QStringList records;
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        QList<int> indexes = it.value().values();
        std::sort(indexes.begin(), indexes.end());
        for (int index : qAsConst(indexes))
            records << QStringLiteral("%1 #%2").arg(QString::fromLatin1(it.key())).arg(index);
    }
    std::sort(records.begin(), records.end());
    return records.isEmpty() ? QStringLiteral("none") : records.join(QStringLiteral(", "));
}

QList<QByteArray> sectionRecords(const QByteArray& file, const QByteArray& section)
{
    return dsf::recordsOf(file).value(section);
}

Owner moduleOwner(const QByteArray& file, quint32 address, int ioRecord, int ioType, int ioTypeIndex)
{
    using namespace MyObxFileTables56;
    Owner owner;
    const QHash<QByteArray, QList<QByteArray>> records = dsf::recordsOf(file);
    const QList<QByteArray> modules = records.value("Modules");
    const QList<QByteArray> inputs = records.value("Inputs");
    const QList<QByteArray> values = records.value("QtData");
    int module = -1;
    for (int i = 0; i < modules.size() && module < 0; ++i) {
        if (dsf::byteAt(modules.at(i), 0) != 0 && dsf::littleEndian(modules.at(i), offsetof(TModule, absoluteAdr), 4) == address)
            module = i;
    }
    if (module < 0)
        return owner;
    QHash<QByteArray, QSet<int>> own;
    dsf::addRecord(own, "Modules", module);
    dsf::addParam(own, modules.at(module), offsetof(TModule, paramTable));
    dsf::addValues(own, values, address, false, 0, 0);
    // A touch screen with its own layout owns its display, the root screen
    // named after it.
    const auto textAt = [](const QByteArray& record, int at, int size) {
        const QByteArray text = record.mid(at, size);
        return text.left(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0'));
    };
    const QByteArray display =
        QByteArrayLiteral("Display ") + textAt(modules.at(module), offsetof(TModule, name), sizeof(TModule::name));
    const QList<QByteArray> screens = records.value("XOLM02 Screen");
    for (int i = 0; i < screens.size(); ++i) {
        const QByteArray name = textAt(screens.at(i), offsetof(STOLM_Screen, name), sizeof(STOLM_Screen::name));
        if (dsf::byteAt(screens.at(i), 0) != 0 && dsf::littleEndian(screens.at(i), offsetof(STOLM_Screen, parent), 2) == 0
            && name.size() >= qMin(display.size(), int(sizeof(STOLM_Screen::name)) - 1) && display.startsWith(name))
            dsf::addRecord(own, "XOLM02 Screen", i);
    }
    owner.module = own;
    // The module's I/Os, along the chain of their records.
    QSet<int> chained;
    for (int io = int(dsf::littleEndian(modules.at(module), offsetof(TModule, firstInOffset), 2));
         io < inputs.size() && !chained.contains(io);
         io = int(dsf::littleEndian(inputs.at(io), offsetof(TIn, nextInOffset), 2))) {
        chained.insert(io);
        dsf::addRecord(owner.module, "Inputs", io);
        dsf::addParam(owner.module, inputs.at(io), offsetof(TIn, paramTable));
    }
    // And the records that follow the first one with the same local
    // address: a module whose chain of records does not run through them
    // all still owns them.
    const int firstIo = int(dsf::littleEndian(modules.at(module), offsetof(TModule, firstInOffset), 2));
    if (firstIo < inputs.size()) {
        const quint64 local = dsf::littleEndian(inputs.at(firstIo), offsetof(TIn, localAdr), 2);
        for (int io = firstIo; io < inputs.size() && dsf::byteAt(inputs.at(io), 0) != 0
                               && dsf::littleEndian(inputs.at(io), offsetof(TIn, localAdr), 2) == local;
             ++io) {
            chained.insert(io);
            dsf::addRecord(owner.module, "Inputs", io);
            dsf::addParam(owner.module, inputs.at(io), offsetof(TIn, paramTable));
        }
    }
    for (int i = 0; i < values.size(); ++i) {
        if (dsf::valueTypeOf(values.at(i)) == "MyParamNgForObx" && dsf::valueNumber(values.at(i), 1) == address)
            dsf::addRecord(owner.module, "QtData", i);
    }
    if (ioRecord < 0) {
        owner.own = own;
        return owner;
    }
    if (!chained.contains(ioRecord))
        return owner;
    dsf::addRecord(owner.own, "Inputs", ioRecord);
    dsf::addParam(owner.own, inputs.at(ioRecord), offsetof(TIn, paramTable));
    dsf::addValues(owner.own, values, address, true, ioType, ioTypeIndex);
    return owner;
}

Owner recordOwner(const QByteArray& file, const QByteArray& section, int index, int paramAt)
{
    Owner owner;
    const QList<QByteArray> records = dsf::recordsOf(file).value(section);
    if (index < 0 || index >= records.size())
        return owner;
    dsf::addRecord(owner.own, section, index);
    dsf::addParam(owner.own, records.at(index), paramAt);
    owner.module = owner.own;
    return owner;
}

Owner linkOwner(const QByteArray& file, int inTable, int inOffset, int index)
{
    using namespace MyObxFileTables56;
    Owner owner;
    const QList<QByteArray> links = dsf::recordsOf(file).value("Link");
    // The input's links, and which of them another one names as its next:
    // the chain starts at the one none names.
    QList<int> ofInput;
    QSet<int> named;
    for (int i = 0; i < links.size(); ++i) {
        const QByteArray& link = links.at(i);
        if (dsf::byteAt(link, 0) == 0 || dsf::byteAt(link, offsetof(TLinkV4, inTable)) != inTable
            || int(dsf::littleEndian(link, offsetof(TLinkV4, inOffset), 2)) != inOffset)
            continue;
        ofInput << i;
        const int next = int(dsf::littleEndian(link, offsetof(TLinkV4, next), 2));
        if (next != 0)
            named.insert(next);
    }
    QList<int> chain;
    int at = -1;
    for (int i : qAsConst(ofInput)) {
        if (!named.contains(i))
            at = at < 0 ? i : -2;
    }
    while (at >= 0 && at < links.size() && ofInput.contains(at) && !chain.contains(at)) {
        chain << at;
        at = int(dsf::littleEndian(links.at(at), offsetof(TLinkV4, next), 2));
        if (at == 0)
            break;
    }
    // Without one chain through them all, the links in table order.
    if (chain.size() != ofInput.size())
        chain = ofInput;
    if (index < 0 || index >= chain.size())
        return owner;
    const int record = chain.at(index);
    dsf::addRecord(owner.own, "Link", record);
    dsf::addParam(owner.own, links.at(record), offsetof(TLinkV4, outParamTable));
    dsf::addParam(owner.own, links.at(record), offsetof(TLinkV4, inParamTable));
    owner.module = owner.own;
    return owner;
}

QList<int> pageChain(const QList<QByteArray>& items, int head)
{
    using namespace MyObxFileTables56;
    QList<int> chain;
    for (int at = head; at > 0 && at < items.size() && !chain.contains(at);
         at = int(dsf::littleEndian(items.at(at), offsetof(STOLM_ScreenData, next), 2)))
        chain << at;
    return chain;
}

QList<int> pageChainHeads(const QList<QByteArray>& items)
{
    using namespace MyObxFileTables56;
    QSet<int> named;
    for (const QByteArray& item : items) {
        if (dsf::byteAt(item, 0) > 0)
            named.insert(int(dsf::littleEndian(item, offsetof(STOLM_ScreenData, next), 2)));
    }
    QList<int> heads;
    for (int at = 1; at < items.size(); ++at) {
        if (dsf::byteAt(items.at(at), 0) > 0 && !named.contains(at))
            heads << at;
    }
    return heads;
}

void addChain(Owner& owner, const QByteArray& file, const QByteArray& from, int tableAt, int table, int offsetAt,
              const QByteArray& chain, int nextAt)
{
    const QHash<QByteArray, QList<QByteArray>> records = dsf::recordsOf(file);
    const QList<QByteArray> heads = records.value(from);
    const QList<QByteArray> links = records.value(chain);
    QList<int> starts;
    for (int index : owner.own.value(from)) {
        if (index >= 0 && index < heads.size() && dsf::byteAt(heads.at(index), tableAt) == table)
            starts << int(dsf::littleEndian(heads.at(index), offsetAt, 2));
    }
    for (int at : qAsConst(starts)) {
        QSet<int> seen;
        while (at > 0 && at < links.size() && !seen.contains(at)) {
            seen.insert(at);
            dsf::addRecord(owner.own, chain, at);
            dsf::addRecord(owner.module, chain, at);
            at = int(dsf::littleEndian(links.at(at), nextAt, 2));
        }
    }
}

QString Field::describe() const
{
    QString in;
    switch (scope) {
    case Scope::Own: break;
    case Scope::Module: in = QStringLiteral(" (its module's records)"); break;
    case Scope::Record: in = QStringLiteral(" (record #%1)").arg(record); break;
    case Scope::Value: in = QStringLiteral(" (values %1)").arg(QString::fromLatin1(valueType)); break;
    case Scope::Every: in = QStringLiteral(" (every record)"); break;
    }
    if (whereOffset >= 0)
        in += whereValue < 0 ? QStringLiteral(" where byte %1 is set").arg(whereOffset)
                             : QStringLiteral(" where byte %1 is %2").arg(whereOffset).arg(whereValue);
    return describeWrite() + in;
}

QString Field::describeWrite() const
{
    const QString where = offset < 0 ? QStringLiteral("%1 bytes %2 to %3 from the end")
                                           .arg(QString::fromLatin1(section))
                                           .arg(-offset)
                                           .arg(-offset - size + 1)
                                     : QStringLiteral("%1 bytes %2-%3")
                                           .arg(QString::fromLatin1(section))
                                           .arg(offset)
                                           .arg(offset + size - 1);
    switch (writes) {
    case Writes::Value: {
        const quint64 all = dsf::sizeMask(size);
        if ((mask & all) != all)
            return QStringLiteral("%1 bits 0x%2 = 0x%3")
                .arg(where)
                .arg(mask & all, 0, 16)
                .arg(quint64(value) & mask & all, 0, 16);
        return QStringLiteral("%1 = %2").arg(where).arg(value);
    }
    case Writes::Shift: return QStringLiteral("%1 moved on by %2").arg(where).arg(value);
    case Writes::Bytes: return QStringLiteral("%1 = %2").arg(where, dsf::hex(bytes));
    case Writes::AddedIndex:
        return QStringLiteral("%1 = the record added to %2").arg(where, QString::fromLatin1(bytes));
    case Writes::ShiftPast:
        return QStringLiteral("%1 moved on by %2 past the record added to %3")
            .arg(where)
            .arg(value)
            .arg(QString::fromLatin1(bytes));
    case Writes::Records:
        return value < 0 ? QStringLiteral("records added to %1").arg(QString::fromLatin1(section))
                         : QStringLiteral("%1 records added to %2").arg(value).arg(QString::fromLatin1(section));
    case Writes::Follows:
        return QStringLiteral("%1 following the record of %2 it named").arg(where, QString::fromLatin1(bytes));
    case Writes::Any:
        if (offset != 0 || size < std::numeric_limits<int>::max() / 2)
            return QStringLiteral("%1: any change").arg(where);
        return QStringLiteral("%1: any change")
            .arg(section.isEmpty() ? QStringLiteral("every section") : QString::fromLatin1(section));
    }
    return where;
}

QList<RecordChange> recordChanges(const QByteArray& expected, const QByteArray& actual, const QList<Field>& fields)
{
    const QList<dsf::Section> before = dsf::sections(expected);
    const QList<dsf::Section> after = dsf::sections(actual);
    QList<RecordChange> changes;
    const auto sectionLine = [&changes](const QByteArray& section, const QByteArray& old, const QByteArray& now) {
        RecordChange change;
        change.section = section;
        change.sectionLine = true;
        change.before = old;
        change.after = now;
        changes.append(change);
    };
    // Sections are matched by name; a section one side lacks is empty there.
    QHash<QByteArray, int> afterIndex;
    QList<QByteArray> namesAfter;
    for (int i = 0; i < after.size(); ++i) {
        afterIndex.insert(after.at(i).name, i);
        namesAfter << after.at(i).name;
    }
    QSet<QByteArray> seen;
    QList<QByteArray> namesBefore;
    const QList<QByteArray> none;
    // Each section's pairing follows the references into those paired before it.
    dsf::Moves paired;
    for (const dsf::Section& old : before) {
        seen.insert(old.name);
        namesBefore << old.name;
        const int i = afterIndex.value(old.name, -1);
        const dsf::Section* now = i < 0 ? nullptr : &after.at(i);
        if (!now || now->version != old.version)
            sectionLine(old.name, old.version, now ? now->version : QByteArray());
        dsf::compareSection(old.name, old.lines, now ? now->lines : none, fields, changes, paired);
    }
    for (const dsf::Section& now : after) {
        if (seen.contains(now.name))
            continue;
        sectionLine(now.name, QByteArray(), now.version);
        dsf::compareSection(now.name, none, now.lines, fields, changes, paired);
    }
    if (namesBefore != namesAfter) {
        QList<QByteArray> common = namesAfter;
        common.erase(std::remove_if(common.begin(), common.end(),
                                    [&seen](const QByteArray& name) { return !seen.contains(name); }),
                     common.end());
        QList<QByteArray> kept = namesBefore;
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [&afterIndex](const QByteArray& name) { return !afterIndex.contains(name); }),
                   kept.end());
        if (common != kept)
            sectionLine("(order)", namesBefore.join(','), namesAfter.join(','));
    }
    return changes;
}

QStringList unexplainedChanges(const QList<RecordChange>& changes, const QList<Field>& fields, const Owner& owner)
{
    dsf::Moves moves;
    moves.known = true;
    for (const RecordChange& change : changes) {
        if (!change.sectionLine && change.before.isEmpty() && !change.after.isEmpty()
            && !moves.firstAdded.contains(change.section))
            moves.firstAdded.insert(change.section, change.record);
    }
    return dsf::faultsOf(changes, fields, owner, moves);
}

QStringList fieldFaults(const QByteArray& expected, const QByteArray& actual, const QList<Field>& fields,
                        const Owner& owner, const QList<QByteArray>& written)
{
    QList<RecordChange> changes;
    for (const RecordChange& change : recordChanges(expected, actual, fields)) {
        if (!written.contains(change.section))
            changes << change;
    }
    const QHash<QByteArray, QList<QByteArray>> before = dsf::recordsOf(expected);
    const QHash<QByteArray, QList<QByteArray>> after = dsf::recordsOf(actual);
    // Where each record went: the records neither removed nor added are
    // paired in order.
    dsf::Moves moves;
    moves.known = true;
    QHash<QByteArray, QSet<int>> removed;
    QHash<QByteArray, QSet<int>> added;
    for (const RecordChange& change : changes) {
        if (change.sectionLine)
            continue;
        if (change.before.isEmpty() && !change.after.isEmpty()) {
            added[change.section].insert(change.record);
            if (!moves.firstAdded.contains(change.section) || change.record < moves.firstAdded.value(change.section))
                moves.firstAdded.insert(change.section, change.record);
        } else if (change.after.isEmpty() && !change.before.isEmpty()) {
            removed[change.section].insert(change.recordBefore);
        }
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const int count = it.value().size();
        const int countAfter = after.value(it.key()).size();
        QVector<int> moved(count, -1);
        int j = 0;
        for (int i = 0; i < count; ++i) {
            if (removed.value(it.key()).contains(i))
                continue;
            while (j < countAfter && added.value(it.key()).contains(j))
                ++j;
            moved[i] = j < countAfter ? j++ : -1;
        }
        moves.moved.insert(it.key(), moved);
    }
    QStringList faults = dsf::faultsOf(changes, fields, owner, moves);
    // A reference that kept its number where the record it named moved: the
    // changed bytes above never show it.
    for (const Field& field : fields) {
        if (!dsf::isReference(field) || !field.mustMove || written.contains(field.section))
            continue;
        const QList<QByteArray> records = before.value(field.section);
        const QList<QByteArray> now = after.value(field.section);
        const QVector<int> moved = moves.moved.value(field.section);
        for (int i = 0; i < records.size() && i < moved.size(); ++i) {
            const int j = moved.at(i);
            if (j < 0 || j >= now.size())
                continue;
            RecordChange change;
            change.section = field.section;
            change.record = j;
            change.recordBefore = i;
            change.before = records.at(i);
            change.after = now.at(j);
            if (!dsf::inScope(field, change, &owner))
                continue;
            const int at = dsf::start(field, change.before.size());
            if (change.before.mid(at, field.size) != change.after.mid(dsf::start(field, change.after.size()), field.size))
                continue;
            const quint64 old = dsf::littleEndian(change.before, at, field.size);
            const qint64 wanted = dsf::movedReference(field, old, moves);
            // Another field of the row may hold the same bytes (the record
            // before an added one in a chain names the added one).
            const bool otherHolds = std::any_of(fields.cbegin(), fields.cend(), [&](const Field& other) {
                return &other != &field && other.section == field.section && other.offset == field.offset
                       && other.size == field.size && !dsf::isReference(other) && dsf::inScope(other, change, &owner)
                       && dsf::holds(other, change.before, change.after, moves);
            });
            if (wanted >= 0 && quint64(wanted) != old && !otherHolds)
                faults << QStringLiteral("%1: %2 expected, yet it still names #%3 (the record it named is #%4 now)")
                              .arg(dsf::place(change), field.describe())
                              .arg(old)
                              .arg(wanted);
        }
    }
    return faults;
}

QStringList describeChanges(const QList<RecordChange>& changes, int limit)
{
    QStringList lines;
    for (const RecordChange& change : changes) {
        if (lines.size() >= limit) {
            lines << QStringLiteral("...");
            break;
        }
        if (change.sectionLine) {
            lines << dsf::sectionLineChange(change);
            continue;
        }
        if (change.before.isEmpty() || change.after.isEmpty()) {
            lines << QStringLiteral("%1 %2: %3")
                         .arg(dsf::place(change),
                              change.before.isEmpty() ? QStringLiteral("added") : QStringLiteral("removed"),
                              dsf::hex(change.before.isEmpty() ? change.after : change.before));
            continue;
        }
        for (const auto& run : dsf::changedRuns(change.before, change.after)) {
            const int length = run.second - run.first + 1;
            lines << QStringLiteral("%1 bytes %2-%3: %4 -> %5")
                         .arg(dsf::place(change))
                         .arg(run.first)
                         .arg(run.second)
                         .arg(dsf::hex(change.before.mid(run.first, length)),
                              dsf::hex(change.after.mid(run.first, length)));
        }
    }
    return lines;
}

} // namespace DialogSweep
