/*
 * Checks a dialog that shows one or two DALI slave records in columns of labels, with a combo box
 * per column to choose the record. Records come from slave(), and small helpers find the labels by
 * object name and turn whole columns, or the set of red rows, into string lists that can be
 * compared at once. Tests change a combo index, a radio button or a standard button as a user
 * would, then compare the texts, the returned records and the dialog's result. The dialog is built
 * from two lists, from a record and a list, from two fixed records, from one record or from bare
 * parameters, and these forms react differently to the combos.
 */
#include "app/dali/mydalislavecompareform.h"
#include "core/dmxdali/mydalislavedata.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace DaliCompareTest {

using Slaves = QList<MyDaliSlaveData>;

// The defaults make a complete record, so a test spells out only what matters to it, and two
// records with equal defaults show no red rows. The numbers arrive as int and are narrowed to
// quint8, so address, versions and minimum must lie in 0 to 255. The type is cast unchecked, which
// lets tests pass one the dialog does not know, such as 9.
MyDaliSlaveData slave(const QString& name, MyDaliSlaveData::Mode mode, int address, int type = 6,
                      quint64 ean = 0x4012345678ULL, quint32 serial = 0x1234, int version = 2, int subVersion = 1,
                      int physMin = 3)
{
    MyParamDaliSlave param;
    param.setDaliAddress(quint8(address));
    param.setDaliType(MyZvEnum::DaliType(type));
    param.setDaliEAN(ean);
    param.setDaliSerial(serial);
    param.setDaliVersion(quint8(version));
    param.setDaliSubVersion(quint8(subVersion));
    param.setPhysicalMin(quint8(physMin));
    MyDaliSlaveData data;
    data.setIoName(name);
    data.setMode(mode);
    data.setParam(param);
    return data;
}

// Stops with the label's name when it is missing, where a null pointer would crash the test
// without saying which label was wanted.
QLabel* cell(QDialog& dialog, const QString& name)
{
    auto* label = dialog.findChild<QLabel*>(name);
    if (!label)
        qFatal("no label %s", qPrintable(name));
    return label;
}

QString text(QDialog& dialog, const QString& name) { return cell(dialog, name)->text(); }
QString style(QDialog& dialog, const QString& name) { return cell(dialog, name)->styleSheet(); }
// The column is 1 or 2. Unlike cell(), an unknown name gives null here.
QComboBox* combo(QDialog& dialog, int column)
{
    return dialog.findChild<QComboBox*>(QStringLiteral("cbSlave%1").arg(column));
}

// The six compared rows of a column, as their texts.
QStringList column(QDialog& dialog, int n)
{
    // Names are put together from column and row: n = 1 and "TypeTxt" give "lbSlave1TypeTxt". The
    // order of the rows is also the order of the texts in the expected lists.
    QStringList texts;
    for (const char* row : {"Address", "TypeTxt", "Ean", "Serial", "Version", "PhysLvl"})
        texts.append(text(dialog, QStringLiteral("lbSlave%1%2").arg(n).arg(QLatin1String(row))));
    return texts;
}

// Which of the six compared rows are red.
QStringList redRows(QDialog& dialog)
{
    // Rows are reported in this fixed order, so expected lists must use it too.
    QStringList red;
    for (const char* row : {"Address", "TypeTxt", "Ean", "Serial", "Version", "PhysLvl"}) {
        const QString one = style(dialog, QStringLiteral("lbSlave1%1").arg(QLatin1String(row)));
        const QString two = style(dialog, QStringLiteral("lbSlave2%1").arg(QLatin1String(row)));
        // A difference belongs to both columns, so their styles must agree. The word returned here
        // is no row name, so the comparison in the calling test fails and says why.
        if (one != two)
            return {QStringLiteral("mismatch")};
        if (one == QLatin1String("color: red"))
            red.append(QLatin1String(row));
        else if (!one.isEmpty())
            return {QStringLiteral("odd style")};
    }
    return red;
}

// The button must be in the box already, since button() returns null for one that is not. The
// callers set their buttons and show the dialog before this.
void pressCompare(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

// Makes the form a window of its own. embeddedSingleView passes empty flags instead to get a child
// widget.
const QFlags<Qt::WindowType> dialogFlags = Qt::Dialog;

// What column() returns for an empty record, one dash per compared row.
QStringList dashes()
{
    return {"-", "-", "-", "-", "-", "-"};
}

} // namespace DaliCompareTest

