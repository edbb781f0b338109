#include "app/transfer/mymultimasterwidget.h"

#include "support/testmain.h"

#include <QAction>
#include <QAbstractItemView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolBar>
#include <QtTest>

#include <stdexcept>

namespace MultiMasterFixtures {

MyMultiMasterData master(quint32 serial, const QString& name)
{
    MyMultiMasterData data;
    data.setSerial(serial);
    data.setName(name);
    data.setHostname(QStringLiteral("192.168.1.%1").arg(serial & 0xFF));
    data.setCurrentSessionState(MyZvFtdi::SessionClosed);
    return data;
}

} // namespace MultiMasterFixtures

using MultiMasterFixtures::master;

class TestMyMultiMasterWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameSerialIsOneRow();
    void getDataOfAnAbsentMasterThrows();
    void updatesChangeTheRow();
    void updateSerialReKeys();
    void delXjervRemovesTheRow();
    void checkToggleAsksForRedraw();
    void actions_data();
    void actions();
    void connectAsksTheOppositeState();
    void rowSaysTheStateInPlainWords_data();
    void rowSaysTheStateInPlainWords();
    void rowOrder_data();
    void rowOrder();

private:
    static QAbstractItemView* listOf(MyMultiMasterWidget& widget)
    {
        return widget.findChild<QAbstractItemView*>(QStringLiteral("listViewMasters"));
    }
};

void TestMyMultiMasterWidget::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
}

void TestMyMultiMasterWidget::sameSerialIsOneRow()
{
    MyMultiMasterWidget widget(nullptr);
    QSignalSpy mode(&widget, &MyMultiMasterWidget::requestConnectMode);
    widget.addXjerv(master(0x54000001, "Ground floor"));
    QCOMPARE(mode.count(), 1);
    QCOMPARE(mode.at(0).at(0).value<MyZvComDevice::TargetUrl>(), MyZvComDevice::TargetLan);
    widget.addXjerv(master(0x54000001, "Renamed"));
    QCOMPARE(mode.count(), 1);
    QCOMPARE(listOf(widget)->model()->rowCount(), 1);
    QCOMPARE(widget.getData(0x54000001).getName(), QStringLiteral("Renamed"));
}

void TestMyMultiMasterWidget::getDataOfAnAbsentMasterThrows()
{
    MyMultiMasterWidget widget(nullptr);
    widget.addXjerv(master(0x54000001, "A"));
    QVERIFY_EXCEPTION_THROWN(widget.getData(0x54000002), std::out_of_range);
}

void TestMyMultiMasterWidget::updatesChangeTheRow()
{
    MyMultiMasterWidget widget(nullptr);
    widget.addXjerv(master(0x54000001, "A"));
    widget.updateState(0x54000001, MyZvFtdi::SessionBadPsw, MyZvFtdi::SessionBadPsw, QStringLiteral(" refused \n"));
    widget.updateHostname(0x54000001, QStringLiteral("house.example"));
    widget.updateName(0x54000001, QStringLiteral("Cellar"));
    const MyMultiMasterData data = widget.getData(0x54000001);
    QCOMPARE(data.getCurrentSessionState(), MyZvFtdi::SessionBadPsw);
    QCOMPARE(data.getLastSessionStateError(), MyZvFtdi::SessionBadPsw);
    QCOMPARE(data.getInfo(), QStringLiteral("refused"));
    QCOMPARE(data.getHostname(), QStringLiteral("house.example"));
    QCOMPARE(data.getName(), QStringLiteral("Cellar"));
    const QString text = listOf(widget)->model()->index(0, 0).data().toString();
    QVERIFY2(text.contains("Cellar") && text.contains("house.example") && text.contains("refused"), qPrintable(text));

    MyMultiMasterData replaced = master(0x54000001, "Attic");
    widget.updateData(replaced);
    QCOMPARE(widget.getData(0x54000001), replaced);
}

void TestMyMultiMasterWidget::updateSerialReKeys()
{
    MyMultiMasterWidget widget(nullptr);
    widget.addXjerv(master(0x54000001, "A"));
    widget.updateSerial(0x54000001, 0x54000009);
    QVERIFY_EXCEPTION_THROWN(widget.getData(0x54000001), std::out_of_range);
    QCOMPARE(widget.getData(0x54000009).getSerial(), 0x54000009u);
    QCOMPARE(widget.getData(0x54000009).getName(), QStringLiteral("A"));
    QCOMPARE(listOf(widget)->model()->index(0, 0).data(MyMultiMasterWidget::serialRole).toUInt(), 0x54000009u);
    widget.updateName(0x54000009, QStringLiteral("B"));
    QCOMPARE(widget.getData(0x54000009).getName(), QStringLiteral("B"));
}

void TestMyMultiMasterWidget::delXjervRemovesTheRow()
{
    MyMultiMasterWidget widget(nullptr);
    widget.addXjerv(master(0x54000001, "A"));
    widget.addXjerv(master(0x54000002, "B"));
    widget.delXjerv(0x54000001);
    QCOMPARE(listOf(widget)->model()->rowCount(), 1);
    QVERIFY_EXCEPTION_THROWN(widget.getData(0x54000001), std::out_of_range);
    QCOMPARE(widget.getData(0x54000002).getName(), QStringLiteral("B"));
}

