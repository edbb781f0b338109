#include "app/mainwindow/mynodeeditors.h"

MyNodeEditorRegistry MyNodeEditorRegistry::programEditors()
{
    // An editor joins the dispatch with one line here, keyed by the class
    // name the dispatch tables of mainwindowedit.cpp use, for example
    // registry.setFactory(QStringLiteral("ZoneForm"), {[](const MyNodeEditContext& c) -> QDialog* {
    //     return new ZoneForm(c.parent, c.project, c.zone); }, {}});
    // and an LCD designer through MyNodeEditorRegistry::designer.
    MyNodeEditorRegistry registry;
    return registry;
}
