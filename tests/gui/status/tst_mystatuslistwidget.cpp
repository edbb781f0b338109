#include "core/io/mybasemodbusio.h"
#include "core/io/qbaseio.h"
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
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace StatusListTest {

// A project with one module per I/O type asked for; objects() lists their
// first I/Os in that order.
struct Fixture
{
    MyObxManager project;
    QList<QBaseIo*> ios;

    explicit Fixture(const QList<QBaseIoDefs::TypeIo>& types)
    {
        quint32 serial = 1;
        for (QBaseIoDefs::TypeIo type : types)
            ios.append(TestStatusIos::addIo(project, type, serial++));
    }

    // I/Os of types no module here holds, in a module that takes any type.
    QBaseIo* addDynamic(QBaseIoDefs::TypeIo type)
    {
        MyGenModbusModule* module = anyTypeModule();
        QBaseIo* io = module->createDynamicIo(type, quint32(module->getNumberOfIo()));
        ios.append(io);
        return io;
    }

    // A placeholder, as modules keep in their numbering.
    void addPlaceholder()
    {
        placeholders.emplace_back(new QDummyIo(anyTypeModule(), int(placeholders.size())));
        ios.append(placeholders.back().get());
    }

    MyGenModbusModule* anyTypeModule()
    {
        if (!modbus) {
            modbus = new MyGenModbusModule(0xF1000099, QVersionNumber(255));
            project.addModule(modbus);
        }
        return modbus;
    }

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

QList<MyGroupBoxIcon*> boxes(const MyStatusListWidget& list)
{
    return list.findChildren<MyGroupBoxIcon*>();
}

QList<QFrame*> separators(const MyStatusListWidget& list)
{
    return list.findChildren<QFrame*>(QStringLiteral("FrameStatusWidget"));
}

int visibleCount(const QList<QWidget*>& widgets)
{
    return int(std::count_if(widgets.cbegin(), widgets.cend(), [](const QWidget* w) { return !w->isHidden(); }));
}

template <class T>
QList<QWidget*> asWidgets(const QList<T*>& list)
{
    QList<QWidget*> widgets;
    for (T* item : list)
        widgets.append(item);
    return widgets;
}

} // namespace StatusListTest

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
    void buttonsRelayedWithTheAddress();
    void markupInNamesShowsLiterally();
};

void TestMyStatusListWidget::initTestCase()
{
    MyStatusData::registerMetaType();
    qRegisterMetaType<uint64_t>("uint64_t");
}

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
    MyStatusListWidget list(nullptr, objects);

    const auto* combo = list.findChild<QComboBox*>("comboBox");
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("None"));
    QCOMPARE(combo->itemData(0).toULongLong(), quint64(0));
    QVERIFY(!combo->isEnabled());
    QVERIFY(!combo->isHidden());
    QVERIFY(StatusListTest::boxes(list).isEmpty());
    QVERIFY(list.findChildren<MyBaseStatusWidget*>().isEmpty());
    const auto* content = list.findChild<QWidget*>("scrollAreaWidgetContents");
    QCOMPARE(content->layout()->count(), 1);
    QVERIFY(content->layout()->itemAt(0)->spacerItem());
}

void TestMyStatusListWidget::oneObjectHidesTheCombo()
{
    StatusListTest::Fixture fixture({QBaseIoDefs::TypeTorIo});
    fixture.addPlaceholder();
    QList<MyZvIoObject*> objects = fixture.objects();
    MyStatusListWidget list(nullptr, objects);

    const auto* combo = list.findChild<QComboBox*>("comboBox");
    QCOMPARE(combo->count(), 2);
    QVERIFY(combo->isHidden());
    const QList<MyGroupBoxIcon*> boxes = StatusListTest::boxes(list);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(!boxes.first()->isHidden());
    QCOMPARE(boxes.first()->title(), TreeDisplayUtils::getNodeName(*fixture.ios.first(), false));
    // The type's icon at the font's height, never below 16 pixels.
    const int height = std::max(16, boxes.first()->fontMetrics().height());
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
    QVERIFY(fixture.addDynamic(QBaseIoDefs::TypeIo(type)));
    QList<MyZvIoObject*> objects = fixture.objects();
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Unhandled IO type %1").arg(type)));
    MyStatusListWidget list(nullptr, objects);

    // The rest of the list is built; the object still has its combo entry.
    QCOMPARE(StatusListTest::boxes(list).size(), 2);
    QCOMPARE(StatusListTest::separators(list).size(), 2);
    QCOMPARE(list.findChildren<MyBaseStatusWidget*>().size(), 2);
    QCOMPARE(list.findChild<QComboBox*>("comboBox")->count(), 4);
}

