#pragma once

#include <QFlags>
#include <QString>

// A question put to the user by core code, which shows no window itself: the
// program answers it with a message box, tests with a script of answers.
class MyUserQuestion
{
public:
    enum Button : quint32 {
        NoButton = 0x0,
        Yes = 0x1,
        No = 0x2,
        Cancel = 0x4,
    };
    Q_DECLARE_FLAGS(Buttons, Button)

    enum Icon : quint8 {
        IconQuestion = 1,
        IconCritical = 2,
    };

    struct Question
    {
        Icon icon = IconQuestion;
        QString title;
        QString text;
        bool richText = false;
        // Shown behind a "details" button when not empty.
        QString detailedText;
        Buttons buttons;
        // NoButton leaves the choice to the implementation.
        Button defaultButton = NoButton;
    };

    MyUserQuestion() = default;
    MyUserQuestion(const MyUserQuestion&) = delete;
    MyUserQuestion& operator=(const MyUserQuestion&) = delete;
    virtual ~MyUserQuestion() = default;

    // One of the question's buttons.
    virtual Button ask(const Question& question) = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyUserQuestion::Buttons)
