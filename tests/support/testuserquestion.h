#pragma once

#include "core/foundation/myuserquestion.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

// Answers every box, file choice and modal run from a script and records what
// was asked. Boxes take the scripted buttons in order (NoButton when none is
// left); file choices take the scripted paths in order (empty when none is
// left, as a cancelled dialog); a dialog run is handed to the driver given for
// its object name, which returns its result (0 when none is given).
// Every box asked through it must say what it is and show its title whole
// (TestWindowTitle): one that does not fails the running test.
class TestUserQuestion : public MyUserQuestion
{
public:
    using Driver = std::function<int(QObject* dialog)>;

    explicit TestUserQuestion(QList<Button> answers = {});
    ~TestUserQuestion() override;

    // Makes this script the answer the windows use, until it is destroyed;
    // then the base answer is installed again.
    void install();
    // The answer between scripts (the test main's, which runs no dialog); null
    // leaves the program's own boxes.
    static void setBase(MyUserQuestion* base) { s_base = base; }

    void addAnswer(Button answer) { m_answers.append(answer); }
    // The state the "Don't show this dialog again" box is left in.
    void setDontShowAgain(bool dontShow) { m_dontShowAgain = dontShow; }
    void addFileName(const QString& path) { m_fileNames.append(path); }
    void setDriver(const QString& dialogName, Driver driver) { m_drivers.insert(dialogName, std::move(driver)); }

    Button ask(const Question& question) override;
    Button askDontShowAgain(const Question& question, bool& dontShowAgain) override;
    QString getOpenFileName(const FileQuestion& question) override;
    QString getSaveFileName(const FileQuestion& question) override;
    QString getExistingDirectory(const FileQuestion& question) override;
    int exec(QObject* dialog) override;

    QList<Question> asked;
    // Called as each box is asked, before its answer: what the windows show then.
    std::function<void(const Question&)> onAsk;
    // The state each "Don't show this dialog again" box was shown in.
    QList<bool> dontShowAgainShown;
    QList<FileQuestion> filesAsked;
    // Object names of the dialogs run, in order.
    QStringList dialogsRun;

private:
    QString nextFileName(const FileQuestion& question);

    QList<Button> m_answers;
    QStringList m_fileNames;
    QHash<QString, Driver> m_drivers;
    bool m_dontShowAgain = false;
    static inline MyUserQuestion* s_base = nullptr;
};
