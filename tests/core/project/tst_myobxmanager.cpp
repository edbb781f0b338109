#include "core/params/mycardaccessitem.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QSignalSpy>
#include <QtTest>

class TestMyObxManager : public QObject
{
    Q_OBJECT

private slots:
    void cardsKeepTheFirstUnderAKey();
    void modifiedIsSignalledEveryTime();
    void stationIdsStartAtTwo();
};

void TestMyObxManager::cardsKeepTheFirstUnderAKey()
{
    MyObxManager project;
    QSignalSpy modified(&project, &MyObxManager::modified);
    auto first = QSharedPointer<MyCardAccessItem>::create();
    first->setName(QStringLiteral("First"));
    auto second = QSharedPointer<MyCardAccessItem>::create();
    second->setName(QStringLiteral("Second"));
    const QByteArray key = QByteArray::fromHex("010a0b");
    project.addCardAccessItem(key, first);
    project.addCardAccessItem(key, second);
    QCOMPARE(project.getCardAccessItems().size(), 1);
    QCOMPARE(project.getCardAccessItems().value(key), first);
    QCOMPARE(modified.size(), 1);
    QVERIFY(project.isModified());
}

void TestMyObxManager::modifiedIsSignalledEveryTime()
{
    MyObxManager project;
    QSignalSpy modified(&project, &MyObxManager::modified);
    project.setModified(false);
    project.setModified(false);
    QCOMPARE(modified.size(), 2);
    QCOMPARE(modified.at(1).at(0).toBool(), false);
}

void TestMyObxManager::stationIdsStartAtTwo()
{
    MyGlobalData data;
    QCOMPARE(data.getStationCount(), 0);
    MyStationClass station;
    station.setId(9);
    station.setName(QStringLiteral("Jazz"));
    QCOMPARE(data.addStation(station), 2);
    QCOMPARE(data.addStation(QStringLiteral("Rock"), 98.3), 3);
    QCOMPARE(data.getStationCount(), 2);
    QCOMPARE(data.getNewId(MyGlobalData::TableCodeIr), 2);
    QCOMPARE(data.getNewId(MyGlobalData::EnumGlobalTable(6)), -1);
    data.clearTableId();
    QCOMPARE(data.getNewId(MyGlobalData::TableStation), 2);
}

AMBERVAULT_TEST_APPLESS(TestMyObxManager)
#include "tst_myobxmanager.moc"