using namespace DaliCompareTest;

class TestMyDaliSlaveCompareForm : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the _data slots, which put records into test columns and so need the type
    // registered.
    void initTestCase() { MyDaliSlaveData::registerMetaType(); }
    void cellFormats_data();
    void cellFormats();
    void typeIcon_data();
    void typeIcon();
    void differencesInRed_data();
    void differencesInRed();
    void stateTexts_data();
    void stateTexts();
    void beforeAfterStates();
    void comboEntries();
    void setSlaveSelectsEqualEntry();
    void message();
    void buttons_data();
    void buttons();
    void secondSlaveNeeded_data();
    void secondSlaveNeeded();
    void swapPreviewsAfter();
    void listsFollowTheUser();
    void fixedConstructorsDoNotFollow();
    void noSelectionKeepsTheColumn();
    void singleRecord();
    void embeddedSingleView();
};

void TestMyDaliSlaveCompareForm::cellFormats_data()
{
    QTest::addColumn<MyDaliSlaveData>("record");
    QTest::addColumn<QStringList>("expected");
    // EAN and serial are padded with zeros to 12 hex digits, so 0x4012345678 gets two more in
    // front. Version 2 and sub-version 1 are joined by a comma.
    QTest::newRow("LED") << slave("A", MyDaliSlaveData::ModePresent, 5)
                         << QStringList{"5", "LED (DT6)", "0x004012345678", "0x000000001234", "2,1", "3"};
    // A type without a name of its own falls back to "DALI" with its number. Zero is a value like
    // any other and is not shown as a dash.
    QTest::newRow("unknown type, zero EAN") << slave("B", MyDaliSlaveData::ModeNew, 63, 9, 0, 0xFFFFFFFF, 0, 0, 254)
                                            << QStringList{"63", "DALI (DT9)", "0x000000000000", "0x0000FFFFFFFF",
                                                           "0,0", "254"};
    // Twelve digits are a minimum width and not a limit, so all 16 digits of this EAN remain.
    QTest::newRow("long EAN not cut") << slave("C", MyDaliSlaveData::ModeAway, 0, 0, 0xABCDEF0123456789ULL, 1, 255, 99, 1)
                                      << QStringList{"0", "TL (DT0)", "0xABCDEF0123456789", "0x000000000001",
                                                     "255,99", "1"};
}

void TestMyDaliSlaveCompareForm::cellFormats()
{
    QFETCH(MyDaliSlaveData, record);
    QFETCH(QStringList, expected);
    // The same record on both sides must leave every row without colour.
    MyDaliSlaveCompareForm twoColumns(nullptr, dialogFlags, record, record,
                                      MyDaliSlaveCompareForm::UiModeBeforeAfter);
    QCOMPARE(column(twoColumns, 1), expected);
    QCOMPARE(column(twoColumns, 2), expected);
    QCOMPARE(redRows(twoColumns), QStringList());
    // Bare parameters carry neither name nor mode, yet the cells must be formatted in the same
    // way.
    MyDaliSlaveCompareForm single(nullptr, dialogFlags, record.getParam());
    QCOMPARE(column(single, 1), expected);
}

void TestMyDaliSlaveCompareForm::typeIcon_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("icon");
    QTest::newRow("DT0") << 0 << ":/PrgIcons/DaliDt0Ico";
    QTest::newRow("DT6") << 6 << ":/PrgIcons/DaliDt6Ico";
    // A type without its own picture gets the common one for unknown types.
    QTest::newRow("DT9") << 9 << ":/PrgIcons/DaliUnknownIco";
}

void TestMyDaliSlaveCompareForm::typeIcon()
{
    QFETCH(int, type);
    QFETCH(QString, icon);
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, slave("A", MyDaliSlaveData::ModePresent, 1, type));
    const QPixmap shown = cell(dialog, "lbSlave1TypeIco")->pixmap(Qt::ReturnByValue);
    // Needed before the comparison: if the icon could not be loaded, both sides would be null
    // images, which compare as equal.
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.toImage(), QIcon(icon).pixmap(16, 16).toImage());
    QCOMPARE(combo(dialog, 1)->itemIcon(0).pixmap(16, 16).toImage(), QIcon(icon).pixmap(16, 16).toImage());
}

