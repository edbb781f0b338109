#include "core/io/myrgbwio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qnepobtio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qtorio.h"
#include "core/links/myaction.h"
#include "support/testmain.h"

#include <QtTest>

#include <memory>

namespace {
using ActionCommands = QList<int>;

// An output of the I/O type the row names; 0 gives none.
std::unique_ptr<QBaseIo> actionTestOutput(int type)
{
    switch (type) {
    case QBaseIoDefs::TypeDimIo:
        return std::make_unique<QDimIo>(nullptr, 1);
    case QBaseIoDefs::TypeDaliIo:
        return std::make_unique<QDaliIo>(nullptr, 1);
    case QBaseIoDefs::TypeOut10VIo:
        return std::make_unique<QOut10VIo>(nullptr, 1);
    case QBaseIoDefs::TypeNepoIo:
        return std::make_unique<QNepoIo>(nullptr, 1);
    case QBaseIoDefs::TypeNepobtIo:
        return std::make_unique<QNepobtIo>(nullptr, 1);
    case QBaseIoDefs::TypeDmxIo:
        return std::make_unique<QDmxIo>(nullptr, 1);
    case QBaseIoDefs::TypeRgbwIo:
        return std::make_unique<MyRgbwIo>(nullptr, 1);
    case QBaseIoDefs::TypeTorIo:
        return std::make_unique<QTorIo>(nullptr, 1);
    default:
        return nullptr;
    }
}

ActionCommands actionCommandNumbers(const QList<QBaseLinkDefs::EnumCommand>& commands)
{
    ActionCommands numbers;
    for (QBaseLinkDefs::EnumCommand command : commands)
        numbers << int(command);
    return numbers;
}

MyAction colourAction()
{
    MyAction action;
    action.setAction(QBaseLinkDefs::CMDDMXVALDIM);
    action.setDimValue(200);
    action.setMonteDim(300);
    action.setIntensityChecked(true);
    action.setWhiteChecked(false);
    return action;
}
} // namespace

class TestMyAction : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void serializeData_data();
    void serializeData();
    void roundTrip_data();
    void roundTrip();
    void unreadableArraysChangeNothing_data();
    void unreadableArraysChangeNothing();
    void outputCommands_data();
    void outputCommands();
};

void TestMyAction::defaults()
{
    const MyAction action;
    QCOMPARE(action.getAction(), QBaseLinkDefs::CMDNOACTION);
    QCOMPARE(int(action.getDimValue()), 0);
    QCOMPARE(int(action.getMonteDim()), 0);
    QVERIFY(action.getIntensityChecked());
    QVERIFY(!action.getWhiteChecked());
}

void TestMyAction::serializeData_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");

    QTest::newRow("no action") << 0 << QByteArray::fromHex("00000001" "00000000")
                               << QStringLiteral("command not handled in getData() CMDNOACTION");
    QTest::newRow("on") << 2 << QByteArray::fromHex("00000001" "00000002") << QString();
    QTest::newRow("off") << 3 << QByteArray::fromHex("00000001" "00000003") << QString();
    // Value 200 and rise 300 are written as signed bytes and words.
    QTest::newRow("dimmer value") << 5 << QByteArray::fromHex("00000001" "00000005" "c8" "012c") << QString();
    QTest::newRow("colour value") << 71 << QByteArray::fromHex("00000001" "00000047" "c8" "012c" "01" "00")
                                  << QString();
    QTest::newRow("timer") << 7 << QByteArray::fromHex("00000001" "00000007")
                           << QStringLiteral("command not handled in getData() CMDTEMPO");
}

void TestMyAction::serializeData()
{
    QFETCH(int, command);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);

    MyAction action = colourAction();
    action.setAction(QBaseLinkDefs::EnumCommand(command));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QCOMPARE(action.serializeData(), bytes);
}

void TestMyAction::roundTrip_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("white");

    QTest::newRow("colour value, intensity only") << 71 << false;
    QTest::newRow("colour value with white") << 71 << true;
    QTest::newRow("dimmer value") << 5 << false;
    QTest::newRow("on") << 2 << false;
}

