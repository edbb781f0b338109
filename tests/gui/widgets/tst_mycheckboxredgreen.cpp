/*
 * Exercises the three-state check box from four sides: read-only mode, the automatic legend, the
 * generated style sheet and the indicator as it is really painted. Most tests read a state back
 * through getters, text or signals, while indicatorImages() renders the widget and classifies its
 * pixels with the two helpers below. That test needs the icon resources, which initTestCase()
 * registers before any other test runs.
 */
#include "gui/widgets/mycheckboxredgreen.h"
#include "support/testmain.h"
#include "support/testresources.h"

#include <QSignalSpy>
#include <QtTest>

namespace CheckBoxRedGreenTest {

// Names the colour family of one pixel, or returns an empty string for anything else, such as a
// white background or a blended edge. The ranges do not overlap, so the order of the tests does
// not matter: red needs green below 90 and orange needs it above 100. For example (220, 40, 40) is
// red and (160, 160, 160) is grey, but (240, 240, 240) is too bright for grey and gets no name.
QString colourClass(const QColor& colour)
{
    if (colour.red() > 180 && colour.green() < 90)
        return QStringLiteral("red");
    if (colour.green() > 120 && colour.red() < 90)
        return QStringLiteral("green");
    if (colour.red() > 180 && colour.green() > 100 && colour.green() < 170 && colour.blue() < 60)
        return QStringLiteral("orange");
    if (qAbs(colour.red() - colour.green()) < 12 && qAbs(colour.green() - colour.blue()) < 12
        && colour.red() > 130 && colour.red() < 190)
        return QStringLiteral("grey");
    return QString();
}

// The colour that covers most of the indicator's 16-pixel square at the left.
QString indicatorColour(MyCheckBoxRedGreen& box)
{
    // grab() paints the widget off screen, so the box need not be shown first.
    const QImage image = box.grab().toImage();
    QHash<QString, int> counts;
    // Centres a 16-row band on the height: an image 24 pixels high gives top = 4 and rows 4 to 19.
    const int top = (image.height() - 16) / 2;
    for (int y = top; y < top + 16; ++y) {
        for (int x = 0; x < 16; ++x)
            ++counts[colourClass(image.pixelColor(x, y))];
    }
    // Unnamed pixels may well outnumber the icon's own, so they must not take part in the vote.
    counts.remove(QString());
    QString best;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // With the empty key removed, best is empty only on the first pass. On a tie the colour
        // met first stays, and a hash has no fixed order.
        if (best.isEmpty() || it.value() > counts.value(best))
            best = it.key();
    }
    // A visible word makes a failed comparison readable when no pixel matched a colour.
    return best.isEmpty() ? QStringLiteral("none") : best;
}

} // namespace CheckBoxRedGreenTest

class TestMyCheckBoxRedGreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readOnlyRestoresTheConstructionFocusPolicy_data();
    void readOnlyRestoresTheConstructionFocusPolicy();
    void readOnlyIgnoresTheUserNotTheProgram();
    void legendFollowsTheState_data();
    void legendFollowsTheState();
    void autoLegendOffKeepsOtherReceivers();
    void styleSheet_data();
    void styleSheet();
    void indicatorImages_data();
    void indicatorImages();
};

void TestMyCheckBoxRedGreen::initTestCase()
{
    // The style sheet refers to images under :/Icons, which can only be painted once these
    // resources are available.
    initAmbervaultResources();
}

void TestMyCheckBoxRedGreen::readOnlyRestoresTheConstructionFocusPolicy_data()
{
    QTest::addColumn<bool>("withText");
    QTest::newRow("parent constructor") << false;
    QTest::newRow("text constructor") << true;
}

void TestMyCheckBoxRedGreen::readOnlyRestoresTheConstructionFocusPolicy()
{
    QFETCH(bool, withText);
    QWidget owner;
    auto* box = withText ? new MyCheckBoxRedGreen(QStringLiteral("Cloud"), &owner) : new MyCheckBoxRedGreen(&owner);
    // Taken from the new box instead of being written out here, so the test holds for whatever
    // policy the constructor leaves.
    const Qt::FocusPolicy constructed = box->focusPolicy();
    // If the policy started as NoFocus, the restore check at the end would pass without anything
    // being restored.
    QVERIFY(constructed != Qt::NoFocus);
    QVERIFY(!box->getReadOnly());
    QVERIFY(!box->getAutoLegend());
    QVERIFY(!box->getGrayIconIfDisabled());
    QVERIFY(!box->getBackgroundColor().isValid());

    box->setReadOnly(true);
    QVERIFY(box->getReadOnly());
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    box->setReadOnly(false);
    QCOMPARE(box->focusPolicy(), constructed);
}