void TestMyDaliSlaveCompareForm::differencesInRed_data()
{
    QTest::addColumn<MyDaliSlaveData>("first");
    QTest::addColumn<MyDaliSlaveData>("second");
    QTest::addColumn<QStringList>("red");
    const MyDaliSlaveData base = slave("A", MyDaliSlaveData::ModePresent, 5);
    // Name and mode differ here, but neither belongs to the six compared rows, so nothing turns
    // red.
    QTest::newRow("same values") << base << slave("B", MyDaliSlaveData::ModeNew, 5) << QStringList();
    QTest::newRow("same EAN, other serial")
        << base << slave("B", MyDaliSlaveData::ModeNew, 5, 6, 0x4012345678ULL, 0x9999) << QStringList{"Serial"};
    // Version and sub-version share one row, so 2,1 against 2,2 marks "Version" although the first
    // number is the same.
    QTest::newRow("other type and version")
        << base << slave("B", MyDaliSlaveData::ModeNew, 5, 7, 0x4012345678ULL, 0x1234, 2, 2)
        << QStringList{"TypeTxt", "Version"};
    // An empty record shows dashes, which differ from every real value, so all six rows are red.
    QTest::newRow("empty second record") << base << MyDaliSlaveData()
                                         << QStringList{"Address", "TypeTxt", "Ean", "Serial", "Version", "PhysLvl"};
    QTest::newRow("both empty") << MyDaliSlaveData() << MyDaliSlaveData() << QStringList();
}

void TestMyDaliSlaveCompareForm::differencesInRed()
{
    QFETCH(MyDaliSlaveData, first);
    QFETCH(MyDaliSlaveData, second);
    QFETCH(QStringList, red);
    const QList<MyDaliSlaveData> all{first, second};
    // Both lists offer both records, and the last two arguments choose what each column shows
    // first.
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, all, all, first, second);
    QCOMPARE(redRows(dialog), red);
    // A record without a mode shows dashes instead of the default numbers in its parameters.
    if (second.getMode() == MyDaliSlaveData::ModeNone)
        QCOMPARE(column(dialog, 2), dashes());
    if (first.getMode() != MyDaliSlaveData::ModeNone)
        QCOMPARE(text(dialog, "lbSlave1Address"), QString::number(first.getParam().getDaliAddress()));
}

// The modes are plain numbers cast to the enum in the test. Column 1 has texts for more modes than
// column 2: mode 4 reads "TO BE REMOVED" on the left but leaves the right column as it was.
void TestMyDaliSlaveCompareForm::stateTexts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("state1");
    QTest::addColumn<QString>("state2");
    // "kept" : the column keeps what the previous record put there.
    QTest::newRow("present") << 1 << "PRESENT" << "PRESENT";
    QTest::newRow("away") << 2 << "AWAY" << "AWAY";
    QTest::newRow("new") << 3 << "NEW" << "NEW";
    QTest::newRow("to remove") << 4 << "TO BE REMOVED" << "kept";
    QTest::newRow("to add") << 5 << "TO BE ADDED" << "kept";
    QTest::newRow("unsupported") << 6 << "Not handled" << "kept";
    QTest::newRow("collision") << 7 << "kept" << "kept";
    QTest::newRow("want add") << 8 << "TO BE ADDED" << "kept";
    QTest::newRow("want remove") << 9 << "TO BE REMOVED" << "kept";
    QTest::newRow("want present") << 10 << "kept" << "kept";
    QTest::newRow("want away") << 11 << "TO BE SET AS AWAY" << "kept";
}

