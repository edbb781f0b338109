/*
 * Drives the delegate by hand through the steps a view would take: create the editor, fill it from
 * the index, change it, and write it back to the model. A group row must get a line edit, and its
 * name must reach the project through saveToObx; a station row must get some other editor.
 */
#include "gui/audio/mystationgroupsmodeldelegate.h"

#include "core/audio/mystationgroupsmodel.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"

#include "support/testmain.h"

#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QtTest>

class TestMyStationGroupsModelDelegate : public QObject
{
    Q_OBJECT

private slots:
    void editsGroupNames_data();
    void editsGroupNames();
    void stationGetsNoLineEdit();
};

void TestMyStationGroupsModelDelegate::editsGroupNames_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("new name") << "Morning";
    QTest::newRow("empty name is kept") << "";
}

void TestMyStationGroupsModelDelegate::editsGroupNames()
{
    QFETCH(QString, typed);
    MyObxManager project;
    const int group = project.getGlobalData().addStationGroup(QStringLiteral("Evening"));
    MyStationGroupsModel model(&project);
    MyStationGroupsModelDelegate delegate;
    QWidget parent;
    const QModelIndex index = model.index(0, 0);
    // Declared after parent and so deleted before it: an editor that is a child of parent would
    // otherwise be deleted twice.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), index));
    auto* edit = qobject_cast<QLineEdit*>(editor.get());
    QVERIFY(edit);
    QCOMPARE(edit->placeholderText(), QStringLiteral("Group name"));
    delegate.setEditorData(edit, index);
    QCOMPARE(edit->text(), QStringLiteral("Evening"));
    edit->setText(typed);
    delegate.setModelData(edit, &model, index);
    QCOMPARE(index.data().toString(), typed);
    // Up to here only the model has been checked; the saved copy is read from the project after
    // this call.
    model.saveToObx();
    MyStationGroupClass saved;
    QVERIFY(project.getGlobalData().getStationGroupById(saved, group));
    QCOMPARE(saved.name, typed);
}

void TestMyStationGroupsModelDelegate::stationGetsNoLineEdit()
{
    MyObxManager project;
    MyGlobalData& global = project.getGlobalData();
    // C++ leaves open which argument is evaluated first, so the station may be created before the
    // group; nothing below depends on it.
    global.addStationToStationGroup(global.addStationGroup(QStringLiteral("G")),
                                    global.addStation(QStringLiteral("S"), 90.0));
    MyStationGroupsModel model(&project);
    MyStationGroupsModelDelegate delegate;
    QWidget parent;
    // The inner index is the group in row 0, the outer one its first child, the station.
    const QModelIndex station = model.index(0, 0, model.index(0, 0));
    QVERIFY(station.isValid());
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), station));
    // Needed before the cast: qobject_cast of a null pointer is null too, so the next check alone
    // would also pass with no editor.
    QVERIFY(editor);
    QVERIFY(!qobject_cast<QLineEdit*>(editor.get()));
}

AMBERVAULT_TEST_WIDGETS(TestMyStationGroupsModelDelegate)
#include "tst_mystationgroupsmodeldelegate.moc"
