#include "app/modbus/myfanioextrawidget.h"
#include "app/modbus/mygenmodbusiowidget.h"
#include "core/io/myanaloginputio.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "gui/widgets/myclickablelabel.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVersionNumber>
#include <QtTest>

namespace GenModbusIoWidgetTest {

using RegTypeGm = MyZvEnum::EnumThirdPartySensorRegisterType;

QString suffixGm(RegTypeGm type)
{
    return QString::number(int(type));
}

QCheckBox* boxGm(QWidget& widget, RegTypeGm type)
{
    return widget.findChild<QCheckBox*>("cbEnable_" + suffixGm(type));
}

MyClickableLabel* labelGm(QWidget& widget, RegTypeGm type)
{
    return widget.findChild<MyClickableLabel*>("lbKind_" + suffixGm(type));
}

QPushButton* buttonGm(QWidget& widget, RegTypeGm type)
{
    return widget.findChild<QPushButton*>("pbEditScript_" + suffixGm(type));
}

MyLuaModbusItem itemOfGm(RegTypeGm type)
{
    MyLuaModbusItem item;
    item.getModbusZvItemRef().setZvRegType(type);
    item.setScriptIn("--VESKO\nreturn 1");
    item.setScriptInMandatory(false);
    item.setScriptOutMandatory(false);
    MyModbusRegItem reg;
    reg.setRegisterName("mb_value");
    reg.setModbusType(MyModbusRegItem::ModbusRegTypeHolding);
    item.getModbusZvItemRef().addModbusReg(reg);
    return item;
}

QList<RegTypeGm> typesOfGm(const MyBaseModbusIo& io)
{
    return io.getRegisterTypeList();
}

} // namespace GenModbusIoWidgetTest

using namespace GenModbusIoWidgetTest;

class TestMyGenModbusIoWidget : public QObject
{
    Q_OBJECT

private slots:
    void rowsPerKind();
    void singleKindOfGenericDeviceForced_data();
    void singleKindOfGenericDeviceForced();
    void otherModulesLeaveTheKindFree();
    void labelTogglesTheBox();
    void checkingMakesAFreshItem();
    void uncheckedKindLeavesTheIoOnSave();
    void unlistedKindDropsOnSave();
    void noKindEnabledReportsIssues();
    void rawValuesHiddenAndKept();
    void secondSaveChangesNothing();
    void hostsTheExtraWidget();
    void refusesOtherIos();
};

