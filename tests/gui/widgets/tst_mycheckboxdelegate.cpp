/*
 * Plays the part of an item view for the delegate: it creates an editor, loads it from the model,
 * may click it, and writes it back, without any view. Each test starts from a fresh one-cell model
 * and a shown host widget built in init(), so a value left by one case cannot reach the next. The
 * table-driven test covers plain and inverted delegates, while the last two hand the delegate
 * editors that it did not create.
 */
#include "gui/widgets/mycheckboxdelegate.h"

#include "gui/widgets/mycheckboxredgreen.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QtTest>

#include <memory>

namespace CheckBoxDelegateTest {

// editorShape() checks the editor against these values: the alignment must reach the layout item,
// and the rect must become the editor's geometry.
QStyleOptionViewItem centredOption()
{
    QStyleOptionViewItem option;
    option.decorationAlignment = Qt::AlignCenter;
    option.rect = QRect(0, 0, 120, 24);
    return option;
}

} // namespace CheckBoxDelegateTest

using namespace CheckBoxDelegateTest;

class TestMyCheckBoxDelegate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editorShape();
    void openAndClose_data();
    void openAndClose();
    void editorWithoutTheBoxIgnored();
    void boxItselfAsEditor();

private:
    std::unique_ptr<QStandardItemModel> m_model;
    // Parent of the created editors. They are also held by a local unique_ptr, which deletes them
    // when the test function ends, before cleanup() deletes the host, so none is deleted twice.
    std::unique_ptr<QWidget> m_host;
};

void TestMyCheckBoxDelegate::init()
{
    m_model = std::make_unique<QStandardItemModel>(1, 1);
    m_host = std::make_unique<QWidget>();
    m_host->resize(200, 60);
    m_host->show();
}

void TestMyCheckBoxDelegate::cleanup()
{
    m_host.reset();
    m_model.reset();
}

void TestMyCheckBoxDelegate::editorShape()
{
    MyCheckBoxDelegate delegate(nullptr, false);
    const QStyleOptionViewItem option = centredOption();
    std::unique_ptr<QWidget> editor(delegate.createEditor(m_host.get(), option, m_model->index(0, 0)));
    QCOMPARE(editor->parentWidget(), m_host.get());
    auto* box = editor->findChild<MyCheckBoxRedGreen*>(QStringLiteral("editorCheckbox"));
    QVERIFY(box);
    QVERIFY(box->getAutoLegend());
    QVERIFY(editor->autoFillBackground());
    QVERIFY(box->autoFillBackground());
    auto* layout = qobject_cast<QHBoxLayout*>(editor->layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins());
    QCOMPARE(layout->stretch(0), 1);
    QCOMPARE(layout->itemAt(0)->alignment(), Qt::AlignCenter);
    delegate.updateEditorGeometry(editor.get(), option, m_model->index(0, 0));
    QCOMPARE(editor->geometry(), option.rect);
}

// Inversion applies when the value is loaded; the box's own state is what gets written. With
// invert set and true stored, the box shows false: untouched it writes false, clicked it becomes
// true and writes true.
void TestMyCheckBoxDelegate::openAndClose_data()
{
    QTest::addColumn<bool>("invert");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("written");
    QTest::newRow("plain, true, untouched") << false << true << false << true << true;
    QTest::newRow("plain, false, untouched") << false << false << false << false << false;
    QTest::newRow("plain, false, clicked") << false << false << true << false << true;
    QTest::newRow("inverted, true, untouched") << true << true << false << false << false;
    QTest::newRow("inverted, true, clicked") << true << true << true << false << true;
    QTest::newRow("inverted, false, untouched") << true << false << false << true << true;
}

void TestMyCheckBoxDelegate::openAndClose()
{
    QFETCH(bool, invert);
    QFETCH(bool, stored);
    QFETCH(bool, click);
    QFETCH(bool, shown);
    QFETCH(bool, written);
    m_model->setData(m_model->index(0, 0), stored, Qt::EditRole);
    // Created after the value is seeded, so the seeding does not count as a change.
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    MyCheckBoxDelegate delegate(nullptr, invert);
    const QModelIndex index = m_model->index(0, 0);
    std::unique_ptr<QWidget> editor(delegate.createEditor(m_host.get(), centredOption(), index));
    editor->setGeometry(centredOption().rect);
    // Showing the editor lets its layout size the box, which the click at the box's centre relies
    // on.
    editor->show();
    auto* box = editor->findChild<MyCheckBoxRedGreen*>(QStringLiteral("editorCheckbox"));
    delegate.setEditorData(editor.get(), index);
    QCOMPARE(box->isChecked(), shown);
    if (click)
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    delegate.setModelData(editor.get(), m_model.get(), index);
    QCOMPARE(m_model->data(index, Qt::EditRole).toBool(), written);
    // The model sees an equal value when nothing changed.
    QCOMPARE(changed.count(), written == stored ? 0 : 1);
}

void TestMyCheckBoxDelegate::editorWithoutTheBoxIgnored()
{
    m_model->setData(m_model->index(0, 0), true, Qt::EditRole);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    MyCheckBoxDelegate delegate(nullptr, false);
    QWidget editor;
    // Differs from the expected box in both type and object name. With true stored and no
    // inversion, it would become checked if the delegate took it for its own.
    auto* other = new QCheckBox(&editor);
    other->setObjectName(QStringLiteral("somethingElse"));
    delegate.setEditorData(&editor, m_model->index(0, 0));
    QVERIFY(!other->isChecked());
    delegate.setModelData(&editor, m_model.get(), m_model->index(0, 0));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_model->data(m_model->index(0, 0), Qt::EditRole), QVariant(true));
}

void TestMyCheckBoxDelegate::boxItselfAsEditor()
{
    m_model->setData(m_model->index(0, 0), true, Qt::EditRole);
    MyCheckBoxDelegate delegate(nullptr, true);
    MyCheckBoxRedGreen box;
    // Starts checked, so the unchecked result below has to come from the inverted load of true.
    // Writing back then stores false.
    box.setChecked(true);
    delegate.setEditorData(&box, m_model->index(0, 0));
    QVERIFY(!box.isChecked());
    delegate.setModelData(&box, m_model.get(), m_model->index(0, 0));
    QCOMPARE(m_model->data(m_model->index(0, 0), Qt::EditRole), QVariant(false));
}

AMBERVAULT_TEST_WIDGETS(TestMyCheckBoxDelegate)
#include "tst_mycheckboxdelegate.moc"
