/*
 * Checks the lists behind a DALI commissioning dialog without opening it: a small project and a
 * set of slaves read from the bus are loaded, actions are applied, and the result is compared as
 * text. Qt Test runs init() and cleanup() around each test function and each data row, so no row
 * sees the marks left by another. The tests reach into the maps of MyXseluCommissioning directly,
 * call its actions, and have state() turn both maps into one line that can be compared. Questions
 * go to a scripted object, so answers have to be queued before the action that asks for them.
 */
#include "core/dmxdali/myxselucommissioning.h"
#include "core/io/qdaliio.h"
#include "core/modules/bus/qselumodule.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Used both as the address of the test module and as the upper half of the slave keys, so the two
// stay in step.
constexpr quint32 SeluAdrLists = 0x3F000031;

// Builds the key under which a project slave is found in the slaves map. The output number sits in
// the low bits, the 29 in the byte above them and the module address in the upper 32 bits: number
// 2 gives 0x3F0000311D000002.
quint64 usnLists(int number)
{
    // The address is widened before the shift because shifting a 32-bit value by 32 is undefined.
    return (quint64(SeluAdrLists) << 32) | (quint32(29) << 24) | quint32(number);
}

// All slaves share the same EAN and type, so two of them differ in identity by serial number
// alone. The replace tests depend on this.
MyParamDaliSlave paramLists(quint8 address, quint32 serial)
{
    MyParamDaliSlave param;
    param.setDaliAddress(address);
    param.setDaliEAN(0x112233445566ull);
    param.setDaliSerial(serial);
    param.setDaliType(MyZvEnum::DaliType(6));
    return param;
}

const char* modeNameLists(MyDaliSlaveData::Mode mode)
{
    // Indexed by the enum value, so the order has to follow MyDaliSlaveData::Mode; values after
    // ModeWantAway give "?" instead of reading past the array.
    static const char* const names[] = {"none", "present", "away", "new", "toRemove", "toAdd",
                                        "unsupported", "collision", "wantAdd", "wantRemove", "wantPresent", "wantAway"};
    return mode <= MyDaliSlaveData::ModeWantAway ? names[mode] : "?";
}

} // namespace

// Project: #0 "Hall" at 10 present, #1 "Porch" at 13 away, #2 "Desk" at 12
// present and used. Read: 20 new, 12 new (the used slave's address), 13 new
// (the missing slave's address), 30 colliding.
class TstMyXseluCommissioningLists : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listBuckets();
    void marks_data();
    void marks();
    void replaceAndSwap_data();
    void replaceAndSwap();

private:
    QString state() const;

    // m_com receives raw pointers to the module and the question object. It is declared last so
    // that implicit destruction, in reverse order, takes it first.
    std::unique_ptr<QSeluModule> m_module;
    std::unique_ptr<TestUserQuestion> m_question;
    std::unique_ptr<MyXseluCommissioning> m_com;
};

