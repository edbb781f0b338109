/*
 * Drives the webradio editor window through its real widgets and checks both what it shows and
 * what ends up in the project. The Form fixture builds a small project, a scripted source of user
 * answers and the window under test. A test queues the answers first, then types, clicks or
 * changes the list row, and afterwards compares fields, rows, stored webradios and the project's
 * modified flag. The order matters because questions and file dialogs are answered while the
 * triggering call is still running. Slots ending in _data supply the rows for the test of the same
 * name.
 */
#include "app/audio/mywebradioeditorform.h"
#include "core/audio/mywebradioitem.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"

#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace tstmywebradioeditorform {

using Radio = QExplicitlySharedDataPointer<MyWebradioItem>;

// Compared as a whole string, so the form's style sheet has to match it character for character.
const QString StyleError = QStringLiteral("QLineEdit {background-color:#FFA07A;}");
const QString StyleCorrecting = QStringLiteral("QLineEdit {background-color:#FFEFD5;}");
// saveExisting compares stored cover bytes with this text, so any re-encoding of the picture shows
// up as a difference.
const QByteArray Svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                       "<rect width=\"40\" height=\"30\" fill=\"red\"/></svg>\n";

// Random pixels hardly compress, so the size of the result follows the dimensions: 40 x 40 pixels
// at 4 bytes are 6400 raw bytes, well below the 20480 bytes that coverFile_data fills up to.
QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, QRandomGenerator::global()->generate());
    QByteArray png;
    // The buffer writes into png through the pointer, so png is declared first and outlives it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Detects the format from the content alone, as there is no file name. Empty or unrecognised bytes
// give an empty result, which the "no cover" case of saveNewWithCover relies on.
QByteArray formatOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).format();
}

Radio makeRadio(const QString& name, const QString& url, const QByteArray& cover = QByteArray())
{
    Radio radio(new MyWebradioItem);
    radio->setName(name);
    radio->setUrl(QUrl(url));
    // Without cover bytes the setter is not called at all, so the item keeps its initial cover
    // state.
    if (!cover.isEmpty())
        radio->setPngArtCover(cover, false);
    return radio;
}

// A project with "Jazz" (with a PNG cover) and "News" (none).
std::unique_ptr<MyObxManager> radioProject()
{
    auto obx = std::make_unique<MyObxManager>();
    obx->getGlobalData().addWebradio(makeRadio("Jazz", "http://jazz.example/stream", pngBytes(16, 16)));
    obx->getGlobalData().addWebradio(makeRadio("News", "http://news.example/live"));
    // Cleared after the set-up, so that a later isModified() reflects only what the form did.
    obx->setModified(false);
    return obx;
}

// Member order is part of the set-up. The project exists before the form that takes its raw
// pointer, and the widget lookups run on a finished form. Destruction goes the other way, so the
// window is gone before the answers and the project.
struct Form
{
    std::unique_ptr<MyObxManager> obx = radioProject();
    TestUserQuestion answers;
    MyWebradioEditorForm form{nullptr, obx.get()};
    // The object names tie the tests to the form's widgets: findChild returns null for a name that
    // does not exist, and the tests use these pointers unchecked.
    QListWidget* list = form.findChild<QListWidget*>(QStringLiteral("lvWebradio"));
    QLineEdit* name = form.findChild<QLineEdit*>(QStringLiteral("leName"));
    QLineEdit* url = form.findChild<QLineEdit*>(QStringLiteral("leUrl"));
    QLabel* cover = form.findChild<QLabel*>(QStringLiteral("lbImgCover"));

    Form()
    {
        // Installed before the window is shown or touched, so that questions raised by a test step
        // meet the queued answers.
        answers.install();
        form.show();
        // Key input and QApplication::focusWidget() depend on an active window. A timeout only
        // warns, so tests that do not need focus can still run.
        if (!QTest::qWaitForWindowActive(&form))
            qWarning("editor window not active");
    }

    QPushButton* button(const char* objectName) const
    {
        return form.findChild<QPushButton*>(QLatin1String(objectName));
    }

