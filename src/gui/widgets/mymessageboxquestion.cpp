/*
 * Translates the program's own question type into Qt message boxes and file dialogs, and the
 * results back into its own answers. Callers reach it through current(), which prefers an
 * installed answerer over the boxes here. Both ways of asking meet in askBox(), which gets a ready
 * box from createBox(), adds the check box if one is wanted, runs it modally and maps the result.
 * File questions go straight to QFileDialog and give an empty string when the user cancels.
 */
#include "gui/widgets/mymessageboxquestion.h"
#include "core/foundation/mylogrepeats.h"
#include "gui/widgets/mywindowtitle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <memory>

namespace messageboxquestion {

// Maps by name, so the numeric values of the two enums need not agree. NoButton and unknown values
// both end as QMessageBox::NoButton.
QMessageBox::StandardButton toStandardButton(MyUserQuestion::Button button)
{
    switch (button) {
    case MyUserQuestion::Yes:
        return QMessageBox::Yes;
    case MyUserQuestion::No:
        return QMessageBox::No;
    case MyUserQuestion::Cancel:
        return QMessageBox::Cancel;
    case MyUserQuestion::Ok:
        return QMessageBox::Ok;
    case MyUserQuestion::YesToAll:
        return QMessageBox::YesToAll;
    case MyUserQuestion::NoButton:
        break;
    }
    return QMessageBox::NoButton;
}

// IconQuestion and unknown values share the fallback, so a box never lacks an icon.
QMessageBox::Icon toBoxIcon(MyUserQuestion::Icon icon)
{
    switch (icon) {
    case MyUserQuestion::IconCritical:
        return QMessageBox::Critical;
    case MyUserQuestion::IconInformation:
        return QMessageBox::Information;
    case MyUserQuestion::IconWarning:
        return QMessageBox::Warning;
    case MyUserQuestion::IconQuestion:
        break;
    }
    return QMessageBox::Question;
}

// The box sizes itself to its texts and its bare title; the title bar also
// shows the program's name. A row as wide as the shown title keeps it whole.
// Called once the box's layout is final (setting a check box rebuilds it).
void fitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    // Rows count from 0, so rowCount() is the first free row: in a grid of 3 rows the spacer lands
    // in row 3. It spans all columns and has no height of its own, so it only sets a minimum
    // width. The grid takes ownership of it.
    grid->addItem(new QSpacerItem(MyWindowTitle::neededWidth(box.windowTitle()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, qMax(grid->columnCount(), 1));
}

} // namespace messageboxquestion

MyUserQuestion& MyMessageBoxQuestion::current()
{
    // A function-local static is built once, at the first call, so the reference returned for it
    // stays valid afterwards.
    static MyMessageBoxQuestion boxes;
    MyUserQuestion* script = installed();
    return script != nullptr ? *script : boxes;
}

MyUserQuestion::Button MyMessageBoxQuestion::askCurrent(Icon icon, const QString& title, const QString& text,
                                                        Buttons buttons, bool richText)
{
    // Fields not set here, such as the informative text and the default button, keep the defaults
    // of Question.
    Question question;
    question.icon = icon;
    question.title = title;
    question.text = text;
    question.buttons = buttons;
    question.richText = richText;
    return current().ask(question);
}

MyUserQuestion::Button MyMessageBoxQuestion::ask(const Question& question)
{
    // The null pointer tells askBox() to show no check box.
    return askBox(question, nullptr);
}

MyUserQuestion::Button MyMessageBoxQuestion::askDontShowAgain(const Question& question, bool& dontShowAgain)
{
    return askBox(question, &dontShowAgain);
}

QMessageBox* MyMessageBoxQuestion::createBox(const Question& question)
{
    // Starts empty and collects one Qt flag for each button asked for: Yes and No together give
    // QMessageBox::Yes | QMessageBox::No. The order of the list does not decide the order on
    // screen, which Qt arranges by button role.
    QMessageBox::StandardButtons buttons;
    for (const Button button : {Yes, YesToAll, No, Cancel, Ok}) {
        if (question.buttons.testFlag(button))
            buttons |= messageboxquestion::toStandardButton(button);
    }
    auto* box = new QMessageBox(messageboxquestion::toBoxIcon(question.icon), question.title, question.text, buttons,
                                nullptr);
    // Without buttons the box would show an OK of its own: a waiting box the
    // caller closes has none.
    if (buttons == QMessageBox::NoButton)
        box->setStandardButtons(QMessageBox::NoButton);
    box->setObjectName(QStringLiteral("MyMessageBoxQuestion"));
    // With richText set the text is always read as rich text; otherwise Qt decides from the look
    // of the text itself.
    box->setTextFormat(question.richText ? Qt::RichText : Qt::AutoText);
    if (!question.informativeText.isEmpty())
        box->setInformativeText(question.informativeText);
    if (!question.detailedText.isEmpty())
        box->setDetailedText(question.detailedText);
    // Has to follow the creation of the buttons, as Qt looks the default up among those already in
    // the box.
    if (question.defaultButton != NoButton)
        box->setDefaultButton(messageboxquestion::toStandardButton(question.defaultButton));
    // Comes last because the text setters above can rebuild the layout, which would lose the added
    // row.
    messageboxquestion::fitTitle(*box);
    return box;
}

MyUserQuestion::Button MyMessageBoxQuestion::askBox(const Question& question, bool* dontShowAgain)
{
    // The box has no parent to delete it, so the unique_ptr does so on every return path.
    const std::unique_ptr<QMessageBox> owned(createBox(question));
    QMessageBox& box = *owned;
    QCheckBox* dontShow = nullptr;
    if (dontShowAgain != nullptr) {
        dontShow = new QCheckBox(QCoreApplication::translate("MyMessageBoxQuestion", "Don't show this dialog again"));
        dontShow->setObjectName(QStringLiteral("checkBoxDontShow"));
        dontShow->setChecked(*dontShowAgain);
        // The box owns the check box from here on; its state must be read before the box is
        // destroyed.
        box.setCheckBox(dontShow);
        // setCheckBox() has dropped the row createBox() added, so it is added again.
        messageboxquestion::fitTitle(box);
    }
    const int result = box.exec();
    // Written back however the box was closed, so a cancelled question can change the caller's
    // flag too.
    if (dontShowAgain != nullptr)
        *dontShowAgain = dontShow->isChecked();
    switch (result) {
    case QMessageBox::Ok:
        return Ok;
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::YesToAll:
        return YesToAll;
    case QMessageBox::No:
        return No;
    case QMessageBox::Cancel:
        return Cancel;
    default:
        // Closed some other way: the most careful answer offered.
        if (question.buttons.testFlag(Cancel))
            return Cancel;
        // Also the answer where neither Cancel nor No was offered, so a caller can receive No for
        // a question with other buttons.
        return No;
    }
}

QString MyMessageBoxQuestion::getOpenFileName(const FileQuestion& question)
{
    return QFileDialog::getOpenFileName(nullptr, question.title, question.directory, question.filter);
}

QString MyMessageBoxQuestion::getSaveFileName(const FileQuestion& question)
{
    if (question.defaultSuffix.isEmpty())
        return QFileDialog::getSaveFileName(nullptr, question.title, question.directory, question.filter);
    // The static function takes no default suffix, so a dialog object is needed. With the suffix
    // "txt", a typed name "report" comes back as "report.txt".
    QFileDialog dialog(nullptr, question.title, question.directory, question.filter);
    // A QFileDialog starts in open mode, so saving has to be asked for.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(question.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

QString MyMessageBoxQuestion::getExistingDirectory(const FileQuestion& question)
{
    return QFileDialog::getExistingDirectory(nullptr, question.title, question.directory);
}

int MyMessageBoxQuestion::exec(QObject* dialog)
{
    // The cast gives null for a null pointer as well as for another type, so both end as Rejected.
    // The dialog is run but not deleted; it stays with the caller.
    auto* modal = qobject_cast<QDialog*>(dialog);
    if (modal == nullptr) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymessageboxquestion Not a dialog to run")
            << "Not a dialog to run:" << dialog;
        return QDialog::Rejected;
    }
    return modal->exec();
}
