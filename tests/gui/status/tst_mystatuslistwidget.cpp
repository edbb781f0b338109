/*
 * Checks a widget that shows one titled status box per I/O, with a combo box to filter them and a
 * label for messages. Each test first builds its objects, mostly through a fixture that puts I/Os
 * into a project, then constructs the list from them and inspects the child widgets found by type
 * or object name. Status changes reach the I/Os through pushes or direct setters, and the tests
 * then call refresh() by hand, since nothing here connects the project to the list. Boxes are
 * matched to I/Os by position, so the order in which I/Os enter the fixture matters throughout.
 */
#include "core/io/mybasemodbusio.h"
#include "core/io/qbaseio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qout10vio.h"
#include "core/io/qdummyio.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "gui/status/mybasestatuswidget.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/trees/treedisplayutils.h"
#include "gui/widgets/mygroupboxicon.h"
#include "support/testmain.h"
#include "support/teststatusios.h"

#include "gui/status/statuswidgetcheck.h"

#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace StatusListTest {

// A project with one module per I/O type asked for; objects() lists their
// first I/Os in that order.
struct Fixture
{
    // Members are destroyed in reverse order, so the placeholders go before the project that holds
    // the module they were built with.
    MyObxManager project;
    // Plain pointers in display order; this list owns nothing.
    QList<QBaseIo*> ios;

    explicit Fixture(const QList<QBaseIoDefs::TypeIo>& types)
    {
        // Each I/O gets its own serial, so three types use 1, 2 and 3 and their modules can be
        // told apart by address.
        quint32 serial = 1;
        for (QBaseIoDefs::TypeIo type : types)
            ios.append(TestStatusIos::addIo(project, type, serial++));
    }

    // I/Os of types no module here holds, in a module that takes any type.
    QBaseIo* addDynamic(QBaseIoDefs::TypeIo type)
    {
        MyGenModbusModule* module = anyTypeModule();
        // The module's current I/O count serves as the new I/O's number, so each addition takes
        // the next one.
        QBaseIo* io = module->createDynamicIo(type, quint32(module->getNumberOfIo()));
        ios.append(io);
        return io;
    }

    // A placeholder, as modules keep in their numbering.
    void addPlaceholder()
    {
        // The size is read before the new element is stored, so three calls number the
        // placeholders 0, 1 and 2. The vector owns them, while ios gets a bare pointer.
        placeholders.emplace_back(new QDummyIo(anyTypeModule(), int(placeholders.size())));
        ios.append(placeholders.back().get());
    }

    // Creates the module on first use and returns the same one afterwards, so dynamic I/Os and
    // placeholders share it. A fixture that needs neither leaves it out of its project.
    MyGenModbusModule* anyTypeModule()
    {
        if (!modbus) {
            modbus = new MyGenModbusModule(0xF1000099, QVersionNumber(255));
            project.addModule(modbus);
        }
        return modbus;
    }

    // A list of derived pointers does not convert to a list of base pointers, so each element is
    // converted on its own. Callers keep the result in a named variable and hand that to the
    // widget.
    QList<MyZvIoObject*> objects() const
    {
        QList<MyZvIoObject*> list;
        for (QBaseIo* io : ios)
            list.append(io);
        return list;
    }

    MyGenModbusModule* modbus = nullptr;
    std::vector<std::unique_ptr<QDummyIo>> placeholders;
};

// The tests index this result by the position of the I/O in the fixture. That holds as long as
// boxes are created in object order and each I/O before the wanted one has a box.
QList<MyGroupBoxIcon*> boxes(const MyStatusListWidget& list)
{
    return list.findChildren<MyGroupBoxIcon*>();
}

// The object name is needed because QLabel, QScrollArea and other widgets also derive from QFrame
// and would match by type alone.
QList<QFrame*> separators(const MyStatusListWidget& list)
{
    return list.findChildren<QFrame*>(QStringLiteral("FrameStatusWidget"));
}

// Counts with isHidden() because most tests never show the list: isVisible() would then be false
// for every child, filtered out or not.
int visibleCount(const QList<QWidget*>& widgets)
{
    return int(std::count_if(widgets.cbegin(), widgets.cend(), [](const QWidget* w) { return !w->isHidden(); }));
}