void TestMyDaliSlaveCompareForm::stateTexts()
{
    QFETCH(int, mode);
    QFETCH(QString, state1);
    QFETCH(QString, state2);
    const MyDaliSlaveData start = slave("Start", MyDaliSlaveData::ModeAway, 1);
    // Differs from the start record in all six compared rows, for example address 40 against 1, so
    // it is plain whether a column took it over.
    const MyDaliSlaveData other = slave("Other", MyDaliSlaveData::Mode(mode), 40, 8, 7, 7, 7, 7, 7);
    const QList<MyDaliSlaveData> all{start, other};
    // Both columns begin at index 0 with the mode for away, so the changes to index 1 below are
    // real ones that the combos report.
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, all, all, start, start);
    combo(dialog, 1)->setCurrentIndex(1);
    combo(dialog, 2)->setCurrentIndex(1);
    const bool kept1 = state1 == QLatin1String("kept");
    const bool kept2 = state2 == QLatin1String("kept");
    QCOMPARE(text(dialog, "lbSlave1State"), kept1 ? QStringLiteral("AWAY") : state1);
    QCOMPARE(text(dialog, "lbSlave2State"), kept2 ? QStringLiteral("AWAY") : state2);
    QCOMPARE(text(dialog, "lbSlave1Address"), kept1 ? QStringLiteral("1") : QStringLiteral("40"));
    QCOMPARE(text(dialog, "lbSlave2Address"), kept2 ? QStringLiteral("1") : QStringLiteral("40"));
    // Red rows appear only when one column changed and the other did not. Mode 4 gives address 40
    // against 1 and is red; mode 1 gives 40 on both sides, and mode 7 gives 1 on both sides.
    QCOMPARE(redRows(dialog).isEmpty(), kept1 == kept2);
}

void TestMyDaliSlaveCompareForm::beforeAfterStates()
{
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, slave("A", MyDaliSlaveData::ModeNew, 4),
                                  slave("A", MyDaliSlaveData::ModeNew, 9), MyDaliSlaveCompareForm::UiModeBeforeAfter);
    // In this mode the state cells name the two sides, whatever the records' own modes are.
    QCOMPARE(text(dialog, "lbSlave1State"), QStringLiteral("BEFORE"));
    QCOMPARE(text(dialog, "lbSlave2State"), QStringLiteral("AFTER"));
    QCOMPARE(redRows(dialog), QStringList{"Address"});
    QVERIFY(dialog.findChild<QWidget*>("widRadios")->isHidden());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("DALI slaves comparator"));
    // Only the dialog flag was passed in, so the form itself arranges the title bar: maximise and
    // close, but neither minimise nor context help.
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
}

void TestMyDaliSlaveCompareForm::comboEntries()
{
    const MyDaliSlaveData kitchen = slave("Kitchen", MyDaliSlaveData::ModePresent, 5);
    const MyDaliSlaveData hall = slave("Hall", MyDaliSlaveData::ModeNew, 12, 2);
    // The first column gets a combo with just the given record, preselected. The second offers the
    // whole list but starts without a choice.
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, kitchen, Slaves{kitchen, hall},
                                  MyDaliSlaveCompareForm::UiModeCompare);
    QCOMPARE(combo(dialog, 1)->count(), 1);
    QCOMPARE(combo(dialog, 1)->itemText(0), QStringLiteral("Kitchen @ 5"));
    QCOMPARE(combo(dialog, 2)->itemText(1), QStringLiteral("Hall @ 12"));
    // An entry carries the complete record as its data; the visible text is only the name and the
    // address.
    QCOMPARE(combo(dialog, 2)->itemData(1).value<MyDaliSlaveData>(), hall);
    QCOMPARE(combo(dialog, 1)->currentIndex(), 0);
    QCOMPARE(combo(dialog, 2)->currentIndex(), -1);
    QCOMPARE(dialog.getSlave1(), kitchen);
    // Without a choice the getter returns a default record, and the column shows dashes to match.
    QCOMPARE(dialog.getSlave2(), MyDaliSlaveData());
    QCOMPARE(column(dialog, 2), dashes());
    QCOMPARE(text(dialog, "lbSlave1State"), QStringLiteral("PRESENT"));
}

void TestMyDaliSlaveCompareForm::setSlaveSelectsEqualEntry()
{
    const MyDaliSlaveData a = slave("A", MyDaliSlaveData::ModePresent, 5);
    const MyDaliSlaveData b = slave("B", MyDaliSlaveData::ModePresent, 6);
    // The second record appears twice in the first list, and the first equal entry is the one
    // selected, at index 1.
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, {a, b, b}, {a, b}, b, a);
    QCOMPARE(combo(dialog, 1)->currentIndex(), 1);
    QCOMPARE(combo(dialog, 2)->currentIndex(), 0);
    MyDaliSlaveData caseChanged = b;
    // The name is part of the equality and its case counts, so "b" matches no entry and the
    // selection is cleared to -1.
    caseChanged.setIoName("b");
    dialog.setSlave2(caseChanged);
    QCOMPARE(combo(dialog, 2)->currentIndex(), -1);
    dialog.setSlave2(b);
    QCOMPARE(combo(dialog, 2)->currentIndex(), 1);
    QCOMPARE(dialog.getSlave2(), b);
}

