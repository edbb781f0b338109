/*
 * Checks a form that lists releases and the versions belonging to them in a table loaded from a
 * resource, with a search field that narrows the rows. The helpers read the model attached to the
 * view, so they see the rows as filtered and ordered for the user. The row count, the sample lines
 * and the search results are tied to the content of the resource, and adding a release means
 * updating them. The path of the resource is static state shared by all forms, so the test that
 * changes it puts it back.
 */
#include "app/helpers/myversionsummaryform.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace VersionSummaryTest {

// Takes the model from the view and not from a source behind it, so a row number is valid only for
// the filter and order in force at the time of the call.
QAbstractItemModel* shown(const MyVersionSummaryForm& form)
{
    return form.findChild<QTableView*>("tvVersions")->model();
}

QString cell(const MyVersionSummaryForm& form, int row, int column)
{
    const QAbstractItemModel* model = shown(form);
    return model->data(model->index(row, column)).toString();
}

// Every shown row as its cells joined by ";".
QStringList rows(const MyVersionSummaryForm& form)
{
    QStringList lines;
    const QAbstractItemModel* model = shown(form);
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << cell(form, row, column);
        // Empty cells stay as empty fields, so a row of ten columns gives nine semicolons and
        // columns can be told apart by position.
        lines << cells.join(';');
    }
    return lines;
}

// The row of the release, in the order shown.
int rowOf(const MyVersionSummaryForm& form, const QString& release)
{
    const QAbstractItemModel* model = shown(form);
    for (int row = 0; row < model->rowCount(); ++row) {
        // The first match wins. For a release listed twice this is the upper row, and the order
        // test relies on that.
        if (cell(form, row, 0) == release)
            return row;
    }
    // Also the answer for a release that the current filter hides.
    return -1;
}

} // namespace VersionSummaryTest

class TestMyVersionSummaryForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void table();
    void cells_data();
    void cells();
    void search_data();
    void search();
    void order();
    void closeButtonCloses();
    void missingTableIsReported();
};

void TestMyVersionSummaryForm::initTestCase()
{
    // Registers the resource explicitly, since one linked in from a static library may not
    // register itself. It runs once, before any form is created.
    Q_INIT_RESOURCE(ambervault);
}

void TestMyVersionSummaryForm::table()
{
    MyVersionSummaryForm form(nullptr);
    QCOMPARE(form.objectName(), QStringLiteral("MyVersionSummaryForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("List of versions"));
    QCOMPARE(VersionSummaryTest::shown(form)->rowCount(), 120);
    QCOMPARE(VersionSummaryTest::shown(form)->columnCount(), 10);
    QStringList headers;
    for (int column = 0; column < 10; ++column) {
        headers << VersionSummaryTest::shown(form)->headerData(column, Qt::Horizontal).toString();
        // Each column header needs an icon as well as a text.
        QVERIFY(!VersionSummaryTest::shown(form)->headerData(column, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull());
    }
    QCOMPARE(headers, QStringList({"Ambervault", "OBX", "XJERV02", "XJERV04", "XJERV05", "XOLM05", "XUPOK02",
                                   "XOLM02", "XOLM04", "XJERV01"}));
    // The header line of the resource is not a row.
    QCOMPARE(VersionSummaryTest::rowOf(form, "Ambervault"), -1);
    const auto* view = form.findChild<QTableView*>("tvVersions");
    QVERIFY(view->verticalHeader()->isHidden());
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!(VersionSummaryTest::shown(form)->flags(VersionSummaryTest::shown(form)->index(0, 0)) & Qt::ItemIsEditable));
}

void TestMyVersionSummaryForm::cells_data()
{
    // The release finds the row and the line is the whole row as joined by rows(). In the first
    // row below, seven semicolons follow 1.10.2, so columns 1 to 6 are empty and 30.9.0 stands in
    // column 7, XOLM02.
    QTest::addColumn<QString>("release");
    QTest::addColumn<QString>("line");
    QTest::newRow("first, last field 0") << "1.10.2" << "1.10.2;;;;;;;30.9.0;30.9.0;0";
    QTest::newRow("zero-padded") << "1.14.0" << "1.14.0;;1.8.0;;;;;30.9.0;30.9.0;30.9.3";
    QTest::newRow("99.9") << "1.45.0" << "1.45.0;;;;;;;30.9.15;99.9.15;30.9.14";
    QTest::newRow("touch screen") << "20.1.0" << "20.1.0;42.1.0;27.3.0;27.3.0;27.3.0;10.2.0;16.2.0;;;";
    QTest::newRow("last") << "21.12.0" << "21.12.0;43.8.1;28.13.1;28.13.1;28.13.1;11.9.1;17.9.1;;;";
}

void TestMyVersionSummaryForm::cells()
{
    QFETCH(QString, release);
    QFETCH(QString, line);
    MyVersionSummaryForm form(nullptr);
    const int row = VersionSummaryTest::rowOf(form, release);
    // Stops the test for an unknown release, as at(-1) on the list would be out of range.
    QVERIFY(row >= 0);
    QCOMPARE(VersionSummaryTest::rows(form).at(row), line);
}

void TestMyVersionSummaryForm::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("releases");
    // The text may match in a column other than the release: 21.12.0 is found through its OBX
    // version 43.8.1.
    QTest::newRow("43.8") << "43.8" << QStringList({"21.11.0", "21.12.0"});
    QTest::newRow("99.9") << "99.9" << QStringList({"1.45.0", "1.46.0"});
    // Two rows carry this release, and both must be listed.
    QTest::newRow("both 10.15.0") << "10.15.0" << QStringList({"10.15.0", "10.15.0"});
    QTest::newRow("nothing") << "no such" << QStringList();
}

void TestMyVersionSummaryForm::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, releases);
    MyVersionSummaryForm form(nullptr);
    auto* search = form.findChild<QLineEdit*>("leSearch");
    QTest::keyClicks(search, text);
    QStringList found;
    for (const QString& line : VersionSummaryTest::rows(form))
        found << line.section(';', 0, 0);
    QCOMPARE(found, releases);
    // An empty search must bring back all the rows.
    search->clear();
    QCOMPARE(VersionSummaryTest::shown(form)->rowCount(), 120);
}