// Converts element by element, so that visibleCount() can take boxes and separators alike.
template <class T>
QList<QWidget*> asWidgets(const QList<T*>& list)
{
    QList<QWidget*> widgets;
    for (T* item : list)
        widgets.append(item);
    return widgets;
}

} // namespace StatusListTest

// Qt Test runs the private slots in declaration order, with initTestCase() once before the tests.
// A slot ending in _data supplies the rows for the test of the same name.
class TestMyStatusListWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyLists_data();
    void emptyLists();
    void oneObjectHidesTheCombo();
    void unhandledTypes_data();
    void unhandledTypes();
    void everyHandledTypeHasItsBox();
    void filterByCombo();
    void setMessage_data();
    void setMessage();
    void refreshReachesHiddenBoxes();
    void refreshShowsEveryStatusWrite_data();
    void refreshShowsEveryStatusWrite();
    void buttonsRelayedWithTheAddress();
    void markupInNamesShowsLiterally();
};

void TestMyStatusListWidget::initTestCase()
{
    MyStatusData::registerMetaType();
    // QSignalSpy can record an argument only if its type is known to the meta-object system; the
    // test of the relayed buttons reads addresses back as uint64_t.
    qRegisterMetaType<uint64_t>("uint64_t");
}

// Both rows share one set of expectations: a list holding nothing but placeholders must look the
// same as a list with no objects.
void TestMyStatusListWidget::emptyLists_data()
{
    QTest::addColumn<int>("placeholders");
    QTest::newRow("no object") << 0;
    QTest::newRow("only placeholders") << 3;
}

void TestMyStatusListWidget::emptyLists()
{
    QFETCH(int, placeholders);
    StatusListTest::Fixture fixture({});
    for (int n = 0; n < placeholders; ++n)
        fixture.addPlaceholder();
    QList<MyZvIoObject*> objects = fixture.objects();
    // Declared after the fixture, so the list is destroyed first, while the I/Os it was built from
    // still exist.
    MyStatusListWidget list(nullptr, objects);

    const auto* combo = list.findChild<QComboBox*>("comboBox");
    // With nothing to choose, the combo stays in view but disabled, holding a single "None" entry
    // whose address is 0.
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("None"));
    QCOMPARE(combo->itemData(0).toULongLong(), quint64(0));
    QVERIFY(!combo->isEnabled());
    QVERIFY(!combo->isHidden());
    QVERIFY(StatusListTest::boxes(list).isEmpty());
    QVERIFY(list.findChildren<MyBaseStatusWidget*>().isEmpty());
    const auto* content = list.findChild<QWidget*>("scrollAreaWidgetContents");
    // The one layout item is the spacer, so neither a box nor a separator was added for a
    // placeholder.
    QCOMPARE(content->layout()->count(), 1);
    QVERIFY(content->layout()->itemAt(0)->spacerItem());
}

void TestMyStatusListWidget::oneObjectHidesTheCombo()
{
    // One real I/O plus one placeholder: the placeholder must not count as a second choice, or the
    // combo would stay in view.
    StatusListTest::Fixture fixture({QBaseIoDefs::TypeTorIo});
    fixture.addPlaceholder();
    QList<MyZvIoObject*> objects = fixture.objects();
    MyStatusListWidget list(nullptr, objects);

    const auto* combo = list.findChild<QComboBox*>("comboBox");
    // One general entry plus one for the relay. The combo is still filled, only hidden.
    QCOMPARE(combo->count(), 2);
    QVERIFY(combo->isHidden());
    const QList<MyGroupBoxIcon*> boxes = StatusListTest::boxes(list);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(!boxes.first()->isHidden());
    QCOMPARE(boxes.first()->title(), TreeDisplayUtils::getNodeName(*fixture.ios.first(), false));
    // The type's icon at the font's height, never below 16 pixels.
    const int height = std::max(16, boxes.first()->fontMetrics().height());
    // For example, a font 13 pixels high gives a 16 by 16 picture, and one 21 pixels high gives 21
    // by 21.
    QCOMPARE(boxes.first()->getPixmap().size(), QSize(height, height));
    QVERIFY(!StatusListTest::separators(list).first()->isHidden());
}

