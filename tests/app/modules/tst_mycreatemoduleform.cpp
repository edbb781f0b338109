/*
 * Checks the dialog that asks for the serial number and the parent of a new virtual module. Each
 * test builds a project in memory, adds masters or modules that occupy serial numbers, and then
 * opens the form, which takes its proposal and its parent list from that project. The form's
 * getters are compared with its widgets before and after OK. Every way of cancelling has to pass
 * through a question, which TestUserQuestion answers and records, so it must be installed before
 * the form can ask.
 */
#include "app/modules/mycreatemoduleform.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/project/myobxmanager.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace CreateModuleFormTest {

using Defs = QBaseModuleDefs;

// The getters below find widgets by object name and give null when a name changes, so renaming one
// in the form makes these tests crash.
QSpinBox* serialBox(MyCreateModuleForm& form)
{
    return form.findChild<QSpinBox*>(QStringLiteral("spinBoxSerial"));
}

QComboBox* parentBox(MyCreateModuleForm& form)
{
    return form.findChild<QComboBox*>(QStringLiteral("comboBoxParent"));
}

QPushButton* button(MyCreateModuleForm& form, QDialogButtonBox::StandardButton which)
{
    return form.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}

MyBaseJervNgModule* addMaster(MyObxManager& project, quint32 address)
{
    // The top byte of an address is the module type: 0x54000101 >> 24 gives type 0x54. The result
    // is null when no module was made or when the type is not a master, which callers check.
    return dynamic_cast<MyBaseJervNgModule*>(
        project.CreateModuleItem(Defs::ModuleType(address >> 24), address, QVersionNumber(2)));
}

} // namespace CreateModuleFormTest

using namespace CreateModuleFormTest;

class TestMyCreateModuleForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(ambervault); }
    void proposal_data();
    void proposal();
    void moduleRow_data();
    void moduleRow();
    void serialRange();
    void mastersListedAndChosen();
    void withoutMasterNoParent();
    void cancelAsksFirst_data();
    void cancelAsksFirst();
};

void TestMyCreateModuleForm::proposal_data()
{
    QTest::addColumn<QList<quint32>>("taken");
    QTest::addColumn<int>("expected");
    // A negative serial counts down from the top of the 24-bit range: -1 is 0xFFFFFF and -2 is
    // 0xFFFFFE. The form proposes the highest serial that is free.
    QTest::newRow("none of the type") << QList<quint32>() << -1;
    QTest::newRow("0xFFFFFF taken") << QList<quint32>({0x01FFFFFF}) << -2;
    QTest::newRow("two taken") << QList<quint32>({0x01FFFFFF, 0x01FFFFFE}) << -3;
    // Only -2 is taken, so the proposal goes back to -1 instead of continuing below the lowest one
    // in use.
    QTest::newRow("a gap is reused") << QList<quint32>({0x01FFFFFE}) << -1;
    // Types 0x06 and 0x0F hold the same serial, but the form is opened for type 1, so they do not
    // get in the way.
    QTest::newRow("other types do not count") << QList<quint32>({0x06FFFFFF, 0x0FFFFFFF}) << -1;
}

void TestMyCreateModuleForm::proposal()
{
    QFETCH(QList<quint32>, taken);
    QFETCH(int, expected);
    MyObxManager project;
    QVERIFY(addMaster(project, 0x54000101));
    for (quint32 address : taken)
        QVERIFY(project.CreateModuleItem(Defs::ModuleType(address >> 24), address, QVersionNumber(255)));
    MyCreateModuleForm form(nullptr, project, Defs::XQUMA08, QVersionNumber(255));
    // Before OK the getter already agrees with the number in the box.
    QCOMPARE(form.getSerial(), expected);
    QCOMPARE(serialBox(form)->value(), expected);
    QCOMPARE(form.windowTitle(), QStringLiteral("Create virtual module"));
    QCOMPARE(form.objectName(), QStringLiteral("MyCreateModuleForm"));
}

void TestMyCreateModuleForm::moduleRow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("text");
    QTest::newRow("XQUMA08") << 1 << 255 << "XQUMA08";
    QTest::newRow("family 3 one key") << 2 << 253 << "XVAKO01";
    QTest::newRow("family 0 four keys") << 4 << 248 << "XKLAU04";
    // Type 38 gives two names depending on the version, so the label cannot be worked out from the
    // type alone.
    QTest::newRow("LCD without sensor") << 38 << 254 << "XVOKEN01";
    QTest::newRow("LCD with sensor") << 38 << 255 << "XVOKEN02";
    QTest::newRow("touch, four faces") << 100 << 254 << "XPOLUT06";
}

void TestMyCreateModuleForm::moduleRow()
{
    QFETCH(int, type);
    QFETCH(int, version);
    QFETCH(QString, text);
    MyObxManager project;
    MyCreateModuleForm form(nullptr, project, Defs::ModuleType(type), QVersionNumber(version));
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("labelModuleType"))->text(), text);
}

void TestMyCreateModuleForm::serialRange()
{
    MyObxManager project;
    MyCreateModuleForm form(nullptr, project, Defs::XMIRE01, QVersionNumber(255));
    QCOMPARE(serialBox(form)->minimum(), -1000);
    QCOMPARE(serialBox(form)->maximum(), 16000000);
    // A value below the range is pulled up to the limit, not refused: -5000 becomes -1000.
    serialBox(form)->setValue(-5000);
    QCOMPARE(serialBox(form)->value(), -1000);
}