    // Row 0 is the entry for adding, so list row n stands for webradio n - 1: "Jazz" is row 1 here
    // and radios()[0] in the project.
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    // Refers to the project's live list, so each call shows the current state. A test that needs
    // an item after its removal must hold its own Radio.
    const QList<Radio>& radios() const { return obx->getGlobalData().getWebradios(); }

    // Sends real key events, so the field emits textEdited as it does for a user, which setText()
    // would not do. An empty text sends no keys after the Backspace and leaves the field cleared.
    // Taking the focus can also make the previously focused field report editingFinished.
    void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    // Leaves the field as a focus change would.
    void leave(QLineEdit* field) { emit field->editingFinished(); }
};

} // namespace tstmywebradioeditorform

using namespace tstmywebradioeditorform;

// Qt Test runs the private slots in the order of their declaration, with initTestCase before the
// others.
class TstMyWebradioEditorForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formAndList();
    void selectionLoadsFields();
    void deleteKey_data();
    void deleteKey();
    void fieldColours_data();
    void fieldColours();
    void saveRefused_data();
    void saveRefused();
    void saveNewWithCover_data();
    void saveNewWithCover();
    void saveExisting_data();
    void saveExisting();
    void coverFile_data();
    void coverFile();
    void changeSelectionAsks_data();
    void changeSelectionAsks();
    void removeButton();
    void unrecognisedStoredCover();

private:
    // One folder for the whole run, deleted together with the test object. coverFile also expects
    // it as the start folder of the next file dialog.
    QTemporaryDir m_dir;
    QString writeFile(const QString& name, const QByteArray& bytes);
};

void TstMyWebradioEditorForm::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the test functions, so none of them runs
    // without a folder for its files.
    QVERIFY(m_dir.isValid());
    MyWebradioItem::registerMetaType();
}

// WriteOnly truncates an existing file, so data rows can reuse a name such as "cover.png" without
// leftovers from a longer file.
QString TstMyWebradioEditorForm::writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

void TstMyWebradioEditorForm::formAndList()
{
    {
        // The designed size is read from a window that is never shown, as showing it could let the
        // window system change the size. The form is declared after its project and so destroyed
        // first.
        MyObxManager empty;
        MyWebradioEditorForm designed(nullptr, &empty);
        QCOMPARE(designed.size(), QSize(685, 532));
    }
    Form f;
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Webradio editor"));
    QCOMPARE(f.rows(), (QStringList{"Add new Webradio", "Jazz", "News"}));
    // Icons follow the covers: "Jazz" has one and "News" has none, while the entry for adding has
    // an icon of its own.
    QVERIFY(!f.list->item(0)->icon().isNull());
    QVERIFY(!f.list->item(1)->icon().isNull());
    QVERIFY(f.list->item(2)->icon().isNull());
    // The entry for adding carries a null pointer. For "Jazz" the addresses are compared, which
    // proves that the row refers to the project's own object and not to a copy.
    QVERIFY(!f.list->item(0)->data(MyWebradioEditorForm::WebradioRole).value<Radio>());
    QCOMPARE(f.list->item(1)->data(MyWebradioEditorForm::WebradioRole).value<Radio>().data(), f.radios()[0].data());
    // Nothing is selected after opening, and removal stays disabled until a webradio is chosen.
    QVERIFY(f.list->selectedItems().isEmpty());
    QVERIFY(!f.button("pbRemove")->isEnabled());
    QCOMPARE(f.name->placeholderText(), QStringLiteral("Name"));
    QCOMPARE(f.url->placeholderText(), QStringLiteral("URL"));
    auto* box = f.form.findChild<QDialogButtonBox*>();
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Close | QDialogButtonBox::Help);
    box->button(QDialogButtonBox::Close)->click();
    QVERIFY(!f.form.isVisible());
    QVERIFY(!f.obx->isModified());
}