void TestMyStatusListWidget::unhandledTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("low-voltage shutter 7") << int(QBaseIoDefs::TypeNepobtIo);
    QTest::newRow("0-10 V input 21") << int(QBaseIoDefs::TypeIn10VIo);
}

void TestMyStatusListWidget::unhandledTypes()
{
    QFETCH(int, type);
    StatusListTest::Fixture fixture({QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeDimIo});
    // Added last, so the two handled I/Os keep their positions at the front.
    QVERIFY(fixture.addDynamic(QBaseIoDefs::TypeIo(type)));
    QList<MyZvIoObject*> objects = fixture.objects();
    // Must precede the construction of the list, which emits the warning. Qt Test also fails the
    // test if the announced message never comes, so this line checks the warning as well as
    // silencing it.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unhandled IO type %1").arg(type)));
    MyStatusListWidget list(nullptr, objects);

    // The rest of the list is built; the object still has its combo entry.
    QCOMPARE(StatusListTest::boxes(list).size(), 2);
    // Three I/Os give two boxes, two separators and two status widgets, but four combo entries:
    // the general one and one for each I/O.
    QCOMPARE(StatusListTest::separators(list).size(), 2);
    QCOMPARE(list.findChildren<MyBaseStatusWidget*>().size(), 2);
    QCOMPARE(list.findChild<QComboBox*>("comboBox")->count(), 4);
}

void TestMyStatusListWidget::everyHandledTypeHasItsBox()
{
    StatusListTest::Fixture fixture(TestStatusIos::handledTypes());
    QList<MyZvIoObject*> objects = fixture.objects();
    MyStatusListWidget list(nullptr, objects);
    // Without this the button check at the end would prove nothing, since no child of an unshown
    // window is visible.
    list.show();

    const QList<MyGroupBoxIcon*> boxes = StatusListTest::boxes(list);
    // Checked first, because the loop below uses one index for both lists.
    QCOMPARE(boxes.size(), fixture.ios.size());
    int shownWidgets = 0;
    for (int n = 0; n < fixture.ios.size(); ++n) {
        const QBaseIo* io = fixture.ios.at(n);
        const auto* box = boxes.at(n);
        QCOMPARE(box->title(), TreeDisplayUtils::getNodeName(*io, false));
        // A generic Modbus I/O broadcasting its values adds its register and script tables.
        const auto* modbusIo = dynamic_cast<const MyBaseModbusIo*>(io);
        // The search below covers all descendants of the box, so the count is three when both
        // tables are nested beside the usual status widget, and one otherwise.
        const int widgets = modbusIo && io->getSubTypeIo() == QBaseIoDefs::SubTypeModbus
                                    && modbusIo->getBcstWorkingValues()
                                ? 3
                                : 1;
        QCOMPARE(box->findChildren<MyBaseStatusWidget*>().size(), widgets);
        shownWidgets += widgets;
        // A type without an icon gets a box without a picture.
        const QIcon icon(TreeDisplayUtils::getIconName(io->getQBaseIoType()));
        QCOMPARE(box->getPixmap().isNull(), icon.isNull());
    }
    // The status widgets of a list never offer their buttons.
    const QList<QPushButton*> buttons = list.findChildren<QPushButton*>();
    // Each status widget carries two buttons, and the tables count too. Ten boxes of which one has
    // the tables make 12 widgets and so 24 buttons.
    QCOMPARE(buttons.size(), 2 * shownWidgets);
    for (const QPushButton* button : buttons)
        QVERIFY(!button->isVisible());
}