void TstMyXseluCommissioningLists::init()
{
    m_module = std::make_unique<QSeluModule>(SeluAdrLists, QVersionNumber(3));
    const QList<QPair<QString, quint8>> outputs {{QStringLiteral("Hall"), 10},
                                                 {QStringLiteral("Porch"), 13},
                                                 {QStringLiteral("Desk"), 12}};
    // The loop index ends up in the slave key and in the serial: Hall is 0 with serial 100, Porch
    // 1 with 101, Desk 2 with 102.
    for (int number = 0; number < outputs.size(); ++number) {
        auto* io = static_cast<QDaliIo*>(m_module->createDynamicIo(QBaseIoDefs::TypeDaliIo, quint32(number)));
        io->setIoName(outputs.at(number).first);
        // The assignment goes through the returned reference and so changes the parameters held by
        // the output itself. It has to come before loadObxIos().
        io->getDaliParamRef() = paramLists(outputs.at(number).second, quint32(100 + number));
        io->setIoIsAway(number == 1);
    }
    m_question = std::make_unique<TestUserQuestion>();
    m_com = std::make_unique<MyXseluCommissioning>(m_module.get(), nullptr, nullptr, m_question.get());
    // Fills the slaves map from the outputs, so the used flag and the plain names can only be set
    // on its entries afterwards.
    m_com->loadObxIos();
    // operator[] inserts an empty slave when the key is absent, so a wrong key would show up as an
    // extra entry in state() and not as a crash.
    m_com->slaves[usnLists(2)].setUsed(true);
    // Plain names keep the expected texts short; the used-slave refusal names the output itself.
    for (int number = 0; number < outputs.size(); ++number)
        m_com->slaves[usnLists(number)].setIoName(outputs.at(number).first);
    const QList<QPair<quint8, MyDaliSlaveData::Mode>> read {{20, MyDaliSlaveData::ModeNew},
                                                            {12, MyDaliSlaveData::ModeNew},
                                                            {13, MyDaliSlaveData::ModeNew},
                                                            {30, MyDaliSlaveData::ModeCollision}};
    for (const auto& entry : read) {
        MyDaliSlaveData slave;
        slave.setIoName(QStringLiteral("LED%1").arg(entry.first));
        // Serials start at 200 plus the address, for example 220 for the slave at 20, so no slave
        // read matches a project slave by accident.
        slave.setParam(paramLists(entry.first, 200 + entry.first));
        slave.setMode(entry.second);
        m_com->scannedSlaves.insert(entry.first, slave);
    }
    m_com->collisionAddresses = {30};
    // Builds the present, away and new lists from the maps filled above; listBuckets() relies on
    // it having run.
    m_com->refreshList();
}

void TstMyXseluCommissioningLists::cleanup()
{
    // Goes first because it was given pointers to the two objects released after it.
    m_com.reset();
    m_module.reset();
    m_question.reset();
}

// "#number@address:mode" for the project slaves, "read@address:mode" for the slaves read.
QString TstMyXseluCommissioningLists::state() const
{
    // For a project slave the address comes from its parameters, for a slave read it is the map
    // key. The project slaves are taken in map order, which the expected texts assume to be #0,
    // #1, #2.
    QStringList parts;
    for (auto it = m_com->slaves.constBegin(); it != m_com->slaves.constEnd(); ++it)
        parts << QStringLiteral("#%1@%2:%3")
                     .arg(it.key() & 0xFF)
                     .arg(it->getParam().getDaliAddress())
                     .arg(QLatin1String(modeNameLists(it->getMode())));
    QList<quint8> keys = m_com->scannedSlaves.keys();
    // Sorted so that the text does not depend on the order in which the container returns its
    // keys.
    std::sort(keys.begin(), keys.end());
    for (quint8 key : keys)
        parts << QStringLiteral("read@%1:%2").arg(key).arg(QLatin1String(modeNameLists(m_com->scannedSlaves[key].getMode())));
    return parts.join(QLatin1Char(' '));
}

void TstMyXseluCommissioningLists::listBuckets()
{
    const auto texts = [](const QList<MyXseluCommissioning::ListItem>& items) {
        QStringList out;
        for (const auto& item : items)
            out << item.text;
        return out;
    };
    // The items are ordered by their text, not by address: Desk at 12 comes before Hall at 10. The
    // index-based checks below count on this order.
    QCOMPARE(texts(m_com->presentItems()), QStringList({"Desk @ 12", "Hall @ 10"}));
    QCOMPARE(texts(m_com->awayItems()), QStringList({"Porch @ 13"}));
    QCOMPARE(texts(m_com->newItems()), QStringList({"LED12 @ 12", "LED13 @ 13", "LED20 @ 20", "LED30 @ 30"}));
    QCOMPARE(m_com->presentSlaves.keys().size(), 2);
    QVERIFY(m_com->awaySlaves.contains(13));
    const QList<MyXseluCommissioning::ListItem>& fresh = m_com->newItems();
    // 12: held by a project slave; 13 as well (missing); 20 free; 30 colliding.
    QCOMPARE(fresh.at(0).colour, QStringLiteral("red"));
    // Being listed does not mean an item can be chosen: of the four slaves read, only the one at
    // 20 is selectable.
    QVERIFY(!fresh.at(0).selectable);
    QCOMPARE(fresh.at(0).toolTip,
             QStringLiteral("<font color=red>A slave with the same Short Address is already present in the "
                            "application! Use replace function on 'Desk' or remove it to be able to add this new "
                            "slave.</font>"));
    QVERIFY(!fresh.at(1).selectable);
    QCOMPARE(fresh.at(2).colour, QStringLiteral("blue"));
    QVERIFY(fresh.at(2).selectable);
    QCOMPARE(fresh.at(2).toolTip, QStringLiteral("The slave/driver is not used"));
    QCOMPARE(fresh.at(2).icon, QStringLiteral(":/PrgIcons/DaliDt6Ico"));
    QVERIFY(!fresh.at(3).selectable);
    QCOMPARE(fresh.at(3).toolTip, QStringLiteral("Collisions detected with the short address 30 used by this slave."));
    // Project slaves: the unused one in blue, the used one in the default colour.
    QCOMPARE(m_com->presentItems().at(1).colour, QStringLiteral("blue"));
    QVERIFY(m_com->presentItems().at(0).colour.isEmpty());
}

