/*
 * Drives dim_form, the settings dialog of a dimmer module, through its own widgets and compares
 * what it shows and what it writes back to the QDimIo channels. A test adds an XVEDA01 module to a
 * fresh rig, sets the firmware version and the stored parameters, and then builds the dialog, so
 * that tabs, columns and values reflect that setup. It edits the widgets, presses OK or Cancel,
 * and reads the channel again. Boxes the dialog raises are answered from a queue in the rig, which
 * has to be filled before the press.
 */
#include "app/modules/dim_form.h"
#include "app/modules/mymoduleinfowidget.h"
#include "app/sensors/sensorsrig.h"
#include "core/io/qdimio.h"
#include "core/params/qparamdimmer.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

using namespace ObjectEditorsTest;

namespace DimFormTest {

// Gives the tab texts in index order. QTabWidget::count() also counts tabs that are merely made
// invisible, so a list without "Options" means that tab is not in the widget at all.
QStringList dimTabs(QDialog& dialog)
{
    auto* tabs = child<QTabWidget>(dialog, "tabWidget");
    QStringList texts;
    for (int index = 0; index < tabs->count(); ++index)
        texts << tabs->tabText(index);
    return texts;
}

// The index counts from 0. Callers use the result without a check, so it must name a dimmer
// channel of the module: the cast gives null for any other kind.
QDimIo* dimChannel(QBaseModule* module, int index)
{
    return dynamic_cast<QDimIo*>(module->getIo(index));
}

// Clicks the real button, so the press takes the same way through the dialog's checks as a user's.
// The click is delivered before this returns, and callers read result() straight after it.
void dimPress(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(which), Qt::LeftButton);
}

} // namespace DimFormTest

using namespace DimFormTest;

