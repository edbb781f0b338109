#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/links/qbaselink.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QtTest>

namespace {

using TypeAction = QBaseLink::EnumTypeAction;
using TypeLink = QBaseLink::EnumTypeLink;
using CommandQBaseLink = QBaseLinkDefs::EnumCommand;

class TestLinkQBaseLink : public TestLinkBase
{
public:
    explicit TestLinkQBaseLink(TypeLink typeLink = TL_NONE, quint32 serial = 7)
        : TestLinkBase(serial)
    {
        setTypeOfLink(typeLink);
    }
    TestLinkQBaseLink(const TestLinkQBaseLink& other, quint32 serial)
        : TestLinkBase(other, serial)
    {
    }
};

// A link starting from an input, with the master-table input type the test gives.
class InputLink : public TestLinkBase
{
public:
    InputLink(QBaseIo* input, int zv2InputType)
        : TestLinkBase(3)
        , m_input(input)
        , m_zv2InputType(zv2InputType)
    {
    }
    QBaseIo* getInput() const override { return m_input; }
    int zv2_getInputType() const override { return m_zv2InputType; }

private:
    QBaseIo* m_input;
    int m_zv2InputType;
};

enum InputKind { NoInput, PushButton, Infrared };

const char OnChangeWarning[] = "unexpected type action for on-change events %1";

} // namespace

class TestQBaseLink : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setTypeAction_data();
    void setTypeAction();
    void setTypeActionWithCommand_data();
    void setTypeActionWithCommand();
    void validateTypeAction_data();
    void validateTypeAction();
    void setTouche_data();
    void setTouche();
    void checkInputPushConfiguration_data();
    void checkInputPushConfiguration();
    void copy_data();
    void copy();
};

void TestQBaseLink::defaults()
{
    TestLinkQBaseLink link;
    QCOMPARE(link.getAction(), QBaseLinkDefs::CMDNOACTION);
    QCOMPARE(link.getTypeAction(), QBaseLink::TA_NONE);
    QCOMPARE(link.zv2_getTypeAction(), QBaseLink::TA_NONE);
    QCOMPARE(link.getTypeOfLink(), QBaseLink::TL_NONE);
    QCOMPARE(link.getTouche(), quint8(0));
}

void TestQBaseLink::setTypeAction_data()
{
    QTest::addColumn<int>("typeLink");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("stored");

    QTest::newRow("plain link: push") << int(QBaseLink::TL_NONE) << 0 << 1 << true;
    QTest::newRow("plain link: back to none") << int(QBaseLink::TL_NONE) << 3 << 0 << true;
    QTest::newRow("plain link: on-change type") << int(QBaseLink::TL_NONE) << 0 << 31 << true;
    QTest::newRow("I/O link: long push") << int(QBaseLink::TL_IO_IO) << 1 << 3 << true;
    QTest::newRow("analog link: value between") << int(QBaseLink::TL_ANALOG_INPUT) << 0 << 24 << true;
    QTest::newRow("on-change: set") << int(QBaseLink::TL_ON_CHANGE) << 0 << 30 << true;
    QTest::newRow("on-change: reset") << int(QBaseLink::TL_ON_CHANGE) << 30 << 31 << true;
    QTest::newRow("on-change: change") << int(QBaseLink::TL_ON_CHANGE) << 31 << 32 << true;
    QTest::newRow("on-change: push refused") << int(QBaseLink::TL_ON_CHANGE) << 0 << 1 << false;
    QTest::newRow("on-change: push refused, set kept") << int(QBaseLink::TL_ON_CHANGE) << 30 << 1 << false;
    QTest::newRow("on-change: none refused") << int(QBaseLink::TL_ON_CHANGE) << 32 << 0 << false;
    QTest::newRow("on-change: 29 refused") << int(QBaseLink::TL_ON_CHANGE) << 31 << 29 << false;
    QTest::newRow("on-change: 33 refused") << int(QBaseLink::TL_ON_CHANGE) << 31 << 33 << false;
}