void TstMyWebradioEditorForm::selectionLoadsFields()
{
    Form f;
    f.list->setCurrentRow(1);
    QCOMPARE(f.name->text(), QStringLiteral("Jazz"));
    QCOMPARE(f.url->text(), QStringLiteral("http://jazz.example/stream"));
    QVERIFY(f.button("pbRemove")->isEnabled());
    // The stored cover is 16 x 16, so it is shown at its own size. ReturnByValue yields a null
    // pixmap for an empty label, which the later check needs.
    QCOMPARE(f.cover->pixmap(Qt::ReturnByValue).size(), QSize(16, 16));
    f.list->setCurrentRow(0);
    QVERIFY(f.name->text().isEmpty() && f.url->text().isEmpty());
    QVERIFY(f.cover->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!f.button("pbRemove")->isEnabled());
    // Loading a selection is no change: no question on the next one.
    f.list->setCurrentRow(2);
    QVERIFY(f.answers.asked.isEmpty());
}

void TstMyWebradioEditorForm::deleteKey_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("add row") << 0 << QStringList{"Add new Webradio", "Jazz", "News"};
    QTest::newRow("a webradio") << 2 << QStringList{"Add new Webradio", "Jazz"};
}

void TstMyWebradioEditorForm::deleteKey()
{
    QFETCH(int, row);
    QFETCH(QStringList, left);
    Form f;
    f.list->setCurrentRow(row);
    QTest::keyClick(f.list, Qt::Key_Delete);
    QCOMPARE(f.rows(), left);
    // The list has one row more than the project has webradios: 3 rows for 2 webradios, or 2 rows
    // for 1 after the deletion.
    QCOMPARE(f.radios().size(), left.size() - 1);
    QCOMPARE(f.obx->isModified(), row > 0);
    // The Delete key removes without a confirmation.
    QVERIFY(f.answers.asked.isEmpty());
    // After the deletion of "News" the current row is the entry for adding, not the neighbour
    // "Jazz".
    QCOMPARE(f.list->currentRow(), 0);
}

void TstMyWebradioEditorForm::fieldColours_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty name") << "leName" << "" << false;
    QTest::newRow("blank name") << "leName" << "   " << true;
    QTest::newRow("empty url") << "leUrl" << "" << false;
    QTest::newRow("url without scheme") << "leUrl" << "radio.example/stream" << true;
    QTest::newRow("url with open bracket host") << "leUrl" << "http://[::1/stream" << false;
}

void TstMyWebradioEditorForm::fieldColours()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    Form f;
    auto* edit = f.form.findChild<QLineEdit*>(field);
    // With no row selected the field is still empty, so leaving it untouched already gives the
    // error colour. Typing then switches to the correcting colour, and leaving again decides
    // between no style and the error colour.
    f.leave(edit);
    QCOMPARE(edit->styleSheet(), StyleError);
    f.typeInto(edit, QStringLiteral("x"));
    QCOMPARE(edit->styleSheet(), StyleCorrecting);
    f.typeInto(edit, text);
    f.leave(edit);
    QCOMPARE(edit->styleSheet(), valid ? QString() : StyleError);
    // A field without style stays without while typing.
    if (valid) {
        f.typeInto(edit, text + "y");
        QCOMPARE(edit->styleSheet(), QString());
    }
}

void TstMyWebradioEditorForm::saveRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("marked");
    // Both fields are wrong here but only the name is marked, so the checks stop at the first
    // failure and the name comes first.
    QTest::newRow("empty name and bad url") << "" << "http://[::1/" << "leName";
    QTest::newRow("bad url") << "Rock" << "http://[::1/" << "leUrl";
    QTest::newRow("empty url") << "Rock" << "" << "leUrl";
}

