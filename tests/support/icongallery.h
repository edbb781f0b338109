#pragma once

class QWidget;

// Every picture of the icon resources (":/Icons/", ":/PrgIcons/") with its
// name under it, in a grid, for the screenshot tool's icons.png.
QWidget* createIconGallery();

// The icon of every I/O type and every module type (with each variant that
// changes it) as the trees show them, side by side, for tree-kinds.png; at
// 16 pixels for tree-kinds-16.png.
QWidget* createTreeKindsGallery(int iconSize = 20);