void TestMyMultiMasterWidget::checkToggleAsksForRedraw()
{
    MyMultiMasterWidget widget(nullptr);
    widget.setMultiMasterMode(true);
    widget.addXjerv(master(0x54000001, "A"));
    QSignalSpy redraw(&widget, &MyMultiMasterWidget::requestHouseLayoutRedraw);
    auto* model = qobject_cast<QStandardItemModel*>(listOf(widget)->model());
    QStandardItem* row = model->item(0);
    QVERIFY(row->isCheckable());
    row->setCheckState(Qt::Unchecked);
    QCOMPARE(redraw.count(), 1);
    QVERIFY(!widget.getData(0x54000001).isChecked());
    // A refresh of the row is no toggle.
    widget.updateName(0x54000001, QStringLiteral("B"));
    QCOMPARE(redraw.count(), 1);
}

void TestMyMultiMasterWidget::actions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("multiMasterOnly");

    QTest::newRow("connect") << "actionConnect" << false;
    QTest::newRow("remote") << "actionRemote" << false;
    QTest::newRow("read") << "actionRead" << false;
    QTest::newRow("write") << "actionWrite" << false;
    QTest::newRow("scan") << "actionScan" << false;
    QTest::newRow("diagnosis") << "actionDiagno" << false;
    QTest::newRow("modules") << "actionModuleHandler" << false;
    QTest::newRow("erase") << "actionErase" << false;
    QTest::newRow("add") << "actionAddXjerv" << true;
    QTest::newRow("delete") << "actionDelXjerv" << true;
    QTest::newRow("edit port") << "actionReplaceXjerv" << true;
}

void TestMyMultiMasterWidget::actions()
{
    QFETCH(QString, action);
    QFETCH(bool, multiMasterOnly);

    MyMultiMasterWidget widget(nullptr);
    widget.addXjerv(master(0x54000001, "A"));
    listOf(widget)->setCurrentIndex(listOf(widget)->model()->index(0, 0));
    auto* tool = widget.getToolbar()->findChild<QAction*>(action);
    if (tool == nullptr)
        tool = widget.findChild<QAction*>(action);
    QVERIFY(tool);
    QVERIFY(widget.getToolbar()->actions().contains(tool));
    QVERIFY(!tool->isVisible());

    // Spies are receivers: every request is answered from here on.
    QSignalSpy connectSpy(&widget, &MyMultiMasterWidget::requestConnect);
    QSignalSpy modeSpy(&widget, &MyMultiMasterWidget::requestConnectMode);
    QSignalSpy readSpy(&widget, &MyMultiMasterWidget::requestRead);
    QSignalSpy writeSpy(&widget, &MyMultiMasterWidget::requestWrite);
    QSignalSpy scanSpy(&widget, &MyMultiMasterWidget::requestScan);
    QSignalSpy diagnoSpy(&widget, &MyMultiMasterWidget::requestDiagno);
    QSignalSpy moduleSpy(&widget, &MyMultiMasterWidget::requestModuleHandler);
    QSignalSpy eraseSpy(&widget, &MyMultiMasterWidget::requestErase);
    QSignalSpy addSpy(&widget, &MyMultiMasterWidget::requestAddXjerv);
    QSignalSpy delSpy(&widget, &MyMultiMasterWidget::requestDelXjerv);
    QSignalSpy replaceSpy(&widget, &MyMultiMasterWidget::requestReplaceXjerv);
    QCoreApplication::processEvents();
    QCOMPARE(tool->isVisible(), !multiMasterOnly);
    widget.setMultiMasterMode(true);
    QVERIFY(tool->isVisible());
    QVERIFY(tool->isEnabled());

    modeSpy.clear();
    tool->trigger();
    const QList<QSignalSpy*> spies = {&connectSpy, &modeSpy, &readSpy, &writeSpy, &scanSpy, &diagnoSpy,
                                      &moduleSpy, &eraseSpy, &addSpy, &delSpy, &replaceSpy};
    int fired = 0;
    for (QSignalSpy* spy : spies) {
        fired += spy->count();
        // Requests about a row carry its master's address.
        if (spy->count() == 1 && !spy->at(0).isEmpty() && spy->at(0).at(0).userType() == QMetaType::UInt)
            QCOMPARE(spy->at(0).at(0).toUInt(), 0x54000001u);
    }
    QCOMPARE(fired, 1);
}

void TestMyMultiMasterWidget::connectAsksTheOppositeState()
{
    MyMultiMasterWidget widget(nullptr);
    widget.addXjerv(master(0x54000001, "A"));
    listOf(widget)->setCurrentIndex(listOf(widget)->model()->index(0, 0));
    QSignalSpy spy(&widget, &MyMultiMasterWidget::requestConnect);
    auto* connectAction = widget.findChild<QAction*>(QStringLiteral("actionConnect"));
    connectAction->trigger();
    widget.updateState(0x54000001, MyZvFtdi::SessionOpened, MyZvFtdi::SessionUndefined, QString());
    connectAction->trigger();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(1).toBool(), true);
    QCOMPARE(spy.at(1).at(1).toBool(), false);
}