void TstMyWebradioEditorForm::saveRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(QString, marked);
    Form f;
    f.typeInto(f.name, name);
    f.typeInto(f.url, url);
    // Save's own checks, not those of the focus leaving a field.
    f.list->setFocus();
    // Cleared after the focus has moved, because leaving a field can colour it. In the other order
    // that colour could remain and be taken for the result of Save.
    f.url->setStyleSheet(QString());
    f.name->setStyleSheet(QString());
    // click() does not move the focus by itself, so the focus found below was set by the form.
    f.button("pbSave")->click();
    auto* edit = f.form.findChild<QLineEdit*>(marked);
    QCOMPARE(edit->styleSheet(), StyleError);
    QCOMPARE(QApplication::focusWidget(), edit);
    // Exactly one field is marked: the other one must have kept its empty style.
    QLineEdit* other = edit == f.name ? f.url : f.name;
    QCOMPARE(other->styleSheet(), QString());
    QCOMPARE(f.radios().size(), 2);
    QVERIFY(!f.obx->isModified());
}

void TstMyWebradioEditorForm::saveNewWithCover_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("no cover") << QByteArray() << "";
    // Width and height differ, so a cover that was scaled to a square or turned would fail the
    // size check.
    QTest::newRow("png") << pngBytes(20, 10) << "cover.png";
    QTest::newRow("svg") << Svg << "cover.svg";
}

void TstMyWebradioEditorForm::saveNewWithCover()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, fileName);
    Form f;
    f.list->setCurrentRow(0);
    f.typeInto(f.name, QStringLiteral("Rock"));
    f.typeInto(f.url, QStringLiteral("rock.example/live"));
    if (!fileName.isEmpty()) {
        f.answers.addFileName(writeFile(fileName, file));
        f.button("pbSetCover")->click();
        QCOMPARE(f.answers.filesAsked.last().title, QStringLiteral("Open Image"));
        QCOMPARE(f.answers.filesAsked.last().filter, QStringLiteral("Images (*.png *.svg *.svgz)"));
    }
    f.button("pbSave")->click();
    QVERIFY(f.answers.asked.isEmpty());
    QCOMPARE(f.radios().size(), 3);
    const Radio radio = f.radios().last();
    QCOMPARE(radio->getName(), QStringLiteral("Rock"));
    // The text has no scheme, and the form is expected to store it as typed, parsed tolerantly,
    // without adding one.
    QCOMPARE(radio->getUrl(), QUrl("rock.example/live", QUrl::TolerantMode));
    const QByteArray stored = radio->getPngArtCover(false);
    // A new webradio's cover is always PNG, re-encoded from the image.
    QCOMPARE(formatOf(stored), fileName.isEmpty() ? QByteArray() : QByteArray("png"));
    // For the SVG case this shows that the conversion kept the picture's own size of 40 x 30.
    if (!fileName.isEmpty())
        QCOMPARE(QImage::fromData(stored).size(), QImage::fromData(file).size());
    QVERIFY(f.obx->isModified());
    QCOMPARE(f.rows(), (QStringList{"Add new Webradio", "Jazz", "News", "Rock"}));
    // Saving a new webradio appends its row but does not select it.
    QVERIFY(f.list->selectedItems().isEmpty());
}

void TstMyWebradioEditorForm::saveExisting_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("withCover");
    QTest::newRow("yes, svg cover kept as svg") << int(MyUserQuestion::Yes) << true;
    QTest::newRow("yes, old cover written back") << int(MyUserQuestion::Yes) << false;
    QTest::newRow("no") << int(MyUserQuestion::No) << true;
}