void TestQBaseLink::setTypeAction()
{
    QFETCH(int, typeLink);
    QFETCH(int, before);
    QFETCH(int, type);
    QFETCH(bool, stored);

    TestLinkQBaseLink link{TypeLink(typeLink)};
    if (before != 0)
        QVERIFY(link.setTypeAction(TypeAction(before)));
    if (!stored)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString::fromLatin1(OnChangeWarning).arg(before)));
    QCOMPARE(link.setTypeAction(TypeAction(type)), stored);
    QCOMPARE(int(link.getTypeAction()), stored ? type : before);
    QCOMPARE(link.getAction(), QBaseLinkDefs::CMDNOACTION);
}

void TestQBaseLink::setTypeActionWithCommand_data()
{
    QTest::addColumn<int>("typeLink");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("storedCommand");
    QTest::addColumn<int>("storedType");
    QTest::addColumn<QString>("message");

    const int plain = QBaseLink::TL_IO_IO;
    const int onChange = QBaseLink::TL_ON_CHANGE;
    QTest::newRow("simple command takes the type") << plain << 3 << 2 << true << 2 << 3 << QString();
    QTest::newRow("timer at end of push") << plain << 2 << 7 << true << 7 << 2 << QString();
    QTest::newRow("function command keeps its own type") << plain << 1 << 6 << true << 6 << 5 << QString();
    QTest::newRow("shutter function") << plain << 2 << 14 << true << 14 << 10 << QString();
    QTest::newRow("maintain command keeps its own type") << plain << 1 << 4 << true << 4 << 6 << QString();
    QTest::newRow("shutter hold") << plain << 4 << 13 << true << 13 << 9 << QString();
    // Regulation commands are simple: the given type wins over the derived one.
    QTest::newRow("direct regulation takes the type") << plain << 1 << 8 << true << 8 << 1 << QString();
    QTest::newRow("refused command still sets the type")
        << plain << 2 << 93 << true << 0 << 2 << QStringLiteral("[ERROR] action not handled 93");
    QTest::newRow("cleared command") << plain << 4 << 104 << true << 0 << 4 << QString();
    QTest::newRow("on-change with its type") << onChange << 31 << 2 << true << 2 << 31 << QString();
    QTest::newRow("on-change with a push type")
        << onChange << 1 << 2 << false << 2 << 0 << QString::fromLatin1(OnChangeWarning).arg(0);
}

void TestQBaseLink::setTypeActionWithCommand()
{
    QFETCH(int, typeLink);
    QFETCH(int, type);
    QFETCH(int, command);
    QFETCH(bool, result);
    QFETCH(int, storedCommand);
    QFETCH(int, storedType);
    QFETCH(QString, message);

    TestLinkQBaseLink link{TypeLink(typeLink)};
    if (!message.isEmpty())
        QTest::ignoreMessage(message.startsWith(QLatin1String("[ERROR]")) ? QtDebugMsg : QtWarningMsg,
                             qPrintable(message));
    QCOMPARE(link.setTypeAction(TypeAction(type), CommandQBaseLink(command)), result);
    QCOMPARE(int(link.getAction()), storedCommand);
    QCOMPARE(int(link.getTypeAction()), storedType);
}

void TestQBaseLink::validateTypeAction_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("valid");

    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("8, no name") << 8 << true;
    QTest::newRow("27, no name") << 27 << true;
    QTest::newRow("32") << 32 << true;
    QTest::newRow("33") << 33 << false;
    QTest::newRow("38") << 38 << false;
    QTest::newRow("39") << 39 << true;
    QTest::newRow("40") << 40 << false;
    QTest::newRow("255") << 255 << false;
}

void TestQBaseLink::validateTypeAction()
{
    QFETCH(int, raw);
    QFETCH(bool, valid);

    TypeAction out = QBaseLink::DEBLONG;
    QCOMPARE(QBaseLink::validateTypeAction(quint8(raw), out), valid);
    QCOMPARE(int(out), raw);
}

void TestQBaseLink::setTouche_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("stored");

    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("32, the last key offset") << 32 << 32;
    QTest::newRow("33") << 33 << 0;
    QTest::newRow("255") << 255 << 0;
}

