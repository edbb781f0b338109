/*
 * Checks a Markdown dialog by reading its child widgets: the text it renders, its raw mode, how it
 * closes when there is nothing to render, and how it behaves as a window or embedded in another
 * dialog. The viewer is built either from a QString, taken as a file path, or from a QByteArray,
 * taken as the Markdown itself; the argument type picks the constructor. Rendering happens during
 * construction, so tests read the text straight afterwards without showing the dialog. Files live
 * in a temporary directory that is replaced before each test run.
 */
#include "gui/widgets/mymarkdownviewer.h"
#include "support/testmain.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>
#include <QtTest>

namespace MarkdownViewerTest {

// Finds the text edit by object name, at any depth below the viewer. Renaming that child makes
// this return null.
QTextEdit* view(const MyMarkdownViewer& viewer)
{
    return viewer.findChild<QTextEdit*>("textEdit");
}

bool hasTable(const QTextEdit& edit)
{
    // A QTextTable is a kind of QTextFrame, so a table shows up among the child frames. Just the
    // direct children of the root are visited; a table nested inside another frame is not found.
    for (QTextFrame* frame : edit.document()->rootFrame()->childFrames()) {
        if (qobject_cast<QTextTable*>(frame))
            return true;
    }
    return false;
}

} // namespace MarkdownViewerTest

class TestMyMarkdownViewer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void failureClosesOnce_data();
    void failureClosesOnce();
    void rendering_data();
    void rendering();
    void rawThenRenderedShowsOnce();
    void rawStopsAtZeroByte();
    void fileReadAgainAtEachRendering();
    void labelAndOkRules_data();
    void labelAndOkRules();
    void escapeGoesToTheOwnerWhenEmbedded();

private:
    QString writeFile(const QString& name, const QByteArray& content);
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function, and again for each data row. Assigning the new
// directory deletes the previous one with its files, so no file written by one run is seen by the
// next.
void TestMyMarkdownViewer::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

QString TestMyMarkdownViewer::writeFile(const QString& name, const QByteArray& content)
{
    // Opening with WriteOnly truncates, so a second call with the same name replaces the content
    // instead of adding to it.
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

void TestMyMarkdownViewer::failureClosesOnce_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("firstWarning");
    // The warning contains the full path, which differs from run to run, so the pattern leaves the
    // directory part open.
    QTest::newRow("missing file") << "missing.md" << QByteArray() << "Unable to open \".*missing.md\"";
    QTest::newRow("empty file") << "empty.md" << QByteArray() << "m_mdContent is empty !";
    QTest::newRow("empty content") << "" << QByteArray() << "m_mdContent is empty !";
}

void TestMyMarkdownViewer::failureClosesOnce()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, firstWarning);
    // An empty file is created for one row; "missing.md" is deliberately not written, so that
    // opening it fails.
    if (file == QLatin1String("empty.md"))
        writeFile(file, QByteArray());

    // Both messages are registered before the viewer is built, because the constructor already
    // tries to render. A registered message that is not logged fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + firstWarning + "$"));
    QTest::ignoreMessage(QtWarningMsg, "Unable to render MarkDown");
    std::unique_ptr<MyMarkdownViewer> viewer;
    // An empty file name selects the constructor that takes content; otherwise the viewer gets a
    // path.
    if (file.isEmpty())
        viewer = std::make_unique<MyMarkdownViewer>(nullptr, Qt::Dialog, "Notes", QString(), content);
    else
        viewer = std::make_unique<MyMarkdownViewer>(nullptr, Qt::Dialog, "Notes", QString(), m_dir->filePath(file));
    // The spy can be attached after the failure because the close has not run yet at this point.
    QSignalSpy finished(viewer.get(), &QDialog::finished);
    viewer->show();
    QVERIFY(viewer->isVisible());
    // The close was queued: it happens once the event loop runs.
    QTRY_VERIFY(!viewer->isVisible());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(MarkdownViewerTest::view(*viewer)->toPlainText(), QString());
}

