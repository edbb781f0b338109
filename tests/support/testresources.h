#pragma once

// Registers the program's resources (icons) in a test executable; the main
// program does this in main().
void initAmbervaultResources();