void TstMyXseluCommissioningLists::marks_data()
{
    // Actions are separated by spaces and run from left to right; "r13 x13" first forgets the
    // slave read at 13, then removes the missing one.
    QTest::addColumn<QString>("script"); // "+a" to present, "-a" out of present, "xa" remove missing, "ra" forget the slave read, "A" add all
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("afterActions");
    // 1 means the dialog may close, 0 that it stays open with its marks kept.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("afterApply");
    QTest::addColumn<QString>("lastText");

    using Q = MyUserQuestion;
    // Rows change a copy of this text, because QString::replace() and remove() work in place.
    const QString initial =
        QStringLiteral("#0@10:present #1@13:away #2@12:present read@12:new read@13:new read@20:new read@30:collision");
    QTest::newRow("no mark: closes without a question")
        << QString() << QList<int> {} << initial << 1 << initial << QString();
    QTest::newRow("add, Yes")
        << QStringLiteral("+20") << QList<int> {Q::Yes} << QString(initial).replace("read@20:new", "read@20:wantAdd") << 1
        << QString(initial).replace("read@20:new", "read@20:toAdd")
        << QStringLiteral("Do you want to apply modifications?");
    // No drops the marks but still closes: read@20 goes from wantAdd back to new with result 1.
    // Cancel, in the next row, keeps wantAdd and returns 0.
    QTest::newRow("add, No") << QStringLiteral("+20") << QList<int> {Q::No}
                             << QString(initial).replace("read@20:new", "read@20:wantAdd") << 1 << initial
                             << QStringLiteral("Do you want to apply modifications?");
    QTest::newRow("add, Cancel keeps the lists")
        << QStringLiteral("+20") << QList<int> {Q::Cancel} << QString(initial).replace("read@20:new", "read@20:wantAdd") << 0
        << QString(initial).replace("read@20:new", "read@20:wantAdd")
        << QStringLiteral("Do you want to apply modifications?");
    // Two answers are needed, one for the removal question and one for the apply question, which
    // turns wantRemove into toRemove.
    QTest::newRow("delete present marks it")
        << QStringLiteral("-10") << QList<int> {Q::Yes, Q::Yes} << QString(initial).replace("#0@10:present", "#0@10:wantRemove")
        << 1 << QString(initial).replace("#0@10:present", "#0@10:toRemove")
        << QStringLiteral("Do you want to apply modifications?");
    QTest::newRow("delete present answered No") << QStringLiteral("-10") << QList<int> {Q::No} << initial << 1 << initial
                                                << QStringLiteral("Do you really to remove 'Hall @ 10'?");
    QTest::newRow("delete used slave refused")
        << QStringLiteral("-12") << QList<int> {} << initial << 1 << initial
        << QStringLiteral("The slave '%IO @ 12' is still used in the application! It can not be removed.");
    // The slave read at 13 is forgotten first so that the action reaches Porch. Porch goes
    // straight to toRemove with no want mark in between, so closing asks nothing more and the
    // removal question stays the last one.
    QTest::newRow("delete missing removes at once")
        << QStringLiteral("r13 x13") << QList<int> {Q::Yes}
        << QString(initial).replace("#1@13:away", "#1@13:toRemove").remove(" read@13:new") << 1
        << QString(initial).replace("#1@13:away", "#1@13:toRemove").remove(" read@13:new")
        << QStringLiteral("Do you really to remove 'Porch @ 13'?");
    // With the slave read still at 13, Porch stays away even after Yes.
    QTest::newRow("delete missing held by a slave read changes only that one")
        << QStringLiteral("x13") << QList<int> {Q::Yes} << initial << 1 << initial
        << QStringLiteral("Do you really to remove 'Porch @ 13'?");
    QTest::newRow("force missing present, Yes")
        << QStringLiteral("r13 +13") << QList<int> {Q::Yes}
        << QString(initial).replace("#1@13:away", "#1@13:wantPresent").remove(" read@13:new") << 1
        << QString(initial).replace("#1@13:away", "#1@13:present").remove(" read@13:new")
        << QStringLiteral("Do you want to apply modifications?");
    // The second action cancels the mark set by the first, so nothing is left to apply and one
    // answer is enough.
    QTest::newRow("delete present then add brings it back")
        << QStringLiteral("-10 +10") << QList<int> {Q::Yes} << initial << 1 << initial
        << QStringLiteral("Do you really to remove 'Hall @ 10'?");
    QTest::newRow("slave read at a missing slave's address: conflict refused")
        << QStringLiteral("+13") << QList<int> {Q::Yes} << QString(initial).replace("read@13:new", "read@13:wantAdd") << 0
        << QString(initial).replace("read@13:new", "read@13:wantAdd")
        << QStringLiteral("The away slave 'Porch' must be removed or replaced by a newly scanned slave as it has the "
                          "same Short Address of the present slave 'LED13'!");
    // Slaves 12 and 13 get marked although they are not selectable in the list, while the
    // colliding one at 30 is skipped. The conflict then shows up on closing, which returns 0 and
    // leaves the marks in place.
    QTest::newRow("add all marks blocked slaves too")
        << QStringLiteral("A") << QList<int> {}
        << QStringLiteral("#0@10:present #1@13:away #2@12:present read@12:wantAdd read@13:wantAdd read@20:wantAdd "
                          "read@30:collision")
        << 0
        << QStringLiteral("#0@10:present #1@13:away #2@12:present read@12:wantAdd read@13:wantAdd read@20:wantAdd "
                          "read@30:collision")
        << QStringLiteral("The away slave 'Porch' must be removed or replaced by a newly scanned slave as it has the "
                          "same Short Address of the present slave 'LED13'!");
}