void TestMyDaliSlaveCompareForm::message()
{
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, slave("A", MyDaliSlaveData::ModeNew, 1), Slaves(),
                                  MyDaliSlaveCompareForm::UiModeReplace);
    QLabel* line = cell(dialog, "lbMessage");
    // The dialog is never shown here, so isVisible() would be false in any case. isHidden() tells
    // whether the label itself was hidden.
    QVERIFY(line->isHidden());
    dialog.setMessage("Select slaves to swap!");
    QVERIFY(!line->isHidden());
    QCOMPARE(line->text(), QStringLiteral("Select slaves to swap!"));
    // An empty text hides the line again, so no blank row is left behind.
    dialog.setMessage(QString());
    QVERIFY(line->isHidden());
}

void TestMyDaliSlaveCompareForm::buttons_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("result");
    QTest::newRow("Yes accepts") << int(QDialogButtonBox::Yes) << int(QDialog::Accepted);
    QTest::newRow("No rejects") << int(QDialogButtonBox::No) << int(QDialog::Rejected);
}

void TestMyDaliSlaveCompareForm::buttons()
{
    QFETCH(int, pressed);
    QFETCH(int, result);
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, slave("A", MyDaliSlaveData::ModeNew, 1),
                                  slave("A", MyDaliSlaveData::ModeNew, 2), MyDaliSlaveCompareForm::UiModeBeforeAfter);
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    // Close is the only button until the caller sets others, and setButtons() replaces it instead
    // of adding to it.
    QCOMPARE(box->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
    dialog.setButtons({QDialogButtonBox::Yes, QDialogButtonBox::No});
    QCOMPARE(box->buttons().size(), 2);
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Yes | QDialogButtonBox::No);
    dialog.show();
    pressCompare(dialog, QDialogButtonBox::StandardButton(pressed));
    QCOMPARE(dialog.result(), result);
    QVERIFY(!dialog.isVisible());
}

// Swapping and replacing need a second record, so Save ends as Rejected while none is chosen.
// Comparing and before/after accept without one. The mode is passed as the number of the UiMode
// value.
void TestMyDaliSlaveCompareForm::secondSlaveNeeded_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("choose");
    QTest::addColumn<int>("result");
    QTest::newRow("replace, nothing chosen") << 3 << false << int(QDialog::Rejected);
    QTest::newRow("replace, chosen") << 3 << true << int(QDialog::Accepted);
    QTest::newRow("swap, nothing chosen") << 2 << false << int(QDialog::Rejected);
    QTest::newRow("compare, nothing chosen") << 0 << false << int(QDialog::Accepted);
    QTest::newRow("before/after, nothing chosen") << 1 << false << int(QDialog::Accepted);
}

void TestMyDaliSlaveCompareForm::secondSlaveNeeded()
{
    QFETCH(int, mode);
    QFETCH(bool, choose);
    QFETCH(int, result);
    const MyDaliSlaveData away = slave("Away", MyDaliSlaveData::ModeAway, 3);
    const MyDaliSlaveData found = slave("Found", MyDaliSlaveData::ModeNew, 7);
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, away, Slaves{found}, MyDaliSlaveCompareForm::UiMode(mode));
    dialog.setButtons({QDialogButtonBox::Save, QDialogButtonBox::Cancel});
    // Index 0 is the one entry of the second list. Without this step the combo stays at -1.
    if (choose)
        combo(dialog, 2)->setCurrentIndex(0);
    dialog.show();
    pressCompare(dialog, QDialogButtonBox::Save);
    QCOMPARE(dialog.result(), result);
    // The getters still work after the dialog has closed, and the first record is returned whether
    // it was accepted or rejected.
    QCOMPARE(dialog.getSlave1(), away);
    QCOMPARE(dialog.getSlave2(), choose ? found : MyDaliSlaveData());
}

