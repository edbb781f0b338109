#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/links/qlinkclockio.h"
#include "core/links/qlinkioio.h"
#include "core/objects/qhorlobj.h"
#include "core/project/myobxmanager.h"
#include "gui/links/mylinkactionslistwidgetfactory.h"
#include "gui/widgets/myradiobuttonlistwidget.h"
#include "support/testmain.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {
QVariant commandValue(QBaseLinkDefs::EnumCommand command)
{
    return QVariant::fromValue(command);
}

QRadioButton* checkedActionButton(const MyRadioButtonListWidget& list)
{
    for (QRadioButton* button : list.radioButtons()) {
        if (button->isChecked())
            return button;
    }
    return nullptr;
}
} // namespace

class TestMyLinkActionsListWidgetFactory : public QObject
{
    Q_OBJECT

private slots:
    void pushToRelay();
    void selectingTheLinkCommand();
    void disabledCommandIsNeverSelected();
    void commandNoLongerAllowed();
    void linkWithoutActions();
};

void TestMyLinkActionsListWidgetFactory::pushToRelay()
{
    QWidget dialog;
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QTorIo relay(nullptr, 1);
    QLinkIoIo link(&project, &push, &relay);
    MyLinkActionsListWidgetFactory factory(&dialog, link, project);
    MyRadioButtonListWidget* list = factory.createRadioButtonListWidget();
    QVERIFY(list);
    QCOMPARE(list->parent(), &dialog);
    QCOMPARE(list->objectName(), QStringLiteral("MyRadioButtonListWidget"));
    auto* column = list->findChild<QVBoxLayout*>(QStringLiteral("vlRadioList"));
    QVERIFY(column);
    QCOMPARE(column->spacing(), 10);

    const QList<QBaseLinkDefs::EnumCommand> expected = {QBaseLinkDefs::CMDONOFF, QBaseLinkDefs::CMDON,
                                                         QBaseLinkDefs::CMDOFF, QBaseLinkDefs::CMDMAINT,
                                                         QBaseLinkDefs::CMDTEMPO};
    QCOMPARE(list->radioButtons().size(), expected.size());
    QCOMPARE(column->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QRadioButton* button = list->radioButtons().at(i);
        QCOMPARE(button->parent(), list);
        QCOMPARE(column->itemAt(i)->widget(), button);
        QCOMPARE(button->text(), QBaseLinkDefs::getActionTextGeneric(expected.at(i)));
        QCOMPARE(button->property("data"), commandValue(expected.at(i)));
        QCOMPARE(button->property("data").userType(), qMetaTypeId<QBaseLinkDefs::EnumCommand>());
        QVERIFY(button->isEnabled());
        QCOMPARE(button->toolTip(), QString());
        QVERIFY(!button->isChecked());
    }
    QCOMPARE(QMetaType::typeName(qMetaTypeId<QBaseLinkDefs::EnumCommand>()), "QBaseLinkDefs::EnumCommand");
}

void TestMyLinkActionsListWidgetFactory::selectingTheLinkCommand()
{
    QWidget dialog;
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QTorIo relay(nullptr, 1);
    QLinkIoIo link(&project, &push, &relay);
    link.setAction(QBaseLinkDefs::CMDOFF);
    MyLinkActionsListWidgetFactory factory(&dialog, link, project);
    MyRadioButtonListWidget* list = factory.createRadioButtonListWidget();
    QSignalSpy changed(list, &MyRadioButtonListWidget::radioButtonChanged);

    list->select(commandValue(link.getAction()));
    QCOMPARE(checkedActionButton(*list), list->radioButtons().at(2));
    QCOMPARE(list->current(), commandValue(QBaseLinkDefs::CMDOFF));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0), commandValue(QBaseLinkDefs::CMDOFF));

    // A click by the user reports the new choice.
    list->radioButtons().at(4)->click();
    QCOMPARE(list->current(), commandValue(QBaseLinkDefs::CMDTEMPO));
    QCOMPARE(changed.size(), 2);
}

void TestMyLinkActionsListWidgetFactory::disabledCommandIsNeverSelected()
{
    QWidget dialog;
    MyObxManager project;
    project.getParamGlobal().setMultiMaster(true);
    QInputIo push(nullptr, 0);
    QTorIo relay(nullptr, 1);
    QLinkIoIo link(&project, &push, &relay);
    link.setAction(QBaseLinkDefs::CMDMAINT);
    MyLinkActionsListWidgetFactory factory(&dialog, link, project);
    MyRadioButtonListWidget* list = factory.createRadioButtonListWidget();
    QRadioButton* maintain = list->radioButtons().at(3);
    QVERIFY(!maintain->isEnabled());
    QCOMPARE(maintain->toolTip(), QStringLiteral("The maintain action is not available in multi-Master mode."));

    QSignalSpy changed(list, &MyRadioButtonListWidget::radioButtonChanged);
    QTest::ignoreMessage(QtDebugMsg, "Given property belongs to a disabled button, not selected");
    list->select(commandValue(link.getAction()));
    QCOMPARE(checkedActionButton(*list), nullptr);
    QVERIFY(!list->current().isValid());
    QCOMPARE(changed.size(), 0);
}

void TestMyLinkActionsListWidgetFactory::commandNoLongerAllowed()
{
    QWidget dialog;
    MyObxManager project;
    QHorlObj clock(MyZvEnum::ClockStandard);
    QTorIo relay(nullptr, 1);
    QLinkClockIo link(&project, &clock, &relay);
    link.setAction(QBaseLinkDefs::CMDONOFF);
    MyLinkActionsListWidgetFactory factory(&dialog, link, project);
    MyRadioButtonListWidget* list = factory.createRadioButtonListWidget();
    QCOMPARE(list->radioButtons().size(), 3);
    QTest::ignoreMessage(QtDebugMsg, "Given property in userData is not in list !");
    list->select(commandValue(link.getAction()));
    QCOMPARE(checkedActionButton(*list), nullptr);
    QCOMPARE(list->radioButtons().size(), 3);
}

void TestMyLinkActionsListWidgetFactory::linkWithoutActions()
{
    QWidget dialog;
    MyObxManager project;
    QTempIo sensor(nullptr, 0);
    QTorIo relay(nullptr, 1);
    QLinkIoIo link(&project, &sensor, &relay);
    MyLinkActionsListWidgetFactory factory(&dialog, link, project);
    QTest::ignoreMessage(QtDebugMsg, "Error list contains no action. This type of link is not handled !");
    QCOMPARE(factory.createRadioButtonListWidget(), nullptr);
    QVERIFY(dialog.findChildren<MyRadioButtonListWidget*>().isEmpty());
}

AMBERVAULT_TEST_WIDGETS(TestMyLinkActionsListWidgetFactory)
#include "tst_mylinkactionslistwidgetfactory.moc"
