/*
 * Checks a licence viewer, which shows a folder tree beside a read-only text pane, and a dialog
 * for conversion errors that closes or stays open depending on the button. Before each test, and
 * before each row of a data-driven one, a new temporary folder gets a manifest and two licence
 * texts, so a test may overwrite files without affecting the next. The tests find the widgets by
 * object name, drive the tree through its clicked signal and compare the plain text of the pane.
 * Renaming a widget therefore breaks these tests even when nothing else changes.
 */
#include "app/helpers/mylicensesviewer.h"
#include "app/helpers/myobxconversioninfodialog.h"
#include "support/testmain.h"

#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>

namespace LicensesViewerTest {

// Creates the parent folders first, since QFile does not make them. Opening with WriteOnly
// truncates, so a second write to the same path replaces the content. A failed open writes nothing
// and shows up only as a failed comparison later.
void write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QString paneText(const MyLicensesViewer& viewer)
{
    return viewer.findChild<QTextEdit*>("textEdit")->toPlainText();
}

// The tree's index of a path, once the file-system model has read its folder.
QModelIndex indexOf(const MyLicensesViewer& viewer, const QString& path)
{
    auto* tree = viewer.findChild<QTreeView*>("treeView");
    // The cast gives null when the tree has another kind of model or none, and the caller then
    // gets an invalid index.
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    return model ? model->index(path) : QModelIndex();
}

// Emits the signal itself instead of sending a mouse event, so the viewer need not be shown and
// the row need not be laid out. The tree's selection does not change.
void click(const MyLicensesViewer& viewer, const QModelIndex& index)
{
    auto* tree = viewer.findChild<QTreeView*>("treeView");
    emit tree->clicked(index);
}

} // namespace LicensesViewerTest

class TestMyLicensesViewer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensOnTheGivenFile();
    void textStopsAtZeroByte();
    void fileClickShowsItFolderClickKeepsText();
    void unreadableFileGivesEmptyPane();
    void iconCreditIsShown_data();
    void iconCreditIsShown();
    void conversionFrame_data();
    void conversionFrame();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_manifest;
};

void TestMyLicensesViewer::init()
{
    // Assigning the new folder destroys the previous QTemporaryDir, which removes its files from
    // disk.
    m_dir = std::make_unique<QTemporaryDir>();
    m_manifest = m_dir->filePath("package.manifest");
    LicensesViewerTest::write(m_manifest, "busybox GPL-2.0\nlibc LGPL-2.1\n");
    LicensesViewerTest::write(m_dir->filePath("licenses/GPL-2.0.txt"), "GNU GENERAL PUBLIC LICENSE\nVersion 2\n");
    LicensesViewerTest::write(m_dir->filePath("licenses/LGPL-2.1.txt"), "GNU LESSER GENERAL PUBLIC LICENSE\n");
}

void TestMyLicensesViewer::opensOnTheGivenFile()
{
    MyLicensesViewer viewer(nullptr, "Licenses", QString(), m_manifest);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Licenses"));
    QCOMPARE(viewer.findChild<QLabel*>("lbInformation")->text(), QString());
    QCOMPARE(LicensesViewerTest::paneText(viewer), QStringLiteral("busybox GPL-2.0\nlibc LGPL-2.1\n"));
    auto* tree = viewer.findChild<QTreeView*>("treeView");
    // The first file is shown without being selected in the tree.
    QVERIFY(!tree->selectionModel() || !tree->selectionModel()->hasSelection());
    QVERIFY(tree->isHeaderHidden());
    QVERIFY(tree->isColumnHidden(1));
    // The tree is rooted at the folder of the manifest, so the licences folder beside it can be
    // reached.
    QCOMPARE(tree->rootIndex(), LicensesViewerTest::indexOf(viewer, QFileInfo(m_manifest).absolutePath()));
    QVERIFY(viewer.findChild<QTextEdit*>("textEdit")->isReadOnly());
    QCOMPARE(viewer.findChild<QDialogButtonBox*>("buttonBox")->standardButtons(), QDialogButtonBox::Ok);
    // Only the number of panes is checked, as their widths depend on the layout.
    const QList<int> sizes = viewer.findChild<QSplitter*>("splitter")->sizes();
    QCOMPARE(sizes.size(), 2);
}

void TestMyLicensesViewer::textStopsAtZeroByte()
{
    // The length is passed because a plain C string would end at the zero byte: 12 characters, the
    // zero and 11 more make 24.
    LicensesViewerTest::write(m_manifest, QByteArray("visible part\0hidden part", 24));
    MyLicensesViewer viewer(nullptr, "Licenses", "Used licenses", m_manifest);
    QCOMPARE(LicensesViewerTest::paneText(viewer), QStringLiteral("visible part"));
    QCOMPARE(viewer.findChild<QLabel*>("lbInformation")->text(), QStringLiteral("Used licenses"));
}