// An existing webradio is changed only after a confirmation, and a chosen cover keeps its file
// bytes instead of being converted to PNG as for a new one.
void TstMyWebradioEditorForm::saveExisting()
{
    QFETCH(int, answer);
    QFETCH(bool, withCover);
    Form f;
    // Shares the project's item, so the reads below see changes made in place. The address check
    // further down fails if saving swaps in another object.
    const Radio jazz = f.radios()[0];
    const QByteArray oldCover = jazz->getPngArtCover(false);
    f.list->setCurrentRow(1);
    f.typeInto(f.name, QStringLiteral("Smooth Jazz"));
    if (withCover) {
        f.answers.addFileName(writeFile("existing.svg", Svg));
        f.button("pbSetCover")->click();
    }
    f.answers.addAnswer(MyUserQuestion::Button(answer));
    f.button("pbSave")->click();
    QCOMPARE(f.answers.asked.size(), 1);
    QCOMPARE(f.answers.asked[0].title, QStringLiteral("Confirmation"));
    QCOMPARE(f.answers.asked[0].text, QStringLiteral("Do you really want to save modifications ? This can not be undone !"));
    QCOMPARE(f.answers.asked[0].buttons, MyUserQuestion::Yes | MyUserQuestion::No);
    const bool yes = answer == MyUserQuestion::Yes;
    QCOMPARE(f.radios()[0].data(), jazz.data());
    QCOMPARE(jazz->getName(), yes ? QStringLiteral("Smooth Jazz") : QStringLiteral("Jazz"));
    // There are three outcomes: Yes with a file stores the SVG bytes unchanged, Yes without a file
    // keeps the old cover, and No keeps the old cover although a file was chosen.
    QCOMPARE(jazz->getPngArtCover(false), yes && withCover ? Svg : oldCover);
    QCOMPARE(f.obx->isModified(), yes);
    // The row follows the stored name and not the typed one, so after No it still reads "Jazz".
    QCOMPARE(f.rows()[1], jazz->getName());
}

void TstMyWebradioEditorForm::coverFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QByteArray exact = pngBytes(40, 40);
    // Guards the padding below, which needs a positive number of bytes to add.
    QVERIFY(exact.size() < 20480);
    // Copied before the padding, so both files hold the same picture and differ only in the number
    // of zero bytes after it. The decoder does not need those, which leaves the size as the only
    // reason for a refusal.
    QByteArray tooBig = exact;
    exact.append(20480 - exact.size(), '\0');
    tooBig.append(20481 - tooBig.size(), '\0');
    QTest::newRow("20480 bytes") << exact << "";
    QTest::newRow("20481 bytes") << tooBig << "The selected file is toog big ! It should be < 20 kB";
    QTest::newRow("no image") << QByteArray("plain text, not a picture") << "The selected file can not be loaded !";
}

void TstMyWebradioEditorForm::coverFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    Form f;
    f.list->setCurrentRow(2);
    f.answers.addFileName(writeFile("cover.png", file));
    if (!message.isEmpty())
        f.answers.addAnswer(MyUserQuestion::Ok);
    f.button("pbSetCover")->click();
    const bool tooBig = file.size() > 20480;
    QCOMPARE(f.answers.asked.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(f.answers.asked[0].title, QStringLiteral("Error"));
        QCOMPARE(f.answers.asked[0].text, message);
    }
    const bool shown = !f.cover->pixmap(Qt::ReturnByValue).isNull();
    QCOMPARE(shown, message.isEmpty());
    QVERIFY(f.answers.filesAsked.size() == 1);
    // Changing the row asks to save only when the file was read.
    f.answers.addAnswer(MyUserQuestion::No);
    f.list->setCurrentRow(0);
    // An accepted file gives 1 question, the one about saving. A file that is too big also gives
    // 1, its error, with no question on the row change. A file that is no picture gives 2, as it
    // was read and counts as a change despite the error.
    QCOMPARE(f.answers.asked.size(), message.isEmpty() ? 1 : tooBig ? 1 : 2);
    QCOMPARE(f.answers.asked.last().text, tooBig ? message : QStringLiteral("Do you want to save modifications ?"));
    // The next dialog starts in the folder of the last file read.
    f.answers.addFileName(QString());
    // An empty file name is what a cancelled file dialog returns, so this call only records the
    // start folder.
    f.button("pbSetCover")->click();
    // QDir objects are compared instead of strings, so different spellings of the same path count
    // as equal.
    QCOMPARE(QDir(f.answers.filesAsked.last().directory) == QDir(m_dir.path()), !tooBig);
    QCOMPARE(f.list->currentRow(), 0);
    QCOMPARE(f.radios()[1]->getPngArtCover(false), QByteArray());
}

