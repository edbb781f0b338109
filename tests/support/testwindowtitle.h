#pragma once

#include "core/foundation/myuserquestion.h"

#include <QString>

// What a window's or a box's title must be: it says what the window is, and
// the title bar shows it whole.
namespace TestWindowTitle {

// Why the title does not say what the window is; empty when it does.
QString titleFault(const QString& title);
// Why the box the program shows for the question does not say what it is,
// or cuts its title; empty when it is right.
QString boxFault(const MyUserQuestion::Question& question);

} // namespace TestWindowTitle