void TestQBaseLink::setTouche()
{
    QFETCH(int, touche);
    QFETCH(int, stored);

    TestLinkQBaseLink link;
    link.setTouche(5);
    if (touche > 32)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Error Invalid key offset: %1 for ir link").arg(touche)));
    link.setTouche(quint8(touche));
    QCOMPARE(int(link.getTouche()), stored);
}

void TestQBaseLink::checkInputPushConfiguration_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("zv2InputType");
    QTest::addColumn<int>("longPush");

    for (int command : {6, 12, 13, 14, 43, 45, 46, 47, 60, 61, 72, 75, 76})
        QTest::addRow("command %d turns long push on", command) << command << int(PushButton) << 2 << 8;
    // Maintain-class and function-class commands the master handles without long push.
    for (int command : {4, 20, 29, 30, 33, 70, 2, 7})
        QTest::addRow("command %d leaves it", command) << command << int(PushButton) << 2 << 0;
    QTest::newRow("infrared input left alone") << 14 << int(Infrared) << 2 << 0;
    QTest::newRow("input of another master-table type") << 14 << int(PushButton) << 5 << 0;
    QTest::newRow("no input") << 14 << int(NoInput) << 2 << -1;
}

void TestQBaseLink::checkInputPushConfiguration()
{
    QFETCH(int, command);
    QFETCH(int, input);
    QFETCH(int, zv2InputType);
    QFETCH(int, longPush);

    QInputIo pushButton(nullptr, 1);
    QIrIo infrared(nullptr, 2);
    QInputIo* io = input == Infrared ? static_cast<QInputIo*>(&infrared) : &pushButton;
    InputLink link(input == NoInput ? nullptr : io, zv2InputType);
    link.setAction(CommandQBaseLink(command));
    if (longPush < 0)
        QTest::ignoreMessage(QtDebugMsg, "[ERROR] Input not found");
    link.checkInputPushConfiguration();
    QCOMPARE(int(io->getLongPush()), qMax(longPush, 0));
}

void TestQBaseLink::copy_data()
{
    QTest::addColumn<int>("typeLink");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("copiedType");
    QTest::addColumn<bool>("warning");

    QTest::newRow("I/O link at long push") << int(QBaseLink::TL_IO_IO) << 3 << 3 << false;
    QTest::newRow("plain link without type") << int(QBaseLink::TL_NONE) << 0 << 0 << false;
    QTest::newRow("on-change link on reset") << int(QBaseLink::TL_ON_CHANGE) << 31 << 31 << false;
    // The copy goes through the on-change rule, which refuses 0.
    QTest::newRow("on-change link without type") << int(QBaseLink::TL_ON_CHANGE) << 0 << 0 << true;
}

void TestQBaseLink::copy()
{
    QFETCH(int, typeLink);
    QFETCH(int, type);
    QFETCH(int, copiedType);
    QFETCH(bool, warning);

    TestLinkQBaseLink source{TypeLink(typeLink), 0x1234};
    source.setAction(QBaseLinkDefs::CMDTEMPOVAL);
    if (type != 0)
        QVERIFY(source.setTypeAction(TypeAction(type)));
    source.setTouche(17);

    if (warning)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QString::fromLatin1(OnChangeWarning).arg(0)));
    const TestLinkQBaseLink copy(source, 0x4321);
    // The copy is a link of its own.
    QCOMPARE(source.getAbsAddr(), (quint32(59) << 24) | 0x1234u);
    QCOMPARE(copy.getAbsAddr(), (quint32(59) << 24) | 0x4321u);
    QCOMPARE(int(copy.getTypeOfLink()), typeLink);
    QCOMPARE(int(copy.getTypeAction()), copiedType);
    QCOMPARE(copy.getAction(), QBaseLinkDefs::CMDTEMPOVAL);
    QCOMPARE(copy.getTouche(), quint8(17));
}

AMBERVAULT_TEST_APPLESS(TestQBaseLink)
#include "tst_qbaselink.moc"