// Replays the script of a row, compares the state before and after closing, then checks the last
// question asked.
void TstMyXseluCommissioningLists::marks()
{
    QFETCH(QString, script);
    QFETCH(QList<int>, answers);
    QFETCH(QString, afterActions);
    QFETCH(int, result);
    QFETCH(QString, afterApply);
    QFETCH(QString, lastText);
    // Queued before the script runs, since the removal actions ask questions of their own.
    for (int answer : answers)
        m_question->addAnswer(MyUserQuestion::Button(answer));
    for (const QString& action : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "A" carries no digits, which gives address 0; the default branch does not use it.
        const quint8 address = quint8(action.mid(1).toUInt());
        switch (action.at(0).toLatin1()) {
        case '+': m_com->moveSlaveToPresent(address); break;
        case '-': m_com->moveSlaveToNew(address); break;
        case 'x': m_com->removeAwaySlave(address); break;
        case 'r': m_com->scannedSlaves.remove(address); break;
        default: m_com->addAllNewItems(); break;
        }
        // Refreshed after each step because "r" edits the map directly and the next action should
        // work on lists that match it.
        m_com->refreshList();
    }
    // Has to be compared before cb_displayListOK(), which changes the modes.
    QCOMPARE(state(), afterActions);
    QCOMPARE(int(m_com->cb_displayListOK()), result);
    QCOMPARE(state(), afterApply);
    if (lastText.isEmpty()) {
        QVERIFY(m_question->asked.isEmpty());
    } else {
        // The refusal for a used slave shows the name taken from the output, not the plain name
        // set in init(), so %IO is filled in at run time.
        const QString desk = m_com->daliIos.value(usnLists(2))->getNameWithAddress(false, false, false);
        QCOMPARE(m_question->asked.last().text, QString(lastText).replace(QStringLiteral("%IO"), desk));
    }
    // Marks leave this flag false in each row, whereas a replace or swap sets it.
    QVERIFY(!m_com->getListsModified());
}

