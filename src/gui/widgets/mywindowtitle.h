#pragma once

class QString;
class QWidget;

// A window's title shown whole: the width a title bar needs for the text
// beside the window's icon and buttons, in the bar's bold type.
namespace MyWindowTitle {

// The title as the title bar shows it: the platform writes the program's
// display name after it ("Save file — Ambervault").
QString shownTitle(const QString& title);
// The width the bar needs for the shown title.
int neededWidth(const QString& title);
// Widens the window's minimum to what its current title needs.
void fit(QWidget& window);
// The same for a window that sets its own minimum when shown (an input
// dialog): sized to its contents, at least that wide. Called once it is filled.
void fitBySize(QWidget& window);

} // namespace MyWindowTitle
