/*
 * Drives a phone number delegate through the calls an item view would make: create the editor,
 * fill it, write it back and place it. Typing is tested key by key against a length limit and an
 * input rule, with the resulting text and its completeness checked apart. A second test uses a
 * model whose edit and display roles differ, to pin down which role is read and which is written.
 */
#include "gui/widgets/myphonelineeditdelegate.h"

#include "support/testmain.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QtTest>

#include <memory>

namespace PhoneDelegateTest {

// Shows one text and edits another, so the roles the delegate reads show.
class TwoRoleModel : public QStandardItemModel
{
public:
    TwoRoleModel() : QStandardItemModel(1, 1) {}
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::EditRole)
            return QStringLiteral("+999");
        return QStandardItemModel::data(index, role);
    }
};

} // namespace PhoneDelegateTest

using namespace PhoneDelegateTest;

class TestMyPhoneLineEditDelegate : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void rolesAndGeometry();
};

void TestMyPhoneLineEditDelegate::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("complete");
    // With the plus in front this makes 24 characters, exactly the editor's maximum length.
    const QString digits23 = QStringLiteral("12345678901234567890123");
    QTest::newRow("plus and 8 digits") << "+12345678" << "+12345678" << true;
    QTest::newRow("plus and 23 digits") << "+" + digits23 << "+" + digits23 << true;
    // Seven digits stay in the field but do not count as complete, so a short number can still be
    // typed on.
    QTest::newRow("plus and 7 digits") << "+1234567" << "+1234567" << false;
    // 1 + 23 + 1 = 25 characters; the final 4 is dropped and the text stays complete.
    QTest::newRow("a 25th character") << "+" + digits23 + "4" << "+" + digits23 << true;
    QTest::newRow("no plus") << "12345678" << "" << false;
    QTest::newRow("letters") << "+12ab345678" << "+12345678" << true;
    QTest::newRow("spaces") << "+12 345 678" << "+12345678" << true;
    QTest::newRow("second plus") << "+1+2345678" << "+12345678" << true;
}

void TestMyPhoneLineEditDelegate::typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(bool, complete);
    MyPhoneLineEditDelegate delegate(nullptr);
    QWidget host;
    QStandardItemModel model(1, 1);
    // The editor is a child of host but also held by the pointer. Being declared after host, the
    // pointer deletes it first and the child leaves its parent; in the other order it would be
    // deleted twice.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&host, QStyleOptionViewItem(), model.index(0, 0)));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    QVERIFY(line);
    QCOMPARE(line->maxLength(), 24);
    // Keys arrive one at a time, so a refused character is lost while the rest goes on:
    // +12ab345678 loses a and b and ends as +12345678.
    QTest::keyClicks(line, typed);
    QCOMPARE(line->text(), text);
    QCOMPARE(line->hasAcceptableInput(), complete);
}

void TestMyPhoneLineEditDelegate::rolesAndGeometry()
{
    MyPhoneLineEditDelegate delegate(nullptr);
    QWidget host;
    TwoRoleModel model;
    model.setData(model.index(0, 0), QStringLiteral("+3312345678"), Qt::DisplayRole);
    const QModelIndex index = model.index(0, 0);
    QStyleOptionViewItem option;
    option.rect = QRect(3, 4, 150, 22);
    std::unique_ptr<QWidget> editor(delegate.createEditor(&host, option, index));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    delegate.setEditorData(line, index);
    // Had the delegate read the edit role, the line would show +999 here.
    QCOMPARE(line->text(), QStringLiteral("+3312345678"));
    line->setText(QStringLiteral("+4412345678"));
    delegate.setModelData(line, &model, index);
    // The item is asked directly, because the model's own data() would answer +999 for the edit
    // role whatever was written.
    QCOMPARE(model.item(0)->data(Qt::EditRole).toString(), QStringLiteral("+4412345678"));
    delegate.updateEditorGeometry(line, option, index);
    QCOMPARE(line->geometry(), option.rect);
}

AMBERVAULT_TEST_WIDGETS(TestMyPhoneLineEditDelegate)
#include "tst_myphonelineeditdelegate.moc"