void TestMyVersionSummaryForm::order()
{
    MyVersionSummaryForm form(nullptr);
    // Releases are ordered as text, not as numbers. The dot sorts before 0, so 1.99.0 precedes
    // 10.0.0, and 1 sorts before 8, so 19.10.0 precedes 19.8.0.
    QVERIFY(VersionSummaryTest::rowOf(form, "1.99.0") < VersionSummaryTest::rowOf(form, "10.0.0"));
    QVERIFY(VersionSummaryTest::rowOf(form, "19.10.0") < VersionSummaryTest::rowOf(form, "19.8.0"));
    // The two 10.15.0 rows stay in resource order: XJERV04 17.25.1, then 17.26.1.
    const int first = VersionSummaryTest::rowOf(form, "10.15.0");
    QCOMPARE(VersionSummaryTest::cell(form, first, 3), QStringLiteral("17.25.1"));
    // Equal releases are neighbours, so the second one is found directly below the row that rowOf
    // returns.
    QCOMPARE(VersionSummaryTest::cell(form, first + 1, 0), QStringLiteral("10.15.0"));
    QCOMPARE(VersionSummaryTest::cell(form, first + 1, 3), QStringLiteral("17.26.1"));
}

void TestMyVersionSummaryForm::closeButtonCloses()
{
    MyVersionSummaryForm form(nullptr);
    form.show();
    // Close has the reject role in a QDialogButtonBox, yet this form must end as accepted.
    QSignalSpy accepted(&form, &QDialog::accepted);
    form.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Close)->click();
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!form.isVisible());
}

void TestMyVersionSummaryForm::missingTableIsReported()
{
    // The form reports the problem from its constructor, so the answer must be queued and
    // installed before the form is created.
    TestUserQuestion answers({MyUserQuestion::Ok});
    answers.install();
    // tablePath() returns a reference, so the assignment below changes the path for each form
    // created after it.
    const QString kept = MyVersionSummaryForm::tablePath();
    MyVersionSummaryForm::tablePath() = QStringLiteral(":/misc/no-such-table");
    // The message must be announced before it is logged, and the test fails if it never comes. The
    // pattern leaves the system's error text open.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to open \":/misc/no-such-table\" \".+\"$"));
    MyVersionSummaryForm form(nullptr);
    // Restored before the checks, because a failed QCOMPARE returns from the function at once and
    // would leave the wrong path for later forms.
    MyVersionSummaryForm::tablePath() = kept;
    QCOMPARE(VersionSummaryTest::shown(form)->rowCount(), 0);
    // The columns are there even though no row could be read.
    QCOMPARE(VersionSummaryTest::shown(form)->columnCount(), 10);
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(answers.asked.first().title, QStringLiteral("Error"));
    QVERIFY(QRegularExpression("^Unable to open :/misc/no-such-table \\(.+\\) !$").match(answers.asked.first().text).hasMatch());
    QCOMPARE(answers.asked.first().buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
}

AMBERVAULT_TEST_WIDGETS(TestMyVersionSummaryForm)
#include "tst_myversionsummaryform.moc"