// Cancel goes back to row 1 and keeps the typed text. No drops it and loads "News". Yes stores it
// and leaves no current row, while the field still shows the saved name.
void TstMyWebradioEditorForm::changeSelectionAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("nameText");
    QTest::addColumn<QString>("jazzName");
    QTest::newRow("cancel") << int(MyUserQuestion::Cancel) << 1 << "Jazz FM" << "Jazz";
    QTest::newRow("no") << int(MyUserQuestion::No) << 2 << "News" << "Jazz";
    QTest::newRow("yes") << int(MyUserQuestion::Yes) << -1 << "Jazz FM" << "Jazz FM";
}

void TstMyWebradioEditorForm::changeSelectionAsks()
{
    QFETCH(int, answer);
    QFETCH(int, currentRow);
    QFETCH(QString, nameText);
    QFETCH(QString, jazzName);
    Form f;
    f.list->setCurrentRow(1);
    f.typeInto(f.name, QStringLiteral("Jazz FM"));
    f.answers.addAnswer(MyUserQuestion::Button(answer));
    // Stands ready for a further question on the way; only the first one is checked below.
    f.answers.addAnswer(MyUserQuestion::Yes);
    f.list->setCurrentRow(2);
    QCOMPARE(f.answers.asked[0].title, QStringLiteral("Confirmation"));
    QCOMPARE(f.answers.asked[0].text, QStringLiteral("Do you want to save modifications ?"));
    QCOMPARE(f.answers.asked[0].buttons, MyUserQuestion::Yes | MyUserQuestion::No | MyUserQuestion::Cancel);
    QCOMPARE(f.list->currentRow(), currentRow);
    QCOMPARE(f.name->text(), nameText);
    QCOMPARE(f.radios()[0]->getName(), jazzName);
}

void TstMyWebradioEditorForm::removeButton()
{
    Form f;
    // Holding the item keeps it alive after its removal, so its address cannot be reused and the
    // pointer comparison below stays meaningful.
    const Radio news = f.radios()[1];
    f.list->setCurrentRow(2);
    // Leaves an unsaved edit pending. Removal must drop it without asking, although a plain row
    // change would ask first.
    f.typeInto(f.name, QStringLiteral("typed"));
    f.button("pbRemove")->click();
    QCOMPARE(f.radios().size(), 1);
    QVERIFY(f.radios()[0].data() != news.data());
    QCOMPARE(f.rows(), (QStringList{"Add new Webradio", "Jazz"}));
    QCOMPARE(f.list->currentRow(), 0);
    QVERIFY(f.name->text().isEmpty());
    QVERIFY(!f.button("pbRemove")->isEnabled());
    QVERIFY(f.answers.asked.isEmpty());
    QVERIFY(f.obx->isModified());
}

void TstMyWebradioEditorForm::unrecognisedStoredCover()
{
    Form f;
    const QByteArray garbage("no picture in these bytes");
    f.radios()[1]->setPngArtCover(garbage, false);
    // Has to be announced before the row change that triggers the warning. Qt Test also fails the
    // test if the message never comes.
    QTest::ignoreMessage(QtWarningMsg, "Image format of current cover can not be detected !");
    f.list->setCurrentRow(2);
    QVERIFY(f.cover->pixmap(Qt::ReturnByValue).isNull());
    // Only the URL is edited, so this save must not lose or convert a cover that the form could
    // not display.
    f.typeInto(f.url, QStringLiteral("http://news.example/other"));
    f.answers.addAnswer(MyUserQuestion::Yes);
    f.button("pbSave")->click();
    // The bytes stay in the form and are written back as they were.
    QCOMPARE(f.radios()[1]->getUrl(), QUrl("http://news.example/other"));
    QCOMPARE(f.radios()[1]->getPngArtCover(false), garbage);
}

// The .moc include below is needed because the class with Q_OBJECT is defined in this source file
// and not in a header.
AMBERVAULT_TEST_WIDGETS(TstMyWebradioEditorForm)
#include "tst_mywebradioeditorform.moc"