void TestMyCheckBoxRedGreen::readOnlyIgnoresTheUserNotTheProgram()
{
    MyCheckBoxRedGreen box;
    box.setTristate(true);
    box.setAutoLegend(true);
    box.setReadOnly(true);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Created after the set-up calls, so it records just what the click and the key press cause.
    QSignalSpy stateChanged(&box, &QCheckBox::stateChanged);

    // An x of 8 is the middle of the 16-pixel indicator at the left edge.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box.height() / 2));
    // The key event is sent straight to the box whatever its focus policy, so NoFocus alone would
    // not stop it; the box has to ignore the key itself.
    QTest::keyClick(&box, Qt::Key_Space);
    QCOMPARE(box.checkState(), Qt::Unchecked);
    QCOMPARE(stateChanged.size(), 0);
    QCOMPARE(box.text(), QStringLiteral("Disabled"));

    // Read-only holds back the user's input only: state changes made by code still go through and
    // still update the legend.
    box.setCheckState(Qt::PartiallyChecked);
    QCOMPARE(box.text(), QStringLiteral("Undefined"));
    box.setChecked(true);
    QCOMPARE(box.text(), QStringLiteral("Enabled"));

    box.setReadOnly(false);
    // The same click as before now works. The box was left checked, and the state after checked is
    // unchecked, with three states as with two.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box.height() / 2));
    QCOMPARE(box.checkState(), Qt::Unchecked);
    QCOMPARE(box.text(), QStringLiteral("Disabled"));
}

void TestMyCheckBoxRedGreen::legendFollowsTheState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("legend");
    QTest::newRow("unchecked") << int(Qt::Unchecked) << QStringLiteral("Disabled");
    QTest::newRow("partially checked") << int(Qt::PartiallyChecked) << QStringLiteral("Undefined");
    QTest::newRow("checked") << int(Qt::Checked) << QStringLiteral("Enabled");
}

void TestMyCheckBoxRedGreen::legendFollowsTheState()
{
    QFETCH(int, state);
    QFETCH(QString, legend);

    // Switched on after the state is set: the legend comes at once.
    MyCheckBoxRedGreen late(QStringLiteral("caption"));
    late.setTristate(true);
    late.setCheckState(Qt::CheckState(state));
    QCOMPARE(late.text(), QStringLiteral("caption"));
    late.setAutoLegend(true);
    QCOMPARE(late.text(), legend);

    // Switched on before: the legend follows each change.
    MyCheckBoxRedGreen early;
    early.setTristate(true);
    early.setAutoLegend(true);
    // A repeated call must leave the legend working as after the first one.
    early.setAutoLegend(true);
    // In the unchecked row this sets the state the box already has, so no change is signalled and
    // the legend must come from setAutoLegend() itself.
    early.setCheckState(Qt::CheckState(state));
    QCOMPARE(early.text(), legend);

    // A state outside the three leaves the text as it is.
    early.cb_stateChanged(7);
    QCOMPARE(early.text(), legend);
}

void TestMyCheckBoxRedGreen::autoLegendOffKeepsOtherReceivers()
{
    MyCheckBoxRedGreen box;
    box.setAutoLegend(true);
    // Stands for a receiver connected by other code. Switching the legend off must not cut this
    // connection along with the box's own.
    QSignalSpy stateChanged(&box, &QCheckBox::stateChanged);
    box.setAutoLegend(false);
    QVERIFY(!box.getAutoLegend());
    box.setChecked(true);
    // The text keeps the last legend although the box is now checked, which shows that it no
    // longer follows the state.
    QCOMPARE(box.text(), QStringLiteral("Disabled"));
    QCOMPARE(stateChanged.size(), 1);
}

// The last two columns are the pieces expected in the sheet: disabledSuffix fills %1 in the image
// names and backgroundRule fills %2. The colour is expected in lower case, so 0x12, 0xAB, 0xEF
// becomes #12abef.
void TestMyCheckBoxRedGreen::styleSheet_data()
{
    QTest::addColumn<bool>("gray");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("disabledSuffix");
    QTest::addColumn<QString>("backgroundRule");

    QTest::newRow("coloured icons, no background") << false << QColor() << QString() << QString();
    QTest::newRow("grey icons, background") << true << QColor(0x12, 0xAB, 0xEF) << QStringLiteral("Gray")
                                            << QStringLiteral("background: #12abef;");
    // A name that is not a colour gives an invalid QColor, which must add no rule, just like the
    // default QColor() in the first row.
    QTest::newRow("grey icons, invalid colour") << true << QColor(QStringLiteral("no such colour"))
                                                << QStringLiteral("Gray") << QString();
}

