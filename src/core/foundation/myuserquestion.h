#pragma once

#include <QFlags>
#include <QString>

class QObject;

// What core code and the windows ask of the user, shown by none of them
// directly: the program answers with message boxes, file dialogs and modal
// runs, tests with a script of answers.
class MyUserQuestion
{
public:
    enum Button : quint32 {
        NoButton = 0x0,
        Yes = 0x1,
        No = 0x2,
        Cancel = 0x4,
        Ok = 0x8,
        YesToAll = 0x10,
    };
    Q_DECLARE_FLAGS(Buttons, Button)

    enum Icon : quint8 {
        IconQuestion = 1,
        IconCritical = 2,
        IconInformation = 3,
        IconWarning = 4,
    };

    struct Question
    {
        Icon icon = IconQuestion;
        QString title;
        QString text;
        bool richText = false;
        // Shown under the text when not empty.
        QString informativeText;
        // Shown behind a "details" button when not empty.
        QString detailedText;
        Buttons buttons;
        // NoButton leaves the choice to the implementation.
        Button defaultButton = NoButton;
    };

    // A file or folder to choose.
    struct FileQuestion
    {
        QString title;
        // Folder, or file, the dialog starts from.
        QString directory;
        // Name filters, "Projects (*.obx);;All files (*)".
        QString filter;
        // Added by a save dialog to a name typed without one, before it asks about overwriting.
        QString defaultSuffix = QString();
    };

    MyUserQuestion() = default;
    MyUserQuestion(const MyUserQuestion&) = delete;
    MyUserQuestion& operator=(const MyUserQuestion&) = delete;
    virtual ~MyUserQuestion() = default;

    // One of the question's buttons.
    virtual Button ask(const Question& question) = 0;
    // The same with a "Don't show this dialog again" check box, whose final
    // state comes back in dontShowAgain (its initial state is shown).
    virtual Button askDontShowAgain(const Question& question, bool& dontShowAgain) = 0;
    // The chosen path; empty when the user cancelled.
    virtual QString getOpenFileName(const FileQuestion& question) = 0;
    virtual QString getSaveFileName(const FileQuestion& question) = 0;
    virtual QString getExistingDirectory(const FileQuestion& question) = 0;
    // Runs a dialog modally and gives its result (1 accepted, 0 rejected).
    virtual int exec(QObject* dialog) = 0;

    // The answer windows use when one is installed (tests install their script);
    // null when none is, and the program's own boxes answer.
    static MyUserQuestion* installed() { return s_installed; }
    // Null uninstalls.
    static void install(MyUserQuestion* question) { s_installed = question; }

private:
    static inline MyUserQuestion* s_installed = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyUserQuestion::Buttons)
