/*
 * Checks a password field whose eye action, found by its object name, flips the echo mode and the
 * icon together. The helpers turn icons and resource paths into 16x16 images, so icons are
 * compared by what they draw. The resource check in initTestCase runs first, since the later
 * comparisons rest on those pictures.
 */
#include "gui/widgets/mypasswordlineedit.h"

#include "support/testmain.h"

#include <QAction>
#include <QtTest>

class TestMyPasswordLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eyeFlipsEchoAndIcon_data();
    void eyeFlipsEchoAndIcon();
    void iconPathsTakeEffectAtNextToggle();

private:
    static QImage picture(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }
    static QImage picture(const char* path) { return picture(QIcon(QString::fromLatin1(path))); }
};

void TestMyPasswordLineEdit::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
    // Were the two pictures equal, as two failed loads would be, the later icon checks could not
    // tell one state from the other.
    QVERIFY(picture(":/PrgIcons/VisibleSquare") != picture(":/PrgIcons/HiddenSquare"));
}

void TestMyPasswordLineEdit::eyeFlipsEchoAndIcon_data()
{
    QTest::addColumn<bool>("withText");
    QTest::newRow("parent only") << false;
    QTest::newRow("text and parent") << true;
}

void TestMyPasswordLineEdit::eyeFlipsEchoAndIcon()
{
    QFETCH(bool, withText);
    // Both constructors must end in the same masked state; the text one must also keep its text.
    std::unique_ptr<MyPasswordLineEdit> edit(withText ? new MyPasswordLineEdit(QStringLiteral("secret"), nullptr)
                                                      : new MyPasswordLineEdit(nullptr));
    QCOMPARE(edit->text(), withText ? QStringLiteral("secret") : QString());
    auto* eye = edit->findChild<QAction*>(QStringLiteral("actionShow"));
    QVERIFY(eye);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QCOMPARE(picture(eye->icon()), picture(":/PrgIcons/VisibleSquare"));

    eye->trigger();
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    QCOMPARE(picture(eye->icon()), picture(":/PrgIcons/HiddenSquare"));

    eye->trigger();
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QCOMPARE(picture(eye->icon()), picture(":/PrgIcons/VisibleSquare"));
}

void TestMyPasswordLineEdit::iconPathsTakeEffectAtNextToggle()
{
    MyPasswordLineEdit edit(nullptr);
    auto* eye = edit.findChild<QAction*>(QStringLiteral("actionShow"));
    // A new path leaves the current picture in place; the trigger on the way to plain text is the
    // first to draw it.
    edit.setHideIconPath(QStringLiteral(":/Icons/DefaultIco"));
    QCOMPARE(picture(eye->icon()), picture(":/PrgIcons/VisibleSquare"));
    eye->trigger();
    QCOMPARE(picture(eye->icon()), picture(":/Icons/DefaultIco"));
}

AMBERVAULT_TEST_WIDGETS(TestMyPasswordLineEdit)
#include "tst_mypasswordlineedit.moc"