void TestMyCreateModuleForm::mastersListedAndChosen()
{
    MyObxManager project;
    MyBaseJervNgModule* first = addMaster(project, 0x54000101);
    // The second master has another type, 0x52, so the list must not be limited to one kind of
    // master.
    MyBaseJervNgModule* second = addMaster(project, 0x52000202);
    QVERIFY(first && second);
    // No answers are prepared; it is here to show at the end that choosing a parent and pressing
    // OK asks nothing.
    TestUserQuestion answers;
    answers.install();
    MyCreateModuleForm form(nullptr, project, Defs::XMIRE01, QVersionNumber(255));
    QComboBox* parents = parentBox(form);
    QCOMPARE(parents->count(), 2);
    QCOMPARE(parents->currentIndex(), 0);
    // Collected as a set, so the test does not depend on the order in which the masters are
    // listed.
    QSet<QString> texts;
    for (int row = 0; row < parents->count(); ++row) {
        texts.insert(parents->itemText(row));
        QVERIFY(parents->itemIcon(row).isNull());
    }
    QCOMPARE(texts, QSet<QString>({first->getModuleNameWithAdr(false, false), second->getModuleNameWithAdr(false, false)}));
    QVERIFY(texts.contains(first->getModuleName() + " [" + first->getAbsoluteAdrInString(false) + "]"));

    // findData compares variants, type included. The pointer must therefore be stored as
    // QBaseModule*, the type the form puts in its rows, or no row would match.
    const int secondRow = parents->findData(QVariant::fromValue(static_cast<QBaseModule*>(second)));
    QVERIFY(secondRow >= 0);
    parents->setCurrentIndex(secondRow);
    serialBox(form)->setValue(1234);
    // Choosing a row is not enough: the parent stays null until OK has been pressed.
    QVERIFY(!form.getSelectedParent());
    form.show();
    button(form, QDialogButtonBox::Ok)->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.getSerial(), 1234);
    QCOMPARE(form.getSelectedParent(), second);
    QVERIFY(answers.asked.isEmpty());
}

void TestMyCreateModuleForm::withoutMasterNoParent()
{
    MyObxManager project;
    MyCreateModuleForm form(nullptr, project, Defs::XMIRE01, QVersionNumber(255));
    QCOMPARE(parentBox(form)->count(), 0);
    form.show();
    // An empty parent list does not block OK. The caller receives a null parent and must be ready
    // for it, together with the proposed serial -1.
    button(form, QDialogButtonBox::Ok)->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.getSelectedParent(), nullptr);
    QCOMPARE(form.getSerial(), -1);
}

void TestMyCreateModuleForm::cancelAsksFirst_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    // Three ways to leave the form with two answers each make six rows, since each way could reach
    // the question by a different path.
    for (const char* way : {"Cancel", "Escape", "close"}) {
        QTest::addRow("%s, No", way) << way << int(MyUserQuestion::No);
        QTest::addRow("%s, Yes", way) << way << int(MyUserQuestion::Yes);
    }
}

void TestMyCreateModuleForm::cancelAsksFirst()
{
    QFETCH(QString, way);
    QFETCH(int, answer);
    MyObxManager project;
    // The constructor takes the answers to give in advance, here just one.
    TestUserQuestion answers({MyUserQuestion::Button(answer)});
    answers.install();
    MyCreateModuleForm form(nullptr, project, Defs::XMIRE01, QVersionNumber(255));
    // The spy listens before the form is shown, so no rejection can slip by uncounted.
    QSignalSpy rejected(&form, &QDialog::rejected);
    form.show();
    serialBox(form)->setValue(77);
    if (way == QLatin1String("Cancel"))
        button(form, QDialogButtonBox::Cancel)->click();
    else if (way == QLatin1String("Escape"))
        QTest::keyClick(&form, Qt::Key_Escape);
    else
        form.close();

    // Exactly one question is expected; a form that asked both on the button and again on closing
    // would show two.
    QCOMPARE(answers.asked.size(), 1);
    const MyUserQuestion::Question& question = answers.asked.first();
    QCOMPARE(int(question.icon), int(MyUserQuestion::IconInformation));
    QCOMPARE(question.title, QStringLiteral("Create virtual module"));
    QCOMPARE(question.text, QStringLiteral("If you cancel, the module will not be created.\n"
                                           "Do you really want to cancel?"));
    QCOMPARE(question.buttons, MyUserQuestion::Buttons(MyUserQuestion::Yes | MyUserQuestion::No));
    // No keeps the form open and must not emit rejected; Yes closes it and emits the signal once.
    const bool stays = answer == MyUserQuestion::No;
    QCOMPARE(form.isVisible(), stays);
    QCOMPARE(rejected.count(), stays ? 0 : 1);
    // The number typed before cancelling survives the question, so a user who answers No goes on
    // where he left off.
    QCOMPARE(serialBox(form)->value(), 77);
}

AMBERVAULT_TEST_WIDGETS(TestMyCreateModuleForm)
#include "tst_mycreatemoduleform.moc"