void TestMyDaliSlaveCompareForm::swapPreviewsAfter()
{
    const MyDaliSlaveData first = slave("First", MyDaliSlaveData::ModePresent, 3);
    const MyDaliSlaveData other = slave("Other", MyDaliSlaveData::ModeNew, 8, 1);
    const MyDaliSlaveData third = slave("Third", MyDaliSlaveData::ModeAway, 9, 2);
    // With "before" checked each combo feeds its own column. With "after" checked the columns
    // change places, which previews the result of the swap.
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, first, Slaves{other, third}, MyDaliSlaveCompareForm::UiModeSwap);
    auto* before = dialog.findChild<QRadioButton*>("radBefore");
    auto* after = dialog.findChild<QRadioButton*>("radAfter");
    QVERIFY(!dialog.findChild<QWidget*>("widRadios")->isHidden());
    QVERIFY(before->isChecked());
    combo(dialog, 2)->setCurrentIndex(0);
    QCOMPARE(text(dialog, "lbSlave2Address"), QStringLiteral("8"));
    // State texts are blanked to a dash in this mode, although both records have a mode.
    QCOMPARE(text(dialog, "lbSlave1State"), QStringLiteral("-"));
    QTest::mouseClick(after, Qt::LeftButton);
    QCOMPARE(text(dialog, "lbSlave1Address"), QStringLiteral("8"));
    QCOMPARE(text(dialog, "lbSlave2Address"), QStringLiteral("3"));
    // This index is already current, so the combo reports no change and the preview has to stay as
    // it is.
    combo(dialog, 1)->setCurrentIndex(0);
    QCOMPARE(text(dialog, "lbSlave2Address"), QStringLiteral("3"));
    // Choosing in the second combo while "after" is checked updates the first column, which now
    // shows address 9.
    combo(dialog, 2)->setCurrentIndex(1);
    QCOMPARE(text(dialog, "lbSlave1Address"), QStringLiteral("9"));
    // The third record differs from the first in address, 9 against 3, and in type, 2 against 6.
    // The other values are the shared defaults.
    QCOMPARE(redRows(dialog), (QStringList{"Address", "TypeTxt"}));
    QTest::mouseClick(before, Qt::LeftButton);
    QCOMPARE(text(dialog, "lbSlave1Address"), QStringLiteral("3"));
    QCOMPARE(text(dialog, "lbSlave2Address"), QStringLiteral("9"));
    QCOMPARE(text(dialog, "lbSlave1State"), QStringLiteral("-"));
    QCOMPARE(text(dialog, "lbSlave2State"), QStringLiteral("-"));
}

// With the constructor that takes two lists, each choice refreshes its column, the red marks of
// both and the returned record.
void TestMyDaliSlaveCompareForm::listsFollowTheUser()
{
    const MyDaliSlaveData a = slave("A", MyDaliSlaveData::ModePresent, 3);
    const MyDaliSlaveData b = slave("B", MyDaliSlaveData::ModeNew, 4);
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, {a, b}, {a, b}, a, MyDaliSlaveData());
    QCOMPARE(combo(dialog, 2)->currentIndex(), -1);
    // The second column is still empty, so all six rows differ.
    QCOMPARE(redRows(dialog).size(), 6);
    combo(dialog, 2)->setCurrentIndex(0);
    QCOMPARE(redRows(dialog), QStringList());
    QCOMPARE(text(dialog, "lbSlave2State"), QStringLiteral("PRESENT"));
    combo(dialog, 1)->setCurrentIndex(1);
    QCOMPARE(text(dialog, "lbSlave1State"), QStringLiteral("NEW"));
    // Record B is now on the left and A on the right; of the compared values only the address
    // differs, 4 against 3.
    QCOMPARE(redRows(dialog), QStringList{"Address"});
    QCOMPARE(dialog.getSlave1(), b);
    QCOMPARE(dialog.getSlave2(), a);
}

