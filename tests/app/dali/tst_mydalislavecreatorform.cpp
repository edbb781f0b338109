/*
 * Drives the DALI parameter editor dialog through its controls and compares the record it hands
 * back with the one it was given. A typical test builds a record with params(), looks the controls
 * up by object name, edits them, ends with OK, Reset or Escape and reads getNewParams(). Edits
 * live in the controls until OK, so the given record is the reference before OK as well as after
 * Reset or Escape. The tests share no state and do not depend on their order.
 */
#include "app/dali/mydalislavecreatorform.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace DaliCreatorTest {

// The shown fields get different values, so a control wired to the wrong field is noticed. The int
// arguments are cut to quint8, so keep them within 0 to 255. The four fields set last have no
// control in the dialog; acceptWritesTheControls() uses them to check that OK carries them over.
MyParamDaliSlave params(int type = 6, int address = 12, quint64 ean = 0x1A2BULL, quint32 serial = 0xBEEF,
                        int version = 3, int subVersion = 200, int physMin = 5)
{
    MyParamDaliSlave param;
    param.setDaliType(MyZvEnum::DaliType(type));
    param.setDaliAddress(quint8(address));
    param.setDaliEAN(ean);
    param.setDaliSerial(serial);
    param.setDaliVersion(quint8(version));
    param.setDaliSubVersion(quint8(subVersion));
    param.setPhysicalMin(quint8(physMin));
    param.setDaliFadeTime(7);
    param.setDaliFadeRate(0x30);
    param.setDaliGroup(0x0105);
    param.setSysFailure(90);
    return param;
}

// A miss ends the whole run through qFatal() instead of returning null, so callers use the pointer
// unchecked. The object names are therefore part of what the dialog must keep.
template <typename T>
T* creatorChild(QDialog& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// Typing key by key takes the same path as user input, validators included, which setText() does
// not. The Delete key matters for an empty text: keyClicks() then sends nothing, and the selected
// old text would stay.
void enterCreator(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void pressCreator(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(creatorChild<QDialogButtonBox>(dialog, "buttonBox")->button(which), Qt::LeftButton);
}

// What the controls show, in tab order.
QStringList creatorControls(QDialog& dialog)
{
    // One list lets a single QCOMPARE cover seven controls and lets resetRestoresEverything()
    // compare snapshots. EAN and serial give their raw text, so prefix and letter case count too.
    return {creatorChild<QComboBox>(dialog, "cbType")->currentText(),
            QString::number(creatorChild<QSpinBox>(dialog, "sbAddress")->value()),
            creatorChild<QLineEdit>(dialog, "leEan")->text(),
            creatorChild<QLineEdit>(dialog, "leSerial")->text(),
            QString::number(creatorChild<QSpinBox>(dialog, "sbVersion")->value()),
            QString::number(creatorChild<QSpinBox>(dialog, "sbSubVer")->value()),
            QString::number(creatorChild<QSpinBox>(dialog, "sbPhysMin")->value())};
}

} // namespace DaliCreatorTest

using namespace DaliCreatorTest;

// Qt Test runs the private slots as tests and calls one that has a partner named with _data once
// per row of that partner. There are no members, so each dialog ends with its test function.
class TestMyDaliSlaveCreatorForm : public QObject
{
    Q_OBJECT

private slots:
    void nameRow_data();
    void nameRow();
    void loadsTheRecord();
    void typeEntries();
    void acceptWritesTheControls();
    void acceptUntouchedKeepsTheRecord();
    void numberTexts_data();
    void numberTexts();
    void physicalMinimum_data();
    void physicalMinimum();
    void typeOutsideTheList_data();
    void typeOutsideTheList();
    void lockedShortAddress();
    void resetRestoresEverything();
    void cancelKeepsTheRecord();
};

void TestMyDaliSlaveCreatorForm::nameRow_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("given") << QStringLiteral("Kitchen [63.000021]");
}

void TestMyDaliSlaveCreatorForm::nameRow()
{
    QFETCH(QString, name);
    MyDaliSlaveCreatorForm dialog(nullptr, name, params());
    // isHidden() reports an explicit hide. isVisible() would be false in both rows, since this
    // dialog is never shown.
    QCOMPARE(creatorChild<QLabel>(dialog, "lbName")->isHidden(), name.isEmpty());
    QCOMPARE(creatorChild<QLabel>(dialog, "lbNameValue")->isHidden(), name.isEmpty());
    QCOMPARE(creatorChild<QLabel>(dialog, "lbNameValue")->text(), name);
}