void TestMyLicensesViewer::fileClickShowsItFolderClickKeepsText()
{
    MyLicensesViewer viewer(nullptr, "Licenses", QString(), m_manifest);
    const QString gpl = m_dir->filePath("licenses/GPL-2.0.txt");
    // QFileSystemModel reads folders in a separate thread, so the check is repeated, with events
    // processed in between, until the path has an index.
    QTRY_VERIFY(LicensesViewerTest::indexOf(viewer, gpl).isValid());

    LicensesViewerTest::click(viewer, LicensesViewerTest::indexOf(viewer, gpl));
    QCOMPARE(LicensesViewerTest::paneText(viewer), QStringLiteral("GNU GENERAL PUBLIC LICENSE\nVersion 2\n"));

    // A click on a folder leaves the text of the last file in place, here still the GPL text.
    LicensesViewerTest::click(viewer, LicensesViewerTest::indexOf(viewer, m_dir->filePath("licenses")));
    QCOMPARE(LicensesViewerTest::paneText(viewer), QStringLiteral("GNU GENERAL PUBLIC LICENSE\nVersion 2\n"));
}

void TestMyLicensesViewer::unreadableFileGivesEmptyPane()
{
    MyLicensesViewer viewer(nullptr, "Licenses", QString(), m_manifest);
    // The pane already holds the manifest, so an empty result proves that the old text was
    // cleared.
    viewer.showFile(m_dir->filePath("gone.txt"));
    QCOMPARE(LicensesViewerTest::paneText(viewer), QString());
    // A folder cannot be read as a file either.
    viewer.showFile(m_manifest);
    // The manifest was shown again just before, so the pane must be emptied by this call. Unlike a
    // click on a folder in the tree, showFile with a folder's path does clear the text.
    viewer.showFile(m_dir->filePath("licenses"));
    QCOMPARE(LicensesViewerTest::paneText(viewer), QString());
}

void TestMyLicensesViewer::iconCreditIsShown_data()
{
    // Each row holds one fragment that the credit must contain, so a failure names the missing
    // part.
    QTest::addColumn<QString>("part");
    // What the CC-BY licence asks of an attribution.
    QTest::newRow("the work") << "Material Design Icons";
    QTest::newRow("first author") << "(c) 2014 Austin Andrews";
    QTest::newRow("second author") << "(c) 2014 Google";
    QTest::newRow("the licence") << "Creative Commons Attribution 4.0 International licence (CC-BY 4.0)";
    QTest::newRow("the licence's link") << "https://creativecommons.org/licenses/by/4.0/";
    QTest::newRow("the source") << "fonts-materialdesignicons-webfont";
    QTest::newRow("the font's licence") << "SIL Open Font Licence 1.1";
    QTest::newRow("the changes") << "recolours and combines them";
}

// The icons' credit stands under the package's licences, whatever package
// the viewer was opened on.
void TestMyLicensesViewer::iconCreditIsShown()
{
    QFETCH(QString, part);
    MyLicensesViewer viewer(nullptr, "Licenses", QString(), m_manifest);
    // A child widget counts as visible only once its window is shown, which the isVisible check
    // below depends on.
    viewer.show();
    auto* credit = viewer.findChild<QLabel*>("lbIconCredit");
    QVERIFY(credit);
    QVERIFY(credit->isVisible());
    QVERIFY(credit->openExternalLinks());
    QVERIFY2(credit->text().contains(part), qPrintable(credit->text()));
    // The credit has its own label, and the text pane must hold nothing but the file.
    QCOMPARE(LicensesViewerTest::paneText(viewer), QStringLiteral("busybox GPL-2.0\nlibc LGPL-2.1\n"));
}

void TestMyLicensesViewer::conversionFrame_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Ok") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("Retry") << int(QDialogButtonBox::Retry) << int(QDialog::Accepted);
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
    // Reset neither accepts nor rejects. The value -1, which is no dialog result used here, marks
    // that the dialog must stay open.
    QTest::newRow("Reset") << int(QDialogButtonBox::Reset) << -1;
}

void TestMyLicensesViewer::conversionFrame()
{
    QFETCH(int, button);
    QFETCH(int, result);
    MyObxConversionInfoDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("OBX file conversion errors viewer"));
    auto* table = dialog.findChild<QTableWidget*>("twEvents");
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->columnCount(), 0);
    dialog.show();
    // The spy has to exist before the click, because it records only signals emitted after its
    // creation.
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::StandardButton(button))->click();
    // For Ok the row holds QDialog::Accepted, so one finished signal with that value is expected.
    // For Reset it holds -1, so no signal may come.
    if (result < 0) {
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog.isVisible());
    } else {
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), result);
    }
}

AMBERVAULT_TEST_WIDGETS(TestMyLicensesViewer)
#include "tst_mylicensesviewer.moc"
