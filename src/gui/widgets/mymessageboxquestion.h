#pragma once

#include "core/foundation/myuserquestion.h"

class QMessageBox;

// Answers core questions with modal message boxes and file dialogs without
// parent, and runs dialogs modally.
class MyMessageBoxQuestion : public MyUserQuestion
{
public:
    Button ask(const Question& question) override;
    Button askDontShowAgain(const Question& question, bool& dontShowAgain) override;
    QString getOpenFileName(const FileQuestion& question) override;
    QString getSaveFileName(const FileQuestion& question) override;
    QString getExistingDirectory(const FileQuestion& question) override;
    int exec(QObject* dialog) override;

    // The installed answer, else the program's own boxes.
    static MyUserQuestion& current();
    // One plain box through current().
    static Button askCurrent(Icon icon, const QString& title, const QString& text, Buttons buttons,
                             bool richText = false);
    // The box a question is shown in, not yet run; the caller owns it.
    static QMessageBox* createBox(const Question& question);

private:
    Button askBox(const Question& question, bool* dontShowAgain);
};
