/*
 * Turns a type value into its English display name by using the value as an index into a constant
 * table. The table is private to this unit and reached through getHumanName, which answers a value
 * that has no text with an empty string. No state changes here, so calls may come in any order.
 */
#include "core/io/qbaseiodefs.h"

namespace {

// Indexed by type value; null entries have no display name.
const char* const kHumanNames[QBaseIoDefs::TypeIoMax + 1] = {
    "Unknown",                      // 0
    "Relay",                        // 1
    "Push-button",                  // 2
    "Dimmable output",              // 3
    "Input text",                   // 4
    "Output text",                  // 5
    "Shutter",                      // 6
    "Low-voltage shutter",          // 7
    "Temperature sensor",           // 8
    "Infrared input",               // 9
    "LED indicator",                // 10
    nullptr,                        // 11: placeholder I/O
    "Fan regulator",                // 12
    "Mechanical ventilation",       // 13
    "Camera",                       // 14
    "8-color LED indicator",        // 15
    "Variable",                     // 16
    "System variable",              // 17
    "Sound output",                 // 18
    "Infrared emitter",             // 19
    "VOKEN ouput",                  // 20
    "0-10V input",                  // 21
    nullptr,                        // 22
    "0-10V output",                 // 23
    "Electric power sensor",        // 24
    "DMX-512 output",               // 25
    "Pulse sensor",                 // 26
    "Combined pulse sensor",        // 27
    nullptr,                        // 28
    "DALI output",                  // 29
    nullptr,                        // 30
    "Video display",                // 31
    nullptr,                        // 32
    nullptr,                        // 33
    "Motion sensor",                // 34
    nullptr,                        // 35
    "Luminosity sensor",            // 36
    "Humidity sensor",              // 37
    "Pressure sensor",              // 38
    "Air quality sensor",           // 39
    "Access control input",         // 40
    "Wind sensor",                  // 41
    "Low-voltage dimmable output",  // 42
    nullptr,                        // 43
    "Scene",                        // 44
    "Clock",                        // 45
    "RGBW output",                  // 46
    nullptr,                        // 47
    nullptr,                        // 48
    "Gesture sensor",               // 49
    "Temperature Profile",          // 50
    "Power supply io",              // 51
    "Basic temporized relay",       // 52
    "Basic input io",               // 53
    "Airco swing output",           // 54
    "Device status",                // 55
    "0-100% input",                 // 56
    "Analog input",                 // 57
    "Card access token",            // 58
    "Link",                         // 59
    "RGB LED indicator",            // 60
    "Cloud notification",           // 61
    "Cloud status",                 // 62
    "Ethernet status",              // 63
    "Memory status",                // 64
    "Storage status",               // 65
    "CPU status",                   // 66
    "ZV bus GW status",             // 67
    "Temperature zone",             // 68
};

} // namespace

// An empty result means that no name exists; value 0 has a real entry and gives "Unknown", so a
// test for emptiness does not catch TypeUnknown.
QString QBaseIoDefs::getHumanName(const TypeIo& type)
{
    // The enum is stored as a qint32 and can hold numbers that no enumerator has, for example
    // after a cast from an integer, hence the range test before indexing.
    const qint32 value = type;
    // The range tests must stand before the table read, as || stops at the first true operand: 69
    // never reaches the table, 22 reaches a null entry, 23 passes. A type added above 68 needs
    // TypeIoMax raised and its text at its own index; a missing last entry would be null and give
    // no name.
    if (value < 0 || value > TypeIoMax || !kHumanNames[value])
        return QString();
    return QString::fromLatin1(kHumanNames[value]);
}