void TestMyDaliSlaveCreatorForm::loadsTheRecord()
{
    MyDaliSlaveCreatorForm dialog(nullptr, "A", params());
    QCOMPARE(creatorControls(dialog), (QStringList{"LED", "12", "0x1a2b", "0xbeef", "3", "200", "5"}));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("DALI parameters editor"));
    QVERIFY(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(creatorChild<QLabel>(dialog, "lbWarning")->styleSheet(), QStringLiteral("color: red;"));
    QVERIFY(creatorChild<QLabel>(dialog, "lbWarning")->text().startsWith("Use ths dialog very carefully."));
    QCOMPARE(creatorChild<QSpinBox>(dialog, "sbAddress")->maximum(), 63);
    QCOMPARE(creatorChild<QSpinBox>(dialog, "sbPhysMin")->minimum(), 1);
    QCOMPARE(creatorChild<QSpinBox>(dialog, "sbPhysMin")->maximum(), 254);
    QCOMPARE(creatorChild<QDialogButtonBox>(dialog, "buttonBox")->standardButtons(),
             QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset);
    QVERIFY(creatorChild<QComboBox>(dialog, "cbType")->isEnabled());
    QVERIFY(creatorChild<QSpinBox>(dialog, "sbAddress")->isEnabled());
}

void TestMyDaliSlaveCreatorForm::typeEntries()
{
    // The type of a default record has to lie inside the list. One outside it adds an entry of its
    // own, as typeOutsideTheList() shows, and the nine expected texts would no longer match.
    MyDaliSlaveCreatorForm dialog(nullptr, QString(), MyParamDaliSlave());
    auto* types = creatorChild<QComboBox>(dialog, "cbType");
    QStringList texts;
    for (int i = 0; i < types->count(); ++i) {
        texts.append(types->itemText(i));
        // Index and type number are the same. Tests that select by index rely on it: 8 is RGB, 4
        // is PHASE.
        QCOMPARE(types->itemData(i), QVariant::fromValue(MyZvEnum::DaliType(i)));
        QVERIFY(!types->itemIcon(i).isNull());
    }
    QCOMPARE(texts, (QStringList{"TL", "ER", "DIS", "LV", "PHASE", "DAC", "LED", "SW", "RGB"}));
}

