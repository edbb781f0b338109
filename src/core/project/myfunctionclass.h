#pragma once

#include <QString>

#include <array>

// An analogue transfer function of the project's function table: chosen
// points over the input positions 0 to 100 and the curve computed from them,
// one output value per input position.
class MyFunctionClass
{
public:
    enum EnumFunctionType : qint32 {
        FunctionLine = 0,
        // Kept as read from the master tables; computed like FunctionLine.
        FunctionType1 = 1,
    };

    static constexpr int PositionCount = 101;
    // A selected value of 255 means no point at that position.
    static constexpr quint8 NoPoint = 255;

    MyFunctionClass();

    int getId() const { return m_id; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    EnumFunctionType getFunctionType() const { return m_functionType; }
    void setFunctionType(const EnumFunctionType& type) { m_functionType = type; }
    // A raw type other than 0 or 1 stores FunctionLine and gives false.
    bool setFunctionType(quint8 type);

    const quint8* getSelectedVal() const { return m_selectedValues.data(); }
    const quint8* getTrueVal() const { return m_trueValues.data(); }
    // Each copies PositionCount bytes.
    void fillSelectedValue(const quint8* values);
    void fillTrueValue(const quint8* values);
    // Value first, then the position (0 to 100).
    void fillSelectedValueatIndex(quint8 value, qint8 index);
    // The computed value at index; 0 past the last position.
    quint8 getSelectedValatIndex(quint8 index) const;
    // No point anywhere; the computed values stay.
    void clearFunction();
    // Straight lines between the chosen points, 0 after the last one.
    void computeTrueValue();

    // Written by the function table and by the project file reader and writer.
    int m_id = 0;
    int m_zv2Offset = 0;

private:
    QString m_name;
    EnumFunctionType m_functionType = FunctionLine;
    std::array<quint8, PositionCount> m_selectedValues;
    std::array<quint8, PositionCount> m_trueValues;
};
