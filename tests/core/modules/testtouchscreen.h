#pragma once

#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"

#include <QList>
#include <QString>
#include <QtTest>

// The fixed-I/O table shared by the touch-screen tests: one row per I/O.
namespace TestTouchScreens {

inline void addIoColumns()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("iconOff");
    QTest::addColumn<QString>("iconOn");
    QTest::addColumn<QList<int>>("images");
}

// The row's I/O of the module: number, type, owner, name, icons, the four
// pictures, and both lookups finding it. io receives it.
inline void checkIoRow(const QBaseModule& module, const QBaseIo** io)
{
    QFETCH(int, number);
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, iconOff);
    QFETCH(QString, iconOn);
    QFETCH(QList<int>, images);

    const QBaseIo* found = module.getIo(number);
    *io = found;
    QVERIFY(found);
    QCOMPARE(int(found->getIoNum()), number);
    QCOMPARE(int(found->getQBaseIoType()), type);
    QCOMPARE(found->getModule(), &module);
    QCOMPARE(found->getIoName(), name);
    QCOMPARE(found->getIconOff(), iconOff);
    QCOMPARE(found->getIconOn(), iconOn);
    for (int slot = 0; slot < 4; ++slot)
        QCOMPARE(int(found->getImage(slot)), images.at(slot));
    QCOMPARE(module.getIo(QBaseIoDefs::TypeUnknown, number), found);
    QCOMPARE(module.getIo(QBaseIoDefs::TypeIo(type), module.getIoTypeIndex(found)), found);
}

} // namespace TestTouchScreens