void TestMyDaliSlaveCreatorForm::acceptWritesTheControls()
{
    const MyParamDaliSlave given = params();
    MyDaliSlaveCreatorForm dialog(nullptr, "A", given);
    dialog.show();
    creatorChild<QComboBox>(dialog, "cbType")->setCurrentIndex(8);
    creatorChild<QSpinBox>(dialog, "sbAddress")->setValue(40);
    enterCreator(creatorChild<QLineEdit>(dialog, "leEan"), "0xABCDEF012345");
    enterCreator(creatorChild<QLineEdit>(dialog, "leSerial"), "4242");
    creatorChild<QSpinBox>(dialog, "sbVersion")->setValue(1);
    creatorChild<QSpinBox>(dialog, "sbSubVer")->setValue(9);
    creatorChild<QSpinBox>(dialog, "sbPhysMin")->setValue(2);
    // Nothing may reach the record before OK; a dialog that wrote on each change would fail here
    // and leave Cancel with something to undo.
    QCOMPARE(dialog.getNewParams(), given);
    pressCreator(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const MyParamDaliSlave& out = dialog.getNewParams();
    QCOMPARE(out.getDaliType(), MyZvEnum::TypeRGB);
    QCOMPARE(out.getDaliAddress(), quint8(40));
    QCOMPARE(out.getDaliEAN(), quint64(0xABCDEF012345ULL));
    QCOMPARE(out.getDaliSerial(), quint32(4242));
    QCOMPARE(out.getDaliVersion(), quint8(1));
    QCOMPARE(out.getDaliSubVersion(), quint8(9));
    QCOMPARE(out.getPhysicalMin(), quint8(2));
    // The fields the dialog does not show keep the given values.
    QCOMPARE(out.getDaliFadeTime(), quint8(7));
    QCOMPARE(out.getDaliFadeRate(), quint8(0x30));
    QCOMPARE(out.getDaliGroup(), quint16(0x0105));
    QCOMPARE(out.getSysFailure(), quint8(90));
    QCOMPARE(out.getMinValue(), given.getMinValue());
    QCOMPARE(out.getMaxValue(), given.getMaxValue());
    QCOMPARE(dialog.getOriginalParams(), given);
}

void TestMyDaliSlaveCreatorForm::acceptUntouchedKeepsTheRecord()
{
    // A sub-version above 99 and a full-width serial survive a plain OK.
    const MyParamDaliSlave given = params(5, 63, 0xFFFFFFFFFFFFULL, 0xFFFFFFFF, 255, 255, 254);
    MyDaliSlaveCreatorForm dialog(nullptr, "A", given);
    dialog.show();
    pressCreator(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.getNewParams(), given);
}

void TestMyDaliSlaveCreatorForm::numberTexts_data()
{
    QTest::addColumn<QString>("ean");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<quint64>("eanValue");
    QTest::addColumn<quint32>("serialValue");
    QTest::newRow("hexadecimal") << "0x1A" << "0X1f" << quint64(26) << quint32(31);
    // A leading 0 selects base 8: 012 is 1 * 8 + 2 = 10, and 017 is 1 * 8 + 7 = 15.
    QTest::newRow("octal") << "012" << "017" << quint64(10) << quint32(15);
    QTest::newRow("decimal") << "12" << "4294967295" << quint64(12) << quint32(0xFFFFFFFF);
    // Empty or unreadable text gives 0 and does not block OK; numberTexts() expects Accepted in
    // each row.
    QTest::newRow("empty") << "" << "" << quint64(0) << quint32(0);
    QTest::newRow("not a number") << "abc" << "0xZZ" << quint64(0) << quint32(0);
    // The EAN takes the full 64 bits, while 0x100000000 is one above the largest 32-bit serial and
    // gives 0.
    QTest::newRow("serial above 32 bits") << "0xFFFFFFFFFFFFFFFF" << "0x100000000" << quint64(0xFFFFFFFFFFFFFFFFULL)
                                          << quint32(0);
    QTest::newRow("negative") << "-1" << "-1" << quint64(0) << quint32(0);
}

void TestMyDaliSlaveCreatorForm::numberTexts()
{
    QFETCH(QString, ean);
    QFETCH(QString, serial);
    QFETCH(quint64, eanValue);
    QFETCH(quint32, serialValue);
    MyDaliSlaveCreatorForm dialog(nullptr, "A", params());
    dialog.show();
    enterCreator(creatorChild<QLineEdit>(dialog, "leEan"), ean);
    enterCreator(creatorChild<QLineEdit>(dialog, "leSerial"), serial);
    pressCreator(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.getNewParams().getDaliEAN(), eanValue);
    QCOMPARE(dialog.getNewParams().getDaliSerial(), serialValue);
}

void TestMyDaliSlaveCreatorForm::physicalMinimum_data()
{
    QTest::addColumn<int>("physMin");
    QTest::addColumn<int>("minimum");
    // physicalMinimum() starts both rows from a minimum value of 100, and the larger number wins:
    // 200 against 100 gives 200, 50 against 100 leaves 100.
    QTest::newRow("above the minimum raises it") << 200 << 200;
    QTest::newRow("below the minimum keeps it") << 50 << 100;
}

void TestMyDaliSlaveCreatorForm::physicalMinimum()
{
    QFETCH(int, physMin);
    QFETCH(int, minimum);
    MyParamDaliSlave given = params();
    given.setMinValue(100);
    MyDaliSlaveCreatorForm dialog(nullptr, "A", given);
    dialog.show();
    creatorChild<QSpinBox>(dialog, "sbPhysMin")->setValue(physMin);
    pressCreator(dialog, QDialogButtonBox::Ok);
    QCOMPARE(int(dialog.getNewParams().getPhysicalMin()), physMin);
    QCOMPARE(int(dialog.getNewParams().getMinValue()), minimum);
}

// A type a newer gateway names is shown with its number; an untouched OK
// keeps it, a chosen type replaces it, and Reset brings it back.
void TestMyDaliSlaveCreatorForm::typeOutsideTheList_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("written");
    // The edit column is a small script: a leading "choose" picks PHASE, a trailing "reset"
    // presses Reset, "choose reset" does both in that order, and an empty text means OK alone.
    QTest::newRow("type 9, untouched") << 9 << "" << 9;
    QTest::newRow("type 255, untouched") << 255 << "" << 255;
    QTest::newRow("type 9, PHASE chosen") << 9 << "choose" << int(MyZvEnum::Type220V);
    QTest::newRow("type 9, PHASE chosen, then Reset") << 9 << "choose reset" << 9;
}

