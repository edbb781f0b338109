#include "core/foundation/mydatetime.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

// The bytes the program stores for every module, I/O, link and system object
// it knows, against a reference file saved once. Refactoring the model must
// not move a byte; a change to the file format updates the reference on
// purpose:
//   AMBERVAULT_UPDATE_REFERENCE=1 build/tests/tst_core_obx TestObxStoredForm
class TestObxStoredForm : public QObject
{
    Q_OBJECT

private slots:
    void everyObjectKeepsItsBytes();
};

namespace {

const char* const ReferenceFile = AMBERVAULT_TEST_DATA_DIR "/obx/everything.obx";

QByteArray savedEverything()
{
    MyObxManager project;
    project.clear();
    TestObxProject::addEverything(project, true);
    QBuffer file;
    if (!file.open(QIODevice::WriteOnly))
        return QByteArray();
    if (!MyObxFileWriter(project).saveObxToDisk(file, QStringLiteral("Villa"), true, true, true))
        return QByteArray();
    return file.data();
}

// The section a line belongs to: the last line above it that is not a record.
QByteArray sectionOfLine(const QList<QByteArray>& lines, int index)
{
    for (int i = index; i >= 0; --i) {
        const QByteArray& line = lines.at(i);
        if (!line.startsWith(' ') && !line.startsWith('*'))
            return line.trimmed();
    }
    return QByteArray();
}

} // namespace

void TestObxStoredForm::everyObjectKeepsItsBytes()
{
    qSetGlobalQHashSeed(0);
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    const QByteArray saved = savedEverything();
    MyDateTime::clearFixed();
    qSetGlobalQHashSeed(-1);
    QVERIFY(!saved.isEmpty());

    QFile reference(QString::fromUtf8(ReferenceFile));
    if (qEnvironmentVariableIsSet("AMBERVAULT_UPDATE_REFERENCE")) {
        QVERIFY(reference.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(reference.write(saved), qint64(saved.size()));
        QSKIP("Reference file written");
    }
    QVERIFY2(reference.open(QIODevice::ReadOnly), ReferenceFile);
    const QByteArray expected = reference.readAll();
    if (saved == expected)
        return;
    const QList<QByteArray> expectedLines = expected.split('\n');
    const QList<QByteArray> savedLines = saved.split('\n');
    const int common = qMin(expectedLines.size(), savedLines.size());
    int first = 0;
    while (first < common && expectedLines.at(first) == savedLines.at(first))
        ++first;
    const QString where = QStringLiteral("line %1 of section \"%2\"")
                              .arg(first + 1)
                              .arg(QString::fromLatin1(sectionOfLine(expectedLines, qMin(first, expectedLines.size() - 1))));
    QFAIL(qPrintable(QStringLiteral("The stored bytes changed at %1 (%2 lines saved, %3 in the reference)")
                         .arg(where)
                         .arg(savedLines.size())
                         .arg(expectedLines.size())));
}

AMBERVAULT_TEST_APPLESS(TestObxStoredForm)
#include "tst_obxstoredform.moc"
