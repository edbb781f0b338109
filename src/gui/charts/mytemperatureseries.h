#pragma once

#include <QAreaSeries>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <QTime>

class MyTemperatureChart;

// One range of a profile chart: a filled rectangle from its start to its end
// hour, from -20 °C up to its set point. The outline always has four points:
// 0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right.
class MyTemperatureSeries : public QtCharts::QAreaSeries
{
    Q_OBJECT

public:
    static const QColor SelectionColor;

    explicit MyTemperatureSeries(QtCharts::QChart* chart);
    // A new colour, and the corners of other snapped to the resolutions.
    MyTemperatureSeries(const MyTemperatureSeries& other);
    MyTemperatureSeries& operator=(const MyTemperatureSeries&) = delete;
    ~MyTemperatureSeries() override;

    // Builds the outline of an empty range from rect, given in pixels of the
    // chart when mapFromChart, snapped to the resolutions when snap. The top is
    // rect's y whatever its height; the bottom is -20.
    virtual void makeRect(const QRectF& rect, const bool& mapFromChart, const bool& snap);
    MyTemperatureSeries& operator<<(const QPointF& point);
    void generateColor();
    void attachToAxes();
    MyTemperatureChart* getTemperatureChart() const;
    QColor getOwnColor() const { return m_ownColor; }

    double getMinX() const;
    double getMaxX() const;
    double getMinY() const;
    double getMaxY() const;
    bool isValid() const;
    int getSize() const { return 4; }
    QPointF operator[](const quint8& i) const;
    QPointF getLowerLeftPoint() const { return (*this)[0]; }
    QPointF getUpperLeftPoint() const { return (*this)[1]; }
    QPointF getUpperRightPoint() const { return (*this)[2]; }
    QPointF getLowerRightPoint() const { return (*this)[3]; }
    void setLowerLeftPoint(const double& x, const double& y) { setPoint(0, x, y); }
    void setUpperLeftPoint(const double& x, const double& y) { setPoint(1, x, y); }
    void setUpperRightPoint(const double& x, const double& y) { setPoint(2, x, y); }
    void setLowerRightPoint(const double& x, const double& y) { setPoint(3, x, y); }
    // Ends the range at x exactly: start plus width can miss the next range's
    // start by a rounding step, which would leave a sliver between the two.
    void setEnd(double x)
    {
        setUpperRightPoint(x, getMaxY());
        setLowerRightPoint(x, getMinY());
    }

    bool containsX(const float& x) const;
    bool containsY(const float& y) const;
    bool containsPoint(const QPointF& p) const;

    void select();
    void unselect();

    QTime getTime() const;

    double formatInIntervalX(const double& x) const;
    double formatInIntervalY(const double& y) const;
    QPointF formatPointIntervalXY(const QPointF& p) const;
    double formatPointX(const double& x) const;
    double formatPointY(const double& y) const;
    QPointF formatPointXY(const QPointF& p) const;

    static int formatDoubleToMinutes(const double& x);
    static double formatMinutesToDouble(const int& minutes);
    static double formatQTimeToReal(const QTime& time);
    static bool isTimeRounded(const double& x);
    static QString convertHourPercentToMinutes(const double& fraction);
    static QString formatTime(const double& x);
    static QStringList formatTimev(const double& x);
    static QString formatTime(const int& minutes);
    static QString formatDegree(const double& value);
    static QString formatDegreeWithSuffix(const double& value);

protected:
    // The four corners of rect (A lower-left, B upper-left, C upper-right,
    // D lower-right), mapped from pixels when asked, then clamped or snapped.
    QList<QPointF> corners(const QRectF& rect, const bool& mapFromChart, const bool& snap) const;
    void setPoint(int index, const double& x, const double& y);

private:
    static QList<QColor>& colorArray();
    static quint64 sCounter;

    QtCharts::QChart* m_chart = nullptr;
    QColor m_ownColor;
};