void TestMyGenModbusIoWidget::rowsPerKind()
{
    MyGenModbusModule module(0xF1000040, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    io.setIoName("Lounge");
    io.setRegisterList(QList<MyLuaModbusItem>{itemOfGm(MyZvEnum::RegisterSetPoint)});
    MyGenModbusIoWidget widget(nullptr, &io, nullptr);
    QCOMPARE(widget.objectName(), QString("MyGenModbusIoWidget"));
    QCOMPARE(widget.findChild<QLineEdit*>("nameEdit")->text(), QString("Lounge"));
    for (RegTypeGm type : {MyZvEnum::RegisterMeasuredTemp, MyZvEnum::RegisterSetPoint, MyZvEnum::RegisterTempMode}) {
        QVERIFY(boxGm(widget, type));
        QCOMPARE(labelGm(widget, type)->text(), MyZvEnum::getThirdPartyRegisterTypeString(type));
        QCOMPARE(buttonGm(widget, type)->text(), QString("Edit script"));
        QCOMPARE(buttonGm(widget, type)->property("LuaRegType").value<RegTypeGm>(), type);
        const bool held = type == MyZvEnum::RegisterSetPoint;
        QCOMPARE(boxGm(widget, type)->isChecked(), held);
        QVERIFY(boxGm(widget, type)->isEnabled());
        QCOMPARE(buttonGm(widget, type)->isEnabled(), held);
    }
    QCOMPARE(widget.hasAtLeastOneIssue(), false);
}

void TestMyGenModbusIoWidget::singleKindOfGenericDeviceForced_data()
{
    QTest::addColumn<bool>("withItem");
    QTest::newRow("I/O holds the item") << true;
    QTest::newRow("I/O holds none") << false;
}

void TestMyGenModbusIoWidget::singleKindOfGenericDeviceForced()
{
    QFETCH(bool, withItem);
    MyGenModbusModule module(0xF1000041, QVersionNumber(1));
    MyFanModbusIo io(&module, 1);
    io.setRegisterList(withItem ? QList<MyLuaModbusItem>{itemOfGm(MyZvEnum::RegisterFanSpeed)}
                                : QList<MyLuaModbusItem>{});
    MyGenModbusIoWidget widget(nullptr, &io, nullptr);
    QCheckBox* fanBox = boxGm(widget, MyZvEnum::RegisterFanSpeed);
    QVERIFY(!fanBox->isEnabled());
    QVERIFY(!labelGm(widget, MyZvEnum::RegisterFanSpeed)->isClickable());
    QCOMPARE(fanBox->isChecked(), withItem);
    QCOMPARE(buttonGm(widget, MyZvEnum::RegisterFanSpeed)->isEnabled(), withItem);
}

void TestMyGenModbusIoWidget::otherModulesLeaveTheKindFree()
{
    MyAircoModbusModule module(0xF3000042, QVersionNumber(1));
    MyFanModbusIo io(&module, 1);
    MyGenModbusIoWidget widget(nullptr, &io, nullptr);
    QVERIFY(boxGm(widget, MyZvEnum::RegisterFanSpeed)->isEnabled());
    QVERIFY(labelGm(widget, MyZvEnum::RegisterFanSpeed)->isClickable());
}

void TestMyGenModbusIoWidget::labelTogglesTheBox()
{
    MyGenModbusModule module(0xF1000043, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    io.setRegisterList(QList<MyLuaModbusItem>{});
    MyGenModbusIoWidget widget(nullptr, &io, nullptr);
    QCheckBox* modeBox = boxGm(widget, MyZvEnum::RegisterTempMode);
    QTest::mouseClick(labelGm(widget, MyZvEnum::RegisterTempMode), Qt::LeftButton);
    QVERIFY(modeBox->isChecked());
    QVERIFY(buttonGm(widget, MyZvEnum::RegisterTempMode)->isEnabled());
    QTest::mouseClick(labelGm(widget, MyZvEnum::RegisterTempMode), Qt::LeftButton);
    QVERIFY(!modeBox->isChecked());
    QVERIFY(!buttonGm(widget, MyZvEnum::RegisterTempMode)->isEnabled());
}

void TestMyGenModbusIoWidget::checkingMakesAFreshItem()
{
    MyGenModbusModule module(0xF1000044, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    io.setRegisterList(QList<MyLuaModbusItem>{});
    MyGenModbusIoWidget widget(nullptr, &io, nullptr);
    QSignalSpy spy(&widget, &MyBaseIoWidget::ioHasIssues);
    boxGm(widget, MyZvEnum::RegisterMeasuredTemp)->click();
    QPushButton* edit = buttonGm(widget, MyZvEnum::RegisterMeasuredTemp);
    QVERIFY(edit->isEnabled());
    // The measured temperature's input script is mandatory: the fresh item has none.
    QVERIFY(!edit->icon().isNull());
    QCOMPARE(widget.hasAtLeastOneIssue(), true);
    QCOMPARE(spy.last().at(0).toBool(), true);

    widget.saveDataToIo(&io);
    const MyLuaModbusItem item = io.getLuaItemConst(MyZvEnum::RegisterMeasuredTemp);
    QCOMPARE(item.getZvRegType(), MyZvEnum::RegisterMeasuredTemp);
    QVERIFY(item.getModbusZvItemConst().getModbusRegsConst().isEmpty());
    QVERIFY(item.getScriptIn().isEmpty());
    QVERIFY(item.getScriptOut().isEmpty());
    QCOMPARE(item.getScriptInErrorStr(), QString("Script never run"));
    QCOMPARE(item.getScriptOutErrorStr(), QString("Script never run"));
    QCOMPARE(item.getScriptInError(), MyLuaModbusItem::LuaScriptErrorUnknown);
    QCOMPARE(item.getModbusZvItemConst().getModbus2zvRetInfo(),
             MyLuaModbusItem::getRegisterDescription(MyZvEnum::RegisterMeasuredTemp));
    QCOMPARE(item.getModbusZvItemConst().getSendOnChange(), false);
    QCOMPARE(item.getZvLuaConstants(), MyLuaModbusItem::getZvRegAndConstLuaList(MyZvEnum::RegisterMeasuredTemp));
    QCOMPARE(item.getScriptInMandatory(), io.getDefaultInScriptMandatory(MyZvEnum::RegisterMeasuredTemp));
    QCOMPARE(item.getScriptOutMandatory(), io.getDefaultOutScriptMandatory(MyZvEnum::RegisterMeasuredTemp));
}

void TestMyGenModbusIoWidget::uncheckedKindLeavesTheIoOnSave()
{
    MyGenModbusModule module(0xF1000045, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    io.setRegisterList(QList<MyLuaModbusItem>{itemOfGm(MyZvEnum::RegisterSetPoint), itemOfGm(MyZvEnum::RegisterTempMode)});
    MyGenModbusIoWidget widget(nullptr, &io, nullptr);
    boxGm(widget, MyZvEnum::RegisterSetPoint)->click();
    QVERIFY(!buttonGm(widget, MyZvEnum::RegisterSetPoint)->isEnabled());
    // Nothing reaches the I/O before saving.
    QCOMPARE(typesOfGm(io), (QList<RegTypeGm>{MyZvEnum::RegisterSetPoint, MyZvEnum::RegisterTempMode}));
    widget.saveDataToIo(&io);
    QCOMPARE(typesOfGm(io), QList<RegTypeGm>{MyZvEnum::RegisterTempMode});
    QCOMPARE(io.getLuaItemConst(MyZvEnum::RegisterTempMode), itemOfGm(MyZvEnum::RegisterTempMode));
}

void TestMyGenModbusIoWidget::unlistedKindDropsOnSave()
{
    MyGenModbusModule module(0xF1000046, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    io.setRegisterList(QList<MyLuaModbusItem>{itemOfGm(MyZvEnum::RegisterRelayState), itemOfGm(MyZvEnum::RegisterSetPoint)});
    MyGenModbusIoWidget widget(nullptr, &io, nullptr);
    QVERIFY(!boxGm(widget, MyZvEnum::RegisterRelayState));
    widget.saveDataToIo(&io);
    QCOMPARE(typesOfGm(io), QList<RegTypeGm>{MyZvEnum::RegisterSetPoint});
}

void TestMyGenModbusIoWidget::noKindEnabledReportsIssues()
{
    MyGenModbusModule module(0xF1000047, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    io.setRegisterList(QList<MyLuaModbusItem>{itemOfGm(MyZvEnum::RegisterSetPoint)});
    MyGenModbusIoWidget widget(nullptr, &io, nullptr);
    QSignalSpy spy(&widget, &MyBaseIoWidget::ioHasIssues);
    boxGm(widget, MyZvEnum::RegisterSetPoint)->click();
    QCOMPARE(spy.last().at(0).toBool(), true);
    QCOMPARE(widget.hasAtLeastOneIssue(), false);
}

void TestMyGenModbusIoWidget::rawValuesHiddenAndKept()
{
    MyGenModbusModule module(0xF1000048, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    io.setBcstWorkingValues(false);
    MyGenModbusIoWidget widget(nullptr, &io, nullptr);
    widget.show();
    auto* raw = widget.findChild<QCheckBox*>("rawValuesCheckBox");
    QVERIFY(raw);
    QVERIFY(!raw->isVisible());
    io.setBcstWorkingValues(true);
    widget.saveDataToIo(&io);
    QCOMPARE(io.getBcstWorkingValues(), false);
}

void TestMyGenModbusIoWidget::secondSaveChangesNothing()
{
    MyGenModbusModule module(0xF1000049, QVersionNumber(1));
    MyTempModbusIo io(&module, 1);
    io.setRegisterList(QList<MyLuaModbusItem>{itemOfGm(MyZvEnum::RegisterSetPoint)});
    MyGenModbusIoWidget widget(nullptr, &io, nullptr);
    widget.findChild<QLineEdit*>("nameEdit")->setText("Kitchen");
    boxGm(widget, MyZvEnum::RegisterTempMode)->click();
    widget.saveDataToIo(&io);
    const QList<MyLuaModbusItem> first = io.getLuaItemsCopy();
    widget.saveDataToIo(&io);
    QCOMPARE(io.getIoName(), QString("Kitchen"));
    QCOMPARE(io.getLuaItemsCopy(), first);
}

void TestMyGenModbusIoWidget::hostsTheExtraWidget()
{
    MyGenModbusModule module(0xF100004A, QVersionNumber(1));
    MyFanModbusIo io(&module, 1);
    io.setNumberOfSpeed(2);
    auto* extra = new MyFanIoExtraWidget(nullptr, &io);
    MyGenModbusIoWidget widget(nullptr, &io, extra);
    QVERIFY(widget.isAncestorOf(extra));
    QSignalSpy spy(&widget, &MyBaseIoWidget::ioHasIssues);
    emit extra->ioHasIssues(true);
    QCOMPARE(spy.count(), 1);
    widget.findChild<QSpinBox*>("sbNbrSpeed")->setValue(6);
    widget.saveDataToIo(&io);
    QCOMPARE(int(io.getNumberOfSpeed()), 6);
}

void TestMyGenModbusIoWidget::refusesOtherIos()
{
    MyGenModbusModule module(0xF100004B, QVersionNumber(1));
    MyAnalogInputIo plain(&module, 1);
    plain.setIoName("Plain");
    {
        TestUserQuestion answers({MyUserQuestion::Ok});
        answers.install();
        MyGenModbusIoWidget widget(nullptr, &plain, nullptr);
        QCOMPARE(answers.asked.size(), 1);
        QCOMPARE(answers.asked.first().title, QString("Error"));
        QCOMPARE(answers.asked.first().text,
                 QString("MyGenModbusIoWidget only handles MyBaseModbusIo. Please contact support !"));
        QVERIFY(widget.findChildren<QCheckBox*>().isEmpty());
        // Given a Modbus I/O afterwards, the empty widget neither reads nor writes it.
        MyTempModbusIo later(&module, 3);
        later.setIoName("Later");
        widget.loadDataFromIo(&later);
        widget.saveDataToIo(&later);
        QCOMPARE(later.getIoName(), QString("Later"));
    }
    MyTempModbusIo io(&module, 2);
    io.setIoName("Hall");
    MyGenModbusIoWidget widget(nullptr, &io, nullptr);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Given IO is not a MyBaseModbusIo \"Plain\" 57$"));
    widget.loadDataFromIo(&plain);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Given IO is not a MyBaseModbusIo \"Plain\" 57$"));
    widget.saveDataToIo(&plain);
    QCOMPARE(plain.getIoName(), QString("Plain"));
    QCOMPARE(widget.findChild<QLineEdit*>("nameEdit")->text(), QString("Hall"));
}

AMBERVAULT_TEST_WIDGETS(TestMyGenModbusIoWidget)
#include "tst_mygenmodbusiowidget.moc"
