#pragma once

class QWidget;

// One window holding each helper widget of the dialogs in its states, for a
// look at them rendered offscreen. The caller owns the window.
QWidget* createWidgetGallery();