void TstMyXseluCommissioningLists::replaceAndSwap_data()
{
    // Selects the branch in replaceAndSwap(): 0 and 1 replace Porch, 2 and 3 swap Hall.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    // Porch (#1, missing) replaced by the slave read at 20; Hall (#0) swapped.
    QTest::newRow("replace, identical identity")
        << 0 << QStringLiteral("#0@10:present #1@20:wantPresent #2@12:present read@12:new read@13:new "
                               "read@30:collision");
    QTest::newRow("replace, differing identity, edited parameters")
        << 1 << QStringLiteral("#0@10:present #1@25:wantPresent #2@12:present read@12:new read@13:new "
                               "read@30:collision");
    QTest::newRow("swap with a project slave")
        << 2 << QStringLiteral("#0@12:present #1@13:away #2@10:present read@12:new read@13:new read@20:new "
                               "read@30:collision");
    // Hall takes address 20, and its old parameters move into the read map under 10 with mode
    // none.
    QTest::newRow("swap with a new slave")
        << 3 << QStringLiteral("#0@20:present #1@13:away #2@12:present read@10:none read@12:new read@13:new "
                               "read@30:collision");
}

void TstMyXseluCommissioningLists::replaceAndSwap()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    // Taken by value, because the calls below change the maps these slaves come from.
    const MyDaliSlaveData porch = m_com->slaves.value(usnLists(1));
    const MyDaliSlaveData hall = m_com->slaves.value(usnLists(0));
    MyDaliSlaveData read = m_com->scannedSlaves.value(20);
    if (kind == 0) {
        // Starts from Porch's parameters and changes only the address, so EAN, serial and type are
        // identical and replaceKeepsParameters() returns true.
        MyParamDaliSlave same = porch.getParam();
        same.setDaliAddress(20);
        read.setParam(same);
        m_com->scannedSlaves[20] = read;
        QVERIFY(m_com->replaceKeepsParameters(porch, read));
        m_com->replaceAwaySlave(porch, read, read.getParam());
    } else if (kind == 1) {
        // Serial 220 against Porch's 101 is enough to make the identities differ.
        QVERIFY(!m_com->replaceKeepsParameters(porch, read));
        MyParamDaliSlave edited = read.getParam();
        // The address passed in the edited parameters wins over the one read: Porch ends up at 25,
        // and the entry for 20 disappears from the slaves read.
        edited.setDaliAddress(25);
        m_com->replaceAwaySlave(porch, read, edited);
    } else if (kind == 2) {
        m_com->swapPresentSlave(hall, m_com->slaves.value(usnLists(2)));
    } else {
        m_com->swapPresentSlave(hall, read);
    }
    QCOMPARE(state(), expected);
    QVERIFY(m_com->getListsModified());
    if (kind == 3)
        QCOMPARE(m_com->scannedSlaves.value(10).getParam().getDaliSerial(), quint32(100));
    // No to the apply question gives the modes back; the parameters stay.
    m_question->addAnswer(MyUserQuestion::No);
    m_com->refreshList();
    // Closing is checked only when no address conflict is reported, which a negative result stands
    // for.
    if (m_com->checkConflictShortAddress() < 0) {
        QCOMPARE(int(m_com->cb_displayListOK()), int(MyXseluCommissioning::ListsClosed));
        // After a replace, "#1@20:wantPresent" becomes "#1@20:away". The swap rows contain no
        // wantPresent, so their text is compared unchanged.
        QCOMPARE(state(), QString(expected).replace("wantPresent", "away"));
    }
    // A replace or swap cannot start from a slave read.
    QVERIFY(!m_com->checkSwapReplaceSource(read));
    QCOMPARE(m_question->asked.last().text,
             QStringLiteral("A swap/replace can not be performed from an item that has just been commissioned/added!"));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file;
// without it the meta-object code would be missing at link time.
AMBERVAULT_TEST_GUILESS(TstMyXseluCommissioningLists)
#include "tst_myxselucommissioninglists.moc"