// Qt Test calls init() and cleanup() around every data row, not just every function. Rows can
// therefore reuse one module address, such as 0x430, without meeting the module of the row before.
class TestDimForm : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_rig.reset(new ObjectEditorsRig); }
    void cleanup() { m_rig.reset(); }

    void parameterSets_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("tunable");
        // The rows sit on both sides of the two limits: 44.9 and 45.0 for the extended set, 32.5
        // and 33 for editing. Both "33" and "33.0" are listed because QVersionNumber orders 33
        // before 33.0. The empty text parses to a null version, which has to count as old
        // firmware.
        QTest::newRow("44.9 basic") << "44.9" << false << true;
        QTest::newRow("45.0 extended") << "45.0" << true << true;
        QTest::newRow("46.0 extended") << "46.0" << true << true;
        QTest::newRow("32.5 basic, read-only") << "32.5" << false << false;
        QTest::newRow("33 basic") << "33" << false << true;
        QTest::newRow("33.0 basic") << "33.0" << false << true;
        QTest::newRow("no version") << "" << false << false;
    }
    // The firmware chooses the tabs and columns; old firmware shows the minimum
    // and the output mode read-only and writes them back unchanged.
    void parameterSets()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, extended);
        QFETCH(bool, tunable);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::XVEDA01, 0x430);
        module->setVersion(QVersionNumber::fromString(firmware));
        QDimIo* channel = dimChannel(module, 4);
        QParamDimmer& param = channel->getDimParamRef();
        // The three numbers differ from one another, so a widget bound to the wrong field shows
        // up. They are set before the dialog is built, as its widgets are compared with them right
        // after.
        param.setValMin(12);
        param.setValMax(90);
        param.setBoostvalue(20);
        param.setOutMode(QParamDimmer::OutMode(0));
        param.setUseMemo(1);
        param.setCancelDediVar(1);
        param.setBeginAtMinValue(0);
        dim_form dialog(nullptr, channel, m_rig->manager.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings of XVEDA01"));
        QCOMPARE(dialog.paramVersion() != 0, extended);
        const QStringList tabs = extended
                                     ? QStringList{"Settings", "Options", "Consumption", "Status", "Voice assistant"}
                                     : QStringList{"Settings", "Consumption", "Status", "Voice assistant"};
        QCOMPARE(dimTabs(dialog), tabs);
        QCOMPARE(child<QTabWidget>(dialog, "tabWidget")->currentIndex(), 0);
        // The dialog is not shown in this test, so isVisible() would be false for all its widgets.
        // isHidden() tells whether the widget itself was hidden.
        QCOMPARE(dialog.getSpinBoxBoost(4)->isHidden(), !extended);
        QCOMPARE(dialog.getSpinBoxMax(4)->isHidden(), !extended);
        QCOMPARE(child<QCheckBox>(dialog, "checkBoxSingleEdge_5")->isHidden(), extended);
        // Both sets have their own box for the output mode, and the getter must hand out the one
        // in use. Rows count from 0 while the object names count from 1, so row 4 is the box
        // ending in 5.
        QCOMPARE(dialog.getCheckBoxSingleEdge(4)->objectName(),
                 extended ? QStringLiteral("cdSingleEdge5") : QStringLiteral("checkBoxSingleEdge_5"));
        QCOMPARE(dialog.getSpinBoxValMin(4)->value(), 12);
        QVERIFY(dialog.getCheckBoxSingleEdge(4)->isChecked());
        QVERIFY(dialog.getCheckBoxValMemo(4)->isChecked());
        // The read-only rule holds for all rows of the dialog, not just for the channel whose
        // values were set above.
        for (int row = 0; row < dim_form::RowCount; ++row) {
            QCOMPARE(dialog.getSpinBoxValMin(row)->isEnabled(), tunable);
            QCOMPARE(dialog.getCheckBoxSingleEdge(row)->isEnabled(), tunable);
        }
        // These columns belong to the extended set. One number and one tick are changed and the
        // boost is left alone, so the checks after OK cover both edited and untouched fields.
        if (extended) {
            QCOMPARE(dialog.getSpinBoxMax(4)->value(), 90);
            QCOMPARE(dialog.getSpinBoxBoost(4)->value(), 20);
            QVERIFY(dialog.getCheckBoxcancelSotDim(4)->isChecked());
            QVERIFY(!dialog.getCheckBoxStartAtMin(4)->isChecked());
            dialog.getSpinBoxMax(4)->setValue(70);
            dialog.getCheckBoxStartAtMin(4)->setChecked(true);
        }
        dialog.getCheckBoxValMemo(4)->setChecked(false);
        dimPress(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QParamDimmer& written = channel->getDimParamConst();
        // The memo is written with every firmware, even where the minimum and the output mode are
        // read-only. The casts give QCOMPARE the same type on both sides.
        QCOMPARE(int(written.getUseMemo()), 0);
        QCOMPARE(int(written.getValMin()), 12);
        QCOMPARE(int(written.getOutMode()), 0);
        // The basic set leaves the extended fields as stored.
        QCOMPARE(int(written.getValMax()), extended ? 70 : 90);
        QCOMPARE(int(written.getBoostvalue()), 20);
        QCOMPARE(int(written.getBeginAtMinValue()), extended ? 1 : 0);
        QCOMPARE(int(written.getCancelDediVar()), 1);
    }

    // Output mode 0 is single edge, 1 is not; a mode this program does not list
    // shows half ticked and named, and an untouched OK writes it back. The
    // user's clicks write what the box then shows; the third brings the
    // stored mode back.
    void singleEdge_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("written");
        const QString none;
        // The column "shown" carries a Qt::CheckState as a number. Firmware 40 gives the basic set
        // and 46 the extended one, so both boxes for the output mode are covered.
        QTest::newRow("mode 0") << 40 << 0 << 0 << int(Qt::Checked) << none << 0;
        QTest::newRow("mode 1") << 40 << 1 << 0 << int(Qt::Unchecked) << none << 1;
        QTest::newRow("mode 0, clicked") << 40 << 0 << 1 << int(Qt::Unchecked) << none << 1;
        QTest::newRow("mode 1, clicked twice") << 40 << 1 << 2 << int(Qt::Unchecked) << none << 1;
        QTest::newRow("mode 7") << 40 << 7 << 0 << int(Qt::PartiallyChecked) << "Unknown (7)" << 7;
        QTest::newRow("mode -1") << 40 << -1 << 0 << int(Qt::PartiallyChecked) << "Unknown (-1)" << -1;
        // Half ticked is a real third state here, and Qt steps through unticked, half ticked,
        // ticked and round again. From mode 7 the clicks therefore give ticked (0), unticked (1),
        // half ticked (7 again), ticked (0).
        QTest::newRow("mode 7, clicked") << 40 << 7 << 1 << int(Qt::Checked) << none << 0;
        QTest::newRow("mode 7, clicked twice") << 40 << 7 << 2 << int(Qt::Unchecked) << none << 1;
        QTest::newRow("mode 7, clicked three times") << 40 << 7 << 3 << int(Qt::PartiallyChecked) << "Unknown (7)"
                                                     << 7;
        QTest::newRow("mode 7, clicked four times") << 40 << 7 << 4 << int(Qt::Checked) << none << 0;
        QTest::newRow("mode 7, extended set") << 46 << 7 << 0 << int(Qt::PartiallyChecked) << "Unknown (7)" << 7;
        QTest::newRow("mode 7, extended set, clicked") << 46 << 7 << 1 << int(Qt::Checked) << none << 0;
        QTest::newRow("mode 7, read-only firmware") << 32 << 7 << 0 << int(Qt::PartiallyChecked) << "Unknown (7)"
                                                    << 7;
    }
    void singleEdge()
    {
        QFETCH(int, firmware);
        QFETCH(int, stored);
        QFETCH(int, clicks);
        QFETCH(int, shown);
        QFETCH(QString, text);
        QFETCH(int, written);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::XVEDA01, 0x431);
        module->setVersion(QVersionNumber(firmware));
        QDimIo* channel = dimChannel(module, 0);
        channel->getDimParamRef().setOutMode(QParamDimmer::OutMode(stored));
        // A value without a widget, planted so that the last check notices an OK that builds the
        // parameters anew from the widgets instead of changing the stored ones.
        channel->getDimParamRef().setDimProfile(QParamDimmer::DimProfile(9));
        dim_form dialog(nullptr, channel, m_rig->manager.get());
        dialog.show();
        QCheckBox* box = dialog.getCheckBoxSingleEdge(0);
        // A mouse click needs a visible box, so its tab is brought to the front. This works while
        // the box is a direct child of its tab page, because setCurrentWidget() accepts pages
        // only.
        child<QTabWidget>(dialog, "tabWidget")->setCurrentWidget(box->parentWidget());
        // A check box reacts on its mark and text, not on its whole width, so the middle of a wide
        // box could miss. Half the height from the left edge hits the mark: a box 20 high is
        // clicked at (10, 10).
        for (int click = 0; click < clicks; ++click)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
        QCOMPARE(int(box->checkState()), shown);
        QCOMPARE(box->text(), text);
        dimPress(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(int(channel->getDimParamConst().getOutMode()), written);
        // No box shows the profile: it stays as stored.
        QCOMPARE(int(channel->getDimParamConst().getDimProfile()), 9);
    }

    // Renaming echoes into the consumption tab only; the model gets it on OK.
    // Spin boxes bound what is shown; a minimum above its maximum is refused
    // with nothing written, and stored once mended.
    void namesConsumptionAndBounds()
    {
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::XVEDA01, 0x432);
        module->setVersion(QVersionNumber(46));
        QDimIo* third = dimChannel(module, 2);
        third->setIoName(QStringLiteral("Old"));
        // Both values lie beyond what the spin boxes take: 50000 is shown as 34463, and the
        // minimum of 150 below as 100.
        third->setConso(50000);
        third->getDimParamRef().setValMin(150);
        // Opened for channel 4 while the edits go to channel 2: the dialog edits all channels of
        // the module and marks the name of the opened one in red.
        dim_form dialog(nullptr, dimChannel(module, 4), m_rig->manager.get());
        QCOMPARE(dialog.getLineEditName(4)->styleSheet(), QStringLiteral("QLineEdit {color:red}"));
        QCOMPARE(dialog.getLineEditName(2)->styleSheet(), QString());
        QCOMPARE(dialog.getSpinBoxConso(2)->value(), 34463);
        QCOMPARE(dialog.getSpinBoxValMin(2)->value(), 100);
        QCOMPARE(dialog.getSpinBoxConso(2)->suffix(), QStringLiteral(" W"));
        dialog.show();
        // Leaving a field is noticed through focus events, which need an active window. Without
        // the wait the new name might not be echoed yet when it is checked.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* name = dialog.getLineEditName(2);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("New"));
        // Leaving the field echoes it.
        dialog.getLineEditName(3)->setFocus();
        QCOMPARE(dialog.getLabelName(2)->text(), QStringLiteral("New"));
        QCOMPARE(dialog.getOptionLabelName(2)->text(), QStringLiteral("Old"));
        QCOMPARE(third->getIoName(), QStringLiteral("Old"));
        dialog.getSpinBoxValMin(2)->setValue(80);
        dialog.getSpinBoxMax(2)->setValue(20);
        // A row outside the table gives null: 8 lies past the last row, -1 before the first.
        QVERIFY(!dialog.getLineEditName(8) && !dialog.getSpinBoxConso(-1));
        // The whole project is compared as bytes, so a write to any channel would show, not just
        // one to the fields checked here. The bytes are taken after the edits and before the
        // press.
        const QByteArray before = SensorsTest::projectBytes(*m_rig->project);
        // Queued before the press, because the box opens and wants its answer inside the click.
        m_rig->answers.addAnswer(MyUserQuestion::Ok);
        dimPress(dialog, QDialogButtonBox::Ok);
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_rig->answers.asked.size(), 1);
        QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Minimum and maximum"));
        QCOMPARE(m_rig->answers.asked.first().text, QStringLiteral("The minimum of New is above its maximum."));
        QVERIFY(dialog.getSpinBoxValMin(2)->hasFocus());
        QCOMPARE(third->getIoName(), QStringLiteral("Old"));
        QCOMPARE(SensorsTest::projectBytes(*m_rig->project), before);
        // Equal bounds are accepted: 80 and 80 pass where 80 and 20 did not.
        dialog.getSpinBoxMax(2)->setValue(80);
        dimPress(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(third->getIoName(), QStringLiteral("New"));
        // The field showed 34463, but nobody edited it, so the stored 50000 survives the OK. The
        // minimum was edited, and its 80 replaces the stored 150.
        QCOMPARE(int(third->getConso()), 50000);
        QCOMPARE(int(third->getDimParamConst().getValMin()), 80);
        QCOMPARE(int(third->getDimParamConst().getValMax()), 80);
    }

    // A consumption beyond the field's range is kept as stored until the field is edited.
    void consumptionKept_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("written");
        // A typed value of -1 means the field is left alone. 65535 is the largest quint16, 34464
        // the first value the field cannot show and 34463 the last it can. The final row types
        // that last value, which must count as an edit.
        QTest::newRow("65535 untouched") << 65535 << -1 << 65535;
        QTest::newRow("34464 untouched") << 34464 << -1 << 34464;
        QTest::newRow("34463 untouched") << 34463 << -1 << 34463;
        QTest::newRow("50000 edited") << 50000 << 1200 << 1200;
        QTest::newRow("40 edited") << 40 << 34463 << 34463;
    }
    void consumptionKept()
    {
        QFETCH(int, stored);
        QFETCH(int, typed);
        QFETCH(int, written);
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::XVEDA01, 0x434);
        module->setVersion(QVersionNumber(46));
        QDimIo* channel = dimChannel(module, 1);
        channel->setConso(quint16(stored));
        dim_form dialog(nullptr, channel, m_rig->manager.get());
        if (typed >= 0)
            dialog.getSpinBoxConso(1)->setValue(typed);
        dimPress(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(int(channel->getConso()), written);
    }

    void cancelWritesNothing()
    {
        QBaseModule* module = m_rig->addModule(QBaseModuleDefs::XVEDA01, 0x433);
        module->setVersion(QVersionNumber(46));
        QDimIo* channel = dimChannel(module, 0);
        const QString name = channel->getIoName();
        dim_form dialog(nullptr, channel, m_rig->manager.get());
        dialog.getLineEditName(0)->setText(QStringLiteral("Changed"));
        dialog.getSpinBoxConso(0)->setValue(99);
        dialog.getSpinBoxValMin(0)->setValue(33);
        dialog.getSpinBoxBoost(0)->setValue(44);
        dialog.getCheckBoxcancelSotDim(0)->setChecked(true);
        dimPress(dialog, QDialogButtonBox::Cancel);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(channel->getIoName(), name);
        // A new channel starts with 0 in these fields, and all the edits above differ from 0, so a
        // value that slipped through would be seen.
        QCOMPARE(int(channel->getConso()), 0);
        QCOMPARE(int(channel->getDimParamConst().getValMin()), 0);
        QCOMPARE(int(channel->getDimParamConst().getBoostvalue()), 0);
        QCOMPARE(int(channel->getDimParamConst().getCancelDediVar()), 0);
    }

private:
    // Owns the project and the task manager the dialogs work on. The dialogs are locals of the
    // test functions, so they are gone before cleanup() resets this.
    std::unique_ptr<ObjectEditorsRig> m_rig;
};

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class, for the program to link.
AMBERVAULT_TEST_WIDGETS(TestDimForm)
#include "tst_dim_form.moc"
