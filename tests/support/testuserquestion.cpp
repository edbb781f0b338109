/*
 * Plays back prepared answers to the windows' questions and logs what was asked. Boxes, file
 * choices and dialog runs each draw on their own store, which a test fills beforehand. The three
 * file choosers share one path queue, so paths must be added in the order of the calls, whichever
 * chooser makes them.
 */
#include "support/testuserquestion.h"
#include "support/testwindowtitle.h"

#include <QObject>
#include <QtTest>

TestUserQuestion::TestUserQuestion(QList<Button> answers)
    : m_answers(std::move(answers))
{
}

TestUserQuestion::~TestUserQuestion()
{
    // A script that a later one has replaced leaves that later one installed.
    if (MyUserQuestion::installed() == this)
        MyUserQuestion::install(s_base);
}

void TestUserQuestion::install()
{
    MyUserQuestion::install(this);
}

MyUserQuestion::Button TestUserQuestion::ask(const Question& question)
{
    const QString fault = TestWindowTitle::boxFault(question);
    if (!fault.isEmpty())
        QTest::qFail(qPrintable(fault), __FILE__, __LINE__);
    asked.append(question);
    if (onAsk)
        onAsk(question);
    // Taken after onAsk has run, so an answer added by the callback still serves this question.
    return m_answers.isEmpty() ? NoButton : m_answers.takeFirst();
}

MyUserQuestion::Button TestUserQuestion::askDontShowAgain(const Question& question, bool& dontShowAgain)
{
    // The incoming state is logged before the scripted one overwrites it.
    dontShowAgainShown.append(dontShowAgain);
    dontShowAgain = m_dontShowAgain;
    return ask(question);
}

QString TestUserQuestion::nextFileName(const FileQuestion& question)
{
    filesAsked.append(question);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}

QString TestUserQuestion::getOpenFileName(const FileQuestion& question)
{
    return nextFileName(question);
}

QString TestUserQuestion::getSaveFileName(const FileQuestion& question)
{
    return nextFileName(question);
}

QString TestUserQuestion::getExistingDirectory(const FileQuestion& question)
{
    return nextFileName(question);
}

int TestUserQuestion::exec(QObject* dialog)
{
    const QString name = dialog->objectName();
    dialogsRun.append(name);
    const auto driver = m_drivers.constFind(name);
    return driver == m_drivers.constEnd() ? 0 : (*driver)(dialog);
}
