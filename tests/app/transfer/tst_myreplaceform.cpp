#include "app/transfer/myreplaceform.h"

#include "core/com/myreplacedcardinfo.h"
#include "core/modules/qbasemoduledefs.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace tstmyreplaceform {

// An XVEDA01 (type 9) with serial 0x1234.
constexpr quint32 ReplacedAddress = 0x09001234;

MyReplacedCardInfo record(quint32 address, int version, const QString& name = QString())
{
    MyReplacedCardInfo info;
    info.setAbsAddr(address);
    info.setVersion(QVersionNumber(version));
    info.setModuleName(name);
    return info;
}

template<typename T> T* replaceChild(QDialog& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

void pressOk(QDialog& dialog)
{
    replaceChild<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

} // namespace tstmyreplaceform

using namespace tstmyreplaceform;

class TstMyReplaceForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formShowsTheReplacedModule();
    void withoutCandidatesTheSerialIsChosen();
    void withCandidatesTheCandidateIsChosen();
    void radioButtonsEnableTheirInput();
    void unchangedSerialGivesTheOwnAddress();
    void zeroSerialIsRefused();
    void typedSerialKeepsTheType_data();
    void typedSerialKeepsTheType();
    void candidateWinsOverTheSpinBox();

private:
    std::unique_ptr<TestUserQuestion> m_answers;
    QList<MyReplacedCardInfo> m_candidates;
};

void TstMyReplaceForm::init()
{
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_candidates = {record(0x09000077, 3), record(0x09000088, 4)};
}

void TstMyReplaceForm::cleanup()
{
    m_answers.reset();
}

void TstMyReplaceForm::formShowsTheReplacedModule()
{
    MyReplaceForm form(nullptr, m_candidates, record(ReplacedAddress, 2, "Kitchen [150999604]"));
    QCOMPARE(form.objectName(), QString("MyReplaceForm"));
    QCOMPARE(form.size(), QSize(426, 141));
    QCOMPARE(replaceChild<QLabel>(form, "labelModule")->text(), QString("Kitchen [150999604]"));
    QCOMPARE(replaceChild<QLabel>(form, "labelTypeValue")->text(),
             QBaseModuleDefs::getRefName(ReplacedAddress, QVersionNumber(2)));
    auto* combo = replaceChild<QComboBox>(form, "comboReplace");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QBaseModuleDefs::getRefNameWithAdr(0x09000088, QVersionNumber(4)));
    QCOMPARE(combo->itemData(1).toUInt(), 0x09000088u);
    auto* spin = replaceChild<QSpinBox>(form, "spinBoxReplace");
    QCOMPARE(spin->minimum(), -1000);
    QCOMPARE(spin->maximum(), 16000000);
    auto* grid = form.findChild<QGridLayout*>("gridLayout_3");
    QCOMPARE(grid->columnStretch(0), 20);
    QCOMPARE(grid->columnStretch(1), 80);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(grid->rowStretch(row), 20);
}

void TstMyReplaceForm::withoutCandidatesTheSerialIsChosen()
{
    const QList<MyReplacedCardInfo> none;
    MyReplaceForm form(nullptr, none, record(ReplacedAddress, 2));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(replaceChild<QRadioButton>(form, "radSpinBoxReplace")->isChecked());
    QVERIFY(replaceChild<QSpinBox>(form, "spinBoxReplace")->isEnabled());
    QCOMPARE(form.focusWidget(), static_cast<QWidget*>(replaceChild<QSpinBox>(form, "spinBoxReplace")));
    QVERIFY(!replaceChild<QRadioButton>(form, "radComboReplace")->isEnabled());
}

void TstMyReplaceForm::withCandidatesTheCandidateIsChosen()
{
    MyReplaceForm form(nullptr, m_candidates, record(ReplacedAddress, 2));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(replaceChild<QRadioButton>(form, "radComboReplace")->isChecked());
    QCOMPARE(form.focusWidget(), static_cast<QWidget*>(replaceChild<QComboBox>(form, "comboReplace")));
    QVERIFY(!replaceChild<QRadioButton>(form, "radSpinBoxReplace")->isChecked());
    QVERIFY(!replaceChild<QSpinBox>(form, "spinBoxReplace")->isEnabled());
}

void TstMyReplaceForm::radioButtonsEnableTheirInput()
{
    MyReplaceForm form(nullptr, m_candidates, record(ReplacedAddress, 2));
    replaceChild<QRadioButton>(form, "radSpinBoxReplace")->setChecked(true);
    QVERIFY(replaceChild<QSpinBox>(form, "spinBoxReplace")->isEnabled());
    QVERIFY(!replaceChild<QComboBox>(form, "comboReplace")->isEnabled());
    replaceChild<QRadioButton>(form, "radComboReplace")->setChecked(true);
    QVERIFY(!replaceChild<QSpinBox>(form, "spinBoxReplace")->isEnabled());
    QVERIFY(replaceChild<QComboBox>(form, "comboReplace")->isEnabled());
}

void TstMyReplaceForm::unchangedSerialGivesTheOwnAddress()
{
    const QList<MyReplacedCardInfo> none;
    MyReplaceForm form(nullptr, none, record(ReplacedAddress, 2));
    QCOMPARE(replaceChild<QSpinBox>(form, "spinBoxReplace")->value(), 0x1234);
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.getReplaceAdr(), ReplacedAddress);
    QVERIFY(m_answers->asked.isEmpty());
}

void TstMyReplaceForm::zeroSerialIsRefused()
{
    const QList<MyReplacedCardInfo> none;
    MyReplaceForm form(nullptr, none, record(ReplacedAddress, 2));
    form.show();
    replaceChild<QSpinBox>(form, "spinBoxReplace")->setValue(0);
    pressOk(form);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().text, QString("The serial number cannot be null"));
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Replace module"));
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconWarning);
    QVERIFY(form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void TstMyReplaceForm::typedSerialKeepsTheType_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<quint32>("address");
    QTest::newRow("one") << 1 << 0x09000001u;
    QTest::newRow("highest") << 16000000 << 0x09F42400u;
    // The type byte stays the replaced module's, not 0xFF.
    QTest::newRow("minus one") << -1 << 0x09FFFFFFu;
    QTest::newRow("lowest") << -1000 << 0x09FFFC18u;
}

void TstMyReplaceForm::typedSerialKeepsTheType()
{
    QFETCH(int, typed);
    QFETCH(quint32, address);
    MyReplaceForm form(nullptr, m_candidates, record(ReplacedAddress, 2));
    replaceChild<QRadioButton>(form, "radSpinBoxReplace")->setChecked(true);
    replaceChild<QSpinBox>(form, "spinBoxReplace")->setValue(typed);
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.getReplaceAdr(), address);
}

void TstMyReplaceForm::candidateWinsOverTheSpinBox()
{
    MyReplaceForm form(nullptr, m_candidates, record(ReplacedAddress, 2));
    replaceChild<QSpinBox>(form, "spinBoxReplace")->setValue(0);
    replaceChild<QComboBox>(form, "comboReplace")->setCurrentIndex(1);
    pressOk(form);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.getReplaceAdr(), 0x09000088u);
}

AMBERVAULT_TEST_WIDGETS(TstMyReplaceForm)
#include "tst_myreplaceform.moc"