void TestMyStatusListWidget::filterByCombo()
{
    using namespace StatusListTest;
    Fixture fixture({QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeTempIo, QBaseIoDefs::TypeWindIo});
    QList<MyZvIoObject*> objects = fixture.objects();
    MyStatusListWidget list(nullptr, objects);
    auto* combo = list.findChild<QComboBox*>("comboBox");
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(0), QStringLiteral("All"));
    // Entry 0 is "All", so the I/O at position n sits at entry n + 1: entry 2 carries the address
    // of I/O 1.
    QCOMPARE(combo->itemData(2).toULongLong(), fixture.ios.at(1)->getExtendedAddr());

    // Goes through the combo's own change signal, as a user's choice would; further down the slot
    // is called directly with an address.
    combo->setCurrentIndex(2);
    QCOMPARE(visibleCount(asWidgets(boxes(list))), 1);
    QVERIFY(!boxes(list).at(1)->isHidden());
    // A separator follows its box, otherwise stray lines would remain between boxes that are
    // filtered out.
    QCOMPARE(visibleCount(asWidgets(separators(list))), 1);
    QVERIFY(!separators(list).at(1)->isHidden());

    combo->setCurrentIndex(0);
    QCOMPARE(visibleCount(asWidgets(boxes(list))), 3);
    QCOMPARE(visibleCount(asWidgets(separators(list))), 3);

    // All bits set is "every object" too.
    list.showRequestedWidget(fixture.ios.at(2)->getExtendedAddr());
    QCOMPARE(visibleCount(asWidgets(boxes(list))), 1);
    list.showRequestedWidget(~quint64(0));
    QCOMPARE(visibleCount(asWidgets(boxes(list))), 3);
}

// Visibility depends on the text alone and the style on the colour alone; the last two rows vary
// them independently to show it.
void TestMyStatusListWidget::setMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("not connected") << "Ambervault is not connected to your installation." << QColor("red") << true
                                   << "QLabel { color: #ff0000; }";
    QTest::newRow("connected") << QString() << QColor() << false << QString();
    QTest::newRow("empty text hides whatever the colour") << QString() << QColor("red") << false
                                                          << "QLabel { color: #ff0000; }";
    QTest::newRow("invalid colour clears the style") << "Busy" << QColor() << true << QString();
}

void TestMyStatusListWidget::setMessage()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(bool, shown);
    QFETCH(QString, styleSheet);
    QList<MyZvIoObject*> objects;
    MyStatusListWidget list(nullptr, objects);
    auto* label = list.findChild<QLabel*>("lbMessage");
    QVERIFY(label->isHidden());
    // Shows and colours the label first. Rows that expect a hidden label or an empty style would
    // otherwise pass on a label that was never touched.
    list.setMessage(QStringLiteral("before"), QColor(Qt::blue));
    list.setMessage(text, colour);
    QCOMPARE(label->text(), text);
    QCOMPARE(!label->isHidden(), shown);
    QCOMPARE(label->styleSheet(), styleSheet);
    QVERIFY(label->alignment() & Qt::AlignHCenter);
}

// A filtered-out box must be kept up to date too, or it would show an old status when the filter
// brings it back.
void TestMyStatusListWidget::refreshReachesHiddenBoxes()
{
    StatusListTest::Fixture fixture({QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeDimIo});
    QList<MyZvIoObject*> objects = fixture.objects();
    MyStatusListWidget list(nullptr, objects);
    list.showRequestedWidget(fixture.ios.at(0)->getExtendedAddr());
    QVERIFY(StatusListTest::boxes(list).at(1)->isHidden());

    // I/O 1 is the hidden one. Its value of 35 must read "35%" after the refresh although its box
    // is not on display.
    TestStatusIos::push(fixture.project, *fixture.ios.at(1), QVariant(35));
    TestStatusIos::push(fixture.project, *fixture.ios.at(0), QVariant(true));
    list.refresh();
    QCOMPARE(StatusWidgetCheck::shown(*StatusListTest::boxes(list).at(1), "lbValueValue"), QStringLiteral("35%"));
    QCOMPARE(StatusWidgetCheck::shown(*StatusListTest::boxes(list).at(0), "lbStateValue"), QStringLiteral("On"));
}

