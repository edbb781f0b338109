/*
 * Drives XjalenDialog through its child widgets, found by object name, and checks both what the
 * grid shows and what OK stores in a QJalen02Module. Before a test runs, init() builds new images,
 * a project and scripted answers; the test then makes a module with addJalen(), opens it with
 * open() and acts on combos, buttons or a simulated drop. Questions and nested dialogs need no
 * user, because m_answers supplies the replies and records what was asked. The list of caught
 * warnings is shared by the whole file, so the test that reads it clears it first and puts the
 * previous message handler back.
 */
#include "app/lcd/xjalendialog.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/colorinimanager.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/project/myobxmanager.h"
#include "gui/lcd/imageslistwidget.h"
#include "gui/lcd/lcddesignerimages.h"
#include "gui/lcd/xvokengrid.h"
#include "gui/lcd/xvokentile.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// findChild looks through the whole child tree and wants both the type and the object name to
// match, else it gives null. The tests dereference the result at once, so the names passed here
// must equal the dialog's object names.
template<class T> T* childXjalenDialogTest(QObject& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

// Sends the two events straight to the widget, which avoids a real drag loop. The events hold a
// bare pointer to the mime data, so the data must live until both have been delivered.
void dropXjalenDialogTest(QWidget* target, quint32 key)
{
    std::unique_ptr<QMimeData> mime(ImagesListWidget::createMimeData(key));
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// Looks the theme up in a manager of its own, so an expected background follows the theme data and
// need not be written out as a literal in the test.
ColorIniManager::ThemeColorPair themeXjalenDialogTest(const char* name)
{
    ColorIniManager colors;
    colors.init();
    return colors.getColorPair(QLatin1String(name));
}

// A Qt message handler is a plain function pointer and cannot carry state, so the warnings it
// catches have to be collected outside it.
QStringList warningsXjalenDialogTest;

// While this handler is installed it replaces the previous one completely: warnings are kept in
// the list, and messages of other types are dropped without being printed.
void keepWarningsXjalenDialogTest(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warningsXjalenDialogTest << message;
}

} // namespace

// The colour LCD designer: its two image collections, the colour themes and
// the flat image chooser.
class TstXjalenDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void flatModuleOpensInItsTheme();
    void customModuleKeepsItsColours();
    void unknownThemeTakesTheFirst();
    void switchingToFlatAsks_data();
    void switchingToFlatAsks();
    void switchingToCustomSetsItsColours();
    void anotherThemeSetsThePartitionColour();
    void flatChooserDropsOnOff();
    void refusedCheckLeavesTheCollection();
    void temperatureSensorGivesNoWarning();

private:
    // The border, back and text colours it sets differ from one another and from the theme colours
    // the tests expect, so a check can tell a stored colour from a theme's.
    QJalen02Module* addJalen(QJalenCollection::EnumType collection, const QString& theme);
    std::unique_ptr<XjalenDialog> open(QBaseIo* io);
    XvokenGrid* grid(XjalenDialog& dialog) { return childXjalenDialogTest<XvokenGrid>(dialog, "xvokenGrid"); }

    std::unique_ptr<LcdDesignerImages> m_images;
    std::unique_ptr<MyObxManager> m_project;
    std::unique_ptr<TestUserQuestion> m_answers;
    // Database ids of two extra pictures, set again in init() because the image set is rebuilt
    // there.
    quint32 m_lamp = 0;
    quint32 m_fan = 0;
};

void TstXjalenDialog::initTestCase()
{
    // Registers the resource collection by hand. This is needed when resources are linked in from
    // a static library, where their automatic registration can be dropped.
    Q_INIT_RESOURCE(ambervault);
}

