#pragma once

#include <QSplashScreen>

// The window shown while the program starts, until the main window is shown.
class MyStartSplash : public QSplashScreen
{
    Q_OBJECT

public:
    MyStartSplash();

    // How long the splash stays at least after the last start-up message; tests set 0.
    static int getMinimumShowMs() { return s_minimumShowMs; }
    static void setMinimumShowMs(int ms) { s_minimumShowMs = ms; }

    // Shows the message left-aligned in black and lets the splash repaint.
    void showStep(const QString& message);
    // "Loading interface (" version " - " build ")..."
    static QString loadingMessage();
    // Shows the loading message, then keeps serving events for the minimum time.
    void showLoadingAndWait();

private:
    static int s_minimumShowMs;
};
