#include "app/mainwindow/mynodeeditors.h"

MyNodeEditorRegistry MyNodeEditorRegistry::programEditors()
{
    // An editor joins the dispatch with one setFactory line here, under the
    // class name the dispatch tables of mainwindowedit.cpp give it: a lambda
    // that builds the dialog from the context in its constructor's argument
    // order; an LCD designer's through MyNodeEditorRegistry::designer.
    MyNodeEditorRegistry registry;
    return registry;
}
