/*
 * Turns a handful of chosen points into a curve with one byte for each of the 101 input positions.
 * Setting or clearing points leaves the computed curve as it was, so computeTrueValue() has to run
 * before getSelectedValatIndex() or getTrueVal() reflects the change. fillTrueValue() loads a
 * ready-made curve instead, which the next computation overwrites.
 */
#include "core/project/myfunctionclass.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QVector>

#include <cstring>

MyFunctionClass::MyFunctionClass()
{
    m_selectedValues.fill(NoPoint);
    m_trueValues.fill(0);
}

bool MyFunctionClass::setFunctionType(quint8 type)
{
    if (type == FunctionLine || type == FunctionType1) {
        m_functionType = EnumFunctionType(type);
        return true;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myfunctionclass invalid function type")
        << "invalid function type" << int(type) << " set to default: FunctionLine ";
    m_functionType = FunctionLine;
    return false;
}

void MyFunctionClass::fillSelectedValue(const quint8* values)
{
    // A null source leaves the points as they are; any other must hold 101 readable bytes, as no
    // length is passed.
    if (values)
        std::memcpy(m_selectedValues.data(), values, PositionCount);
}

void MyFunctionClass::fillTrueValue(const quint8* values)
{
    if (values)
        std::memcpy(m_trueValues.data(), values, PositionCount);
}

void MyFunctionClass::fillSelectedValueatIndex(quint8 value, qint8 index)
{
    if (index < 0 || index >= PositionCount) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myfunctionclass index out of range") << "index out of range";
        return;
    }
    m_selectedValues[size_t(index)] = value;
}

quint8 MyFunctionClass::getSelectedValatIndex(quint8 index) const
{
    return index < PositionCount ? m_trueValues[index] : 0;
}

void MyFunctionClass::clearFunction()
{
    m_selectedValues.fill(NoPoint);
}

void MyFunctionClass::computeTrueValue()
{
    struct Point {
        int x;
        quint8 y;
    };
    QVector<Point> points;
    points.reserve(PositionCount);
    // Position 0 always gets an entry, so the list is never empty and last() below has something
    // to return.
    points.append({0, m_selectedValues[0] == NoPoint ? quint8(0) : m_selectedValues[0]});
    for (int x = 1; x < PositionCount; ++x) {
        if (m_selectedValues[size_t(x)] != NoPoint)
            points.append({x, m_selectedValues[size_t(x)]});
    }

    m_trueValues.fill(0);
    for (int i = 0; i + 1 < points.size(); ++i) {
        const Point& a = points.at(i);
        const Point& b = points.at(i + 1);
        // Single precision and repeated addition, as the master's own tables were built.
        const float step = float(int(b.y) - int(a.y)) / float(b.x - a.x);
        float running = float(a.y);
        // Stops short of b.x, which the next segment or the final write fills. From (0, 0) to (4,
        // 10) the step is 2.5 and positions 0 to 3 become 0, 3, 5 and 8.
        for (int x = a.x; x < b.x; ++x) {
            m_trueValues[size_t(x)] = quint8(qRound(running));
            running += step;
        }
    }
    const Point& last = points.last();
    m_trueValues[size_t(last.x)] = last.y;
}
