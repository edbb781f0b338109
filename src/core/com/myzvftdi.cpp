#include "core/com/myzvftdi.h"

MyZvFtdi::MyZvFtdi(QObject* parent)
    : QObject(parent)
{
}
