#include "app/modules/mymoduleinfowidget.h"
#include "app/modules/xkolaform.h"
#include "app/objects/objecteditorsrig.h"
#include "gui/status/mystatuslistwidget.h"
#include "support/testmain.h"

#include <QLabel>
#include <QLineEdit>

using namespace ObjectEditorsTest;

namespace XkolaFormTest {

void xkolaPress(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(which), Qt::LeftButton);
}

} // namespace XkolaFormTest

using namespace XkolaFormTest;

class TestXkolaForm : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_rig.reset(new ObjectEditorsRig); }
    void cleanup() { m_rig.reset(); }

    void fields_data()
    {
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("red");
        QTest::newRow("fan output") << 0 << 0;
        QTest::newRow("placeholder") << 1 << -1;
        QTest::newRow("second auxiliary") << 4 << 2;
    }
    // Three name fields, the opened one red; the status list shows all five I/Os.
    void fields()
    {
        QFETCH(int, opened);
        QFETCH(int, red);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(23), 0x450);
        QCOMPARE(module->getNumberOfIo(), 5);
        xkolaform dialog(nullptr, module->getIo(opened), m_rig->manager.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings of XKOLA01"));
        const QBaseIo* named[] = {module->getIo(QBaseIoDefs::TypeFanIo, 0), module->getIo(QBaseIoDefs::TypeTorIo, 0),
                                  module->getIo(QBaseIoDefs::TypeTorIo, 1)};
        for (int index = 0; index < 3; ++index) {
            QCOMPARE(dialog.getLineEdit(index)->text(), named[index]->getIoName());
            QCOMPARE(dialog.getLineEdit(index)->styleSheet(), QString(index == red ? "QLineEdit {color:red}" : ""));
            QCOMPARE(dialog.getLineEdit(index)->maxLength(), 32767);
        }
        QVERIFY(!dialog.getLineEdit(3));
        QCOMPARE(named[2], module->getIo(4));
        auto* status = dialog.findChild<MyStatusListWidget*>();
        QVERIFY(status);
        QVERIFY(!status->isEnabled());
        QCOMPARE(status->findChild<QLabel*>("lbMessage")->text(),
                 QStringLiteral("Ambervault is not connected to your installation."));
    }

    void okWritesTheThreeNames()
    {
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(23), 0x451);
        xkolaform dialog(nullptr, module->getIo(0), m_rig->manager.get());
        const QString longName(40, QLatin1Char('v'));
        dialog.getLineEdit(0)->selectAll();
        QTest::keyClicks(dialog.getLineEdit(0), longName);
        dialog.getLineEdit(2)->setText(QStringLiteral("Bathroom fan"));
        dialog.findChild<MyModuleInfoWidget*>("moduleInfo")->findChild<QLineEdit*>()->setText("Ventilation");
        xkolaPress(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(module->getIo(0)->getIoName(), longName);
        QCOMPARE(module->getIo(4)->getIoName(), QStringLiteral("Bathroom fan"));
        QCOMPARE(module->getModuleName(), QStringLiteral("Ventilation"));
    }

    void cancelWritesNothing()
    {
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::ModuleType(23), 0x452);
        const QString name = module->getIo(3)->getIoName();
        xkolaform dialog(nullptr, module->getIo(0), m_rig->manager.get());
        dialog.getLineEdit(1)->setText(QStringLiteral("Changed"));
        xkolaPress(dialog, QDialogButtonBox::Cancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(module->getIo(3)->getIoName(), name);
    }

    // Another module's I/O: a warning and the dialog closes, no box.
    void refusesAnotherModule()
    {
        QBaseModule* relays = m_rig->addModule(QBaseModuleDefs::XMIRE01, 0x453);
        QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseModule to QXkolaModule");
        xkolaform dialog(nullptr, relays->getIo(0), m_rig->manager.get());
        dialog.show();
        QVERIFY(TestMain::waitFor([&]() { return !dialog.isVisible(); }));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(m_rig->answers.asked.size(), 0);
    }

private:
    std::unique_ptr<ObjectEditorsRig> m_rig;
};

AMBERVAULT_TEST_WIDGETS(TestXkolaForm)
#include "tst_xkolaform.moc"
