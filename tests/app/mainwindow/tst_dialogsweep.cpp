#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/project/myobxmanager.h"
#include "support/dialogsweeprig.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using DialogSweep::Kind;
using DialogSweep::Node;
using DialogSweep::Row;
using DialogSweep::Step;

namespace DialogSweepTest {

// What a dialog's own rules change on a step, each asked for by the
// behaviour the dialog documents. The step must still change the project:
// a row that no longer changes anything is to be removed.
const QList<Row> normalisations = {
};

// Nodes whose dialog the rig cannot drive through a step, and why.
const QList<Row> notSwept = {
};

// Nodes the edit path opens no dialog for, and why.
const QList<Row> notOpened = {
};

// Faults being mended elsewhere: the step is skipped with the fault's text.
const QList<Row> awaitingMends = {
};

QString describe(const DialogSweep::Outcome& outcome)
{
    QStringList parts;
    parts << QStringLiteral("dialogs [%1]").arg(outcome.dialogs.join(QLatin1Char(',')));
    if (!outcome.asked.isEmpty())
        parts << QStringLiteral("asked [%1]").arg(outcome.asked.join(QStringLiteral(" | ")));
    if (!outcome.unseamed.isEmpty())
        parts << QStringLiteral("run outside the seam [%1]").arg(outcome.unseamed.join(QLatin1Char(',')));
    if (!outcome.notDone.isEmpty())
        parts << QStringLiteral("not done: %1").arg(outcome.notDone);
    if (!outcome.difference.isEmpty())
        parts << QStringLiteral("difference: %1").arg(outcome.difference);
    return parts.join(QStringLiteral("; "));
}

} // namespace DialogSweepTest

namespace dst = DialogSweepTest;

// Every node of the generated full project opened through the main window's
// edit path: an untouched OK, every widget edited then Cancel or Escape, and a
// rename then OK; then the project saved, opened again and compared.
class TestDialogSweep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyKindHasNodes();
    void untouchedOk_data();
    void untouchedOk();
    void editedThenCancel_data();
    void editedThenCancel();
    void editedThenEscape_data();
    void editedThenEscape();
    void renameOk_data();
    void renameOk();
    void nothingLostAfterSweep();

private:
    void rows();
    void sweep(Step step);

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<DialogSweep::Rig> m_rig;
    QList<Node> m_nodes;
};

void TestDialogSweep::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    m_rig = std::make_unique<DialogSweep::Rig>(
        [](MyObxManager& project) { TestObxProject::addEverything(project, true); });
    QVERIFY(m_rig->isReady());
    m_nodes = m_rig->nodes();
}

void TestDialogSweep::cleanupTestCase()
{
    m_rig.reset();
    MyDateTime::clearFixed();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestDialogSweep::everyKindHasNodes()
{
    QMap<int, int> counts;
    for (const Node& node : qAsConst(m_nodes))
        ++counts[int(node.kind)];
    QStringList summary;
    for (Kind kind : DialogSweep::everyKind()) {
        summary << QStringLiteral("%1: %2").arg(DialogSweep::kindName(kind)).arg(counts.value(int(kind)));
        QVERIFY2(counts.value(int(kind)) > 0, qPrintable(DialogSweep::kindName(kind)));
    }
    qInfo().noquote() << "nodes swept:" << summary.join(QStringLiteral(", "));
}

void TestDialogSweep::rows()
{
    QTest::addColumn<int>("node");
    for (int index = 0; index < m_nodes.size(); ++index)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(index, 4, 10, QLatin1Char('0')).arg(m_nodes.at(index).label)))
            << index;
}

void TestDialogSweep::sweep(Step step)
{
    QFETCH(int, node);
    const Node& swept = m_nodes.at(node);
    if (const Row* row = DialogSweep::findRow(dst::awaitingMends, swept, step))
        QSKIP(qPrintable(QStringLiteral("awaiting a mend (%1): %2").arg(row->owner, row->reason)));
    const DialogSweep::Outcome outcome = m_rig->run(swept, step);
    const QString what = dst::describe(outcome);
    if (const Row* row = DialogSweep::findRow(dst::notOpened, swept, step)) {
        QVERIFY2(outcome.dialogs.isEmpty(), qPrintable("listed as not opened (" + row->reason + "), yet: " + what));
        return;
    }
    QVERIFY2(!outcome.dialogs.isEmpty(), qPrintable(what));
    QVERIFY2(outcome.unseamed.isEmpty(), qPrintable(what));
    if (const Row* row = DialogSweep::findRow(dst::notSwept, swept, step)) {
        QVERIFY2(!outcome.notDone.isEmpty(), qPrintable("listed as not swept (" + row->reason + "), yet: " + what));
        return;
    }
    QVERIFY2(outcome.notDone.isEmpty(), qPrintable(what));
    if (const Row* row = DialogSweep::findRow(dst::normalisations, swept, step)) {
        QVERIFY2(outcome.changedProject, qPrintable("no longer normalised (" + row->reason + "): " + what));
        return;
    }
    QVERIFY2(outcome.difference.isEmpty(), qPrintable(what));
}

void TestDialogSweep::untouchedOk_data()
{
    rows();
}

void TestDialogSweep::untouchedOk()
{
    sweep(Step::UntouchedOk);
}

void TestDialogSweep::editedThenCancel_data()
{
    rows();
}

void TestDialogSweep::editedThenCancel()
{
    sweep(Step::EditedCancel);
}

void TestDialogSweep::editedThenEscape_data()
{
    rows();
}

void TestDialogSweep::editedThenEscape()
{
    sweep(Step::EditedEscape);
}

void TestDialogSweep::renameOk_data()
{
    rows();
}

void TestDialogSweep::renameOk()
{
    sweep(Step::RenameOk);
}

void TestDialogSweep::nothingLostAfterSweep()
{
    QCOMPARE(m_rig->reopenedDifference(), QString());
}

AMBERVAULT_TEST_WIDGETS(TestDialogSweep)
#include "tst_dialogsweep.moc"