void TestMyMarkdownViewer::rendering_data()
{
    QTest::addColumn<QByteArray>("markdown");
    QTest::addColumn<QString>("plainText");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("table");
    // HTML in the source must not take effect: the tags come out as readable text, and no table is
    // built from them.
    QTest::newRow("script tag shown as text")
        << QByteArray("Before <script>alert(1)</script> after\n") << "Before <script>alert(1)</script> after"
        << "" << false;
    QTest::newRow("table tag shown as text")
        << QByteArray("<table><tr><td>x</td></tr></table>\n") << "<table><tr><td>x</td></tr></table>" << ""
        << false;
    QTest::newRow("bare web address becomes a link")
        << QByteArray("See https://www.example.org for more.\n") << "See https://www.example.org for more."
        << "https://www.example.org" << false;
    QTest::newRow("www address becomes a link")
        << QByteArray("See www.example.org now.\n") << "See www.example.org now." << "http://www.example.org" << false;
    // The empty text column means that the plain text is not compared; this row is judged by the
    // table checks instead.
    QTest::newRow("pipe table becomes a table")
        << QByteArray("| Module | Version |\n|---|---|\n| XJERV04 | 28.13.1 |\n") << "" << "" << true;
}

void TestMyMarkdownViewer::rendering()
{
    QFETCH(QByteArray, markdown);
    QFETCH(QString, plainText);
    QFETCH(QString, link);
    QFETCH(bool, table);
    MyMarkdownViewer viewer(nullptr, Qt::Dialog, "Notes", QString(), markdown);
    const QTextEdit* edit = MarkdownViewerTest::view(viewer);
    if (!plainText.isEmpty())
        QCOMPARE(edit->toPlainText().trimmed(), plainText);
    // An empty link column is a check too: the page must then hold no link at all.
    if (!link.isEmpty())
        QVERIFY2(edit->toHtml().contains("href=\"" + link + "\""), qPrintable(edit->toHtml()));
    else
        QVERIFY(!edit->toHtml().contains("href="));
    QCOMPARE(MarkdownViewerTest::hasTable(*edit), table);
    if (table) {
        QVERIFY(edit->toPlainText().contains("XJERV04"));
        // With the pipes gone, the source was turned into cells and not merely shown next to a
        // table.
        QVERIFY(!edit->toPlainText().contains("|"));
    }
    // The flags are compared as a whole, so an extra one, such as editing by keyboard, fails as
    // well as a missing one.
    QCOMPARE(int(edit->textInteractionFlags()),
             int(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard));
    QVERIFY(edit->isReadOnly());
}

void TestMyMarkdownViewer::rawThenRenderedShowsOnce()
{
    MyMarkdownViewer viewer(nullptr, Qt::Dialog, "Notes", QString(), QByteArray("# Release 21.12\n\nFixed *things*.\n"));
    const QTextEdit* edit = MarkdownViewerTest::view(viewer);
    // The rendered form drops the "#" and the asterisks, and the blank line between heading and
    // paragraph becomes a single line break.
    QCOMPARE(edit->toPlainText().trimmed(), QStringLiteral("Release 21.12\nFixed things."));

    viewer.setRawMode(true);
    QVERIFY(viewer.getRawMode());
    QCOMPARE(edit->toPlainText(), QStringLiteral("# Release 21.12\n\nFixed *things*.\n"));

    viewer.setRawMode(false);
    QVERIFY(!viewer.getRawMode());
    QCOMPARE(edit->toPlainText().trimmed(), QStringLiteral("Release 21.12\nFixed things."));
    // Counting the heading catches a switch back that appends to the old text instead of replacing
    // it.
    QCOMPARE(edit->toPlainText().count("Release 21.12"), 1);
}

void TestMyMarkdownViewer::rawStopsAtZeroByte()
{
    // The length is given because the array would otherwise end at the first zero byte. The 25
    // bytes are 17 before the zero (the accented letter takes two), the zero itself, 6 for
    // "hidden" and the literal's own end mark.
    MyMarkdownViewer viewer(nullptr, Qt::Dialog, "Notes", QString(), QByteArray("caf\xc3\xa9 <b>bold</b>\0hidden", 25));
    viewer.setRawMode(true);
    // Plain text: the markup of the source stays visible.
    QCOMPARE(MarkdownViewerTest::view(viewer)->toPlainText(), QString::fromUtf8("caf\xc3\xa9 <b>bold</b>"));
}

