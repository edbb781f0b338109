#include "mysystemimagesgenerator.h"

#include <QGuiApplication>
#include <QTextStream>

// ambervault_mkimg IMG_FOLDER: draws the placeholder system images there.
int main(int argc, char* argv[])
{
    // Text is drawn into images only: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "usage: ambervault_mkimg IMG_FOLDER\n";
        return 2;
    }
    QString error;
    if (!MySystemImagesGenerator::writeSystemImages(arguments.at(1), error)) {
        err << error << '\n';
        return 1;
    }
    return 0;
}
