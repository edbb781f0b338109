#include "app/links/linkform.h"
#include "core/foundation/mydatetime.h"
#include "core/links/qbaselink.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testuserquestion.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

class TestLinkFormRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void explore();
};

void TestLinkFormRoundTrip::explore()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    MyObxManager expected;
    TestObxProject::addEverything(expected, true);
    const int count = TestObxProject::everyLink(expected).size();
    for (int i = 0; i < count; ++i) {
        MyObxManager project;
        TestObxProject::addEverything(project, true);
        const QByteArray before = TestObxProject::savedBytes(project);
        QBaseLink* link = TestObxProject::everyLink(project).at(i);
        const QString was = TestObxProject::linkFields(project, *link);
        TestUserQuestion answers;
        answers.install();
        int result = -1;
        {
            link_form form(nullptr, link, &project);
            QCoreApplication::processEvents();
            if (form.isVisible() || true) {
                auto* box = form.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                if (box && form.result() == 0)
                    box->button(QDialogButtonBox::Ok)->click();
            }
            result = form.result();
        }
        const QString now = TestObxProject::linkFields(project, *link);
        const QByteArray after = TestObxProject::savedBytes(project);
        QStringList boxes;
        for (const auto& q : answers.asked)
            boxes << q.text;
        qInfo().noquote() << i << "result" << result << (was == now ? "SAME" : "DIFF") << (before == after ? "bytes same" : "bytes DIFF")
                          << boxes.join(" / ");
        if (before != after) {
            const QList<QByteArray> a = before.split('\n');
            const QList<QByteArray> b = after.split('\n');
            for (int l = 0; l < qMin(a.size(), b.size()); ++l) {
                if (a.at(l) != b.at(l)) {
                    QByteArray section;
                    for (int k = l; k >= 0; --k) {
                        if (!a.at(k).startsWith(' ')) {
                            section = a.at(k);
                            break;
                        }
                    }
                    qInfo().noquote() << "   line" << l << "section" << section.left(60) << "\n    " << a.at(l).left(200) << "\n    " << b.at(l).left(200);
                    break;
                }
            }
            if (a.size() != b.size())
                qInfo() << "   line counts" << a.size() << b.size();
        }
        if (was != now)
            qInfo().noquote() << "   was" << was << "\n   now" << now;
    }
    MyDateTime::clearFixed();
}

AMBERVAULT_TEST_WIDGETS(TestLinkFormRoundTrip)
#include "tst_linkformroundtrip.moc"