void TestMyAction::roundTrip()
{
    QFETCH(int, command);
    QFETCH(bool, white);

    MyAction source = colourAction();
    source.setAction(QBaseLinkDefs::EnumCommand(command));
    source.setWhiteChecked(white);
    const QByteArray bytes = source.serializeData();
    QCOMPARE(bytes.size(), command == 71 ? 13 : command == 5 ? 11 : 8);

    MyAction read;
    read.setWhiteChecked(!white);
    read.deserializeData(bytes);
    QCOMPARE(int(read.getAction()), command);
    const bool valued = command == 5 || command == 71;
    QCOMPARE(int(read.getDimValue()), valued ? 200 : 0);
    QCOMPARE(int(read.getMonteDim()), valued ? 300 : 0);
    QCOMPARE(read.getWhiteChecked(), command == 71 ? white : !white);
    QVERIFY(read.getIntensityChecked());
}

void TestMyAction::unreadableArraysChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("warns");

    QTest::newRow("version 2") << QByteArray::fromHex("00000002" "00000002") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("version only") << QByteArray::fromHex("00000001") << true;
    QTest::newRow("colour value without its flags") << QByteArray::fromHex("00000001" "00000047" "c8" "012c") << true;
    QTest::newRow("dimmer value cut in its rise") << QByteArray::fromHex("00000001" "00000005" "c8" "01") << true;
}

void TestMyAction::unreadableArraysChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, warns);

    MyAction action;
    action.setAction(QBaseLinkDefs::CMDVALDIM);
    action.setDimValue(7);
    action.setMonteDim(8);
    action.setWhiteChecked(true);
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, "MyAction: byte array cut short, record unchanged");
    action.deserializeData(bytes);
    QCOMPARE(action.getAction(), QBaseLinkDefs::CMDVALDIM);
    QCOMPARE(int(action.getDimValue()), 7);
    QCOMPARE(int(action.getMonteDim()), 8);
    QVERIFY(action.getWhiteChecked());
}

void TestMyAction::outputCommands_data()
{
    QTest::addColumn<int>("ioType");
    QTest::addColumn<int>("onCommand");
    QTest::addColumn<int>("offCommand");
    QTest::addColumn<ActionCommands>("accepted");

    QTest::newRow("no output") << 0 << 0 << 0 << ActionCommands{};
    QTest::newRow("dimmer") << 3 << 5 << 5 << ActionCommands{2, 3, 5};
    QTest::newRow("DALI output") << 29 << 5 << 5 << ActionCommands{2, 3, 5};
    QTest::newRow("0-10 V output") << 23 << 5 << 3 << ActionCommands{2, 3, 5};
    QTest::newRow("shutter") << 6 << 10 << 11 << ActionCommands{10, 11};
    QTest::newRow("low-voltage shutter") << 7 << 10 << 11 << ActionCommands{10, 11};
    QTest::newRow("DMX output") << 25 << 71 << 3 << ActionCommands{2, 3, 71};
    QTest::newRow("RGBW output") << 46 << 71 << 3 << ActionCommands{2, 3, 71};
    QTest::newRow("relay") << 1 << 2 << 3 << ActionCommands{2, 3};
}

void TestMyAction::outputCommands()
{
    QFETCH(int, ioType);
    QFETCH(int, onCommand);
    QFETCH(int, offCommand);
    QFETCH(ActionCommands, accepted);

    const std::unique_ptr<QBaseIo> io = actionTestOutput(ioType);
    QCOMPARE(io ? int(io->getQBaseIoType()) : 0, ioType);
    QCOMPARE(int(MyAction::getfunctionDefaultOnAction(io.get())), onCommand);
    QCOMPARE(int(MyAction::getfunctionDefaultOffAction(io.get())), offCommand);
    QCOMPARE(actionCommandNumbers(MyAction::getfunctionActionList(io.get())), accepted);
}

AMBERVAULT_TEST_APPLESS(TestMyAction)
#include "tst_myaction.moc"
