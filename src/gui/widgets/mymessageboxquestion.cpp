#include "gui/widgets/mymessageboxquestion.h"

#include <QMessageBox>

namespace messageboxquestion {

QMessageBox::StandardButton toStandardButton(MyUserQuestion::Button button)
{
    switch (button) {
    case MyUserQuestion::Yes:
        return QMessageBox::Yes;
    case MyUserQuestion::No:
        return QMessageBox::No;
    case MyUserQuestion::Cancel:
        return QMessageBox::Cancel;
    case MyUserQuestion::NoButton:
        break;
    }
    return QMessageBox::NoButton;
}

} // namespace messageboxquestion

MyUserQuestion::Button MyMessageBoxQuestion::ask(const Question& question)
{
    QMessageBox::StandardButtons buttons;
    for (const Button button : {Yes, No, Cancel}) {
        if (question.buttons.testFlag(button))
            buttons |= messageboxquestion::toStandardButton(button);
    }
    const QMessageBox::Icon icon = question.icon == IconCritical ? QMessageBox::Critical : QMessageBox::Question;
    QMessageBox box(icon, question.title, question.text, buttons, nullptr);
    box.setObjectName(QStringLiteral("MyMessageBoxQuestion"));
    box.setTextFormat(question.richText ? Qt::RichText : Qt::AutoText);
    if (!question.detailedText.isEmpty())
        box.setDetailedText(question.detailedText);
    if (question.defaultButton != NoButton)
        box.setDefaultButton(messageboxquestion::toStandardButton(question.defaultButton));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    case QMessageBox::Cancel:
        return Cancel;
    default:
        // Closed some other way: the most careful answer offered.
        if (question.buttons.testFlag(Cancel))
            return Cancel;
        return No;
    }
}
