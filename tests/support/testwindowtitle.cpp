/*
 * Judges titles by their words first and by their width second. The width check builds the real
 * message box without showing it and compares its smallest width with what the title needs. Both
 * checks return a description of the fault, which a test can print as it is.
 */
#include "support/testwindowtitle.h"

#include "gui/widgets/mymessageboxquestion.h"
#include "gui/widgets/mywindowtitle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>

#include <memory>

QString TestWindowTitle::titleFault(const QString& title)
{
    const QString plain = title.trimmed();
    if (plain.isEmpty())
        return QStringLiteral("no title");
    // Whole titles are compared, so the program's name followed by more words passes.
    if (plain.compare(QCoreApplication::applicationName(), Qt::CaseInsensitive) == 0
        || plain.compare(QGuiApplication::applicationDisplayName(), Qt::CaseInsensitive) == 0
        || plain.compare(QLatin1String("ambervault"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("only the program's name");
    if (plain == QLatin1String("Dialog") || plain == QLatin1String("Form") || plain == QLatin1String("MainWindow"))
        return QStringLiteral("the designer's placeholder");
    return QString();
}

QString TestWindowTitle::boxFault(const MyUserQuestion::Question& question)
{
    const QString fault = titleFault(question.title);
    // The three texts go into one arg call, so a "%2" inside a title is not taken for a
    // placeholder.
    if (!fault.isEmpty())
        return QStringLiteral("box \"%1\" (%2): %3").arg(question.title, question.text.left(80), fault);
    // Boxes are widgets: a core test's answers have none to build.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return QString();
    // The box the program would show, sized as it sizes itself: never
    // narrower than its layout.
    const std::unique_ptr<QMessageBox> box(MyMessageBoxQuestion::createBox(question));
    // A box without a layout is judged by its own minimum width.
    const int width = box->layout() ? box->layout()->totalMinimumSize().width() : box->minimumWidth();
    const int needed = MyWindowTitle::neededWidth(question.title);
    // An equal width passes: with 300 px needed, 300 is right and 299 is reported.
    if (width < needed)
        return QStringLiteral("box \"%1\" (%2): cut at %3 px, needs %4")
            .arg(question.title, question.text.left(80))
            .arg(width)
            .arg(needed);
    return QString();
}
