#pragma once

#include "core/io/qbaseio.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include <initializer_list>

class QInputIo;
class QVideoIo;

// What the two generations of touch screens share about their I/Os: setting
// one up, the table by I/O number, and the read-outs and pushes of the I/O
// kinds both have.
class MyTouchScreenTools
{
public:
    MyTouchScreenTools() = delete;

    // Names the I/O, gives it its two icons and fills its picture slots from 0.
    static void setUpIo(QBaseIo& io, const QString& name, const char* iconOff, const char* iconOn,
                        std::initializer_list<quint16> images);

    // count slots, each holding the I/O of that number (null when none has it).
    template <class... Lists>
    static QVector<QBaseIo*> byNumber(int count, const Lists&... lists)
    {
        QVector<QBaseIo*> table(count, nullptr);
        (placeByNumber(table, lists), ...);
        return table;
    }

    // Read-out pairs, keyed by I/O number, of the I/Os whose first status came:
    // on/off outputs by their icon status, inputs by their push status (flag
    // false), video displays by their door-station status.
    template <class T>
    static void appendOutputStatus(QList<QPair<int, QVariant>>& pairs, const QList<T*>& outputs)
    {
        for (const T* output : outputs) {
            if (output->isInitialStatusReceived())
                pairs.append(qMakePair(int(quint8(output->getIoNum())), QVariant(bool(output->getIconStatus()))));
        }
    }
    static void appendInputStatus(QList<QPair<int, QVariant>>& pairs, const QList<QInputIo*>& inputs);
    static void appendVideoStatus(QList<QPair<int, QVariant>>& pairs, const QList<QVideoIo*>& videos);

    // The I/O as the class its type implies; an I/O of another class is
    // logged with its name and notClass, and gives null.
    template <class T>
    static T* ioAs(QBaseIo* io, const char* notClass)
    {
        auto* typed = dynamic_cast<T*>(io);
        if (!typed)
            warnNotClass(io, notClass);
        return typed;
    }

    // A pushed input event or door-station status; an I/O of another class
    // is logged with its name and notClass. True when the I/O reports a change.
    static bool applyInputPush(QBaseIo* io, const QVariant& value, const char* notClass);
    static bool applyVideoPush(QBaseIo* io, const QVariant& value, const char* notClass);

private:
    static void warnNotClass(const QBaseIo* io, const char* notClass);
    template <class T>
    static void placeByNumber(QVector<QBaseIo*>& table, const QList<T*>& ios)
    {
        for (T* io : ios) {
            const int number = quint8(io->getIoNum());
            if (number < table.size())
                table[number] = io;
        }
    }
};
