#include "mydocshelper.h"

#include "gui/widgets/mymarkdownviewer.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace MyDocsHelperPrivate {

QString keyOf(MyDocsHelper::DocId id)
{
    static const char* const keys[] = {
        "taginput", "cameraip", "webradio", "daligroup", "cloud", "cloudnotif", "cloudvoice",
        "ddoorbird", "xlino01", "modbustest", "modbusdevice", "modbusjson", "modbuslua",
        "dalicommit"};
    if (id < MyDocsHelper::TagInput || id > MyDocsHelper::DaliCommit)
        return QString();
    return QLatin1String(keys[id - 1]);
}

// Names the document the user asked for: its file when the list gives one,
// else the list's key.
void reportMissing(const QString& name)
{
    MyMessageBoxQuestion::askCurrent(
        MyUserQuestion::IconWarning, QCoreApplication::translate("MyDocsHelper", "Help"),
        QCoreApplication::translate("MyDocsHelper", "The help document \"%1\" is missing.").arg(name),
        MyUserQuestion::Ok);
}

} // namespace MyDocsHelperPrivate

MyDocsHelper::DocId MyDocsHelper::validateDocId(unsigned char id, bool* ok)
{
    const bool valid = id >= TagInput && id <= DaliCommit;
    if (ok)
        *ok = valid;
    return valid ? DocId(id) : DocId(0);
}

QString MyDocsHelper::getDocsBasePath()
{
    return QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("docs");
}

QString MyDocsHelper::getDocsFileName(const DocId& id)
{
    const QString key = MyDocsHelperPrivate::keyOf(id);
    if (key.isEmpty())
        return QString();
    const QString base = getDocsBasePath();
    // Keys outside any section only: QSettings reads those as the General group.
    const QSettings list(base + QDir::separator() + QStringLiteral("doclist.ini"),
                         QSettings::IniFormat);
    if (!list.contains(key))
        return QString();
    return base + QDir::separator() + list.value(key).toString();
}

void MyDocsHelper::openDoc(const DocId& id)
{
    const QString key = MyDocsHelperPrivate::keyOf(id);
    if (key.isEmpty())
        return;
    const QString path = getDocsFileName(id);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isFile()) {
        MyDocsHelperPrivate::reportMissing(path.isEmpty() ? key : QDir::toNativeSeparators(path));
        return;
    }
    openDoc(path);
}

void MyDocsHelper::openDoc(const QString& path)
{
    // The program's own documents are Markdown: they open in its viewer,
    // which needs nothing installed on the desktop.
    if (QFileInfo(path).suffix().compare(QLatin1String("md"), Qt::CaseInsensitive) == 0) {
        MyMarkdownViewer viewer(QApplication::activeWindow(), Qt::Dialog,
                                QCoreApplication::translate("MyDocsHelper", "Help"), QString(), path);
        MyMessageBoxQuestion::current().exec(&viewer);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MyDocsHelper::cb_requestDoc_actionTriggered()
{
    const QAction* action = qobject_cast<const QAction*>(sender());
    if (!action)
        return;
    const uint raw = action->data().toUInt();
    const DocId id = raw <= 0xFF ? validateDocId(static_cast<unsigned char>(raw)) : DocId(0);
    openDoc(id);
}