void TestMyCheckBoxRedGreen::styleSheet()
{
    QFETCH(bool, gray);
    QFETCH(QColor, background);
    QFETCH(QString, disabledSuffix);
    QFETCH(QString, backgroundRule);

    // The sheet is compared as one exact string, so a changed space or rule order fails the test.
    // The suffix appears only in the three ::disabled rules: with "Gray" the first becomes
    // :/Icons/NoXRedGray while the hover and pressed images stay as they are. An empty background
    // rule still leaves its spaces and semicolon behind.
    const QString expected = QStringLiteral(
        "QCheckBox {    spacing: 5px;    %2;}QCheckBox::indicator {    width: 16px;    height: 16px;}"
        "QCheckBox::indicator:unchecked {    image: url(:/Icons/NoXRed);}"
        "QCheckBox::indicator:unchecked::disabled {    image: url(:/Icons/NoXRed%1);}"
        "QCheckBox::indicator:unchecked:hover {    image: url(:/Icons/NoXRed);}"
        "QCheckBox::indicator:unchecked:pressed {    image: url(:/Icons/NoXRed);}"
        "QCheckBox::indicator:checked {    image: url(:/Icons/YesVGreen);}"
        "QCheckBox::indicator:checked::disabled {    image: url(:/Icons/YesVGreen%1);}"
        "QCheckBox::indicator:checked:hover {    image: url(:/Icons/YesVGreen);}"
        "QCheckBox::indicator:checked:pressed {    image: url(:/Icons/YesVGreen);}"
        "QCheckBox::indicator:indeterminate {    image: url(:/Icons/InterroAwayFat);}"
        "QCheckBox::indicator:indeterminate::disabled {    image: url(:/Icons/InterroAwayFat%1);}"
        "QCheckBox::indicator:indeterminate:hover {    image: url(:/Icons/InterroAwayFat);}"
        "QCheckBox::indicator:indeterminate:pressed {    image: url(:/Icons/InterroAwayFat);}")
        .arg(disabledSuffix, backgroundRule);

    MyCheckBoxRedGreen box;
    box.setGrayIconIfDisabled(gray);
    box.setBackgroundColor(background);
    QCOMPARE(box.styleSheet(), expected);
    QCOMPARE(box.getGrayIconIfDisabled(), gray);

    // Both setters rebuild from the stored pair, whatever the order.
    MyCheckBoxRedGreen reversed;
    reversed.setBackgroundColor(background);
    reversed.setGrayIconIfDisabled(gray);
    QCOMPARE(reversed.styleSheet(), expected);
}

// The first three rows ask for grey icons on an enabled box and still expect colours, because the
// option concerns disabled boxes only. The next three disable the box without the option, and the
// colours must stay. Grey is expected only where both conditions meet.
void TestMyCheckBoxRedGreen::indicatorImages_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("gray");
    QTest::addColumn<QString>("colour");

    QTest::newRow("unchecked") << int(Qt::Unchecked) << true << true << "red";
    QTest::newRow("checked") << int(Qt::Checked) << true << true << "green";
    QTest::newRow("partially checked") << int(Qt::PartiallyChecked) << true << true << "orange";
    QTest::newRow("unchecked, disabled") << int(Qt::Unchecked) << false << false << "red";
    QTest::newRow("checked, disabled") << int(Qt::Checked) << false << false << "green";
    QTest::newRow("partially checked, disabled") << int(Qt::PartiallyChecked) << false << false << "orange";
    QTest::newRow("unchecked, disabled grey") << int(Qt::Unchecked) << false << true << "grey";
    QTest::newRow("checked, disabled grey") << int(Qt::Checked) << false << true << "grey";
    QTest::newRow("partially checked, disabled grey") << int(Qt::PartiallyChecked) << false << true << "grey";
}

void TestMyCheckBoxRedGreen::indicatorImages()
{
    QFETCH(int, state);
    QFETCH(bool, enabled);
    QFETCH(bool, gray);
    QFETCH(QString, colour);

    MyCheckBoxRedGreen box(QStringLiteral("Relay"));
    box.setTristate(true);
    box.setCheckState(Qt::CheckState(state));
    box.setEnabled(enabled);
    box.setGrayIconIfDisabled(gray);
    // The caption is drawn to the right of the indicator, outside the 16 columns that are counted.
    QCOMPARE(CheckBoxRedGreenTest::indicatorColour(box), colour);
}

AMBERVAULT_TEST_WIDGETS(TestMyCheckBoxRedGreen)
#include "tst_mycheckboxredgreen.moc"
