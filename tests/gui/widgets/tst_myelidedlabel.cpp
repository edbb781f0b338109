/*
 * Checks the label by its pixels: a grabbed MyElidedLabel must look the same as a plain QLabel of
 * equal size that shows the text as QFontMetrics elides it. The comparison is made for a first
 * painting and again after a change of width, text or mode. The last test watches paint events
 * instead, to see that painting comes to rest inside a layout.
 */
#include "gui/widgets/myelidedlabel.h"
#include "support/testmain.h"

#include <QHBoxLayout>
#include <QtTest>

namespace ElidedLabelTest {

// What a plain label of the same size shows for the given text.
QImage plainLabelImage(const QString& text, const QSize& size)
{
    // This label keeps the default font, margins and alignment, so the images can match only while
    // the label under test keeps them too.
    QLabel plain(text);
    plain.resize(size);
    return plain.grab().toImage();
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The base class returns false, so the event goes on to the label and it still paints.
        return QObject::eventFilter(watched, event);
    }
};

// The text as the framework elides it for the label's font.
QString elided(const QLabel& label, const QString& text, Qt::TextElideMode mode, int width)
{
    // With TextShowMnemonic an ampersand counts as a shortcut mark and not as a visible letter,
    // which is how QLabel draws it.
    return QFontMetrics(label.font()).elidedText(text, mode, width, Qt::TextShowMnemonic);
}

// Has to be wider than 90 pixels and narrower than 600 in the test's font, because the tests rely
// on it being cut at the one width and whole at the other.
const QString longText = QStringLiteral("door-station-entrance-hall.local");

} // namespace ElidedLabelTest

class TestMyElidedLabel : public QObject
{
    Q_OBJECT

private slots:
    void painting_data();
    void painting();
    void resizeElidesAgain();
    void changedTextIsElidedAgain();
    void paintingSchedulesNoOtherPaint();
};

void TestMyElidedLabel::painting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("elided");
    // Tells whether the label is expected to have set a minimum width of its own; where it is
    // false the width must still be 0.
    QTest::addColumn<bool>("minimumSet");

    QTest::newRow("fits") << QStringLiteral("Hall") << 300 << int(Qt::ElideRight) << false << true;
    QTest::newRow("elided right") << ElidedLabelTest::longText << 90 << int(Qt::ElideRight) << true << true;
    QTest::newRow("elided left") << ElidedLabelTest::longText << 90 << int(Qt::ElideLeft) << true << true;
    QTest::newRow("elided middle") << ElidedLabelTest::longText << 90 << int(Qt::ElideMiddle) << true << true;
    QTest::newRow("empty text") << QString() << 90 << int(Qt::ElideRight) << false << false;
    // With ElideNone the text runs into the edge without dots, just as in a plain label given the
    // whole text.
    QTest::newRow("no eliding") << ElidedLabelTest::longText << 90 << int(Qt::ElideNone) << false << false;
}

void TestMyElidedLabel::painting()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, mode);
    QFETCH(bool, elided);
    QFETCH(bool, minimumSet);

    MyElidedLabel label(text);
    QCOMPARE(label.elideMode(), Qt::ElideRight);
    label.setElideMode(Qt::TextElideMode(mode));
    label.resize(width, 24);
    const QImage painted = label.grab().toImage();

    const QFontMetrics metrics(label.font());
    const QString shown = elided ? ElidedLabelTest::elided(label, text, Qt::TextElideMode(mode), width) : text;
    // Guards the row itself: with a font so narrow that the text fits, a row meant to elide would
    // prove nothing.
    QVERIFY(shown != text || !elided);
    QCOMPARE(painted, ElidedLabelTest::plainLabelImage(shown, label.size()));
    // The label's own text stays whole.
    QCOMPARE(label.text(), text);
    // Room for the first letter, three dots and one more pixel: "Hall" needs the width of "H..."
    // plus 1, even though it fits at 300 pixels.
    const int minimum = minimumSet ? metrics.horizontalAdvance(text.left(1) + QStringLiteral("...")) + 1 : 0;
    QCOMPARE(label.minimumWidth(), minimum);
}

void TestMyElidedLabel::resizeElidesAgain()
{
    MyElidedLabel label(ElidedLabelTest::longText);
    label.resize(90, 24);
    // Paints the shortened text once, so a label that held on to that result would fail after the
    // resize.
    label.grab();
    label.resize(600, 24);
    QCOMPARE(label.grab().toImage(), ElidedLabelTest::plainLabelImage(ElidedLabelTest::longText, label.size()));
}

void TestMyElidedLabel::changedTextIsElidedAgain()
{
    MyElidedLabel label(QStringLiteral("Hall"));
    label.resize(90, 24);
    // The short text is painted first, so a result kept from "Hall" would show in the next image.
    label.grab();
    label.setText(ElidedLabelTest::longText);
    const QString shown = ElidedLabelTest::elided(label, ElidedLabelTest::longText, Qt::ElideRight, 90);
    QCOMPARE(label.grab().toImage(), ElidedLabelTest::plainLabelImage(shown, label.size()));

    // A new mode elides the same text anew.
    label.setElideMode(Qt::ElideLeft);
    const QString left = ElidedLabelTest::elided(label, ElidedLabelTest::longText, Qt::ElideLeft, 90);
    QCOMPARE(label.grab().toImage(), ElidedLabelTest::plainLabelImage(left, label.size()));
}

void TestMyElidedLabel::paintingSchedulesNoOtherPaint()
{
    // In a layout, as dialogs place it: a relayout must not paint again either.
    QWidget window;
    auto* label = new MyElidedLabel(ElidedLabelTest::longText);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(label);
    layout->addWidget(new QLabel(QStringLiteral("Add")));
    // Both labels must share these 140 pixels, so a changed minimum width in the first one would
    // set the layout to work again.
    window.setFixedWidth(140);
    ElidedLabelTest::PaintCounter counter;
    label->installEventFilter(&counter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Without at least one paint, the comparison at the end would pass with 0 against 0.
    QTRY_VERIFY(counter.paints > 0);
    QTest::qWait(200);
    // The first wait lets the paints caused by showing the window run out. A label that changed
    // its size limits or text at each paint would keep raising the count during the second wait.
    const int settled = counter.paints;
    QTest::qWait(200);
    QCOMPARE(counter.paints, settled);
}

AMBERVAULT_TEST_WIDGETS(TestMyElidedLabel)
#include "tst_myelidedlabel.moc"
