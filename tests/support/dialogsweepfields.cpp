#include "support/dialogsweepfields.h"

#include "core/project/masterrecords.h"
#include "core/project/qzv2tablemanager.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVector>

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

quint64 sizeMask(int size)
{
    return size >= 8 ? ~quint64(0) : (quint64(1) << (8 * size)) - 1;
}

// Whether the field, as written in after, holds what it writes; addedIndex
// is the index of the record added to the field's other section (-1: not
// known yet, any value holds).
bool holds(const Field& field, const QByteArray& before, const QByteArray& after, int addedIndex)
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
    case Field::Writes::AddedIndex: return addedIndex < 0 || now == (quint64(addedIndex) & all);
    case Field::Writes::Records: return false;
    }
    return false;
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

// The faults of one changed record against the fields (each described in
// faults when given); their count. A changed byte is explained by a field
// that covers it and holds what it writes (one of them, where fields overlap).
int recordFaults(const RecordChange& change, const QList<Field>& fields, const QHash<QByteArray, int>& added,
                 QStringList* faults)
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
                if (field.writes == Field::Writes::Records || field.section != change.section || p < at
                    || p >= at + field.size)
                    continue;
                auto it = held.find(&field);
                if (it == held.end()) {
                    const int addedIndex =
                        field.writes == Field::Writes::AddedIndex ? added.value(field.bytes, -1) : -1;
                    it = held.insert(&field, holds(field, change.before, change.after, addedIndex));
                }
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
                    *faults << QStringLiteral("%1 byte %2 changed (no field of the row): %3 -> %4")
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

// How far apart two lines of a section are: the faults the fields find in
// the change first, then the differing bytes.
qint64 lineCost(const QByteArray& section, const Layout& layout, const QByteArray& before, const QByteArray& after,
                const QList<Field>& fields)
{
    if (before == after)
        return 0;
    qint64 faults = 0;
    if (!fields.isEmpty()) {
        RecordChange change;
        change.section = section;
        change.before = decode(layout, before);
        change.after = decode(layout, after);
        faults = recordFaults(change, fields, QHash<QByteArray, int>(), nullptr);
    }
    return faults * 100000 + distance(before, after);
}

// For each of the shorter list's lines, the longer list's line paired with
// it: in order, the extra lines left out where that pairs the rest at the
// lowest cost. grew: the longer list is the one after the step.
QVector<int> pairing(const QByteArray& section, const QList<QByteArray>& shorter, const QList<QByteArray>& longer,
                     bool grew, const QList<Field>& fields)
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
    // best[i][k]: the cost of pairing lines 0..i with line i on longer's
    // i + k, through the best of the earlier placements k' <= k.
    const int width = extra + 1;
    QVector<qint64> best(n * width);
    QVector<int> from(n * width);
    for (int i = 0; i < n; ++i) {
        qint64 runningBest = std::numeric_limits<qint64>::max();
        int runningFrom = 0;
        for (int k = 0; k < width; ++k) {
            if (i > 0 && best[(i - 1) * width + k] < runningBest) {
                runningBest = best[(i - 1) * width + k];
                runningFrom = k;
            }
            const qint64 before = i > 0 ? runningBest : 0;
            const QByteArray& old = grew ? shorter.at(i) : longer.at(i + k);
            const QByteArray& now = grew ? longer.at(i + k) : shorter.at(i);
            best[i * width + k] = before + lineCost(section, layout, old, now, fields);
            from[i * width + k] = runningFrom;
        }
    }
    int k = 0;
    for (int candidate = 1; n > 0 && candidate < width; ++candidate) {
        if (best[(n - 1) * width + candidate] < best[(n - 1) * width + k])
            k = candidate;
    }
    for (int i = n - 1; i >= 0; --i) {
        paired[i] = i + k;
        k = from[i * width + k];
    }
    return paired;
}

void compareSection(const QByteArray& name, const QList<QByteArray>& before, const QList<QByteArray>& after,
                    const QList<Field>& fields, QList<RecordChange>& changes)
{
    const Layout layout = layoutOf(name);
    const bool grew = after.size() >= before.size();
    const QList<QByteArray>& shorter = grew ? before : after;
    const QList<QByteArray>& longer = grew ? after : before;
    const QVector<int> paired = pairing(name, shorter, longer, grew, fields);
    QVector<bool> used(longer.size(), false);
    for (int i = 0; i < shorter.size(); ++i) {
        const int j = paired.at(i);
        used[j] = true;
        if (shorter.at(i) == longer.at(j))
            continue;
        RecordChange change;
        change.section = name;
        change.record = grew ? j : i;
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
        (grew ? change.after : change.before) = decode(layout, longer.at(j));
        changes.append(change);
    }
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

QString Field::describe() const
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
    case Writes::Records: return QStringLiteral("%1 records added to %2").arg(value).arg(QString::fromLatin1(section));
    }
    return where;
}

QList<RecordChange> recordChanges(const QByteArray& expected, const QByteArray& actual, const QList<Field>& fields)
{
    const QList<dsf::Section> before = dsf::sections(expected);
    const QList<dsf::Section> after = dsf::sections(actual);
    QList<RecordChange> changes;
    // Sections are matched by name; a section one side lacks is empty there.
    QHash<QByteArray, int> afterIndex;
    for (int i = 0; i < after.size(); ++i)
        afterIndex.insert(after.at(i).name, i);
    QSet<QByteArray> seen;
    const QList<QByteArray> none;
    for (const dsf::Section& old : before) {
        seen.insert(old.name);
        const int i = afterIndex.value(old.name, -1);
        const dsf::Section* now = i < 0 ? nullptr : &after.at(i);
        if (now && now->version != old.version) {
            RecordChange change;
            change.section = old.name + " version";
            change.before = old.version;
            change.after = now->version;
            changes.append(change);
        }
        dsf::compareSection(old.name, old.lines, now ? now->lines : none, fields, changes);
    }
    for (const dsf::Section& now : after) {
        if (!seen.contains(now.name))
            dsf::compareSection(now.name, none, now.lines, fields, changes);
    }
    return changes;
}

QStringList unexplainedChanges(const QList<RecordChange>& changes, const QList<Field>& fields)
{
    QStringList faults;
    // Records added to each section, and the index of the first.
    QHash<QByteArray, int> added;
    QHash<QByteArray, int> firstAdded;
    for (const RecordChange& change : changes) {
        if (!change.before.isEmpty() || change.after.isEmpty())
            continue;
        ++added[change.section];
        if (!firstAdded.contains(change.section))
            firstAdded.insert(change.section, change.record);
    }
    QHash<QByteArray, int> declared;
    for (const Field& field : fields) {
        if (field.writes == Field::Writes::Records)
            declared[field.section] += int(field.value);
    }
    for (const RecordChange& change : changes) {
        if (change.before.isEmpty() && !change.after.isEmpty())
            continue;
        if (change.after.isEmpty() && !change.before.isEmpty())
            faults << QStringLiteral("%1 removed: %2").arg(dsf::place(change), dsf::hex(change.before));
        else
            dsf::recordFaults(change, fields, firstAdded, &faults);
    }
    QSet<QByteArray> sections;
    for (auto it = added.cbegin(); it != added.cend(); ++it)
        sections.insert(it.key());
    for (auto it = declared.cbegin(); it != declared.cend(); ++it)
        sections.insert(it.key());
    for (const QByteArray& section : qAsConst(sections)) {
        if (added.value(section) != declared.value(section))
            faults << QStringLiteral("%1 records added to %2 where the row adds %3")
                          .arg(added.value(section))
                          .arg(QString::fromLatin1(section))
                          .arg(declared.value(section));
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