void TestMyDaliSlaveCreatorForm::typeOutsideTheList()
{
    QFETCH(int, stored);
    QFETCH(QString, edit);
    QFETCH(int, written);
    const MyParamDaliSlave given = params(stored);
    MyDaliSlaveCreatorForm dialog(nullptr, "A", given);
    dialog.show();
    auto* types = creatorChild<QComboBox>(dialog, "cbType");
    QCOMPARE(types->currentText(), QStringLiteral("Unknown (%1)").arg(stored));
    if (edit.startsWith(QLatin1String("choose"))) {
        types->setFocus();
        // The unknown type sits behind the nine listed ones at index 9, so five Up keys lead to
        // index 4. The loop ends because each key moves the selection by one entry.
        while (types->currentIndex() > 4)
            QTest::keyClick(types, Qt::Key_Up);
        QCOMPARE(types->currentText(), QStringLiteral("PHASE"));
    }
    if (edit.endsWith(QLatin1String("reset"))) {
        QTest::mouseClick(creatorChild<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Reset),
                          Qt::LeftButton);
        QCOMPARE(types->currentText(), QStringLiteral("Unknown (%1)").arg(stored));
        // The list holds the stored type once.
        QCOMPARE(types->findText(types->currentText()), types->count() - 1);
        // TL is 0 and RGB is 8, so 8 - 0 + 2 gives 10: nine listed types plus the unknown one.
        QCOMPARE(types->count(), MyZvEnum::TypeRGB - MyZvEnum::TypeTL + 2);
    }
    pressCreator(dialog, QDialogButtonBox::Ok);
    QCOMPARE(int(dialog.getNewParams().getDaliType()), written);
    if (edit.isEmpty())
        QVERIFY(!(dialog.getNewParams() != given));
}

void TestMyDaliSlaveCreatorForm::lockedShortAddress()
{
    MyDaliSlaveCreatorForm dialog(nullptr, "A", params());
    // A lock disables the control but keeps its value, so OK still writes address 12 and type LED.
    // It is set on a finished dialog and can be taken off again.
    dialog.setLockShortAddress(true);
    dialog.setLockType(true);
    QVERIFY(!creatorChild<QSpinBox>(dialog, "sbAddress")->isEnabled());
    QVERIFY(!creatorChild<QComboBox>(dialog, "cbType")->isEnabled());
    QCOMPARE(creatorChild<QSpinBox>(dialog, "sbAddress")->value(), 12);
    dialog.show();
    pressCreator(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.getNewParams().getDaliAddress(), quint8(12));
    QCOMPARE(dialog.getNewParams().getDaliType(), MyZvEnum::TypeLED);
    dialog.setLockShortAddress(false);
    QVERIFY(creatorChild<QSpinBox>(dialog, "sbAddress")->isEnabled());
}

void TestMyDaliSlaveCreatorForm::resetRestoresEverything()
{
    MyDaliSlaveCreatorForm dialog(nullptr, "A", params());
    // Taken before the first edit. The later check that the controls differ from this snapshot
    // proves that the edits took hold; otherwise a Reset that did nothing could pass.
    const QStringList loaded = creatorControls(dialog);
    creatorChild<QComboBox>(dialog, "cbType")->setCurrentIndex(1);
    creatorChild<QSpinBox>(dialog, "sbAddress")->setValue(1);
    enterCreator(creatorChild<QLineEdit>(dialog, "leEan"), "99");
    enterCreator(creatorChild<QLineEdit>(dialog, "leSerial"), "98");
    creatorChild<QSpinBox>(dialog, "sbVersion")->setValue(9);
    creatorChild<QSpinBox>(dialog, "sbSubVer")->setValue(8);
    creatorChild<QSpinBox>(dialog, "sbPhysMin")->setValue(7);
    QVERIFY(creatorControls(dialog) != loaded);
    QTest::mouseClick(creatorChild<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Reset), Qt::LeftButton);
    QCOMPARE(creatorControls(dialog), loaded);
    QCOMPARE(dialog.getNewParams(), params());
}

void TestMyDaliSlaveCreatorForm::cancelKeepsTheRecord()
{
    MyDaliSlaveCreatorForm dialog(nullptr, "A", params());
    dialog.show();
    creatorChild<QSpinBox>(dialog, "sbAddress")->setValue(30);
    enterCreator(creatorChild<QLineEdit>(dialog, "leEan"), "5");
    // Escape sent to the dialog goes through QDialog's key handling, which calls reject(). The two
    // edits before it make sure there is something to throw away.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.getNewParams(), params());
}

// The Q_OBJECT class is defined in a source file, so its moc output is included below; without it
// the meta-object would be missing at link time.
AMBERVAULT_TEST_WIDGETS(TestMyDaliSlaveCreatorForm)
#include "tst_mydalislavecreatorform.moc"
