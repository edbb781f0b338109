#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>

// The colour touch screen's background image, as the settings dialog picks it:
// the built-in images, the temporary copy that is sent, and the size check.
class MyXolm05Wallpaper
{
    Q_DECLARE_TR_FUNCTIONS(MyXolm05Wallpaper)

public:
    static constexpr int Width = 550;
    static constexpr int Height = 480;

    enum TakeResult : int {
        Taken = 0,
        CopyFailed = 1,
        // Copied, but not a PNG of exactly Width x Height: the copy stays.
        Rejected = 2,
    };

    static QString resourceFolder();
    static QString defaultImage();
    // The built-in names, sorted without regard to case.
    static QStringList builtInNames();
    // "wallpaper.png" in the program's temporary folder.
    static QString tmpCopyPath();

    // Replaces the temporary copy by source (an old read-only copy too) and
    // checks it; image receives the loaded picture when it is taken.
    static TakeResult takeImage(const QString& source, QImage* image = nullptr);
    static bool isAcceptedImage(const QImage& image);

    static QString noticeText();
};
