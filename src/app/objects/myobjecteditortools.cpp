#include "app/objects/myobjecteditortools.h"

#include <QFont>
#include <QGroupBox>

void MyObjectEditorTools::unboldGroupContents(QGroupBox* box)
{
    for (QWidget* child : box->findChildren<QWidget*>()) {
        QFont font = child->font();
        font.setBold(false);
        child->setFont(font);
    }
}