void TestMyMultiMasterWidget::rowSaysTheStateInPlainWords_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message");
    // What the window says of the session's master: still asked who it is,
    // or why it was refused.
    QTest::addColumn<bool>("checking");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("second");
    QTest::newRow("connected") << int(MyZvFtdi::SessionOpened) << "INFO:Connected to ws://192.168.1.1:17483:INFO"
                               << false << QString() << "Connected";
    QTest::newRow("silent master") << int(MyZvFtdi::SessionClosed)
                                   << "ERROR:The master has not answered for 10 s:ERROR" << false << QString()
                                   << "Not connected: The master has not answered for 10 s";
    QTest::newRow("closed by the master") << int(MyZvFtdi::SessionClosed)
                                          << "ERROR:Connection closed by the master:ERROR" << false << QString()
                                          << "Not connected: Connection closed by the master";
    QTest::newRow("connecting") << int(MyZvFtdi::SessionConnecting) << "INFO:Connecting to 192.168.1.1:INFO"
                                << false << QString() << "Connecting";
    QTest::newRow("closed on request") << int(MyZvFtdi::SessionClosed) << "" << false << QString()
                                       << "Not connected";
    QTest::newRow("refused identity") << int(MyZvFtdi::SessionOpened)
                                      << "The master on this connection is 54000002, not 54000001." << false
                                      << QString()
                                      << "Connected: The master on this connection is 54000002, not 54000001";
    QTest::newRow("open, asked who it is") << int(MyZvFtdi::SessionOpened) << "" << true << QString()
                                           << "Connected, checking that it is this master";
    QTest::newRow("open, refused") << int(MyZvFtdi::SessionOpened) << "XJERV04 [1]: refused." << false
                                   << "the master on its connection is 54000002, not 54000001"
                                   << "Refused: the master on its connection is 54000002, not 54000001";
    // Closed, a session is neither checked nor refused any more.
    QTest::newRow("closed after a refusal") << int(MyZvFtdi::SessionClosed) << "" << true
                                            << "the master on its connection is 54000002, not 54000001"
                                            << "Not connected";
}

void TestMyMultiMasterWidget::rowSaysTheStateInPlainWords()
{
    QFETCH(int, state);
    QFETCH(QString, message);
    QFETCH(bool, checking);
    QFETCH(QString, refusal);
    QFETCH(QString, second);
    MyMultiMasterWidget widget(nullptr);
    widget.addXjerv(master(0x54000001, "XJERV04 [1]"));
    widget.updateIdentity(0x54000001, checking, refusal);
    widget.updateState(0x54000001, MyZvFtdi::SessionState(state), MyZvFtdi::SessionUndefined, message);
    const QModelIndex row = listOf(widget)->model()->index(0, 0);
    QCOMPARE(row.data().toString(), "XJERV04 [1] (192.168.1.1)\n" + second);
    // Whole in its tooltip, never cut in the list.
    QCOMPARE(row.data(Qt::ToolTipRole).toString(), row.data().toString());
    QCOMPARE(listOf(widget)->textElideMode(), Qt::ElideNone);
}

void TestMyMultiMasterWidget::rowOrder_data()
{
    QTest::addColumn<QList<quint32>>("order");
    QTest::addColumn<QList<quint32>>("shown");
    QTest::newRow("reversed") << QList<quint32>{3, 2, 1} << QList<quint32>{3, 2, 1};
    QTest::newRow("some first, the others after as they were") << QList<quint32>{3} << QList<quint32>{3, 1, 2};
    QTest::newRow("an address without a row is passed over") << QList<quint32>{9, 2} << QList<quint32>{2, 1, 3};
    QTest::newRow("already in order") << QList<quint32>{1, 2, 3} << QList<quint32>{1, 2, 3};
}

void TestMyMultiMasterWidget::rowOrder()
{
    QFETCH(QList<quint32>, order);
    QFETCH(QList<quint32>, shown);
    MyMultiMasterWidget widget(nullptr);
    for (const quint32 serial : {1u, 2u, 3u})
        widget.addXjerv(master(serial, QStringLiteral("M%1").arg(serial)));
    QAbstractItemView* list = listOf(widget);
    list->setCurrentIndex(list->model()->index(1, 0));
    widget.setRowOrder(order);
    QList<quint32> rows;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        rows << list->model()->index(row, 0).data(MyMultiMasterWidget::serialRole).toUInt();
    QCOMPARE(rows, shown);
    // The row the user was on stays current, wherever it went.
    QCOMPARE(list->currentIndex().data(MyMultiMasterWidget::serialRole).toUInt(), 2u);
    QCOMPARE(widget.getData(2).getName(), QString("M2"));
}

AMBERVAULT_TEST_WIDGETS(TestMyMultiMasterWidget)
#include "tst_mymultimasterwidget.moc"
