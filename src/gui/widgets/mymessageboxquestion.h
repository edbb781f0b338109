#pragma once

#include "core/foundation/myuserquestion.h"

// Puts a core question to the user as a modal message box without parent.
class MyMessageBoxQuestion : public MyUserQuestion
{
public:
    Button ask(const Question& question) override;
};
