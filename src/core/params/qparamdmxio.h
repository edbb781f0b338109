#pragma once

// Settings of a DMX output. A DMX output has none of its own: its channel
// layout lives in the I/O itself, so this record stays empty.
class QParamDmxIo
{
public:
    QParamDmxIo() = default;
};
