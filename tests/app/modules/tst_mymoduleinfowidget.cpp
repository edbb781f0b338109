/*
 * Checks the module info box from outside, through its setters and getters and through child
 * labels found by object name. The tests cover the empty box, the address, version and type texts,
 * the parent row, and the name field as edited from the keyboard. Expected type names come from
 * QBaseModuleDefs::getRefName, so the tests check that the box passes on the right address and
 * version, not the names themselves. The boxes are never shown on screen.
 */
#include "app/modules/mymoduleinfowidget.h"
#include "core/modules/qbasemoduledefs.h"
#include "support/testmain.h"

#include <QLabel>
#include <QLineEdit>

namespace ModuleInfoWidgetTest {

// A label that is not found yields a text with its name instead of a null dereference, so the
// failing comparison tells which label was looked for.
QString labelText(const MyModuleInfoWidget& box, const char* name)
{
    auto* label = box.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// isVisibleTo tells whether a label would appear if the box were shown. isVisible would be false
// throughout, because the box itself stays hidden. Caption and value must both be visible for the
// row to count as shown.
bool parentRowShown(const MyModuleInfoWidget& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("labelParent"));
    auto* value = box.findChild<QLabel*>(QStringLiteral("labelParentValue"));
    return label && value && label->isVisibleTo(&box) && value->isVisibleTo(&box);
}

// Packs the type into the top 8 bits and the serial into the low 24. Type 200 with serial 7 would
// give 0xC8000007; a serial above 0xFFFFFF would spill into the type.
quint32 address(QBaseModuleDefs::ModuleType type, quint32 serial)
{
    return (quint32(type) << 24) | serial;
}

} // namespace ModuleInfoWidgetTest

using namespace ModuleInfoWidgetTest;

class TestMyModuleInfoWidget : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void shows_data();
    void shows();
    void typeFollowsVersionInEitherOrder();
    void parent_data();
    void parent();
    void nameIsReadAsTyped_data();
    void nameIsReadAsTyped();
};

void TestMyModuleInfoWidget::startsEmpty()
{
    MyModuleInfoWidget box;
    QCOMPARE(box.getAddress(), 0u);
    QVERIFY(box.getVersion().isNull());
    // Address 0 is displayed as a dash, not as serial 0.
    QCOMPARE(labelText(box, "labelAddressValue"), QStringLiteral("-"));
    QCOMPARE(labelText(box, "labelTypeValue"), QString());
    QCOMPARE(box.title(), QString());
    QVERIFY(box.font().bold());
    // Child widgets inherit the font of the box, so the label has to be set back from bold
    // explicitly.
    QVERIFY(!box.findChild<QLabel*>(QStringLiteral("labelName"))->font().bold());
    QVERIFY(!parentRowShown(box));
}

void TestMyModuleInfoWidget::shows_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("versionText");
    QTest::addColumn<QString>("type");

    const quint32 dmx = address(QBaseModuleDefs::XLUXA01, 1234);
    QTest::newRow("bus module") << dmx << QVersionNumber(2, 5, 0) << "1234" << "2.5.0"
                                << QBaseModuleDefs::getRefName(dmx, QVersionNumber(2, 5, 0));
    // 0xFFFFFF is the largest serial that fits in 24 bits, and the box must print it as the plain
    // number 16777215.
    const quint32 virtualModule = address(QBaseModuleDefs::XLUXA01, 0xFFFFFF);
    QTest::newRow("virtual serial shown plain") << virtualModule << QVersionNumber(1) << "16777215" << "1"
                                                << QBaseModuleDefs::getRefName(virtualModule, QVersionNumber(1));
    QTest::newRow("unknown type") << ((quint32(200) << 24) | 7) << QVersionNumber(1) << "7" << "1"
                                  << "Unknown module";
    // A null version leaves the version text empty but must not prevent the type from being named.
    QTest::newRow("version without numbers") << dmx << QVersionNumber() << "1234" << ""
                                             << QBaseModuleDefs::getRefName(dmx, QVersionNumber());
}

void TestMyModuleInfoWidget::shows()
{
    QFETCH(quint32, address);
    QFETCH(QVersionNumber, version);
    MyModuleInfoWidget box;
    box.setVersion(version);
    box.setAddress(address);
    QCOMPARE(box.getAddress(), address);
    QCOMPARE(box.getVersion(), version);
    QTEST(labelText(box, "labelAddressValue"), "serial");
    QTEST(labelText(box, "labelVersionValue"), "versionText");
    QTEST(labelText(box, "labelTypeValue"), "type");
}

// Push-buttons name their family by version: the type text must not depend
// on whether the address or the version came first.
void TestMyModuleInfoWidget::typeFollowsVersionInEitherOrder()
{
    const quint32 button = address(QBaseModuleDefs::XKEP01, 55);
    // 0x10 and 0x20 are major versions 16 and 32. A box that worked out the type in setAddress
    // alone would pass the version-first check and fail the address-first one.
    for (const QVersionNumber& version : {QVersionNumber(1), QVersionNumber(0x10), QVersionNumber(0x20)}) {
        MyModuleInfoWidget versionFirst;
        versionFirst.setVersion(version);
        versionFirst.setAddress(button);
        MyModuleInfoWidget addressFirst;
        addressFirst.setAddress(button);
        addressFirst.setVersion(version);
        const QString expected = QBaseModuleDefs::getRefName(button, version);
        QCOMPARE(labelText(versionFirst, "labelTypeValue"), expected);
        QCOMPARE(labelText(addressFirst, "labelTypeValue"), expected);
    }
}

void TestMyModuleInfoWidget::parent_data()
{
    QTest::addColumn<quint32>("parent");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");

    const quint32 master = address(QBaseModuleDefs::XJERV02, 1234);
    QTest::newRow("no master") << 0u << false << QString();
    // Zero and all ones both mean that there is no parent, so neither may show the row.
    QTest::newRow("all ones") << 0xFFFFFFFFu << false << QString();
    QTest::newRow("master") << master << true
                            << QBaseModuleDefs::getRefName(master, QVersionNumber()) + QStringLiteral(" [1234]");
}

void TestMyModuleInfoWidget::parent()
{
    QFETCH(quint32, parent);
    QFETCH(bool, shown);
    MyModuleInfoWidget box;
    // A row shown for one module is hidden again for the next.
    box.setParent(address(QBaseModuleDefs::XJERV02, 1));
    box.setParent(parent);
    QCOMPARE(parentRowShown(box), shown);
    // The text is compared just for a visible row; what a hidden label holds is left open.
    if (shown)
        QTEST(labelText(box, "labelParentValue"), "text");
}

void TestMyModuleInfoWidget::nameIsReadAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    // The spaces around the word must survive, so getName may not trim.
    QTest::newRow("blanks kept") << "  Kitchen  ";
    QTest::newRow("emptied") << "";
}

void TestMyModuleInfoWidget::nameIsReadAsTyped()
{
    QFETCH(QString, typed);
    MyModuleInfoWidget box;
    box.setName(QStringLiteral("Hall"));
    QCOMPARE(box.getName(), QStringLiteral("Hall"));
    auto* edit = box.findChild<QLineEdit*>(QStringLiteral("editName"));
    // Select and delete removes "Hall" through real key events. In the row with an empty text the
    // next step types nothing, so this deletion alone has to empty the name.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    QCOMPARE(box.getName(), typed);
}

AMBERVAULT_TEST_WIDGETS(TestMyModuleInfoWidget)
#include "tst_mymoduleinfowidget.moc"