void TestMyDaliSlaveCompareForm::fixedConstructorsDoNotFollow()
{
    const MyDaliSlaveData a = slave("A", MyDaliSlaveData::ModePresent, 3);
    // Built from two fixed records instead of lists. The combo changes below must leave the labels
    // and the red marks as they were.
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, a, MyDaliSlaveData(), MyDaliSlaveCompareForm::UiModeCompare);
    combo(dialog, 2)->setCurrentIndex(-1);
    combo(dialog, 1)->setCurrentIndex(-1);
    // Returns to the entry after a real change to -1, so a dialog that did follow its combos would
    // have had two occasions to redraw.
    combo(dialog, 1)->setCurrentIndex(0);
    QCOMPARE(text(dialog, "lbSlave1Address"), QStringLiteral("3"));
    QCOMPARE(text(dialog, "lbSlave2Address"), QStringLiteral("-"));
    QCOMPARE(redRows(dialog).size(), 6);
}

void TestMyDaliSlaveCompareForm::noSelectionKeepsTheColumn()
{
    const MyDaliSlaveData a = slave("A", MyDaliSlaveData::ModePresent, 3);
    const MyDaliSlaveData b = slave("B", MyDaliSlaveData::ModeAway, 4);
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, a, Slaves{a, b}, MyDaliSlaveCompareForm::UiModeCompare);
    combo(dialog, 2)->setCurrentIndex(1);
    // Clearing the choice does not clear the labels, which keep the last record shown, while
    // getSlave2() already reports an empty one. The labels are therefore no measure of what is
    // selected.
    combo(dialog, 2)->setCurrentIndex(-1);
    QCOMPARE(text(dialog, "lbSlave2Address"), QStringLiteral("4"));
    QCOMPARE(text(dialog, "lbSlave2State"), QStringLiteral("AWAY"));
    QCOMPARE(dialog.getSlave2(), MyDaliSlaveData());
}

void TestMyDaliSlaveCompareForm::singleRecord()
{
    const MyDaliSlaveData a = slave("Kitchen", MyDaliSlaveData::ModePresent, 5);
    MyDaliSlaveCompareForm dialog(nullptr, dialogFlags, a);
    QVERIFY(cell(dialog, "lbSlave1State")->isHidden());
    QVERIFY(cell(dialog, "lbState")->isHidden());
    // Every cell of the second column must be hidden, and QVERIFY2 prints the name of the one that
    // is not.
    for (const char* name : {"lbSlave2Address", "lbSlave2State", "lbSlave2TypeIco", "lbSlave2TypeTxt", "lbSlave2Ean",
                             "lbSlave2Serial", "lbSlave2Version", "lbSlave2PhysLvl"})
        QVERIFY2(cell(dialog, name)->isHidden(), name);
    QVERIFY(combo(dialog, 2)->isHidden());
    QVERIFY(!combo(dialog, 1)->isHidden());
    QCOMPARE(combo(dialog, 1)->currentText(), QStringLiteral("Kitchen @ 5"));
    QVERIFY(!dialog.findChild<QDialogButtonBox*>()->isHidden());
    // With one record there is nothing to compare, so the missing second one must not turn the
    // rows red.
    QCOMPARE(redRows(dialog), QStringList());
    QCOMPARE(dialog.getSlave1(), a);
    dialog.show();
    pressCompare(dialog, QDialogButtonBox::Close);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestMyDaliSlaveCompareForm::embeddedSingleView()
{
    QWidget holder;
    // The holder is the parent and deletes the view. Empty window flags keep it a child widget
    // inside the holder.
    auto* view = new MyDaliSlaveCompareForm(&holder, QFlags<Qt::WindowType>(),
                                            slave("Hall", MyDaliSlaveData::ModePresent, 9).getParam());
    QVERIFY(!view->isWindow());
    // Buttons and combos are hidden in an embedded view, as there is nothing to choose or to
    // close.
    QVERIFY(view->findChild<QDialogButtonBox*>()->isHidden());
    QVERIFY(combo(*view, 1)->isHidden());
    QVERIFY(combo(*view, 2)->isHidden());
    QCOMPARE(text(*view, "lbSlave1Address"), QStringLiteral("9"));
    holder.show();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    // A QDialog normally rejects and hides itself on Escape. An embedded view must ignore the key,
    // or it would vanish from its surrounding window.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(view->isVisible());
    QCOMPARE(view->result(), 0);
}

// The .moc include below belongs to the Q_OBJECT class defined above in this source file.
AMBERVAULT_TEST_WIDGETS(TestMyDaliSlaveCompareForm)
#include "tst_mydalislavecompareform.moc"