// Qt Test calls this before each test function and again before each data row, so nothing a row
// changes in the module or the answers reaches the next one.
void TstXjalenDialog::init()
{
    m_images = std::make_unique<LcdDesignerImages>();
    m_images->addVokenDefaults();
    // Both bulbs carry the flat filter and FILTER_B4: the chooser test finds them in its list, and
    // flatModuleOpensInItsTheme() looks bulb_off.png up under FILTER_B4.
    for (const char* name : {"bulb_on.png", "bulb_off.png"})
        m_images->add(name, 158, 118, {FILTER_FLAT, FILTER_B4}, DEVICE_JALEN);
    m_lamp = m_images->add("lamp.png", 158, 118, {FILTER_FLAT, FILTER_B4}, DEVICE_JALEN);
    m_fan = m_images->add("fan.png", 158, 118, {FILTER_FLAT, FILTER_B4}, DEVICE_JALEN);
    m_project = std::make_unique<MyObxManager>();
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

void TstXjalenDialog::cleanup()
{
    // Torn down in the reverse order of init(), so the project goes while the images still exist.
    m_answers.reset();
    m_project.reset();
    m_images.reset();
}

QJalen02Module* TstXjalenDialog::addJalen(QJalenCollection::EnumType collection, const QString& theme)
{
    auto* module = dynamic_cast<QJalen02Module*>(
        m_project->CreateModuleItem(QBaseModuleDefs::XJALEN02, 0x21, QVersionNumber(11)));
    module->setCollection(collection);
    module->setThemeName(theme);
    module->getParamRef().setBorderColor(QColor(1, 2, 3));
    module->getParamRef().setBackColor(QColor(40, 50, 60));
    module->getParamRef().setTextColor(QColor(70, 80, 90));
    return module;
}

// The dialog gets no parent, which leaves the returned pointer as its sole owner. Loading is a
// separate step after construction, and the widgets are checked after it.
std::unique_ptr<XjalenDialog> TstXjalenDialog::open(QBaseIo* io)
{
    auto dialog = std::make_unique<XjalenDialog>(m_project.get(), io, nullptr);
    dialog->loadFromObx();
    return dialog;
}

void TstXjalenDialog::flatModuleOpensInItsTheme()
{
    QJalen02Module* module = addJalen(QJalenCollection::CollectionFlat, QStringLiteral("Dried Herbs"));
    auto dialog = open(module->getIo(0));
    QCOMPARE(childXjalenDialogTest<QComboBox>(*dialog, "m_cbTileTypes")->currentText(), QStringLiteral("Flat"));
    QCOMPARE(childXjalenDialogTest<QComboBox>(*dialog, "m_cbTileColors")->currentText(), QStringLiteral("Dried Herbs"));
    QVERIFY(m_answers->asked.isEmpty());
    XvokenGrid* view = grid(*dialog);
    QVERIFY(view->isFlat());
    QVERIFY(view->isSpectra());
    QCOMPARE(view->getBgColor(), QColor("#837A5B"));
    QCOMPARE(view->getTextColor(), QColor("#CCFFCC"));
    // On opening, the partition colour comes from the module's border colour and not from the
    // theme. Choosing a different theme does replace it, see anotherThemeSetsThePartitionColour().
    QCOMPARE(view->getPartitionColor(), QColor(1, 2, 3));
    QVERIFY(!childXjalenDialogTest<QPushButton>(*dialog, "btnModifyBgColor")->isEnabled());
    // The flat default pictures, in the theme's colours.
    const QImage off = childXjalenDialogTest<QLabel>(*dialog, "lblImageOff")->pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(!off.isNull());
    // The centre pixel lies on the drawn symbol, which is expected in the theme's text colour.
    QCOMPARE(QColor(off.pixel(off.width() / 2, off.height() / 2)), QColor("#CCFFCC"));
    childXjalenDialogTest<QDialogButtonBox>(*dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(module->getThemeName(), QStringLiteral("Dried Herbs"));
    QCOMPARE(module->getCollection(), QJalenCollection::CollectionFlat);
    // An untouched OK keeps the buttons' pictures as stored.
    const auto* output = dynamic_cast<const QVokenOutIo*>(module->getOutIo(0));
    QCOMPARE(output->getImageOffDbId(), QVokenOutIo::NoImageDbId);
    QVERIFY(output->getPictureDataList().isEmpty());

    // Another theme draws every picture again: flat buttons store the flat
    // default pictures of their size.
    auto again = open(module->getIo(0));
    auto* themes = childXjalenDialogTest<QComboBox>(*again, "m_cbTileColors");
    QVERIFY(themes->count() > 1);
    // A combo box signals a change only when its index really changes, so this picks an index
    // other than the current one: 0 becomes 1, and anything else becomes 0.
    themes->setCurrentIndex(themes->currentIndex() == 0 ? 1 : 0);
    childXjalenDialogTest<QDialogButtonBox>(*again, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(module->getThemeName() != QStringLiteral("Dried Herbs"));
    QCOMPARE(output->getImageOffDbId(), ObxDbImagesManager().selectXjalenImageIndex("bulb_off.png", FILTER_B4));
    QVERIFY(output->getImageOffDbId() != 0);
    QVERIFY(!output->getPictureDataList().isEmpty());
}

// The module is given a theme name although its collection is Custom. The dialog must show the
// stored colours, not the theme's, and OK must clear the name.
void TstXjalenDialog::customModuleKeepsItsColours()
{
    QJalen02Module* module = addJalen(QJalenCollection::CollectionCustom, QStringLiteral("Dried Herbs"));
    auto dialog = open(module->getIo(0));
    QCOMPARE(childXjalenDialogTest<QComboBox>(*dialog, "m_cbTileTypes")->currentText(), QStringLiteral("Custom"));
    // isHidden() is used because the dialog has not been shown: isVisible() would be false for any
    // child of an unshown window.
    QVERIFY(!childXjalenDialogTest<QComboBox>(*dialog, "m_cbTileTypes")->isHidden());
    QVERIFY(!childXjalenDialogTest<QComboBox>(*dialog, "m_cbTileColors")->isEnabled());
    QVERIFY(!grid(*dialog)->isFlat());
    QCOMPARE(grid(*dialog)->getBgColor(), QColor(40, 50, 60));
    QCOMPARE(grid(*dialog)->getPartitionColor(), QColor(1, 2, 3));
    childXjalenDialogTest<QDialogButtonBox>(*dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(module->getThemeName(), QString());
    QCOMPARE(module->getCollection(), QJalenCollection::CollectionCustom);
}

void TstXjalenDialog::unknownThemeTakesTheFirst()
{
    QJalen02Module* module = addJalen(QJalenCollection::CollectionFlat, QStringLiteral("dried herbs"));
    auto dialog = open(module->getIo(0));
    // Theme names are matched with their case, so "dried herbs" does not find "Dried Herbs" and
    // the first theme is taken.
    QCOMPARE(childXjalenDialogTest<QComboBox>(*dialog, "m_cbTileColors")->currentText(), QStringLiteral("Pure Black"));
    QCOMPARE(grid(*dialog)->getBgColor(), themeXjalenDialogTest("Pure Black").background);
}

void TstXjalenDialog::switchingToFlatAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TstXjalenDialog::switchingToFlatAsks()
{
    QFETCH(bool, yes);
    QJalen02Module* module = addJalen(QJalenCollection::CollectionCustom, QString());
    auto* output = dynamic_cast<QVokenOutIo*>(module->getOutIo(0));
    output->setTypeOutput(QVokenOutIo::FunctionButton);
    // Gives the first tile a picture other than 0, so that the reset to 0 after Yes can be told
    // from a tile that had none.
    output->setImageOffDbId(m_images->defaultOff.value(FILTER_B4));
    auto dialog = open(module->getIo(0));
    dialog->show();
    // The confirmation is expected from a dialog that is on screen.
    // refusedCheckLeavesTheCollection() makes the same switch unshown and counts no question for
    // it.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The answer must be queued before the switch, because the question is raised inside
    // setCurrentIndex() and has been answered by the time that call returns.
    m_answers->addAnswer(yes ? MyUserQuestion::Yes : MyUserQuestion::No);
    auto* types = childXjalenDialogTest<QComboBox>(*dialog, "m_cbTileTypes");
    types->setCurrentIndex(types->findText("Flat"));
    QCOMPARE(m_answers->asked.size(), 1);
    const MyUserQuestion::Question& question = m_answers->asked.first();
    QCOMPARE(question.title, QStringLiteral("Confirmation"));
    QCOMPARE(question.text, QStringLiteral("<font color=red>This operation will reset currently set images "
                                           "(configuration of selected images will be lost)!</font><br>Do you "
                                           "really want to continue ?"));
    QCOMPARE(question.defaultButton, MyUserQuestion::No);
    XvokenTile* tile = grid(*dialog)->getTiles().at(0);
    QCOMPARE(grid(*dialog)->isFlat(), yes);
    // Yes drops the tile's picture to index 0, while No leaves the id that was stored before the
    // dialog opened.
    QCOMPARE(tile->getOffImageDbIdx(), yes ? 0u : m_images->defaultOff.value(FILTER_B4));
    QCOMPARE(childXjalenDialogTest<QPushButton>(*dialog, "btnModifyTextColor")->isEnabled(), !yes);
    auto* transparency = childXjalenDialogTest<QCheckBox>(*dialog, "cbTransparency");
    QCOMPARE(transparency->isEnabled(), !yes);
    if (yes) {
        QVERIFY(!transparency->isChecked());
        QCOMPARE(grid(*dialog)->getPartitionColor(), QColor(1, 2, 3));
        QCOMPARE(grid(*dialog)->getBgColor(), themeXjalenDialogTest("Pure Black").background);
    }
    // No puts the combo back: OK then stores the collection the images are.
    QCOMPARE(types->currentText(), yes ? QStringLiteral("Flat") : QStringLiteral("Custom"));
    childXjalenDialogTest<QDialogButtonBox>(*dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(module->getCollection(), yes ? QJalenCollection::CollectionFlat : QJalenCollection::CollectionCustom);
    if (!yes)
        QCOMPARE(module->getThemeName(), QString());
}

void TstXjalenDialog::switchingToCustomSetsItsColours()
{
    QJalen02Module* module = addJalen(QJalenCollection::CollectionFlat, QStringLiteral("Dried Herbs"));
    auto dialog = open(module->getIo(0));
    // Transparency is turned off beforehand so that the check below proves the switch turned it
    // on.
    for (XvokenTile* tile : grid(*dialog)->getTiles())
        tile->setTransparency(false);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    m_answers->addAnswer(MyUserQuestion::Yes);
    auto* types = childXjalenDialogTest<QComboBox>(*dialog, "m_cbTileTypes");
    types->setCurrentIndex(types->findText("Custom"));
    XvokenGrid* view = grid(*dialog);
    QVERIFY(!view->isFlat());
    QCOMPARE(view->getBgColor(), QColor("#4078B7"));
    QCOMPARE(view->getPartitionColor(), QColor(Qt::white));
    QCOMPARE(view->getTextColor(), QColor(Qt::white));
    for (const XvokenTile* tile : view->getTiles())
        QVERIFY(tile->hasTransparency());
    QVERIFY(childXjalenDialogTest<QCheckBox>(*dialog, "cbTransparency")->isChecked());
    // The frame shows the same colour as the grid: #4078B7 is 64, 120, 183 in decimal.
    QCOMPARE(childXjalenDialogTest<QFrame>(*dialog, "frameBgColor")->styleSheet(),
             QStringLiteral("background-color: rgb(64,120,183);"));
}

void TstXjalenDialog::anotherThemeSetsThePartitionColour()
{
    QJalen02Module* module = addJalen(QJalenCollection::CollectionFlat, QStringLiteral("Pure Black"));
    auto dialog = open(module->getIo(0));
    auto* themes = childXjalenDialogTest<QComboBox>(*dialog, "m_cbTileColors");
    themes->setCurrentIndex(themes->findText("Dried Herbs"));
    // Picking a theme sets the partition colour to the theme's text colour, here #CCFFCC, and
    // overwrites the module's stored (1, 2, 3).
    QCOMPARE(grid(*dialog)->getPartitionColor(), QColor("#CCFFCC"));
    QCOMPARE(grid(*dialog)->getBgColor(), QColor("#837A5B"));
}

void TstXjalenDialog::flatChooserDropsOnOff()
{
    QJalen02Module* module = addJalen(QJalenCollection::CollectionFlat, QStringLiteral("Dried Herbs"));
    auto dialog = open(module->getIo(0));
    dialog->resize(900, 700);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The driver below captures these by reference and fills them while the double click is
    // handled, so they are declared before it and compared after it.
    QStringList listed;
    int tabs = 0;
    QColor shown;
    // The driver is registered under the chooser's name and runs in place of a user. It must press
    // a button itself and hand back the dialog's result.
    m_answers->setDriver(QStringLiteral("ImageSpectraOnOffDialog"), [&](QObject* dialogShown) {
        auto* chooser = qobject_cast<QDialog*>(dialogShown);
        auto* official = chooser->findChild<ImagesListWidget*>("systemImagesListWidget");
        for (int row = 0; row < official->count(); ++row)
            listed << official->item(row)->toolTip();
        tabs = chooser->findChild<QTabWidget*>("tabWidget")->count();
        auto* off = chooser->findChild<QLabel*>("lblImageOff");
        // A picture is dropped on Off alone, so the On index is expected to stay 0 at the end.
        dropXjalenDialogTest(off, m_fan);
        const QImage image = off->pixmap(Qt::ReturnByValue).toImage();
        shown = image.pixelColor(image.width() / 2, image.height() / 2);
        chooser->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        return chooser->result();
    });
    XvokenGrid* view = grid(*dialog);
    // The point is given in scene coordinates, inside the first tile, and mapped to the viewport
    // because that is where mouse events are delivered.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(60, 60)));
    QCOMPARE(m_answers->dialogsRun, QStringList{"ImageSpectraOnOffDialog"});
    // The list is in name order: init() added lamp.png before fan.png, yet fan.png comes first.
    QCOMPARE(listed, (QStringList{"bulb_off.png", "bulb_on.png", "fan.png", "lamp.png"}));
    QCOMPARE(tabs, 1);
    QCOMPARE(shown, QColor("#CCFFCC"));
    QCOMPARE(view->getTiles().at(0)->getOffImageDbIdx(), m_fan);
    QCOMPARE(view->getTiles().at(0)->getOnImageDbIdx(), 0u);
}

void TstXjalenDialog::refusedCheckLeavesTheCollection()
{
    QJalen02Module* module = addJalen(QJalenCollection::CollectionCustom, QString());
    m_project->CreateModuleItem(QBaseModuleDefs::XSONA01, 0x41, QVersionNumber(3));
    // The sixth output becomes a special menu without an I/O, although the project has a sound
    // module to choose from.
    dynamic_cast<QVokenOutIo*>(module->getOutIo(5))->setTypeOutput(QVokenOutIo::FunctionSound);
    auto dialog = open(module->getIo(0));
    // The special menu without its output is shown, so it is checked.
    auto* gridSize = childXjalenDialogTest<QComboBox>(*dialog, "cbGridSize");
    gridSize->setCurrentIndex(gridSize->findText("6 buttons"));
    auto* types = childXjalenDialogTest<QComboBox>(*dialog, "m_cbTileTypes");
    types->setCurrentIndex(types->findText("Flat"));
    childXjalenDialogTest<QDialogButtonBox>(*dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().text, QStringLiteral("No output selected for special menu on button 6"));
    // The switch to Flat was made in the dialog, but the refused OK must leave the module's
    // collection and theme name as they were.
    QCOMPARE(module->getCollection(), QJalenCollection::CollectionCustom);
    QCOMPARE(module->getThemeName(), QString());
}

void TstXjalenDialog::temperatureSensorGivesNoWarning()
{
    QJalen02Module* module = addJalen(QJalenCollection::CollectionFlat, QStringLiteral("Dried Herbs"));
    warningsXjalenDialogTest.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarningsXjalenDialogTest);
    auto dialog = open(module->getSensorIo());
    // The old handler goes back before the first check, since a failing QVERIFY2 leaves the
    // function at once and would keep the test's handler installed.
    qInstallMessageHandler(previous);
    QVERIFY2(warningsXjalenDialogTest.filter("Unexpected situation").isEmpty(),
             qPrintable(warningsXjalenDialogTest.join('\n')));
    // The sensor has no tile of its own, so the selection falls back to the first tile.
    QCOMPARE(grid(*dialog)->getSelectedTile(), grid(*dialog)->getTiles().first());
}

// The class is declared in this .cpp, so its moc output has to be included after it for the slots
// to be found.
AMBERVAULT_TEST_WIDGETS(TstXjalenDialog)
#include "tst_xjalendialog.moc"
