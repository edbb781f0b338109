#pragma once

#include "core/foundation/mystreamtools.h"

#include <QDataStream>
#include <QList>

// List forms of the value records that are registered with stream operators for
// their lists: the framework's layout (a 32-bit count, then each record), read
// with the count checked against what is left before room is made for it.
namespace MyRecordLists {

template<typename T>
void write(QDataStream& out, const QList<T>& list)
{
    out << quint32(list.size());
    for (const T& item : list)
        out << item;
}

// minRecordSize: the fewest bytes one record takes. The list changes only when
// every record was read.
template<typename T>
void read(QDataStream& in, QList<T>& list, qint64 minRecordSize)
{
    quint32 count = 0;
    if (!MyStreamTools::readCount(in, count, minRecordSize))
        return;
    QList<T> items;
    items.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        T item;
        in >> item;
        if (in.status() != QDataStream::Ok)
            return;
        items.append(item);
    }
    list = items;
}

} // namespace MyRecordLists
