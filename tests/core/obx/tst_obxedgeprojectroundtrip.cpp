#include "core/foundation/mydatetime.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qmemoobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxedgeproject.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QtTest>

// The project of edge values saved, opened and saved again: what the file
// holds at its limits comes back as it went.
class TestObxEdgeProjectRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepsEveryValue_data();
    void keepsEveryValue();
    void namesFillTheirFields();
};

namespace EdgeRoundTrip {

bool open(const QByteArray& bytes, MyObxManager& project)
{
    QBuffer input;
    input.setData(bytes);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    MyObxFileReader reader(project);
    return reader.openObx(input, QStringLiteral("edge.obx"), false);
}

// The lines of two saved files that differ, but for the installation's serial
// counter, which opening moves by one serial per link.
QStringList differentLines(const QByteArray& first, const QByteArray& second)
{
    const QList<QByteArray> a = first.split('\n');
    const QList<QByteArray> b = second.split('\n');
    QStringList lines;
    if (a.size() != b.size())
        lines << QStringLiteral("line count %1 != %2").arg(a.size()).arg(b.size());
    const QByteArray counterRecord = QByteArray("MyParamGlobal").toHex();
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a.at(i) != b.at(i) && !a.at(i).contains(counterRecord))
            lines << QStringLiteral("line %1: %2").arg(i).arg(TestObxProject::savedDifference(a.at(i), b.at(i)));
    }
    return lines;
}

} // namespace EdgeRoundTrip

void TestObxEdgeProjectRoundTrip::init()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
}

void TestObxEdgeProjectRoundTrip::cleanup()
{
    MyDateTime::clearFixed();
    qSetGlobalQHashSeed(-1);
}

void TestObxEdgeProjectRoundTrip::keepsEveryValue_data()
{
    QTest::addColumn<int>("hashSeed");
    QTest::newRow("seed 0") << 0;
    QTest::newRow("random seed") << -1;
}

void TestObxEdgeProjectRoundTrip::keepsEveryValue()
{
    QFETCH(int, hashSeed);
    qSetGlobalQHashSeed(hashSeed);
    const std::unique_ptr<MyObxManager> project = TestObxEdgeProject::edgeProject();
    const QByteArray first = TestObxProject::savedBytes(*project);
    QVERIFY(!first.isEmpty());

    MyObxManager opened;
    {
        const TestLog::Lines log(false);
        QVERIFY(EdgeRoundTrip::open(first, opened));
    }
    const QString lost = TestObxProject::compareProjects(*project, opened);
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
    const QByteArray second = TestObxProject::savedBytes(opened);
    const QString changed = EdgeRoundTrip::differentLines(first, second).join(QLatin1Char('\n'));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
    // Opened once more, the project is the one first saved again.
    MyObxManager reopened;
    QVERIFY(EdgeRoundTrip::open(second, reopened));
    const QString lostAgain = TestObxProject::compareProjects(*project, reopened);
    QVERIFY2(lostAgain.isEmpty(), qPrintable(lostAgain));
}

// Every name the generator gave fills its field to the last byte, and comes
// back whole.
void TestObxEdgeProjectRoundTrip::namesFillTheirFields()
{
    const QString name = TestObxEdgeProject::fullLengthName(QStringLiteral("Memo 1"));
    QCOMPARE(name.size(), TestObxEdgeProject::ObjectNameBytes);
    QVERIFY(name.toUtf8().size() > TestObxEdgeProject::ObjectNameBytes);
    const std::unique_ptr<MyObxManager> project = TestObxEdgeProject::edgeProject();
    MyObxManager opened;
    QVERIFY(EdgeRoundTrip::open(TestObxProject::savedBytes(*project), opened));
    QVERIFY(!opened.getModuleList().isEmpty());
    for (const QBaseModule* module : opened.getModuleList())
        QCOMPARE(module->getModuleName().size(), TestObxEdgeProject::ModuleIoNameBytes);
    QVERIFY(!opened.getMemoList().isEmpty());
    for (const QMemoObj* memo : opened.getMemoList())
        QCOMPARE(memo->getName().size(), TestObxEdgeProject::ObjectNameBytes);
}

AMBERVAULT_TEST_APPLESS(TestObxEdgeProjectRoundTrip)
#include "tst_obxedgeprojectroundtrip.moc"
