#include "app/mainwindow/mainwindow.h"

#include "core/foundation/globalav.h"
#include "core/foundation/qinisettings.h"
#include "core/foundation/utils.h"

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_settings(new QIniSettings())
{
    // The language must be in place before any text of the window is made.
    GlobalAV::translationsPath = QIniSettings::getTranslationsPath();
    Utils::loadLanguage(m_settings->getLocale());

    setWindowTitle(QStringLiteral("Ambervault"));
    resize(1024, 700);
}

MainWindow::~MainWindow()
{
    delete m_settings; // saves the settings
}