void TestMyStatusListWidget::everyHandledTypeHasItsBox()
{
    StatusListTest::Fixture fixture(TestStatusIos::handledTypes());
    QList<MyZvIoObject*> objects = fixture.objects();
    MyStatusListWidget list(nullptr, objects);
    list.show();

    const QList<MyGroupBoxIcon*> boxes = StatusListTest::boxes(list);
    QCOMPARE(boxes.size(), fixture.ios.size());
    int shownWidgets = 0;
    for (int n = 0; n < fixture.ios.size(); ++n) {
        const QBaseIo* io = fixture.ios.at(n);
        const auto* box = boxes.at(n);
        QCOMPARE(box->title(), TreeDisplayUtils::getNodeName(*io, false));
        // A generic Modbus I/O broadcasting its values adds its register and script tables.
        const auto* modbusIo = dynamic_cast<const MyBaseModbusIo*>(io);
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
    QCOMPARE(combo->itemData(2).toULongLong(), fixture.ios.at(1)->getExtendedAddr());

    combo->setCurrentIndex(2);
    QCOMPARE(visibleCount(asWidgets(boxes(list))), 1);
    QVERIFY(!boxes(list).at(1)->isHidden());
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
    list.setMessage(QStringLiteral("before"), QColor(Qt::blue));
    list.setMessage(text, colour);
    QCOMPARE(label->text(), text);
    QCOMPARE(!label->isHidden(), shown);
    QCOMPARE(label->styleSheet(), styleSheet);
    QVERIFY(label->alignment() & Qt::AlignHCenter);
}

void TestMyStatusListWidget::refreshReachesHiddenBoxes()
{
    StatusListTest::Fixture fixture({QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeDimIo});
    QList<MyZvIoObject*> objects = fixture.objects();
    MyStatusListWidget list(nullptr, objects);
    list.showRequestedWidget(fixture.ios.at(0)->getExtendedAddr());
    QVERIFY(StatusListTest::boxes(list).at(1)->isHidden());

    TestStatusIos::push(fixture.project, *fixture.ios.at(1), QVariant(35));
    TestStatusIos::push(fixture.project, *fixture.ios.at(0), QVariant(true));
    list.refresh();
    QCOMPARE(StatusWidgetCheck::shown(*StatusListTest::boxes(list).at(1), "lbValueValue"), QStringLiteral("35%"));
    QCOMPARE(StatusWidgetCheck::shown(*StatusListTest::boxes(list).at(0), "lbStateValue"), QStringLiteral("On"));
}

void TestMyStatusListWidget::buttonsRelayedWithTheAddress()
{
    StatusListTest::Fixture fixture({QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeTempIo});
    QList<MyZvIoObject*> objects = fixture.objects();
    MyStatusListWidget list(nullptr, objects);
    QSignalSpy asked(&list, &MyStatusListWidget::askStatusRequested);
    QSignalSpy cleared(&list, &MyStatusListWidget::clearRequested);

    const QList<MyGroupBoxIcon*> boxes = StatusListTest::boxes(list);
    boxes.at(1)->findChild<QPushButton*>("pbRefresh")->click();
    boxes.at(0)->findChild<QPushButton*>("pbReset")->click();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first().value<uint64_t>(), uint64_t(fixture.ios.at(1)->getExtendedAddr()));
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(cleared.first().first().value<uint64_t>(), uint64_t(fixture.ios.at(0)->getExtendedAddr()));
}

void TestMyStatusListWidget::markupInNamesShowsLiterally()
{
    StatusListTest::Fixture fixture({QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeTempIo});
    const QString name = QStringLiteral("<b>Hall</b> &amp; <i>stairs</i>");
    fixture.ios.at(0)->setIoName(name);
    QList<MyZvIoObject*> objects = fixture.objects();
    MyStatusListWidget list(nullptr, objects);

    QVERIFY(StatusListTest::boxes(list).at(0)->title().contains(name));
    QVERIFY(list.findChild<QComboBox*>("comboBox")->itemText(1).contains(name));
    // Every label that shows a value from the model reads it as plain text.
    for (const QLabel* label : list.findChildren<QLabel*>()) {
        if (label->objectName().endsWith(QLatin1String("Value")))
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

AMBERVAULT_TEST_WIDGETS(TestMyStatusListWidget)
#include "tst_mystatuslistwidget.moc"
