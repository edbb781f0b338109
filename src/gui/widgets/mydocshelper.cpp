#include "mydocshelper.h"

#include <QAction>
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
    const QString path = getDocsFileName(id);
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (info.exists() && info.isFile())
        openDoc(path);
}

void MyDocsHelper::openDoc(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MyDocsHelper::cb_requestDoc_actionTriggered()
{
    const QAction* action = qobject_cast<const QAction*>(sender());
    if (!action)
        return;
    const uint raw = action->data().toUInt();
    const DocId id = raw <= 0xFF ? validateDocId(static_cast<unsigned char>(raw)) : DocId(0);
    const QString path = getDocsFileName(id);
    if (!path.isEmpty())
        openDoc(path);
}