namespace StatusListTest {

// The ways a status changes outside a push, besides the push itself.
enum StatusWrite { WritePush, WriteLevelInPlace, WriteSideInPlace, WriteReset, WriteInitialCleared };

// The I/O must be a DALI, dimmer or 0-10 V output: whatever fails the first two casts is handled
// as the third.
void writeStatus(MyObxManager& project, QBaseIo& io, StatusWrite write)
{
    auto* dali = dynamic_cast<QDaliIo*>(&io);
    auto* dimmer = dynamic_cast<QDimIo*>(&io);
    auto* out10v = dynamic_cast<QOut10VIo*>(&io);
    // Adding 7 makes the new level differ from the drawn one, so a skipped refresh cannot pass
    // unnoticed. The expected 47% and 72% thus stand for levels of 40 and 65 before the write.
    const quint8 next = quint8((dali ? dali->getStatus().getValue()
                                     : dimmer ? dimmer->getDimValue() : out10v->getStatus()) + 7);
    switch (write) {
    case WritePush:
        if (dali) {
            // Starts from the current status and changes just the level, so nothing else in the
            // push can explain a redraw.
            MyXseluIoStatus status = dali->getStatus();
            status.setValue(next);
            TestStatusIos::push(project, io, QVariant::fromValue(status));
        } else {
            MyDimIoStatus status = dimmer ? dimmer->getDimIoStatus() : out10v->getDimStatus();
            status.setValue(next);
            TestStatusIos::push(project, io, QVariant::fromValue(status));
        }
        return;
    // These setters act on the I/O directly, without going through the project, so the list can
    // learn of the change only from the I/O itself.
    case WriteLevelInPlace:
        if (dali)
            dali->setDimIoStatus(next);
        else if (dimmer)
            dimmer->setDimIoStatus(next);
        else
            out10v->setStatus(next);
        return;
    // Toggles the side and leaves the level alone, so a check that compared levels only would miss
    // it. There is no DALI branch, and no row pairs DALI with this write.
    case WriteSideInPlace:
        if (dimmer)
            dimmer->setDimSide(!dimmer->getDimSide());
        else
            out10v->setDimSide(!out10v->getDimSide());
        return;
    case WriteReset:
        io.resetStatus();
        return;
    case WriteInitialCleared:
        io.setInitialStatus(false);
        return;
    }
}

} // namespace StatusListTest

// The list passes over widgets whose I/O has not changed since they drew it:
// every way of changing such an I/O's status must still reach the widget.
void TestMyStatusListWidget::refreshShowsEveryStatusWrite_data()
{
    using namespace StatusListTest;
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("write");
    // Object name of the child to read. For a QLabel the expected column holds its text, for a
    // radio button the word "checked" or "unchecked".
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");

    QTest::newRow("DALI push") << int(QBaseIoDefs::TypeDaliIo) << int(WritePush) << "lbLevelValue" << "47%";
    QTest::newRow("DALI level set in place")
        << int(QBaseIoDefs::TypeDaliIo) << int(WriteLevelInPlace) << "lbLevelValue" << "47%";
    QTest::newRow("DALI reset") << int(QBaseIoDefs::TypeDaliIo) << int(WriteReset) << "lbLevelValue" << "-";
    // Here the state label is read rather than the level: with the first status marked as not
    // received, it must go back to a dash.
    QTest::newRow("DALI first status forgotten")
        << int(QBaseIoDefs::TypeDaliIo) << int(WriteInitialCleared) << "lbStateValue" << "-";
    QTest::newRow("dimmer push") << int(QBaseIoDefs::TypeDimIo) << int(WritePush) << "lbValueValue" << "72%";
    QTest::newRow("dimmer level set in place")
        << int(QBaseIoDefs::TypeDimIo) << int(WriteLevelInPlace) << "lbValueValue" << "72%";
    QTest::newRow("dimmer side set in place") << int(QBaseIoDefs::TypeDimIo) << int(WriteSideInPlace) << "rbUp"
                                              << "unchecked";
    QTest::newRow("dimmer reset") << int(QBaseIoDefs::TypeDimIo) << int(WriteReset) << "lbValueValue" << "-";
    QTest::newRow("0-10 V push") << int(QBaseIoDefs::TypeOut10VIo) << int(WritePush) << "lbValueValue" << "72%";
    QTest::newRow("0-10 V level set in place")
        << int(QBaseIoDefs::TypeOut10VIo) << int(WriteLevelInPlace) << "lbValueValue" << "72%";
    QTest::newRow("0-10 V side set in place")
        << int(QBaseIoDefs::TypeOut10VIo) << int(WriteSideInPlace) << "rbUp" << "unchecked";
    QTest::newRow("0-10 V reset") << int(QBaseIoDefs::TypeOut10VIo) << int(WriteReset) << "lbValueValue" << "-";
}

