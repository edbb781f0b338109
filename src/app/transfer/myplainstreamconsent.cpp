/*
 * Decides whether a transfer may use an unencrypted file stream, and words both the question and
 * the refusal. A caller tests its session with isNeeded, passes the device names to ask, and shows
 * refusal when the answer is no. Nothing is remembered between calls.
 */
#include "app/transfer/myplainstreamconsent.h"

#include "core/foundation/myuserquestion.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCoreApplication>
#include <QUrl>

bool MyPlainStreamConsent::isNeeded(const QUrl& sessionUrl)
{
    // The whole scheme is compared: wss gives true, ws or an empty URL gives false.
    return sessionUrl.scheme().compare(QLatin1String("wss"), Qt::CaseInsensitive) == 0;
}

bool MyPlainStreamConsent::ask(const QStringList& names)
{
    if (names.isEmpty())
        return true;
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconWarning;
    question.title = QCoreApplication::translate("MyPlainStreamConsent", "Unencrypted file transfer");
    question.text = QCoreApplication::translate("MyPlainStreamConsent",
                                                "The connection to %1 is encrypted, but its file server takes "
                                                "the file only unencrypted, on the local network.")
                        .arg(names.join(QStringLiteral(", ")))
        + QStringLiteral("\n\n")
        + QCoreApplication::translate("MyPlainStreamConsent", "May the file go unencrypted ?");
    question.buttons = MyUserQuestion::Yes | MyUserQuestion::No;
    // No is the preselected button, and any answer other than Yes counts as a refusal.
    question.defaultButton = MyUserQuestion::No;
    return MyMessageBoxQuestion::current().ask(question) == MyUserQuestion::Yes;
}

QString MyPlainStreamConsent::refusal(const QString& name)
{
    return QCoreApplication::translate("MyPlainStreamConsent", "The file was not allowed to go unencrypted to %1.")
        .arg(name);
}
