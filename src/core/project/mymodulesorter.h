#pragma once

#include <QHash>
#include <QList>
#include <QtGlobal>

class MyReplacedCardInfo;
class MyScannedCardInfo;
class QBaseModule;

// Display order of modules and of module records: by absolute address (module
// type, then serial), or by category, a fixed order of module types with the
// serial deciding within a type and unknown types last.
// The output list comes first; callers pass it empty.
class MyModuleSorter
{
public:
    // Ascending absolute address; the output is emptied first.
    static void sortModuleBySerial(QList<MyScannedCardInfo>& out, const QHash<quint32, MyScannedCardInfo>& in);
    static void sortModuleBySerial(QList<MyReplacedCardInfo>& out, const QHash<quint32, MyReplacedCardInfo>& in);
    // Ascending absolute address, appended to the output.
    static void sortModuleBySerial(QList<QBaseModule*>& out, const QHash<quint32, QBaseModule*>& in);
    // Of two records with the same address only the later one is kept.
    static void sortModuleBySerial(QList<MyScannedCardInfo>& out, const QList<MyScannedCardInfo>& in);
    static void sortModuleBySerial(QList<MyReplacedCardInfo>& out, const QList<MyReplacedCardInfo>& in);

    // Category order of absolute addresses; the output is emptied first and an
    // address given twice comes out twice.
    static void sortModuleByCategory(QList<quint32>& out, const QList<quint32>& in);
    // Category order of the hash's keys; the values are appended.
    static void sortModuleByCategory(QList<QBaseModule*>& out, const QHash<quint32, QBaseModule*>& in);
    static void sortModuleByCategory(QList<MyScannedCardInfo>& out, const QHash<quint32, MyScannedCardInfo>& in);
    static void sortModuleByCategory(QList<MyReplacedCardInfo>& out, const QHash<quint32, MyReplacedCardInfo>& in);
};
