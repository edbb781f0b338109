/*
 * Tests what the base status widget gives its subclasses: two buttons that turn clicks into
 * signals, and a top and a bottom row that a subclass places into its own layout. A minimal
 * subclass stands in for the real widgets. The order matters: the subclass creates its layout,
 * adds its own content and then calls addBaseWidgetsToVerticalLayout(), while rows it does not
 * want must be deleted before that call.
 */
#include "core/io/myzvobject.h"
#include "gui/status/mybasestatuswidget.h"
#include "support/testmain.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace BaseStatusWidgetTest {

// The least subclass: counts its refreshes.
class Probe : public MyBaseStatusWidget
{
public:
    Probe(const MyZvObject* object, bool showRefresh, bool showReset)
        : MyBaseStatusWidget(nullptr, object, showRefresh, showReset)
    {
    }
    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

} // namespace BaseStatusWidgetTest

class TestMyBaseStatusWidget : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy stores signal arguments as QVariants, so the type has to be registered under the
    // name the signals use.
    void initTestCase() { qRegisterMetaType<uint64_t>("uint64_t"); }
    void buttonsByFlags_data();
    void buttonsByFlags();
    void rowsPlacedInTheLayout();
    void rowsDroppedOnlyWhenUnplaced();
};

void TestMyBaseStatusWidget::buttonsByFlags_data()
{
    QTest::addColumn<bool>("showRefresh");
    QTest::addColumn<bool>("showReset");
    QTest::newRow("none") << false << false;
    QTest::newRow("refresh") << true << false;
    QTest::newRow("reset") << false << true;
    QTest::newRow("both") << true << true;
}

void TestMyBaseStatusWidget::buttonsByFlags()
{
    QFETCH(bool, showRefresh);
    QFETCH(bool, showReset);
    const MyZvObject object(MyZvObject::ZvObjIo, Q_UINT64_C(0x0600000101000003));
    BaseStatusWidgetTest::Probe probe(&object, showRefresh, showReset);
    auto* layout = new QVBoxLayout(&probe);
    probe.addBaseWidgetsToVerticalLayout(layout);
    // isVisible() stays false until the window is shown, so the flags can be checked only after
    // this.
    probe.show();

    auto* refresh = probe.findChild<QPushButton*>("pbRefresh");
    auto* reset = probe.findChild<QPushButton*>("pbReset");
    QCOMPARE(refresh->text(), QStringLiteral("Refresh"));
    QCOMPARE(reset->text(), QStringLiteral("Reset counters"));
    QCOMPARE(refresh->isVisible(), showRefresh);
    QCOMPARE(reset->isVisible(), showReset);

    QSignalSpy asked(&probe, &MyBaseStatusWidget::askStatusRequested);
    QSignalSpy cleared(&probe, &MyBaseStatusWidget::clearRequested);
    // click() also works on a hidden button, so in every data row the signals must arrive and
    // carry the object's extended address, whatever the flags.
    refresh->click();
    reset->click();
    reset->click();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first().value<uint64_t>(), uint64_t(object.getExtendedAddr()));
    QCOMPARE(cleared.size(), 2);
    QCOMPARE(cleared.first().first().value<uint64_t>(), uint64_t(object.getExtendedAddr()));
}

void TestMyBaseStatusWidget::rowsPlacedInTheLayout()
{
    BaseStatusWidgetTest::Probe probe(nullptr, true, true);
    auto* layout = new QVBoxLayout(&probe);
    auto* own = new QHBoxLayout();
    layout->addLayout(own);
    probe.addBaseWidgetsToVerticalLayout(layout);

    // The top row goes in before the content already there, moving it from index 0 to 1; the
    // bottom row and a spacer follow it. The spacer takes up spare height, which keeps the rows
    // together at the top.
    QCOMPARE(layout->count(), 4);
    QCOMPARE(layout->itemAt(0)->layout()->objectName(), QStringLiteral("baseTopHorizontalLayout"));
    QCOMPARE(layout->itemAt(1)->layout(), own);
    QCOMPARE(layout->itemAt(2)->layout()->objectName(), QStringLiteral("baseBottomHorizontalLayout"));
    QSpacerItem* spacer = layout->itemAt(3)->spacerItem();
    QVERIFY(spacer);
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    // Placed rows belong to the layout: dropping them now does nothing.
    probe.deleteTopUi();
    probe.deleteBottomUi();
    // Runs any deletions queued by deleteLater(), which would otherwise wait for an event loop and
    // escape the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(layout->itemAt(0)->layout()->objectName(), QStringLiteral("baseTopHorizontalLayout"));
}

void TestMyBaseStatusWidget::rowsDroppedOnlyWhenUnplaced()
{
    BaseStatusWidgetTest::Probe probe(nullptr, false, false);
    probe.deleteTopUi();
    // Without its top row the widget places nothing.
    auto* layout = new QVBoxLayout(&probe);
    probe.addBaseWidgetsToVerticalLayout(layout);
    // Dropping the top row alone is enough: the bottom row and the spacer are left out too. Both
    // buttons still exist, as they do not go away with the row.
    QCOMPARE(layout->count(), 0);
    QCOMPARE(probe.findChildren<QPushButton*>().size(), 2);
}

AMBERVAULT_TEST_WIDGETS(TestMyBaseStatusWidget)
#include "tst_mybasestatuswidget.moc"