void TestMyMarkdownViewer::fileReadAgainAtEachRendering()
{
    const QString path = writeFile("notes.md", "first\n");
    MyMarkdownViewer viewer(nullptr, Qt::Dialog, "Notes", QString(), path);
    QCOMPARE(MarkdownViewerTest::view(viewer)->toPlainText().trimmed(), QStringLiteral("first"));
    // The file changes while the viewer is open. Raw mode still shows the content read before,
    // "first"; going back to rendered mode reads the file again and gives "second".
    writeFile("notes.md", "second\n");
    viewer.setRawMode(true);
    QCOMPARE(MarkdownViewerTest::view(viewer)->toPlainText(), QStringLiteral("first\n"));
    viewer.setRawMode(false);
    QCOMPARE(MarkdownViewerTest::view(viewer)->toPlainText().trimmed(), QStringLiteral("second"));
    QVERIFY(viewer.renderMarkDown());
}

void TestMyMarkdownViewer::labelAndOkRules_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("information");
    QTest::addColumn<bool>("okShown");
    QTest::addColumn<bool>("labelShown");
    // Two independent rules: the flags decide about the OK button, and a non-empty information
    // text decides about the label. The four rows cover the combinations.
    QTest::newRow("window, information") << int(Qt::Dialog) << "Release notes" << true << true;
    QTest::newRow("window, no information") << int(Qt::Dialog) << "" << true << false;
    QTest::newRow("embedded, information") << 0 << "Release notes" << false << true;
    QTest::newRow("embedded, no information") << 0 << "" << false << false;
}

void TestMyMarkdownViewer::labelAndOkRules()
{
    QFETCH(int, flags);
    QFETCH(QString, information);
    QFETCH(bool, okShown);
    QFETCH(bool, labelShown);
    QWidget owner;
    // The viewer is a child of the owner on the stack, which deletes it.
    auto* viewer = new MyMarkdownViewer(&owner, Qt::WindowFlags(flags), "Notes", information, QByteArray("text\n"));
    owner.layout();
    QCOMPARE(viewer->objectName(), QStringLiteral("MyMarkdownViewer"));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Notes"));
    // isHidden is used because the viewer is never shown here: isVisible would be false for every
    // child, whether or not it had been hidden explicitly.
    QCOMPARE(!viewer->findChild<QDialogButtonBox*>("buttonBox")->isHidden(), okShown);
    const auto* label = viewer->findChild<QLabel*>("lbInformation");
    QCOMPARE(!label->isHidden(), labelShown);
    if (labelShown)
        QCOMPARE(label->text(), information);
    // The close and maximize hints are expected for both kinds of flags, so the embedded rows
    // check them too.
    QVERIFY(viewer->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(viewer->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

void TestMyMarkdownViewer::escapeGoesToTheOwnerWhenEmbedded()
{
    const QString path = writeFile("page.md", "page\n");
    // As a page of a tabbed box: made with the box as parent, laid out in a page.
    QDialog owner;
    auto* page = new QWidget(&owner);
    (new QVBoxLayout(&owner))->addWidget(page);
    // Without window flags the viewer is an ordinary child widget. Adding it to the page's layout
    // then changes its parent from the box to the page.
    auto* viewer = new MyMarkdownViewer(&owner, Qt::WindowFlags(), QString(), QString(), path);
    (new QVBoxLayout(page))->addWidget(viewer);
    QSignalSpy ownerRejected(&owner, &QDialog::rejected);
    QSignalSpy viewerRejected(viewer, &QDialog::rejected);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The key goes to the text edit, the innermost widget, and has to travel up through the viewer
    // to reach the owner.
    QTest::keyClick(MarkdownViewerTest::view(*viewer), Qt::Key_Escape);
    QCOMPARE(ownerRejected.count(), 1);
    // Had the viewer handled Escape itself, it would have hidden and left an empty page in a box
    // that stays open.
    QCOMPARE(viewerRejected.count(), 0);
    QVERIFY(!viewer->isHidden());
}

AMBERVAULT_TEST_WIDGETS(TestMyMarkdownViewer)
#include "tst_mymarkdownviewer.moc"