void TestMyStatusListWidget::refreshShowsEveryStatusWrite()
{
    QFETCH(int, type);
    QFETCH(int, write);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    const auto ioType = QBaseIoDefs::TypeIo(type);
    StatusListTest::Fixture fixture({ioType, QBaseIoDefs::TypeTorIo});
    QBaseIo& io = *fixture.ios.at(0);
    // Pushed before the list exists, so the widgets start out drawing a known status and the later
    // write has something to change.
    TestStatusIos::push(fixture.project, io, TestStatusIos::sampleValue(ioType));
    QList<MyZvIoObject*> objects = fixture.objects();
    MyStatusListWidget list(nullptr, objects);
    // A refresh after a push to another I/O leaves this one as it was.
    TestStatusIos::push(fixture.project, *fixture.ios.at(1), QVariant(true));
    // Gives the list the chance to treat the first I/O as unchanged and pass over it. The write
    // that follows must undo that, so this refresh has to come before it.
    list.refresh();

    StatusListTest::writeStatus(fixture.project, io, StatusListTest::StatusWrite(write));
    list.refresh();
    const QWidget& box = *StatusListTest::boxes(list).at(0);
    // The lookup by type gives null when the name belongs to a label, and that selects the text
    // comparison instead.
    if (const auto* button = box.findChild<QRadioButton*>(label))
        QCOMPARE(button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"), expected);
    else
        QCOMPARE(StatusWidgetCheck::shown(box, label), expected);
}

void TestMyStatusListWidget::buttonsRelayedWithTheAddress()
{
    StatusListTest::Fixture fixture({QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeTempIo});
    QList<MyZvIoObject*> objects = fixture.objects();
    MyStatusListWidget list(nullptr, objects);
    // Both spies must exist before the clicks, since a spy records only what is emitted after its
    // creation.
    QSignalSpy asked(&list, &MyStatusListWidget::askStatusRequested);
    QSignalSpy cleared(&list, &MyStatusListWidget::clearRequested);

    const QList<MyGroupBoxIcon*> boxes = StatusListTest::boxes(list);
    // click() works on an enabled button even when it is not on display. Using a different box for
    // each button shows that the address comes from the box clicked, not from a fixed position.
    boxes.at(1)->findChild<QPushButton*>("pbRefresh")->click();
    boxes.at(0)->findChild<QPushButton*>("pbReset")->click();
    QCOMPARE(asked.size(), 1);
    // The first call takes the first recorded emission, the second its first argument.
    QCOMPARE(asked.first().first().value<uint64_t>(), uint64_t(fixture.ios.at(1)->getExtendedAddr()));
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(cleared.first().first().value<uint64_t>(), uint64_t(fixture.ios.at(0)->getExtendedAddr()));
}

void TestMyStatusListWidget::markupInNamesShowsLiterally()
{
    StatusListTest::Fixture fixture({QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeTempIo});
    // Holds tags and an entity: read as rich text, the tags would vanish and the entity would
    // shrink to a single ampersand.
    const QString name = QStringLiteral("<b>Hall</b> &amp; <i>stairs</i>");
    // Set before the list is built, because the titles and combo entries are checked without any
    // refresh.
    fixture.ios.at(0)->setIoName(name);
    QList<MyZvIoObject*> objects = fixture.objects();
    MyStatusListWidget list(nullptr, objects);

    QVERIFY(StatusListTest::boxes(list).at(0)->title().contains(name));
    QVERIFY(list.findChild<QComboBox*>("comboBox")->itemText(1).contains(name));
    // Every label that shows a value from the model reads it as plain text.
    for (const QLabel* label : list.findChildren<QLabel*>()) {
        // Selects labels by the ending of their object name, such as "lbStateValue"; captions and
        // the message label are left out.
        if (label->objectName().endsWith(QLatin1String("Value")))
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

AMBERVAULT_TEST_WIDGETS(TestMyStatusListWidget)
#include "tst_mystatuslistwidget.moc"
